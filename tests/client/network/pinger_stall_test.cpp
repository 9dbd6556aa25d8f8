// Each pinger against a far host whose router holds every request 10 ms
// (an NFQUEUE delayer): the owning thread is blocked 50 ms right after each
// send, and the figure must still be the link's 10 ms, not the stall. The
// far host answers ICMP and TCP in its kernel and UDP on port 53 from a
// thread of its own, so the stall cannot hold the answers back (root).

#include <gtest/gtest.h>

#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "client/network/dns_pinger.h"
#include "client/network/icmp_pinger.h"
#include "client/network/icmp_reply.h"
#include "client/network/tcp_pinger.h"
#include "client/network/udp_pinger.h"
#include "tests/client/network/network_test_support.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/time_scale.h"

using namespace corvane;
using namespace std::chrono_literals;
using libcorvane::IcmpStatus;
using libcorvane::icmp::SocketKind;

namespace {

const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

constexpr int kDelayMs = 10;
constexpr int kProbes = 4;
// On a slower machine the link's own figure grows: the margin above the
// delay, and the stall that must stay out of the figure, grow with it.
const auto kStall = corvane_tests::scaled(50ms);
const auto kMargin = corvane_tests::scaled(20ms);
const auto kTimeout = corvane_tests::scaled(1000ms);
const QHostAddress kFar("10.71.3.2");

// Answers every datagram to port 53 of its namespace: a DNS query comes
// back as an answer (QR set), anything else as it came.
class UdpAnswerer {
public:
    explicit UdpAnswerer(const std::string& ns) {
        thread_ = std::thread([this, ns] { run(ns); });
        while (state_ == 0) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~UdpAnswerer() {
        stop_ = true;
        thread_.join();
    }
    bool ok() const { return state_ == 1; }

private:
    void run(const std::string& ns) {
        corvane_test::NetnsEnter in(ns);
        const int fd = in.entered() ? ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) : -1;
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_port = htons(53);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&any), sizeof(any)) != 0) {
            state_ = 2;
            return;
        }
        state_ = 1;
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) {
                continue;
            }
            char buffer[1500];
            sockaddr_in from{};
            socklen_t size = sizeof(from);
            const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
            if (n < 0) {
                continue;
            }
            if (n >= 12) {
                buffer[2] = static_cast<char>(buffer[2] | 0x80);
            }
            ::sendto(fd, buffer, static_cast<std::size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), size);
        }
        ::close(fd);
    }

    std::thread thread_;
    std::atomic<int> state_{0};
    std::atomic<bool> stop_{false};
};

class PingerStall : public ::testing::Test {
protected:
    void SetUp() override {
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables")) {
            GTEST_SKIP() << "needs root, ip and iptables";
        }
        topology_ = std::make_unique<corvane_test::UplinkTopology>();
        ASSERT_TRUE(topology_->ok());
        ASSERT_EQ(corvane_test::in_ns(topology_->cli, {"sysctl", "-qw", "net.ipv4.ping_group_range=0 2147483647"}), 0);
        delayer_ = std::make_unique<corvane_test::NfqDelayer>(topology_->rtr, 7710, std::chrono::milliseconds(kDelayMs));
        ASSERT_TRUE(delayer_->ok()) << delayer_->error();
        auto rule = delayer_->rule("-A", "r1");
        rule.insert(rule.begin(), "iptables");
        ASSERT_EQ(corvane_test::in_ns(topology_->rtr, rule), 0);
        answerer_ = std::make_unique<UdpAnswerer>(topology_->far);
        ASSERT_TRUE(answerer_->ok());
        corvane_test::NetnsEnter far(topology_->far);
        ASSERT_TRUE(far.entered());
        ASSERT_TRUE(tcp_.listen(QHostAddress::AnyIPv4, 443));
    }
    void TearDown() override {
        tcp_.close();
        answerer_.reset();
        delayer_.reset();
        topology_.reset();
    }

    // Pings `kProbes` times, blocking this thread right after each send;
    // the figures of the answers.
    std::vector<int> stalled_pings(Pinger& pinger, const QHostAddress& target) {
        std::vector<int> rtts;
        int failures = 0;
        QObject::connect(&pinger, &Pinger::success, [&](int rtt) { rtts.push_back(rtt); });
        QObject::connect(&pinger, &Pinger::failed, [&](QAbstractSocket::SocketError) { ++failures; });
        for (int i = 0; i < kProbes; ++i) {
            const std::size_t before = rtts.size() + failures;
            pinger.ping(target, kTimeout);
            std::this_thread::sleep_for(kStall);
            EXPECT_TRUE(corvane_test::run_until([&] { return rtts.size() + failures > before; }, kTimeout * 5));
            // Whatever the server still had to tidy (a TCP accept) happens here.
            corvane_test::run_for(20ms);
        }
        EXPECT_EQ(failures, 0);
        return rtts;
    }

    std::unique_ptr<corvane_test::UplinkTopology> topology_;
    std::unique_ptr<corvane_test::NfqDelayer> delayer_;
    std::unique_ptr<UdpAnswerer> answerer_;
    QTcpServer tcp_;
};

