// The QML test runner: the client's application object (a QApplication: tray
// icons and charts need one; with the catalogue of catalogue.h), the module
// linked in statically, the landed ErrorInterface and BlurInterface for
// real, fakes of the controllers under their real names, and the program's
// network-access factory. Tests derive from HarnessTestCase, in
// which every warning fails the running test unless it was declared with
// ignoreWarning().

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QSslConfiguration>
#include <QSslCertificate>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <vector>

#include "client/app/blur_interface.h"
#include "client/core/build_info.h"
#include "client/core/custom_network_access_manager_factory.h"
#include "client/core/qml_singletons.h"
#include "client/models/image_providers.h"
#include "client/services/cached_image_provider.h"
#include "client/app/error_interface.h"
#include "client/controllers/game_request_controller.h"
#include "client/controllers/multi_internet_controller.h"
#include "client/diagnostics/qml/diagnostics_qml_types.h"
#include "client/controllers/recent_apps_controller.h"
#include "client/models/model_types.h"
#include "client/models/routes_details_model.h"
#include "catalogue.h"
#include "fakes/apps_fixture.h"
#include "community_servers_rig.h"
#include "fakes/app_controller_fake.h"
#include "fakes/apps_fixture.h"
#include "fakes/diagnostics_controller_fake.h"
#include "fakes/error_interface_recorder.h"
#include "fakes/fps_boost_controller_fake.h"
#include "fakes/game_controller_fakes.h"
#include "fakes/games_ping_controller_fake.h"
#include "fakes/login_controller_fake.h"
#include "fakes/multi_internet_controller_fake.h"
#include "fakes/process_picker_fake.h"
#include "fakes/ram_optimizer_fake.h"
#include "fakes/scanner_controller_fake.h"
#include "fakes/recent_apps_controller_fake.h"
#include "fakes/settings_controller_fakes.h"
#include "fakes/sys_mon_controller_fake.h"
#include "fakes/traffic_shaper_controller_fake.h"
#include "harness.h"
#include "rigs/connections_rig.h"
#include "rigs/event_service_rig.h"
#include "rigs/game_request_rig.h"
#include "rigs/onboarding_rig.h"
#include "tests/standins/test_ca.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace corvane::harness {
namespace {

void register_types() {
    qmlRegisterSingletonType<Harness>("Harness", 1, 0, "Harness",
                                      [](QQmlEngine*, QJSEngine*) -> QObject* { return new Harness; });
    qmlRegisterType<ErrorInterfaceRecorder>("Harness", 1, 0, "ErrorInterfaceRecorder");
    qmlRegisterSingletonType<Catalogue>("Harness", 1, 0, "Catalogue",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new Catalogue; });
    // The list models' own QML types (AppsModel ...), as the program registers them.
    register_model_qml_types();
    // The scanner's Mtr and Speedtest modules, as the program registers them.
    registerDiagnosticsQmlTypes();
    qmlRegisterSingletonType<CommunityServersRig>("Harness", 1, 0, "CommunityServersRig",
                                                  [](QQmlEngine*, QJSEngine*) -> QObject* {
                                                      return new CommunityServersRig;
                                                  });
    // The real apps filter model over a fixture list of its own.
    qmlRegisterSingletonType<AppsFixture>("Harness", 1, 0, "AppsFixture",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new AppsFixture; });
    // The connection details over the connections rig, in place of the
    // program's (registered last, so the pages create this one).
    qmlRegisterType<RigConnectionDetails>("ConnectionDetailsModel", 1, 0, "ConnectionDetailsModel");
    qmlRegisterSingletonType<EventServiceRig>("Rigs", 1, 0, "EventServiceRig",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new EventServiceRig; });
    qmlRegisterSingletonType<OnBoardingRig>("Rigs", 1, 0, "OnBoardingRig",
                                            [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                                                return new OnBoardingRig(engine);
                                            });
}

// App icons by id: a plain 64 x 64 picture for ids below 400, nothing (an
// image error) for the others.
class AppIconProvider : public QQuickImageProvider {
public:
    AppIconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        bool ok = false;
        const int number = id.toInt(&ok);
        if (!ok || number >= 400) {
            return {};
        }
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(number % 360, 200, 220));
        *size = image.size();
        return image;
    }
};

