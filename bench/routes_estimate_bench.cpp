// Route ping estimates of the client network map on a large network: 500
// bridges measured from 2 interfaces, 300 final servers each pinged by every
// bridge, dual-bridge routes allowed. Each leg of an estimate is one trip to
// the core I/O thread. The baseline, measured in the same run, is the same
// legs looked up in a single core-thread task plus one empty round trip to
// that thread for every trip the map made; `ratio` compares the two.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/app/client_base.h"
#include "client/core/initial_data.h"
#include "client/routes/network_map.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/route_queries.h"
#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/network_map.h"

namespace {

namespace pb = Corvane_WebService_Protocol_L2;
using namespace std::chrono;

constexpr int kBridges = 500;
constexpr std::uint32_t kInterfaces = 2;
constexpr int kFinals = 300;
constexpr int kApp = 1;
// Given to all final servers, all bridges and the client itself, so continents never differ here.
constexpr std::uint8_t kEurope = 4;

// Holds the core library's map and the client's map of the same network. `base`, whose thread runs
// the core's work, is declared first and so released last.
struct Network {
    std::shared_ptr<corvane::ClientBase> base;
    std::shared_ptr<libcorvane::NetworkMap> core_map;
    std::shared_ptr<corvane::NetworkMap> map;
    // The routes of each final server, asked for once.
    std::vector<corvane::RouteTable> routes;
};

// Describes the network twice, as a protobuf message for the core and as InitialData for the
// client. Both must use the same ids, since legs are looked up by id. The steps depend on each
// other: the core map is filled and published first, then the client map is filled, and only then
// are routes requested.
void build(Network& n) {
    // A fixed seed, so runs of the same binary work on the same pings and their figures can be
    // compared.
    std::mt19937 random(20240611);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

    pb::InitialData2 message;
    auto* app = message.add_sorted_apps();
    app->set_id(kApp);
    app->set_category("Game");
    auto* pings = message.mutable_remote_pings3();
    corvane::InitialData client;
    for (int fs = 1; fs <= kFinals; ++fs) {
        auto* record = message.add_sorted_finals();
        record->set_id(fs);
        record->set_country_code("DE");
        app->add_allowed_fs_ids(fs);
        auto* row = pings->add_from_finals();
        row->set_id(static_cast<std::uint32_t>(fs));
        // 300 servers times 500 bridges gives 150,000 pings in these rows.
        for (int id = 1; id <= kBridges; ++id) {
            row->add_to_bridges__bridge_id(static_cast<std::uint32_t>(id));
            row->add_to_bridges__ping(static_cast<std::uint32_t>(between(5, 300)));
        }
        corvane::FinalServer server;
        server.id = fs;
        server.continent = kEurope;
        client.final_servers.append(server);
    }
    for (int id = 1; id <= kBridges; ++id) {
        auto* b = message.add_sorted_bridges();
        b->set_id(id);
        b->set_name("bs-" + std::to_string(id));
        b->set_ipv4("10." + std::to_string(id / 250) + "." + std::to_string(id % 250) + ".1");
        b->set_tcp_port(443);
        b->set_udp_port(4500);
        b->set_country_code("DE");
        auto* row = pings->add_from_bridges();
        row->set_id(static_cast<std::uint32_t>(id));
        // Lists only higher ids, so each pair appears once: 500 * 499 / 2 = 124,750 pings. The row
        // of the last bridge stays empty.
        for (int other = id + 1; other <= kBridges; ++other) {
            row->add_to_bridges__bridge_id(static_cast<std::uint32_t>(other));
            row->add_to_bridges__ping(static_cast<std::uint32_t>(between(1, 200)));
        }
        corvane::BridgeServerEntry entry;
        entry.id = static_cast<std::uint32_t>(id);
        entry.ipv4.family = 4;
        entry.ipv4.ipv4 = 0x0A000001u + static_cast<std::uint32_t>(id);
        entry.continent = kEurope;
        client.bridges.append(entry);
    }

    n.base = std::make_shared<corvane::ClientBase>();
    if (!n.base->init(std::string())) throw std::runtime_error("cannot start the core library");
    // The core's state is set up on its own thread. The call returns when the task is done, which
    // is why the lambda may capture locals by reference and go on drawing from `random`.
    n.base->post_and_wait([&] {
        libcorvane::DecodedInitialData data;
        message.SerializeToString(&data.bytes);
        if (libcorvane::decode_initial_data(data, libcorvane::pack_country_code("DE")) != 0) {
            throw std::runtime_error("cannot decode the benchmark's initial data");
        }
        libcorvane::publish_app_catalogue(std::make_shared<libcorvane::AppCatalogue>(data.apps));
        n.core_map = std::make_shared<libcorvane::NetworkMap>(n.base->io_context(), libcorvane::NetworkMapOptions{},
                                                              data, 0);
        libcorvane::NetworkMap::Interfaces interfaces;
        for (std::uint32_t i = 1; i <= kInterfaces; ++i) {
            auto interface = std::make_shared<libcorvane::NetworkInterface>();
            interface->id = libcorvane::NetworkInterfaceID{i};
            interface->ipv4 = i;
            interfaces.push_back(interface);
        }
        n.core_map->replace_interfaces(interfaces);
        for (const auto& [id, bridge] : n.core_map->bridges()) {
            for (std::uint32_t i = 1; i <= kInterfaces; ++i) {
                // IPv4 only. The baseline relies on this when it reads just the ipv4 half of the
                // first leg.
                libcorvane::store_client_ping(bridge->pings, libcorvane::NetworkInterfaceID{i},
                                              libcorvane::DualStackPing{between(5, 900), std::nullopt});
            }
        }
        // The get_ping functions used by the baseline take no map argument, so the map has to be
        // published before they are called.
        libcorvane::publish_network_map(n.core_map);
        // Must come before the routes are requested below, or the tables could lack the
        // dual-bridge routes whose middle leg is to be measured.
        corvane_set_allow_multibridge_routes(nullptr, true);
    });
    n.map = std::make_shared<corvane::NetworkMap>(n.base, corvane::CoreRouteQueries::real(),
                                                  [] { return std::optional<std::uint8_t>(kEurope); });
    n.map->fill(client);
    for (int fs = 1; fs <= kFinals; ++fs) {
        // Requested here, outside the timed loop, so the benchmark measures estimates and not the
        // route search.
        n.routes.push_back(n.map->get_best_routes(libcorvane::AppID{kApp}, libcorvane::FinalServerID{std::uint32_t(fs)},
                                                  libcorvane::Port{50000}, false, false, 4));
    }
}

// The network is built once, on the first call. The comma expression lets the void build()
// initialise a static; if build() throws, `built` stays uninitialised and the next call runs it
// again on the same `n`.
Network& network() {
    static Network n;
    static const bool built = (build(n), true);
    (void)built;
    return n;
}

// The legs of every route of every table, looked up on the core thread
// directly; returns how many lookups it made.
std::size_t legs_in_one_task(const Network& n, std::int64_t& checksum) {
    std::size_t trips = 0;
    n.base->post_and_wait([&] {
        for (int fs = 1; fs <= kFinals; ++fs) {
            const libcorvane::FinalServerID final_server{std::uint32_t(fs)};
            for (const auto& [interface, list] : n.routes[fs - 1]) {
                for (const auto& route : list) {
                    libcorvane::DualStackPing first;
                    // Counted before the lookup, so one that fails is a trip too. A complete route
                    // with one bridge counts 2 trips, with two bridges 3; a route that fails on
                    // its first leg counts 1.
                    ++trips;
                    // A result that tests true is an error: the route is dropped and its other
                    // legs are not looked up.
                    if (libcorvane::get_ping_from_client_to_bridge(interface, route.bridges.front()->id, first)) continue;
                    std::int64_t sum = first.ipv4.value_or(0);
                    bool complete = true;
                    // Does not run for a single-bridge route. For two bridges it adds the one leg
                    // between them.
                    for (std::size_t i = 1; i < route.bridges.size() && complete; ++i) {
                        std::optional<libcorvane::Ping> leg;
                        ++trips;
                        // A leg must both succeed and hold a value. Otherwise the loop ends and
                        // the route adds nothing to the checksum.
                        complete = !libcorvane::get_ping_from_bridge_to_bridge(route.bridges[i - 1]->id,
                                                                               route.bridges[i]->id, leg) &&
                                   leg;
                        sum += leg.value_or(0);
                    }
                    if (!complete) continue;
                    std::optional<libcorvane::Ping> last;
                    ++trips;
                    if (!libcorvane::get_ping_from_bridge_to_final(route.bridges.back()->id, final_server, last)) {
                        // Gives the lookups a visible result, so they cannot be optimised away.
                        // With legs of 40, 25 and 60 ms, `sum` is 65 and the checksum grows by
                        // 125.
                        checksum += sum + last.value_or(0);
                    }
                }
            }
        }
    });
    return trips;
}

// Times both ways back to back in each iteration, so a change in machine load tends to affect both
// sides of the ratio.
void BM_EstimateThroughNetworkMapAgainstOneTask(benchmark::State& state) {
    Network& n = network();
    double map_seconds = 0, baseline_seconds = 0;
    std::size_t trips = 0;
    int estimated = 0;
    for (auto _ : state) {
        // Through the map: one trip per leg.
        auto started = steady_clock::now();
        std::int64_t best_sum = 0;
        // Reset on each pass, so the counter tells how many of the 300 servers got an estimate in
        // one pass.
        estimated = 0;
        for (int fs = 1; fs <= kFinals; ++fs) {
            const auto best =
                n.map->get_best_estimated_ping(n.routes[fs - 1], libcorvane::FinalServerID{std::uint32_t(fs)});
            best_sum += best.value_or(0);
            estimated += best ? 1 : 0;
        }
        const double through_map = duration<double>(steady_clock::now() - started).count();
        benchmark::DoNotOptimize(best_sum);

        // The same legs in one task, plus as many empty round trips.
        started = steady_clock::now();
        std::int64_t checksum = 0;
        // Has to run before the empty round trips, since it returns how many of them to make.
        trips = legs_in_one_task(n, checksum);
        benchmark::DoNotOptimize(checksum);
        // Each trip waits for its end before the next starts, so the cost of switching threads is
        // paid once per trip and not shared by a batch.
        for (std::size_t i = 0; i < trips; ++i) n.base->post_and_wait([] {});
        const double baseline = duration<double>(steady_clock::now() - started).count();

        map_seconds += through_map;
        baseline_seconds += baseline;
        // Reports only the map's part as the iteration's time. Without it the baseline would be
        // mixed into the main figure.
        state.SetIterationTime(through_map);
    }
    state.counters["trips"] = static_cast<double>(trips);
    state.counters["estimated"] = estimated;
    // The totals are divided by the number of iterations, so this is the mean time of one pass.
    state.counters["map_ms"] = benchmark::Counter(map_seconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["baseline_ms"] = benchmark::Counter(baseline_seconds * 1000, benchmark::Counter::kAvgIterations);
    // A ratio of totals, not a mean of ratios: 300 ms through the map against 200 ms gives 1.5,
    // half as much again as the bare trips and lookups.
    state.counters["ratio"] = map_seconds / baseline_seconds;
}

}  // namespace

// UseManualTime makes the library take the time set by SetIterationTime. The iteration count is
// fixed at 5, so the untimed baseline cannot stretch the run while the library looks for a count
// of its own.
BENCHMARK(BM_EstimateThroughNetworkMapAgainstOneTask)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
