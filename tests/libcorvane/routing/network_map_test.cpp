// The network map: what it keeps of the initial data, its ping queries and
// interfaces, background pinging and the refresh of remote pings.

#include "libcorvane/routing/network_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "libcorvane/api/library_settings.h"
#include "tests/libcorvane/routing/routing_test_support.h"

namespace libcorvane {
namespace {

using namespace std::chrono_literals;
using test::CapturedLog;
using test::InitialDataBuilder;
using test::ScopedPingProtocols;

std::vector<std::uint32_t> ids(const NetworkMap::Bridges& bridges) {
    std::vector<std::uint32_t> out;
    for (const auto& [id, bridge] : bridges) {
        out.push_back(id.value);
    }
    return out;
}

std::vector<std::uint32_t> ids(const NetworkMap::FinalServers& finals) {
    std::vector<std::uint32_t> out;
    for (const auto& [id, fs] : finals) {
        out.push_back(id.value);
    }
    return out;
}

class NetworkMapTest : public ::testing::Test {
protected:
    void TearDown() override {
        publish_network_map(nullptr);
        exchange_background_routes_updating(false);
    }

    boost::asio::io_context io;
    CapturedLog log;
};

TEST_F(NetworkMapTest, GitBranchesDecideWhichServersStay) {
    InitialDataBuilder data;
    data.bridge(1);                                     // untagged
    data.bridge(2).set_git_branch(" dev, feature ");   // the second branch is listed
    data.bridge(3).set_git_branch("other");
    data.final_server(10);
    data.final_server(11).set_git_branch("feature");

    const struct {
        const char* name;
        std::optional<std::uint32_t> mode;
        std::set<std::string> branches;
        std::vector<std::uint32_t> bridges;
        std::vector<std::uint32_t> finals;
    } cases[] = {
        {"mode 1", 1, {"feature"}, {1, 2}, {10, 11}},
        {"mode 2", 2, {"feature"}, {2}, {11}},
        {"no mode, no branches", std::nullopt, {}, {1}, {10}},
        {"mode 1, no branches", 1, {}, {1}, {10}},
    };
    for (const auto& c : cases) {
        NetworkMapOptions options;
        options.git_branch_mode = c.mode;
        options.git_branches = c.branches;
        const auto map = test::make_network_map(io, data.decode(), options);
        EXPECT_EQ(ids(map->bridges()), c.bridges) << c.name;
        EXPECT_EQ(ids(map->final_servers()), c.finals) << c.name;
    }

    NetworkMapOptions no_mode;
    no_mode.git_branches = {"feature"};
    try {
        test::make_network_map(io, data.decode(), no_mode);
        FAIL() << "a branch set without a mode must not build";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Git branch usage mode is undefined.");
    }
}

TEST_F(NetworkMapTest, OneServerPerGroupIsPickedByTheTime) {
    InitialDataBuilder data;
    data.final_server(10).set_group_alias("eu");
    data.final_server(11).set_group_alias("eu");
    data.final_server(12).set_group_alias("us");
    data.bridge(1).set_group_alias("fra");
    data.bridge(2).set_group_alias("fra");
    data.bridge(3);

    for (const std::uint64_t ticks : {0ull, 1ull, 2ull, 7ull}) {
        log = CapturedLog();
        const auto map = test::make_network_map(io, data.decode(), {}, ticks);
        const std::uint32_t fs = ticks % 2 == 0 ? 10 : 11;
        const std::uint32_t bridge = ticks % 2 == 0 ? 1 : 2;
        EXPECT_EQ(ids(map->final_servers()), (std::vector<std::uint32_t>{fs, 12})) << ticks;
        EXPECT_EQ(ids(map->bridges()), (std::vector<std::uint32_t>{bridge, 3})) << ticks;
        EXPECT_TRUE(log.contains("D [NetworkMap] Skip FS #" + std::to_string(21 - fs) +
                                 " because it is not selected for group 'eu'"));
        EXPECT_TRUE(log.contains("D [NetworkMap] Construct FS #12 because it is selected for group 'us'"));
        EXPECT_TRUE(log.contains("D Construct BS #" + std::to_string(bridge) +
                                 " because it is selected for group 'fra'"));
        EXPECT_TRUE(log.contains("D Initial network map: BS=2, FS=2"));
    }
}

TEST_F(NetworkMapTest, GroupsArePickedBeforeTheAllowedList) {
    InitialDataBuilder data;
    data.bridge(1).set_group_alias("fra");
    data.bridge(2).set_group_alias("fra");
    data.bridge(3);
    NetworkMapOptions options;
    options.allowed_bridges = {BridgeServerID{2}, BridgeServerID{3}};

    // Tick 0 picks bridge 1, which is not allowed: the group gives nothing.
    EXPECT_EQ(ids(test::make_network_map(io, data.decode(), options, 0)->bridges()), (std::vector<std::uint32_t>{3}));
    EXPECT_TRUE(log.contains("D [NetworkMap] Ignore BS #1 because it is not in allowed list"));
    EXPECT_EQ(ids(test::make_network_map(io, data.decode(), options, 1)->bridges()),
              (std::vector<std::uint32_t>{2, 3}));
}

std::vector<std::string> g_reported;

TEST_F(NetworkMapTest, KeptServersAreReportedToTheHost) {
    InitialDataBuilder data;
    auto& bridge = data.bridge(1, "10.1.2.3", "DE");
    bridge.set_ipv6("2001:db8::1");
    bridge.set_tcp_port(443);
    bridge.set_udp_port(4500);
    bridge.set_high_udp_port(40000);
    data.bridge(2, "10.0.0.2", "US").set_git_branch("elsewhere");
    auto& fs = data.final_server(10, "JP");
    fs.set_alias("tyo");
    fs.set_can_proxify_ipv6(true);

    NetworkMapOptions options;
    options.user_data.value = 42;
    options.on_bridge_server = [](const BridgeServerInfo* info, CORVANE_USER_DATA user) {
        char line[200];
        std::snprintf(line, sizeof line, "BS %u %.*s v4=%08x f4=%d f6=%d last6=%02x tcp=%u udp=%u %.*s cont=%u user=%llu",
                      info->id, int(info->name_length), info->name, info->ipv4.ipv4, info->ipv4.family,
                      info->ipv6.family, info->ipv6.ipv6[15], info->tcp_port, info->udp_port,
                      int(info->country_code_length), info->country_code, info->continent,
                      static_cast<unsigned long long>(user.value));
        g_reported.emplace_back(line);
    };
    options.on_final_server = [](const FinalServerInfo* info, CORVANE_USER_DATA) {
        g_reported.push_back("FS " + std::to_string(info->id) + " " + std::string(info->alias, info->alias_length) +
                             " " + std::string(info->country_code, info->country_code_length) + " " +
                             std::to_string(info->continent) + " " +
                             (info->can_proxify_ipv6 ? "v6" : "v4"));
    };
    g_reported.clear();
    test::make_network_map(io, data.decode(), options);
    EXPECT_EQ(g_reported, (std::vector<std::string>{
                              "FS 10 tyo JP 8 v6",
                              "BS 1 bs-1 v4=0a010203 f4=4 f6=6 last6=01 tcp=443 udp=4500 DE cont=4 user=42",
                          }));
}

TEST_F(NetworkMapTest, RemotePingsAreRequired) {
    InitialDataBuilder data;
    data.bridge(1);
    data.without_remote_pings();
    try {
        test::make_network_map(io, data.decode());
        FAIL() << "a map without remote pings must not build";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Remote pings is not defined.");
    }
}

TEST_F(NetworkMapTest, PingQueries) {
    InitialDataBuilder data;
    data.bridge(1);
    data.bridge(2);
    data.final_server(10);
    data.bridge_to_bridge(2, 1, 33);
    data.final_to_bridge(10, 1, 70);
    const auto map = test::make_network_map(io, data.decode());
    EXPECT_TRUE(log.contains("D [NetworkMap] Initial remote pings: BB=1, BF=1, FD=0 (connections)"));

    std::optional<Ping> ping;
    ASSERT_TRUE(map->get_ping_from_bridge_to_bridge(BridgeServerID{1}, BridgeServerID{2}, ping).ok());
    EXPECT_EQ(ping, 33);
    ping.reset();
    ASSERT_TRUE(map->get_ping_from_bridge_to_bridge(BridgeServerID{2}, BridgeServerID{1}, ping).ok());
    EXPECT_EQ(ping, 33);
    EXPECT_STREQ(map->get_ping_from_bridge_to_bridge(BridgeServerID{1}, BridgeServerID{3}, ping).message(), "Not found");

    ASSERT_TRUE(map->get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{10}, ping).ok());
    EXPECT_EQ(ping, 70);
    EXPECT_STREQ(map->get_ping_from_bridge_to_final(BridgeServerID{2}, FinalServerID{10}, ping).message(), "Not found");
    EXPECT_STREQ(map->get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{11}, ping).message(), "Not found");

