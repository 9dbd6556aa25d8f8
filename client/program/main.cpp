// The client's entry point: builds everything the client needs before the
// event loop (command line, data directory, single instance, priority,
// application object, log, settings store, crash reporter, QML engine),
// runs the loop, and tears the same objects down in reverse order.

#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSysInfo>
#include <QtQml/qqmlextensionplugin.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "client/app/corvane_app.h"
#include "client/app/crash_reporter.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/app/startup_platform.h"
#include "client/apps/proxy_rules_file.h"
#include "client/core/build_info.h"
#include "client/core/command_line_interface.h"
#include "client/core/custom_network_access_manager_factory.h"
#include "client/core/disk_storage.h"
#include "client/core/static_defaults.h"
#include "client/divert/netfilter_driver_setup.h"
#include "client/divert/packet_filter_bridge.h"
#include "client/log/log.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/resolver_retry.h"
#include "client/platform/wmi/wmi_recovery.h"
#include "client/program/program_services.h"
#include "client/program/qml_engine_setup.h"
#include "client/program/startup_failure.h"
#include "client/program/termination_signals.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace corvane {
namespace {

// Makes the data directory when needed, the user's alone (it holds the
// e-mail, tokens and crash reports), and throws the start-up's storage
// failure when it cannot be used: a file in its place, no rights to it.
void prepare_data_dir(const QDir& data_dir) {
    const QByteArray path = QFile::encodeName(data_dir.absolutePath());
    std::error_code error;
    std::filesystem::create_directories(path.constData(), error);
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        throw StartupFailure("Cannot open disk storage: Cannot create the data folder `" + path.toStdString() +
                                 "`: " + (error ? error.message() : std::strerror(errno)),
                             data_folder_advice(path.toStdString()));
    }
    if (!S_ISDIR(info.st_mode)) {
        throw StartupFailure("Cannot open disk storage: The data folder `" + path.toStdString() +
                                 "` is not a folder",
                             data_folder_advice(path.toStdString()));
    }
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        throw StartupFailure("Cannot open disk storage: Cannot make the data folder `" + path.toStdString() +
                                 "` private: " + std::strerror(errno),
                             data_folder_advice(path.toStdString()));
    }
    if (::access(path.constData(), R_OK | W_OK | X_OK) != 0) {
        throw StartupFailure("Cannot open disk storage: Cannot use the data folder `" + path.toStdString() +
                                 "`: " + std::strerror(errno),
                             data_folder_advice(path.toStdString()));
    }
}

// A file named on the command line, opened without waiting (a FIFO would
// block the start for ever) and refused unless it is a regular file; at
// most `limit` bytes of it are read. Returns why it cannot be used, or
// empty with its bytes in `bytes`.
std::string read_start_file(const std::string& path, std::size_t limit, std::string* bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return errno == ENOENT ? "no such file" : std::strerror(errno);
    }
    struct stat info {};
    std::string why;
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        why = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        why = "it is not a regular file";
    } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
        why = "it is larger than " + std::to_string(limit) + " bytes";
    }
    while (why.empty() && bytes != nullptr) {
        char buffer[65536];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            why = std::strerror(errno);
        } else if (got == 0) {
            break;
        } else if (static_cast<std::size_t>(got) > limit - bytes->size()) {
            why = "it is larger than " + std::to_string(limit) + " bytes";  // it grew while being read
        } else {
            bytes->append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return why;
}

// Five times a system's whole CA bundle (about 200 KB).
constexpr std::size_t kTrustStoreLimit = std::size_t{1} << 20;

