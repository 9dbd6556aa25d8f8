// The queue driver model on real traffic in a network namespace: the
// process it names in a connect request. Two processes that keep their
// socket in the same descriptor number take turns reconnecting, so the
// owner of every connect must be found again, not taken from the last one;
// and a new program that got the number of one that has ended is named by
// its own executable. A connect the handler redirects reaches the redirect's
// target, also on the four-tuple of an earlier direct connection. What the
// driver lets through is seen once by other programs' rules, before and
// after its own, whatever they do to the mark, and by the IP view once; a
// socket's own mark stays its own; two connects redirected at once to new
// targets reach each its own.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sched.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <future>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "compat/flowpacer/flow_pacer.h"
#include "compat/netfilter/conntrack_table.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "compat/nftables/nft_table.h"
#include "compat/nftables/queue_rule.h"
#include "compat/netfilter/nfapi.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/compat/marking_backend.h"
#include "compat/netfilter/nfapi_pacer.h"
#include "tests/client/divert/eventually.h"
#include "tests/client/platform/child_process.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"

namespace {

std::string hex_text(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

// A test's own say in a connect request, before the recorder's.
class ConnectHook {
public:
    virtual ~ConnectHook() = default;
    virtual void asked(nfapi::NF_TCP_CONN_INFO* info) = 0;
};

// Records the process of every connect request, and the executable the
// driver names for it, and lets it pass; while `redirect_to` holds a
// socket address, the connect goes there. Datagrams it posts on as they
// came; while `flow_control` holds a context, each connect and socket
// joins it.
class ConnectRecorder : public nfapi::NF_EventHandler {
public:
    std::atomic<ConnectHook*> hook{nullptr};
    std::atomic<const sockaddr_storage*> redirect_to{nullptr};
    // The datagrams handed to it, each way.
    std::atomic<int> sends{0}, receives{0};
    std::atomic<nfapi::FLOWCTL_HANDLE> flow_control{0};

    std::vector<std::uint32_t> pids() {
        std::lock_guard lock(mutex_);
        return pids_;
    }
    std::vector<std::pair<std::uint32_t, std::string>> processes() {
        std::lock_guard lock(mutex_);
        return processes_;
    }

    void tcpConnectRequest(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info) override {
        char16_t name[nfapi::NF_MAX_PROCESS_NAME] = {};
        std::string path;
        if (nfapi::nf_getProcessNameFromKernel(info->processId, name, nfapi::NF_MAX_PROCESS_NAME) != 0) {
            for (const char16_t* c = name; *c != u'\0'; ++c) path += static_cast<char>(*c);
        }
        if (ConnectHook* h = hook.load()) h->asked(info);
        if (const sockaddr_storage* to = redirect_to.load()) redirect(*to, info->remoteAddress);
        if (const auto context = flow_control.load(); context != 0) {
            info->filteringFlag |= 0x200;  // control the flow
            nfapi::nf_setTCPFlowCtl(id, context);
        }
        std::lock_guard lock(mutex_);
        pids_.push_back(info->processId);
        processes_.emplace_back(info->processId, path);
    }
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnected(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpClosed(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpReceive(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpSend(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpCanReceive(nfapi::ENDPOINT_ID) override {}
    void tcpCanSend(nfapi::ENDPOINT_ID) override {}
    void udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO*) override {
        if (const auto context = flow_control.load(); context != 0) nfapi::nf_setUDPFlowCtl(id, context);
    }
    void udpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_REQUEST*) override {}
    void udpClosed(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) override {}
    void udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                    nfapi::NF_UDP_OPTIONS* options) override {
        ++receives;
        nfapi::nf_udpPostReceive(id, remote, buf, len, options);
    }
    void udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                 nfapi::NF_UDP_OPTIONS* options) override {
        ++sends;
        nfapi::nf_udpPostSend(id, remote, buf, len, options);
    }
    void udpCanReceive(nfapi::ENDPOINT_ID) override {}
    void udpCanSend(nfapi::ENDPOINT_ID) override {}

    // The driver's socket address: family, port, then the address at 4
    // (IPv4) or 8 (IPv6).
    static void redirect(const sockaddr_storage& to, unsigned char* remote) {
        if (to.ss_family == AF_INET) {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(to);
            std::memcpy(remote + 2, &v4.sin_port, 2);
            std::memcpy(remote + 4, &v4.sin_addr, 4);
        } else {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(to);
            std::memcpy(remote + 2, &v6.sin6_port, 2);
            std::memcpy(remote + 8, &v6.sin6_addr, 16);
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::uint32_t> pids_;
    std::vector<std::pair<std::uint32_t, std::string>> processes_;
};

// What the driver tells of the connects it refused or could not redirect.
class FailureRecorder : public nfapi::NF_ConnectEventHandler {
public:
    struct Told {
        nfapi::ENDPOINT_ID id = 0;
        std::uint16_t remote_port = 0;  // host order, as the connect asked
        std::string reason;
    };
    std::vector<Told> told() {
        std::lock_guard lock(mutex_);
        return told_;
    }
    void tcpConnectFailed(nfapi::ENDPOINT_ID id, nfapi::NF_TCP_CONN_INFO* info, const char* reason) override {
        std::uint16_t port = 0;
        std::memcpy(&port, info->remoteAddress + 2, 2);
        std::lock_guard lock(mutex_);
        told_.push_back({id, ntohs(port), reason});
    }

private:
    std::mutex mutex_;
    std::vector<Told> told_;
};

// What the driver tells of its own rules.
class DriverEvents : public nfapi::NF_DriverEventHandler {
public:
    std::vector<std::string> restored() {
        std::lock_guard lock(mutex_);
        return restored_;
    }
    std::vector<std::string> lost() {
        std::lock_guard lock(mutex_);
        return lost_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        restored_.clear();
        lost_.clear();
    }
    void rulesRestored(const char* what) override {
        std::lock_guard lock(mutex_);
        restored_.emplace_back(what);
    }
    void rulesLost(const char* reason) override {
        std::lock_guard lock(mutex_);
        lost_.emplace_back(reason);
    }

private:
    std::mutex mutex_;
    std::vector<std::string> restored_, lost_;
};

// Counts what the IP view shows of the game's traffic with 192.168.79.2:
// SYNs to port 7100, datagrams to and from port 7101, and the datagrams to
// port 7102 that mark the end of a test's traffic.
class IpView : public nfapi::NF_IPEventHandler {
public:
    std::atomic<int> syns{0}, sent{0}, received{0}, ends{0};

    void ipSend(const char* buf, int len, const void*) override { count(buf, len, true); }
    void ipReceive(const char* buf, int len, const void*) override { count(buf, len, false); }

private:
    void count(const char* buf, int len, bool outbound) {
        const auto* p = reinterpret_cast<const unsigned char*>(buf);
        if (len < 20 || (p[0] >> 4) != 4) return;
        const int at = (p[0] & 0x0F) * 4;
        const unsigned char server[4] = {192, 168, 79, 2};
        if (len < at + 8 || std::memcmp(p + (outbound ? 16 : 12), server, 4) != 0) return;
        const int port = p[at + (outbound ? 2 : 0)] << 8 | p[at + (outbound ? 3 : 1)];
        if (p[9] == IPPROTO_TCP && outbound && port == 7100 && len >= at + 14 && (p[at + 13] & 0x12) == 0x02) ++syns;
        if (p[9] == IPPROTO_UDP && port == 7101) ++(outbound ? sent : received);
        if (p[9] == IPPROTO_UDP && outbound && port == 7102) ++ends;
    }
};

// A program started with a chosen process id (clone3's set_tid), its
// output on a pipe; -1 when that id cannot be had.
pid_t spawn_with_pid(pid_t wanted, const std::vector<std::string>& argv, int& output) {
    int out_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) return -1;
    clone_args args{};
    args.exit_signal = SIGCHLD;
    pid_t tid = wanted;
    args.set_tid = reinterpret_cast<std::uintptr_t>(&tid);
    args.set_tid_size = 1;
    const long child = ::syscall(SYS_clone3, &args, sizeof args);
    if (child == 0) {
        ::dup2(out_pipe[1], 1);
        std::vector<char*> words;
        for (const auto& word : argv) words.push_back(const_cast<char*>(word.c_str()));
        words.push_back(nullptr);
        ::execv(words[0], words.data());
        ::_exit(127);
    }
    const int failure = errno;
    ::close(out_pipe[1]);
    if (child < 0) {
        ::close(out_pipe[0]);
        errno = failure;
        return -1;
    }
    output = out_pipe[0];
    return static_cast<pid_t>(child);
}

// The socket address of an address text and a port.
sockaddr_storage socket_address(const char* text, std::uint16_t port, socklen_t& size) {
    sockaddr_storage address{};
    if (std::strchr(text, ':') != nullptr) {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
        v6.sin6_family = AF_INET6;
        v6.sin6_port = htons(port);
        ::inet_pton(AF_INET6, text, &v6.sin6_addr);
        size = sizeof v6;
    } else {
        auto& v4 = reinterpret_cast<sockaddr_in&>(address);
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        ::inet_pton(AF_INET, text, &v4.sin_addr);
        size = sizeof v4;
    }
    return address;
}

// A TCP socket bound to the address and port (0: any); -1 on failure.
int bound_socket(const char* text, std::uint16_t port) {
    socklen_t size = 0;
    const sockaddr_storage address = socket_address(text, port, size);
    const int fd = ::socket(address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

int listen_on(const char* text, std::uint16_t port) {
    const int fd = bound_socket(text, port);
    if (fd >= 0 && ::listen(fd, 64) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A connection from the local address and port to `to`; -1 when it failed.
int connect_from(const char* local, std::uint16_t port, const sockaddr_storage& to, socklen_t size) {
    const int fd = bound_socket(local, port);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&to), size) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The connection a listener has within `ms`; -1 for none.
int accept_within(int listener, int ms) {
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1) return -1;
    return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

// A connect from `local` to `server` arrives at `listener`; both ends are
// closed then.
void connect_arrives(const char* local, const sockaddr_storage& server, socklen_t size, int listener) {
    const int connected = connect_from(local, 0, server, size);
    ASSERT_GE(connected, 0) << std::strerror(errno);
    const int arrived = accept_within(listener, 5000);
    ::close(connected);
    ASSERT_GE(arrived, 0);
    ::close(arrived);
}

// The connection's server end, waiting at `listener`, ends it with a
// reset, and `connected` reads that reset; `connected` is closed then.
void reset_by_its_server(int connected, int listener) {
    const int at_server = accept_within(listener, 5000);
    ASSERT_GE(at_server, 0);
    const linger reset{1, 0};
    ::setsockopt(at_server, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(at_server);
    char byte = 0;
    pollfd p{connected, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1);
    EXPECT_EQ(::recv(connected, &byte, 1, 0), -1);
    EXPECT_EQ(errno, ECONNRESET);
    ::close(connected);
}

std::uint16_t port_of(int fd, bool peer) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if ((peer ? ::getpeername : ::getsockname)(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohs(address.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in&>(address).sin_port
                                              : reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
}

// The first line a child writes, within ten seconds.
std::string first_line(int fd) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    while (::poll(&p, 1, 10000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// A namespace pair with listeners on both families that accept only when a
// test asks (the kernel completes the connects) and the driver attached in
// the client's side, with one rule that indicates every outgoing connect.
class ConnectOwners : public ::testing::Test {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
            !corvane_test::have_tool("ip6tables") || !corvane_test::have_tool("nft")) {
            GTEST_SKIP() << "needs root, ip, iptables, ip6tables and nft";
        }
        corvane_test::VethAddresses addresses;
        addresses.a4 = "192.168.79.1/24";
        addresses.b4 = "192.168.79.2/24";
        addresses.a6 = "3fff:79::1/64";
        addresses.b6 = "3fff:79::2/64";
        pair_ = std::make_unique<corvane_test::VethPair>("nfq", addresses);
        ASSERT_TRUE(pair_->ok());
        {
            corvane_test::NetnsEnter server(pair_->b);
            ASSERT_TRUE(server.entered());
            listener_ = listen_on("192.168.79.2", 7100);
            ASSERT_GE(listener_, 0);
            listener6_ = listen_on("3fff:79::2", 7100);
            ASSERT_GE(listener6_, 0);
            socklen_t size = 0;
            const sockaddr_storage address = socket_address("192.168.79.2", 7101, size);
            udp_server_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            ASSERT_EQ(::bind(udp_server_, reinterpret_cast<const sockaddr*>(&address), size), 0);
        }
        client_ = std::make_unique<corvane_test::NetnsEnter>(pair_->a);
        ASSERT_TRUE(client_->entered());
        std::string error;
        ASSERT_TRUE(nfapi::model::enable_queue_driver({}, &error)) << error;
        nfapi::fake::reset();
        attach();
    }
    void TearDown() override {
        if (attached_) nfapi::nf_free();
        nfapi::model::set_conntrack_removal_failure(0);
        corvane::nftables::set_refused_queue_ways(0);
        corvane::nftables::set_refused_table_ownership(false);
        nfapi::fake::reset();
        nfapi::model::disable_queue_driver();
        client_.reset();
        for (const int fd : {listener_, listener6_, udp_server_}) {
            if (fd >= 0) ::close(fd);
        }
        pair_.reset();
    }

    // Attached afresh, with flow control through `backend` (none: off): a
    // rule that indicates every outgoing connect, with `datagrams` one that
    // filters UDP both ways, and with `ip_view` last one for the IP view.
    void attach(nfapi::fake::FlowControlBackend* backend = nullptr, bool datagrams = false, bool ip_view = false) {
        if (attached_) nfapi::nf_free();
        attached_ = false;
        nfapi::fake::set_flow_control_backend(backend);
        ASSERT_EQ(nfapi::nf_init("nfcorvan", &recorder_), nfapi::NF_STATUS_SUCCESS)
            << nfapi::model::queue_driver_error();
        attached_ = true;
        nfapi::nf_setConnectEventHandler(&failures_);
        driver_events_.clear();
        nfapi::nf_setDriverEventHandler(&driver_events_);
        std::vector<nfapi::NF_RULE_EX> rules(1 + (datagrams ? 1 : 0) + (ip_view ? 1 : 0));
        std::memset(rules.data(), 0, rules.size() * sizeof rules[0]);
        rules[0].protocol = IPPROTO_TCP;
        rules[0].direction = 2;
        rules[0].filteringFlag = 16;  // indicate the connect
        if (datagrams) {
            rules[1].protocol = IPPROTO_UDP;
            rules[1].filteringFlag = 2;  // filter UDP
        }
        if (ip_view) rules.back().filteringFlag = 128;  // every IP packet to the IP view
        ASSERT_EQ(nfapi::nf_setRulesEx(rules.data(), static_cast<int>(rules.size())), nfapi::NF_STATUS_SUCCESS);
    }
    void detach() {
        if (attached_) nfapi::nf_free();
        attached_ = false;
    }
    // One flow-control context, which the recorder gives every connect and
    // datagram it is asked about. Its limits lie far above what a test
    // sends, so that a pacer behind it queues their packets and lets them
    // all go.
    void open_flow_control() {
        const nfapi::NF_FLOWCTL_DATA far_above{1u << 30, 1u << 30};
        nfapi::FLOWCTL_HANDLE context = 0;
        ASSERT_EQ(nfapi::nf_addFlowCtl(&far_above, &context), nfapi::NF_STATUS_SUCCESS);
        recorder_.flow_control = context;
    }

    // The game connects to the server's port 7100, then sends `count`
    // datagrams to its port 7101, each echoed before the next goes; its
    // sockets mark their packets with `mark`. The echoes that came back.
    int connect_and_echo(int count, std::uint32_t mark) {
        socklen_t size = 0;
        const sockaddr_storage server = socket_address("192.168.79.2", 7100, size);
        const int connection = bound_socket("192.168.79.1", 0);
        // A connect whose SYN never leaves fails within that, not after the kernel's two minutes.
        const timeval deadline{10, 0};
        if (connection < 0 || ::setsockopt(connection, SOL_SOCKET, SO_MARK, &mark, sizeof mark) != 0 ||
            ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &deadline, sizeof deadline) != 0 ||
            ::connect(connection, reinterpret_cast<const sockaddr*>(&server), size) != 0) {
            ADD_FAILURE() << "the connect failed: " << std::strerror(errno);
            if (connection >= 0) ::close(connection);
            return 0;
        }
        const int accepted = accept_within(listener_, 5000);
        EXPECT_GE(accepted, 0);
        if (accepted >= 0) ::close(accepted);
        ::close(connection);

        const sockaddr_storage echo = socket_address("192.168.79.2", 7101, size);
        const int game = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (::setsockopt(game, SOL_SOCKET, SO_MARK, &mark, sizeof mark) != 0 ||
            ::connect(game, reinterpret_cast<const sockaddr*>(&echo), size) != 0) {
            ADD_FAILURE() << "the game's datagram socket: " << std::strerror(errno);
            ::close(game);
            return 0;
        }
        int echoed = 0;
        for (int i = 0; i < count; ++i) {
            const std::string text = "d" + std::to_string(i);
            EXPECT_EQ(::send(game, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
            pollfd at_server{udp_server_, POLLIN, 0};
            if (::poll(&at_server, 1, 5000) != 1) {
                ADD_FAILURE() << "datagram " << i << " did not arrive";
                break;
            }
            char buffer[64];
            sockaddr_storage from{};
            socklen_t from_size = sizeof from;
            const ssize_t n = ::recvfrom(udp_server_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from),
                                         &from_size);
            if (n <= 0) continue;
            ::sendto(udp_server_, buffer, static_cast<std::size_t>(n), 0, reinterpret_cast<sockaddr*>(&from),
                     from_size);
            pollfd at_game{game, POLLIN, 0};
            if (::poll(&at_game, 1, 5000) == 1 && ::recv(game, buffer, sizeof buffer, 0) == n) ++echoed;
        }
        ::close(game);
        return echoed;
    }

    // A connect and three datagrams each way, each judged once.
    void expect_each_judged_once() {
        const std::size_t connects = recorder_.pids().size();
        recorder_.sends = 0;
        recorder_.receives = 0;
        EXPECT_EQ(connect_and_echo(3, 0), 3);
        EXPECT_EQ(recorder_.pids().size() - connects, 1u) << "connects judged";
        EXPECT_EQ(recorder_.sends.load(), 3) << "datagrams sent judged";
        EXPECT_EQ(recorder_.receives.load(), 3) << "datagrams received judged";
    }

    ConnectRecorder recorder_;
    FailureRecorder failures_;
    DriverEvents driver_events_;
    // The server side's listeners on port 7100, and its UDP socket on 7101.
    int listener_ = -1;
    int listener6_ = -1;
    int udp_server_ = -1;

private:
    std::unique_ptr<corvane_test::VethPair> pair_;
    std::unique_ptr<corvane_test::NetnsEnter> client_;
    bool attached_ = false;
};

TEST_F(ConnectOwners, EveryConnectIsTheProcessThatMadeIt) {
    ChildProcess first({CORVANE_HELD_GAME, "tcp", "192.168.79.2", "7100"});
    ASSERT_EQ(first.read_line(), "ok");
    ChildProcess second({CORVANE_HELD_GAME, "tcp", "192.168.79.2", "7100"});
    ASSERT_EQ(second.read_line(), "ok");
    std::vector<std::uint32_t> expected{static_cast<std::uint32_t>(first.pid()),
                                        static_cast<std::uint32_t>(second.pid())};
    for (int round = 0; round < 3; ++round) {
        for (ChildProcess* game : {&first, &second}) {
            game->write_line("reconnect");
            ASSERT_EQ(game->read_line(), "ok");
            expected.push_back(static_cast<std::uint32_t>(game->pid()));
        }
    }
    EXPECT_EQ(recorder_.pids(), expected);
    first.write_line("quit");
    second.write_line("quit");
}

// The driver keeps what it learnt of a connect's process; once that process
// has ended, a new program that gets its number and keeps its socket in the
// same descriptor is still found, and named by its own executable.
TEST_F(ConnectOwners, ANewProgramWithAnEndedOnesNumberIsNamedByItsOwnExecutable) {
    char folder_template[] = "/tmp/nfq-owners-XXXXXX";
    ASSERT_NE(::mkdtemp(folder_template), nullptr);
    const std::filesystem::path folder = std::filesystem::canonical(folder_template);
    const std::string other = (folder / "other_game").string();
    std::filesystem::copy_file(CORVANE_HELD_GAME, other);
    const std::string held = std::filesystem::canonical(CORVANE_HELD_GAME).string();
    pid_t number = -1;
    {
        ChildProcess first({CORVANE_HELD_GAME, "tcp", "192.168.79.2", "7100"});
        ASSERT_EQ(first.read_line(), "ok");
        first.write_line("reconnect");
        ASSERT_EQ(first.read_line(), "ok");
        number = first.pid();
        first.write_line("quit");
        ASSERT_EQ(first.wait(), 0);
    }
    int output = -1;
    const pid_t again = spawn_with_pid(number, {other, "tcp", "192.168.79.2", "7100"}, output);
    if (again < 0) {
        std::filesystem::remove_all(folder);
        GTEST_SKIP() << "process id " << number << " cannot be had again: " << std::strerror(errno);
    }
    EXPECT_EQ(first_line(output), "ok");
    ::kill(again, SIGKILL);
    ::waitpid(again, nullptr, 0);
    ::close(output);
    std::filesystem::remove_all(folder);
    const auto n = static_cast<std::uint32_t>(number);
    const std::vector<std::pair<std::uint32_t, std::string>> expected{{n, held}, {n, held}, {n, other}};
    EXPECT_EQ(recorder_.processes(), expected);
}

// The packets that the rule with this comment in a table's chain counted; -1
// for no such rule.
long counted(const std::string& table, const std::string& chain, const std::string& comment) {
    std::istringstream lines(
        corvane_test::run_output({"iptables", "-w", "-t", table, "-L", chain, "-v", "-x", "-n"}));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("/* " + comment + " */") == std::string::npos) continue;
        return std::atol(line.c_str() + line.find_first_not_of(' '));
    }
    return -1;
}

// Another program's rules, appended in raw OUTPUT (before the driver judges
// connects and outbound datagrams), mangle OUTPUT and mangle INPUT (after it
// judges inbound datagrams), see the game's connect and each of its
// datagrams both ways while the driver is attached and lets them through:
// with flow control off, with the mark each came with (the game's sockets
// mark theirs), and on, where the pacer's chain, before theirs, queues them
// once more and they carry their context's bits.
TEST_F(ConnectOwners, OtherProgramsRulesAfterTheJumpsSeeEveryConnectAndDatagram) {
    constexpr int kDatagrams = 10;
    constexpr std::uint32_t kGameMark = 0x01000000u;  // none of the driver's or the pacer's bits
    struct Counter {
        std::string table, chain;
        std::vector<std::string> match;
        long expected;
        std::uint32_t own;  // the mark the packet came with
    };
    const std::vector<Counter> counters = {
        {"raw", "OUTPUT", {"-p", "tcp", "--syn", "-d", "192.168.79.2", "--dport", "7100", "-j", "ACCEPT"}, 1, kGameMark},
        {"mangle", "OUTPUT", {"-p", "tcp", "--syn", "-d", "192.168.79.2", "--dport", "7100"}, 1, kGameMark},
        {"raw", "OUTPUT", {"-p", "udp", "-d", "192.168.79.2", "--dport", "7101", "-j", "ACCEPT"}, kDatagrams, kGameMark},
        {"mangle", "OUTPUT", {"-p", "udp", "-d", "192.168.79.2", "--dport", "7101"}, kDatagrams, kGameMark},
        {"mangle", "INPUT", {"-p", "udp", "-s", "192.168.79.2", "--sport", "7101"}, kDatagrams, 0},
    };
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "flow control on" : "flow control off");
        corvane::flowpacer::FlowPacer pacer;
        nfapi::PacerFlowControl backend(pacer);
        if (paced) {
            detach();
            ASSERT_TRUE(pacer.start()) << pacer.error();  // its jumps go after the driver's
        }
        attach(paced ? &backend : nullptr, true);
        if (paced) {
            ASSERT_NO_FATAL_FAILURE(open_flow_control());
        }
        std::vector<std::vector<std::string>> rules;
        for (std::size_t i = 0; i < counters.size(); ++i) {
            const Counter& c = counters[i];
            std::vector<std::string> rule = c.match;
            if (!paced) rule.insert(rule.begin(), {"-m", "mark", "--mark", hex_text(c.own)});
            rule.insert(rule.end(), {"-m", "comment", "--comment", "nfq-other-" + std::to_string(i)});
            std::vector<std::string> argv{"iptables", "-w", "-t", c.table, "-A", c.chain};
            argv.insert(argv.end(), rule.begin(), rule.end());
            ASSERT_EQ(corvane_test::run(argv), 0) << c.table << " " << c.chain;
            rules.push_back(std::move(rule));
        }

        EXPECT_EQ(connect_and_echo(kDatagrams, kGameMark), kDatagrams);

        for (std::size_t i = 0; i < counters.size(); ++i) {
            const Counter& c = counters[i];
            const std::string comment = "nfq-other-" + std::to_string(i);
            EXPECT_EQ(counted(c.table, c.chain, comment), c.expected) << c.table << " " << c.chain << " " << comment;
            std::vector<std::string> argv{"iptables", "-w", "-t", c.table, "-D", c.chain};
            argv.insert(argv.end(), rules[i].begin(), rules[i].end());
            EXPECT_EQ(corvane_test::run(argv), 0);
        }
        recorder_.flow_control = 0;
        // The driver lets go of the pacer's marks before the pacer goes.
        detach();
        nfapi::fake::set_flow_control_backend(nullptr);
    }
}

// While its rule is installed, the read-only IP view shows the game's
// connect and each of its datagrams, both ways, once: a datagram going out
// is shown before the driver judges it, a connect once judged, and neither
// again when it comes round after its verdict; with flow control off, and
// on, where the pacer queues them once more.
TEST_F(ConnectOwners, TheIpViewShowsEachConnectAndDatagramOnce) {
    constexpr int kDatagrams = 10;
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "flow control on" : "flow control off");
        corvane::flowpacer::FlowPacer pacer;
        nfapi::PacerFlowControl backend(pacer);
        if (paced) {
            detach();
            ASSERT_TRUE(pacer.start()) << pacer.error();
        }
        IpView view;
        attach(paced ? &backend : nullptr, true, true);
        nfapi::nf_setIPEventHandler(&view);
        if (paced) {
            ASSERT_NO_FATAL_FAILURE(open_flow_control());
        }
        EXPECT_EQ(connect_and_echo(kDatagrams, 0), kDatagrams);
        // The view hears the kernel's log in order: once it has shown a
        // datagram sent after all of that traffic, it has shown the rest.
        socklen_t size = 0;
        const sockaddr_storage end = socket_address("192.168.79.2", 7102, size);
        const int last = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::sendto(last, "end", 3, 0, reinterpret_cast<const sockaddr*>(&end), size), 3);
        ::close(last);
        EXPECT_TRUE(corvane::divert_test::eventually([&] { return view.ends.load() > 0; }))
            << "the view did not show the last datagram";
        EXPECT_EQ(view.syns.load(), 1);
        EXPECT_EQ(view.sent.load(), kDatagrams);
        EXPECT_EQ(view.received.load(), kDatagrams);
        recorder_.flow_control = 0;
        detach();  // before `view` goes: the log thread ends with it
        nfapi::fake::set_flow_control_backend(nullptr);
    }
}

using corvane_test::MarkingBackend;

// Another program's rule put first (`-I`, the usual way) in raw OUTPUT or
// mangle INPUT sets the mark of the game's packets, each its own way. The
// driver judges each connect and datagram once, whatever that does to the
// mark, and every one arrives and is echoed; the other program's rule sees
// each once. With datagrams filtered and not, flow control on and off.
TEST_F(ConnectOwners, AMarkRuleBeforeTheJumpLetsEveryPacketThroughJudgedOnce) {
    constexpr int kDatagrams = 5;
    struct Rule {
        std::string table, chain;
        std::vector<std::string> match;
        long expected;
    };
    const std::vector<Rule> rules = {
        {"raw", "OUTPUT", {"-p", "tcp", "--syn", "-d", "192.168.79.2", "--dport", "7100"}, 1},
        {"raw", "OUTPUT", {"-p", "udp", "-d", "192.168.79.2", "--dport", "7101"}, kDatagrams},
        {"mangle", "INPUT", {"-p", "udp", "-s", "192.168.79.2", "--sport", "7101"}, kDatagrams},
    };
    for (const auto& [table, chain] : {std::pair<std::string, std::string>{"raw", "OUTPUT"}, {"mangle", "INPUT"}}) {
        for (const bool datagrams : {true, false}) {
            for (const bool paced : {false, true}) {
                SCOPED_TRACE(table + " " + chain + (datagrams ? ", UDP filtered" : ", UDP not filtered") +
                             (paced ? ", flow control on" : ", flow control off"));
                MarkingBackend backend;
                attach(paced ? &backend : nullptr, datagrams);
                if (paced) {
                    ASSERT_NO_FATAL_FAILURE(open_flow_control());
                }
                std::vector<std::vector<std::string>> added;
                for (std::size_t i = 0; i < rules.size(); ++i) {
                    const Rule& r = rules[i];
                    if (r.table != table || r.chain != chain) continue;
                    std::vector<std::string> rule = r.match;
                    rule.insert(rule.end(), {"-m", "comment", "--comment", "nfq-marker-" + std::to_string(i), "-j",
                                             "MARK", "--set-mark", "0x1"});
                    std::vector<std::string> argv{"iptables", "-w", "-t", r.table, "-I", r.chain, "1"};
                    argv.insert(argv.end(), rule.begin(), rule.end());
                    ASSERT_EQ(corvane_test::run(argv), 0);
                    added.push_back(std::move(rule));
                }
                const std::size_t connects = recorder_.pids().size();
                recorder_.sends = 0;
                recorder_.receives = 0;

                EXPECT_EQ(connect_and_echo(kDatagrams, 0), kDatagrams);
                EXPECT_EQ(recorder_.pids().size() - connects, 1u) << "connects judged";
                EXPECT_EQ(recorder_.sends.load(), datagrams ? kDatagrams : 0) << "datagrams sent judged";
                EXPECT_EQ(recorder_.receives.load(), datagrams ? kDatagrams : 0) << "datagrams received judged";

                std::size_t at = 0;
                for (std::size_t i = 0; i < rules.size(); ++i) {
                    const Rule& r = rules[i];
                    if (r.table != table || r.chain != chain) continue;
                    EXPECT_EQ(counted(r.table, r.chain, "nfq-marker-" + std::to_string(i)), r.expected)
                        << "the other program's rule " << i;
                    std::vector<std::string> argv{"iptables", "-w", "-t", r.table, "-D", r.chain};
                    argv.insert(argv.end(), added[at].begin(), added[at].end());
                    EXPECT_EQ(corvane_test::run(argv), 0);
                    ++at;
                }
                recorder_.flow_control = 0;
                detach();
                nfapi::fake::set_flow_control_backend(nullptr);
            }
        }
    }
}

// Another program sets the mark of the game's datagrams, each its own way,
// in rules put first (`-I`, the usual way) in mangle OUTPUT and mangle
// INPUT, where the chains of a pacer in those tables would come after them,
// in raw OUTPUT, and in chains of its own at priorities just before the
// pacer's. With flow control on and a limit far above what the game sends,
// the pacer queues the datagrams and lets each go: every one arrives and is
// echoed, and each of that program's rules sees each once.
TEST_F(ConnectOwners, AMarkRuleBeforeThePacerLetsEveryPacedDatagramGoJudgedOnce) {
    constexpr int kDatagrams = 5;
    corvane::flowpacer::FlowPacer pacer;
    nfapi::PacerFlowControl backend(pacer);
    detach();
    ASSERT_TRUE(pacer.start()) << pacer.error();
    attach(&backend, true);
    ASSERT_NO_FATAL_FAILURE(open_flow_control());
    struct Rule {
        std::string table, chain;
        std::vector<std::string> match;
    };
    const std::vector<Rule> rules = {
        {"mangle", "OUTPUT", {"-p", "udp", "-d", "192.168.79.2", "--dport", "7101"}},
        {"mangle", "INPUT", {"-p", "udp", "-s", "192.168.79.2", "--sport", "7101"}},
        {"raw", "OUTPUT", {"-p", "udp", "-d", "192.168.79.2", "--dport", "7101"}},
    };
    const auto argv_of = [&](std::size_t i, const char* action) {
        std::vector<std::string> argv{"iptables", "-w", "-t", rules[i].table, action, rules[i].chain};
        if (std::string(action) == "-I") argv.push_back("1");
        argv.insert(argv.end(), rules[i].match.begin(), rules[i].match.end());
        argv.insert(argv.end(), {"-m", "comment", "--comment", "nfq-pacer-" + std::to_string(i), "-j", "MARK",
                                 "--set-mark", "0x" + std::to_string(i + 1)});
        return argv;
    };
    for (std::size_t i = 0; i < rules.size(); ++i) ASSERT_EQ(corvane_test::run(argv_of(i, "-I")), 0) << i;
    ASSERT_EQ(corvane_test::run({"nft", "add", "table", "ip", "nfq-theirs"}), 0);
    for (const auto& [chain, hook, port] : {std::tuple{"out", "output priority -195", "dport"},
                                            std::tuple{"in", "input priority -145", "sport"}}) {
        ASSERT_EQ(corvane_test::run({"nft", "add", "chain", "ip", "nfq-theirs", chain,
                                     std::string("{ type filter hook ") + hook + "; }"}),
                  0);
        ASSERT_EQ(corvane_test::run({"nft", "add", "rule", "ip", "nfq-theirs", chain, "udp", port, "7101", "meta",
                                     "mark", "set", "0x7", "counter"}),
                  0);
    }
    const auto nft_counted = [](const std::string& chain) {
        std::istringstream text(corvane_test::run_output({"nft", "list", "chain", "ip", "nfq-theirs", chain}));
        for (std::string word; text >> word;) {
            if (word == "packets" && text >> word) return std::atol(word.c_str());
        }
        return -1L;
    };
    const auto handle = nfapi::fake::flow_controls().begin()->first;
    const auto before = pacer.counters(handle).value_or(corvane::flowpacer::ContextCounters{});

    EXPECT_EQ(connect_and_echo(kDatagrams, 0), kDatagrams);

    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(counted(rules[i].table, rules[i].chain, "nfq-pacer-" + std::to_string(i)), kDatagrams)
            << rules[i].table << " " << rules[i].chain;
        EXPECT_EQ(corvane_test::run(argv_of(i, "-D")), 0);
    }
    EXPECT_EQ(nft_counted("out"), kDatagrams);
    EXPECT_EQ(nft_counted("in"), kDatagrams);
    corvane_test::run({"nft", "delete", "table", "ip", "nfq-theirs"});
    // The pacer had them, each once: the first to leave may go before
    // connection tracking has filed its flow.
    const auto after = pacer.counters(handle).value_or(corvane::flowpacer::ContextCounters{});
    const auto datagrams_out = after.out.passed_packets - before.out.passed_packets;
    const auto datagrams_in = after.in.passed_packets - before.in.passed_packets;
    EXPECT_GE(datagrams_in, static_cast<std::uint64_t>(kDatagrams));
    EXPECT_GE(datagrams_out, static_cast<std::uint64_t>(kDatagrams - 1));
    recorder_.flow_control = 0;
    detach();
    nfapi::fake::set_flow_control_backend(nullptr);
}

// A user who changes the traffic shaper's limits loses no packet, of a
// shaped program or of a game: while the pacer holds a socket's datagrams
// and a connect awaits the driver's verdict, a second context gets a limit
// each way (the pacer had no chain at the input hook yet), the first one's
// limit changes, and then both are cleared. Every datagram arrives, the
// pacer dropped none, and the connect is judged once (a SYN the kernel had
// dropped from the queue would have come again, judged anew).
TEST_F(ConnectOwners, LimitChangeLosesNothingHeldOrAwaitingItsVerdict) {
    constexpr int kDatagrams = 6;
    constexpr std::size_t kSize = 500;
    corvane::flowpacer::PacerOptions options;
    options.backlog = std::chrono::seconds(60);  // it holds what it is given and drops nothing
    corvane::flowpacer::FlowPacer pacer(options);
    nfapi::PacerFlowControl backend(pacer);
    detach();
    ASSERT_TRUE(pacer.start()) << pacer.error();
    attach(&backend, true);
    // 1 kB/s out: each datagram after the first waits half a second.
    const nfapi::NF_FLOWCTL_DATA slow{0, 1000};
    nfapi::FLOWCTL_HANDLE first = 0;
    ASSERT_EQ(nfapi::nf_addFlowCtl(&slow, &first), nfapi::NF_STATUS_SUCCESS);
    recorder_.flow_control = first;

    socklen_t size = 0;
    const sockaddr_storage echo = socket_address("192.168.79.2", 7101, size);
    const int game = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(::connect(game, reinterpret_cast<const sockaddr*>(&echo), size), 0);
    const std::string payload(kSize, 'p');
    int sent = 0, arrived = 0;
    const auto send_one = [&] {
        ASSERT_EQ(::send(game, payload.data(), payload.size(), 0), static_cast<ssize_t>(kSize));
        ++sent;
    };
    const auto take_arrivals = [&](int timeout_ms) {
        char buffer[kSize + 1];
        pollfd at_server{udp_server_, POLLIN, 0};
        while (arrived < sent && ::poll(&at_server, 1, timeout_ms) == 1) {
            if (::recv(udp_server_, buffer, sizeof buffer, 0) == static_cast<ssize_t>(kSize)) ++arrived;
        }
    };
    // Until one has gone through the pacer's queue, the socket's flow is
    // not yet in the context: connection tracking files it with its first.
    const auto paced = [&] { return pacer.counters(first).value_or(corvane::flowpacer::ContextCounters{}).out.passed_packets; };
    while (paced() == 0 && sent < 20) {
        ASSERT_NO_FATAL_FAILURE(send_one());
        take_arrivals(5000);
    }
    ASSERT_GT(paced(), 0u) << "the flow never went through the pacer";
    ASSERT_EQ(arrived, sent);
    for (int i = 0; i < kDatagrams; ++i) ASSERT_NO_FATAL_FAILURE(send_one());
    take_arrivals(0);
    ASSERT_LT(arrived, sent - 1) << "the pacer held nothing";

    // A connect that awaits its verdict until the limits have changed.
    struct Holding : ConnectHook {
        std::promise<void> entered;
        std::shared_future<void> release;
        std::atomic<int> asked_for{0};
        void asked(nfapi::NF_TCP_CONN_INFO*) override {
            if (asked_for++ == 0) entered.set_value();
            release.wait();
        }
    } holding;
    std::promise<void> release;
    holding.release = release.get_future().share();
    auto entered = holding.entered.get_future();
    recorder_.flow_control = 0;
    recorder_.hook = &holding;
    const std::size_t judged = recorder_.pids().size();
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    std::atomic<int> connected{-1};
    std::thread connecting([&] { connected = connect_from("192.168.79.1", 20700, server, server_size); });
    ASSERT_EQ(entered.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "no connect was judged";

    const nfapi::NF_FLOWCTL_DATA both{2000, 2000}, faster{0, 4000}, none{0, 0};
    nfapi::FLOWCTL_HANDLE second = 0;
    EXPECT_EQ(nfapi::nf_addFlowCtl(&both, &second), nfapi::NF_STATUS_SUCCESS);
    EXPECT_EQ(nfapi::nf_modifyFlowCtl(first, &faster), nfapi::NF_STATUS_SUCCESS);
    EXPECT_EQ(nfapi::nf_modifyFlowCtl(first, &none), nfapi::NF_STATUS_SUCCESS);
    EXPECT_EQ(nfapi::nf_deleteFlowCtl(second), nfapi::NF_STATUS_SUCCESS);
    release.set_value();
    connecting.join();
    recorder_.hook = nullptr;
    EXPECT_GE(connected.load(), 0) << "the connect was not made";
    EXPECT_GE(accept_within(listener_, 5000), 0) << "the connect did not reach its server";
    EXPECT_EQ(recorder_.pids().size() - judged, 1u) << "the connect was judged again";

    take_arrivals(5000);
    EXPECT_EQ(arrived, sent) << "datagrams were lost";
    const auto counters = pacer.counters(first);
    ASSERT_TRUE(counters);
    EXPECT_EQ(counters->out.dropped_packets, 0u);
    if (connected.load() >= 0) ::close(connected.load());
    ::close(game);
    detach();
    nfapi::fake::set_flow_control_backend(nullptr);
}

// Another program marks the game's connection's packets on their way out,
// one bit in raw OUTPUT (before the driver judges the connect) and one in
// mangle OUTPUT (after it), and sets a conntrack-mark bit there too. A
// connection the handler redirects to a local target carries bytes both
// ways, and every packet of it that leaves has both of that program's bits
// and its conntrack bit when it leaves: the driver keeps what comes before
// it and never takes off what comes after. With flow control off and on
// (the pacer queues the connection once more).
TEST_F(ConnectOwners, AnotherProgramsMarksBeforeAndAfterTheDriverStayOnACarriedConnection) {
    constexpr std::size_t kBytes = 64 * 1024;
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    const std::vector<std::string> game = {"-p", "tcp", "-d", "192.168.79.2", "--dport", "7100"};
    const std::vector<std::string> carried = {"-p", "tcp", "-m", "conntrack", "--ctorigdst", "192.168.79.2",
                                              "--ctorigdstport", "7100", "--ctdir", "ORIGINAL"};
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "flow control on" : "flow control off");
        corvane::flowpacer::FlowPacer pacer;
        nfapi::PacerFlowControl backend(pacer);
        if (paced) {
            detach();
            ASSERT_TRUE(pacer.start()) << pacer.error();
        }
        attach(paced ? &backend : nullptr);
        if (paced) {
            ASSERT_NO_FATAL_FAILURE(open_flow_control());
        }
        // Their bits and nothing else, flow control on or off.
        const std::string bits = "0x3";
        const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
            a.insert(a.end(), b.begin(), b.end());
            return a;
        };
        const std::vector<std::vector<std::string>> rules = {
            with({"-t", "raw", "OUTPUT"}, with(game, {"-j", "MARK", "--or-mark", "0x1"})),
            with({"-t", "mangle", "OUTPUT"}, with(game, {"-j", "MARK", "--or-mark", "0x2"})),
            with({"-t", "mangle", "OUTPUT"}, with(game, {"-j", "CONNMARK", "--set-mark", "0x4/0x4"})),
            with({"-t", "mangle", "POSTROUTING"}, with(carried, {"-m", "comment", "--comment", "nfq-carried"})),
            with({"-t", "mangle", "POSTROUTING"},
                 with(carried, {"-m", "mark", "--mark", bits, "-m", "connmark", "--mark", "0x4/0x4", "-m", "comment",
                                "--comment", "nfq-theirs"})),
        };
        const auto argv_of = [&](const std::vector<std::string>& rule, const char* action) {
            std::vector<std::string> argv{"iptables", "-w", rule[0], rule[1], action, rule[2]};
            // Put first where the rule comes before the driver's own, appended elsewhere.
            if (std::string(action) == "-I") argv.push_back("1");
            argv.insert(argv.end(), rule.begin() + 3, rule.end());
            return argv;
        };
        for (const auto& rule : rules) {
            ASSERT_EQ(corvane_test::run(argv_of(rule, rule[1] == "raw" ? "-I" : "-A")), 0) << rule[1] << " " << rule[2];
        }
        const int target = listen_on("127.0.0.1", 0);
        ASSERT_GE(target, 0);
        socklen_t target_size = 0;
        const sockaddr_storage to = socket_address("127.0.0.1", port_of(target, false), target_size);
        recorder_.redirect_to = &to;
        const int connection = connect_from("192.168.79.1", 0, server, server_size);
        recorder_.redirect_to = nullptr;
        EXPECT_GE(connection, 0) << std::strerror(errno);
        const int at_target = accept_within(target, 5000);
        EXPECT_GE(at_target, 0) << "the redirected connect did not reach its target";
        std::size_t there = 0, back = 0;
        if (connection >= 0 && at_target >= 0) {
            const timeval deadline{10, 0};
            for (const int fd : {connection, at_target}) {
                ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &deadline, sizeof deadline);
            }
            const std::string out(kBytes, 'o'), in(kBytes, 'i');
            EXPECT_EQ(::send(connection, out.data(), out.size(), 0), static_cast<ssize_t>(out.size()));
            std::string got;
            char buffer[8192];
            for (ssize_t n; got.size() < kBytes && (n = ::recv(at_target, buffer, sizeof buffer, 0)) > 0;) {
                got.append(buffer, static_cast<std::size_t>(n));
            }
            there = got == out ? got.size() : 0;
            EXPECT_EQ(::send(at_target, in.data(), in.size(), 0), static_cast<ssize_t>(in.size()));
            got.clear();
            for (ssize_t n; got.size() < kBytes && (n = ::recv(connection, buffer, sizeof buffer, 0)) > 0;) {
                got.append(buffer, static_cast<std::size_t>(n));
            }
            back = got == in ? got.size() : 0;
        }
        EXPECT_EQ(there, kBytes) << "the game's bytes did not all reach the target as sent";
        EXPECT_EQ(back, kBytes) << "the target's bytes did not all reach the game as sent";
        for (const int fd : {connection, at_target, target}) {
            if (fd >= 0) ::close(fd);
        }
        // The closed connection's last packets may still be on their way.
        long all = 0, theirs = 0;
        EXPECT_TRUE(corvane::divert_test::eventually([&] {
            all = counted("mangle", "POSTROUTING", "nfq-carried");
            theirs = counted("mangle", "POSTROUTING", "nfq-theirs");
            return all > 0 && theirs == all;
        })) << theirs << " of " << all
            << " packets of the carried connection left with the other program's marks";
        for (const auto& rule : rules) EXPECT_EQ(corvane_test::run(argv_of(rule, "-D")), 0);
        recorder_.flow_control = 0;
        detach();
        nfapi::fake::set_flow_control_backend(nullptr);
    }
}

