// The game page on the stand-ins, as a user meets it: a password sign-in
// through the login controller to the web-service stand-in (a separate
// process) whose bridges are relay stand-ins on loopback, the first network
// map measured for real, then a game opened, a final server chosen by hand
// with the routes the real map measured, the routes applied and the map
// refreshed. Last, every bridge is killed: the next refresh meets the
// service's ping limit and the user is asked about another protocol.

#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "client/app/corvane_app.h"
#include "client/app/log_setup.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/network_map_controller.h"
#include "client/models/fs_list_model.h"
#include "client/platform/model/system_model.h"
#include "client/routes/network_map.h"
#include "libcorvane/api/ping_protocols.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;
using namespace corvane::app_test;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;
using Lower = libcorvane::LowerPingProtocols;
using Upper = libcorvane::UpperPingProtocols;

namespace corvane {
namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";
// Enough bridges that a run's pings reach the library's smallest sample
// for its rate-limit judgement.
constexpr std::uint32_t kBridges = 28;
// What the stand-in's catalogue holds: two games, one final server.
constexpr int kGame = 1;
constexpr std::uint32_t kFinalServer = 10;

class Services : public TestServices {
public:
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override {
        return std::make_shared<NetworkMap>(CorvaneApp::instance()->clientBase(), CoreRouteQueries::real(),
                                            [] { return std::optional<std::uint8_t>(0x3F); });
    }
    NetworkMapControllerService* networkMapController() override { return NetworkMapController::instance(); }
};

}  // namespace

