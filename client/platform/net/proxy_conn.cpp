#include "client/platform/net/proxy_conn.h"

#include <boost/format.hpp>

#include <arpa/inet.h>

#include <cstring>

namespace corvane {

namespace {

boost::asio::ip::address mapped_v4(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    return boost::asio::ip::address_v4();
}

boost::asio::ip::address socket_address(std::uint16_t family, const void* sockaddr, std::uint16_t& port_net) {
    const auto* p = static_cast<const std::uint8_t*>(sockaddr);
    std::memcpy(&port_net, p + 2, 2);
    if (family == 2) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), p + 4, 4);
        return boost::asio::ip::address_v4(bytes);
    }
    boost::asio::ip::address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), p + 8, 16);
    return boost::asio::ip::address_v6(bytes);
}

std::uint16_t port_at(const std::uint8_t* header, int offset) {
    std::uint16_t v;
    std::memcpy(&v, header + offset, 2);
    return v;
}

}  // namespace

ProxyConn::ProxyConn(std::uint16_t family, std::uint8_t protocol_, const void* src_sockaddr,
                     const void* dst_sockaddr)
    : protocol(protocol_) {
    src_addr = socket_address(family, src_sockaddr, src_port_net);
    dst_addr = socket_address(family, dst_sockaddr, dst_port_net);
    src_port = ntohs(src_port_net);
    dst_port = ntohs(dst_port_net);
    dst_addr_v4 = mapped_v4(dst_addr);
}

ProxyConn::ProxyConn(const nfapi::NF_TCP_CONN_INFO& info)
    : ProxyConn(info.ip_family, 6, info.localAddress, info.remoteAddress) {}

ProxyConn::ProxyConn(const nfapi::NF_UDP_CONN_INFO& info) : protocol(17) {
    src_addr = socket_address(info.ip_family, info.localAddress, src_port_net);
    src_port = ntohs(src_port_net);
    if (info.ip_family != 2) {
        dst_addr = boost::asio::ip::address_v6();
    }
    dst_addr_v4 = mapped_v4(dst_addr);
}

ProxyConn::ProxyConn(int direction, const IpHeaderView& ip, const TcpHeader* tcp)
    : ProxyConn(6, direction == 1 ? packet_ip_address(ip, 1) : packet_ip_address(ip, 2),
                direction == 1 ? packet_ip_address(ip, 2) : packet_ip_address(ip, 1),
                port_at(tcp->bytes, direction == 1 ? 0 : 2), port_at(tcp->bytes, direction == 1 ? 2 : 0)) {}

ProxyConn::ProxyConn(int direction, const IpHeaderView& ip, const UdpHeader* udp)
    : ProxyConn(17, direction == 1 ? packet_ip_address(ip, 1) : packet_ip_address(ip, 2),
                direction == 1 ? packet_ip_address(ip, 2) : packet_ip_address(ip, 1),
                port_at(udp->bytes, direction == 1 ? 0 : 2), port_at(udp->bytes, direction == 1 ? 2 : 0)) {}

ProxyConn::ProxyConn(std::uint8_t protocol_, const boost::asio::ip::address& src_addr_,
                     const boost::asio::ip::address& dst_addr_, std::uint16_t src_port_net_,
                     std::uint16_t dst_port_net_)
    : ProxyConn(protocol_, ntohs(src_port_net_), ntohs(dst_port_net_), src_addr_, dst_addr_) {}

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
