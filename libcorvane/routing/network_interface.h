#pragma once
// A local network interface that pings and bridge sockets go out from. The
// all-zero interface means "let the system choose" (default route).

#include <array>
#include <cstdint>

#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {

struct NetworkInterface {
    NetworkInterfaceID id{};
    std::uint32_t ipv4 = 0;                // network byte order; 0 = none
    std::array<std::uint8_t, 16> ipv6{};   // network order; all zero = none
    std::uint32_t ipv6_scope = 0;

    bool has_ipv4() const noexcept { return ipv4 != 0; }
    bool has_ipv6() const noexcept {
        for (const auto b : ipv6) {
            if (b != 0) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace libcorvane
