// The game page controller over an application object with loaded apps and
// the real client network map, whose core-library lookups are scripted here
// (exact legs, routes and estimates): selection and pre-load, the refusal
// table of route application, route numbers, the manual and automatic
// routes views, route pings and their rate limit, the final-server list and
// its worker, the IPv6 test against loopback and the community pings.

#include <QHostAddress>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/controllers/fs_selection_controller.h"
#include "client/controllers/game_page_controller.h"
#include "client/core/pinger.h"
#include "client/models/fs_list_model.h"
#include "client/network/community_servers_ping.h"
#include "client/platform/model/system_model.h"
#include "client/routes/network_map.h"
#include "client/routes/ping_rule_monitor.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/catalog/app.h"
#include "libcorvane/catalog/community_server.h"
#include "tests/client/controllers/loaded_app_fixture.h"
#include "tests/client/models/test_translator.h"

using namespace corvane;
using namespace corvane::app_test;
using Lower = libcorvane::LowerPingProtocols;
using Upper = libcorvane::UpperPingProtocols;

namespace {

// One bit per continent, so that several fit in one mask. The pre-load case uses 31 | 32, which is
// 31 with the bit of kOC added.
constexpr std::uint8_t kNA = 1, kSA = 2, kEU = 4, kAS = 8, kOC = 32;
// Final servers.
constexpr std::uint32_t kRome = 10, kMilan = 11, kSaoPaulo = 12, kTokyo = 13;
// Apps: final servers, no regions; one EU region; nothing to search; another with a community server.
constexpr std::uint32_t kPlain = 100, kRegional = 200, kBare = 300, kCommunity = 400;
// Server 77 belongs to app kCommunity, and the refusal table puts it on kPlain to get it rejected.
constexpr std::uint32_t kServerOfCommunity = 77, kRegionEU = 7;

// ---- the scripted core lookups ----

struct Legs {
    // Guards every field below. The lookups run on the test's thread as well as on the
    // final-server worker's, so a test that changes the script while a page exists must hold it.
    std::mutex mutex;
    std::map<std::uint32_t, libcorvane::DualStackPing> client;                       // by bridge
    // The pair is ordered: an entry for {1, 4} does not answer a question about {4, 1}.
    std::map<std::pair<std::uint32_t, std::uint32_t>, libcorvane::Ping> bridges;    // first, second
    std::map<std::pair<std::uint32_t, std::uint32_t>, libcorvane::Ping> finals;     // bridge, final server
    // Per interface: routes (first, second, IPv6 flag).
    std::map<std::uint32_t, std::vector<std::tuple<std::uint32_t, std::uint32_t, bool>>> routes;
    int route_queries = 0;
    // While closed, a route query waits for it (the final-server worker's tests).
    bool gate_open = true;
    // True while a route query is inside its wait, which lets a test find out that the worker has
    // reached the closed gate.
    bool waiting = false;
    std::condition_variable cv;
};
Legs g_legs;

// Answers the network map's lookups from g_legs. A leg that is not in the script is not an error:
// the query returns a default Error, and the absence shows in the out value alone, as an empty
// optional or a default DualStackPing.
CoreRouteQueries scripted_queries() {
    CoreRouteQueries q;
    q.client_to_bridge = [](libcorvane::NetworkInterfaceID, libcorvane::BridgeServerID bridge,
                            libcorvane::DualStackPing& out) {
        std::lock_guard lock(g_legs.mutex);
        const auto found = g_legs.client.find(bridge.value);
        out = found != g_legs.client.end() ? found->second : libcorvane::DualStackPing{};
        return libcorvane::Error{};
    };
    q.bridge_to_bridge = [](libcorvane::BridgeServerID a, libcorvane::BridgeServerID b,
                            std::optional<libcorvane::Ping>& out) {
        std::lock_guard lock(g_legs.mutex);
        const auto found = g_legs.bridges.find({a.value, b.value});
        out = found != g_legs.bridges.end() ? std::optional(found->second) : std::nullopt;
        return libcorvane::Error{};
    };
    q.bridge_to_final = [](libcorvane::BridgeServerID bridge, libcorvane::FinalServerID fs,
                           std::optional<libcorvane::Ping>& out) {
        std::lock_guard lock(g_legs.mutex);
        const auto found = g_legs.finals.find({bridge.value, fs.value});
        out = found != g_legs.finals.end() ? std::optional(found->second) : std::nullopt;
        return libcorvane::Error{};
    };
    // App, final server, port, flags and requested count are ignored, so every server gets the
    // same routes. Servers differ only by their entries in g_legs.finals.
    q.best_initial_routes = [](const CoreRouteQueries::Target&, libcorvane::FinalServerID, libcorvane::Port,
                               libcorvane::GetBestInitialRoutesFlags, std::size_t,
                               libcorvane::BestInitialRoutesMap& out) {
        std::unique_lock lock(g_legs.mutex);
        ++g_legs.route_queries;
        g_legs.waiting = true;
        // Announced before the wait, so a test waiting on the same condition variable wakes up and
        // knows that this query is held.
        g_legs.cv.notify_all();
        // The wait gives up the mutex while it sleeps. Without that, nobody could take the lock to
        // open the gate.
        g_legs.cv.wait(lock, [] { return g_legs.gate_open; });
        g_legs.waiting = false;
        for (const auto& [interface, routes] : g_legs.routes) {
            libcorvane::BestInitialRoutes best;
            for (const auto& [first, second, ipv6] : routes) {
                // The routes array has a fixed size, so a longer script is cut off at its
                // capacity.
                if (best.count == best.routes.size()) break;
                // A second bridge of 0 stands for a route over one bridge, as in {1, 0, false},
                // while {1, 4, false} goes through bridges 1 and 4. The IPv6 flag of the script
                // becomes bit 0x02 of the route's last byte.
                best.routes[best.count++] = libcorvane::InitialRoute{libcorvane::BridgeServerID{first},
                                                                     libcorvane::BridgeServerID{second}, 0,
                                                                     static_cast<std::uint8_t>(ipv6 ? 0x02 : 0)};
            }
            out[libcorvane::NetworkInterfaceID{interface}] = best;
        }
        return libcorvane::Error{};
    };
    return q;
}

// Routes pinging as the test sees it: each call is counted and answered done.
std::atomic<int> g_ping_runs{0};
// Holds the request of the latest run only, since ping_routes clears it on each call.
std::vector<std::uint32_t> g_pinged_bridges;
libcorvane::Error ping_routes(const libcorvane::PingRoutesOptions* options) {
    ++g_ping_runs;
    g_pinged_bridges.clear();
    for (std::uint64_t i = 0; i < options->bridge_count; ++i) g_pinged_bridges.push_back(options->bridge_ids[i].value);
    // The callback runs inside the call, before ping_routes returns, so no run is ever left
    // pending between two steps of a test.
    options->on_done(0, nullptr, options->user_data);
    return {};
}

// A community-server probe answering from a script shared by address.
std::map<quint32, std::vector<std::optional<int>>> g_community_answers;
class ScriptedPinger : public Pinger {
public:
    using Pinger::Pinger;
    // Takes the next answer for the address from a list that all pingers of that address share. An
    // address without a script gets an empty list from operator[], and an empty list or an empty
    // entry both end in failed.
    void ping(const QHostAddress& host, std::chrono::milliseconds) override {
        auto& answers = g_community_answers[host.toIPv4Address()];
        std::optional<int> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.erase(answers.begin());
        }
        // The answer comes from the event loop, after ping() has returned, as a real probe's
        // would. With this as the context object, a pinger destroyed in the meantime drops its
        // pending answer.
        QTimer::singleShot(0, this, [this, answer] {
            if (answer) emit success(*answer); else emit failed(QAbstractSocket::SocketTimeoutError);
        });
    }
};

