// Game flows captured by the packet-filter diversion on the TAP pair model
// and carried through the local server, the real core library and the relay
// stand-in to echo servers in the network namespace, and back. The test
// process is the machine: it enters "cli" in main before any thread starts;
// the game stand-in runs there as a process of its own, and the echo
// servers listen on the network namespace's addresses. A private mount
// namespace points the system resolver at the DNS stand-in there.

#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/io_context.hpp>

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/divert/winpkf_thread.h"
#include "client/log/log.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/local_server.h"
#include "client/proxy/proxy.h"
#include "client/proxy/zombie_conn_closer.h"
#include "compat/ndisapi/tap_bridge.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/cdn_netns.h"
#include "tests/client/divert/game_flows.h"
#include "tests/client/divert/network_side.h"
#include "tests/client/divert/packet_trace_lines.h"
#include "tests/client/divert/resolver_netns.h"
#include "tests/client/proxy/tunnel_environment.h"
#include "tests/netns/netns_harness.h"
#include "tests/standins/dns/dns_server.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/verdict/gtest_verdict.h"

namespace corvane {
namespace {

namespace ip = boost::asio::ip;
using proxy_test::TunnelEnvironment;

struct World : divert_test::NetworkSide {
    std::unique_ptr<corvane_test::TapPairTopology> topology;
    std::unique_ptr<corvane_test::NetnsEnter> inside;
    std::string skip;
    std::string failure;
    std::unique_ptr<TunnelEnvironment> tunnel;
};
World* g_world = nullptr;

// Before any thread: namespaces, the bridge, the echo servers, the tunnel.
void set_up_world(World& w) {
    if (!corvane_test::TapPairTopology::usable()) {
        w.skip = "needs root, ip and /dev/net/tun";
        return;
    }
    // 192.168.77.5: where the DNS answer sends the game for the CDN case; it
    // answers ARP but serves no port, so only a redirected connection works.
    // 192.168.77.6: a second carried server.
    w.topology = std::make_unique<corvane_test::TapPairTopology>(std::vector<std::string>{
        "192.168.77.5/24", divert_test::kSecondServerAddress + std::string("/24")});
    if (!w.topology->ok()) {
        w.failure = "the namespaces were not made";
        return;
    }
    {
        corvane_test::NetnsEnter net(w.topology->net);
        w.make_servers();
        w.make_second_tcp_server();
    }
    // Names the client resolves go to the DNS stand-in.
    if (const auto why = divert_test::use_private_resolver("192.168.77.2", "timeout:1 attempts:2"); !why.empty()) {
        w.failure = "cannot point the system resolver at the DNS stand-in: " + why;
        return;
    }
    w.inside = std::make_unique<corvane_test::NetnsEnter>(w.topology->cli);
    std::string error;
    ndisapi::tap::Config config;
    config.network_netns = w.topology->path(w.topology->net);
    if (!w.inside->entered() || !ndisapi::tap::start(config, &error)) {
        w.failure = "the TAP bridge did not start: " + error;
        return;
    }
    w.start_servers();
    w.tunnel = std::make_unique<TunnelEnvironment>(&divert_test::in_test_ranges);
    if (!w.tunnel->failure().empty()) w.failure = w.tunnel->failure();
}

void tear_down_world(World& w) {
    w.tunnel.reset();
    ndisapi::tap::release();
    w.stop_servers();
    w.inside.reset();
    w.topology.reset();
}

std::string game_binary() {
    return CORVANE_GAME_STANDIN;
}

class DivertNetns : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_world->skip.empty()) GTEST_SKIP() << g_world->skip;
        ASSERT_EQ(g_world->failure, "");
        app = std::make_unique<App>(apps_test::AppBuilder(TunnelEnvironment::kApp, "Game 1")
                                        .fs({TunnelEnvironment::kFinalServer})
                                        .rules("pass udp { file: gamestandin; remote_port: 53; }\n"
                                               "drop udp { file: gamestandin; remote_port: 7009; }\n"
                                               "pass tcp { file: gamestandin; remote_port: 7019; }\n"
                                               "proxify { file: gamestandin; }\n"
                                               "proxify { file: heldgame; }\n"
                                               "proxify { file: TL.exe; }\n"
                                               // Last: a matching rule that does not decide ends the search.
                                               "[dns] redirect a.example to 192.0.2.1;")
                                        .build(),
                                    nullptr, nullptr);
        app->set_static_fs(TunnelEnvironment::kFinalServer);
        app->set_tcp_connection_routes(1, 0);
        app->set_udp_connection_routes(0, 1);
        app->enable();
        struct Shaper : TrafficShaperService {
            void enable_temporarily() override {}
        };
        WinpkFilterThread::Environment env;
        env.traffic_shaper = std::make_shared<Shaper>();
        env.client_base = g_world->tunnel->base;  // a switch-off's closes run on its thread
        env.has_apps_registry = true;
        env.apps = {app.get()};
        env.ipv6_final_servers = {static_cast<int>(TunnelEnvironment::kFinalServer)};
        env.own_pid = static_cast<std::uint32_t>(::getpid());
        env.dont_ignore_192168 = true;
        // The firewall check asks the game server's address and waits for
        // the answer as long as the program does: a busy machine may take
        // the capture thread off the CPU for a while.
        env.firewall_test_host = QStringLiteral("192.168.77.2");
        env.post_to_main = [](QObject* context, std::function<void()> task) {
            // The process is a QCoreApplication: qApp would cast it to a QApplication.
            QObject* target = context != nullptr ? context : QCoreApplication::instance();
            QMetaObject::invokeMethod(target, std::move(task), Qt::QueuedConnection);
        };
        // The capture is on once the packet thread has its first adapter list.
        auto listed = std::make_shared<std::promise<void>>();
        auto capturing = listed->get_future();
        env.on_adapters = [listed](const Adapters&) { listed->set_value(); };
        before_start(env);
        proxy = std::make_shared<Proxy>(
            [env](DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs) -> std::shared_ptr<DivertThread> {
                return std::make_shared<WinpkFilterThread>(driver, std::move(pcbs), env);
            },
            [] {
                LocalServerEnvironment environment;
                environment.client_base = g_world->tunnel->base;
                return environment;
            });
        QObject::connect(proxy.get(), &ProxyService::local_server_is_about_to_start,
                         [this](std::shared_ptr<LocalServerHooks> hooks) {
                             auto server = std::static_pointer_cast<LocalServer>(hooks);
                             server->connection_created_hook =
                                 divert_test::hand_to_closer(created, zombie_closer);
                             server->connection_close_initiated_hook = [](const auto&) {};
                             server->connection_closed_hook = [this](const auto& c) { closed.add(c->descriptor); };
                             server->connection_rejected_hook = [](const auto&, const char*) {};
                             server->high_rtt_hook = [] {};
                         });
        // The application object's closer of tunnel connections whose game socket went.
        zombie_closer = new ZombieConnCloser(g_world->tunnel->base, proxy.get());
        zombie_closer->start();
        ASSERT_TRUE(proxy->start(DivertDriver::winpkf));
        ASSERT_EQ(capturing.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    }
    void TearDown() override {
        if (proxy) proxy->stop_for_destruct();
        proxy.reset();
        QCoreApplication::processEvents();  // the detector is deleted on this thread
    }
    virtual void before_start(WinpkFilterThread::Environment&) {}

