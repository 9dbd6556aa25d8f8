#include "libcorvane/tunnel/bridge_pool_socket.h"

#include <netinet/tcp.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/log.h"
#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/pool_log.h"
#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {

namespace {

// Counted only while logging is enabled: it serves the log lines.
std::size_t g_live_sockets = 0;

// How long a closed TCP socket may take to send what was queued at close.
constexpr std::chrono::milliseconds kDrainDeadline = std::chrono::seconds(5);
// How often a stream that carried a reset looks whether the bridge has it.
constexpr auto kResetPoll = std::chrono::milliseconds(5);
// The most one step of a stream's write hands the kernel (as Asio's own
// write does).
constexpr std::size_t kMaxWriteStep = 65536;

// The bridge ended its side or reset: it has read all it will read.
bool peer_ended(std::uint8_t state) noexcept {
    return state == TCP_TIME_WAIT || state == TCP_CLOSING || state == TCP_CLOSE_WAIT || state == TCP_LAST_ACK ||
           state == TCP_CLOSE;
}

// Closed with bytes unread, a stream is reset by the kernel, and a bridge
// that hears it may drop what it has not handled yet.
void discard_unread(int fd) noexcept {
    std::array<char, 16384> scratch;
    for (int i = 0; i < 512 && ::recv(fd, scratch.data(), scratch.size(), MSG_DONTWAIT) > 0; ++i) {
    }
}

}  // namespace

BridgePoolSocket::BridgePoolSocket(boost::asio::io_context& io, BridgePoolDescriptor descriptor, int kind,
                                   const InitialRoute& route, std::shared_ptr<NetworkInterface> network_interface,
                                   std::int64_t now, std::shared_ptr<SocketLogRepeats> repeats, bool spare)
    : io_(io),
      descriptor_(descriptor),
      route_(route),
      interface_(std::move(network_interface)),
      last_activity_at_(now),
      kind_(kind),
      repeats_(repeats ? std::move(repeats) : std::make_shared<SocketLogRepeats>()) {
    in_flight_.reserve(kMaxBatch);
    gather_.reserve(kMaxBatch);
    if (kind == kTcp) {
        socket_.emplace<boost::asio::ip::tcp::socket>(io);
    } else if (kind == kUdp) {
        socket_.emplace<boost::asio::ip::udp::socket>(io);
    }
    if (logging_enabled()) {
        counted_ = true;
        ++g_live_sockets;
        if (std::uint64_t held = 0; !spare || repeats_->constructed.admit(held)) {
            log_debug_format("[BridgePool #{}] Constructed socket {} (total: {}){}", descriptor_, pointer_text(this),
                             g_live_sockets, RepeatedLine::held_text(held));
        }
    }
}

BridgePoolSocket::~BridgePoolSocket() {
    close();
    if (counted_) {
        --g_live_sockets;
        if (logging_enabled() && destructed_line_) {
            log_debug_format("[BridgePool #{}] [Socket {}] Destructed (total: {}){}", descriptor_, pointer_text(this),
                             g_live_sockets, RepeatedLine::held_text(destructed_held_));
        }
    }
}

std::size_t BridgePoolSocket::live_total() noexcept {
    return g_live_sockets;
}

boost::asio::steady_timer& BridgePoolSocket::suspend_timer() {
    if (!suspend_timer_) {
        suspend_timer_.emplace(io_);
    }
    return *suspend_timer_;
}

bool BridgePoolSocket::enqueue(std::shared_ptr<OutboundPacket> packet) {
    if (kind_ == kUdp && packet->body.size() > kMaxUdpDatagramSize) {
        log_packet_trace("[BridgePool #%zu] [Socket %p] Packet %llu of %zu bytes does not fit a datagram, not sent "
                         "via this socket",
                         descriptor_, static_cast<void*>(this),
                         static_cast<unsigned long long>(packet->number.value_or(0)), packet->body.size());
        return false;
    }
    if (lags()) {
        drop_copies_not_owed();
    }
    send_queue_.push_back(std::move(packet));
    return true;
}

bool BridgePoolSocket::owes_no_copy(const OutboundPacket& packet) const noexcept {
    if (!packet.number) {
        return false;
    }
    for (const auto& delivery : packet.deliveries) {
        if (delivery.socket_identity == this) {
            return delivery.confirmed;
        }
    }
    return false;
}

