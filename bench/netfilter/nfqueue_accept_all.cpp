// The queue's own cost: the smallest NFQUEUE program that takes what the
// NetFilter model's chains would queue (outbound SYNs and UDP both ways,
// loopback left out) and accepts every packet at once. Like the model it
// spreads them over two queues (--queue-balance), one thread each.
//
//   nfqueue_accept_all <first queue number> [queues, default 2]
// Runs in the caller's network namespace until SIGTERM or SIGINT, then takes
// its chains out again. Prints "ready" once the rules are in.

#include <arpa/inet.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nfnetlink_queue.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <libmnl/libmnl.h>
#include <libnetfilter_queue/libnetfilter_queue.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Queues are opened first and the iptables rules added after, so every packet the rules divert
// finds a bound queue. Each queue then gets a thread that reads messages, gathers packet ids
// through a callback and sends one accept verdict per id. The signal handler only sets this flag.
// The threads poll it, and once they have all returned, main removes the rules and closes the
// sockets.
volatile sig_atomic_t stopping = 0;

// Returns the child's exit code, 127 when exec fails, or -1 when a signal ended it. The argument
// strings are taken by value because execvp wants writable char pointers.
int run(std::vector<std::string> argv) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void rules(const char* op, const std::string& balance) {
    for (const char* tool : {"iptables", "ip6tables"}) {
        // The operation only picks a branch and is not passed to the tool: "-A" builds the chains,
        // anything else takes them down.
        if (op[1] == 'A') {
            run({tool, "-w", "-t", "mangle", "-N", "nfq-accept-out"});
            run({tool, "-w", "-t", "mangle", "-N", "nfq-accept-in"});
            run({tool, "-w", "-t", "mangle", "-A", "nfq-accept-out", "-p", "tcp", "--syn", "-j", "NFQUEUE",
                 "--queue-balance", balance});
            run({tool, "-w", "-t", "mangle", "-A", "nfq-accept-out", "-p", "udp", "-j", "NFQUEUE", "--queue-balance", balance});
            run({tool, "-w", "-t", "mangle", "-A", "nfq-accept-in", "-p", "udp", "-j", "NFQUEUE", "--queue-balance", balance});
            // The jumps go in last, when the chains are already filled, and at position 1 so they
            // run ahead of rules already in OUTPUT and INPUT.
            run({tool, "-w", "-t", "mangle", "-I", "OUTPUT", "1", "!", "-o", "lo", "-j", "nfq-accept-out"});
            run({tool, "-w", "-t", "mangle", "-I", "INPUT", "1", "!", "-i", "lo", "-j", "nfq-accept-in"});
        } else {
            // -D finds a rule by its specification, so these must match the inserted jumps word
            // for word. The jumps go first because -X refuses a chain that is still referenced or
            // not empty.
            run({tool, "-w", "-t", "mangle", "-D", "OUTPUT", "!", "-o", "lo", "-j", "nfq-accept-out"});
            run({tool, "-w", "-t", "mangle", "-D", "INPUT", "!", "-i", "lo", "-j", "nfq-accept-in"});
            for (const char* chain : {"nfq-accept-out", "nfq-accept-in"}) {
                run({tool, "-w", "-t", "mangle", "-F", chain});
                run({tool, "-w", "-t", "mangle", "-X", chain});
            }
        }
    }
}

// Only records the packet id, in host order; loop() sends the verdicts after the whole batch is
// parsed. Returning MNL_CB_OK for a message without a packet header lets the rest of the batch go
// on.
int on_packet(const nlmsghdr* nlh, void* data) {
    nlattr* attr[NFQA_MAX + 1] = {};
    if (nfq_nlmsg_parse(nlh, attr) < 0 || attr[NFQA_PACKET_HDR] == nullptr) return MNL_CB_OK;
    const auto* header = static_cast<const nfqnl_msg_packet_hdr*>(mnl_attr_get_payload(attr[NFQA_PACKET_HDR]));
    static_cast<std::vector<std::uint32_t>*>(data)->push_back(ntohl(header->packet_id));
    return MNL_CB_OK;
}