// The overlay of the test: one app has it.
class Overlay : public FakeGameOverlay {
    Q_OBJECT
public:
    using FakeGameOverlay::FakeGameOverlay;
    // The null check comes first because the id is read right after it. Of the apps in
    // initial_data, kRegional, kBare and kCommunity are the ones without the overlay.
    bool has_app(App* app) const override {
        return app != nullptr && (app->id.value == kPlain || app->id.value == 1518 || app->id.value == 1961);
    }
};

class Services : public TestServices {
public:
    // The map itself is the real one. Only its lookups are replaced, and its last argument is a
    // callback that gives the same value on each call.
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override {
        return std::make_shared<NetworkMap>(CorvaneApp::instance()->clientBase(), scripted_queries(),
                                            [] { return std::optional<std::uint8_t>(0x3F); });
    }
    GameOverlayService* createGameOverlay(QObject* parent) override { return overlay = new Overlay(parent); }
};

FinalServer final_server(std::uint32_t id, const char* name, std::uint8_t continent) {
    FinalServer fs;
    fs.id = static_cast<std::int32_t>(id);
    fs.name = QString::fromLatin1(name);
    fs.alias = name;
    fs.continent = continent;
    return fs;
}

// Builds the data that all cases share. Bridges 1 to 3 are in Europe, 4 to 6 in North America and
// 11 to 15 in Europe again; the last group is used by the best-routes case alone.
QSharedPointer<InitialData> initial_data() {
    auto data = QSharedPointer<InitialData>::create();
    for (std::uint32_t id = 1; id <= 6; ++id) data->bridges.append(loopback_bridge(id, id <= 3 ? kEU : kNA));
    for (std::uint32_t id = 11; id <= 15; ++id) data->bridges.append(loopback_bridge(id, kEU));
    data->final_servers = {final_server(kRome, "Rome 1", kEU), final_server(kMilan, "Milan 2", kEU),
                           final_server(kSaoPaulo, "SaoPaulo 3", kSA), final_server(kTokyo, "Tokyo 4", kAS)};
    AppInfo plain = game_app_info(kPlain, QStringLiteral("Plain"));
    // The order is deliberately neither that of the server list nor that of the continents, and
    // 999 matches no server. The sorting case relies on both.
    plain.allowed_fs_ids = {kTokyo, kSaoPaulo, kRome, 999, kMilan};
    AppInfo regional = game_app_info(kRegional, QStringLiteral("Regional"));
    regional.allowed_fs_ids = {kRome, kTokyo};
    // The region holds kRome only, while the app also allows kTokyo, so a regional choice is
    // narrower than the app's full list.
    regional.regions.push_back(RegionInfo{kRegionEU, QStringLiteral("Europe West"), kEU, {kRome}, {}});
    AppInfo bare = game_app_info(kBare, QStringLiteral("Bare"));
    AppInfo community = game_app_info(kCommunity, QStringLiteral("Community"));
    data->apps = {plain, regional, bare, community, game_app_info(1518, QStringLiteral("Overlay A")),
                  game_app_info(1961, QStringLiteral("Overlay B"))};
    // Three servers of the same app, each for one path of the ping case: one that answers, one on
    // the loopback address and one that stays silent.
    for (const auto& [id, app, address] :
         {std::tuple{kServerOfCommunity, kCommunity, 0x08080808U}, std::tuple{78U, kCommunity, 0x7f000001U},
          std::tuple{79U, kCommunity, 0x01010101U}}) {
        auto server = std::make_shared<libcorvane::CommunityServer>();
        server->id = libcorvane::CommunityServerID{id};
        server->original_app_id = libcorvane::AppID{app};
        server->name = "server " + std::to_string(id);
        // The addresses above are written in host order, and htonl turns them into the network
        // order in which the field is kept.
        server->ipv4 = htonl(address);
        data->community_servers.append(server);
    }
    return data;
}

}  // namespace

// Each case builds its own page, but the application, its apps, the settings and g_legs are
// shared, so what one case does to an app is still there in the next. That is why many cases begin
// by setting the app's route numbers or disabling it. QtTest runs the slots in the order they are
// declared: signing out takes the account and the monitor away and therefore has to stay last.
class GamePageControllerTest : public QObject {
    Q_OBJECT
public:
    // Services and storage are held by reference and belong to main, which destroys the test
    // object before them.
    GamePageControllerTest(Services& services, DiskStorage& storage, std::shared_ptr<LogRecorder> log)
        : services_(services), storage_(storage), log_(std::move(log)) {}

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
    // Gives the registry's own app object, not a copy, so a change made through it is seen by the
    // page and by later cases.
    App* game(std::uint32_t id) const { return app()->appsRegistry()->find_app(static_cast<int>(id)); }

    // Starts from the controller's defaults and replaces what would make a run depend on time or
    // on the network: the clock, the route pings, the community probes and the host of the IPv6
    // test.
    GamePageController::Options options() {
        auto options = GamePageController::defaultOptions();
        // The lambda reads now_ at each call, so a later advance() also reaches pages that already
        // exist.
        options.clock = [this] { return now_; };
        options.pingRoutes = &ping_routes;
        options.communityPing = [](QObject* parent) {
            return new CommunityServersPing(parent, [](QObject* p) { return new ScriptedPinger(p); });
        };
        options.ipv6TestHost = QStringLiteral("::1");
        return options;
    }
    // Moves only the time that the controller asks for. Real timers, such as those behind
    // QTRY_VERIFY, are not affected.
    void advance(std::chrono::milliseconds by) { now_ += by; }

