// ICMP echoes through real ICMP sockets: on loopback, in a namespace that
// allows datagram ICMP, and through a router namespace. Root tests skip
// without root (or without `ip` for the router ones).

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <vector>

#include "client/network/icmp_pinger.h"
#include "client/network/icmp_reply.h"
#include "tests/client/network/network_test_support.h"
#include "tests/netns/netns_harness.h"

using namespace corvane;
using namespace std::chrono_literals;
using libcorvane::IcmpStatus;
using libcorvane::icmp::SocketKind;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

struct Completion {
    std::uint8_t ttl = 0;
    std::optional<IcmpEchoReplyRecord> reply;
};

// Everything one pinger reports, in order.
struct Recorder {
    explicit Recorder(IcmpPinger& pinger) {
        QObject::connect(&pinger, &IcmpPinger::echoSendCompleted,
                         [this](std::uint8_t ttl, void* data, uint size) {
                             completions.push_back({ttl, parse_icmp_reply(data, size)});
                             events.push_back("completed");
                         });
        QObject::connect(&pinger, &Pinger::success, [this](int rtt) {
            rtts.push_back(rtt);
            events.push_back("success");
        });
        QObject::connect(&pinger, &Pinger::failed, [this](QAbstractSocket::SocketError ec) {
            failures.push_back(ec);
            events.push_back("failed");
        });
    }
    std::size_t outcomes() const { return rtts.size() + failures.size(); }

    std::vector<Completion> completions;
    std::vector<int> rtts;
    std::vector<QAbstractSocket::SocketError> failures;
    std::vector<std::string> events;
};

bool is_root() { return ::geteuid() == 0; }

TEST(IcmpPinger, NullAddressFailsDuringThePingCall) {
    IcmpPinger pinger;
    Recorder r(pinger);
    pinger.ping(QHostAddress(), 1000ms);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0], QAbstractSocket::OperationError);
    EXPECT_EQ(pinger.errorText(), "IP-address is not specified or version is unknown");
    EXPECT_TRUE(r.completions.empty());
}

TEST(IcmpPinger, ReplyBufferParseRefusesShortOrEmptyBuffers) {
    IcmpReplyBuffer buffer;
    EXPECT_FALSE(parse_icmp_reply(&buffer, sizeof(buffer)));  // count 0
    buffer.count = 1;
    buffer.reply.status = IcmpStatus::kTtlExpiredInTransit;
    buffer.reply.address.family = 4;
    buffer.reply.address.ipv4 = 0x0A470101;
    EXPECT_FALSE(parse_icmp_reply(&buffer, sizeof(buffer) - 1));
    EXPECT_FALSE(parse_icmp_reply(nullptr, 96));
    const auto parsed = parse_icmp_reply(&buffer, sizeof(buffer));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->status, IcmpStatus::kTtlExpiredInTransit);
    EXPECT_EQ(replying_address(*parsed), QHostAddress("10.71.1.1"));
}

class IcmpPingerRoot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!is_root()) {
            GTEST_SKIP() << "needs root";
        }
    }
};

TEST_F(IcmpPingerRoot, RawEchoToLoopbackSucceedsInBothFamilies) {
    for (const char* target : {"127.0.0.1", "::1"}) {
        SCOPED_TRACE(target);
        IcmpPinger pinger;
        pinger.setSocketKind(SocketKind::kRaw);
        Recorder r(pinger);
        pinger.ping(QHostAddress(target), 1000ms);
        ASSERT_TRUE(corvane_test::run_until([&] { return r.outcomes() == 1; }));
        ASSERT_EQ(r.events, (std::vector<std::string>{"completed", "success"})) << pinger.errorText().toStdString();
        ASSERT_TRUE(r.completions[0].reply);
        EXPECT_EQ(r.completions[0].ttl, 128);
        EXPECT_EQ(replying_address(*r.completions[0].reply), QHostAddress(target));
        EXPECT_LT(r.rtts[0], 1000);
    }
}

