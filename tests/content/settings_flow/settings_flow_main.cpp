// The traffic shaper, profile, general settings and PC-boost pages with the
// real controllers: the application object over the program's shared core
// library, signed in to the web-service stand-in (a separate process with
// the demo accounts of scripts/demo-accounts.txt, relays on loopback), a
// settings store in a temporary data folder that the tests read back with
// the sqlite3 program, the real traffic shaper over the in-process NetFilter
// model, the system model (registry, services, journal) in a temporary
// folder, and the program's tuning controllers, RAM cleaner and process
// picker.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "client/app/blur_interface.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/fps_boost_controller.h"
#include "client/controllers/general_settings_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/network_map_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/process_picker.h"
#include "client/controllers/profile_controller.h"
#include "client/controllers/ram_optimizer.h"
#include "client/controllers/sys_mon_controller.h"
#include "client/controllers/traffic_shaper_controller.h"
#include "client/core/build_info.h"
#include "client/core/custom_network_access_manager_factory.h"
#include "client/core/qml_singletons.h"
#include "client/divert/traffic_shaper.h"
#include "client/models/image_providers.h"
#include "client/platform/model/model_journal.h"
#include "client/platform/model/registry_key.h"
#include "client/platform/model/service_model.h"
#include "client/platform/model/system_model.h"
#include "flow_engine.h"
#include "harness.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/tuning/cleanup_scope.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/webservice/standin_server_process.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::app_test;

namespace corvane::flow {
namespace {

// The application object's neighbours: the doubles, but the real traffic
// shaper, on the core I/O thread's context, as the program makes it; it
// shapes through the NetFilter model.
class Services : public TestServices {
public:
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject*) override {
        auto* app = CorvaneApp::instance();
        auto client_base = app->clientBase();
        return std::make_shared<TrafficShaper>(client_base->io_context(), *app->storage(),
                                               [] { return std::optional<DivertDriver>(DivertDriver::nfsdk); },
                                               client_base);
    }
};

// What the tests reach as the singleton `RunState`: reads of the run's store,
// log and system model.
class Flow : public QObject {
    Q_OBJECT

public:
    Flow(QString database, std::shared_ptr<LogRecorder> log, QString autostartFolder)
        : database_(std::move(database)), log_(std::move(log)), autostart_(std::move(autostartFolder)) {}

    // The sqlite3 program's answer to `sql` on the store's file, trimmed;
    // "error: ..." when it failed.
    Q_INVOKABLE QString sqlite(const QString& sql) const {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {database_, sql});
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            return QStringLiteral("error: ") + QString::fromUtf8(process.readAllStandardError());
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    // What the system model did in place of the host, oldest first.
    Q_INVOKABLE QStringList journal() const {
        QStringList entries;
        for (const auto& entry : SystemModel::journal().entries()) {
            entries.append(QString::fromStdString(entry));
        }
        return entries;
    }

    // The log lines so far that contain `text`.
    Q_INVOKABLE QStringList logLines(const QString& text) const {
        QStringList lines;
        for (const auto& line : log_->lines()) {
            const QString value = QString::fromStdString(line);
            if (value.contains(text)) {
                lines.append(value);
            }
        }
        return lines;
    }

    // The file names in the run's autostart folder.
    Q_INVOKABLE QStringList autostartEntries() const {
        return QDir(autostart_).entryList(QDir::Files);
    }

    // A value of the model's registry (HKEY_CURRENT_USER when `currentUser`,
    // else HKEY_LOCAL_MACHINE); -1 or "" when the key or value is missing.
    Q_INVOKABLE double registryDword(bool currentUser, const QString& key, const QString& name) const {
        RegistryKey opened;
        std::uint32_t value = 0;
        if (!opened.open(currentUser ? kRegistryCurrentUser : kRegistryLocalMachine, key.toStdWString(), false,
                         kRegistryView64) ||
            !opened.read_dword(name.toStdWString().c_str(), value)) {
            return -1;
        }
        return value;
    }
    Q_INVOKABLE QString registryString(bool currentUser, const QString& key, const QString& name) const {
        RegistryKey opened;
        std::wstring value;
        if (!opened.open(currentUser ? kRegistryCurrentUser : kRegistryLocalMachine, key.toStdWString(), false,
                         kRegistryView64) ||
            !opened.read_string(name.toStdWString().c_str(), value)) {
            return {};
        }
        return QString::fromStdWString(value);
    }

