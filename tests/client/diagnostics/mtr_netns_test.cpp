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
#include <thread>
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

// mtr's report of one hop.
struct MtrHub {
    QString host;
    double loss = 0, avg = 0, stdev = 0;
};

constexpr int kMtrCycles = 40;

std::vector<MtrHub> runMtr(int count) {
    const std::string out = corvane_test::run_output(
        {"mtr", "-n", "-j", "-c", std::to_string(count), "-i", "0.1", "-G", "1", "1.1.1.1"});
    std::vector<MtrHub> hubs;
    const QJsonArray list =
        QJsonDocument::fromJson(QByteArray::fromStdString(out)).object().value("report").toObject().value("hubs").toArray();
    for (const auto& value : list) {
        const QJsonObject hub = value.toObject();
        hubs.push_back({hub.value("host").toString(), hub.value("Loss%").toDouble(), hub.value("Avg").toDouble(),
                        hub.value("StDev").toDouble()});
    }
    return hubs;
}

TEST_F(MtrNetns, HopsAndAveragesAgreeWithMtr) {
    // mtr probes the route at the same time as the test, so that both meet
    // the same moments of a busy machine (each tells its own answers apart
    // by the echo identifier). Both wake up as ordinary processes do, each
    // late by the machine's scheduling delays, which also spread its
    // answers: the spread of this run bounds how far the averages part.
    std::vector<MtrHub> theirs;
    std::thread mtr;
    const bool withMtr = corvane_test::have_tool("mtr");
    if (withMtr) {
        mtr = std::thread([&theirs] { theirs = runMtr(kMtrCycles); });
    }
    QString error;
    const QJsonObject json = traceRoute(QStringLiteral("1.1.1.1"), &error);
    if (mtr.joinable()) {
        mtr.join();
    }
    const QJsonArray hops = json.value("hops").toArray();
    ASSERT_EQ(hops.size(), 4) << error.toStdString();
    if (withMtr) {
        ASSERT_EQ(theirs.size(), 4u) << "mtr's report";
    }
    const char* names[] = {"r1.chain.test", "r2.chain.test", "r3.chain.test", "one.one.one.one"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const QJsonObject hop = hops[i].toObject();
        const QString address = i < 3 ? QString::fromStdString(RouterChain::router_address(i + 1)) : QStringLiteral("1.1.1.1");
        EXPECT_EQ(hop.value("ip").toString(), address);
        EXPECT_EQ(hop.value("host").toString(), QString::fromLatin1(names[i]));
        EXPECT_EQ(hop.value("error").toInt(), 0);
        // Nothing is lost on this route: every probe of both is answered.
        EXPECT_GT(hop.value("sent").toInt(), 0);
        EXPECT_EQ(hop.value("recv").toInt(), hop.value("sent").toInt());
        const int rtt = hop.value("rtt").toInt();
        // What the routers add (5, 15, 30, 30), plus what a busy machine adds.
        const int expected = std::min(i + 1, 3) * (std::min(i + 1, 3) + 1) / 2 * 5;
        EXPECT_GE(rtt, expected - 1);
        if (!withMtr) {
            continue;
        }
        const MtrHub& hub = theirs[i];
        std::printf("[ figures  ] hop %d: %d ms (min %d, max %d, %d of %d), mtr %.3f (sd %.3f, loss %.1f %%)\n",
                    i + 1, rtt, hop.value("minRtt").toInt(), hop.value("maxRtt").toInt(), hop.value("recv").toInt(),
                    hop.value("sent").toInt(), hub.avg, hub.stdev, hub.loss);
        EXPECT_EQ(hub.host, address);
        EXPECT_EQ(hub.loss, 0.0);
        // Our times are whole milliseconds (a millisecond of truncation).
        // Beyond that the averages part by what each process's wake-ups
        // add, which is of the order of the answers' spread: mtr's
        // standard deviation, or a quarter of our range.
        const double spread =
            std::max(hub.stdev, (hop.value("maxRtt").toInt() - hop.value("minRtt").toInt()) / 4.0);
        const double bound = 1.5 + 2.0 * spread;
        EXPECT_LE(std::abs(rtt - hub.avg), bound) << "mtr " << hub.avg << " sd " << hub.stdev;
        EXPECT_LE(rtt, expected + bound) << "the routers' delays";
    }
    if (!withMtr) {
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
