// Game flows diverted by the NetFilter back-end over the queue driver model
// in the client's namespace: connects redirected to the local server and
// datagrams queued for it, carried through the real core library and the
// relay stand-in to echo servers in the network namespace, and back. The
// test process is the machine: it enters "cli" in main before any thread
// starts; the game stand-in runs there as a process of its own. A private
// mount namespace points the system resolver at the DNS stand-in there.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>
#include <shared_mutex>
#include <thread>

#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/divert/nf_driver_model.h"
#include "client/divert/winpkf_thread.h"
#include "client/platform/model/service_model.h"
#include "client/log/log.h"
#include "client/platform/model/system_model.h"
#include "client/platform/system/file_version.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy.h"
#include "client/proxy/zombie_conn_closer.h"
#include "compat/netfilter/conntrack_table.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "compat/nftables/nft_table.h"
#include "compat/nftables/queue_rule.h"
#include "compat/netfilter/nfapi_fake.h"
#include "libcorvane/api/connection_exports.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/cdn_netns.h"
#include "tests/client/divert/game_flows.h"
#include "tests/client/divert/network_side.h"
#include "tests/client/divert/packet_trace_lines.h"
#include "tests/client/divert/eventually.h"
#include "tests/client/divert/held_game.h"
#include "tests/client/divert/resolver_netns.h"
#include "tests/client/proxy/tunnel_environment.h"
#include "tests/netns/netns_harness.h"
#include "tests/time_scale.h"
#include "tests/netns/veth_pair.h"
#include "tests/standins/dns/dns_server.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/verdict/gtest_verdict.h"

