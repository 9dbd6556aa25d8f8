/*
 * Carries one tunneled TCP or UDP flow between a client's sockets, the legs, and a real socket to
 * the destination. Upstream packets are put back in order for TCP and passed on as they arrive for
 * UDP. Downstream bytes are numbered and broadcast over the legs; for TCP they also stay in a
 * window until confirmed, and a full window pauses reading. tick() drives resends, keep-alives and
 * delayed FINs. Asynchronous handlers hold a shared_ptr to the session and check closed_ first,
 * because close() may run before they do.
 */
#include "tests/standins/relay/session.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/write.hpp>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>

#include "tests/standins/relay/bridge.h"
#include "tests/standins/relay/relay.h"

namespace relay_standin {
namespace {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;
// Larger than the biggest possible UDP payload, so no datagram is cut short on reading.
constexpr std::size_t kUdpDatagram = 65536;
// How long a skipped UDP number stays acceptable as a late arrival. Older entries are purged when
// the next gap opens, not by a timer.
constexpr auto kUdpMissingLife = std::chrono::milliseconds(5000);
// A data packet's bytes besides its payload, at most.
constexpr std::size_t kDataPacketOverhead = 64;
// What one read of a TCP destination takes at most, cut into packets.
constexpr std::size_t kDestinationRead = 65536;

std::string text_of(wire::Bytes v) { return std::string(v.begin(), v.end()); }

}  // namespace

// The clocks start at creation, so that a new session does not look long idle on its first tick.
// No socket is opened yet, since handlers need shared_from_this(), which fails inside a
// constructor.
Session::Session(Relay& relay, SetupRequest request) : relay_(relay) {
    info_.request = std::move(request);
    last_received_ = last_sent_ = last_upstream_data_ = Clock::now();
}

void Session::start() {
    if (udp()) {
        open_udp();
    } else {
        connect_tcp();
    }
}

// Decides whether a further set-up request for a known GID means this same session. The flags are
// not compared as a whole; what counts is whether both ask for UDP.
bool Session::matches(const SetupRequest& r) const {
    const auto& own = info_.request;
    return r.fs_alias == own.fs_alias && r.destination == own.destination && r.port == own.port &&
           r.udp() == own.udp() && r.identity.email == own.identity.email;
}

bool Session::has_tcp_legs() const {
    return std::any_of(legs_.begin(), legs_.end(), [](const auto& l) { return l->tcp(); });
}

bool Session::cuts_downstream() const noexcept {
    return (info_.request.flags & kFlagUdpSockets) != 0;
}

// Payload bytes per packet. If the path limit were 1200 and udp_chunk 1400, the result would be
// 1200 - 64 = 1136.
std::size_t Session::downstream_chunk() const noexcept {
    const auto& cfg = relay_.config();
    // What may go over a UDP socket must not need IP fragments.
    return cuts_downstream() ? std::min(cfg.udp_chunk, wire::kMaxDatagramOnAnyPath - kDataPacketOverhead)
                             : cfg.tcp_chunk;
}

// How many bytes the next read of the TCP destination may bring. Before the connection is up
// read_buffer_ is empty, so the packet-counting case gives 0 then.
std::size_t Session::window_room() const noexcept {
    const auto& cfg = relay_.config();
    if (!cuts_downstream()) {
        // TCP sockets lose nothing on the way, so nothing waits behind a gap
        // in the client's pool: the window counts packets.
        return window_.size() < cfg.downstream_window ? read_buffer_.size() : 0;
    }
    // Here the window counts bytes, including confirmed packets stuck behind an unconfirmed one.
    // With a pending limit of 1000000, a window of 100 and chunks of 4096 the limit is 409600;
    // 400000 waiting bytes leave room for 9600.
    const std::size_t limit = std::min(cfg.client_pending_limit, cfg.downstream_window * cfg.tcp_chunk);
    return window_payload_ >= limit ? 0 : limit - window_payload_;
}

// With chunks of 1000 bytes, a room of 600 already counts as full. The min() covers a pending
// limit below one chunk, which would otherwise make even an empty window look full and stop
// reading for good.
bool Session::window_full() const noexcept {
    // Full short of a whole packet, so that reading resumes with room for
    // one at least.
    return window_room() < std::min(downstream_chunk(), relay_.config().client_pending_limit);
}

// Adding a leg twice has no effect, so nothing is replayed to it again.
void Session::add_leg(const std::shared_ptr<Leg>& leg) {
    if (std::find(legs_.begin(), legs_.end(), leg) != legs_.end()) {
        return;
    }
    legs_.push_back(leg);
    ++info_.legs_ever;
    leg->join(shared_from_this());
    // A socket that joins late gets what nobody has confirmed yet, like a
    // client's replacement socket does.
    const auto now = Clock::now();
    for (auto& sent : window_) {
        if (!sent.confirmed) {
            send(*leg, sent.message);
            sent.sent_at = now;
        }
    }
    // The FIN has no number and is not kept in the window, so the replay above cannot include it.
    if (info_.fin_sent) {
        send(*leg, share(bare_session_message(wire::kTcpFin, gid())));
    }
}

// Takes the leg off the list without telling it; the caller calls leave() where that is needed.
void Session::remove_leg(const Leg* leg) {
    std::erase_if(legs_, [leg](const auto& l) { return l.get() == leg; });
}

void Session::send(Leg& leg, const MessagePtr& message) {
    last_sent_ = Clock::now();
    leg.send(message);
}

// Without legs the message goes nowhere and last_sent_ stays as it was. TCP data survives that in
// the window and reaches the next leg through add_leg(); UDP data is lost.
void Session::broadcast(const MessagePtr& message) {
    if (legs_.empty()) {
        return;
    }
    last_sent_ = Clock::now();
    // Walk a copy in case a leg leaves while sending; the scratch vector
    // keeps its capacity, so this costs no allocation per packet.
    broadcast_legs_.assign(legs_.begin(), legs_.end());
    for (const auto& leg : broadcast_legs_) {
        leg->send(message);
    }
    // Drops the references, so that a leg that has left is not kept alive until the next
    // broadcast.
    broadcast_legs_.clear();
}

void Session::on_message(Leg& leg, std::uint32_t id, wire::Bytes message) {
    const auto gid_field = wire::find_field(message, wire::kSessionGid);
    // Comparing both ranges by their ends also rejects a GID of the wrong length.
    if (!gid_field || !std::equal(gid_field->begin(), gid_field->end(), gid().begin(), gid().end())) {
        leg.bridge().note_error("message " + std::to_string(id) + " with another session's GID");
        return;
    }
    const auto now = Clock::now();
    // Set before the switch, so any message with the right GID, even one with an unexpected ID,
    // postpones the idle expiry.
    last_received_ = now;
    switch (id) {
    case wire::kKeepAliveRequest:
        ++info_.keepalive_requests_received;
        send(leg, share(bare_session_message(wire::kKeepAliveResponse, gid())));
        break;
    case wire::kKeepAliveResponse:
        break;
    case wire::kDataPacket:
        on_data(leg, message, now);
        break;
    case wire::kConfirmation:
        on_confirmation(message);
        break;
    case wire::kRetransmissionRequest:
        on_retransmission_request(leg, message);
        break;
    case wire::kTcpFin:
        if (!info_.client_fin) {
            info_.client_fin = true;
            fin_over_tcp_ = leg.tcp();
        }
        // One copy of the FIN over TCP is enough to waive the grace period in
        // try_shutdown_destination(), even if the first came over UDP.
        fin_over_tcp_ = fin_over_tcp_ || leg.tcp();
        try_shutdown_destination(now);
        break;
    case wire::kTcpRst:
        if (!info_.client_rst) {
            info_.client_rst = true;
            if (tcp_) {
                boost::system::error_code ec;
                // A linger time of 0 makes close() send a reset instead of a normal FIN, so the
                // destination sees the abort as well. Unsent data is discarded.
                tcp_->set_option(tcp::socket::linger(true, 0), ec);
                tcp_->close(ec);
            }
            finish(now);
        }
        break;
    case wire::kProcessInformation: {
        auto& p = info_.process;
        const auto app = wire::find_field(message, wire::kAppId);
        const auto name = wire::find_field(message, wire::kProcessName);
        const auto pid = wire::find_field(message, wire::kProcessId);
        // All three are checked before anything is stored, so an incomplete message leaves the
        // earlier values untouched. The community server ID is optional.
        if (!app || !name || !pid) {
            leg.bridge().note_error("process information without app, name or process ID");
            break;
        }
        p.received = true;
        p.app_id = static_cast<std::uint32_t>(wire::to_uint(*app, 4));
        p.name = text_of(*name);
        p.pid = static_cast<std::uint32_t>(wire::to_uint(*pid, 4));
        if (const auto community = wire::find_field(message, wire::kCommunityServerId)) {
            p.community_server_id = static_cast<std::uint32_t>(wire::to_uint(*community, 4));
        }
        break;
    }
    default:
        leg.bridge().note_error("unexpected session message " + std::to_string(id));
        break;
    }
}

// --- client to destination ---

void Session::on_data(Leg& leg, wire::Bytes message, Clock::time_point now) {
    // A packet passes the confirmation, the basic checks and the gap limit, then takes the UDP or
    // the TCP path. A missing number reads as 0, which is not accepted as a packet number.
    const auto number_field = wire::find_field(message, wire::kPacketNumber);
    const auto payload = wire::find_field(message, wire::kPayload);
    const auto confirm = wire::find_field(message, wire::kConfirmationRequested);
    const std::uint64_t number = number_field ? wire::to_uint(*number_field, 8) : 0;
    // Duplicates are confirmed too, as this comes before they are sorted out: the first
    // confirmation may have been lost, and silence would make the client keep resending.
    if (confirm && !confirm->empty() && (*confirm)[0] != 0) {
        ++info_.confirmations_sent;
        send(leg, share(confirmation(gid(), number)));
    }
    if (number == 0 || !payload || payload->empty() || finished_) {
        return;
    }
    const auto& cfg = relay_.config();
    // The first comparison protects the unsigned subtraction from wrapping. With next_upstream_ at
    // 10 and max_gap 100, packet 110 passes and 111 is dropped.
    if (number > next_upstream_ && number - next_upstream_ > cfg.max_gap) {
        ++info_.gap_dropped;
        leg.bridge().note_error("packet " + std::to_string(number) + " is too far ahead");
        return;
    }
    // UDP payloads are delivered at once, in order or not. Skipped numbers are noted so that a
    // late packet can be told from a second copy.
    if (udp()) {
        last_upstream_data_ = now;
        if (number == next_upstream_) {
            next_upstream_ = number + 1;
        } else if (number > next_upstream_) {
            std::erase_if(missing_upstream_, [&](const auto& m) { return now - m.second > kUdpMissingLife; });
            // Remember only the latest numbers of a long gap.
            const std::uint64_t gap = number - next_upstream_;
            // Waiting for 10 and receiving 500 with a cap of 100 notes 400 to 499; 10 to 399 count
            // as duplicates if they still come.
            const std::uint64_t from =
                gap > cfg.max_missing_udp ? number - cfg.max_missing_udp : next_upstream_;
            for (std::uint64_t n = from; n < number; ++n) {
                missing_upstream_.emplace(n, now);
            }
            // Entries of earlier gaps may still be there, so the total can exceed the cap even
            // when this gap alone does not.
            while (missing_upstream_.size() > cfg.max_missing_udp) {
                missing_upstream_.erase(missing_upstream_.begin());
            }
            next_upstream_ = number + 1;
        } else if (missing_upstream_.erase(number) == 0) {
            // The number was not on the missing list: it was delivered before or has been
            // forgotten. A successful erase instead delivers the packet and makes any further copy
            // end up here.
            ++info_.upstream_duplicates;
            return;
        }
        deliver_upstream(*payload);
        return;
    }
    if (number < next_upstream_ || pending_upstream_.count(number) != 0) {
        ++info_.upstream_duplicates;
        return;
    }
    // A copy of what came already is no straggler a FIN over UDP waits for.
    last_upstream_data_ = now;
    if (number > next_upstream_) {
        // Copied because the payload is just a view into the message, while this packet has to
        // wait for the gap to close.
        pending_upstream_.emplace(number, std::vector<std::uint8_t>(payload->begin(), payload->end()));
        request_gap(leg, now, false);
        return;
    }
    deliver_upstream(*payload);
    ++next_upstream_;
    // Waiting for 5 with 6, 7 and 9 held, the arrival of 5 delivers 5, 6 and 7 and stops at 8.
    // tick() then asks for 8 if it does not come by itself.
    while (!pending_upstream_.empty() && pending_upstream_.begin()->first == next_upstream_) {
        deliver_upstream(pending_upstream_.begin()->second);
        pending_upstream_.erase(pending_upstream_.begin());
        ++next_upstream_;
    }
    try_shutdown_destination(now);
}

// Asks for the first gap and no later one: with next_upstream_ at 5 and 8, 9 and 12 held, the
// range is 5 to 7, and 10 to 11 has its turn once that is filled.
void Session::request_gap(Leg& leg, Clock::time_point now, bool again) {
    if (pending_upstream_.empty()) {
        return;
    }
    const std::uint64_t first = next_upstream_;
    const std::uint64_t last = pending_upstream_.begin()->first - 1;
    // Remembered per leg, so that each further packet behind the same gap does not trigger another
    // request. A repeat needs both the again flag and resend_after to have passed.
    const bool same = leg.requested_first == first && leg.requested_last == last;
    if (same && (!again || now - leg.requested_at < relay_.config().resend_after)) {
        return;
    }
    leg.requested_first = first;
    leg.requested_last = last;
    leg.requested_at = now;
    ++info_.retransmission_requests_sent;
    send(leg, share(retransmission_request(gid(), first, last)));
}

// For UDP each payload becomes one datagram and send errors are ignored. The counters go up
// whether or not the destination got the data.
void Session::deliver_upstream(wire::Bytes payload) {
    ++info_.upstream_packets;
    info_.upstream_bytes += payload.size();
    if (udp()) {
        if (udp_) {
            boost::system::error_code ec;
            udp_->send(boost::asio::buffer(payload.data(), payload.size()), 0, ec);
        }
        return;
    }
    while (!payload.empty()) {
        if (outgoing_.empty() || outgoing_.back().size() == kSessionBlock) {
            outgoing_.push_back(relay_.take_block());
        }
        auto& block = outgoing_.back();
        // Blocks are filled to the brim but not beyond their reserved size. 100000 bytes arriving
        // at a block holding 60000 split into 5536, 65536 and 28928.
        const std::size_t n = std::min(payload.size(), kSessionBlock - block.size());
        block.insert(block.end(), payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(n));
        payload = payload.subspan(n);
    }
    // Does nothing while a write is running or the connection is not up yet; the blocks wait in
    // outgoing_ and the completion handlers pick them up.
    write_tcp();
}

// Passes the client's FIN on once all its data has been written. Callers try it after each event
// that could clear the last obstacle, and destination_shut_ makes it happen once. Just the sending
// side is closed, so the destination can go on answering.
void Session::try_shutdown_destination(Clock::time_point now) {
    if (!info_.client_fin || destination_shut_ || !tcp_ || !info_.destination_connected ||
        !pending_upstream_.empty() || write_in_flight_ || !outgoing_.empty()) {
        return;
    }
    // Over UDP a FIN may overtake the last data; give stragglers a moment.
    if (!fin_over_tcp_ && now - last_upstream_data_ < relay_.config().fin_grace) {
        // Not lost, only postponed: tick() tries again.
        return;
    }
    destination_shut_ = true;
    boost::system::error_code ec;
    tcp_->shutdown(tcp::socket::shutdown_send, ec);
    finish(now);
}

// --- destination to client ---

void Session::emit_downstream(wire::Bytes payload) {
    // Numbers are consecutive and, for TCP, each one enters the window, so window_[i] holds number
    // window_base_ + i. The lookups by number depend on that.
    const std::uint64_t number = ++last_downstream_;
    auto message = share(data_packet(gid(), number, payload, !udp()));
    ++info_.downstream_packets;
    info_.downstream_bytes += payload.size();
    // UDP data is sent once, without asking for a confirmation and without keeping a copy.
    if (!udp()) {
        window_.push_back({message, false, Clock::now(), payload.size()});
        window_payload_ += payload.size();
    }
    broadcast(message);
}

void Session::on_confirmation(wire::Bytes message) {
    const auto field = wire::find_field(message, wire::kConfirmedNumber);
    if (!field) {
        return;
    }
    ++info_.confirmations_received;
    const std::uint64_t number = wire::to_uint(*field, 8);
    // Numbers below the base were confirmed earlier. Testing that first keeps the subtraction from
    // wrapping.
    if (number < window_base_ || number - window_base_ >= window_.size()) {
        return;
    }
    window_[number - window_base_].confirmed = true;
    // With 10, 11 and 12 waiting, a confirmation of 11 merely marks it; one of 10 then removes
    // both and moves the base to 12. The payload count falls at the removal, not at the mark.
    while (!window_.empty() && window_.front().confirmed) {
        window_payload_ -= window_.front().payload;
        window_.pop_front();
        ++window_base_;
    }
    if (read_paused_ && !window_full()) {
        // Must be cleared before the call, since read_tcp() returns at once while reading is
        // paused.
        read_paused_ = false;
        read_tcp();
    }
    try_send_fin();
}

void Session::on_retransmission_request(Leg& leg, wire::Bytes message) {
    const auto first_field = wire::find_field(message, wire::kFirstMissing);
    const auto last_field = wire::find_field(message, wire::kLastMissing);
    if (!first_field || !last_field) {
        leg.bridge().note_error("retransmission request without its range");
        return;
    }
    ++info_.retransmission_requests_received;
    // The request is clamped to what the window still holds. With 20 to 24 waiting, a request for
    // 18 to 100 resends 20 to 24, and a huge last number cannot prolong the loop.
    const std::uint64_t first = std::max(wire::to_uint(*first_field, 8), window_base_);
    const std::uint64_t last = wire::to_uint(*last_field, 8);
    const auto now = Clock::now();
    for (std::uint64_t n = first; n <= last && n - window_base_ < window_.size(); ++n) {
        auto& sent = window_[n - window_base_];
        if (!sent.confirmed) {
            ++info_.downstream_resent;
            send(leg, sent.message);
            sent.sent_at = now;
        }
    }
}

// Goes through one leg, or through all when only is null. Refreshing sent_at starts a new waiting
// period for each packet resent.
void Session::resend_unconfirmed(Leg* only, Clock::time_point now, milliseconds older_than) {
    for (auto& sent : window_) {
        if (sent.confirmed || now - sent.sent_at < older_than) {
            continue;
        }
        ++info_.downstream_resent;
        sent.sent_at = now;
        if (only) {
            send(*only, sent.message);
        } else {
            broadcast(sent.message);
        }
    }
}

void Session::try_send_fin() {
    // Without a leg the FIN has to wait, or fin_sent would be set although nobody heard it. A
    // confirmation or tick() tries again later.
    if (!info_.destination_fin || info_.fin_sent || !window_.empty() || legs_.empty()) {
        return;
    }
    // Numbered data cannot overtake it now: everything was confirmed.
    info_.fin_sent = true;
    broadcast(share(bare_session_message(wire::kTcpFin, gid())));
    finish(Clock::now());
}

// Marks the end when both directions are closed or either side was reset. Just the first call that
// finds this sets the time, so repeats cannot extend the linger. Nothing is closed here; expired()
// and the relay's tick do the rest.
void Session::finish(Clock::time_point now) {
    const bool both_fins = info_.client_fin && destination_shut_ && info_.fin_sent;
    if (!finished_ && (both_fins || info_.client_rst || info_.destination_rst)) {
        finished_ = true;
        finished_at_ = now;
    }
}

// --- the destination side ---

namespace {

// Opens a destination's socket in the namespace the relay reaches it from:
// the one configured for destinations off loopback, else the relay's own.
// The relay's one thread is there only while the socket is made.
template <typename Socket, typename Protocol>
void open_for(Socket& socket, Protocol protocol, const boost::asio::ip::address& destination, int netns,
              boost::system::error_code& ec) {
    const int back = netns >= 0 && !destination.is_loopback()
                         ? ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)
                         : -1;
    // Switches only when a handle for the way back is open, so the thread cannot get stranded in
    // the other namespace. If the switch fails, the socket is opened in the current one.
    const bool moved = back >= 0 && ::setns(netns, CLONE_NEWNET) == 0;
    // A socket stays in the namespace it was created in, so later traffic uses that one although
    // the thread has returned.
    socket.open(protocol, ec);
    if (moved) ::setns(back, CLONE_NEWNET);
    if (back >= 0) ::close(back);
}

}  // namespace