void BridgePoolSocket::drop_copies_not_owed() noexcept {
    while (!send_queue_.empty() && owes_no_copy(*send_queue_[0])) {
        send_queue_.pop_front();
    }
}

PacketQueue BridgePoolSocket::take_queue() noexcept {
    PacketQueue taken;
    taken.swap(send_queue_);
    return taken;
}

void BridgePoolSocket::activate() {
    if (closed()) {
        if (logging_enabled()) {
            log_debug_format("[BridgePool #{}] [Socket {}] Ignore activation, because socket is closed", descriptor_,
                             pointer_text(this));
        }
        return;
    }
    if (has(kSending)) {
        log_packet_trace("[BridgePoolSocket %p] Sender is running, ignore activation", static_cast<void*>(this));
        return;
    }
    if (!has(kReady)) {
        std::uint64_t held = 0;
        if (logging_enabled() && repeats_->not_ready.admit(held)) {
            log_debug_format("[BridgePool #{}] [Socket {}] Not connected yet, the packet will be sent later{}",
                             descriptor_, pointer_text(this), RepeatedLine::held_text(held));
        }
        return;
    }
    if (send_queue_.empty()) {
        if (packet_trace_enabled()) {
            log_debug_format("[BridgePool #{}] [Socket {}] No more outbound packets to send", descriptor_,
                             pointer_text(this));
        }
        return;
    }
    drop_copies_not_owed();
    if (send_queue_.empty()) {
        return;
    }
    if (auto* udp = std::get_if<boost::asio::ip::udp::socket>(&socket_); udp != nullptr && send_queue_.size() > 1) {
        if (!send_datagram_batches(*udp) || send_queue_.empty()) {
            return;
        }
    }
    start_send();
}

void BridgePoolSocket::start_send() {
    auto* tcp = std::get_if<boost::asio::ip::tcp::socket>(&socket_);
    auto* udp = std::get_if<boost::asio::ip::udp::socket>(&socket_);
    if (tcp == nullptr && udp == nullptr) {
        throw std::logic_error("Socket is undefined.");
    }
    auto self = shared_from_this();  // a socket not owned by std::shared_ptr is a program error
    // A datagram is one message; a stream takes the queue as one write.
    const std::size_t count = tcp != nullptr ? std::min(send_queue_.size(), kMaxBatch) : 1;
    in_flight_.clear();
    gather_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<OutboundPacket> packet = send_queue_.pop_front();
        if (owes_no_copy(*packet) && !gather_.empty()) {
            continue;
        }
        gather_.emplace_back(packet->body.data(), packet->body.size());
        in_flight_.push_back(std::move(packet));
    }
    if (tcp != nullptr) {
        written_ = 0;
        static_cast<void>(write_step(*tcp));
    } else {
        udp->async_send(gather_.front(), bind_handler_memory(send_memory_, [self = std::move(self)](
                                                                               const boost::system::error_code& error,
                                                                               std::size_t bytes) {
                            self->on_packet_sent(error, bytes);
                        }));
    }
    flags_ |= kSending;
}

bool BridgePoolSocket::write_step(boost::asio::ip::tcp::socket& tcp) {
    // Where the write stands: the first buffer not wholly written.
    std::size_t index = 0;
    std::size_t offset = written_;
    while (index < gather_.size() && offset >= gather_[index].size()) {
        offset -= gather_[index].size();
        ++index;
    }
    // A reset that came meanwhile ends the write at the end of a message.
    if (index == gather_.size() || (stop_at_message_end_ && offset == 0)) {
        return false;
    }
    // Each step takes the messages left, a buffer each, up to kMaxWriteStep
    // bytes: Asio's own write of a buffer sequence hands the kernel 16
    // buffers at a time, so a stream of datagram-sized packets (or of
    // confirmations) would cost a system call and a completion per 16.
    std::size_t count = 0;
    std::size_t bytes = 0;
    for (; index < gather_.size() && count < step_.size() && bytes < kMaxWriteStep; ++index, offset = 0) {
        const std::size_t take = std::min(gather_[index].size() - offset, kMaxWriteStep - bytes);
        step_[count++] = boost::asio::const_buffer(static_cast<const char*>(gather_[index].data()) + offset, take);
        bytes += take;
        if (stop_at_message_end_) {
            break;
        }
    }
    tcp.async_write_some(GatherView{step_.data(), step_.data() + count},
                         bind_handler_memory(send_memory_, [self = shared_from_this()](
                                                               const boost::system::error_code& error, std::size_t n) {
                             self->on_write_step(error, n);
                         }));
    return true;
}