namespace corvane {
namespace {

namespace ip = boost::asio::ip;
using divert_test::HeldGame;
using proxy_test::TunnelEnvironment;

struct World : divert_test::NetworkSide {
    std::unique_ptr<corvane_test::VethPair> topology;
    std::unique_ptr<corvane_test::NetnsEnter> inside;
    std::unique_ptr<QTemporaryDir> model_root;
    std::string skip;
    std::string failure;
    std::unique_ptr<TunnelEnvironment> tunnel;
};
World* g_world = nullptr;

// Before any thread: namespaces, echo servers, the driver model, the tunnel.
void set_up_world(World& w) {
    if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
        !corvane_test::have_tool("ip6tables") || !corvane_test::have_tool("nft")) {
        w.skip = "needs root, ip, iptables, ip6tables and nft";
        return;
    }
    const corvane_test::VethPair::Addresses addresses = corvane_test::VethAddresses::game_link();
    w.topology = std::make_unique<corvane_test::VethPair>("nf", addresses);
    // 192.168.77.5: where the DNS answer sends the game for the CDN case; it
    // serves no port, so only a redirected connection works.
    const std::string cdn = divert_test::kCdnAddress + std::string("/24");
    const std::string second = divert_test::kSecondServerAddress + std::string("/24");
    if (!w.topology->ok() || corvane_test::in_ns(w.topology->b, {"ip", "addr", "add", cdn, "dev", "vb"}) != 0 ||
        corvane_test::in_ns(w.topology->b, {"ip", "addr", "add", second, "dev", "vb"}) != 0) {
        w.failure = "the namespaces were not made";
        return;
    }
    {
        corvane_test::NetnsEnter net(w.topology->b);
        w.make_servers();
        w.make_second_tcp_server();
    }
    // Names the client resolves go to the DNS stand-in.
    if (const auto why = divert_test::use_private_resolver("192.168.77.2", "timeout:1 attempts:2"); !why.empty()) {
        w.failure = "cannot point the system resolver at the DNS stand-in: " + why;
        return;
    }
    w.inside = std::make_unique<corvane_test::NetnsEnter>(w.topology->a);
    if (!w.inside->entered()) {
        w.failure = "could not enter the client namespace";
        return;
    }
    w.model_root = std::make_unique<QTemporaryDir>();
    SystemModel::set_root(w.model_root->path().toStdString());
    std::string error;
    if (!install_netfilter_driver_model({}, &error)) {
        w.failure = "the driver model was not enabled: " + error;
        return;
    }
    w.start_servers();
    w.tunnel = std::make_unique<TunnelEnvironment>(&divert_test::in_test_ranges);
    if (!w.tunnel->failure().empty()) w.failure = w.tunnel->failure();
}

void tear_down_world(World& w) {
    w.tunnel.reset();
    remove_netfilter_driver_model();
    w.stop_servers();
    w.inside.reset();
    w.topology.reset();
}

class NfsdkNetns : public ::testing::Test {
protected:
    void SetUp() override {
        if (!g_world->skip.empty()) GTEST_SKIP() << g_world->skip;
        ASSERT_EQ(g_world->failure, "");
        nfapi::fake::reset();
        app = std::make_unique<App>(apps_test::AppBuilder(TunnelEnvironment::kApp, "Game 1")
                                        .fs({TunnelEnvironment::kFinalServer})
                                        .rules("pass udp { file: gamestandin; remote_port: 53; }\n"
                                               "drop udp { file: gamestandin; remote_port: 7009; }\n"
                                               "pass tcp { file: gamestandin; remote_port: 7019; }\n"
                                               "drop tcp { file: gamestandin; remote_port: 7029; }\n"
                                               "proxify { file: gamestandin; }\n"
                                               "pass tcp { file: heldgame; remote_port: 7019; }\n"
                                               "proxify { file: heldgame; }\n"
                                               "proxify { file: TL.exe; }\n"
                                               "proxify { file: tickgame; }\n"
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
        env.client_base = g_world->tunnel->base;  // the upstream queue's pump runs on its thread
        env.has_apps_registry = true;
        env.apps = {app.get()};
        env.ipv6_final_servers = {static_cast<int>(TunnelEnvironment::kFinalServer)};
        env.own_pid = static_cast<std::uint32_t>(::getpid());
        env.dont_ignore_192168 = true;
        // The real close, with the reason kept for the test.
        env.close_connection = [this](std::uint64_t descriptor, const char* reason) {
            {
                std::lock_guard lock(reasons_mutex);
                reasons.emplace_back(reason);
            }
            corvane_close_connection(nullptr, static_cast<libcorvane::BridgePoolDescriptor>(descriptor), reason);
        };
        before_start(env);
        proxy = std::make_shared<Proxy>(
            [this, env](DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs) -> std::shared_ptr<DivertThread> {
                blocks = pcbs;
                auto made = std::make_shared<WinpkFilterThread>(driver, std::move(pcbs), env);
                diversion = made;
                return made;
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
                             server->connection_closed_hook = [this](const auto& c) {
                                 ++closed;
                                 closed_connections.add(c->descriptor);
                             };
                             server->connection_rejected_hook = [](const auto&, const char*) {};
                             server->high_rtt_hook = [] {};
                         });
        // The application object's closer of tunnel connections whose game socket went.
        zombie_closer = new ZombieConnCloser(g_world->tunnel->base, proxy.get());
        zombie_closer->start();
        ASSERT_TRUE(proxy->start(DivertDriver::nfsdk)) << nfapi::model::queue_driver_error();
    }
    void TearDown() override {
        if (proxy) proxy->stop_for_destruct();
        proxy.reset();
        QCoreApplication::processEvents();
    }
    virtual void before_start(WinpkFilterThread::Environment&) {}

    std::string game(const std::vector<std::string>& args, const std::string& binary = CORVANE_GAME_STANDIN) {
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
    std::uint64_t relay_sessions() {
        std::uint64_t n = 0;
        for (const auto& bridge : g_world->tunnel->relay->snapshot().bridges) n += bridge.accepted;
        return n;
    }

    // The app switched as the application object does it.
    void set_app_enabled(bool enabled) {
        enabled ? app->enable() : app->disable();
        auto thread = diversion.lock();
        ASSERT_TRUE(thread);
        thread->on_app_status_changed(app.get());
    }
    std::vector<std::string> close_reasons() {
        std::lock_guard lock(reasons_mutex);
        return reasons;
    }
    static bool eventually(const std::function<bool()>& condition) {
        return divert_test::eventually(condition, std::chrono::seconds(10));
    }

    std::unique_ptr<App> app;
    std::shared_ptr<Proxy> proxy;
    ZombieConnCloser* zombie_closer = nullptr;  // a child of the proxy
    std::weak_ptr<WinpkFilterThread> diversion;
    std::shared_ptr<ProtocolControlBlocks> blocks;  // the diversion's and the local server's
    std::atomic<int> created{0};
    std::atomic<int> closed{0};
    divert_test::ClosedConnections closed_connections;
    std::mutex reasons_mutex;
    std::vector<std::string> reasons;
};

TEST_F(NfsdkNetns, TheModelsServiceRunsAndItsDriverFileCarriesTheVersion) {
    const auto status = SystemModel::services().query_status("nfcorvan");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->current_state, 4u);
    EXPECT_EQ(get_file_version((SystemModel::windows_folder() / "System32" / "drivers" / "nfcorvan.sys").wstring()),
              "1.7.0.2");
    EXPECT_EQ(nfapi::nf_getExtensionsVersion(), 1);
}

TEST_F(NfsdkNetns, GameTcpAndUdpFlowsCrossTheTunnelAndTheGameSeesOnlyTheServer) {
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
        // A dual-stack IPv6 socket that talks IPv4 is the game's all the same.
        {"TCP dual-stack", {"tcp", "::ffff:192.168.77.2", std::to_string(g_world->tcp4->port()), "20000"},
         "::ffff:192.168.77.2"},
        {"UDP dual-stack", {"udp", "::ffff:192.168.77.2", std::to_string(g_world->udp4->port()), "1000", "5"},
         "::ffff:192.168.77.2"},
    };
    auto log = apps_test::LogCapture::install();
    for (const auto& c : cases) {
        const int before = created.load();
        const auto sessions = relay_sessions();
        log->clear();
        const std::string out = game(c.args);
        EXPECT_EQ(out.substr(0, 3 + c.peer.size()), "ok " + c.peer) << c.name << ": " << out;
        if (out.substr(0, 2) != "ok") {
            for (const auto& line : log->lines()) std::fprintf(stderr, "%s\n", line.c_str());  // what the run did
        }
        EXPECT_GT(created.load(), before) << c.name << ": the flow did not reach the local server";
        EXPECT_GT(relay_sessions(), sessions) << c.name << ": the relay saw no session";
    }
}

// The local server's connection closes as soon as both ends sent their
// FIN, while the game may not yet have read the end of the download.
TEST_F(NfsdkNetns, LargeFlowsArriveWholeAndEndCleanly) {
    divert_test::expect_large_flows_whole(runner(), g_world->tcp4->port());
}

TEST_F(NfsdkNetns, StreamStaysInOrderWithTheRelaysTcpRefusedAndTheirUdpLossy) {
    divert_test::expect_stream_in_order_over_lossy_udp(runner(), *app, *g_world->tunnel->relay, g_world->tcp4->port());
}

TEST_F(NfsdkNetns, PerPacketLinesNeedThePacketTrace) {
    divert_test::expect_per_packet_lines_only_with_trace(
        runner(), *app, g_world->tcp4->port(), g_world->udp4->port(), *g_world->tunnel->relay, closed_connections,
        {"[TCP] 192.168.77.1:", "[UDP] 192.168.77.1:", " / Game 1] -> proxify", "[libcorvane] [BridgePool #"},
        {"] Received new packet ", "] Send new packet "});
}

// Relays that refuse TCP, on a link that drops IP fragments: the game's
// transfer crosses the tunnel's UDP relay socket whole.
TEST_F(NfsdkNetns, ATransferThroughRelaysThatRefuseTcpArrivesWholeWithFragmentsDropped) {
    divert_test::expect_transfer_whole_when_fragments_dropped(runner(), *app, g_world->tcp4->port(),
                                                              *g_world->tunnel->relay);
}

// A transfer over a TCP and a UDP relay socket, on a link that drops IP
// fragments, whose relays' TCP is refused and ended mid-transfer: it goes on
// over the UDP relay socket, arrives whole both ways and ends cleanly.
TEST_F(NfsdkNetns, ATransferArrivesWholeAndEndsCleanlyWithTheRelaysTcpLostMidTransfer) {
    divert_test::expect_transfer_whole_when_tcp_lost_mid_transfer(runner(), *app, g_world->tcp4->port(),
                                                                  *g_world->tunnel->relay, closed_connections);
}

// The same below MTU 1500, at 1400, as on a tunnel or a PPPoE link that drops
// IP fragments: what the UDP relay socket carries after the loss crosses it
// whole, so the transfer makes progress to its end, never freezes.
TEST_F(NfsdkNetns, NoProgressNeverFreezesATransferWhoseRelaysTcpIsLostBelowMtu1500) {
    divert_test::expect_transfer_whole_when_tcp_lost_mid_transfer(runner(), *app, g_world->tcp4->port(),
                                                                  *g_world->tunnel->relay, closed_connections, 1400);
}

// The relay reached at MTU 1200 with IP fragments dropped: no datagram the
// tunnel sends after the loss of the relays' TCP crosses, and the game's
// connection is reset within the no-progress bound, with its line.
TEST_F(NfsdkNetns, NeverCrossesResetsATransferWhoseRelaysTcpIsLostAtMtu1200) {
    divert_test::expect_reset_when_nothing_crosses_after_tcp_lost(runner(), *app, g_world->tcp4->port(),
                                                                  *g_world->tunnel->relay, closed_connections);
}

TEST_F(NfsdkNetns, ADeadTunnelResetsTheGamesConnection) {
    divert_test::expect_reset_when_relays_die(runner(), *g_world->tunnel->relay, g_world->tcp4->port());
}

TEST_F(NfsdkNetns, OtherProcessesPassUntouched) {
    const auto other = std::filesystem::temp_directory_path() / ("othergame" + std::to_string(::getpid()));
    std::filesystem::copy_file(CORVANE_GAME_STANDIN, other, std::filesystem::copy_options::overwrite_existing);
    const int before = created.load();
    const auto sessions = relay_sessions();
    EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(g_world->tcp4->port()), "5000"}, other.string()),
              "ok 192.168.77.2 5000");
    EXPECT_EQ(game({"udp", "192.168.77.2", std::to_string(g_world->udp4->port()), "1000", "2"}, other.string())
                  .substr(0, 15),
              "ok 192.168.77.2");
    EXPECT_EQ(created.load(), before);
    EXPECT_EQ(relay_sessions(), sessions);
    std::filesystem::remove(other);
}

