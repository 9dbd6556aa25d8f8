/*
 * Holds connections to the rate limits of their contexts by deciding when the kernel may let each
 * queued packet go. One thread reads packet headers from a netfilter queue, finds each packet's
 * context through its connection's conntrack mark, and has that context's in or out PaceQueue
 * pass, hold or drop it. Other threads change contexts under mutex_, leave the ids to let go in
 * released_ and wake the thread, which alone sends verdicts. rules_mutex_ guards starting,
 * stopping and the rules; where both locks are needed it comes first, since write_limited() takes
 * mutex_ inside it.
 */
#include "compat/flowpacer/flow_pacer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <libmnl/libmnl.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nfnetlink_queue.h>
#include <libnetfilter_queue/libnetfilter_queue.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "compat/flowpacer/conntrack_marks.h"
#include "compat/flowpacer/pacer_rules.h"

namespace corvane::flowpacer {
namespace {

using Clock = PaceQueue::Clock;

// Enough of each packet for its headers; the length comes from the queue's
// capture-length attribute.
constexpr int kCopyRange = 128;
// A held packet stays in the kernel's queue until its verdict, so this bounds held and unread
// packets together.
constexpr std::uint32_t kQueueMaxLength = 16384;
constexpr int kReceiveBuffer = 8 << 20;

}  // namespace

// The queue's netlink socket and the verdicts waiting to be sent.
struct FlowPacer::Socket {
    mnl_socket* nl = nullptr;
    unsigned port_id = 0;
    std::uint16_t queue = 0;
    std::uint32_t seq = 1;
    std::vector<char> out;
    // Bytes at the front of `out` filled with verdicts not sent yet.
    std::size_t out_used = 0;

    explicit Socket(std::uint16_t queue_number) : queue(queue_number), out(64 * 1024) {}
    ~Socket() {
        if (nl != nullptr) {
            mnl_socket_close(nl);
        }
    }
    int fd() const { return mnl_socket_get_fd(nl); }

    // Sends one configuration message and waits for the kernel's answer;
    // the kernel's error number (0: done).
    int configure(nlmsghdr* nlh) {
        // The kernel confirms success only when asked; without the flag the receive below would
        // wait for an answer that never comes.
        nlh->nlmsg_flags |= NLM_F_ACK;
        nlh->nlmsg_seq = seq++;
        if (mnl_socket_sendto(nl, nlh, nlh->nlmsg_len) < 0) {
            return errno;
        }
        char buffer[MNL_SOCKET_BUFFER_SIZE];
        // The socket still blocks here: open() makes it nonblocking only after its last
        // configure().
        const ssize_t n = mnl_socket_recvfrom(nl, buffer, sizeof buffer);
        if (n < 0 || mnl_cb_run(buffer, static_cast<std::size_t>(n), nlh->nlmsg_seq, port_id, nullptr, nullptr) < 0) {
            return errno;
        }
        return 0;
    }
    bool configure(nlmsghdr* nlh, std::string& error, const std::string& what) {
        const int failed = configure(nlh);
        if (failed != 0) {
            error = what + ": " + std::strerror(failed);
        }
        return failed == 0;
    }

    bool open(std::string& error) {
        nl = mnl_socket_open(NETLINK_NETFILTER);
        if (nl == nullptr || mnl_socket_bind(nl, 0, MNL_SOCKET_AUTOPID) < 0) {
            error = std::string("netlink socket: ") + std::strerror(errno);
            return false;
        }
        port_id = mnl_socket_get_portid(nl);
        const int size = kReceiveBuffer;
        // The forced size may pass the system's limit but needs CAP_NET_ADMIN; without it the
        // plain option gets as much as the limit allows.
        if (::setsockopt(fd(), SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size) != 0) {
            ::setsockopt(fd(), SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        }
        int on = 1;
        // Otherwise an overrun would come back from recv() as ENOBUFS, which read_queue() would
        // take for the end of what is queued.
        mnl_socket_setsockopt(nl, NETLINK_NO_ENOBUFS, &on, sizeof on);

        char buffer[MNL_SOCKET_BUFFER_SIZE];
        nlmsghdr* nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, queue);
        nfq_nlmsg_cfg_put_cmd(nlh, AF_INET, NFQNL_CFG_CMD_BIND);
        if (!configure(nlh, error, "bind queue " + std::to_string(queue))) {
            return false;
        }
        nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, queue);
        // The ports end at byte 64 at the latest behind an IPv4 header with all its options (60 +
        // 4), and at byte 44 behind an IPv6 header, so the copy covers them.
        nfq_nlmsg_cfg_put_params(nlh, NFQNL_COPY_PACKET, kCopyRange);
        nfq_nlmsg_cfg_put_qmaxlen(nlh, kQueueMaxLength);
        if (!configure(nlh, error, "queue parameters")) {
            return false;
        }
        ::fcntl(fd(), F_SETFL, ::fcntl(fd(), F_GETFL) | O_NONBLOCK);
        return true;
    }

