/*
 * Stamps a line with the local time at construction and fills it through setters that store a
 * value, then signal it, only when it differs.
 */
#include "client/diagnostics/diagnostics_log_line.h"

#include <QDateTime>

namespace corvane {

DiagnosticsLogLine::DiagnosticsLogLine(const QString& message, const QString& server, QObject* parent)
    : QObject(parent) {
    // Case matters in this format: MM is the month, mm the minutes.
    setTime(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss")));
    setServer(server);
    setMessage(message);
}

void DiagnosticsLogLine::setTime(const QString& value) {
    if (time_ != value) {
        time_ = value;
        emit timeChanged(value);
    }
}

void DiagnosticsLogLine::setServer(const QString& value) {
    if (server_ != value) {
        server_ = value;
        emit serverChanged(value);
    }
}

void DiagnosticsLogLine::setMessage(const QString& value) {
    if (message_ != value) {
        message_ = value;
        emit messageChanged(value);
    }
}

}  // namespace corvane
