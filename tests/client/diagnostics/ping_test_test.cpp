// The scanner's ping test over scripted probers: what each kind counts, in
// which order, and when probing stops.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <chrono>
#include <memory>
#include <mutex>

#include "client/diagnostics/ping_test.h"
#include "client/log/log.h"
#include "tests/client/diagnostics/diagnostics_doubles.h"
#include "tests/client/network/network_test_support.h"

namespace corvane {
namespace {

using diagnostics_test::ScriptedLookup;
using diagnostics_test::ScriptedPinger;
using namespace std::chrono_literals;

struct Outcomes {
    std::vector<int> answers;  // -1: lost
};

TEST(PingTestStats, DerivedFiguresFollowTheAnswers) {
    struct Row {
        std::vector<int> outcomes;  // in arrival order, -1 lost
        std::uint32_t sent;
        std::uint32_t rtt;
        double jitter;
        std::uint32_t loss;
    };
    // In the first row the mean is (20 + 30) / 2 = 25. The one step between answers is 10, and
    // divided by two answers that makes a jitter of 5. One lost of three is 33.3 percent, which is
    // rounded up to 34.
    const Row rows[] = {
        {{20, -1, 30}, 3, 25, 5.0, 34},   // lost probes are passed over by the jitter
        {{10, 30}, 2, 20, 10.0, 0},       // jitter divides by the answers
        {{42}, 1, 42, 0.0, 0},            // one answer has no jitter
        {{-1, -1, -1}, 3, 0, 0.0, 100},   // a silent kind
        {{}, 0, 0, 0.0, 100},             // nothing sent
    };
    for (const Row& row : rows) {
        PingTest::ProtocolStats stats;
        stats.sent = row.sent;
        for (const int outcome : row.outcomes) {
            if (outcome < 0) {
                // A lost probe takes a place in the samples but does not raise received, so the
                // first row ends with three samples and two answers.
                stats.samples.append(-1);
            } else {
                ++stats.received;
                stats.addSample(outcome);
            }
        }
        const QJsonObject json = stats.toJson();
        EXPECT_EQ(json.value("rtt").toInt(), static_cast<int>(row.rtt));
        EXPECT_DOUBLE_EQ(json.value("jitter").toDouble(), row.jitter);
        EXPECT_EQ(json.value("packetLossPerc").toInt(), static_cast<int>(row.loss));
        EXPECT_EQ(json.value("samples").toArray().size(), static_cast<qsizetype>(row.outcomes.size()));
    }
}

// The three scripted probers a test gets, with their last test.
struct Probers {
    // The three pointers stay null until the function made by factory() has run.
    ScriptedPinger* icmp = nullptr;
    ScriptedPinger* tcp = nullptr;
    ScriptedPinger* dns = nullptr;

    // The returned function captures this object, so the cases declare it before the PingTest that
    // calls it. The pingers get the parent passed in, and the pointers kept here do not own them.
    PingTest::ProberFactory factory() {
        return [this](QObject* parent) {
            icmp = new ScriptedPinger(parent);
            tcp = new ScriptedPinger(parent);
            dns = new ScriptedPinger(parent);
            return PingTest::Probers{icmp, tcp, dns};
        };
    }
};

// Connects after the caller has run start(), so it relies on the end being signalled from the
// event loop. That includes a failed lookup. A null result and a timeout both give an empty
// object.
QJsonObject finishedResult(PingTest& test) {
    QJsonObject json;
    bool done = false;
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        done = true;
        json = r != nullptr ? r->toJson() : QJsonObject();
    });
    corvane_test::run_until([&] { return done; }, 10s);
    return json;
}

TEST(PingTestRun, CountsEachKindInArrivalOrder) {
    Probers p;
    PingTest test(QStringLiteral("10.9.8.7"), 1500, nullptr, p.factory());
    test.start();
    // Probing starts inside start(): one probe of each kind at once.
    ASSERT_EQ(p.icmp->probes.size(), 1u);
    EXPECT_EQ(p.icmp->probes[0].address, QHostAddress("10.9.8.7"));
    EXPECT_EQ(p.icmp->probes[0].timeout, 1000ms);
    // Only one ICMP probe is out, yet three outcomes are delivered. The test records them as they
    // arrive and does not match them to probes.
    p.icmp->answer(20);
    p.icmp->lose();
    p.icmp->answer(30);
    p.tcp->answer(7);
    // The DNS kind stays silent: each of its probes times out.
    p.dns->onPing = [&](int) { p.dns->lose(); };
    const QJsonObject json = finishedResult(test);
    ASSERT_EQ(json.keys(), (QStringList{"icmp", "tcp", "udp"}));
    const QJsonObject icmp = json.value("icmp").toObject();
    EXPECT_EQ(icmp.keys(), (QStringList{"jitter", "packetLossPerc", "received", "rtt", "samples", "sent"}));
    // The later ICMP probes have no scripted outcome. They raise sent but add no sample, so the
    // list stays at the three fed by hand.
    EXPECT_EQ(icmp.value("samples").toArray(), (QJsonArray{20, -1, 30}));
    EXPECT_EQ(icmp.value("received").toInt(), 2);
    // The lost probe between the two answers is skipped: the step from 20 to 30, divided by two
    // answers, gives 5.
    EXPECT_DOUBLE_EQ(icmp.value("jitter").toDouble(), 5.0);
    EXPECT_EQ(icmp.value("sent").toInt(), static_cast<int>(p.icmp->probes.size()));
    const QJsonObject udp = json.value("udp").toObject();
    EXPECT_EQ(udp.value("received").toInt(), 0);
    EXPECT_EQ(udp.value("rtt").toInt(), 0);
    EXPECT_EQ(udp.value("jitter").toDouble(), 0.0);
    EXPECT_EQ(udp.value("packetLossPerc").toInt(), 100);
    for (const auto& v : udp.value("samples").toArray()) {
        EXPECT_EQ(v.toInt(), -1);
    }
    // The probe sent at once was lost; so was every one after it.
    EXPECT_EQ(udp.value("samples").toArray().size(), udp.value("sent").toInt() - 1);
    // Outcomes after the end change nothing.
    p.icmp->answer(99);
    p.tcp->lose();
    // Compared with the JSON taken when the test finished; an extra answer of 99 ms would show in
    // the samples, the mean and the count.
    EXPECT_EQ(test.result()->toJson(), json);
}