    // A verdict without a mark: the packet keeps its own.
    void verdict(std::uint32_t id, int verdict) {
        // A verdict takes 32 bytes (16 netlink header, 4 nfgenmsg, 12 attribute), so the 64 KiB
        // buffer takes 2047 of them, and the next one flushes first.
        constexpr std::size_t kRoom = 64;
        if (out.size() - out_used < kRoom) {
            flush();
        }
        nlmsghdr* nlh = nfq_nlmsg_put(out.data() + out_used, NFQNL_MSG_VERDICT, queue);
        nfq_nlmsg_verdict_put(nlh, static_cast<int>(id), verdict);
        // Each message must start on a netlink alignment boundary for the kernel to find it behind
        // the one before.
        out_used += NLMSG_ALIGN(nlh->nlmsg_len);
    }

    // Many verdicts travel in one datagram; the kernel reads them in order.
    void flush() {
        if (out_used != 0) {
            mnl_socket_sendto(nl, out.data(), out_used);
            out_used = 0;
        }
    }
};

namespace {

struct QueuedPacket {
    std::uint32_t id = 0;
    // The whole packet's length, not the copied part's: this is what the rate is charged for.
    std::uint32_t length = 0;
    bool outbound = false;
    std::optional<Flow> flow;  // none when its headers do not say
};

// The connection of a packet the queue copied the headers of, the
// machine's side first: TCP or UDP right behind the IP header, not a later
// fragment.
std::optional<Flow> flow_of(const unsigned char* p, std::size_t size, bool outbound) {
    // The shortest IPv4 header; the IPv4 branch reads up to byte 19 without another check.
    if (size < 20) return std::nullopt;
    Flow flow;
    std::size_t transport = 0;
    const unsigned char* src = nullptr;
    const unsigned char* dst = nullptr;
    if ((p[0] >> 4) == 4) {
        // The fragment offset is the low five bits of byte 6 and all of byte 7. Only at offset 0
        // does the packet carry the ports.
        if ((p[6] & 0x1F) != 0 || p[7] != 0) return std::nullopt;
        // The low four bits count 32-bit words: a first byte of 0x45 gives 5 * 4 = 20.
        transport = static_cast<std::size_t>(p[0] & 0x0F) * 4;
        flow.protocol = p[9];
        src = &p[12];
        dst = &p[16];
    } else if ((p[0] >> 4) == 6 && size >= 40) {
        flow.v6 = true;
        transport = 40;
        // With an extension header in between, this is that header's number, so the protocol check
        // below turns the packet away.
        flow.protocol = p[6];
        src = &p[8];
        dst = &p[24];
    } else {
        return std::nullopt;
    }
    if ((flow.protocol != IPPROTO_TCP && flow.protocol != IPPROTO_UDP) || size < transport + 4) return std::nullopt;
    const std::size_t n = flow.v6 ? 16 : 4;
    // Both directions must give the same Flow, since it is the key the connection's context is
    // found by. A packet sent from port 5000 to 443 and the reply from 443 to 5000 both give local
    // port 5000 and remote port 443, in network order.
    std::memcpy(flow.local.data(), outbound ? src : dst, n);
    std::memcpy(flow.remote.data(), outbound ? dst : src, n);
    std::memcpy(outbound ? &flow.local_port : &flow.remote_port, &p[transport], 2);
    std::memcpy(outbound ? &flow.remote_port : &flow.local_port, &p[transport + 2], 2);
    return flow;
}

// Run by mnl_cb_run() for each message of a datagram. It returns MNL_CB_OK even for a message it
// skips, so that the packets behind that one are still read.
int parse_packet(const nlmsghdr* nlh, void* data) {
    nlattr* attr[NFQA_MAX + 1] = {};
    if (nfq_nlmsg_parse(nlh, attr) < 0 || attr[NFQA_PACKET_HDR] == nullptr) {
        return MNL_CB_OK;
    }
    auto* packets = static_cast<std::vector<QueuedPacket>*>(data);
    const auto* header = static_cast<const nfqnl_msg_packet_hdr*>(mnl_attr_get_payload(attr[NFQA_PACKET_HDR]));
    QueuedPacket p;
    p.id = ntohl(header->packet_id);
    // At these two hooks the machine is the sender, so the source address is the local side; at
    // any other hook the destination is.
    p.outbound = header->hook == NF_INET_LOCAL_OUT || header->hook == NF_INET_POST_ROUTING;
    if (attr[NFQA_PAYLOAD] != nullptr) {
        p.flow = flow_of(static_cast<const unsigned char*>(mnl_attr_get_payload(attr[NFQA_PAYLOAD])),
                         mnl_attr_get_payload_len(attr[NFQA_PAYLOAD]), p.outbound);
    }
    // The kernel adds this only when it cut the packet: 1500 bytes copied as 128 carry 1500 here,
    // while a packet of 52 comes whole and its payload length is the answer.
    if (attr[NFQA_CAP_LEN] != nullptr) {
        p.length = ntohl(mnl_attr_get_u32(attr[NFQA_CAP_LEN]));
    } else if (attr[NFQA_PAYLOAD] != nullptr) {
        p.length = mnl_attr_get_payload_len(attr[NFQA_PAYLOAD]);
    }
    packets->push_back(p);
    return MNL_CB_OK;
}

}  // namespace

