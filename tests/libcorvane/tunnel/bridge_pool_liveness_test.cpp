// The bridge pool's tick and failover, and its sockets: IP version, ports,
// downstream suspension and malformed input.

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/ip.h>

#include <algorithm>
#include <regex>

#include "libcorvane/api/library_settings.h"
#include "tests/libcorvane/tunnel/pool_fixture.h"
#include "tests/repeated_lines.h"

namespace libcorvane::test {
namespace {

using corvane_tests::repeated_lines;
using std::chrono::milliseconds;
using std::chrono::seconds;

class LivenessTest : public PoolFixture {
protected:
    std::string closed_with(const std::shared_ptr<BridgePool>& pool, const std::string& reason) const {
        return "D [BridgePool #" + std::to_string(pool->descriptor()) + "] Close: " + reason;
    }
    std::uint32_t bridge_of(const std::shared_ptr<BridgePoolSocket>& socket) const {
        return socket ? socket->route().first_bridge.value : 0;
    }
};

TEST_F(LivenessTest, SilenceBringsKeepAlivesThenCloses) {
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 0, 1);
    start(pool);
    pool->tick(ManualClock::now());
    settle();
    EXPECT_EQ(bridges[0]->count(wire::kKeepAliveRequest), 0u);

    for (int second = 1; second <= 9; ++second) {
        ManualClock::advance(seconds(1));
        pool->sockets()[0]->set_last_activity_at(ManualClock::now());  // keep the socket itself
        pool->tick(ManualClock::now());
    }
    settle();
    EXPECT_EQ(bridges[0]->count(wire::kKeepAliveRequest), 9u);  // one a second
    EXPECT_FALSE(pool->closing());
    ManualClock::advance(milliseconds(1001));
    pool->tick(ManualClock::now());
    EXPECT_TRUE(log.contains(closed_with(pool, "No alive bridges")));
    EXPECT_EQ(host.connections[pool->descriptor()].closed, 1);
}

TEST_F(LivenessTest, ASilentSocketIsReplacedBySpareBridge) {
    network->set_routes({route(1), route(2)});
    network->spare_candidates = {1, 2, 3};
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 2);
    start(pool);
    ManualClock::advance(seconds(6));
    pool->sockets()[1]->set_last_activity_at(ManualClock::now());
    pool->tick(ManualClock::now());
    EXPECT_EQ(bridge_of(pool->sockets()[0]), 3u);
    EXPECT_EQ(bridge_of(pool->sockets()[1]), 2u);
    EXPECT_EQ(network->spare_searches.back(), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(pool->spare_exclusions(), (std::vector<std::uint32_t>{2, 1, 3}));
    ASSERT_TRUE(run_until(io, [&] { return bridges[2]->count(wire::kSetupRequest) == 1; }));
}

// A bridge that lost this session can still send another session's
// messages to the socket's port (the port served that session before, and
// the bridge kept it). They say nothing of this connection: the socket is
// as silent as one that hears nothing and is replaced by a spare as such,
// before the connection's own silence ends it.
TEST_F(LivenessTest, ASocketHearingOnlyAnotherSessionIsReplacedAsASilentOne) {
    network->set_routes({route(1)});
    network->spare_candidates = {2};
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    start(pool);
    auto& stale = *bridges[0];
    stale.send(relay_standin::connection_response(stale.gid(), 2));
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->has(BridgePoolSocket::kAccepted); }));
    relay_standin::Gid other = stale.gid();
    other[0] ^= 0xFF;

    // Its keep-alive requests come once a second; this session's bridge says
    // nothing any more.
    for (int second = 1; second <= 7; ++second) {
        ManualClock::advance(seconds(1));
        const auto read_before = pool->sockets()[0]->bytes_received();
        stale.send_udp(relay_standin::bare_session_message(wire::kKeepAliveRequest, other));
        ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->bytes_received() > read_before; }));
        pool->tick(ManualClock::now());
        if (bridge_of(pool->sockets()[0]) != 1u || pool->closing()) {
            break;
        }
    }
    EXPECT_FALSE(pool->closing());
    EXPECT_EQ(bridge_of(pool->sockets()[0]), 2u);
    EXPECT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kSetupRequest) == 1; }, milliseconds(2000)));
}

