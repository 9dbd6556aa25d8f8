#include "client/divert/packet_sniffer.h"

#include <algorithm>
#include <cstring>

#include "client/divert/winpkf_thread.h"
#include "client/proxy/proxy_conn_owner_cache.h"

namespace corvane {

PacketSniffer::PacketSniffer(WinpkFilterThread* thread, std::uint32_t own_pid, OwnerLookup owner_of)
    : thread(thread), owner_of_(std::move(owner_of)), own_pid(own_pid) {
    if (!owner_of_) owner_cache = std::make_unique<ProxyConnOwnerCache>();
}

PacketSniffer::~PacketSniffer() = default;

std::optional<ProxyConn> PacketSniffer::parse_packet(std::uint16_t family, int direction, const char* buffer,
                                                     int length, int* payload_size) {
    if (buffer == nullptr || length <= 0) return std::nullopt;
    auto* bytes = reinterpret_cast<std::uint8_t*>(const_cast<char*>(buffer));
    IpHeaderView ip;
    std::uint8_t protocol = 0;
    const std::uint8_t* transport = nullptr;
    if (family == nfapi::NF_AF_INET) {
        if (length < 20) return std::nullopt;
        ip.ipv4 = bytes;
        transport = bytes + (bytes[0] & 0x0F) * 4;
        protocol = bytes[9];
    } else if (family == nfapi::NF_AF_INET6) {
        if (length < 40) return std::nullopt;
        ip.ipv6 = bytes;
        const auto found = ipv6_find_transport_header(bytes, static_cast<std::uint64_t>(length));
        if (found.second == nullptr) return std::nullopt;
        protocol = found.first;
        transport = found.second;
    } else {
        return std::nullopt;
    }
    if (transport >= bytes + length) return std::nullopt;
    const auto rest = static_cast<std::uint64_t>(bytes + length - transport);
    std::uint64_t size = 0;
    std::optional<ProxyConn> flow;
    if (protocol == 6 && rest >= 20) {
        size = std::min<std::uint64_t>(rest - 20, tcp_payload_length(ip, transport));
        flow.emplace(direction, ip, reinterpret_cast<const TcpHeader*>(transport));
    } else if (protocol == 17 && rest >= 8) {
        const std::uint64_t declared = udp_payload_length(transport);
        size = std::min<std::uint64_t>(rest - 8, declared);
        flow.emplace(direction, ip, reinterpret_cast<const UdpHeader*>(transport));
    } else {
        return std::nullopt;
    }
    if (payload_size != nullptr) *payload_size = static_cast<int>(size);
    return flow;
}

void PacketSniffer::report(const char* buffer, int length, const void* options, int direction) {
    std::uint16_t family = 0;
    if (options != nullptr) std::memcpy(&family, options, sizeof family);
    int size = 0;
    const auto flow = parse_packet(family, direction, buffer, length, &size);
    if (!flow) return;
    const auto owner = owner_of_ ? owner_of_(*flow) : owner_cache->get_owner(*flow);
    if (!owner || owner->pid == own_pid) return;
    if (direction == 1) {
        emit thread->outbound_packet_intercepted(*flow, owner, size);
    } else {
        emit thread->inbound_packet_intercepted(*flow, owner, size);
    }
}

void PacketSniffer::ipReceive(const char* buffer, int length, const void* options) {
    report(buffer, length, options, 0);
}

void PacketSniffer::ipSend(const char* buffer, int length, const void* options) {
    report(buffer, length, options, 1);
}

}  // namespace corvane