FlowPacer::FlowPacer(PacerOptions options) : options_(std::move(options)), connections_(options_.mark_mask, options_.idle) {
    // Lives as long as the object, so that modify() and remove() may wake
    // the thread while another thread stops it.
    wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

FlowPacer::~FlowPacer() {
    stop();
    if (wake_fd_ >= 0) {
        ::close(wake_fd_);
    }
}

// The highest handle that fits the mask: 0xff00 gives 255. Handles start at 1, as 0 means no
// context, so an empty mask leaves room for none and start() refuses it.
FlowPacer::Handle FlowPacer::capacity() const {
    return connections_.handle_of(options_.mark_mask);
}

std::uint32_t FlowPacer::mark(Handle handle) const { return connections_.mark(handle); }

std::string FlowPacer::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void FlowPacer::set_error(std::string text) {
    std::lock_guard lock(mutex_);
    error_ = std::move(text);
}

// Called with rules_mutex_ held. Does nothing until start() has put the rules in, so contexts may
// be added earlier; start() then writes their limits.
void FlowPacer::write_limited() {
    if (!rules_in_) {
        return;
    }
    // The marks are gathered under mutex_ and the rules written after it is let go, so the pacer's
    // thread does not wait for the rule change.
    std::vector<std::uint32_t> in, out;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [handle, c] : contexts_) {
            if (c.in.rate() != 0) in.push_back(mark(handle));
            if (c.out.rate() != 0) out.push_back(mark(handle));
        }
    }
    if (in == limited_in_ && out == limited_out_) {
        return;
    }
    std::string error;
    // Only a write that worked is remembered, so after a failure the next call finds a difference
    // and tries again.
    if (rules_.set_limited(in, out, error)) {
        limited_in_ = std::move(in);
        limited_out_ = std::move(out);
    } else {
        set_error(error);
    }
}

