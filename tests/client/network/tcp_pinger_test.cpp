// TCP pinger against listeners on loopback and, for the port race, on a far
// host behind a router namespace with iptables DROP rules (root).

#include <gtest/gtest.h>

#include <QTcpServer>

#include <memory>
#include <vector>

#include "client/network/tcp_pinger.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"
#include "tests/netns/netns_harness.h"
#include "tests/time_scale.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

struct Outcomes {
    explicit Outcomes(TcpPinger& pinger) {
        QObject::connect(&pinger, &Pinger::success, [this](int rtt) {
            rtts.push_back(rtt);
            events.push_back("success");
        });
        QObject::connect(&pinger, &Pinger::failed, [this](QAbstractSocket::SocketError ec) {
            failures.push_back(ec);
            events.push_back("failed");
        });
        QObject::connect(&pinger, &TcpPinger::openPortFound, [this](std::uint16_t port) {
            found.push_back(port);
            events.push_back("found");
        });
    }
    std::size_t count() const { return rtts.size() + failures.size(); }
    std::vector<int> rtts;
    std::vector<QAbstractSocket::SocketError> failures;
    std::vector<std::uint16_t> found;
    std::vector<std::string> events;
};

class TcpPingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder_ = std::make_shared<LogRecorder>();
        Log::create()->add_writer(recorder_);
    }
    void TearDown() override { Log::reset_for_tests(); }
    std::shared_ptr<LogRecorder> recorder_;
};

TEST_F(TcpPingerTest, SetPortConnectsWithoutRaceOrLogLine) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    TcpPinger pinger(server.serverPort());
    Outcomes o(pinger);
    pinger.ping(QHostAddress::LocalHost, 1000ms);
    ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 1; }));
    ASSERT_EQ(o.events, (std::vector<std::string>{"success"}));
    EXPECT_LT(o.rtts[0], 1000);
    corvane_test::run_for(50ms);
    EXPECT_EQ(o.count(), 1u);
    EXPECT_TRUE(recorder_->lines().empty());
}

// The clock jumps between the start and the connection: a connection that
// comes up after the timeout is a timeout, however it got there first. An
// answer in time carries the kernel's figure of the loopback handshake,
// not the clock's.
TEST_F(TcpPingerTest, AConnectionAfterTheTimeoutIsALoss) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    struct Case {
        std::chrono::milliseconds taken;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {999ms, {"success"}},
        {1000ms, {"success"}},
        {1001ms, {"failed"}},
        {1054ms, {"failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken.count());
        TcpPinger pinger(server.serverPort());
        Outcomes o(pinger);
        const auto start = TcpPinger::Clock::now();
        int reads = 0;
        pinger.setClock([&] { return reads++ == 0 ? start : start + c.taken; });
        pinger.ping(QHostAddress::LocalHost, 1000ms);
        ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 1; }));
        ASSERT_EQ(o.events, c.events);
        if (c.events.front() == "success") {
            ASSERT_EQ(o.rtts.size(), 1u);
            EXPECT_LT(o.rtts[0], 100);
        } else {
            EXPECT_EQ(o.failures, (std::vector<QAbstractSocket::SocketError>{QAbstractSocket::SocketTimeoutError}));
        }
        corvane_test::run_for(20ms);
        EXPECT_EQ(o.count(), 1u);
    }
}

TEST_F(TcpPingerTest, RefusalIsPassedOnAndDestructionSilences) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const auto port = server.serverPort();
    server.close();
    {
        TcpPinger pinger(port);
        Outcomes o(pinger);
        pinger.ping(QHostAddress::LocalHost, 1000ms);
        ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 1; }));
        EXPECT_EQ(o.failures, (std::vector<QAbstractSocket::SocketError>{QAbstractSocket::ConnectionRefusedError}));
    }
    auto pinger = std::make_unique<TcpPinger>(port);
    Outcomes o(*pinger);
    pinger->ping(QHostAddress::LocalHost, 50ms);
    pinger.reset();
    corvane_test::run_for(150ms);
    EXPECT_EQ(o.count(), 0u);
}

