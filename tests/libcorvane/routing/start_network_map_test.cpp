// The network map as a start builds it: a sign-in to the web-service
// stand-in whose initial data lists the relay stand-in's bridges, then the
// map's background step, its remote-pings refresh over the web service, a
// route ping session and the route queries, all through the exports.

#include <gtest/gtest.h>

#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/route_queries.h"
#include "libcorvane/routing/ping_routes.h"
#include "tests/libcorvane/api/start_environment.h"
#include "tests/libcorvane/routing/ping_routes_recorder.h"
#include "tests/libcorvane/routing/routing_test_support.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/relay_standin.h"

namespace libcorvane {
namespace {

using namespace std::chrono_literals;
namespace proto = Corvane_WebService_Protocol_L2;

constexpr std::uint32_t kBridges = 3;
constexpr std::uint32_t kFs = 10;
constexpr std::uint32_t kApp = 1;

class StartNetworkMapTest : public ::testing::Test {
protected:
    StartNetworkMapTest() : relay(config()) {}

    // Static because it runs in the constructor's initializer list, before `relay` exists.
    static relay_standin::RelayConfig config() {
        relay_standin::RelayConfig c;
        c.bridges = relay_standin::make_bridges(kBridges);
        return c;
    }

    void SetUp() override {
        proto::InitialData2 data = test_support::sample_initial_data();
        // The sample's bridges give way to the relay's, so that every bridge listed has the ports
        // the relay reports. The relay was built with the fixture, so its endpoints are known by
        // now.
        data.clear_sorted_bridges();
        // The tunnel's set-up request names the final server by its alias.
        for (auto& fs : *data.mutable_sorted_finals()) {
            fs.set_alias("fs-alias-" + std::to_string(fs.id()));
        }
        // Cleared so that the only remote pings at the start are the ones added below.
        data.clear_remote_pings3();
        auto* to_bridges = data.mutable_remote_pings3()->add_from_finals();
        to_bridges->set_id(kFs);
        for (const auto& endpoints : relay.bridges()) {
            auto* bridge = data.add_sorted_bridges();
            bridge->set_id(static_cast<std::int32_t>(endpoints.id));
            bridge->set_name("standin-" + std::to_string(endpoints.id));
            bridge->set_ipv4(endpoints.ipv4.to_string());
            // All bridges share the IPv6 loopback address; without one, both_families() could not
            // hold.
            bridge->set_ipv6("::1");
            bridge->set_tcp_port(endpoints.tcp_port);
            bridge->set_udp_port(endpoints.udp_port);
            bridge->set_country_code("DE");
            to_bridges->add_to_bridges__bridge_id(endpoints.id);
            // Gives each bridge a value of its own: 31, 32 and 33 for bridges 1 to 3. None equals
            // the refresh's 77, so a test can tell which data it reads.
            to_bridges->add_to_bridges__ping(30 + endpoints.id);
        }
        env.env.service->set_initial_data(data);

        // The refresh brings other values for bridge 1.
        proto::RemotePings3 refreshed;
        // The refresh lists bridge 1 alone. Once it is applied, bridges 2 and 3 have no ping to
        // the final server, which leaves the route search a single choice.
        auto* row = refreshed.add_from_finals();
        row->set_id(kFs);
        row->add_to_bridges__bridge_id(1);
        row->add_to_bridges__ping(77);
        env.env.service->set_remote_pings(refreshed);
    }

    // The first test sets this flag before any start and the library remembers it, so it is
    // cleared here lest it carry over into the next test.
    void TearDown() override { corvane_set_background_routes_updating(nullptr, false); }

    // Nothing means that the query itself was refused. A query that succeeds can still lack a
    // family, which both_families() checks.
    static std::optional<DualStackPing> client_ping(std::uint32_t bridge) {
        DualStackPing ping;
        if (!get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{bridge}, ping).ok()) {
            return std::nullopt;
        }
        return ping;
    }

    static bool both_families(const std::optional<DualStackPing>& ping) {
        return ping && ping->ipv4 && ping->ipv6 && *ping->ipv4 < 1000 && *ping->ipv6 < 1000;
    }

    // Members are built in this order and destroyed in reverse: the protocol choices are reset
    // first, then the relay goes, and the environment goes last.
    test_support::StartEnvironment env;
    relay_standin::RelayStandin relay;
    // Both transports are needed: the first test expects the relay to have counted TCP and UDP
    // pings.
    test::ScopedPingProtocols protocols{UpperPingProtocols::kTcpAndUdp};
};

TEST_F(StartNetworkMapTest, SignInBuildsAMapThatPingsTheBridges) {
    // Asked before any start: refused, but remembered for the start.
    EXPECT_EQ(corvane_set_background_routes_updating(nullptr, true), kNotStarted);

    ASSERT_TRUE(env.start(env.options(kAuthenticationToken, test_support::kToken)).ok());
    ASSERT_EQ(env.record.result, "");

    // The start ended with a background step on the first bridge of the round.
    env.run_until([&] { return both_families(client_ping(1)); });
    // Checked again after the wait, so that a wait that ended without the pings fails here.
    EXPECT_TRUE(both_families(client_ping(1)));
    // Has to come before the ping session below, which fills in the other bridges as well.
    EXPECT_FALSE(client_ping(2));

    std::optional<Ping> to_final;
    // The ping from the initial data, 31, can be read before the refresh arrives, so the test
    // waits for the log line and not merely for a value.
    env.run_until([&] { return env.log.count("[NetworkMap] Applied remote pings") > 0; });
    ASSERT_TRUE(get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{kFs}, to_final).ok());
    EXPECT_EQ(to_final, 77);

