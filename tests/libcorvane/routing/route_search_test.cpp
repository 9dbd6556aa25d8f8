// Route search: the best initial routes per interface, a spare bridge and
// the candidate list, on small maps described case by case.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "libcorvane/api/library_settings.h"
#include "libcorvane/routing/route_candidates.h"
#include "tests/libcorvane/routing/routing_test_support.h"

namespace libcorvane {
namespace {

using test::CapturedLog;
using test::InitialDataBuilder;
using test::ScopedPingProtocols;

constexpr std::uint32_t kFs = 100;
constexpr std::uint32_t kApp = 1;
constexpr std::uint16_t kPortForExpensive = 27015;
constexpr std::uint16_t kPortWithoutExpensive = 9999;

struct BridgeRow {
    int id;
    std::optional<Ping> ipv4;
    std::optional<Ping> ipv6 = std::nullopt;
    std::optional<std::uint32_t> to_fs = std::nullopt;  // bridge to final server
    const char* country = "US";                         // the user is in DE
    bool has_ipv6 = false;
    std::uint32_t tier = 0;  // 1: excluded unless expensive routes are allowed; 2: always excluded
};

// "<first>[><second>] <ping> <flags>" for each route, in order.
std::vector<std::string> describe(const BestInitialRoutes& result) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < result.count; ++i) {
        const InitialRoute& r = result.routes[i];
        std::string text = std::to_string(r.first_bridge.value);
        if (r.is_dual()) {
            text += ">" + std::to_string(r.second_bridge.value);
        }
        out.push_back(text + " " + std::to_string(r.ping) + " " + route_flags_text(r.route_flags).data());
    }
    return out;
}

class RouteSearchTest : public ::testing::Test {
protected:
    void TearDown() override {
        corvane_set_allow_multibridge_routes(nullptr, false);
        publish_app_catalogue(nullptr);
    }

