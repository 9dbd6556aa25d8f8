// Game flows through the local server and the real core library (the
// program's shared one) on a signed-in ClientBase, across the relay
// stand-in to its echo servers and back, on both diversion back-ends. The
// test plays the diversion side: it records the flows in the control blocks
// and connects or sends from the game's own port, or feeds the NetFilter
// queue.

#include <gtest/gtest.h>

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <arpa/inet.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <thread>

#include "client/apps/app.h"
#include "client/proxy/local_server.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/tunnel_environment.h"

namespace proxy_test {

using namespace corvane;
namespace {

using namespace std::chrono_literals;
using corvane::LocalServer;
namespace ip = boost::asio::ip;

TunnelEnvironment* g_env = nullptr;

// The library's flow-control calls as the local server makes and receives
// them, counted on their way through.
struct FlowControlCounts {
    std::mutex mutex;
    std::condition_variable changed;
    int suspensions = 0, pauses = 0, resumes = 0;

    void count(int& counter) {
        std::lock_guard lock(mutex);
        ++counter;
        changed.notify_all();
    }
    bool wait_for(const int& counter) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return counter > 0; });
    }
    void reset() {
        std::lock_guard lock(mutex);
        suspensions = pauses = resumes = 0;
    }
};
FlowControlCounts g_flow;
void (*g_buffer_state)(libcorvane::BridgePoolDescriptor, bool) = nullptr;

int counted_suspend(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor descriptor, int ms) {
    g_flow.count(g_flow.suspensions);
    return corvane_suspend_downstream(base, descriptor, ms);
}

void counted_buffer_state(libcorvane::BridgePoolDescriptor descriptor, bool ready) {
    g_flow.count(ready ? g_flow.resumes : g_flow.pauses);
    g_buffer_state(descriptor, ready);
}

// What the hooks saw, from the core I/O thread.
struct HookLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<corvane::Connection>> created;

    void add(const std::string& e, const std::shared_ptr<corvane::Connection>& c) {
        std::lock_guard lock(mutex);
        events.push_back(e + " #" + std::to_string(c->descriptor));
        if (e == "created") created.push_back(c);
        changed.notify_all();
    }
    bool wait(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, done);
    }
};

class LocalServerTunnelTest : public ::testing::TestWithParam<DivertDriver> {
public:
    static void SetUpTestSuite() { g_env = new TunnelEnvironment(); }
    static void TearDownTestSuite() {
        delete g_env;
        g_env = nullptr;
    }

    void SetUp() override {
        ASSERT_EQ(g_env->failure(), "");
        log = apps_test::LogCapture::install();
        nfapi::fake::reset();
        app = std::make_unique<App>(apps_test::AppBuilder(TunnelEnvironment::kApp, "Game 1")
                                        .fs({TunnelEnvironment::kFinalServer})
                                        .rules("proxify { file: game.exe; }")
                                        .build(),
                                    nullptr, nullptr);
        app->set_static_fs(TunnelEnvironment::kFinalServer);
        app->set_tcp_connection_routes(1, 0);
        app->set_udp_connection_routes(0, 1);
        app->enable();
        rule = app->rules->front();
        corvane::LocalServerEnvironment environment;
        environment.client_base = g_env->base;
        environment.core.suspend_downstream = &counted_suspend;
        server = std::make_shared<LocalServer>(GetParam(), pcbs, environment);
        server->connection_created_hook = [this](const auto& c) { hooks.add("created", c); };
        server->connection_close_initiated_hook = [this](const auto& c) { hooks.add("close initiated", c); };
        server->connection_closed_hook = [this](const auto& c) { hooks.add("closed", c); };
        server->connection_rejected_hook = [this](const auto& c, const char* reason) { hooks.add(std::string("rejected ") + reason, c); };
        server->high_rtt_hook = [] {};
        ports = server->start();
        g_flow.reset();
        g_env->base->post_and_wait([] {
            g_buffer_state = corvane_callback_connection_upstream_buffer_state_changed;
            corvane_callback_connection_upstream_buffer_state_changed = &counted_buffer_state;
        });
    }

