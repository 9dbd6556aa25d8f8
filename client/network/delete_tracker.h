#pragma once
// The liveness token of one probe: the probe's timer and sockets are its
// children and its handlers use it as their context object, so deleting it
// ends the probe. `done` covers the time between the outcome and that
// deletion, in which queued socket or timer signals may still arrive.

#include <QObject>

namespace corvane {

class DeleteTracker : public QObject {
public:
    explicit DeleteTracker(QObject* parent) : QObject(parent) {}

    // Marks the probe ended and schedules the token's deletion; false when
    // it had ended already (the caller then does nothing).
    bool finish() {
        if (done) {
            return false;
        }
        done = true;
        deleteLater();
        return true;
    }

    bool done = false;
};

}  // namespace corvane
