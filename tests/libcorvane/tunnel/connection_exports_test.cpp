// The pool registry and the connection exports.

#include "libcorvane/api/connection_exports.h"

#include <gtest/gtest.h>

#include "libcorvane/tunnel/bridge_pool_registry.h"
#include "tests/libcorvane/tunnel/pool_fixture.h"

namespace libcorvane::test {
namespace {

class ConnectionExportsTest : public PoolFixture {
protected:
    ConnectionExportsTest() {
        create_bridge_pool_registry(&ManualClock::now);
        publish_bridge_pool_network(network);
        network->set_routes({route(1)});
        network->auto_final_server = FinalServerID{5};
        args.target = AppID{7};
        args.protocol = BridgePool::kProtocolUdp;
        args.udp_routes = 1;
        args.fs_mode = kFinalServerStatic;
        args.fs_value = 5;
        args.destination = ipv4_address(0x7F000001);
        args.port = 7777;
        args.process = std::make_shared<ProcessInformation>(ProcessInformation{"game.exe", 1});
    }
    ~ConnectionExportsTest() override {
        destroy_bridge_pool_registry();
        publish_bridge_pool_network(nullptr);
    }

    BridgePoolRegistry& registry() { return *bridge_pool_registry(); }

    CreateConnectionArgs args;
    BridgePoolStartupInfo info;
};

TEST_F(ConnectionExportsTest, CallsBeforeInitializationAreRefusedNotThrown) {
    destroy_bridge_pool_registry();
    EXPECT_STREQ(corvane_create_connection(io, args, &info).message(), "Not initialized.");
    EXPECT_EQ(corvane_start_connection(nullptr, 1, nullptr, 0), kNotInitialized);
    EXPECT_EQ(corvane_send_payload(nullptr, 1, "x", 1), kNotInitialized);
    EXPECT_EQ(corvane_suspend_downstream(nullptr, 1, 10), kNotInitialized);
    EXPECT_EQ(corvane_send_tcp_fin(nullptr, 1), kNotInitialized);
    EXPECT_EQ(corvane_send_tcp_rst(nullptr, 1), kNotInitialized);
    EXPECT_EQ(corvane_close_connection(nullptr, 1, nullptr), kNotInitialized);
}

TEST_F(ConnectionExportsTest, UnknownDescriptorsAreNotFound) {
    const BridgePoolDescriptor never = 0xDEADBEEF;
    EXPECT_EQ(corvane_start_connection(nullptr, never, nullptr, 0), kNotFound);
    EXPECT_EQ(corvane_send_payload(nullptr, never, "x", 1), kNotFound);
    EXPECT_EQ(corvane_suspend_downstream(nullptr, never, 10), kNotFound);
    EXPECT_EQ(corvane_send_tcp_fin(nullptr, never), kNotFound);
    EXPECT_EQ(corvane_send_tcp_rst(nullptr, never), kNotFound);
    EXPECT_EQ(corvane_close_connection(nullptr, never, nullptr), kNotFound);
}

TEST_F(ConnectionExportsTest, CreationRefusals) {
    struct Case {
        const char* expected;
        std::function<void(CreateConnectionArgs&)> change;
    };
    const Case cases[] = {
        {"Invalid protocol", [](CreateConnectionArgs& a) { a.protocol = 6; }},
        {"CommunityServer #3 not found", [](CreateConnectionArgs& a) { a.target = CommunityServerID{3}; }},
        {"App #8 not found", [](CreateConnectionArgs& a) { a.target = AppID{8}; }},
        {"Invalid number of routes to use (negative or greater than allowed)",
         [](CreateConnectionArgs& a) { a.tcp_routes = 5; }},
        {"Exceeded total allowed number of routes to use",
         [](CreateConnectionArgs& a) {
             a.tcp_routes = 3;
             a.udp_routes = 2;
         }},
        {"FS 99 not found", [](CreateConnectionArgs& a) { a.fs_value = 99; }},
        {"Cannot find FS automatically: Entry was not found", [this](CreateConnectionArgs& a) {
             a.fs_mode = 0;
             network->auto_final_server_code = kNotFound;
         }},
    };
    for (const Case& c : cases) {
        CreateConnectionArgs changed = args;
        c.change(changed);
        const std::size_t before = registry().size();
        EXPECT_STREQ(corvane_create_connection(io, changed, &info).message(), c.expected);
        EXPECT_EQ(registry().size(), before + 1);  // a descriptor was taken ...
        registry().tick(ManualClock::now());
        EXPECT_EQ(registry().size(), 0u);  // ... and its empty entry goes at the next tick
        network->auto_final_server_code = kSuccess;
    }

    publish_bridge_pool_network(nullptr);
    EXPECT_STREQ(corvane_create_connection(io, args, &info).message(), "Network map does not exist (not started?)");
    publish_bridge_pool_network(network);
    publish_app_catalogue(nullptr);
    EXPECT_STREQ(corvane_create_connection(io, args, &info).message(), "Applications does not exist (not started?)");
}

TEST_F(ConnectionExportsTest, CreationFillsTheStartupInfoAndDescriptorsCountUp) {
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    const BridgePoolDescriptor first = info.descriptor;
    EXPECT_NE(first, 0u);
    EXPECT_EQ(info.final_server_id.value, 5u);
    const auto pool = registry().find(first);
    ASSERT_TRUE(pool);
    EXPECT_EQ(std::string(info.global_connection_id), pool->session_gid_text());

    create_bridge_pool_registry(&ManualClock::now);  // a new registry keeps counting
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    EXPECT_EQ(info.descriptor, first + 1);
}

TEST_F(ConnectionExportsTest, AutomaticFinalServerSearchGetsItsFilter) {
    args.fs_mode = kFinalServerOnContinents;
    args.fs_value = 0x1204;
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    EXPECT_EQ(network->last_continents, std::optional<std::uint8_t>(0x04));
    EXPECT_FALSE(network->last_region);
    args.fs_mode = kFinalServerInRegion;
    network->auto_route_registered = false;
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    EXPECT_EQ(network->last_region, std::optional<std::uint32_t>(0x1204));
    EXPECT_TRUE(log.contains("W No registered route for app #7 and 127.0.0.1"));
}

TEST_F(ConnectionExportsTest, ACommunityServerConnectionUsesItsOwnApplication) {
    pb::CommunityServer message;
    message.set_id(3);
    message.set_original_app_id(7);
    MapDirectory directory;
    network->community_servers[3] = std::make_shared<CommunityServer>(&message, &directory);
    args.target = CommunityServerID{3};
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    ASSERT_EQ(corvane_start_connection(nullptr, info.descriptor, nullptr, 0), kSuccess);
    ASSERT_TRUE(network->last_target);
    EXPECT_EQ(std::get<CommunityServerID>(*network->last_target).value, 3u);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kProcessInformation) == 1; }));
    const auto* process = bridges[0]->of(wire::kProcessInformation)[0];
    EXPECT_EQ(number_of(*process, wire::kAppId), 7u);
    EXPECT_EQ(number_of(*process, wire::kCommunityServerId), 3u);
}

