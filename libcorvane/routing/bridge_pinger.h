#pragma once
// Measures the round trip from one local network interface to one bridge with
// up to six sub-pingers at once: ICMP echo, TCP and UDP bridge pings, each
// over IPv4 and IPv6, as the ping-protocol settings choose. Every value goes
// to both result callbacks (slot 0 first); once nothing of the pinger is in
// flight the finished callback runs.
//
// Thread: the host's io_context thread; start, every completion and every
// callback run there. Always owned by std::shared_ptr (std::make_shared) and
// used once: configure, start, wait for the finished callback. Handlers hold
// strong references, so a started pinger lives until its last one completes.

#include <boost/asio/io_context.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/bridge_server.h"
#include "libcorvane/routing/icmp_transport.h"
#include "libcorvane/routing/network_interface.h"
#include "libcorvane/catalog/ping.h"

namespace libcorvane {

// Timings and the ICMP seam of the pingers an owner makes; tests shorten the
// intervals and substitute the ICMP transport.
struct BridgePingerSettings {
    // A TCP or UDP ping connection lives pings_per_connection times this.
    std::chrono::milliseconds deadline_unit{1000};
    std::chrono::milliseconds icmp_timeout{1000};
    // Empty: ICMP sockets.
    std::function<std::unique_ptr<IcmpTransport>(boost::asio::io_context&)> icmp_transport;

    static std::shared_ptr<const BridgePingerSettings> defaults();
};

class BridgePinger : public std::enable_shared_from_this<BridgePinger> {
public:
    // Base of the owner's data that every pinger of one owner shares.
    class UserData {
    public:
        virtual ~UserData();
    };

    using ResultCallback = void (*)(BridgePinger* pinger, std::uint32_t protocol, std::uint8_t ip_version,
                                    Ping value);
    using FinishedCallback = void (*)(BridgePinger* pinger);

    // At or above this value a result does not count as an answer.
    static constexpr Ping kFastResultLimit = 1000;

    BridgePinger(boost::asio::io_context& io, std::shared_ptr<BridgeServer> bridge,
                 std::shared_ptr<NetworkInterface> interface);
    BridgePinger(const BridgePinger&) = delete;
    BridgePinger& operator=(const BridgePinger&) = delete;

    // Starts the sub-pingers. Success means at least one runs and the
    // finished callback will come; an error means nothing is in flight and
    // no callback comes. Slot 1 and the finished callback must be set first.
    Error start();

    // Result slot 0: sets answered_fast for a value below 1000 ms.
    static void mark_fast_result(BridgePinger* pinger, std::uint32_t protocol, std::uint8_t ip_version,
                                 Ping value);

    boost::asio::io_context& io() const noexcept { return io_; }
    const std::shared_ptr<BridgeServer>& bridge() const noexcept { return bridge_; }
    const std::shared_ptr<NetworkInterface>& interface() const noexcept { return interface_; }

    // Used by the pinger's own connections.
    void report(std::uint32_t protocol, std::uint8_t ip_version, Ping value);
    void finish_if_idle();

    // Pings sent one after another on one TCP or UDP connection; also that
    // connection's lifetime in deadline units.
    std::uint8_t pings_per_connection = 1;
    // Asynchronous operations of this pinger and its connections in flight.
    std::uint8_t pending = 0;
    bool answered_fast = false;
    // The next pinger of an owner's chain.
    std::shared_ptr<BridgePinger> next;
    std::shared_ptr<UserData> user_data;
    std::array<ResultCallback, 2> result_callbacks{&BridgePinger::mark_fast_result, nullptr};
    FinishedCallback finished_callback = nullptr;
    std::shared_ptr<const BridgePingerSettings> settings = BridgePingerSettings::defaults();

private:
    [[nodiscard]] int ping_using_icmp(const CORVANE_HOST_ADDRESS* target);
    Error ping_using_tcp(const CORVANE_HOST_ADDRESS* target);
    Error ping_using_udp(const CORVANE_HOST_ADDRESS* target);

    boost::asio::io_context& io_;
    std::shared_ptr<BridgeServer> bridge_;
    std::shared_ptr<NetworkInterface> interface_;
};

}  // namespace libcorvane
