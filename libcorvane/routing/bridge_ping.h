#pragma once
// What every bridge ping of the system shares: the protocol codes reported
// with each value, their texts, the process-wide UDP ping numbers, and the
// checks of the bridges' replies. Bytes only; sockets live in the pinger.
//
// TCP ping and pong are fixed 8-byte messages (tunnel_format.h). The UDP ping
// is a tunnel message with field 1 = 1 and field 30 = its number; the pong
// carries field 1 = 2 and the same number in field 30.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/ping.h"

namespace libcorvane {

class MessageBuffer;

// Protocol codes in result callbacks and logs.
inline constexpr std::uint32_t kPingProtocolIcmp = 1;
inline constexpr std::uint32_t kPingProtocolTcp = 2;
inline constexpr std::uint32_t kPingProtocolUdp = 4;

// Room for a whole UDP ping and for the part of a reply that is read.
inline constexpr std::size_t kBridgePingBufferSize = 24;

// A measured duration as a Ping: truncated to whole milliseconds and
// saturated, so a huge or negative duration never wraps into a plausible value.
constexpr Ping to_ping(std::chrono::nanoseconds duration) noexcept {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    if (ms < std::numeric_limits<Ping>::min()) {
        return std::numeric_limits<Ping>::min();
    }
    if (ms > std::numeric_limits<Ping>::max()) {
        return std::numeric_limits<Ping>::max();
    }
    return static_cast<Ping>(ms);
}

// "ICMP4", "TCP4", "UDP4", "ICMP6", "TCP6", "UDP6"; "" for any other pair.
const char* ping_protocol_text(std::uint32_t protocol, std::uint8_t ip_version) noexcept;

// The next number of the process-wide UDP ping counter: never 0. After the
// counter wraps to 0 the ping uses 1 and the counter stays at 0. Host I/O
// thread only.
std::uint32_t next_udp_ping_number() noexcept;
// Tests only: sets the counter as if `value` pings had been numbered.
void set_udp_ping_counter_for_testing(std::uint32_t value) noexcept;

// The whole UDP ping into `out` (emptied first). Errors: "Cannot add message
// ID", "Cannot add packet number".
Error write_udp_ping(MessageBuffer& out, std::uint32_t packet_number) noexcept;

// True only for exactly the 8 bytes of the TCP pong.
bool is_tcp_pong(std::span<const std::uint8_t> reply) noexcept;

enum class UdpPongCheck {
    kValid,
    kNotPong,      // field 1 absent or not 2 (also: not a tunnel message)
    kNoNumber,     // a pong without field 30
    kWrongNumber,  // field 30 differs from the ping's number
};

// Checks a received UDP reply against the ping's number; `number` receives
// the reply's field 30 when present.
UdpPongCheck check_udp_pong(std::span<const std::uint8_t> reply, std::uint32_t expected,
                            std::uint32_t& number) noexcept;

}  // namespace libcorvane
