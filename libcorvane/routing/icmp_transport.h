#pragma once
// The seam between the ICMP pinger and the system: one echo request out, one
// outcome back. The real transport uses ICMP sockets; tests substitute their
// own to produce timeouts, unreachable networks and odd reply statuses.

#include <boost/system/error_code.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "libcorvane/api/records.h"
#include "libcorvane/icmp/icmp_echo.h"

namespace libcorvane {

struct IcmpEchoReply {
    IcmpStatus status = IcmpStatus::kSuccess;
    std::uint32_t round_trip_ms = 0;
};

struct IcmpEchoRequest {
    // Family 0 (or an all-zero address) leaves the source to the system.
    CORVANE_HOST_ADDRESS source{};
    std::uint32_t source_scope = 0;
    CORVANE_HOST_ADDRESS destination{};
    std::span<const std::uint8_t> payload;
    std::chrono::milliseconds timeout{1000};
};

// Owned by one IcmpPinger and used for one echo, on the pinger's io_context.
class IcmpTransport {
public:
    // Called once per accepted echo: a failed wait, or the reply (none when
    // nothing came back before the timeout).
    using Completion = std::function<void(const boost::system::error_code& wait_error,
                                          std::optional<IcmpEchoReply> reply)>;

    virtual ~IcmpTransport() = default;

    // Opens the transport for family 4 or 6.
    virtual boost::system::error_code open(int family) = 0;

    // Sends the echo. On an error nothing is pending and `done` is dropped.
    virtual boost::system::error_code send_echo(const IcmpEchoRequest& request,
                                                Completion done) = 0;
};

}  // namespace libcorvane