TEST_F(IcmpPingerRoot, DatagramEchoWorksWhereTheNamespaceAllowsIt) {
    corvane_test::ScopedNetns ns(/*loopback_up=*/true);
    ASSERT_TRUE(ns.entered());
    ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/ping_group_range", "0 2147483647"));
    for (const char* target : {"127.0.0.1", "::1"}) {
        SCOPED_TRACE(target);
        IcmpPinger pinger;
        pinger.setSocketKind(SocketKind::kDatagram);
        Recorder r(pinger);
        pinger.ping(QHostAddress(target), 1000ms);
        ASSERT_TRUE(corvane_test::run_until([&] { return r.outcomes() == 1; }));
        EXPECT_EQ(r.events, (std::vector<std::string>{"completed", "success"}));
    }
}

TEST_F(IcmpPingerRoot, StartFailuresArriveBeforePingReturns) {
    {
        // Loopback down: not even 127.0.0.1 has a route.
        corvane_test::ScopedNetns ns(/*loopback_up=*/false);
        ASSERT_TRUE(ns.entered());
        IcmpPinger pinger;
        Recorder r(pinger);
        pinger.ping(QHostAddress("127.0.0.1"), 1000ms);
        ASSERT_EQ(r.failures.size(), 1u);
        EXPECT_EQ(r.failures[0], QAbstractSocket::HostNotFoundError);
        EXPECT_EQ(pinger.errorText(), "The network location cannot be reached");
    }
    {
        // Nobody may open datagram ICMP sockets there.
        corvane_test::ScopedNetns ns(/*loopback_up=*/true);
        ASSERT_TRUE(ns.entered());
        ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/ping_group_range", "1 0"));
        IcmpPinger pinger;
        pinger.setSocketKind(SocketKind::kDatagram);
        Recorder r(pinger);
        pinger.ping(QHostAddress("127.0.0.1"), 1000ms);
        ASSERT_EQ(r.failures.size(), 1u);
        EXPECT_EQ(r.failures[0], QAbstractSocket::OperationError);
        EXPECT_TRUE(pinger.errorText().startsWith("Cannot create ICMP-ping: error "));
    }
}

TEST_F(IcmpPingerRoot, UnansweredEchoTimesOutAndKeepsTheErrorText) {
    corvane_test::ScopedNetns ns(/*loopback_up=*/true);
    ASSERT_TRUE(ns.entered());
    ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/icmp_echo_ignore_all", "1"));
    IcmpPinger pinger;
    Recorder r(pinger);
    pinger.ping(QHostAddress(), 150ms);  // leaves an error text behind
    pinger.ping(QHostAddress("127.0.0.1"), 150ms);
    ASSERT_TRUE(corvane_test::run_until([&] { return r.outcomes() == 2; }));
    ASSERT_EQ(r.failures.size(), 2u);
    EXPECT_EQ(r.failures.back(), QAbstractSocket::SocketTimeoutError);
    ASSERT_EQ(r.completions.size(), 1u);
    EXPECT_FALSE(r.completions[0].reply);
    EXPECT_EQ(pinger.errorText(), "IP-address is not specified or version is unknown");
}

TEST_F(IcmpPingerRoot, DestroyedPingerStaysSilent) {
    corvane_test::ScopedNetns ns(/*loopback_up=*/true);
    ASSERT_TRUE(ns.entered());
    auto pinger = std::make_unique<IcmpPinger>();
    Recorder r(*pinger);
    pinger->ping(QHostAddress("127.0.0.1"), 100ms);
    pinger.reset();
    corvane_test::run_for(300ms);
    EXPECT_TRUE(r.events.empty());
}

class IcmpPingerRouted : public ::testing::Test {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable()) {
            GTEST_SKIP() << "needs root and ip";
        }
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
        enter_ = std::make_unique<corvane_test::NetnsEnter>(topology_->cli);
        ASSERT_TRUE(enter_->entered());
    }
    void TearDown() override {
        enter_.reset();
        topology_.reset();
    }

    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    std::unique_ptr<corvane_test::NetnsEnter> enter_;
};

