/*
 * Moves datagrams between a shared UDP socket and the bridge in batches, and ties each client
 * address to a leg that can change ports. Inbound, receive() waits for readiness, read_waiting()
 * drains the socket and splits coalesced bursts, and the bridge gets one datagram at a time.
 * Outbound, a leg's transmit() goes to send_to(), which queues for flush() to group into segmented
 * sends. A port owns its legs while a leg refers back weakly, and a leg moves by begin_move()
 * followed by finish_move(), with its messages parked in between.
 */
#include "tests/standins/relay/udp_port.h"

#include <netinet/udp.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <boost/asio/post.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "tests/standins/relay/bridge.h"
#include "tests/standins/relay/session.h"

namespace relay_standin {
namespace {
// Beyond this many waiting datagrams, send_to() drops new ones and has the bridge count them.
constexpr std::size_t kMaxQueued = 16384;
// Segmentation offload (UDP_SEGMENT), as the client uses it: at most this
// many datagrams and bytes per message.
constexpr std::size_t kMaxSegments = 64;
constexpr std::size_t kMaxSegmentedBytes = 65000;
// Shared by all messages of one sendmmsg call, one entry per datagram.
constexpr std::size_t kMaxIovecs = 1024;
// Longer datagrams would need IP fragments, which a segmented send cannot
// make: they go one by one.
constexpr std::size_t kMaxSegmentSize = wire::kMaxDatagramOnAnyPath;

// The alignment lets the CMSG macros treat the bytes as a cmsghdr. The room is for one 16-bit
// value, the form UDP_SEGMENT takes its size in; UDP_GRO reports an int instead.
struct SegmentControl {
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(std::uint16_t))> bytes{};
};
// A read takes up to this much: one datagram, or a burst of them of one size
// that the kernel hands over at once (UDP_GRO).
constexpr std::size_t kCoalescedRead = 65536;
struct GroControl {
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> bytes{};
};

// Gives the size of each datagram in a burst, or 0 when the kernel attached none. A size that is
// not positive also becomes 0, which the caller treats as a single datagram, so its splitting loop
// always has a step to advance by.
std::size_t coalesced_size(msghdr& header) noexcept {
    for (cmsghdr* c = CMSG_FIRSTHDR(&header); c != nullptr; c = CMSG_NXTHDR(&header, c)) {
        if (c->cmsg_level == SOL_UDP && c->cmsg_type == UDP_GRO) {
            int size = 0;
            std::memcpy(&size, CMSG_DATA(c), sizeof size);
            return size > 0 ? static_cast<std::size_t>(size) : 0;
        }
    }
    return 0;
}
// Messages a leg holds while it moves between ports; transmit() drops those beyond it.
constexpr std::size_t kMaxParked = 4096;
}  // namespace

// The buffer has one slot of kCoalescedRead bytes for each message of a batch, so a full burst
// fits in any of them.
UdpPort::UdpPort(Bridge& bridge, boost::asio::ip::udp::socket socket, int family)
    : bridge_(bridge), socket_(std::move(socket)), family_(family), buffers_(kBatch * kCoalescedRead) {
    boost::system::error_code ec;
    port_ = socket_.local_endpoint(ec).port();
    socket_.non_blocking(true, ec);
    // Every client's datagrams come to this one port.
    socket_.set_option(boost::asio::socket_base::receive_buffer_size(4 << 20), ec);
    socket_.set_option(boost::asio::socket_base::send_buffer_size(4 << 20), ec);
    const int on = 1;
    // The result is ignored because reading works either way: without UDP_GRO each read brings one
    // datagram and coalesced_size() returns 0.
    static_cast<void>(::setsockopt(socket_.native_handle(), SOL_UDP, UDP_GRO, &on, sizeof on));
}

void UdpPort::start() {
    receive();
}