class Setup : public QObject {
    Q_OBJECT

public:
    void prepare() {
        register_types();
        // The module's C++ singletons answer the landed instances, as in the
        // program.
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        // The module's multi-internet and game-ping singletons: fakes
        // derived from the real classes, one for the whole run (tests reset
        // them).
        QmlSingletons::provide<MultiInternetController>(own(new MultiInternetControllerFake));
        QmlSingletons::provide<GamesPingController>(own(new GamesPingControllerFake));
        // The recent apps as each test sets them.
        QmlSingletons::provide<RecentAppsController>(own(new RecentAppsControllerFake));
        // The real game-request controller; tests feed its table
        // (Catalogue.sendPackets, or a rig's flows from a thread of its own).
        GameRequestController* requests = HarnessApplication::instance()->gameRequests();
        QmlSingletons::provide(requests);
        qmlRegisterSingletonInstance("Rigs", 1, 0, "GameRequestRig", own(new GameRequestRig(requests)));
        // The real shaper controller over a shaper of its own (see the fake).
        shaper_ = own(new TrafficShaperControllerFake);
        QmlSingletons::provide<TrafficShaperController>(shaper_);
        // The running-process picker over the test's fixture rows.
        processPicker_ = own(new ProcessPickerFake);
        QmlSingletons::provide<ProcessPicker>(processPicker_);
        // Trust the harness's CA for the stand-ins: verification stays on.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(
            QSslCertificate::fromData(QByteArray::fromStdString(Harness::testCa().certificate_pem())));
        QSslConfiguration::setDefaultConfiguration(tls);
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        // The module is linked statically; without its resource root on the
        // import path Qt 6.4 would register its C++ types a second time.
        engine->addImportPath(QStringLiteral("qrc:/"));
        // Where the module's qmldir lives (its resource prefix): the
        // module's QML types and script libraries are found through it.
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->setNetworkAccessManagerFactory(&factory_);
        engine->addImageProvider(QStringLiteral("appicon"), new AppIconProvider);
        // Executables' icons as the program serves them.
        engine->addImageProvider(QStringLiteral("icon"), new IconImageProvider);
        // Banner pictures as the program serves them (resources and https).
        engine->addImageProvider(QStringLiteral("cache"), new CachedImageProvider);
        // The sign-in page's background, as the program serves it.
        engine->addImageProvider(QStringLiteral("rounded"), new RoundedImageProvider);
        Harness::logEngineWarnings(engine);
        // Root-context objects as the program sets them, and the fakes of the
        // controllers that have no real class in the module yet, by name at
        // engine set-up: one fresh set per test file (each file gets its own
        // engine), owned by it.
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
        auto* connections = new ConnectionsRig(engine);
        context->setContextProperty(QStringLiteral("ConnectionsRig"), connections);
        context->setContextProperty(QStringLiteral("connectionsModel"), connections->model());
        context->setContextProperty(QStringLiteral("NetworkMapController"), new NetworkMapControllerFake(engine));
        auto* app = new AppControllerFake(engine);
        // The shaper's store reports its refused writes to the window, as
        // the program's store does.
        app->watchStore(&shaper_->storage());
        context->setContextProperty(QStringLiteral("AppController"), app);
        context->setContextProperty(QStringLiteral("LoginController"), new LoginControllerFake(engine));
        context->setContextProperty(QStringLiteral("GeneralSettingsController"),
                                    new GeneralSettingsControllerFake(engine));
        context->setContextProperty(QStringLiteral("OnBoardingController"), new OnBoardingControllerFake(engine));
        context->setContextProperty(QStringLiteral("ProfileController"), new ProfileControllerFake(engine));
        context->setContextProperty(QStringLiteral("GamePageController"), new GamePageControllerFake(engine));
        context->setContextProperty(QStringLiteral("AppIconsController"), new AppIconsControllerFake(engine));
        context->setContextProperty(QStringLiteral("FpsBoostController"), new FpsBoostControllerFake(engine));
        context->setContextProperty(QStringLiteral("RamOptimizer"), new RamOptimizerFake(engine));
        context->setContextProperty(QStringLiteral("ProcessPickerFake"), processPicker_);
        context->setContextProperty(QStringLiteral("DiagnosticsController"), new DiagnosticsControllerFake(engine));
        context->setContextProperty(QStringLiteral("SysMonController"), new SysMonControllerFake(engine));
        context->setContextProperty(QStringLiteral("ScannerController"), new ScannerControllerFake(engine));
    }

public:
    // The run's singletons and rigs go with the set-up, after the last
    // test file's engine and before the application object.
    ~Setup() override {
        QmlSingletons::clear();
        for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
            delete *it;
        }
    }

private:
    template <typename T>
    T* own(T* object) {
        owned_.push_back(object);
        return object;
    }

    CustomNetworkAccessManagerFactory factory_;
    ProcessPickerFake* processPicker_ = nullptr;
    TrafficShaperControllerFake* shaper_ = nullptr;
    std::vector<QObject*> owned_;
};

}  // namespace
}  // namespace corvane::harness

int main(int argc, char** argv) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    // The client's application object (a QApplication): the catalogue's
    // models need it.
    corvane::harness::HarnessApplication app(argc, argv);
    corvane::harness::Setup setup;
    setup.prepare();
    return quick_test_main_with_setup(argc, argv, "content_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "harness_main.moc"
