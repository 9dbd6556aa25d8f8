// Bridge pool: the data path. Upstream bytes become numbered data packets
// sent over every socket and kept until a bridge confirms them; downstream
// packets are confirmed, deduplicated and, for TCP connections, delivered in
// order; lost packets are asked for again in both directions.

#include <boost/asio/post.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/field_reader.h"
#include "libcorvane/tunnel/tunnel_messages.h"

namespace libcorvane {

namespace {

constexpr std::size_t kConfirmationReserve = 50;
constexpr std::size_t kRetransmissionRequestReserve = 60;

constexpr std::int64_t kConfirmedTcpPacketLife = 999'999'999;   // kept for late confirmations
constexpr std::int64_t kUdpPacketLife = 4'999'999'999;
constexpr std::int64_t kMissingUdpNumberLife = 5'001'000'000;

Ping to_ping(std::int64_t nanoseconds) noexcept {
    const std::int64_t ms = nanoseconds / 1'000'000;
    return static_cast<Ping>(std::clamp<std::int64_t>(ms, std::numeric_limits<Ping>::min(),
                                                      std::numeric_limits<Ping>::max()));
}

void throw_if_failed(const WriteResult& result) {
    if (!result.ok()) {
        throw std::runtime_error(result.failed);
    }
}

}  // namespace

void BridgePool::log_usage(const char* what, std::size_t used, std::size_t reserve) const {
    if (packet_trace_enabled() && reserve != 0 && used * 100 / reserve > 74) {
        log_packet_trace("[BridgePool #%zu] Usage of buffer `%s` is %zu%% (%zu of %zu bytes)", descriptor_, what,
                  used * 100 / reserve, used, reserve);
    }
}

std::shared_ptr<OutboundPacket> BridgePool::create_outbound_packet(std::uint32_t message_id, std::size_t reserve,
                                                                   std::int64_t now, std::size_t* used) {
    auto packet = make_outbound_packet(reserve);
    packet->created_at = now;
    packet->body.resize(reserve);
    MessageBuffer buffer = MessageBuffer::wrap(packet->body.data(), packet->body.size());
    throw_if_failed(write_session_fields(buffer, message_id, session_gid_));
    if (used != nullptr) {
        *used = buffer.size();
    } else {
        packet->body.resize(buffer.size());
    }
    return packet;
}

int BridgePool::send_outbound_packet(const std::shared_ptr<OutboundPacket>& packet, std::int64_t now,
                                     Over over) {
    if (packet->number) {
        if (!packet->queued) {
            unconfirmed_.push_back(packet);
            packet->queued = true;
            if (!packet->confirmed) {
                ++unconfirmed_count_;
                unconfirmed_bytes_ += packet->body.size();
            }
            if (tcp()) {
                const std::int64_t due = now + round_trip_.timeout(0);
                if (retransmit_at_ == 0 || due < retransmit_at_) {
                    retransmit_at_ = due;
                }
            }
        } else if (!packet->confirmed) {
            ++packet->resends;
            if (stuck(now, packet.get())) {
                return kSuccess;
            }
        }
        packet->sent_at = now;
    }
    if (over == Over::kSocketsKeepingUp &&
        std::none_of(sockets_.begin(), sockets_.end(), [](const std::shared_ptr<BridgePoolSocket>& s) {
            return s && !s->lags() && !s->broken() && !s->closed();
        })) {
        over = Over::kEverySocket;
    }
    bool any_socket = false;
    bool any_took = false;
    bool too_long = false;
    for (const auto& socket : sockets_) {
        if (!socket || (over == Over::kUdpSockets && socket->kind() != BridgePoolSocket::kUdp) ||
            (over == Over::kSocketsKeepingUp && socket->lags())) {
            continue;
        }
        try {
            // A UDP socket does not take a packet longer than its datagrams
            // may be; the TCP sockets carry it.
            if (!socket->enqueue(packet)) {
                too_long = true;
                continue;
            }
            any_socket = true;
            if (send_holds_ == 0) {
                socket->activate();
            }
            any_took = true;
        } catch (const std::exception& e) {
            any_socket = true;
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                      "Cannot active sender", e.what());
        }
    }
    if (any_socket && !any_took) {
        log_error("[BridgePool #%zu] %s", descriptor_, "No one socket sent the packet");
        return kNoSocket;
    }
    if (too_long && !any_took && over != Over::kUdpSockets) {
        // Only UDP sockets are left, and a replacement is of the same kind:
        // no socket will ever carry this packet.
        on_uncarriable_packet(*packet);
        return kNoSocket;
    }
    last_sent_at_ = now;
    return kSuccess;
}

void BridgePool::on_uncarriable_packet(const OutboundPacket& packet) {
    const auto number = static_cast<unsigned long long>(packet.number.value_or(0));
    if (udp()) {
        if (std::uint64_t held = 0; logging_enabled() && uncarriable_datagrams_.admit(held)) {
            log_error("[BridgePool #%zu] Packet %llu of %zu bytes fits no bridge socket, datagram dropped%s",
                      descriptor_, number, packet.body.size(), RepeatedLine::held_text(held).c_str());
        }
        return;
    }
    if (reset_scheduled_ || closing()) {
        return;
    }
    log_error("[BridgePool #%zu] Packet %llu of %zu bytes fits no bridge socket, reset the connection", descriptor_,
              number, packet.body.size());
    schedule_reset();
}

