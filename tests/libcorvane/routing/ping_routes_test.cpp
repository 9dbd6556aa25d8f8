// Route ping sessions over scripted ICMP echoes: planning, progress, the
// location filter, the ping-limit detection and the end report.

#include "libcorvane/routing/ping_routes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "libcorvane/api/account_data.h"
#include "libcorvane/catalog/continent_bit.h"
#include "libcorvane/routing/location_filter.h"
#include "tests/libcorvane/routing/ping_routes_recorder.h"
#include "tests/libcorvane/routing/routing_test_support.h"

namespace libcorvane {
namespace {

using namespace std::chrono_literals;
using namespace continent;
using test::CapturedLog;
using test::InitialDataBuilder;
using test::PingRoutesRecorder;
using test::ScopedPingProtocols;

class PingRoutesTest : public ::testing::Test {
protected:
    void TearDown() override {
        publish_network_map(nullptr);
        account_data().continent = 0;
    }

    // Bridges 1..n on 127.0.1.<id>, in the given countries (cycled).
    std::shared_ptr<NetworkMap> make_map(int bridges, const std::vector<std::string>& countries = {"DE"}) {
        InitialDataBuilder data;
        for (int id = 1; id <= bridges; ++id) {
            data.bridge(id, "127.0.1." + std::to_string(id), countries[(id - 1) % countries.size()]);
        }
        auto map = test::make_network_map(io, data.decode());
        map->pinger_settings = test::canned_icmp(15);
        publish_network_map(map);
        return map;
    }

    // Runs the session to its end.
    void finish(const PingRoutesRecorder& recorder) {
        EXPECT_TRUE(test::run_until(io, [&] { return recorder.done > 0; }));
    }

    boost::asio::io_context io;
    CapturedLog log;
    ScopedPingProtocols protocols{UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4};
};

TEST_F(PingRoutesTest, DefaultsPingEveryBridgeThreeTimesFromEveryInterface) {
    const auto map = make_map(100);
    map->replace_interfaces({test::interface_with_ipv4(1, "127.0.0.2"), test::interface_with_ipv4(2, "127.0.0.3")});
    PingRoutesRecorder recorder;
    const PingRoutesOptions options = recorder.options();
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"continents", "ranges"}));
    EXPECT_EQ(recorder.ranges[0], 100u);
    EXPECT_EQ(recorder.ranges[1], 6u);
    EXPECT_EQ(recorder.ranges[2], 30u);
    finish(recorder);

    EXPECT_EQ(recorder.status, 0);
    EXPECT_EQ(recorder.statistic.total, 600u);
    EXPECT_EQ(recorder.statistic.answered, 600u);
    EXPECT_FALSE(recorder.statistic.limit_reached_after);
    EXPECT_EQ(recorder.measured.size(), 600u);
    EXPECT_EQ(recorder.analyzed.size(), 600u);
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.back(), 100);
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end()));
    EXPECT_EQ(std::set<int>(recorder.progress.begin(), recorder.progress.end()).size(), recorder.progress.size());

    for (std::uint32_t bridge = 1; bridge <= 100; ++bridge) {
        for (std::uint32_t interface : {1u, 2u}) {
            DualStackPing ping;
            ASSERT_TRUE(map->get_ping_from_client_to_bridge(NetworkInterfaceID{interface}, BridgeServerID{bridge}, ping)
                            .ok());
            EXPECT_EQ(ping, (DualStackPing{15, std::nullopt}));
        }
    }
}

TEST_F(PingRoutesTest, ResultsKeepTheLowestValueAndReplaceOldOnes) {
    const auto map = make_map(1);
    test::set_client_ping(*map, 1, 0, 5, 7);
    int echo = 0;
    const Ping values[] = {40, 25, 30};
    map->pinger_settings = test::scripted_icmp([&](const CORVANE_HOST_ADDRESS&) {
        return std::optional<IcmpEchoReply>(IcmpEchoReply{IcmpStatus::kSuccess, std::uint32_t(values[echo++ % 3])});
    });
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.streams = 1;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    finish(recorder);
    EXPECT_EQ(recorder.measured.size(), 3u);
    EXPECT_TRUE(log.contains("D ... improved ping to bridge #1: 40 -> 25 (ms)"));
    DualStackPing ping;
    ASSERT_TRUE(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, ping).ok());
    // The session's own values replace the old entry; IPv6 was not measured.
    EXPECT_EQ(ping, (DualStackPing{25, std::nullopt}));
}