TEST_F(ConnectionExportsTest, AClosedConnectionLeavesAtTheNextTick) {
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    const BridgePoolDescriptor d = info.descriptor;
    ASSERT_EQ(corvane_start_connection(nullptr, d, "hello", 5), kSuccess);
    EXPECT_EQ(corvane_suspend_downstream(nullptr, d, 60000), kSuccess);
    EXPECT_EQ(corvane_close_connection(nullptr, d, nullptr), kSuccess);
    EXPECT_EQ(corvane_close_connection(nullptr, d, "again"), kSuccess);
    EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(d) + "] Close: API-call"));
    EXPECT_EQ(host.connections[d].close_initiated, 1);
    EXPECT_EQ(host.connections[d].closed, 1);
    EXPECT_EQ(corvane_send_payload(nullptr, d, "x", 1), kSuccess);  // still found until the tick
    registry().tick(ManualClock::now());
    EXPECT_EQ(corvane_send_payload(nullptr, d, "x", 1), kNotFound);
    registry().tick(ManualClock::now());  // nothing left: nothing happens
    EXPECT_EQ(registry().size(), 0u);
}

TEST_F(ConnectionExportsTest, DroppingTheRegistryStopsItsPoolsWithoutTellingTheHost) {
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    ASSERT_EQ(corvane_start_connection(nullptr, info.descriptor, nullptr, 0), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kProcessInformation) == 1; }));
    std::weak_ptr<BridgePool> pool = registry().find(info.descriptor);
    destroy_bridge_pool_registry();
    settle();
    EXPECT_TRUE(pool.expired());  // no pending read keeps it alive
    EXPECT_EQ(host.connections[info.descriptor].closed, 0);
    EXPECT_TRUE(host.sockets_closed.empty());
}

TEST_F(ConnectionExportsTest, TheFileDescriptorCallbacksAreNeverCalled) {
    static int calls = 0;
    corvane_callback_file_descriptor_created = [](int) { ++calls; };
    corvane_callback_file_descriptor_closed = [](int) { ++calls; };
    corvane_callback_file_descriptor_async_read_some = [](int, char*, std::size_t) { return ++calls; };
    corvane_details_callback_connection_rtt_spike_detected = [] { ++calls; };
    ASSERT_TRUE(corvane_create_connection(io, args, &info).ok());
    ASSERT_EQ(corvane_start_connection(nullptr, info.descriptor, "hello", 5), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) >= 1; }));
    corvane_close_connection(nullptr, info.descriptor, nullptr);
    EXPECT_EQ(calls, 0);
    corvane_callback_file_descriptor_created = nullptr;
    corvane_callback_file_descriptor_closed = nullptr;
    corvane_callback_file_descriptor_async_read_some = nullptr;
    corvane_details_callback_connection_rtt_spike_detected = nullptr;
}

}  // namespace
}  // namespace libcorvane::test