TEST_F(LivenessTest, WithEverySpareExcludedTheListIsClearedOnceThenTheSameBridgeIsReused) {
    network->set_routes({route(1), route(2)});
    network->spare_candidates = {2};
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 2);
    start(pool);
    pool->sockets()[0]->mark_broken();
    pool->tick(ManualClock::now());
    // {2, 1} finds nothing; cleared, the search finds 2.
    ASSERT_EQ(network->spare_searches.size(), 2u);
    EXPECT_TRUE(network->spare_searches[1].empty());
    EXPECT_EQ(bridge_of(pool->sockets()[0]), 2u);

    network->spare_candidates.clear();
    pool->sockets()[0]->mark_broken();
    pool->tick(ManualClock::now());
    EXPECT_EQ(network->spare_searches.size(), 4u);  // once more after clearing, then give up
    EXPECT_EQ(bridge_of(pool->sockets()[0]), 2u);   // the broken bridge again
    EXPECT_TRUE(log.contains("W [BridgePool #" + std::to_string(pool->descriptor()) +
                             "] No spare route found, current route will be reused..."));
}

TEST_F(LivenessTest, ABrokenIpv6SocketIsRetriedOverIpv4WithoutASpareSearch) {
    network->bridges[1]->ipv6[15] = 1;  // ::1, where nothing of the scripted bridge listens
    network->set_routes({route(1, 0, kRouteIpv6)});
    network->spare_candidates = {2};
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
    ASSERT_EQ(pool->start(nullptr, 0), kSuccess);
    ASSERT_TRUE(pool->sockets()[0]->has(BridgePoolSocket::kIpv6));
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    pool->tick(ManualClock::now());
    EXPECT_TRUE(network->spare_searches.empty());
    EXPECT_TRUE(pool->sockets()[0]->has(BridgePoolSocket::kIpv4));
    EXPECT_EQ(bridge_of(pool->sockets()[0]), 1u);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kSetupRequest) == 1; }));
}

TEST_F(LivenessTest, ARefusedSocketIsReplacedAtTheNextTick) {
    network->set_routes({route(1)});
    network->spare_candidates = {2};
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    start(pool);
    bridges[0]->send(relay_standin::connection_response(bridges[0]->gid(), 4));
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    EXPECT_EQ(bridge_of(pool->sockets()[0]), 1u);
    pool->tick(ManualClock::now());
    EXPECT_EQ(bridge_of(pool->sockets()[0]), 2u);
}

// A bridge that refuses TCP: the tick replaces the pool's TCP socket each
// second, and each line of a replacement (the spare search, the spare socket
// and its connect, its refusal, the end of the socket replaced) is written
// once, then counted; the count goes with the next line written once the
// interval has passed, and out when the pool closes.
TEST_F(LivenessTest, ReplacingASocketTheBridgeRefusesIsCountedNotEachWritten) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> spares;
        bool dual_stack;  // every other replacement retries IPv4 instead of searching
        const char* spare_route;
        std::size_t clears;  // of the ignored bridges, each search
    };
    const Case cases[] = {
        {"no spare bridge", {}, false, "No spare route found, current route will be reused", 2},
        {"itself as the spare", {1}, false, "Found spare route", 1},
        {"dual-stack bridge", {1}, true, "Found spare route", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CapturedLog fresh;
        bridges[1]->received.clear();
        network->bridges[1] = make_bridge(1, refusing_port(io), 0, c.dual_stack);
        // A spare route takes IPv6 where the bridge has it.
        network->pings[{0, 1}] = c.dual_stack ? DualStackPing{40, 40} : DualStackPing{40, std::nullopt};
        network->spare_candidates = c.spares;
        network->set_routes({route(1, 0, c.dual_stack ? kRouteIpv6 : 0), route(2)});
        const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
        ASSERT_EQ(pool->start(nullptr, 0), kSuccess);
        ASSERT_TRUE(run_until(io, [&] {
            return pool->sockets()[0]->broken() && bridges[1]->count(wire::kSetupRequest) == 1;
        }));
        // Four ticks a second apart, three more once ten seconds have passed;
        // the UDP socket's keep-alives keep the tunnel.
        const std::size_t ticks = 7;
        for (std::size_t tick = 1; tick <= ticks; ++tick) {
            ManualClock::advance(seconds(tick == 5 ? 7 : 1));
            bridges[1]->send(relay_standin::bare_session_message(wire::kKeepAliveResponse, bridges[1]->gid()));
            ASSERT_TRUE(run_until(io, [&] { return pool->last_received_at() == ManualClock::now(); }));
            pool->tick(ManualClock::now());
            ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
        }
        pool->close("done");
        host.sockets_created.clear();  // the last references to the sockets
        settle();

        const std::size_t ipv4_retries = c.dual_stack ? (ticks + 1) / 2 : 0;
        const std::size_t searches = ticks - ipv4_retries;
        struct Kind {
            std::string pattern;
            std::uint64_t occurrences;
            std::size_t most_lines;  // one an interval, and those of the sockets not replaced
        };
        const Kind kinds[] = {
            {"Cannot connect", 1 + ticks, 3},
            {"Attempt to use IPv4 for", ipv4_retries, 3},
            {"Search for spare bridge to replace", searches, 3},
            {"Clear ignored bridges to try again", c.clears * searches, 3},
            {c.spare_route, searches, 3},
            // Two sockets made at the start and closed with the pool.
            {"Constructed socket", 2 + ticks, 5},
            {"Connect bridge", 2 + ticks, 5},
            {R"(\[BridgePoolSocket \S+\] Close\.\.\.|Close replaced socket)", 2 + ticks, 5},
            {R"(\[Socket \S+\] Destructed|Destructed replaced socket)", 2 + ticks, 5},
        };
        for (const Kind& k : kinds) {
            const auto told = repeated_lines(log.all(), std::regex(k.pattern));
            EXPECT_EQ(told.occurrences, k.occurrences) << k.pattern;
            EXPECT_LE(told.lines, k.most_lines) << k.pattern;
        }
    }
}

