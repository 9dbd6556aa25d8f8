#include "libcorvane/catalog/app.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "catalog_test_support.h"

namespace libcorvane {
namespace {

using namespace test;

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        for (int id : {1, 2}) {
            const std::string bytes = serialize(final_message(id));
            final_servers[FinalServerID{std::uint32_t(id)}] = std::make_shared<FinalServer>(bytes.data(), bytes.size());
        }
        std::vector<IpRangeSet::MaskSubnet> scratch;
        for (int id : {10, 20}) {
            const std::string bytes = serialize(datacenter_message(id, 7, {{ip(10, 0, 0, 0), 8}}));
            datacenters[DatacenterID{std::uint32_t(id)}] =
                std::make_shared<Datacenter>(bytes.data(), bytes.size(), scratch);
        }
        message.set_id(5);
    }

    App build() const { return App(&message, final_servers, datacenters); }

    pb::App::Region* add_region(std::uint32_t id, int continent) {
        pb::App::Region* r = message.add_regions();
        r->set_id(id);
        r->set_name("region-" + std::to_string(id));
        if (continent != 0) {
            r->set_continent(static_cast<pb::Continent>(continent));
        }
        return r;
    }

    FinalServerMap final_servers;
    DatacenterMap datacenters;
    pb::App message;
    CapturedLog log;
};

TEST_F(AppTest, NullMessageIsALogicError) {
    try {
        App app(nullptr, final_servers, datacenters);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Prototype is not defined.");
    }
}

TEST_F(AppTest, GameCategoryIsExactlyFourLettersInAnyCase) {
    const struct {
        const char* category;
        bool game;
    } cases[] = {{"game", true}, {"GAME", true}, {"Game", true}, {"gAmE", true},
                 {"games", false}, {"Gamer", false}, {"gam", false}, {"", false}, {"g ame", false}};
    for (const auto& c : cases) {
        message.set_category(c.category);
        EXPECT_EQ(build().is_game, c.game) << c.category;
    }
}

TEST_F(AppTest, ProtocolSetsTheTransportFlags) {
    EXPECT_FALSE(build().uses_tcp);
    EXPECT_FALSE(build().uses_udp);
    const struct {
        int protocol;
        bool tcp, udp;
    } cases[] = {{1, true, false}, {2, false, true}, {3, true, true}};
    for (const auto& c : cases) {
        message.set_protocol(static_cast<pb::AppProtocol>(c.protocol));
        const App app = build();
        EXPECT_EQ(app.uses_tcp, c.tcp) << c.protocol;
        EXPECT_EQ(app.uses_udp, c.udp) << c.protocol;
    }
    // A value the schema does not know reaches neither flag.
    message.clear_protocol();
    message.mutable_unknown_fields()->AddVarint(pb::App::kProtocolFieldNumber, 4);
    pb::App reparsed;
    ASSERT_TRUE(reparsed.ParseFromString(serialize(message)));
    const App app(&reparsed, final_servers, datacenters);
    EXPECT_FALSE(app.uses_tcp || app.uses_udp);
}

TEST_F(AppTest, CopiesTextsAndFlags) {
    message.set_category("tool");
    message.set_name("Name");
    message.set_tag("tag");
    message.set_proxy_rules("tcp 80");
    message.set_created_at_timestamp(-12);
    message.set_send_direct_rtt(true);
    message.set_use_datacenter_ip_to_measure_ping(true);
    EXPECT_TRUE(build().icon_url.empty());
    message.mutable_icon()->set_url("https://icons/5.png");
    message.mutable_icon()->set_md5("abc");

    const App app = build();
    EXPECT_EQ(app.id, AppID{5});
    EXPECT_EQ(app.name, "Name");
    EXPECT_EQ(app.tag, "tag");
    EXPECT_EQ(app.proxy_rules, "tcp 80");
    EXPECT_EQ(app.created_at, -12);
    EXPECT_TRUE(app.send_direct_rtt);
    EXPECT_TRUE(app.use_datacenter_ip_to_measure_ping);
    EXPECT_EQ(app.icon_url, "https://icons/5.png");
    EXPECT_EQ(app.icon_md5, "abc");
    EXPECT_TRUE(log.all().empty());
}

TEST_F(AppTest, UnknownReferencesAreLoggedAndDroppedInOrder) {
    for (int fs : {2, 99, 1}) message.add_allowed_fs_ids(fs);
    for (std::uint32_t dc : {20u, 77u, 10u}) message.add_datacenter_ids(dc);

    const App app = build();
    ASSERT_EQ(app.allowed_final_servers.size(), 2u);
    EXPECT_EQ(app.allowed_final_servers[0]->id, FinalServerID{2});
    EXPECT_EQ(app.allowed_final_servers[1]->id, FinalServerID{1});
    ASSERT_EQ(app.datacenters.size(), 2u);
    EXPECT_EQ(app.datacenters[0]->id, DatacenterID{20});
    EXPECT_EQ(app.datacenters[1]->id, DatacenterID{10});
    EXPECT_TRUE(app.has_datacenters);
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{"E [App #5] FS #99 not found", "E [App #5] Datacenter #77 not found"}));
}

