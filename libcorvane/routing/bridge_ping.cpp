/*
 * Numbers and encodes the UDP ping, and decides whether the bytes a bridge sent back answer a TCP
 * or UDP ping. BridgePingerConnection takes a number here, writes the ping with it and passes the
 * same number back in when the reply arrives. The counter is plain process-wide state without a
 * lock, so numbering must stay on one thread.
 */
#include "libcorvane/routing/bridge_ping.h"

#include <algorithm>

#include "libcorvane/tunnel/field_reader.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/tunnel_format.h"
#include "libcorvane/tunnel/tunnel_messages.h"

namespace libcorvane {
namespace {

// Shared by every UDP ping connection of the process; the host I/O thread is
// the only one that numbers pings.
std::uint32_t g_udp_ping_counter = 0;

}  // namespace

const char* ping_protocol_text(std::uint32_t protocol, std::uint8_t ip_version) noexcept {
    if (ip_version == 4) {
        switch (protocol) {
        case kPingProtocolIcmp: return "ICMP4";
        case kPingProtocolTcp: return "TCP4";
        case kPingProtocolUdp: return "UDP4";
        default: return "";
        }
    }
    if (ip_version == 6) {
        switch (protocol) {
        case kPingProtocolIcmp: return "ICMP6";
        case kPingProtocolTcp: return "TCP6";
        case kPingProtocolUdp: return "UDP6";
        default: return "";
        }
    }
    return "";
}

std::uint32_t next_udp_ping_number() noexcept {
    // Number 0 is kept out because BridgePingerConnection uses it to mark a TCP ping. From
    // 0xFFFFFFFF the counter goes to 0 and this call returns 1; the next call counts up to 1 and
    // returns 1 again.
    ++g_udp_ping_counter;
    return g_udp_ping_counter == 0 ? 1 : g_udp_ping_counter;
}

void set_udp_ping_counter_for_testing(std::uint32_t value) noexcept {
    g_udp_ping_counter = value;
}

Error write_udp_ping(MessageBuffer& out, std::uint32_t packet_number) noexcept {
    const WriteResult result = write_udp_bridge_ping(out, packet_number);
    return result.ok() ? Error() : Error(result.failed);
}

bool is_tcp_pong(std::span<const std::uint8_t> reply) noexcept {
    return reply.size() == kTcpBridgePong.size() &&
           std::equal(reply.begin(), reply.end(), kTcpBridgePong.begin());
}

UdpPongCheck check_udp_pong(std::span<const std::uint8_t> reply, std::uint32_t expected,
                            std::uint32_t& number) noexcept {
    const auto message_id = find_uint<std::uint32_t>(reply, kFieldMessageId);
    if (!message_id || *message_id != kMessageBridgePong) {
        return UdpPongCheck::kNotPong;
    }
    const auto reply_number = find_uint<std::uint32_t>(reply, kFieldPingNumber);
    if (!reply_number) {
        return UdpPongCheck::kNoNumber;
    }
    // Written before the comparison so that the caller can log a wrong number too; the two earlier
    // returns leave it untouched.
    number = *reply_number;
    return number == expected ? UdpPongCheck::kValid : UdpPongCheck::kWrongNumber;
}

}  // namespace libcorvane
