#include "libcorvane/catalog/decoded_initial_data.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "catalog_test_support.h"
#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/community_server.h"
#include "libcorvane/catalog/geo_dictionary.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/webservice/decompressor.h"

namespace libcorvane {
namespace {

using namespace test;

pb::City city_message(int id, const std::string& name, std::uint32_t code) {
    pb::City c;
    c.set_id(id);
    c.set_name(name);
    if (code != 0) c.set_country_code(code);
    return c;
}

// A gzip stream, as the service sends the initial data.
std::string gzip(const std::string& bytes) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, bytes.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

class DecodeTest : public ::testing::Test {
protected:
    int decode(std::string bytes, std::uint16_t user_country = 0) {
        data.bytes = std::move(bytes);
        return decode_initial_data(data, user_country);
    }

    DecodedInitialData data;
    CapturedLog log;
};

// A small catalog with one of everything, as the service sends it.
pb::InitialData2 sample_catalog() {
    pb::InitialData2 m;
    *m.add_sorted_cities() = city_message(1, "Frankfurt", pack_country_code("DE"));
    *m.add_sorted_cities() = city_message(2, "Tokyo", pack_country_code("JP"));
    *m.add_sorted_datacenters() = datacenter_message(10, 1, {{ip(10, 1, 0, 0), 16}, {ip(10, 2, 3, 0), 24}});
    *m.add_sorted_datacenters() = datacenter_message(20, 2, {{ip(203, 0, 113, 0), 24}});
    *m.add_sorted_finals() = final_message(1, "DE");
    *m.add_sorted_finals() = final_message(2, "JP");
    *m.add_sorted_bridges() = bridge_message(100, "192.0.2.1", "DE");
    *m.add_sorted_bridges() = bridge_message(101, "192.0.2.2", "JP");

    pb::App* app = m.add_sorted_apps();
    app->set_id(5);
    app->set_name("Shooter");
    app->set_category("Game");
    app->set_protocol(pb::APP_PROTOCOL_UDP);
    app->add_allowed_fs_ids(1);
    app->add_datacenter_ids(10);
    pb::App::Region* eu = app->add_regions();
    eu->set_id(1);
    eu->set_name("Europe");
    eu->set_continent(pb::CONTINENT_EUROPE);
    eu->add_allowed_fs_ids(1);
    eu->add_datacenter_ids(10);
    pb::App::Region* asia = app->add_regions();
    asia->set_id(2);
    asia->set_name("Asia");
    asia->set_continent(pb::CONTINENT_ASIA);
    asia->add_allowed_fs_ids(2);
    asia->add_datacenter_ids(20);
    m.add_sorted_apps()->set_id(6);

    m.mutable_remote_pings3()->add_from_bridges()->set_id(100);
    pb::CommunityServer* community = m.add_sorted_community_servers();
    community->set_id(900);
    community->set_original_app_id(5);
    community->add_allowed_fs_ids(2);
    community->add_datacenter_ids(20);
    return m;
}

TEST_F(DecodeTest, DecodesTheWholeCatalogFromItsGzipStream) {
    const std::string stream = gzip(serialize(sample_catalog()));
    ASSERT_EQ(decode(Decompressor::decompress(stream), pack_country_code("DE")), kSuccess);
    EXPECT_TRUE(log.errors_and_warnings().empty());

    ASSERT_EQ(data.cities.size(), 2u);
    EXPECT_EQ(data.cities[1].id, 2u);
    EXPECT_EQ(data.cities[1].name, "Tokyo");
    EXPECT_EQ(data.cities[1].country_code, pack_country_code("JP"));

    ASSERT_EQ(data.datacenters.size(), 2u);
    const Datacenter& frankfurt = *data.datacenters.at(DatacenterID{10});
    EXPECT_EQ(frankfurt.city_id, 1u);
    EXPECT_TRUE(frankfurt.ranges.contains(ip(10, 1, 250, 1)));
    EXPECT_TRUE(frankfurt.ranges.contains(ip(10, 2, 3, 4)));
    EXPECT_FALSE(frankfurt.ranges.contains(ip(10, 2, 4, 4)));

    ASSERT_EQ(data.final_servers.size(), 2u);
    EXPECT_EQ(data.final_servers.at(FinalServerID{2})->continent, 8);

    ASSERT_EQ(data.bridges.size(), 2u);
    EXPECT_EQ(data.bridges[0]->id, BridgeServerID{100});
    EXPECT_TRUE(data.bridges[0]->in_user_country());
    EXPECT_FALSE(data.bridges[1]->in_user_country());

    ASSERT_EQ(data.apps.size(), 2u);
    const App& app = *data.apps.at(AppID{5});
    EXPECT_TRUE(app.is_game);
    EXPECT_TRUE(app.uses_udp);
    EXPECT_EQ(app.allowed_final_servers.at(0), data.final_servers.at(FinalServerID{1}));
    EXPECT_EQ(app.datacenters.at(0), data.datacenters.at(DatacenterID{10}));
    ASSERT_EQ(app.regions.size(), 2u);
    EXPECT_EQ(app.regions[1].continent, 8);
    EXPECT_EQ(app.regions[1].allowed_final_servers.at(0)->id, FinalServerID{2});
    EXPECT_EQ(app.regions[1].datacenters.at(0)->id, DatacenterID{20});

    // What later readers take from the whole message.
    EXPECT_EQ(data.message.remote_pings3().from_bridges(0).id(), 100u);
    MapDirectory directory;
    directory.finals = data.final_servers;
    directory.datacenters = data.datacenters;
    const CommunityServer community(&data.message.sorted_community_servers(0), &directory);
    EXPECT_EQ(community.original_app_id, AppID{5});
    EXPECT_EQ(community.allowed_final_servers.at(0)->id, FinalServerID{2});

    GeoDictionary geo(data.cities);
    CORVANE_HOST_ADDRESS address{};
    address.family = 4;
    address.ipv4 = ip(203, 0, 113, 9);
    const auto place = geo.lookup(data.datacenters, address);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->name, "Tokyo");
}

TEST_F(DecodeTest, EmptyBytesAreAnEmptyCatalog) {
    EXPECT_EQ(decode(""), kSuccess);
    EXPECT_TRUE(data.apps.empty() && data.bridges.empty() && data.final_servers.empty() &&
                data.datacenters.empty() && data.cities.empty());
}

TEST_F(DecodeTest, MalformedMessages) {
    std::string cut = serialize(sample_catalog());
    cut.resize(cut.size() - 3);
    EXPECT_EQ(decode(cut), kBadRemoteData);
    EXPECT_TRUE(data.cities.empty());
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{"E Cannot deserialize initial data (protobuf parser)"}));

    // A group in a known field passes the generated parser, not the reader.
    CapturedLog fresh;
    EXPECT_EQ(decode(serialize(sample_catalog()) + "\x0b\x0c"), kNotSupported);
    EXPECT_TRUE(data.cities.empty());
    EXPECT_TRUE(fresh.errors_and_warnings().empty());
}