void Session::connect_tcp() {
    tcp_.emplace(relay_.io());
    const tcp::endpoint endpoint(info_.request.destination, info_.request.port);
    boost::system::error_code opened;
    // Opened explicitly, because async_connect() would otherwise open the socket itself, in the
    // relay's own namespace.
    open_for(*tcp_, endpoint.protocol(), endpoint.address(), relay_.config().destination_netns, opened);
    tcp_->async_connect(endpoint, [self = shared_from_this()](const boost::system::error_code& ec) {
        if (self->closed_) {
            return;
        }
        if (ec) {
            // The destination refused: the client hears a reset.
            self->info_.destination_rst = true;
            self->broadcast(share(bare_session_message(wire::kTcpRst, self->gid())));
            self->finish(Clock::now());
            return;
        }
        boost::system::error_code ignored;
        self->tcp_->set_option(tcp::no_delay(true), ignored);
        self->info_.destination_connected = true;
        // window_room() reports this size as the room for a read, so the buffer must be sized
        // before the first read_tcp().
        self->read_buffer_.resize(std::max({self->relay_.config().tcp_chunk, self->relay_.config().udp_chunk,
                                            kDestinationRead}));
        self->read_tcp();
        // Sends what the client delivered while the connection was being made; the next call
        // handles a FIN that came in the same time.
        self->write_tcp();
        self->try_shutdown_destination(Clock::now());
    });
}

