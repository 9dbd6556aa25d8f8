/*
 * Splits a number of seconds into zero-padded clock fields, in one form capped at a day and
 * another that counts days. Both treat negative input as zero.
 */
#include "client/models/session_duration.h"

namespace corvane {

namespace {

QString two_digits(std::int64_t value) {
    // Pads to two digits, so 5 gives "05"; longer numbers are not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString formatSessionDuration(std::int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;  // a clock that went backwards shows a fresh session
    }
    if (seconds >= 24 * 3600) {
        return QStringLiteral("1 day+");
    }
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t rest = seconds % 60;
    // 125 seconds give "02:05", and 3725 give "01:02:05".
    if (hours == 0) {
        return two_digits(minutes) + QLatin1Char(':') + two_digits(rest);
    }
    return two_digits(hours) + QLatin1Char(':') + two_digits(minutes) + QLatin1Char(':') + two_digits(rest);
}

QString formatElapsed(std::int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    const std::int64_t days = seconds / 86400;
    QString text = days > 0 ? QStringLiteral("%1 days, ").arg(days) : QString();
    // Each remainder drops the larger units first: 90061 seconds are 1 day and 3661 seconds, shown
    // as "1 days, 01:01:01".
    return text + two_digits(seconds % 86400 / 3600) + QLatin1Char(':') + two_digits(seconds % 3600 / 60) +
           QLatin1Char(':') + two_digits(seconds % 60);
}

}  // namespace corvane