TEST_F(DecodeTest, CityCountryCodes) {
    const struct {
        std::uint32_t code;
        int result;
        std::vector<std::string> logged;
    } cases[] = {
        {pack_country_code("NL"), kSuccess, {}},
        {0, kSuccess, {}},
        {85, kInvalidArgument, {"E Cannot set city country code", "E Cannot parse initial data"}},
        {85 << 8, kInvalidArgument, {"E Cannot set city country code", "E Cannot parse initial data"}},
        {65536, kBadRemoteData, {"E Bad country code in the city", "E Cannot parse initial data"}},
    };
    for (const auto& c : cases) {
        CapturedLog fresh;
        DecodedInitialData target;
        pb::InitialData2 m;
        *m.add_sorted_cities() = city_message(3, "Somewhere", c.code);
        target.bytes = serialize(m);
        EXPECT_EQ(decode_initial_data(target, 0), c.result) << c.code;
        EXPECT_EQ(fresh.errors_and_warnings(), c.logged) << c.code;
        if (c.result == kSuccess) {
            ASSERT_EQ(target.cities.size(), 1u);
            EXPECT_EQ(target.cities[0].country_code, c.code);
        }
    }
}

TEST_F(DecodeTest, AFailedPassDropsTheMapsButKeepsAppendedCities) {
    pb::InitialData2 first;
    *first.add_sorted_datacenters() = datacenter_message(10, 1, {});
    *first.add_sorted_cities() = city_message(1, "Good", pack_country_code("DE"));
    pb::InitialData2 second;
    *second.add_sorted_cities() = city_message(2, "Bad", 85);
    // Two messages back to back are one message with the fields in this order.
    EXPECT_EQ(decode(serialize(first) + serialize(second)), kInvalidArgument);
    EXPECT_TRUE(data.datacenters.empty());
    ASSERT_EQ(data.cities.size(), 2u);
    EXPECT_EQ(data.cities[0].name, "Good");
}