// Waits for readiness only, leaving the reading to recvmmsg. The wait is renewed after each drain
// until the port closes; the handler's pointer keeps the port alive meanwhile.
void UdpPort::receive() {
    if (closed_) {
        return;
    }
    socket_.async_wait(boost::asio::socket_base::wait_read,
                       [self = shared_from_this()](const boost::system::error_code& ec) {
                           if (self->closed_ || ec == boost::asio::error::operation_aborted) {
                               return;
                           }
                           if (self->read_waiting()) {
                               self->receive();
                           }
                       });
}

// Returns whether the port is still open and should wait again. Stopping with datagrams left is
// harmless, since the next wait then completes at once.
bool UdpPort::read_waiting() {
    std::array<mmsghdr, kBatch> messages{};
    std::array<iovec, kBatch> vectors{};
    std::array<sockaddr_storage, kBatch> senders{};
    std::array<GroControl, kBatch> controls{};
    auto self = shared_from_this();  // a message may close the port
    // A few batches at most, so that one busy port does not starve the rest.
    for (int round = 0; round < 8; ++round) {
        for (std::size_t i = 0; i < kBatch; ++i) {
            vectors[i] = iovec{buffers_.data() + i * kCoalescedRead, kCoalescedRead};
            // The headers are rebuilt every round because the kernel overwrites the name and
            // control lengths with what it actually filled in.
            messages[i] = mmsghdr{};
            messages[i].msg_hdr.msg_iov = &vectors[i];
            messages[i].msg_hdr.msg_iovlen = 1;
            messages[i].msg_hdr.msg_name = &senders[i];
            messages[i].msg_hdr.msg_namelen = sizeof senders[i];
            messages[i].msg_hdr.msg_control = controls[i].bytes.data();
            messages[i].msg_hdr.msg_controllen = controls[i].bytes.size();
        }
        // MSG_TRUNC has each read tell the whole length of a datagram
        // longer than the room.
        const int count =
            ::recvmmsg(socket_.native_handle(), messages.data(), kBatch, MSG_DONTWAIT | MSG_TRUNC, nullptr);
        if (count <= 0) {
            // Nothing more, or an error from an ICMP reply to an earlier
            // send, which says nothing about this socket.
            return !closed_;
        }
        for (int i = 0; i < count && !closed_; ++i) {
            msghdr& header = messages[i].msg_hdr;
            boost::asio::ip::udp::endpoint sender;
            std::memcpy(sender.data(), &senders[i], std::min<std::size_t>(header.msg_namelen, sender.capacity()));
            const std::uint8_t* read = buffers_.data() + static_cast<std::size_t>(i) * kCoalescedRead;
            const std::size_t length = messages[i].msg_len;
            // A burst of datagrams of one size that the kernel handed over
            // at once is taken apart again; a bridge reads as much of each
            // as the client does.
            const std::size_t each = coalesced_size(header);
            if (each == 0) {
                // The view is cut to what was stored and to the bridge's limit, while the last
                // argument carries the full length, so a truncated datagram can be told from a
                // whole one.
                bridge_.on_datagram(*this, sender, {read, std::min({length, wire::kMaxUdpDatagram, kCoalescedRead})},
                                    length);
                continue;
            }
            // A read of 1100 bytes with a size of 500 gives pieces of 500, 500 and 100. The
            // closed_ test stops the split when handling one piece closes the port.
            for (std::size_t at = 0; at < length && !closed_; at += each) {
                const std::size_t size = std::min(each, length - at);
                bridge_.on_datagram(*this, sender, {read + at, std::min(size, wire::kMaxUdpDatagram)}, size);
            }
        }
        // A batch that is not full means the socket had no more to give, which saves a further
        // call.
        if (closed_ || static_cast<std::size_t>(count) < kBatch) {
            break;
        }
    }
    return !closed_;
}

