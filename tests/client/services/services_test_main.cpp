// One application object for the service suites of this executable; each
// suite runs in turn and any failure fails the run.

#include <QTest>

#include "client/app/corvane_app.h"

using namespace corvane;
#include "tests/client/services/services_fixture.h"

using corvane::app_test::LogRecorder;
using services_test::TestCa;

int run_web_requests_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_downloads_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);
int run_updater_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv);

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    TestCa ca;
    auto cli = corvane::app_test::parse_command_line({});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    services_test::trust(ca);
    int failed = 0;
    for (auto* run : {&run_web_requests_tests, &run_downloads_tests, &run_updater_tests}) {
        failed += run(log, ca, argc, argv) != 0 ? 1 : 0;
    }
    CorvaneApp::set_instance(nullptr);
    return failed;
}
