// The core-thread queries of the client network map and the estimates on
// top of them.

#include "client/routes/network_map.h"

#include <boost/format.hpp>

#include <algorithm>
#include <mutex>
#include <utility>

#include "client/app/client_base.h"
#include "client/log/log.h"

namespace corvane {

namespace {

// The result of one core-thread task, shared by the task and its caller. A
// caller that gave up marks it abandoned, and the task then keeps its result
// to itself: nothing is ever written into storage the caller still reads.
template <typename Result>
struct SharedResult {
    std::mutex mutex;
    bool abandoned = false;
    std::optional<Result> value;
};

// Runs `work` (returning an optional Result: empty when the export failed)
// on the core I/O thread and waits for it. An exception of the work reaches
// the caller.
template <typename Result, typename Work>
Result run_on_core(const std::shared_ptr<ClientBase>& base, Work work) {
    if (!base) {
        return Result{};
    }
    auto shared = std::make_shared<SharedResult<Result>>();
    base->post_and_wait([shared, work = std::move(work)]() mutable {
        std::optional<Result> value = work();
        std::lock_guard lock(shared->mutex);
        if (!shared->abandoned) {
            shared->value = std::move(value);
        }
    });
    std::lock_guard lock(shared->mutex);
    shared->abandoned = true;
    if (base->stopping() || !shared->value) {
        return Result{};
    }
    return std::move(*shared->value);
}

}  // namespace

libcorvane::DualStackPing NetworkMap::find_best_ping_from_us_to_bs(libcorvane::NetworkInterfaceID interface,
                                                                  libcorvane::BridgeServerID bridge) const {
    return run_on_core<libcorvane::DualStackPing>(
        client_base_, [query = queries_.client_to_bridge, interface, bridge]() -> std::optional<libcorvane::DualStackPing> {
            libcorvane::DualStackPing ping;
            const libcorvane::Error error = query(interface, bridge, ping);
            if (error) {
                Log::error(boost::format("Cannot get ping to bridge: %1%") % error.message());
                return std::nullopt;
            }
            return ping;
        });
}

std::optional<libcorvane::Ping> NetworkMap::find_ping_from_bs_to_bs(libcorvane::BridgeServerID from,
                                                                    libcorvane::BridgeServerID to) const {
    return run_on_core<std::optional<libcorvane::Ping>>(
        client_base_,
        [query = queries_.bridge_to_bridge, from, to]() -> std::optional<std::optional<libcorvane::Ping>> {
            std::optional<libcorvane::Ping> ping;
            const libcorvane::Error error = query(from, to, ping);
            if (error) {
                Log::error(boost::format("Cannot get ping from BS #%1% to BS #%2%: %3%") % from.value % to.value %
                           error.message());
                return std::nullopt;
            }
            return ping;
        });
}

std::optional<libcorvane::Ping> NetworkMap::find_ping_from_bs_to_fs(libcorvane::BridgeServerID bridge,
                                                                    libcorvane::FinalServerID final_server) const {
    return run_on_core<std::optional<libcorvane::Ping>>(
        client_base_,
        [query = queries_.bridge_to_final, bridge, final_server]() -> std::optional<std::optional<libcorvane::Ping>> {
            std::optional<libcorvane::Ping> ping;
            const libcorvane::Error error = query(bridge, final_server, ping);
            if (error) {
                Log::error(boost::format("Cannot get ping from BS #%1% to FS #%2%: %3%") % bridge.value %
                           final_server.value % error.message());
                return std::nullopt;
            }
            return ping;
        });
}

RouteTable NetworkMap::get_best_routes(const CoreRouteQueries::Target& target, libcorvane::FinalServerID final_server,
                                       libcorvane::Port port, bool prefer_local_bridges, bool prefer_ipv6,
                                       std::uint64_t routes_wanted) const {
    libcorvane::GetBestInitialRoutesFlags flags;
    flags.verbose = 0;
    flags.prefer_local_bridges = prefer_local_bridges ? 1 : 0;
    flags.prefer_ipv6 = prefer_ipv6 ? 1 : 0;
    // The task reads the bridges on the core I/O thread: they never change
    // after fill, and the task holds them in case it runs after its caller
    // gave up.
    return run_on_core<RouteTable>(
        client_base_, [bridges = bridges_, query = queries_.best_initial_routes, target, final_server, port, flags,
                       routes_wanted]() -> std::optional<RouteTable> {
            libcorvane::BestInitialRoutesMap found;
            const libcorvane::Error error =
                query(target, final_server, port, flags, static_cast<std::size_t>(routes_wanted), found);
            if (error) {
                Log::error(boost::format("Cannot get best initial routes: %1%") % error.message());
                return std::nullopt;
            }
            RouteTable table;
            for (const auto& [interface, best] : found) {
                auto& routes = table[interface];
                const auto count = std::min<std::uint64_t>(best.count, best.routes.size());
                routes.reserve(count);
                for (std::uint64_t i = 0; i < count; ++i) {
                    const auto& entry = best.routes[i];
                    Route route;
                    boost::container::small_vector<libcorvane::BridgeServerID, 2> ids;
                    if (entry.first_bridge.value != 0) {
                        ids.push_back(entry.first_bridge);
                        if (entry.second_bridge.value != 0) {
                            ids.push_back(entry.second_bridge);
                        }
                    }
                    bool complete = true;
                    for (const auto id : ids) {
                        const auto found = bridges->find(id);
                        if (found == bridges->end()) {
                            Log::error(boost::format("Bridge #%1% not found") % id.value);
                            complete = false;
                            break;
                        }
                        route.bridges.push_back(found->second);
                    }
                    if (!complete) {
                        continue;
                    }
                    route.ipv6 = (entry.route_flags & libcorvane::kRouteIpv6) != 0;
                    routes.push_back(std::move(route));
                }
            }
            return table;
        });
}

std::optional<std::int32_t> NetworkMap::estimate_route_ping(libcorvane::NetworkInterfaceID interface,
                                                            const Route& route,
                                                            libcorvane::FinalServerID final_server) const {
    if (route.bridges.empty()) {
        return std::nullopt;
    }
    const auto first = find_best_ping_from_us_to_bs(interface, route.bridges.front()->id);
    std::int32_t total = 0;
    if (first.ipv4 && (!first.ipv6 || *first.ipv4 < *first.ipv6)) {
        total = *first.ipv4;
    } else if (first.ipv6) {
        total = *first.ipv6;
    } else {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < route.bridges.size(); ++i) {
        const auto leg = find_ping_from_bs_to_bs(route.bridges[i - 1]->id, route.bridges[i]->id);
        if (!leg) {
            return std::nullopt;
        }
        total += *leg;
    }
    const auto last = find_ping_from_bs_to_fs(route.bridges.back()->id, final_server);
    if (!last) {
        return std::nullopt;
    }
    return total + *last;
}

std::optional<std::int32_t> NetworkMap::get_best_estimated_ping(const RouteTable& routes,
                                                                libcorvane::FinalServerID final_server) const {
    const std::optional<std::uint8_t> defined = defined_continents_ ? defined_continents_() : std::nullopt;
    if (!defined) {
        return std::nullopt;
    }
    const auto server = get_final_server(final_server);
    if (!server || (server->continent & *defined) == 0) {
        return std::nullopt;
    }
    std::optional<std::int32_t> best;
    for (const auto& [interface, list] : routes) {
        for (const auto& route : list) {
            const auto estimate = estimate_route_ping(interface, route, final_server);
            if (estimate && (!best || *estimate < *best)) {
                best = estimate;
            }
        }
    }
    return best;
}

}  // namespace corvane
