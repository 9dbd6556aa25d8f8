#pragma once
// Shared by the network tests: a Qt application for the whole run and an
// event-loop wait.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <functional>

#include "tests/client/qt_core_environment.h"

namespace corvane_test {

// Runs the event loop until `done` holds or `limit` passes; whether it held.
// Each round sleeps until an event comes, then handles it and what it posted
// in turn (a deleteLater among them) before `done` is asked. A processEvents
// with a time limit alone never waits for an event: spinning on it took a
// whole CPU from what the test waits for. The tick wakes the sleep every
// 10 ms, for a `done` that another thread makes hold without an event.
inline bool run_until(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    QDeadlineTimer deadline(limit);
    QTimer tick;
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs the event loop for a while (to see that nothing more happens).
inline void run_for(std::chrono::milliseconds span) {
    run_until([] { return false; }, span);
}

}  // namespace corvane_test
