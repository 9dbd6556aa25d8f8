// Bridge pool: the per-second tick (replacing broken and silent sockets,
// keep-alives, closing a dead tunnel) and the spare-bridge failover.

#include <algorithm>

#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/log.h"
#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/fin_answer_timeout.h"

namespace libcorvane {

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;
constexpr std::int64_t kSocketSilence = 5'999'999'999;   // a socket this quiet is replaced
constexpr std::int64_t kTunnelSilence = 9'999'999'999;   // a tunnel this quiet is closed
constexpr std::int64_t kUdpPayloadSilence = 10 * kSecond;
constexpr std::size_t kKeepAliveReserve = 40;

}  // namespace

bool BridgePool::fin_answer_overdue(std::int64_t now) const noexcept {
    if (!tcp() || (flags_ & kAppSentFin) == 0) {
        return false;
    }
    return now - std::max(app_fin_at_, last_data_at_) >= fin_answer_timeout().count();
}

bool BridgePool::udp_payload_expired(std::int64_t now) const noexcept {
    return udp() && now - last_udp_upstream_at_ >= kUdpPayloadSilence &&
           now - last_udp_downstream_at_ >= kUdpPayloadSilence;
}

void BridgePool::log_held_repeats(bool end) {
    if (!logging_enabled()) {
        return;
    }
    using Log = void (*)(const char*, ...) noexcept;
    struct Held {
        RepeatedLine& line;
        Log log;
        const char* what;
    };
    SocketLogRepeats& socket = *socket_repeats_;
    const Held held_lines[] = {
        {socket.send_failed, &log_error, "Cannot send packet"},
        {socket.not_ready, &log_debug, "Not connected yet, the packet will be sent later"},
        {obsolete_udp_packets_, &log_warning, "Delete obsolete UDP data packet"},
        {upstream_pauses_, &log_debug, "Pause getting data from app"},
        {upstream_resumes_, &log_debug, "Resume getting data from a proxied app"},
        {downstream_delays_, &log_debug, "Schedule receiving data for a socket later"},
        {downstream_continues_, &log_debug, "Continue receiving data for a socket"},
        {retransmission_requests_, &log_debug, "Request to retransmit packets"},
        {pending_overflows_, &log_warning, "Drop packet while bytes already wait for expected packet"},
        {keep_alive_resends_, &log_debug, "Resend all queued packets instead of keep-alive response"},
        {foreign_messages_, &log_warning, "Drop message of another session"},
        {uncarriable_datagrams_, &log_error, "Packet fits no bridge socket, datagram dropped"},
        {enqueue_failures_, &log_error, "Cannot enqueue data packet"},
        {timeout_resends_, &log_debug, "Resend unconfirmed packets, no confirmation in time"},
        {socket.ipv4_retry, &log_debug, "Attempt to use IPv4 for a bridge"},
        {socket.spare_search, &log_debug, "Search for spare bridge to replace a socket"},
        {socket.exclusions_cleared, &log_warning, "Clear ignored bridges to try again"},
        {socket.spare_found, &log_debug, "Found spare route"},
        {socket.spare_missing, &log_warning, "No spare route found, current route will be reused"},
        {socket.closed, &log_debug, "Close replaced socket"},
        {socket.destructed, &log_debug, "Destructed replaced socket"},
        {socket.constructed, &log_debug, "Constructed socket for a spare route"},
        {socket.connecting, &log_debug, "Connect bridge for a spare route"},
        {socket.connect_failed, &log_error, "Cannot connect"},
        {socket.too_long, &log_error, "Datagrams refused as too long for the path"},
    };
    for (const Held& h : held_lines) {
        if (const std::uint64_t held = h.line.take_due(end); held != 0) {
            h.log("[BridgePool #%zu] %s: %llu more since the last one logged", descriptor_, h.what,
                  static_cast<unsigned long long>(held));
        }
    }
}