    DualStackPing client;
    EXPECT_STREQ(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{9}, client).message(),
                 "Bridge not found");
    EXPECT_STREQ(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, client).message(),
                 "No ping for specified network interface");
    test::set_client_ping(*map, 1, 0, 20, 18);
    ASSERT_TRUE(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, client).ok());
    EXPECT_EQ(client, (DualStackPing{20, 18}));
}

TEST_F(NetworkMapTest, ServesCommunityServersItsServers) {
    InitialDataBuilder data;
    data.final_server(10);
    data.datacenter(5, {{test::ip(10, 0, 0, 0), 8}});
    const auto map = test::make_network_map(io, data.decode());
    test::pb::CommunityServer message;
    message.set_id(77);
    message.set_original_app_id(3);
    message.add_allowed_fs_ids(10);
    message.add_allowed_fs_ids(11);
    message.add_datacenter_ids(5);
    const auto server = std::make_shared<CommunityServer>(&message, map.get());
    ASSERT_EQ(server->allowed_final_servers.size(), 1u);
    EXPECT_EQ(server->allowed_final_servers[0]->id, FinalServerID{10});
    ASSERT_EQ(server->datacenters.size(), 1u);
    map->add_community_server(server);
    EXPECT_EQ(map->community_servers().at(CommunityServerID{77}), server);
}

