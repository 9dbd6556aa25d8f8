#pragma once
// Resolution of one neighbour's hardware address, in the shape of the
// system's neighbour-resolution call: a row naming the interface and the
// neighbour, a source address; 0 and the row's physical address filled, or
// an error code. The system form reads the rtnetlink neighbour table and,
// for an unknown neighbour, solicits it (a datagram from the source makes
// the kernel ask) and waits within a bound. Blocks the calling thread.

#include <chrono>
#include <cstdint>
#include <functional>

#include "client/network/sockaddr_inet.h"

namespace corvane {

struct NeighborRow {
    std::uint32_t InterfaceIndex = 0;
    SOCKADDR_INET Address{};
    std::uint8_t PhysicalAddress[32]{};
    std::uint32_t PhysicalAddressLength = 0;
};

using NeighborResolver = std::function<std::uint32_t(NeighborRow& row, const SOCKADDR_INET& source)>;

// The neighbour did not answer within the bound.
inline constexpr std::uint32_t kErrorBadNetName = 67;
inline constexpr std::uint32_t kErrorInvalidParameter = 87;

std::uint32_t resolve_ip_net_entry(NeighborRow& row, const SOCKADDR_INET& source,
                                   std::chrono::milliseconds bound = std::chrono::milliseconds(3000));

}  // namespace corvane
