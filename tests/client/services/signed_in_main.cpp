// One application object whose core library runs, signed in to the
// web-service stand-in (a program of its own: this executable links the
// shared core library), with the event-service stand-in for its posts. The
// suites run in turn; the last one quits the sign-in.

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/platform/model/system_model.h"
#include "client/services/alerts_receiver.h"
#include "client/services/icon_cache.h"
#include "tests/client/services/services_fixture.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;
using corvane::app_test::LogRecorder;

int run_connection_report_tests(std::shared_ptr<LogRecorder> log, services_test::EventServiceStandin& events,
                                int argc, char** argv);
int run_alert_read_time_tests(std::shared_ptr<LogRecorder> log, corvane::standins::StandinProcess& standin,
                              const std::string& email, const std::string& password, int argc, char** argv);
int run_signed_in_tests(std::shared_ptr<LogRecorder> log, services_test::TestCa& ca, int argc, char** argv);

namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";

// The doubles, but the sign-in's alert receiver and icon cache are the real
// ones (the icons in a folder of the test's own).
class ServicesForTests : public app_test::TestServices {
public:
    QObject* createAlertsReceiver(QObject* parent) override { return new AlertsReceiver(parent); }
    AlertCallback alertCallback() override { return &AlertsReceiver::on_alert_received; }
    IconCacheService* createIconCache(QObject* parent) override {
        return new IconCache(parent, nullptr, icons.filePath(QStringLiteral("icons")));
    }
    QTemporaryDir icons;
};

}  // namespace

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER),
        {QStringLiteral(CORVANE_WS_PONG_TOKEN), kEmail, kPassword});
    if (!started) return 1;
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());

    services_test::TestCa ca;
    services_test::EventServiceStandin events(ca);
    const std::string ws = "--ws=localhost:" + started->port.toStdString();
    const std::string event_service = "--eventservice=" + events.address();
    auto cli = app_test::parse_command_line({"--skip-update", ws.c_str(), event_service.c_str()});
    const bool icmp_only = !qEnvironmentVariableIsEmpty("CORVANE_ICMP_PROBES");
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        services_test::trust(ca);
        app.setServices(std::make_shared<ServicesForTests>());
        app_test::TempStorage storage;
        app.init(&storage.storage);
        if (!QTest::qWaitFor([&app] { return app.coreStarted(); }, 30000)) {
            std::fprintf(stderr, "the core library did not start\n");
            return 1;
        }
        auto account = std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}, {}});
        account->country_name = QStringLiteral("Brazil");
        app.setAccount(account);
        app.afterLogin(QStringLiteral("session-7"));

        result += run_connection_report_tests(log, events, argc, argv) != 0 ? 1 : 0;
        // The root-labelled run names the ICMP test alone.
        if (!icmp_only) {
            result += run_alert_read_time_tests(log, server, kEmail, kPassword, argc, argv) != 0 ? 1 : 0;
            // Last: its quit ends the sign-in and stops the core library.
            result += run_signed_in_tests(log, ca, argc, argv) != 0 ? 1 : 0;
        }
        CorvaneApp::set_instance(nullptr);
    }
    return corvane::standins::finish_standin_server(server, result);
}