void Session::read_tcp() {
    if (closed_ || read_in_flight_ || read_paused_ || info_.destination_fin || info_.destination_rst ||
        !info_.destination_connected) {
        return;
    }
    // Allows one read at a time: the handler fills packets from the single read_buffer_, and a
    // second read would overwrite it.
    read_in_flight_ = true;
    // No more than the window takes: what one read brings is sent at once.
    tcp_->async_read_some(
        boost::asio::buffer(read_buffer_.data(), std::min(read_buffer_.size(), window_room())),
        [self = shared_from_this()](const boost::system::error_code& ec, std::size_t bytes) {
            self->read_in_flight_ = false;
            if (self->closed_ || self->info_.client_rst) {
                return;
            }
            if (ec) {
                if (ec == boost::asio::error::eof) {
                    // The FIN goes out when the window has drained, perhaps much later, because
                    // the client must have all data first.
                    self->info_.destination_fin = true;
                    self->try_send_fin();
                } else if (ec != boost::asio::error::operation_aborted) {
                    self->info_.destination_rst = true;
                    // After a reset the unconfirmed data is given up; emptying the window also
                    // stops tick() from resending it.
                    self->window_.clear();
                    self->window_payload_ = 0;
                    self->broadcast(share(bare_session_message(wire::kTcpRst, self->gid())));
                    self->finish(Clock::now());
                }
                return;
            }
            // One read becomes as many packets as its bytes fill.
            const std::size_t chunk = self->downstream_chunk();
            // With chunks of 4096, a read of 10000 bytes becomes packets of 4096, 4096 and 1808.
            for (std::size_t at = 0; at < bytes; at += chunk) {
                self->emit_downstream({self->read_buffer_.data() + at, std::min(chunk, bytes - at)});
            }
            if (self->window_full()) {
                // on_confirmation() clears this and resumes reading; the destination is held back
                // by TCP flow control meanwhile.
                self->read_paused_ = true;
                return;
            }
            self->read_tcp();
        });
}

