// UDP and bridge pingers against scripted UDP responders on loopback.

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>
#include <vector>

#include "client/network/udp_pinger.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/platform/platform_fixture.h"

using namespace corvane;
using namespace std::chrono_literals;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

struct Outcomes {
    explicit Outcomes(Pinger& pinger) {
        QObject::connect(&pinger, &Pinger::success, [this](int rtt) { rtts.push_back(rtt); });
        QObject::connect(&pinger, &Pinger::failed,
                         [this](QAbstractSocket::SocketError ec) { failures.push_back(ec); });
    }
    std::size_t count() const { return rtts.size() + failures.size(); }
    std::vector<int> rtts;
    std::vector<QAbstractSocket::SocketError> failures;
};

// A UDP service on 127.0.0.1 that records what it gets and answers as told.
class Responder {
public:
    Responder() { EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0)); }
    quint16 port() const { return socket.localPort(); }

    // Waits for the next datagram.
    QNetworkDatagram next() {
        corvane_test::run_until([&] { return socket.hasPendingDatagrams(); }, 2000ms);
        return socket.receiveDatagram();
    }

    QUdpSocket socket;
};

class UdpPingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder_ = std::make_shared<LogRecorder>();
        Log::create()->add_writer(recorder_);
    }
    void TearDown() override { Log::reset_for_tests(); }
    std::shared_ptr<LogRecorder> recorder_;
};

TEST_F(UdpPingerTest, UnsetPayloadSendsAnEmptyDatagramAndAnAnswerFromThePortSucceeds) {
    Responder responder;
    UdpPinger pinger(responder.port());
    Outcomes o(pinger);
    pinger.ping(QHostAddress::LocalHost, 1000ms);
    const auto request = responder.next();
    EXPECT_TRUE(request.isValid());
    EXPECT_EQ(request.data().size(), 0);
    responder.socket.writeDatagram(QByteArray("pong"), request.senderAddress(), request.senderPort());
    ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 1; }));
    ASSERT_EQ(o.rtts.size(), 1u);
    EXPECT_LT(o.rtts[0], 1000);
}

TEST_F(UdpPingerTest, AcceptsBySourcePortOnly) {
    struct Case {
        const char* name;
        const char* from_address;
        bool from_service_port;
        bool accepted;
    };
    const Case cases[] = {
        {"same address, same port", "127.0.0.1", true, true},
        {"other address, same port", "127.0.0.2", true, true},
        {"same address, other port", "127.0.0.1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Responder responder;
        UdpPinger pinger(responder.port());
        pinger.payload = "hello";
        Outcomes o(pinger);
        pinger.ping(QHostAddress::LocalHost, 300ms);
        const auto request = responder.next();
        EXPECT_EQ(request.data(), QByteArray("hello"));
        QUdpSocket other;
        QUdpSocket* sender = &responder.socket;
        if (std::string(c.from_address) != "127.0.0.1" || !c.from_service_port) {
            ASSERT_TRUE(other.bind(QHostAddress(c.from_address), c.from_service_port ? responder.port() : 0));
            sender = &other;
        }
        sender->writeDatagram(QByteArray("x"), request.senderAddress(), request.senderPort());
        ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 1; }));
        EXPECT_EQ(o.rtts.size(), c.accepted ? 1u : 0u);
        if (!c.accepted) {
            EXPECT_EQ(o.failures[0], QAbstractSocket::SocketTimeoutError);
        }
    }
}

TEST_F(UdpPingerTest, LateAnswerCompletesTheNextPingAndTheExpiredEntryIsDropped) {
    Responder responder;
    UdpPinger pinger(responder.port());
    Outcomes o(pinger);
    pinger.ping(QHostAddress::LocalHost, 50ms);
    const auto first = responder.next();
    ASSERT_TRUE(corvane_test::run_until([&] { return o.failures.size() == 1; }));
    pinger.ping(QHostAddress::LocalHost, 2000ms);
    responder.next();
    // The answer to the first ping arrives now: order, not content, decides.
    responder.socket.writeDatagram(QByteArray("late"), first.senderAddress(), first.senderPort());
    ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 2; }));
    EXPECT_EQ(o.rtts.size(), 1u);
    // A further answer finds nobody waiting.
    responder.socket.writeDatagram(QByteArray("extra"), first.senderAddress(), first.senderPort());
    corvane_test::run_for(100ms);
    EXPECT_EQ(o.count(), 2u);
}

TEST_F(UdpPingerTest, DestroyedPingerStaysSilent) {
    Responder responder;
    auto pinger = std::make_unique<UdpPinger>(responder.port());
    Outcomes o(*pinger);
    pinger->ping(QHostAddress::LocalHost, 50ms);
    pinger.reset();
    corvane_test::run_for(150ms);
    EXPECT_EQ(o.count(), 0u);
}

QByteArray pong_for(const QByteArray& ping) {
    QByteArray pong = ping;
    pong[7] = 0x02;
    return pong;
}

TEST_F(UdpPingerTest, BridgeSequenceWrapsAfter255) {
    Responder responder;
    UdpBridgePinger pinger(responder.port());
    Outcomes o(pinger);
    for (int i = 1; i <= 255; ++i) {
        pinger.ping(QHostAddress::LocalHost, 1000ms);
        const auto request = responder.next();
        ASSERT_EQ(static_cast<std::uint8_t>(request.data()[11]), i);
        responder.socket.writeDatagram(pong_for(request.data()), request.senderAddress(), request.senderPort());
        ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == static_cast<std::size_t>(i); }));
    }
    EXPECT_EQ(o.rtts.size(), 255u);
    pinger.ping(QHostAddress::LocalHost, 10ms);
    EXPECT_EQ(static_cast<std::uint8_t>(responder.next().data()[11]), 0);
}

TEST_F(UdpPingerTest, BridgeRejectsOddAnswersWithTheirReason) {
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray&)> answer;
        const char* log;
    };
    const Case cases[] = {
        {"13 bytes", [](const QByteArray& p) { return pong_for(p) + '\0'; }, "[UdpPing] Length mismatch"},
        {"the ping echoed", [](const QByteArray& p) { return p; }, "[UdpPing] Not a valid pong message"},
        {"wrong field id", [](const QByteArray& p) { auto a = pong_for(p); a[9] = 0x1F; return a; },
         "[UdpPing] Not a valid pong message"},
        {"earlier sequence",
         [](const QByteArray& p) { auto a = pong_for(p); a[11] = static_cast<char>(p[11] - 1); return a; },
         "[UdpPing] Invalid pong sequence: expected 1, got 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Responder responder;
        UdpBridgePinger pinger(responder.port());
        Outcomes o(pinger);
        pinger.ping(QHostAddress::LocalHost, 200ms);
        const auto request = responder.next();
        responder.socket.writeDatagram(c.answer(request.data()), request.senderAddress(), request.senderPort());
        ASSERT_TRUE(corvane_test::run_until([&] { return o.count() == 1; }));
        EXPECT_EQ(o.failures, (std::vector<QAbstractSocket::SocketError>{QAbstractSocket::SocketTimeoutError}));
        EXPECT_TRUE(recorder_->contains(c.log));
    }
}

}  // namespace
