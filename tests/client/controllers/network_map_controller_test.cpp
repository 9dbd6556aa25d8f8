// The network-map controller over a signed-in application object: the real
// core library (the program's shared one) signed in to the web-service
// stand-in, a separate process, whose bridges are relay stand-ins on
// loopback. The first map after startNetworkMap is a real ping run; the
// runs whose library reports must be exact (progress arithmetic, rate
// limits) go through a scripted route pinging that the test drives.

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/post.hpp>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/log_setup.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/controllers/network_map_controller.h"
#include "client/core/initial_data.h"
#include "client/platform/model/system_model.h"
#include "client/routes/network_map.h"
#include "client/routes/ping_rule_monitor.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/api/start.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;
using namespace corvane::app_test;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;
using Upper = libcorvane::UpperPingProtocols;

namespace corvane {
namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";
constexpr std::uint32_t kBridges = 6;

// Final servers of the hand-made initial data.
constexpr std::uint32_t kFsNorthAmerica = 1, kFsEurope = 2, kFsAsia = 3;
// Continents are single bits that are joined with OR: NA and EU give 5, all three give 13. The
// tests compare these sums with the mask of a run.
constexpr std::uint8_t kNA = 1, kEU = 4, kAS = 8;
// Apps: static-capable without regions; with an EU region; with no server the map knows.
constexpr std::uint32_t kPlainApp = 100, kRegionApp = 200, kUnknownFsApp = 300;

// While set, runs do not reach the library: the options are kept for the
// test, which plays the library's callbacks on the core I/O thread.
bool g_scripted = false;
// Only the latest run is kept, and it stays here after the run is done. Each play helper acts on
// the run scheduled last.
std::optional<libcorvane::PingRoutesOptions> g_run;
// Counts scripted runs only. An unchanged value shows that a schedule call did not reach the
// library.
int g_runs = 0;

// The controller gets this function in initTestCase in place of the library call. The scripted
// branch returns an empty error, which counts as a successful start, and then nothing happens
// until the test plays the callbacks, on_done included.
libcorvane::Error ping_routes(const libcorvane::PingRoutesOptions* options) {
    if (!g_scripted) return libcorvane::corvane_ping_routes(options);
    g_run = *options;
    ++g_runs;
    return {};
}

// The services of the test: the real client network map and this controller.
class Services : public TestServices {
public:
    // The lambda yields a fixed 0x3F, the six lowest bits, which include every continent bit used
    // in these tests (1, 4, 8, 16 and 32).
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override {
        return std::make_shared<NetworkMap>(CorvaneApp::instance()->clientBase(), CoreRouteQueries::real(),
                                            [] { return std::optional<std::uint8_t>(0x3F); });
    }
    NetworkMapControllerService* networkMapController() override { return NetworkMapController::instance(); }
};

// One final server per continent, so a mask tells exactly which servers were picked. Region 7
// holds only the EU server while its app also allows Asia: choosing the region gives 4, choosing
// none gives 12. Id 999 is deliberately absent from the server list.
QSharedPointer<InitialData> initial_data() {
    auto data = QSharedPointer<InitialData>::create();
    auto fs = [](std::uint32_t id, const char* name, std::uint8_t continent) {
        FinalServer server;
        server.id = static_cast<std::int32_t>(id);
        server.name = QString::fromLatin1(name);
        server.alias = name;
        server.continent = continent;
        return server;
    };
    data->final_servers = {fs(kFsNorthAmerica, "fs-na", kNA), fs(kFsEurope, "fs-eu", kEU), fs(kFsAsia, "fs-as", kAS)};
    AppInfo plain = game_app_info(kPlainApp, QStringLiteral("Plain"));
    plain.allowed_fs_ids = {kFsNorthAmerica, kFsEurope, kFsAsia};
    AppInfo regional = game_app_info(kRegionApp, QStringLiteral("Regional"));
    regional.allowed_fs_ids = {kFsEurope, kFsAsia};
    regional.regions.push_back(RegionInfo{7, QStringLiteral("Europe"), kEU, {kFsEurope}, {}});
    AppInfo unknown = game_app_info(kUnknownFsApp, QStringLiteral("Unknown"));
    unknown.allowed_fs_ids = {999};
    data->apps = {plain, regional, unknown};
    return data;
}

}  // namespace

