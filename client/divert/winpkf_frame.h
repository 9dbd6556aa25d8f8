#pragma once
// The checked view of one captured frame's transport: every header length
// (IHL, total length, IPv6 payload length, TCP data offset, UDP length) is
// held against the captured bytes before anything reads past a header. A
// frame that fails passes untouched and reaches no hook.

#include <cstdint>

#include "client/platform/net/packet_headers.h"
#include "compat/ndisapi/ndisapi.h"

namespace corvane {

struct FrameTransport {
    bool valid = false;
    std::uint8_t protocol = 0;
    // The TCP or UDP header; in a later IPv4 fragment the fragment's
    // payload; null when an IPv6 packet has none.
    std::uint8_t* header = nullptr;
    // Bytes from `header` to the end of the IP packet.
    std::uint32_t ip_payload = 0;
    bool fragment = false;        // IPv4 only
    bool first_fragment = false;  // offset 0
};

FrameTransport parse_transport(const ndisapi::INTERMEDIATE_BUFFER& buffer, const IpHeaderView& ip);
void swap_ethernet_addresses(std::uint8_t* frame);
// ipv6_udp_checksum, with a computed 0 sent as 0xFFFF.
void ipv6_udp_checksum_nonzero(std::uint8_t* ipv6, std::uint8_t* udp);

}  // namespace corvane