void BridgePool::tick(std::int64_t now) {
    if (closing()) {
        return;
    }
    for (std::size_t i = 0; i < sockets_.size() && !closing(); ++i) {
        const auto& socket = sockets_[i];
        if (!socket) {
            continue;
        }
        if (socket->broken()) {
            replace_socket(i, now);
        } else if (now - socket->last_activity_at() > kSocketSilence) {
            log_debug("[BridgePool #%zu] Socket %p is inactive %lli seconds", descriptor_,
                      static_cast<void*>(socket.get()),
                      static_cast<long long>((now - socket->last_activity_at()) / kSecond));
            replace_socket(i, now);
        }
    }
    if (closing()) {
        return;
    }
    purge_outbound_packets(now);
    if (udp()) {
        expire_missing_downstream(now);
    }
    report_packet_counts();
    if (logging_enabled()) {
        log_outbound_packets();
        log_held_repeats(false);
    }
    if (now - last_received_at_ > kTunnelSilence) {
        close("No alive bridges");
        return;
    }
    if (fin_held_ && now - std::max(app_fin_at_, last_confirmed_at_) >= fin_answer_timeout().count()) {
        // Data from the destination does not move this bound, only the
        // packets before the FIN getting through: one that no bridge
        // confirms in all this time would hold the stream open for good.
        log_error("[BridgePool #%zu] TCP FIN from app held for %lli seconds, %zu packets before it unconfirmed for "
                  "%lli seconds: reset the connection",
                  descriptor_, static_cast<long long>((now - app_fin_at_) / kSecond), unconfirmed_count_,
                  static_cast<long long>((now - std::max(app_fin_at_, last_confirmed_at_)) / kSecond));
        send_tcp_rst();
        return;
    }
    if (fin_answer_overdue(now)) {
        // The FIN or its answer went missing (each travels once); only the
        // keep-alives were left to hold the connection open.
        log_warning("[BridgePool #%zu] No data, TCP FIN or RST from DS for %lli seconds since app sent TCP FIN",
                    descriptor_, static_cast<long long>((now - std::max(app_fin_at_, last_data_at_)) / kSecond));
        close("No answer to TCP FIN");
        return;
    }
    if (now - last_received_at_ >= kSecond && now - last_sent_at_ >= kSecond) {
        log_debug("[BridgePool #%zu] Send keep-alive request", descriptor_);
        try {
            if (const int rc =
                    send_outbound_packet(create_outbound_packet(kMessageKeepAliveRequest, kKeepAliveReserve, now), now);
                rc != kSuccess) {
                log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot send keep-alive request", error_text(rc));
            }
        } catch (const std::exception& e) {
            log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot send keep-alive request", e.what());
        }
    }
    resend_overdue_packets(now);
    if (closing()) {
        return;
    }
    // However long the timer waits by now, the bound holds.
    static_cast<void>(stuck(now));
    if (unreliable() && !requested_retransmissions_.empty()) {
        // Numbers already delivered are no longer outstanding.
        while (!requested_retransmissions_.empty() &&
               requested_retransmissions_.begin()->first < next_downstream_number_) {
            requested_retransmissions_.erase(requested_retransmissions_.begin());
        }
        if (!requested_retransmissions_.empty()) {
            // The oldest outstanding number holds up delivery the longest.
            const std::uint64_t number = requested_retransmissions_.begin()->first;
            if (const int rc = send_retransmission_request(number, number, now); rc != kSuccess) {
                log_error("[BridgePool #%zu] %s", descriptor_, "Cannot re-request lost TCP packets");
                log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot ensure data sequences integrity",
                          error_text(rc));
            }
        }
    }
    if (udp_payload_expired(now)) {
        close("No UDP payload");
    }
}

int BridgePool::exclude_spare_bridge(std::uint32_t bridge_id) {
    if (std::find(spare_exclusions_.begin(), spare_exclusions_.end(), bridge_id) != spare_exclusions_.end()) {
        return kSuccess;
    }
    try {
        spare_exclusions_.push_back(bridge_id);
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    }
    return kSuccess;
}

