#pragma once
// The adapter table as the system's adapter-addresses call gives it, read
// over rtnetlink: each interface with its unicast addresses (in the
// kernel's order) and the gateways of its default routes (from every
// routing table, main first, in the kernel's order). IPv6 addresses carry
// no scope here: zones are for the socket layer.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct AdapterIpAddress {
    int family = 0;  // AF_INET or AF_INET6
    std::array<std::uint8_t, 16> bytes{};  // network order; IPv4 in the first four
    std::uint8_t prefix_length = 0;
    std::uint32_t flags = 0;  // IFA_F_* (temporary, deprecated, ...)
};

struct AdapterAddresses {
    std::uint32_t index = 0;
    std::string name;
    std::vector<AdapterIpAddress> unicast;
    std::vector<AdapterIpAddress> gateways;
};

// Adapters with addresses or default routes of `family` (AF_INET,
// AF_INET6 or AF_UNSPEC for both); 0 or the error code.
std::uint32_t read_adapter_addresses(int family, std::vector<AdapterAddresses>& adapters);

}  // namespace corvane
