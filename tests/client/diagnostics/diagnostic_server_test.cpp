// A monitored server over a scripted prober, lookup and clock: its figures,
// series and messages reply by reply and loss by loss, its runs, and its
// gateway discovery's late signals.

#include <gtest/gtest.h>

#include <QTcpServer>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/diagnostics/diagnostic_server.h"
#include "client/network/dns_pinger.h"
#include "client/network/gateway_finder.h"
#include "client/network/icmp_pinger.h"
#include "client/network/tcp_pinger.h"
#include "tests/client/diagnostics/diagnostics_doubles.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"

namespace corvane {
namespace {

using diagnostics_test::ScriptedLookup;
using diagnostics_test::ScriptedPinger;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::vector<int> values(const RTT_SamplesGenerator* series) {
    std::vector<int> out;
    series->samples.forEachSample([&](const RTT_Sample& s) {
        out.push_back(s.value);
        return true;
    });
    return out;
}

class MonitoredServer : public ::testing::Test {
protected:
    void SetUp() override {
        log = routes_test::LogLines::install();
        lookup = std::make_shared<ScriptedLookup>();
        lookup->answer(QStringLiteral("server.test"), {QHostAddress("10.2.3.4")});
        lookup->answer(QStringLiteral("other.test"), {QHostAddress("10.2.3.5")});
        lookup->fail(QStringLiteral("bad.test"), QStringLiteral("Host not found"));
        lookup->answer(QStringLiteral("empty.test"), {});
        now = Clock::time_point(100s);
    }

    DiagnosticServer::Options options() {
        DiagnosticServer::Options o;
        o.lookup = lookup;
        o.pingerFactory = [this](const QString&, QObject* parent) {
            pinger = new ScriptedPinger(parent);
            return pinger;
        };
        o.clock = [this] { return now; };
        o.pingIntervalMs = 20;
        o.gatewayRetryMs = 60000;
        return o;
    }

    std::unique_ptr<DiagnosticServer> make(const QString& host = QStringLiteral("server.test"),
                                           DiagnosticServer::Options o = {}) {
        if (!o.lookup) {
            o = options();
        }
        auto server = std::make_unique<DiagnosticServer>(host, QStringLiteral("ICMP"), false, nullptr, o);
        QObject::connect(server.get(), &DiagnosticServer::logMessage,
                         [this](const QString& m) { messages.push_back(m.toStdString()); });
        QObject::connect(server.get(), &DiagnosticServer::unreacheable, [this] { ++unreachable; });
        return server;
    }

    void replies(DiagnosticServer& server, std::initializer_list<int> rtts) {
        for (const int rtt : rtts) {
            pinger->answer(rtt);
        }
        (void)server;
    }

