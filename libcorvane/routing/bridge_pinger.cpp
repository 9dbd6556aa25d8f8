/*
 * Starts the sub-pingers that the settings and the bridge's addresses allow, and funnels their
 * results to the owner's callbacks. Once started, sub-pingers share little but the pending count,
 * which goes up when an operation is put in flight and down when it completes. Values pass through
 * report, and completions end in finish_if_idle, which tells the owner when the count is back at
 * 0. A sub-pinger that cannot start costs only its own results; once a usable address is found,
 * start fails only if none came up.
 */
#include "libcorvane/routing/bridge_pinger.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "libcorvane/api/log.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/routing/bridge_ping.h"
#include "libcorvane/routing/bridge_pinger_connection.h"
#include "libcorvane/routing/icmp_pinger.h"

namespace libcorvane {

std::shared_ptr<const BridgePingerSettings> BridgePingerSettings::defaults() {
    // Built on first use and shared from then on; it is const, so no pinger can change the timings
    // of another through it.
    static const auto settings = std::make_shared<const BridgePingerSettings>();
    return settings;
}

BridgePinger::UserData::~UserData() = default;

BridgePinger::BridgePinger(boost::asio::io_context& io, std::shared_ptr<BridgeServer> bridge,
                           std::shared_ptr<NetworkInterface> interface)
    : io_(io), bridge_(std::move(bridge)), interface_(std::move(interface)) {}

void BridgePinger::mark_fast_result(BridgePinger* pinger, std::uint32_t, std::uint8_t, Ping value) {
    // A value of 999 sets the flag and 1000 does not. Nothing here clears it, so one fast answer
    // marks the pinger however slow the other results are.
    if (value < kFastResultLimit) {
        pinger->answered_fast = true;
    }
}

void BridgePinger::report(std::uint32_t protocol, std::uint8_t ip_version, Ping value) {
    // The try block sits inside the loop, so slot 1 still gets the value when slot 0 throws.
    for (const ResultCallback callback : result_callbacks) {
        if (callback == nullptr) {
            continue;
        }
        // A throwing owner must not unwind through the host's io_context.
        try {
            callback(this, protocol, ip_version, value);
        } catch (const std::exception& e) {
            log_error("[BridgePinger] Cannot process result: %s", e.what());
        }
    }
}

void BridgePinger::finish_if_idle() {
    // Handlers lower pending first and call this last, after launching any follow-up operation, so
    // 0 here means that no further handler is due.
    if (pending != 0 || finished_callback == nullptr) {
        return;
    }
    try {
        finished_callback(this);
    } catch (const std::exception& e) {
        log_error("[BridgePinger] Cannot process end of pinging: %s", e.what());
    }
}

Error BridgePinger::start() {
    if (!bridge_) {
        return Error("Bridge is undefined");
    }
    const auto network = LowerPingProtocols::effective();
    const auto transport = UpperPingProtocols::effective();

    CORVANE_HOST_ADDRESS ipv4_target{};
    CORVANE_HOST_ADDRESS ipv6_target{};
    const bool has_ipv4 = (network == LowerPingProtocols::kIpv4 || network == LowerPingProtocols::kIpv4AndIpv6) &&
                          bridge_->ipv4 != 0;
    // IPv6 is pinged only under the combined setting, and an address of 16 zero bytes counts as
    // absent, like ipv4 == 0 above.
    const bool has_ipv6 = network == LowerPingProtocols::kIpv4AndIpv6 &&
                          std::any_of(bridge_->ipv6.begin(), bridge_->ipv6.end(), [](std::uint8_t b) { return b != 0; });
    if (has_ipv4) {
        ipv4_target.family = 4;
        ipv4_target.ipv4 = bridge_->ipv4;
    }
    if (has_ipv6) {
        ipv6_target.family = 6;
        std::copy(bridge_->ipv6.begin(), bridge_->ipv6.end(), ipv6_target.ipv6);
    }
    if (!has_ipv4 && !has_ipv6) {
        return Error("Bridge has no an IP address");
    }

    int started = 0;
    if (transport == UpperPingProtocols::kIcmp) {
        if (has_ipv4) {
            if (const int code = ping_using_icmp(&ipv4_target); code == kSuccess) {
                ++started;
            } else {
                log_error("Cannot start ICMP/IPv4 pinger: %s", error_text(code));
            }
        }
        if (has_ipv6) {
            if (const int code = ping_using_icmp(&ipv6_target); code == kSuccess) {
                ++started;
            } else if (code != kNetworkUnreachable) {
                log_error("Cannot start ICMP/IPv6 pinger: %s", error_text(code));
            }
        }
    }
    if (transport == UpperPingProtocols::kTcp || transport == UpperPingProtocols::kTcpAndUdp) {
        if (has_ipv4) {
            if (const Error e = ping_using_tcp(&ipv4_target); e.ok()) {
                ++started;
            } else {
                log_error("Cannot start TCP/IPv4 pinger: %s", e.message());
            }
        }
        // A missing IPv6 path is common and not worth a line.
        if (has_ipv6 && ping_using_tcp(&ipv6_target).ok()) {
            ++started;
        }
    }
    if (transport == UpperPingProtocols::kUdp || transport == UpperPingProtocols::kTcpAndUdp) {
        if (has_ipv4) {
            if (const Error e = ping_using_udp(&ipv4_target); e.ok()) {
                ++started;
            } else {
                log_error("Cannot start UDP/IPv4 pinger: %s", e.message());
            }
        }
        if (has_ipv6) {
            if (const Error e = ping_using_udp(&ipv6_target); e.ok()) {
                // Error is compared by its text here, so this literal must stay equal to the one
                // start_udp returns; if either changes, hosts without an IPv6 path get an error
                // line for each pinger.
                ++started;
            } else if (std::string_view(e.message()) != "Network unreachable") {
                log_error("Cannot start UDP/IPv6 pinger: %s", e.message());
            }
        }
    }
    if (started == 0) {
        return Error("No one sub-pinger started");
    }
    return {};
}

int BridgePinger::ping_using_icmp(const CORVANE_HOST_ADDRESS* target) {
    try {
        std::unique_ptr<IcmpTransport> transport;
        if (settings->icmp_transport) {
            transport = settings->icmp_transport(io_);
        }
        auto pinger = std::make_shared<IcmpPinger>(io_, std::move(transport), settings->icmp_timeout);
        const std::uint8_t ip_version = target->family;
        const int code = pinger->start(pinger, interface_, target,
                                       [self = shared_from_this(), ip_version](int result, Ping value) {
                                           --self->pending;
                                           // A failed echo never reads as a usable round trip, whatever
                                           // time the error reply took.
                                           if (result != kSuccess) {
                                               // A failure after 12 ms is reported as 1000, which
                                               // mark_fast_result ignores; one after 1500 ms stays
                                               // 1500.
                                               value = std::max(value, kFastResultLimit);
                                           }
                                           self->report(kPingProtocolIcmp, ip_version, value);
                                           self->finish_if_idle();
                                       });
        if (code == kSuccess) {
            // The callback above takes this count off again. It is added only after a successful
            // start, so a sub-pinger that never ran does not hold back the finished callback.
            ++pending;
        }
        return code;
    } catch (const std::exception& e) {
        log_error("[BridgePinger] Cannot create ICMP-pinger: %s", e.what());
        return kException;
    }
}

// Only this local pointer holds the connection until its handlers take their own, so a start that
// fails before arming anything destroys it on return, which closes its socket. Exceptions, such as
// the one shared_from_this throws on a pinger no shared_ptr owns, become the returned Error.
Error BridgePinger::ping_using_tcp(const CORVANE_HOST_ADDRESS* target) {
    try {
        auto connection = std::make_shared<BridgePingerConnection>(shared_from_this(), kPingProtocolTcp, target->family);
        return connection->start_tcp(*target);
    } catch (const std::exception& e) {
        return Error(std::string(e.what()));
    }
}

Error BridgePinger::ping_using_udp(const CORVANE_HOST_ADDRESS* target) {
    try {
        auto connection = std::make_shared<BridgePingerConnection>(shared_from_this(), kPingProtocolUdp, target->family);
        return connection->start_udp(*target);
    } catch (const std::exception& e) {
        return Error(std::string(e.what()));
    }
}

}  // namespace libcorvane
