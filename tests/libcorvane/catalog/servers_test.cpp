#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog_test_support.h"
#include "libcorvane/catalog/bridge_server.h"
#include "libcorvane/catalog/community_server.h"
#include "libcorvane/catalog/final_server.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/catalog/server_directory.h"

namespace libcorvane {
namespace {

using namespace test;

BridgeServer make_bridge(const pb::BridgeServer& message, std::uint16_t user_country = 0) {
    const std::string bytes = serialize(message);
    return BridgeServer(bytes.data(), bytes.size(), user_country);
}

std::string bridge_failure(const pb::BridgeServer& message) {
    try {
        make_bridge(message);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "built";
}

TEST(BridgeServer, BuildsFromItsMessage) {
    pb::BridgeServer m = bridge_message(7, "192.168.1.20", "DE");
    m.set_tier_id(3);
    m.set_high_udp_port(65535);
    m.set_group_alias("fra");
    m.set_git_branch("main");
    m.set_has_ddos_protection(true);
    const BridgeServer b = make_bridge(m, pack_country_code("DE"));
    EXPECT_EQ(b.id, BridgeServerID{7});
    EXPECT_EQ(b.ipv4, ip(192, 168, 1, 20));
    EXPECT_EQ(b.tcp_port, Port{443});
    EXPECT_EQ(b.udp_port, Port{4500});
    EXPECT_EQ(b.high_udp_port, Port{65535});
    EXPECT_EQ(b.country_code[0], 'D');
    EXPECT_EQ(b.country_code[1], 'E');
    EXPECT_EQ(b.continent, 4);
    EXPECT_TRUE(b.in_user_country());
    EXPECT_TRUE(b.pings.empty());
    EXPECT_EQ(b.tier, 3u);
    EXPECT_EQ(b.name, "bs-7");
    EXPECT_EQ(b.group_alias, "fra");
    EXPECT_EQ(b.git_branch, "main");
    EXPECT_EQ(b.address_string(), "192.168.1.20");

    EXPECT_FALSE(make_bridge(m, pack_country_code("ED")).in_user_country());
    EXPECT_FALSE(make_bridge(m, 0).in_user_country());
    EXPECT_EQ(make_bridge(bridge_message(7)).high_udp_port, Port{0});
}

TEST(BridgeServer, AddressTexts) {
    pb::BridgeServer only6 = bridge_message(1);
    only6.clear_ipv4();
    only6.set_ipv6("2001:db8::abcd:f");
    const BridgeServer b6 = make_bridge(only6);
    EXPECT_EQ(b6.ipv4, 0u);
    EXPECT_EQ(b6.ipv6[0], 0x20);
    EXPECT_EQ(b6.ipv6[15], 0x0f);
    EXPECT_EQ(b6.address_string(), "2001:0db8:0000:0000:0000:0000:abcd:000f");

    pb::BridgeServer both = bridge_message(1, "1.2.3.4");
    both.set_ipv6("::1");
    EXPECT_EQ(make_bridge(both).address_string(), "1.2.3.4 or 0000:0000:0000:0000:0000:0000:0000:0001");

    // An all-zero IPv6 beside an IPv4 counts as none.
    pb::BridgeServer zero6 = bridge_message(1, "1.2.3.4");
    zero6.set_ipv6("::");
    EXPECT_EQ(make_bridge(zero6).address_string(), "1.2.3.4");
}

TEST(BridgeServer, EveryFailureHasItsText) {
    const struct {
        const char* expected;
        std::function<void(pb::BridgeServer&)> change;
    } cases[] = {
        {"Bridge ID, TCP port, or/and UDP port is not specified", [](auto& m) { m.clear_id(); }},
        {"Bridge ID, TCP port, or/and UDP port is not specified", [](auto& m) { m.clear_tcp_port(); }},
        {"Bridge ID, TCP port, or/and UDP port is not specified", [](auto& m) { m.clear_udp_port(); }},
        {"TCP port is out of range", [](auto& m) { m.set_tcp_port(65536); }},
        {"UDP port is out of range", [](auto& m) { m.set_udp_port(70000); }},
        {"High UDP port is out of range", [](auto& m) { m.set_high_udp_port(65536); }},
        {"Too long bridge IPv4-address", [](auto& m) { m.set_ipv4("1234567890.12345678901"); }},
        {"Bad bridge IPv4: 10.0.0.256", [](auto& m) { m.set_ipv4("10.0.0.256"); }},
        {"Bad bridge IPv4: ", [](auto& m) { m.set_ipv4(""); }},
        {"Too long bridge IPv6-address", [](auto& m) { m.set_ipv6(std::string(65, ':')); }},
        {"Bad bridge IPv6: zz::1", [](auto& m) { m.set_ipv6("zz::1"); }},
        {"No valid IP address assigned", [](auto& m) { m.clear_ipv4(); }},
        {"No valid IP address assigned", [](auto& m) { m.set_ipv4("0.0.0.0"); }},
        {"Bad bridge country code", [](auto& m) { m.set_country_code("D"); }},
        {"Bad bridge country code", [](auto& m) { m.set_country_code("DEU"); }},
        {"Cannot detect continent by country code", [](auto& m) { m.set_country_code("ZZ"); }},
        {"Cannot detect continent by country code", [](auto& m) { m.clear_country_code(); }},
    };
    for (const auto& c : cases) {
        pb::BridgeServer m = bridge_message(1);
        c.change(m);
        EXPECT_EQ(bridge_failure(m), c.expected);
    }
    // A 21-character text is not too long, only wrong.
    pb::BridgeServer m = bridge_message(1, "123456789.123456789.1");
    EXPECT_EQ(bridge_failure(m), "Bad bridge IPv4: 123456789.123456789.1");

    const char garbage[] = {'\x0a', '\x05', 'x'};
    try {
        BridgeServer b(garbage, sizeof garbage, 0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot deserialize bridge.");
    }
}

FinalServer make_final(const pb::FinalServer& message) {
    const std::string bytes = serialize(message);
    return FinalServer(bytes.data(), bytes.size());
}

TEST(FinalServer, BuildsWithoutAnyRequiredField) {
    pb::FinalServer m = final_message(0, "TR");
    m.clear_id();
    m.set_alias("ist");
    m.set_group_alias("tr");
    m.set_can_proxify_ipv6(true);
    m.set_git_branch("dev");
    const FinalServer f = make_final(m);
    EXPECT_EQ(f.id, FinalServerID{0});
    EXPECT_EQ(f.name, "fs-0");
    EXPECT_EQ(f.alias, "ist");
    EXPECT_EQ(f.group_alias, "tr");
    EXPECT_EQ(f.country_code, "TR");
    EXPECT_EQ(f.continent, 8);
    EXPECT_TRUE(f.can_proxify_ipv6);
    EXPECT_EQ(f.git_branch, "dev");
}

TEST(FinalServer, FailuresHaveTheirTexts) {
    for (const char* country : {"AQ", "", "USA"}) {
        try {
            make_final(final_message(1, country));
            FAIL() << country;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Bad continent") << country;
        }
    }
    const char garbage[] = {'\x12', '\x09'};
    try {
        FinalServer f(garbage, sizeof garbage);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot deserialize final server");
    }
}

class CommunityServerTest : public ::testing::Test {
protected:
    CommunityServerTest() {
        const std::string fs = serialize(final_message(3));
        directory.finals[FinalServerID{3}] = std::make_shared<FinalServer>(fs.data(), fs.size());
        std::vector<IpRangeSet::MaskSubnet> scratch;
        const std::string dc = serialize(datacenter_message(40, 1, {}));
        directory.datacenters[DatacenterID{40}] = std::make_shared<Datacenter>(dc.data(), dc.size(), scratch);
        message.set_id(900);
        message.set_original_app_id(5);
    }

    std::string failure() {
        try {
            CommunityServer server(&message, &directory);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "built";
    }

    MapDirectory directory;
    pb::CommunityServer message;
    CapturedLog log;
};

TEST_F(CommunityServerTest, BuildsFromItsMessage) {
    for (int fs : {3, 4}) message.add_allowed_fs_ids(fs);
    for (std::uint32_t dc : {41u, 40u}) message.add_datacenter_ids(dc);
    message.set_name("Arena");
    message.set_description("d");
    message.set_game_name("g");
    message.set_proxy_rules("udp 27015");
    message.set_category("fps");
    message.add_genre_names("shooter");
    message.add_genre_names("arena");
    message.mutable_thumb()->set_url("t");
    message.set_partner_name("p");
    message.set_partner_home_url("h");
    message.set_status(pb::CommunityServer::COMMUNITY_SERVER_STATUS_ONLINE);
    message.set_ipv4(ip(1, 2, 3, 4));
    message.set_port(27015);
    message.set_protocol(pb::INTERNET_PROTOCOL_UDP);

    const CommunityServer s(&message, &directory);
    EXPECT_EQ(s.id, CommunityServerID{900});
    EXPECT_EQ(s.original_app_id, AppID{5});
    ASSERT_EQ(s.allowed_final_servers.size(), 1u);
    EXPECT_EQ(s.allowed_final_servers[0]->id, FinalServerID{3});
    ASSERT_EQ(s.datacenters.size(), 1u);
    EXPECT_EQ(s.name, "Arena");
    EXPECT_EQ(s.genre_names, (std::vector<std::string>{"shooter", "arena"}));
    ASSERT_TRUE(s.thumb.has_value());
    EXPECT_EQ(s.thumb->url, "t");
    EXPECT_FALSE(s.partner_logo.has_value());
    EXPECT_FALSE(s.created_at.has_value());
    EXPECT_EQ(s.status, std::optional<std::uint8_t>(1));
    EXPECT_EQ(s.ipv4, ip(1, 2, 3, 4));
    EXPECT_EQ(s.port, Port{27015});
    EXPECT_EQ(s.protocol, 3);
    // The unknown final server goes silently, the unknown datacenter does not.
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{"E [CommunityServer #900] Datacenter #41 was not found"}));
}

TEST_F(CommunityServerTest, MissingFinalServersWarnOnlyWhenOnline) {
    message.add_allowed_fs_ids(77);
    message.set_status(pb::CommunityServer::COMMUNITY_SERVER_STATUS_OFFLINE);
    EXPECT_EQ(failure(), "built");
    EXPECT_TRUE(log.errors_and_warnings().empty());

    message.set_status(pb::CommunityServer::COMMUNITY_SERVER_STATUS_ONLINE);
    EXPECT_EQ(failure(), "built");
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{"W [CommunityServer #900] There are no allowed final servers"}));
}

TEST_F(CommunityServerTest, FailuresHaveTheirTexts) {
    message.clear_original_app_id();
    EXPECT_EQ(failure(), "Original app ID is not specified");
    message.set_original_app_id(5);
    message.set_port(65536);
    EXPECT_EQ(failure(), "Invalid port: bad numeric conversion: positive overflow");
    message.set_id(-1);
    EXPECT_EQ(failure(), "bad numeric conversion: negative overflow");
    message.clear_id();
    EXPECT_EQ(failure(), "ID is not specified");

    for (bool null_message : {true, false}) {
        try {
            CommunityServer s(null_message ? nullptr : &message, null_message ? &directory : nullptr);
            FAIL();
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Envronment to construct community server is not defined");
        }
    }
}

}  // namespace
}  // namespace libcorvane