void Session::write_tcp() {
    if (closed_ || write_in_flight_ || outgoing_.empty() || !info_.destination_connected) {
        return;
    }
    write_in_flight_ = true;
    // Up to 64 blocks at a time, as many buffers as one gathered write takes.
    gather_.clear();
    // The blocks move to writing_ and stay there until the handler runs, as the buffers merely
    // point at their bytes. Moving a vector keeps its storage, so those pointers stay valid when
    // writing_ grows. New data keeps collecting in outgoing_.
    while (!outgoing_.empty() && writing_.size() < 64) {
        writing_.push_back(std::move(outgoing_.front()));
        outgoing_.pop_front();
        gather_.emplace_back(writing_.back().data(), writing_.back().size());
    }
    boost::asio::async_write(
        *tcp_, gather_,
        [self = shared_from_this()](const boost::system::error_code& ec, std::size_t) {
            self->write_in_flight_ = false;
            // Returned to the pool before the error check, so that a failed write gives its blocks
            // back too.
            for (auto& block : self->writing_) {
                self->relay_.give_block(std::move(block));
            }
            self->writing_.clear();
            if (ec || self->closed_) {
                return;
            }
            self->write_tcp();
            self->try_shutdown_destination(Clock::now());
        });
}

void Session::open_udp() {
    udp_.emplace(relay_.io());
    const udp::endpoint endpoint(info_.request.destination, info_.request.port);
    boost::system::error_code ec;
    open_for(*udp_, endpoint.protocol(), endpoint.address(), relay_.config().destination_netns, ec);
    // Connecting fixes the peer: send() then needs no address, and datagrams from other senders
    // are not received.
    if (!ec) udp_->connect(endpoint, ec);
    if (ec) {
        relay_.log("cannot reach UDP destination: " + ec.message());
        return;
    }
    // Asks for 4 MiB to absorb bursts. The result is ignored, as the system may grant less and
    // reading works anyway.
    udp_->set_option(boost::asio::socket_base::receive_buffer_size(4 * 1024 * 1024), ec);
    info_.destination_connected = true;
    read_buffer_.resize(kUdpDatagram);
    read_udp();
}

