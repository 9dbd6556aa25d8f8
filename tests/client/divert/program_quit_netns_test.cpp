// A quit by SIGTERM while a game's carried TCP connection is idle, on one
// back-end per process ("winpkf" or "nfsdk" as the first argument): the
// program's application object, services and signal handling over the
// driver as the program sets it up (the packet filter's TAP bridge, or the
// NetFilter driver model, from its device entry), its core library signed
// in to the relay stand-in. The held game sends nothing and waits to read;
// when the program quits it must see its connection end, with a reset or a
// FIN, within 2 s, not wait for ever on a connection nobody carries. In the
// other case (one per process: a quit ends it) the game uploads as fast as
// the tunnel takes it, through a relay that reads slowly: the quit cuts the
// upload with the bridge socket full, and its server reads a reset, never
// an end of stream that would pass the cut upload for the whole one.
//
// The core I/O thread is kept busy for a moment as the signal comes, as a
// tunnel's work may keep it: the local server's stop, which resets the
// game's socket, then runs after the diversion was told to stop.
//
// The test process is the machine: it enters the client namespace in main
// before any thread starts; the echo servers listen in the other one.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <boost/asio/post.hpp>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/divert/netfilter_driver_setup.h"
#include "client/divert/packet_filter_bridge.h"
#include "client/platform/model/system_model.h"
#include "client/program/termination_signals.h"
#include "compat/ndisapi/ndisapi_fake.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/held_game.h"
#include "tests/client/divert/network_side.h"
#include "tests/client/divert/program_divert_support.h"
#include "tests/client/divert/relay_queue.h"
#include "tests/client/proxy/tunnel_environment.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"
#include "tests/standins/event_service/event_service_standin.h"
#include "tests/standins/qt_trust.h"
#include "tests/verdict/qt_test_verdict.h"

using namespace corvane;
using namespace app_test;
using corvane::divert_test::ProgramDivertServices;
using corvane::standins::EventServiceStandin;
using corvane::standins::TestCa;
using proxy_test::TunnelEnvironment;

namespace {

// Everything the machine has before the program starts: the namespaces,
// the far side's servers, the relay stand-in and web service.
struct World : divert_test::NetworkSide {
    bool packet_filter = true;
    std::unique_ptr<corvane_test::TapPairTopology> taps;
    std::unique_ptr<corvane_test::VethPair> veth;
    std::unique_ptr<corvane_test::NetnsEnter> inside;
    std::unique_ptr<TunnelEnvironment> tunnel;
    QString skip;
    QString failure;

    std::string client_netns() const { return taps ? taps->cli : veth->a; }
    std::string network_netns() const { return taps ? taps->net : veth->b; }
};

// Before any thread of this process.
void make_world(World& w) {
    if (w.packet_filter ? !corvane_test::TapPairTopology::usable()
                        : !corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
                              !corvane_test::have_tool("ip6tables")) {
        w.skip = w.packet_filter ? "needs root, ip and /dev/net/tun" : "needs root, ip, iptables and ip6tables";
        return;
    }
    bool made = false;
    if (w.packet_filter) {
        w.taps = std::make_unique<corvane_test::TapPairTopology>();
        made = w.taps->ok();
    } else {
        const corvane_test::VethPair::Addresses addresses = corvane_test::VethAddresses::game_link();
        w.veth = std::make_unique<corvane_test::VethPair>("nq", addresses);
        made = w.veth->ok();
    }
    if (!made) {
        w.failure = "the namespaces were not made";
        return;
    }
    {
        corvane_test::NetnsEnter network(w.network_netns());
        w.make_servers();
    }
    w.inside = std::make_unique<corvane_test::NetnsEnter>(w.client_netns());
    if (!w.inside->entered()) w.failure = "could not enter the client namespace";
}

// The driver's device entry in the system model, as an installer writes it.
void write_device_entry(const World& w) {
    const auto path = w.packet_filter ? PacketFilterBridge::default_device_entry()
                                      : NetFilterDriverSetup::default_device_entry();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream entry(path, std::ios::trunc);
    if (w.packet_filter) {
        entry << "tap-client = tapc\ntap-network = tapn\ntap-network-netns = " << w.taps->net << "\n";
    } else {
        entry << "# the test's namespace\n";
    }
}

}  // namespace

