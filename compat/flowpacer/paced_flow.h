#pragma once
// A connection as a packet of it names it: the protocol, then each side's
// address and port, the machine's own side first. Ports in network order;
// an IPv4 address takes the first four bytes.

#include <array>
#include <cstdint>

namespace corvane::flowpacer {

struct Flow {
    bool v6 = false;
    std::uint8_t protocol = 0;  // IPPROTO_TCP or IPPROTO_UDP
    std::array<unsigned char, 16> local{};
    std::uint16_t local_port = 0;
    std::array<unsigned char, 16> remote{};
    std::uint16_t remote_port = 0;

    bool operator==(const Flow&) const = default;
};

}  // namespace corvane::flowpacer