// A Windows game run by Wine: its executable is Wine's loader and its own
// image the Windows path of its first argument. The rule "file: TL.exe"
// takes its flows, which cross the tunnel.
TEST_F(NfsdkNetns, AWindowsGameUnderWineIsTakenByItsImageName) {
    divert_test::expect_wine_game_carried(
        g_world->tcp4->port(), g_world->udp4->port(), [this] { return created.load(); },
        [this] { return relay_sessions(); });
}

// The address translation of the redirect gives the second connect from
// the game's port another source port, since the first connection's entry
// holds the replies it would have had: the local server ties it to its
// game all the same.
TEST_F(NfsdkNetns, SamePortAnotherServerIsCarriedBothTimes) {
    divert_test::expect_same_port_another_server_carried(*g_world, [this] { return created.load(); });
}

// The earlier connection's close comes after the next connect from its
// four-tuple was judged: the close takes nothing of the new connect's.
TEST_F(NfsdkNetns, SameFourTupleAgainIsCarriedEveryTime) {
    divert_test::expect_same_four_tuple_again_carried(*g_world, [this] { return created.load(); });
}

// A game's IPv6 socket that talks IPv4 is listed by the system among the
// IPv6 sockets; the zombie closer's IPv4 scans still find it, and its
// connection lives on past them.
TEST_F(NfsdkNetns, ADualStackConnectionOutlastsTheZombieClosersScans) {
    divert_test::expect_dual_stack_connection_lasts(g_world->tcp4->port(), *zombie_closer, std::chrono::seconds(30));
}