TEST(PingTestRun, ResolvesANameFirst) {
    Probers p;
    auto lookup = std::make_shared<ScriptedLookup>();
    lookup->answer(QStringLiteral("resolver.test"), {QHostAddress("10.1.1.1")});
    PingTest test(QStringLiteral("resolver.test"), 1200, nullptr, p.factory());
    test.setHostLookup(lookup);
    test.start();
    // start() returns before the name is resolved, even with a scripted answer. The first probe
    // appears only once the event loop has run.
    EXPECT_TRUE(p.icmp->probes.empty());
    corvane_test::run_until([&] { return !p.icmp->probes.empty(); });
    ASSERT_FALSE(p.icmp->probes.empty());
    EXPECT_EQ(p.icmp->probes[0].address, QHostAddress("10.1.1.1"));
    EXPECT_EQ(p.tcp->probes[0].address, QHostAddress("10.1.1.1"));
}

TEST(PingTestRun, FailedLookupEndsWithoutResult) {
    Probers p;
    auto lookup = std::make_shared<ScriptedLookup>();
    lookup->fail(QStringLiteral("nowhere.test"), QStringLiteral("Host not found"));
    PingTest test(QStringLiteral("nowhere.test"), 1000, nullptr, p.factory());
    test.setHostLookup(lookup);
    QString error;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) { error = e; });
    test.start();
    const QJsonObject json = finishedResult(test);
    EXPECT_TRUE(json.isEmpty());
    // The message carries both the host as it was given and the lookup's own error text.
    EXPECT_EQ(error, QStringLiteral("Host nowhere.test lookup failed: Host not found"));
    EXPECT_TRUE(p.icmp->probes.empty());
}

// Every log line with the moment it was written.
struct TimedLines : Log::Writer {
    std::mutex mutex;
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::string>> lines;
    // The clock is read under the lock, so the times rise with the position in the list even when
    // several threads log.
    void write(int, const std::string& message) override {
        std::lock_guard lock(mutex);
        lines.emplace_back(std::chrono::steady_clock::now(), message);
    }
};

TEST(PingTestRun, StopsProbingOneSecondBeforeTheLimit) {
    // The log is shared by the whole process. It is reset here to start clean and again at the
    // end, so that this writer does not stay on for later cases.
    Log::reset_for_tests();
    auto lines = std::make_shared<TimedLines>();
    Log::create()->add_writer(lines);
    Probers p;
    // With a limit of 5000 ms, probing has to end at 4000 ms, which leaves the last probes their
    // full timeout of one second.
    PingTest test(QStringLiteral("10.9.8.7"), 5000, nullptr, p.factory());
    test.start();
    finishedResult(test);
    // Stays empty if the line was never logged, so the case fails at the assertion instead of
    // comparing with a meaningless time.
    std::optional<std::chrono::steady_clock::time_point> waiting;
    for (const auto& [at, text] : lines->lines) {
        // Matches the whole text, so rewording this log line in the ping test breaks the case.
        if (text == "Waiting for remaining ping replies...") {
            waiting = at;
        }
    }
    ASSERT_TRUE(waiting.has_value());
    // Cycles every 100 ms from the start up to the 4000 ms mark, then none.
    for (auto* pinger : {p.icmp, p.tcp, p.dns}) {
        ASSERT_FALSE(pinger->probes.empty());
        // Both moments come from the steady clock and can be compared directly. Looking at the
        // last probe is enough, since probes are stored in the order they were sent.
        EXPECT_LE(pinger->probes.back().at, *waiting);
    }
    // Each cycle probes every kind, so equal counts show that no kind went on for a cycle longer
    // than another.
    EXPECT_EQ(p.icmp->probes.size(), p.dns->probes.size());
    Log::reset_for_tests();
}

}  // namespace
}  // namespace corvane
