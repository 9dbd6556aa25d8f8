#pragma once
// The application status that the pages follow through
// CorvaneApp::statusChanged.

#include <QMetaType>

namespace corvane {

enum class AppStatus : int {
    initialized = 0,
    started = 1,
    login = 2,
    loading_apps = 3,
    discover_network_interfaces = 4,
    network_map = 5,
    waiting_remote_config = 6,
    running = 7,
    do_logout = 8,
    logout = 9,
};

// The status's name; "unknown" for any other value.
const char* app_status_name(AppStatus status);

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::AppStatus)