    // A model service as "<start type number> running|stopped"; "" when unknown.
    Q_INVOKABLE QString service(const QString& name) const {
        auto& services = SystemModel::services();
        const auto type = services.start_type(name.toStdString());
        if (!type) return {};
        return QString::number(static_cast<int>(*type)) +
               (services.is_running(name.toStdString()) ? QStringLiteral(" running") : QStringLiteral(" stopped"));
    }

    // Starts a child under the executable file name `name` (a copy of the
    // file-pages child in a folder of the run) that keeps 32 MiB of a file
    // of its own resident, which a clean-up may page out (and only the
    // run's children are in its reach); answers its executable's full path
    // as /proc shows it, "" when it could not start.
    Q_INVOKABLE QString startChild(const QString& name) {
        const QString path = children_folder_.filePath(name);
        if (!QFile::exists(path) && !QFile::copy(QStringLiteral(CORVANE_FILE_PAGES_CHILD), path)) return {};
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile data(path + QStringLiteral(".data"));
        if (!data.open(QIODevice::WriteOnly)) return {};
        const QByteArray block(1 << 20, 'x');
        for (int i = 0; i < 32; ++i) data.write(block);
        data.flush();
        ::fsync(data.handle());
        data.close();
        auto* child = new QProcess(this);
        child->start(path, {data.fileName()});
        if (!child->waitForStarted(5000) || !child->waitForReadyRead(10000)) return {};
        child->readAll();
        children_.append(child);
        if (scope_ != nullptr) scope_->touch(static_cast<int>(child->processId()));
        return QFileInfo(path).canonicalFilePath();
    }
    Q_INVOKABLE qint64 lastChildPid() const { return children_.isEmpty() ? -1 : children_.last()->processId(); }
    // Has the last child read its file's pages again.
    Q_INVOKABLE bool touchLastChild() {
        if (children_.isEmpty()) return false;
        QProcess* child = children_.last();
        child->write("\n");
        if (!child->waitForReadyRead(10000)) return false;
        child->readAll();
        return true;
    }
    // A process's resident set in MiB, -1 when it cannot be read.
    Q_INVOKABLE int residentMiB(qint64 pid) const {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:")) return static_cast<int>(line.mid(6).trimmed().split(' ').first().toLongLong() / 1024);
        }
        return -1;
    }
    // The clean-up's system-wide requests, as recorded in place of the machine's.
    Q_INVOKABLE QStringList cleanUpRequests() const {
        QStringList list;
        if (scope_ != nullptr) {
            for (const auto& request : scope_->requests()) list << QString::fromStdString(request);
        }
        return list;
    }

    void set_cleanup_scope(CleanUpScope* scope) { scope_ = scope; }

