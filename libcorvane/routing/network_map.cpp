/*
 * Builds the network map from the decoded initial data, answers lookups on it and holds the
 * process-wide pointer to the current map. Construction narrows the servers in stages, reports
 * those that remain through the options' callbacks, and takes the remote pings last. Datacenters
 * and community servers are added afterwards. The ping getters read either the client pings kept
 * in each bridge or the shared remote tables, and the interface setter at the end acts on the
 * published map.
 */
#include "libcorvane/routing/network_map.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "libcorvane/api/log.h"
#include "libcorvane/routing/client_ping.h"
#include "libcorvane/routing/remote_pings_requester.h"
#include "libcorvane/routing/server_selection.h"

namespace libcorvane {
namespace {

std::shared_ptr<NetworkMap> g_network_map;

// The text pointers borrow from the server's own strings, so the record is valid only while fs
// lives and those strings stay unchanged.
FinalServerInfo final_server_info(const FinalServer& fs) {
    FinalServerInfo info{};
    info.id = fs.id.value;
    info.name = fs.name.data();
    info.name_length = fs.name.size();
    info.alias = fs.alias.data();
    info.alias_length = fs.alias.size();
    info.group_alias = fs.group_alias.data();
    info.group_alias_length = fs.group_alias.size();
    info.country_code = fs.country_code.data();
    info.country_code_length = fs.country_code.size();
    info.continent = fs.continent;
    info.can_proxify_ipv6 = fs.can_proxify_ipv6;
    return info;
}

// An address family is set only when the bridge has a nonzero address of that version; otherwise
// that part of the record stays as initialized.
void report_bridge(const BridgeServer& bridge, const NetworkMapOptions& options) {
    BridgeServerInfo info{};
    info.id = bridge.id.value;
    info.name = bridge.name.data();
    info.name_length = bridge.name.size();
    if (bridge.ipv4 != 0) {
        info.ipv4.family = 4;
        info.ipv4.ipv4 = bridge.ipv4;
    }
    if (std::any_of(bridge.ipv6.begin(), bridge.ipv6.end(), [](std::uint8_t b) { return b != 0; })) {
        info.ipv6.family = 6;
        std::copy(bridge.ipv6.begin(), bridge.ipv6.end(), info.ipv6.ipv6);
    }
    info.tcp_port = bridge.tcp_port.value;
    info.udp_port = bridge.udp_port.value;
    // Built for the call: the record keeps the code as two bare characters.
    const char country[2] = {bridge.country_code[0], bridge.country_code[1]};
    // Points at a local array with no terminator: the callback must read exactly two characters
    // and copy them if it needs them after returning.
    info.country_code = country;
    info.country_code_length = 2;
    info.continent = bridge.continent;
    options.on_bridge_server(&info, options.user_data);
}

// Total number of entries over all keys of one table.
template <typename Table>
std::size_t connection_count(const BorrowCell<Table>& cell) {
    // The named borrow lasts for the whole loop, so the table counts as in use until the sum is
    // done.
    const auto table = cell.shared();
    std::size_t count = 0;
    for (const auto& [key, pings] : *table) {
        count += pings.size();
    }
    return count;
}

}  // namespace

// default_interface_ must be initialized before interfaces_, which copies it into its first list;
// the member order in the class ensures this.
NetworkMap::NetworkMap(boost::asio::io_context& io, const NetworkMapOptions& options, const DecodedInitialData& data,
                       std::optional<std::uint64_t> group_pick_ticks)
    : io_(io),
      default_interface_(std::make_shared<NetworkInterface>()),
      interfaces_(Interfaces{default_interface_}),
      request_remote_pings_(&queue_remote_pings_request) {
    const auto keep = [&](const std::string& git_branch) {
        return keep_by_git_branch(git_branch, options.git_branch_mode, options.git_branches);
    };
    std::vector<std::shared_ptr<BridgeServer>> kept_bridges;
    kept_bridges.reserve(data.bridges.size());
    for (const auto& bridge : data.bridges) {
        // Null entries are dropped here, so the later passes can dereference every pointer they
        // meet.
        if (bridge && keep(bridge->git_branch)) {
            kept_bridges.push_back(bridge);
        }
    }
    FinalServers kept_finals;
    kept_finals.reserve(data.final_servers.size());
    for (const auto& [id, fs] : data.final_servers) {
        if (fs && keep(fs->git_branch)) {
            kept_finals.emplace(id, fs);
        }
    }

    // One tick value serves final servers and bridges alike, so all picks of one construction
    // refer to the same moment. Passing a value fixes that moment.
    const std::uint64_t ticks = group_pick_ticks ? *group_pick_ticks : system_time_ticks();

    ServerGroups fs_groups;
    // Groups are filled in a separate pass so that is_pick sees all members, not just those
    // already visited. Servers dropped by the branch check are not members.
    for (const auto& [id, fs] : kept_finals) {
        if (!fs->group_alias.empty()) {
            fs_groups.add(fs->group_alias, id.value);
        }
    }
    final_servers_.reserve(kept_finals.size());
    for (const auto& [id, fs] : kept_finals) {
        if (!fs->group_alias.empty()) {
            if (!fs_groups.is_pick(fs->group_alias, id.value, ticks)) {
                if (logging_enabled()) {
                    log_debug_string(Error::format("[NetworkMap] Skip FS #{} because it is not selected for group '{}'",
                                                   id.value, fs->group_alias)
                                         .message());
                }
                continue;
            }
            if (logging_enabled()) {
                log_debug_string(Error::format("[NetworkMap] Construct FS #{} because it is selected for group '{}'",
                                               id.value, fs->group_alias)
                                     .message());
            }
        }
        final_servers_.emplace(id, fs);
        // This runs while the map is still under construction, so a callback cannot reach the new
        // map through current_network_map.
        if (options.on_final_server != nullptr) {
            const FinalServerInfo info = final_server_info(*fs);
            options.on_final_server(&info, options.user_data);
        }
    }

    ServerGroups bridge_groups;
    // Membership is gathered before the allowed list is applied, so the pick is made among all
    // branch-kept members. With members 3 and 7, pick 7 and only 3 allowed, neither is kept.
    for (const auto& bridge : kept_bridges) {
        if (!bridge->group_alias.empty()) {
            bridge_groups.add(bridge->group_alias, bridge->id.value);
        }
    }
    bridges_.reserve(kept_bridges.size());
    for (const auto& bridge : kept_bridges) {
        const std::uint32_t id = bridge->id.value;
        // An empty allowed list means no restriction.
        if (!options.allowed_bridges.empty() && options.allowed_bridges.count(bridge->id) == 0) {
            if (logging_enabled()) {
                log_debug_string(Error::format("[NetworkMap] Ignore BS #{} because it is not in allowed list", id).message());
            }
            continue;
        }
        if (!bridge->group_alias.empty()) {
            if (!bridge_groups.is_pick(bridge->group_alias, id, ticks)) {
                if (logging_enabled()) {
                    log_debug_string(Error::format("Skip BS #{} because it is not selected for group '{}'", id,
                                                   bridge->group_alias)
                                         .message());
                }
                continue;
            }
            if (logging_enabled()) {
                log_debug_string(
                    Error::format("Construct BS #{} because it is selected for group '{}'", id, bridge->group_alias)
                        .message());
            }
        }
        // A later bridge with the same id replaces the earlier one, though the callback has then
        // run for both.
        bridges_.insert_or_assign(bridge->id, bridge);
        if (options.on_bridge_server != nullptr) {
            report_bridge(*bridge, options);
        }
    }

    log_debug("Initial network map: BS=%zu, FS=%zu", bridges_.size(), final_servers_.size());

    // Checked after the servers have been reported, so callbacks may already have run when
    // construction fails here.
    if (!data.message.has_remote_pings3()) {
        throw std::runtime_error("Remote pings is not defined.");
    }
    remote_pings_ = std::make_shared<RemotePings>(data.message.remote_pings3());
    log_remote_pings("Initial remote pings");
}

NetworkMap::~NetworkMap() = default;

std::shared_ptr<FinalServer> NetworkMap::find_final_server(FinalServerID id) const {
    const auto it = final_servers_.find(id);
    return it == final_servers_.end() ? nullptr : it->second;
}

std::shared_ptr<Datacenter> NetworkMap::find_datacenter(DatacenterID id) const {
    const auto it = datacenters_.find(id);
    return it == datacenters_.end() ? nullptr : it->second;
}

std::shared_ptr<BridgeServer> NetworkMap::find_bridge_server(BridgeServerID id) const {
    const auto it = bridges_.find(id);
    return it == bridges_.end() ? nullptr : it->second;
}

void NetworkMap::adopt_datacenters(DatacenterMap datacenters) {
    datacenters_ = std::move(datacenters);
}

void NetworkMap::add_community_server(std::shared_ptr<CommunityServer> server) {
    if (server) {
        // The id is copied out first because server is null once it has been moved from.
        const CommunityServerID id = server->id;
        community_servers_.insert_or_assign(id, std::move(server));
    }
}

// out is written only on success; on either error it keeps the caller's value.
Error NetworkMap::get_ping_from_client_to_bridge(NetworkInterfaceID interface, BridgeServerID bridge,
                                                 DualStackPing& out) const {
    const auto it = bridges_.find(bridge);
    if (it == bridges_.end()) {
        return Error("Bridge not found");
    }
    const DualStackPing* ping = find_client_ping(it->second->pings, interface);
    if (ping == nullptr) {
        return Error("No ping for specified network interface");
    }
    out = *ping;
    return {};
}

Error NetworkMap::get_ping_from_bridge_to_bridge(BridgeServerID a, BridgeServerID b, std::optional<Ping>& out) const {
    if (!remote_pings_) {
        return Error("Remote pings does not exist (not started?)");
    }
    const auto table = remote_pings_->bridge_to_bridge.shared();
    const auto lookup = [&](BridgeServerID from, BridgeServerID to) {
        const auto row = table->find(static_cast<std::int32_t>(from.value));
        if (row == table->end()) {
            return false;
        }
        const auto entry = row->second.find(static_cast<std::int32_t>(to.value));
        if (entry == row->second.end()) {
            return false;
        }
        out = entry->second;
        return true;
    };
    // A pair may be stored one way round only: a value held under 5 then 9 also answers a query
    // for 9 and 5. The a-to-b row wins when both exist, since the second lookup is then skipped.
    if (lookup(a, b) || lookup(b, a)) {
        return {};
    }
    return Error("Not found");
}

Error NetworkMap::get_ping_from_bridge_to_final(BridgeServerID bridge, FinalServerID fs,
                                                std::optional<Ping>& out) const {
    if (!remote_pings_) {
        return Error("Remote pings does not exist (not started?)");
    }
    // This table is keyed by final server first and bridge second, the reverse of the parameter
    // order.
    const auto table = remote_pings_->final_to_bridge.shared();
    const auto row = table->find(static_cast<std::int32_t>(fs.value));
    if (row != table->end()) {
        const auto entry = row->second.find(static_cast<std::int32_t>(bridge.value));
        if (entry != row->second.end()) {
            out = entry->second;
            return {};
        }
    }
    return Error("Not found");
}

void NetworkMap::replace_interfaces(Interfaces interfaces) {
    if (interfaces.empty()) {
        interfaces.push_back(default_interface_);
    }
    // The exclusive borrow comes before the assignment, so if it throws, the previous list stays
    // in place.
    auto cell = interfaces_.exclusive();
    *cell = std::move(interfaces);
}

void NetworkMap::log_remote_pings(const char* label) const {
    if (!remote_pings_) {
        log_warning("[NetworkMap] No remote pings");
        return;
    }
    // The counts walk three whole tables, so they are skipped when nothing would be logged.
    if (!logging_enabled()) {
        return;
    }
    const std::size_t bb = connection_count(remote_pings_->bridge_to_bridge);
    const std::size_t bf = connection_count(remote_pings_->final_to_bridge);
    const std::size_t fd = connection_count(remote_pings_->datacenter_to_final);
    log_debug_string(
        Error::format("[NetworkMap] {}: BB={}, BF={}, FD={} (connections)", label, bb, bf, fd).message());
}

std::shared_ptr<NetworkMap> current_network_map() noexcept {
    return g_network_map;
}

void publish_network_map(std::shared_ptr<NetworkMap> map) noexcept {
    // Drops only this reference to the previous map; it lives on while other holders keep theirs.
    g_network_map = std::move(map);
}

Error set_multi_internet_interfaces(std::vector<std::shared_ptr<NetworkInterface>> interfaces) {
    // The local copy keeps the map alive for the whole call, even if another one is published
    // meanwhile.
    const std::shared_ptr<NetworkMap> map = current_network_map();
    if (!map) {
        return Error("Network map does not exist");
    }
    try {
        // A null entry would be dereferenced by every later ping.
        interfaces.erase(std::remove(interfaces.begin(), interfaces.end(), nullptr), interfaces.end());
        map->replace_interfaces(std::move(interfaces));
    } catch (const std::exception& e) {
        // A refused borrow or other standard exception reaches the caller as an Error value
        // instead of leaving this exported function.
        return Error(std::string(e.what()));
    }
    return {};
}

}  // namespace libcorvane