    void TearDown() override {
        if (server) {
            server->stop();
            hooks.wait([&] {
                return std::count_if(hooks.events.begin(), hooks.events.end(),
                                     [](const auto& e) { return e.rfind("closed", 0) == 0; }) ==
                       static_cast<long>(hooks.created.size());
            });
        }
    }

    // Returns the key it filed the block under.
    TcpControlBlockKey record_tcp(std::uint16_t game_port, std::uint16_t destination_port) {
        corvane::TcpControlBlock block;
        block.app = app.get();
        block.conn = ProxyConn(6, game_port, destination_port, ip::make_address("127.0.0.1"),
                               ip::make_address("127.0.0.1"));
        block.owner = std::make_shared<corvane::ProxyConnOwner>(corvane::ProxyConnOwner{4242, L"game.exe", {}});
        block.rule = rule;
        std::unique_lock lock(pcbs->tcp_lock);
        const auto key = TcpControlBlockKey::of(GetParam(), block.conn);
        pcbs->tcp_blocks[key] = block;
        return key;
    }

    void record_udp(std::uint16_t game_port, std::uint16_t destination_port,
                    const std::function<void(corvane::UdpControlBlock&)>& fill = {}) {
        const ProxyConn conn(17, game_port, destination_port, ip::make_address("127.0.0.1"),
                             ip::make_address("127.0.0.1"));
        auto owner = std::make_shared<corvane::ProxyConnOwner>(corvane::ProxyConnOwner{4242, L"game.exe", {}});
        pcbs->refill_udp_block({game_port, ip::make_address("127.0.0.1")}, app.get(), conn, owner, rule, fill);
    }

    apps_test::FakeHost host;
    std::shared_ptr<apps_test::LogCapture> log;
    std::unique_ptr<App> app;
    std::shared_ptr<ProxyRule> rule;
    std::shared_ptr<corvane::ProtocolControlBlocks> pcbs = std::make_shared<corvane::ProtocolControlBlocks>();
    std::shared_ptr<LocalServer> server;
    std::tuple<std::uint16_t, std::uint16_t, std::uint16_t> ports;
    HookLog hooks;
    boost::asio::io_context game_io;
};

std::string pattern(std::size_t size, unsigned seed) {
    std::string data(size, '\0');
    std::mt19937 random(seed);
    for (auto& c : data) c = static_cast<char>(random());
    return data;
}

TEST_P(LocalServerTunnelTest, TenMegabytesEachWayComeBackInOrder) {
    ip::tcp::socket game(game_io);
    game.open(ip::tcp::v4());
    game.bind({ip::make_address("127.0.0.1"), 0});
    record_tcp(game.local_endpoint().port(), g_env->echo->tcp_port());
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});

    const std::string data = pattern(10 * 1024 * 1024, 7);
    std::thread writer([&] { boost::asio::write(game, boost::asio::buffer(data)); });
    std::string back(data.size(), '\0');
    boost::system::error_code error;
    boost::asio::read(game, boost::asio::buffer(back), error);
    writer.join();
    ASSERT_FALSE(error) << error.message();
    EXPECT_TRUE(back == data) << "the bytes differ";
    ASSERT_EQ(hooks.created.size(), 1u);
    EXPECT_EQ(hooks.created[0]->upstream_bytes, data.size());
    EXPECT_EQ(hooks.created[0]->downstream_bytes, data.size());
    // Asked while the flow is open: the relay forgets a session on its
    // next tick once both ends have closed.
    const auto snapshot = g_env->relay->snapshot();
    ASSERT_FALSE(snapshot.sessions.empty());
    EXPECT_EQ(snapshot.sessions.back().process.name, "game.exe");

    // The game's FIN reaches the echo server, whose FIN comes back as the end of the stream.
    game.shutdown(ip::tcp::socket::shutdown_send);
    char byte;
    game.read_some(boost::asio::buffer(&byte, 1), error);
    EXPECT_EQ(error, boost::asio::error::eof);
}

