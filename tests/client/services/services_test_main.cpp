// One application object for the service suites of this executable; each
// suite runs in turn and any failure fails the run.

#include <QTest>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/services/alerts_receiver.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;

using corvane::app_test::LogRecorder;
using services_test::TestCa;

int run_web_requests_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_downloads_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_updater_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_user_messages_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, services_test::EventServiceStandin& events,
                            int argc, char** argv);
int run_pictures_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_icons_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_alerts_tests(std::shared_ptr<LogRecorder> log, int argc, char** argv);
int run_remote_config_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_analytics_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, services_test::EventServiceStandin& events,
                        int argc, char** argv);
int run_reply_limits_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, services_test::EventServiceStandin& events,
                           int argc, char** argv);

namespace {

// The doubles, but the sign-in's alert receiver is the real one.
class ServicesForTests : public corvane::app_test::TestServices {
public:
    QObject* createAlertsReceiver(QObject* parent) override { return new AlertsReceiver(parent); }
};

}  // namespace

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    TestCa ca;
    services_test::EventServiceStandin events(ca);
    const std::string option = "--eventservice=" + events.address();
    auto cli = corvane::app_test::parse_command_line({option.c_str()});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    services_test::trust(ca);
    app.setServices(std::make_shared<ServicesForTests>());
    // The store; the doubles' updater never answers, so no core starts.
    corvane::app_test::TempStorage storage;
    app.init(&storage.storage);
    // A signed-in user: token and session id for the analytics batches, and
    // the factory's analytics double for the remote configuration's report.
    app.setAccount(std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}, {}}));
    app.afterLogin(QStringLiteral("session-7"));
    int failed = 0;
    for (auto* run : {&run_web_requests_tests, &run_downloads_tests, &run_updater_tests}) {
        failed += run(log, ca, argc, argv) != 0 ? 1 : 0;
    }
    failed += run_remote_config_tests(log, ca, argc, argv) != 0 ? 1 : 0;
    failed += run_alerts_tests(log, argc, argv) != 0 ? 1 : 0;
    failed += run_pictures_tests(log, ca, argc, argv) != 0 ? 1 : 0;
    failed += run_icons_tests(log, ca, argc, argv) != 0 ? 1 : 0;
    failed += run_user_messages_tests(log, ca, events, argc, argv) != 0 ? 1 : 0;
    failed += run_analytics_tests(log, ca, events, argc, argv) != 0 ? 1 : 0;
    failed += run_reply_limits_tests(log, ca, events, argc, argv) != 0 ? 1 : 0;
    CorvaneApp::set_instance(nullptr);
    return failed;
}
