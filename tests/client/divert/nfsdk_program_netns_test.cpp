// The NetFilter driver as the program sets it up: the program's start-up
// object reads the driver's device entry and installs the driver model in
// the program's own network namespace before any proxy; the program's own
// services (driver probe, proxy factory) then run the diversion on the
// queue driver through the application object, and the model goes away
// after the proxy. The test process is the machine: it moves into a
// namespace of its own in main before any thread starts, as the program
// would run under `ip netns exec`.

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/divert/netfilter_driver_setup.h"
#include "client/divert/nf_driver_model.h"
#include "client/platform/model/service_model.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/divert_driver_probes.h"
#include "compat/netfilter/nf_driver_file.h"
#include "compat/flowpacer/flow_pacer.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/divert/program_divert_support.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/scoped_netns.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/verdict/qt_test_verdict.h"

using namespace corvane;
using namespace app_test;
using corvane::divert_test::ProgramDivertServices;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;

namespace {

// The program's traffic shaper too: its flow control is set up on the
// driver when the diversion attaches.
class NfsdkProgramServices : public ProgramDivertServices {
public:
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject* parent) override {
        return program.createTrafficShaper(parent);
    }
};

// How many chains the queue driver's table has in this namespace (0: no
// table; seven while it is attached).
int queue_driver_chains() {
    int exit_code = 0;
    const std::string rules =
        corvane_test::run_output({"nft", "list", "table", "inet", "corvane-nf"}, &exit_code);
    if (exit_code != 0) return 0;
    int chains = 0;
    for (std::size_t at = rules.find("\tchain "); at != std::string::npos; at = rules.find("\tchain ", at + 1)) ++chains;
    return chains;
}

// The queues read in this namespace, in order, e.g. "7430,7431,7432": the
// driver's two and its flow control's.
QString queues_read() {
    std::ifstream table("/proc/net/netfilter/nfnetlink_queue");
    std::vector<int> queues;
    for (int number = 0; table >> number;) {
        queues.push_back(number);
        table.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    std::sort(queues.begin(), queues.end());
    QStringList numbers;
    for (const int number : queues) numbers.append(QString::number(number));
    return numbers.join(',');
}

// The driver probe as a new program would answer.
bool probe_finds_netfilter() {
    DivertDriverProbes probes;
    return probes.is_available(DivertDriver::nfsdk);
}

bool driver_file_present() {
    return std::filesystem::exists(nfapi::model::driver_file_path(SystemModel::windows_folder()));
}

}  // namespace

class NfsdkProgramTest : public QObject {
    Q_OBJECT
public:
    NfsdkProgramTest(bool usable, std::shared_ptr<NfsdkProgramServices> services, DiskStorage& storage,
                     std::shared_ptr<LogRecorder> log)
        : usable_(usable), services_(std::move(services)), storage_(storage), log_(std::move(log)) {}

private slots:
    void initTestCase() {
        if (!usable_) QSKIP("needs root, ip, iptables, ip6tables and nft");
        QCOMPARE(queue_driver_chains(), 0);
        // The driver is installed at start-up, before the application
        // object probes for it (its probe answers once).
        write_entry("# the program's own namespace\nqueue-number = 7450\n");
        setup_ = std::make_unique<NetFilterDriverSetup>();
        QVERIFY(setup_->start());
        divert_test::start_program_app(*services_, storage_);
        if (QTest::currentTestFailed()) return;
        storage_.packet_redirection_method2.set_value(QStringLiteral("nfsdk"));
    }

    void cleanup() {
        if (app()->proxy()) app()->stopProxy(false);
        QTRY_VERIFY(!app()->proxy());
        for (int i = 0; i < 7; ++i) ErrorInterface::instance()->dismissed();
    }

    void cleanupTestCase() { setup_.reset(); }

