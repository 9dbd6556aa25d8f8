#include "libcorvane/catalog/ip_range_set.h"

#include <gtest/gtest.h>

namespace libcorvane {
namespace {

constexpr std::uint32_t ip(unsigned a, unsigned b, unsigned c, unsigned d) {
    return (a << 24) | (b << 16) | (c << 8) | d;
}

constexpr std::uint32_t prefix(unsigned length) {
    return length == 0 ? 0 : 0xFFFFFFFFu << (32 - length);
}

IpRangeSet make(std::vector<IpRangeSet::MaskSubnet> pairs) {
    IpRangeSet set;
    set.build(pairs);
    return set;
}

TEST(IpRangeSet, GroupsRangesByMaskInAscendingMaskOrder) {
    for (bool slash24_first : {true, false}) {
        std::vector<IpRangeSet::MaskSubnet> pairs = {{prefix(24), ip(192, 168, 1, 0)},
                                                     {prefix(16), ip(10, 20, 0, 0)},
                                                     {prefix(24), ip(10, 1, 2, 0)}};
        if (!slash24_first) {
            std::swap(pairs[0], pairs[1]);
        }
        IpRangeSet set;
        set.build(pairs);
        ASSERT_EQ(set.groups.size(), 2u);
        EXPECT_EQ(set.groups[0].mask, prefix(16));
        EXPECT_EQ(set.groups[0].networks, std::vector<std::uint32_t>{ip(10, 20, 0, 0)});
        EXPECT_EQ(set.groups[1].mask, prefix(24));
        EXPECT_EQ(set.groups[1].networks,
                  (std::vector<std::uint32_t>{ip(10, 1, 2, 0), ip(192, 168, 1, 0)}));
        EXPECT_EQ(set.min, ip(10, 1, 2, 0));
        EXPECT_EQ(set.max, ip(192, 168, 1, 255));
    }
}

TEST(IpRangeSet, SubnetBitsOutsideTheMaskAreDropped) {
    const IpRangeSet twice = make({{prefix(24), ip(10, 1, 2, 0)}, {prefix(24), ip(10, 1, 2, 7)}});
    ASSERT_EQ(twice.groups.size(), 1u);
    EXPECT_EQ(twice.groups[0].networks, (std::vector<std::uint32_t>{ip(10, 1, 2, 0), ip(10, 1, 2, 0)}));
    EXPECT_TRUE(twice.contains(ip(10, 1, 2, 200)));
    EXPECT_FALSE(twice.contains(ip(10, 1, 3, 1)));

    const IpRangeSet loose = make({{prefix(24), ip(10, 0, 0, 5)}});
    EXPECT_EQ(loose.min, ip(10, 0, 0, 0));
    EXPECT_EQ(loose.max, ip(10, 0, 0, 255));
    EXPECT_TRUE(loose.contains(ip(10, 0, 0, 0)));
    EXPECT_TRUE(loose.contains(ip(10, 0, 0, 255)));
    EXPECT_FALSE(loose.contains(ip(10, 0, 1, 0)));
    EXPECT_FALSE(loose.contains(ip(9, 255, 255, 255)));
}

TEST(IpRangeSet, MembershipAcrossSeveralMasks) {
    const IpRangeSet set = make({{prefix(32), ip(8, 8, 8, 8)},
                                 {prefix(16), ip(172, 16, 0, 0)},
                                 {prefix(24), ip(100, 64, 3, 0)},
                                 {prefix(24), ip(100, 64, 1, 0)},
                                 {prefix(24), ip(100, 64, 9, 0)}});
    const struct {
        std::uint32_t address;
        bool inside;
    } cases[] = {
        {ip(8, 8, 8, 8), true},        {ip(8, 8, 8, 9), false},    {ip(172, 16, 255, 1), true},
        {ip(172, 17, 0, 0), false},    {ip(100, 64, 1, 77), true}, {ip(100, 64, 3, 0), true},
        {ip(100, 64, 9, 255), true},   {ip(100, 64, 2, 1), false}, {ip(100, 64, 10, 0), false},
        {ip(8, 8, 8, 7), false},       // below min
        {ip(200, 0, 0, 0), false},     // above max
    };
    for (const auto& c : cases) {
        EXPECT_EQ(set.contains(c.address), c.inside) << std::hex << c.address;
    }
}

TEST(IpRangeSet, WholeSpaceAndEmptySet) {
    const IpRangeSet all = make({{0, ip(1, 2, 3, 4)}});
    for (std::uint32_t address : {0u, ip(127, 0, 0, 1), 0xFFFFFFFFu}) {
        EXPECT_TRUE(all.contains(address)) << address;
    }

    const IpRangeSet empty = make({});
    EXPECT_EQ(empty.min, 0xFFFFFFFFu);
    EXPECT_EQ(empty.max, 0u);
    EXPECT_TRUE(empty.groups.empty());
    for (std::uint32_t address : {0u, ip(10, 0, 0, 1), 0xFFFFFFFFu}) {
        EXPECT_FALSE(empty.contains(address)) << address;
    }
}

TEST(IpRangeSet, RebuildingReplacesThePreviousRanges) {
    IpRangeSet set = make({{prefix(8), ip(10, 0, 0, 0)}});
    std::vector<IpRangeSet::MaskSubnet> next = {{prefix(24), ip(192, 0, 2, 0)}};
    set.build(next);
    EXPECT_FALSE(set.contains(ip(10, 1, 1, 1)));
    EXPECT_TRUE(set.contains(ip(192, 0, 2, 1)));
    EXPECT_EQ(set.min, ip(192, 0, 2, 0));
}

}  // namespace
}  // namespace libcorvane
