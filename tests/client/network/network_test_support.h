#pragma once
// Shared by the network tests: a Qt application for the whole run and an
// event-loop wait.

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <functional>

#include "tests/client/qt_core_environment.h"

namespace corvane_test {

// Runs the event loop until `done` holds or `limit` passes; whether it held.
inline bool run_until(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    QDeadlineTimer deadline(limit);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Runs the event loop for a while (to see that nothing more happens).
inline void run_for(std::chrono::milliseconds span) {
    run_until([] { return false; }, span);
}

}  // namespace corvane_test
