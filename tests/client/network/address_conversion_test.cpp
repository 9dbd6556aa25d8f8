/*
 * Checks the conversions between the address forms of Qt, Asio, the socket records and raw packet
 * headers. The tests are independent and share no state; each turns a known address into another
 * form and compares text or bytes. Two things run through them: which byte order a number is in,
 * and what becomes of an IPv6 scope, which the conversions drop. Where a conversion can refuse,
 * the output is filled beforehand to show that a refusal leaves it alone.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <cstring>

#include "client/network/address_conversion.h"

using namespace corvane;
namespace ip = boost::asio::ip;

namespace {

TEST(ToAsioAddress, ConvertsOrExplains) {
    struct Case {
        const char* name;
        QHostAddress input;
        bool ok;
        const char* expected;  // Asio text on success, the reason otherwise
    };
    const Case cases[] = {
        {"null is 0.0.0.0", QHostAddress(), true, "0.0.0.0"},
        {"ipv4", QHostAddress("192.0.2.7"), true, "192.0.2.7"},
        {"ipv6", QHostAddress("2001:db8::1"), true, "2001:db8::1"},
        // Stays IPv6: Qt calls it IPv6 although it carries an IPv4 address.
        {"mapped ipv4 stays ipv6", QHostAddress("::ffff:192.0.2.7"), true, "::ffff:192.0.2.7"},
        {"scope dropped", QHostAddress("fe80::1%1"), true, "fe80::1"},
        {"dual-stack any", QHostAddress(QHostAddress::Any), false, "Unknown type of source address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither this address nor the error text occurs in the table, so a stray write shows:
        // success must not touch the error, and refusal must not touch the address.
        ip::address out = ip::make_address("10.9.9.9");
        std::string error = "untouched";
        ASSERT_EQ(to_asio_address(c.input, out, &error), c.ok);
        if (c.ok) {
            EXPECT_EQ(out.to_string(), c.expected);
            EXPECT_EQ(error, "untouched");
            if (out.is_v6()) {
                // The scope number is checked by itself, beside the text comparison.
                EXPECT_EQ(out.to_v6().scope_id(), 0u);
            }
        } else {
            EXPECT_EQ(error, c.expected);
            EXPECT_EQ(out.to_string(), "10.9.9.9");
        }
    }
    ip::address out;
    // The error pointer may be null; the refusal then shows only in the return value.
    EXPECT_FALSE(to_asio_address(QHostAddress(QHostAddress::Any), out, nullptr));
}

TEST(SockaddrInet, RoundTripsBothFamiliesWithTheSystemsFamilyNumbers) {
    SOCKADDR_INET v4{};
    ASSERT_TRUE(to_sockaddr_inet(QHostAddress("192.0.2.7"), v4));
    // The record has its own family numbers, 2 for IPv4 and 23 for IPv6, while AF_INET6 on Linux
    // is 10. Using the system's constant for IPv6 would therefore break the record.
    EXPECT_EQ(v4.si_family, 2);
    // inet_addr gives network order, the same as the field, so no swap is needed.
    EXPECT_EQ(v4.Ipv4.sin_addr.s_addr, inet_addr("192.0.2.7"));

    SOCKADDR_INET v6{};
    ASSERT_TRUE(to_sockaddr_inet(QHostAddress("fe80::5%3"), v6));
    EXPECT_EQ(v6.si_family, 23);
    // The input has scope 3 but the record gets 0, which is why the way back below yields the
    // address without a scope.
    EXPECT_EQ(v6.Ipv6.sin6_scope_id, 0u);

    QHostAddress back;
    ASSERT_TRUE(from_sockaddr_inet(v4, back));
    EXPECT_EQ(back, QHostAddress("192.0.2.7"));
    ASSERT_TRUE(from_sockaddr_inet(v6, back));
    EXPECT_EQ(back, QHostAddress("fe80::5"));
}

TEST(SockaddrInet, RefusesOtherFamiliesAndLeavesOutputs) {
    SOCKADDR_INET zeroed{};
    // A null address is refused here, whereas to_asio_address accepts it as the all-zero IPv4
    // address.
    EXPECT_FALSE(to_sockaddr_inet(QHostAddress(), zeroed));
    EXPECT_FALSE(to_sockaddr_inet(QHostAddress(QHostAddress::Any), zeroed));
    EXPECT_EQ(zeroed.si_family, 0);
    EXPECT_EQ(zeroed.Ipv4.sin_addr.s_addr, 0u);

    SOCKADDR_INET linux_family{};
    linux_family.si_family = AF_INET6;  // 10: not the record's IPv6 value
    // A valid address to start with, so that clearing it on refusal would be noticed too.
    QHostAddress out("192.0.2.1");
    EXPECT_FALSE(from_sockaddr_inet(linux_family, out));
    EXPECT_EQ(out, QHostAddress("192.0.2.1"));
}

TEST(HostAddressToAsio, ConvertsByFamily) {
    CORVANE_HOST_ADDRESS v4{};
    v4.family = 4;
    // 0xC0, 0x00, 0x02, 0x07 are 192, 0, 2, 7, highest byte first. The family is the plain IP
    // version, 4 or 6, not a socket constant.
    v4.ipv4 = 0xC0000207;  // host order
    CORVANE_HOST_ADDRESS v6{};
    v6.family = 6;
    v6.ipv6[0] = 0x20;
    v6.ipv6[1] = 0x01;
    v6.ipv6[15] = 1;
    CORVANE_HOST_ADDRESS bad{};
    bad.family = 5;

    ip::address out;
    ASSERT_TRUE(host_address_to_asio(v4, out));
    EXPECT_EQ(out.to_string(), "192.0.2.7");
    ASSERT_TRUE(host_address_to_asio(v6, out));
    EXPECT_EQ(out.to_string(), "2001::1");
    EXPECT_FALSE(host_address_to_asio(bad, out));
    // The unknown family 5 leaves the result of the previous call in place.
    EXPECT_EQ(out.to_string(), "2001::1");
}

TEST(ToQHostAddress, DropsTheScope) {
    EXPECT_EQ(to_qhostaddress(ip::make_address("192.0.2.7")), QHostAddress("192.0.2.7"));
    const auto scoped = ip::make_address("fe80::1%1");
    // Compared as text, since a scope that was kept would appear there as a suffix.
    EXPECT_EQ(to_qhostaddress(scoped).toString(), "fe80::1");
}

TEST(PacketIpAddress, ReadsFixedOffsets) {
    // Only the version byte and the addresses are filled in. IPv4 has its source at byte 12 and
    // its destination at 16; IPv6 has them at 8 and 24.
    std::uint8_t v4[20]{0x45};
    const std::uint8_t src4[4]{10, 0, 0, 1}, dst4[4]{10, 0, 0, 2};
    std::memcpy(v4 + 12, src4, 4);
    std::memcpy(v4 + 16, dst4, 4);
    std::uint8_t v6[40]{0x60};
    v6[8] = 0x20, v6[9] = 0x01, v6[23] = 1;   // 2001::1
    v6[24] = 0x20, v6[25] = 0x01, v6[39] = 2; // 2001::2

    struct Case {
        IpHeaderView view;
        int direction;
        const char* expected;
    };
    // Direction 1 picks the source and the other values tried, 0 and 2, the destination. Without a
    // header the result is the all-zero address, not an error.
    const Case cases[] = {
        {{v4, nullptr}, 1, "10.0.0.1"},
        {{v4, nullptr}, 0, "10.0.0.2"},
        {{v4, nullptr}, 2, "10.0.0.2"},
        {{nullptr, v6}, 1, "2001::1"},
        {{nullptr, v6}, 0, "2001::2"},
        {{nullptr, v6}, 2, "2001::2"},
        {{v4, v6}, 1, "10.0.0.1"},  // the IPv4 header wins when both are set
        {{nullptr, nullptr}, 1, "0.0.0.0"},
        {{nullptr, nullptr}, 0, "0.0.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + " dir " + std::to_string(c.direction));
        EXPECT_EQ(packet_ip_address(c.view, c.direction).to_string(), c.expected);
    }
}

TEST(InAddr, ConvertsWithoutChecks) {
    // Starts at 7 so that the 0 expected for an IPv6 address is seen to be written.
    std::uint32_t v4 = 7;
    to_in_addr(QHostAddress("192.0.2.7"), v4);
    EXPECT_EQ(v4, inet_addr("192.0.2.7"));
    to_in_addr(QHostAddress("2001:db8::1"), v4);
    EXPECT_EQ(v4, 0u);

    std::array<std::uint8_t, 16> v6{};
    to_in6_addr(QHostAddress("192.0.2.7"), v6);
    // An IPv4 address goes into the 16 bytes in mapped form: ten zeros, two 0xFF, then its four
    // bytes.
    const std::array<std::uint8_t, 16> mapped{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 192, 0, 2, 7};
    EXPECT_EQ(v6, mapped);
}

TEST(Ipv4Text, HostAndNetworkOrderAgree) {
    in_addr net{};
    // htonl puts the same number in network order, so both calls must give one text.
    net.s_addr = htonl(0x7F000001);
    EXPECT_EQ(host_ipv4_to_string(0x7F000001), "127.0.0.1");
    EXPECT_EQ(net_ipv4_to_string(net), "127.0.0.1");
}

TEST(ValueHelpers, KeepByteOrderStraight) {
    EXPECT_EQ(ip_from_host_ipv4(0xC0000207).to_string(), "192.0.2.7");
    EXPECT_EQ(ipv4_from_network(inet_addr("192.0.2.7")).to_string(), "192.0.2.7");
    // The bytes come out in written order, 192 first, whatever the machine's own byte order.
    const auto b = ipv4_bytes(ipv4_from_host(0xC0000207));
    EXPECT_EQ(b[0], 192);
    const std::uint8_t raw[16]{0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    EXPECT_EQ(ipv6_from_bytes(raw).to_string(), "fe80::9");
    EXPECT_EQ(ipv6_bytes(ipv6_from_bytes(raw))[15], 9);
}

}  // namespace
