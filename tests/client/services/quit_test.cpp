// A quit of a signed-in application object whose analytics client is the
// real one, one scenario per process (a quit ends the application object):
//
//   acknowledged       the host answers at once; an event tracked after the
//                      last batch went out (as the top bar's close button
//                      does) goes out too, and the quit ends at the answer,
//                      long before the deadline;
//   unreachable        nothing listens at the host's port;
//   stalled            the host reads every batch and never answers;
//   stalled-in-flight  as stalled, but the only batch went out before the
//                      quit, so the sign-out queues nothing new;
//   no-token           the sign-in gave no token: nothing can be sent.
//
// and, with the analytics acknowledged, a quit while
//
//   icon-stalled       an icon download is never answered: it ends at the
//                      download's stall time-out, and the quit with it;
//   icon-fails-midway  the host sends half the icon and closes;
//   icon-past-deadline as icon-stalled, but the download's own time-outs
//                      lie beyond the quit's deadline, which ends the wait;
//   ws-drip            the web service answers a byte a second while the
//                      core signs in: the core's stop cancels the exchange;
//   proxy-never-stops  the proxy never reports its stop: the quit's
//                      deadline ends the wait.
//
// Each quit must end within the sign-out's analytics deadline: the two
// that can reach the host end at its answer, the others at the deadline,
// and a watchdog far beyond the deadline catches one that never ends. A
// proxy runs in every scenario but stalled-in-flight and ws-drip, so that
// the late event arrives while the sign-out waits for the proxy's stop
// report. Throughout every quit a timer on the GUI thread keeps firing:
// the window answers.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/log_setup.h"
#include "client/apps/apps_registry.h"
#include "client/core/initial_data.h"
#include "client/platform/model/system_model.h"
#include "client/services/icon_cache.h"
#include "client/services/mixpanel_client.h"
#include "libcorvane/api/start.h"
#include "tests/client/services/services_fixture.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;
using namespace services_test;
using namespace std::chrono_literals;

namespace {

int failures = 0;
int checks = 0;

void check(bool ok, const std::string& what) {
    ++checks;
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    failures += ok ? 0 : 1;
}

enum class Host { answers, unreachable, stalls };
// What the host does with the one icon download of the sign-in.
enum class Icon { none, stalls, fails_midway, stalls_past_deadline };

struct Scenario {
    const char* name;
    Host host;
    bool token;
    bool proxy;
    bool in_flight_before;
    // The quit may end only through the deadline (else only without it).
    bool ends_at_deadline;
    Icon icon = Icon::none;
    // The web service drips while the core signs in.
    bool ws_drip = false;
    bool proxy_reports_stop = true;
};

constexpr Scenario kScenarios[] = {
    {"acknowledged", Host::answers, true, true, false, false},
    {"unreachable", Host::unreachable, true, true, false, true},
    {"stalled", Host::stalls, true, true, false, true},
    {"stalled-in-flight", Host::stalls, true, false, true, true},
    {"no-token", Host::answers, false, true, false, false},
    {"icon-stalled", Host::answers, true, true, false, false, Icon::stalls},
    {"icon-fails-midway", Host::answers, true, true, false, false, Icon::fails_midway},
    {"icon-past-deadline", Host::answers, true, true, false, false, Icon::stalls_past_deadline},
    {"ws-drip", Host::answers, true, false, false, false, Icon::none, true},
    {"proxy-never-stops", Host::answers, true, true, false, false, Icon::none, false, false},
};

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";

// The real analytics client and icon cache in place of the doubles.
class QuitServices : public app_test::TestServices {
public:
    AnalyticsService* createAnalytics(QObject* parent) override { return new MixpanelClient(parent); }
    IconCacheService* createIconCache(QObject* parent) override {
        return new IconCache(parent, nullptr, icons.filePath(QStringLiteral("icons")));
    }
    QTemporaryDir icons;
};

// A sign-in of the core library, left running: its first exchange is the
// endpoints' ranking, which meets the dripping service.
void start_core_sign_in(ClientBase& base) {
    auto options = std::make_shared<libcorvane::StartupOptions>(base.io_context());
    options->email = kEmail;
    options->credential.emplace<libcorvane::kPlainPassword>(kPassword);
    options->language = "en_US";
    options->client_version = "5.16.0";
    options->os_version = "Debian 12";
    options->on_completed = [](const libcorvane::Error&, CORVANE_USER_DATA) {};
    base.post_and_wait([options] { static_cast<void>(corvane_start(options)); });
}

std::ptrdiff_t line_index(const app_test::LogRecorder& log, const std::string& text) {
    const auto lines = log.lines();
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.ends_with(text); });
    return found == lines.end() ? -1 : found - lines.begin();
}

std::ptrdiff_t line_containing(const app_test::LogRecorder& log, const std::string& text) {
    const auto lines = log.lines();
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found == lines.end() ? -1 : found - lines.begin();
}