    std::shared_ptr<NetworkMap> make_map(const std::vector<BridgeRow>& bridges,
                                         const std::vector<std::tuple<int, int, int>>& bridge_to_bridge = {},
                                         const char* category = "Game") {
        InitialDataBuilder data;
        data.final_server(static_cast<int>(kFs));
        data.final_server(static_cast<int>(kFs + 1));
        auto& app = data.app(static_cast<int>(kApp), {static_cast<int>(kFs)}, category);
        app.add_excluded_bridge_tiers__id(1);
        app.add_excluded_bridge_tiers__type(test::pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
        app.add_excluded_bridge_tiers__id(2);
        app.add_excluded_bridge_tiers__type(test::pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
        app.add_ports_disallowed_for_expensive_bridges(kPortWithoutExpensive);
        for (const BridgeRow& b : bridges) {
            auto& message = data.bridge(b.id, "10.0.0." + std::to_string(b.id), b.country);
            if (b.has_ipv6) {
                message.set_ipv6("2001:db8::" + std::to_string(b.id));
            }
            message.set_tier_id(b.tier);
            if (b.to_fs) {
                data.final_to_bridge(kFs, static_cast<std::uint32_t>(b.id), *b.to_fs);
            }
        }
        for (const auto& [from, to, ping] : bridge_to_bridge) {
            data.bridge_to_bridge(static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(to),
                                  static_cast<std::uint32_t>(ping));
        }
        auto map = test::make_network_map(io, data.decode("DE"));
        for (const BridgeRow& b : bridges) {
            if (b.ipv4 || b.ipv6) {
                test::set_client_ping(*map, static_cast<std::uint32_t>(b.id), 0, b.ipv4, b.ipv6);
            }
        }
        return map;
    }

    boost::asio::io_context io;
    CapturedLog log;
};

struct RouteCase {
    const char* name;
    std::vector<BridgeRow> bridges;
    std::vector<std::string> expected;
    GetBestInitialRoutesFlags flags{};
    std::size_t count = 4;
    std::vector<std::tuple<int, int, int>> bridge_to_bridge{};
    bool multibridge = false;
    std::uint16_t port = kPortForExpensive;
};

TEST_F(RouteSearchTest, BestRoutesOfOneInterface) {
    const GetBestInitialRoutesFlags local{0, 1, 0};
    const GetBestInitialRoutesFlags v6{0, 0, 1};
    const GetBestInitialRoutesFlags local_and_v6{0, 1, 1};
    const RouteCase cases[] = {
        {"client pings from 1000 ms are not usable",
         {{1, 1000, std::nullopt, 10}, {2, 999, std::nullopt, 10}, {3, 1200, 1100, 5}},
         {"2 1009 ___"}},
        {"either family below 1000 ms makes a bridge usable", {{1, 1500, 40, 10, "US", true}}, {"1 50 __6"}},
        {"equal IPv4 and IPv6 pings choose IPv6", {{1, 40, 40, 10, "US", true}}, {"1 50 __6"}},
        {"no IPv6 flag without an IPv6 address", {{1, 40, 40, 10}}, {"1 50 ___"}},
        {"lower IPv4 ping", {{1, 30, 40, 10, "US", true}}, {"1 40 ___"}},
        {"bridges without a ping to the final server are skipped", {{1, 10}, {2, 20, std::nullopt, 5}}, {"2 25 ___"}},
        // A sum past 16 bits saturates; wrapped, 500 + 65500 would read 464 and come first.
        {"far route saturates instead of wrapping",
         {{1, 500, std::nullopt, 65500}, {2, 100, std::nullopt, 200}},
         {"2 300 ___", "1 65535 ___"}},
        {"five best of six, ascending",
         {{1, 60, std::nullopt, 0}, {2, 10, std::nullopt, 0}, {3, 50, std::nullopt, 0},
          {4, 20, std::nullopt, 0}, {5, 40, std::nullopt, 0}, {6, 30, std::nullopt, 0}},
         {"2 10 ___", "4 20 ___", "6 30 ___", "5 40 ___"}},
        {"count 9 gives at most four",
         {{1, 10, std::nullopt, 0}, {2, 20, std::nullopt, 0}, {3, 30, std::nullopt, 0},
          {4, 40, std::nullopt, 0}, {5, 50, std::nullopt, 0}},
         {"1 10 ___", "2 20 ___", "3 30 ___", "4 40 ___"}, {}, 9},
        {"count 0 gives none", {{1, 10, std::nullopt, 0}}, {}, {}, 0},
        {"count 2", {{1, 10, std::nullopt, 0}, {2, 20, std::nullopt, 0}, {3, 30, std::nullopt, 0}},
         {"1 10 ___", "2 20 ___"}, {}, 2},
        {"only the best expensive route stays",
         {{1, 10, std::nullopt, 0, "US", false, 1}, {2, 20, std::nullopt, 0, "US", false, 1},
          {3, 30, std::nullopt, 0}},
         {"1 10 E__", "3 30 ___"}},
        {"an expensive route behind a cheap one is dropped",
         {{1, 10, std::nullopt, 0}, {2, 20, std::nullopt, 0, "US", false, 1}, {3, 30, std::nullopt, 0}},
         {"1 10 ___", "3 30 ___"}},
        {"cheap routes refill the list after expensive ones are dropped",
         {{1, 10, std::nullopt, 0, "US", false, 1}, {2, 11, std::nullopt, 0, "US", false, 1},
          {3, 12, std::nullopt, 0, "US", false, 1}, {4, 13, std::nullopt, 0, "US", false, 1},
          {5, 14, std::nullopt, 0, "US", false, 1}, {6, 40, std::nullopt, 0}, {7, 50, std::nullopt, 0}},
         {"1 10 E__", "6 40 ___", "7 50 ___"}},
        {"expensive routes are not admitted on a port that forbids them",
         {{1, 10, std::nullopt, 0, "US", false, 1}, {2, 20, std::nullopt, 0}},
         {"2 20 ___"}, {}, 4, {}, false, kPortWithoutExpensive},
        {"a tier excluded completely never routes",
         {{1, 10, std::nullopt, 0, "US", false, 2}, {2, 20, std::nullopt, 0}},
         {"2 20 ___"}},
        {"local preferred: the best local route comes first",
         {{1, 10, std::nullopt, 0}, {2, 30, std::nullopt, 0, "DE"}, {3, 20, std::nullopt, 0, "DE"}},
         {"3 20 _L_", "1 10 ___", "2 30 _L_"}, local},
        {"local preferred: a best route that is local is listed once",
         {{1, 10, std::nullopt, 0, "DE"}, {2, 20, std::nullopt, 0}},
         {"1 10 _L_", "2 20 ___"}, local},
        {"local flags without the preference change nothing",
         {{1, 20, std::nullopt, 0, "DE"}, {2, 10, std::nullopt, 0}},
         {"2 10 ___", "1 20 _L_"}},
        {"IPv6 preferred",
         {{1, 10, std::nullopt, 0}, {2, 30, 25, 0, "US", true}},
         {"2 25 __6", "1 10 ___"}, v6},
        {"local and IPv6 preferred",
         {{1, 10, std::nullopt, 0}, {2, 30, std::nullopt, 0, "DE"}, {3, 40, 35, 0, "US", true}},
         {"2 30 _L_", "3 35 __6", "1 10 ___"}, local_and_v6},
        // One route both local and IPv6 serves both preferences once, rather than neither.
        {"a route both local and IPv6 is listed once",
         {{1, 10, std::nullopt, 0}, {2, 30, 20, 0, "DE", true}},
         {"2 20 _L6", "1 10 ___"}, local_and_v6},
        {"an expensive local route",
         {{1, 10, std::nullopt, 0}, {2, 20, std::nullopt, 0, "DE", false, 1}},
         {"2 20 EL_", "1 10 ___"}, local},
        {"single 50 ms beats dual 49 ms",
         {{1, 20, std::nullopt, 30}, {2, 10}, {3, std::nullopt, std::nullopt, 19}},
         {"1 50 ___"}, {}, 4, {{2, 3, 20}}, true},
        {"dual 48 ms beats single 50 ms and comes first",
         {{1, 20, std::nullopt, 30}, {2, 10}, {3, std::nullopt, std::nullopt, 18}},
         {"2>3 48 ___", "1 50 ___"}, {}, 4, {{2, 3, 20}}, true},
        {"the best dual route wins and its bridges leave the ranked list",
         {{1, 20, std::nullopt, 80}, {2, 10, std::nullopt, 200}, {3, 50, std::nullopt, 18}, {4, std::nullopt,
          std::nullopt, 5}},
         {"2>4 35 ___", "3 68 ___", "1 100 ___"}, {}, 4, {{2, 3, 20}, {2, 4, 20}}, true},
        {"dual routes need the switch",
         {{1, 20, std::nullopt, 30}, {2, 10}, {3, std::nullopt, std::nullopt, 18}},
         {"1 50 ___"}, {}, 4, {{2, 3, 20}}, false},
        {"a kept dual route drops an expensive best single route",
         {{1, 20, std::nullopt, 30, "US", false, 1}, {5, 40, std::nullopt, 30}, {2, 10},
          {3, std::nullopt, std::nullopt, 18}},
         {"2>3 48 ___", "5 70 ___"}, {}, 4, {{2, 3, 20}}, true},
        {"a dual route over an excluded second bridge is not used",
         {{1, 20, std::nullopt, 30}, {2, 10}, {3, std::nullopt, std::nullopt, 18, "US", false, 2}},
         {"1 50 ___"}, {}, 4, {{2, 3, 20}}, true},
    };
    for (const RouteCase& c : cases) {
        corvane_set_allow_multibridge_routes(nullptr, c.multibridge);
        const auto map = make_map(c.bridges, c.bridge_to_bridge);
        BestInitialRoutesMap routes;
        const Error error = map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{c.port}, c.flags, c.count, routes);
        ASSERT_TRUE(error.ok()) << c.name << ": " << error.message();
        ASSERT_EQ(routes.size(), 1u) << c.name;
        EXPECT_EQ(describe(routes.begin()->second), c.expected) << c.name;
    }
}

TEST_F(RouteSearchTest, NoUsableBridgeIsNotFound) {
    const auto map = make_map({{1, 1000, std::nullopt, 10}, {2, 10}});
    BestInitialRoutesMap routes;
    EXPECT_STREQ(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {}, 4, routes).message(), "Not found");
}

