#include "client/divert/winpkf_trace.h"

#include <arpa/inet.h>

#include <boost/format.hpp>

#include <cstring>

#include "client/log/log.h"

namespace corvane {
namespace {

std::uint16_t read16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
std::uint32_t read32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint16_t raw16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

std::string flags_text(std::uint8_t flags) {
    static const char* names[] = {"FIN", "SYN", "RST", "PSH", "ACK", "URG"};
    std::string text;
    for (int i = 0; i < 6; ++i) {
        if ((flags & (1 << i)) == 0) continue;
        if (!text.empty()) text += ' ';
        text += names[i];
    }
    return text;
}

void log_addresses_only(const std::string& title, const IpHeaderView& ip) {
    if (ip.ipv4 != nullptr) {
        Log::debug(boost::format("[Proxy] %1%: SRC=%2%  DST=%3%  ID=%4%  FRAG=%5%  MF=%6%") % title %
                   packet_ip_address(ip, 1).to_string() % packet_ip_address(ip, 0).to_string() %
                   ipv4_identification(ip.ipv4) % ipv4_fragment_offset(ip.ipv4) % ipv4_more_fragments(ip.ipv4));
    } else {
        Log::debug(boost::format("[Proxy] %1%: SRC=%2%  DST=%3%") % title % packet_ip_address(ip, 1).to_string() %
                   packet_ip_address(ip, 0).to_string());
    }
}

}  // namespace

std::string narrow(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) out.push_back(static_cast<char>(c & 0xFF));
    return out;
}

std::string format_owner(const ProxyConnOwner& owner) {
    return (boost::format("%1% (pid %2%)") % narrow(owner.name) % owner.pid).str();
}

void log_tcp_frame(const std::string& title, const IpHeaderView& ip, const std::uint8_t* tcp) {
    if (!Log::packet_trace_enabled()) return;
    if (tcp == nullptr) return log_addresses_only(title, ip);
    const std::uint32_t header = static_cast<std::uint32_t>(tcp[12] >> 4) * 4;
    std::string options;
    if (header > 20) {
        options = "OPTIONS={ ";
        for (std::uint32_t i = 20; i < header; ++i) options += (boost::format("%1$#x ") % int(tcp[i])).str();
        options += "}";
    }
    const auto src = packet_ip_address(ip, 1).to_string();
    const auto dst = packet_ip_address(ip, 0).to_string();
    const std::string flags = flags_text(tcp[13]);
    if (ip.ipv4 != nullptr) {
        const int size = static_cast<int>(read16(ip.ipv4 + 2)) - 20 - static_cast<int>(header);
        if (ipv4_is_fragment(ip.ipv4)) {
            Log::debug(boost::format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  ID=%7%  FRAG=%8%  MF=%9%  SEQ=%10%  "
                                     "ACK=%11%  WS=%12%  PS=%13%  CHK=%14%  %15%") %
                       title % flags % src % read16(tcp) % dst % read16(tcp + 2) % ipv4_identification(ip.ipv4) %
                       ipv4_fragment_offset(ip.ipv4) % ipv4_more_fragments(ip.ipv4) % read32(tcp + 4) %
                       read32(tcp + 8) % read16(tcp + 14) % size % raw16(tcp + 16) % options);
        } else {
            Log::debug(boost::format("[Proxy] %1%: [%2%] SRC=%3%:%4%  DST=%5%:%6%  SEQ=%7%  ACK=%8%  WS=%9%  PS=%10%  "
                                     "CHK=%11%  %12%") %
                       title % flags % src % read16(tcp) % dst % read16(tcp + 2) % read32(tcp + 4) % read32(tcp + 8) %
                       read16(tcp + 14) % size % raw16(tcp + 16) % options);
        }
    } else {
        Log::debug(boost::format("[Proxy] %1%: [%2%] SRC=[%3%]:%4%  DST=[%5%]:%6%  SEQ=%7%  ACK=%8%  WS=%9%  PS=%10%  "
                                 "CHK=%11%  %12%") %
                   title % flags % src % read16(tcp) % dst % read16(tcp + 2) % read32(tcp + 4) % read32(tcp + 8) %
                   read16(tcp + 14) % tcp_payload_length(ip, tcp) % raw16(tcp + 16) % options);
    }
}

void log_udp_frame(const std::string& title, const IpHeaderView& ip, const std::uint8_t* udp) {
    if (!Log::packet_trace_enabled()) return;
    if (udp == nullptr) return log_addresses_only(title, ip);
    const auto src = packet_ip_address(ip, 1).to_string();
    const auto dst = packet_ip_address(ip, 0).to_string();
    const std::uint16_t length = read16(udp + 4);
    const int size = length == 0 ? 0 : static_cast<int>(length) - 8;
    if (ip.ipv4 != nullptr && ipv4_is_fragment(ip.ipv4)) {
        Log::debug(boost::format("[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  ID=%6%  FRAG=%7%  MF=%8%  PS=%9%  CHK=%10%") %
                   title % src % read16(udp) % dst % read16(udp + 2) % ipv4_identification(ip.ipv4) %
                   ipv4_fragment_offset(ip.ipv4) % ipv4_more_fragments(ip.ipv4) % size % raw16(udp + 6));
    } else if (ip.ipv4 != nullptr) {
        Log::debug(boost::format("[Proxy] %1%: SRC=%2%:%3%  DST=%4%:%5%  PS=%6%  CHK=%7%") % title % src % read16(udp) %
                   dst % read16(udp + 2) % size % raw16(udp + 6));
    } else {
        Log::debug(boost::format("[Proxy] %1%: SRC=[%2%]:%3%  DST=[%4%]:%5%  PS=%6%  CHK=%7%") % title % src %
                   read16(udp) % dst % read16(udp + 2) % size % raw16(udp + 6));
    }
}

}  // namespace corvane