// Each datagram becomes one packet, keeping its boundaries. There is no window and no pause here,
// so the next read starts right after the last.
void Session::read_udp() {
    if (closed_) {
        return;
    }
    udp_->async_receive(boost::asio::buffer(read_buffer_),
                        [self = shared_from_this()](const boost::system::error_code& ec, std::size_t bytes) {
                            if (self->closed_ || ec == boost::asio::error::operation_aborted) {
                                return;
                            }
                            // Refusals from a destination not yet listening are not fatal.
                            if (!ec) {
                                self->emit_downstream({self->read_buffer_.data(), bytes});
                            }
                            self->read_udp();
                        });
}

// --- housekeeping ---

void Session::tick(Clock::time_point now) {
    const auto& cfg = relay_.config();
    // Collected first, because remove_leg() changes the list being walked. These references also
    // keep each leg alive until its leave() has returned.
    std::vector<std::shared_ptr<Leg>> quiet;
    for (const auto& leg : legs_) {
        if (!leg->tcp() && now - leg->last_received > cfg.udp_leg_idle) {
            quiet.push_back(leg);
        }
    }
    for (const auto& leg : quiet) {
        remove_leg(leg.get());
        leg->leave();
    }
    if (legs_.empty() || closed_) {
        return;
    }
    const bool reliable = has_tcp_legs();
    if (!udp()) {
        // With a TCP leg present a missing confirmation is less likely to mean loss, so a separate
        // waiting time applies.
        resend_unconfirmed(nullptr, now, reliable ? cfg.resend_after_reliable : cfg.resend_after);
        // A gap that stays open is asked for again through every socket.
        if (!pending_upstream_.empty()) {
            // Walks a copy in case a leg leaves while sending.
            for (const auto& leg : std::vector(legs_)) {
                request_gap(*leg, now, true);
            }
        }
        // No event marks the end of the FIN grace period, so it is noticed here.
        try_shutdown_destination(now);
        try_send_fin();
    }
    if (now - last_sent_ >= cfg.keepalive_after) {
        // Also makes a client over UDP sockets resend what we never confirmed.
        ++info_.keepalive_requests_sent;
        broadcast(share(bare_session_message(wire::kKeepAliveRequest, gid())));
        // A FIN is not confirmed, so over UDP legs alone it is repeated with each keep-alive in
        // case it was lost.
        if (info_.fin_sent && !reliable) {
            broadcast(share(bare_session_message(wire::kTcpFin, gid())));
        }
    }
}