// A run that crashed left the driver's table behind, with chains at the
// driver's hooks that drop the game's traffic, a queue rule, and elements
// that would redirect and refuse the game's next connect. The next attach
// puts its own table in its place: the connect and every datagram get
// through, judged once, and nothing of the old table is left.
TEST_F(ConnectOwners, ATableLeftByACrashedRunIsReplacedOnAttach) {
    detach();
    const std::string leftover =
        "table inet corvane-nf {\n"
        " set refused4 { type ipv4_addr . inet_service . ipv4_addr . inet_service; }\n"
        " chain connect { type filter hook output priority -250; policy accept;\n"
        "  tcp dport 7100 counter drop\n  udp dport 7101 counter drop\n }\n"
        " chain inbound { type filter hook input priority -160; policy accept;\n  udp sport 7101 counter drop\n }\n"
        " chain refusals { type filter hook output priority 0; policy accept;\n"
        "  ip daddr 192.168.79.2 tcp dport 7100 reject with tcp reset\n }\n"
        " chain redirects { type nat hook output priority -100; policy accept;\n"
        "  ip daddr 192.168.79.2 tcp dport 7100 dnat ip to 127.0.0.1:9\n }\n"
        "}\n";
    const std::string script = "/tmp/nfq-leftover-" + std::to_string(::getpid()) + ".nft";
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(leftover.c_str(), f);
        std::fclose(f);
    }
    const int made = corvane_test::run({"nft", "-f", script});
    std::remove(script.c_str());
    ASSERT_EQ(made, 0) << "the leftover table could not be made";
    attach(nullptr, true);
    expect_each_judged_once();
    const std::string now = corvane_test::run_output({"nft", "list", "table", "inet", "corvane-nf"});
    EXPECT_EQ(now.find("drop"), std::string::npos) << now;
    EXPECT_EQ(now.find("127.0.0.1"), std::string::npos) << now;
}

