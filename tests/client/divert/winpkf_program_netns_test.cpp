// The packet filter's capture as the program sets it up: the program's
// start-up object reads the driver's device entry in the system model and
// starts the bridge between the TAP pair before any proxy; the program's
// own services (driver probe, proxy factory) then run the diversion on it
// through the application object, and the bridge stops after the proxy.
// The test process is the machine: it enters "cli" in main before any
// thread starts, as the program would run under `ip netns exec`.

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <fstream>
#include <memory>

#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/divert/packet_filter_bridge.h"
#include "client/platform/model/system_model.h"
#include "compat/ndisapi/ndisapi_fake.h"
#include "compat/ndisapi/tap_bridge.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/divert/program_divert_support.h"
#include "tests/netns/netns_harness.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/verdict/qt_test_verdict.h"

using namespace corvane;
using namespace app_test;
using corvane::divert_test::ProgramDivertServices;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;

namespace {

// An echo from the network namespace within 5 s (ping keeps asking until one comes).
bool reaches_network() {
    return corvane_test::run({"ping", "-c", "1", "-w", "5", "192.168.77.2"}) == 0;
}

// No echo within a second.
bool network_unreachable() {
    return corvane_test::run({"ping", "-c", "1", "-W", "1", "192.168.77.2"}) != 0;
}

// The client device's MAC as `ip` shows it in this namespace.
std::string tapc_mac() {
    const std::string out = corvane_test::run_output({"ip", "-o", "link", "show", "tapc"});
    const auto at = out.find("link/ether ");
    return at == std::string::npos ? std::string() : out.substr(at + 11, 17);
}

std::string mac_text(const unsigned char* mac) {
    char text[18];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    return text;
}

}  // namespace

class DivertProgramTest : public QObject {
    Q_OBJECT
public:
    DivertProgramTest(corvane_test::TapPairTopology* topology, std::shared_ptr<ProgramDivertServices> services,
                      DiskStorage& storage, std::shared_ptr<LogRecorder> log)
        : topology_(topology), services_(std::move(services)), storage_(storage), log_(std::move(log)) {}

private slots:
    void initTestCase() {
        if (topology_ == nullptr) QSKIP("needs root, ip, ping and /dev/net/tun");
        QVERIFY(topology_->ok());
        // The driver is installed before the program starts (its probe answers once).
        write_entry(capture_entry());
        divert_test::start_program_app(*services_, storage_);
        if (QTest::currentTestFailed()) return;
        storage_.packet_redirection_method2.set_value(QStringLiteral("winpkf"));
    }

    void cleanup() {
        if (app()->proxy()) app()->stopProxy(false);
        QTRY_VERIFY(!app()->proxy());
        for (int i = 0; i < 7; ++i) ErrorInterface::instance()->dismissed();
    }

    // The entry names the devices: the bridge runs from start-up on, the
    // program's proxy captures on the client device, and after the proxy
    // the capture stops: the driver has no adapter any more, and the link
    // carries frames as if there were no packet filter, as a machine's does.
    void startsBeforeTheProxyAndStopsAfterIt() {
        write_entry(capture_entry());
        QVERIFY(network_unreachable());  // nobody carries the TAP pair's frames yet
        PacketFilterBridge bridge;
        QVERIFY(bridge.start());
        QVERIFY(bridge.running());
        QVERIFY(ndisapi::tap::running());
        QVERIFY(reaches_network());
        {
            ndisapi::CNdisApi api;
            QVERIFY(api.IsDriverLoaded());
            ndisapi::TCP_AdapterList adapters;
            QVERIFY(api.GetTcpipBoundAdaptersInfo(&adapters));
            QCOMPARE(adapters.m_nAdapterCount, 1u);
            QCOMPARE(std::string(reinterpret_cast<const char*>(adapters.m_szAdapterNameList[0])), std::string("tapc"));
            QCOMPARE(mac_text(adapters.m_czCurrentAddress[0]), tapc_mac());
        }

        QSignalSpy started(app(), &CorvaneApp::proxy_started);
        QSignalSpy stopped(app(), &CorvaneApp::proxy_stopped);
        const auto tables = ndisapi::fake::filter_tables().size();
        QVERIFY(app()->startProxy());
        QCOMPARE(started.size(), 1);
        QTRY_COMPARE(ndisapi::fake::filter_tables().size(), tables + 1);  // loaded on the bridge's driver
        // 192.168.77.0/24 is private: without the flag the table passes it by.
        QVERIFY(reaches_network());
        app()->stopProxy(false);
        QTRY_COMPARE(stopped.size(), 1);
        QTRY_VERIFY(!app()->proxy());

        bridge.stop();
        QVERIFY(!bridge.running());
        QVERIFY(!ndisapi::tap::running());
        QVERIFY(reaches_network());
        ndisapi::CNdisApi api;
        ndisapi::TCP_AdapterList adapters;
        QVERIFY(api.GetTcpipBoundAdaptersInfo(&adapters));
        QCOMPARE(adapters.m_nAdapterCount, 0u);
    }