TEST_F(LivenessTest, UdpConnectionsWithoutPayloadForTenSecondsClose) {
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    start(pool);
    for (int second = 1; second < 10; ++second) {
        ManualClock::advance(seconds(1));
        bridges[0]->send(relay_standin::bare_session_message(wire::kKeepAliveResponse, bridges[0]->gid()));
        settle();
        pool->tick(ManualClock::now());
    }
    EXPECT_FALSE(pool->closing());
    ManualClock::advance(seconds(1));
    pool->tick(ManualClock::now());
    EXPECT_TRUE(log.contains(closed_with(pool, "No UDP payload")));
}

TEST_F(LivenessTest, IpVersionFollowsRouteFlagAndMeasuredPings) {
    struct Case {
        const char* name;
        std::uint8_t route_flags;
        bool bridge_has_ipv6;
        std::optional<DualStackPing> ping;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"IPv6 route, bridge with IPv6", kRouteIpv6, true, std::nullopt, BridgePoolSocket::kIpv6},
        {"IPv6 route, bridge without IPv6", kRouteIpv6, false, std::nullopt, BridgePoolSocket::kIpv4},
        {"equal pings", 0, true, DualStackPing{40, 40}, BridgePoolSocket::kIpv6},
        {"IPv4 faster", 0, true, DualStackPing{39, 40}, BridgePoolSocket::kIpv4},
        {"only IPv6 measured", 0, true, DualStackPing{std::nullopt, 40}, BridgePoolSocket::kIpv6},
        {"nothing measured", 0, true, DualStackPing{}, BridgePoolSocket::kIpv4},
        {"no entry", 0, true, std::nullopt, BridgePoolSocket::kIpv4},
    };
    for (const Case& c : cases) {
        network->bridges[1]->ipv6 = {};
        network->bridges[1]->ipv6[15] = c.bridge_has_ipv6 ? 1 : 0;
        network->pings.clear();
        if (c.ping) {
            network->pings[{0, 1}] = *c.ping;
        }
        network->set_routes({route(1, 0, c.route_flags)});
        const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
        ASSERT_EQ(pool->start(nullptr, 0), kSuccess) << c.name;
        EXPECT_TRUE(pool->sockets()[0]->has(static_cast<BridgePoolSocket::Flag>(c.expected))) << c.name;
        EXPECT_EQ(host.sockets_created.back().ip_version, c.expected == BridgePoolSocket::kIpv6 ? 6 : 4) << c.name;
        pool->close("next case");
    }
    EXPECT_TRUE(log.contains("W [BridgePool #" + std::to_string(next_descriptor) +
                             "] Best ping to bridge #1 was not found, use IPv4 by default"));
}

TEST_F(LivenessTest, HighUdpPortsAreUsedWhenTheBridgeHasOne) {
    boost::asio::ip::udp::socket high(io, boost::asio::ip::udp::endpoint(boost::asio::ip::address_v4::loopback(), 0));
    corvane_use_high_udp_ports(true);
    network->set_routes({route(1)});
    const auto plain = make_pool(BridgePool::kProtocolUdp, 0, 1);
    start(plain);  // high port 0: the normal one
    network->bridges[1]->high_udp_port = Port{high.local_endpoint().port()};
    const auto with_high = make_pool(BridgePool::kProtocolUdp, 0, 1);
    ASSERT_EQ(with_high->start(nullptr, 0), kSuccess);
    std::array<std::uint8_t, 2048> buffer;
    boost::asio::ip::udp::endpoint from;
    bool got = false;
    high.async_receive_from(boost::asio::buffer(buffer), from, [&](const boost::system::error_code& e, std::size_t) {
        got = !e;
    });
    EXPECT_TRUE(run_until(io, [&] { return got; }));
    corvane_use_high_udp_ports(false);
}

