// The traffic shaper as the program runs it on the NetFilter back-end: the
// driver model from its device entry, the program's application object,
// proxy and shaper (nothing attaches a pacer but the program itself), its
// core library signed in to a relay stand-in that stands where a relay
// does, across the link in the network's namespace, with the final
// servers. With the shaper on, a transfer the diversion passes (iperf3, no
// game's) and a game's transfer the tunnel carries over a UDP relay socket
// (the program's own datagrams are judged and passed as any program's) keep
// to the limit on the wire; a game's transfer carried over a TCP relay
// socket goes free, since the program's own connects are left alone. With
// the shaper off every one goes free.
//
// The test process is the machine: it enters the client namespace in main
// before any thread starts; the relay and the iperf3 servers are in the
// other one.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/divert/netfilter_driver_setup.h"
#include "client/divert/traffic_shaper.h"
#include "client/platform/model/system_model.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/network_side.h"
#include "tests/client/divert/program_divert_support.h"
#include "tests/client/proxy/tunnel_environment.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/webservice/standin_server_process.h"
#include "tests/time_scale.h"
#include "tests/verdict/qt_test_verdict.h"

using namespace corvane;
using namespace app_test;
using namespace std::chrono_literals;
using corvane::divert_test::ProgramDivertServices;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;
using proxy_test::TunnelEnvironment;

namespace {

constexpr const char* kClient = "192.168.77.1";
constexpr const char* kServer = "192.168.77.2";
constexpr int kDirectPort = 5201;   // iperf3's flows here pass
constexpr int kCarriedPort = 5202;  // the game rule proxifies iperf3's flows here
// The limit both ways: 1 MiB/s, and a quarter of it on an emulated machine
// (tests/time_scale.h), whose tunnel carries a game's datagrams over a UDP
// relay socket at about 1 MiB/s, short of what the shaper off must show.
const std::uint32_t kLimit = corvane_tests::time_scale() > 1.0 ? 1u << 18 : 1u << 20;
constexpr std::int32_t kDown = 0, kUp = 1;

// The program's traffic shaper too.
class ShaperProgramServices : public ProgramDivertServices {
public:
    std::shared_ptr<TrafficShaperService> createTrafficShaper(QObject* parent) override {
        return program.createTrafficShaper(parent);
    }
};

// The machine before the program starts: the namespaces, the relay and the
// iperf3 servers in the network's.
struct World {
    std::unique_ptr<corvane_test::VethPair> veth;
    std::unique_ptr<relay_standin::RelayStandin> relay;
    std::unique_ptr<corvane_test::Iperf3Server> direct, carried;
    std::unique_ptr<corvane_test::NetnsEnter> inside;
    std::unique_ptr<TunnelEnvironment> tunnel;
    QString skip;
    QString failure;
};

// Before any thread of this process.
void make_world(World& w) {
    if (!corvane_test::iperf3_usable() || !corvane_test::have_tool("ip6tables") || !corvane_test::have_tool("nft")) {
        w.skip = "needs root, ip, iptables, ip6tables, nft and iperf3";
        return;
    }
    w.veth = std::make_unique<corvane_test::VethPair>("shs", corvane_test::VethAddresses::game_link());
    if (!w.veth->ok()) {
        w.failure = "the namespaces were not made";
        return;
    }
    {
        // Its sockets and its thread are the network's.
        corvane_test::NetnsEnter network(w.veth->b);
        relay_standin::RelayConfig config;
        config.bridges = relay_standin::make_bridges(1);
        config.bridges[0].ipv4 = boost::asio::ip::make_address_v4(kServer);
        config.bridges[0].ipv6 = false;
        config.allow_destination = &divert_test::in_test_ranges;
        config.expected_email = "player@example.test";
        w.relay = std::make_unique<relay_standin::RelayStandin>(std::move(config));
    }
    w.direct = std::make_unique<corvane_test::Iperf3Server>(w.veth->b, kServer, kDirectPort);
    w.carried = std::make_unique<corvane_test::Iperf3Server>(w.veth->b, kServer, kCarriedPort);
    w.inside = std::make_unique<corvane_test::NetnsEnter>(w.veth->a);
    if (!w.inside->entered()) w.failure = "could not enter the client namespace";
}

}  // namespace

