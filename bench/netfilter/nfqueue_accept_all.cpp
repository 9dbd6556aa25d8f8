// The queue's own cost: the smallest NFQUEUE program that takes what the
// NetFilter model's chains would queue (outbound SYNs and UDP both ways,
// loopback left out) and accepts every packet at once.
//
//   nfqueue_accept_all <queue number>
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
#include <vector>

namespace {

volatile sig_atomic_t stopping = 0;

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

void rules(const char* op, const std::string& queue) {
    for (const char* tool : {"iptables", "ip6tables"}) {
        if (op[1] == 'A') {
            run({tool, "-w", "-t", "mangle", "-N", "nfq-accept-out"});
            run({tool, "-w", "-t", "mangle", "-N", "nfq-accept-in"});
            run({tool, "-w", "-t", "mangle", "-A", "nfq-accept-out", "-p", "tcp", "--syn", "-j", "NFQUEUE",
                 "--queue-num", queue});
            run({tool, "-w", "-t", "mangle", "-A", "nfq-accept-out", "-p", "udp", "-j", "NFQUEUE", "--queue-num", queue});
            run({tool, "-w", "-t", "mangle", "-A", "nfq-accept-in", "-p", "udp", "-j", "NFQUEUE", "--queue-num", queue});
            run({tool, "-w", "-t", "mangle", "-I", "OUTPUT", "1", "!", "-o", "lo", "-j", "nfq-accept-out"});
            run({tool, "-w", "-t", "mangle", "-I", "INPUT", "1", "!", "-i", "lo", "-j", "nfq-accept-in"});
        } else {
            run({tool, "-w", "-t", "mangle", "-D", "OUTPUT", "!", "-o", "lo", "-j", "nfq-accept-out"});
            run({tool, "-w", "-t", "mangle", "-D", "INPUT", "!", "-i", "lo", "-j", "nfq-accept-in"});
            for (const char* chain : {"nfq-accept-out", "nfq-accept-in"}) {
                run({tool, "-w", "-t", "mangle", "-F", chain});
                run({tool, "-w", "-t", "mangle", "-X", chain});
            }
        }
    }
}

int on_packet(const nlmsghdr* nlh, void* data) {
    nlattr* attr[NFQA_MAX + 1] = {};
    if (nfq_nlmsg_parse(nlh, attr) < 0 || attr[NFQA_PACKET_HDR] == nullptr) return MNL_CB_OK;
    const auto* header = static_cast<const nfqnl_msg_packet_hdr*>(mnl_attr_get_payload(attr[NFQA_PACKET_HDR]));
    static_cast<std::vector<std::uint32_t>*>(data)->push_back(ntohl(header->packet_id));
    return MNL_CB_OK;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const auto queue = static_cast<std::uint16_t>(std::atoi(argv[1]));
    struct sigaction action {};
    action.sa_handler = [](int) { stopping = 1; };
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    mnl_socket* nl = mnl_socket_open(NETLINK_NETFILTER);
    if (nl == nullptr || mnl_socket_bind(nl, 0, MNL_SOCKET_AUTOPID) < 0) return 1;
    const unsigned port = mnl_socket_get_portid(nl);
    char buffer[0xFFFF + MNL_SOCKET_BUFFER_SIZE];
    nlmsghdr* nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, queue);
    nfq_nlmsg_cfg_put_cmd(nlh, AF_INET, NFQNL_CFG_CMD_BIND);
    mnl_socket_sendto(nl, nlh, nlh->nlmsg_len);
    nlh = nfq_nlmsg_put(buffer, NFQNL_MSG_CONFIG, queue);
    nfq_nlmsg_cfg_put_params(nlh, NFQNL_COPY_PACKET, 0xFFFF);
    nfq_nlmsg_cfg_put_qmaxlen(nlh, 8192);
    mnl_socket_sendto(nl, nlh, nlh->nlmsg_len);
    const int size = 4 << 20;
    ::setsockopt(mnl_socket_get_fd(nl), SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
    rules("-A", argv[1]);
    std::printf("ready\n");
    std::fflush(stdout);
    pollfd fds{mnl_socket_get_fd(nl), POLLIN, 0};
    while (stopping == 0) {
        if (::poll(&fds, 1, 200) <= 0) continue;
        const ssize_t n = mnl_socket_recvfrom(nl, buffer, sizeof buffer);
        if (n <= 0) continue;
        std::vector<std::uint32_t> ids;
        mnl_cb_run(buffer, static_cast<std::size_t>(n), 0, port, on_packet, &ids);
        for (const auto id : ids) {
            char out[MNL_SOCKET_BUFFER_SIZE];
            nlmsghdr* verdict = nfq_nlmsg_put(out, NFQNL_MSG_VERDICT, queue);
            nfq_nlmsg_verdict_put(verdict, static_cast<int>(id), NF_ACCEPT);
            mnl_socket_sendto(nl, verdict, verdict->nlmsg_len);
        }
    }
    rules("-D", argv[1]);
    mnl_socket_close(nl);
    return 0;
}