TEST_F(IcmpPingerRouted, EachRequestReportsItsOwnTtl) {
    struct Case {
        const char* far;
        const char* router;
        SocketKind kind;
    };
    // The client namespace lets datagram sockets run too.
    ASSERT_TRUE(corvane_test::ScopedNetns::set("net/ipv4/ping_group_range", "0 2147483647"));
    const Case cases[] = {
        {"10.71.3.2", "10.71.1.1", SocketKind::kRaw},
        {"fd71:3::2", "fd71:1::1", SocketKind::kRaw},
        {"10.71.3.2", "10.71.1.1", SocketKind::kDatagram},
        {"fd71:3::2", "fd71:1::1", SocketKind::kDatagram},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.far) + (c.kind == SocketKind::kRaw ? " raw" : " datagram"));
        IcmpPinger pinger;
        pinger.setSocketKind(c.kind);
        Recorder r(pinger);
        pinger.ttl = 1;
        pinger.ping(QHostAddress(c.far), 2000ms);
        pinger.ttl = 2;
        pinger.ping(QHostAddress(c.far), 2000ms);
        pinger.ttl = 64;
        ASSERT_TRUE(corvane_test::run_until([&] { return r.outcomes() == 2; }));
        ASSERT_EQ(r.completions.size(), 2u);
        for (const auto& completion : r.completions) {
            ASSERT_TRUE(completion.reply);
            if (completion.ttl == 1) {
                EXPECT_EQ(completion.reply->status, IcmpStatus::kTtlExpiredInTransit);
                EXPECT_EQ(replying_address(*completion.reply), QHostAddress(c.router));
            } else {
                EXPECT_EQ(completion.ttl, 2);
                EXPECT_EQ(completion.reply->status, IcmpStatus::kSuccess);
                EXPECT_EQ(replying_address(*completion.reply), QHostAddress(c.far));
            }
        }
        EXPECT_EQ(r.failures, (std::vector<QAbstractSocket::SocketError>{QAbstractSocket::NetworkError}));
        EXPECT_EQ(r.rtts.size(), 1u);
    }
}

TEST_F(IcmpPingerRouted, TtlExpiryNamesTheRouterThenFails) {
    IcmpPinger pinger;
    Recorder r(pinger);
    pinger.ttl = 1;
    pinger.ping(QHostAddress("10.71.3.2"), 2000ms);
    ASSERT_TRUE(corvane_test::run_until([&] { return r.outcomes() == 1; }));
    ASSERT_EQ(r.events, (std::vector<std::string>{"completed", "failed"}));
    EXPECT_EQ(r.failures[0], QAbstractSocket::NetworkError);
    ASSERT_TRUE(r.completions[0].reply);
    EXPECT_EQ(replying_address(*r.completions[0].reply), QHostAddress("10.71.1.1"));
}

TEST_F(IcmpPingerRouted, RouterUnreachableRouteAndSilentHost) {
    ASSERT_EQ(corvane_test::in_ns(topology_->rtr, {"ip", "route", "add", "unreachable", "10.71.4.0/24"}), 0);
    ASSERT_EQ(corvane_test::in_ns(topology_->rtr, {"ip", "-6", "route", "add", "unreachable", "fd71:4::/64"}), 0);
    ASSERT_TRUE(topology_->drop_input(topology_->far));
    struct Case {
        const char* target;
        QAbstractSocket::SocketError expected;
    };
    const Case cases[] = {
        {"10.71.4.1", QAbstractSocket::NetworkError},
        {"fd71:4::1", QAbstractSocket::NetworkError},
        {"10.71.3.2", QAbstractSocket::SocketTimeoutError},
        {"fd71:3::2", QAbstractSocket::SocketTimeoutError},
    };
    IcmpPinger pinger;
    Recorder r(pinger);
    for (const auto& c : cases) {
        pinger.ping(QHostAddress(c.target), 400ms);
    }
    ASSERT_TRUE(corvane_test::run_until([&] { return r.outcomes() == 4; }));
    std::vector<QAbstractSocket::SocketError> expected;
    for (const auto& c : cases) {
        expected.push_back(c.expected);
    }
    // Errors come back before the timeouts end.
    EXPECT_EQ(r.failures, expected);
}

}  // namespace