TEST_F(PingRoutesTest, Errors) {
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    EXPECT_STREQ(corvane_ping_routes(&options).message(), "Network map does not exist");
    EXPECT_STREQ(corvane_ping_routes(nullptr).message(), "Options is not specified.");
    options.bridge_count = 2;
    EXPECT_STREQ(corvane_ping_routes(&options).message(), "Bridge IDs are not specified");
    options.bridge_count = 0;

    make_map(3);
    options.pings_per_connection = 256;
    EXPECT_STREQ(corvane_ping_routes(&options).message(), "Too many pings per connection");
    io.run_for(20ms);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"continents", "ranges"}));

    PingRoutesRecorder other;
    options = other.options();
    options.pings_per_connection = 255;
    EXPECT_TRUE(corvane_ping_routes(&options).ok());
    finish(other);
}

TEST_F(PingRoutesTest, ChosenBridgesOnly) {
    make_map(5);
    const BridgeServerID chosen[] = {BridgeServerID{2}, BridgeServerID{9}, BridgeServerID{4}};
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.bridge_ids = chosen;
    options.bridge_count = 3;
    options.experiments = 1;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    EXPECT_EQ(recorder.ranges[0], 2u);
    EXPECT_TRUE(log.contains("W Bridge #%9 does not exist, ignore"));
    finish(recorder);
    std::set<std::uint32_t> pinged;
    for (const auto& m : recorder.measured) {
        pinged.insert(m.bridge);
    }
    EXPECT_EQ(pinged, (std::set<std::uint32_t>{2, 4}));
}

TEST_F(PingRoutesTest, LocationFilterOfAEuropeanUser) {
    // Bridges 1 NA, 2 EU, 3 AS, 4 SA.
    make_map(4, {"US", "DE", "JP", "BR"});
    account_data().continent = kEurope;
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.continents = kSouthAmerica;
    options.experiments = 1;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    EXPECT_EQ(recorder.continents, kNorthAmerica | kEurope | kSouthAmerica);
    EXPECT_EQ(recorder.ranges[0], 3u);
    EXPECT_TRUE(log.contains("D Skip bridge #3 due to location (AS)"));
    finish(recorder);
}

TEST(LocationFilter, CrossingRoutes) {
    const struct {
        std::uint8_t wanted, bridge, user;
        bool passes;
    } cases[] = {
        {0, kAsia, kEurope, true},
        {kAsia, kAsia, kEurope, true},
        {kSouthAmerica, kEurope, kEurope, true},
        {kSouthAmerica, kNorthAmerica, kEurope, true},
        {kSouthAmerica, kAsia, kEurope, false},
        {kAfrica, kEurope, kNorthAmerica, true},
        {kAsia, kEurope, kNorthAmerica, false},
        {kOceania, kNorthAmerica, kSouthAmerica, true},
        {kOceania, kAfrica, kSouthAmerica, true},
        {kEurope, kAfrica, kSouthAmerica, false},
        {kAfrica, kEurope, kOceania, true},
        {kSouthAmerica, kAfrica, kAsia, true},
        {kNorthAmerica, kAfrica, kAsia, false},
        {kEurope, kNorthAmerica, kAfrica, true},
        {kOceania, kEurope, kAfrica, true},
        {kAsia, kNorthAmerica, kAfrica, false},
        {kEurope, kNorthAmerica, 0, false},
        {kEurope, kEurope, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bridge_passes_location_filter(c.wanted, c.bridge, c.user), c.passes)
            << continent_letters(c.user) << " user, " << continent_letters(c.bridge) << " bridge, wanted "
            << int(c.wanted);
    }
}

TEST_F(PingRoutesTest, OnlyUnpingedWithEverythingMeasuredEndsAtOnce) {
    const auto map = make_map(4);
    for (std::uint32_t id = 1; id <= 4; ++id) {
        test::set_client_ping(*map, id, 0, std::nullopt, 20);
    }
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.only_unpinged = true;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    // Everything has happened before the call returned.
    EXPECT_EQ(recorder.done, 1);
    EXPECT_EQ(recorder.analyzed.size(), 12u);
    EXPECT_TRUE(recorder.measured.empty());
    EXPECT_EQ(recorder.statistic.total, 0u);
    EXPECT_EQ(recorder.status, 0);
}

