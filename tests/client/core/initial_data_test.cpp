#include "client/core/datacenter.h"
#include "client/core/datacenter_catalog.h"
#include "client/core/initial_data.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>

using namespace corvane;

namespace {

constexpr std::uint32_t ip(int a, int b, int c, int d) {
    return std::uint32_t(a) << 24 | std::uint32_t(b) << 16 | std::uint32_t(c) << 8 | std::uint32_t(d);
}

libcorvane::DatacenterInfo info(std::uint32_t id, const std::vector<libcorvane::DatacenterRange>& ranges) {
    libcorvane::DatacenterInfo record{};
    record.id = id;
    record.city_id = 77;
    record.range_count = ranges.size();
    record.ranges = ranges.data();
    record.alias = "fra";
    record.alias_length = 3;
    return record;
}

TEST(Datacenters, RangeBoundsAcrossRanges) {
    struct Case {
        std::vector<libcorvane::DatacenterRange> ranges;
        std::uint32_t lowest;
        std::uint32_t highest;
    } cases[] = {
        {{}, 0xFFFFFFFFu, 0},
        {{{ip(255, 255, 255, 0), ip(10, 0, 0, 0)}}, ip(10, 0, 0, 0), ip(10, 0, 0, 255)},
        {{{ip(255, 255, 0, 0), ip(192, 168, 0, 0)}, {ip(255, 255, 255, 0), ip(10, 0, 0, 0)}},
         ip(10, 0, 0, 0), ip(192, 168, 255, 255)},
    };
    for (const auto& c : cases) {
        Datacenters table;
        table.add(info(5, c.ranges));
        const auto& dc = *table.map.at(libcorvane::DatacenterID{5});
        EXPECT_EQ(dc.lowest_range_start, c.lowest);
        EXPECT_EQ(dc.highest_range_end, c.highest);
        EXPECT_EQ(dc.ranges.size(), c.ranges.size());
    }
}

TEST(Datacenters, AddressPayloadAndReplacement) {
    Datacenters table;
    auto record = info(9, {});
    record.game_ping_ipv4 = ip(10, 0, 0, 1);
    record.game_ping_protocol = 3;
    record.game_ping_port = 27015;
    const std::uint8_t payload[] = {0xFF, 0xFF, 0x54};
    record.game_ping_payload = payload;
    record.game_ping_payload_length = sizeof payload;
    table.add(record);
    const auto first = table.map.at(libcorvane::DatacenterID{9});
    unsigned char bytes[4];
    std::memcpy(bytes, &first->address, 4);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{10, 0, 0, 1}));
    EXPECT_EQ(first->payload, (std::vector<std::uint8_t>{0xFF, 0xFF, 0x54}));
    EXPECT_EQ(first->alias, "fra");
    EXPECT_EQ(first->protocol, 3u);

    table.add(info(9, {}));  // same id: replaced, the old holder keeps its record
    EXPECT_EQ(table.map.size(), 1u);
    EXPECT_TRUE(table.map.at(libcorvane::DatacenterID{9})->payload.empty());
    EXPECT_EQ(first->port, 27015);
    EXPECT_EQ(find_datacenter(table, 9), table.map.at(libcorvane::DatacenterID{9}));
    EXPECT_EQ(find_datacenter(table, 10), nullptr);
    EXPECT_TRUE(make_empty_datacenters()->map.empty());
}

TEST(InitialData, FreshRecordHasAnEmptySharedDatacenterTable) {
    InitialData data;
    ASSERT_NE(data.datacenters, nullptr);
    EXPECT_TRUE(data.datacenters->map.empty());
    EXPECT_TRUE(data.cities.empty());
    // libstdc++ rounds the 8 requested buckets up to a prime.
    EXPECT_GE(data.cities.bucket_count(), 8u);
    EXPECT_EQ(data.cities.max_load_factor(), 1.0f);
    EXPECT_FALSE(data.user_id);
    EXPECT_FALSE(data.ping_rule);
}

TEST(InitialData, CopiesShareDatacentersButNotCities) {
    InitialData first;
    InitialData copy = first;
    copy.datacenters->add(info(1, {}));
    copy.cities.emplace(3, CityEntry{3, "Lyon", "FR", 4});
    EXPECT_EQ(first.datacenters->map.size(), 1u);
    EXPECT_TRUE(first.cities.empty());
}

TEST(InitialData, FirstCityOfAnIdStaysAndMovesLeaveAnEmptyMap) {
    InitialData data;
    data.cities.emplace(3, CityEntry{3, "Lyon", "FR", 4});
    data.cities.emplace(3, CityEntry{3, "Other", "DE", 4});
    EXPECT_EQ(data.cities.at(3).name, "Lyon");
    data.email = "a@b.c";

    std::unordered_map<std::uint32_t, CityEntry> taken;
    taken.swap(data.cities);  // what the application object does
    EXPECT_TRUE(data.cities.empty());
    EXPECT_EQ(data.email, "a@b.c");

    InitialData moved_from;
    moved_from.cities.emplace(1, CityEntry{1, "Oslo", "NO", 4});
    InitialData target(std::move(moved_from));
    EXPECT_EQ(target.cities.size(), 1u);
    EXPECT_TRUE(moved_from.cities.empty());
    EXPECT_GE(moved_from.cities.bucket_count(), 8u);
}

TEST(InitialData, PingRuleWithAllMembersAbsentIsStillEngaged) {
    InitialData data;
    data.ping_rule = libcorvane::ParsedAuthResponse::PingRule{};
    EXPECT_TRUE(data.ping_rule.has_value());
    EXPECT_FALSE(data.ping_rule->use_icmp.has_value());
    EXPECT_EQ(InitialData::text(nullptr, 4), "");
    EXPECT_EQ(InitialData::text("abc", 0), "");
    EXPECT_EQ(InitialData::text("r\xC3\xA9gion", 7), QString::fromUtf8("r\xC3\xA9gion"));
}

TEST(InitialData, IsKnownToTheMetaTypeSystem) {
    register_initial_data_meta_types();
    EXPECT_TRUE(QMetaType::fromName("InitialData").isValid());
    EXPECT_TRUE(QMetaType::fromType<QSharedPointer<InitialData>>().isValid());
}

}  // namespace