void BridgePoolSocket::on_write_step(const boost::system::error_code& error, std::size_t bytes) {
    written_ += bytes;
    if (!error) {
        if (auto* tcp = std::get_if<boost::asio::ip::tcp::socket>(&socket_); tcp != nullptr && write_step(*tcp)) {
            return;
        }
    }
    on_packet_sent(error, written_);
}

namespace {

// Datagrams of one size to one peer leave as one segmentation-offload send
// (UDP_SEGMENT): the kernel takes them through its stack once and cuts them
// apart at the end, so each copy that crosses a UDP socket costs little more
// than the bytes. At most this many per send, and this many bytes, as every
// kernel since the option came takes them.
constexpr std::size_t kMaxSegments = 64;
constexpr std::size_t kMaxSegmentedBytes = 65000;
// Segments no longer than a datagram that crosses any path whole: a longer
// one would need IP fragments, which a segmented send cannot make, and the
// kernel would refuse the send.
constexpr std::size_t kMaxSegmentSize = BridgePool::kUnfragmentedDatagram;

struct SegmentControl {
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(std::uint16_t))> bytes{};
};

bool segmentation_refused(int error) noexcept {
    // Not offered by this kernel or device, or a path whose MTU a segment
    // does not fit: the datagrams go one by one instead.
    return error == EINVAL || error == EIO || error == ENOPROTOOPT || error == EOPNOTSUPP;
}

}  // namespace

bool BridgePoolSocket::send_datagram_batches(boost::asio::ip::udp::socket& udp) {
    std::array<mmsghdr, kMaxBatch> messages;
    std::array<iovec, kMaxBatch> vectors;
    std::array<SegmentControl, kMaxBatch> controls;
    std::array<std::size_t, kMaxBatch> packets_of;  // the datagrams each message carries
    // A lone datagram takes the asynchronous send, which waits for room.
    while (send_queue_.size() > 1) {
        const std::size_t available = std::min(send_queue_.size(), kMaxBatch);
        std::size_t taken = 0;
        std::size_t count = 0;
        while (taken < available) {
            // A run of datagrams as long as the first, the last of which may
            // be shorter, is one message.
            const std::size_t size = send_queue_[taken]->body.size();
            std::size_t run = 1;
            std::size_t bytes = size;
            while (segmentation_ && size <= kMaxSegmentSize && taken + run < available && run < kMaxSegments) {
                const std::size_t next = send_queue_[taken + run]->body.size();
                if (next > size || bytes + next > kMaxSegmentedBytes) {
                    break;
                }
                bytes += next;
                ++run;
                if (next < size) {
                    break;
                }
            }
            for (std::size_t i = 0; i < run; ++i) {
                auto& body = send_queue_[taken + i]->body;
                vectors[taken + i] = iovec{body.data(), body.size()};
            }
            mmsghdr& message = messages[count];
            message = mmsghdr{};
            message.msg_hdr.msg_iov = &vectors[taken];
            message.msg_hdr.msg_iovlen = run;
            if (run > 1) {
                message.msg_hdr.msg_control = controls[count].bytes.data();
                message.msg_hdr.msg_controllen = controls[count].bytes.size();
                cmsghdr* control = CMSG_FIRSTHDR(&message.msg_hdr);
                control->cmsg_level = SOL_UDP;
                control->cmsg_type = UDP_SEGMENT;
                control->cmsg_len = CMSG_LEN(sizeof(std::uint16_t));
                const auto segment = static_cast<std::uint16_t>(size);
                std::memcpy(CMSG_DATA(control), &segment, sizeof segment);
            }
            packets_of[count] = run;
            taken += run;
            ++count;
        }
        const int sent = ::sendmmsg(udp.native_handle(), messages.data(), static_cast<unsigned>(count),
                                    MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                return true;
            }
            if (packets_of[0] > 1 && segmentation_refused(errno)) {
                segmentation_ = false;
                continue;
            }
            if (errno == EMSGSIZE) {
                const boost::system::error_code error(errno, boost::system::system_category());
                for (std::size_t k = 0; k < packets_of[0]; ++k) {
                    on_datagram_too_long(*send_queue_.pop_front(), error);
                }
                continue;
            }
            log_send_failure(boost::system::error_code(errno, boost::system::system_category()));
            mark_broken();
            return false;
        }
        for (int i = 0; i < sent; ++i) {
            for (std::size_t k = 0; k < packets_of[static_cast<std::size_t>(i)]; ++k) {
                add_bytes_sent(send_queue_.pop_front()->body.size());
            }
        }
        if (static_cast<std::size_t>(sent) < count) {
            return true;
        }
    }
    return true;
}