    std::string game(const std::vector<std::string>& args, const std::string& binary = game_binary()) {
        std::vector<std::string> argv{binary};
        argv.insert(argv.end(), args.begin(), args.end());
        int code = -1;
        std::string out = corvane_test::run_output(argv, &code);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    divert_test::RunGame runner() {
        return [this](const std::vector<std::string>& args) { return game(args); };
    }
    // Sessions the relay has accepted so far, over all bridges.
    std::uint64_t relay_sessions() {
        std::uint64_t n = 0;
        for (const auto& bridge : g_world->tunnel->relay->snapshot().bridges) n += bridge.accepted;
        return n;
    }

    std::unique_ptr<App> app;
    std::shared_ptr<Proxy> proxy;
    ZombieConnCloser* zombie_closer = nullptr;  // a child of the proxy
    std::atomic<int> created{0};
    divert_test::ClosedConnections closed;
};

TEST_F(DivertNetns, GameTcpAndUdpFlowsCrossTheTunnelAndComeBackIntact) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string peer;
    };
    const Case cases[] = {
        {"TCP IPv4", {"tcp", "192.168.77.2", std::to_string(g_world->tcp4->port()), "20000"}, "192.168.77.2"},
        {"TCP IPv6", {"tcp", "3fff:77::2", std::to_string(g_world->tcp6->port()), "20000"}, "3fff:77::2"},
        {"UDP IPv4", {"udp", "192.168.77.2", std::to_string(g_world->udp4->port()), "1000", "5"}, "192.168.77.2"},
        {"UDP IPv6", {"udp", "3fff:77::2", std::to_string(g_world->udp6->port()), "1000", "5"}, "3fff:77::2"},
        {"UDP above the MTU", {"udp", "192.168.77.2", std::to_string(g_world->udp4->port()), "3000", "2"}, "192.168.77.2"},
        // A dual-stack IPv6 socket that talks IPv4 is the game's all the same.
        {"TCP dual-stack", {"tcp", "::ffff:192.168.77.2", std::to_string(g_world->tcp4->port()), "20000"},
         "::ffff:192.168.77.2"},
        {"UDP dual-stack", {"udp", "::ffff:192.168.77.2", std::to_string(g_world->udp4->port()), "1000", "5"},
         "::ffff:192.168.77.2"},
    };
    for (const auto& c : cases) {
        const int before = created.load();
        const auto sessions = relay_sessions();
        const std::string out = game(c.args);
        EXPECT_EQ(out.substr(0, 3 + c.peer.size()), "ok " + c.peer) << c.name << ": " << out;
        EXPECT_GT(created.load(), before) << c.name << ": the flow did not reach the local server";
        EXPECT_GT(relay_sessions(), sessions) << c.name << ": the relay saw no session";
    }
}

