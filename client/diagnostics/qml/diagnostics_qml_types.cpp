#include "client/diagnostics/qml/diagnostics_qml_types.h"

#include "client/diagnostics/diagnostics_controller.h"
#include "client/diagnostics/scanner_controller.h"

// Written by the QML type registrar for each module (declared there).
void qml_register_types_Mtr();
void qml_register_types_Speedtest();

namespace corvane {

void registerDiagnosticsQmlTypes() {
    static const bool registered = [] {
        ScannerController::registerMetaTypes();
        DiagnosticsController::registerMetaTypes();
        qml_register_types_Mtr();
        qml_register_types_Speedtest();
        return true;
    }();
    (void)registered;
}

}  // namespace corvane
