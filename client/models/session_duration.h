#pragma once
// The text of an optimization session's length, as the last-session card and
// the game page show it: "mm:ss" under an hour, "hh:mm:ss" under a day, and
// "1 day+" from 24 hours on.

#include <QString>

#include <cstdint>

namespace corvane {

QString formatSessionDuration(std::int64_t seconds);

// The age of a connection or route: "hh:mm:ss", preceded by "<days> days, "
// from one day on ("1 days, 00:00:00").
QString formatElapsed(std::int64_t seconds);

}  // namespace corvane