class ProgramQuitTest : public QObject {
    Q_OBJECT
public:
    ProgramQuitTest(World& world, std::shared_ptr<ProgramDivertServices> services, DiskStorage& storage,
                    std::shared_ptr<LogRecorder> log)
        : world_(world), services_(std::move(services)), storage_(storage), log_(std::move(log)) {}

private slots:
    void initTestCase() {
        if (!world_.skip.isEmpty()) QSKIP(qPrintable(world_.skip));
        QVERIFY2(world_.failure.isEmpty(), qPrintable(world_.failure));
        storage_.packet_redirection_method2.set_value(world_.packet_filter ? QStringLiteral("winpkf")
                                                                           : QStringLiteral("nfsdk"));
        const AppInfo game = apps_test::AppBuilder(TunnelEnvironment::kApp, QStringLiteral("Held game"))
                                 .fs({TunnelEnvironment::kFinalServer})
                                 .rules(QStringLiteral("proxify { file: heldgame; }\n"))
                                 .build();
        // The core library signs in to the stand-in (and learns its relays),
        // then the application object's sign-in follows, in the program's order.
        divert_test::start_program_app(*services_, storage_, game, [this] {
            QVERIFY2(world_.tunnel->sign_in_client(*app()->clientBase()), world_.tunnel->failure().c_str());
        });
        if (QTest::currentTestFailed()) return;
        QTRY_VERIFY(app()->appsRegistry() != nullptr && app()->appsRegistry()->find_app(TunnelEnvironment::kApp));
        App* held = app()->appsRegistry()->find_app(TunnelEnvironment::kApp);
        held->set_static_fs(TunnelEnvironment::kFinalServer);
        held->set_tcp_connection_routes(1, 0);
        held->set_udp_connection_routes(0, 1);
        held->enable();

        QSignalSpy started(app(), &CorvaneApp::proxy_started);
        QVERIFY(app()->startProxy());
        QCOMPARE(started.size(), 1);
        if (world_.packet_filter) {
            // The capture is on once the packet loop has set the adapter's mode.
            ndisapi::CNdisApi api;
            ndisapi::TCP_AdapterList adapters;
            QVERIFY(api.GetTcpipBoundAdaptersInfo(&adapters));
            QCOMPARE(adapters.m_nAdapterCount, 1u);
            const auto handle = adapters.m_nAdapterHandle[0];
            QTRY_VERIFY(ndisapi::fake::mode(handle) != 0);
        }
    }

