// The bridge ping messages: datagram bytes, ping numbering and the checks of
// replies, against byte vectors written out by hand.

#include "libcorvane/routing/bridge_ping.h"

#include <gtest/gtest.h>

#include <vector>

#include "libcorvane/tunnel/message_buffer.h"

namespace libcorvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes udp_ping(std::uint32_t number) {
    MessageBuffer out;
    EXPECT_TRUE(write_udp_ping(out, number).ok());
    return {out.data(), out.data() + out.size()};
}

TEST(BridgePingMessages, UdpPingCarriesTheNumberInMinimalForm) {
    const struct {
        std::uint32_t number;
        Bytes bytes;
    } cases[] = {
        {1, {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x01, 0x01}},
        {255, {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x01, 0xFF}},
        {256, {0x01, 0x09, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x02, 0x00, 0x01}},
        {0x010000, {0x01, 0x0A, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x03, 0x00, 0x00, 0x01}},
        {0xFFFFFFFF, {0x01, 0x0B, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(udp_ping(c.number), c.bytes) << c.number;
    }
}

TEST(BridgePingMessages, TheWholeUdpPingFitsTheExchangeBuffer) {
    std::uint8_t storage[kBridgePingBufferSize];
    MessageBuffer out = MessageBuffer::wrap(storage, sizeof storage);
    ASSERT_TRUE(write_udp_ping(out, 0xFFFFFFFF).ok());
    EXPECT_EQ(out.size(), 15u);
}

TEST(BridgePingMessages, PingNumbersSkipZeroWhenTheCounterWraps) {
    set_udp_ping_counter_for_testing(254);
    EXPECT_EQ(next_udp_ping_number(), 255u);
    EXPECT_EQ(next_udp_ping_number(), 256u);

    set_udp_ping_counter_for_testing(0xFFFFFFFE);
    EXPECT_EQ(next_udp_ping_number(), 0xFFFFFFFFu);
    // The wrap: the ping uses 1 while the counter stays at 0, so the next is 1 again.
    EXPECT_EQ(next_udp_ping_number(), 1u);
    EXPECT_EQ(next_udp_ping_number(), 1u);
    EXPECT_EQ(next_udp_ping_number(), 2u);
}

TEST(BridgePingMessages, UdpReplyChecks) {
    const struct {
        const char* name;
        Bytes reply;
        UdpPongCheck expected;
        std::uint32_t number;
    } cases[] = {
        {"pong", {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x01, 0x07}, UdpPongCheck::kValid, 7},
        {"extra fields first",
         {0x01, 0x0D, 0x00, 0x00, 0x05, 0x09, 0x01, 0xAA, 0x05, 0x1E, 0x01, 0x07, 0x05, 0x01, 0x01, 0x02, 0x00},
         UdpPongCheck::kValid,
         7},
        {"bytes after the body are ignored",
         {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x01, 0x07, 0xEE, 0xEE},
         UdpPongCheck::kValid,
         7},
        {"number wider than four bytes reads its first four",
         {0x01, 0x0C, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x05, 0x07, 0x00, 0x00, 0x00, 0x01},
         UdpPongCheck::kValid,
         7},
        {"first occurrence counts",
         {0x01, 0x0C, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x01, 0x07},
         UdpPongCheck::kNotPong,
         0},
        {"no number", {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02}, UdpPongCheck::kNoNumber, 0},
        {"other number", {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x01, 0x08},
         UdpPongCheck::kWrongNumber, 8},
        {"a ping", {0x01, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01, 0x05, 0x1E, 0x01, 0x07}, UdpPongCheck::kNotPong, 0},
        {"version 2", {0x02, 0x08, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x01, 0x07}, UdpPongCheck::kNotPong,
         0},
        {"body cut short", {0x01, 0x0C, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02, 0x05, 0x1E, 0x01, 0x07},
         UdpPongCheck::kNotPong, 0},
        {"three bytes", {0x01, 0x00, 0x00}, UdpPongCheck::kNotPong, 0},
        {"empty", {}, UdpPongCheck::kNotPong, 0},
    };
    for (const auto& c : cases) {
        std::uint32_t number = 0;
        EXPECT_EQ(check_udp_pong(c.reply, 7, number), c.expected) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
    }
}

TEST(BridgePingMessages, TcpPongMustArriveWhole) {
    const Bytes pong = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02};
    EXPECT_TRUE(is_tcp_pong(pong));
    EXPECT_FALSE(is_tcp_pong(Bytes(pong.begin(), pong.end() - 1)));
    Bytes longer = pong;
    longer.push_back(0);
    EXPECT_FALSE(is_tcp_pong(longer));
    EXPECT_FALSE(is_tcp_pong(Bytes{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01}));
}

TEST(BridgePingMessages, DurationsTruncateAndSaturate) {
    using namespace std::chrono;
    EXPECT_EQ(to_ping(nanoseconds(999'999)), 0);
    EXPECT_EQ(to_ping(microseconds(1'999)), 1);
    EXPECT_EQ(to_ping(hours(24 * 30)), 2147483647);
    EXPECT_EQ(to_ping(-hours(24 * 30)), -2147483647 - 1);
}

TEST(BridgePingMessages, ProtocolTexts) {
    const struct {
        std::uint32_t protocol;
        std::uint8_t version;
        const char* text;
    } cases[] = {
        {kPingProtocolIcmp, 4, "ICMP4"}, {kPingProtocolTcp, 4, "TCP4"}, {kPingProtocolUdp, 4, "UDP4"},
        {kPingProtocolIcmp, 6, "ICMP6"}, {kPingProtocolTcp, 6, "TCP6"}, {kPingProtocolUdp, 6, "UDP6"},
        {3, 4, ""},                      {kPingProtocolTcp, 5, ""},     {0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(ping_protocol_text(c.protocol, c.version), c.text);
    }
}

}  // namespace
}  // namespace libcorvane
