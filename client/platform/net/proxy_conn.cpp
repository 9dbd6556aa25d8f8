#include "client/platform/net/proxy_conn.h"

#include <boost/format.hpp>

#include <arpa/inet.h>

namespace corvane {

namespace {

boost::asio::ip::address mapped_v4(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    return boost::asio::ip::address_v4();
}

}  // namespace

ProxyConn::ProxyConn(std::uint8_t protocol_, std::uint16_t src_port_, std::uint16_t dst_port_,
                     const boost::asio::ip::address& src_addr_, const boost::asio::ip::address& dst_addr_)
    : protocol(protocol_),
      src_addr(src_addr_),
      dst_addr(dst_addr_),
      src_port(src_port_),
      dst_port(dst_port_),
      src_port_net(htons(src_port_)),
      dst_port_net(htons(dst_port_)),
      dst_addr_v4(mapped_v4(dst_addr_)) {}

const char* protocol_name(std::uint8_t protocol) {
    switch (protocol) {
    case 1: return "ICMP";
    case 6: return "TCP";
    case 17: return "UDP";
    default: return "?";
    }
}

std::string ProxyConn::to_string() const {
    return (boost::format("[%1%] %2%:%3% -> %4%:%5%") % protocol_name(protocol) % src_addr.to_string() % src_port %
            dst_addr.to_string() % dst_port)
        .str();
}

boost::asio::ip::address ProxyConn::effective_destination() const {
    if (!dst_addr_v4.is_unspecified()) {
        return dst_addr_v4;
    }
    if (!dst_addr.is_unspecified()) {
        return dst_addr;
    }
    return boost::asio::ip::address_v4();
}

}  // namespace corvane