std::uint64_t BridgePoolSocket::release_in_flight() noexcept {
    std::uint64_t bytes = 0;
    for (const auto& packet : in_flight_) {
        bytes += packet->body.size();
    }
    in_flight_.clear();
    return bytes;
}

// While a bridge is down every datagram fails: the line is counted.
void BridgePoolSocket::log_send_failure(const boost::system::error_code& error) {
    std::uint64_t held = 0;
    if (logging_enabled() && repeats_->send_failed.admit(held)) {
        log_error_format("[BridgePool #{}] [Socket {}] Cannot send packet: {}{}", descriptor_, pointer_text(this),
                         error.message(), RepeatedLine::held_text(held));
    }
}

void BridgePoolSocket::on_datagram_too_long(const OutboundPacket& packet, const boost::system::error_code& error) {
    std::uint64_t held = 0;
    if (logging_enabled() && repeats_->too_long.admit(held)) {
        log_error_format("[BridgePool #{}] [Socket {}] Cannot send packet {} of {} bytes: {}; the datagram is lost, "
                         "the socket goes on{}",
                         descriptor_, pointer_text(this), packet.number.value_or(0), packet.body.size(),
                         error.message(), RepeatedLine::held_text(held));
    }
}

void BridgePoolSocket::send_ahead(std::shared_ptr<OutboundPacket> packet) {
    if (closed()) {
        return;
    }
    send_queue_.clear();
    send_queue_.push_back(std::move(packet));
    reset_queued_ = true;
    stop_at_message_end_ = has(kSending) && kind_ == kTcp;
}

void BridgePoolSocket::on_packet_sent(const boost::system::error_code& error, std::size_t bytes) {
    flags_ &= static_cast<std::uint8_t>(~kSending);
    const std::shared_ptr<OutboundPacket> too_long =
        error == boost::asio::error::message_size && kind_ == kUdp && !in_flight_.empty() ? in_flight_.front()
                                                                                         : nullptr;
    // A write stopped at a message's end moved less than it held.
    const std::uint64_t released = release_in_flight();
    const std::uint64_t sent = stop_at_message_end_ ? bytes : released;
    stop_at_message_end_ = false;
    if (closed()) {
        if (error) {
            close_underlying();
        } else {
            add_bytes_sent(sent);
            send_next_while_draining();
        }
        return;
    }
    if (too_long) {
        on_datagram_too_long(*too_long, error);
    } else if (error) {
        if (error != boost::asio::error::operation_aborted) {
            log_send_failure(error);
        }
        mark_broken();
        return;
    }
    try {
        if (!error) {
            add_bytes_sent(sent);
        }
        activate();
    } catch (const std::exception& e) {
        log_error_format("[BridgePool #{}] [Socket {}] Cannot send packet (exception): {}", descriptor_,
                         pointer_text(this), e.what());
        mark_broken();
    }
}

void BridgePoolSocket::send_queued_packets_now() {
    if (closed()) {
        return;
    }
    // A stream's queue follows asynchronously, and close() keeps the stream
    // open for it until the drain deadline. A blocking write would hold the
    // I/O thread, and every connection on it, for as long as the bridge does
    // not read: a bridge held back by its own destination, or a path that
    // drops everything, until TCP gives up minutes later. (A write still in
    // flight may also have sent only part of its packet.)
    if (kind_ == kTcp) {
        if (has(kSending)) {
            drain_on_close_ = true;
        } else if (!send_queue_.empty() && has(kReady) &&
                   std::holds_alternative<boost::asio::ip::tcp::socket>(socket_)) {
            drain_on_close_ = true;
            start_send();
        }
        return;
    }
    while (!send_queue_.empty()) {
        std::shared_ptr<OutboundPacket> packet = send_queue_.pop_front();
        log_debug("[BridgePoolSocket %p] Send queued packet immediately ...", static_cast<void*>(this));
        boost::system::error_code error;
        if (auto* udp = std::get_if<boost::asio::ip::udp::socket>(&socket_)) {
            udp->send(boost::asio::buffer(packet->body.data(), packet->body.size()), 0, error);
        } else {
            error = boost::asio::error::bad_descriptor;
        }
        if (error) {
            log_error_format("[BridgePool #{}] [Socket {}] Cannot send packet synchronously: {}", descriptor_,
                             pointer_text(this), error.message());
            mark_broken();
            return;
        }
        add_bytes_sent(packet->body.size());
    }
}