bool BridgePool::stuck(std::int64_t now, const OutboundPacket* sent) {
    // Only a connection with UDP sockets, or with UDP routes, has packets
    // that may have to cross a datagram's path.
    if (!cuts_packets() || unconfirmed_count_ == 0) {
        return false;
    }
    // No progress: the stream's oldest unconfirmed packet has been the
    // oldest all this time, and either nothing at all was confirmed
    // meanwhile, or the oldest went often enough that loss alone would
    // hardly have lost every copy. Later packets confirmed do not move the
    // stream on, for the relay hands nothing on past a gap: a path that
    // carries short datagrams but drops full ones confirms the app's short
    // writes and never the stream, while its relay keeps asking for the
    // oldest. Under heavy loss the timer's backoff leaves the oldest few
    // tries in the bound; the others' confirmations then keep it.
    const auto since = [&](const OutboundPacket& p) { return std::max(p.created_at, oldest_unconfirmed_since_); };
    if (sent != nullptr && now - since(*sent) < kStuckPacketAge) {
        return false;  // the oldest has waited no longer than this one
    }
    // The stream gets no further than its oldest packet no relay confirmed.
    const std::shared_ptr<OutboundPacket> packet =
        unconfirmed_.find_first([](const OutboundPacket& p) { return !p.confirmed; });
    if (!packet) {
        return false;
    }
    if (!oldest_unconfirmed_) {
        oldest_unconfirmed_ = packet->number;
    } else if (*oldest_unconfirmed_ != packet->number) {
        oldest_unconfirmed_ = packet->number;  // moved on unseen: count from now
        oldest_unconfirmed_since_ = now;
    }
    if (now - since(*packet) < kStuckPacketAge) {
        return false;
    }
    // A TCP stream that confirms delivers the packet in the end, however
    // slow its path; what goes over UDP meanwhile is extra. It holds the
    // bound off without moving its clock: streams that come and go
    // unconfirmed, or one that stays up and confirms nothing, hold nothing.
    if (tcp_stream_spares_until(now, packet.get()) != 0) {
        return false;
    }
    const bool tried_enough = packet->resends >= kStuckPacketTries;
    if (!tried_enough && now - std::max(packet->created_at, last_confirmed_at_) < kStuckPacketAge) {
        // Later packets cross and the oldest does not: loss, or a path that
        // carries them and not it (nor a relay that has it, its
        // confirmation lost with a stream, asks for it). The timer's tries
        // lie far apart by now: the oldest goes once a wait until it has
        // gone often enough for loss alone to hardly lose every copy.
        if (packet.get() != sent && now - stuck_retry_at_ >= kStuckProbeWait && any_socket_sends()) {
            stuck_retry_at_ = now;
            static_cast<void>(send_outbound_packet(packet, now, Over::kUdpSockets));
        }
        return false;
    }
    // The bound ran out. One more copy, sent now, decides: the timer's
    // tries lie far apart by now, and the path may carry again after an
    // outage shorter than the bound, or a copy over UDP may never have gone
    // while a TCP stream carried. It goes over a socket that sends: while
    // none does, nothing can cross, and the next socket's set-up sends it.
    if (stuck_probe_at_ < since(*packet) + kStuckPacketAge) {
        if (!any_socket_sends()) {
            stuck_probe_due_ = true;
            return false;
        }
        stuck_probe_due_ = false;
        stuck_probe_at_ = now;
        if (sent == nullptr) {
            static_cast<void>(send_outbound_packet(packet, now, Over::kUdpSockets));
        }
        return false;  // `sent`, going now, is that copy
    }
    if (now - stuck_probe_at_ < kStuckProbeWait) {
        return false;
    }
    if (!reset_scheduled_ && !closing()) {
        // Decided once what was read with the request is handed on: a
        // confirmation in the same read shows the packet crossed after all,
        // or, unless the oldest was tried enough, that another did.
        reset_scheduled_ = true;
        boost::asio::post(io_, [self = shared_from_this(), packet, now, tried_enough,
                                progress = last_confirmed_at_] {
            self->reset_scheduled_ = false;
            if (self->closing() || packet->confirmed || (!tried_enough && self->last_confirmed_at_ != progress)) {
                return;
            }
            log_error("[BridgePool #%zu] Packet %llu of %zu bytes sent again %u times in %lli seconds, never "
                      "confirmed: no bridge gets it through, reset the connection",
                      self->descriptor_, static_cast<unsigned long long>(packet->number.value_or(0)),
                      packet->body.size(), packet->resends,
                      static_cast<long long>((now - packet->created_at) / 1'000'000'000));
            self->send_tcp_rst();
        });
    }
    return true;
}

void BridgePool::schedule_reset() {
    if (reset_scheduled_ || closing()) {
        return;
    }
    reset_scheduled_ = true;
    boost::asio::post(io_, [self = shared_from_this()] {
        if (!self->closing()) {
            self->send_tcp_rst();
        }
    });
}

std::size_t BridgePool::payload_limit(std::size_t count) const noexcept {
    if (carried_by_udp_alone()) {
        return kUnreliableChunk;
    }
    if (cuts_packets()) {
        return kUdpRouteChunk;
    }
    return count;
}

// --- the retransmission timer ---

bool BridgePool::has_datagram_socket() const noexcept {
    return std::any_of(sockets_.begin(), sockets_.end(), [](const std::shared_ptr<BridgePoolSocket>& s) {
        return s && s->kind() == BridgePoolSocket::kUdp && !s->broken() && !s->closed();
    });
}

void BridgePool::resend_overdue_packets(std::int64_t now) {
    if (retransmit_at_ == 0 || now < retransmit_at_ || closing()) {
        return;
    }
    if (!tcp() || (routes_.udp_routes == 0 && !unreliable())) {
        // Streams lose nothing.
        retransmit_at_ = 0;
        return;
    }
    if (const std::int64_t spared = tcp_stream_spares_until(now); spared != 0) {
        // Nor does this one while it confirms: a confirmation late behind
        // the stream's queue is not a loss. Looked at again once it may
        // have stalled, or sooner, for the socket may break (the one that
        // replaces it owes every unconfirmed packet anyway).
        retransmit_at_ = std::min(spared, now + round_trip_.timeout(0));
        return;
    }
    if (!has_datagram_socket()) {
        // Looked at again later: the UDP socket that replaces a broken one
        // gets every unconfirmed packet at its set-up, but that copy may be
        // lost too.
        retransmit_at_ = now + round_trip_.timeout(0);
        return;
    }
    retransmit_at_ = 0;
    // Collected first: sending may not change the list while it is walked.
    boost::container::small_vector<std::shared_ptr<OutboundPacket>, 16> due;
    std::int64_t next = 0;
    const auto earliest = [&next](std::int64_t at) {
        if (next == 0 || at < next) {
            next = at;
        }
    };
    unconfirmed_.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
        if (packet->confirmed) {
            return;
        }
        const std::int64_t at = packet->sent_at + round_trip_.timeout(packet->resends);
        if (at <= now) {
            due.push_back(packet);
        } else {
            earliest(at);
        }
    });
    if (!due.empty()) {
        // Until a packet sent once is confirmed, each run of the timer
        // doubles every packet's wait: a round trip that grew past the timer
        // would else be met by resends alone, and never measured.
        round_trip_.back_off();
        if (std::uint64_t held = 0; logging_enabled() && timeout_resends_.admit(held)) {
            log_debug("[BridgePool #%zu] Resend %zu unconfirmed packets from %llu on, no confirmation within %lli ms%s",
                      descriptor_, due.size(), static_cast<unsigned long long>(due.front()->number.value_or(0)),
                      static_cast<long long>(round_trip_.timeout(due.front()->resends) / 1'000'000),
                      RepeatedLine::held_text(held).c_str());
        }
    }
    for (const auto& packet : due) {
        // A packet that no bridge got through in all this time resets the
        // connection (stuck(), once the current read is handed on); the
        // timer runs on meanwhile, for a confirmation may still spare it.
        static_cast<void>(send_outbound_packet(packet, now, Over::kUdpSockets));
        if (closing()) {
            return;
        }
        earliest(now + round_trip_.timeout(packet->resends));
    }
    retransmit_at_ = next;
}