class PingLimitTest : public PingRoutesTest {
protected:
    // `bridges` bridges of which the first `answering` answer; one chain, so
    // they finish in order.
    PingRoutesRecorder run(int bridges, int answering, std::optional<std::uint64_t> threshold = std::nullopt) {
        const auto map = make_map(bridges);
        map->pinger_settings = test::scripted_icmp([=](const CORVANE_HOST_ADDRESS& destination) {
            return int(destination.ipv4 & 0xFF) <= answering
                       ? std::optional<IcmpEchoReply>(IcmpEchoReply{IcmpStatus::kSuccess, 30})
                       : std::nullopt;
        });
        PingRoutesRecorder recorder;
        PingRoutesOptions options = recorder.options();
        options.streams = 1;
        options.experiments = 1;
        if (threshold) {
            options.has_rate_limit_threshold = true;
            options.rate_limit_threshold = *threshold;
        }
        EXPECT_TRUE(corvane_ping_routes(&options).ok());
        finish(recorder);
        return recorder;
    }
};

TEST_F(PingLimitTest, SixtyPercentUnansweredIsALimit) {
    const PingRoutesRecorder r = run(30, 12);
    EXPECT_EQ(r.limit_reached, 1);
    EXPECT_EQ(r.calls.back(), "done");
    EXPECT_EQ(r.statistic.total, 30u);
    EXPECT_EQ(r.statistic.answered, 12u);
    ASSERT_TRUE(r.statistic.limit_reached_after);
    EXPECT_EQ(*r.statistic.limit_reached_after, 12u);
}

TEST_F(PingLimitTest, BelowTheThresholdOrTooFewPingers) {
    const struct {
        const char* name;
        int bridges, answering;
        std::optional<std::uint64_t> threshold;
    } cases[] = {
        {"59 percent", 27, 11, std::nullopt},
        {"24 pingers, none answered", 24, 0, std::nullopt},
        {"own threshold", 30, 12, 61},
    };
    for (const auto& c : cases) {
        const PingRoutesRecorder r = run(c.bridges, c.answering, c.threshold);
        EXPECT_EQ(r.limit_reached, 0) << c.name;
        EXPECT_FALSE(r.statistic.limit_reached_after) << c.name;
        publish_network_map(nullptr);
    }
}

TEST_F(PingLimitTest, NoAnswerAtAll) {
    const PingRoutesRecorder r = run(25, 0);
    EXPECT_EQ(r.limit_reached, 1);
    ASSERT_TRUE(r.statistic.limit_reached_after);
    EXPECT_EQ(*r.statistic.limit_reached_after, 0u);
}

TEST_F(PingRoutesTest, StopDiscardsTheSession) {
    const auto map = make_map(10);
    test::set_client_ping(*map, 1, 0, 99);
    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.streams = 2;
    options.experiments = 1;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    map->stop();
    finish(recorder);
    EXPECT_EQ(recorder.status, kOperationCancelled);
    EXPECT_EQ(recorder.statistic.total, 0u);
    EXPECT_EQ(recorder.statistic.answered, 0u);
    // Only the first pinger of each chain ran; nothing reached the bridges.
    EXPECT_EQ(recorder.analyzed.size(), 2u);
    DualStackPing ping;
    ASSERT_TRUE(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, ping).ok());
    EXPECT_EQ(ping, (DualStackPing{99, std::nullopt}));
    DualStackPing none;
    EXPECT_FALSE(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{2}, none).ok());
}

TEST_F(PingRoutesTest, FailedFirstPingerLeavesItsSlotToTheNextBridge) {
    // Bridge 1 has only an IPv6 address, which IPv4-only pinging cannot reach.
    InitialDataBuilder data;
    auto& ipv6_only = data.bridge(1);
    ipv6_only.clear_ipv4();
    ipv6_only.set_ipv6("::1");
    data.bridge(2, "127.0.1.2");
    const auto map = test::make_network_map(io, data.decode());
    map->pinger_settings = test::canned_icmp(15);
    publish_network_map(map);

    PingRoutesRecorder recorder;
    PingRoutesOptions options = recorder.options();
    options.streams = 1;
    options.experiments = 1;
    ASSERT_TRUE(corvane_ping_routes(&options).ok());
    EXPECT_TRUE(log.contains("E Cannot start first chained pinger: Bridge has no an IP address"));
    finish(recorder);
    EXPECT_EQ(recorder.statistic.total, 1u);
    ASSERT_EQ(recorder.measured.size(), 1u);
    EXPECT_EQ(recorder.measured[0].bridge, 2u);
    // The failed pinger counts in the total but never finishes.
    EXPECT_EQ(recorder.progress.back(), 50);
}

}  // namespace
}  // namespace libcorvane
