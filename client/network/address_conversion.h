#pragma once
// Conversions of an IP address between Qt's QHostAddress, Asio's address,
// the SOCKADDR_INET record, the core library's CORVANE_HOST_ADDRESS, a
// captured packet's header and dotted text. Stateless and reentrant: also
// called on the packet-diversion and DNS resolver threads. Converters write
// their output only on success.

#include <QHostAddress>

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <string>

#include <netinet/in.h>

#include "client/platform/net/packet_headers.h"
#include "client/network/sockaddr_inet.h"
#include "libcorvane/api/records.h"

namespace corvane {

// A null address gives 0.0.0.0. Anything but IPv4 or IPv6 (the dual-stack
// any address included) fails, with the reason in `error` when given.
bool to_asio_address(const QHostAddress& address, boost::asio::ip::address& out,
                     std::string* error = nullptr);

// Writes family, address and (IPv6) scope 0 only; the caller zeroes the record.
bool to_sockaddr_inet(const QHostAddress& address, SOCKADDR_INET& out);
bool from_sockaddr_inet(const SOCKADDR_INET& address, QHostAddress& out);

bool host_address_to_asio(const CORVANE_HOST_ADDRESS& address, boost::asio::ip::address& out);

// The scope id is dropped; an unset address gives a null QHostAddress.
QHostAddress to_qhostaddress(const boost::asio::ip::address& address);

// packet_ip_address (source or destination of a captured packet) is the
// packet helpers' own (client/platform/net/packet_headers.h).

// Network-order IPv4 (0 for a non-IPv4 address) and the 16 IPv6 bytes
// (an IPv4 address in its mapped form).
void to_in_addr(const QHostAddress& address, std::uint32_t& out);
void to_in6_addr(const QHostAddress& address, std::array<std::uint8_t, 16>& out);

std::string host_ipv4_to_string(std::uint32_t host_order);
std::string net_ipv4_to_string(in_addr address);

// Building blocks.
inline std::array<std::uint8_t, 4> ipv4_bytes(const boost::asio::ip::address_v4& a) { return a.to_bytes(); }
inline std::array<std::uint8_t, 16> ipv6_bytes(const boost::asio::ip::address_v6& a) { return a.to_bytes(); }
inline boost::asio::ip::address_v4 ipv4_from_host(std::uint32_t host_order) {
    return boost::asio::ip::address_v4(host_order);
}
inline boost::asio::ip::address ip_from_host_ipv4(std::uint32_t host_order) {
    return boost::asio::ip::address(ipv4_from_host(host_order));
}
boost::asio::ip::address_v4 ipv4_from_network(std::uint32_t network_order);
boost::asio::ip::address_v6 ipv6_from_bytes(const std::uint8_t* bytes);

}  // namespace corvane