    // What the entry says decides whether anything starts; a capture set up
    // wrongly is an error in the log, never a half-started bridge.
    void entryDecidesWhatStarts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no entry") << QString() << true << QString();
        QTest::newRow("installed, no capture") << "\n" << true << QString();
        QTest::newRow("unknown key") << "tap-client = tapc\ntap-netwrk = tapn\n" << false
                                     << "line 2: unknown key \"tap-netwrk\"";
        QTest::newRow("no such device") << "tap-client = tapx\ntap-network = tapn\n" << false
                                        << "Cannot start packet filter capture between tapx and tapn: no device tapx";
        QTest::newRow("not a TAP device") << "tap-client = lo\ntap-network = tapn\n" << false
                                          << "Cannot start packet filter capture between lo and tapn: cannot attach lo";
        QTest::newRow("no such namespace") << "tap-client = tapc\ntap-network = tapn\ntap-network-netns = nowhere\n"
                                           << false << "cannot enter /run/netns/nowhere";
    }

    void entryDecidesWhatStarts() {
        QFETCH(QString, entry);
        QFETCH(bool, answer);
        QFETCH(QString, logged);
        std::filesystem::remove(PacketFilterBridge::default_device_entry());
        if (!entry.isNull()) write_entry(entry.toStdString());
        log_->clear();
        PacketFilterBridge bridge;
        QCOMPARE(bridge.start(), answer);
        QVERIFY(!bridge.running());
        QVERIFY(!ndisapi::tap::running());
        if (!logged.isEmpty()) QVERIFY2(log_->contains(logged.toStdString()), logged.toUtf8().constData());
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
    std::string capture_entry() const {
        return "# the machine's adapter and the network\n"
               "tap-client = tapc\n"
               "tap-network = tapn\n"
               "tap-network-netns = " + topology_->net + "\n";
    }
    static void write_entry(const std::string& text) {
        const auto path = PacketFilterBridge::default_device_entry();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::trunc) << text;
    }

    corvane_test::TapPairTopology* topology_;
    std::shared_ptr<ProgramDivertServices> services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
};

int main(int argc, char** argv) {
    // The namespaces, and this process inside "cli", before any thread.
    std::unique_ptr<corvane_test::TapPairTopology> topology;
    std::unique_ptr<corvane_test::NetnsEnter> inside;
    if (corvane_test::TapPairTopology::usable() && corvane_test::have_tool("ping")) {
        topology = std::make_unique<corvane_test::TapPairTopology>();
        if (topology->ok()) inside = std::make_unique<corvane_test::NetnsEnter>(topology->cli);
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
    auto services = std::make_shared<ProgramDivertServices>();
    app.setServices(services);
    DivertProgramTest test(topology && inside && inside->entered() ? topology.get() : nullptr, services, store.storage,
                           log);
    const int result = corvane_tests::exec_qt_test(&test, argc, argv);
    CorvaneApp::set_instance(nullptr);
    inside.reset();
    topology.reset();
    return result;
}

#include "winpkf_program_netns_test.moc"
