#include "client/app/log_setup.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <atomic>
#include <mutex>
#include <thread>

#include "client/app/corvane_app.h"
#include "client/app/diagnostics.h"
#include "client/core/build_info.h"
#include "client/core/command_line_interface.h"
#include "client/log/console_log.h"
#include "client/log/file_log.h"
#include "client/log/log.h"
#include "client/log/qml_console_log.h"
#include "libcorvane/api/log.h"

namespace corvane {

namespace {

// Built before the hooks are installed; the hooks only read it.
std::string g_library_prefix;

QtMessageHandler g_previous_handler = nullptr;
std::mutex g_warnings_mutex;
QStringList g_qml_load_warnings;
std::atomic<bool> g_qml_load_finished{false};

const char* graphics_api_name(QSGRendererInterface::GraphicsApi api) {
    switch (api) {
    case QSGRendererInterface::Software: return "Software";
    case QSGRendererInterface::OpenVG: return "OpenVG";
    case QSGRendererInterface::OpenGL: return "OpenGL";
    case QSGRendererInterface::Direct3D11: return "Direct3D11";
    case QSGRendererInterface::Vulkan: return "Vulkan";
    case QSGRendererInterface::Metal: return "Metal";
    case QSGRendererInterface::Null: return "NULL";
    default: return "Unknown";
    }
}

}  // namespace

bool install_log_writers(const CommandLineInterface& cli, const QString& os_description, const QString& log_file,
                         const NetworkAdapterSource& adapters, std::shared_ptr<Log>& log) {
    if (CommandLineInterface::is_set("diagnostics")) {
        auto link = Diagnostics::instance();
        if (!link->connect(cli.diagnostics)) {
            return false;
        }
        log = Log::create();
        log->add_writer(link);
        send_start_event(os_description, adapters ? adapters() : std::vector<NetworkAdapterInfo>{});
    }
    if (CommandLineInterface::is_set("debug-banners")) {
        auto console = std::make_shared<QmlConsoleLog>([](const QString& line) {
            if (auto* app = CorvaneApp::instance()) {
                emit app->newLogLine(line);
            }
        });
        console->add_filter("[ImagesCache]");
        console->add_filter("BannerCarousel");
        console->add_filter("[RemoteConfig]");
        if (!log) log = Log::create();
        log->add_writer(console);
    }
    if (CommandLineInterface::logging_enabled()) {
        if (!log) log = Log::create();
        log->add_writer(std::make_shared<FileLog>(log_file.toStdString(), 0));
        if (CommandLineInterface::is_set("log-to-console")) {
            log->add_writer(std::make_shared<ConsoleLog>());
        }
    }
    return true;
}

void on_library_debug_log(const char* line) {
    Log::debug(g_library_prefix + line);
}

void on_library_warning_log(const char* line) {
    Log::warning(g_library_prefix + line);
}

void on_library_error_log(const char* line) {
    Log::error(g_library_prefix + line);
}

void install_library_log_hooks() {
    g_library_prefix = "[libcorvane] ";
    corvane_log_set_debug_handler(&on_library_debug_log);
    corvane_log_set_warning_handler(&on_library_warning_log);
    corvane_log_set_error_handler(&on_library_error_log);
}

void write_startup_header(const QString& os_description, int argc, const char* const* argv) {
    Log::info("Started: " + QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss dd/MM/yyyy")).toStdString());
    Log::info("Version: " + client_version());
    Log::info(os_description.toStdString());
    Log::info("Hardware concurrency: " + std::to_string(std::thread::hardware_concurrency()));
    std::string arguments = "Arguments: ";
    for (int i = 1; i < argc; ++i) {
        arguments += argv[i];
        arguments += ' ';
    }
    Log::info(arguments);
}

void send_start_event(const QString& os_description, const std::vector<NetworkAdapterInfo>& adapters) {
    Diagnostics::send("start", QJsonObject{{"version", QString::fromStdString(client_version())},
                                           {"os", os_description},
                                           {"concurrency", int(std::thread::hardware_concurrency())}});
    QJsonArray list;
    for (const auto& adapter : adapters) {
        list.append(QJsonObject{{"device_id", adapter.device_id}, {"product_name", adapter.product_name}});
    }
    Diagnostics::send("network_adapters", list);
}

void qt_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Our own console writer prints through Qt; its lines are in the log already.
    if (ConsoleLog::writing_on_this_thread()) {
        if (g_previous_handler != nullptr) {
            g_previous_handler(type, context, text);
        }
        return;
    }
    // Qt's tray item shows its icon before it hands over the picture,
    // which follows at once: where a desktop docks tray icons by XEmbed,
    // every start would complain on the terminal of an icon it does get.
    if (type == QtWarningMsg && text == QLatin1String("QSystemTrayIcon::setVisible: No Icon set")) {
        type = QtDebugMsg;
    }
    // Debug lines (QML's console.log among them) are the log's alone: a
    // quiet program prints nothing on stderr, and --log-to-console shows
    // them through the console writer.
    if (g_previous_handler != nullptr && type != QtDebugMsg) {
        g_previous_handler(type, context, text);
    }
    void (*write)(const std::string&, bool) = nullptr;
    switch (type) {
    case QtWarningMsg: write = &Log::warning; break;
    case QtCriticalMsg:
    case QtFatalMsg: write = &Log::error; break;
    case QtInfoMsg: write = &Log::info; break;
    case QtDebugMsg: write = &Log::debug; break;
    default: break;
    }
    const QString function = QString::fromUtf8(context.function ? context.function : "");
    if (write != nullptr && Log::enabled()) {
        write(QStringLiteral("%1:%2 %3: %4")
                  .arg(QString::fromUtf8(context.file ? context.file : ""), QString::number(context.line), function,
                       text)
                  .toStdString(),
              false);
    }
    if (!g_qml_load_finished.load() && type == QtWarningMsg &&
        text != QLatin1String("QQmlApplicationEngine failed to load component")) {
        std::lock_guard lock(g_warnings_mutex);
        g_qml_load_warnings << QStringLiteral("%1: %2").arg(function, text);
    }
}

void install_qt_message_handler() {
    g_previous_handler = qInstallMessageHandler(&qt_message_handler);
}

QStringList qml_load_warnings() {
    std::lock_guard lock(g_warnings_mutex);
    return g_qml_load_warnings;
}

void set_qml_load_finished() {
    g_qml_load_finished.store(true);
}

void log_graphics_backend() {
    if (!Log::enabled()) {
        return;
    }
    for (auto* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
            const auto api = quick->rendererInterface()->graphicsApi();
            Log::info(std::string("RHI backend: ") + graphics_api_name(api));
            return;
        }
    }
}

void reset_log_setup_for_tests() {
    std::lock_guard lock(g_warnings_mutex);
    g_qml_load_warnings.clear();
    g_qml_load_finished.store(false);
}

}  // namespace corvane