std::optional<FlowPacer::Handle> FlowPacer::add(std::uint64_t in_limit, std::uint64_t out_limit) {
    std::optional<Handle> added;
    {
        std::lock_guard lock(mutex_);
        // The lowest free handle is taken, so one that remove() gave back may be used again. With
        // all of them taken the result is empty.
        for (Handle h = 1; h <= capacity(); ++h) {
            if (contexts_.find(h) == contexts_.end()) {
                auto& c = contexts_.try_emplace(h, Context{PaceQueue(options_.burst, options_.backlog),
                                                           PaceQueue(options_.burst, options_.backlog)})
                              .first->second;
                const auto now = Clock::now();
                c.in.set_rate(in_limit, now, released_);
                c.out.set_rate(out_limit, now, released_);
                added = h;
                break;
            }
        }
    }
    // A context without limits has no place in the sets. The block above has let go of mutex_, as
    // rules_mutex_ must not be taken while holding it.
    if (added && (in_limit != 0 || out_limit != 0)) {
        std::lock_guard lock(rules_mutex_);
        write_limited();
    }
    return added;
}

bool FlowPacer::modify(Handle handle, std::uint64_t in_limit, std::uint64_t out_limit) {
    {
        std::lock_guard lock(mutex_);
        const auto it = contexts_.find(handle);
        if (it == contexts_.end()) {
            return false;
        }
        const auto now = Clock::now();
        it->second.in.set_rate(in_limit, now, released_);
        it->second.out.set_rate(out_limit, now, released_);
    }
    // The thread may be asleep until a time worked out from the old rate; woken, it works out a
    // new one and sends what is in released_.
    wake();
    // A limit set: its packets come to the queue from now on; one taken
    // off: they pass here at once until they no longer come.
    std::lock_guard lock(rules_mutex_);
    write_limited();
    return true;
}

bool FlowPacer::remove(Handle handle) {
    {
        std::lock_guard lock(mutex_);
        const auto it = contexts_.find(handle);
        if (it == contexts_.end()) {
            return false;
        }
        // The queues know the ids of the packets they hold. Erased without this, the context would
        // leave those packets in the kernel with no verdict to come.
        it->second.in.flush(released_);
        it->second.out.flush(released_);
        contexts_.erase(it);
    }
    wake();
    std::lock_guard lock(rules_mutex_);
    write_limited();
    return true;
}

std::optional<ContextCounters> FlowPacer::counters(Handle handle) const {
    std::lock_guard lock(mutex_);
    const auto it = contexts_.find(handle);
    if (it == contexts_.end()) {
        return std::nullopt;
    }
    return ContextCounters{it->second.in.counters(), it->second.out.counters()};
}

void FlowPacer::attach(const Flow& flow, Handle handle) {
    // False when nothing changed, so calling this for every packet does not wake the thread each
    // time.
    if (connections_.attach(flow, handle)) {
        wake();
    }
}

void FlowPacer::wake() {
    if (wake_fd_ >= 0) {
        const std::uint64_t one = 1;
        // The writes add up in the event's counter, so several wakes before the thread looks cost
        // it one pass. Should the counter be full, the write fails, but the event is readable
        // already.
        [[maybe_unused]] const auto n = ::write(wake_fd_, &one, sizeof one);
    }
}

bool FlowPacer::start() {
    std::lock_guard lock(rules_mutex_);
    if (running()) {
        return true;
    }
    if (capacity() == 0) {
        set_error("empty mark mask");
        return false;
    }
    auto socket = std::make_unique<Socket>(options_.queue_number);
    std::string error;
    bool ok = wake_fd_ >= 0;
    if (!ok) {
        error = "no event to wake the pacer's thread";
    }
    if (ok && !connections_.open()) {
        error = std::string("conntrack marks: ") + std::strerror(errno);
        ok = false;
    }
    // Each step runs only if those before it worked, which keeps the first error's text. The queue
    // is bound before the rules that send packets to it go in.
    ok = ok && socket->open(error) && rules_.install(error);
    if (!ok) {
        set_error(error);
        connections_.close();
        socket.reset();
        return false;
    }
    // Set before write_limited(), which does nothing without it. The lists are emptied because the
    // new tables start with empty sets, whatever an earlier run had written.
    rules_in_ = true;
    limited_in_.clear();
    limited_out_.clear();
    write_limited();
    // The thread uses socket_ and ends on stopping_, so both must be set before it starts.
    socket_ = std::move(socket);
    stopping_ = false;
    running_ = true;
    thread_ = std::thread([this] { run(); });
    return true;
}

