/*
 * Delays IPv4 or IPv6 packets that a netfilter queue hands to user space, and drops a random share
 * of them, by holding back the kernel's verdict. The constructor starts one thread, which enters
 * the namespace, binds the queue and reports through a pipe before the constructor returns. That
 * thread then loops: it sends verdicts for packets that are due, sleeps until the next one is due
 * or something arrives, and notes new packet ids. Delay and loss are atomics loaded for each batch
 * read; an eventfd ends the loop.
 */
#include "tests/netns/nfq_delayer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <libmnl/libmnl.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nfnetlink_queue.h>
#include <libnetfilter_queue/libnetfilter_queue.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <random>

namespace corvane_test {

namespace {

using Clock = std::chrono::steady_clock;

// A packet waiting in the kernel for its verdict; only its id is kept here. The drop decision is
// made on arrival but carried out at the due time, so a lost packet occupies the queue as long as
// a delivered one.
struct Held {
    std::uint32_t id;
    Clock::time_point due;
    bool drop;
};

// Called by mnl_cb_run for each netlink message; `data` must point to a vector of std::uint32_t. A
// message without a packet header is skipped and parsing goes on. Ids arrive in network byte
// order.
int on_packet(const nlmsghdr* nlh, void* data) {
    nlattr* attr[NFQA_MAX + 1] = {};
    if (nfq_nlmsg_parse(nlh, attr) < 0 || attr[NFQA_PACKET_HDR] == nullptr) {
        return MNL_CB_OK;
    }
    const auto* header = static_cast<const nfqnl_msg_packet_hdr*>(mnl_attr_get_payload(attr[NFQA_PACKET_HDR]));
    static_cast<std::vector<std::uint32_t>*>(data)->push_back(ntohl(header->packet_id));
    return MNL_CB_OK;
}

bool send_config(mnl_socket* nl, nlmsghdr* nlh) {
    return mnl_socket_sendto(nl, nlh, nlh->nlmsg_len) >= 0;
}

}  // namespace

NfqDelayer::NfqDelayer(std::string netns, std::uint16_t queue, std::chrono::microseconds delay, double loss)
    : netns_(std::move(netns)), queue_(queue), delay_us_(delay.count()), loss_(loss) {
    wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int ready[2];
    if (wake_fd_ < 0 || ::pipe2(ready, O_CLOEXEC) != 0) {
        error_ = "no eventfd or pipe";
        return;
    }
    thread_ = std::thread([this, fd = ready[1]] { run(fd); });
    // The thread says whether it bound the queue: one byte, 1 or 0.
    char answer = 0;
    // Blocks until the thread has reported. The thread sets error_ before it writes the byte, so
    // error_ can be read once this returns.
    ok_ = ::read(ready[0], &answer, 1) == 1 && answer == 1;
    ::close(ready[0]);
    if (!ok_ && thread_.joinable()) {
        thread_.join();
    }
}

// The eventfd is never read, so it stays readable and the thread's next poll sees it. It must stay
// open until the join, because the thread polls it.
NfqDelayer::~NfqDelayer() {
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(wake_fd_, &one, sizeof one);
        thread_.join();
    }
    if (wake_fd_ >= 0) {
        ::close(wake_fd_);
    }
}

// Arguments without the program name, which the caller puts first; the same words serve to add and
// to delete, by `action`. With --queue-bypass, packets pass unhindered while nothing is bound to
// the queue.
std::vector<std::string> NfqDelayer::rule(const std::string& action, const std::string& interface) const {
    return {"-w", "-t", "mangle", action, "PREROUTING", "-i", interface, "-j", "NFQUEUE", "--queue-num",
            std::to_string(queue_), "--queue-bypass"};
}