// The local server's connection closes as soon as both ends sent their
// FIN, while its socket still holds the end of the download: the turn-around
// lasts until that tail and the FIN have reached the game.
TEST_F(DivertNetns, LargeFlowsArriveWholeAndEndCleanly) {
    auto log = apps_test::LogCapture::install();
    divert_test::expect_large_flows_whole(runner(), g_world->tcp4->port());
    for (const auto& line : log->lines()) {
        EXPECT_EQ(line.find("Dropped local server frame without a connection"), std::string::npos) << line;
    }
}

// The game closes its connection and the server's end comes well after
// (relays that answer late): by then the system names no process for the
// game's closed socket, whose ACK of the local server's FIN must reach the
// local server all the same. No socket of the local server is left in
// LAST-ACK, so the game's next connection from that port to the same
// server is answered at once.
TEST_F(DivertNetns, LastAckOfAClosedGameSocketReachesTheLocalServerAndItsPortConnectsAgain) {
    if (!corvane_test::have_tool("ss")) GTEST_SKIP() << "needs ss";
    auto log = apps_test::LogCapture::install();
    const auto fins = g_world->stats_of(*g_world->tcp4).tcp_fins;
    const int before = created.load();
    divert_test::HeldGame game("tcp", "192.168.77.2", g_world->tcp4->port());
    ASSERT_EQ(game.opened, "ok");
    ASSERT_EQ(game.command("echo"), "ok 192.168.77.2");
    ASSERT_EQ(created.load(), before + 1) << "the connection was not carried";
    const std::string port = game.command("port");
    // The local server's socket of the flow: from the server's address and the game's port.
    auto last_ack = [&] {
        return corvane_test::run_output(
            {"ss", "-Htan", "state", "last-ack", "dst", "192.168.77.2", "dport", "=", ":" + port});
    };
    auto ls_fin_sent = [&] {
        const auto lines = log->lines();
        const std::string fin = "[Proxy] Received FIN from LS to application at local port " + port;
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.size() >= fin.size() && line.compare(line.size() - fin.size(), fin.size(), fin) == 0;
        });
    };
    {
        relay_standin::FaultKnobs late;
        late.delay = std::chrono::milliseconds(1500);  // longer than a socket's owner is remembered
        const divert_test::FaultyRelays slow(*g_world->tunnel->relay, late);
        ASSERT_EQ(game.command("close"), "closed");
        ASSERT_TRUE(divert_test::eventually(
            [&] { return g_world->stats_of(*g_world->tcp4).tcp_fins > fins && ls_fin_sent(); },
            std::chrono::seconds(10)))
            << "the connection did not end with both FINs";
    }
    EXPECT_TRUE(divert_test::eventually([&] { return last_ack().empty(); }, std::chrono::seconds(1)))
        << "the local server's socket is left in LAST-ACK:\n" << last_ack();
    // The log line comes as the FIN goes to the game: its closed socket
    // takes the port until that FIN has reached it.
    const auto finishing = [&] {
        return corvane_test::run_output(
            {"ss", "-Htan", "state", "fin-wait-1", "state", "fin-wait-2", "sport", "=", ":" + port});
    };
    EXPECT_TRUE(divert_test::eventually([&] { return finishing().empty(); }, std::chrono::seconds(2)))
        << "the game's closed socket never had the local server's FIN:\n" << finishing();
    EXPECT_EQ(game.command("reconnect-from " + port + " 1000"), "ok") << "a new connection from port " << port;
    EXPECT_EQ(game.command("echo"), "ok 192.168.77.2");
    EXPECT_EQ(created.load(), before + 2) << "the new connection was not carried";
}