TEST_F(LivenessTest, TcpSocketsGetNoDelayAndTheQualitativeTrafficClassWhenAsked) {
    corvane_details_set_qualitative_socket_qos(nullptr, true);
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
    start(pool);
    corvane_details_set_qualitative_socket_qos(nullptr, false);
    auto& socket = std::get<boost::asio::ip::tcp::socket>(pool->sockets()[0]->underlying());
    boost::asio::ip::tcp::no_delay no_delay;
    socket.get_option(no_delay);
    EXPECT_TRUE(no_delay.value());
    int tos = 0;
    socklen_t size = sizeof tos;
    ASSERT_EQ(::getsockopt(socket.native_handle(), IPPROTO_IP, IP_TOS, &tos, &size), 0);
    EXPECT_EQ(tos, 0x88);
}

TEST_F(LivenessTest, SuspendedDownstreamWaitsForItsDeadline) {
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    start(pool);
    pool->suspend_downstream(60000);
    EXPECT_EQ(pool->sockets()[0]->suspended_until(), ManualClock::now() + 5'000'000'000);

    // The read already running is not interrupted: this packet arrives and
    // the next read waits on the timer, which a zero wait lets go at once.
    pool->suspend_downstream(0);
    send_data(*bridges[0], 1, "a");
    ASSERT_TRUE(run_until(io, [&] { return host.connections[pool->descriptor()].received == "a"; }));
    send_data(*bridges[0], 2, "b");
    ASSERT_TRUE(run_until(io, [&] { return host.connections[pool->descriptor()].received == "ab"; }));
    EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(pool->descriptor()) +
                             "] Schedule receiving data for socket " + pointer_text(pool->sockets()[0].get()) +
                             " later..."));
}

// A host that suspends the downstream again and again: the waiting read's
// lines are written once, then counted, and the counts written at the close.
TEST_F(LivenessTest, RepeatedSuspendsAreCountedAndTheCountsWrittenAtTheClose) {
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    start(pool);
    std::string expected;
    for (const char* payload : {"a", "b", "c"}) {
        // The running read takes this packet; the next one waits on a timer
        // that a zero wait lets go at once.
        pool->suspend_downstream(0);
        send_data(*bridges[0], expected.size() + 1, payload);
        expected += payload;
        ASSERT_TRUE(run_until(io, [&] { return host.connections[pool->descriptor()].received == expected; }));
    }
    send_data(*bridges[0], expected.size() + 1, "d");
    ASSERT_TRUE(run_until(io, [&] { return host.connections[pool->descriptor()].received == expected + "d"; }));
    const std::string prefix = "D [BridgePool #" + std::to_string(pool->descriptor()) + "] ";
    const std::string socket = pointer_text(pool->sockets()[0].get());
    const std::string schedule = prefix + "Schedule receiving data for socket " + socket + " later...";
    const std::string resume = prefix + "Continue receiving data for socket " + socket + "...";
    auto starting = [&](const std::string& start) {
        return static_cast<std::size_t>(std::count_if(log.all().begin(), log.all().end(), [&](const std::string& l) {
            return l.rfind(start, 0) == 0;
        }));
    };
    EXPECT_EQ(starting(prefix + "Schedule receiving data"), 1u);
    EXPECT_TRUE(log.contains(schedule));
    EXPECT_EQ(starting(prefix + "Continue receiving data"), 1u);
    EXPECT_TRUE(log.contains(resume));

    pool->close("done");
    EXPECT_TRUE(log.contains(prefix + "Schedule receiving data for a socket later: 2 more since the last one logged"));
    EXPECT_TRUE(log.contains(prefix + "Continue receiving data for a socket: 2 more since the last one logged"));
}

TEST_F(LivenessTest, MalformedInputFromBridges) {
    network->set_routes({route(1), route(2)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
    start(pool);
    // UDP: a 3-byte datagram is dropped, the next one is read; a datagram
    // longer than its message is read with its tail ignored.
    bridges[1]->send_udp({1, 0, 0});
    auto data = relay_standin::data_packet(bridges[1]->gid(), 1, std::vector<std::uint8_t>{'o', 'k'}, false);
    data.push_back(0xEE);
    bridges[1]->send_udp(data);
    ASSERT_TRUE(run_until(io, [&] { return host.connections[pool->descriptor()].received == "ok"; }));
    EXPECT_FALSE(pool->sockets()[1]->broken());

    // TCP: a message announcing more than 1 MiB breaks the socket.
    bridges[0]->send_tcp({1, 0xFD, 0xFF, 0x0F});
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    EXPECT_TRUE(log.contains("E [BridgePool #" + std::to_string(pool->descriptor()) + "] Received packet from socket " +
                             pointer_text(pool->sockets()[0].get()) + " is corrupted (status 3)"));
}

}  // namespace
}  // namespace libcorvane::test