void UdpPort::send_to(const boost::asio::ip::udp::endpoint& peer, const MessagePtr& message) {
    if (closed_) {
        return;
    }
    if (queue_.size() >= kMaxQueued) {
        bridge_.count_dropped_out(*message);
        return;
    }
    queue_.emplace_back(peer, message);
    // Posting instead of sending at once lets the messages of one handler collect, so flush() can
    // group them. While waiting_ is set, the pending writability wait will flush the queue
    // instead.
    if (!flush_posted_ && !waiting_) {
        flush_posted_ = true;
        boost::asio::post(socket_.get_executor(), [self = shared_from_this()] {
            self->flush_posted_ = false;
            self->flush();
        });
    }
}

// Nothing leaves the queue until sendmmsg has reported, so the iovecs and peer pointers built from
// its entries stay valid during the call, and whatever was not sent keeps its place and order.
void UdpPort::flush() {
    if (waiting_ || closed_) {
        return;
    }
    std::array<mmsghdr, kBatch> messages{};
    std::array<iovec, kMaxIovecs> vectors{};
    std::array<SegmentControl, kBatch> controls{};
    std::array<std::size_t, kBatch> datagrams_of{};
    while (!queue_.empty()) {
        // Datagrams to one peer as long as the first (the last may be
        // shorter) go as one segmented message, as the client sends them.
        std::size_t taken = 0;
        std::size_t count = 0;
        // Here taken counts datagrams and count counts messages, which differ as soon as a run
        // holds more than one.
        while (count < kBatch && taken < queue_.size() && taken < kMaxIovecs) {
            const auto& [peer, first] = queue_[taken];
            const std::size_t size = first->size();
            std::size_t run = 1;
            std::size_t bytes = size;
            // The kernel cuts a segmented message at a fixed size, so only its last datagram may
            // be shorter. Sizes 500, 500, 300, 500 to one peer, if within kMaxSegmentSize, give a
            // run of three and then a run of one.
            while (segmentation_ && size <= kMaxSegmentSize && taken + run < queue_.size() && taken + run < kMaxIovecs &&
                   run < kMaxSegments && queue_[taken + run].first == peer) {
                const std::size_t next = queue_[taken + run].second->size();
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
                const auto& message = queue_[taken + i].second;
                // iovec has no const form; sending only reads the bytes.
                vectors[taken + i] = iovec{const_cast<std::uint8_t*>(message->data()), message->size()};
            }
            mmsghdr& m = messages[count];
            m = mmsghdr{};
            m.msg_hdr.msg_iov = &vectors[taken];
            m.msg_hdr.msg_iovlen = run;
            m.msg_hdr.msg_name = const_cast<void*>(static_cast<const void*>(peer.data()));
            m.msg_hdr.msg_namelen = static_cast<socklen_t>(peer.size());
            // A run of one carries no control data and goes out as a plain datagram.
            if (run > 1) {
                m.msg_hdr.msg_control = controls[count].bytes.data();
                m.msg_hdr.msg_controllen = controls[count].bytes.size();
                cmsghdr* control = CMSG_FIRSTHDR(&m.msg_hdr);
                control->cmsg_level = SOL_UDP;
                control->cmsg_type = UDP_SEGMENT;
                control->cmsg_len = CMSG_LEN(sizeof(std::uint16_t));
                const auto segment = static_cast<std::uint16_t>(size);
                std::memcpy(CMSG_DATA(control), &segment, sizeof segment);
            }
            // sendmmsg reports messages, not datagrams, so the run lengths are kept to work out
            // how much of the queue has gone.
            datagrams_of[count] = run;
            taken += run;
            ++count;
        }
        const int sent = ::sendmmsg(socket_.native_handle(), messages.data(), static_cast<unsigned>(count),
                                    MSG_DONTWAIT | MSG_NOSIGNAL);
        // A negative result means not even the first message was sent, so errno speaks of the head
        // of the queue.
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                break;
            }
            // The queue is untouched, so the next pass builds the same datagrams again, now in
            // runs of one.
            if (datagrams_of[0] > 1 && (errno == EINVAL || errno == EIO || errno == ENOPROTOOPT || errno == EOPNOTSUPP)) {
                segmentation_ = false;  // one by one from now on
                continue;
            }
            // Removing the head also guarantees progress: a datagram that keeps failing cannot
            // hold up those behind it.
            queue_.pop_front();  // lost, as a datagram may be
            continue;
        }
        // If two messages went out with runs of 3 and 1, four datagrams are erased.
        std::size_t done = 0;
        for (int i = 0; i < sent; ++i) {
            done += datagrams_of[static_cast<std::size_t>(i)];
        }
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(done));
        if (static_cast<std::size_t>(sent) < count) {
            break;
        }
    }
    if (queue_.empty()) {
        return;
    }
    // Set while a wait is pending, so that neither send_to() nor flush() starts a second one. The
    // handler clears it before calling flush(), which would otherwise return at once.
    waiting_ = true;
    socket_.async_wait(boost::asio::socket_base::wait_write,
                       [self = shared_from_this()](const boost::system::error_code& ec) {
                           self->waiting_ = false;
                           if (!ec && !self->closed_) {
                               self->flush();
                           }
                       });
}