    // The flow control's pacer is the traffic shaper's: with its queue read
    // by another program, the driver attaches all the same and the start
    // fails as the shaper's, told as such ("Cannot set up traffic shaper"),
    // with the pacer's reason in the log, never as a driver that is not
    // installed. Once the queue is free, the proxy starts.
    void pacerQueueRuleTakenFailsTheShaperNotTheDriver() {
        corvane::flowpacer::PacerOptions others;
        others.queue_number = 7452;  // the one after the driver's two
        others.table = "another-program";
        corvane::flowpacer::FlowPacer other(others);
        QVERIFY2(other.start(), other.error().c_str());
        QSignalSpy dialogs(ErrorInterface::instance(), &ErrorInterface::displayDialog);
        log_->clear();
        QVERIFY(!app()->startProxy());
        QTRY_VERIFY(!app()->proxy());
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Cannot set up traffic shaper"));
        QVERIFY(log_->contains("[TrafficShaper] the traffic shaper's pacer cannot start: bind queue 7452"));
        QVERIFY(!log_->contains("Failed to connect to nfsdk driver"));
        QCOMPARE(queue_driver_chains(), 0);
        other.stop();
        ErrorInterface::instance()->dismissed();
        runProxy(QStringLiteral("7450,7451,7452"));
    }

    // With the entry the program's probe finds NetFilter, its proxy attaches
    // to the queue driver here (the driver's chains come with the proxy and
    // go with it), and at the end the driver is gone from the model.
    void proxyRunsOnTheQueueDriver() {
        QVERIFY(setup_->installed());
        QVERIFY(services_->program.divertDrivers().is_available(DivertDriver::nfsdk));
        QVERIFY(!services_->program.divertDrivers().is_available(DivertDriver::winpkf));
        QCOMPARE(queue_driver_chains(), 0);  // attached only while a proxy runs

        runProxy(QStringLiteral("7450,7451,7452"));
        if (QTest::currentTestFailed()) return;

        log_->clear();
        setup_->stop();
        QVERIFY(!setup_->installed());
        QVERIFY(!nfapi::model::queue_driver_enabled());
        QVERIFY(!netfilter_driver_model_registered());
        QVERIFY(!driver_file_present());
        QVERIFY(!probe_finds_netfilter());
        QVERIFY(log_->contains("[Proxy] NetFilter driver model removed"));
    }