// Qt Test runs the slots in the order they are declared, and they build on each other: one
// controller, one signed-in application, and app selections, protocol settings and the continent
// mask that carry over. Moving a slot can break the ones after it. The services and the storage
// are held by reference and must outlive the object.
class NetworkMapControllerTest : public QObject {
    Q_OBJECT
public:
    NetworkMapControllerTest(Services& services, DiskStorage& storage, std::shared_ptr<LogRecorder> log)
        : services_(services), storage_(storage), log_(std::move(log)) {}

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
    // Callers use the result without a null check, so the id must already be in the registry. The
    // slots call this only after the first map was given the initial data.
    App* game(std::uint32_t id) const { return app()->appsRegistry()->find_app(static_cast<int>(id)); }

    // Plays `step` with the kept options on the core I/O thread.
    void play(std::function<void(const libcorvane::PingRoutesOptions&)> step) {
        // A failed check returns from this helper only, before the empty optional is read; the
        // calling test goes on.
        QVERIFY(g_run.has_value());
        // The options are copied into the posted task, so a later run that overwrites g_run cannot
        // change a step still waiting. The call returns at once, which is why the tests wait for
        // the effects with QTRY macros.
        boost::asio::post(app()->clientBase()->io_context(), [run = *g_run, step = std::move(step)] { step(run); });
    }
    // A run expects routes times experiments reports in total: 120 routes and 3 experiments make
    // 360.
    void play_ranges(std::uint64_t routes, std::uint64_t experiments) {
        play([=](const auto& run) { run.on_ranges_defined(routes, experiments, 1, run.user_data); });
    }
    // All reports go out from one posted task, one callback per route.
    void play_routes(int count, std::uint8_t continent = kEU) {
        play([=](const auto& run) {
            for (int i = 0; i < count; ++i) run.on_route_analyzed(continent, run.user_data);
        });
    }
    // The limit report does not stand for the end of a run. The tests follow it with play_done,
    // and only then wait for the question or the completion.
    void play_limit() {
        play([](const auto& run) { run.on_ping_limit_reached(run.user_data); });
    }
    void play_done(int status = 0) {
        play([status](const auto& run) { run.on_done(status, nullptr, run.user_data); });
    }

    // Starts a scripted run and waits until the library was asked.
    void scripted(const std::function<void()>& schedule) {
        // Read before scheduling, because the library may be asked during the call or later from
        // the event loop. The comparison is exact, so a second run started by mistake fails too.
        const int before = g_runs;
        schedule();
        QTRY_COMPARE(g_runs, before + 1);
    }

private slots:
    // The controller must exist before the application is initialised, since the services hand it
    // out through NetworkMapController::instance(). The core starts asynchronously, hence the
    // wait.
    void initTestCase() {
        controller_ = std::make_unique<NetworkMapController>(nullptr, &ping_routes);
        QCOMPARE(NetworkMapController::instance(), controller_.get());
        app()->init(&storage_);
        QTRY_VERIFY(app()->coreStarted());
    }

    // Needs to stay ahead of the first startNetworkMap: it checks that a request made without a
    // map is dropped without a signal, a status or progress.
    void beforeTheNetworkMapNothingRuns() {
        QSignalSpy started(controller_.get(), &NetworkMapController::networkMapStarted);
        QVERIFY(!controller_->isNetworkMapStarted());
        controller_->schedule_ping_for_explicit_optimization(NetworkMapController::AfterLogin, {}, 1);
        controller_->schedule_ping_for_explicit_optimization(NetworkMapController::MultiInternetChanged, {}, 1);
        QCOMPARE(started.count(), 0);
        QCOMPARE(controller_->status(), QString());
        QCOMPARE(controller_->progress(), 0);
    }

