#pragma once
// The local endpoints that UDP pings to each bridge last left from, per
// network interface, so that repeated pings from one interface to one bridge
// use the same local port. Process-wide: created on the first store, cleared
// at terminate. Host I/O thread only; no lock.

#include <boost/container/small_vector.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {

struct LocalEndpointEntry {
    std::uint16_t ipv4_port = 0;  // 0: no IPv4 endpoint known
    std::uint16_t ipv6_port = 0;  // 0: no IPv6 endpoint known
    std::uint32_t ipv4 = 0;       // network byte order
    std::array<std::uint8_t, 16> ipv6{};
    std::uint32_t ipv6_scope = 0;
};

class LocalEndpointCache {
public:
    // The entry of (interface, bridge), or null.
    const LocalEndpointEntry* find(NetworkInterfaceID interface, BridgeServerID bridge) const;
    // The entry of (interface, bridge), created empty when missing.
    LocalEndpointEntry& entry(NetworkInterfaceID interface, BridgeServerID bridge);

private:
    using Bridges = std::unordered_map<BridgeServerID, LocalEndpointEntry>;
    // Sorted by interface id.
    boost::container::small_vector<std::pair<NetworkInterfaceID, Bridges>, 2> interfaces_;
};

// The process-wide cache; empty until the first store.
std::optional<LocalEndpointCache>& local_endpoint_cache() noexcept;
void clear_local_endpoint_cache() noexcept;

}  // namespace libcorvane