// The link's 10 ms, truncated to whole ms; well under the 50 ms stall.
void expect_link_delay(const std::vector<int>& rtts) {
    ASSERT_EQ(rtts.size(), static_cast<std::size_t>(kProbes));
    for (const int rtt : rtts) {
        EXPECT_GE(rtt, kDelayMs);
        EXPECT_LT(rtt, kDelayMs + kMargin.count());
    }
}

TEST_F(PingerStall, EveryPingerReportsTheLinkNotTheStall) {
    corvane_test::NetnsEnter cli(topology_->cli);
    ASSERT_TRUE(cli.entered());
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Pinger>()> make;
    };
    const Case cases[] = {
        {"ICMP raw",
         [] {
             auto p = std::make_unique<IcmpPinger>();
             p->setSocketKind(SocketKind::kRaw);
             return p;
         }},
        {"ICMP datagram",
         [] {
             auto p = std::make_unique<IcmpPinger>();
             p->setSocketKind(SocketKind::kDatagram);
             return p;
         }},
        {"TCP", [] { return std::make_unique<TcpPinger>(443); }},
        {"DNS", [] { return std::make_unique<DnsPinger>(); }},
        {"UDP",
         [] {
             auto p = std::make_unique<UdpPinger>(53);
             p->payload = "probe";
             return p;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pinger = c.make();
        expect_link_delay(stalled_pings(*pinger, kFar));
    }
}

// The route test's answers: the router's "time exceeded" to a request sent
// with a ttl of 1, through the raw socket and through the datagram
// socket's error queue; the router sends it once it has held the request.
TEST_F(PingerStall, TtlExpiryCarriesTheLinkNotTheStall) {
    corvane_test::NetnsEnter cli(topology_->cli);
    ASSERT_TRUE(cli.entered());
    for (const auto kind : {SocketKind::kRaw, SocketKind::kDatagram}) {
        SCOPED_TRACE(kind == SocketKind::kRaw ? "raw" : "datagram");
        IcmpPinger pinger;
        pinger.setSocketKind(kind);
        pinger.ttl = 1;
        std::vector<int> rtts;
        QObject::connect(&pinger, &IcmpPinger::echoSendCompleted, [&](std::uint8_t, void* data, uint size) {
            const auto reply = parse_icmp_reply(data, size);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, IcmpStatus::kTtlExpiredInTransit);
            rtts.push_back(static_cast<int>(reply->round_trip_ms));
        });
        for (int i = 0; i < kProbes; ++i) {
            pinger.ping(kFar, kTimeout);
            std::this_thread::sleep_for(kStall);
            ASSERT_TRUE(
                corvane_test::run_until([&] { return rtts.size() == static_cast<std::size_t>(i + 1); }, kTimeout * 5));
        }
        expect_link_delay(rtts);
    }
}

}  // namespace
