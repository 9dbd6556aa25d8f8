#pragma once
// Start-up of the log: the writers the command line asks for, the core
// library's log hooks, the header lines, the diagnostics start event, the Qt
// message handler and the graphics back-end line.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corvane {

class CommandLineInterface;
class Log;

struct NetworkAdapterInfo {
    QString device_id;
    QString product_name;
};
using NetworkAdapterSource = std::function<std::vector<NetworkAdapterInfo>()>;

// Installs, in this order and each by its option, the diagnostics link, the
// in-app console, the file log and the console log. `log` receives the Log
// when any writer was installed. False when the diagnostics link cannot be
// connected (the program then ends with 1); the link's start event lists the
// adapters from `adapters`. `log_file` is where the file log goes. Throws
// when the file log cannot be opened.
bool install_log_writers(const CommandLineInterface& cli, const QString& os_description, const QString& log_file,
                         const NetworkAdapterSource& adapters, std::shared_ptr<Log>& log);

// "[libcorvane] "-prefixed hooks for the core library's debug, warning and
// error lines.
void install_library_log_hooks();
void on_library_debug_log(const char* line);
void on_library_warning_log(const char* line);
void on_library_error_log(const char* line);

// The five Info lines that open every log.
void write_startup_header(const QString& os_description, int argc, const char* const* argv);

// The "start" and "network_adapters" messages of the diagnostics link.
void send_start_event(const QString& os_description, const std::vector<NetworkAdapterInfo>& adapters);

// Routes Qt's warnings, critical messages and infos into the log and
// collects the warnings raised while the root QML component loads.
void install_qt_message_handler();
void qt_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text);
QStringList qml_load_warnings();
void set_qml_load_finished();

// "RHI backend: <API>" for the first Qt Quick top-level window.
void log_graphics_backend();

// Tests only.
void reset_log_setup_for_tests();

}  // namespace corvane
