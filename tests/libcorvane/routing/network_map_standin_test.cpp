// The network map pinging the relay stand-in's bridges on loopback, driven
// through the library's exports: background steps, and route ping sessions
// from several interfaces (127.0.0.2 and up play extra network interfaces).
// The ICMP case needs raw sockets and skips without root.

#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

#include "libcorvane/api/route_queries.h"
#include "libcorvane/routing/bridge_ping.h"
#include "libcorvane/routing/local_endpoint_cache.h"
#include "libcorvane/routing/ping_routes.h"
#include "tests/libcorvane/routing/ping_routes_recorder.h"
#include "tests/libcorvane/routing/routing_test_support.h"
#include "tests/standins/relay/relay_standin.h"

namespace libcorvane {
namespace {

using namespace std::chrono_literals;
using test::InitialDataBuilder;
using test::PingRoutesRecorder;
using test::ScopedPingProtocols;

constexpr int kBridges = 3;

class NetworkMapStandinTest : public ::testing::Test {
protected:
    NetworkMapStandinTest() : relay(config()) {}

    static relay_standin::RelayConfig config() {
        relay_standin::RelayConfig c;
        c.bridges = relay_standin::make_bridges(kBridges);
        return c;
    }

    void SetUp() override {
        InitialDataBuilder data;
        for (const auto& bridge : relay.bridges()) {
            auto& message = data.bridge(static_cast<int>(bridge.id), bridge.ipv4.to_string());
            message.set_ipv6("::1");
            message.set_tcp_port(bridge.tcp_port);
            message.set_udp_port(bridge.udp_port);
        }
        map = test::make_network_map(io, data.decode());
        publish_network_map(map);
    }

    void TearDown() override {
        publish_network_map(nullptr);
        exchange_background_routes_updating(false);
        clear_local_endpoint_cache();
    }

    static DualStackPing client_ping(std::uint32_t interface, std::uint32_t bridge) {
        DualStackPing ping;
        const Error error = get_ping_from_client_to_bridge(NetworkInterfaceID{interface}, BridgeServerID{bridge}, ping);
        EXPECT_TRUE(error.ok()) << "interface " << interface << ", bridge " << bridge << ": " << error.message();
        return ping;
    }

    static void expect_both_families(const DualStackPing& ping) {
        ASSERT_TRUE(ping.ipv4);
        ASSERT_TRUE(ping.ipv6);
        EXPECT_LT(*ping.ipv4, 1000);
        EXPECT_LT(*ping.ipv6, 1000);
    }

    boost::asio::io_context io;
    relay_standin::RelayStandin relay;
    std::shared_ptr<NetworkMap> map;
};

TEST_F(NetworkMapStandinTest, BackgroundStepsPingTheBridgesOverTcpAndUdp) {
    ScopedPingProtocols protocols(UpperPingProtocols::kTcpAndUdp);
    exchange_background_routes_updating(true);
    map->set_remote_pings_requester([] { return 0; });
    map->start_background_pinging();
    auto now = NetworkMap::Clock::now();
    for (int step = 1; step < kBridges; ++step) {
        ASSERT_TRUE(test::run_until(io, [&] { return !map->find_bridge_server(BridgeServerID{std::uint32_t(step)})->pings.empty(); }));
        now += NetworkMap::kBackgroundStepInterval;
        map->on_timer_tick(now);
    }
    ASSERT_TRUE(test::run_until(io, [&] { return !map->find_bridge_server(BridgeServerID{kBridges})->pings.empty(); }));

    for (std::uint32_t bridge = 1; bridge <= kBridges; ++bridge) {
        expect_both_families(client_ping(0, bridge));
    }
    const auto snapshot = relay.snapshot();
    for (std::uint32_t bridge = 1; bridge <= kBridges; ++bridge) {
        // Five pingers a step, each with a TCP and a UDP ping per family.
        EXPECT_EQ(snapshot.bridge(bridge)->tcp_pings, 10u) << bridge;
        EXPECT_EQ(snapshot.bridge(bridge)->udp_pings, 10u) << bridge;
    }
}

TEST_F(NetworkMapStandinTest, RoutePingSessionCoversEveryInterface) {
    ScopedPingProtocols protocols(UpperPingProtocols::kTcpAndUdp);
    ASSERT_TRUE(set_multi_internet_interfaces({test::interface_with_ipv4(2, "127.0.0.2"),
                                               test::interface_with_ipv4(3, "127.0.0.3"),
                                               test::interface_with_ipv4(4, "127.0.0.4")})
                    .ok());
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.pings_per_connection = 3;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    EXPECT_EQ(recorder.ranges[0], std::uint64_t{kBridges});
    EXPECT_EQ(recorder.ranges[1], 3u);  // three interfaces, one experiment each
    EXPECT_EQ(recorder.ranges[2], 20u);
    ASSERT_TRUE(test::run_until(io, [&] { return recorder.done > 0; }, 10s));

    EXPECT_EQ(recorder.status, 0);
    EXPECT_EQ(recorder.statistic.total, 9u);
    EXPECT_EQ(recorder.statistic.answered, 9u);
    EXPECT_EQ(recorder.progress.back(), 100);
    // Three pings per connection, TCP and UDP over both families, for nine pingers.
    EXPECT_EQ(recorder.measured.size(), 9u * 4u * 3u);
    std::set<std::string> protocols_seen;
    for (const auto& m : recorder.measured) {
        protocols_seen.insert(ping_protocol_text(m.protocol, m.ip_version));
    }
    EXPECT_EQ(protocols_seen, (std::set<std::string>{"TCP4", "UDP4", "TCP6", "UDP6"}));
    for (std::uint32_t interface : {2u, 3u, 4u}) {
        for (std::uint32_t bridge = 1; bridge <= kBridges; ++bridge) {
            expect_both_families(client_ping(interface, bridge));
        }
    }
    // The default interface was not among them.
    DualStackPing ping;
    EXPECT_FALSE(get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, ping).ok());
}

bool raw_icmp_available() {
    return ::geteuid() == 0;
}

class NetworkMapIcmpTest : public NetworkMapStandinTest {
protected:
    void SetUp() override {
        if (!raw_icmp_available()) {
            GTEST_SKIP() << "ICMP echoes need raw sockets (root)";
        }
        NetworkMapStandinTest::SetUp();
    }
};

TEST_F(NetworkMapIcmpTest, RoutePingSessionOverIcmpToLoopback) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp);
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.experiments = 1;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    ASSERT_TRUE(test::run_until(io, [&] { return recorder.done > 0; }, 10s));
    EXPECT_EQ(recorder.statistic.answered, std::uint64_t{kBridges});
    for (std::uint32_t bridge = 1; bridge <= kBridges; ++bridge) {
        expect_both_families(client_ping(0, bridge));
    }
}

}  // namespace
}  // namespace libcorvane