// With "trust-store", the roots of that PEM file are the only ones trusted,
// by the Qt network stack (the QML engine's requests) and by the core
// library (through OpenSSL's default verify file); certificate checks stay
// on. Used to run against loopback stand-ins of the service. Every
// certificate in it is read here, so that a cut-off one is said at the
// start, not found at sign-in.
void apply_trust_store(const std::string& path) {
    if (path.empty()) {
        return;
    }
    const std::string advice = "Give --trust-store a PEM file that holds the certificates to trust.";
    const auto fail = [&](const std::string& why) {
        throw StartupFailure("Cannot read trust store `" + path + "`: " + why, advice);
    };
    std::string bytes;
    const std::string why = read_start_file(path, kTrustStoreLimit, &bytes);
    if (!why.empty()) {
        fail(why);
    }
    static constexpr std::string_view kBegin = "-----BEGIN CERTIFICATE-----";
    static constexpr std::string_view kEnd = "-----END CERTIFICATE-----";
    QList<QSslCertificate> roots;
    for (auto begin = bytes.find(kBegin); begin != std::string::npos; begin = bytes.find(kBegin, begin + 1)) {
        const auto number = std::to_string(roots.size() + 1);
        const auto end = bytes.find(kEnd, begin);
        const auto next = bytes.find(kBegin, begin + 1);
        if (end == std::string::npos || (next != std::string::npos && next < end)) {
            fail("certificate " + number + " is cut off (it has no END line)");
        }
        const QByteArray block(bytes.data() + begin, qsizetype(end + kEnd.size() - begin));
        const QList<QSslCertificate> one = QSslCertificate::fromData(block, QSsl::Pem);
        if (one.size() != 1 || one.front().isNull()) {
            fail("certificate " + number + " cannot be read");
        }
        roots.append(one.front());
    }
    if (roots.isEmpty()) {
        fail("no PEM certificate in it");
    }
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates(roots);
    QSslConfiguration::setDefaultConfiguration(tls);
    ::setenv("SSL_CERT_FILE", path.c_str(), 1);
    ::unsetenv("SSL_CERT_DIR");
}