// The queue rule is nf_tables' own queue statement where the kernel takes
// it, else the xtables NFQUEUE target: either way the connect and every
// datagram are judged. A kernel that takes neither is told with both
// named, and no table of the driver's is left behind.
TEST_F(ConnectOwners, TheQueueRuleTakesWhicheverWayTheKernelHasAndNamesBothWhenItHasNeither) {
    struct Case {
        const char* name;
        unsigned refused;
        bool attaches;
    };
    const Case cases[] = {
        {"whichever way the kernel takes", 0, true},
        {"the queue statement refused", corvane::nftables::kQueueStatement, true},
        {"both refused", corvane::nftables::kQueueStatement | corvane::nftables::kQueueTarget, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        detach();
        corvane::nftables::set_refused_queue_ways(c.refused);
        if (!c.attaches) {
            EXPECT_NE(nfapi::nf_init("nfcorvan", &recorder_), nfapi::NF_STATUS_SUCCESS);
            const std::string error = nfapi::model::queue_driver_error();
            for (const char* named : {"queue statement", "nft_queue", "NFQUEUE target", "xt_NFQUEUE"}) {
                EXPECT_NE(error.find(named), std::string::npos) << named << " is not named: " << error;
            }
            EXPECT_NE(corvane_test::run({"nft", "list", "table", "inet", "corvane-nf"}), 0) << "a table was left";
            continue;
        }
        attach(nullptr, true);
        expect_each_judged_once();
    }
}

// A program killed while attached leaves nothing behind where its table
// was its own: the kernel takes it away with the program's socket. On a
// kernel without table owners the table stays, and the queues that nobody
// reads any more let the namespace's connects and datagrams pass as if the
// driver were not there, whichever way the rule queues them.
TEST_F(ConnectOwners, AQueueNobodyReadsLetsTheConnectsAndDatagramsPass) {
    detach();
    for (const bool owned : {true, false}) {
        for (const unsigned refused : {0u, corvane::nftables::kQueueStatement}) {
            SCOPED_TRACE(std::string(owned ? "its own table, " : "a table of no owner's, ") +
                         (refused == 0 ? "whichever way the kernel takes" : "the NFQUEUE target"));
            {
                ChildProcess holder(
                    {CORVANE_QUEUE_DRIVER_HOLDER, std::to_string(refused), owned ? "owned" : "unowned"});
                ASSERT_EQ(holder.read_line(), "attached");
                ::kill(holder.pid(), SIGKILL);
                holder.wait();
            }
            // The kernel releases the socket's table as the process ends.
            EXPECT_EQ(corvane_test::run({"nft", "list", "table", "inet", "corvane-nf"}) == 0, !owned)
                << (owned ? "the killed program's table stayed" : "the killed program's table is gone");
            EXPECT_EQ(connect_and_echo(3, 0), 3);
        }
    }
}

// The driver's table is its own: a firewall reload (a flush of the whole
// ruleset) leaves it as it was, another program's deletion of it is
// refused, and its connects and datagrams are judged on, with no line of
// a table put back.
TEST_F(ConnectOwners, ItsOwnTableOutlastsAFlushAndRefusesAnotherProgramsDeletion) {
    detach();
    attach(nullptr, true);
    const std::string before = corvane_test::run_output({"nft", "list", "table", "inet", "corvane-nf"});
    ASSERT_EQ(corvane_test::run({"nft", "flush", "ruleset"}), 0);
    EXPECT_EQ(corvane_test::run_output({"nft", "list", "table", "inet", "corvane-nf"}), before);
    EXPECT_NE(corvane_test::run({"nft", "delete", "table", "inet", "corvane-nf"}), 0);
    EXPECT_NE(corvane_test::run({"nft", "add", "chain", "inet", "corvane-nf", "theirs"}), 0);
    EXPECT_EQ(corvane_test::run_output({"nft", "list", "table", "inet", "corvane-nf"}), before);
    expect_each_judged_once();
}

// A socket's own mark is the socket's, whatever its value: with a redirect
// in place (the first redirect's number was 1), sockets marked with the low
// bits of a redirect, with bits the driver once used for itself, and with
// none of them each have their connect and datagrams judged once, reach
// their own server, and another program's rules for their mark see them
// with it. With flow control on too, where the pacer queues them: marks
// with the bits its contexts take in the conntrack mark leave as they were.
TEST_F(ConnectOwners, EverySocketsOwnMarkIsItsOwn) {
    constexpr int kDatagrams = 3;
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "flow control on" : "flow control off");
        corvane::flowpacer::FlowPacer pacer;
        nfapi::PacerFlowControl backend(pacer);
        detach();
        if (paced) {
            ASSERT_TRUE(pacer.start()) << pacer.error();
        }
        attach(paced ? &backend : nullptr, true);
        if (paced) {
            ASSERT_NO_FATAL_FAILURE(open_flow_control());
        }
        socklen_t server_size = 0;
        const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
        const int target = listen_on("127.0.0.1", 0);
        ASSERT_GE(target, 0);
        socklen_t target_size = 0;
        const sockaddr_storage to = socket_address("127.0.0.1", port_of(target, false), target_size);
        recorder_.redirect_to = &to;
        connect_arrives("192.168.79.1", server, server_size, target);
        recorder_.redirect_to = nullptr;
        if (HasFatalFailure()) return;

        const std::vector<std::uint32_t> marks =
            paced ? std::vector<std::uint32_t>{0x00ab0000u, 0x00ff00ffu, 0x80010000u}
                  : std::vector<std::uint32_t>{0x1u, 0x20000000u, 0x80000000u, 0x1000000u};
        for (const std::uint32_t mark : marks) {
            SCOPED_TRACE("OwnMark " + hex_text(mark));
            const std::vector<std::vector<std::string>> rules = {
                {"raw", "OUTPUT", "-p", "tcp", "--syn", "-d", "192.168.79.2", "--dport", "7100"},
                {"mangle", "OUTPUT", "-p", "tcp", "--syn", "-d", "192.168.79.2", "--dport", "7100"},
                {"mangle", "OUTPUT", "-p", "udp", "-d", "192.168.79.2", "--dport", "7101"},
                {"mangle", "POSTROUTING", "-p", "udp", "-d", "192.168.79.2", "--dport", "7101"},
            };
            const long expected[] = {1, 1, kDatagrams, kDatagrams};
            const auto argv_of = [&](std::size_t i, const char* action) {
                std::vector<std::string> argv{"iptables", "-w", "-t", rules[i][0], action, rules[i][1]};
                argv.insert(argv.end(), rules[i].begin() + 2, rules[i].end());
                argv.insert(argv.end(), {"-m", "mark", "--mark", hex_text(mark), "-m", "comment", "--comment",
                                         "nfq-own-" + std::to_string(i)});
                return argv;
            };
            for (std::size_t i = 0; i < rules.size(); ++i) ASSERT_EQ(corvane_test::run(argv_of(i, "-A")), 0);
            const std::size_t connects = recorder_.pids().size();
            recorder_.sends = 0;
            recorder_.receives = 0;

            EXPECT_EQ(connect_and_echo(kDatagrams, mark), kDatagrams);  // the connect arrives at its own server
            EXPECT_LT(accept_within(target, 0), 0) << "the connect went to the redirect's target";
            EXPECT_EQ(recorder_.pids().size() - connects, 1u) << "connects judged";
            EXPECT_EQ(recorder_.sends.load(), kDatagrams) << "datagrams sent judged";
            EXPECT_EQ(recorder_.receives.load(), kDatagrams) << "datagrams received judged";
            for (std::size_t i = 0; i < rules.size(); ++i) {
                EXPECT_EQ(counted(rules[i][0], rules[i][1], "nfq-own-" + std::to_string(i)), expected[i])
                    << rules[i][0] << " " << rules[i][1] << " rule " << i;
                EXPECT_EQ(corvane_test::run(argv_of(i, "-D")), 0);
            }
        }
        ::close(target);
        if (paced) {
            // They went through the pacer.
            const auto counters = pacer.counters(nfapi::fake::flow_controls().begin()->first);
            ASSERT_TRUE(counters);
            EXPECT_GE(counters->out.passed_packets, marks.size() * (kDatagrams - 1));
        }
        recorder_.flow_control = 0;
        detach();
        nfapi::fake::set_flow_control_backend(nullptr);
    }
}