TEST_F(DecodeTest, RepeatedIdsKeepTheLaterRecord) {
    pb::InitialData2 m;
    *m.add_sorted_finals() = final_message(3, "DE");
    pb::FinalServer later = final_message(3, "FR");
    later.set_name("later");
    *m.add_sorted_finals() = later;
    m.add_sorted_apps()->set_name("first");
    m.add_sorted_apps()->set_name("second");
    ASSERT_EQ(decode(serialize(m)), kSuccess);
    ASSERT_EQ(data.final_servers.size(), 1u);
    EXPECT_EQ(data.final_servers.at(FinalServerID{3})->name, "later");
    ASSERT_EQ(data.apps.size(), 1u);
    EXPECT_EQ(data.apps.at(AppID{0})->name, "second");
}

TEST_F(DecodeTest, BadBridgesAreLeftOutInOrder) {
    pb::InitialData2 m;
    *m.add_sorted_bridges() = bridge_message(1);
    pb::BridgeServer no_udp = bridge_message(2);
    no_udp.clear_udp_port();
    *m.add_sorted_bridges() = no_udp;
    *m.add_sorted_bridges() = bridge_message(3);
    ASSERT_EQ(decode(serialize(m)), kSuccess);
    ASSERT_EQ(data.bridges.size(), 2u);
    EXPECT_EQ(data.bridges[0]->id, BridgeServerID{1});
    EXPECT_EQ(data.bridges[1]->id, BridgeServerID{3});
    EXPECT_EQ(log.errors_and_warnings(),
              (std::vector<std::string>{
                  "E Cannot construct bridge: Bridge ID, TCP port, or/and UDP port is not specified"}));
}

TEST_F(DecodeTest, ABadDatacenterOrFinalServerFailsTheLoad) {
    pb::InitialData2 m;
    *m.add_sorted_datacenters() = datacenter_message(10, 0, {});
    EXPECT_THROW(
        try { decode(serialize(m)); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Datacenter ID or City ID is not defined");
            throw;
        },
        std::runtime_error);

    pb::InitialData2 f;
    *f.add_sorted_finals() = final_message(3, "AQ");
    EXPECT_THROW(decode(serialize(f)), std::runtime_error);
}

TEST_F(DecodeTest, AppsSeeOnlyServersDecodedBeforeThem) {
    pb::InitialData2 apps;
    pb::App* app = apps.add_sorted_apps();
    app->set_id(5);
    app->add_allowed_fs_ids(1);
    app->add_allowed_fs_ids(3);
    pb::InitialData2 earlier;
    *earlier.add_sorted_finals() = final_message(1);
    pb::InitialData2 later;
    *later.add_sorted_finals() = final_message(3);
    ASSERT_EQ(decode(serialize(earlier) + serialize(apps) + serialize(later)), kSuccess);

    EXPECT_EQ(data.final_servers.size(), 2u);
    const App& built = *data.apps.at(AppID{5});
    ASSERT_EQ(built.allowed_final_servers.size(), 1u);
    EXPECT_EQ(built.allowed_final_servers[0]->id, FinalServerID{1});
    EXPECT_EQ(log.errors_and_warnings(), (std::vector<std::string>{"E [App #5] FS #3 not found"}));
}

}  // namespace
}  // namespace libcorvane