void BridgePool::release_sends() noexcept {
    if (send_holds_ == 0 || --send_holds_ != 0) {
        return;
    }
    for (const auto& socket : sockets_) {
        if (!socket) {
            continue;
        }
        try {
            socket->activate();
        } catch (const std::exception& e) {
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                      "Cannot active sender", e.what());
        }
    }
}

void BridgePool::add_delivery_entries(OutboundPacket& packet) {
    for (const auto& socket : sockets_) {
        if (socket) {
            packet.deliveries.push_back({socket, socket.get(), 0, false});
        }
    }
}

void BridgePool::set_upstream_paused(bool paused) {
    std::uint64_t held = 0;
    if (paused) {
        flags_ |= kUpstreamPaused;
        if (logging_enabled() && upstream_pauses_.admit(held)) {
            log_debug("[BridgePool #%zu] Pause getting data from app%s", descriptor_,
                      RepeatedLine::held_text(held).c_str());
        }
    } else {
        flags_ &= static_cast<std::uint8_t>(~kUpstreamPaused);
        if (logging_enabled() && upstream_resumes_.admit(held)) {
            log_debug("[BridgePool #%zu] Resume getting data from a proxied app%s", descriptor_,
                      RepeatedLine::held_text(held).c_str());
        }
    }
    if (corvane_callback_connection_upstream_buffer_state_changed != nullptr) {
        corvane_callback_connection_upstream_buffer_state_changed(descriptor_, !paused);
    } else if (logging_enabled()) {
        log_warning_string("Callback `corvane_callback_connection_upstream_buffer_state_changed` is not defined");
    }
}

