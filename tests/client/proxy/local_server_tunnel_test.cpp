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
        server = std::make_shared<LocalServer>(GetParam(), pcbs, environment);
        server->connection_created_hook = [this](const auto& c) { hooks.add("created", c); };
        server->connection_close_initiated_hook = [this](const auto& c) { hooks.add("close initiated", c); };
        server->connection_closed_hook = [this](const auto& c) { hooks.add("closed", c); };
        server->connection_rejected_hook = [this](const auto& c, const char* reason) { hooks.add(std::string("rejected ") + reason, c); };
        server->high_rtt_hook = [] {};
        ports = server->start();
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

    void record_tcp(std::uint16_t game_port, std::uint16_t destination_port) {
        corvane::TcpControlBlock block;
        block.app = app.get();
        block.conn = ProxyConn(6, game_port, destination_port, ip::make_address("127.0.0.1"),
                               ip::make_address("127.0.0.1"));
        block.owner = std::make_shared<corvane::ProxyConnOwner>(corvane::ProxyConnOwner{4242, L"game.exe", {}});
        block.rule = rule;
        std::unique_lock lock(pcbs->tcp_lock);
        pcbs->tcp_blocks[{1, game_port}] = block;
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

    // The game's FIN reaches the echo server, whose FIN comes back as the end of the stream.
    game.shutdown(ip::tcp::socket::shutdown_send);
    char byte;
    game.read_some(boost::asio::buffer(&byte, 1), error);
    EXPECT_EQ(error, boost::asio::error::eof);
    const auto snapshot = g_env->relay->snapshot();
    ASSERT_FALSE(snapshot.sessions.empty());
    EXPECT_EQ(snapshot.sessions.back().process.name, "game.exe");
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
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, LocalServerTunnelTest,
                         ::testing::Values(DivertDriver::winpkf, DivertDriver::nfsdk),
                         [](const auto& info) { return info.param == DivertDriver::winpkf ? "PacketFilter" : "NetFilter"; });

}  // namespace
}  // namespace proxy_test
