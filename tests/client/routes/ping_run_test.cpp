// Route-pinging runs of the real core library (the program's shared one):
// the application object signs in to the web-service stand-in (a process of
// its own) whose bridges are relay stand-ins on loopback, and ping tasks run
// over TCP and UDP, reporting to the event-service stand-in. Killed bridges
// make the service's ping limit real.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <memory>
#include <set>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/log_setup.h"
#include "client/platform/model/system_model.h"
#include "client/routes/ping_rule_monitor.h"
#include "client/routes/ping_task.h"
#include "client/routes/user_ping_report.h"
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

namespace corvane {
namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";
// More than the 24 attempts the library needs before it judges a ping limit.
constexpr std::uint32_t kBridges = 26;

}  // namespace

class PingRunTest : public QObject {
    Q_OBJECT
public:
    PingRunTest(relay_standin::RelayStandin& relay, EventServiceStandin& events, DiskStorage& storage,
                std::shared_ptr<LogRecorder> log)
        : relay_(relay), events_(events), storage_(storage), log_(std::move(log)) {}

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    std::vector<QJsonObject> reports() const {
        std::vector<QJsonObject> out;
        for (const auto& r : events_.requests()) {
            if (r.target == UserPingReport::kPath) {
                out.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object());
            }
        }
        return out;
    }

    struct Run {
        int continents = 0, ranges = 0, analyzed = 0, limits = 0;
        int routes = 0, experiments = 0;
        std::optional<bool> done;
    };

    void watch(PingTask* task, Run& run) {
        connect(task, &PingTask::continent_defined, this, [&run] { ++run.continents; });
        connect(task, &PingTask::ranges_defined, this, [&run](int r, int e) {
            ++run.ranges;
            run.routes = r;
            run.experiments = e;
        });
        connect(task, &PingTask::route_analyzed, this, [&run] { QVERIFY(!run.done); ++run.analyzed; });
        connect(task, &PingTask::ping_limit_reached, this, [&run] { ++run.limits; });
        connect(task, &PingTask::done, this, [&run](bool ok) { run.done = ok; });
        connect(task, &PingTask::done, task, &QObject::deleteLater);
    }

