#include "libcorvane/catalog/bridge_server.h"

#include <arpa/inet.h>

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "libcorvane/api/log.h"
#include "libcorvane/catalog/country_table.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

constexpr std::uint32_t kMaxPort = 65535;
constexpr std::size_t kMaxIpv4Text = 21;
constexpr std::size_t kMaxIpv6Text = 64;

}  // namespace

BridgeServer::BridgeServer(const void* bytes, std::size_t count, std::uint16_t user_country_code) {
    Corvane_WebService_Protocol_L2::BridgeServer message;
    if (!message.ParseFromArray(bytes, boost::numeric_cast<int>(count))) {
        throw std::runtime_error("Cannot deserialize bridge.");
    }
    if (!message.has_id() || !message.has_tcp_port() || !message.has_udp_port()) {
        throw std::runtime_error("Bridge ID, TCP port, or/and UDP port is not specified");
    }
    if (message.tcp_port() > kMaxPort) {
        throw std::runtime_error("TCP port is out of range");
    }
    if (message.udp_port() > kMaxPort) {
        throw std::runtime_error("UDP port is out of range");
    }
    if (message.has_high_udp_port() && message.high_udp_port() > kMaxPort) {
        throw std::runtime_error("High UDP port is out of range");
    }
    id = BridgeServerID{static_cast<std::uint32_t>(message.id())};
    tcp_port = Port{static_cast<std::uint16_t>(message.tcp_port())};
    udp_port = Port{static_cast<std::uint16_t>(message.udp_port())};
    high_udp_port = Port{static_cast<std::uint16_t>(message.high_udp_port())};

    if (message.has_ipv4()) {
        const std::string& text = message.ipv4();
        if (text.size() > kMaxIpv4Text) {
            throw std::runtime_error("Too long bridge IPv4-address");
        }
        in_addr address{};
        if (::inet_pton(AF_INET, text.c_str(), &address) != 1) {
            throw std::runtime_error("Bad bridge IPv4: " + text);
        }
        ipv4 = ntohl(address.s_addr);
    }
    if (message.has_ipv6()) {
        const std::string& text = message.ipv6();
        if (text.size() > kMaxIpv6Text) {
            throw std::runtime_error("Too long bridge IPv6-address");
        }
        in6_addr address{};
        if (::inet_pton(AF_INET6, text.c_str(), &address) != 1) {
            throw std::runtime_error("Bad bridge IPv6: " + text);
        }
        std::memcpy(ipv6.data(), &address, ipv6.size());
    }
    const bool no_ipv6 = std::all_of(ipv6.begin(), ipv6.end(), [](std::uint8_t b) { return b == 0; });
    if (ipv4 == 0 && no_ipv6) {
        throw std::runtime_error("No valid IP address assigned");
    }

    const std::string& code = message.country_code();
    if (!code.empty()) {
        if (code.size() != 2) {
            throw std::runtime_error("Bad bridge country code");
        }
        country_code = {code[0], code[1]};
    }
    // Two empty codes count as equal.
    if (pack_country_code({country_code.data(), country_code.size()}) == user_country_code) {
        flags |= kInUserCountry;
    }
    continent = country_code_to_continent(code);
    if (continent == 0) {
        throw std::runtime_error("Cannot detect continent by country code");
    }

    tier = message.tier_id();
    name = message.name();
    group_alias = message.group_alias();
    git_branch = message.git_branch();
}

std::string BridgeServer::address_string() const {
    const bool has_ipv6 = std::any_of(ipv6.begin(), ipv6.end(), [](std::uint8_t b) { return b != 0; });
    std::string out;
    if (ipv4 != 0) {
        char text[16];
        std::snprintf(text, sizeof text, "%d.%d.%d.%d", int(ipv4 >> 24), int((ipv4 >> 16) & 0xFF),
                      int((ipv4 >> 8) & 0xFF), int(ipv4 & 0xFF));
        out = text;
    }
    if (has_ipv6) {
        char text[kAddressTextSize];
        std::uint8_t bytes[16];
        std::memcpy(bytes, ipv6.data(), sizeof bytes);
        ipv6_to_string(bytes, text);
        if (!out.empty()) {
            out += " or ";
        }
        out += text;
    }
    return out;
}

}  // namespace libcorvane