TEST_P(LocalServerTunnelTest, TenThousandDatagramsComeBack) {
    const std::uint32_t count = 10000;
    const std::size_t window = 32;
    std::vector<char> answered(count, 0);
    std::uint32_t back = 0;
    std::function<void(std::uint32_t)> send;
    std::function<void()> collect;
    std::optional<ip::udp::socket> game;
    const std::uint16_t game_port = 50123;
    if (GetParam() == DivertDriver::winpkf) {
        game.emplace(game_io, ip::udp::endpoint(ip::make_address("127.0.0.1"), 0));
        record_udp(game->local_endpoint().port(), g_env->echo->udp_port());
        game->non_blocking(true);
        send = [&](std::uint32_t n) {
            std::string datagram(200, 'u');
            std::memcpy(datagram.data(), &n, 4);
            game->send_to(boost::asio::buffer(datagram), {ip::make_address("127.0.0.1"), std::get<2>(ports)});
        };
        collect = [&] {
            char buffer[2048];
            boost::system::error_code error;
            while (std::size_t n = game->receive(boost::asio::buffer(buffer), 0, error)) {
                std::uint32_t number = 0;
                std::memcpy(&number, buffer, 4);
                if (n == 200 && number < count && answered[number] == 0) {
                    answered[number] = 1;
                    ++back;
                }
            }
        };
    } else {
        record_udp(game_port, g_env->echo->udp_port(), [](corvane::UdpControlBlock& block) { block.endpoint_id = 99; });
        sockaddr_in remote{};
        remote.sin_family = nfapi::NF_AF_INET;
        remote.sin_port = htons(g_env->echo->udp_port());
        remote.sin_addr.s_addr = htonl(0x7F000001);
        send = [&, remote](std::uint32_t n) {
            std::string datagram(200, 'u');
            std::memcpy(datagram.data(), &n, 4);
            unsigned char address[28] = {};
            std::memcpy(address, &remote, sizeof(remote));
            auto* d = corvane::QueuedDatagram::make(4, game_port, address, sizeof(address), datagram.data(), 200);
            pcbs->queue_upstream(corvane::QueuedDatagramPtr(d), [](std::function<void()> f) {
                boost::asio::post(g_env->base->io_context(), std::move(f));
            });
        };
        collect = [&] {
            for (const auto& posted : nfapi::fake::take_posted_receives()) {
                std::uint32_t number = 0;
                std::memcpy(&number, posted.data.data(), 4);
                if (posted.id == 99 && number < count && answered[number] == 0) {
                    answered[number] = 1;
                    ++back;
                }
            }
        };
    }
    // At most `window` in flight; one unanswered for 200 ms counts as lost.
    using Clock = std::chrono::steady_clock;
    std::deque<std::pair<std::uint32_t, Clock::time_point>> in_flight;
    std::uint32_t next = 0;
    const auto deadline = Clock::now() + 60s;
    while ((next < count || !in_flight.empty()) && Clock::now() < deadline) {
        collect();
        const auto now = Clock::now();
        while (!in_flight.empty() && (answered[in_flight.front().first] != 0 || now - in_flight.front().second > 200ms)) {
            in_flight.pop_front();
        }
        while (next < count && in_flight.size() < window) {
            send(next);
            in_flight.emplace_back(next++, Clock::now());
        }
        std::this_thread::sleep_for(100us);
    }
    collect();
    EXPECT_EQ(back, count);
    if (back != count) {
        ADD_FAILURE() << "posted " << nfapi::fake::posted_receives().size() << " down "
                      << (hooks.created.empty() ? 0 : hooks.created[0]->downstream_bytes.load()) << " up "
                      << (hooks.created.empty() ? 0 : hooks.created[0]->upstream_bytes.load());
        for (const auto& line : log->lines_up_to(4)) ADD_FAILURE() << line;
    }
    ASSERT_EQ(hooks.created.size(), 1u);
    EXPECT_EQ(hooks.created[0]->protocol, corvane::Connection::kUdp);
    // The tunnel's counts reach the connection on its next tick: every
    // datagram each way, none lost on the clean link.
    const corvane::PacketCounts all{2 * count, 0};
    const auto counted = Clock::now() + 10s;
    while (hooks.created[0]->packetCounts() != all && Clock::now() < counted) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(hooks.created[0]->packetCounts(), all);
}