private slots:
    void initTestCase() {
        app()->init(&storage_);
        QTRY_VERIFY(app()->coreStarted());
        auto base = app()->clientBase();

        // The login controller's part: the start on the core I/O thread.
        static std::optional<std::string> result;
        auto options = std::make_shared<libcorvane::StartupOptions>(base->io_context());
        options->email = kEmail;
        options->credential.emplace<libcorvane::kPlainPassword>(kPassword);
        options->language = "en_US";
        options->client_version = "5.16.0";
        options->os_version = "Debian 12";
        options->on_completed = [](const libcorvane::Error& e, CORVANE_USER_DATA) {
            const std::string text = e ? std::string(e.message()) : std::string();
            CorvaneApp::postToMainThread(CorvaneApp::instance(), [text] { result = text; });
        };
        libcorvane::Error immediate;
        base->post_and_wait([&] { immediate = corvane_start(options); });
        QVERIFY2(!immediate, immediate.message());
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000);
        QVERIFY2(result->empty(), result->c_str());

        app()->setAccount(std::make_shared<Account>(Account{7, QStringLiteral("token-7"), kEmail, {}}));
        app()->afterLogin(QStringLiteral("session-run"));
        PingRuleMonitor::Neighbours none;
        monitor_ = new PingRuleMonitor(std::nullopt, app(), none);
        app()->setPingRuleMonitor(monitor_);
        libcorvane::UpperPingProtocols::m_user_protocols = libcorvane::UpperPingProtocols::kTcpAndUdp;
    }

    void aRunPingsEveryBridgeAndReportsWhatItMeasured() {
        Run run;
        auto* task = new PingTask(app()->clientBase(), false, true, app());
        watch(task, run);
        QVERIFY(task->start());
        QTRY_VERIFY_WITH_TIMEOUT(run.done.has_value(), 30000);
        QCOMPARE(*run.done, true);
        QCOMPARE(run.continents, 1);
        QCOMPARE(run.ranges, 1);
        QCOMPARE(run.routes, int(kBridges));
        QVERIFY(run.experiments >= 1);
        QCOMPARE(run.analyzed, run.routes * run.experiments);
        QCOMPARE(run.limits, 0);

        QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 1u, 10000);
        const QJsonObject report = reports().front();
        QCOMPARE(report.value("threads").toInt(), 20);  // TCP and UDP at the default accuracy
        QCOMPARE(report.value("pings_per_bridge").toInt(), run.experiments);
        QCOMPARE(report.value("smart_optimization").toBool(), false);
        QCOMPARE(report.value("ping_attempts__total").toInteger(), run.analyzed);
        QCOMPARE(report.value("ping_attempts__success").toInteger(), run.analyzed);
        QCOMPARE(report.value("protocols").toArray(), (QJsonArray{2, 3}));
        std::set<int> bridges;
        int pings = 0;
        for (const auto& item : report.value("items").toArray()) {
            bridges.insert(item.toObject().value("bridge_id").toInt());
            for (const auto& ping : item.toObject().value("pings2").toArray()) {
                const auto p = ping.toObject();
                QVERIFY(p.value("ip_version").toInt() == 4 || p.value("ip_version").toInt() == 6);
                QVERIFY(p.value("ping").toInt() >= 0 && p.value("ping").toInt() < 1000);
                ++pings;
            }
        }
        QCOMPARE(bridges.size(), std::size_t(kBridges));
        // Three pings a connection, over TCP and over UDP at least.
        QVERIFY2(pings >= run.analyzed * 3 * 2, qPrintable(QString::number(pings)));
        QCOMPARE(report.value("session").toObject().value("authentication_session_id").toString(),
                 QStringLiteral("session-run"));
    }

    void killedBridgesMakeTheServiceLimitReal() {
        for (std::uint32_t id = 1; id <= 20; ++id) relay_.kill_bridge(id);
        const std::size_t before = reports().size();
        Run run;
        auto* task = new PingTask(app()->clientBase(), false, true, app());
        watch(task, run);
        QVERIFY(task->start());
        QTRY_VERIFY_WITH_TIMEOUT(run.done.has_value(), 60000);
        QCOMPARE(*run.done, false);
        QCOMPARE(run.limits, 1);
        QCOMPARE(run.analyzed, run.routes * run.experiments);
        QTRY_COMPARE_WITH_TIMEOUT(reports().size(), before + 1, 10000);
        const QJsonObject report = reports().back();
        QCOMPARE(report.value("ping_attempts__total").toInteger(), run.analyzed);
        QVERIFY(report.value("ping_attempts__success").toInteger() <= 6);
        QVERIFY(report.contains("ratelimit_at"));
        QVERIFY(log_->contains("4 NetworkMap task done"));
    }

    void anIcmpRunOverLoopback() {
        if (::geteuid() != 0) QSKIP("ICMP echoes need raw sockets (root)");
        const std::size_t before = reports().size();
        libcorvane::UpperPingProtocols::m_user_protocols = libcorvane::UpperPingProtocols::kIcmp;
        Run run;
        auto* task = new PingTask(app()->clientBase(), true, true, app());
        watch(task, run);
        QVERIFY(task->start());
        QTRY_VERIFY_WITH_TIMEOUT(run.done.has_value(), 30000);
        libcorvane::UpperPingProtocols::m_user_protocols = libcorvane::UpperPingProtocols::kTcpAndUdp;
        QCOMPARE(*run.done, true);
        QCOMPARE(run.analyzed, run.routes * run.experiments);
        QTRY_COMPARE_WITH_TIMEOUT(reports().size(), before + 1, 10000);
        const QJsonObject report = reports().back();
        QCOMPARE(report.value("protocols").toArray(), QJsonArray{1});
        QCOMPARE(report.value("threads").toInt(), 30);  // ICMP at the default accuracy
        QCOMPARE(report.value("pings_per_bridge").toInt(), run.experiments);
    }

    void cleanupTestCase() {
        libcorvane::UpperPingProtocols::m_user_protocols = libcorvane::UpperPingProtocols::kNotSet;
        app()->setPingRuleMonitor(nullptr);
        delete monitor_;
        app()->logoutUser(false);
    }

private:
    relay_standin::RelayStandin& relay_;
    EventServiceStandin& events_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    PingRuleMonitor* monitor_ = nullptr;
};

}  // namespace corvane

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    install_library_log_hooks();
    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(corvane::kBridges);
    // Its bridges listen on loopback: with loopback down the run cannot start.
    std::unique_ptr<relay_standin::RelayStandin> started_relay;
    try {
        started_relay = std::make_unique<relay_standin::RelayStandin>(relay_config);
    } catch (const boost::system::system_error& e) {
        std::fprintf(stderr, "FAIL: the relay stand-in did not start: %s\n", e.what());
        return 1;
    }
    relay_standin::RelayStandin& relay = *started_relay;

    QStringList arguments{QStringLiteral(CORVANE_WS_PONG_TOKEN), corvane::kEmail, corvane::kPassword};
    arguments << corvane::standins::bridge_arguments(relay.bridges(), QStringLiteral("::1"));
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), arguments);
    if (!started) return 1;
    const QString port = started->port;

    TestCa ca;
    EventServiceStandin events(ca);
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    const std::string ws = "--ws=localhost:" + port.toStdString();
    const std::string eventservice = "--eventservice=" + events.address();
    auto cli = parse_command_line({"--skip-update", ws.c_str(), eventservice.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        corvane::standins::trust(ca);
        app.setServices(std::make_shared<TestServices>());
        TempStorage store;
        corvane::PingRunTest test(relay, events, store.storage, log);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    return corvane::standins::finish_standin_server(server, result);
}

#include "ping_run_test.moc"