    std::shared_ptr<routes_test::LogLines> log;
    std::shared_ptr<ScriptedLookup> lookup;
    ScriptedPinger* pinger = nullptr;
    Clock::time_point now;
    std::vector<std::string> messages;
    int unreachable = 0;
};

TEST_F(MonitoredServer, FiguresOfTheFirstReplies) {
    auto server = make();
    server->start();
    replies(*server, {20});
    EXPECT_EQ(server->minPing(), 20);
    EXPECT_EQ(server->maxPing(), 20);
    EXPECT_EQ(server->avgPing(), 20);
    EXPECT_EQ(server->lastPing(), 20);
    EXPECT_EQ(server->minJitter(), 0);
    EXPECT_EQ(server->maxJitter(), 0);
    EXPECT_EQ(server->avgJitter(), 0);
    replies(*server, {26});
    EXPECT_EQ(server->minJitter(), 6);
    EXPECT_EQ(server->maxJitter(), 6);
    EXPECT_EQ(server->avgJitter(), 6);
    EXPECT_EQ(server->avgPing(), 23);
}

// A host on the local network answers in 0 ms: the figures are those of no
// answer, the count of replies is not.
TEST_F(MonitoredServer, RepliesCountAnswersOf0Ms) {
    auto server = make();
    server->start();
    std::vector<int> counts;
    QObject::connect(server.get(), &DiagnosticServer::repliesChanged, [&](int n) { counts.push_back(n); });
    EXPECT_EQ(server->replies(), 0);
    pinger->lose();
    EXPECT_EQ(server->replies(), 0);
    replies(*server, {0, 0});
    EXPECT_EQ(server->replies(), 2);
    EXPECT_EQ(server->maxPing(), 0);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    // A new run counts again.
    server->stop();
    server->start();
    EXPECT_EQ(server->replies(), 0);
}

TEST_F(MonitoredServer, JitterIsTheRunningMeanOfDifferences) {
    auto server = make();
    server->start();
    replies(*server, {10, 11, 11, 13, 16});  // jitter values 1, 0.5, 1, 1.5
    EXPECT_EQ(values(server->jitterSource()), (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(server->minJitter(), 0);
    EXPECT_EQ(server->maxJitter(), 1);
    EXPECT_EQ(server->avgJitter(), 0);  // the whole-number sum runs 1, 1, 2, 3 over four
    EXPECT_EQ(values(server.get()), (std::vector<int>{10, 11, 11, 13, 16}));
    EXPECT_TRUE(values(server->packetLossSource()).empty());
}

TEST_F(MonitoredServer, SpikesAgainstTheLastTenReplies) {
    struct Row {
        std::vector<int> rtts;
        int spikes;
    };
    const Row rows[] = {
        {{10, 10, 10, 13}, 0},
        {{10, 10, 10, 14}, 1},
        {{10, 10, 50}, 0},                      // the first three are never spikes
        {{10, 10, 10, 10, 30, 30}, 1},          // a spike widens the spread after it
        {{50, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 14}, 1},  // the 50 has left the window
    };
    for (const Row& row : rows) {
        messages.clear();
        auto server = make();
        server->start();
        for (const int rtt : row.rtts) {
            pinger->answer(rtt);
        }
        EXPECT_EQ(server->spikes(), row.spikes) << row.rtts.back();
        const auto spikeMessages = std::count(messages.begin(), messages.end(),
                                              "Spike detected (" + std::to_string(row.rtts.back()) + " ms)");
        EXPECT_EQ(spikeMessages, row.spikes);
    }
}

TEST_F(MonitoredServer, LossesCountAndReport) {
    auto server = make();
    server->start();
    pinger->lose();
    EXPECT_EQ(server->lostPackets(), 1);
    EXPECT_FLOAT_EQ(server->packetLossPerc(), 100.0f);
    replies(*server, {10, 12, 14});
    EXPECT_FLOAT_EQ(server->packetLossPerc(), 25.0f);
    // A loss leaves the round-trip figures and adds 0 to both series.
    EXPECT_EQ(values(server->packetLossSource()), (std::vector<int>{0}));
    EXPECT_EQ(values(server.get()), (std::vector<int>{0, 10, 12, 14}));
    EXPECT_EQ(server->lastPing(), 14);
    EXPECT_EQ(unreachable, 0);  // the run had a reply before its third loss
    pinger->lose();
    pinger->lose();
    EXPECT_EQ(unreachable, 0);
}

TEST_F(MonitoredServer, ThreeLossesFirstAreUnreachableOnce) {
    auto server = make();
    server->start();
    EXPECT_FLOAT_EQ(server->packetLossPerc(), 0.0f);
    pinger->lose();
    pinger->lose();
    EXPECT_EQ(unreachable, 0);
    EXPECT_FALSE(server->unreachable());
    pinger->lose();
    EXPECT_EQ(unreachable, 1);
    EXPECT_TRUE(server->unreachable());
    pinger->lose();
    EXPECT_EQ(unreachable, 1);
    // A late answer makes the host reachable; a new run starts unknown.
    replies(*server, {10});
    EXPECT_FALSE(server->unreachable());
    pinger->lose();
    pinger->lose();
    pinger->lose();
    EXPECT_FALSE(server->unreachable());
    server->stop();
    server->start();
    for (int i = 0; i < 3; ++i) {
        pinger->lose();
    }
    EXPECT_TRUE(server->unreachable());
    server->stop();
    server->start();
    EXPECT_FALSE(server->unreachable());
}

TEST_F(MonitoredServer, PacketLossIsReportedAtMostEveryThirtySeconds) {
    auto server = make();
    server->start();
    auto reports = [&] { return std::count(messages.begin(), messages.end(), std::string("Packet loss detected")); };
    pinger->lose();
    EXPECT_EQ(reports(), 1);
    now += 10s;
    pinger->lose();
    EXPECT_EQ(reports(), 1);
    now += 20s;
    pinger->lose();
    EXPECT_EQ(reports(), 2);
    // A new run does not forget the last report.
    now += 5s;
    server->stop();
    server->start();
    pinger->lose();
    EXPECT_EQ(reports(), 2);
    now += 26s;
    pinger->lose();
    EXPECT_EQ(reports(), 3);
}

TEST_F(MonitoredServer, SumsDoNotOverflowThirtyTwoBits) {
    auto server = make();
    server->start();
    replies(*server, {2'000'000'000, 0, 2'000'000'000});
    EXPECT_EQ(server->avgPing(), 1'333'333'333);
    EXPECT_EQ(server->maxJitter(), 2'000'000'000);
    EXPECT_EQ(server->avgJitter(), 2'000'000'000);
}

TEST_F(MonitoredServer, ProbesTheResolvedAddressEveryInterval) {
    auto server = make();
    server->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return pinger->probes.size() >= 3; }, 3s));
    EXPECT_EQ(pinger->probes[0].address, QHostAddress("10.2.3.4"));
    EXPECT_EQ(pinger->probes[0].timeout, 1000ms);
    EXPECT_EQ(log->count("[Diagnostic] Resolved: server.test -> 10.2.3.4"), 1u);
    server->stop();
    const std::size_t probes = pinger->probes.size();
    corvane_test::run_for(100ms);
    EXPECT_EQ(pinger->probes.size(), probes);
    // Replies and losses of a stopped server change nothing.
    pinger->answer(5);
    pinger->lose();
    EXPECT_EQ(server->lastPing(), 0);
    EXPECT_EQ(server->lostPackets(), 0);
}

TEST_F(MonitoredServer, LookupFailures) {
    std::size_t expected = 0;
    for (const char* host : {"bad.test", "empty.test"}) {
        auto server = make(QString::fromLatin1(host));
        server->start();
        ++expected;
        corvane_test::run_until([&] { return messages.size() == expected; }, 2s);
        // Nothing was probed, yet the host is as unreachable as one that
        // loses every probe.
        EXPECT_TRUE(server->unreachable()) << host;
        EXPECT_EQ(server->lostPackets(), 0);
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Cannot resolve bad.test: Host not found", "No IP found for empty.test"}));
    EXPECT_EQ(unreachable, 2);
}

TEST_F(MonitoredServer, ChangeHostRestartsARunningServerOnly) {
    auto server = make();
    std::vector<std::string> hosts;
    QObject::connect(server.get(), &DiagnosticServer::hostChanged,
                     [&](const QString& h) { hosts.push_back(h.toStdString()); });
    server->changeHost(QStringLiteral("other.test"));
    EXPECT_EQ(hosts, (std::vector<std::string>{"other.test"}));
    EXPECT_EQ(lookup->count(QStringLiteral("other.test")), 0);
    server->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return !pinger->probes.empty(); }, 3s));
    replies(*server, {10, 30});
    server->changeHost(QStringLiteral("server.test"));
    EXPECT_EQ(server->lastPing(), 0);
    EXPECT_EQ(server->avgJitter(), 0);
    EXPECT_TRUE(values(server.get()).empty());
    EXPECT_TRUE(values(server->jitterSource()).empty());
    pinger->probes.clear();
    ASSERT_TRUE(corvane_test::run_until([&] { return !pinger->probes.empty(); }, 3s));
    EXPECT_EQ(pinger->probes.back().address, QHostAddress("10.2.3.4"));
    // Writing the property only renames.
    server->setProperty("host", QStringLiteral("other.test"));
    EXPECT_TRUE(server->isStarted());
    EXPECT_EQ(hosts.size(), 3u);
    server->setProperty("host", QStringLiteral("other.test"));
    EXPECT_EQ(hosts.size(), 3u);
}

TEST_F(MonitoredServer, AStartedRunStartsOnceAndStartsFromZero) {
    auto server = make();
    server->start();
    replies(*server, {10, 20, 40});
    pinger->lose();
    server->start();  // running: nothing happens
    EXPECT_EQ(server->lastPing(), 40);
    server->stop();
    server->stop();
    EXPECT_EQ(server->lastPing(), 40);  // the figures stay until the next start
    server->start();
    for (const int figure : {server->minPing(), server->maxPing(), server->avgPing(), server->lastPing(),
                             server->lostPackets(), server->minJitter(), server->avgJitter(), server->maxJitter(),
                             server->spikes()}) {
        EXPECT_EQ(figure, 0);
    }
    EXPECT_EQ(server->packetLossPerc(), 0.0f);
}

TEST_F(MonitoredServer, PingMethods) {
    QObject parent;
    EXPECT_NE(qobject_cast<TcpPinger*>(DiagnosticServer::createPinger(QStringLiteral("TCP"), &parent)), nullptr);
    EXPECT_NE(qobject_cast<DnsPinger*>(DiagnosticServer::createPinger(QStringLiteral("UDP"), &parent)), nullptr);
    EXPECT_NE(qobject_cast<IcmpPinger*>(DiagnosticServer::createPinger(QStringLiteral("ICMP"), &parent)), nullptr);
    EXPECT_EQ(log->count("Unknown ping method"), 0u);
    EXPECT_NE(qobject_cast<IcmpPinger*>(DiagnosticServer::createPinger(QStringLiteral("icmp"), &parent)), nullptr);
    EXPECT_EQ(log->count("0 Unknown ping method: icmp"), 1u);
    // Only the exact word names the gateway.
    auto server = make(QStringLiteral("Gateway"));
    server->start();
    EXPECT_EQ(lookup->count(QStringLiteral("Gateway")), 1);
    EXPECT_TRUE(server->findChildren<GatewayFinder*>().isEmpty());
}

class GatewayMode : public MonitoredServer {
protected:
    void SetUp() override {
        MonitoredServer::SetUp();
        // The discovery's connection lands here; loopback has no gateway,
        // so every discovery fails.
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    }
    DiagnosticServer::Options gatewayOptions() {
        auto o = options();
        o.gatewayProbeHost = QStringLiteral("127.0.0.1");
        o.gatewayProbePort = listener.serverPort();
        return o;
    }
    QTcpServer listener;
};

TEST_F(GatewayMode, EveryFifthLossLooksForTheGatewayAgain) {
    auto server = make(QStringLiteral("gateway"), gatewayOptions());
    server->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return unreachable == 1; }, 5s));
    EXPECT_TRUE(server->unreachable());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Cannot find gateway: ", 0), 0u) << messages[0];
    for (int i = 1; i <= 4; ++i) {
        pinger->lose();
    }
    EXPECT_EQ(log->count("Restart gateway finder"), 0u);
    pinger->lose();
    EXPECT_EQ(log->count("4 Restart gateway finder"), 1u);
    EXPECT_EQ(server->findChildren<GatewayFinder*>().size(), 1);
    for (int i = 6; i <= 10; ++i) {
        pinger->lose();  // the 10th finds one still running: nothing new
    }
    EXPECT_EQ(log->count("Restart gateway finder"), 2u);
    EXPECT_EQ(lookup->calls.size(), 0u);
}

TEST_F(GatewayMode, LateSignalsOfADroppedDiscoveryAreIgnored) {
    auto server = make(QStringLiteral("gateway"), gatewayOptions());
    server->start();
    const auto first = server->findChildren<GatewayFinder*>();
    ASSERT_EQ(first.size(), 1);
    GatewayFinder* dropped = first[0];
    server->stop();
    emit dropped->found(QStringLiteral("10.9.9.9"));
    server->start();
    emit dropped->failed(QStringLiteral("late failure"));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(unreachable, 0);
    corvane_test::run_for(100ms);
    EXPECT_TRUE(pinger->probes.empty());  // no address was taken from the dropped finder
    for (const auto& m : messages) {
        EXPECT_EQ(m.find("10.9.9.9"), std::string::npos);
        EXPECT_EQ(m.find("late failure"), std::string::npos);
    }
}

}  // namespace
}  // namespace corvane