class GamePageStandinsTest : public QObject {
    Q_OBJECT
public:
    GamePageStandinsTest(Services& services, DiskStorage& storage, std::shared_ptr<LogRecorder> log,
                         relay_standin::RelayStandin& relay)
        : services_(services), storage_(storage), log_(std::move(log)), relay_(relay) {}

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

private slots:
    void initTestCase() {
        Lower::m_user_protocols = Lower::kIpv4;  // no IPv6 test towards the internet
        storage_.smart_optimization2.set_value(false);  // every run measures every continent
        map_ = std::make_unique<NetworkMapController>();
        app()->init(&storage_);
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 10000);
        login_ = new LoginController(app());
        connect(login_, &LoginController::loginSuccessful, map_.get(),
                [this](QSharedPointer<InitialData> data) { map_->startNetworkMap(false, data); });
    }

    void signInAndTheFirstMap() {
        QSignalSpy completed(map_.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy failed(login_, &LoginController::loginFailed);
        QVERIFY(login_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        QTRY_VERIFY_WITH_TIMEOUT(app()->networkMap() != nullptr || !failed.isEmpty(), 30000);
        QVERIFY(failed.isEmpty());
        services_.remote_config->answer(false);
        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QTRY_COMPARE(app()->status(), AppStatus::running);
    }

    void openAGameChooseAServerAndApply() {
        auto options = GamePageController::defaultOptions();
        options.clock = [this] { return now_; };
        page_ = std::make_unique<GamePageController>(nullptr, options);
        QSignalSpy loaded(page_.get(), &GamePageController::fsInfoLoaded);
        QSignalSpy completed(map_.get(), &NetworkMapController::networkMapCompleted);
        page_->setAppId(kGame);
        // The map after sign-in lacks some main continent: the app's own run first.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
        QVERIFY(completed.count() >= 1);
        QVERIFY(page_->fsAvailable());
        QVERIFY(page_->worldwideSelectionAvailable());
        QVERIFY(page_->periodicRoutesPingRunning());

        // The final-server list. (The catalogue's final server has no
        // continent, so it never gets an estimate: "-".)
        auto* servers = static_cast<QSortFilterProxyModel*>(page_->fsSelectionController()->servers());
        QCOMPARE(servers->rowCount(), 1);
        QCOMPARE(servers->index(0, 0).data().toString(), QStringLiteral("fs-10"));
        QTRY_VERIFY_WITH_TIMEOUT(log_->contains("4 Getting FSs pings took"), 20000);
        QCOMPARE(servers->index(0, 0).data(FsListModel::Ping).toString(), QStringLiteral("-"));

        // A route per route number, each through a stand-in bridge, its
        // last leg the service's remote ping (20 + bridge id).
        App* game = app()->appsRegistry()->find_app(kGame);
        game->disable();
        QVERIFY(page_->supportsUdp());
        page_->setNumUdpRoutesForUdp(2);
        page_->setAutomaticFs(false);
        page_->setSelectedStaticFs(static_cast<int>(kFinalServer));
        QCOMPARE(page_->fsName(), QStringLiteral("fs-10"));
        QVERIFY(page_->canApplyRoutes());
        QVERIFY(!page_->serverUnavailable());
        const QJsonArray routes = page_->routes();
        QVERIFY(!routes.isEmpty());
        for (const auto& value : routes) {
            const QJsonObject route = value.toObject();
            const QString name = route.value("bsName").toString();
            QVERIFY2(name.startsWith(QStringLiteral("standin-")), qPrintable(name));
            const QString last = route.contains("bs2Name") ? route.value("bs2Name").toString() : name;
            const int bridge = last.mid(8).toInt();
            QCOMPARE(route.value("fsPing").toString(), QString::number(20 + bridge));
            bool measured = false;
            route.value("bsPing").toString().toInt(&measured);
            QVERIFY2(measured, qPrintable(route.value("bsPing").toString()));
            QVERIFY(route.value("bsRoute").toString().endsWith(QStringLiteral(" route")));
        }
        QVERIFY(page_->lastEstimatedPing() > 20);

        QVERIFY(page_->applyRoutes());
        QCOMPARE(game->static_fs(), std::optional<FS_ID>(kFinalServer));
        QVERIFY(game->is_enabled());
        QVERIFY(page_->appEnabled());
        QVERIFY(page_->hasRoute());
    }

    void refreshTheMap() {
        QSignalSpy completed(map_.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy routes(page_.get(), &GamePageController::routesChanged);
        page_->optimizeRoutes();
        // A run of the server choice may still end first.
        QTRY_VERIFY_WITH_TIMEOUT(completed.count() >= 1, 60000);
        for (const auto& outcome : completed) QCOMPARE(outcome.at(0).toBool(), true);
        // The page rebuilt its routes from the new measurements.
        QVERIFY(routes.count() >= 1);
        QVERIFY(!page_->routes().isEmpty());

        // A routes ping of the shown routes' first bridges, then the view again.
        log_->clear();
        now_ += std::chrono::seconds(5);
        QVERIFY(page_->updateRoutesPing());
        QVERIFY(!log_->contains("Request to update pings will be rejected"));
        QTRY_VERIFY_WITH_TIMEOUT(log_->contains("4 [GamePage] Update latency"), 30000);
    }

    // Every bridge killed: the run's pings go unanswered and the library
    // reports the ping limit; the user is offered the next protocol.
    void aKilledRelayBringsTheRateLimitQuestion() {
        for (const auto& bridge : relay_.bridges()) relay_.kill_bridge(bridge.id);
        services_.questions.clear();
        QSignalSpy completed(map_.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy limited(map_.get(), &NetworkMapController::rateLimitError);
        page_->optimizeRoutes();
        QTRY_COMPARE_WITH_TIMEOUT(services_.questions.size(), std::size_t(1), 45000);
        auto& question = *services_.questions.back();
        QCOMPARE(question.title, QStringLiteral("Rate Limit"));
        // UDP: the user's choice that the core start wrote (the doubles' store answers 3).
        QCOMPARE(question.text, QStringLiteral("Could not discover network by using UDP because your ISP limits "
                                               "number of request."));
        QCOMPARE(question.detail, QStringLiteral("Change the method to TCP/UDP and try again?"));
        QCOMPARE(question.count("show"), std::size_t(1));
        emit question.rejected();
        QCOMPARE(limited.count(), 1);
        QTRY_VERIFY(completed.count() >= 1);
    }

    void cleanupTestCase() {
        Upper::m_user_protocols = Upper::kNotSet;
        Lower::m_user_protocols = Lower::kNotSet;
        app()->logoutUser(false);
        QTRY_VERIFY_WITH_TIMEOUT(app()->networkMap() == nullptr, 20000);
        QCOMPARE(page_->appId(), -1);
        page_.reset();
        map_.reset();
    }

private:
    Services& services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    relay_standin::RelayStandin& relay_;
    std::unique_ptr<NetworkMapController> map_;
    LoginController* login_ = nullptr;
    std::unique_ptr<GamePageController> page_;
    // The page's clock of its one-per-second route pings.
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
};

}  // namespace corvane

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    install_library_log_hooks();
    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(corvane::kBridges);
    relay_standin::RelayStandin relay(relay_config);

    QStringList arguments{QStringLiteral(CORVANE_WS_PONG_TOKEN), corvane::kEmail, corvane::kPassword};
    arguments << corvane::standins::bridge_arguments(relay.bridges(), QStringLiteral("::1"));
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), arguments);
    if (!started) return 1;

    TestCa ca;
    EventServiceStandin events(ca);
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    const std::string ws = "--ws=localhost:" + started->port.toStdString();
    const std::string eventservice = "--eventservice=" + events.address();
    auto cli = parse_command_line({"--skip-update", ws.c_str(), eventservice.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        corvane::standins::trust(ca);
        auto services = std::make_shared<corvane::Services>();
        app.setServices(services);
        TempStorage store;
        corvane::GamePageStandinsTest test(*services, store.storage, log, relay);
        result = QTest::qExec(&test, argc, argv);
        if (result != 0) {
            for (const auto& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        }
        CorvaneApp::set_instance(nullptr);
    }
    return corvane::standins::finish_standin_server(server, result);
}

#include "game_page_standins_test.moc"
