// The home page with the real controllers, signed in to the web-service
// stand-in (a separate process with the demo accounts of
// scripts/demo-accounts.txt, the full catalogue, and the remote
// configuration, statistics and pictures that scripts/run serves, from
// scripts/demo-content), whose bridges are relay stand-ins on loopback. The
// application object takes the program's own remote configuration, web
// requests, apps model, recent apps, last session and icon cache; what needs
// a packet driver stays a double.

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/app_icons_controller.h"
#include "client/controllers/general_settings_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/network_map_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/profile_controller.h"
#include "client/controllers/recent_apps_controller.h"
#include "client/controllers/sys_mon_controller.h"
#include "client/core/build_info.h"
#include "client/core/custom_network_access_manager_factory.h"
#include "client/core/qml_singletons.h"
#include "client/models/model_types.h"
#include "client/platform/model/system_model.h"
#include "client/program/program_services.h"
#include "client/services/cached_image_provider.h"
#include "client/services/icon_cache.h"
#include "flow_engine.h"
#include "harness.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/webservice/standin_server_process.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::app_test;

namespace corvane::flow {
namespace {

// The doubles, but what the home page shows comes from the program's own
// objects.
class Services : public TestServices {
public:
    AppsModelService* createAppsModel(QObject* parent) override { return program_.createAppsModel(parent); }
    RecentAppsService* createRecentApps(QObject* parent) override { return program_.createRecentApps(parent); }
    LastSessionService* createLastSessionData(QObject* parent) override {
        return program_.createLastSessionData(parent);
    }
    RemoteConfigService* createRemoteConfig(QObject* parent) override { return program_.createRemoteConfig(parent); }
    WebServiceGetter* createWebServiceGetter(const QString& name, QObject* parent) override {
        return program_.createWebServiceGetter(name, parent);
    }
    IconCacheService* createIconCache(QObject* parent) override { return program_.createIconCache(parent); }
    CommunityServersModelService* createCommunityServersModel(QObject* parent) override {
        return program_.createCommunityServersModel(parent);
    }
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override { return program_.createNetworkMap(); }
    NetworkMapControllerService* networkMapController() override { return NetworkMapController::instance(); }

private:
    ProgramServices program_;
};

class Setup : public QObject {
    Q_OBJECT

public:
    explicit Setup(QString cacheDir) : cache_dir_(std::move(cacheDir)) {}

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->setNetworkAccessManagerFactory(&factory_);
        QQmlContext* context = corvane::flow::prepare_engine(engine);
        auto* app = CorvaneApp::instance();
        engine->addImageProvider(QStringLiteral("appicon"), make_app_icon_image_provider());
        auto cache = CachedImageProvider::default_settings();
        cache.cache_dir = cache_dir_;
        engine->addImageProvider(QStringLiteral("cache"), new CachedImageProvider(cache));
        if (NetworkMapController::instance() == nullptr) {
            new NetworkMapController;
        }
        context->setContextProperty(QStringLiteral("NetworkMapController"), NetworkMapController::instance());
        context->setContextProperty(QStringLiteral("AppIconsController"), new AppIconsController(engine));
        context->setContextProperty(QStringLiteral("GeneralSettingsController"), new GeneralSettingsController(engine));
        context->setContextProperty(QStringLiteral("SysMonController"),
                                    new SysMonController(app->gameOverlay(), app->storage(), engine));
        QmlSingletons::provide(RecentAppsController::forApplication(app, engine));
    }

private:
    CustomNetworkAccessManagerFactory factory_;
    QString cache_dir_;
};

}  // namespace
}  // namespace corvane::flow

int main(int argc, char** argv) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    auto log = LogRecorder::install();
    install_library_log_hooks();

    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(3);
    relay_standin::RelayStandin relay(relay_config);
    // As scripts/run starts it, with its remote configuration and statistics.
    QStringList arguments{QStringLiteral(CORVANE_WS_PONG_TOKEN), QStringLiteral("accounts=" CORVANE_DEMO_ACCOUNTS),
                          QStringLiteral("catalogue=full"),
                          QStringLiteral("content=" CORVANE_REMOTE_CONFIG_PATH "," CORVANE_DEMO_CONTENT
                                         "/remote-config.json"),
                          QStringLiteral("content=" CORVANE_STATS_PATH "," CORVANE_DEMO_CONTENT "/stats.json"),
                          QStringLiteral("pictures=" CORVANE_DEMO_PICTURES)};
    arguments << corvane::standins::bridge_arguments(relay.bridges());
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), arguments);
    if (!started) return 1;

    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    QTemporaryDir pictures;

    int result = 0;
    {
        std::string ws = "--ws=localhost:" + started->port.toStdString();
        auto cli = parse_command_line({"--skip-update", ws.c_str()});
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromPath(started->ca_file));
        QSslConfiguration::setDefaultConfiguration(tls);
        app.setServices(std::make_shared<corvane::flow::Services>());
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        register_model_qml_types();
        qmlRegisterSingletonType<corvane::harness::Harness>(
            "Harness", 1, 0, "Harness", [](QQmlEngine*, QJSEngine*) -> QObject* { return new corvane::harness::Harness; });
        TempStorage store;
        if (!init_and_start_core(app, store.storage)) {
            return 1;
        }
        corvane::flow::Setup setup(pictures.path());
        result = quick_test_main_with_setup(argc, argv, "content_home_flow", CORVANE_HOME_FLOW_TEST_DIR, &setup);
        if (result != 0 || std::getenv("CORVANE_FLOW_LOG") != nullptr) {
            for (const auto& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        }
        QmlSingletons::clear();
        CorvaneApp::set_instance(nullptr);
    }
    return corvane::standins::finish_standin_server(server, result);
}

#include "home_flow_main.moc"
