#pragma once
// The view of a captured packet's network header: the IPv4 header for an
// IPv4 packet, else the IPv6 header for an IPv6 packet. Points into the
// capture buffer; owns nothing.

#include <cstdint>

namespace corvane {

struct IpHeaderView {
    const std::uint8_t* ipv4 = nullptr;  // the 20+ bytes of an IPv4 header
    const std::uint8_t* ipv6 = nullptr;  // the 40 bytes of an IPv6 header (when ipv4 is null)
};

}  // namespace corvane
