// The queue driver model on real traffic in a network namespace: the
// process it names in a connect request. Two processes that keep their
// socket in the same descriptor number take turns reconnecting, so the
// owner of every connect must be found again, not taken from the last one;
// and a new program that got the number of one that has ended is named by
// its own executable.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sched.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/platform/child_process.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"

namespace {

// Records the process of every connect request, and the executable the
// driver names for it, and lets it pass.
class ConnectRecorder : public nfapi::NF_EventHandler {
public:
    std::vector<std::uint32_t> pids() {
        std::lock_guard lock(mutex_);
        return pids_;
    }
    std::vector<std::pair<std::uint32_t, std::string>> processes() {
        std::lock_guard lock(mutex_);
        return processes_;
    }

    void tcpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO* info) override {
        char16_t name[nfapi::NF_MAX_PROCESS_NAME] = {};
        std::string path;
        if (nfapi::nf_getProcessNameFromKernel(info->processId, name, nfapi::NF_MAX_PROCESS_NAME) != 0) {
            for (const char16_t* c = name; *c != u'\0'; ++c) path += static_cast<char>(*c);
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
    void udpCreated(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) override {}
    void udpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_REQUEST*) override {}
    void udpClosed(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) override {}
    void udpReceive(nfapi::ENDPOINT_ID, const unsigned char*, const char*, int, nfapi::NF_UDP_OPTIONS*) override {}
    void udpSend(nfapi::ENDPOINT_ID, const unsigned char*, const char*, int, nfapi::NF_UDP_OPTIONS*) override {}
    void udpCanReceive(nfapi::ENDPOINT_ID) override {}
    void udpCanSend(nfapi::ENDPOINT_ID) override {}

private:
    std::mutex mutex_;
    std::vector<std::uint32_t> pids_;
    std::vector<std::pair<std::uint32_t, std::string>> processes_;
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

// The first line a child writes, within ten seconds.
std::string first_line(int fd) {
    std::string line;
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    while (::poll(&p, 1, 10000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

// A namespace pair with a listener that never accepts (the kernel
// completes the connects) and the driver attached in the client's side,
// with one rule that indicates every outgoing connect.
class ConnectOwners : public ::testing::Test {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
            !corvane_test::have_tool("ip6tables")) {
            GTEST_SKIP() << "needs root, ip, iptables and ip6tables";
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
            listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(7100);
            ::inet_pton(AF_INET, "192.168.79.2", &address.sin_addr);
            ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ASSERT_EQ(::listen(listener_, 64), 0);
        }
        client_ = std::make_unique<corvane_test::NetnsEnter>(pair_->a);
        ASSERT_TRUE(client_->entered());
        std::string error;
        ASSERT_TRUE(nfapi::model::enable_queue_driver({}, &error)) << error;
        nfapi::fake::reset();
        ASSERT_EQ(nfapi::nf_init("nfcorvan", &recorder_), nfapi::NF_STATUS_SUCCESS)
            << nfapi::model::queue_driver_error();
        attached_ = true;
        nfapi::NF_RULE_EX connects;
        std::memset(&connects, 0, sizeof connects);
        connects.protocol = IPPROTO_TCP;
        connects.direction = 2;
        connects.filteringFlag = 16;  // indicate the connect
        ASSERT_EQ(nfapi::nf_setRulesEx(&connects, 1), nfapi::NF_STATUS_SUCCESS);
    }
    void TearDown() override {
        if (attached_) nfapi::nf_free();
        nfapi::model::disable_queue_driver();
        client_.reset();
        if (listener_ >= 0) ::close(listener_);
        pair_.reset();
    }

    ConnectRecorder recorder_;

private:
    std::unique_ptr<corvane_test::VethPair> pair_;
    std::unique_ptr<corvane_test::NetnsEnter> client_;
    int listener_ = -1;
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

}  // namespace