void UdpPort::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    queue_.clear();
    boost::system::error_code ec;
    socket_.close(ec);
    // Each leg's close() erases itself from its port's map, which would invalidate the iteration.
    // With the map moved out first, that lookup finds nothing.
    auto peers = std::move(legs);
    legs.clear();
    for (auto& [peer, leg] : peers) {
        leg->close();
    }
    // Legs on their way here are still listed at their old port and only weakly held by this one,
    // so some may already be gone.
    for (auto& weak : arriving) {
        if (auto leg = weak.lock()) {
            leg->close();
        }
    }
    arriving.clear();
}

UdpLeg::UdpLeg(Bridge& bridge, const std::shared_ptr<UdpPort>& port,
               const boost::asio::ip::udp::endpoint& peer)
    : Leg(bridge, port->family()), port_(port), peer_(peer) {
    last_received = Clock::now();
}

// Gives 0 once the port no longer exists.
std::uint16_t UdpLeg::local_port() const noexcept {
    const auto port = port_.lock();
    return port ? port->port() : 0;
}

void UdpLeg::transmit(const MessagePtr& message) {
    if (moving_) {
        if (parked_.size() < kMaxParked) {
            parked_.push_back(message);
        }
        return;
    }
    if (auto port = port_.lock()) {
        port->send_to(peer_, message);
    }
}

// From here on transmit() parks messages. The leg stays registered at its old port and address
// until finish_move() learns the new address.
void UdpLeg::begin_move(const std::shared_ptr<UdpPort>& next) {
    moving_ = true;
    next->arriving.push_back(std::static_pointer_cast<UdpLeg>(shared_from_this()));
}

void UdpLeg::finish_move(const std::shared_ptr<UdpPort>& next,
                         const boost::asio::ip::udp::endpoint& peer) {
    // The old port's map may hold the last owning pointer, so the leg needs this one before it is
    // erased there.
    auto self = std::static_pointer_cast<UdpLeg>(shared_from_this());
    if (auto old = port_.lock()) {
        // Must run before peer_ changes, since the old address is the key.
        old->legs.erase(peer_);
    }
    port_ = next;
    peer_ = peer;
    next->legs[peer] = self;
    // The parked messages are then queued in the order they came, before this call returns and a
    // later message can follow them.
    moving_ = false;
    while (!parked_.empty()) {
        next->send_to(peer_, parked_.front());
        parked_.pop_front();
    }
}

void UdpLeg::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    clear_delayed();
    parked_.clear();
    auto self = shared_from_this();
    if (auto session = this->session()) {
        session->remove_leg(this);
    }
    if (auto port = port_.lock()) {
        auto it = port->legs.find(peer_);
        // The address may by now belong to another leg, whose entry must stay.
        if (it != port->legs.end() && it->second.get() == this) {
            port->legs.erase(it);
        }
    }
}

}  // namespace relay_standin