    void aQuitBySigtermSendsAnUploadsResetBehindAFullQueue() {
        // The relay reads the bridge's stream at 4 MB/s, as over a slow
        // link: at the quit the pool's bridge socket holds what its kernel
        // can, and the reset must go ahead of it.
        relay_standin::FaultKnobs slow_link;
        slow_link.tcp_read_rate = 4 << 20;
        world_.tunnel->relay->set_all_faults(slow_link);
        divert_test::HeldGame game("tcp", "192.168.77.2", world_.tcp4->port());
        QCOMPARE(game.opened, std::string("ok"));
        QCOMPARE(game.command("echo"), std::string("ok 192.168.77.2"));
        QTRY_COMPARE(app()->connections().size(), std::size_t{1});
        const auto before = world_.stats_of(*world_.tcp4);
        QCOMPARE(game.command("upload"), std::string("uploading"));
        const auto full = [&] {
            return world_.stats_of(*world_.tcp4).tcp_bytes > before.tcp_bytes + (1u << 20) &&
                   divert_test::queued_towards_relay(*world_.tunnel->relay) >= 256 * 1024;
        };
        QTest::qWaitFor(full, 20000);
        if (!full() && divert_test::upload_cannot_outpace_the_link()) {
            QSKIP("an emulated machine uploads slower than the link reads: the bridge socket never filled");
        }
        QVERIFY2(full(), "the upload did not fill the bridge socket");

        quit_on_termination_signals(*app());
        QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
        QTimer::singleShot(30000, [] { QCoreApplication::exit(3); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!app()->proxy());
        // The server's end came with the quit, long before the relay would
        // give the session up, and it is a reset.
        const auto ended = [&] {
            const auto now = world_.stats_of(*world_.tcp4);
            return now.tcp_resets + now.tcp_fins > before.tcp_resets + before.tcp_fins;
        };
        QTRY_VERIFY_WITH_TIMEOUT(ended(), 10000);
        QCOMPARE(world_.stats_of(*world_.tcp4).tcp_fins, before.tcp_fins);
        QCOMPARE(world_.stats_of(*world_.tcp4).tcp_resets, before.tcp_resets + 1);
    }

    void aQuitBySigtermEndsTheIdleGamesConnection() {
        divert_test::HeldGame game("tcp", "192.168.77.2", world_.tcp4->port());
        QCOMPARE(game.opened, std::string("ok"));
        QCOMPARE(game.command("echo"), std::string("ok 192.168.77.2"));
        QTRY_COMPARE(app()->connections().size(), std::size_t{1});  // carried by the local server

        // The game waits, sending nothing; the signal comes while the core
        // I/O thread is busy.
        game.process.write_line("end 2000");
        // The program's handling of the signal, in place of Qt Test's.
        quit_on_termination_signals(*app());
        boost::asio::post(app()->clientBase()->io_context(),
                          [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });
        QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
        QTimer::singleShot(30000, [] { QCoreApplication::exit(3); });  // never hang the suite
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!app()->proxy());

        const std::string end = game.process.read_line().value_or("no answer");
        QVERIFY2(end == "reset" || end == "fin", end.c_str());
        // The application heard of the closed connection before the proxy's stop.
        QCOMPARE(log_->count("[Connections] Closed connection"), std::size_t{0});
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    World& world_;
    std::shared_ptr<ProgramDivertServices> services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
};

int main(int argc, char** argv) {
    const std::string backend = argc > 1 ? argv[1] : "";
    if (backend != "winpkf" && backend != "nfsdk") {
        std::fprintf(stderr, "usage: %s winpkf|nfsdk [Qt Test options]\n", argv[0]);
        return 2;
    }
    // The back-end is this program's; the rest of the command line is Qt Test's.
    std::vector<char*> args{argv[0]};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());

    World world;
    world.packet_filter = backend == "winpkf";
    make_world(world);  // before any thread of this process
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    // The driver as the program's start-up puts it in place, before the
    // application object probes for it.
    PacketFilterBridge bridge;
    NetFilterDriverSetup netfilter;
    if (world.skip.isEmpty() && world.failure.isEmpty()) {
        write_device_entry(world);
        const bool started = world.packet_filter ? bridge.start() && bridge.running() : netfilter.start();
        if (!started) world.failure = "the driver did not start";
        world.start_servers();
        world.tunnel = std::make_unique<TunnelEnvironment>(&divert_test::in_test_ranges, TunnelEnvironment::ForClient{});
        if (!world.tunnel->failure().empty()) world.failure = QString::fromStdString(world.tunnel->failure());
    }

    TestCa ca;
    EventServiceStandin events(ca);
    const std::string event_option = "--eventservice=" + events.address();
    // A world that failed (its web-service stand-in may have no port) still
    // gives the program a command line, and the cases tell the failure.
    const std::string ws_option =
        "--ws=" + (world.tunnel && world.failure.isEmpty() ? world.tunnel->web_service() : std::string("localhost:1"));
    auto cli = parse_command_line({"--skip-update", "--logging", "--dont-ignore-19216800", ws_option.c_str(),
                                   event_option.c_str()});
    int result = 0;
    {
        CorvaneApp app(count, args.data(), *cli);
        CorvaneApp::set_instance(&app);
        corvane::standins::trust(ca);
        TempStorage store;
        auto services = std::make_shared<ProgramDivertServices>();
        app.setServices(services);
        ProgramQuitTest test(world, services, store.storage, log);
        result = corvane_tests::exec_qt_test(&test, count, args.data());
        if (result != 0 && result != corvane_tests::kSkippedWhole) {
            for (const auto& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        }
        CorvaneApp::set_instance(nullptr);
    }
    // The driver goes after the last proxy, as at the program's end.
    bridge.stop();
    netfilter.stop();
    world.tunnel.reset();
    world.stop_servers();
    ndisapi::tap::release();
    world.inside.reset();
    return result;
}

#include "program_quit_netns_test.moc"