    void signIn() {
        auto base = app()->clientBase();
        // Static, so a completion that arrives after the wait has timed out still writes to a
        // living object. An engaged value means completed, and an empty text means success.
        static std::optional<std::string> result;
        auto options = std::make_shared<libcorvane::StartupOptions>(base->io_context());
        options->email = kEmail;
        options->credential.emplace<libcorvane::kPlainPassword>(kPassword);
        options->language = "en_US";
        options->client_version = "5.16.0";
        options->os_version = "Debian 12";
        options->on_completed = [](const libcorvane::Error& e, CORVANE_USER_DATA) {
            const std::string text = e ? std::string(e.message()) : std::string();
            // The callback does not touch the result itself. It is written on the main thread, the
            // same one that polls it below, so no lock is needed.
            CorvaneApp::postToMainThread(CorvaneApp::instance(), [text] { result = text; });
        };
        libcorvane::Error immediate;
        // Capturing by reference works because the call waits until the task has run. This error
        // only tells whether the start was accepted; the outcome of the sign-in comes through
        // on_completed.
        base->post_and_wait([&] { immediate = corvane_start(options); });
        QVERIFY2(!immediate, immediate.message());
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000);
        QVERIFY2(result->empty(), result->c_str());

        app()->setAccount(std::make_shared<Account>(Account{7, QStringLiteral("token-7"), kEmail, {}, {}, {}, {}, {}, {}, {}, false}));
        app()->afterLogin(QStringLiteral("session-map"));
        PingRuleMonitor::Neighbours none;
        monitor_ = new PingRuleMonitor(std::nullopt, app(), none);
        // A ping task cannot start without a monitor, as
        // aTaskThatCannotStartCompletesTheRunWithFailure shows by taking it away.
        app()->setPingRuleMonitor(monitor_);
        Upper::m_user_protocols = Upper::kTcpAndUdp;
    }

    // Smart optimization off: the first map pings every continent for real.
    void theFirstMapRunsAndTheApplicationRuns() {
        // Switched back on at the end of this slot, because the mask checks in the next ones
        // depend on it.
        storage_.smart_optimization2.set_value(false);
        QSignalSpy started(controller_.get(), &NetworkMapController::networkMapStarted);
        QSignalSpy completed(controller_.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy progress(controller_.get(), &NetworkMapController::progressChanged);
        QVERIFY(controller_->startNetworkMap(false, initial_data()));
        QCOMPARE(controller_->status(), QStringLiteral("Initialization"));
        services_.remote_config->answer(false);  // the loading goes on without one
        QVERIFY(controller_->isNetworkMapStarted());

        QVERIFY(!controller_->startNetworkMap(true, initial_data()));
        QVERIFY(log_->contains("0 Network map already started"));

        QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
        QCOMPARE(started.count(), 1);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QCOMPARE(app()->status(), AppStatus::running);
        QCOMPARE(controller_->progress(), 100);
        // More than one signal is required so that the loop below has at least one pair to
        // compare. Equal neighbours are allowed, a drop is not.
        QVERIFY(progress.count() > 1);
        for (int i = 1; i < progress.count(); ++i) {
            QVERIFY(progress.at(i).at(0).toInt() >= progress.at(i - 1).at(0).toInt());
        }
        // Every experiment done: "<experiments> / <experiments>  (Routes:  0 / <bridges>)".
        const QString status = controller_->status();
        // The route counter wraps when the last route of an experiment is reported, so a finished
        // run reads 0 of 6 and not 6 of 6.
        QVERIFY2(status.endsWith(QStringLiteral("  (Routes:  0 / %1)").arg(kBridges)), qPrintable(status));
        QVERIFY(controller_->definedContinents() != 0);
        storage_.smart_optimization2.set_value(true);
    }

    // With smart optimization on, a run covers only what enabled apps need.
    void continentsOfEnabledApps_data() {
        // A space-separated list of "app:choice" items, each applied to its app, which is then
        // enabled. An empty text enables nothing.
        QTest::addColumn<QString>("setup");
        // The OR of the continent bits expected in the run's options. 0 selects the other branch
        // of the test, where the library is not asked at all.
        QTest::addColumn<int>("mask");
        QTest::newRow("none enabled") << "" << 0;
        QTest::newRow("static NA") << "plain:static" << int(kNA);
        QTest::newRow("automatic EU") << "plain:continent" << int(kEU);
        // Continent 0 sets no limit, so all three allowed servers count: 1 | 4 | 8 = 13.
        QTest::newRow("automatic world-wide") << "plain:world" << int(kNA | kEU | kAS);
        QTest::newRow("region EU") << "regional:region" << int(kEU);
        QTest::newRow("regional, no region chosen") << "regional:world" << int(kEU | kAS);
        // The needs of several enabled apps are joined: 1 from the static server and 4 from the
        // region give 5.
        QTest::newRow("static and region") << "plain:static regional:region" << int(kNA | kEU);
        QTest::newRow("unknown final server") << "unknown:world" << 0;
    }
    void continentsOfEnabledApps() {
        QFETCH(QString, setup);
        QFETCH(int, mask);
        // The apps outlive a data row, so what the previous row enabled and selected has to be
        // cleared first.
        for (auto id : {kPlainApp, kRegionApp, kUnknownFsApp}) {
            game(id)->disable();
            game(id)->clear_route_selection();
        }
        for (const auto& item : setup.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const auto parts = item.split(QLatin1Char(':'));
            App* a = game(parts[0] == "plain" ? kPlainApp : parts[0] == "regional" ? kRegionApp : kUnknownFsApp);
            if (parts[1] == "static") a->set_static_fs(kFsNorthAmerica);
            if (parts[1] == "continent") a->set_dynamic_fs_continent(kEU);
            if (parts[1] == "world") a->set_dynamic_fs_continent(0);
            // Region 7 exists only in the regional app, so a "region" item is valid for that app
            // alone.
            if (parts[1] == "region") QVERIFY(a->set_dynamic_fs_region_by_id(7));
            a->enable();
            QVERIFY(a->is_enabled());
        }

        g_scripted = true;
        QSignalSpy started(controller_.get(), &NetworkMapController::networkMapStarted);
        QSignalSpy completed(controller_.get(), &NetworkMapController::networkMapCompleted);
        // With nothing to ping, the library is never reached and scripted() would wait in vain, so
        // the call is made directly. The run still reports a start and a successful completion.
        if (mask == 0) {
            log_->clear();
            controller_->schedule_ping_for_explicit_optimization(NetworkMapController::AfterLogin, {}, 1);
            QCOMPARE(started.count(), 1);
            QCOMPARE(completed.count(), 0);  // posted: after the caller returns
            QTRY_COMPARE(completed.count(), 1);
            QCOMPARE(completed.at(0).at(0).toBool(), true);
            QVERIFY(log_->contains("4 NetworkMap: nothing to ping"));
            return;
        }
        scripted([&] { controller_->schedule_ping_for_explicit_optimization(NetworkMapController::AfterLogin, {}, 1); });
        QCOMPARE(int(g_run->continents), mask);
        // The given continents are added for every reason.
        play_done();
        QTRY_COMPARE(completed.count(), 1);
        scripted([&] {
            // No row has bit 32 in its own mask, so it can only come from this argument. For the
            // row with mask 5 the run must carry 37.
            controller_->schedule_ping_for_explicit_optimization(NetworkMapController::MultiInternetChanged, {32}, 1);
        });
        QCOMPARE(int(g_run->continents), mask | 32);
        play_done();
        QTRY_COMPARE(completed.count(), 2);
        QCOMPARE(started.count(), 2);
    }

    // Only the selection of the given app decides here. The last data row left just the unknown
    // app enabled, yet the plain and regional apps are pinged for.
    void runsForOneApp() {
        g_scripted = true;
        App* plain = game(kPlainApp);
        App* regional = game(kRegionApp);
        QSignalSpy completed(controller_.get(), &NetworkMapController::networkMapCompleted);

        plain->set_static_fs(kFsAsia);
        scripted([&] { controller_->schedule_ping_for_app(NetworkMapController::AppSelection, plain); });
        QCOMPARE(int(g_run->continents), int(kAS));
        play_done();
        QTRY_COMPARE(completed.count(), 1);

        regional->set_dynamic_fs_continent(0);  // regions, none chosen: all its known final servers
        scripted([&] { controller_->schedule_ping_for_app(NetworkMapController::AppSelection, regional); });
        QCOMPARE(int(g_run->continents), int(kEU | kAS));
        play_done();
        QTRY_COMPARE(completed.count(), 2);

        plain->set_dynamic_fs_continent(kNA);
        scripted([&] { controller_->schedule_ping_for_app(NetworkMapController::AppSelection, plain); });
        QCOMPARE(int(g_run->continents), int(kNA));
        play_done();
        QTRY_COMPARE(completed.count(), 3);

        // A static final server the network map does not know: nothing to ping.
        const int runs = g_runs;
        plain->set_static_fs(999);
        controller_->schedule_ping_for_app(NetworkMapController::AppSelection, plain);
        QTRY_COMPARE(completed.count(), 4);
        QCOMPARE(g_runs, runs);

        // Smart optimization off: every continent, never the nothing-to-ping path.
        storage_.smart_optimization2.set_value(false);
        scripted([&] { controller_->schedule_ping_for_app(NetworkMapController::AppSelection, plain); });
        // In the options 0 means no limit, that is every continent. This is why an empty mask
        // under smart optimization must end the run early and not be passed on. The app still has
        // server 999 selected, which ended the previous run that way.
        QCOMPARE(int(g_run->continents), 0);
        play_done();
        QTRY_COMPARE(completed.count(), 5);
        storage_.smart_optimization2.set_value(true);
    }

    void progressAndStatusFollowTheReports() {
        g_scripted = true;
        QSignalSpy completed(controller_.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy continents(controller_.get(), &NetworkMapController::continentDefined);
        scripted([&] { controller_->schedule_ping_for_explicit_optimization(NetworkMapController::OptimizeRoutes, {kEU}, 1); });

        play([](const auto& run) { run.on_continents_defined(kEU, run.user_data); });
        play_ranges(120, 3);
        // The experiment number counts from 1 and names the one in progress, so it reads 1 of 3
        // while progress is still 0.
        QTRY_COMPARE(controller_->status(), QStringLiteral("1 / 3  (Routes:  0 / 120)"));
        QCOMPARE(controller_->progress(), 0);
        QCOMPARE(continents.count(), 1);
        QCOMPARE(continents.at(0).at(0).value<CORVANE_CONTINENT>(), kEU);

        play_routes(1);
        QTRY_COMPARE(controller_->status(), QStringLiteral("1 / 3  (Routes:  1 / 120)"));
        play_routes(119);
        QTRY_COMPARE(controller_->status(), QStringLiteral("2 / 3  (Routes:  0 / 120)"));
        // One full experiment is 120 of 360 reports, 33.3 percent, cut to 33. The route counter is
        // back at 0 and the experiment number has moved to 2.
        QCOMPARE(controller_->progress(), 33);
        // These 240 reports complete the 360. The experiment number stays at 3 and does not go on
        // to 4. Continent 16 is used to see below that route reports add to the mask.
        play_routes(240, 16);
        QTRY_COMPARE(controller_->progress(), 100);
        QTRY_COMPARE(controller_->status(), QStringLiteral("3 / 3  (Routes:  0 / 120)"));
        // Reports beyond the totals keep progress at 100.
        play_routes(5);
        // The route counter keeps wrapping past the end: 365 reports leave 5 after three full
        // rounds of 120.
        QTRY_COMPARE(controller_->status(), QStringLiteral("3 / 3  (Routes:  5 / 120)"));
        QCOMPARE(controller_->progress(), 100);
        QVERIFY(controller_->definedContinents() & 16);

        // New ranges start again from 0.
        play_ranges(10, 1);
        QTRY_COMPARE(controller_->progress(), 0);
        QCOMPARE(controller_->status(), QStringLiteral("1 / 1  (Routes:  0 / 10)"));
        play_done();
        QTRY_COMPARE(completed.count(), 1);
    }

    void reportsWithoutRangesLeaveProgressAlone() {
        g_scripted = true;
        QSignalSpy completed(controller_.get(), &NetworkMapController::networkMapCompleted);
        scripted([&] { controller_->schedule_ping_for_explicit_optimization(NetworkMapController::OptimizeRoutes, {kEU}, 1); });
        // Zero ranges give a total of 0, which must not be divided by. The three reports that
        // follow leave progress at 0 but still add their continent to the mask.
        play_ranges(0, 0);
        play_routes(3, 32);
        play_done();
        QTRY_COMPARE(completed.count(), 1);
        QCOMPARE(controller_->progress(), 0);
        QVERIFY(controller_->definedContinents() & 32);  // the mask is kept, never cleared
        // Bit 16 was reported in the previous slot, so this check relies on that one having run
        // before.
        QVERIFY(controller_->definedContinents() & 16);
    }

    // The service's ping limit: the user is offered the next protocol,
    // three times at most for one run and its retries.
    void theRateLimitOffersTheNextProtocol() {
        g_scripted = true;
        // With neither a user nor a remote protocol set, the run counts as ICMP, the first name in
        // the table below.
        Upper::m_user_protocols = Upper::kNotSet;
        Upper::m_remote_protocols = Upper::kNotSet;
        QSignalSpy started(controller_.get(), &NetworkMapController::networkMapStarted);
        QSignalSpy limited(controller_.get(), &NetworkMapController::rateLimitError);
        services_.questions.clear();
        scripted([&] { controller_->schedule_ping_for_explicit_optimization(NetworkMapController::OptimizeRoutes, {kEU}, 1); });

        const char* expected[][2] = {{"ICMP", "TCP"}, {"TCP", "UDP"}, {"UDP", "TCP/UDP"}};
        // The codes stored when each question is accepted, in the same order as the name pairs
        // above. Each accepted protocol is the one the next question starts from.
        const Upper::Code chosen[] = {Upper::kTcp, Upper::kUdp, Upper::kTcpAndUdp};
        for (int attempt = 1; attempt <= 3; ++attempt) {
            play_limit();
            play_done();
            QTRY_COMPARE(services_.questions.size(), std::size_t(attempt));
            auto& q = *services_.questions.back();
            QCOMPARE(q.title, QStringLiteral("Rate Limit"));
            QCOMPARE(q.text, QStringLiteral("Could not discover network by using %1 because your ISP limits number of "
                                            "request.").arg(QLatin1String(expected[attempt - 1][0])));
            QCOMPARE(q.detail, QStringLiteral("Change the method to %1 and try again?")
                                   .arg(QLatin1String(expected[attempt - 1][1])));
            QCOMPARE(q.count("show"), std::size_t(1));
            // The spelling "attemp" is part of the logged text and has to match it.
            QVERIFY(log_->contains("4 NetworkMap error - attemp " + std::to_string(attempt)));
            // Accepting is what starts the retry, so it takes the place of the schedule call and
            // the new run is awaited.
            scripted([&] { q.accept(); });
            QCOMPARE(Upper::m_user_protocols.load(), chosen[attempt - 1]);
            QCOMPARE(int(g_run->continents), int(kEU));  // the retry keeps the run's continents
        }
        // The first run and three retries. The fourth limit below is still logged as an attempt,
        // but it ends in rateLimitError without another question.
        QCOMPARE(started.count(), 4);
        play_limit();
        play_done();
        QTRY_COMPARE(limited.count(), 1);
        QVERIFY(log_->contains("4 NetworkMap error - attemp 4"));
        QCOMPARE(services_.questions.size(), std::size_t(3));
    }

    void aDeclinedQuestionIsARateLimitError() {
        g_scripted = true;
        Upper::m_user_protocols = Upper::kIcmp;
        QSignalSpy limited(controller_.get(), &NetworkMapController::rateLimitError);
        services_.questions.clear();
        scripted([&] {
            controller_->schedule_ping_for_explicit_optimization(NetworkMapController::MultiInternetInterfaceChanged,
                                                                 {kEU}, 1);
        });
        play_limit();
        play_done();
        // The previous run used up its three questions, yet this one asks again: a newly scheduled
        // run counts its attempts from the start.
        QTRY_COMPARE(services_.questions.size(), std::size_t(1));
        // Dismissed: neither a retry nor an error.
        const int runs = g_runs;
        emit services_.questions.back()->dismissed();
        QCOMPARE(limited.count(), 0);
        // The same question is now rejected, which raises the error at once. Neither answer starts
        // a run or changes the protocol.
        emit services_.questions.back()->rejected();
        QCOMPARE(limited.count(), 1);
        QCOMPARE(g_runs, runs);
        QCOMPARE(Upper::m_user_protocols.load(), Upper::kIcmp);
    }

    void noQuestionForAppSelectionOrAnUnknownProtocol() {
        g_scripted = true;
        QSignalSpy completed(controller_.get(), &NetworkMapController::networkMapCompleted);
        QSignalSpy limited(controller_.get(), &NetworkMapController::rateLimitError);
        services_.questions.clear();
        scripted([&] { controller_->schedule_ping_for_explicit_optimization(NetworkMapController::AppSelection, {kEU}, 1); });
        play_limit();
        play_done();
        QTRY_COMPARE(completed.count(), 1);
        // The run failed because of the limit, although play_done reported status 0.
        QCOMPARE(completed.at(0).at(0).toBool(), false);

        // A protocol code no question knows (set once the run has started:
        // a task cannot start with it).
        log_->clear();
        scripted([&] { controller_->schedule_ping_for_explicit_optimization(NetworkMapController::OptimizeRoutes, {kEU}, 1); });
        Upper::m_user_protocols = static_cast<Upper::Code>(7);
        play_limit();
        play_done();
        QTRY_COMPARE(completed.count(), 2);
        QVERIFY(log_->contains("1 Next ping protocol is not defined"));
        QCOMPARE(services_.questions.size(), std::size_t(0));
        QCOMPARE(limited.count(), 0);
        // Put back because a task cannot start with code 7, and the next slot must fail for its
        // own reason, the missing monitor.
        Upper::m_user_protocols = Upper::kTcpAndUdp;
    }

    void aTaskThatCannotStartCompletesTheRunWithFailure() {
        g_scripted = true;
        app()->setPingRuleMonitor(nullptr);
        QSignalSpy started(controller_.get(), &NetworkMapController::networkMapStarted);
        QSignalSpy completed(controller_.get(), &NetworkMapController::networkMapCompleted);
        log_->clear();
        controller_->schedule_ping_for_explicit_optimization(NetworkMapController::OptimizeRoutes, {kEU}, 1);
        QCOMPARE(started.count(), 1);
        // Checked without waiting: a failed start completes inside the schedule call, unlike the
        // nothing-to-ping run, whose completion is posted.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).toBool(), false);
        QVERIFY(log_->contains("0 Cannot start ping task"));
        QVERIFY(log_->contains("4 NetworkMap started"));
        app()->setPingRuleMonitor(monitor_);
    }

    void cleanupTestCase() {
        g_scripted = false;
        Upper::m_user_protocols = Upper::kNotSet;
        Upper::m_remote_protocols = Upper::kNotSet;
        // The application must let go of the monitor before it is deleted.
        app()->setPingRuleMonitor(nullptr);
        delete monitor_;
        app()->logoutUser(false);
        // Logging out takes the network map down asynchronously. The controller is kept until the
        // map is gone.
        QTRY_VERIFY_WITH_TIMEOUT(app()->networkMap() == nullptr, 20000);
        controller_.reset();
        QCOMPARE(NetworkMapController::instance(), nullptr);
    }

private:
    Services& services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    std::unique_ptr<NetworkMapController> controller_;
    // Owned by this class and deleted in cleanupTestCase; the application is only lent the
    // pointer.
    PingRuleMonitor* monitor_ = nullptr;
};

}  // namespace corvane

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    install_library_log_hooks();
    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(corvane::kBridges);
    // The relays come first because their bridge addresses are passed to the server process as
    // arguments.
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
    // The port is known only once the server process has started, so the command line is built
    // after it.
    const std::string ws = "--ws=localhost:" + started->port.toStdString();
    const std::string eventservice = "--eventservice=" + events.address();
    auto cli = parse_command_line({"--skip-update", ws.c_str(), eventservice.c_str()});
    int result = 0;
    {
        // The inner scope destroys the test, the storage and the application before the server
        // process is finished, while the relays and the event service still exist.
        CorvaneApp app(argc, argv, *cli);
        // Must be set before the tests run, since the services and the test class reach the
        // application through CorvaneApp::instance().
        CorvaneApp::set_instance(&app);
        corvane::standins::trust(ca);
        auto services = std::make_shared<corvane::Services>();
        app.setServices(services);
        TempStorage store;
        corvane::NetworkMapControllerTest test(*services, store.storage, log);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    // Takes the test result and gives the exit code of the program, so the server's shutdown comes
    // after the last use of it.
    return corvane::standins::finish_standin_server(server, result);
}

#include "network_map_controller_test.moc"
