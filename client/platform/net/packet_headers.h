#pragma once
// Typed reads and rewrites of captured IPv4, IPv6, TCP, UDP and ICMP headers
// in the caller's buffer, the IPv6 extension-header walk, fragment tests,
// address swapping and the Internet checksums a rewrite needs. Pure
// functions: they never allocate and take no locks; the caller owns the
// buffer while it rewrites a packet. Multi-byte fields stand in network
// order in the buffer.

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <utility>

namespace corvane {

// The network header of one captured packet: at most one pointer is set.
// In an Ethernet II frame the header starts 14 bytes after the frame.
struct IpHeaderView {
    std::uint8_t* ipv4 = nullptr;
    std::uint8_t* ipv6 = nullptr;
};

// Transport headers, as views into the same buffer.
struct TcpHeader {
    std::uint8_t bytes[20];
};
struct UdpHeader {
    std::uint8_t bytes[8];
};

// which == 1: the source address, otherwise the destination; 0.0.0.0 when
// neither header is set.
boost::asio::ip::address packet_ip_address(const IpHeaderView& view, int which);

// The IPv4 address inside an IPv4-mapped IPv6 address; any other address as
// it is (what a dual-stack socket reports for an IPv4 peer).
boost::asio::ip::address unmapped(const boost::asio::ip::address& address);

std::uint16_t ipv4_payload_length(const std::uint8_t* ipv4);
std::uint16_t ipv4_identification(const std::uint8_t* ipv4);
std::uint32_t ipv4_fragment_offset(const std::uint8_t* ipv4);  // in bytes
bool ipv4_more_fragments(const std::uint8_t* ipv4);
bool ipv4_is_first_fragment(const std::uint8_t* ipv4);
bool ipv4_is_fragment(const std::uint8_t* ipv4);
// Wraps (unsigned) for a length field below 8.
std::uint64_t udp_payload_length(const std::uint8_t* udp);
// Wraps (unsigned) for malformed headers; 0 with neither IP header.
std::uint64_t tcp_payload_length(const IpHeaderView& view, const std::uint8_t* tcp);
std::uint32_t ipv6_upper_layer_length(const std::uint8_t* ipv6, const std::uint8_t* transport);
// (protocol, transport header or null); `length` is the IP packet's length.
std::pair<std::uint8_t, std::uint8_t*> ipv6_find_transport_header(std::uint8_t* ipv6, std::uint64_t length);
void swap_ip_addresses(const IpHeaderView& view);

std::uint16_t internet_checksum(const void* data, std::int32_t length, std::uint32_t initial);
std::uint64_t partial_sum_wide(const void* data, std::uint64_t length, std::uint64_t initial);
std::uint16_t fold_checksum(std::uint64_t sum);
std::uint16_t wide_checksum(const void* data, std::uint64_t length, std::uint64_t initial);
std::uint32_t ipv4_pseudo_header_sum(const std::uint8_t* ipv4, std::uint16_t length);
std::uint64_t ipv6_pseudo_header_sum(const std::uint8_t* source, const std::uint8_t* destination,
                                     std::uint8_t next_header, std::uint32_t length);

// Each stores the checksum it computes (and returns it where it has a result).
std::uint16_t ipv4_header_checksum(std::uint8_t* ipv4);
std::uint16_t ipv4_tcp_checksum(std::uint8_t* ipv4, std::uint8_t* tcp);
void ipv4_update_tcp_checksums(std::uint8_t* ipv4, std::uint8_t* tcp);
std::uint16_t udp_checksum(std::uint32_t initial, std::uint8_t* udp, std::uint16_t length);
std::uint16_t ipv4_udp_checksum(std::uint8_t* ipv4, std::uint8_t* udp);
void ipv6_tcp_checksum(std::uint8_t* ipv6, std::uint8_t* tcp);
void ipv6_udp_checksum(std::uint8_t* ipv6, std::uint8_t* udp);
void ipv6_icmp_checksum(std::uint8_t* ipv6, std::uint8_t* icmp);
void ipv4_icmp_checksum(std::uint8_t* ipv4, std::uint8_t* icmp);
void ipv4_update_icmp_checksums(std::uint8_t* ipv4, std::uint8_t* icmp);

}  // namespace corvane