TEST_F(DivertNetns, StreamStaysInOrderWithTheRelaysTcpRefusedAndTheirUdpLossy) {
    divert_test::expect_stream_in_order_over_lossy_udp(runner(), *app, *g_world->tunnel->relay, g_world->tcp4->port());
}

TEST_F(DivertNetns, PerPacketLinesNeedThePacketTrace) {
    divert_test::expect_per_packet_lines_only_with_trace(
        runner(), *app, g_world->tcp4->port(), g_world->udp4->port(), *g_world->tunnel->relay, closed,
        {"[Proxy] Received SYN from proxified application at local port ",
         "[Proxy] Received first UDP-packet from a proxified UDP-app", "[libcorvane] [BridgePool #"},
        {"[Proxy] Intercepted outbound frame ", " belongs to \"gamestandin\"", "[Proxy] Injected frame (TCP) to MSTCP",
         "[Proxy] Injected frame (UDP) to MSTCP", "[Proxy] Intercepted inbound UDP-packet", "] Received new packet ",
         "] Send new packet "});
}

// Relays that refuse TCP, on a link that drops IP fragments: the game's
// transfer crosses the tunnel's UDP relay socket whole.
TEST_F(DivertNetns, ATransferThroughRelaysThatRefuseTcpArrivesWholeWithFragmentsDropped) {
    divert_test::expect_transfer_whole_when_fragments_dropped(runner(), *app, g_world->tcp4->port(),
                                                              *g_world->tunnel->relay);
}

