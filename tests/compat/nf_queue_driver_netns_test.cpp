// The queue driver model on real traffic in a network namespace: the
// process it names in a connect request. Two processes that keep their
// socket in the same descriptor number take turns reconnecting, so the
// owner of every connect must be found again, not taken from the last one.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/platform/child_process.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"

namespace {

// Records the process of every connect request and lets it pass.
class ConnectRecorder : public nfapi::NF_EventHandler {
public:
    std::vector<std::uint32_t> pids() {
        std::lock_guard lock(mutex_);
        return pids_;
    }

    void tcpConnectRequest(nfapi::ENDPOINT_ID, nfapi::NF_TCP_CONN_INFO* info) override {
        std::lock_guard lock(mutex_);
        pids_.push_back(info->processId);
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
};

TEST(QueueDriverNetns, EveryConnectIsTheProcessThatMadeIt) {
    if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
        !corvane_test::have_tool("ip6tables")) {
        GTEST_SKIP() << "needs root, ip, iptables and ip6tables";
    }
    corvane_test::VethAddresses addresses;
    addresses.a4 = "192.168.79.1/24";
    addresses.b4 = "192.168.79.2/24";
    addresses.a6 = "3fff:79::1/64";
    addresses.b6 = "3fff:79::2/64";
    corvane_test::VethPair pair("nfq", addresses);
    ASSERT_TRUE(pair.ok());
    // A listener that never accepts: the kernel completes the connects.
    int listener = -1;
    {
        corvane_test::NetnsEnter server(pair.b);
        ASSERT_TRUE(server.entered());
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(7100);
        ::inet_pton(AF_INET, "192.168.79.2", &address.sin_addr);
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, 64), 0);
    }
    corvane_test::NetnsEnter client(pair.a);
    ASSERT_TRUE(client.entered());

    std::string error;
    ASSERT_TRUE(nfapi::model::enable_queue_driver({}, &error)) << error;
    nfapi::fake::reset();
    ConnectRecorder recorder;
    ASSERT_EQ(nfapi::nf_init("nfcorvan", &recorder), nfapi::NF_STATUS_SUCCESS) << nfapi::model::queue_driver_error();
    nfapi::NF_RULE_EX connects;
    std::memset(&connects, 0, sizeof connects);
    connects.protocol = IPPROTO_TCP;
    connects.direction = 2;
    connects.filteringFlag = 16;  // indicate the connect
    ASSERT_EQ(nfapi::nf_setRulesEx(&connects, 1), nfapi::NF_STATUS_SUCCESS);

    {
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
        EXPECT_EQ(recorder.pids(), expected);
        first.write_line("quit");
        second.write_line("quit");
    }
    nfapi::nf_free();
    nfapi::model::disable_queue_driver();
    ::close(listener);
}

}  // namespace