TEST_F(RouteSearchTest, EveryInterfaceNeedsARoute) {
    const auto map = make_map({{1, 10, std::nullopt, 5}, {2, 20, std::nullopt, 5}});
    test::set_client_ping(*map, 2, 7, 15);
    map->replace_interfaces({test::interface_with_ipv4(3, "127.0.0.2"), test::interface_with_ipv4(7, "127.0.0.3")});

    BestInitialRoutesMap routes;
    // Interface 3 has no measured bridge at all.
    EXPECT_STREQ(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {}, 4, routes).message(), "Not found");
    EXPECT_TRUE(routes.empty());

    // The first interface's routes stay when a later one has none.
    map->replace_interfaces({test::interface_with_ipv4(7, "127.0.0.3"), test::interface_with_ipv4(3, "127.0.0.2")});
    EXPECT_STREQ(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {}, 4, routes).message(), "Not found");
    EXPECT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes.count(NetworkInterfaceID{7}), 1u);

    map->replace_interfaces({test::interface_with_ipv4(3, "127.0.0.2"), test::interface_with_ipv4(7, "127.0.0.3")});
    test::set_client_ping(*map, 1, 3, 30);
    routes.clear();
    ASSERT_TRUE(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {}, 4, routes).ok());
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(describe(routes.at(NetworkInterfaceID{3})), (std::vector<std::string>{"1 35 ___"}));
    EXPECT_EQ(describe(routes.at(NetworkInterfaceID{7})), (std::vector<std::string>{"2 20 ___"}));
}