// A session ends after a long silence from the client, whatever the destination does, or once
// finished. A finished one without legs goes at once; otherwise it lingers, so that late messages
// still find it.
bool Session::expired(Clock::time_point now) const {
    const auto& cfg = relay_.config();
    if (now - last_received_ >= cfg.session_idle) {
        return true;
    }
    return finished_ && (legs_.empty() || now - finished_at_ >= cfg.finished_linger);
}

void Session::close() {
    if (closed_) {
        return;
    }
    // Set before the sockets close, so that the handlers this aborts return early instead of
    // reporting a reset.
    closed_ = true;
    boost::system::error_code ec;
    if (tcp_) {
        tcp_->close(ec);
    }
    if (udp_) {
        udp_->close(ec);
    }
    for (const auto& leg : legs_) {
        leg->leave();
    }
    legs_.clear();
    window_.clear();
    window_payload_ = 0;
}

void Session::give_up() {
    // A client that vanished without a FIN did not end its stream properly, so the destination
    // gets a reset. After a FIN the normal close stays.
    if (tcp_ && !closed_ && !info_.client_fin) {
        boost::system::error_code ec;
        tcp_->set_option(tcp::socket::linger(true, 0), ec);
    }
    close();
}

// The current legs are filled into the copy at the time of the call; info_ itself does not track
// them.
SessionInfo Session::info() const {
    SessionInfo copy = info_;
    for (const auto& leg : legs_) {
        copy.legs.push_back({leg->bridge().id(), leg->tcp(), leg->family(), leg->local_port()});
    }
    return copy;
}

}  // namespace relay_standin