// The race: the far host 10.71.3.2 listens on the ports given, DROPs the
// ports given, and refuses the rest.
class TcpPingerRace : public TcpPingerTest {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables")) {
            GTEST_SKIP() << "needs root, ip and iptables";
        }
        TcpPingerTest::SetUp();
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
    }
    void TearDown() override {
        servers_.clear();
        topology_.reset();
        TcpPingerTest::TearDown();
    }
    void host(std::vector<quint16> listening, std::vector<quint16> dropped) {
        servers_.clear();
        ASSERT_EQ(corvane_test::in_ns(topology_->far, {"iptables", "-F", "INPUT"}), 0);
        corvane_test::NetnsEnter far(topology_->far);
        ASSERT_TRUE(far.entered());
        for (const auto port : listening) {
            servers_.push_back(std::make_unique<QTcpServer>());
            ASSERT_TRUE(servers_.back()->listen(QHostAddress::AnyIPv4, port));
        }
        for (const auto port : dropped) {
            ASSERT_EQ(corvane_test::in_ns(topology_->far, {"iptables", "-A", "INPUT", "-p", "tcp", "--dport",
                                                           std::to_string(port), "-j", "DROP"}),
                      0);
        }
    }

    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    std::vector<std::unique_ptr<QTcpServer>> servers_;
};

TEST_F(TcpPingerRace, OutcomesOfTheRace) {
    struct Case {
        const char* name;
        std::vector<quint16> listening;
        std::vector<quint16> dropped;
        std::vector<std::string> events;
        QAbstractSocket::SocketError failure;
        std::uint16_t port_after;
    };
    const Case cases[] = {
        {"443 open, others silent", {443}, {80, 853}, {"found", "success"}, {}, 443},
        {"80 refuses, others silent", {}, {443, 853}, {"failed"}, QAbstractSocket::ConnectionRefusedError, 0},
        {"all silent", {}, {80, 443, 853}, {"failed"}, QAbstractSocket::SocketTimeoutError, 0},
    };
    const QHostAddress far("10.71.3.2");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host(c.listening, c.dropped);
        corvane_test::NetnsEnter cli(topology_->cli);
        ASSERT_TRUE(cli.entered());
        recorder_ = std::make_shared<LogRecorder>();
        Log::reset_for_tests();
        Log::create()->add_writer(recorder_);

        TcpPinger pinger(0);
        Outcomes o(pinger);
        // Long enough for the open port's handshake across the router,
        // which a slower machine takes longer over.
        const auto timeout = corvane_tests::scaled(400ms);
        pinger.ping(far, timeout);
        ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 1; }, timeout * 5));
        corvane_test::run_for(100ms);
        EXPECT_EQ(o.events, c.events);
        EXPECT_EQ(pinger.port(), c.port_after);
        if (!o.failures.empty()) {
            EXPECT_EQ(o.failures[0], c.failure);
            EXPECT_TRUE(recorder_->lines().empty());
        } else {
            EXPECT_EQ(o.found, (std::vector<std::uint16_t>{443}));
            EXPECT_TRUE(recorder_->contains("[TcpPing] host 10.71.3.2, port found: 443"));
            // From now on only 443: with it silenced too, the next probe times out
            // instead of failing at once on the refused port 80.
            ASSERT_EQ(corvane_test::in_ns(topology_->far, {"iptables", "-F", "INPUT"}), 0);
            ASSERT_EQ(corvane_test::in_ns(topology_->far, {"iptables", "-A", "INPUT", "-p", "tcp", "--dport",
                                                           "443", "-j", "DROP"}),
                      0);
            pinger.ping(far, 200ms);
            ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 2; }));
            EXPECT_EQ(o.failures, (std::vector<QAbstractSocket::SocketError>{QAbstractSocket::SocketTimeoutError}));
        }
    }
}

// Half of the SYNs towards the far host are lost, and the kernel sends
// each again after a second: with probes of one second, a lost SYN's retry
// and the timer meet, and whichever comes first, no answer may read above
// the timeout.
TEST_F(TcpPingerRace, ALostSynIsALossEvenWhenItsRetryConnects) {
    host({443}, {});
    ASSERT_EQ(corvane_test::in_ns(topology_->far, {"iptables", "-A", "INPUT", "-p", "tcp", "--syn", "-m", "statistic",
                                                   "--mode", "random", "--probability", "0.5", "-j", "DROP"}),
              0);
    corvane_test::NetnsEnter cli(topology_->cli);
    ASSERT_TRUE(cli.entered());
    TcpPinger pinger(443);
    Outcomes o(pinger);
    constexpr int kProbes = 24;
    for (int i = 0; i < kProbes; ++i) {
        pinger.ping(QHostAddress("10.71.3.2"), 1000ms);
        corvane_test::run_for(50ms);
    }
    ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == kProbes; }, 10s));
    for (const int rtt : o.rtts) {
        EXPECT_LE(rtt, 1000);
    }
    for (const auto failure : o.failures) {
        EXPECT_EQ(failure, QAbstractSocket::SocketTimeoutError);
    }
    // Both kinds were seen (each probe loses its SYN with odds of one half).
    EXPECT_FALSE(o.rtts.empty());
    EXPECT_FALSE(o.failures.empty());
}

}  // namespace