TEST_F(RouteSearchTest, IpPreferenceNeedsBothIpVersions) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4);
    const auto map = make_map({{1, 10, std::nullopt, 0}, {2, 30, 25, 0, "US", true}});
    BestInitialRoutesMap routes;
    ASSERT_TRUE(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {0, 0, 1}, 4, routes).ok());
    EXPECT_EQ(describe(routes.begin()->second), (std::vector<std::string>{"1 10 ___", "2 25 __6"}));
    EXPECT_TRUE(log.contains("D IPv6-route will not be found because global IPv6 flag is disabled"));
}

TEST_F(RouteSearchTest, OnlySingleBridgeRoutesForOtherThanGames) {
    corvane_set_allow_multibridge_routes(nullptr, true);
    const auto map = make_map({{1, 20, std::nullopt, 30}, {2, 10}, {3, std::nullopt, std::nullopt, 18}}, {{2, 3, 20}},
                              "Utility");
    BestInitialRoutesMap routes;
    ASSERT_TRUE(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {}, 4, routes).ok());
    EXPECT_EQ(describe(routes.begin()->second), (std::vector<std::string>{"1 50 ___"}));
    EXPECT_TRUE(log.contains("D Find only single bridge routes because it is not a game"));
}

TEST_F(RouteSearchTest, TargetsAndTheirErrors) {
    const auto map = make_map({{1, 10, std::nullopt, 5}});
    test::pb::CommunityServer message;
    message.set_id(40);
    message.set_original_app_id(static_cast<int>(kApp));
    map->add_community_server(std::make_shared<CommunityServer>(&message, map.get()));
    test::pb::CommunityServer orphan;
    orphan.set_id(41);
    orphan.set_original_app_id(9);
    map->add_community_server(std::make_shared<CommunityServer>(&orphan, map.get()));

    BestInitialRoutesMap routes;
    ASSERT_TRUE(map->find_best_routes(CommunityServerID{40}, FinalServerID{kFs}, Port{1}, {}, 4, routes).ok());
    EXPECT_TRUE(log.contains("D Community server #40 points to application #1"));

    const struct {
        NetworkMap::RouteTarget target;
        std::uint32_t fs;
        const char* error;
    } cases[] = {
        {CommunityServerID{39}, kFs, "Community server #39 not found"},
        {CommunityServerID{41}, kFs, "Application #9 not found"},
        {AppID{5}, kFs, "Application #5 not found"},
        {AppID{kApp}, kFs + 1, "There are no pings from FS #101"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(map->find_best_routes(c.target, FinalServerID{c.fs}, Port{1}, {}, 4, routes).message(), c.error);
    }
    publish_app_catalogue(nullptr);
    EXPECT_STREQ(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {}, 4, routes).message(),
                 "Applications have not been loaded");
}

TEST_F(RouteSearchTest, VerboseSearchLogsItsCandidates) {
    const auto map = make_map({{1, 7, std::nullopt, 12, "DE"}});
    BestInitialRoutesMap routes;
    ASSERT_TRUE(map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{1}, {1, 0, 0}, 4, routes).ok());
    EXPECT_TRUE(log.contains("D Available route: [You] 007 ms [_L_ #0001 bs-1            ] 012 ms [FS]"));
    EXPECT_TRUE(log.contains("D Found 1 routes for #0 (default):"));
    EXPECT_TRUE(log.contains("D   Route 1 (19 ms): _L_ #1 bs-1"));
}

