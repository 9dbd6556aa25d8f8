// The route test through three routers that hold the probes 5, 10 and 15 ms
// each (an NFQUEUE delayer per router), judged against those delays (the
// figures beside mtr's are bench/diagnostics/route_test_bench's); a router
// that keeps its time-exceeded answers to itself, and one that rejects
// what goes to the target.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "client/diagnostics/mtr.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/client/network/network_test_support.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/time_scale.h"

namespace corvane {
namespace {

using diagnostics_test::NetnsWorld;
using corvane_test::RouterChain;
using namespace std::chrono_literals;

// An iptables rule in a namespace for the life of the object.
class Rule {
public:
    Rule(std::string ns, std::vector<std::string> spec) : ns_(std::move(ns)), spec_(std::move(spec)) {
        std::vector<std::string> add{"iptables", "-w"};
        add.insert(add.end(), spec_.begin(), spec_.end());
        ok_ = corvane_test::in_ns(ns_, add) == 0;
    }
    ~Rule() {
        if (!ok_) return;
        std::vector<std::string> del{"iptables", "-w"};
        for (const auto& word : spec_) del.push_back(word == "-A" || word == "-I" ? "-D" : word);
        corvane_test::in_ns(ns_, del);
    }
    bool ok() const { return ok_; }

private:
    std::string ns_;
    std::vector<std::string> spec_;
    bool ok_ = false;
};

QJsonObject traceRoute(const QString& host, QString* error) {
    Mtr test(host, 5000);
    QJsonObject json;
    bool done = false;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) { *error = e; });
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        done = true;
        json = r != nullptr ? r->toJson() : QJsonObject();
    });
    test.start();
    corvane_test::run_until([&] { return done; }, 10s);
    return json;
}

class MtrNetns : public ::testing::Test {
protected:
    void SetUp() override {
        world = NetnsWorld::get();
        if (world == nullptr) {
            GTEST_SKIP() << NetnsWorld::skipReason();
        }
        // Each router holds what comes from the client's side.
        for (int i = 1; i <= 3; ++i) {
            auto delayer = std::make_unique<corvane_test::NfqDelayer>(world->chain->routers[i - 1],
                                                                      static_cast<std::uint16_t>(7600 + i), hold(i));
            ASSERT_TRUE(delayer->ok()) << delayer->error();
            auto rule = delayer->rule("-A", "a0");
            rule.erase(rule.begin());  // Rule adds -w itself
            rules.push_back(std::make_unique<Rule>(world->chain->routers[i - 1], rule));
            ASSERT_TRUE(rules.back()->ok());
            delayers.push_back(std::move(delayer));
        }
    }

    // What router i (from 1) holds a probe.
    static std::chrono::milliseconds hold(int router) { return std::chrono::milliseconds(5 * router); }

    // What the machine itself adds to a probe, the highest of any hop: the
    // route test with the routers' queues holding nothing.
    struct Added {
        int quickest = 0, average = 0;
    };
    Added unheld() {
        for (auto& delayer : delayers) delayer->set_delay(std::chrono::milliseconds(0));
        QString error;
        const QJsonArray hops = traceRoute(QStringLiteral("1.1.1.1"), &error).value("hops").toArray();
        for (std::size_t i = 0; i < delayers.size(); ++i) {
            delayers[i]->set_delay(hold(static_cast<int>(i + 1)));
        }
        Added added;
        EXPECT_EQ(hops.size(), 4) << error.toStdString();
        for (const auto& value : hops) {
            const QJsonObject hop = value.toObject();
            added.quickest = std::max(added.quickest, hop.value("minRtt").toInt());
            added.average = std::max(added.average, hop.value("rtt").toInt());
        }
        return added;
    }

    NetnsWorld* world = nullptr;
    std::vector<std::unique_ptr<corvane_test::NfqDelayer>> delayers;
    std::vector<std::unique_ptr<Rule>> rules;
};

// What a busy machine adds to a hop's figures: our wake-ups (and the
// delayers') come late by some milliseconds now and then, which moves the
// quickest answer hardly at all; the average moves by a few, and by more
// the more the machine spreads the answers, which the range of the hop's
// answers shows. The hops are 10 ms apart or more, so a hop that took
// another's answers shows.
constexpr int kQuickestSlackMs = 5;
constexpr int kAverageSlackMs = 5;

