#include "client/network/address_conversion.h"

#include <arpa/inet.h>

#include <cstring>

namespace corvane {

namespace ip = boost::asio::ip;

bool to_asio_address(const QHostAddress& address, ip::address& out, std::string* error) {
    if (address.isNull()) {
        out = ip::address_v4::any();
        return true;
    }
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
        bool ok = false;
        const quint32 value = address.toIPv4Address(&ok);
        if (!ok) {
            if (error != nullptr) {
                *error = "Cannot convert source address to IPv4";
            }
            return false;
        }
        out = ip::address_v4(value);
        return true;
    }
    case QAbstractSocket::IPv6Protocol: {
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        out = ipv6_from_bytes(bytes.c);
        return true;
    }
    default:
        if (error != nullptr) {
            *error = "Unknown type of source address";
        }
        return false;
    }
}

bool to_sockaddr_inet(const QHostAddress& address, SOCKADDR_INET& out) {
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
        bool ok = false;
        const quint32 value = address.toIPv4Address(&ok);
        out.Ipv4.sin_family = kSockaddrFamilyIpv4;
        out.Ipv4.sin_addr.s_addr = htonl(value);
        return ok;
    }
    case QAbstractSocket::IPv6Protocol: {
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        out.Ipv6.sin6_family = kSockaddrFamilyIpv6;
        std::memcpy(out.Ipv6.sin6_addr.s6_addr, bytes.c, 16);
        out.Ipv6.sin6_scope_id = 0;
        return true;
    }
    default:
        return false;
    }
}

bool from_sockaddr_inet(const SOCKADDR_INET& address, QHostAddress& out) {
    if (address.si_family == kSockaddrFamilyIpv4) {
        out = QHostAddress(ntohl(address.Ipv4.sin_addr.s_addr));
        return true;
    }
    if (address.si_family == kSockaddrFamilyIpv6) {
        out = QHostAddress(address.Ipv6.sin6_addr.s6_addr);
        return true;
    }
    return false;
}

bool host_address_to_asio(const CORVANE_HOST_ADDRESS& address, ip::address& out) {
    if (address.family == 4) {
        out = ip::address_v4(address.ipv4);
        return true;
    }
    if (address.family == 6) {
        out = ipv6_from_bytes(address.ipv6);
        return true;
    }
    return false;
}

QHostAddress to_qhostaddress(const ip::address& address) {
    if (address.is_v4()) {
        return QHostAddress(address.to_v4().to_uint());
    }
    if (address.is_v6()) {
        const auto bytes = address.to_v6().to_bytes();
        return QHostAddress(bytes.data());
    }
    return QHostAddress();
}

void to_in_addr(const QHostAddress& address, std::uint32_t& out) {
    out = htonl(address.toIPv4Address());
}

void to_in6_addr(const QHostAddress& address, std::array<std::uint8_t, 16>& out) {
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    std::memcpy(out.data(), bytes.c, 16);
}

std::string host_ipv4_to_string(std::uint32_t host_order) {
    return QHostAddress(host_order).toString().toStdString();
}

std::string net_ipv4_to_string(in_addr address) {
    return host_ipv4_to_string(ntohl(address.s_addr));
}

ip::address_v4 ipv4_from_network(std::uint32_t network_order) {
    ip::address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), &network_order, 4);
    return ip::address_v4(bytes);
}

ip::address_v6 ipv6_from_bytes(const std::uint8_t* bytes) {
    ip::address_v6::bytes_type copy;
    std::memcpy(copy.data(), bytes, 16);
    return ip::address_v6(copy, 0);
}

}  // namespace corvane
