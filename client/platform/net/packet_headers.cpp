#include "client/platform/net/packet_headers.h"

#include <arpa/inet.h>

#include <cstring>

namespace corvane {

namespace {

std::uint16_t read16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

// A 16-bit word as the machine reads it from memory.
std::uint16_t machine16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void store16(std::uint8_t* p, std::uint16_t machine_value) { std::memcpy(p, &machine_value, 2); }

unsigned ihl_bytes(const std::uint8_t* ipv4) { return (ipv4[0] & 0x0Fu) * 4u; }

}  // namespace

boost::asio::ip::address unmapped(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    }
    return address;
}

boost::asio::ip::address packet_ip_address(const IpHeaderView& view, int which) {
    if (view.ipv4 != nullptr) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), view.ipv4 + (which == 1 ? 12 : 16), 4);
        return boost::asio::ip::address_v4(bytes);
    }
    if (view.ipv6 != nullptr) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), view.ipv6 + (which == 1 ? 8 : 24), 16);
        return boost::asio::ip::address_v6(bytes);
    }
    return boost::asio::ip::address_v4();
}

std::uint16_t ipv4_payload_length(const std::uint8_t* ipv4) {
    return static_cast<std::uint16_t>(read16(ipv4 + 2) - ihl_bytes(ipv4));
}

std::uint16_t ipv4_identification(const std::uint8_t* ipv4) { return read16(ipv4 + 4); }

std::uint32_t ipv4_fragment_offset(const std::uint8_t* ipv4) { return (read16(ipv4 + 6) & 0x1FFFu) * 8u; }

bool ipv4_more_fragments(const std::uint8_t* ipv4) { return (read16(ipv4 + 6) & 0x2000u) != 0; }

bool ipv4_is_first_fragment(const std::uint8_t* ipv4) {
    return (read16(ipv4 + 6) & 0x1FFFu) == 0 && ipv4_more_fragments(ipv4);
}

bool ipv4_is_fragment(const std::uint8_t* ipv4) {
    return (read16(ipv4 + 6) & 0x1FFFu) != 0 || ipv4_more_fragments(ipv4);
}

std::uint64_t udp_payload_length(const std::uint8_t* udp) {
    return static_cast<std::uint64_t>(read16(udp + 4)) - 8u;
}

std::uint64_t tcp_payload_length(const IpHeaderView& view, const std::uint8_t* tcp) {
    const std::uint64_t data_offset = (tcp[12] >> 4) * 4u;
    if (view.ipv4 != nullptr) {
        return static_cast<std::uint64_t>(read16(view.ipv4 + 2)) - ihl_bytes(view.ipv4) - data_offset;
    }
    if (view.ipv6 != nullptr) {
        return static_cast<std::uint64_t>(ipv6_upper_layer_length(view.ipv6, tcp)) - data_offset;
    }
    return 0;
}

std::uint32_t ipv6_upper_layer_length(const std::uint8_t* ipv6, const std::uint8_t* transport) {
    return static_cast<std::uint32_t>(read16(ipv6 + 4) + 40u - static_cast<std::uint32_t>(transport - ipv6));
}

std::pair<std::uint8_t, std::uint8_t*> ipv6_find_transport_header(std::uint8_t* ipv6, std::uint64_t length) {
    std::uint8_t protocol = ipv6[6];
    std::uint64_t cursor = 40;
    const std::int64_t limit = static_cast<std::int64_t>(length) - 4;
    for (;;) {
        if (static_cast<std::int64_t>(cursor) > limit) {
            return {protocol, nullptr};
        }
        std::uint8_t* header = ipv6 + cursor;
        if (protocol == 0 || protocol == 43 || protocol == 60) {
            protocol = header[0];
            cursor += (static_cast<std::uint64_t>(header[1]) + 1) * 8;
            continue;
        }
        if (protocol == 44) {
            const bool first = (read16(header + 2) >> 3) == 0;
            return {header[0], first ? header + 8 : nullptr};
        }
        return {protocol, header};
    }
}

void swap_ip_addresses(const IpHeaderView& view) {
    std::uint8_t* p = view.ipv4 != nullptr ? view.ipv4 + 12 : view.ipv6 != nullptr ? view.ipv6 + 8 : nullptr;
    const std::size_t n = view.ipv4 != nullptr ? 4 : 16;
    if (p == nullptr) {
        return;
    }
    std::uint8_t tmp[16];
    std::memcpy(tmp, p, n);
    std::memcpy(p, p + n, n);
    std::memcpy(p + n, tmp, n);
}

std::uint16_t internet_checksum(const void* data, std::int32_t length, std::uint32_t initial) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint32_t sum = initial;
    while (length >= 2) {
        sum += machine16(p);
        p += 2;
        length -= 2;
    }
    if (length == 1) {
        std::uint8_t last[2] = {p[0], 0};
        sum += machine16(last);
    }
    sum = (sum & 0xFFFF) + (sum >> 16);
    sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