// A connection whose far end resets it before any FIN leaves its
// connection-tracking entry behind, and the kernel files the next SYN on
// that four-tuple under it: a direct connection its server reset, or a
// redirected one its target reset (the local server ends a carried
// connection). The next connect there goes where the handler says, not
// where the earlier one went: the nat rule sees a new entry's first packet
// only.
class RedirectedConnects : public ConnectOwners {
protected:
    // A connect from `port` to the server's port 7100 that the handler
    // refuses, or redirects to `target` (listening at `to`), where it
    // arrives and the game ends it with a reset: either way its
    // four-tuple's elements stay in the driver's sets for a while, and the
    // port is free at once.
    void judged_and_ended(std::uint16_t port, bool refused, int target, const sockaddr_storage& to) {
        struct Refuse : ConnectHook {
            void asked(nfapi::NF_TCP_CONN_INFO* info) override { info->filteringFlag |= 1; }  // NF_BLOCK
        } refuse;
        socklen_t server_size = 0;
        const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
        if (refused) {
            recorder_.hook = &refuse;
        } else {
            recorder_.redirect_to = &to;
        }
        const int first = connect_from("192.168.79.1", port, server, server_size);
        const int first_error = errno;
        recorder_.hook = nullptr;
        recorder_.redirect_to = nullptr;
        if (refused) {
            ASSERT_LT(first, 0) << "the refused connect was made";
            EXPECT_EQ(first_error, ECONNREFUSED) << std::strerror(first_error);
            return;
        }
        ASSERT_GE(first, 0) << std::strerror(first_error);
        const int at_target = accept_within(target, 5000);
        ASSERT_GE(at_target, 0) << "the redirected connect did not reach its target";
        const linger reset{1, 0};
        ::setsockopt(first, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(first);
        ::close(at_target);
    }
};

TEST_F(RedirectedConnects, OnTheFourTupleOfAConnectionResetBeforeAnyFinTheyGoWhereTheHandlerSays) {
    struct Case {
        const char* name;
        const char* local;
        const char* server;
        const char* target;
        std::uint16_t port;
        bool first_redirected;  // and the second one left alone
    };
    const Case cases[] = {
        {"IPv4, a direct one reset by its server, then a redirected one", "192.168.79.1", "192.168.79.2",
         "127.0.0.1", 20101, false},
        {"IPv6, a direct one reset by its server, then a redirected one", "3fff:79::1", "3fff:79::2", "::1", 20102,
         false},
        {"IPv4, a redirected one reset by its target, then a direct one", "192.168.79.1", "192.168.79.2",
         "127.0.0.1", 20103, true},
        {"IPv6, a redirected one reset by its target, then a direct one", "3fff:79::1", "3fff:79::2", "::1", 20104,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int server_listener = std::strchr(c.server, ':') != nullptr ? listener6_ : listener_;
        socklen_t server_size = 0;
        const sockaddr_storage server = socket_address(c.server, 7100, server_size);
        const int target = listen_on(c.target, 0);
        ASSERT_GE(target, 0);
        socklen_t target_size = 0;
        const sockaddr_storage to = socket_address(c.target, port_of(target, false), target_size);
        const int first_end = c.first_redirected ? target : server_listener;
        const int second_end = c.first_redirected ? server_listener : target;

        // The first redirect of the family puts its nat rule, and with it
        // connection tracking, in place.
        recorder_.redirect_to = &to;
        connect_arrives(c.local, server, server_size, target);
        if (HasFatalFailure()) return;

        recorder_.redirect_to = c.first_redirected ? &to : nullptr;
        const int first = connect_from(c.local, c.port, server, server_size);
        ASSERT_GE(first, 0) << std::strerror(errno);
        reset_by_its_server(first, first_end);
        if (HasFatalFailure()) return;

        recorder_.redirect_to = c.first_redirected ? nullptr : &to;
        const int second = connect_from(c.local, c.port, server, server_size);
        ASSERT_GE(second, 0) << std::strerror(errno);
        const int arrived = accept_within(second_end, 5000);
        EXPECT_GE(arrived, 0) << (c.first_redirected ? "the direct connect did not reach its server"
                                                     : "the redirected connect did not reach its target");
        if (arrived >= 0) {
            EXPECT_EQ(port_of(arrived, true), c.port);
            ::close(arrived);
        }
        const int strayed = accept_within(first_end, 0);
        EXPECT_LT(strayed, 0) << (c.first_redirected ? "the direct connect went to the earlier connection's redirect target"
                                                     : "the redirected connect went to its server");
        if (strayed >= 0) ::close(strayed);
        recorder_.redirect_to = nullptr;
        ::close(second);
        ::close(target);
    }
}


// A connect the driver cannot carry out as the handler answered it is told
// to the connect handler, with the connect as it was asked for and the
// reason, before it goes on: one whose four-tuple keeps an earlier
// connection's entry that cannot be taken away is refused, never sent to
// its server; one whose redirect cannot be put in place goes on to its
// server. The redirect map is taken away by another program, as only a
// kernel without table owners lets it.
TEST_F(RedirectedConnects, DriverRefusalsAndFailedRedirectsAreToldWithTheirReason) {
    corvane::nftables::set_refused_table_ownership(true);
    detach();
    attach();
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    const int target = listen_on("127.0.0.1", 0);
    ASSERT_GE(target, 0);
    socklen_t target_size = 0;
    const sockaddr_storage to = socket_address("127.0.0.1", port_of(target, false), target_size);
    // The first redirect puts its nat rule, and with it connection tracking, in place.
    recorder_.redirect_to = &to;
    connect_arrives("192.168.79.1", server, server_size, target);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(failures_.told().empty());

    {
        SCOPED_TRACE("an entry that cannot go");
        recorder_.redirect_to = nullptr;
        const int direct = connect_from("192.168.79.1", 20111, server, server_size);
        ASSERT_GE(direct, 0) << std::strerror(errno);
        reset_by_its_server(direct, listener_);
        if (HasFatalFailure()) return;

        nfapi::model::set_conntrack_removal_failure(EPERM);
        recorder_.redirect_to = &to;
        const int refused = connect_from("192.168.79.1", 20111, server, server_size);
        const int failure = errno;
        nfapi::model::set_conntrack_removal_failure(0);
        EXPECT_LT(refused, 0);
        EXPECT_EQ(failure, ECONNREFUSED) << std::strerror(failure);
        if (refused >= 0) ::close(refused);
        EXPECT_LT(accept_within(target, 0), 0);
        EXPECT_LT(accept_within(listener_, 0), 0);
        const auto told = failures_.told();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].remote_port, 7100);
        EXPECT_NE(told[0].reason.find("refused"), std::string::npos) << told[0].reason;
        EXPECT_NE(told[0].reason.find("connection-tracking entry"), std::string::npos) << told[0].reason;
        EXPECT_NE(told[0].reason.find(std::strerror(EPERM)), std::string::npos) << told[0].reason;
    }
    {
        SCOPED_TRACE("a redirect that cannot be put in place");
        // Without the driver's redirect map no connect's redirect can be put in.
        for (const std::vector<std::string>& argv :
             {std::vector<std::string>{"nft", "delete", "chain", "inet", "corvane-nf", "redirects"},
              {"nft", "delete", "map", "inet", "corvane-nf", "redirect4"}}) {
            ASSERT_EQ(corvane_test::run(argv), 0);
        }
        const int other = listen_on("127.0.0.1", 0);
        ASSERT_GE(other, 0);
        socklen_t other_size = 0;
        const sockaddr_storage elsewhere = socket_address("127.0.0.1", port_of(other, false), other_size);
        recorder_.redirect_to = &elsewhere;
        const int unredirected = connect_from("192.168.79.1", 0, server, server_size);
        EXPECT_GE(unredirected, 0) << std::strerror(errno);
        const int arrived = accept_within(listener_, 5000);
        EXPECT_GE(arrived, 0) << "the connect did not go on to its server";
        if (arrived >= 0) ::close(arrived);
        if (unredirected >= 0) ::close(unredirected);
        const auto told = failures_.told();
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[1].remote_port, 7100);
        EXPECT_NE(told[1].reason.find("unredirected"), std::string::npos) << told[1].reason;
        EXPECT_NE(told[1].reason.find("127.0.0.1:" + std::to_string(port_of(other, false))), std::string::npos)
            << told[1].reason;
        ::close(other);
    }
    recorder_.redirect_to = nullptr;
    ::close(target);
}

