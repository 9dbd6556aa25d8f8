// The game ping check end to end, without root: the application object with
// its apps loaded from a catalogue fixture whose data centres are a TCP
// listener and a UDP echo on loopback (and one address where nothing
// listens), the real apps model behind the picker, the real
// GamesPingController with the network tools' pingers, and the real
// application, profile and onboarding controllers. The QML test walks the
// pages as a user does: game, continents, Continue, the modal, "View
// results", and the new analyzer page with the result and the history.

#include <QApplication>
#include <QNetworkDatagram>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QVariantList>
#include <QtEndian>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>
#include <QtTest/qtestsystem.h>

#include <cstdio>
#include <memory>

#include "client/app/blur_interface.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/apps/apps_registry.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/app_icons_controller.h"
#include "client/controllers/fps_boost_controller.h"
#include "client/controllers/games_ping_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/on_boarding_controller.h"
#include "client/controllers/profile_controller.h"
#include "client/controllers/rtt_chart_controller.h"
#include "client/core/build_info.h"
#include "client/core/datacenter.h"
#include "client/core/initial_data.h"
#include "client/core/qml_singletons.h"
#include "client/diagnostics/qml/diagnostics_qml_types.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/models/apps_model.h"
#include "client/models/model_types.h"
#include "client/platform/model/system_model.h"
#include "fakes/diagnostics_controller_fake.h"
#include "harness.h"
#include "libcorvane/catalog/app.h"
#include "tests/client/app/app_services_double.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;
using namespace corvane::app_test;

namespace corvane::ping_flow {
namespace {

constexpr std::uint8_t kNA = 1, kEU = 4;

// The doubles of the application object's neighbours, but the real apps
// model.
class Services : public TestServices {
public:
    AppsModelService* createAppsModel(QObject* parent) override { return new AppsModelHolder(parent); }
};

// What the test reads of the run (singleton `Rig`): the peers' counts and
// the analytics events the application sent.
class Rig : public QObject {
    Q_OBJECT

public:
    explicit Rig(Services& services) : services_(services) {}

    QTcpServer tcp;
    QUdpSocket udp;
    int tcpConnections = 0;
    int udpDatagrams = 0;

    Q_INVOKABLE int tcpCount() const { return tcpConnections; }
    Q_INVOKABLE int udpCount() const { return udpDatagrams; }
    // "<event>" or "<event>:<app_id>", in order.
    Q_INVOKABLE QStringList events() const {
        QStringList events;
        if (services_.analytics == nullptr) {
            return events;
        }
        for (const auto& [event, properties] : services_.analytics->tracked) {
            QString line = QString::fromStdString(event);
            for (const auto& [key, value] : properties) {
                if (key == "app_id") {
                    line += QLatin1Char(':') + QString::fromStdString(value);
                }
            }
            events.append(line);
        }
        return events;
    }

private:
    Services& services_;
};

std::shared_ptr<Datacenter> datacenter(std::uint32_t id, std::uint32_t city, const char* address,
                                       std::uint32_t protocol, std::uint16_t port, std::vector<std::uint8_t> payload = {}) {
    auto d = std::make_shared<Datacenter>();
    d->id = libcorvane::DatacenterID{id};
    d->city_id = city;
    d->address = qToBigEndian(QHostAddress(QString::fromLatin1(address)).toIPv4Address());
    d->protocol = protocol;
    d->port = port;
    d->payload = std::move(payload);
    d->alias = "dc-" + std::to_string(id);
    return d;
}

AppInfo app_info(std::uint32_t id, const char* name, bool measured, std::vector<std::shared_ptr<Datacenter>> dcs) {
    AppInfo info = game_app_info(id, QString::fromLatin1(name));
    auto record = std::make_shared<libcorvane::App>(*info.catalogue_app);
    record->use_datacenter_ip_to_measure_ping = measured;
    info.catalogue_app = record;
    info.category = QStringLiteral("Game");
    info.datacenters = std::move(dcs);
    return info;
}

// Ashburn (NA) answers over TCP, Frankfurt (EU) over UDP; Paris (EU) is an
// address where nothing listens.
QSharedPointer<InitialData> catalogue(const Rig& rig) {
    auto data = QSharedPointer<InitialData>::create();
    data->cities[1] = CityEntry{1, QStringLiteral("Ashburn"), QStringLiteral("US"), kNA};
    data->cities[2] = CityEntry{2, QStringLiteral("Frankfurt"), QStringLiteral("DE"), kEU};
    data->cities[3] = CityEntry{3, QStringLiteral("Paris"), QStringLiteral("FR"), kEU};
    const auto ashburn = datacenter(30, 1, "127.0.0.2", 2, rig.tcp.serverPort());
    const auto frankfurt = datacenter(31, 2, "127.0.0.3", 3, rig.udp.localPort(), {'p', 'i', 'n', 'g'});
    const auto paris = datacenter(32, 3, "127.0.0.4", 3, 9, {'p', 'i', 'n', 'g'});
    for (const auto& dc : {ashburn, frankfurt, paris}) {
        data->datacenters->map[dc->id] = dc;
    }
    data->apps = {app_info(501, "Loopback Arena", true, {ashburn, frankfurt, paris}),
                  app_info(502, "Offline Quest", false, {ashburn})};
    return data;
}

// Runs the event loop until `done` holds, for at most 30 seconds.
bool wait_for(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 30000);
}

class Setup : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        corvane::harness::Harness::logEngineWarnings(engine);
        QQmlContext* context = engine->rootContext();
        context->setContextProperty(QStringLiteral("ErrorInterface"), ErrorInterface::instance());
        context->setContextProperty(QStringLiteral("LoginController"), new LoginController(engine));
        context->setContextProperty(QStringLiteral("AppController"), new AppController(engine));
        context->setContextProperty(QStringLiteral("OnBoardingController"), new OnBoardingController(engine));
        context->setContextProperty(QStringLiteral("ProfileController"), new ProfileController(engine));
        context->setContextProperty(QStringLiteral("AppIconsController"), new AppIconsController(engine));
        context->setContextProperty(QStringLiteral("FpsBoostController"), new FpsBoostController(CorvaneApp::instance(), engine));
        // The analyzer page's other tabs read the scanner (as the program
        // makes it) and the diagnostics controller, which this run does not
        // exercise.
        CorvaneApp* app = CorvaneApp::instance();
        context->setContextProperty(
            QStringLiteral("ScannerController"),
            new ScannerController({[app] { return app->storage(); }, [app] { return app->account(); }}, engine));
        context->setContextProperty(QStringLiteral("DiagnosticsController"),
                                    new corvane::harness::DiagnosticsControllerFake(engine));
    }
};

}  // namespace
}  // namespace corvane::ping_flow