int run(int argc, char** argv) {
    use_resolver_retry();
    // The version text and the parsed command line.
    const std::string version = client_version();
    std::optional<CommandLineInterface> parsed;
    try {
        parsed.emplace(argc, argv);
    } catch (const std::runtime_error& e) {
        throw StartupFailure(e.what(), "Run `Corvane --help` for the options.");
    }
    CommandLineInterface& cli = *parsed;
    // A rules file to verify is a start option like the others: one that
    // cannot be checked at all is refused before anything is made. The check
    // itself reads the file again, within its own bound.
    if (CommandLineInterface::is_set("verify-proxy-rule")) {
        if (const std::string why = read_start_file(cli.verify_proxy_rule, kDefaultRulesFileLimit, nullptr);
            !why.empty()) {
            throw StartupFailure("Cannot read proxy rule file `" + cli.verify_proxy_rule + "`: " + why,
                                 "Give --verify-proxy-rule the path of a rules file.");
        }
    }

    // The data directory, checked before anything lives in it (the system
    // model, the log, the store), so that a bad one is the first thing said.
    QDir data_dir = CorvaneApp::dataDir();
    prepare_data_dir(data_dir);

    // The platform layer's model of the Windows-only state lives here too.
    SystemModel::set_root(data_dir.filePath(QStringLiteral("system")).toStdString());

    // Only one client runs at a time: a second one leaves at once.
    auto instance_guard = acquire_single_instance();
    if (!instance_guard) {
        qDebug("Allowed only one running instance of the application");
        return 1;
    }

    // Raise the process priority (a failure is logged once the log is up)
    // and seed rand().
    const std::string priority_note = raise_process_priority();
    std::srand(unsigned(std::time(nullptr)));

    // The packet filter's capture, when its device entry sets one up: made
    // before the application object so that it outlives every proxy, and
    // started once the log is up.
    PacketFilterBridge packet_filter_bridge;
    // The NetFilter driver model, when its device entry exists: put in place
    // in this process's network namespace once the log is up, taken away
    // after the last proxy, like the capture above.
    NetFilterDriverSetup netfilter_driver;

    // The application object; termination signals end its loop like closing
    // the window, and the platform layer's seams are connected.
    CorvaneApp app(argc, argv, cli);
    apply_trust_store(cli.trust_store);
    app.setServices(std::make_shared<ProgramServices>());
    CorvaneApp::set_instance(&app);
    quit_on_termination_signals(app);
    connect_platform_seams();

    // The log writers, the library's log hooks and the start-up header.
    const QString os_description =
        QStringLiteral("%1 (%2)").arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture());
    std::shared_ptr<Log> log;
    if (!install_log_writers(cli, os_description, data_dir.filePath(QStringLiteral("client.log")),
                             &physical_network_adapters, log)) {
        CorvaneApp::set_instance(nullptr);
        return 1;
    }
    if (log) {
        install_library_log_hooks();
        write_startup_header(os_description, argc, argv);
    }
    if (!priority_note.empty()) {
        Log::warning(priority_note);
    }

    packet_filter_bridge.start();
    netfilter_driver.start();

    // The WMI self-test, with the user's consent to a repair when it fails.
    ensure_wmi_available();

    // The settings store, then the crash reporter, which also runs when the
    // store failed to open; only then does that failure end the start.
    auto* storage = new DiskStorage(&app);
    QString storage_error;
    bool storage_read_only = false;
    if (!storage->open(data_dir, storage_error)) {
        storage_read_only = storage->read_only();
        delete storage;
        storage = nullptr;
    }
    if (!setup_crash_handler(data_dir, storage)) {
        const QString handler = default_crash_reporter_settings().handler;
        if (!QFileInfo::exists(handler)) {
            Log::error("Could not set up crash handler: Missing " + handler.toStdString());
        } else {
            Log::error("Could not set up crash handler");
        }
    }
    if (storage == nullptr) {
        throw StartupFailure("Cannot open disk storage: " + storage_error.toStdString(),
                             storage_advice(data_dir.filePath(QStringLiteral("storage.db")).toStdString(),
                                            data_dir.absolutePath().toStdString(), storage_read_only));
    }

    // The application object takes the store; then the application's name,
    // version and icon, Qt's messages into the log, the library version in
    // the log, and the QML engine's environment.
    app.init(storage);
    QCoreApplication::setApplicationVersion(QString::fromStdString(version));
    QCoreApplication::setApplicationName(QStringLiteral("corvane"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/corvane/content/assets/images/icons/logo.svg")));
    install_qt_message_handler();
    Log::info("libcorvane version: " + app.libraryVersion());
    qputenv("QML_DISABLE_DISK_CACHE", "0");
    qputenv("QT_QUICK_FLICKABLE_WHEEL_DECELERATION", "5000");

    // The QML engine; with "verify-proxy-rule" only the check's result is
    // shown, else the root QML file is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    CustomNetworkAccessManagerFactory factory;
    QQmlApplicationEngine* engine = create_qml_engine(&app);
    if (CommandLineInterface::is_set("verify-proxy-rule")) {
        const QString result = QString::fromStdString(verify_proxy_rules_file(cli.verify_proxy_rule));
        Log::info(result.toStdString());
        // On standard output too; the box only where a screen shows it, as
        // offscreen no one could ever close it.
        std::fprintf(stdout, "%s\n", result.toStdString().c_str());
        std::fflush(stdout);
        if (startup_display_available()) {
            QMessageBox box(QMessageBox::Warning, QObject::tr("Verify proxy rule file"), result, QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            box.exec();
        }
        delete engine;
        CorvaneApp::set_instance(nullptr);
        return 0;
    }
    const QmlContextObjects objects = load_qml_root(engine, &app, &factory, [](const std::string& event, const EventProperties& props) {
        MixpanelClient::send_direct(event, props);
    });
    log_graphics_backend();

    // The event loop, then the teardown in reverse order.
    const int result = QApplication::exec();

    Log::debug("QApplication::exec returned");
    QCoreApplication::processEvents();
    delete engine;
    delete objects.connections_model;
    delete objects.network_map_controller;
    CorvaneApp::set_instance(nullptr);
    return result;
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    try {
        return corvane::run(argc, argv);
    } catch (const std::exception& e) {
        // A fatal start-up error: say why and what to do, on standard error
        // and, for a start from the desktop, in a box; then leave in order.
        const auto* failure = dynamic_cast<const corvane::StartupFailure*>(&e);
        const std::string advice = failure != nullptr ? failure->advice() : std::string();
        corvane::Log::error(std::string("Fatal: ") + e.what(), true);
        std::fprintf(stderr, "Corvane: %s\n", e.what());
        if (!advice.empty()) {
            std::fprintf(stderr, "Corvane: %s\n", advice.c_str());
        }
        // The application object that caught termination signals is gone:
        // Ctrl+C and kill end the box as they would any program.
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGINT, SIG_DFL);
        corvane::show_startup_failure(e.what(), advice);
        return 2;
    }
}