// A connect the handler redirected or refused leaves its four-tuple's
// elements in the driver's sets for a while. A connect on that four-tuple
// right after, from a bound port, that no rule indicates any more (the
// rules changed in between) is not the driver's to judge: it reaches its
// own server, neither the earlier connect's target nor a reset. The first
// connection ends with the game's reset, so the kernel's earlier entry
// gives way to the second connect and the game's port is free at once.
TEST_F(RedirectedConnects, AConnectNoRuleIndicatesGoesToItsServerRightAfterAJudgedOneOnItsFourTuple) {
    struct Case {
        const char* name;
        bool refused;  // else redirected
        std::uint16_t port;
    };
    const Case cases[] = {
        {"after a redirected connect", false, 20121},
        {"after a refused connect", true, 20122},
    };
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        attach();
        const int target = listen_on("127.0.0.1", 0);
        ASSERT_GE(target, 0);
        socklen_t target_size = 0;
        const sockaddr_storage to = socket_address("127.0.0.1", port_of(target, false), target_size);
        ASSERT_NO_FATAL_FAILURE(judged_and_ended(c.port, c.refused, target, to));

        // No rule indicates the game's connects any more.
        ASSERT_EQ(nfapi::nf_setRulesEx(nullptr, 0), nfapi::NF_STATUS_SUCCESS);
        const std::size_t judged = recorder_.pids().size();
        const int second = connect_from("192.168.79.1", c.port, server, server_size);
        const int second_error = errno;
        EXPECT_GE(second, 0) << "the second connect failed: " << std::strerror(second_error);
        const int arrived = accept_within(listener_, 5000);
        EXPECT_GE(arrived, 0) << "the connect no rule indicates did not reach its server";
        if (arrived >= 0) ::close(arrived);
        const int strayed = accept_within(target, 0);
        EXPECT_LT(strayed, 0) << "the connect no rule indicates went to the earlier connect's redirect target";
        if (strayed >= 0) ::close(strayed);
        EXPECT_EQ(recorder_.pids().size(), judged) << "the connect no rule indicates was judged";
        if (second >= 0) ::close(second);
        ::close(target);
    }
}

