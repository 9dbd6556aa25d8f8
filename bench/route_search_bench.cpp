// Route search on a large network: by default the size it must handle,
// 2,000 bridges measured from 4 interfaces, every bridge pinged by the final
// server and by every other bridge. Single-bridge search, and the search
// with dual-bridge routes, which also walks the bridge-to-bridge table.
// Reports heap allocations per search. Ends with the goal and PASS when
// every case searched a network of the goal's size and found routes, MISS
// when one failed, the network was smaller or the filter left no case.
//
//   route_search_bench [--bridges=N] [--interfaces=N] [benchmark flags]

// Replaces the global operator new. GCC 12 takes the inlined free() in the
// replaced delete for a mismatch with the replaced new (it is not one).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include "bench/alloc_counter.h"
#pragma GCC diagnostic pop

#include <benchmark/benchmark.h>

#include <boost/asio/io_context.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/network_map.h"

namespace {

using namespace libcorvane;
namespace pb = Corvane_WebService_Protocol_L2;

constexpr int kGoalBridges = 2000;
constexpr std::uint32_t kGoalInterfaces = 4;
int g_bridges = kGoalBridges;
std::uint32_t g_interfaces = kGoalInterfaces;
bool g_failed = false;
constexpr int kFs = 1;
constexpr int kApp = 1;

struct Network {
    boost::asio::io_context io;
    std::shared_ptr<NetworkMap> map;
};

void build(Network& built) {
    std::mt19937 random(20240611);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const char* countries[] = {"DE", "US", "FR", "JP", "BR", "GB"};

    pb::InitialData2 message;
    auto* fs = message.add_sorted_finals();
    fs->set_id(kFs);
    fs->set_country_code("DE");
    auto* app = message.add_sorted_apps();
    app->set_id(kApp);
    app->set_category("Game");
    app->add_allowed_fs_ids(kFs);
    app->add_excluded_bridge_tiers__id(1);
    app->add_excluded_bridge_tiers__type(pb::EXCLUDED_BRIDGE_TIER_TYPE_EXCLUDE_IF_NOT_BETTER);

    auto* pings = message.mutable_remote_pings3();
    auto* to_fs = pings->add_from_finals();
    to_fs->set_id(kFs);
    for (int id = 1; id <= g_bridges; ++id) {
        auto* b = message.add_sorted_bridges();
        b->set_id(id);
        b->set_name("bs-" + std::to_string(id));
        b->set_ipv4("10." + std::to_string(id / 250) + "." + std::to_string(id % 250) + ".1");
        if (id % 2 == 0) {
            b->set_ipv6("2001:db8::" + std::to_string(id));
        }
        b->set_tcp_port(443);
        b->set_udp_port(4500);
        b->set_country_code(countries[id % 6]);
        b->set_tier_id(id % 10 == 0 ? 1 : 0);
        to_fs->add_to_bridges__bridge_id(static_cast<std::uint32_t>(id));
        to_fs->add_to_bridges__ping(static_cast<std::uint32_t>(between(5, 300)));

        auto* row = pings->add_from_bridges();
        row->set_id(static_cast<std::uint32_t>(id));
        for (int other = 1; other <= g_bridges; ++other) {
            if (other != id) {
                row->add_to_bridges__bridge_id(static_cast<std::uint32_t>(other));
                row->add_to_bridges__ping(static_cast<std::uint32_t>(between(1, 200)));
            }
        }
    }

    DecodedInitialData data;
    message.SerializeToString(&data.bytes);
    if (decode_initial_data(data, pack_country_code("DE")) != 0) {
        throw std::runtime_error("cannot decode the benchmark's initial data");
    }
    publish_app_catalogue(std::make_shared<AppCatalogue>(data.apps));
    built.map = std::make_shared<NetworkMap>(built.io, NetworkMapOptions{}, data, 0);

    NetworkMap::Interfaces interfaces;
    for (std::uint32_t i = 1; i <= g_interfaces; ++i) {
        auto interface = std::make_shared<NetworkInterface>();
        interface->id = NetworkInterfaceID{i};
        interface->ipv4 = i;
        interfaces.push_back(interface);
    }
    built.map->replace_interfaces(interfaces);
    for (const auto& [id, bridge] : built.map->bridges()) {
        for (std::uint32_t i = 1; i <= g_interfaces; ++i) {
            // Some bridges are out of reach (1000 ms and more) from each interface.
            DualStackPing ping{between(5, 1200), std::nullopt};
            if (id.value % 2 == 0) {
                ping.ipv6 = between(5, 1200);
            }
            store_client_ping(bridge->pings, NetworkInterfaceID{i}, ping);
        }
    }
}

Network& network() {
    static Network n;
    static const bool built = (build(n), true);
    (void)built;
    return n;
}

void search(benchmark::State& state, bool dual, GetBestInitialRoutesFlags flags) {
    Network& n = network();
    corvane_set_allow_multibridge_routes(nullptr, dual);
    BestInitialRoutesMap routes;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = g_allocations.load(std::memory_order_relaxed);
        const Error error = n.map->find_best_routes(AppID{kApp}, FinalServerID{kFs}, Port{27015}, flags, 4, routes);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        if (!error.ok() || routes.empty()) {
            g_failed = true;
            state.SkipWithError(error.ok() ? "no routes found" : error.message());
            break;
        }
        benchmark::DoNotOptimize(routes);
    }
    state.counters["allocs/search"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["bridges"] = g_bridges;
    state.counters["interfaces"] = g_interfaces;
}

void BM_FindBestRoutesSingleBridge(benchmark::State& state) { search(state, false, {}); }

void BM_FindBestRoutesWithDualBridges(benchmark::State& state) { search(state, true, {}); }

void BM_FindBestRoutesPreferLocalAndIpv6(benchmark::State& state) { search(state, true, {0, 1, 1}); }

}  // namespace

BENCHMARK(BM_FindBestRoutesSingleBridge)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindBestRoutesWithDualBridges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindBestRoutesPreferLocalAndIpv6)->Unit(benchmark::kMicrosecond);

// Takes --bridges=N and --interfaces=N out of the arguments; Google
// Benchmark gets the rest.
int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--bridges=", 10) == 0) {
            g_bridges = std::atoi(argv[i] + 10);
        } else if (std::strncmp(argv[i], "--interfaces=", 13) == 0) {
            g_interfaces = static_cast<std::uint32_t>(std::atoi(argv[i] + 13));
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (g_bridges < 2 || g_bridges > 60000 || g_interfaces < 1 || g_interfaces > 64) {
        std::fprintf(stderr, "--bridges takes 2 to 60000, --interfaces 1 to 64\n");
        return 2;
    }
    int rest_count = static_cast<int>(rest.size());
    rest.push_back(nullptr);
    benchmark::Initialize(&rest_count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(rest_count, rest.data())) {
        return 2;
    }
    // A --benchmark_filter that matches nothing runs nothing, and nothing
    // run is no evidence for the goal.
    const std::size_t cases_run = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool full_size = g_bridges >= kGoalBridges && g_interfaces >= kGoalInterfaces;
    std::printf("goal: route search over %d bridges x %u interfaces, routes found in every case; ran %zu case(s) on %d x %u: %s\n",
                kGoalBridges, kGoalInterfaces, cases_run, g_bridges, g_interfaces,
                cases_run > 0 && full_size && !g_failed ? "PASS" : "MISS");
    return 0;
}
