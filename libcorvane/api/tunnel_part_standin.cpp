// Stand-in for the tunnel part of the library, which a later change adds:
// no bridge pools and no network map exist, so there is nothing to reset,
// tick, stop or drop, and a start ends after the catalogue.

#include "libcorvane/api/tunnel_part.h"

namespace libcorvane {

void reset_bridge_pool_registry() {}

void drop_bridge_pools_and_pinger_cache() {}

void tick_network_map_and_pools(std::chrono::steady_clock::time_point) {}

void stop_network_map() {}

void drop_network_map() {}

bool network_map_exists() {
    return false;
}

void set_network_map_background_pinging(bool) {}

std::unique_ptr<StartNetworkMap> build_network_map(const std::shared_ptr<StartupOptions>&, DecodedInitialData&) {
    return nullptr;
}

}  // namespace libcorvane
