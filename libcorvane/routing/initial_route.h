#pragma once
// Routes from the client to a final server as the route search hands them
// out: one bridge, or two bridges in a row.

#include <array>
#include <cstdint>

#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {

// Bits of InitialRoute::route_flags: properties of the first bridge.
inline constexpr std::uint8_t kRouteLocal = 0x01;      // the bridge is in the user's country
inline constexpr std::uint8_t kRouteIpv6 = 0x02;       // its client ping was taken over IPv6
inline constexpr std::uint8_t kRouteExpensive = 0x04;  // its tier is not 0

struct InitialRoute {
    BridgeServerID first_bridge;
    BridgeServerID second_bridge;  // 0 for a single-bridge route
    std::uint32_t ping = 0;        // estimate in milliseconds, 16 bits used
    std::uint8_t route_flags = 0;

    friend bool operator==(const InitialRoute&, const InitialRoute&) = default;
};

// Up to four routes through one network interface, best first.
struct BestInitialRoutes {
    std::uint64_t count = 0;
    std::array<InitialRoute, 4> routes{};
};

}  // namespace libcorvane
