#include "libcorvane/catalog/geo_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog_test_support.h"
#include "libcorvane/catalog/packed_country_code.h"

namespace libcorvane {
namespace {

using namespace test;

CORVANE_HOST_ADDRESS v4(std::uint32_t address) {
    CORVANE_HOST_ADDRESS a{};
    a.family = 4;
    a.ipv4 = address;
    return a;
}

CORVANE_HOST_ADDRESS v6(std::initializer_list<std::uint8_t> bytes) {
    CORVANE_HOST_ADDRESS a{};
    a.family = 6;
    std::copy(bytes.begin(), bytes.end(), a.ipv6);
    return a;
}

class GeoDictionaryTest : public ::testing::Test {
protected:
    void add_datacenter(int id, int city, std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges) {
        const std::string bytes = serialize(datacenter_message(id, city, ranges));
        datacenters[DatacenterID{std::uint32_t(id)}] = std::make_shared<Datacenter>(bytes.data(), bytes.size(), scratch);
    }

    std::string city_of(GeoDictionary& geo, const CORVANE_HOST_ADDRESS& address) {
        const auto city = geo.lookup(datacenters, address);
        return city ? city->name + "/" + unpack_country_code(city->country_code) : "-";
    }

    std::vector<IpRangeSet::MaskSubnet> scratch;
    DatacenterMap datacenters;
    CapturedLog log;
};

TEST_F(GeoDictionaryTest, KeepsCitiesWithAnIdAndACountry) {
    const std::vector<DecodedInitialData::City> cities = {
        {1, "Amsterdam", pack_country_code("NL")},
        {0xFFFFFFFF, "Minus one", pack_country_code("US")},
        {7, "Nowhere", 0},
        {1, "Rotterdam", pack_country_code("NL")},
        {2, "Lagos", pack_country_code("NG")},
    };
    const GeoDictionary geo(cities);
    ASSERT_EQ(geo.cities().size(), 2u);
    EXPECT_EQ(geo.cities().at(1)->name, "Rotterdam");
    EXPECT_EQ(geo.cities().at(2)->country_code, pack_country_code("NG"));
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{"E Cannot parse county code -1: bad numeric conversion: negative overflow",
                                        "E No country code in city #7"}));
}

TEST_F(GeoDictionaryTest, PlacesIpv4AndMappedAddresses) {
    add_datacenter(10, 1, {{ip(10, 1, 2, 0), 24}});
    add_datacenter(20, 2, {{ip(41, 0, 0, 0), 8}});
    GeoDictionary geo({{1, "Amsterdam", pack_country_code("NL")}, {2, "Lagos", pack_country_code("NG")}});

    EXPECT_EQ(city_of(geo, v4(ip(10, 1, 2, 3))), "Amsterdam/NL");
    EXPECT_EQ(city_of(geo, v4(ip(41, 200, 1, 1))), "Lagos/NG");
    EXPECT_EQ(city_of(geo, v4(ip(10, 1, 3, 3))), "-");
    EXPECT_EQ(city_of(geo, v6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 1, 2, 99})), "Amsterdam/NL");
    // Not IPv4-mapped, or another family: no answer.
    EXPECT_EQ(city_of(geo, v6({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xfe, 10, 1, 2, 99})), "-");
    EXPECT_EQ(city_of(geo, v6({0x20, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 10, 1, 2, 99})), "-");
    CORVANE_HOST_ADDRESS odd = v4(ip(10, 1, 2, 3));
    odd.family = 5;
    EXPECT_EQ(city_of(geo, odd), "-");

    // Only uncached answers are timed.
    int timed = 0;
    for (const std::string& line : log.all()) {
        if (line.rfind("D Time to find IP location w/o cache: ", 0) == 0 && line.back() == '.') ++timed;
    }
    EXPECT_EQ(timed, 4);
}

TEST_F(GeoDictionaryTest, FirstContainingDatacenterDecidesEvenWithoutItsCity) {
    add_datacenter(10, 1, {{ip(10, 0, 0, 0), 8}});
    add_datacenter(20, 99, {{ip(10, 0, 0, 0), 8}});
    GeoDictionary geo({{1, "Amsterdam", pack_country_code("NL")}, {99, "Dropped", 0}});
    // The walk follows the table's own order.
    const bool known_first = datacenters.begin()->second->city_id == 1;
    EXPECT_EQ(city_of(geo, v4(ip(10, 9, 9, 9))), known_first ? "Amsterdam/NL" : "-");
}

TEST_F(GeoDictionaryTest, FreshCacheAnswersZeroAddressEmpty) {
    add_datacenter(10, 1, {{0, 0}});
    GeoDictionary geo({{1, "Everywhere", pack_country_code("NL")}});
    EXPECT_EQ(city_of(geo, v4(0)), "-");
    EXPECT_EQ(city_of(geo, v4(1)), "Everywhere/NL");
}

TEST_F(GeoDictionaryTest, CacheReplacesTheLeastUsedLowestSlot) {
    add_datacenter(10, 1, {{ip(10, 0, 0, 0), 8}});
    GeoDictionary geo({{1, "Amsterdam", pack_country_code("NL")}});
    for (std::uint32_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(city_of(geo, v4(ip(10, 0, 0, i))), "Amsterdam/NL");
    }
    // Slots 0 and 2 get more hits; slot 1 is now the least used, lowest.
    city_of(geo, v4(ip(10, 0, 0, 1)));
    city_of(geo, v4(ip(10, 0, 0, 1)));
    city_of(geo, v4(ip(10, 0, 0, 3)));
    EXPECT_EQ(city_of(geo, v4(ip(10, 0, 0, 9))), "Amsterdam/NL");

    // Without datacenters only cached answers remain.
    datacenters.clear();
    for (std::uint32_t i : {1u, 3u, 4u, 5u, 6u, 7u, 8u, 9u}) {
        EXPECT_EQ(city_of(geo, v4(ip(10, 0, 0, i))), "Amsterdam/NL") << i;
    }
    EXPECT_EQ(city_of(geo, v4(ip(10, 0, 0, 2))), "-");
    // Misses are cached as well: the address stays unknown once the datacenter is back.
    add_datacenter(10, 1, {{ip(10, 0, 0, 0), 8}});
    EXPECT_EQ(city_of(geo, v4(ip(10, 0, 0, 2))), "-");
}

TEST_F(GeoDictionaryTest, UnmappedIpv6LeavesTheCacheAlone) {
    add_datacenter(10, 1, {{ip(10, 0, 0, 0), 8}});
    GeoDictionary geo({{1, "Amsterdam", pack_country_code("NL")}});
    for (std::uint32_t i = 1; i <= 8; ++i) city_of(geo, v4(ip(10, 0, 0, i)));
    for (int i = 0; i < 3; ++i) city_of(geo, v6({0x20, 0x01, 0x0d, 0xb8}));
    datacenters.clear();
    for (std::uint32_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(city_of(geo, v4(ip(10, 0, 0, i))), "Amsterdam/NL") << i;
    }
}

}  // namespace
}  // namespace libcorvane
