#pragma once
// Round-trip times as the library keeps them.

#include <cstdint>
#include <optional>

namespace libcorvane {

// Whole milliseconds, saturated to the 32-bit range; a missing ping is an
// empty std::optional<Ping>.
using Ping = std::int32_t;

// The ping over IPv4 and the ping over IPv6 from one interface to one bridge.
struct DualStackPing {
    std::optional<Ping> ipv4;
    std::optional<Ping> ipv6;

    friend bool operator==(const DualStackPing&, const DualStackPing&) = default;
};

}  // namespace libcorvane
