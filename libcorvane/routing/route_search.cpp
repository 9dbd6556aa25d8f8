// Route search over the network map: the best initial routes to a final
// server per interface, and a spare bridge for a running connection.

#include <algorithm>
#include <limits>
#include <optional>

#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/interface_address.h"
#include "libcorvane/routing/network_map.h"
#include "libcorvane/routing/route_candidates.h"

namespace libcorvane {
namespace {

// Client pings at or above this are not usable for a new route.
constexpr Ping kUsablePingLimit = 1000;
constexpr std::uint32_t kMaxEstimate = 0xFFFF;
// A dual-bridge route must beat the best single route by this much.
constexpr std::uint32_t kDualRouteMargin = 2;

// Estimates are 16-bit. A sum past the top saturates instead of wrapping, so
// that a far route never reads as a near one.
std::uint32_t estimate(std::int64_t a, std::int64_t b, std::int64_t c = 0) noexcept {
    const std::int64_t sum = std::max<std::int64_t>(a, 0) + std::max<std::int64_t>(b, 0) + std::max<std::int64_t>(c, 0);
    return static_cast<std::uint32_t>(std::min<std::int64_t>(sum, kMaxEstimate));
}

bool tier_admitted(const App& app, const BridgeServer& bridge, bool expensive_allowed) {
    return bridge.tier == 0 || app.is_bridge_tier_allowed(bridge.tier, expensive_allowed);
}

bool has_ipv6_address(const BridgeServer& bridge) noexcept {
    return std::any_of(bridge.ipv6.begin(), bridge.ipv6.end(), [](std::uint8_t b) { return b != 0; });
}

struct FirstHop {
    Ping ping = 0;
    std::uint8_t flags = 0;
};

// The client ping of a bridge from an interface when it is usable for a new
// route, with the flags it gives the route.
std::optional<FirstHop> usable_first_hop(const BridgeServer& bridge, NetworkInterfaceID interface) noexcept {
    const DualStackPing* ping = find_client_ping(bridge.pings, interface);
    if (ping == nullptr) {
        return std::nullopt;
    }
    const bool usable =
        (ping->ipv4 && *ping->ipv4 < kUsablePingLimit) || (ping->ipv6 && *ping->ipv6 < kUsablePingLimit);
    if (!usable) {
        return std::nullopt;
    }
    const std::optional<LowerPing> lower = lower_ping(*ping);
    FirstHop hop;
    hop.ping = lower->value;
    if (bridge.in_user_country()) {
        hop.flags |= kRouteLocal;
    }
    if (has_ipv6_address(bridge) && lower->over_ipv6) {
        hop.flags |= kRouteIpv6;
    }
    if (bridge.tier != 0) {
        hop.flags |= kRouteExpensive;
    }
    return hop;
}

const RemotePings::Pings* row_of(const RemotePings::ServerTable& table, std::uint32_t id) noexcept {
    if (id > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return nullptr;
    }
    const auto it = table.find(static_cast<std::int32_t>(id));
    return it == table.end() ? nullptr : &it->second;
}

std::optional<std::int32_t> ping_in(const RemotePings::Pings& row, std::uint32_t id) noexcept {
    if (id > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    const auto it = row.find(static_cast<std::int32_t>(id));
    return it == row.end() ? std::nullopt : std::optional<std::int32_t>(it->second);
}

void keep_better(std::optional<InitialRoute>& slot, const InitialRoute& route) noexcept {
    if (!slot || route.ping < slot->ping) {
        slot = route;
    }
}

const char* bridge_name(const NetworkMap& map, BridgeServerID id) {
    const auto bridge = map.bridges().find(id);
    return bridge == map.bridges().end() ? "" : bridge->second->name.c_str();
}

struct InterfaceSearch {
    const NetworkMap& map;
    const App& app;
    const RemotePings::Pings& to_fs;
    const NetworkInterface& interface;
    GetBestInitialRoutesFlags flags;
    bool expensive_allowed;
    bool dual_allowed;
    std::size_t count;

    Error run(BestInitialRoutes& out) const;
    void log_result(const BestInitialRoutes& result) const;
};

Error InterfaceSearch::run(BestInitialRoutes& out) const {
    const bool verbose = flags.verbose != 0 && logging_enabled();
    RouteCandidates ranked;
    RouteCandidates cheap;
    std::uint32_t best_single = std::numeric_limits<std::int32_t>::max();
    std::optional<InitialRoute> local, cheap_local, ipv6, cheap_ipv6, dual;

    for (const auto& [id, bridge] : map.bridges()) {
        const std::optional<FirstHop> hop = usable_first_hop(*bridge, interface.id);
        if (!hop || !tier_admitted(app, *bridge, expensive_allowed)) {
            continue;
        }
        const std::optional<std::int32_t> to_final = ping_in(to_fs, id.value);
        if (!to_final) {
            continue;
        }
        if (verbose) {
            log_debug_long("Available route: [You] %.3d ms [%s #%.4d %-16s] %.3d ms [FS]", hop->ping,
                           static_cast<const char*>(route_flags_text(hop->flags).data()), static_cast<int>(id.value), bridge->name.c_str(),
                           *to_final);
        }
        const InitialRoute route{id, BridgeServerID{}, estimate(hop->ping, *to_final), hop->flags};
        ranked.add(route);
        best_single = std::min(best_single, route.ping);
        if (!route.expensive()) {
            cheap.add(route);
        }
        if (flags.prefer_local_bridges != 0 && route.local()) {
            keep_better(local, route);
            if (!route.expensive()) {
                keep_better(cheap_local, route);
            }
        }
        if (flags.prefer_ipv6 != 0 && route.ipv6()) {
            keep_better(ipv6, route);
            if (!route.expensive()) {
                keep_better(cheap_ipv6, route);
            }
        }
    }

    if (ranked.empty()) {
        return Error("Not found");
    }
    ranked.sort();
    // Of the expensive routes only the very best may stay.
    for (std::size_t i = ranked.size(); i-- > 1;) {
        if (ranked[i].expensive()) {
            ranked.remove_at(i);
        }
    }
    if (ranked.size() < RouteCandidates::kCapacity && !cheap.empty()) {
        cheap.sort();
        cheap.remove_if([&](const InitialRoute& r) { return ranked.contains_bridge(r.first_bridge); });
        for (const InitialRoute& r : cheap) {
            if (ranked.full()) {
                break;
            }
            ranked.add(r);
        }
        ranked.sort();
    }
    best_single = ranked[0].ping;

    if (dual_allowed) {
        const auto bridge_to_bridge = map.remote_pings()->bridge_to_bridge.shared();
        for (const auto& [id, bridge] : map.bridges()) {
            const std::optional<FirstHop> hop = usable_first_hop(*bridge, interface.id);
            if (!hop || !tier_admitted(app, *bridge, expensive_allowed) ||
                static_cast<std::uint32_t>(std::max<Ping>(hop->ping, 0)) >= best_single) {
                continue;
            }
            const RemotePings::Pings* row = row_of(*bridge_to_bridge, id.value);
            if (row == nullptr) {
                continue;
            }
            for (const auto& [second_id, between] : *row) {
                if (estimate(hop->ping, between) >= best_single) {
                    continue;
                }
                const std::uint32_t second = static_cast<std::uint32_t>(second_id);
                const std::optional<std::int32_t> to_final = ping_in(to_fs, second);
                if (!to_final) {
                    continue;
                }
                const std::uint32_t total = estimate(hop->ping, between, *to_final);
                if (dual && total >= dual->ping) {
                    continue;
                }
                const auto second_bridge = map.bridges().find(BridgeServerID{second});
                if (second_bridge == map.bridges().end() ||
                    !tier_admitted(app, *second_bridge->second, expensive_allowed)) {
                    continue;
                }
                dual = InitialRoute{id, BridgeServerID{second}, total, hop->flags};
                if (verbose) {
                    log_debug_string(Error::format("Better dual-bridge route: [You] {} ms [{} #{} {}] {} ms [#{} {}] {} "
                                                   "ms [FS]",
                                                   hop->ping, static_cast<const char*>(route_flags_text(hop->flags).data()), id.value,
                                                   bridge->name, between, second, second_bridge->second->name,
                                                   *to_final)
                                         .message());
                }
            }
        }
    }

    if (ranked.empty()) {
        return Error("Bug: No regular routes found");
    }
    if (dual && dual->ping + kDualRouteMargin > best_single) {
        if (verbose) {
            log_debug("Do not use dual-bridge routes because ping is %hu ms", static_cast<unsigned short>(dual->ping));
        }
        dual.reset();
    }
    if (dual) {
        if (!ranked.empty() && ranked[0].expensive()) {
            ranked.erase_first();
        }
        if (local && local->expensive()) {
            local = cheap_local;
        }
        if (ipv6 && ipv6->expensive()) {
            ipv6 = cheap_ipv6;
        }
    }
    if (local && ((dual && dual->local()) || (ipv6 && ipv6->local()))) {
        local.reset();
    }
    // Only a local route that is still listed can stand in for the IPv6 one;
    // otherwise a route both local and IPv6 would drop both.
    if (ipv6 && ((dual && dual->ipv6()) || (local && local->ipv6()))) {
        ipv6.reset();
    }
    ranked.remove_if([&](const InitialRoute& r) {
        return (dual && (r.first_bridge == dual->first_bridge || r.first_bridge == dual->second_bridge)) ||
               (local && r.first_bridge == local->first_bridge) || (ipv6 && r.first_bridge == ipv6->first_bridge);
    });
    if (!ranked.empty() && ranked[0].expensive() &&
        ((dual && dual->expensive()) || (local && local->expensive()) || (ipv6 && ipv6->expensive()))) {
        ranked.erase_first();
    }

    const std::size_t n = std::min(count, BestInitialRoutes::kCapacity);
    out.count = 0;
    const auto put = [&](const InitialRoute& route) {
        if (out.count < n) {
            out.routes[out.count++] = route;
        }
    };
    for (const auto* special : {&dual, &local, &ipv6}) {
        if (*special) {
            put(**special);
        }
    }
    for (const InitialRoute& route : ranked) {
        put(route);
    }
    if (logging_enabled()) {
        log_result(out);
    }
    return {};
}

void InterfaceSearch::log_result(const BestInitialRoutes& result) const {
    log_debug_string(Error::format("Found {} routes for {}:", result.count, interface_text(interface)).message());
    for (std::size_t i = 0; i < result.count; ++i) {
        const InitialRoute& r = result.routes[i];
        const auto flags_text = route_flags_text(r.route_flags);
        if (r.is_dual()) {
            log_debug_string(Error::format("  Route {} ({} ms): {} #{} {} -> #{}", i + 1, r.ping, static_cast<const char*>(flags_text.data()),
                                           r.first_bridge.value, bridge_name(map, r.first_bridge),
                                           r.second_bridge.value)
                                 .message());
        } else {
            log_debug_string(Error::format("  Route {} ({} ms): {} #{} {}", i + 1, r.ping, static_cast<const char*>(flags_text.data()),
                                           r.first_bridge.value, bridge_name(map, r.first_bridge))
                                 .message());
        }
    }
}

}  // namespace

Error NetworkMap::find_best_routes(const RouteTarget& target, FinalServerID fs, Port port,
                                   GetBestInitialRoutesFlags flags, std::size_t count, BestInitialRoutesMap& out) const {
    AppID app_id;
    if (const auto* community_id = std::get_if<CommunityServerID>(&target)) {
        const auto it = community_servers_.find(*community_id);
        if (it == community_servers_.end()) {
            return Error::format("Community server #{} not found", community_id->value);
        }
        app_id = it->second->original_app_id;
        if (logging_enabled()) {
            log_debug_string(Error::format("Community server #{} points to application #{}", community_id->value,
                                           app_id.value)
                                 .message());
        }
    } else if (const auto* id = std::get_if<AppID>(&target)) {
        app_id = *id;
    } else {
        return Error("ID of app or community server must be defined");
    }

    const std::shared_ptr<AppCatalogue> catalogue = app_catalogue();
    if (!catalogue) {
        return Error("Applications have not been loaded");
    }
    const auto app_it = catalogue->find(app_id);
    if (app_it == catalogue->end() || !app_it->second) {
        return Error::format("Application #{} not found", app_id.value);
    }
    const App& app = *app_it->second;
    if (logging_enabled()) {
        log_debug_string(
            Error::format("Find the best routes for application #{} and FS #{}", app_id.value, fs.value).message());
    }

    if (flags.prefer_ipv6 != 0 && LowerPingProtocols::effective() != LowerPingProtocols::kIpv4AndIpv6) {
        log_debug("IPv6-route will not be found because global IPv6 flag is disabled");
        flags.prefer_ipv6 = 0;
    }
    bool dual_allowed = false;
    if (allow_multibridge_routes()) {
        dual_allowed = app.is_game;
        if (!app.is_game) {
            log_debug("Find only single bridge routes because it is not a game");
        }
    }

    if (!remote_pings_) {
        return Error("Remote pings does not exist");
    }
    const auto final_to_bridge = remote_pings_->final_to_bridge.shared();
    const RemotePings::Pings* to_fs = row_of(*final_to_bridge, fs.value);
    if (to_fs == nullptr) {
        return Error::format("There are no pings from FS #{}", fs.value);
    }
    const bool expensive_allowed = app.is_port_allowed_for_expensive_bridges(port);
    if (logging_enabled()) {
        log_debug_string(Error::format("Expensive routes {}", expensive_allowed ? "allowed" : "disallowed").message());
    }

    const auto interfaces = interfaces_.shared();
    for (const auto& interface : *interfaces) {
        const InterfaceSearch search{*this, app, *to_fs, *interface, flags, expensive_allowed, dual_allowed, count};
        BestInitialRoutes result;
        if (Error error = search.run(result); !error.ok()) {
            return error;
        }
        out[interface->id] = result;
    }
    return {};
}

int NetworkMap::find_spare_bridge(const App& app, FinalServerID fs, const BridgeServerID* excluded,
                                  std::size_t excluded_count, bool expensive_allowed, const NetworkInterface& interface,
                                  InitialRoute& out) const {
    if (!remote_pings_) {
        return kNotFound;
    }
    const auto final_to_bridge = remote_pings_->final_to_bridge.shared();
    const RemotePings::Pings* to_fs = row_of(*final_to_bridge, fs.value);
    if (to_fs == nullptr) {
        return kNotFound;
    }
    out.first_bridge = BridgeServerID{};
    const BridgeServerID* excluded_end = excluded == nullptr ? nullptr : excluded + excluded_count;
    std::optional<std::int64_t> best_cost;
    for (const auto& [id, bridge] : bridges_) {
        if (excluded != nullptr && std::find(excluded, excluded_end, id) != excluded_end) {
            continue;
        }
        if (bridge->tier != 0) {
            if (!expensive_allowed) {
                continue;
            }
            const auto tier = bridge->tier;
            const auto entry = std::find_if(app.excluded_tiers.begin(), app.excluded_tiers.end(),
                                            [tier](const App::ExcludedTier& t) { return t.tier == tier; });
            if (entry != app.excluded_tiers.end() && entry->rule == App::kExcludeCompletely) {
                continue;
            }
        }
        const DualStackPing* ping = find_client_ping(bridge->pings, interface.id);
        if (ping == nullptr) {
            continue;
        }
        const std::optional<LowerPing> client = lower_ping(*ping);
        if (!client) {
            continue;
        }
        const std::optional<std::int32_t> to_final = ping_in(*to_fs, id.value);
        if (!to_final) {
            continue;
        }
        // Both values may be near the 32-bit top; add them without overflow.
        const std::int64_t cost = std::int64_t{client->value} + *to_final;
        if (!best_cost || cost < *best_cost) {
            best_cost = cost;
            out.first_bridge = id;
        }
    }
    if (!best_cost) {
        return kNotFound;
    }
    out.second_bridge = BridgeServerID{};
    out.route_flags = 0;
    return kSuccess;
}

}  // namespace libcorvane
