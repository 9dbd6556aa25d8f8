#pragma once
// Do-nothing objects the program hands the QML engine under the names of
// controllers whose subsystems are not built yet, so that the main window
// and the dialogs it places find every name they read. Each answers with
// neutral values and changes nothing; the real controller replaces it by
// name in qml_engine_setup.cpp when it lands.
//
// Threads: GUI thread only.

#include <QObject>

#include "client/controllers/async_controller.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"

namespace corvane {

// Stand-in for the performance-boost settings' controller: the dialogs'
// settings footer waits on it, and it has no settings of its own.
class FpsBoostControllerStandin : public AsyncController {
    Q_OBJECT

public:
    using AsyncController::AsyncController;
};

// Stand-in for the hardware monitor's controller until the tuning back end
// lands: the user's choice whether monitoring may run, kept where the
// monitor keeps it (sys_monitor__integer/is_enabled), with no monitor to
// start or stop.
class SysMonControllerStandin : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)

public:
    SysMonControllerStandin(DiskStorage* storage, QObject* parent) : QObject(parent), storage_(storage) {}

    bool enabled() const { return storage_ == nullptr || storage_->sys_monitor_enabled.value().toBool(); }
    void setEnabled(bool value) {
        if (storage_ != nullptr) {
            storage_->sys_monitor_enabled.set_value(value);
        }
        emit enabledChanged(value);
    }
    void resetEnabled() {
        if (!enabled()) {
            setEnabled(true);
        }
    }
    Q_INVOKABLE void start() { Log::debug("[SystemMonitor] not built yet: nothing to start"); }
    Q_INVOKABLE void stop() {}

signals:
    void enabledChanged(bool value);

private:
    DiskStorage* storage_;
};

}  // namespace corvane