TEST_F(NfsdkNetns, RuleDropRefusesOrDropsAndRulePassGoesDirect) {
    const int before = created.load();
    EXPECT_EQ(game({"tcp", "192.168.77.2", "7029", "100"}).substr(0, 4), "fail");
    EXPECT_EQ(game({"udp", "192.168.77.2", "7009", "100", "1", "1"}), "fail no echo of datagram 0");
    EXPECT_EQ(game({"tcp", "192.168.77.2", "7019", "5000"}), "ok 192.168.77.2 5000");
    EXPECT_EQ(created.load(), before);
}

TEST_F(NfsdkNetns, AnswerForTheRedirectedNameIsRewritten) {
    EXPECT_EQ(game({"resolve", "192.168.77.2", "a.example"}), "ok 192.0.2.1");
    EXPECT_EQ(game({"resolve", "192.168.77.2", "b.example"}), "ok 192.168.77.9");
}

TEST_F(NfsdkNetns, NotificationsReportTheGamesPacketsWithTheirOwnerNeverOurs) {
    auto thread = diversion.lock();
    ASSERT_TRUE(thread);
    std::mutex mutex;
    std::vector<std::pair<ProxyConn, std::shared_ptr<ProxyConnOwner>>> outbound, inbound;
    QObject::connect(thread.get(), &WinpkFilterThread::outbound_packet_intercepted, thread.get(),
                     [&](ProxyConn conn, std::shared_ptr<ProxyConnOwner> owner, int) {
                         std::lock_guard lock(mutex);
                         outbound.emplace_back(conn, owner);
                     }, Qt::DirectConnection);
    QObject::connect(thread.get(), &WinpkFilterThread::inbound_packet_intercepted, thread.get(),
                     [&](ProxyConn conn, std::shared_ptr<ProxyConnOwner> owner, int) {
                         std::lock_guard lock(mutex);
                         inbound.emplace_back(conn, owner);
                     }, Qt::DirectConnection);
    // The log of packets reaches the view after the fact: a game that keeps
    // its socket open is still there to be named.
    HeldGame held("tcp", "192.168.77.2", 7019);
    ASSERT_EQ(held.opened, "ok");
    thread->set_packet_notifications_enabled(true);
    EXPECT_EQ(nfapi::fake::rules().size(), 11u);
    const auto count = [&](auto& list) {
        std::lock_guard lock(mutex);
        return list.size();
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(held.command("echo"), "ok 192.168.77.2");
    EXPECT_TRUE(eventually([&] { return count(outbound) >= 3 && count(inbound) >= 3; }));
    thread->set_packet_notifications_enabled(false);
    EXPECT_EQ(nfapi::fake::rules().size(), 10u);
    // A connection made after the switch is never reported.
    HeldGame later("tcp", "192.168.77.2", 7019);
    ASSERT_EQ(later.opened, "ok");
    EXPECT_EQ(later.command("echo"), "ok 192.168.77.2");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // room for a report that must not come
    std::lock_guard lock(mutex);
    std::set<std::uint16_t> ports;
    for (const auto& [conn, owner] : outbound) ports.insert(conn.src_port);
    EXPECT_EQ(ports.size(), 1u);  // the first game's connection only
    for (const auto& [conn, owner] : outbound) {
        EXPECT_EQ(owner->name, L"heldgame") << owner->pid << " " << conn.to_string();
        EXPECT_NE(owner->pid, static_cast<std::uint32_t>(::getpid()));
        EXPECT_EQ(conn.dst_port, 7019);
    }
    for (const auto& [conn, owner] : inbound) EXPECT_EQ(owner->name, L"heldgame");
}

TEST_F(NfsdkNetns, EnablingTheAppResetsItsDirectConnectionsOnlyAndTheGameReconnectsThroughTheProxy) {
    set_app_enabled(false);
    const auto other_binary = std::filesystem::temp_directory_path() / ("otherheld" + std::to_string(::getpid()));
    std::filesystem::copy_file(CORVANE_HELD_GAME, other_binary, std::filesystem::copy_options::overwrite_existing);
    const auto echo_port = g_world->tcp4->port();
    HeldGame direct("tcp", "192.168.77.2", echo_port);
    HeldGame passed("tcp", "192.168.77.2", 7019);
    HeldGame other("tcp", "192.168.77.2", echo_port, other_binary.string());
    // The program's own connection.
    boost::asio::io_context io;
    ip::tcp::socket own(io);
    own.connect(ip::tcp::endpoint(ip::make_address("192.168.77.2"), echo_port));
    for (auto* game : {&direct, &passed, &other}) {
        ASSERT_EQ(game->opened, "ok");
        ASSERT_EQ(game->command("echo"), "ok 192.168.77.2");
    }
    const int before = created.load();

    set_app_enabled(true);
    EXPECT_EQ(direct.command("echo").substr(0, 4), "fail");
    EXPECT_EQ(passed.command("echo"), "ok 192.168.77.2");
    EXPECT_EQ(other.command("echo"), "ok 192.168.77.2");
    const std::string ping = "still here";
    boost::asio::write(own, boost::asio::buffer(ping));
    std::string back(ping.size(), '\0');
    boost::asio::read(own, boost::asio::buffer(back));
    EXPECT_EQ(back, ping);
    EXPECT_EQ(created.load(), before);

    EXPECT_EQ(direct.command("reconnect"), "ok");
    EXPECT_EQ(direct.command("echo"), "ok 192.168.77.2");
    EXPECT_GT(created.load(), before);  // through the local server now
    std::filesystem::remove(other_binary);
}

TEST_F(NfsdkNetns, DisablingTheAppClosesItsProxiedFlowsAndAClosedSocketClosesItsTunnel) {
    HeldGame udp("udp", "192.168.77.2", g_world->udp4->port());
    HeldGame tcp("tcp", "192.168.77.2", g_world->tcp4->port());
    ASSERT_EQ(udp.command("echo"), "ok 192.168.77.2");
    ASSERT_EQ(tcp.command("echo"), "ok 192.168.77.2");
    ASSERT_EQ(created.load(), 2);

    set_app_enabled(false);
    EXPECT_EQ(close_reasons(), std::vector<std::string>{"app was disabled"});
    EXPECT_EQ(tcp.command("echo").substr(0, 4), "fail");  // reset by its local port
    EXPECT_TRUE(eventually([&] { return closed.load() == 2; })) << closed.load();

    set_app_enabled(true);
    HeldGame again("udp", "192.168.77.2", g_world->udp4->port());
    ASSERT_EQ(again.command("echo"), "ok 192.168.77.2");
    EXPECT_EQ(again.command("close"), "closed");
    EXPECT_TRUE(eventually([&] { return close_reasons().size() == 2; }));
    EXPECT_EQ(close_reasons().back(), "app socket closed");
}

// The game's carried connection, its app's last, ends with its server's
// reset, and at once the game connects again, a hundred times. Each new
// connection has the four-tuple of a direct connection of this program
// that the same reset ended before any FIN, as a port the kernel hands out
// again can meet the entry connection tracking kept of an earlier
// connection: the kernel files the new SYN under that entry, which the nat
// rule never sees again. The new connection is carried all the same: the
// server sees it come from the relay's port, never from the game's.
TEST_F(NfsdkNetns, AConnectionOpenedAsTheLastClosesIsCarriedOnTheFourTupleOfAResetOne) {
    const ip::tcp::endpoint server(ip::make_address("192.168.77.2"), g_world->tcp4->port());
    HeldGame game("tcp", "192.168.77.2", server.port());
    ASSERT_EQ(game.opened, "ok");
    ASSERT_EQ(game.command("echo"), "ok 192.168.77.2");
    boost::asio::io_context io;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto port = static_cast<std::uint16_t>(20200 + round);  // below the ports the kernel picks
        ip::tcp::socket direct(io);
        direct.open(ip::tcp::v4());
        direct.set_option(ip::tcp::socket::reuse_address(true));
        direct.bind(ip::tcp::endpoint(ip::make_address("192.168.77.1"), port));
        direct.connect(server);
        std::string echo = "direct";
        boost::asio::write(direct, boost::asio::buffer(echo));
        boost::asio::read(direct, boost::asio::buffer(echo));
        const int before = created.load();
        g_world->reset_connections_of(*g_world->tcp4);
        boost::system::error_code ended;
        direct.read_some(boost::asio::buffer(echo), ended);
        ASSERT_EQ(ended, boost::asio::error::connection_reset);
        direct.close();

        ASSERT_EQ(game.command("reconnect-from " + std::to_string(port) + " 5000"), "ok");
        ASSERT_EQ(game.command("echo"), "ok 192.168.77.2");
        const auto peers = g_world->stats_of(*g_world->tcp4).tcp_peer_ports;
        ASSERT_EQ(std::count(peers.begin(), peers.end(), port), 1) << "the game's connection went to its server";
        ASSERT_TRUE(eventually([&] { return created.load() > before; })) << "no tunnel connection was made";
    }
}

