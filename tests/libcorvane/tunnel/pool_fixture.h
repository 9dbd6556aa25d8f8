#pragma once
// A bridge pool on the test's io_context, its routes leading to scripted
// bridges (IDs 1 to 3) and its time on the manual clock.

#include <gtest/gtest.h>

#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/pool_log.h"
#include "tests/libcorvane/tunnel/pool_test_support.h"
#include "tests/libcorvane/tunnel/scripted_bridge.h"
#include "tests/standins/relay/messages.h"
#include "tests/standins/relay/setup_request.h"

namespace libcorvane::test {

namespace wire = relay_standin::wire;

// A TCP port nothing listens on, IPv4 and IPv6: a connect to it is refused.
inline std::uint16_t refusing_port(boost::asio::io_context& io) {
    boost::asio::ip::tcp::acceptor any(io, boost::asio::ip::tcp::endpoint(boost::asio::ip::tcp::v6(), 0));
    return any.local_endpoint().port();
}

class PoolFixture : public ::testing::Test {
protected:
    PoolFixture() {
        for (std::uint32_t id = 1; id <= 3; ++id) {
            network->bridges[id] = make_bridge(id, bridges[id - 1]->tcp_port(), bridges[id - 1]->udp_port(), false);
        }
        network->finals[5] = make_final_server(5, "fs-alias-5");
        publish_apps_and_user({app});
    }
    ~PoolFixture() override {
        for (auto& pool : pools) {
            pool->close("test over");
        }
        io.restart();
        io.poll();
    }

    std::shared_ptr<BridgePool> make_pool(std::uint32_t protocol, std::uint8_t tcp_routes, std::uint8_t udp_routes) {
        Error error;
        auto pool = std::make_shared<BridgePool>(
            io, ++next_descriptor, network, app, nullptr, protocol,
            BridgePool::Routes{tcp_routes, udp_routes, 0, 0}, network->finals[5], ipv4_address(0x7F000001), 7777,
            ManualClock::now(), error, std::make_shared<ProcessInformation>(ProcessInformation{"game.exe", 4242}),
            &ManualClock::now);
        EXPECT_TRUE(error.ok()) << error.message();
        pools.push_back(pool);
        return pool;
    }

    // Starts the pool and waits until every socket has sent its set-up
    // request and process information.
    void start(const std::shared_ptr<BridgePool>& pool, const void* payload = nullptr, std::size_t size = 0) {
        for (auto& b : bridges) {
            b->received.clear();
            b->close_tcp();
        }
        ASSERT_EQ(pool->start(payload, size), kSuccess);
        ASSERT_TRUE(run_until(io, [&] {
            std::size_t done = 0;
            for (const auto& b : bridges) {
                done += b->count(wire::kProcessInformation);
            }
            return done == pool->sockets().size();
        }));
    }

    // A TCP connection with a TCP route (bridge 1) and a UDP route (bridge
    // 2) whose bridges both took the set-up request; the UDP bridge accepted,
    // the TCP bridge only when `tcp_accepted`, else it has not answered yet.
    std::shared_ptr<BridgePool> started_over_tcp_and_udp(bool tcp_accepted) {
        network->set_routes({route(1), route(2)});
        auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
        start(pool);
        if (tcp_accepted) {
            bridges[0]->send(relay_standin::connection_response(bridges[0]->gid(), 2));
        }
        bridges[1]->send(relay_standin::connection_response(bridges[1]->gid(), 2));
        EXPECT_TRUE(run_until(io, [&] {
            return pool->sockets()[1]->has(BridgePoolSocket::kAccepted) &&
                   pool->sockets()[0]->has(BridgePoolSocket::kAccepted) == tcp_accepted;
        }));
        return pool;
    }

    // A data packet from a bridge over its socket of the pool.
    void send_data(ScriptedBridge& bridge, std::uint64_t number, const std::string& payload, bool confirm = true) {
        bridge.send(relay_standin::data_packet(
            bridge.gid(), number, {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()}, confirm));
    }

    // A keep-alive the bridge asks for, answered: what the bridge sent
    // before it has been read, and what the pool sent that socket before
    // its answer has arrived.
    void keep_alive_round_trip(ScriptedBridge& bridge) {
        const std::size_t answered = bridge.count(wire::kKeepAliveResponse);
        bridge.send(relay_standin::bare_session_message(wire::kKeepAliveRequest, bridge.gid()));
        ASSERT_TRUE(run_until(io, [&] { return bridge.count(wire::kKeepAliveResponse) > answered; }));
    }

    // Lets messages travel; loopback needs no more than a few turns.
    void settle() {
        for (int i = 0; i < 20; ++i) {
            io.restart();
            io.run_for(std::chrono::milliseconds(1));
        }
    }

    std::size_t payload_size(const ScriptedBridge::Received& r) const {
        const auto payload = wire::find_field(r.bytes, wire::kPayload);
        return payload ? payload->size() : 0;
    }
    std::uint64_t number_of(const ScriptedBridge::Received& r, std::uint32_t field) const {
        const auto value = wire::find_field(r.bytes, field);
        return value ? wire::to_uint(*value, 8) : 0;
    }

    boost::asio::io_context io;
    std::vector<std::unique_ptr<ScriptedBridge>> bridges = [this] {
        std::vector<std::unique_ptr<ScriptedBridge>> v;
        for (int i = 0; i < 3; ++i) {
            v.push_back(std::make_unique<ScriptedBridge>(io));
        }
        return v;
    }();
    std::shared_ptr<FixedNetwork> network = std::make_shared<FixedNetwork>();
    std::shared_ptr<App> app = make_app(7);
    HostRecorder host;
    CapturedLog log;
    std::vector<std::shared_ptr<BridgePool>> pools;
    static inline BridgePoolDescriptor next_descriptor = 1000;
};

}  // namespace libcorvane::test