TEST_F(NetworkMapTest, MultiInternetInterfaces) {
    EXPECT_STREQ(set_multi_internet_interfaces({}).message(), "Network map does not exist");

    InitialDataBuilder data;
    data.bridge(1);
    const auto map = test::make_network_map(io, data.decode());
    publish_network_map(map);
    const auto count = [&] { return map->interfaces().shared()->size(); };

    ASSERT_TRUE(set_multi_internet_interfaces({test::interface_with_ipv4(1, "127.0.0.2"),
                                               test::interface_with_ipv4(2, "127.0.0.3")})
                    .ok());
    EXPECT_EQ(count(), 2u);

    ASSERT_TRUE(set_multi_internet_interfaces({}).ok());
    ASSERT_EQ(count(), 1u);
    EXPECT_EQ(map->interfaces().shared()->front(), map->default_interface());

    // A change while the list is being walked is refused, not applied.
    const auto walking = map->interfaces().shared();
    EXPECT_STREQ(set_multi_internet_interfaces({test::interface_with_ipv4(1, "127.0.0.2")}).message(),
                 "Not allowed to take mutable reference when there is an immutable one.");
    EXPECT_EQ(walking->size(), 1u);
}

class BackgroundPingingTest : public NetworkMapTest {
protected:
    std::shared_ptr<NetworkMap> make_map(int bridges) {
        InitialDataBuilder data;
        for (int id = 1; id <= bridges; ++id) {
            data.bridge(id, "127.0.0.1");
        }
        auto map = test::make_network_map(io, data.decode());
        map->pinger_settings = test::canned_icmp(12);
        map->set_remote_pings_requester([] { return 0; });
        publish_network_map(map);
        exchange_background_routes_updating(true);
        return map;
    }