    test::PingRoutesRecorder recorder;
    const PingRoutesOptions options = recorder.options();
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    env.run_until([&] { return recorder.done > 0; });
    EXPECT_EQ(recorder.status, 0);
    // Counts bridges, not single pings: 3, although each bridge ends up with an IPv4 and an IPv6
    // ping.
    EXPECT_EQ(recorder.statistic.answered, std::uint64_t{kBridges});
    for (std::uint32_t bridge = 1; bridge <= kBridges; ++bridge) {
        EXPECT_TRUE(both_families(client_ping(bridge))) << bridge;
    }

    BestInitialRoutesMap routes;
    ASSERT_TRUE(get_best_initial_routes(AppID{kApp}, FinalServerID{kFs}, Port{27015}, {}, 4, routes).ok());
    // Only bridge 1 has a ping to the final server after the refresh.
    ASSERT_EQ(routes.at(NetworkInterfaceID{0}).count, 1u);
    EXPECT_EQ(routes.at(NetworkInterfaceID{0}).routes[0].first_bridge, BridgeServerID{1});

    const auto snapshot = relay.snapshot();
    EXPECT_GT(snapshot.bridge(1)->tcp_pings, 0u);
    EXPECT_GT(snapshot.bridge(1)->udp_pings, 0u);

    // After a stop the map stays readable.
    EXPECT_EQ(corvane_stop(), kSuccess);
    // Bridge 2 got its pings from the session and not from the start, so this shows that measured
    // values outlast the stop too.
    EXPECT_TRUE(both_families(client_ping(2)));
}

// The payload callback below captures nothing, so what it receives is gathered in a global.
std::string g_received;

TEST_F(StartNetworkMapTest, ConnectionsTakeTheirRoutesFromTheMap) {
    relay_standin::EchoStandin echo;
    ASSERT_TRUE(env.start(env.options(kAuthenticationToken, test_support::kToken)).ok());
    ASSERT_EQ(env.record.result, "");
    test::PingRoutesRecorder recorder;
    const PingRoutesOptions options = recorder.options();
    // The session runs before the connection is created, so that the route search has client pings
    // to work with.
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    env.run_until([&] { return recorder.done > 0; });

    g_received.clear();
    corvane_callback_connection_payload_received = [](BridgePoolDescriptor, const char* data, std::size_t size) {
        // Appends, because the payload may come in several pieces; the wait below compares the
        // whole text.
        g_received.append(data, size);
    };
    CreateConnectionArgs args;
    args.target = AppID{kApp};
    args.protocol = 2;
    args.tcp_routes = 1;
    args.fs_mode = kFinalServerStatic;
    // The final server is fixed to the one the remote pings lead to, so only the choice of bridge
    // is left to the route search.
    args.fs_value = kFs;
    args.destination.family = 4;
    args.destination.ipv4 = 0x7F000001;
    args.port = echo.tcp_port();
    args.process = std::make_shared<ProcessInformation>(ProcessInformation{"game.exe", 1});
    BridgePoolStartupInfo info;
    const Error created = corvane_create_connection(env.io, args, &info);
    ASSERT_TRUE(created.ok()) << created.message();
    ASSERT_EQ(corvane_start_connection(nullptr, info.descriptor, "hello", 5), kSuccess);
    env.run_until([&] { return g_received == "hello"; });
    EXPECT_EQ(g_received, "hello");
    // The route search picked bridge 1, the only one with a ping to the final server.
    const auto snapshot = relay.snapshot();
    // Fatal checks, since the lines after them index into these lists.
    ASSERT_EQ(snapshot.sessions.size(), 1u);
    ASSERT_FALSE(snapshot.sessions[0].legs.empty());
    EXPECT_EQ(snapshot.sessions[0].legs[0].bridge_id, 1u);

    EXPECT_EQ(corvane_close_connection(nullptr, info.descriptor, "test over"), kSuccess);
    // The callback is global, so it is taken away before another test runs.
    corvane_callback_connection_payload_received = nullptr;
}

TEST_F(StartNetworkMapTest, QueriesBeforeAndAfterTerminate) {
    std::optional<Ping> ping;
    // STREQ compares the text; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{kFs}, ping).message(),
                 "Network map does not exist (not started?)");
    ASSERT_TRUE(env.start(env.options(kAuthenticationToken, test_support::kToken)).ok());
    ASSERT_EQ(env.record.result, "");
    // Bridge 2 still has its ping from the initial data, 30 + 2 = 32. The query follows the start
    // directly, since the refresh leaves this bridge without one.
    ASSERT_TRUE(get_ping_from_bridge_to_final(BridgeServerID{2}, FinalServerID{kFs}, ping).ok());
    EXPECT_EQ(ping, 32);

    // The geo dictionary answers from the map's datacenters.
    CORVANE_HOST_ADDRESS address{};
    address.family = 4;
    address.ipv4 = 0x0A010203;
    _CORVANE_GEO_LOCATION location{};
    ASSERT_EQ(corvane_get_ip_geo_location(nullptr, &address, &location), 0);
    // The city is built from a pointer and a length, so no terminating zero is relied on.
    EXPECT_EQ(std::string(location.city, location.city_length), "Berlin");

    corvane_stop();
    // The stop alone leaves the map readable, as the first test shows; it is the terminate that
    // makes the queries fail again.
    corvane_terminate();
    EXPECT_STREQ(get_ping_from_bridge_to_final(BridgeServerID{2}, FinalServerID{kFs}, ping).message(),
                 "Network map does not exist (not started?)");
    EXPECT_EQ(corvane_get_ip_geo_location(nullptr, &address, &location), kNotStarted);
}

}  // namespace
}  // namespace libcorvane