void BridgePoolSocket::close_underlying() noexcept {
    if (suspend_timer_) {
        suspend_timer_->cancel();
        suspend_timer_.reset();
    }
    boost::system::error_code ignored;
    if (auto* tcp = std::get_if<boost::asio::ip::tcp::socket>(&socket_)) {
        tcp->close(ignored);
    } else if (auto* udp = std::get_if<boost::asio::ip::udp::socket>(&socket_)) {
        udp->close(ignored);
    }
    socket_.emplace<std::monostate>();
    send_queue_.clear();
    drain_on_close_ = false;
}

void BridgePoolSocket::send_next_while_draining() {
    if (!std::holds_alternative<boost::asio::ip::tcp::socket>(socket_)) {
        close_underlying();
        return;
    }
    if (send_queue_.empty()) {
        if (reset_queued_) {
            linger_until_reset_arrives();
        } else {
            close_underlying();
        }
        return;
    }
    start_send();
}

void BridgePoolSocket::linger_until_reset_arrives() {
    auto* tcp = std::get_if<boost::asio::ip::tcp::socket>(&socket_);
    if (tcp == nullptr) {
        close_underlying();
        return;
    }
    const int fd = tcp->native_handle();
    if (!reset_shut_) {
        // The end of stream follows the reset: a bridge that reads it has
        // read the reset, and answers with its own end.
        reset_shut_ = true;
        boost::system::error_code ignored;
        tcp->shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    }
    // Acknowledged is not enough: a bridge that writes to the stream before
    // it reads the reset would hear the kernel's reset for those bytes and
    // may drop the stream unread. Its own end says it has read ours.
    tcp_info info{};
    socklen_t length = sizeof info;
    const bool ended = ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &length) != 0 || peer_ended(info.tcpi_state);
    if (ended || std::chrono::steady_clock::now() >= drain_until_) {
        discard_unread(fd);
        close_underlying();
        return;
    }
    // The pool has let go of the socket: the wait keeps it.
    auto& timer = suspend_timer();
    timer.expires_after(kResetPoll);
    timer.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
        if (!error) {
            self->linger_until_reset_arrives();
        }
    });
}

void BridgePoolSocket::close_replaced() {
    if (replaced_) {
        return;
    }
    replaced_ = true;
    if (counted_ && logging_enabled()) {
        destructed_line_ = repeats_->destructed.admit(destructed_held_);
    }
    close();
}

void BridgePoolSocket::close(bool tell_host) {
    if (closed()) {
        return;
    }
    flags_ |= kClosed;
    if (std::uint64_t held = 0; logging_enabled() && (!replaced_ || repeats_->closed.admit(held))) {
        log_debug("[BridgePoolSocket %p] Close...%s", static_cast<void*>(this),
                  RepeatedLine::held_text(held).c_str());
    }
    if (drain_on_close_ && has(kSending)) {
        // The stream stays open until the write in flight and the queue
        // behind it are out, or the drain deadline passes; a reset's sooner,
        // as a quit waits for it.
        drain_until_ = std::chrono::steady_clock::now() + (reset_queued_ ? kResetDeadline : kDrainDeadline);
        auto& timer = suspend_timer();
        timer.expires_at(drain_until_);
        timer.async_wait([weak = weak_from_this()](const boost::system::error_code& error) {
            if (auto self = weak.lock(); self && !error) {
                self->close_underlying();
            }
        });
    } else {
        close_underlying();
    }
    // A socket closed from its own destruction has no owner left to report.
    if (tell_host && corvane_callback_connection_socket_closed != nullptr) {
        if (auto self = weak_from_this().lock()) {
            corvane_callback_connection_socket_closed(self);
        }
    }
}

}  // namespace libcorvane