    ~Flow() override {
        for (QProcess* child : children_) {
            child->kill();
            child->waitForFinished(5000);
        }
    }

private:
    CleanUpScope* scope_ = nullptr;
    QTemporaryDir children_folder_;
    QList<QProcess*> children_;
    QString database_;
    std::shared_ptr<LogRecorder> log_;
    QString autostart_;
};

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->setNetworkAccessManagerFactory(&factory_);
        QQmlContext* context = corvane::flow::prepare_engine(engine);
        engine->addImageProvider(QStringLiteral("icon"), new IconImageProvider);
        auto* app = CorvaneApp::instance();
        if (NetworkMapController::instance() == nullptr) {
            new NetworkMapController;
        }
        context->setContextProperty(QStringLiteral("NetworkMapController"), NetworkMapController::instance());
        context->setContextProperty(QStringLiteral("GeneralSettingsController"), new GeneralSettingsController(engine));
        context->setContextProperty(QStringLiteral("SysMonController"),
                                    new SysMonController(app->gameOverlay(), app->storage(), engine));
        context->setContextProperty(QStringLiteral("FpsBoostController"), new FpsBoostController(app, engine));
        auto* ram_optimizer = new RamOptimizer(app->storage(), engine);
        ram_optimizer->setFinalizeDelay(std::chrono::milliseconds(200));
        context->setContextProperty(QStringLiteral("RamOptimizer"), ram_optimizer);
        QmlSingletons::provide(new ProcessPicker(engine));
    }

private:
    CustomNetworkAccessManagerFactory factory_;
};

}  // namespace
}  // namespace corvane::flow

int main(int argc, char** argv) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The autostart entry goes to the run's own folder.
    QTemporaryDir config_home;
    qputenv("XDG_CONFIG_HOME", config_home.path().toUtf8());
    auto log = LogRecorder::install();
    install_library_log_hooks();

    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(3);
    relay_standin::RelayStandin relay(relay_config);
    QStringList arguments{QStringLiteral(CORVANE_WS_PONG_TOKEN), QStringLiteral("demo@corvane.test"),
                          QStringLiteral("corvane-demo"), QStringLiteral("accounts=" CORVANE_DEMO_ACCOUNTS)};
    arguments << corvane::standins::bridge_arguments(relay.bridges());
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), arguments);
    if (!started) return 1;

    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());

    int result = 0;
    {
        std::string ws = "--ws=localhost:" + started->port.toStdString();
        auto cli = parse_command_line({"--skip-update", ws.c_str()});
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(started->ca_file));
        QSslConfiguration::setDefaultConfiguration(tls);
        auto services = std::make_shared<corvane::flow::Services>();
        app.setServices(services);
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        qmlRegisterSingletonType<corvane::harness::Harness>(
            "Harness", 1, 0, "Harness", [](QQmlEngine*, QJSEngine*) -> QObject* { return new corvane::harness::Harness; });
        TempStorage store;
        corvane::flow::Flow flow(QDir(store.dir.path()).filePath(QStringLiteral("storage.db")), log,
                                 config_home.path() + QStringLiteral("/autostart"));
        // A clean-up reaches the run's children only, and its system-wide
        // requests are recorded, not made.
        CleanUpScope cleanup_scope;
        flow.set_cleanup_scope(&cleanup_scope);
        qmlRegisterSingletonInstance<corvane::flow::Flow>("RunState", 1, 0, "RunState", &flow);
        app.init(&store.storage);
        // The shaper's controller as the program makes it: over the
        // application's current shaper, handed the list at each new one.
        TrafficShaperController shaper_controller(
            [&app] { return std::dynamic_pointer_cast<TrafficShaper>(app.trafficShaper()); }, &store.storage);
        QObject::connect(&app, &CorvaneApp::trafficShaperLoaded, &shaper_controller,
                         &TrafficShaperController::apply_exceptions);
        QmlSingletons::provide(&shaper_controller);
        QElapsedTimer waited;
        waited.start();
        while (!app.coreStarted() && waited.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!app.coreStarted()) {
            std::fprintf(stderr, "the core library did not start\n");
            return 1;
        }
        corvane::flow::Setup setup;
        result = quick_test_main_with_setup(argc, argv, "content_settings_flow", CORVANE_SETTINGS_FLOW_TEST_DIR,
                                            &setup);
        if (result != 0 || std::getenv("CORVANE_FLOW_LOG") != nullptr) {
            for (const auto& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        }
        QmlSingletons::clear();
        CorvaneApp::set_instance(nullptr);
    }
    server.closeWriteChannel();
    server.waitForFinished(10000);
    return result;
}

#include "settings_flow_main.moc"
