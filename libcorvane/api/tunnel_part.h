#pragma once
// The lifecycle and the start sequence reach the tunnel part of the library
// (bridge pool registry, bridge pinger cache, network map) only through these
// calls, defined in routing/tunnel_part.cpp. Host I/O thread only.

#include <chrono>
#include <memory>

namespace libcorvane {

struct DecodedInitialData;
struct StartupOptions;
class ServerDirectory;
class CommunityServer;

// corvane_initialize: an empty registry replaces any earlier one.
void reset_bridge_pool_registry();
// corvane_terminate, after the geo dictionary: the registry and the bridge
// pinger's endpoint cache go.
void drop_bridge_pools_and_pinger_cache();
// Event timer, after the web service: the network map's background step and
// remote-pings refresh, then every pool's tick.
void tick_network_map_and_pools(std::chrono::steady_clock::time_point now);
// corvane_stop: clears the map's background flags and marks it stopped.
void stop_network_map();
// corvane_terminate, first.
void drop_network_map();
// corvane_set_background_routes_updating.
bool network_map_exists();
// Starts a background ping round, or clears the map's background flags.
void set_network_map_background_pinging(bool enable);

// The start's last steps once the applications are reported.
class StartNetworkMap {
public:
    virtual ~StartNetworkMap() = default;
    // Final servers and datacenters of the map, for the community servers
    // and for trimming the applications' final servers.
    virtual const ServerDirectory& directory() const = 0;
    virtual void add_community_server(std::shared_ptr<CommunityServer> server) = 0;
    virtual void start_background_pinging() = 0;
};

// Builds the network map from the options and the decoded data (reporting
// each kept bridge and final server), hands it the datacenters and publishes
// it. Never null; throws on failure.
std::unique_ptr<StartNetworkMap> build_network_map(const std::shared_ptr<StartupOptions>& options,
                                                   DecodedInitialData& data);

}  // namespace libcorvane