// A transfer over a TCP and a UDP relay socket, on a link that drops IP
// fragments, whose relays' TCP is refused and ended mid-transfer: it goes on
// over the UDP relay socket, arrives whole both ways and ends cleanly.
TEST_F(DivertNetns, ATransferArrivesWholeAndEndsCleanlyWithTheRelaysTcpLostMidTransfer) {
    divert_test::expect_transfer_whole_when_tcp_lost_mid_transfer(runner(), *app, g_world->tcp4->port(),
                                                                  *g_world->tunnel->relay, closed);
}

// The same below MTU 1500, at 1400, as on a tunnel or a PPPoE link that drops
// IP fragments: what the UDP relay socket carries after the loss crosses it
// whole, so the transfer makes progress to its end, never freezes.
TEST_F(DivertNetns, NoProgressNeverFreezesATransferWhoseRelaysTcpIsLostBelowMtu1500) {
    divert_test::expect_transfer_whole_when_tcp_lost_mid_transfer(runner(), *app, g_world->tcp4->port(),
                                                                  *g_world->tunnel->relay, closed, 1400);
}

// The relay reached at MTU 1200 with IP fragments dropped: no datagram the
// tunnel sends after the loss of the relays' TCP crosses, and the game's
// connection is reset within the no-progress bound, with its line.
TEST_F(DivertNetns, NeverCrossesResetsATransferWhoseRelaysTcpIsLostAtMtu1200) {
    divert_test::expect_reset_when_nothing_crosses_after_tcp_lost(runner(), *app, g_world->tcp4->port(),
                                                                  *g_world->tunnel->relay, closed);
}

TEST_F(DivertNetns, ADeadTunnelResetsTheGamesConnection) {
    divert_test::expect_reset_when_relays_die(runner(), *g_world->tunnel->relay, g_world->tcp4->port());
}

// The turned-around connections come from each server at the game's port,
// and the server is part of their blocks' key: the same port to another
// server is carried as on NetFilter.
TEST_F(DivertNetns, SamePortAnotherServerIsCarriedBothTimes) {
    divert_test::expect_same_port_another_server_carried(*g_world, [this] { return created.load(); });
}

// The turned-around connection's teardown and the next SYN from its
// four-tuple follow each other closely: each SYN is a new flow.
TEST_F(DivertNetns, SameFourTupleAgainIsCarriedEveryTime) {
    divert_test::expect_same_four_tuple_again_carried(*g_world, [this] { return created.load(); });
}

// A game's IPv6 socket that talks IPv4 is listed by the system among the
// IPv6 sockets; the zombie closer's IPv4 scans still find it, and its
// connection lives on past them.
TEST_F(DivertNetns, ADualStackConnectionOutlastsTheZombieClosersScans) {
    divert_test::expect_dual_stack_connection_lasts(g_world->tcp4->port(), *zombie_closer, std::chrono::seconds(30));
}

// The game's datagrams go direct once its app is switched off: so must the
// server's replies, which the flow's old pool would otherwise take until it
// idled out.
TEST_F(DivertNetns, AGameSwitchedOffHearsItsServerAtOnce) {
    divert_test::expect_echoes_go_on_when_switched_off(
        g_world->udp4->port(),
        [this] {
            app->disable();
            proxy->divert_thread()->on_app_status_changed(app.get());  // as the application object tells it
        },
        [this] { return created.load(); });
}

// The server of a switched-off game's carried connection reads a reset at
// once: not, a quarter of a minute later, the relay's FIN of an abandoned
// session, which would pass for a connection the game finished.
TEST_F(DivertNetns, SwitchOffResetsTheCarriedConnectionAtItsServer) {
    divert_test::expect_switch_off_resets_carried_tcp(
        g_world->tcp4->port(),
        [this](bool enabled) {
            enabled ? app->enable() : app->disable();
            proxy->divert_thread()->on_app_status_changed(app.get());  // as the application object tells it
        },
        [] { return g_world->stats_of(*g_world->tcp4); }, [this] { return created.load(); });
}

