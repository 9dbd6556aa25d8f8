/*
 * Turns stored interface and host records into Asio addresses and log text. interface_text builds
 * on interface_address_text, which screens the version first and so returns an empty string where
 * interface_address would throw. The functions keep no state, so their order of use does not
 * matter.
 */
#include "libcorvane/routing/interface_address.h"

#include <arpa/inet.h>

#include <stdexcept>

namespace libcorvane {

namespace ip = boost::asio::ip;

ip::address interface_address(const NetworkInterface& interface, std::uint8_t ip_version) {
    if (ip_version == 4) {
        // address_v4 takes a host-order integer and the record holds network order; without ntohl
        // the octets would come out reversed on a little-endian machine.
        return ip::address_v4(ntohl(interface.ipv4));
    }
    if (ip_version == 6) {
        return ip::address_v6(interface.ipv6, interface.ipv6_scope);
    }
    throw std::logic_error("Invalid IP-address version");
}

std::string interface_address_text(const NetworkInterface& interface, std::uint8_t ip_version) {
    if (ip_version != 4 && ip_version != 6) {
        return {};
    }
    return interface_address(interface, ip_version).to_string();
}

std::string interface_text(const NetworkInterface& interface) {
    std::string out = "#" + std::to_string(interface.id.value) + " (";
    if (interface.has_ipv4()) {
        out += interface_address_text(interface, 4);
    }
    if (interface.has_ipv6()) {
        if (interface.has_ipv4()) {
            out += ", ";
        }
        out += interface_address_text(interface, 6);
    }
    if (!interface.has_ipv4() && !interface.has_ipv6()) {
        out += "default";
    }
    return out + ")";
}

ip::address to_address(const CORVANE_HOST_ADDRESS& host) {
    if (host.family == 4) {
        // Passed on unswapped, unlike an interface's ipv4: this field is read as host order, so
        // 0x7F000001 gives 127.0.0.1.
        return ip::address_v4(host.ipv4);
    }
    if (host.family == 6) {
        ip::address_v6::bytes_type bytes;
        std::copy(std::begin(host.ipv6), std::end(host.ipv6), bytes.begin());
        return ip::address_v6(bytes);
    }
    throw std::runtime_error("Bad IP-address version");
}

std::string endpoint_text(const ip::address& address, std::uint16_t port) {
    if (address.is_v6()) {
        return "[" + address.to_string() + "]:" + std::to_string(port);
    }
    return address.to_string() + ":" + std::to_string(port);
}

}  // namespace libcorvane
