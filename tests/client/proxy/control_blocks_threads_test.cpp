// The control blocks under two threads, as in a proxy run: a thread plays
// the NetFilter side (records flows, queues datagrams, refills blocks while
// connections are being created) while the local server serves them and
// closes connections on its own thread. Built in the ThreadSanitizer build
// only (scripts/sanitize thread).

#include <gtest/gtest.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>

#include <arpa/inet.h>

#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include "client/app/client_base.h"
#include "client/apps/app.h"
#include "client/proxy/local_server.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/scripted_core.h"

namespace proxy_test {
namespace {

using namespace corvane;
namespace ip = boost::asio::ip;

TEST(ControlBlocksThreads, TheDiversionSideAndTheServerShareTheBlocks) {
    apps_test::FakeHost host;
    App app(apps_test::AppBuilder(7).fs({10}).rules("proxify { file: game.exe; }").build(), nullptr, nullptr);
    app.set_static_fs(10);
    app.set_udp_connection_routes(0, 1);
    app.enable();
    const auto rule = app.rules->front();
    ScriptedCore::reset();

    auto base = std::make_shared<ClientBase>();
    auto& io = base->io_context();
    auto pcbs = std::make_shared<ProtocolControlBlocks>();
    LocalServerEnvironment environment;
    environment.client_base = base;
    environment.core = ScriptedCore::calls();
    auto server = std::make_shared<LocalServer>(DivertDriver::nfsdk, pcbs, environment);
    std::atomic<int> created{0};
    server->connection_created_hook = [&](auto) { ++created; };
    server->connection_close_initiated_hook = [](auto) {};
    server->connection_closed_hook = [](auto) {};
    server->connection_rejected_hook = [](auto, const char*) {};
    server->high_rtt_hook = [] {};
    server->start();
    auto work = boost::asio::make_work_guard(io);
    std::thread io_thread([&] { io.run(); });

    constexpr int kFlows = 8;
    constexpr int kRounds = 300;
    auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{1, L"game.exe", {}});
    std::thread diversion([&] {
        for (int round = 0; round < kRounds; ++round) {
            for (int flow = 0; flow < kFlows; ++flow) {
                const auto port = static_cast<std::uint16_t>(40000 + flow);
                const ProxyConn conn(17, port, 3478, ip::make_address("127.0.0.1"), ip::make_address("10.0.0.1"));
                pcbs->refill_udp_block({port, conn.dst_addr}, &app, conn, owner, rule);
                {
                    std::unique_lock lock(pcbs->tcp_lock);
                    auto& block = pcbs->tcp_blocks[{1, port}];
                    block.app = &app;
                    block.conn = conn;
                    block.state = round % 6;
                }
                sockaddr_in remote{};
                remote.sin_family = 2;
                remote.sin_port = htons(3478);
                remote.sin_addr.s_addr = htonl(0x0A000001);
                unsigned char address[28] = {};
                std::memcpy(address, &remote, sizeof(remote));
                const char payload[4] = {'d', 'a', 't', 'a'};
                pcbs->queue_upstream(QueuedDatagramPtr(QueuedDatagram::make(4, port, address, 28, payload, 4)),
                                     [&](std::function<void()> f) { boost::asio::post(io, std::move(f)); });
            }
            if (round % 50 == 49) {
                // The server side closes every connection now and then.
                std::promise<void> closed;
                boost::asio::post(io, [&] {
                    for (const auto& [d, text] : std::map<libcorvane::BridgePoolDescriptor, std::string>(
                             ScriptedCore::instance().initial_data)) {
                        ScriptedCore::calls().close_connection(nullptr, d, "test");
                    }
                    closed.set_value();
                });
                closed.get_future().wait();
            }
        }
    });
    diversion.join();
    std::promise<void> drained;
    boost::asio::post(io, [&] { drained.set_value(); });
    drained.get_future().wait();
    server->stop();
    work.reset();
    io_thread.join();
    EXPECT_GE(created.load(), kFlows);
    std::lock_guard lock(pcbs->udp_mutex);
    EXPECT_LE(pcbs->udp_blocks.size(), static_cast<std::size_t>(kFlows));
}

}  // namespace
}  // namespace proxy_test