    // Selects the app without a pre-load (the map covered every main continent).
    void select(GamePageController& page, std::uint32_t id) {
        // Both settings are needed for loading at once: any mask other than 31 would leave the
        // page waiting for a map run, as the pre-load case shows. They stay in force after the
        // call.
        services_.controller.defined_continents = 31;
        storage_.smart_optimization2.set_value(false);
        page.setAppId(static_cast<int>(id));
        // A failed QCOMPARE returns from this helper only. The calling case goes on, though it is
        // already marked as failed.
        QCOMPARE(page.appId(), static_cast<int>(id));
    }

    void set_routes(std::map<std::uint32_t, std::vector<std::tuple<std::uint32_t, std::uint32_t, bool>>> routes) {
        // The worker of an open page may be reading the routes at this moment, so the exchange
        // happens under the lock.
        std::lock_guard lock(g_legs.mutex);
        g_legs.routes = std::move(routes);
    }

    // Waits for the final-server worker's results.
    static void wait_for_pings(GamePageController& page) {
        // The proxy's sort column is -1 until somebody sorts it, so column 0 is the sign that
        // results have arrived and been applied. The list model is tested first because there may
        // be none yet.
        QTRY_VERIFY(page.fsSelectionController()->listModel() != nullptr &&
                    static_cast<QSortFilterProxyModel*>(page.fsSelectionController()->servers())->sortColumn() == 0);
    }

private slots:
    // Runs after every case and every data row, and puts back the four routes of initTestCase for
    // those cases that replaced them. The extra legs added by the best-routes case stay, but no
    // standard route uses them.
    void cleanup() { set_routes({{0, {{1, 0, false}, {2, 0, false}, {3, 0, true}, {1, 4, false}}}}); }

    void initTestCase() {
        Lower::m_user_protocols = Lower::kIpv4;  // no IPv6 test unless a case asks
        controllers_test::load_apps(services_, storage_, initial_data());
        // A failure inside load_apps does not end this function by itself. The check stops the run
        // here instead of letting every case fail on missing apps.
        QVERIFY(!QTest::currentTestFailed());
        // Country and city are what userLocation() is later expected to join into "BR - Recife".
        app()->setAccount(std::make_shared<Account>(Account{7, {}, {}, {}, QStringLiteral("BR"), {}, {},
                                                            QStringLiteral("Recife"), {}, {}, false}));
        PingRuleMonitor::Neighbours none;
        monitor_ = new PingRuleMonitor(std::nullopt, app(), none);
        app()->setPingRuleMonitor(monitor_);
        Upper::m_user_protocols = Upper::kTcpAndUdp;
        std::lock_guard lock(g_legs.mutex);
        // One bridge for each case of the routes view: 1 has equal IPv4 and IPv6 pings, 2 a lower
        // IPv4 ping, 3 no IPv6 ping and 4 none at all, so 4 is of use only as a second bridge.
        g_legs.client = {{1, {40, 40}}, {2, {30, 35}}, {3, {25, std::nullopt}}, {4, {std::nullopt, std::nullopt}}};
        g_legs.bridges = {{{1, 4}, 12}};
        // Together with the client legs these give the estimates checked later. Rome costs 40 + 5
        // = 45 over bridge 1, 30 + 7 = 37 over bridge 2, 25 + 9 = 34 over bridge 3 and 40 + 12 + 3
        // = 55 over bridges 1 and 4.
        g_legs.finals = {{{1, kRome}, 5}, {{2, kRome}, 7}, {{4, kRome}, 3}, {{3, kRome}, 9},
                         {{1, kTokyo}, 100}, {{1, kSaoPaulo}, 50}, {{1, kMilan}, 8}};
        g_legs.routes = {{0, {{1, 0, false}, {2, 0, false}, {3, 0, true}, {1, 4, false}}}};
    }

    void beforeAnAppEverythingIsEmpty() {
        GamePageController page(nullptr, options());
        QCOMPARE(page.appId(), -1);
        QCOMPARE(page.automaticFs(), true);
        // The flags are read by name through the meta-object, the way QML reads them, and the name
        // is the failure message, so a failing row tells which flag was set.
        for (const char* flag : {"appEnabled", "hasRoute", "canApplyRoutes", "worldwideSelectionAvailable",
                                 "continentSelectionAvailable", "regionSelectionAvailable", "ipv6RoutesAvailable",
                                 "fsAvailable", "serverUnavailable", "supportsTcp", "supportsUdp", "supportsOverlay",
                                 "overlayEnabled", "downloadFromCorvaneCDN"}) {
            QVERIFY2(!page.property(flag).toBool(), flag);
        }
        QCOMPARE(page.routes(), QJsonArray());
        QCOMPARE(page.communityServers(), QJsonArray());
        QCOMPARE(page.fsName(), QString());
        QCOMPARE(page.numTcpRoutesForTcp() + page.numUdpRoutesForTcp() + page.numTcpRoutesForUdp() +
                     page.numUdpRoutesForUdp(), 0);
        const QList<int> limits{page.property("minTcpRoutesForTcp").toInt(), page.property("maxTcpRoutesForTcp").toInt(),
                                page.property("minUdpRoutesForTcp").toInt(), page.property("maxUdpRoutesForTcp").toInt(),
                                page.property("minTcpRoutesForUdp").toInt(), page.property("maxTcpRoutesForUdp").toInt(),
                                page.property("minUdpRoutesForUdp").toInt(), page.property("maxUdpRoutesForUdp").toInt()};
        // Minimum and maximum by turns. A TCP connection needs at least 1 TCP route and may have 0
        // to 3 UDP routes, and a UDP connection has the same limits with the two kinds swapped.
        QCOMPARE(limits, (QList<int>{1, 4, 0, 3, 0, 3, 1, 4}));
        auto* fs = page.fsSelectionController();
        QCOMPARE(page.property("fsSelectionController").value<FsSelectionController*>(), fs);

        // Member writes: once per new value, never for the same one.
        QSignalSpy index(&page, &GamePageController::networkInterfaceListIndexChanged);
        // The index is 0 already, so only the first write of 2 is a change.
        page.setProperty("networkInterfaceListIndex", 0);
        page.setProperty("networkInterfaceListIndex", 2);
        page.setProperty("networkInterfaceListIndex", 2);
        QCOMPARE(index.count(), 1);

        QSignalSpy any(&page, &GamePageController::appIdChanged);
        page.loadMockedData();
        // -1 means that no app is selected, which is already so here; selecting it again must not
        // be announced.
        page.setAppId(-1);
        QCOMPARE(any.count(), 0);
        QCOMPARE(page.getAppInfoById(12345), QJsonObject());
        QVERIFY(log_->contains("0 App not found id: 12345"));
        QCOMPARE(page.getAppInfoById(kPlain).value("gameIcon").toString(), QStringLiteral("image://appicon/100"));
        QCOMPARE(page.fsSelectionController(), fs);
    }

