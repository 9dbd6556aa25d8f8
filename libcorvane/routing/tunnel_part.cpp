// The tunnel part of the library as the lifecycle, the event timer and the
// start sequence reach it: the bridge pool registry, the bridge pinger's
// endpoint cache and the network map.

#include "libcorvane/api/tunnel_part.h"

#include <chrono>

#include "libcorvane/api/startup_options.h"
#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/routing/local_endpoint_cache.h"
#include "libcorvane/routing/network_map.h"
#include "libcorvane/routing/network_map_pool_network.h"
#include "libcorvane/tunnel/bridge_pool_registry.h"

namespace libcorvane {
namespace {

class PublishedNetworkMap final : public StartNetworkMap {
public:
    explicit PublishedNetworkMap(std::shared_ptr<NetworkMap> map) : map_(std::move(map)) {}

    const ServerDirectory& directory() const override { return *map_; }
    void add_community_server(std::shared_ptr<CommunityServer> server) override {
        map_->add_community_server(std::move(server));
    }
    void start_background_pinging() override { map_->start_background_pinging(); }

private:
    std::shared_ptr<NetworkMap> map_;
};

}  // namespace

void reset_bridge_pool_registry() {
    create_bridge_pool_registry();
}

void drop_bridge_pools_and_pinger_cache() {
    destroy_bridge_pool_registry();
    clear_local_endpoint_cache();
}

void tick_network_map_and_pools(std::chrono::steady_clock::time_point now) {
    if (const std::shared_ptr<NetworkMap> map = current_network_map()) {
        map->on_timer_tick(now);
    }
    if (BridgePoolRegistry* registry = bridge_pool_registry()) {
        registry->tick(std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
    }
}

void stop_network_map() {
    if (const std::shared_ptr<NetworkMap> map = current_network_map()) {
        map->stop();
    }
}

void drop_network_map() {
    publish_bridge_pool_network(nullptr);
    publish_network_map(nullptr);
}

bool network_map_exists() {
    return current_network_map() != nullptr;
}

void set_network_map_background_pinging(bool enable) {
    const std::shared_ptr<NetworkMap> map = current_network_map();
    if (!map) {
        return;
    }
    if (enable) {
        map->start_background_pinging();
    } else {
        map->stop_background_updating();
    }
}

std::unique_ptr<StartNetworkMap> build_network_map(const std::shared_ptr<StartupOptions>& options,
                                                   DecodedInitialData& data) {
    NetworkMapOptions map_options;
    map_options.allowed_bridges = options->allowed_bridges;
    map_options.git_branch_mode = options->git_branch_mode;
    map_options.git_branches = options->git_branches;
    map_options.on_bridge_server = options->on_bridge_server;
    map_options.on_final_server = options->on_final_server;
    map_options.user_data = options->user_data;

    auto map = std::make_shared<NetworkMap>(options->io_context, map_options, data);
    map->adopt_datacenters(std::move(data.datacenters));
    publish_network_map(map);
    publish_bridge_pool_network(std::make_shared<NetworkMapPoolNetwork>(map));
    return std::make_unique<PublishedNetworkMap>(std::move(map));
}

}  // namespace libcorvane