void NfqDelayer::run(int ready_fd) {
    auto report = [ready_fd, this](bool ok, const std::string& why) {
        if (!ok) {
            error_ = why + ": " + std::strerror(errno);
        }
        const char answer = ok ? 1 : 0;
        [[maybe_unused]] const auto n = ::write(ready_fd, &answer, 1);
        ::close(ready_fd);
    };
    // setns moves only this thread, and must come before the netlink socket is opened: a socket
    // belongs to the namespace it was created in.
    const int target = ::open(("/run/netns/" + netns_).c_str(), O_RDONLY | O_CLOEXEC);
    if (target < 0 || ::setns(target, CLONE_NEWNET) != 0) {
        if (target >= 0) ::close(target);
        report(false, "cannot enter " + netns_);
        return;
    }
    ::close(target);
    // Wake-ups within a few microseconds of the due time, also on a busy
    // machine (real-time priority where allowed; root has it).
    ::prctl(PR_SET_TIMERSLACK, 1UL);
    sched_param priority{};
    priority.sched_priority = 10;
    ::pthread_setschedparam(::pthread_self(), SCHED_FIFO, &priority);

    mnl_socket* nl = mnl_socket_open(NETLINK_NETFILTER);
    if (nl == nullptr || mnl_socket_bind(nl, 0, MNL_SOCKET_AUTOPID) < 0) {
        if (nl != nullptr) mnl_socket_close(nl);
        report(false, "no netlink socket");
        return;
    }
    int on = 1;
    mnl_socket_setsockopt(nl, NETLINK_NO_ENOBUFS, &on, sizeof on);
    const int buffer_size = 8 << 20;
    ::setsockopt(mnl_socket_get_fd(nl), SOL_SOCKET, SO_RCVBUFFORCE, &buffer_size, sizeof buffer_size);
    std::vector<char> buffer(MNL_SOCKET_BUFFER_SIZE * 16);
    nlmsghdr* nlh = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, queue_);
    nfq_nlmsg_cfg_put_cmd(nlh, AF_INET, NFQNL_CFG_CMD_BIND);
    bool bound = send_config(nl, nlh);
    nlh = nfq_nlmsg_put(buffer.data(), NFQNL_MSG_CONFIG, queue_);
    // Metadata without payload is enough, since verdicts need only the id. The queue length limits
    // rate times delay: at 50 ms, 65536 packets allow about 1.3 million a second.
    nfq_nlmsg_cfg_put_params(nlh, NFQNL_COPY_META, 0);
    nfq_nlmsg_cfg_put_qmaxlen(nlh, 65536);
    bound = bound && send_config(nl, nlh);
    report(bound, "cannot bind queue " + std::to_string(queue_));
    if (!bound) {
        mnl_socket_close(nl);
        return;
    }

    // The seed depends only on the queue number, so a queue sees the same sequence of draws in
    // each run.
    std::mt19937_64 random(0x5eed ^ queue_);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::deque<Held> held;
    std::vector<std::uint32_t> arrived;
    std::vector<char> verdicts(MNL_SOCKET_BUFFER_SIZE * 16);
    const int fd = mnl_socket_get_fd(nl);
    for (;;) {
        // Let go of everything that is due, in one batch.
        const auto now = Clock::now();
        std::size_t used = 0;
        // Only the front is examined, so packets leave in arrival order even if a later one has an
        // earlier due time after the delay was lowered.
        while (!held.empty() && held.front().due <= now) {
            const Held h = held.front();
            held.pop_front();
            // Verdicts are packed back to back and sent when fewer than 128 bytes remain; one
            // takes 32 bytes, so there is room for the next.
            if (used + 128 > verdicts.size()) {
                mnl_socket_sendto(nl, verdicts.data(), used);
                used = 0;
            }
            nlmsghdr* v = nfq_nlmsg_put(verdicts.data() + used, NFQNL_MSG_VERDICT, queue_);
            nfq_nlmsg_verdict_put(v, static_cast<int>(h.id), h.drop ? NF_DROP : NF_ACCEPT);
            used += v->nlmsg_len;
            (h.drop ? dropped_ : passed_)++;
        }
        if (used > 0) {
            mnl_socket_sendto(nl, verdicts.data(), used);
        }
        timespec wait{};
        timespec* timeout = nullptr;
        // With nothing held the timeout stays null and ppoll sleeps until a descriptor is ready.
        // An overdue packet gives zero; 1.5 s left gives 1 s and 500,000,000 ns.
        if (!held.empty()) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(held.front().due - Clock::now());
            const auto ns = std::max<std::int64_t>(left.count(), 0);
            wait.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
            wait.tv_nsec = static_cast<long>(ns % 1'000'000'000);
            timeout = &wait;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
        if (::ppoll(fds, 2, timeout, nullptr) < 0) {
            continue;
        }
        if (fds[1].revents != 0) {
            break;
        }
        if ((fds[0].revents & POLLIN) == 0) {
            continue;
        }
        for (;;) {
            const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (n <= 0) {
                break;
            }
            // One timestamp, delay and loss serve all packets of this read, so a changed setting
            // affects only packets read later.
            const auto at = Clock::now();
            arrived.clear();
            mnl_cb_run(buffer.data(), static_cast<std::size_t>(n), 0, 0, on_packet, &arrived);
            const auto delay = std::chrono::microseconds(delay_us_.load());
            const double loss = loss_.load();
            for (const std::uint32_t id : arrived) {
                // Draws lie in [0, 1): a loss of 0.25 drops about a quarter, 1.0 drops everything,
                // and 0 takes no draw at all.
                held.push_back({id, at + delay, loss > 0 && uniform(random) < loss});
            }
        }
    }
    // What is still held goes through.
    std::size_t used = 0;
    // Closing the socket makes the kernel drop packets still queued, so these are accepted first,
    // even those marked for dropping, and neither counter changes.
    for (const Held& h : held) {
        if (used + 128 > verdicts.size()) {
            mnl_socket_sendto(nl, verdicts.data(), used);
            used = 0;
        }
        nlmsghdr* v = nfq_nlmsg_put(verdicts.data() + used, NFQNL_MSG_VERDICT, queue_);
        nfq_nlmsg_verdict_put(v, static_cast<int>(h.id), NF_ACCEPT);
        used += v->nlmsg_len;
    }
    if (used > 0) {
        mnl_socket_sendto(nl, verdicts.data(), used);
    }
    mnl_socket_close(nl);
}

}  // namespace corvane_test
