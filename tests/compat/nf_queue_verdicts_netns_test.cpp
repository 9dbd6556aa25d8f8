// The queue driver model's verdicts on real datagrams in a network
// namespace: what mark a passed datagram leaves with, counted by rules after
// the queue, with flow control off and on, and that datagrams answered
// together still get each its own verdict, in order.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/compat/marking_backend.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"

namespace {

constexpr std::uint16_t kPort = 7200;
using corvane_test::MarkingBackend;

// Posts datagrams on as the test says: unchanged, dropped (not posted) or
// with a new payload, by their text "d<n>"; optionally pacing each socket.
class Poster : public nfapi::NF_EventHandler {
public:
    enum class Verdict { pass, drop, change };
    std::function<Verdict(int)> verdict_of = [](int) { return Verdict::pass; };
    bool pace = false;
    // The first datagram waits this long, so that the next ones queue up behind it.
    std::chrono::milliseconds first_delay{0};

    void udpCreated(nfapi::ENDPOINT_ID id, nfapi::NF_UDP_CONN_INFO*) override {
        if (!pace) return;
        nfapi::NF_FLOWCTL_DATA data{};
        nfapi::FLOWCTL_HANDLE handle = 0;
        if (nfapi::nf_addFlowCtl(&data, &handle) == nfapi::NF_STATUS_SUCCESS) nfapi::nf_setUDPFlowCtl(id, handle);
    }
    void udpSend(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                 nfapi::NF_UDP_OPTIONS* options) override {
        if (first_ && first_delay.count() > 0) std::this_thread::sleep_for(first_delay);
        first_ = false;
        const std::string text(buf, static_cast<std::size_t>(len));
        const int n = text.size() > 1 ? std::atoi(text.c_str() + 1) : -1;
        switch (verdict_of(n)) {
        case Verdict::pass:
            nfapi::nf_udpPostSend(id, remote, buf, len, options);
            break;
        case Verdict::drop:
            break;
        case Verdict::change: {
            const std::string changed = text + "!";
            nfapi::nf_udpPostSend(id, remote, changed.data(), static_cast<int>(changed.size()), options);
            break;
        }
        }
    }
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpConnected(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpClosed(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO*) override {}
    void tcpReceive(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpSend(nfapi::ENDPOINT_ID, const char*, int) override {}
    void tcpCanReceive(nfapi::ENDPOINT_ID) override {}
    void tcpCanSend(nfapi::ENDPOINT_ID) override {}
    void udpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_REQUEST*) override {}
    void udpClosed(nfapi::ENDPOINT_ID, nfapi::NF_UDP_CONN_INFO*) override {}
    void udpReceive(nfapi::ENDPOINT_ID id, const unsigned char* remote, const char* buf, int len,
                    nfapi::NF_UDP_OPTIONS* options) override {
        nfapi::nf_udpPostReceive(id, remote, buf, len, options);
    }
    void udpCanReceive(nfapi::ENDPOINT_ID) override {}
    void udpCanSend(nfapi::ENDPOINT_ID) override {}

private:
    bool first_ = true;  // queue threads only; one flow stays on one queue
};

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

// The packets a counting rule of mangle POSTROUTING saw, by its comment.
long counted(const std::string& comment) {
    std::istringstream lines(corvane_test::run_output({"iptables", "-w", "-t", "mangle", "-L", "POSTROUTING", "-v",
                                                       "-x", "-n"}));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("/* " + comment + " */") == std::string::npos) continue;
        return std::atol(line.c_str() + line.find_first_not_of(' '));
    }
    return -1;
}

void count_rule(const std::string& comment, std::uint32_t mark, std::uint32_t mask) {
    std::vector<std::string> argv{"iptables", "-w", "-t", "mangle", "-A", "POSTROUTING", "-p", "udp", "--dport",
                                  std::to_string(kPort)};
    if (mask != 0) argv.insert(argv.end(), {"-m", "mark", "--mark", hex(mark) + "/" + hex(mask)});
    argv.insert(argv.end(), {"-m", "comment", "--comment", comment});
    ASSERT_EQ(corvane_test::run(argv), 0);
}

