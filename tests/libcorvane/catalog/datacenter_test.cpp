#include "libcorvane/catalog/datacenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalog_test_support.h"

namespace libcorvane {
namespace {

using namespace test;

class DatacenterTest : public ::testing::Test {
protected:
    Datacenter build(const pb::DataCenter& message) { return build(serialize(message)); }
    Datacenter build(const std::string& bytes) { return Datacenter(bytes.data(), bytes.size(), scratch); }

    std::string failure(const pb::DataCenter& message) {
        try {
            build(message);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "built";
    }

    std::vector<IpRangeSet::MaskSubnet> scratch;
    CapturedLog log;
};

TEST_F(DatacenterTest, ReadsRangesAndGamePing) {
    pb::DataCenter m = datacenter_message(12, 34, {{ip(10, 1, 2, 0), 24}, {ip(172, 16, 0, 0), 12}});
    m.set_ipv4(ip(10, 1, 2, 3));
    m.set_protocol(pb::INTERNET_PROTOCOL_TCP);
    m.set_port(27015);
    m.set_payload(std::string("\x00\xff", 2));
    m.set_alias("ams");
    m.add_sorted_bridge_ids(5);

    const Datacenter d = build(m);
    EXPECT_EQ(d.id, DatacenterID{12});
    EXPECT_EQ(d.city_id, 34u);
    EXPECT_EQ(d.alias, "ams");
    EXPECT_TRUE(d.ranges.contains(ip(10, 1, 2, 200)));
    EXPECT_TRUE(d.ranges.contains(ip(172, 31, 255, 255)));
    EXPECT_FALSE(d.ranges.contains(ip(10, 1, 3, 1)));
    ASSERT_NE(d.game_ping, nullptr);
    // Sent in host order, kept in network order.
    const std::uint8_t* octets = reinterpret_cast<const std::uint8_t*>(&d.game_ping->ipv4);
    EXPECT_EQ(octets[0], 10);
    EXPECT_EQ(octets[3], 3);
    EXPECT_EQ(d.game_ping->protocol, 2);
    EXPECT_EQ(d.game_ping->port, Port{27015});
    EXPECT_EQ(d.game_ping->payload, (std::vector<std::uint8_t>{0x00, 0xff}));
    EXPECT_TRUE(log.all().empty());

    // Any one of the game-ping fields makes the record have one.
    pb::DataCenter only_port = datacenter_message(1, 2, {});
    EXPECT_EQ(build(only_port).game_ping, nullptr);
    only_port.set_port(0);
    ASSERT_NE(build(only_port).game_ping, nullptr);
}

TEST_F(DatacenterTest, SubnetsAndMaskLengthsPairByPosition) {
    // One subnet, two lengths: the second pair has subnet 0 and mask /24.
    pb::DataCenter longer_masks = datacenter_message(1, 2, {{ip(10, 1, 0, 0), 16}});
    longer_masks.add_ranges__mask(24);
    Datacenter d = build(longer_masks);
    EXPECT_TRUE(d.ranges.contains(ip(10, 1, 200, 1)));
    EXPECT_TRUE(d.ranges.contains(ip(0, 0, 0, 77)));
    EXPECT_FALSE(d.ranges.contains(ip(0, 0, 1, 0)));

    // Two subnets, one length: the second keeps mask 0 and covers everything.
    pb::DataCenter longer_subnets = datacenter_message(1, 2, {{ip(10, 1, 0, 0), 16}});
    longer_subnets.add_ranges__subnet(ip(192, 168, 0, 0));
    d = build(longer_subnets);
    EXPECT_TRUE(d.ranges.contains(ip(8, 8, 8, 8)));
    EXPECT_TRUE(d.ranges.contains(0xFFFFFFFFu));

    // Length 0 is mask 0, length 32 one address.
    d = build(datacenter_message(1, 2, {{ip(9, 9, 9, 9), 32}}));
    EXPECT_TRUE(d.ranges.contains(ip(9, 9, 9, 9)));
    EXPECT_FALSE(d.ranges.contains(ip(9, 9, 9, 8)));
    d = build(datacenter_message(1, 2, {{ip(9, 9, 9, 9), 0}}));
    EXPECT_TRUE(d.ranges.contains(0u));
}

TEST_F(DatacenterTest, ScratchIsClearedForEachDatacenter) {
    build(datacenter_message(1, 2, {{ip(10, 0, 0, 0), 8}}));
    const Datacenter second = build(datacenter_message(3, 4, {}));
    EXPECT_FALSE(second.ranges.contains(ip(10, 0, 0, 1)));
}

TEST_F(DatacenterTest, FailuresHaveTheirTexts) {
    const struct {
        const char* expected;
        const char* logged;
        std::function<void(pb::DataCenter&)> change;
    } cases[] = {
        {"Datacenter ID or City ID is not defined", nullptr, [](auto& m) { m.clear_city_id(); }},
        {"Datacenter ID or City ID is not defined", nullptr, [](auto& m) { m.set_id(0); }},
        {"Cannot parse datacenter: Numeric overflow", nullptr, [](auto& m) { m.set_id(-3); }},
        {"Cannot parse datacenter: Numeric overflow", nullptr, [](auto& m) { m.set_city_id(-1); }},
        {"Cannot parse datacenter: Bad IP mask length", nullptr, [](auto& m) { m.add_ranges__subnet(1), m.add_ranges__mask(33); }},
        {"Cannot parse datacenter: Bad protocol", "E Bad datacenter game ping protocol",
         [](auto& m) { m.mutable_unknown_fields()->AddVarint(pb::DataCenter::kProtocolFieldNumber, 5); }},
        {"Cannot parse datacenter: Bad narrowing conversion", "E Bad datacenter game ping port",
         [](auto& m) { m.set_port(65536); }},
    };
    for (const auto& c : cases) {
        CapturedLog fresh;
        pb::DataCenter m = datacenter_message(1, 2, {{ip(10, 0, 0, 0), 8}});
        c.change(m);
        EXPECT_EQ(failure(m), c.expected);
        EXPECT_EQ(fresh.errors_and_warnings(),
                  c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{})
            << c.expected;
    }

    const std::string cut_varint = "\x08\x81";
    EXPECT_THROW(
        {
            try {
                build(cut_varint);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Cannot parse datacenter: Unexpected end");
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(DatacenterTest, WrongWireFormsAreSkipped) {
    // Field 4 as a plain varint and field 6 as bytes are not accepted forms.
    std::string bytes = serialize(datacenter_message(1, 2, {}));
    bytes += std::string("\x20\x05\x32\x01z", 5);
    const Datacenter d = build(bytes);
    EXPECT_FALSE(d.ranges.contains(5));
    EXPECT_EQ(d.game_ping, nullptr);
}

}  // namespace
}  // namespace libcorvane
