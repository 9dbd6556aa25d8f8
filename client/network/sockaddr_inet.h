#pragma once
// The system's "IP address of either family" record as the Windows-facing
// layers of the client speak it: family 2 for IPv4 and 23 for IPv6 (the
// system's numbers, not Linux's AF_INET6), network byte order throughout.

#include <netinet/in.h>

#include <cstdint>

namespace corvane {

inline constexpr std::uint16_t kSockaddrFamilyIpv4 = 2;
inline constexpr std::uint16_t kSockaddrFamilyIpv6 = 23;

struct SockaddrIn4 {
    std::uint16_t sin_family;
    std::uint16_t sin_port;
    in_addr sin_addr;
    std::uint8_t sin_zero[8];
};

struct SockaddrIn6 {
    std::uint16_t sin6_family;
    std::uint16_t sin6_port;
    std::uint32_t sin6_flowinfo;
    in6_addr sin6_addr;
    std::uint32_t sin6_scope_id;
};

union SOCKADDR_INET {
    SockaddrIn4 Ipv4;
    SockaddrIn6 Ipv6;
    std::uint16_t si_family;
};

}  // namespace corvane