std::vector<QString> event_names(const EventServiceStandin& host) {
    std::vector<QString> names;
    for (const auto& request : host.requests()) {
        const auto body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        for (const auto& event : body.value("app_events").toArray()) {
            names.push_back(event.toObject().value("name").toString());
        }
    }
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    const Scenario* scenario = nullptr;
    for (const Scenario& s : kScenarios) {
        if (argc > 1 && std::strcmp(argv[1], s.name) == 0) scenario = &s;
    }
    if (scenario == nullptr) {
        std::fprintf(stderr, "usage: %s <scenario>\n", argv[0]);
        return 2;
    }
    auto log = app_test::LogRecorder::install();
    corvane::standins::StandinProcess web_service;
    std::string ws_option;
    if (scenario->ws_drip) {
        install_library_log_hooks();
        const auto started = corvane::standins::start_trusted_standin_server(
            web_service, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER),
            {QStringLiteral(CORVANE_WS_PONG_TOKEN), kEmail, kPassword});
        if (!started || !corvane::standins::standin_command(web_service, QStringLiteral("drip /"))) return 1;
        ws_option = "--ws=localhost:" + started->port.toStdString();
    }
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    TestCa ca;
    EventServiceStandin host(ca);
    host.set_stalled(scenario->host == Host::stalls);
    std::string address = host.address();
    if (scenario->host == Host::unreachable) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        address = "127.0.0.1:" + std::to_string(probe.serverPort());  // free again once the probe closes
    }
    const std::string event_option = "--eventservice=" + address;
    auto cli = ws_option.empty() ? app_test::parse_command_line({"--skip-update", event_option.c_str()})
                                 : app_test::parse_command_line(
                                       {"--skip-update", event_option.c_str(), ws_option.c_str()});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    trust(ca);
    auto services = std::make_shared<QuitServices>();
    app.setServices(services);

    // Where the quit must end at the answer, the deadline and the batch
    // timer lie far beyond the watchdog, so that only a quit that waits
    // for neither passes; elsewhere the deadline is short.
    const bool short_deadline = scenario->ends_at_deadline;
    MixpanelClient::Timings timings;
    timings.batch_interval = short_deadline ? 100ms : std::chrono::milliseconds(120s);
    timings.first_retry = 50ms;
    timings.retry_limit = 3000ms;
    timings.deadline_unit = short_deadline ? 100ms : std::chrono::milliseconds(20s);
    MixpanelClient::set_timings(timings);
    const auto watchdog = 30s;

    // Only the past-deadline scenario may end at the quit's deadline: the
    // others have it beyond the watchdog. The downloads' stall time-out is
    // short where it is to end the stalled download, long where not.
    CorvaneApp::Timings app_timings;
    const bool ends_at_quit_deadline = scenario->icon == Icon::stalls_past_deadline || !scenario->proxy_reports_stop;
    app_timings.quitDeadline = ends_at_quit_deadline ? 1000ms : std::chrono::milliseconds(60s);
    app.setTimings(app_timings);
    IconCache::Timings icon_timings;
    // Long enough that the quit starts first.
    icon_timings.stall_timeout = scenario->icon == Icon::stalls_past_deadline ? std::chrono::milliseconds(120s) : 2000ms;
    icon_timings.deadline = 120s;
    IconCache::set_timings(icon_timings);
    const std::string icon_path = "/icons/730.png";
    if (scenario->icon != Icon::none) {
        PathReply icon = content(200, std::string(20000, 'i'));
        if (scenario->icon == Icon::fails_midway) {
            // Still on its way when the quit starts.
            icon.latency = 2500ms;
            icon.truncate_after = 10000;
        } else {
            icon.stall = true;
        }
        host.set_path_reply(icon_path, icon);
    }

    app_test::TempStorage storage;
    if (!app_test::init_and_start_core(app, storage.storage)) return 1;
    app.setAccount(std::make_shared<Account>(
        Account{scenario->in_flight_before ? 0u : 42u, scenario->token ? QStringLiteral("token-42") : QString(),
                "desk", {}, {}}));
    app.afterLogin(QStringLiteral("session-1"));

    if (scenario->proxy) {
        auto data = QSharedPointer<InitialData>::create();
        AppInfo arena = app_test::game_app_info(730, QStringLiteral("Arena"));
        if (scenario->icon != Icon::none) {
            arena.icon_url = QStringLiteral("https://localhost:%1%2").arg(host.port()).arg(QString::fromStdString(icon_path));
            arena.icon_md5 = QStringLiteral("md5-730");
        }
        data->apps.append(arena);
        app.startNetworkMap(data);
        QElapsedTimer waited;
        waited.start();
        while (app.status() != AppStatus::waiting_remote_config && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        services->remote_config->answer(true);
        check(app.startProxy(), "a proxy runs before the quit");
    }
    if (scenario->in_flight_before) {
        app.mixpanelClient()->track("home_blog_viewmore", {});
        QElapsedTimer waited;
        waited.start();
        while (host.requests().empty() && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        check(host.requests().size() == 1, "a batch of the timer is in flight before the quit");
    }
    if (scenario->icon != Icon::none) {
        QElapsedTimer waited;
        waited.start();
        while (host.requests_to(icon_path).empty() && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        check(app.iconCache() != nullptr && app.iconCache()->pending_downloads() == 1,
              "the icon download runs when the quit starts");
    }
    if (scenario->ws_drip) {
        start_core_sign_in(*app.clientBase());
        QElapsedTimer waited;
        waited.start();
        while (!log->contains("Send HTTPS request: ") && waited.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        check(log->contains("Send HTTPS request: "), "the core's first request is on the wire");
        // A byte or two of the answer has come.
        QTest::qWait(1500);
    }
    log->clear();

    // The window answers while the quit runs: the longest pause between two
    // turns of this timer. The core's stop, the one blocking step, is
    // bounded by the web service's one-second stop wait.
    QElapsedTimer since_tick;
    qint64 longest_pause = 0;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, &app, [&] {
        longest_pause = std::max(longest_pause, since_tick.restart());
    });
    QObject::connect(&app, &CorvaneApp::loggedOut, &app, [&] {
        longest_pause = std::max(longest_pause, since_tick.restart());
    });

    bool timed_out = false;
    QTimer::singleShot(watchdog, &app, [&] {
        timed_out = true;
        QCoreApplication::exit(3);
    });
    QTimer::singleShot(0, &app, [&] {
        since_tick.start();
        ticker.start();
        app.requestQuit(true);
        // As the top bar's close button: the close first, then its event.
        if (auto* analytics = app.mixpanelClient()) analytics->track("topbar_close_client", {});
        if (scenario->proxy && scenario->proxy_reports_stop) {
            // The proxy's stop report comes later, through the event loop.
            QTimer::singleShot(50ms, &app, [&] { services->proxy->report_stopped(); });
        }
    });
    const int code = QCoreApplication::exec();
    ticker.stop();

    check(!timed_out && code == 0, std::string(scenario->name) + ": the quit ends");
    check(longest_pause < 2000, "the window answers throughout the quit (longest pause " +
                                    std::to_string(longest_pause) + " ms)");
    const auto quit_deadline_line = line_index(*log, "Quit deadline reached");
    check(app.status() == AppStatus::logout && !app.coreStarted() && !app.clientBase(),
          "the sign-out finished and the core stopped");
    const auto deadline_line = line_index(*log, "[Analytics] send deadline reached");
    const auto logout_line = line_index(*log, "Logout");
    check(logout_line >= 0, "\"Logout\" is logged");
    const auto waiting_line = line_index(*log, "Waiting for pending analytics send...");
    if (scenario->ends_at_deadline) {
        // The deadline's signal runs the sign-out on before its own line.
        check(waiting_line >= 0 && waiting_line < logout_line && deadline_line > logout_line,
              "it waits for the analytics and ends at their deadline");
    } else {
        check(deadline_line < 0, "it ends before the analytics deadline");
    }
    if (scenario->host == Host::answers && scenario->token) {
        // Both the sign-out's event and the late one reached the host.
        const auto names = event_names(host);
        check(std::count(names.begin(), names.end(), QStringLiteral("logged_out")) == 1 &&
                  std::count(names.begin(), names.end(), QStringLiteral("topbar_close_client")) == 1,
              "the sign-out's batch and the late event were sent");
    }
    if (scenario->icon != Icon::none) {
        const auto waiting = line_index(*log, "Waiting for icon cache to finish...");
        check(waiting >= 0 && waiting < logout_line, "the quit waits for the icon download");
        if (scenario->icon == Icon::stalls_past_deadline) {
            check(quit_deadline_line >= 0 && quit_deadline_line < logout_line,
                  "the quit's deadline ends the wait");
        } else {
            const auto failed = line_containing(*log, "[IconCache] Cannot download icon: Network error ");
            const auto completed = line_index(*log, "Icon cache completed...");
            check(failed > waiting && completed > failed && logout_line > completed,
                  "the failed download reports, and the quit goes on at its report");
        }
    }
    if (!scenario->proxy_reports_stop) {
        const auto gave_up = line_index(*log, "Proxy did not stop in time, the quit goes on");
        check(quit_deadline_line >= 0 && gave_up > quit_deadline_line && logout_line > gave_up,
              "the quit's deadline ends the wait for the proxy");
    }
    if (!ends_at_quit_deadline) {
        check(quit_deadline_line < 0 || quit_deadline_line > logout_line, "the quit ends before its deadline");
    }
    if (scenario->ws_drip) {
        check(log->contains("[WebService] Joined") && !log->contains("did not stop in time"),
              "the web service's stop cancels the dripping exchange and joins its worker");
    }
    if (!scenario->token) {
        check(host.requests().empty() && log->count("[Analytics] missing login data") >= 1,
              "without a token nothing is sent");
    }
    CorvaneApp::set_instance(nullptr);
    std::printf("%d passed, %d failed\n", checks - failures, failures);
    const int result = failures == 0 ? 0 : 1;
    return scenario->ws_drip ? corvane::standins::finish_standin_server(web_service, result) : result;
}