class ShaperProgramTest : public QObject {
    Q_OBJECT
public:
    ShaperProgramTest(World& world, std::shared_ptr<ShaperProgramServices> services, DiskStorage& storage,
                      const LogRecorder& log)
        : world_(world), services_(std::move(services)), storage_(storage), log_(log) {}

private slots:
    void initTestCase() {
        if (!world_.skip.isEmpty()) QSKIP(qPrintable(world_.skip));
        QVERIFY2(world_.failure.isEmpty(), qPrintable(world_.failure));
        QVERIFY(world_.direct->wait_listening());
        QVERIFY(world_.carried->wait_listening());
        storage_.packet_redirection_method2.set_value(QStringLiteral("nfsdk"));
        const AppInfo game = apps_test::AppBuilder(TunnelEnvironment::kApp, QStringLiteral("Carried iperf3"))
                                 .fs({TunnelEnvironment::kFinalServer})
                                 .rules(QStringLiteral("proxify { file: iperf3; remote_port: %1; }\n")
                                            .arg(kCarriedPort))
                                 .build();
        divert_test::start_program_app(*services_, storage_, game, [this] {
            QVERIFY2(world_.tunnel->sign_in_client(*app()->clientBase()), world_.tunnel->failure().c_str());
        });
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(app()->appsRegistry() != nullptr && app()->appsRegistry()->find_app(TunnelEnvironment::kApp));
        game_ = app()->appsRegistry()->find_app(TunnelEnvironment::kApp);
        game_->set_static_fs(TunnelEnvironment::kFinalServer);
        // TCP flows over a TCP relay socket, UDP flows over a UDP one.
        game_->set_tcp_connection_routes(1, 0);
        game_->set_udp_connection_routes(0, 1);
        game_->enable();
        QSignalSpy started(app(), &CorvaneApp::proxy_started);
        QVERIFY(app()->startProxy());
        QCOMPARE(started.size(), 1);
        shaper_ = std::dynamic_pointer_cast<TrafficShaper>(app()->trafficShaper());
        QVERIFY(shaper_);
    }

    void cleanupTestCase() {
        if (app() && app()->proxy()) app()->stopProxy(false);
    }

    // As the page sets it: the switch and both limits.
    void theShaperAsShippedHoldsWhatItLimitsAndFreesItWhenSwitchedOff_data() {
        QTest::addColumn<QString>("transfer");
        QTest::addColumn<bool>("held");  // by the shaper while it is on
        QTest::newRow("uncarried upload") << "direct-up" << true;
        QTest::newRow("uncarried download") << "direct-down" << true;
        QTest::newRow("carried over a UDP relay socket") << "carried-udp" << true;
        QTest::newRow("carried over a TCP relay socket") << "carried-tcp" << false;
    }
    void theShaperAsShippedHoldsWhatItLimitsAndFreesItWhenSwitchedOff() {
        QFETCH(QString, transfer);
        QFETCH(bool, held);
        shaper_->set_speed_limit(kDown, kLimit);
        shaper_->set_speed_limit(kUp, kLimit);
        for (const bool on : {true, false}) {
            shaper_->set_enabled(on);
            const double rate = wire_rate(transfer.toStdString());
            QVERIFY2(rate > 0, qPrintable(QStringLiteral("no rate (%1)").arg(on ? "on" : "off")));
            const double ratio = rate / kLimit;
            const QString what = QStringLiteral("%1 with the shaper %2: %3 x the limit")
                                     .arg(transfer, on ? "on" : "off")
                                     .arg(ratio, 0, 'f', 2);
            qInfo("%s", qPrintable(what));
            if (on && held) {
                QVERIFY2(ratio > 0.9 && ratio < 1.1, qPrintable(what));
            } else {
                QVERIFY2(ratio > 1.5, qPrintable(what));
            }
        }
    }

