/*
 * Holds one optional, process-wide table in two levels: a vector sorted by interface id, whose
 * items each carry a hash map keyed by bridge. Both lookups find the interface by binary search,
 * and only entry inserts. Clearing destroys the whole table, so pointers and references handed out
 * before it must not be used afterwards.
 */
#include "libcorvane/routing/local_endpoint_cache.h"

#include <algorithm>

namespace libcorvane {
namespace {

std::optional<LocalEndpointCache> g_cache;

}  // namespace

const LocalEndpointEntry* LocalEndpointCache::find(NetworkInterfaceID interface, BridgeServerID bridge) const {
    const auto it = std::lower_bound(interfaces_.begin(), interfaces_.end(), interface,
                                     [](const auto& item, NetworkInterfaceID id) { return item.first < id; });
    if (it == interfaces_.end() || it->first != interface) {
        return nullptr;
    }
    const auto found = it->second.find(bridge);
    return found == it->second.end() ? nullptr : &found->second;
}

LocalEndpointEntry& LocalEndpointCache::entry(NetworkInterfaceID interface, BridgeServerID bridge) {
    auto it = std::lower_bound(interfaces_.begin(), interfaces_.end(), interface,
                               [](const auto& item, NetworkInterfaceID id) { return item.first < id; });
    if (it == interfaces_.end() || it->first != interface) {
        // Inserting at the lower bound keeps the vector sorted, which both binary searches depend
        // on.
        it = interfaces_.emplace(it, interface, Bridges{});
    }
    return it->second[bridge];
}

std::optional<LocalEndpointCache>& local_endpoint_cache() noexcept {
    return g_cache;
}

void clear_local_endpoint_cache() noexcept {
    g_cache.reset();
}

}  // namespace libcorvane
