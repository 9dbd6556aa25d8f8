// The automatic choice of a connection's final server.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libcorvane/catalog/continent_bit.h"
#include "tests/libcorvane/routing/routing_test_support.h"

namespace libcorvane {
namespace {

using test::CapturedLog;
using test::InitialDataBuilder;

CORVANE_HOST_ADDRESS v4(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    CORVANE_HOST_ADDRESS address{};
    address.family = 4;
    address.ipv4 = test::ip(a, b, c, d);
    return address;
}

CORVANE_HOST_ADDRESS v6(std::initializer_list<std::uint8_t> tail) {
    CORVANE_HOST_ADDRESS address{};
    address.family = 6;
    std::memcpy(address.ipv6 + 16 - tail.size(), tail.begin(), tail.size());
    return address;
}

// App 1 has two regions: EU (final servers 100 in DE and 101 in the US,
// which can carry IPv6; datacenter 5 = 10/8) and NA (102, datacenter 6 =
// 20/8). App 2 has no regions, only final server 100 and datacenter 5.
class FinalServerSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitialDataBuilder data;
        data.final_server(100, "DE");
        data.final_server(101, "US").set_can_proxify_ipv6(true);
        data.final_server(102, "US");
        data.datacenter(5, {{test::ip(10, 0, 0, 0), 8}});
        data.datacenter(6, {{test::ip(20, 0, 0, 0), 8}});
        auto& app = data.app(1);
        app.add_excluded_bridge_tiers__id(1);
        app.add_excluded_bridge_tiers__type(test::pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
        app.add_ports_disallowed_for_expensive_bridges(27015);
        auto* eu = app.add_regions();
        eu->set_id(1);
        eu->set_continent(test::pb::CONTINENT_EUROPE);
        eu->add_allowed_fs_ids(100);
        eu->add_allowed_fs_ids(101);
        eu->add_datacenter_ids(5);
        auto* na = app.add_regions();
        na->set_id(2);
        na->set_continent(test::pb::CONTINENT_NORTH_AMERICA);
        na->add_allowed_fs_ids(102);
        na->add_datacenter_ids(6);
        auto& plain = data.app(2, {100});
        plain.add_datacenter_ids(5);
        data.bridge(1);
        data.bridge(2);
        data.bridge(3).set_tier_id(1);
        data.datacenter_to_final(5, 100, 30);
        data.datacenter_to_final(5, 101, 10);
        data.datacenter_to_final(6, 102, 5);
        data.final_to_bridge(100, 1, 20);
        data.final_to_bridge(101, 1, 100);
        data.final_to_bridge(101, 3, 1);
        data.final_to_bridge(102, 2, 10);
        map = test::make_network_map(io, data.decode());
        test::set_client_ping(*map, 1, 0, 10);
        test::set_client_ping(*map, 2, 0, 10);
        test::set_client_ping(*map, 3, 0, 1);
        app1 = find_app(AppID{1});
        app2 = find_app(AppID{2});
    }

    struct Outcome {
        int code;
        std::uint32_t fs;
        bool registered;
    };

    Outcome search(const App& app, const CORVANE_HOST_ADDRESS& address, std::optional<std::uint32_t> region = {},
                   std::optional<std::uint8_t> continents = {}, const CommunityServer* community = nullptr) {
        FinalServerID out{0};
        bool registered = false;
        const int code = map->search_final_server(app, community, region, continents, address, Port{27015}, 7, out,
                                                  registered);
        return {code, out.value, registered};
    }