    // What the entry says decides whether the model is installed, with
    // which queues, and what is logged; a service an earlier run left
    // registered goes whenever the entry installs nothing.
    void entryDecidesWhatStarts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("leftover");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("queues");  // empty: not installed
        QTest::addColumn<QString>("logged");
        const QString removed = "NetFilter driver service left by an earlier run removed";
        QTest::newRow("no entry") << QString() << false << true << QString() << QString();
        QTest::newRow("no entry, left by an earlier run") << QString() << true << true << QString() << removed;
        QTest::newRow("empty entry") << "" << false << true << "7430,7431,7432"
                                     << "NetFilter driver model installed: queues 7430 and 7431, flow control on "
                                        "queue 7432, log group 7430";
        QTest::newRow("both keys, over a leftover")
            << "# queues and log\n  queue-number=7460 \r\nlog-group = 7470\n" << true << true << "7460,7461,7462"
            << "NetFilter driver model installed: queues 7460 and 7461, flow control on queue 7462, log group 7470";
        QTest::newRow("unknown key") << "queue-number = 7460\nchain-prefix = other\n" << false << false << QString()
                                     << "nfcorvan, line 2: unknown key \"chain-prefix\"";
        QTest::newRow("no value") << "\nqueue-number 7460\n" << false << false << QString()
                                  << "line 2: expected \"key = value\"";
        QTest::newRow("bad number, left by an earlier run")
            << "queue-number = 74x0\n" << true << false << QString()
            << "line 1: \"74x0\" is not a queue number (0 to 65533)";
        QTest::newRow("no room for the flow control's queue")
            << "queue-number = 65534\n" << false << false << QString()
            << "line 1: \"65534\" is not a queue number (0 to 65533)";
        QTest::newRow("log group too large") << "log-group = 65536\n" << false << false << QString()
                                             << "line 1: \"65536\" is not a log group (0 to 65535)";
        QTest::newRow("negative log group") << "log-group = -1\n" << false << false << QString()
                                            << "line 1: \"-1\" is not a log group (0 to 65535)";
    }

    void entryDecidesWhatStarts() {
        QFETCH(QString, entry);
        QFETCH(bool, leftover);
        QFETCH(bool, answer);
        QFETCH(QString, queues);
        QFETCH(QString, logged);
        std::filesystem::remove(NetFilterDriverSetup::default_device_entry());
        if (!entry.isNull()) write_entry(entry.toStdString());
        if (leftover) {
            // A run that did not end in order: its service and driver file
            // stay in the model, and the new process has no queue driver.
            QVERIFY(install_netfilter_driver_model({}));
            nfapi::model::disable_queue_driver();
            SystemModel::services().stop("nfcorvan");
            QVERIFY(netfilter_driver_model_registered());
        }
        const bool installs = !queues.isEmpty();
        log_->clear();
        {
            NetFilterDriverSetup setup;
            QCOMPARE(setup.start(), answer);
            QCOMPARE(setup.installed(), installs);
            QCOMPARE(nfapi::model::queue_driver_enabled(), installs);
            QCOMPARE(netfilter_driver_model_registered(), installs);
            QCOMPARE(driver_file_present(), installs);
            QCOMPARE(probe_finds_netfilter(), installs);
            if (logged.isEmpty()) {
                QCOMPARE(log_->count("NetFilter"), std::size_t(0));
            } else {
                QVERIFY2(log_->contains(logged.toStdString()), logged.toUtf8().constData());
            }
            if (installs) runProxy(queues);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(queue_driver_chains(), 0);
        }
        QVERIFY(!nfapi::model::queue_driver_enabled());
        QVERIFY(!netfilter_driver_model_registered());
        QVERIFY(!probe_finds_netfilter());
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // The program's proxy on NetFilter: its chains in this namespace send
    // to `queues` while it runs, and its flow control reads the last; all
    // are gone once it has stopped.
    void runProxy(const QString& queues) {
        QSignalSpy started(app(), &CorvaneApp::proxy_started);
        QSignalSpy stopped(app(), &CorvaneApp::proxy_stopped);
        QVERIFY2(app()->startProxy(), nfapi::model::queue_driver_error().c_str());
        QCOMPARE(started.size(), 1);
        QVERIFY(started.first().first().value<DivertDriver>() == DivertDriver::nfsdk);
        QCOMPARE(queue_driver_chains(), 7);
        QCOMPARE(queues_read(), queues);
        app()->stopProxy(false);
        QTRY_COMPARE(stopped.size(), 1);
        QTRY_VERIFY(!app()->proxy());
        QCOMPARE(queue_driver_chains(), 0);
        QCOMPARE(queues_read(), QString());
    }

    static void write_entry(const std::string& text) {
        const auto path = NetFilterDriverSetup::default_device_entry();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::trunc) << text;
    }

    bool usable_;
    std::shared_ptr<NfsdkProgramServices> services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    std::unique_ptr<NetFilterDriverSetup> setup_;
};

int main(int argc, char** argv) {
    // A network namespace of the process's own, entered before any thread.
    std::unique_ptr<corvane_test::ScopedNetns> inside;
    if (corvane_test::netns_usable() && corvane_test::have_tool("iptables") && corvane_test::have_tool("ip6tables") &&
        corvane_test::have_tool("nft")) {
        inside = std::make_unique<corvane_test::ScopedNetns>(true);
    }
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    TestCa ca;
    EventServiceStandin events(ca);
    const std::string event_option = "--eventservice=" + events.address();
    auto cli = parse_command_line({"--skip-update", event_option.c_str()});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    corvane::standins::trust(ca);
    TempStorage store;
    auto services = std::make_shared<NfsdkProgramServices>();
    app.setServices(services);
    NfsdkProgramTest test(inside && inside->entered(), services, store.storage, log);
    const int result = corvane_tests::exec_qt_test(&test, argc, argv);
    CorvaneApp::set_instance(nullptr);
    inside.reset();
    return result;
}

#include "nfsdk_program_netns_test.moc"
