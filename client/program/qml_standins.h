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

namespace corvane {

// Stand-in for the performance-boost settings' controller: the dialogs'
// settings footer waits on it, and it has no settings of its own.
class FpsBoostControllerStandin : public AsyncController {
    Q_OBJECT

public:
    using AsyncController::AsyncController;
};

}  // namespace corvane
