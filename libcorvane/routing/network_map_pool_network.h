#pragma once
// The network map as the bridge pools and the connection exports see it.
//
// Thread: the host I/O thread, like the map and the pools.

#include <memory>

#include "libcorvane/routing/network_map.h"
#include "libcorvane/tunnel/bridge_pool_network.h"

namespace libcorvane {

class NetworkMapPoolNetwork final : public BridgePoolNetwork {
public:
    explicit NetworkMapPoolNetwork(std::shared_ptr<NetworkMap> map) : map_(std::move(map)) {}

    std::shared_ptr<BridgeServer> find_bridge_server(BridgeServerID id) const override;
    std::shared_ptr<FinalServer> find_final_server(FinalServerID id) const override;
    std::shared_ptr<CommunityServer> find_community_server(CommunityServerID id) const override;
    std::vector<std::shared_ptr<NetworkInterface>> interfaces() const override;
    Error get_ping_from_client_to_bridge(NetworkInterfaceID interface_id, BridgeServerID bridge,
                                         DualStackPing& out) const override;
    Error find_best_routes(const RouteTarget& target, FinalServerID final_server, Port port, RouteSearchFlags flags,
                           std::size_t count, InitialRoutesByInterface& out) const override;
    [[nodiscard]] int find_spare_bridge(const App& app, FinalServerID final_server,
                                        std::span<const std::uint32_t> excluded, bool expensive_allowed,
                                        const NetworkInterface& network_interface, InitialRoute& out) const override;
    [[nodiscard]] int search_final_server(const App& app, const CommunityServer* community_server,
                                          std::optional<std::uint32_t> region, std::optional<std::uint8_t> continents,
                                          const CORVANE_HOST_ADDRESS& destination, Port port,
                                          BridgePoolDescriptor descriptor, FinalServerID& out,
                                          bool& registered) const override;

    const std::shared_ptr<NetworkMap>& map() const noexcept { return map_; }

private:
    std::shared_ptr<NetworkMap> map_;
};

}  // namespace libcorvane
