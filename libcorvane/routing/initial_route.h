#pragma once
// The routes a new connection starts on: one bridge, or two bridges in a row,
// in front of a final server, with the estimated round trip. Plain values
// shared by the route search, the bridge pools and the query exports.

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {

// Bits of InitialRoute::route_flags; all describe the first bridge.
inline constexpr std::uint8_t kRouteLocal = 0x01;      // in the user's country
inline constexpr std::uint8_t kRouteIpv6 = 0x02;       // client ping taken over IPv6
inline constexpr std::uint8_t kRouteExpensive = 0x04;  // a bridge tier other than 0

struct InitialRoute {
    BridgeServerID first_bridge;
    BridgeServerID second_bridge;  // 0 for a single-bridge route
    // Estimated milliseconds; never above 65535.
    std::uint32_t ping = 0;
    std::uint8_t route_flags = 0;

    bool is_dual() const noexcept { return second_bridge.value != 0; }
    bool local() const noexcept { return (route_flags & kRouteLocal) != 0; }
    bool ipv6() const noexcept { return (route_flags & kRouteIpv6) != 0; }
    bool expensive() const noexcept { return (route_flags & kRouteExpensive) != 0; }

    friend bool operator==(const InitialRoute&, const InitialRoute&) = default;
};

// "E", "L", "6" or "_" for each flag, in that order, e.g. "E_6".
inline std::array<char, 4> route_flags_text(std::uint8_t flags) noexcept {
    return {(flags & kRouteExpensive) ? 'E' : '_', (flags & kRouteLocal) ? 'L' : '_',
            (flags & kRouteIpv6) ? '6' : '_', '\0'};
}

// Up to four routes from one network interface, best first.
struct BestInitialRoutes {
    static constexpr std::size_t kCapacity = 4;

    std::uint64_t count = 0;
    std::array<InitialRoute, kCapacity> routes{};
};

// The routes of every network interface, by interface id.
using BestInitialRoutesMap =
    boost::container::flat_map<NetworkInterfaceID, BestInitialRoutes, std::less<NetworkInterfaceID>,
                               boost::container::small_vector<std::pair<NetworkInterfaceID, BestInitialRoutes>, 2>>;

// How the search ranks routes; passed by value.
struct GetBestInitialRoutesFlags {
    std::uint8_t verbose = 0;               // log every candidate
    std::uint8_t prefer_local_bridges = 0;  // list the best route in the user's country
    std::uint8_t prefer_ipv6 = 0;           // list the best route over IPv6
};

}  // namespace libcorvane