// A proxified connect the driver refuses, since an earlier connection's
// connection-tracking entry on its four-tuple cannot be taken away, fails
// at the game with "Connection refused". The client's log names it, beside
// its "-> proxify", with the driver's reason, and it counts as a connection
// that could not start: no tunnel connection, and its block gone. The
// game's next connect is carried.
TEST_F(NfsdkNetns, ADriverRefusalIsLoggedWithItsReasonAndStartsNothing) {
    const ip::tcp::endpoint server(ip::make_address("192.168.77.2"), g_world->tcp4->port());
    HeldGame game("tcp", "192.168.77.2", server.port());
    ASSERT_EQ(game.opened, "ok");
    // Answered, the game's first connection is carried: its tunnel
    // connection counts before the one refused below is looked for.
    ASSERT_EQ(game.command("echo"), "ok 192.168.77.2");
    constexpr std::uint16_t kPort = 20400;  // below the ports the kernel picks
    // A direct connection from the game's next port, which its server
    // resets: its entry stays behind.
    boost::asio::io_context io;
    ip::tcp::socket direct(io);
    direct.open(ip::tcp::v4());
    direct.set_option(ip::tcp::socket::reuse_address(true));
    direct.bind(ip::tcp::endpoint(ip::make_address("192.168.77.1"), kPort));
    direct.connect(server);
    std::string echo = "direct";
    boost::asio::write(direct, boost::asio::buffer(echo));
    boost::asio::read(direct, boost::asio::buffer(echo));
    g_world->reset_connections_of(*g_world->tcp4);
    boost::system::error_code ended;
    direct.read_some(boost::asio::buffer(echo), ended);
    ASSERT_EQ(ended, boost::asio::error::connection_reset);
    direct.close();

    auto log = apps_test::LogCapture::install();
    const int before = created.load();
    nfapi::model::set_conntrack_removal_failure(EPERM);
    const std::string refused = game.command("reconnect-from " + std::to_string(kPort) + " 5000");
    nfapi::model::set_conntrack_removal_failure(0);
    EXPECT_EQ(refused, "fail connect: Connection refused");
    const std::string flow =
        "[TCP] 192.168.77.1:" + std::to_string(kPort) + " -> 192.168.77.2:" + std::to_string(server.port());
    const auto has_line = [&](const std::vector<std::string>& parts) {
        const auto lines = log->lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return std::all_of(parts.begin(), parts.end(),
                               [&](const std::string& part) { return line.find(part) != std::string::npos; });
        });
    };
    EXPECT_TRUE(has_line({flow, "-> proxify"}));
    EXPECT_TRUE(eventually([&] {
        return has_line({"[Proxy] Cannot start TCP-connection: " + flow, "the connect is refused",
                         "connection-tracking entry", std::strerror(EPERM)});
    })) << "no line names the refused connection and the driver's reason";
    EXPECT_EQ(created.load(), before);
    {
        std::shared_lock lock(blocks->tcp_lock);
        EXPECT_EQ(blocks->tcp_blocks.count(TcpControlBlockKey{1, kPort}), 0u) << "the refused connect's block stayed";
    }
    ASSERT_EQ(game.command("reconnect-from " + std::to_string(kPort + 1) + " 5000"), "ok");
    EXPECT_EQ(game.command("echo"), "ok 192.168.77.2");
    EXPECT_TRUE(eventually([&] { return created.load() > before; })) << "the next connect was not carried";
}

