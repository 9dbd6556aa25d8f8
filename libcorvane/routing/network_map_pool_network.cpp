#include "libcorvane/routing/network_map_pool_network.h"

#include <boost/container/small_vector.hpp>

namespace libcorvane {

std::shared_ptr<BridgeServer> NetworkMapPoolNetwork::find_bridge_server(BridgeServerID id) const {
    return map_->find_bridge_server(id);
}

std::shared_ptr<FinalServer> NetworkMapPoolNetwork::find_final_server(FinalServerID id) const {
    return map_->find_final_server(id);
}

std::shared_ptr<CommunityServer> NetworkMapPoolNetwork::find_community_server(CommunityServerID id) const {
    const auto it = map_->community_servers().find(id);
    return it == map_->community_servers().end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<NetworkInterface>> NetworkMapPoolNetwork::interfaces() const {
    return *map_->interfaces().shared();
}

Error NetworkMapPoolNetwork::get_ping_from_client_to_bridge(NetworkInterfaceID interface_id, BridgeServerID bridge,
                                                            DualStackPing& out) const {
    return map_->get_ping_from_client_to_bridge(interface_id, bridge, out);
}

Error NetworkMapPoolNetwork::find_best_routes(const RouteTarget& target, FinalServerID final_server, Port port,
                                              RouteSearchFlags flags, std::size_t count,
                                              InitialRoutesByInterface& out) const {
    const GetBestInitialRoutesFlags search_flags{static_cast<std::uint8_t>(flags.verbose),
                                                 static_cast<std::uint8_t>(flags.prefer_local_bridges),
                                                 static_cast<std::uint8_t>(flags.prefer_ipv6)};
    return map_->find_best_routes(target, final_server, port, search_flags, count, out);
}

int NetworkMapPoolNetwork::find_spare_bridge(const App& app, FinalServerID final_server,
                                             std::span<const std::uint32_t> excluded, bool expensive_allowed,
                                             const NetworkInterface& network_interface, InitialRoute& out) const {
    boost::container::small_vector<BridgeServerID, 8> ids;
    ids.reserve(excluded.size());
    for (const std::uint32_t id : excluded) {
        ids.push_back(BridgeServerID{id});
    }
    return map_->find_spare_bridge(app, final_server, ids.data(), ids.size(), expensive_allowed, network_interface,
                                   out);
}

int NetworkMapPoolNetwork::search_final_server(const App& app, const CommunityServer* community_server,
                                               std::optional<std::uint32_t> region,
                                               std::optional<std::uint8_t> continents,
                                               const CORVANE_HOST_ADDRESS& destination, Port port,
                                               BridgePoolDescriptor descriptor, FinalServerID& out,
                                               bool& registered) const {
    return map_->search_final_server(app, community_server, region, continents, destination, port,
                                     static_cast<std::size_t>(descriptor), out, registered);
}

}  // namespace libcorvane