    void selectionPreloadsWhenTheMapLacksContinents() {
        GamePageController page(nullptr, options());
        // The mask has one bit more than 31, and that is enough for the page to start a pre-load:
        // the comparison is for equality, not for a minimum.
        services_.controller.defined_continents = 31 | 32;
        storage_.smart_optimization2.set_value(false);
        services_.controller.scheduled_apps.clear();
        QSignalSpy loaded(&page, &GamePageController::fsInfoLoaded);
        log_->clear();
        page.setAppId(kPlain);
        QVERIFY(log_->contains("4 [GamePage] Performing pre-load network map"));
        QCOMPARE(services_.controller.scheduled_apps, (std::vector<App*>{game(kPlain)}));
        // The information counts as loaded only after the scheduled run has ended, which
        // complete() below plays out.
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(page.userLocation(), QStringLiteral("BR - Recife"));
        QVERIFY(page.supportsOverlay());
        services_.controller.complete(true);
        QCOMPARE(loaded.count(), 1);
        // The one-shot is gone: the next run reloads the routes, not the FS info.
        services_.controller.complete(false);
        QCOMPARE(loaded.count(), 1);

        page.setAppId(kPlain);
        QVERIFY(log_->contains("4 [GamePage] App not changed"));
        // An unknown id is logged and leaves the earlier app selected, instead of clearing the
        // page.
        page.setAppId(4242);
        QVERIFY(log_->contains("0 App with id 4242 not found"));
        QCOMPARE(page.appId(), static_cast<int>(kPlain));

        // Mask exactly 31 and smart optimization off: loaded at once.
        select(page, kRegional);
        // One signal came from the finished pre-load and the second comes straight from this
        // selection, with no run in between.
        QCOMPARE(loaded.count(), 2);
        QVERIFY(page.regionSelectionAvailable());
        QVERIFY(page.worldwideSelectionAvailable());
        QVERIFY(!page.continentSelectionAvailable());
        QCOMPARE(page.availableFsRegions(),
                 (QJsonArray{QJsonObject{{"id", 7}, {"name", "Europe West"}, {"continent", "EU"}}}));
        QVERIFY(!page.supportsOverlay());

        // The spy is created after the selections above, so it sees the deselection alone.
        QSignalSpy ids(&page, &GamePageController::appIdChanged);
        page.setAppId(-1);
        QCOMPARE(ids.count(), 1);
        QCOMPARE(ids.at(0).at(0).toInt(), -1);
        QVERIFY(!page.periodicRoutesPingRunning());
    }

    // One table of refusals; each leaves the app as it was.
    void applyRoutesRefusals_data() {
        QTest::addColumn<int>("appId");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("logged");
        QTest::newRow("foreign community server") << int(kPlain) << "community"
                                                  << "0 Could not use community server #77 on app #100";
        // kBare has neither final servers nor regions, so there is nothing a world-wide search
        // could pick from.
        QTest::newRow("world-wide unavailable") << int(kBare) << "world"
                                                << "0 [GamePage] The requested automatic world-wide FS search is not available";
        QTest::newRow("continent unavailable") << int(kPlain) << "continent AS"
                                               << "0 [GamePage] The requested continent-based FS search is not available";
        QTest::newRow("no static FS") << int(kPlain) << "manual" << "0 [GamePage] Invalid FS specified";
    }
    void applyRoutesRefusals() {
        QFETCH(int, appId);
        QFETCH(QString, choice);
        QFETCH(QString, logged);
        GamePageController page(nullptr, options());
        log_->clear();
        QVERIFY(!page.applyRoutes());
        // Without an app the call just returns false and logs nothing under the page's own tag.
        QVERIFY(log_->lines().empty() || !log_->contains("[GamePage]"));
        App* a = game(static_cast<std::uint32_t>(appId));
        // The app keeps its state between rows and cases. It is brought to "disabled, nothing
        // selected" first, so that the checks after the refusal show that the refused call changed
        // nothing.
        a->disable();
        a->clear_route_selection();
        select(page, static_cast<std::uint32_t>(appId));
        page.setAutomaticFs(choice != "manual");
        if (choice == "community") page.setCommunityServerId(kServerOfCommunity);
        if (choice == "continent AS") page.setAutoFsContinent(QStringLiteral("AS"));
        if (choice == "manual") page.setAutomaticFs(false);
        // Read after the choice has been made and compared again after the refusal: a refused
        // apply must not reset what the user picked.
        const QString continent = page.autoFsContinent();
        // Cleared only now, so that the count at the end covers applyRoutes() and not the
        // selection before it.
        services_.recent->calls.clear();
        log_->clear();
        QVERIFY(!page.applyRoutes());
        QVERIFY2(log_->contains(logged.toStdString()), qPrintable(logged));
        QCOMPARE(a->route_selection_method(), RouteSelectionMethod::undefined);
        QVERIFY(!a->is_enabled());
        QCOMPARE(page.autoFsContinent(), continent);
        QCOMPARE(services_.recent->count("add"), std::size_t(0));
    }

    void applyRoutesEnablesTheApp() {
        GamePageController page(nullptr, options());
        select(page, kRegional);
        App* a = game(kRegional);
        a->disable();
        int regional = 0;
        connect(&page, &GamePageController::autoRegionalRoutesApplied, this, [&](const App& a, const Region& r) {
            // Adds 1 for a call with the right app and an empty region and 100 for any other, so a
            // total of 1 proves both that the signal came once and that it carried the right
            // values.
            regional += a.id.value == kRegional && !r.id ? 1 : 100;
        });
        services_.recent->calls.clear();
        log_->clear();
        // No region chosen: the shared empty region is accepted.
        QVERIFY(page.applyRoutes());
        QCOMPARE(regional, 1);
        QVERIFY(a->is_enabled());
        QVERIFY(page.appEnabled());
        QVERIFY(page.hasRoute());
        QCOMPARE(services_.recent->count("add"), std::size_t(1));
        QVERIFY(log_->contains("4 FS for application #200 (Regional) will be chosen automatically in region #0 ()"));

        // Continent and world-wide on an app with final servers.
        select(page, kPlain);
        int continental = 0;
        connect(&page, &GamePageController::autoContinentalRoutesApplied, this,
                [&](const App&, const CORVANE_CONTINENT& c) { continental += c == 0 ? 1 : 100; });
        QVERIFY(page.applyRoutes());
        QVERIFY(log_->contains("4 FS for application #100 (Plain) will be chosen automatically"));
        // Continent 0 stands for a search over the whole world, which is also what the signal
        // above has to carry.
        QCOMPARE(game(kPlain)->dynamic_fs_continent(), 0);
        QCOMPARE(continental, 1);

        // Another app's community server is accepted on the page, refused by
        // the app; the app's own is applied with continent 0.
        select(page, kCommunity);
        page.setCommunityServerId(kServerOfCommunity);
        QCOMPARE(page.communityServerId(), kServerOfCommunity);
        QVERIFY(page.applyRoutes());
        QCOMPARE(game(kCommunity)->route_selection_method(), RouteSelectionMethod::community_server);
        QVERIFY(log_->contains("4 Application #400 (Community) will proxify community server #77 (server 77)"));
        page.setCommunityServerId(999);
        QVERIFY(log_->contains("1 [GamePage] Unknown community server #999"));
    }