int BridgePool::send_payload(const void* bytes_pointer, std::size_t count) {
    const std::int64_t now = clock_();
    if (udp()) {
        last_udp_upstream_at_ = now;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(bytes_pointer);
    const std::size_t limit = payload_limit(count);
    // The packets of one payload leave together: one gathered write, one
    // batch of datagrams.
    SendHold hold(*this);
    std::size_t offset = 0;
    while (offset < count) {
        if (last_upstream_number_ == std::numeric_limits<std::uint64_t>::max()) {
            return kLifetimeExceeded;
        }
        const std::uint64_t number = ++last_upstream_number_;
        const std::size_t chunk = std::min(limit, count - offset);
        const std::size_t reserve = chunk + kDataPacketOverhead;
        std::size_t used = 0;
        auto packet = create_outbound_packet(kMessageDataPacket, reserve, now, &used);
        MessageBuffer buffer = MessageBuffer::wrap(packet->body.data(), packet->body.size(), used);
        throw_if_failed(write_data_packet_fields(buffer, number, {bytes + offset, chunk}));
        packet->body.resize(buffer.size());
        packet->number = number;
        log_usage("data packet", buffer.size(), reserve);
        add_delivery_entries(*packet);
        log_packet_trace("[BridgePool #%zu] Send new packet %llu from original connection to BS (%zu bytes of payload)",
                  descriptor_, static_cast<unsigned long long>(number), chunk);
        if (const int rc = send_outbound_packet(packet, now); rc != kSuccess) {
            if (std::uint64_t held = 0; logging_enabled() && enqueue_failures_.admit(held)) {
                log_error("[BridgePool #%zu] %s%s", descriptor_, "Cannot enqueue data packet",
                          RepeatedLine::held_text(held).c_str());
            }
            return rc;
        }
        offset += chunk;
    }
    if (upstream_window_full() && tcp() && (flags_ & kUpstreamPaused) == 0) {
        set_upstream_paused(true);
    }
    return kSuccess;
}

void BridgePool::deliver_payload(const std::uint8_t* bytes, std::size_t count, std::int64_t now) {
    if (rst_pending_) {
        return;  // the app has reset the connection
    }
    if (udp()) {
        last_udp_downstream_at_ = now;
    }
    if (corvane_callback_connection_payload_received != nullptr) {
        corvane_callback_connection_payload_received(descriptor_, reinterpret_cast<const char*>(bytes), count);
    } else if (logging_enabled()) {
        log_warning_string("Payload received, but callback `corvane_callback_connection_payload_received` is not "
                           "defined");
    }
}

int BridgePool::on_data_packet(const std::shared_ptr<BridgePoolSocket>& socket, std::span<const std::uint8_t> message,
                               std::int64_t now) {
    // One walk of the message for its three fields.
    static constexpr std::uint32_t kIds[] = {kFieldPacketNumber, kFieldPayload, kFieldConfirmationRequested};
    FieldView fields[3];
    find_fields(message, kIds, fields);
    const FieldView number_field = fields[0];
    const std::uint64_t number = number_field.present() ? read_uint<std::uint64_t>(number_field) : 0;
    const FieldView payload = fields[1];
    void* const s = socket.get();

    if (number != 0 && payload.size != 0) {
        if (number > next_downstream_number_ && number - next_downstream_number_ > kMaxDownstreamGap && tcp()) {
            // No bridge runs that far ahead; keeping or asking for everything
            // in between would cost without bound. Unconfirmed, the packet
            // comes again once the gap has closed.
            log_warning("[BridgePool #%zu] Drop packet %llu from socket %p: too far ahead of expected packet %llu",
                        descriptor_, static_cast<unsigned long long>(number), s,
                        static_cast<unsigned long long>(next_downstream_number_));
            return kSuccess;
        }
        if (tcp()) {
            if (number == next_downstream_number_) {
                log_packet_trace("[BridgePool #%zu] Received new packet %llu from BS via socket %p (%zu bytes)",
                                 descriptor_, static_cast<unsigned long long>(number), s, payload.size);
                deliver_payload(payload.data, payload.size, now);
                ++next_downstream_number_;
                highest_downstream_number_ = std::max(highest_downstream_number_, number);
                while (!closing() && !pending_downstream_.empty() &&
                       pending_downstream_.begin()->first == next_downstream_number_) {
                    auto node = pending_downstream_.extract(pending_downstream_.begin());
                    pending_downstream_bytes_ -= node.mapped().size();
                    log_packet_trace("[BridgePool #%zu] Restore pending downstream packet %llu (left: %zu packets)",
                                     descriptor_, static_cast<unsigned long long>(node.key()),
                                     pending_downstream_.size());
                    deliver_payload(node.mapped().data(), node.mapped().size(), now);
                    ++next_downstream_number_;
                }
                if (!requested_retransmissions_.empty()) {
                    requested_retransmissions_.erase(number);
                }
            } else if (number > next_downstream_number_) {
                if (pending_downstream_.count(number) != 0) {
                    log_packet_trace(
                        "[BridgePool #%zu] Received out-of-order duplicate packet %llu from BS via socket %p",
                        descriptor_, static_cast<unsigned long long>(number), s);
                } else if (const std::size_t limit = pending_downstream_byte_limit();
                           pending_downstream_bytes_ > limit || payload.size > limit - pending_downstream_bytes_) {
                    // Same as a number too far ahead: unconfirmed, so a bridge
                    // sends it again once the gap has closed.
                    if (std::uint64_t held = 0; logging_enabled() && pending_overflows_.admit(held)) {
                        log_warning("[BridgePool #%zu] Drop packet %llu from socket %p: %zu bytes already wait for "
                                    "expected packet %llu%s",
                                    descriptor_, static_cast<unsigned long long>(number), s, pending_downstream_bytes_,
                                    static_cast<unsigned long long>(next_downstream_number_),
                                    RepeatedLine::held_text(held).c_str());
                    }
                    return kSuccess;
                } else {
                    log_packet_trace("[BridgePool #%zu] Store packet %llu from socket %p because expected packet %llu "
                                     "(pending: %zu packets)",
                                     descriptor_, static_cast<unsigned long long>(number), s,
                                     static_cast<unsigned long long>(next_downstream_number_),
                                     pending_downstream_.size() + 1);
                    try {
                        pending_downstream_.emplace(number,
                                                    std::vector<std::uint8_t>(payload.data, payload.data + payload.size));
                        pending_downstream_bytes_ += payload.size;
                        highest_downstream_number_ = std::max(highest_downstream_number_, number);
                    } catch (const std::bad_alloc&) {
                        log_error("[BridgePool #%zu] %s", descriptor_, "Cannot save out-of-order TCP-packet payload");
                        return kNoMemory;
                    } catch (const std::exception& e) {
                        log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot save out-of-order TCP-packet",
                                  e.what());
                        return kException;
                    }
                    const std::uint64_t last_missing = pending_downstream_.begin()->first - 1;
                    if (const int rc = request_retransmission(socket.get(), next_downstream_number_, last_missing, now);
                        rc != kSuccess) {
                        log_error("[BridgePool #%zu] %s", descriptor_, "Cannot send send retransmission request");
                        return rc;
                    }
                }
                if (!requested_retransmissions_.empty()) {
                    requested_retransmissions_.erase(number);
                }
            } else {
                log_packet_trace("[BridgePool #%zu] Received duplicate packet %llu from BS via socket %p", descriptor_,
                          static_cast<unsigned long long>(number), s);
            }
        } else if (number == next_downstream_number_) {
            log_packet_trace("[BridgePool #%zu] Received expected packet %llu from BS via socket %p (%zu bytes)", descriptor_,
                      static_cast<unsigned long long>(number), s, payload.size);
            next_downstream_number_ = number + 1;
            highest_downstream_number_ = number;
            deliver_payload(payload.data, payload.size, now);
        } else if (number > next_downstream_number_) {
            log_packet_trace("[BridgePool #%zu] Received out-of-order packet %llu from BS via socket %p (%zu bytes)",
                             descriptor_, static_cast<unsigned long long>(number), s, payload.size);
            try {
                expire_missing_downstream(now);
                // Only the latest numbers of a long gap can still arrive in time.
                const std::uint64_t from = number - next_downstream_number_ > kMaxMissingUdpNumbers
                                               ? number - kMaxMissingUdpNumbers
                                               : next_downstream_number_;
                downstream_lost_ += from - next_downstream_number_;
                for (std::uint64_t n = from; n < number; ++n) {
                    missing_downstream_.insert_or_assign(n, now);
                }
                while (missing_downstream_.size() > kMaxMissingUdpNumbers) {
                    missing_downstream_.erase(missing_downstream_.begin());
                    ++downstream_lost_;
                }
            } catch (const std::exception& e) {
                log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot remember missing UDP packet number",
                          e.what());
                return kException;
            }
            next_downstream_number_ = number + 1;
            highest_downstream_number_ = number;
            deliver_payload(payload.data, payload.size, now);
        } else if (missing_downstream_.erase(number) != 0) {
            log_packet_trace("[BridgePool #%zu] Received missing packet %llu from BS via socket %p (%zu bytes), left "
                             "%zu missing packets",
                             descriptor_, static_cast<unsigned long long>(number), s, payload.size,
                             missing_downstream_.size());
            deliver_payload(payload.data, payload.size, now);
        } else {
            log_packet_trace("[BridgePool #%zu] Received duplicate packet %llu from BS via socket %p", descriptor_,
                      static_cast<unsigned long long>(number), s);
        }
    }

    const FieldView confirm = fields[2];
    if (confirm.present() && confirm.size > 0 && confirm.data[0] != 0 && !closing()) {
        std::size_t used = 0;
        auto packet = create_outbound_packet(kMessageConfirmation, kConfirmationReserve, now, &used);
        MessageBuffer buffer = MessageBuffer::wrap(packet->body.data(), packet->body.size(), used);
        if (const WriteResult r = write_confirmation_fields(buffer, number); !r.ok()) {
            log_error("[BridgePool #%zu] %s", descriptor_, r.failed);
            return r.code;
        }
        packet->body.resize(buffer.size());
        log_usage("confirmation", buffer.size(), kConfirmationReserve);
        if (const int rc = send_outbound_packet(packet, now, Over::kSocketsKeepingUp); rc != kSuccess) {
            log_error("[BridgePool #%zu] %s", descriptor_, "Cannot send confirmation");
            return rc;
        }
    }
    return kSuccess;
}

