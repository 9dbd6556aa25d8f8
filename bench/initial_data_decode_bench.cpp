// Decoding speed of the initial data on a catalog of the size the service
// sends: ~1,500 apps, 800 bridges, 300 final servers, 1,000 datacenters with
// 10,000 ranges, and the remote pings. The baseline is one parse of the same
// bytes with the generated classes, which decoding includes. A third case
// adds the gzip decompression that precedes decoding after a download.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>

#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"
#include "libcorvane/webservice/decompressor.h"

namespace {

namespace pb = Corvane_WebService_Protocol_L2;

// Builds one synthetic catalogue message, serializes it once, and times three ways of turning
// those bytes back into objects. The bytes come from make_initial_data() and are held in a
// function-local static, so the benchmarks share one input; the gzip stream is compressed from the
// same bytes, which makes the three rates comparable. Both statics are filled on first use, which
// each benchmark triggers before its timed loop. The two decoding cases also check the result code
// and the app count, so a failed decode is reported as an error instead of as a fast run.
constexpr int kCities = 400;
constexpr int kDatacenters = 1000;
constexpr int kRangesPerDatacenter = 10;
constexpr int kFinals = 300;
constexpr int kBridges = 800;
constexpr int kApps = 1500;
constexpr int kCommunityServers = 300;
// Remote pings: each server lists its pings to this many others.
constexpr int kPingsPerServer = 400;
constexpr int kPingsPerDatacenter = 50;

// The entries are picked with a literal i % 10, so the list must keep at least ten of them.
const char* const kCountries[] = {"US", "DE", "JP", "BR", "AU", "ZA", "FR", "SG", "GB", "CA"};

// The seed is fixed and mt19937's sequence is set by the standard, so each run gets the same data.
// The draws share one generator: adding, removing or reordering a pick() or rng() call, or
// changing a count, shifts the values drawn afterwards and makes timings hard to compare with
// earlier ones.
std::string make_initial_data() {
    std::mt19937 rng(7);
    // Yields 0 to n - 1, and n must be above zero. Ids here run from 1, hence the 1 + pick(count)
    // wherever one record refers to another: the result always names a record that exists.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    pb::InitialData2 m;

    for (int i = 1; i <= kCities; ++i) {
        pb::City* c = m.add_sorted_cities();
        c->set_id(i);
        c->set_name("City number " + std::to_string(i));
        const char* code = kCountries[i % 10];
        // Packs the two letters into an integer, first letter in the low byte: "DE" is 0x44 and
        // 0x45, giving 0x4544. The benchmarks build the country argument of decode_initial_data
        // the same way. Final servers and bridges carry the code as text instead.
        c->set_country_code(std::uint32_t(std::uint8_t(code[0])) | (std::uint32_t(std::uint8_t(code[1])) << 8));
    }
    for (int i = 1; i <= kDatacenters; ++i) {
        pb::DataCenter* d = m.add_sorted_datacenters();
        d->set_id(i);
        d->set_city_id(1 + pick(kCities));
        for (int r = 0; r < kRangesPerDatacenter; ++r) {
            // Subnets and masks are parallel lists matched by index, so each pass must add exactly
            // one to both. The low eight bits of the subnet are cleared, and the mask falls
            // between 16 and 32.
            d->add_ranges__subnet(std::uint32_t(rng()) & 0xFFFFFF00u);
            d->add_ranges__mask(16 + pick(17));
        }
        d->set_ipv4(std::uint32_t(rng()));
        d->set_protocol(pb::INTERNET_PROTOCOL_UDP);
        d->set_port(27015);
        d->set_payload(std::string(24, '\x5a'));
        d->set_alias("dc-" + std::to_string(i));
    }
    for (int i = 1; i <= kFinals; ++i) {
        pb::FinalServer* f = m.add_sorted_finals();
        f->set_id(i);
        f->set_alias("fs" + std::to_string(i));
        f->set_name("Final server " + std::to_string(i));
        f->set_country_code(kCountries[i % 10]);
        f->set_group_alias("group-" + std::to_string(i % 40));
        f->set_can_proxify_ipv6(i % 2 == 0);
        f->set_git_branch("release");
    }
    for (int i = 1; i <= kBridges; ++i) {
        pb::BridgeServer* b = m.add_sorted_bridges();
        b->set_id(i);
        b->set_name("Bridge " + std::to_string(i));
        // Splitting the id over two octets keeps each address distinct and each octet in range:
        // bridge 800 gets 198.51.3.32.
        b->set_ipv4("198.51." + std::to_string(i / 256) + "." + std::to_string(i % 256));
        // Every third bridge has an IPv6 address, 266 of the 800, so both the present and the
        // absent case are decoded.
        if (i % 3 == 0) b->set_ipv6("2001:db8::" + std::to_string(i));
        b->set_tcp_port(443);
        b->set_udp_port(4500);
        b->set_high_udp_port(50000);
        b->set_country_code(kCountries[i % 10]);
        b->set_group_alias("bridges-" + std::to_string(i % 30));
        // Tiers run from 0 to 3, with 200 bridges in each; tier 3 is the one the apps below list
        // as excluded.
        b->set_tier_id(i % 4);
        b->set_git_branch("release");
    }
    for (int i = 1; i <= kApps; ++i) {
        pb::App* a = m.add_sorted_apps();
        a->set_id(i);
        a->set_category(i % 5 == 0 ? "tool" : "game");
        a->set_name("Application with a name " + std::to_string(i));
        a->set_tag("app" + std::to_string(i));
        a->set_protocol(pb::APP_PROTOCOL_BOTH);
        a->mutable_icon()->set_url("https://cdn.example.invalid/icons/" + std::to_string(i) + ".png");
        a->mutable_icon()->set_md5("0123456789abcdef0123456789abcdef");
        a->set_proxy_rules("process game" + std::to_string(i) + ".exe; tcp 80,443; udp 27000-27100; "
                           "domain *.game" + std::to_string(i) + ".example.invalid");
        // Draws are independent, so an app's list can name the same server twice and is not
        // sorted.
        for (int k = 0; k < 6; ++k) a->add_allowed_fs_ids(1 + pick(kFinals));
        for (int k = 0; k < 4; ++k) a->add_datacenter_ids(1 + pick(kDatacenters));
        a->set_created_at_timestamp(1'700'000'000 + i);
        // Tier id and exclusion type are parallel lists too: one entry in each describes one
        // exclusion.
        a->add_excluded_bridge_tiers__id(3);
        a->add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);
        for (int r = 1; r <= 3; ++r) {
            pb::App::Region* region = a->add_regions();
            region->set_id(r);
            region->set_name("Region " + std::to_string(r));
            region->set_continent(static_cast<pb::Continent>(r));
            for (int k = 0; k < 3; ++k) region->add_allowed_fs_ids(1 + pick(kFinals));
            for (int k = 0; k < 2; ++k) region->add_datacenter_ids(1 + pick(kDatacenters));
        }
        pb::App::PortRangeDisallowedForExpensiveBridges* range = a->add_port_ranges_disallowed_for_expensive_bridges();
        range->set_first(1000);
        range->set_last(2000);
        a->add_ports_disallowed_for_expensive_bridges(53);
    }
    // The bulk of the records by number: 800 x 400 pairs from bridges, 300 x 400 from final
    // servers and 1,000 x 50 from datacenters, 490,000 in all. Target ids and pings are again
    // parallel lists, with pings from 1 to 300, and a target may repeat within a list.
    pb::RemotePings3* pings = m.mutable_remote_pings3();
    for (int i = 1; i <= kBridges; ++i) {
        pb::RemotePings3::FromBridge* from = pings->add_from_bridges();
        from->set_id(i);
        for (int k = 0; k < kPingsPerServer; ++k) {
            from->add_to_bridges__bridge_id(1 + pick(kBridges));
            from->add_to_bridges__ping(1 + pick(300));
        }
    }
    for (int i = 1; i <= kFinals; ++i) {
        pb::RemotePings3::FromFinal* from = pings->add_from_finals();
        from->set_id(i);
        for (int k = 0; k < kPingsPerServer; ++k) {
            from->add_to_bridges__bridge_id(1 + pick(kBridges));
            from->add_to_bridges__ping(1 + pick(300));
        }
    }
    for (int i = 1; i <= kDatacenters; ++i) {
        pb::RemotePings3::FromDataCenter* from = pings->add_from_datacenters();
        from->set_id(i);
        for (int k = 0; k < kPingsPerDatacenter; ++k) {
            from->add_to_finals__final_id(1 + pick(kFinals));
            from->add_to_finals__ping(1 + pick(300));
        }
    }
    for (int i = 1; i <= kCommunityServers; ++i) {
        pb::CommunityServer* c = m.add_sorted_community_servers();
        c->set_id(i);
        c->set_original_app_id(1 + pick(kApps));
        c->set_name("Community server " + std::to_string(i));
        c->set_description("A server run by its players, number " + std::to_string(i));
        c->add_allowed_fs_ids(1 + pick(kFinals));
        c->set_ipv4(std::uint32_t(rng()));
        c->set_port(27015);
    }
    std::string bytes;
    m.SerializeToString(&bytes);
    return bytes;
}

// The library may call a benchmark function several times while it settles the iteration count;
// the static keeps those calls from rebuilding the message.
const std::string& fixture() {
    static const std::string bytes = make_initial_data();
    return bytes;
}

const std::string& gzip_fixture() {
    static const std::string stream = [] {
        const std::string& bytes = fixture();
        // The stream is written by a single deflate call, so the buffer must hold the worst case
        // from the start. compressBound allows for the zlib wrapper, and the extra 32 bytes leave
        // room for the larger gzip header and trailer.
        uLongf size = compressBound(bytes.size()) + 32;
        std::string out(size, '\0');
        z_stream z{};
        // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own.
        deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = static_cast<uInt>(bytes.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FINISH);
        // Trims the buffer from its worst-case size to the bytes written; total_out is read before
        // deflateEnd releases the stream's state.
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }();
    return stream;
}

// The message is created and destroyed inside the loop, so its allocations and their release are
// timed, as they are for the catalogue in the decoding cases.
void BM_GeneratedParseOnly(benchmark::State& state) {
    const std::string& bytes = fixture();
    for (auto _ : state) {
        pb::InitialData2 message;
        benchmark::DoNotOptimize(message.ParseFromString(bytes));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.counters["fixture_MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_GeneratedParseOnly)->Unit(benchmark::kMillisecond);

void BM_DecodeInitialData(benchmark::State& state) {
    const std::string& bytes = fixture();
    for (auto _ : state) {
        // Copying the input into data.bytes is kept off the clock, since the parse-only case reads
        // the shared bytes without a copy.
        state.PauseTiming();
        libcorvane::DecodedInitialData data;
        data.bytes = bytes;
        state.ResumeTiming();
        if (libcorvane::decode_initial_data(data, 'D' | ('E' << 8)) != 0 || data.apps.size() != kApps) {
            state.SkipWithError("decoding failed");
            // After SkipWithError the loop has to be left explicitly; the call itself does not end
            // it.
            break;
        }
        // Freeing the catalog at the end of the scope is part of a load's cost.
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.counters["fixture_MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_DecodeInitialData)->Unit(benchmark::kMillisecond);

// Bytes processed count the decompressed size, so the rate compares with the others.
void BM_DecompressAndDecode(benchmark::State& state) {
    const std::string& stream = gzip_fixture();
    for (auto _ : state) {
        libcorvane::DecodedInitialData data;
        // Nothing is paused here: filling data.bytes is the decompression being measured.
        data.bytes = libcorvane::Decompressor::decompress(stream);
        if (libcorvane::decode_initial_data(data, 'D' | ('E' << 8)) != 0 || data.apps.size() != kApps) {
            state.SkipWithError("decoding failed");
            break;
        }
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(fixture().size()));
    state.counters["gzip_MB"] = double(stream.size()) / 1e6;
}
BENCHMARK(BM_DecompressAndDecode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
