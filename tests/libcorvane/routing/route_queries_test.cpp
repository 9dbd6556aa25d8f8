// The route, ping and geo query exports, before and after a network map
// exists.

#include "libcorvane/api/route_queries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "libcorvane/catalog/geo_dictionary.h"
#include "tests/libcorvane/routing/routing_test_support.h"

namespace libcorvane {
namespace {

using test::InitialDataBuilder;

constexpr const char* kNoMap = "Network map does not exist (not started?)";

CORVANE_HOST_ADDRESS v4(std::uint32_t address) {
    CORVANE_HOST_ADDRESS a{};
    a.family = 4;
    a.ipv4 = address;
    return a;
}

class RouteQueriesTest : public ::testing::Test {
protected:
    void TearDown() override {
        publish_network_map(nullptr);
        global_geo_dictionary().reset();
        publish_app_catalogue(nullptr);
    }

    void start() {
        InitialDataBuilder data;
        data.bridge(1);
        data.bridge(2);
        data.final_server(10);
        data.app(3, {10});
        data.datacenter(5, {{test::ip(10, 0, 0, 0), 8}});
        data.bridge_to_bridge(2, 1, 17);
        data.final_to_bridge(10, 1, 40);
        map = test::make_network_map(io, data.decode());
        test::set_client_ping(*map, 1, 0, 8, 9);
        publish_network_map(map);
    }

    boost::asio::io_context io;
    std::shared_ptr<NetworkMap> map;
};

TEST_F(RouteQueriesTest, EveryQueryNeedsAStart) {
    BestInitialRoutesMap routes;
    DualStackPing client;
    std::optional<Ping> ping;
    EXPECT_STREQ(get_best_initial_routes(AppID{3}, FinalServerID{10}, Port{1}, {}, 4, routes).message(), kNoMap);
    EXPECT_STREQ(get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, client).message(), kNoMap);
    EXPECT_STREQ(get_ping_from_bridge_to_bridge(BridgeServerID{1}, BridgeServerID{2}, ping).message(), kNoMap);
    EXPECT_STREQ(get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{10}, ping).message(), kNoMap);
    const CORVANE_HOST_ADDRESS address = v4(test::ip(10, 0, 0, 1));
    _CORVANE_GEO_LOCATION location{};
    EXPECT_EQ(corvane_get_ip_geo_location(nullptr, &address, &location), kNotStarted);
}

TEST_F(RouteQueriesTest, QueriesAnswerFromTheMap) {
    start();
    BestInitialRoutesMap routes;
    ASSERT_TRUE(get_best_initial_routes(AppID{3}, FinalServerID{10}, Port{1}, {}, 4, routes).ok());
    ASSERT_EQ(routes.at(NetworkInterfaceID{0}).count, 1u);
    EXPECT_EQ(routes.at(NetworkInterfaceID{0}).routes[0].ping, 48u);
    EXPECT_STREQ(get_best_initial_routes(AppID{4}, FinalServerID{10}, Port{1}, {}, 4, routes).message(),
                 "Application #4 not found");

    DualStackPing client;
    ASSERT_TRUE(get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, client).ok());
    EXPECT_EQ(client, (DualStackPing{8, 9}));
    EXPECT_STREQ(get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{2}, client).message(),
                 "No ping for specified network interface");

    std::optional<Ping> ping;
    // Only the way from 2 to 1 was measured; the query finds it either way.
    ASSERT_TRUE(get_ping_from_bridge_to_bridge(BridgeServerID{1}, BridgeServerID{2}, ping).ok());
    EXPECT_EQ(ping, 17);
    ASSERT_TRUE(get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{10}, ping).ok());
    EXPECT_EQ(ping, 40);
    EXPECT_STREQ(get_ping_from_bridge_to_final(BridgeServerID{2}, FinalServerID{10}, ping).message(), "Not found");
}

TEST_F(RouteQueriesTest, QueriesStillAnswerAfterStop) {
    start();
    map->stop();
    std::optional<Ping> ping;
    EXPECT_TRUE(get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{10}, ping).ok());
}

TEST_F(RouteQueriesTest, GeoLocation) {
    start();
    const CORVANE_HOST_ADDRESS inside = v4(test::ip(10, 1, 2, 3));
    _CORVANE_GEO_LOCATION location{};
    // A map without a geo dictionary is no complete start.
    EXPECT_EQ(corvane_get_ip_geo_location(nullptr, &inside, &location), kNotStarted);

    const std::string long_name(45, 'x');
    global_geo_dictionary().emplace(std::vector<DecodedInitialData::City>{{1, long_name, pack_country_code("DE")}});
    ASSERT_EQ(corvane_get_ip_geo_location(nullptr, &inside, &location), 0);
    EXPECT_EQ(std::string(location.country_code, location.country_code_length), "DE");
    EXPECT_EQ(std::string(location.city, location.city_length), std::string(38, 'x'));
    EXPECT_EQ(location.country_code, location.storage);
    EXPECT_EQ(location.city, location.storage + 2);

    _CORVANE_GEO_LOCATION untouched{};
    std::memset(&untouched, 0x5A, sizeof untouched);
    _CORVANE_GEO_LOCATION outside_location = untouched;
    const CORVANE_HOST_ADDRESS outside = v4(test::ip(192, 0, 2, 1));
    EXPECT_EQ(corvane_get_ip_geo_location(nullptr, &outside, &outside_location), kNotFound);
    EXPECT_EQ(std::memcmp(&outside_location, &untouched, sizeof untouched), 0);

    EXPECT_EQ(corvane_get_ip_geo_location(nullptr, nullptr, &location), kNullPointer);
    EXPECT_EQ(corvane_get_ip_geo_location(nullptr, &inside, nullptr), kNullPointer);
}

}  // namespace
}  // namespace libcorvane