// An upload switched off mid-transfer, with a megabyte queued towards a
// relay on a slow link: its server reads a reset at once.
TEST_F(DivertNetns, SwitchOffSendsAnUploadsResetBehindAFullQueue) {
    divert_test::expect_switch_off_resets_an_upload(
        g_world->tcp4->port(),
        [this](bool enabled) {
            enabled ? app->enable() : app->disable();
            proxy->divert_thread()->on_app_status_changed(app.get());  // as the application object tells it
        },
        [] { return g_world->stats_of(*g_world->tcp4); }, [this] { return created.load(); }, *g_world->tunnel->relay);
}

// A Windows game run by Wine: its executable is Wine's loader and its own
// image the Windows path of its first argument. The rule "file: TL.exe"
// takes its flows by that name, which crosses the tunnel.
TEST_F(DivertNetns, AWindowsGameUnderWineIsTakenByItsImageName) {
    divert_test::expect_wine_game_carried(
        g_world->tcp4->port(), g_world->udp4->port(), [this] { return created.load(); },
        [this] { return relay_sessions(); });
}

TEST_F(DivertNetns, OtherProcessesAndIcmpPassUntouched) {
    const auto other = std::filesystem::temp_directory_path() / ("othergame" + std::to_string(::getpid()));
    std::filesystem::copy_file(game_binary(), other, std::filesystem::copy_options::overwrite_existing);
    const int before = created.load();
    const auto sessions = relay_sessions();
    EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(g_world->tcp4->port()), "5000"}, other.string())
                  .substr(0, 15),
              "ok 192.168.77.2");
    EXPECT_EQ(game({"udp", "192.168.77.2", std::to_string(g_world->udp4->port()), "3000", "1"}, other.string())
                  .substr(0, 15),
              "ok 192.168.77.2");
    EXPECT_EQ(created.load(), before);
    EXPECT_EQ(relay_sessions(), sessions);
    std::filesystem::remove(other);
    if (corvane_test::have_tool("ping")) {
        EXPECT_EQ(corvane_test::run({"ping", "-c", "1", "-W", "5", "192.168.77.2"}), 0);
        EXPECT_EQ(corvane_test::run({"ping", "-6", "-c", "1", "-W", "5", "3fff:77::2"}), 0);
    }
}

TEST_F(DivertNetns, RuleDropDropsAndRulePassPasses) {
    const int before = created.load();
    EXPECT_EQ(game({"udp", "192.168.77.2", "7009", "100", "1", "1"}), "fail no echo of datagram 0");
    EXPECT_EQ(game({"tcp", "192.168.77.2", "7019", "5000"}), "ok 192.168.77.2 5000");
    EXPECT_EQ(created.load(), before);  // neither reached the local server
}

TEST_F(DivertNetns, AnswerForTheRedirectedNameIsRewritten) {
    EXPECT_EQ(game({"resolve", "192.168.77.2", "a.example"}), "ok 192.0.2.1");
    EXPECT_EQ(game({"resolve", "192.168.77.2", "b.example"}), "ok 192.168.77.9");
}

TEST_F(DivertNetns, FirewallCheckSeesTheLocalServerAnswer) {
    auto log = apps_test::LogCapture::install();
    QSignalSpy errors(proxy.get(), &ProxyService::specific_error_occurred);
    const auto line = std::string("[FirewallDetector] Received reply from LS (firewall is not blocking us)");
    auto seen = [&] {
        const auto lines = log->lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; });
    };
    // The verdict comes from a GUI-thread timer: run this thread's events meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!seen() && std::chrono::steady_clock::now() < deadline) QTest::qWait(50);
    EXPECT_TRUE(seen());
    EXPECT_EQ(errors.count(), 0);
}

class DivertNetnsCdn : public divert_test::WithCdnRedirect<DivertNetns> {};