// The game's kernel sends a redirected connect's SYN again when no answer
// comes (here another program drops the target's SYN+ACKs until the SYN
// has been judged twice): the SYN sent again is judged again, its
// four-tuple's elements are put in afresh in one transaction while
// connection tracking has the first SYN's entry, and the connection
// reaches its target once and carries bytes.
TEST_F(RedirectedConnects, ASynSentAgainAfterALostAnswerReachesTheSameTarget) {
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    const int target = listen_on("127.0.0.1", 0);
    ASSERT_GE(target, 0);
    socklen_t target_size = 0;
    const sockaddr_storage to = socket_address("127.0.0.1", port_of(target, false), target_size);
    const std::vector<std::string> drop = {"-o", "lo", "-p", "tcp", "--sport", std::to_string(port_of(target, false)),
                                           "--tcp-flags", "SYN,ACK", "SYN,ACK", "-j", "DROP"};
    const auto argv_of = [&](const char* action) {
        std::vector<std::string> argv{"iptables", "-w", "-t", "raw", action, "OUTPUT"};
        argv.insert(argv.end(), drop.begin(), drop.end());
        return argv;
    };
    ASSERT_EQ(corvane_test::run(argv_of("-I")), 0);
    const std::size_t judged = recorder_.pids().size();
    recorder_.redirect_to = &to;
    const int connection = bound_socket("192.168.79.1", 0);
    ASSERT_GE(connection, 0);
    ASSERT_EQ(::fcntl(connection, F_SETFL, O_NONBLOCK), 0);
    EXPECT_NE(::connect(connection, reinterpret_cast<const sockaddr*>(&server), server_size), 0);
    EXPECT_EQ(errno, EINPROGRESS);
    EXPECT_TRUE(corvane::divert_test::eventually([&] { return recorder_.pids().size() - judged >= 2; },
                                                 std::chrono::seconds(10)))
        << "the SYN sent again was not judged again";
    EXPECT_EQ(corvane_test::run(argv_of("-D")), 0);
    pollfd done{connection, POLLOUT, 0};
    EXPECT_EQ(::poll(&done, 1, 10000), 1);
    int error = -1;
    socklen_t error_size = sizeof error;
    ::getsockopt(connection, SOL_SOCKET, SO_ERROR, &error, &error_size);
    EXPECT_EQ(error, 0) << std::strerror(error);
    recorder_.redirect_to = nullptr;
    const int at_target = accept_within(target, 5000);
    EXPECT_GE(at_target, 0) << "the connect whose SYN was sent again did not reach its target";
    EXPECT_LT(accept_within(listener_, 0), 0) << "it reached its server";
    if (at_target >= 0) {
        EXPECT_EQ(::send(connection, "ping", 4, 0), 4);
        char buffer[8] = {};
        pollfd p{at_target, POLLIN, 0};
        EXPECT_EQ(::poll(&p, 1, 5000), 1);
        EXPECT_EQ(::recv(at_target, buffer, sizeof buffer, 0), 4);
        EXPECT_EQ(std::string(buffer), "ping");
        EXPECT_LT(accept_within(target, 0), 0) << "a second connection reached the target";
    }
    for (const int fd : {connection, at_target, target}) {
        if (fd >= 0) ::close(fd);
    }
}

