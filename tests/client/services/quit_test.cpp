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
// Each quit must end within the sign-out's analytics deadline: the two
// that can reach the host end at its answer, the others at the deadline,
// and a watchdog far beyond the deadline catches one that never ends. A
// proxy runs in every scenario but stalled-in-flight, so that the late
// event arrives while the sign-out waits for the proxy's stop report.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/apps/apps_registry.h"
#include "client/core/initial_data.h"
#include "client/platform/model/system_model.h"
#include "client/services/mixpanel_client.h"
#include "tests/client/services/services_fixture.h"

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

struct Scenario {
    const char* name;
    Host host;
    bool token;
    bool proxy;
    bool in_flight_before;
    // The quit may end only through the deadline (else only without it).
    bool ends_at_deadline;
};

constexpr Scenario kScenarios[] = {
    {"acknowledged", Host::answers, true, true, false, false},
    {"unreachable", Host::unreachable, true, true, false, true},
    {"stalled", Host::stalls, true, true, false, true},
    {"stalled-in-flight", Host::stalls, true, false, true, true},
    {"no-token", Host::answers, false, true, false, false},
};

// The real analytics client in place of the double.
class QuitServices : public app_test::TestServices {
public:
    AnalyticsService* createAnalytics(QObject* parent) override { return new MixpanelClient(parent); }
};

std::ptrdiff_t line_index(const app_test::LogRecorder& log, const std::string& text) {
    const auto lines = log.lines();
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.ends_with(text); });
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
    auto cli = app_test::parse_command_line({"--skip-update", event_option.c_str()});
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

    app_test::TempStorage storage;
    if (!app_test::init_and_start_core(app, storage.storage)) return 1;
    app.setAccount(std::make_shared<Account>(
        Account{scenario->in_flight_before ? 0u : 42u, scenario->token ? QStringLiteral("token-42") : QString(),
                "desk", {}, {}}));
    app.afterLogin(QStringLiteral("session-1"));

    if (scenario->proxy) {
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(app_test::game_app_info(730, QStringLiteral("Arena")));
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
    log->clear();

    bool timed_out = false;
    QTimer::singleShot(watchdog, &app, [&] {
        timed_out = true;
        QCoreApplication::exit(3);
    });
    QTimer::singleShot(0, &app, [&] {
        app.requestQuit(true);
        // As the top bar's close button: the close first, then its event.
        if (auto* analytics = app.mixpanelClient()) analytics->track("topbar_close_client", {});
        if (scenario->proxy) {
            // The proxy's stop report comes later, through the event loop.
            QTimer::singleShot(50ms, &app, [&] { services->proxy->report_stopped(); });
        }
    });
    const int code = QCoreApplication::exec();

    check(!timed_out && code == 0, std::string(scenario->name) + ": the quit ends");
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
    if (!scenario->token) {
        check(host.requests().empty() && log->count("[Analytics] missing login data") >= 1,
              "without a token nothing is sent");
    }
    CorvaneApp::set_instance(nullptr);
    std::printf("%d passed, %d failed\n", checks - failures, failures);
    return failures == 0 ? 0 : 1;
}
