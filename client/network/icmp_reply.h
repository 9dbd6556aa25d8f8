#pragma once
// The reply buffer of one ICMP echo request, as IcmpPinger hands it to
// echoSendCompleted listeners: a count of replies (0 or 1) and the reply,
// with the address that answered (the target, or the router that reported
// an error) and the status in the system's echo vocabulary.

#include <QHostAddress>

#include <cstdint>
#include <optional>

#include "libcorvane/api/records.h"
#include "libcorvane/icmp/icmp_echo.h"

namespace corvane {

struct IcmpEchoReplyRecord {
    CORVANE_HOST_ADDRESS address{};
    libcorvane::IcmpStatus status = libcorvane::IcmpStatus::kSuccess;
    std::uint32_t round_trip_ms = 0;
};

struct IcmpReplyBuffer {
    std::uint32_t count = 0;
    IcmpEchoReplyRecord reply;
};

// Size of the buffer each request carries (room for the record and slack).
inline constexpr unsigned kIcmpReplyBufferSize = 96;
static_assert(sizeof(IcmpReplyBuffer) <= kIcmpReplyBufferSize);

// The first reply in a buffer, or none when the buffer holds no reply or is
// too small to be one.
std::optional<IcmpEchoReplyRecord> parse_icmp_reply(const void* data, unsigned size);

// The replying address as Qt's address; null when the system gave none.
QHostAddress replying_address(const IcmpEchoReplyRecord& reply);

}  // namespace corvane
