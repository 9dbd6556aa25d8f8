// The flow record's constructors and the packet-header helpers: the cases
// of the captured-packet paths, and every checksum checked against an
// independent one's-complement sum over big-endian words.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <vector>

#include "client/platform/net/mac_address.h"
#include "client/platform/net/packet_headers.h"
#include "client/platform/net/proxy_conn.h"

namespace {

using namespace corvane;
namespace ip = boost::asio::ip;

// RFC 1071 written plainly: big-endian 16-bit words, end-around carry.
std::uint16_t reference_sum(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        sum += (bytes[i] << 8) | (i + 1 < bytes.size() ? bytes[i + 1] : 0);
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(sum);
}

std::vector<std::uint8_t> ipv4_tcp_packet(std::size_t payload) {
    std::vector<std::uint8_t> p(20 + 20 + payload, 0);
    p[0] = 0x45;
    const std::uint16_t total = htons(static_cast<std::uint16_t>(p.size()));
    std::memcpy(&p[2], &total, 2);
    p[8] = 64;
    p[9] = 6;
    const std::uint8_t src[4] = {192, 168, 1, 10}, dst[4] = {203, 0, 113, 5};
    std::memcpy(&p[12], src, 4);
    std::memcpy(&p[16], dst, 4);
    p[20] = 0xC3;  // 50000
    p[21] = 0x50;
    p[22] = 0x01;  // 443
    p[23] = 0xBB;
    p[32] = 0x50;  // data offset 5
    p[33] = 0x18;
    for (std::size_t i = 0; i < payload; ++i) p[40 + i] = static_cast<std::uint8_t>(i * 7 + 1);
    return p;
}

TEST(ProxyConnRecord, PrintsAndMapsDestinations) {
    EXPECT_EQ(ProxyConn().to_string(), "[?] 0.0.0.0:0 -> 0.0.0.0:0");
    const ProxyConn mapped(17, 5000, 27015, ip::make_address("::ffff:192.0.2.1"), ip::make_address("::ffff:10.1.2.3"));
    EXPECT_EQ(mapped.dst_addr_v4, ip::make_address("10.1.2.3"));
    EXPECT_EQ(mapped.to_string(), "[UDP] ::ffff:192.0.2.1:5000 -> ::ffff:10.1.2.3:27015");
    EXPECT_EQ(mapped.effective_destination(), ip::make_address("10.1.2.3"));
    EXPECT_TRUE(mapped.src_addr.is_v6());  // the source is not normalised
}

TEST(ProxyConnRecord, NetFilterRecords) {
    nfapi::NF_UDP_CONN_INFO v4{};
    v4.ip_family = nfapi::NF_AF_INET;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(6000);
    local.sin_addr.s_addr = htonl(0x0A000002);
    std::memcpy(v4.localAddress, &local, sizeof(local));
    const ProxyConn udp4(v4);
    EXPECT_EQ(udp4.to_string(), "[UDP] 10.0.0.2:6000 -> 0.0.0.0:0");
    EXPECT_EQ(udp4.effective_destination(), ip::make_address("0.0.0.0"));
    nfapi::NF_UDP_CONN_INFO v6{};
    v6.ip_family = nfapi::NF_AF_INET6;
    sockaddr_in6 local6{};
    local6.sin6_port = htons(6001);
    local6.sin6_addr.s6_addr[15] = 1;
    local6.sin6_scope_id = 3;
    std::memcpy(v6.localAddress, &local6, sizeof(local6));
    EXPECT_EQ(ProxyConn(v6).to_string(), "[UDP] ::1:6001 -> :::0");
    EXPECT_EQ(ProxyConn(v6).effective_destination(), ip::make_address("0.0.0.0"));

    nfapi::NF_TCP_CONN_INFO tcp{};
    tcp.ip_family = nfapi::NF_AF_INET6;  // any family but 2 reads IPv6 and drops scope ids
    std::memcpy(tcp.localAddress, &local6, sizeof(local6));
    sockaddr_in6 remote6 = local6;
    remote6.sin6_port = htons(443);
    remote6.sin6_addr.s6_addr[15] = 2;
    std::memcpy(tcp.remoteAddress, &remote6, sizeof(remote6));
    const ProxyConn conn(tcp);
    EXPECT_EQ(conn.to_string(), "[TCP] ::1:6001 -> ::2:443");
    EXPECT_EQ(conn.dst_port_net, htons(443));
    const ProxyConn family23(23, 6, &local6, &remote6);
    EXPECT_EQ(family23.src_addr.to_v6().scope_id(), 0u);
}

TEST(ProxyConnRecord, InboundAndOutboundPacketsOfOneFlowAreEqual) {
    auto out = ipv4_tcp_packet(0);
    IpHeaderView view{out.data(), nullptr};
    const ProxyConn outbound(1, view, reinterpret_cast<const TcpHeader*>(out.data() + 20));
    auto in = out;
    swap_ip_addresses({in.data(), nullptr});
    std::swap(in[20], in[22]);
    std::swap(in[21], in[23]);
    const ProxyConn inbound(2, {in.data(), nullptr}, reinterpret_cast<const TcpHeader*>(in.data() + 20));
    for (const ProxyConn* c : {&outbound, &inbound}) {
        EXPECT_EQ(c->to_string(), "[TCP] 192.168.1.10:50000 -> 203.0.113.5:443");
        EXPECT_EQ(c->src_port_net, htons(50000));
    }
    EXPECT_EQ(packet_ip_address({}, 1), ip::make_address("0.0.0.0"));
    EXPECT_EQ(packet_ip_address(view, 0), ip::make_address("203.0.113.5"));
    EXPECT_EQ(packet_ip_address(view, 2), ip::make_address("203.0.113.5"));
}

TEST(PacketHeaders, Ipv4Fragments) {
    struct Case {
        std::uint16_t flags_and_offset;
        bool first, fragment;
        std::uint32_t offset;
    };
    for (const auto& c : {Case{0x2000, true, true, 0}, Case{0x0010, false, true, 128}, Case{0x2010, false, true, 128},
                          Case{0x0000, false, false, 0}, Case{0x4000, false, false, 0}}) {
        auto p = ipv4_tcp_packet(0);
        p[6] = static_cast<std::uint8_t>(c.flags_and_offset >> 8);
        p[7] = static_cast<std::uint8_t>(c.flags_and_offset);
        EXPECT_EQ(ipv4_is_first_fragment(p.data()), c.first) << c.flags_and_offset;
        EXPECT_EQ(ipv4_is_fragment(p.data()), c.fragment) << c.flags_and_offset;
        EXPECT_EQ(ipv4_fragment_offset(p.data()), c.offset);
    }
    std::uint8_t udp[8] = {0, 1, 0, 2, 0, 4, 0, 0};
    EXPECT_EQ(udp_payload_length(udp), static_cast<std::uint64_t>(-4));
}

TEST(PacketHeaders, Ipv6ExtensionWalk) {
    std::vector<std::uint8_t> p(40 + 8 + 8 + 8, 0);
    p[0] = 0x60;
    auto at = [&](std::size_t i) { return p.data() + i; };
    // Exactly 40 bytes: nothing behind the header.
    p[6] = 17;
    EXPECT_EQ(ipv6_find_transport_header(p.data(), 40), std::make_pair(std::uint8_t{17}, static_cast<std::uint8_t*>(nullptr)));
    // Hop-by-hop (length 0), then UDP at 48.
    p[6] = 0;
    p[40] = 17;
    EXPECT_EQ(ipv6_find_transport_header(p.data(), p.size()), std::make_pair(std::uint8_t{17}, at(48)));
    // The first fragment carries the transport header; a later one does not.
    p[6] = 44;
    p[40] = 17;
    p[42] = p[43] = 0;
    EXPECT_EQ(ipv6_find_transport_header(p.data(), p.size()), std::make_pair(std::uint8_t{17}, at(48)));
    p[42] = 0x01;
    EXPECT_EQ(ipv6_find_transport_header(p.data(), p.size()), std::make_pair(std::uint8_t{17}, static_cast<std::uint8_t*>(nullptr)));
    // A routing header whose length runs past the packet.
    p[6] = 43;
    p[40] = 6;
    p[41] = 20;
    EXPECT_EQ(ipv6_find_transport_header(p.data(), p.size()), std::make_pair(std::uint8_t{6}, static_cast<std::uint8_t*>(nullptr)));
}

TEST(PacketHeaders, ChecksumsVerifyAgainstAnIndependentSum) {
    for (std::size_t payload : {0u, 1u, 7u, 100u}) {
        auto p = ipv4_tcp_packet(payload);
        ipv4_update_tcp_checksums(p.data(), p.data() + 20);
        const std::vector<std::uint8_t> header(p.begin(), p.begin() + 20);
        EXPECT_EQ(reference_sum(header), 0xFFFF) << payload;
        // Pseudo-header + segment.
        std::vector<std::uint8_t> pseudo(p.begin() + 12, p.begin() + 20);
        const std::uint16_t length = static_cast<std::uint16_t>(20 + payload);
        pseudo.insert(pseudo.end(), {0, 6, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
        pseudo.insert(pseudo.end(), p.begin() + 20, p.end());
        EXPECT_EQ(reference_sum(pseudo), 0xFFFF) << payload;
    }
    // IPv6/UDP over the wide sum.
    std::vector<std::uint8_t> v6(40 + 8 + 5, 0);
    v6[0] = 0x60;
    v6[5] = 13;
    v6[6] = 17;
    v6[23] = 1;
    v6[39] = 2;
    v6[45] = 13;
    std::memcpy(&v6[48], "hello", 5);
    ipv6_udp_checksum(v6.data(), v6.data() + 40);
    std::vector<std::uint8_t> pseudo(v6.begin() + 8, v6.begin() + 40);
    pseudo.insert(pseudo.end(), {0, 0, 0, 13, 0, 0, 0, 17});
    pseudo.insert(pseudo.end(), v6.begin() + 40, v6.end());
    EXPECT_EQ(reference_sum(pseudo), 0xFFFF);
}

TEST(MacAddressText, ParsesPrintsAndTests) {
    MacAddress mac;
    ASSERT_TRUE(MacAddress::fromString("00:1a:2B:3c:4D:5e", mac));
    EXPECT_EQ(MacAddress::toString(mac), "00:1A:2B:3C:4D:5E");
    for (const char* bad : {"00:1a:2B:3c:4D", "00:1a:2B:3c:4D:5e:6f", "00::2B:3c:4D:5e", "00:1a:2B:zz:4D:5e"}) {
        MacAddress out;
        EXPECT_FALSE(MacAddress::fromString(bad, out)) << bad;
    }
    ASSERT_TRUE(MacAddress::fromString("1FF:0:0:0:0:0", mac));
    EXPECT_EQ(mac.bytes[0], 0xFF);
    EXPECT_TRUE(MacAddress::isSet(mac));
    EXPECT_FALSE(MacAddress::isSet(MacAddress{}));
}

}  // namespace
