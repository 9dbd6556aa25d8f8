#include "libcorvane/tunnel/bridge_pool_network.h"

namespace libcorvane {

namespace {

std::shared_ptr<BridgePoolNetwork> g_network;

}  // namespace

std::shared_ptr<BridgePoolNetwork> bridge_pool_network() noexcept {
    return g_network;
}

void publish_bridge_pool_network(std::shared_ptr<BridgePoolNetwork> network) noexcept {
    g_network = std::move(network);
}

}  // namespace libcorvane