// A test's two namespaces, the receiver bound in b and the driver attached in a.
class QueueVerdicts : public ::testing::Test {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
            !corvane_test::have_tool("ip6tables") || !corvane_test::have_tool("nft")) {
            GTEST_SKIP() << "needs root, ip, iptables, ip6tables and nft";
        }
    }

    // Sends "d0".."d<count-1>" from a to b; what b received, in order.
    // `before` runs in a's namespace once the driver is attached.
    std::vector<std::string> exchange(Poster& poster, int count, std::size_t expected,
                                      nfapi::fake::FlowControlBackend* backend = nullptr,
                                      const std::function<void()>& before = {}) {
        corvane_test::VethAddresses addresses;
        addresses.a4 = "192.168.81.1/24";
        addresses.b4 = "192.168.81.2/24";
        addresses.a6 = "3fff:81::1/64";
        addresses.b6 = "3fff:81::2/64";
        pair_ = std::make_unique<corvane_test::VethPair>("nfv", addresses);
        EXPECT_TRUE(pair_->ok());
        int receiver = -1;
        {
            corvane_test::NetnsEnter server(pair_->b);
            EXPECT_TRUE(server.entered());
            receiver = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const sockaddr_in address = peer();
            EXPECT_EQ(::bind(receiver, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        }
        client_ = std::make_unique<corvane_test::NetnsEnter>(pair_->a);
        EXPECT_TRUE(client_->entered());
        std::string error;
        EXPECT_TRUE(nfapi::model::enable_queue_driver({}, &error)) << error;
        nfapi::fake::reset();
        nfapi::fake::set_flow_control_backend(backend);
        EXPECT_EQ(nfapi::nf_init("nfcorvan", &poster), nfapi::NF_STATUS_SUCCESS)
            << nfapi::model::queue_driver_error();
        nfapi::NF_RULE_EX datagrams;
        std::memset(&datagrams, 0, sizeof datagrams);
        datagrams.protocol = IPPROTO_UDP;
        datagrams.filteringFlag = 2;  // filter UDP
        EXPECT_EQ(nfapi::nf_setRulesEx(&datagrams, 1), nfapi::NF_STATUS_SUCCESS);
        if (before) before();

        // Open until its datagrams came: a socket gone before its first
        // datagram is judged is no socket the model can name.
        const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in to = peer();
        EXPECT_EQ(::connect(sender, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        for (int i = 0; i < count; ++i) {
            const std::string text = "d" + std::to_string(i);
            ::send(sender, text.data(), text.size(), 0);
        }
        std::vector<std::string> received;
        // Until the expected ones came, then a moment for any extra.
        for (auto wait = std::chrono::milliseconds(10000); received.size() <= expected;) {
            pollfd entry{receiver, POLLIN, 0};
            if (::poll(&entry, 1, static_cast<int>(wait.count())) != 1) break;
            char buffer[256];
            const ssize_t n = ::recv(receiver, buffer, sizeof buffer, 0);
            if (n > 0) received.emplace_back(buffer, static_cast<std::size_t>(n));
            if (received.size() == expected) wait = std::chrono::milliseconds(300);
        }
        ::close(sender);
        ::close(receiver);
        return received;
    }

    void TearDown() override { finish(); }

    // Detaches and removes the namespaces; a test may start over after it.
    void finish() {
        if (client_) {
            nfapi::nf_free();
            nfapi::model::disable_queue_driver();
            nfapi::fake::reset();
        }
        client_.reset();
        pair_.reset();
    }

    static sockaddr_in peer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(kPort);
        ::inet_pton(AF_INET, "192.168.81.2", &address.sin_addr);
        return address;
    }

    std::unique_ptr<corvane_test::VethPair> pair_;
    std::unique_ptr<corvane_test::NetnsEnter> client_;
};

// A passed datagram leaves as it came, with no mark (a changed mark would
// make the kernel route it again), with flow control off and on; with it
// on, each one's flow is handed to the flow control in its context.
TEST_F(QueueVerdicts, APlainPassCarriesNoMarkWithOrWithoutFlowControl) {
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "paced" : "plain");
        MarkingBackend backend;
        Poster poster;
        poster.pace = paced;
        const auto received = exchange(poster, 20, 20, paced ? &backend : nullptr, [] {
            count_rule("nfv-unmarked", 0, 0xFFFFFFFFu);
            count_rule("nfv-all", 0, 0);
        });
        EXPECT_EQ(received.size(), 20u);
        EXPECT_EQ(counted("nfv-unmarked"), 20);
        EXPECT_EQ(counted("nfv-all"), 20);
        EXPECT_EQ(backend.attached.load(), paced ? 20 : 0);
        finish();
    }
}

// Datagrams that pile up behind a slow one are answered together where their
// verdicts agree: each still gets its own, passes, drops and changes mixed,
// and they leave in the order they came.
TEST_F(QueueVerdicts, DatagramsAnsweredTogetherKeepTheirOwnVerdicts) {
    Poster poster;
    poster.first_delay = std::chrono::milliseconds(200);
    // Per eight: a run of five passes, a run of two drops, a change.
    poster.verdict_of = [](int n) {
        const int k = n % 8;
        return k < 5 ? Poster::Verdict::pass : (k < 7 ? Poster::Verdict::drop : Poster::Verdict::change);
    };
    std::vector<std::string> expected;
    for (int n = 0; n < 48; ++n) {
        const int k = n % 8;
        if (k < 5) expected.push_back("d" + std::to_string(n));
        if (k == 7) expected.push_back("d" + std::to_string(n) + "!");
    }
    EXPECT_EQ(exchange(poster, 48, expected.size()), expected);
    // Detached while the handler lives: the queue threads still call it for
    // the sockets just closed, and TearDown runs after `poster` is gone.
    finish();
}

}  // namespace
