#pragma once
// What bridge pools and the connection exports need of the network map: the
// servers, the local interfaces, the measured client pings and the three
// route searches. The network map serves it; tests put a fixed network of
// their own behind it.
//
// Thread: the host I/O thread, like every pool.

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/app.h"
#include "libcorvane/catalog/bridge_server.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/community_server.h"
#include "libcorvane/catalog/final_server.h"
#include "libcorvane/catalog/ping.h"
#include "libcorvane/routing/initial_route.h"
#include "libcorvane/routing/network_interface.h"
#include "libcorvane/tunnel/bridge_pool_descriptor.h"

namespace libcorvane {

using RouteTarget = std::variant<AppID, CommunityServerID>;

struct RouteSearchFlags {
    bool verbose = false;
    bool prefer_local_bridges = false;
    bool prefer_ipv6 = false;
};

using InitialRoutesByInterface = BestInitialRoutesMap;

inline NetworkInterfaceID interface_id(const NetworkInterface& network_interface) noexcept {
    return network_interface.id;
}

class BridgePoolNetwork {
public:
    virtual ~BridgePoolNetwork() = default;

    virtual std::shared_ptr<BridgeServer> find_bridge_server(BridgeServerID id) const = 0;
    virtual std::shared_ptr<FinalServer> find_final_server(FinalServerID id) const = 0;
    virtual std::shared_ptr<CommunityServer> find_community_server(CommunityServerID id) const = 0;

    // The interfaces sockets go out from, in list order; never empty.
    virtual std::vector<std::shared_ptr<NetworkInterface>> interfaces() const = 0;

    virtual Error get_ping_from_client_to_bridge(NetworkInterfaceID interface_id, BridgeServerID bridge,
                                                 DualStackPing& out) const = 0;

    // Up to `count` (at most 4) routes to the final server per interface.
    virtual Error find_best_routes(const RouteTarget& target, FinalServerID final_server, Port port,
                                   RouteSearchFlags flags, std::size_t count,
                                   InitialRoutesByInterface& out) const = 0;

    // One bridge outside `excluded`: 0, or kNotFound when none is left.
    [[nodiscard]] virtual int find_spare_bridge(const App& app, FinalServerID final_server,
                                                std::span<const std::uint32_t> excluded, bool expensive_allowed,
                                                const NetworkInterface& network_interface, InitialRoute& out) const = 0;

    // The automatic choice of a final server for a new connection; a code of
    // errors.h. `registered` tells whether the destination is a known route
    // of the application.
    [[nodiscard]] virtual int search_final_server(const App& app, const CommunityServer* community_server,
                                                  std::optional<std::uint32_t> region,
                                                  std::optional<std::uint8_t> continents,
                                                  const CORVANE_HOST_ADDRESS& destination, Port port,
                                                  BridgePoolDescriptor descriptor, FinalServerID& out,
                                                  bool& registered) const = 0;
};

// The network the connection exports build pools on; empty until a start
// has published one. Read and written on the host I/O thread.
std::shared_ptr<BridgePoolNetwork> bridge_pool_network() noexcept;
void publish_bridge_pool_network(std::shared_ptr<BridgePoolNetwork> network) noexcept;

}  // namespace libcorvane