// Where the kernel gives no table owners.
class NfsdkNetnsWithoutTableOwners : public NfsdkNetns {
protected:
    void SetUp() override {
        corvane::nftables::set_refused_table_ownership(true);
        NfsdkNetns::SetUp();
    }
    void TearDown() override {
        NfsdkNetns::TearDown();
        corvane::nftables::set_refused_table_ownership(false);
    }
};

// On a kernel without table owners, another program flushes the client's
// ruleset while the game plays (a firewall reload): the driver puts its
// table back, the log says so in one line, and the game's next TCP and UDP
// flows cross the tunnel again, with no proxy error. A table that cannot
// be put back is the driver's error to the proxy, which stops rather than
// go on as if it carried the game.
TEST_F(NfsdkNetnsWithoutTableOwners, RulesetFlushedPutsTheTableBackAndTheGameIsCarriedAgain) {
    auto log = apps_test::LogCapture::install();
    std::vector<ProxyErrorCode> errors;
    QObject::connect(proxy.get(), &ProxyService::specific_error_occurred, proxy.get(),
                     [&errors](ProxyErrorCode code) { errors.push_back(code); });
    const auto put_back_lines = [&] {
        const auto lines = log->lines();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            // The traffic shaper's tables went too, and came back with it.
            return line.find("[Proxy] Nfsdk driver: the table inet corvane-nf and the traffic shaper's tables ip "
                             "and ip6 corvane-pacer were deleted") != std::string::npos &&
                   line.find("they are back") != std::string::npos;
        });
    };
    ASSERT_EQ(corvane_test::run({"nft", "flush", "ruleset"}), 0);
    EXPECT_TRUE(divert_test::eventually([&] { return put_back_lines() > 0; }, std::chrono::seconds(2)))
        << "no line says the table is back";
    for (const auto& args : {std::vector<std::string>{"tcp", "192.168.77.2", std::to_string(g_world->tcp4->port()), "20000"},
                             std::vector<std::string>{"udp", "192.168.77.2", std::to_string(g_world->udp4->port()), "1000", "5"}}) {
        SCOPED_TRACE(args[0]);
        const int before = created.load();
        const auto sessions = relay_sessions();
        EXPECT_EQ(game(args).substr(0, 15), "ok 192.168.77.2");
        EXPECT_GT(created.load(), before) << "the flow did not reach the local server";
        EXPECT_GT(relay_sessions(), sessions) << "the relay saw no session";
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(put_back_lines(), 1);
    EXPECT_TRUE(errors.empty());

    struct Refusal {
        Refusal() {
            corvane::nftables::set_refused_queue_ways(corvane::nftables::kQueueStatement | corvane::nftables::kQueueTarget);
        }
        ~Refusal() { corvane::nftables::set_refused_queue_ways(0); }
    } refusal;
    ASSERT_EQ(corvane_test::run({"nft", "delete", "table", "inet", "corvane-nf"}), 0);
    EXPECT_TRUE(eventually([&] {
        QCoreApplication::processEvents();
        return !errors.empty();
    })) << "the proxy did not hear that the table is lost";
    EXPECT_EQ(errors, std::vector<ProxyErrorCode>{ProxyErrorCode::driver_not_loaded});
}