    void manualRoutesShowMeasuredPings() {
        GamePageController page(nullptr, options());
        select(page, kPlain);
        game(kPlain)->disable();
        // Two TCP and two UDP routes make room for all four scripted routes in the view.
        QVERIFY(game(kPlain)->set_tcp_connection_routes(2, 2));
        QVERIFY(game(kPlain)->set_udp_connection_routes(1, 1));
        // Selecting the app that is already selected is ignored as "App not changed", so the page
        // has to let go of it before it can be selected afresh with the new route numbers.
        page.setAppId(-1);
        select(page, kPlain);
        // Set on purpose before the switch to manual, because its disappearance after the rebuild
        // is what this case checks.
        page.setAutoFsContinent(QStringLiteral("EU"));
        QCOMPARE(page.autoFsContinent(), QStringLiteral("EU"));
        QSignalSpy continent(&page, &GamePageController::autoFsContinentChanged);
        QSignalSpy routes(&page, &GamePageController::routesChanged);
        page.setAutomaticFs(false);
        page.setSelectedStaticFs(kRome);
        QCOMPARE(page.fsName(), QStringLiteral("Rome 1"));
        QCOMPARE(page.fsContinent(), QStringLiteral("EU"));
        // The routes rebuilt after the server's run drop the automatic
        // continent, and say so.
        services_.controller.complete(true);
        QCOMPARE(page.autoFsContinent(), QString());
        QVERIFY(!continent.isEmpty());
        QCOMPARE(continent.last().at(0).toString(), QString());
        QVERIFY(routes.count() >= 1);
        const QJsonArray shown = page.routes();
        QCOMPARE(shown.size(), 4);
        // IPv4 40 / IPv6 40: IPv6 on a tie.
        QCOMPARE(shown[0].toObject(), (QJsonObject{{"bsName", "bs-1"}, {"bsRegion", "EU"}, {"bsRoute", "IPv6 route"},
                                                   {"bsPing", "40"}, {"fsPing", "5"}}));
        // IPv4 30 / IPv6 35: the lower.
        QCOMPARE(shown[1].toObject().value("bsRoute").toString(), QStringLiteral("IPv4 route"));
        QCOMPARE(shown[1].toObject().value("bsPing").toString(), QStringLiteral("30"));
        // The route's IPv6 flag with only IPv4 measured.
        QCOMPARE(shown[2].toObject().value("bsRoute").toString(), QStringLiteral("IPv6 route"));
        QCOMPARE(shown[2].toObject().value("bsPing").toString(), QStringLiteral("timeout"));
        // Two bridges: the second leg and its keys.
        QCOMPARE(shown[3].toObject(), (QJsonObject{{"bsName", "bs-1"}, {"bsRegion", "EU"}, {"bsRoute", "IPv6 route"},
                                                   {"bsPing", "40"}, {"bs2Name", "bs-4"}, {"bs2Region", "NA"},
                                                   {"bs2Route", "IPv6 route"}, {"bs2Ping", "12"}, {"fsPing", "3"}}));
        // The estimate of the first route: 40 ms to bridge 1 and 5 ms from there to the server.
        // Faster routes further down the list do not change it.
        QCOMPARE(page.lastEstimatedPing(), 45);
        QVERIFY(page.canApplyRoutes());

        // Applying puts the static server into the app.
        std::shared_ptr<FinalServer> applied;
        connect(&page, &GamePageController::manualRoutesApplied, this,
                [&](const App&, std::shared_ptr<FinalServer> fs) { applied = std::move(fs); });
        QVERIFY(page.applyRoutes());
        QCOMPARE(game(kPlain)->static_fs(), std::optional<FS_ID>(kRome));
        QVERIFY(applied && applied->id == static_cast<std::int32_t>(kRome));

        // No routes at all: the server is unavailable.
        set_routes({});
        // Changing the script alone tells the page nothing. Choosing another server makes it ask
        // for routes again, and this time the answer is empty.
        page.setSelectedStaticFs(kMilan);
        QVERIFY(page.serverUnavailable());
        QVERIFY(!page.canApplyRoutes());
    }

    // The routes' texts are made here: a language switch makes them again,
    // and a switch back restores them.
    void routeTextsFollowTheLanguage() {
        GamePageController page(nullptr, options());
        QVERIFY(game(kRegional)->set_tcp_connection_routes(1, 1));
        select(page, kRegional);
        page.setAutoFsRegion(kRegionEU);
        QVERIFY(!page.routes().isEmpty());
        QSignalSpy routes(&page, &GamePageController::routesChanged);
        {
            models_test::TestTranslator russian({{{"corvane::GamePageController", "Auto"}, QStringLiteral("Авто")}});
            // Installing a translator sends the language-change event to the application at once,
            // so the new texts can be checked without running the event loop.
            QCoreApplication::installTranslator(&russian);
            QVERIFY(!routes.isEmpty());
            for (const auto& row : page.routes()) {
                QCOMPARE(row.toObject().value("bsName").toString(), QStringLiteral("Авто"));
                // The region's name is data and not a text of the controller, so it stays the same
                // in every language.
                QCOMPARE(row.toObject().value("bsRegion").toString(), QStringLiteral("Europe West"));
            }
        }
        // The translator went out of scope above. Its destructor removes it from the application,
        // which is a second language change, and the original texts have to be back.
        for (const auto& row : page.routes()) {
            QCOMPARE(row.toObject().value("bsRoute").toString(), QStringLiteral("Auto"));
        }
    }