    boost::asio::io_context io;
    CapturedLog log;
    std::shared_ptr<NetworkMap> map;
    std::shared_ptr<App> app1, app2;
};

TEST_F(FinalServerSearchTest, Choices) {
    using namespace continent;
    const struct {
        const char* name;
        const App* app;
        CORVANE_HOST_ADDRESS address;
        std::optional<std::uint32_t> region;
        std::optional<std::uint8_t> continents;
        Outcome expected;
    } cases[] = {
        // 100: 20 + 30 + 10 = 60; 101: 100 + 10 + 10 = 120 (bridge 3 is expensive, not allowed on port 27015).
        {"registered, lowest estimate", app1.get(), v4(10, 0, 0, 1), {}, {}, {0, 100, true}},
        {"IPv4-mapped address", app1.get(), v6({0xFF, 0xFF, 10, 0, 0, 1}), {}, {}, {0, 100, true}},
        {"one registered candidate", app1.get(), v4(20, 0, 0, 1), {}, {}, {0, 102, true}},
        {"target region without the address", app1.get(), v4(10, 0, 0, 1), 2, {}, {0, 102, false}},
        {"continent filter on registered candidates", app1.get(), v4(10, 0, 0, 1), {}, kNorthAmerica, {0, 101, true}},
        {"plain IPv6 takes IPv6-capable servers", app1.get(), v6({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 1}), {}, {},
         {0, 101, false}},
        {"second attempt ignores continents", app1.get(), v6({1}), {}, kAsia, {0, 101, false}},
        {"no region but the app's own list", app2.get(), v4(10, 0, 0, 1), {}, {}, {0, 100, true}},
        {"no IPv6-capable server", app2.get(), v6({1}), {}, {}, {kNotFound, 0, false}},
        {"unknown region", app1.get(), v4(10, 0, 0, 1), 9, {}, {31, 0, false}},
        {"region for an app without regions", app2.get(), v4(10, 0, 0, 1), 1, {}, {kAppHasNoRegions, 0, false}},
    };
    for (const auto& c : cases) {
        const Outcome o = search(*c.app, c.address, c.region, c.continents);
        EXPECT_EQ(o.code, c.expected.code) << c.name;
        EXPECT_EQ(o.fs, c.expected.fs) << c.name;
        if (o.code == 0) {
            EXPECT_EQ(o.registered, c.expected.registered) << c.name;
        }
    }
}

TEST_F(FinalServerSearchTest, LogsExplainTheChoice) {
    search(*app1, v4(10, 0, 0, 1), 9);
    EXPECT_TRUE(log.contains("E [Connection #7] Region 9 is not allowed for application #1"));

    search(*app1, v4(20, 0, 0, 1), 2, continent::kEurope);
    EXPECT_TRUE(log.contains("W [Connection #7] Discard continental filter because defined regional filter"));
    EXPECT_TRUE(log.contains("D [Connection #7] Route is registered"));
    EXPECT_TRUE(log.contains("D [Connection #%7] Available only one FS: #102"));

    search(*app1, v4(10, 0, 0, 1), {}, continent::kNorthAmerica);
    EXPECT_TRUE(log.contains("D [Connection #7] Skip FS #100 (fs-100) because it is not on allowed continent"));

    search(*app1, v6({1}), {}, continent::kAsia);
    EXPECT_TRUE(log.contains("W [Connection #7] Route is not registered"));
    EXPECT_TRUE(log.contains("D [Connection #7] Attempt 2 to find the closest FS to add to candidates collection..."));
    EXPECT_TRUE(log.contains("D [Connection #7] Skip FS #101 because it is not in allowed continent"));
    EXPECT_TRUE(log.contains("D [Connection #7] Use FS #101 as candidate fot the best FS"));

    search(*app2, v6({1}));
    EXPECT_TRUE(log.contains(
        "W [Connection #7] This connection must be intercepted but there is no a IPv6 FS that can provide it"));
}

TEST_F(FinalServerSearchTest, ExpensiveBridgesCountWhenThePortAllowsThem) {
    // With expensive routes allowed on the port, bridge 3 (client 1 ms,
    // 1 ms to FS 101) makes 101 the cheapest: 1 + 10 + 1 = 12.
    App app = *app1;
    app.expensive_ports.clear();
    EXPECT_EQ(search(app, v4(10, 0, 0, 1)).fs, 101u);
}

TEST_F(FinalServerSearchTest, CommunityServerNamesItsOwnServers) {
    test::pb::CommunityServer message;
    message.set_id(40);
    message.set_original_app_id(1);
    message.add_allowed_fs_ids(102);
    message.add_allowed_fs_ids(100);
    message.add_datacenter_ids(6);
    const CommunityServer community(&message, map.get());
    // The target region is ignored for a community server.
    const Outcome o = search(*app1, v4(20, 0, 0, 1), 9, {}, &community);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.fs, 102u);
    EXPECT_TRUE(o.registered);
}

TEST_F(FinalServerSearchTest, NoEstimateWithoutMeasuredBridges) {
    for (const auto& [id, bridge] : map->bridges()) {
        bridge->pings.clear();
    }
    EXPECT_EQ(search(*app1, v4(10, 0, 0, 1)).code, kNotFound);
}

}  // namespace
}  // namespace libcorvane