int BridgePool::on_confirmation(const std::shared_ptr<BridgePoolSocket>& socket, std::span<const std::uint8_t> message,
                                std::int64_t now) {
    const FieldView field = find_field(message, kFieldConfirmedPacketNumber);
    if (!field.present()) {
        return kBadRemoteData;
    }
    const std::uint64_t number = read_uint<std::uint64_t>(field);
    // The socket's stream moves, also with a packet let go already.
    socket->set_confirmed_at(now);
    const std::shared_ptr<OutboundPacket> packet = unconfirmed_.find(number);
    if (!packet) {
        return kSuccess;
    }
    const Ping rtt = to_ping(now - packet->created_at);
    if (corvane_callback_connection_socket_rtt_measured != nullptr) {
        corvane_callback_connection_socket_rtt_measured(socket, rtt);
    }
    // First confirmation from any socket: the packet has arrived. A socket
    // made after the packet has no delivery entry, yet its confirmation
    // counts all the same, or the count would never come down again.
    const bool first = !packet->confirmed;
    if (first) {
        packet->confirmed = true;
        --unconfirmed_count_;
        unconfirmed_bytes_ -= packet->body.size();
        last_confirmed_at_ = now;
        // The stream moved on if this was its oldest; while the oldest is not
        // known yet (found at the next look), any might have been.
        if (!oldest_unconfirmed_ || *oldest_unconfirmed_ == number) {
            oldest_unconfirmed_.reset();
            oldest_unconfirmed_since_ = now;
        }
        // A packet sent again, also by a socket's set-up, may be confirmed
        // for any of its copies: only one sent once measures its round trip.
        if (packet->resends == 0 && !packet->copied_at_set_up) {
            round_trip_.sample(now - packet->sent_at);
        }
    }
    for (auto& delivery : packet->deliveries) {
        if (delivery.socket_identity == socket.get() && !delivery.socket.expired()) {
            delivery.confirmed = true;
            delivery.rtt_ms = rtt;
        } else if (first && !delivery.confirmed) {
            // A socket that lags far behind owes no copy of what got through
            // (it does not send it): the packet need not wait for it.
            if (const auto lagging = delivery.socket.lock(); lagging && lagging->lags()) {
                delivery.confirmed = true;
            }
        }
    }
    // A socket that is gone or closed (the host may still hold it) will
    // never confirm: it does not hold the packet back.
    bool all_confirmed = std::all_of(packet->deliveries.begin(), packet->deliveries.end(), [](const auto& d) {
        if (d.confirmed) {
            return true;
        }
        const auto delivery_socket = d.socket.lock();
        return !delivery_socket || delivery_socket->closed();
    });
    if (first && !all_confirmed) {
        if (kept_confirmed_bytes_ + packet->body.size() > kPauseBytes) {
            // A window's worth already waits for the confirmations of slower
            // sockets (their streams and the relay's buffers behind them):
            // the rest are let go at their first confirmation. Their copies
            // still go over every socket; a later confirmation finds nothing.
            all_confirmed = true;
        } else {
            kept_confirmed_bytes_ += packet->body.size();
        }
    } else if (!first && all_confirmed) {
        kept_confirmed_bytes_ -= packet->body.size();
    }
    if (packet_trace_enabled()) {
        char line[200];
        int n = std::snprintf(line, sizeof line,
                              "[BridgePool #%zu] Received %s confirmation for outbound packet %zu via socket %p (RTT: "
                              "%d ms)",
                              descriptor_, first ? "first" : "duplicate", static_cast<std::size_t>(number),
                              static_cast<void*>(socket.get()), rtt);
        if (unconfirmed_count_ != 0 && n > 0 && static_cast<std::size_t>(n) < sizeof line) {
            std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), " (left: %zu unconfirmed packets)",
                          unconfirmed_count_);
        }
        log_debug_string(line);
    }
    if (first && corvane_callback_connection_ping_measured != nullptr) {
        corvane_callback_connection_ping_measured(descriptor_, rtt);
    }
    if (all_confirmed) {
        log_packet_trace("[BridgePool #%zu] Delete fully confirmed outbound data packet %llu", descriptor_,
                  static_cast<unsigned long long>(number));
        unconfirmed_.erase(number);
    }
    if ((flags_ & kUpstreamPaused) != 0 && !upstream_window_full()) {
        set_upstream_paused(false);
    }
    if (fin_held_ && unconfirmed_count_ == 0) {
        pass_tcp_fin(now);
    }
    return kSuccess;
}