TEST(RouteCandidates, KeepsTheFiveCheapest) {
    RouteCandidates list;
    const auto route = [](std::uint32_t bridge, std::uint32_t ping) {
        return InitialRoute{BridgeServerID{bridge}, BridgeServerID{}, ping, 0};
    };
    for (const auto& [bridge, ping] : {std::pair{1u, 10u}, {2u, 50u}, {3u, 20u}, {4u, 50u}, {5u, 30u}}) {
        list.add(route(bridge, ping));
    }
    list.add(route(6, 50));  // not cheaper than the largest: dropped
    list.add(route(7, 40));  // replaces the first of the two largest
    std::vector<std::uint32_t> bridges;
    for (const InitialRoute& r : list) {
        bridges.push_back(r.first_bridge.value);
    }
    EXPECT_EQ(bridges, (std::vector<std::uint32_t>{1, 7, 3, 4, 5}));
    list.sort();
    bridges.clear();
    for (const InitialRoute& r : list) {
        bridges.push_back(r.first_bridge.value);
    }
    EXPECT_EQ(bridges, (std::vector<std::uint32_t>{1, 3, 5, 7, 4}));
}

class SpareBridgeTest : public RouteSearchTest {
protected:
    int find(const std::vector<std::uint32_t>& excluded, bool expensive_allowed, InitialRoute& out) {
        std::vector<BridgeServerID> ids;
        for (const std::uint32_t id : excluded) {
            ids.push_back(BridgeServerID{id});
        }
        const App& app = *find_app(AppID{kApp});
        return map->find_spare_bridge(app, FinalServerID{kFs}, ids.data(), ids.size(), expensive_allowed,
                                      *map->default_interface(), out);
    }

    std::shared_ptr<NetworkMap> map;
};

TEST_F(SpareBridgeTest, CheapestBridgeOutsideTheExcludedOnes) {
    map = make_map({
        {1, 10, std::nullopt, 10},
        {2, 1500, std::nullopt, 5},  // slow client pings still count here
        {3, 30, 25, 10},
        {4, 5, std::nullopt, 5, "US", false, 1},
        {5, 5, std::nullopt, 5, "US", false, 2},
        {6, std::nullopt, std::nullopt, 1},
        {7, 1, std::nullopt, std::nullopt},
    });
    const struct {
        std::vector<std::uint32_t> excluded;
        bool expensive_allowed;
        int code;
        std::uint32_t bridge;
    } cases[] = {
        {{}, true, 0, 4},
        {{}, false, 0, 1},
        {{1}, false, 0, 3},
        {{1, 3}, false, 0, 2},
        {{1, 2, 3}, false, kNotFound, 0},
        {{1, 2, 3, 4}, true, kNotFound, 0},
    };
    for (const auto& c : cases) {
        InitialRoute out{BridgeServerID{99}, BridgeServerID{98}, 1234, 7};
        EXPECT_EQ(find(c.excluded, c.expensive_allowed, out), c.code);
        EXPECT_EQ(out.first_bridge.value, c.bridge);
        if (c.code == 0) {
            EXPECT_EQ(out.second_bridge.value, 0u);
            EXPECT_EQ(out.ping, 1234u);
            EXPECT_EQ(out.route_flags, 0);
        }
    }
}

TEST_F(SpareBridgeTest, EqualCostsChooseTheFirstBridge) {
    map = make_map({{3, 10, std::nullopt, 10}, {2, 15, std::nullopt, 5}});
    InitialRoute out;
    EXPECT_EQ(find({}, false, out), 0);
    EXPECT_EQ(out.first_bridge.value, 2u);
}

TEST_F(SpareBridgeTest, FinalServerWithoutPings) {
    map = make_map({{1, 10, std::nullopt, 10}});
    InitialRoute out;
    EXPECT_EQ(map->find_spare_bridge(*find_app(AppID{kApp}), FinalServerID{kFs + 1}, nullptr, 0, true,
                                     *map->default_interface(), out),
              kNotFound);
}

}  // namespace
}  // namespace libcorvane