// Another program sends the game's connects to the server's port elsewhere
// with a DNAT rule of its own in nat OUTPUT (a local transparent proxy's
// way), put in before the driver attached or after. A connect the handler
// redirects reaches the handler's target, not the other program's, and one
// the handler leaves alone goes where the other program sends it.
TEST_F(RedirectedConnects, ARedirectGoesBeforeAnotherProgramsNatRuleForTheSameConnect) {
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    for (const bool theirs_first : {true, false}) {
        SCOPED_TRACE(theirs_first ? "their rule put in before the driver attached" : "their rule put in after");
        const int target = listen_on("127.0.0.1", 0);
        const int proxy = listen_on("127.0.0.1", 0);
        ASSERT_GE(target, 0);
        ASSERT_GE(proxy, 0);
        socklen_t size = 0;
        const sockaddr_storage to = socket_address("127.0.0.1", port_of(target, false), size);
        const std::vector<std::string> rule = {"-p", "tcp", "-d", "192.168.79.2", "--dport", "7100", "-j", "DNAT",
                                               "--to-destination", "127.0.0.1:" + std::to_string(port_of(proxy, false))};
        const auto argv_of = [&](const char* action) {
            std::vector<std::string> argv{"iptables", "-w", "-t", "nat", action, "OUTPUT"};
            argv.insert(argv.end(), rule.begin(), rule.end());
            return argv;
        };
        if (theirs_first) {
            detach();
            // Their nat table hooks in now, ahead of the driver's.
            corvane_test::run({"nft", "delete", "table", "ip", "nat"});
            ASSERT_EQ(corvane_test::run(argv_of("-A")), 0);
            attach();
        } else {
            attach();
            ASSERT_EQ(corvane_test::run(argv_of("-A")), 0);
        }
        recorder_.redirect_to = &to;
        const int redirected = connect_from("192.168.79.1", 0, server, server_size);
        recorder_.redirect_to = nullptr;
        EXPECT_GE(redirected, 0) << std::strerror(errno);
        const int at_target = accept_within(target, 2000);
        EXPECT_GE(at_target, 0) << "the redirected connect did not reach the handler's target";
        const int at_proxy = accept_within(proxy, 0);
        EXPECT_LT(at_proxy, 0) << "the redirected connect went to the other program's DNAT target";
        const int left_alone = connect_from("192.168.79.1", 0, server, server_size);
        EXPECT_GE(left_alone, 0) << std::strerror(errno);
        const int proxied = accept_within(proxy, 2000);
        EXPECT_GE(proxied, 0) << "the connect left alone did not go where the other program sends it";
        for (const int fd : {redirected, at_target, at_proxy, left_alone, proxied, target, proxy}) {
            if (fd >= 0) ::close(fd);
        }
        EXPECT_EQ(corvane_test::run(argv_of("-D")), 0);
    }
}