int BridgePool::on_retransmission_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                          std::span<const std::uint8_t> message, std::int64_t now) {
    if (unconfirmed_count_ == 0) {
        return kSuccess;
    }
    const FieldView first_field = find_field(message, kFieldFirstPacketNumber);
    const FieldView last_field = find_field(message, kFieldLastPacketNumber);
    if (!first_field.present() || !last_field.present()) {
        log_error("[BridgePool #%zu] [Socket %p] %s", descriptor_, static_cast<void*>(socket.get()),
                  !first_field.present() ? "First expected packet number not found"
                                         : "Last expected packet number not found");
        return kIncompletePacket;
    }
    const std::uint64_t first = read_uint<std::uint64_t>(first_field);
    const std::uint64_t last = read_uint<std::uint64_t>(last_field);
    log_debug("[BridgePool #%zu] Received retransmission request from socket %p for packets %llu..%llu", descriptor_,
              static_cast<void*>(socket.get()), static_cast<unsigned long long>(first),
              static_cast<unsigned long long>(last));
    // Collected first: sending may not change the list while it is walked.
    boost::container::small_vector<std::shared_ptr<OutboundPacket>, 32> resend;
    unconfirmed_.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
        if (!packet->confirmed && *packet->number >= first && *packet->number <= last) {
            resend.push_back(packet);
        }
    });
    for (const auto& packet : resend) {
        log_packet_trace("[BridgePool #%zu] Add packet %llu to the retransmission queue", descriptor_,
                         static_cast<unsigned long long>(*packet->number));
        // A packet no socket took stays in the list for the bridge's next
        // request (one that fits no socket ends the connection), so the
        // request itself succeeded.
        static_cast<void>(send_outbound_packet(packet, now));
    }
    return kSuccess;
}