// One queue's socket, bound and configured as the model configures its own.
struct Queue {
    std::uint16_t number = 0;
    mnl_socket* nl = nullptr;
    unsigned port = 0;

    bool open() {
        nl = mnl_socket_open(NETLINK_NETFILTER);
        if (nl == nullptr || mnl_socket_bind(nl, 0, MNL_SOCKET_AUTOPID) < 0) return false;
        port = mnl_socket_get_portid(nl);
        char buffer[MNL_SOCKET_BUFFER_SIZE];
        nlmsghdr* nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, number);
        nfq_nlmsg_cfg_put_cmd(nlh, AF_INET, NFQNL_CFG_CMD_BIND);
        if (mnl_socket_sendto(nl, nlh, nlh->nlmsg_len) < 0) return false;
        nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, number);
        // Asks for whole packets, up to 65535 bytes each, although only the id is used, so the
        // cost of copying is part of what is measured.
        nfq_nlmsg_cfg_put_params(nlh, NFQNL_COPY_PACKET, 0xFFFF);
        nfq_nlmsg_cfg_put_qmaxlen(nlh, 8192);
        if (mnl_socket_sendto(nl, nlh, nlh->nlmsg_len) < 0) return false;
        // 4 << 20 is 4 MiB. The FORCE option may go past the system's receive buffer limit.
        const int size = 4 << 20;
        ::setsockopt(mnl_socket_get_fd(nl), SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
        int on = 1;
        mnl_socket_setsockopt(nl, NETLINK_NO_ENOBUFS, &on, sizeof on);
        return true;
    }

    void loop() {
        // Room for the largest payload copied plus the netlink headers and attributes around it.
        std::vector<char> buffer(0xFFFF + MNL_SOCKET_BUFFER_SIZE);
        pollfd fds{mnl_socket_get_fd(nl), POLLIN, 0};
        std::vector<std::uint32_t> ids;
        while (stopping == 0) {
            // The 200 ms timeout bounds the wait for shutdown: a signal interrupts one thread's
            // poll at most, and the others see the flag when theirs runs out.
            if (::poll(&fds, 1, 200) <= 0) continue;
            const ssize_t n = mnl_socket_recvfrom(nl, buffer.data(), buffer.size());
            if (n <= 0) continue;
            ids.clear();
            // Sequence 0 turns off libmnl's sequence check, since queued packets are not replies
            // to a request.
            mnl_cb_run(buffer.data(), static_cast<std::size_t>(n), 0, port, on_packet, &ids);
            for (const auto id : ids) {
                char out[MNL_SOCKET_BUFFER_SIZE];
                nlmsghdr* verdict = nfq_nlmsg_put(out, NFQNL_MSG_VERDICT, number);
                nfq_nlmsg_verdict_put(verdict, static_cast<int>(id), NF_ACCEPT);
                mnl_socket_sendto(nl, verdict, verdict->nlmsg_len);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const int first = std::atoi(argv[1]);
    const int count = argc == 3 ? std::atoi(argv[2]) : 2;
    // Queue numbers are 16 bits: 65534 with 2 queues sums to 65536 and passes, using 65534 and
    // 65535.
    if (first < 0 || count < 1 || first + count > 65536) return 2;
    struct sigaction action {};
    action.sa_handler = [](int) { stopping = 1; };
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    // Sized once and never grown, so the references the threads hold stay valid.
    std::vector<Queue> queues(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        queues[i].number = static_cast<std::uint16_t>(first + i);
        if (!queues[i].open()) return 1;
    }
    // First queue 10 with 2 queues gives "10:11", both ends included.
    const std::string balance = std::to_string(first) + ":" + std::to_string(first + count - 1);
    rules("-A", balance);
    std::printf("ready\n");
    // Stdout is fully buffered on a pipe, so without the flush a waiting parent would not see the
    // line.
    std::fflush(stdout);
    std::vector<std::thread> threads;
    for (auto& q : queues) threads.emplace_back([&q] { q.loop(); });
    for (auto& t : threads) t.join();
    rules("-D", balance);
    for (auto& q : queues) mnl_socket_close(q.nl);
    return 0;
}