// Two connects, each redirected to a target the driver has no rule for yet,
// judged on the two queue threads at the same time (each handler waits for
// the other's request), reach their own targets, round after round: each
// new target gets a rule of its own. The queues take a connect by its
// addresses, so the game's side has a few addresses, and two that land on
// different threads are used.
TEST_F(RedirectedConnects, TwoNewTargetsRedirectsAtOnceEachReachItsOwn) {
    constexpr int kAddresses = 16;
    for (int i = 0; i < kAddresses; ++i) {
        ASSERT_EQ(corvane_test::run({"ip", "addr", "add", "192.168.79." + std::to_string(10 + i) + "/24", "dev", "va"}),
                  0);
    }
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    const auto local_of = [](const nfapi::NF_TCP_CONN_INFO* info) {
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, info->localAddress + 4, text, sizeof text);
        return std::string(text);
    };

    // Which queue thread judges each address's connects.
    struct Threads : ConnectHook {
        std::function<std::string(const nfapi::NF_TCP_CONN_INFO*)> local_of;
        std::mutex mutex;
        std::map<std::string, std::thread::id> of;
        void asked(nfapi::NF_TCP_CONN_INFO* info) override {
            std::lock_guard lock(mutex);
            of[local_of(info)] = std::this_thread::get_id();
        }
    } threads;
    threads.local_of = local_of;
    recorder_.hook = &threads;
    std::vector<std::string> locals;
    for (int i = 0; i < kAddresses; ++i) {
        locals.push_back("192.168.79." + std::to_string(10 + i));
        connect_arrives(locals.back().c_str(), server, server_size, listener_);
        if (HasFatalFailure()) {
            recorder_.hook = nullptr;
            return;
        }
    }
    recorder_.hook = nullptr;
    std::string first = locals[0], second;
    for (const auto& local : locals) {
        if (threads.of[local] != threads.of[first]) second = local;
    }
    ASSERT_FALSE(second.empty()) << "every address's connects went to one queue thread";

    // Each address's connect goes to its own target, once both are asked.
    struct AtOnce : ConnectHook {
        std::function<std::string(const nfapi::NF_TCP_CONN_INFO*)> local_of;
        std::map<std::string, sockaddr_storage> target_of;
        std::mutex mutex;
        std::condition_variable both;
        int asked_count = 0;
        void asked(nfapi::NF_TCP_CONN_INFO* info) override {
            const auto target = target_of.find(local_of(info));
            if (target == target_of.end()) return;
            ConnectRecorder::redirect(target->second, info->remoteAddress);
            std::unique_lock lock(mutex);
            ++asked_count;
            both.notify_all();
            both.wait_for(lock, std::chrono::seconds(5), [this] { return asked_count >= 2; });
        }
    };
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        AtOnce at_once;
        at_once.local_of = local_of;
        int targets[2] = {listen_on("127.0.0.1", 0), listen_on("127.0.0.1", 0)};
        ASSERT_GE(targets[0], 0);
        ASSERT_GE(targets[1], 0);
        socklen_t size = 0;
        at_once.target_of[first] = socket_address("127.0.0.1", port_of(targets[0], false), size);
        at_once.target_of[second] = socket_address("127.0.0.1", port_of(targets[1], false), size);
        recorder_.hook = &at_once;
        int connected[2] = {-1, -1};
        std::thread other([&] { connected[1] = connect_from(second.c_str(), 0, server, server_size); });
        connected[0] = connect_from(first.c_str(), 0, server, server_size);
        other.join();
        recorder_.hook = nullptr;
        for (int i = 0; i < 2; ++i) {
            const std::string& local = i == 0 ? first : second;
            EXPECT_GE(connected[i], 0) << local << ": " << std::strerror(errno);
            const int arrived = accept_within(targets[i], 5000);
            EXPECT_GE(arrived, 0) << "the connect from " << local << " did not reach its target";
            if (arrived >= 0) {
                sockaddr_in peer{};
                socklen_t peer_size = sizeof peer;
                ::getpeername(arrived, reinterpret_cast<sockaddr*>(&peer), &peer_size);
                char text[INET_ADDRSTRLEN] = {};
                ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
                EXPECT_EQ(text, local) << "another connect reached the target of the one from " << local;
                ::close(arrived);
            }
        }
        for (const int fd : {connected[0], connected[1], targets[0], targets[1]}) {
            if (fd >= 0) ::close(fd);
        }
    }
}

// An element the driver put in for a connect is gone before its time
// (expired, or taken out by another program) when the next connect on its
// four-tuple is judged: taking it out finds nothing, and the next connect
// still goes where the handler says, untold as a failure. After a
// redirected connect and after a refused one. Another program takes the
// element out, as a kernel without table owners lets it.
TEST_F(RedirectedConnects, AnElementGoneBeforeItsTimeDoesNotStopTheNextVerdictOnItsFourTuple) {
    corvane::nftables::set_refused_table_ownership(true);
    detach();
    attach();
    struct Case {
        const char* name;
        bool refused;  // else redirected
        std::uint16_t port;
    };
    const Case cases[] = {
        {"a redirect's element", false, 20131},
        {"a refusal's element", true, 20132},
    };
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int first_target = listen_on("127.0.0.1", 0);
        const int second_target = listen_on("127.0.0.1", 0);
        ASSERT_GE(first_target, 0);
        ASSERT_GE(second_target, 0);
        socklen_t size = 0;
        const sockaddr_storage first_to = socket_address("127.0.0.1", port_of(first_target, false), size);
        const sockaddr_storage second_to = socket_address("127.0.0.1", port_of(second_target, false), size);
        ASSERT_NO_FATAL_FAILURE(judged_and_ended(c.port, c.refused, first_target, first_to));
        const std::string element =
            "{ 192.168.79.1 . " + std::to_string(c.port) + " . 192.168.79.2 . 7100 }";
        ASSERT_EQ(corvane_test::run({"nft", "delete", "element", "inet", "corvane-nf",
                                     c.refused ? "refused4" : "redirect4", element}),
                  0);

        const std::size_t told = failures_.told().size();
        recorder_.redirect_to = &second_to;
        const int second = connect_from("192.168.79.1", c.port, server, server_size);
        recorder_.redirect_to = nullptr;
        EXPECT_GE(second, 0) << "the second connect failed: " << std::strerror(errno);
        const int arrived = accept_within(second_target, 5000);
        EXPECT_GE(arrived, 0) << "the second connect did not reach its target";
        EXPECT_LT(accept_within(listener_, 0), 0) << "the second connect went to its server unredirected";
        EXPECT_LT(accept_within(first_target, 0), 0) << "the second connect went to the first one's target";
        EXPECT_EQ(failures_.told().size(), told) << failures_.told().back().reason;
        for (const int fd : {second, arrived, first_target, second_target}) {
            if (fd >= 0) ::close(fd);
        }
    }
}

// On a kernel without table owners, another program deletes the driver's
// table while a game is carried: a firewall reload flushes the whole
// ruleset, or a user deletes just that table. Within a moment the table is
// back, the driver says so once, and the game's next connect is judged and
// carried to its target again, and its datagrams are judged again. The
// same with a flow-control backend other than the driver's own pacer in
// its place.
TEST_F(RedirectedConnects, RulesetFlushedOrTheTableDeletedIsPutBackAtOnce) {
    corvane::nftables::set_refused_table_ownership(true);
    const struct {
        std::vector<std::string> deletion;
        bool own_backend;
    } cases[] = {
        {{"nft", "flush", "ruleset"}, false},
        {{"nft", "delete", "table", "inet", "corvane-nf"}, false},
        {{"nft", "delete", "table", "inet", "corvane-nf"}, true},
    };
    socklen_t server_size = 0;
    const sockaddr_storage server = socket_address("192.168.79.2", 7100, server_size);
    for (const auto& [deletion, own_backend] : cases) {
        SCOPED_TRACE(deletion[1] + " " + deletion[2] + (own_backend ? ", a backend of the test's own" : ""));
        corvane::flowpacer::FlowPacer pacer;
        nfapi::PacerFlowControl backend(pacer);
        if (own_backend) {
            // A driver that has had the test's backend at every attach, so
            // no pacer of its own.
            detach();
            nfapi::model::disable_queue_driver();
            std::string error;
            ASSERT_TRUE(nfapi::model::enable_queue_driver({}, &error)) << error;
            ASSERT_TRUE(pacer.start()) << pacer.error();
        }
        attach(own_backend ? &backend : nullptr, true);
        const int target = listen_on("127.0.0.1", 0);
        ASSERT_GE(target, 0);
        socklen_t size = 0;
        const sockaddr_storage to = socket_address("127.0.0.1", port_of(target, false), size);
        recorder_.redirect_to = &to;
        connect_arrives("192.168.79.1", server, server_size, target);
        recorder_.redirect_to = nullptr;
        if (HasFatalFailure()) return;

        ASSERT_EQ(corvane_test::run(deletion), 0);
        EXPECT_TRUE(corvane::divert_test::eventually([&] { return !driver_events_.restored().empty(); },
                                                     std::chrono::seconds(2)))
            << "the table was not put back";
        EXPECT_EQ(corvane_test::run({"nft", "list", "table", "inet", "corvane-nf"}), 0) << "the table is not there";

        const std::size_t judged = recorder_.pids().size();
        recorder_.sends = 0;
        recorder_.receives = 0;
        recorder_.redirect_to = &to;
        connect_arrives("192.168.79.1", server, server_size, target);
        recorder_.redirect_to = nullptr;
        EXPECT_LT(accept_within(listener_, 0), 0) << "the connect went to its server";
        EXPECT_EQ(connect_and_echo(3, 0), 3);
        EXPECT_EQ(recorder_.pids().size() - judged, 2u) << "connects judged";
        EXPECT_EQ(recorder_.sends.load(), 3) << "datagrams sent judged";
        EXPECT_EQ(recorder_.receives.load(), 3) << "datagrams received judged";

        const auto restored = driver_events_.restored();
        ASSERT_EQ(restored.size(), 1u);
        EXPECT_NE(restored[0].find("inet corvane-nf"), std::string::npos) << restored[0];
        EXPECT_TRUE(driver_events_.lost().empty()) << driver_events_.lost().front();
        ::close(target);
        if (own_backend) {
            detach();
            nfapi::fake::set_flow_control_backend(nullptr);
        }
    }
}

// A table another program deleted that cannot be put back (here the
// kernel refuses every way of queueing by then) is told as lost, with the
// reason, so that the program stops showing the game as carried.
TEST_F(RedirectedConnects, ATableThatCannotBePutBackIsToldAsLost) {
    corvane::nftables::set_refused_table_ownership(true);
    detach();
    attach();
    corvane::nftables::set_refused_queue_ways(corvane::nftables::kQueueStatement | corvane::nftables::kQueueTarget);
    ASSERT_EQ(corvane_test::run({"nft", "delete", "table", "inet", "corvane-nf"}), 0);
    EXPECT_TRUE(corvane::divert_test::eventually([&] { return !driver_events_.lost().empty(); },
                                                 std::chrono::seconds(2)))
        << "the loss was not told";
    // Its threads end with the detach: what it told by then is all it tells.
    detach();
    const auto lost = driver_events_.lost();
    ASSERT_EQ(lost.size(), 1u) << "told again and again";
    EXPECT_NE(lost[0].find("inet corvane-nf"), std::string::npos) << lost[0];
    EXPECT_NE(lost[0].find("xt_NFQUEUE"), std::string::npos) << lost[0];
    EXPECT_NE(nfapi::model::queue_driver_error().find("cannot be put back"), std::string::npos)
        << nfapi::model::queue_driver_error();
    EXPECT_TRUE(driver_events_.restored().empty());
}

}  // namespace