    // A firewall reload in the client's namespace (a flush of every table)
    // while the shaper holds an uncarried upload: the driver's and the
    // pacer's tables are the program's own and stay as they were, so no
    // line tells of tables put back, and the upload keeps to the limit.
    void aRulesetFlushedLeavesTheShaperAsShippedHolding() {
        shaper_->set_speed_limit(kDown, kLimit);
        shaper_->set_speed_limit(kUp, kLimit);
        shaper_->set_enabled(true);
        const std::string pacer = corvane_test::run_output({"nft", "list", "table", "ip", "corvane-pacer"});
        const std::size_t put_back = log_.count("were deleted by another program");
        QCOMPARE(corvane_test::run({"nft", "flush", "ruleset"}), 0);
        QCOMPARE(corvane_test::run_output({"nft", "list", "table", "ip", "corvane-pacer"}), pacer);
        const double ratio = wire_rate("direct-up") / kLimit;
        qInfo("an uncarried upload after the flush: %.2f x the limit", ratio);
        QVERIFY2(ratio > 0.9 && ratio < 1.1, qPrintable(QStringLiteral("%1 x the limit").arg(ratio, 0, 'f', 2)));
        QCOMPARE(log_.count("were deleted by another program"), put_back);
        shaper_->set_enabled(false);
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // The transfer's rate in bytes per second on the wire: the IP bytes the
    // receiving end of the link takes in from the sender over the
    // transfer's middle seconds (for a carried one, those of the relay
    // socket that carries it).
    double wire_rate(const std::string& transfer) {
        const bool carried = transfer.rfind("carried", 0) == 0;
        const bool udp = transfer == "carried-udp";
        const bool download = transfer == "direct-down";
        corvane_test::Iperf3Run run;
        run.ns = world_.veth->a;
        run.server = kServer;
        run.port = carried ? kCarriedPort : kDirectPort;
        run.reverse = download;
        run.seconds = 5;
        run.udp = udp;
        if (udp) {
            // Four times the limit, in datagrams a relay's path takes whole.
            run.bitrate = std::to_string(4 * 8 * kLimit);
            run.length = 1000;
        }
        const auto& bridge = world_.relay->bridges().front();
        const std::string port = std::to_string(!carried ? kDirectPort : udp ? bridge.udp_port : bridge.tcp_port);
        const std::string& receiver = download ? world_.veth->a : world_.veth->b;
        const std::vector<std::string> rule{"INPUT", "-p", udp ? "udp" : "tcp", "-s", download ? kServer : kClient,
                                            download ? "--sport" : "--dport", port};
        const auto iptables = [&](const char* action) {
            std::vector<std::string> argv{"iptables", "-w", action};
            argv.insert(argv.end(), rule.begin(), rule.end());
            return corvane_test::in_ns(receiver, argv) == 0;
        };
        if (!iptables("-I")) return -1;
        corvane_test::Iperf3Result result;
        std::thread sender([&] { result = corvane_test::run_iperf3(run); });
        std::this_thread::sleep_for(2s);
        const auto from = corvane_test::input_count(receiver);
        std::this_thread::sleep_for(2s);
        const auto to = corvane_test::input_count(receiver);
        sender.join();
        iptables("-D");
        if (!result.ok) qWarning("iperf3: %s", result.error.c_str());
        return result.ok ? corvane_test::rate_between(from, to) : -1;
    }

    World& world_;
    std::shared_ptr<ShaperProgramServices> services_;
    DiskStorage& storage_;
    App* game_ = nullptr;
    std::shared_ptr<TrafficShaper> shaper_;
    const LogRecorder& log_;
};

int main(int argc, char** argv) {
    World world;
    make_world(world);  // before any thread of this process
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    // The driver as the program's start-up puts it in place, before the
    // application object probes for it.
    NetFilterDriverSetup netfilter;
    if (world.skip.isEmpty() && world.failure.isEmpty()) {
        const auto path = NetFilterDriverSetup::default_device_entry();
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::trunc) << "# the test's namespace\n";
        if (!netfilter.start()) world.failure = "the driver did not start";
        world.tunnel = std::make_unique<TunnelEnvironment>(
            corvane::standins::bridge_arguments(world.relay->bridges()), TunnelEnvironment::ForClient{});
        if (!world.tunnel->failure().empty()) world.failure = QString::fromStdString(world.tunnel->failure());
    }

    TestCa ca;
    EventServiceStandin events(ca);
    const std::string event_option = "--eventservice=" + events.address();
    const std::string ws_option = "--ws=" + (world.tunnel ? world.tunnel->web_service() : std::string("localhost:1"));
    auto cli = parse_command_line({"--skip-update", "--logging", "--dont-ignore-19216800", ws_option.c_str(),
                                   event_option.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        corvane::standins::trust(ca);
        TempStorage store;
        auto services = std::make_shared<ShaperProgramServices>();
        app.setServices(services);
        ShaperProgramTest test(world, services, store.storage, *log);
        result = corvane_tests::exec_qt_test(&test, argc, argv);
        if (result != 0 && result != corvane_tests::kSkippedWhole) {
            for (const auto& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        }
        CorvaneApp::set_instance(nullptr);
    }
    // The driver goes after the last proxy, as at the program's end.
    netfilter.stop();
    world.tunnel.reset();
    world.inside.reset();
    world.direct.reset();
    world.carried.reset();
    world.relay.reset();
    return result;
}

#include "shaper_program_netns_test.moc"