    void automaticRoutesArePlaceholders() {
        GamePageController page(nullptr, options());
        QVERIFY(game(kRegional)->set_tcp_connection_routes(1, 1));
        select(page, kRegional);
        page.setAutoFsRegion(kRegionEU);
        QVERIFY(log_->contains("4 [GamePage] Selected region: 7 (Europe West)"));
        const QJsonArray shown = page.routes();
        QVERIFY(!shown.isEmpty());
        for (const auto& row : shown) {
            // Nothing is known about a route before the automatic choice has been made, so all
            // fields read "Auto" except the region, which the user chose. The object is compared
            // whole, so no second-bridge keys may appear either.
            QCOMPARE(row.toObject(), (QJsonObject{{"bsName", "Auto"}, {"bsRegion", "Europe West"}, {"bsRoute", "Auto"},
                                                  {"bsPing", "Auto"}, {"fsPing", "Auto"}}));
        }
        // 0 takes the region choice back and is accepted without an error, unlike 55, which no
        // region of this app has.
        page.setAutoFsRegion(0);
        QVERIFY(log_->contains("4 [GamePage] Selected region: 0 ()"));
        page.setAutoFsRegion(55);
        QVERIFY(log_->contains("0 [GamePage] Region not found: 55"));

        select(page, kPlain);
        page.setAutoFsContinent(QStringLiteral("XX"));
        QCOMPARE(page.autoFsContinent(), QString());
    }

    // Route numbers: the app takes a pair only within its limits.
    void routeNumbers_data() {
        QTest::addColumn<int>("tcp");
        QTest::addColumn<int>("udp");
        QTest::addColumn<bool>("accepted");
        // The refused pairs add up to 0, 5 and 5, the accepted ones to 1, 4 and 4.
        QTest::newRow("0,0") << 0 << 0 << false;
        QTest::newRow("5,0") << 5 << 0 << false;
        QTest::newRow("3,2") << 3 << 2 << false;
        QTest::newRow("0,1") << 0 << 1 << true;
        QTest::newRow("4,0") << 4 << 0 << true;
        QTest::newRow("2,2") << 2 << 2 << true;
    }
    void routeNumbers() {
        QFETCH(int, tcp);
        QFETCH(int, udp);
        QFETCH(bool, accepted);
        App* a = game(kPlain);
        // A known valid pair to start from, since the app keeps the numbers of the previous row.
        QVERIFY(a->set_tcp_connection_routes(1, 1));
        GamePageController page(nullptr, options());
        select(page, kPlain);
        log_->clear();
        // With the UDP number first, the pair in between stays within the limits. For 4,0 the way
        // goes from 1,1 over 1,0 to 4,0, while TCP first would lead through 4,1, a total of 5.
        page.setNumUdpRoutesForTcp(udp);
        page.setNumTcpRoutesForTcp(tcp);
        QCOMPARE(page.numTcpRoutesForTcp(), tcp);  // the page keeps what it was given
        if (accepted) {
            QCOMPARE(int(a->tcp_routes_for_tcp_connection()), tcp);
            QCOMPARE(int(a->udp_routes_for_tcp_connection()), udp);
        } else {
            QVERIFY(log_->contains("0 Error: Routes configuration - Bad TCP-connection routes number"));
        }
    }

    void routePingsAreLimitedToOnePerSecond() {
        GamePageController page(nullptr, options());
        QVERIFY(game(kPlain)->set_tcp_connection_routes(2, 2));
        select(page, kPlain);
        page.setAutomaticFs(false);
        // Puts the page's clock well past any ping request made during the selection, so that the
        // next request is not held back by the limit.
        advance(std::chrono::seconds(5));
        const int before = g_ping_runs;
        page.setSelectedStaticFs(kRome);  // refreshes the view and asks for pings once
        QCOMPARE(g_ping_runs.load(), before + 1);
        // One entry per displayed route, taken from its first bridge: bridge 1 appears twice
        // because two routes start there, and bridge 4, a second bridge, is not pinged.
        QCOMPARE(g_pinged_bridges, (std::vector<std::uint32_t>{1, 2, 3, 1}));
        advance(std::chrono::milliseconds(500));
        log_->clear();
        // The answer is true even though the request is dropped. The result says that there are
        // routes to ping, not that a ping was started, and only the counter shows the difference.
        QVERIFY(page.updateRoutesPing());
        QCOMPARE(g_ping_runs.load(), before + 1);
        QVERIFY(log_->contains(
            "1 Request to update pings will be rejected because previous update was done 500 ms. ago"));
        // Now exactly 1000 ms have passed since the last run, and that is already enough: the
        // limit turns away only what comes earlier.
        advance(std::chrono::milliseconds(500));
        QVERIFY(page.updateRoutesPing());
        QCOMPARE(g_ping_runs.load(), before + 2);
        QTRY_VERIFY(log_->contains("4 [GamePage] Update latency"));

        // Without displayed routes: the answer is the automatic flag.
        page.setAutomaticFs(true);
        page.setAppId(-1);
        select(page, kBare);
        page.setAutomaticFs(true);
        // Moves past the limit again, so that the answers below come from the missing routes and
        // not from the clock.
        advance(std::chrono::seconds(2));
        QCOMPARE(page.updateRoutesPing(), true);
        page.setAutomaticFs(false);
        advance(std::chrono::seconds(2));
        QCOMPARE(page.updateRoutesPing(), false);
        QVERIFY(log_->contains("4 No static routes available, request to update pings will be rejected"));
    }

    // Five routes over two interfaces, estimated 50, 20, 40, 10 and 30 ms:
    // the three best, lowest first.
    void theAllRowKeepsTheBestRoutes() {
        {
            // The lock lives in a block of its own. The lookups take the same mutex on this thread
            // when the page asks for routes, and holding it until then would block for good.
            std::lock_guard lock(g_legs.mutex);
            g_legs.client[11] = {45, std::nullopt};
            g_legs.client[12] = {15, std::nullopt};
            g_legs.client[13] = {35, std::nullopt};
            g_legs.client[14] = {5, std::nullopt};
            g_legs.client[15] = {25, std::nullopt};
            // Each route ends with the same 5 ms, so the estimates follow from the client legs: 45
            // + 5 = 50, 15 + 5 = 20, 35 + 5 = 40, 5 + 5 = 10 and 25 + 5 = 30.
            for (std::uint32_t b = 11; b <= 15; ++b) g_legs.finals[{b, kRome}] = 5;
        }
        GamePageController page(nullptr, options());
        QVERIFY(game(kPlain)->set_tcp_connection_routes(2, 1));
        select(page, kPlain);
        page.setAutomaticFs(false);
        // Has to come before the server is chosen, because that choice is what makes the page
        // fetch its routes.
        set_routes({{0, {{11, 0, false}, {12, 0, false}, {13, 0, false}}}, {1, {{14, 0, false}, {15, 0, false}}}});
        page.setSelectedStaticFs(kRome);
        const auto best = page.selectBestRoutesAcrossInterfaces(3);
        QCOMPARE(best.size(), std::size_t(3));
        // Estimate, first bridge and interface. The interfaces alternate 1, 0, 1, which shows that
        // the routes are ranked together and not interface by interface.
        const std::vector<std::tuple<int, std::uint32_t, std::uint32_t>> expected{{10, 14, 1}, {20, 12, 0}, {30, 15, 1}};
        for (std::size_t i = 0; i < best.size(); ++i) {
            QCOMPARE(best[i].estimate.value_or(-1), std::get<0>(expected[i]));
            QCOMPARE(best[i].route.bridges.front()->id.value, std::get<1>(expected[i]));
            QCOMPARE(best[i].interface.value, std::get<2>(expected[i]));
        }
        QVERIFY(page.selectBestRoutesAcrossInterfaces(0).empty());
    }