    static bool measured(const NetworkMap& map, std::uint32_t bridge) {
        return !map.find_bridge_server(BridgeServerID{bridge})->pings.empty();
    }

    // Lets every pinger of the step finish and let go of its session.
    void settle() {
        io.restart();
        io.run_for(50ms);
    }
};

TEST_F(BackgroundPingingTest, BridgesArePingedInTurn) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4);
    const auto map = make_map(3);
    map->start_background_pinging();
    settle();
    EXPECT_EQ(map->flags(), NetworkMap::kBackgroundPinging | NetworkMap::kRemotePingsUpdating);
    EXPECT_TRUE(measured(*map, 1));
    EXPECT_FALSE(measured(*map, 2));

    map->async_ping_next_available_bridge();
    settle();
    EXPECT_TRUE(measured(*map, 2));
    EXPECT_FALSE(measured(*map, 3));
    map->async_ping_next_available_bridge();
    settle();
    EXPECT_TRUE(measured(*map, 3));

    map->find_bridge_server(BridgeServerID{1})->pings.clear();
    map->async_ping_next_available_bridge();
    settle();
    ASSERT_TRUE(measured(*map, 1));
    DualStackPing ping;
    ASSERT_TRUE(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, ping).ok());
    EXPECT_EQ(ping, (DualStackPing{12, std::nullopt}));
}

TEST_F(BackgroundPingingTest, EveryInterfaceGetsItsOwnValue) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4);
    const auto map = make_map(1);
    ASSERT_TRUE(set_multi_internet_interfaces({test::interface_with_ipv4(4, "127.0.0.2"),
                                               test::interface_with_ipv4(9, "127.0.0.3")})
                    .ok());
    map->start_background_pinging();
    settle();
    const auto& pings = map->find_bridge_server(BridgeServerID{1})->pings;
    ASSERT_EQ(pings.size(), 2u);
    EXPECT_EQ(pings[0].first, NetworkInterfaceID{4});
    EXPECT_EQ(pings[1].first, NetworkInterfaceID{9});
}

TEST_F(BackgroundPingingTest, TimerStepsAtMostEveryTwoSeconds) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4);
    const auto map = make_map(3);
    NetworkMap::Clock::time_point now = NetworkMap::Clock::now();
    map->clock = [&] { return now; };
    map->start_background_pinging();
    settle();
    EXPECT_EQ(map->last_background_step(), now);

    const auto start = now;
    now = start + 1999ms;
    map->on_timer_tick(now);
    settle();
    EXPECT_FALSE(measured(*map, 2));
    now = start + 2s;
    map->on_timer_tick(now);
    settle();
    EXPECT_TRUE(measured(*map, 2));
    EXPECT_EQ(map->last_background_step(), now);
}

TEST_F(BackgroundPingingTest, StopEndsBackgroundWorkButKeepsAnswers) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4);
    const auto map = make_map(2);
    map->start_background_pinging();
    settle();
    map->stop();
    EXPECT_EQ(map->flags(), 0);
    map->async_ping_next_available_bridge();
    settle();
    EXPECT_FALSE(measured(*map, 2));
    DualStackPing ping;
    EXPECT_TRUE(map->get_ping_from_client_to_bridge(NetworkInterfaceID{0}, BridgeServerID{1}, ping).ok());
}

TEST_F(BackgroundPingingTest, SwitchedOffDoesNothing) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4);
    const auto map = make_map(1);
    exchange_background_routes_updating(false);
    map->start_background_pinging();
    settle();
    EXPECT_FALSE(measured(*map, 1));
}

