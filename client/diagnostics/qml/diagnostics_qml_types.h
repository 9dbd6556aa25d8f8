#pragma once
// What the network diagnostics give QML beyond the two controllers (which
// go by name at the root context): the modules "Mtr" 1.0 and "Speedtest"
// 1.0 with their uncreatable types, and the metatypes their signals and
// properties carry ("ScannerController::Test", "Speedtest::State", the
// monitor's server and log-line lists). Idempotent; GUI thread, before the
// QML that imports them loads.

namespace corvane {

void registerDiagnosticsQmlTypes();

}  // namespace corvane