int main(int argc, char** argv) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    int result = 0;
    {
        auto cli = parse_command_line({"--skip-update"});
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        auto services = std::make_shared<corvane::ping_flow::Services>();
        app.setServices(services);

        corvane::ping_flow::Rig rig(*services);
        if (!rig.tcp.listen(QHostAddress(QStringLiteral("127.0.0.2"))) ||
            !rig.udp.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0)) {
            std::fprintf(stderr, "the loopback peers could not listen\n");
            return 1;
        }
        QObject::connect(&rig.tcp, &QTcpServer::newConnection, &rig, [&rig] {
            while (auto* socket = rig.tcp.nextPendingConnection()) {
                ++rig.tcpConnections;
                socket->deleteLater();
            }
        });
        QObject::connect(&rig.udp, &QUdpSocket::readyRead, &rig, [&rig] {
            while (rig.udp.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = rig.udp.receiveDatagram();
                ++rig.udpDatagrams;
                // Answered a little later, so that a round trip is above 0.
                QTimer::singleShot(4, &rig, [&rig, datagram] { rig.udp.writeDatagram(datagram.makeReply(datagram.data())); });
            }
        });

        TempStorage store;
        if (!init_and_start_core(app, store.storage)) {
            return 1;
        }
        app.afterLogin(QStringLiteral("session-ping-flow"));
        if (!app.startNetworkMap(corvane::ping_flow::catalogue(rig))) {
            std::fprintf(stderr, "the network map did not start\n");
            return 1;
        }
        services->remote_config->answer(false);
        if (!corvane::ping_flow::wait_for([&app] { return app.appsRegistry() != nullptr && !app.appsRegistry()->apps.empty(); })) {
            std::fprintf(stderr, "the apps did not load DBG status=%d registry=%p n=%zu\n", int(app.status()), (void*)app.appsRegistry(), app.appsRegistry() ? app.appsRegistry()->apps.size() : 0);
            return 1;
        }

        register_model_qml_types();
        registerDiagnosticsQmlTypes();
        QmlSingletons::provide(BlurInterface::instance());
        QmlSingletons::provide(BuildInfo::instance());
        // The network tools' pingers against the loopback peers, with the
        // real batches, rounds and final wait.
        auto* games_ping = new GamesPingController(GamesPingController::Environment::defaults(), &app);
        QmlSingletons::provide(games_ping);
        qmlRegisterSingletonType<corvane::harness::Harness>(
            "Harness", 1, 0, "Harness", [](QQmlEngine*, QJSEngine*) -> QObject* { return new corvane::harness::Harness; });
        qmlRegisterSingletonInstance<corvane::ping_flow::Rig>("Rig", 1, 0, "Rig", &rig);
        corvane::ping_flow::Setup setup;
        result = quick_test_main_with_setup(argc, argv, "content_game_ping_flow", CORVANE_PING_FLOW_TEST_DIR, &setup);
        app.logoutUser(false);
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "game_ping_flow_main.moc"