// Both kinds of flow control through the real library: confirmations the
// relay holds back leave more than 100 packets unconfirmed, which pauses
// reading from the game until they arrive; a game that does not read makes
// the server queue downstream and suspend it by the queue's length. Every
// byte still comes back in order.
TEST_P(LocalServerTunnelTest, FlowControlPausesAndSuspendsWithoutLoss) {
    relay_standin::FaultKnobs slow;
    slow.delay = std::chrono::milliseconds(150);
    g_env->relay->set_all_faults(slow);
    struct Restore {
        ~Restore() { g_env->relay->set_all_faults({}); }
    } restore;

    ip::tcp::socket game(game_io);
    game.open(ip::tcp::v4());
    // A small receive window fills at once while the game does not read.
    game.set_option(boost::asio::socket_base::receive_buffer_size(4096));
    game.bind({ip::make_address("127.0.0.1"), 0});
    record_tcp(game.local_endpoint().port(), g_env->echo->tcp_port());
    game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});

    const std::string data = pattern(8 * 1024 * 1024, 11);
    std::thread writer([&] { boost::asio::write(game, boost::asio::buffer(data)); });
    EXPECT_TRUE(g_flow.wait_for(g_flow.pauses)) << "reading was never paused";
    EXPECT_TRUE(g_flow.wait_for(g_flow.suspensions)) << "downstream was never suspended";

    std::string back(data.size(), '\0');
    boost::system::error_code error;
    boost::asio::read(game, boost::asio::buffer(back), error);
    writer.join();
    ASSERT_FALSE(error) << error.message();
    EXPECT_TRUE(back == data) << "the bytes differ";
    {
        std::lock_guard lock(g_flow.mutex);
        EXPECT_EQ(g_flow.resumes, g_flow.pauses) << "a pause was never lifted";
    }
    ASSERT_EQ(hooks.created.size(), 1u);
    EXPECT_EQ(hooks.created[0]->upstream_bytes, data.size());
    EXPECT_EQ(hooks.created[0]->downstream_bytes, data.size());
}

