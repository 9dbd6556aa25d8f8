#include "libcorvane/routing/icmp_pinger.h"

#include <arpa/inet.h>

#include <boost/asio/error.hpp>

#include <cstring>
#include <limits>
#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/routing/socket_icmp_transport.h"

namespace libcorvane {
namespace {

int code_of(IcmpStatus status) noexcept {
    switch (status) {
    case IcmpStatus::kSuccess:
        return kSuccess;
    case IcmpStatus::kDestinationNetUnreachable:
        return kNetworkUnreachable;
    case IcmpStatus::kTimedOut:
    case IcmpStatus::kTtlExpiredInTransit:
    case IcmpStatus::kTtlExpiredInReassembly:
        return kTimeout;
    default:
        return kUnderlyingLibrary;
    }
}

Ping ping_of(std::uint32_t round_trip_ms) noexcept {
    return round_trip_ms > static_cast<std::uint32_t>(std::numeric_limits<Ping>::max())
               ? std::numeric_limits<Ping>::max()
               : static_cast<Ping>(round_trip_ms);
}

}  // namespace

IcmpPinger::IcmpPinger(boost::asio::io_context& io, std::unique_ptr<IcmpTransport> transport,
                       std::chrono::milliseconds echo_timeout)
    : io_(io), transport_(std::move(transport)), echo_timeout_(echo_timeout) {
    if (!transport_) {
        transport_ = std::make_unique<SocketIcmpTransport>(io_);
    }
}

int IcmpPinger::start(std::shared_ptr<IcmpPinger> self,
                      const std::shared_ptr<NetworkInterface>& interface,
                      const CORVANE_HOST_ADDRESS* target, Completion done) {
    if (opened_) {
        log_error("ICMP-pinger has been already started");
        return kAlreadyInProgress;
    }
    if (target == nullptr || (target->family != 4 && target->family != 6)) {
        return kBadIpVersion;
    }
    const int family = target->family == 4 ? 4 : 6;
    if (const auto ec = transport_->open(family)) {
        log_error("Cannot create ICMP-ping: error %u", static_cast<unsigned>(ec.value()));
        return kUnderlyingLibrary;
    }
    opened_ = true;

    IcmpEchoRequest request;
    request.destination = *target;
    request.source.family = static_cast<std::uint8_t>(family);
    if (interface) {
        if (family == 4) {
            // The interface keeps network order; host addresses keep host order.
            request.source.ipv4 = ntohl(interface->ipv4);
        } else {
            std::memcpy(request.source.ipv6, interface->ipv6.data(), 16);
            // Linux needs the scope to bind a link-local source.
            request.source_scope = interface->ipv6_scope;
        }
    }
    request.payload = {reinterpret_cast<const std::uint8_t*>(PING_PAYLOAD), kPingPayloadSize};
    request.timeout = echo_timeout_;

    auto handler = [self, done = std::move(done)](const boost::system::error_code& wait_error,
                                                  std::optional<IcmpEchoReply> reply) {
        on_event(self, done, wait_error, reply);
    };
    if (const auto ec = transport_->send_echo(request, std::move(handler))) {
        if (ec == boost::asio::error::network_unreachable) {
            return kNetworkUnreachable;
        }
        log_error_string("Cannot send ICMP-echo: error " + std::to_string(ec.value()));
        return kUnderlyingLibrary;
    }
    return kSuccess;
}

void IcmpPinger::on_event(const std::shared_ptr<IcmpPinger>& self, const Completion& done,
                          const boost::system::error_code& wait_error,
                          std::optional<IcmpEchoReply> reply) {
    if (wait_error) {
        log_error_string("Cannot wait for ICMP-event: " + wait_error.message());
        done(kUnderlyingLibrary, kNoReplyPing);
        return;
    }
    if (!reply) {
        done(kTimeout, kNoReplyPing);
        return;
    }
    done(code_of(reply->status), ping_of(reply->round_trip_ms));
}

}  // namespace libcorvane