// A firewall reload while a game plays: eight TCP connections and eight
// UDP flows, each ticking 100 bytes each way every 10 to 20 ms through the
// tunnel, across a flush of the whole ruleset, across another program's
// deletion of the driver's table (refused: the table is the driver's
// own), and across a flush followed by a firewall's own rules that drop
// what comes in unless it belongs to a connection or comes over loopback
// (ufw's shape). Every flow goes on, every byte comes back in order (on an
// emulated machine a UDP flow may lose the datagram or two that a starved
// machine loses anyway), none is reset, none waits long for its echo, and
// none reaches its server but through its relay; a flow the game opens
// afterwards is carried too.
TEST_F(NfsdkNetns, ReloadKeepsCarriedFlowsGoing) {
    const std::string firewall =
        "table inet nfsdk-test-firewall {\n"
        " chain input { type filter hook input priority filter; policy drop;\n"
        "  iif \"lo\" accept\n"
        "  ct state established,related accept\n }\n}\n";
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> commands;
    };
    const Case cases[] = {
        {"nft flush ruleset", {{"nft", "flush", "ruleset"}}},
        {"the driver's table deleted", {{"nft", "delete", "table", "inet", "corvane-nf"}}},
        {"a flush, then a firewall's own rules", {{"nft", "flush", "ruleset"}, {"nft", firewall}}},
    };
    struct RemoveFirewall {
        ~RemoveFirewall() { corvane_test::run({"nft", "delete", "table", "inet", "nfsdk-test-firewall"}); }
    } remove_firewall;
    constexpr int kTcp = 8, kUdp = 8;
    const auto longest_gap = corvane_tests::scaled(std::chrono::milliseconds(200));
    // An emulated machine (tests/time_scale.h) starved for a few hundred
    // milliseconds loses a carried datagram now and then with no change of
    // the ruleset at all (seen with a busy loop in place of the change: one
    // or two of a flow's, in a third of the runs); there a UDP flow may lose
    // that many. A TCP flow's bytes all come back everywhere.
    const bool emulated = corvane_tests::time_scale() > 1.0;
    constexpr std::uint64_t kStarvedLoss = 2;
    const std::string server = "192.168.77.2";
    const std::string tcp_port = std::to_string(g_world->tcp4->port());
    const std::string udp_port = std::to_string(g_world->udp4->port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tcp_before = g_world->stats_of(*g_world->tcp4);
        const auto udp_before = g_world->stats_of(*g_world->udp4);
        const int made = created.load();
        ChildProcess game({CORVANE_TICK_GAME, server, tcp_port, udp_port, std::to_string(kTcp), std::to_string(kUdp)});
        ASSERT_EQ(game.read_line(), "ok");
        ASSERT_TRUE(eventually([&] { return created.load() >= made + kTcp + kUdp; }))
            << created.load() - made << " of " << kTcp + kUdp << " flows reached the local server";
        // Ticking both ways through the tunnel, before and after the change.
        const auto echoed = [&] {
            return g_world->stats_of(*g_world->tcp4).tcp_bytes + g_world->stats_of(*g_world->udp4).udp_bytes;
        };
        const auto ticked = [&](std::uint64_t from) {
            // About half a second of every flow's ticks.
            return eventually([&] { return echoed() >= from + (kTcp + kUdp) * 30 * 100; });
        };
        ASSERT_TRUE(ticked(echoed()));
        for (const auto& command : c.commands) corvane_test::run(command);
        ASSERT_TRUE(ticked(echoed())) << "the flows stopped";
        // A flow opened now is carried as well.
        const int later = created.load();
        {
            ChildProcess next({CORVANE_TICK_GAME, server, tcp_port, udp_port, "1", "1"});
            EXPECT_EQ(next.read_line(), "ok");
            EXPECT_TRUE(eventually([&] { return created.load() >= later + 2; })) << "a new flow was not carried";
            // Its echoes all read before it ends, so that its sockets end
            // with a FIN, never a reset.
            next.write_line("stop");
            for (int line = 0; line < 3; ++line) next.read_line();
            next.write_line("quit");
        }
        game.write_line("stop");
        std::set<std::uint16_t> game_ports;
        long long widest = 0;
        std::uint64_t lost_datagrams = 0;
        for (int i = 0; i < kTcp + kUdp; ++i) {
            const std::string line = game.read_line().value_or("no answer");
            SCOPED_TRACE(line);
            std::istringstream words(line);
            std::string protocol, sent_word, echoed_word, gap_word, state;
            std::uint16_t port = 0;
            std::uint64_t sent = 0, back = 0;
            long long gap = 0;
            words >> protocol >> port >> sent_word >> sent >> echoed_word >> back >> gap_word >> gap >> state;
            game_ports.insert(port);
            EXPECT_EQ(state, "open");
            EXPECT_GT(sent, 0u);
            if (protocol == "udp" && emulated) {
                // Every byte of a datagram that arrives, and at most a
                // starved machine's own losses (see above): a path cut at
                // the change loses every tick after it.
                ASSERT_LE(back, sent);
                EXPECT_LE(sent - back, kStarvedLoss * 100) << "datagrams did not come back";
                lost_datagrams += (sent - back) / 100;
            } else {
                EXPECT_EQ(back, sent) << "bytes did not come back";
            }
            EXPECT_LE(std::chrono::milliseconds(gap), longest_gap) << "a flow waited long for its echo";
            widest = std::max(widest, gap);
        }
        std::printf("%s: the longest wait for an echo %lld ms", c.name, widest);
        if (emulated) std::printf("; %llu datagrams lost", static_cast<unsigned long long>(lost_datagrams));
        std::printf("\n");
        EXPECT_EQ(game.read_line(), "end");
        game.write_line("quit");
        // The servers' peers since the game began: its relays' ports alone.
        const auto tcp_after = g_world->stats_of(*g_world->tcp4);
        const auto udp_after = g_world->stats_of(*g_world->udp4);
        EXPECT_EQ(tcp_after.tcp_resets, tcp_before.tcp_resets) << "a connection was reset at its server";
        for (auto at = tcp_after.tcp_peer_ports.begin() + static_cast<std::ptrdiff_t>(tcp_before.tcp_peer_ports.size());
             at != tcp_after.tcp_peer_ports.end(); ++at) {
            EXPECT_EQ(game_ports.count(*at), 0u) << "a connection went direct from port " << *at;
        }
        for (auto at = udp_after.udp_peer_ports.begin() + static_cast<std::ptrdiff_t>(udp_before.udp_peer_ports.size());
             at != udp_after.udp_peer_ports.end(); ++at) {
            EXPECT_EQ(game_ports.count(*at), 0u) << "a datagram went direct from port " << *at;
        }
        corvane_test::run({"nft", "delete", "table", "inet", "nfsdk-test-firewall"});
    }
}