std::uint64_t partial_sum_wide(const void* data, std::uint64_t length, std::uint64_t initial) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::uint64_t sum = initial;
    while (length >= 4) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        sum += word;
        p += 4;
        length -= 4;
    }
    if (length >= 2) {
        sum += machine16(p);
        p += 2;
        length -= 2;
    }
    if (length == 1) {
        std::uint8_t last[2] = {p[0], 0};
        sum += machine16(last);
    }
    return sum;
}

std::uint16_t fold_checksum(std::uint64_t sum) {
    while ((sum >> 32) != 0) sum = (sum >> 32) + (sum & 0xFFFFFFFFu);
    while ((sum >> 16) != 0) sum = (sum >> 16) + (sum & 0xFFFFu);
    return static_cast<std::uint16_t>(~sum);
}

std::uint16_t wide_checksum(const void* data, std::uint64_t length, std::uint64_t initial) {
    return fold_checksum(partial_sum_wide(data, length, initial));
}

std::uint32_t ipv4_pseudo_header_sum(const std::uint8_t* ipv4, std::uint16_t length) {
    std::uint32_t sum = 0;
    for (int i = 12; i < 20; i += 2) sum += machine16(ipv4 + i);
    const std::uint8_t protocol[2] = {0, ipv4[9]};
    sum += machine16(protocol);
    sum += htons(length);
    return sum;
}

std::uint64_t ipv6_pseudo_header_sum(const std::uint8_t* source, const std::uint8_t* destination,
                                     std::uint8_t next_header, std::uint32_t length) {
    std::uint8_t block[40] = {};
    std::memcpy(block, source, 16);
    std::memcpy(block + 16, destination, 16);
    const std::uint32_t net_length = htonl(length);
    std::memcpy(block + 32, &net_length, 4);
    block[39] = next_header;
    return partial_sum_wide(block, sizeof(block), 0);
}

std::uint16_t ipv4_header_checksum(std::uint8_t* ipv4) {
    ipv4[10] = ipv4[11] = 0;
    const std::uint16_t sum = internet_checksum(ipv4, static_cast<std::int32_t>(ihl_bytes(ipv4)), 0);
    store16(ipv4 + 10, sum);
    return sum;
}

namespace {

std::uint16_t ipv4_transport_checksum(std::uint8_t* ipv4, std::uint8_t* segment, std::uint8_t protocol,
                                      std::size_t field) {
    const std::uint16_t length = ipv4_payload_length(ipv4);
    segment[field] = segment[field + 1] = 0;
    std::uint32_t sum = 0;
    for (int i = 12; i < 20; i += 2) sum += machine16(ipv4 + i);
    const std::uint8_t proto[2] = {0, protocol};
    sum += machine16(proto);
    sum += htons(length);
    const std::uint16_t checksum = internet_checksum(segment, length, sum);
    store16(segment + field, checksum);
    return checksum;
}

void ipv6_transport_checksum(std::uint8_t* ipv6, std::uint8_t* segment, std::uint8_t next_header, std::size_t field) {
    const std::uint32_t length = ipv6_upper_layer_length(ipv6, segment);
    segment[field] = segment[field + 1] = 0;
    const std::uint64_t sum = ipv6_pseudo_header_sum(ipv6 + 8, ipv6 + 24, next_header, length);
    store16(segment + field, wide_checksum(segment, length, sum));
}

}  // namespace

std::uint16_t ipv4_tcp_checksum(std::uint8_t* ipv4, std::uint8_t* tcp) { return ipv4_transport_checksum(ipv4, tcp, 6, 16); }

void ipv4_update_tcp_checksums(std::uint8_t* ipv4, std::uint8_t* tcp) {
    ipv4_tcp_checksum(ipv4, tcp);
    ipv4_header_checksum(ipv4);
}

std::uint16_t udp_checksum(std::uint32_t initial, std::uint8_t* udp, std::uint16_t length) {
    udp[6] = udp[7] = 0;
    const std::uint16_t checksum = internet_checksum(udp, length, initial);
    store16(udp + 6, checksum);
    return checksum;
}

std::uint16_t ipv4_udp_checksum(std::uint8_t* ipv4, std::uint8_t* udp) { return ipv4_transport_checksum(ipv4, udp, 17, 6); }

void ipv6_tcp_checksum(std::uint8_t* ipv6, std::uint8_t* tcp) { ipv6_transport_checksum(ipv6, tcp, 6, 16); }

void ipv6_udp_checksum(std::uint8_t* ipv6, std::uint8_t* udp) { ipv6_transport_checksum(ipv6, udp, 17, 6); }

void ipv6_icmp_checksum(std::uint8_t* ipv6, std::uint8_t* icmp) { ipv6_transport_checksum(ipv6, icmp, 58, 2); }

void ipv4_icmp_checksum(std::uint8_t* ipv4, std::uint8_t* icmp) {
    icmp[2] = icmp[3] = 0;
    store16(icmp + 2, wide_checksum(icmp, ipv4_payload_length(ipv4), 0));
}

void ipv4_update_icmp_checksums(std::uint8_t* ipv4, std::uint8_t* icmp) {
    ipv4_icmp_checksum(ipv4, icmp);
    ipv4_header_checksum(ipv4);
}

}  // namespace corvane