int BridgePool::request_retransmission(const BridgePoolSocket* socket, std::uint64_t first, std::uint64_t last,
                                       std::int64_t now) {
    // Every packet that arrives behind a gap asks for the same range: once
    // it has been asked for through this socket, the walk below would find
    // each of its numbers asked already, at a cost that grows with the gap.
    if (socket == last_request_.socket && first == last_request_.first && last == last_request_.last) {
        return kSuccess;
    }
    const int rc = request_retransmission_walk(socket, first, last, now);
    if (rc == kSuccess) {
        last_request_ = {socket, first, last};
    }
    return rc;
}

int BridgePool::request_retransmission_walk(const BridgePoolSocket* socket, std::uint64_t first, std::uint64_t last,
                                            std::int64_t now) {
    if (requested_retransmissions_.empty()) {
        return request_and_remember_retransmission(socket, first, last, now);
    }
    std::uint64_t run_first = 0;
    for (std::uint64_t n = first; n <= last && n != 0; ++n) {
        const auto it = requested_retransmissions_.find(n);
        const bool asked_here = it != requested_retransmissions_.end() &&
                                std::find(it->second.begin(), it->second.end(), socket) != it->second.end();
        if (asked_here) {
            if (run_first != 0) {
                if (const int rc = request_and_remember_retransmission(socket, run_first, n - 1, now); rc != kSuccess) {
                    return rc;
                }
                run_first = 0;
            }
        } else if (run_first == 0) {
            run_first = n;
        }
        if (n == std::numeric_limits<std::uint64_t>::max()) {
            break;
        }
    }
    if (run_first != 0) {
        return request_and_remember_retransmission(socket, run_first, last, now);
    }
    return kSuccess;
}

int BridgePool::request_and_remember_retransmission(const BridgePoolSocket* socket, std::uint64_t first,
                                                    std::uint64_t last, std::int64_t now) {
    if (first == 0 || last == 0) {
        return kSuccess;
    }
    if (const int rc = send_retransmission_request(first, last, now); rc != kSuccess) {
        log_error("[BridgePool #%zu] %s", descriptor_, "Cannot send retransmission request");
        return rc;
    }
    try {
        for (std::uint64_t n = first; n <= last; ++n) {
            auto& sockets = requested_retransmissions_[n];
            if (std::find(sockets.begin(), sockets.end(), socket) == sockets.end()) {
                sockets.push_back(socket);
            }
            if (n == std::numeric_limits<std::uint64_t>::max()) {
                break;
            }
        }
    } catch (const std::exception& e) {
        log_error("[BridgePool #%zu] Cannot save retransmitted packet: %s", descriptor_, e.what());
        return kException;
    }
    return kSuccess;
}