TEST_F(BackgroundPingingTest, ABridgeThatAnswersNothingLosesItsPings) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    const auto map = make_map(1);
    auto settings = std::make_shared<BridgePingerSettings>();
    settings->deadline_unit = 50ms;
    map->pinger_settings = settings;
    // Port 1 on loopback: nothing listens there.
    map->find_bridge_server(BridgeServerID{1})->udp_port = Port{1};
    test::set_client_ping(*map, 1, 0, 30);
    map->start_background_pinging();
    io.run_for(300ms);
    EXPECT_FALSE(measured(*map, 1));
}

TEST_F(BackgroundPingingTest, AStepThatCannotStartKeepsThePings) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp, LowerPingProtocols::kIpv4);
    const auto map = make_map(1);
    // An IPv4-only setting and a bridge without IPv4: no sub-pinger can start.
    map->find_bridge_server(BridgeServerID{1})->ipv4 = 0;
    map->find_bridge_server(BridgeServerID{1})->ipv6[15] = 1;
    test::set_client_ping(*map, 1, 0, 30);
    map->start_background_pinging();
    settle();
    EXPECT_TRUE(log.contains("E Cannot ping routes in background: Bridge has no an IP address"));
    EXPECT_EQ(map->last_background_step(), NetworkMap::Clock::time_point{});
    EXPECT_TRUE(measured(*map, 1));
}

TEST_F(BackgroundPingingTest, NoBridgesNoRound) {
    const auto map = make_map(0);
    map->start_background_pinging();
    EXPECT_TRUE(log.contains("W No bridges to ping in background"));
    EXPECT_EQ(map->flags(), 0);
}

TEST_F(NetworkMapTest, RemotePingsAreRequestedAtMostEveryThreeMinutes) {
    InitialDataBuilder data;
    data.bridge(1);
    const auto map = test::make_network_map(io, data.decode());
    int requests = 0;
    int result = 3;
    map->set_remote_pings_requester([&] {
        ++requests;
        return result;
    });
    const auto start = NetworkMap::Clock::now() + 1h;

    // A failed request is retried on the next call.
    map->update_remote_pings(start);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(log.contains("E Cannot initiate updating of remote pings: The library has not been initialized"));
    result = 0;
    map->update_remote_pings(start + 1s);
    EXPECT_EQ(requests, 2);
    for (int second = 2; second < 181; ++second) {
        map->update_remote_pings(start + std::chrono::seconds(second));
    }
    EXPECT_EQ(requests, 2);
    map->update_remote_pings(start + 181s);
    EXPECT_EQ(requests, 3);
}

TEST_F(NetworkMapTest, ReceivedRemotePingsReplaceTheTables) {
    test::pb::RemotePings3 message;
    auto* row = message.add_from_finals();
    row->set_id(10);
    row->add_to_bridges__bridge_id(1);
    row->add_to_bridges__ping(55);
    const auto tables = std::make_shared<RemotePings>(message);

    NetworkMap::on_remote_pings_received(0, tables);
    EXPECT_TRUE(log.contains("E Network map to apply remote pings does not exist"));

    InitialDataBuilder data;
    data.bridge(1);
    data.final_server(10);
    const auto map = test::make_network_map(io, data.decode());
    publish_network_map(map);
    const auto received_at = NetworkMap::Clock::now() + 5h;
    map->clock = [&] { return received_at; };

    NetworkMap::on_remote_pings_received(kTimeout, tables);
    EXPECT_TRUE(log.contains("E [NetworkMap] Cannot receive remote pings: Timeout"));
    std::optional<Ping> ping;
    EXPECT_FALSE(map->get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{10}, ping).ok());

    NetworkMap::on_remote_pings_received(0, tables);
    ASSERT_TRUE(map->get_ping_from_bridge_to_final(BridgeServerID{1}, FinalServerID{10}, ping).ok());
    EXPECT_EQ(ping, 55);
    EXPECT_EQ(map->last_remote_pings_request(), received_at);
    EXPECT_TRUE(log.contains("D [NetworkMap] Applied remote pings: BB=0, BF=1, FD=0 (connections)"));
}

}  // namespace
}  // namespace libcorvane