    void finalServersSortedByPingAndFiltered() {
        GamePageController page(nullptr, options());
        auto* fs = page.fsSelectionController();
        QSignalSpy continents(fs, &FsSelectionController::continentsChanged);
        select(page, kPlain);
        // NA, SA, EU, AS order whatever the servers' order; the unknown id is left out.
        QCOMPARE(fs->continents(), (QJsonArray{QJsonObject{{"regionCode", "SA"}}, QJsonObject{{"regionCode", "EU"}},
                                               QJsonObject{{"regionCode", "AS"}}}));
        QVERIFY(page.isContinentAvailable(QStringLiteral("EU")));
        QVERIFY(!page.isContinentAvailable(QStringLiteral("NA")));
        QVERIFY(!page.isContinentAvailable(QString()));
        wait_for_pings(page);
        auto* view = static_cast<QSortFilterProxyModel*>(fs->servers());
        // The lowest estimate over all routes to Rome: 25 ms to bridge 3 plus 9 ms.
        QTRY_COMPARE(view->index(0, 0).data(FsListModel::RawPing).toInt(), 34);
        QStringList names;
        for (int row = 0; row < view->rowCount(); ++row) names << view->index(row, 0).data().toString();
        // The other three servers have a leg from bridge 1 only, which gives 40 + 8 = 48 for
        // Milan, 40 + 50 = 90 for Sao Paulo and 40 + 100 = 140 for Tokyo.
        QCOMPARE(names, (QStringList{"Rome 1", "Milan 2", "SaoPaulo 3", "Tokyo 4"}));

        QSignalSpy selected(fs, &FsSelectionController::selectedContinentChanged);
        fs->setSelectedContinent(QStringLiteral("EU"));
        QCOMPARE(view->rowCount(), 2);
        // The text filter ignores case and works on top of the continent filter, leaving one of
        // the two European servers.
        fs->setServersFilter(QStringLiteral("rome"));
        QCOMPARE(view->rowCount(), 1);
        QCOMPARE(view->index(0, 0).data().toString(), QStringLiteral("Rome 1"));
        fs->setServersFilter(QString());
        // A name that is no known continent clears the filter instead of hiding everything, so all
        // four servers are back.
        fs->setSelectedContinent(QStringLiteral("Mars"));
        QCOMPARE(fs->selectedContinent(), QString());
        QCOMPARE(view->rowCount(), 4);
        // One signal for the change to "EU" and one for the return to no continent.
        QCOMPARE(selected.count(), 2);
        QCOMPARE(selected.at(1).at(0).toString(), QString());

        // The continent filter survives a change of app.
        fs->setSelectedContinent(QStringLiteral("AS"));
        select(page, kRegional);
        QCOMPARE(fs->selectedContinent(), QStringLiteral("AS"));
        fs->setSelectedContinent(QString());
    }

    // The worker is in a route query when the app changes: the change waits
    // for the query, and the loop's results never reach the new list.
    void anAppChangeJoinsTheWorker() {
        GamePageController page(nullptr, options());
        // Automatic choices: selecting asks the core nothing while the gate is shut.
        game(kPlain)->set_dynamic_fs_continent(0);
        select(page, kRegional);
        // The first app's loop has to be finished before the gate closes; otherwise the query
        // caught below could be one of its own.
        wait_for_pings(page);
        {
            std::lock_guard lock(g_legs.mutex);
            g_legs.gate_open = false;
            g_legs.waiting = false;
        }
        select(page, kPlain);  // a new loop starts and blocks in its first query
        {
            std::unique_lock lock(g_legs.mutex);
            // Waits until the new loop is really inside a query. The time limit turns a worker
            // that never gets there into a failure instead of a hang.
            QVERIFY(g_legs.cv.wait_for(lock, std::chrono::seconds(20), [] { return g_legs.waiting; }));
        }
        auto* fs = page.fsSelectionController();
        QVERIFY(fs->pingsLoopRunning());
        // Opens the gate once the loop has been told to stop.
        std::thread opener([fs] {
            while (fs->pingsLoopRunning()) std::this_thread::yield();
            std::lock_guard lock(g_legs.mutex);
            g_legs.gate_open = true;
            g_legs.cv.notify_all();
        });
        log_->clear();
        page.setAppId(kBare);
        opener.join();
        QVERIFY(!fs->pingsLoopRunning());
        // The new app has no final servers, so a single row here would be a result of the old
        // loop.
        QCOMPARE(fs->listModel()->rowCount(), 0);
        // Delivers whatever the old loop may have queued for this thread. Only after that does the
        // missing log line prove that its results were thrown away.
        QCoreApplication::processEvents();
        QVERIFY(!log_->contains("4 Getting FSs pings took"));
    }