void BridgePool::replace_socket(std::size_t slot, std::int64_t now) {
    if (slot >= sockets_.size()) {
        return;
    }
    std::shared_ptr<BridgePoolSocket> old = std::move(sockets_[slot]);
    if (!old) {
        return;
    }
    const std::uint32_t broken_bridge = old->route().first_bridge.value;
    const std::uint8_t old_flags = old->route().route_flags;
    const int kind = old->kind();
    const std::shared_ptr<NetworkInterface> network_interface = old->network_interface();

    if (udp_payload_expired(now)) {
        close("No UDP payload");
    }
    if (closing()) {
        // Closed with the pool, not replaced: the pool's counts are out already.
        old->close();
        return;
    }
    old->close_replaced();
    if (closing()) {
        return;
    }

    InitialRoute route;
    int ip_version = 0;
    SocketLogRepeats& repeats = *socket_repeats_;
    // Each of its lines recurs at every tick while the bridge stays down.
    auto admit = [](RepeatedLine& line, std::uint64_t& held) { return logging_enabled() && line.admit(held); };
    std::uint64_t held = 0;
    if (old->has(BridgePoolSocket::kIpv6)) {
        if (admit(repeats.ipv4_retry, held)) {
            log_debug("[BridgePool #%zu] Attempt to use IPv4 for bridge %u...%s", descriptor_, broken_bridge,
                      RepeatedLine::held_text(held).c_str());
        }
        route = old->route();
        ip_version = 4;
    } else {
        auto fail = [&](const char* what, int rc) {
            log_error("[BridgePool #%zu] %s: %s", descriptor_, what, error_text(rc));
        };
        if (spare_exclusions_.empty()) {
            try {
                spare_exclusions_.reserve(2 * sockets_.size());
            } catch (const std::exception& e) {
                log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot reserve buffer for spare bridges", e.what());
                return;
            }
            for (const auto& socket : sockets_) {
                if (!socket) {
                    continue;
                }
                if (const int rc = exclude_spare_bridge(socket->route().first_bridge.value); rc != kSuccess) {
                    fail("Cannot disallow to use active bridge as spare", rc);
                    return;
                }
            }
        }
        if (const int rc = exclude_spare_bridge(broken_bridge); rc != kSuccess) {
            fail("Cannot disallow to use broken bridge as spare", rc);
            return;
        }

        std::shared_ptr<App> app;
        if (!app_catalogue()) {
            if (logging_enabled()) {
                log_error_string("Applications do not exist");
            }
            return;
        }
        app = find_app(community_server_ ? community_server_->original_app_id : app_->id);
        if (!app) {
            log_error_string("Referenced application was not found");
            return;
        }

        if (admit(repeats.spare_search, held)) {
            log_debug("[BridgePool #%zu] Search for spare bridge to replace socket of bridge #%u...%s", descriptor_,
                      broken_bridge, RepeatedLine::held_text(held).c_str());
        }
        bool found = false;
        for (;;) {
            InitialRoute candidate;
            const int rc = network_->find_spare_bridge(*app, final_server_->id, spare_exclusions_,
                                                       (old_flags & kRouteExpensive) != 0, *network_interface,
                                                       candidate);
            if (rc == kSuccess) {
                if (admit(repeats.spare_found, held)) {
                    const auto bridge = network_->find_bridge_server(candidate.first_bridge);
                    log_debug("[BridgePool #%zu] Found spare route via bridge #%u (%s)%s", descriptor_,
                              candidate.first_bridge.value, bridge ? bridge->address_string().c_str() : "",
                              RepeatedLine::held_text(held).c_str());
                }
                if (const int e = exclude_spare_bridge(candidate.first_bridge.value); e != kSuccess) {
                    fail("Cannot disallow to use found bridge as spare", e);
                    return;
                }
                route = candidate;
                found = true;
                break;
            }
            if (rc != kNotFound) {
                break;
            }
            if (admit(repeats.exclusions_cleared, held)) {
                log_warning("[BridgePool #%zu] Clear ignored bridges to try again...%s", descriptor_,
                            RepeatedLine::held_text(held).c_str());
            }
            if (spare_exclusions_.empty()) {
                break;
            }
            spare_exclusions_.clear();
        }
        if (!found) {
            if (admit(repeats.spare_missing, held)) {
                log_warning("[BridgePool #%zu] No spare route found, current route will be reused...%s", descriptor_,
                            RepeatedLine::held_text(held).c_str());
            }
            route = InitialRoute{BridgeServerID{broken_bridge}, BridgeServerID{0}, 0, 0};
        }
    }

    if (route.first_bridge.value == 0) {
        log_error("[BridgePool #%zu] Spare route does not contain bridges", descriptor_);
        return;
    }
    if (const Error e = create_socket(route, kind, ip_version, network_interface, true); !e.ok()) {
        log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot initiate spare bridge connection", e.message());
    }
}

}  // namespace libcorvane
