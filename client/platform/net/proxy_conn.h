#pragma once
// One flow as every part of the client names it: protocol, the local side
// (source) and the remote side (destination). A plain value. Packet
// diversion builds it from captured packets; here it names the rows of the
// system's TCP table.

#include <boost/asio/ip/address.hpp>

#include <QMetaType>

#include <cstdint>
#include <string>

namespace corvane {

struct ProxyConn {
    std::uint8_t protocol = 0;
    boost::asio::ip::address src_addr = boost::asio::ip::address_v4();
    boost::asio::ip::address dst_addr = boost::asio::ip::address_v4();
    std::uint16_t src_port = 0;      // host order
    std::uint16_t dst_port = 0;      // host order
    std::uint16_t src_port_net = 0;  // network order
    std::uint16_t dst_port_net = 0;  // network order
    // The IPv4 address inside an IPv4-mapped dst_addr, else 0.0.0.0.
    boost::asio::ip::address dst_addr_v4 = boost::asio::ip::address_v4();

    ProxyConn() = default;
    // Ports in host order; both addresses are kept whole, scope ids included.
    ProxyConn(std::uint8_t protocol, std::uint16_t src_port, std::uint16_t dst_port,
              const boost::asio::ip::address& src_addr, const boost::asio::ip::address& dst_addr);

    // "[TCP] 10.0.0.2:5000 -> 1.2.3.4:443"
    std::string to_string() const;
    // dst_addr_v4 when set, else dst_addr when set, else 0.0.0.0.
    boost::asio::ip::address effective_destination() const;
};

// "ICMP", "TCP", "UDP" or "?".
const char* protocol_name(std::uint8_t protocol);

// One row of the system's TCP table as the connection-closing predicate sees it.
struct ConnectionInfo {
    ProxyConn conn;
    std::uint32_t pid = 0;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::ProxyConn)