TEST_F(AppTest, RegionsKeepTheirReferencesAndBadOnesAreDropped) {
    pb::App::Region* europe = add_region(11, pb::CONTINENT_EUROPE);
    europe->add_allowed_fs_ids(1);
    europe->add_allowed_fs_ids(98);
    europe->add_datacenter_ids(10);
    europe->add_datacenter_ids(66);
    add_region(12, 0)->mutable_unknown_fields()->AddVarint(pb::App::Region::kContinentFieldNumber, 7);
    add_region(13, 0);  // no continent at all
    add_region(14, pb::CONTINENT_OCEANIA);
    // The constructor sees what a parser makes of the wire bytes.
    pb::App reparsed;
    ASSERT_TRUE(reparsed.ParseFromString(serialize(message)));

    const App app(&reparsed, final_servers, datacenters);
    ASSERT_EQ(app.regions.size(), 2u);
    const App::Region& first = app.regions[0];
    EXPECT_EQ(first.id, 11u);
    EXPECT_EQ(first.name, "region-11");
    EXPECT_EQ(first.continent, 4);
    ASSERT_EQ(first.allowed_final_servers.size(), 1u);
    EXPECT_EQ(first.allowed_final_servers[0]->id, FinalServerID{1});
    ASSERT_EQ(first.datacenters.size(), 1u);
    EXPECT_EQ(app.regions[1].id, 14u);
    EXPECT_EQ(app.regions[1].continent, 32);
    // Only a region's datacenter makes the app have datacenters.
    EXPECT_TRUE(app.datacenters.empty());
    EXPECT_TRUE(app.has_datacenters);

    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{
                  "E [Region #11] FS #98 not found",
                  "E [Region #11] Datacenter #66 not found",
                  "E Unknown continent: 7",
                  "E [App #5] Cannot parse region #12: Bad continent: Bad enumeration value",
                  "E Unknown continent: 0",
                  "E [App #5] Cannot parse region #13: Bad continent: Bad enumeration value",
              }));
}

TEST_F(AppTest, NoDatacentersAnywhere) {
    add_region(11, pb::CONTINENT_ASIA)->add_datacenter_ids(404);
    EXPECT_FALSE(build().has_datacenters);
}

TEST_F(AppTest, ExcludedTiersDecideBridgeTiers) {
    const std::pair<std::uint32_t, int> tiers[] = {{0, 0}, {3, 0}, {4, 1}, {4, 0}, {6, 1}};
    for (const auto& [tier, rule] : tiers) {
        message.add_excluded_bridge_tiers__id(tier);
        message.add_excluded_bridge_tiers__type(static_cast<pb::ExcludedBridgeTierType>(rule));
    }
    const App app = build();
    ASSERT_EQ(app.excluded_tiers.size(), 5u);
    const struct {
        std::uint32_t tier;
        bool is_better;
        bool allowed;
    } cases[] = {
        {0, false, true},  // tier 0 always, even listed with "exclude completely"
        {3, true, false},  {3, false, false},
        {4, true, true},   {4, false, false},  // the first entry for the tier decides
        {6, true, true},   {6, false, false},
        {9, false, true},  // not listed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app.is_bridge_tier_allowed(c.tier, c.is_better), c.allowed) << c.tier << " " << c.is_better;
    }
}

TEST_F(AppTest, ExcludedTierListsOfDifferentLengthAreIgnored) {
    for (std::uint32_t tier : {1u, 2u, 3u, 4u, 5u}) message.add_excluded_bridge_tiers__id(tier);
    for (int i = 0; i < 4; ++i) message.add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_COMPLETELY);
    const App app = build();
    EXPECT_TRUE(app.excluded_tiers.empty());
    EXPECT_TRUE(app.is_bridge_tier_allowed(1, false));
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{
                  "E [App #5] Ignore excluded tiers because size of IDs is not equal to size of types"}));
}

TEST_F(AppTest, ExpensiveBridgePorts) {
    auto* range = message.add_port_ranges_disallowed_for_expensive_bridges();
    range->set_first(1000);
    range->set_last(2000);
    auto* bad = message.add_port_ranges_disallowed_for_expensive_bridges();
    bad->set_first(3000);
    bad->set_last(70000);
    auto* later = message.add_port_ranges_disallowed_for_expensive_bridges();
    later->set_first(5000);
    later->set_last(4000);  // kept as sent: an empty range
    for (std::uint32_t port : {8080u, 53u, 70000u, 53u}) message.add_ports_disallowed_for_expensive_bridges(port);

    const App app = build();
    ASSERT_EQ(app.expensive_port_ranges.size(), 2u);
    EXPECT_EQ(app.expensive_port_ranges[1].first, Port{5000});
    EXPECT_EQ(app.expensive_ports.size(), 2u);
    EXPECT_EQ(*app.expensive_ports.begin(), Port{53});

    const struct {
        std::uint16_t port;
        bool allowed;
    } cases[] = {{53, false}, {1000, false}, {1500, false}, {2000, false}, {8080, false},
                 {999, true}, {2001, true},  {52, true},    {3000, true},  {4500, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(app.is_port_allowed_for_expensive_bridges(Port{c.port}), c.allowed) << c.port;
    }
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{
                  "E [App #5] Cannot parse expensive port range: bad numeric conversion: positive overflow",
                  "E [App #5] Cannot parse expensive port: bad numeric conversion: positive overflow"}));
}

}  // namespace
}  // namespace libcorvane
