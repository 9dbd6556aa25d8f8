// The automatic choice of a connection's final server: registered
// candidates from the datacenter that holds the game server, else every
// allowed final server, ranked by the estimated route through a bridge.

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "libcorvane/api/log.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/network_map.h"

namespace libcorvane {
namespace {

struct RegionView {
    const std::vector<std::shared_ptr<FinalServer>>* final_servers;
    const std::vector<std::shared_ptr<Datacenter>>* datacenters;
};

struct Candidate {
    std::shared_ptr<FinalServer> fs;
    std::int64_t ping = 0;
};

// The IPv4 address of a family-4 address or of an IPv4-mapped IPv6 address.
std::optional<std::uint32_t> ipv4_of(const CORVANE_HOST_ADDRESS& address) noexcept {
    if (address.family == 4) {
        return address.ipv4;
    }
    if (address.family != 6) {
        return std::nullopt;
    }
    const std::uint8_t* b = address.ipv6;
    if (!std::all_of(b, b + 10, [](std::uint8_t x) { return x == 0; }) || b[10] != 0xFF || b[11] != 0xFF) {
        return std::nullopt;
    }
    return (std::uint32_t{b[12]} << 24) | (std::uint32_t{b[13]} << 16) | (std::uint32_t{b[14]} << 8) | b[15];
}

// A continent filter; without one every final server passes.
struct ContinentFilter {
    bool active = false;
    std::uint8_t continents = 0;