TEST_F(MtrNetns, HopsAndTheirDelays) {
    // A starved emulated machine (tests/time_scale.h) adds tens of
    // milliseconds to probes nothing holds: there the hops are judged only
    // where what it added to an unheld route, before and after, fits in
    // those slacks.
    const bool emulated = corvane_tests::time_scale() > 1.0;
    const Added before = emulated ? unheld() : Added{};
    QString error;
    const QJsonObject json = traceRoute(QStringLiteral("1.1.1.1"), &error);
    if (emulated) {
        const Added after = unheld();
        std::printf("[ figures  ] unheld, the highest of any hop: quickest %d ms before, %d after; average %d ms "
                    "before, %d after\n",
                    before.quickest, after.quickest, before.average, after.average);
        if (std::max(before.quickest, after.quickest) > kQuickestSlackMs ||
            std::max(before.average, after.average) > kAverageSlackMs) {
            GTEST_SKIP() << "the emulated machine added up to " << std::max(before.average, after.average)
                         << " ms on average and " << std::max(before.quickest, after.quickest)
                         << " ms to the quickest of an unheld hop's probes; the hops need at most "
                         << kAverageSlackMs << " and " << kQuickestSlackMs;
        }
    }
    const QJsonArray hops = json.value("hops").toArray();
    ASSERT_EQ(hops.size(), 4) << error.toStdString();
    const char* names[] = {"r1.chain.test", "r2.chain.test", "r3.chain.test", "one.one.one.one"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const QJsonObject hop = hops[i].toObject();
        const QString address = i < 3 ? QString::fromStdString(RouterChain::router_address(i + 1)) : QStringLiteral("1.1.1.1");
        EXPECT_EQ(hop.value("ip").toString(), address);
        EXPECT_EQ(hop.value("host").toString(), QString::fromLatin1(names[i]));
        EXPECT_EQ(hop.value("error").toInt(), 0);
        // Nothing is lost on this route: every probe is answered.
        EXPECT_GT(hop.value("sent").toInt(), 0);
        EXPECT_EQ(hop.value("recv").toInt(), hop.value("sent").toInt());
        const int rtt = hop.value("rtt").toInt();
        const int quickest = hop.value("minRtt").toInt();
        std::printf("[ figures  ] hop %d: %d ms (min %d, max %d, %d of %d)\n", i + 1, rtt, quickest,
                    hop.value("maxRtt").toInt(), hop.value("recv").toInt(), hop.value("sent").toInt());
        // What the routers on the way hold the probe (5, 15, 30, 30 ms); the
        // figures are whole milliseconds, cut down.
        const int held = std::min(i + 1, 3) * (std::min(i + 1, 3) + 1) / 2 * 5;
        EXPECT_GE(quickest, held);
        EXPECT_LE(quickest, held + kQuickestSlackMs);
        EXPECT_GE(rtt, held);
        const int slowest = hop.value("maxRtt").toInt();
        EXPECT_LE(rtt, held + kAverageSlackMs + (slowest - quickest) / 2);
    }
}

TEST_F(MtrNetns, ARouterThatNeverAnswersIsNoReply) {
    Rule quiet(world->chain->routers[1], {"-A", "OUTPUT", "-p", "icmp", "--icmp-type", "time-exceeded", "-j", "DROP"});
    ASSERT_TRUE(quiet.ok());
    QString error;
    const QJsonObject json = traceRoute(QStringLiteral("1.1.1.1"), &error);
    const QJsonArray hops = json.value("hops").toArray();
    ASSERT_EQ(hops.size(), 4) << error.toStdString();
    const QJsonObject second = hops[1].toObject();
    EXPECT_EQ(second.value("error").toInt(), static_cast<int>(Mtr::Error::NoReply));
    EXPECT_EQ(second.value("ip").toString(), QString());
    EXPECT_EQ(second.value("recv").toInt(), 0);
    EXPECT_EQ(hops[2].toObject().value("error").toInt(), 0);
}

TEST_F(MtrNetns, ARejectBeforeTheTargetIsNoRoute) {
    Rule reject(world->chain->routers[2], {"-I", "FORWARD", "-d", "1.1.1.1", "-j", "REJECT"});
    ASSERT_TRUE(reject.ok());
    QString error;
    const QJsonObject json = traceRoute(QStringLiteral("one.one.one.one"), &error);
    EXPECT_TRUE(json.isEmpty());
    EXPECT_EQ(error, QStringLiteral("No route to the test server"));
}

}  // namespace
}  // namespace corvane