    void ipv6TestAgainstLoopback() {
        // With neither the user nor the service naming a protocol, the controller has to find out
        // for itself, which makes its constructor start the test.
        Lower::m_user_protocols = Lower::kNotSet;
        Lower::m_remote_protocols = Lower::kNotSet;
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHostIPv6));
        auto opts = options();
        // The system picked the free port when the listener started, so the case does not depend
        // on a fixed one.
        opts.ipv6TestPort = listener.serverPort();
        log_->clear();
        GamePageController page(nullptr, opts);
        QVERIFY(page.ipv6TestRunning());
        QVERIFY(log_->contains("4 Start IPv6 test"));
        page.recheckIPv6Availability();
        QVERIFY(log_->contains("4 IPv6 test already in progress"));
        QTRY_VERIFY(!page.ipv6TestRunning());
        QVERIFY(log_->contains("4 Test IPv6 socket connected"));
        QVERIFY(page.ipv6Available());
        select(page, kPlain);
        QVERIFY(page.ipv6RoutesAvailable());

        // A closed port: an error with its number.
        const quint16 closed = listener.serverPort();
        listener.close();
        GamePageController refused(nullptr, [&] { auto o = options(); o.ipv6TestPort = closed; return o; }());
        QTRY_VERIFY(!refused.ipv6TestRunning());
        // 0 is Qt's number for a refused connection, which is what a closed port on the own
        // machine gives.
        QVERIFY(log_->contains("4 Test IPv6 socket error: 0"));
        QVERIFY(!refused.ipv6Available());

        // IPv4 only, from the service: no test, no socket.
        Lower::m_remote_protocols = Lower::kIpv4;
        GamePageController ipv4(nullptr, options());
        QVERIFY(!ipv4.ipv6TestRunning());
        QVERIFY(!ipv4.ipv6Available());
        // The protocol choices are static and outlive this case, so the later ones need the
        // setting of initTestCase back, or each of their pages would start an IPv6 test.
        Lower::m_user_protocols = Lower::kIpv4;
        Lower::m_remote_protocols = Lower::kNotSet;
    }

    void communityServerPings() {
        GamePageController page(nullptr, options());
        QSignalSpy done(&page, &GamePageController::communityServersPingDone);
        QSignalSpy updated(&page, &GamePageController::communityServerPingUpdated);
        log_->clear();
        page.updateCommunityServersPing();  // no app: nothing
        QVERIFY(!log_->contains("[GamePage]"));

        select(page, kCommunity);
        QCOMPARE(page.communityServers().size(), 3);
        // 20, 30 and none: 25. The loopback server is skipped; 1.1.1.1 never answers.
        g_community_answers[0x08080808] = {20, 30, std::nullopt};
        g_community_answers[0x01010101] = {};
        page.updateCommunityServersPing();
        // The second call arrives while the first run is still going. It is logged and ignored, so
        // only one done signal follows.
        page.updateCommunityServersPing();
        QVERIFY(log_->contains("4 [GamePage] Community servers ping already in progress"));
        QTRY_COMPARE(done.count(), 1);
        // One update for three servers: neither the skipped nor the silent one reports a value.
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).toInt(), int(kServerOfCommunity));
        QCOMPARE(updated.at(0).at(1).toInt(), 25);
        QCOMPARE(page.communityServers().at(0).toObject().value("ping").toInt(), 25);
        // The silent server keeps 0, so 0 in this list means that there is no measurement.
        QCOMPARE(page.communityServers().at(2).toObject().value("ping").toInt(), 0);
        QTRY_VERIFY(!page.communityPingRunning());

        // A change of app during a run: no done for the old run.
        g_community_answers[0x08080808] = {10, 11, 12};
        page.updateCommunityServersPing();
        // Changing the app ends the run before its answers have been delivered, because they wait
        // in the event loop and nothing has run it since.
        select(page, kPlain);
        QTRY_VERIFY(!page.communityPingRunning());
        QCOMPARE(done.count(), 1);
        // An app without community servers: starts and ends at once.
        page.updateCommunityServersPing();
        // Even an empty run has to report its end, otherwise a page waiting for the signal would
        // wait forever.
        QTRY_COMPARE(done.count(), 2);
    }

    // At most one of the two built-in overlay apps has the overlay on.
    void theOverlayIsOnForOneOfTheBuiltInPair() {
        GamePageController page(nullptr, options());
        QSignalSpy overlay(&page, &GamePageController::overlayEnabledChanged);
        select(page, 1961);
        page.setOverlayEnabled(true);
        QVERIFY(game(1961)->overlay_enabled);
        QVERIFY(page.overlayEnabled());
        select(page, 1518);
        QVERIFY(page.supportsOverlay());
        page.setOverlayEnabled(true);
        QVERIFY(game(1518)->overlay_enabled);
        // Switching the overlay on for one app of the pair has switched it off for the other,
        // although that one is not selected.
        QVERIFY(!game(1961)->overlay_enabled);
        page.resetOverlayEnabled();
        QVERIFY(!game(1518)->overlay_enabled);
        // One signal for each of the two switches to on and one for the reset. Neither the change
        // of app nor the silent switch-off of 1961 adds another.
        QCOMPARE(overlay.count(), 3);
        // An app the overlay does not know: nothing changes.
        select(page, kRegional);
        page.setOverlayEnabled(true);
        QVERIFY(!game(kRegional)->overlay_enabled);
        QCOMPARE(overlay.count(), 3);
    }

    void signingOutLetsGoOfTheApp() {
        GamePageController page(nullptr, options());
        select(page, kPlain);
        QVERIFY(page.periodicRoutesPingRunning());
        // The application gives up its pointer first and the monitor is deleted after that, so the
        // application never holds a pointer to a destroyed object during the logout.
        app()->setPingRuleMonitor(nullptr);
        delete monitor_;
        monitor_ = nullptr;
        app()->logoutUser(false);
        // The page lets go of the app and its worker within the logout call itself, so these two
        // checks need no waiting.
        QCOMPARE(page.appId(), -1);
        QVERIFY(!page.fsSelectionController()->pingsLoopRunning());
        // The network map goes away later, through the event loop, and may take a while, hence the
        // long time limit.
        QTRY_VERIFY_WITH_TIMEOUT(app()->networkMap() == nullptr, 20000);
        QVERIFY(!page.periodicRoutesPingRunning());
    }

private:
    Services& services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    // Created in initTestCase and deleted by the sign-out case, which also sets it to null.
    PingRuleMonitor* monitor_ = nullptr;
    // The time that the pages see. It starts one hour after the clock's epoch and moves only
    // through advance().
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
};

int main(int argc, char** argv) {
    // Installed before anything else, so that messages from building the application are recorded
    // too.
    auto log = LogRecorder::install();
    QTemporaryDir model;
    // The system model gets a temporary directory before the application is built. The directory
    // is declared outside the inner block and is therefore removed only after the application is
    // gone.
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--skip-update"});
    int result = 0;
    {
        // Within this block the order of declaration sets the order of destruction: the test
        // object goes first, then the services pointer and the storage, and the application last.
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        TempStorage store;
        auto services = std::make_shared<Services>();
        app.setServices(services);
        GamePageControllerTest test(*services, store.storage, log);
        result = QTest::qExec(&test, argc, argv);
        // Cleared while the application is still alive, so that instance() does not return a
        // pointer to it during or after its destruction.
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "game_page_controller_test.moc"