TEST_F(DivertNetnsCdn, ConnectionGoesToTheTargetAndTheGameSeesTheAddressItAskedFor) {
    const std::string port = std::to_string(g_world->tcp4->port());
    // Nothing is redirected before the game's own lookup teaches the DNS
    // component the CDN's address.
    EXPECT_EQ(cdn.target(), "");
    EXPECT_EQ(game({"resolve", "192.168.77.2", "cdn.example"}), "ok 192.168.77.5");
    ASSERT_EQ(cdn.wait_for_target(), "192.168.77.2");

    const int before = created.load();
    // Only 192.168.77.2 serves the port: the echo proves where the connection went.
    EXPECT_EQ(game({"tcp", "192.168.77.5", port, "20000"}), "ok 192.168.77.5 20000");
    EXPECT_EQ(created.load(), before);  // redirected on the wire, not proxified
}

// The app's final server cannot carry IPv6: its IPv6 flows go direct.
class DivertNetnsIpv4OnlyServer : public DivertNetns {
protected:
    void before_start(WinpkFilterThread::Environment& env) override { env.ipv6_final_servers.clear(); }
};

TEST_F(DivertNetnsIpv4OnlyServer, APassedFlowOfTheGameEndsAtItsServer) {
    const int before = created.load();
    const auto at_server = g_world->stats_of(*g_world->tcp6);
    EXPECT_EQ(game({"tcp", "3fff:77::2", std::to_string(g_world->tcp6->port()), "100000"}), "ok 3fff:77::2 100000");
    EXPECT_EQ(created.load(), before);  // passed, not proxified
    const auto after = g_world->stats_of(*g_world->tcp6);
    EXPECT_EQ(after.tcp_bytes - at_server.tcp_bytes, 100000u);
    EXPECT_EQ(after.tcp_fins - at_server.tcp_fins, 1u);  // the game's FIN reached the server
    EXPECT_EQ(after.tcp_resets, at_server.tcp_resets);
}

class DivertNetnsBlocked : public DivertNetns {
protected:
    // The forged SYN of the check (from the test host's port 443) never reaches the local server.
    void before_start(WinpkFilterThread::Environment&) override {
        ASSERT_EQ(corvane_test::run(block_rule("-I")), 0);
    }
    void TearDown() override {
        corvane_test::run(block_rule("-D"));
        DivertNetns::TearDown();
    }
    static std::vector<std::string> block_rule(const char* action) {
        return {"iptables", action, "INPUT", "-p", "tcp", "-s", "192.168.77.2", "--sport", "443", "-j", "DROP"};
    }
};

TEST_F(DivertNetnsBlocked, FirewallCheckReportsABlockedLocalServer) {
    QSignalSpy errors(proxy.get(), &ProxyService::specific_error_occurred);
    // The verdict comes once the program's wait for the answer is over.
    ASSERT_TRUE(errors.wait(30000));
    EXPECT_EQ(errors.at(0).at(0).value<ProxyErrorCode>(), ProxyErrorCode::firewall_blocks);
}

// A switched-off game that sends nothing, its connection half-closed or
// open, hears at once that the connection is gone.
TEST_F(DivertNetns, SwitchOffResetsAHalfClosedGame) {
    divert_test::expect_switch_off_resets_an_idle_game(
        *g_world->tunnel->relay, g_world->tcp4->port(),
        [this](bool enabled) {
            enabled ? app->enable() : app->disable();
            proxy->divert_thread()->on_app_status_changed(app.get());  // as the application object tells it
        },
        [] { return g_world->stats_of(*g_world->tcp4); }, [this] { return created.load(); });
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    QTemporaryDir model;  // the DNS component's cache flush is recorded there
    corvane::SystemModel::set_root(model.path().toStdString());
    corvane::World world;
    corvane::g_world = &world;
    corvane::set_up_world(world);  // before any thread of this process
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = corvane_tests::run_all_tests();
    corvane::tear_down_world(world);
    return result;
}