    bool passes(const FinalServer& fs) const noexcept { return !active || (fs.continent & continents) != 0; }
};

}  // namespace

int NetworkMap::search_final_server(const App& app, const CommunityServer* community_server,
                                    std::optional<std::uint32_t> target_region, std::optional<std::uint8_t> continents,
                                    const CORVANE_HOST_ADDRESS& game_server, Port port, std::size_t connection,
                                    FinalServerID& out, bool& registered) const {
    ContinentFilter filter{continents.has_value(), continents.value_or(0)};
    std::vector<RegionView> regions;
    if (community_server != nullptr) {
        regions.push_back({&community_server->allowed_final_servers, &community_server->datacenters});
    } else if (!app.regions.empty()) {
        if (target_region) {
            if (filter.active) {
                log_warning("[Connection #%zu] Discard continental filter because defined regional filter", connection);
                filter.active = false;
            }
            const auto region = std::find_if(app.regions.begin(), app.regions.end(),
                                             [&](const App::Region& r) { return r.id == *target_region; });
            if (region == app.regions.end()) {
                log_error("[Connection #%zu] Region %u is not allowed for application #%u", connection, *target_region,
                          app.id.value);
                return kRegionNotAllowed;
            }
            regions.push_back({&region->allowed_final_servers, &region->datacenters});
        } else {
            for (const App::Region& region : app.regions) {
                regions.push_back({&region.allowed_final_servers, &region.datacenters});
            }
        }
        if (regions.empty()) {
            throw std::logic_error("Regions to discover are not defined");
        }
    } else if (target_region) {
        log_error("[Connection #%zu] Specified target region, but application #%u does not have any regions",
                  connection, app.id.value);
        return kAppHasNoRegions;
    } else {
        regions.push_back({&app.allowed_final_servers, &app.datacenters});
    }

    if (!remote_pings_) {
        log_error("Remote pings is undefined");
        return kAssertionFailed;
    }

    std::vector<Candidate> candidates;
    if (const std::optional<std::uint32_t> ip = ipv4_of(game_server)) {
        const auto datacenter_to_final = remote_pings_->datacenter_to_final.shared();
        for (const RegionView& region : regions) {
            for (const auto& datacenter : *region.datacenters) {
                if (!datacenter || !datacenter->ranges.contains(*ip)) {
                    continue;
                }
                const auto row = datacenter_to_final->find(datacenter->id.value);
                for (const auto& fs : *region.final_servers) {
                    if (!fs) {
                        continue;
                    }
                    if (!filter.passes(*fs)) {
                        if (logging_enabled()) {
                            log_debug_string(
                                Error::format("[Connection #{}] Skip FS #{} ({}) because it is not on allowed continent",
                                              connection, fs->id.value, fs->name)
                                    .message());
                        }
                        continue;
                    }
                    if (row == datacenter_to_final->end() || fs->id.value > std::numeric_limits<std::int32_t>::max()) {
                        continue;
                    }
                    const auto entry = row->second.find(static_cast<std::int32_t>(fs->id.value));
                    if (entry != row->second.end()) {
                        candidates.push_back({fs, entry->second});
                    }
                }
            }
        }
    }

    if (candidates.empty()) {
        log_warning("[Connection #%zu] Route is not registered", connection);
        registered = false;
        for (int attempt = 1; attempt <= 2 && candidates.empty(); ++attempt) {
            log_debug("[Connection #%zu] Attempt %d to find the closest FS to add to candidates collection...",
                      connection, attempt);
            for (const RegionView& region : regions) {
                for (const auto& fs : *region.final_servers) {
                    if (!fs || (game_server.family == 6 && !fs->can_proxify_ipv6)) {
                        continue;
                    }
                    if (attempt == 1 && !filter.passes(*fs)) {
                        if (logging_enabled()) {
                            log_debug_string(
                                Error::format("[Connection #{}] Skip FS #{} because it is not in allowed continent",
                                              connection, fs->id.value)
                                    .message());
                        }
                        continue;
                    }
                    if (logging_enabled()) {
                        log_debug_string(Error::format("[Connection #{}] Use FS #{} as candidate fot the best FS",
                                                       connection, fs->id.value)
                                             .message());
                    }
                    candidates.push_back({fs, 0});
                }
            }
        }
        if (candidates.empty()) {
            log_warning("[Connection #%zu] This connection must be intercepted but there is no a IPv6 FS that can "
                        "provide it",
                        connection);
            return kNotFound;
        }
    } else {
        log_debug("[Connection #%zu] Route is registered", connection);
        registered = true;
    }

    if (candidates.size() == 1) {
        if (registered && logging_enabled()) {
            log_debug_string(Error::format("[Connection #%{}] Available only one FS: #{}", connection,
                                           candidates.front().fs->id.value)
                                 .message());
        }
        out = candidates.front().fs->id;
        return kSuccess;
    }

    const bool expensive_allowed = app.is_port_allowed_for_expensive_bridges(port);
    const auto final_to_bridge = remote_pings_->final_to_bridge.shared();
    const auto interfaces = interfaces_.shared();
    std::optional<std::int64_t> best;
    for (const Candidate& candidate : candidates) {
        if (candidate.fs->id.value > std::numeric_limits<std::int32_t>::max()) {
            continue;
        }
        const auto row = final_to_bridge->find(static_cast<std::int32_t>(candidate.fs->id.value));
        if (row == final_to_bridge->end()) {
            continue;
        }
        for (const auto& [bridge_id, to_final] : row->second) {
            const auto bridge = bridges_.find(BridgeServerID{static_cast<std::uint32_t>(bridge_id)});
            if (bridge == bridges_.end()) {
                continue;
            }
            const BridgeServer& b = *bridge->second;
            if (b.tier != 0 && !app.is_bridge_tier_allowed(b.tier, expensive_allowed)) {
                continue;
            }
            for (const auto& interface : *interfaces) {
                const DualStackPing* ping = find_client_ping(b.pings, interface->id);
                const std::optional<LowerPing> client = ping ? lower_ping(*ping) : std::nullopt;
                if (!client) {
                    continue;
                }
                const std::int64_t total = std::int64_t{to_final} + candidate.ping + client->value;
                if (!best || total < *best) {
                    best = total;
                    out = candidate.fs->id;
                }
            }
        }
    }
    return best ? kSuccess : kNotFound;
}

}  // namespace libcorvane