bool FlowPacer::restore(bool& put_back) {
    put_back = false;
    std::lock_guard lock(rules_mutex_);
    if (!running() || rules_.present()) {
        return true;
    }
    // Set before the attempt: it says that the rules were gone, even when putting them back fails.
    put_back = true;
    std::string error;
    if (!rules_.install(error)) {
        set_error(error);
        return false;
    }
    // The sets and hook chains went with the tables: all written again.
    limited_in_.clear();
    limited_out_.clear();
    write_limited();
    return true;
}

void FlowPacer::stop() {
    std::lock_guard lock(rules_mutex_);
    if (!running()) {
        return;
    }
    // No new packets reach the queue once the sets are empty; the thread
    // then lets go of everything it holds or finds still queued, and only
    // then do the tables go: the kernel drops what is queued in the
    // namespace when a hook's chain goes.
    std::string ignored;
    rules_.set_limited({}, {}, ignored);
    running_ = false;
    stopping_ = true;
    // After stopping_ is set: a thread with nothing due sleeps without a time limit, and woken
    // earlier it could go back to sleep and leave join() waiting.
    wake();
    // Joined with rules_mutex_ held, so nothing that run() calls may take that lock. It takes
    // mutex_, which is free here.
    thread_.join();
    rules_.remove();
    rules_in_ = false;
    socket_.reset();
    connections_.close();
}