// What the relay's session shows of the args each app state builds.
TEST_P(LocalServerTunnelTest, TheRelaySessionCarriesTheAppsChoices) {
    struct Case {
        const char* name;
        const char* rules;
        std::function<void(App&)> choose;
        std::size_t tcp_legs, udp_legs;
    };
    const std::vector<Case> cases = {
        {"static final server", "proxify { file: game.exe; }",
         [](App& a) { a.set_static_fs(TunnelEnvironment::kFinalServer); }, 1, 0},
        {"automatic search", "proxify { file: game.exe; }", [](App& a) { a.set_dynamic_fs_continent(0); }, 1, 0},
        {"rule routes", "proxify via 1 tcp and 1 udp { file: game.exe; }",
         [](App& a) { a.set_static_fs(TunnelEnvironment::kFinalServer); }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App subject(apps_test::AppBuilder(TunnelEnvironment::kApp, "Game 1")
                        .fs({TunnelEnvironment::kFinalServer})
                        .rules(c.rules)
                        .build(),
                    nullptr, nullptr);
        subject.set_tcp_connection_routes(1, 0);
        c.choose(subject);
        subject.enable();
        ip::tcp::socket game(game_io);
        game.open(ip::tcp::v4());
        game.bind({ip::make_address("127.0.0.1"), 0});
        const auto port = game.local_endpoint().port();
        const auto key = record_tcp(port, g_env->echo->tcp_port());
        {
            std::unique_lock lock(pcbs->tcp_lock);
            pcbs->tcp_blocks[key].app = &subject;
            pcbs->tcp_blocks[key].rule = subject.rules->front();
        }
        std::vector<relay_standin::Gid> before;
        for (const auto& known : g_env->relay->snapshot().sessions) before.push_back(known.request.gid);
        game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
        boost::asio::write(game, boost::asio::buffer(std::string("ping")));
        std::string back(4, '\0');
        boost::asio::read(game, boost::asio::buffer(back));
        EXPECT_EQ(back, "ping");
        auto is_fresh = [&](const relay_standin::SessionInfo& known) {
            return std::find(before.begin(), before.end(), known.request.gid) == before.end();
        };
        auto legs_of = [](const relay_standin::SessionInfo& session) {
            const auto tcp = static_cast<std::size_t>(
                std::count_if(session.legs.begin(), session.legs.end(), [](const auto& leg) { return leg.tcp; }));
            return std::make_pair(tcp, session.legs.size() - tcp);
        };
        // Every leg joins at the start; wait until the last has registered.
        g_env->relay->wait_until(
            [&](const relay_standin::RelaySnapshot& s) {
                return std::any_of(s.sessions.begin(), s.sessions.end(), [&](const auto& known) {
                    return is_fresh(known) && legs_of(known) == std::make_pair(c.tcp_legs, c.udp_legs);
                });
            },
            std::chrono::seconds(5));
        const auto snapshot = g_env->relay->snapshot();
        const auto fresh = std::find_if(snapshot.sessions.begin(), snapshot.sessions.end(), is_fresh);
        ASSERT_NE(fresh, snapshot.sessions.end());
        const auto& session = *fresh;
        EXPECT_EQ(session.request.fs_alias, "fs-alias-10");
        EXPECT_EQ(session.request.destination, ip::make_address("127.0.0.1"));
        EXPECT_EQ(session.request.port, g_env->echo->tcp_port());
        EXPECT_FALSE(session.request.udp());
        EXPECT_EQ(session.process.name, "game.exe");
        EXPECT_EQ(legs_of(session), std::make_pair(c.tcp_legs, c.udp_legs));
        game.close();
    }
}

// The real library's refusals reach the log with their own text: too many
// routes at creation, and at the start a pool that found no bridge, because
// the app's rules give no route numbers (no default rule), with that cause.
TEST_P(LocalServerTunnelTest, TheLibrarysRefusalIsLoggedAndTheGameDropped) {
    struct Case {
        const char* name;
        const char* rules;
        std::string line;
    };
    const Case cases[] = {
        {"too many routes", "proxify via 3 tcp and 2 udp { file: game.exe; }",
         "0:[Proxy] Cannot create TCP-connection: Exceeded total allowed number of routes to use"},
        {"no route numbers", "proxify { file: game.exe; }",
         "0:[Proxy] Cannot start TCP-connection: No bridge socket available (app #" +
             std::to_string(TunnelEnvironment::kApp) +
             " \"Game 1\": its proxy rules give no TCP/UDP bridges or routes to use)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App refused(apps_test::AppBuilder(TunnelEnvironment::kApp, "Game 1")
                        .fs({TunnelEnvironment::kFinalServer})
                        .rules(c.rules)
                        .build(),
                    nullptr, nullptr);
        refused.set_static_fs(TunnelEnvironment::kFinalServer);
        refused.enable();
        ip::tcp::socket game(game_io);
        game.open(ip::tcp::v4());
        game.bind({ip::make_address("127.0.0.1"), 0});
        const auto key = record_tcp(game.local_endpoint().port(), g_env->echo->tcp_port());
        {
            std::unique_lock lock(pcbs->tcp_lock);
            auto& block = pcbs->tcp_blocks[key];
            block.app = &refused;
            block.rule = refused.rules->front();
        }
        game.connect({ip::make_address("127.0.0.1"), std::get<0>(ports)});
        char byte;
        boost::system::error_code error;
        game.read_some(boost::asio::buffer(&byte, 1), error);
        EXPECT_TRUE(error == boost::asio::error::eof || error == boost::asio::error::connection_reset)
            << error.message();
        EXPECT_TRUE(log->contains(c.line)) << c.line;
        EXPECT_TRUE(hooks.created.empty());
        // The connection the failed start made is gone before its app is.
        std::size_t left = 1;
        for (int i = 0; i < 500 && left != 0; ++i) {
            g_env->base->post_and_wait([&] { left = server->connection_count(); });
            if (left != 0) std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(left, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, LocalServerTunnelTest,
                         ::testing::Values(DivertDriver::winpkf, DivertDriver::nfsdk),
                         [](const auto& info) { return info.param == DivertDriver::winpkf ? "PacketFilter" : "NetFilter"; });

}  // namespace
}  // namespace proxy_test
