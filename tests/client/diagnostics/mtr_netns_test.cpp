// The route test through three routers that hold the probes 5, 10 and 15 ms
// each (an NFQUEUE delayer per router), compared with mtr in the same run;
// a router that keeps its time-exceeded answers to itself, and one that
// rejects what goes to the target.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "client/diagnostics/mtr.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/client/network/network_test_support.h"
#include "tests/netns/nfq_delayer.h"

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
                                                                      static_cast<std::uint16_t>(7600 + i),
                                                                      std::chrono::milliseconds(5 * i));
            ASSERT_TRUE(delayer->ok()) << delayer->error();
            auto rule = delayer->rule("-A", "a0");
            rule.erase(rule.begin());  // Rule adds -w itself
            rules.push_back(std::make_unique<Rule>(world->chain->routers[i - 1], rule));
            ASSERT_TRUE(rules.back()->ok());
            delayers.push_back(std::move(delayer));
        }
    }

    NetnsWorld* world = nullptr;
    std::vector<std::unique_ptr<corvane_test::NfqDelayer>> delayers;
    std::vector<std::unique_ptr<Rule>> rules;
};

TEST_F(MtrNetns, HopsAndAveragesAgreeWithMtr) {
    // mtr first, then the test: each alone on the route (every ICMP answer
    // reaches every raw ICMP socket of the namespace). mtr runs at real-time
    // priority, as the delayers do, so that a busy machine does not add its
    // wake-up delays to the yardstick.
    std::vector<double> theirs;
    if (corvane_test::have_tool("mtr")) {
        std::vector<std::string> argv{"mtr", "-n", "-j", "-c", "20", "-i", "0.1", "-G", "1", "1.1.1.1"};
        if (corvane_test::have_tool("chrt")) {
            argv.insert(argv.begin(), {"chrt", "-f", "10"});
        }
        const std::string out = corvane_test::run_output(argv);
        const QJsonArray hubs =
            QJsonDocument::fromJson(QByteArray::fromStdString(out)).object().value("report").toObject().value("hubs").toArray();
        for (const auto& hub : hubs) {
            theirs.push_back(hub.toObject().value("Avg").toDouble());
        }
        ASSERT_EQ(theirs.size(), 4u) << out;
    }
    QString error;
    const QJsonObject json = traceRoute(QStringLiteral("1.1.1.1"), &error);
    const QJsonArray hops = json.value("hops").toArray();
    ASSERT_EQ(hops.size(), 4) << error.toStdString();
    const char* names[] = {"r1.chain.test", "r2.chain.test", "r3.chain.test", "one.one.one.one"};
    for (int i = 0; i < 4; ++i) {
        const QJsonObject hop = hops[i].toObject();
        const QString address = i < 3 ? QString::fromStdString(RouterChain::router_address(i + 1)) : QStringLiteral("1.1.1.1");
        EXPECT_EQ(hop.value("ip").toString(), address);
        EXPECT_EQ(hop.value("host").toString(), QString::fromLatin1(names[i]));
        EXPECT_EQ(hop.value("error").toInt(), 0);
        EXPECT_GT(hop.value("recv").toInt(), 0);
        const int expected = std::min(i + 1, 3) * (std::min(i + 1, 3) + 1) / 2 * 5;  // 5, 15, 30, 30
        EXPECT_NEAR(hop.value("rtt").toInt(), expected, 2) << i;
        std::printf("[ figures  ] hop %d: %d ms (min %d, max %d, %d of %d), mtr %.3f\n", i + 1, hop.value("rtt").toInt(),
                    hop.value("minRtt").toInt(), hop.value("maxRtt").toInt(), hop.value("recv").toInt(),
                    hop.value("sent").toInt(), theirs.empty() ? 0.0 : theirs[i]);
        // Our figure is whole milliseconds and mtr's is a separate run of its
        // own: a millisecond of rounding plus a millisecond of run-to-run jitter.
        if (!theirs.empty()) {
            EXPECT_LE(std::abs(hop.value("rtt").toInt() - theirs[i]), 2.0) << "hop " << i + 1 << " mtr " << theirs[i];
        }
    }
    if (theirs.empty()) {
        GTEST_SKIP() << "mtr is not installed: checked against the delays only";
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