// Each pass reads packets, looks up their contexts, settles them under mutex_, sends the verdicts
// and then writes the marks that are due. It sleeps only when the queue was found empty.
void FlowPacer::run() {
    std::vector<char> buffer(256 * 1024);
    std::vector<QueuedPacket> packets;
    std::vector<std::uint32_t> accept, drop;
    constexpr auto kNever = Clock::time_point::max();
    Clock::time_point due = kNever;  // when the next held packet may go
    Clock::time_point marks_due = kNever;  // when the next mark is to be tried

    const auto read_queue = [&] {
        for (;;) {
            const ssize_t n = ::recv(socket_->fd(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                return;
            }
            // Packets come unasked and answer no request, so sequence 0 turns that check off.
            mnl_cb_run(buffer.data(), static_cast<std::size_t>(n), 0, socket_->port_id, parse_packet, &packets);
        }
    };
    // Each packet's context, by its connection's conntrack mark.
    std::vector<Handle> handles;
    // Gives end() for handle 0 and for a context removed since the handle was read. To be called
    // with mutex_ held.
    const auto context_of = [&](std::size_t i) { return contexts_.find(handles[i]); };

    while (!stopping_) {
        // Packets that queued while this thread worked (or had no CPU) are
        // read before it sleeps: they waited for it, and are owed that time.
        packets.clear();
        read_queue();
        const bool waited = !packets.empty();
        if (!waited) {
            pollfd fds[2] = {{socket_->fd(), POLLIN, 0}, {wake_fd_, POLLIN, 0}};
            timespec timeout{};
            timespec* wait = nullptr;
            // The earlier of the next held packet and the next mark ends the sleep. With neither
            // due, `wait` stays null and only a packet or wake() ends it.
            if (const auto until = std::min(due, marks_due); until != kNever) {
                // A time already past becomes 0, since ppoll() refuses a negative timeout. 1.5 s
                // left splits into 1 s and 500,000,000 ns.
                const auto left = std::max(Clock::duration::zero(), until - Clock::now());
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
                timeout.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
                timeout.tv_nsec = static_cast<long>(ns % 1'000'000'000);
                wait = &timeout;
            }
            if (::ppoll(fds, 2, wait, nullptr) < 0 && errno != EINTR) {
                set_error(std::string("poll: ") + std::strerror(errno));
                break;
            }
            if ((fds[1].revents & POLLIN) != 0) {
                // Reading sets the counter back to 0; left as it is, it would end each later
                // ppoll() at once.
                std::uint64_t count = 0;
                [[maybe_unused]] const auto n = ::read(wake_fd_, &count, sizeof count);
            }
            if ((fds[0].revents & POLLIN) != 0) {
                read_queue();
            }
        }
        handles.clear();
        for (const QueuedPacket& p : packets) {
            // Looked up before mutex_ is taken, because context_of() may ask the kernel and
            // callers of add() or counters() should not wait for that. handles[i] belongs to
            // packets[i].
            handles.push_back(p.flow ? connections_.context_of(*p.flow) : 0);
        }
        {
            std::lock_guard lock(mutex_);
            const auto now = Clock::now();
            // Only packets found before sleeping waited for this thread; those that ended its
            // sleep were read as they came.
            if (waited) {
                for (std::size_t i = 0; i < packets.size(); ++i) {
                    const QueuedPacket& p = packets[i];
                    const auto it = context_of(i);
                    if (it != contexts_.end()) {
                        (p.outbound ? it->second.out : it->second.in).waited(now);
                    }
                }
            }
            // What waited goes first: after a late wake it is owed the time
            // it waited, and the room it leaves is what the packets that
            // queued in the kernel meanwhile need, or they would be dropped.
            for (auto& [handle, c] : contexts_) {
                c.in.release(now, accept);
                c.out.release(now, accept);
            }
            for (std::size_t i = 0; i < packets.size(); ++i) {
                const QueuedPacket& p = packets[i];
                const auto it = context_of(i);
                // In no context, or in one that is gone: no limit applies and the packet passes.
                if (it == contexts_.end()) {
                    accept.push_back(p.id);
                    continue;
                }
                PaceQueue& q = p.outbound ? it->second.out : it->second.in;
                switch (q.admit(p.id, p.length, now)) {
                case PaceQueue::Admit::pass:
                    accept.push_back(p.id);
                    break;
                case PaceQueue::Admit::drop:
                    drop.push_back(p.id);
                    break;
                // No verdict yet: the queue keeps the id, and a later release() or flush() hands
                // it back.
                case PaceQueue::Admit::hold:
                    break;
                }
            }
            // Worked out afresh in each pass, after the admissions, because a packet just held may
            // be the next one due. With nothing held it stays at kNever, and only marks limit the
            // sleep.
            due = kNever;
            for (auto& [handle, c] : contexts_) {
                for (PaceQueue* q : {&c.in, &c.out}) {
                    const auto next = q->release(now, accept);
                    if (next && *next < due) {
                        due = *next;
                    }
                }
            }
            // The ids that modify() and remove() let go. Taken and cleared under the same lock
            // they were added under, so each gets one verdict.
            accept.insert(accept.end(), released_.begin(), released_.end());
            released_.clear();
        }
        // Accepted, a packet goes on to the hook's next chain.
        for (const auto id : accept) {
            // Verdicts need no lock: the ids are in this thread's own lists by now, and no other
            // thread uses the socket while it runs.
            socket_->verdict(id, NF_ACCEPT);
        }
        for (const auto id : drop) {
            socket_->verdict(id, NF_DROP);
        }
        socket_->flush();
        accept.clear();
        drop.clear();
        // After the flush, so that asking the kernel about marks does not hold up the verdicts.
        // This is also where a connection that woke the thread through attach() gets its mark.
        marks_due = connections_.write_due();
    }

    // Let everything go: what the contexts hold, then what is still queued.
    {
        std::lock_guard lock(mutex_);
        for (auto& [handle, c] : contexts_) {
            // Added to whatever remove() or modify() left in released_ since the last pass, so the
            // one swap below takes it all. `accept` is empty here, as each pass clears it.
            c.in.flush(released_);
            c.out.flush(released_);
        }
        accept.swap(released_);
        released_.clear();
    }
    packets.clear();
    // Limits no longer count: what is still queued is accepted unseen, behind the packets that
    // were held before it.
    read_queue();
    for (const QueuedPacket& p : packets) {
        accept.push_back(p.id);
    }
    for (const auto id : accept) {
        socket_->verdict(id, NF_ACCEPT);
    }
    // The last verdicts must be out before the thread ends, since stop() then removes the tables
    // and closes the socket.
    socket_->flush();
}

}  // namespace corvane::flowpacer