int BridgePool::send_retransmission_request(std::uint64_t first, std::uint64_t last, std::int64_t now) {
    std::size_t used = 0;
    auto packet = create_outbound_packet(kMessageRetransmissionRequest, kRetransmissionRequestReserve, now, &used);
    MessageBuffer buffer = MessageBuffer::wrap(packet->body.data(), packet->body.size(), used);
    if (const WriteResult r = write_retransmission_request_fields(buffer, first, last); !r.ok()) {
        log_error("[BridgePool #%zu] %s", descriptor_, r.failed);
        return r.code;
    }
    packet->body.resize(buffer.size());
    if (std::uint64_t held = 0; logging_enabled() && retransmission_requests_.admit(held)) {
        log_debug("[BridgePool #%zu] Request to retransmit packets %llu..%llu%s", descriptor_,
                  static_cast<unsigned long long>(first), static_cast<unsigned long long>(last),
                  RepeatedLine::held_text(held).c_str());
    }
    return send_outbound_packet(packet, now);
}

std::size_t BridgePool::purge_outbound_packets(std::int64_t now) {
    if (tcp()) {
        return unconfirmed_.remove_if(
            [now](const OutboundPacket& p) { return p.confirmed && now - p.created_at > kConfirmedTcpPacketLife; },
            [this](const OutboundPacket& p) { kept_confirmed_bytes_ -= p.body.size(); });
    }
    return unconfirmed_.remove_if([now](const OutboundPacket& p) { return now - p.created_at > kUdpPacketLife; },
                                  [this](const OutboundPacket& p) {
                                      std::uint64_t held = 0;
                                      if (logging_enabled() && obsolete_udp_packets_.admit(held)) {
                                          log_warning("[BridgePool #%zu] Delete obsolete UDP data packet %llu%s",
                                                      descriptor_, static_cast<unsigned long long>(*p.number),
                                                      RepeatedLine::held_text(held).c_str());
                                      }
                                      if (!p.confirmed) {
                                          --unconfirmed_count_;
                                          unconfirmed_bytes_ -= p.body.size();
                                          ++upstream_lost_;
                                      } else {
                                          kept_confirmed_bytes_ -= p.body.size();
                                      }
                                  });
}

void BridgePool::expire_missing_downstream(std::int64_t now) {
    downstream_lost_ += std::erase_if(missing_downstream_,
                                      [now](const auto& entry) { return now - entry.second >= kMissingUdpNumberLife; });
}

void BridgePool::give_up_at_close() noexcept {
    if (tcp() && (flags_ & kAppSentFin) != 0 && !fin_held_ && (ds_flags_ & kDsFin) != 0) {
        // The destination answers our FIN only after every byte before it,
        // and the relay passes its FIN on only once we confirmed every
        // packet: a confirmation still on its way is no loss.
        return;
    }
    upstream_lost_ += unconfirmed_count_;
    downstream_lost_ += missing_downstream_.size();
    if (tcp() && highest_downstream_number_ >= next_downstream_number_) {
        // The numbers between those held ahead of the gaps never came.
        downstream_lost_ += highest_downstream_number_ - next_downstream_number_ + 1 - pending_downstream_.size();
    }
}

BridgePool::PacketCounts BridgePool::packet_counts() const noexcept {
    return {last_upstream_number_ + highest_downstream_number_, upstream_lost_ + downstream_lost_};
}

void BridgePool::report_packet_counts() {
    const PacketCounts counts = packet_counts();
    if (counts == reported_counts_) {
        return;
    }
    reported_counts_ = counts;
    if (corvane_callback_connection_packets_counted != nullptr) {
        corvane_callback_connection_packets_counted(descriptor_, counts.packets, counts.lost);
    }
}

void BridgePool::log_outbound_packets() const {
    if (!logging_enabled()) {
        return;
    }
    std::size_t total = 0, total_bytes = 0, open = 0, open_bytes = 0;
    unconfirmed_.for_each([&](const std::shared_ptr<OutboundPacket>& p) {
        ++total;
        total_bytes += p->body.size();
        if (!p->confirmed) {
            ++open;
            open_bytes += p->body.size();
        }
    });
    if (total == 0) {
        log_debug("[BridgePool #%zu] No outbound packets", descriptor_);
    } else {
        char line[200];
        std::size_t n = 0;
        auto append = [&](auto... args) {
            if (n < sizeof line) {
                const int w = std::snprintf(line + n, sizeof line - n, args...);
                n += w > 0 ? static_cast<std::size_t>(w) : 0;
            }
        };
        append("[BridgePool #%zu] Outbound packets: total %zu %s (%zu bytes), where: ", descriptor_, total,
               total == 1 ? "packet" : "packets", total_bytes);
        if (open != 0) {
            append("%zu unconfirmed data packet%s (%zu bytes), ", open, open == 1 ? "" : "s", open_bytes);
        }
        if (total != open) {
            append("%zu confirmed data packet%s (%zu bytes), ", total - open, total - open == 1 ? "" : "s",
                   total_bytes - open_bytes);
        }
        log_debug_string(line);
    }
    if (open != unconfirmed_count_) {
        log_warning("[BridgePool #%zu] Cached number of unconfirmed outbound data packets is wrong (%zu != %zu)",
                    descriptor_, unconfirmed_count_, open);
    }
}

}  // namespace libcorvane