TEST_F(NfsdkNetns, AGameSwitchedOffHearsItsServerAtOnce) {
    divert_test::expect_echoes_go_on_when_switched_off(
        g_world->udp4->port(), [this] { set_app_enabled(false); }, [this] { return created.load(); });
}

// The game's socket is reset, and so is its carried connection at its server.
TEST_F(NfsdkNetns, SwitchOffResetsTheCarriedConnectionAtItsServer) {
    divert_test::expect_switch_off_resets_carried_tcp(
        g_world->tcp4->port(), [this](bool enabled) { set_app_enabled(enabled); },
        [] { return g_world->stats_of(*g_world->tcp4); }, [this] { return created.load(); });
}

// An upload switched off mid-transfer, with a megabyte queued towards a
// relay on a slow link: its server reads a reset at once.
TEST_F(NfsdkNetns, SwitchOffSendsAnUploadsResetBehindAFullQueue) {
    divert_test::expect_switch_off_resets_an_upload(
        g_world->tcp4->port(), [this](bool enabled) { set_app_enabled(enabled); },
        [] { return g_world->stats_of(*g_world->tcp4); }, [this] { return created.load(); }, *g_world->tunnel->relay);
}

class NfsdkNetnsCdn : public divert_test::WithCdnRedirect<NfsdkNetns> {};

TEST_F(NfsdkNetnsCdn, ConnectGoesToTheTargetAndTheGameSeesTheAddressItAskedFor) {
    const std::string port = std::to_string(g_world->tcp4->port());
    // Nothing is redirected before the game's own lookup teaches the DNS
    // component the CDN's address.
    EXPECT_EQ(cdn.target(), "");
    EXPECT_EQ(game({"resolve", "192.168.77.2", "cdn.example"}), "ok 192.168.77.5");
    ASSERT_EQ(cdn.wait_for_target(), "192.168.77.2");

    auto log = apps_test::LogCapture::install();
    const int before = created.load();
    const auto sessions = relay_sessions();
    // Only 192.168.77.2 serves the port: the echo proves where the connection went.
    EXPECT_EQ(game({"tcp", "192.168.77.5", port, "20000"}), "ok 192.168.77.5 20000");
    EXPECT_EQ(created.load(), before);  // redirected at the connect request, not proxified
    EXPECT_EQ(relay_sessions(), sessions);
    const auto lines = log->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find("Redirected connection [TCP]") != std::string::npos &&
               line.find("192.168.77.5:" + port + " to 192.168.77.2") != std::string::npos;
    }));
}

// A switched-off game that sends nothing, its connection half-closed or
// open, hears at once that the connection is gone.
TEST_F(NfsdkNetns, SwitchOffResetsAHalfClosedGame) {
    divert_test::expect_switch_off_resets_an_idle_game(
        *g_world->tunnel->relay, g_world->tcp4->port(), [this](bool enabled) { set_app_enabled(enabled); },
        [] { return g_world->stats_of(*g_world->tcp4); }, [this] { return created.load(); });
}

// Loopback without ::1, as on a host that turns IPv6 off: the proxy starts
// with the local server listening for IPv4 alone, and the game's IPv4
// connection is carried. Its IPv6 one goes where IPv6 goes on the host.
class NfsdkNetnsWithoutIpv6 : public NfsdkNetns {
protected:
    void SetUp() override {
        if (!g_world->skip.empty()) GTEST_SKIP() << g_world->skip;
        ASSERT_EQ(g_world->failure, "");
        ASSERT_EQ(corvane_test::in_ns(g_world->topology->a, {"ip", "-6", "addr", "del", "::1/128", "dev", "lo"}), 0);
        removed = true;
        NfsdkNetns::SetUp();
    }
    void TearDown() override {
        NfsdkNetns::TearDown();
        if (removed) corvane_test::in_ns(g_world->topology->a, {"ip", "-6", "addr", "add", "::1/128", "dev", "lo"});
    }
    bool removed = false;
};

TEST_F(NfsdkNetnsWithoutIpv6, AGamesIpv4ConnectionIsCarriedWithoutIpv6) {
    int before = created.load();
    EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(g_world->tcp4->port()), "20000"}), "ok 192.168.77.2 20000");
    EXPECT_EQ(created.load(), before + 1) << "the IPv4 connection was not carried";
    before = created.load();
    EXPECT_EQ(game({"tcp", "3fff:77::2", std::to_string(g_world->tcp6->port()), "20000"}), "ok 3fff:77::2 20000");
    EXPECT_EQ(created.load(), before) << "an IPv6 connection reached the local server";
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    corvane::World world;
    corvane::g_world = &world;
    corvane::set_up_world(world);  // before any thread of this process
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = corvane_tests::run_all_tests();
    corvane::tear_down_world(world);
    return result;
}
