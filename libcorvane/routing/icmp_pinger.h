#pragma once
// One ICMP echo to a target from a local interface, reported once as an
// error code and a round trip.
//
// Thread: the host's io_context thread; start, the reply handling and the
// completion all run there. Always owned by std::shared_ptr.

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <functional>
#include <memory>

#include "libcorvane/api/records.h"
#include "libcorvane/catalog/ping.h"
#include "libcorvane/routing/icmp_transport.h"
#include "libcorvane/routing/network_interface.h"

namespace libcorvane {

// The echo data: 32 bytes, no terminator.
inline constexpr char PING_PAYLOAD[] = "abcdefghijklmnopqrstuvwabcdefghi";
inline constexpr std::size_t kPingPayloadSize = sizeof(PING_PAYLOAD) - 1;

class IcmpPinger {
public:
    // Codes: 0 reply, 49 network unreachable, 13 timed out or TTL expired,
    // 9 any other status or a failed wait.
    using Completion = std::function<void(int code, Ping round_trip)>;

    static constexpr std::chrono::milliseconds kEchoTimeout{1000};
    // Reported with 13 and 9 when no round trip could be read.
    static constexpr Ping kNoReplyPing = 1000;

    // Uses ICMP sockets unless a transport is given.
    explicit IcmpPinger(boost::asio::io_context& io,
                        std::unique_ptr<IcmpTransport> transport = nullptr,
                        std::chrono::milliseconds echo_timeout = kEchoTimeout);

    IcmpPinger(const IcmpPinger&) = delete;
    IcmpPinger& operator=(const IcmpPinger&) = delete;

    // Returns 0 when the echo is under way; `done` is then called exactly
    // once. Any other code means `done` is never called.
    [[nodiscard]] int start(std::shared_ptr<IcmpPinger> self, const std::shared_ptr<NetworkInterface>& interface,
                            const CORVANE_HOST_ADDRESS* target, Completion done);

private:
    static void on_event(const std::shared_ptr<IcmpPinger>& self, const Completion& done,
                         const boost::system::error_code& wait_error,
                         std::optional<IcmpEchoReply> reply);

    boost::asio::io_context& io_;
    std::unique_ptr<IcmpTransport> transport_;
    std::chrono::milliseconds echo_timeout_;
    bool opened_ = false;
};

}  // namespace libcorvane
