// The route test over a scripted echo prober: which hop an answer counts
// for (moved routers, refined target TTL, lower-TTL echoes), unreachable
// and silent hops, names, and how the result ends.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <optional>

#include "client/diagnostics/mtr.h"
#include "tests/client/diagnostics/diagnostics_doubles.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"

namespace corvane {
namespace {

using diagnostics_test::ScriptedEchoProber;
using diagnostics_test::ScriptedLookup;
using Answer = ScriptedEchoProber::Answer;
using libcorvane::IcmpStatus;
using namespace std::chrono_literals;

// Its third number is 0, while router(i) counts from 1, so a hop's address alone tells whether the
// target or a router answered.
const QHostAddress kTarget("10.0.0.9");

QHostAddress router(int i) {
    return QHostAddress(QStringLiteral("10.0.%1.1").arg(i));
}

// The argument picks the router that answers, not the TTL that was probed. A responder may
// therefore return expired(5) for TTL 6 to play one router seen at two distances.
Answer expired(int i, std::uint32_t rtt = 2) {
    return {router(i), IcmpStatus::kTtlExpiredInTransit, rtt};
}

Answer reached(std::uint32_t rtt = 4) {
    return {kTarget, IcmpStatus::kSuccess, rtt};
}

// What a run leaves behind. It keeps the finished test and its prober, so a case can still deliver
// answers afterwards and ask result() again.
struct Trace {
    QJsonObject json;      // empty without a result
    QString error;
    std::shared_ptr<routes_test::LogLines> log;
    std::shared_ptr<ScriptedLookup> lookup;
    ScriptedEchoProber* prober = nullptr;
    std::unique_ptr<Mtr> test;

    // TTLs count from 1 and the array from 0, so hop(4) reads element 3. The index is not checked,
    // which is why the cases assert hops() before they read a hop.
    QJsonObject hop(int ttl) const { return json.value("hops").toArray()[ttl - 1].toObject(); }
    // Without a result the object is empty and this gives 0, so the ASSERT_EQ on it ends a case
    // that got no route before any hop is read.
    int hops() const { return static_cast<int>(json.value("hops").toArray().size()); }
};

// Runs a route test of `durationMs` to `host` whose prober answers with
// `responder`; `prepare` may script the lookups.
Trace trace(ScriptedEchoProber::Responder responder, int durationMs, const QString& host = kTarget.toString(),
          const std::function<void(ScriptedLookup&)>& prepare = {}) {
    Trace run;
    run.log = routes_test::LogLines::install();
    run.lookup = std::make_shared<ScriptedLookup>();
    // Gives routers 1 to 12 a reverse name, more than the responders need: the longest path here
    // has eight routers.
    for (int i = 1; i <= 12; ++i) {
        run.lookup->answer(router(i).toString(), {router(i)}, QStringLiteral("r%1.test").arg(i));
    }
    run.lookup->answer(kTarget.toString(), {kTarget}, QStringLiteral("target.test"));
    // Runs after the default names are scripted and before the test exists, so a host name added
    // here is known by the time start() needs it.
    if (prepare) {
        prepare(*run.lookup);
    }
    run.prober = new ScriptedEchoProber(std::move(responder));
    run.test = std::make_unique<Mtr>(host, durationMs, nullptr, run.prober);
    run.test->setHostLookup(run.lookup);
    bool done = false;
    // Both signals are connected before start(), so one emitted from inside start() is not missed.
    QObject::connect(run.test.get(), &DiagnosticTest::errorOccurred, [&run](const QString& e) { run.error = e; });
    QObject::connect(run.test.get(), &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        done = true;
        // A null result marks a run that ended without a route. The JSON then stays empty, which
        // NoAnswerFromTheTargetIsNoRoute checks.
        if (r != nullptr) {
            run.json = r->toJson();
        }
    });
    run.test->start();
    // The wait allows five seconds beyond the test's own limit: a run of 1500 ms is given up after
    // 6500 ms. A test that never finishes then fails the check below instead of hanging the suite.
    corvane_test::run_until([&] { return done; }, std::chrono::milliseconds(durationMs + 5000));
    EXPECT_TRUE(done);
    return run;
}

TEST(MtrRoute, HopsUpToTheTargetWithNamesAndCounts) {
    // Each hop has its own round-trip time, 5, 10 and 15 ms for the routers and 20 ms for the
    // target. A figure booked on the wrong hop therefore shows, and the average equals the single
    // value however many rounds ran.
    const Trace run = trace(
        [](int ttl) -> std::optional<Answer> { return ttl <= 3 ? expired(ttl, static_cast<std::uint32_t>(ttl * 5)) : reached(20); },
        1500);
    ASSERT_EQ(run.hops(), 4) << run.error.toStdString();
    for (int ttl = 1; ttl <= 3; ++ttl) {
        const QJsonObject hop = run.hop(ttl);
        EXPECT_EQ(hop.value("ip").toString(), router(ttl).toString());
        EXPECT_EQ(hop.value("host").toString(), QStringLiteral("r%1.test").arg(ttl));
        EXPECT_EQ(hop.value("rtt").toInt(), ttl * 5);
        EXPECT_EQ(hop.value("error").toInt(), 0);
        EXPECT_GE(hop.value("sent").toInt(), 1);
        EXPECT_LE(hop.value("recv").toInt(), hop.value("sent").toInt());
    }
    const QJsonObject target = run.hop(4);
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. The comparison is
    // exact: a field added to or dropped from a hop's JSON has to be changed here too.
    EXPECT_EQ(target.keys(),
              (QStringList{"error", "host", "ip", "lastRtt", "maxRtt", "minRtt", "recv", "rtt", "sent"}));
    EXPECT_EQ(target.value("ip").toString(), kTarget.toString());
    // A target given as an address gets its name from a reverse lookup.
    EXPECT_EQ(target.value("host").toString(), QStringLiteral("target.test"));
    EXPECT_EQ(target.value("minRtt").toInt(), 20);
    // Once the target answered at 4, an echo to a higher TTL is no news.
    EXPECT_GE(run.log->count("The actual server TTL is lower, ignore"), 1u);
    // Each address is looked up once.
    EXPECT_EQ(run.lookup->count(router(1).toString()), 1);
}

TEST(MtrRoute, ATargetGivenByNameKeepsItsName) {
    const Trace run = trace([](int ttl) -> std::optional<Answer> { return ttl == 1 ? expired(1) : reached(); }, 1200,
                          QStringLiteral("dns.test"),
                          [](ScriptedLookup& l) { l.answer(QStringLiteral("dns.test"), {kTarget}); });
    ASSERT_EQ(run.hops(), 2);
    EXPECT_EQ(run.hop(2).value("host").toString(), QStringLiteral("dns.test"));
    // trace() scripts target.test as the reverse name of this address, so a needless reverse
    // lookup would have an answer at hand. The count of zero shows that none was made.
    EXPECT_EQ(run.lookup->count(kTarget.toString()), 0);
}

TEST(MtrRoute, RefinesTheTargetTtlDownwards) {
    // The target answers first at 12 (9 to 11 silent), later at 9 already.
    auto targetAt = std::make_shared<int>(12);
    // The responder keeps its state behind a shared pointer, because a std::function may be copied
    // and every copy has to see the same value.
    const Trace run = trace(
        [targetAt](int ttl) -> std::optional<Answer> {
            if (ttl <= 8) return expired(ttl);
            // While the value is 12, TTLs 9 to 11 get nothing and 12 gets the target. That first
            // answer lowers the value to 9, so from then on probes of 9, 10 and 11 reach the
            // target as well.
            if (ttl >= *targetAt) {
                *targetAt = 9;
                return reached();
            }
            return std::nullopt;
        },
        2600);
    // The text fixes the step as well as the end: going from 12 to 10 and then to 9 would leave no
    // such line.
    EXPECT_EQ(run.log->count("Refined server TTL: 12 to 9"), 1u);
    // Nine hops and not twelve: once the target is known at 9, the entries from 10 to 12 must be
    // gone from the result.
    ASSERT_EQ(run.hops(), 9) << run.error.toStdString();
    EXPECT_EQ(run.hop(9).value("ip").toString(), kTarget.toString());
    // Probes of TTL 9 go unanswered until the target moves there, and that early silence must not
    // remain as an error.
    EXPECT_EQ(run.hop(9).value("error").toInt(), 0);
    // Hop 9 carries the target's record from 12: more answers than the
    // probes its own TTL saw would allow are impossible.
    EXPECT_LE(run.hop(9).value("recv").toInt(), run.hop(9).value("sent").toInt());
}

TEST(MtrRoute, AnAnswerOfAKnownRouterAtAnotherTtlCountsForItsHop) {
    // Router 5 also answers the probes of TTL 6; the target is at 7.
    const Trace run = trace(
        [](int ttl) -> std::optional<Answer> {
            if (ttl <= 5) return expired(ttl);
            if (ttl == 6) return expired(5);
            return reached();
        },
        2000);
    ASSERT_EQ(run.hops(), 7) << run.error.toStdString();
    EXPECT_GE(run.log->count("Intermediate hop 10.0.5.1 TTL changed from 5 to 6, ignore"), 1u);
    const QJsonObject five = run.hop(5);
    // Every probe of TTL 5 is answered, so the two counts match. If the answers to TTL 6 were
    // added to recv alone, three rounds would give 6 received against 3 sent.
    EXPECT_EQ(five.value("recv").toInt(), five.value("sent").toInt());
    // Hop 6 never answered itself.
    const QJsonObject six = run.hop(6);
    // A null and an empty QString compare equal, and toString() gives a null one for a missing
    // key. The check passes whether the field is empty or absent.
    EXPECT_EQ(six.value("ip").toString(), QString());
    EXPECT_EQ(six.value("host").toString(), QString());
    EXPECT_EQ(six.value("error").toInt(), static_cast<int>(Mtr::Error::NoReply));
    EXPECT_EQ(six.value("recv").toInt(), 0);
    EXPECT_GE(six.value("sent").toInt(), 1);
    EXPECT_EQ(six.value("rtt").toInt(), 0);
    EXPECT_EQ(six.value("minRtt").toInt(), 0);
    EXPECT_EQ(six.value("maxRtt").toInt(), 0);
    EXPECT_EQ(six.value("lastRtt").toInt(), 0);
}

TEST(MtrRoute, UnreachableStaysOnTheHopAndZeroRttIsTheMinimum) {
    auto second = std::make_shared<int>(0);
    auto first = std::make_shared<int>(0);
    const Trace run = trace(
        [second, first](int ttl) -> std::optional<Answer> {
            if (ttl == 1) {
                // 0 ms, then 3, then 5: 0 ms is the best answer.
                const std::uint32_t rtts[] = {0, 3, 5};
                // The index stops at 2, so successive probes get 0, 3, 5, 5 and so on, and the
                // array is never read past its end.
                return expired(1, rtts[std::min((*first)++, 2)]);
            }
            if (ttl == 2) {
                // The counter is compared before it grows, so probes one and two of this TTL are
                // reported unreachable and the third is the first to get a normal answer.
                return (*second)++ < 2 ? Answer{router(2), IcmpStatus::kDestinationHostUnreachable, 1}
                                      : expired(2);
            }
            return reached();
        },
        1500);
    ASSERT_EQ(run.hops(), 3) << run.error.toStdString();
    // If 0 were taken to mean that no minimum is known yet, the second answer would replace it and
    // this would read 3.
    EXPECT_EQ(run.hop(1).value("minRtt").toInt(), 0);
    const QJsonObject two = run.hop(2);
    // The later normal answers do not clear the error: a hop that was unreachable once keeps
    // saying so.
    EXPECT_EQ(two.value("error").toInt(), static_cast<int>(Mtr::Error::Unreacheable));
    // The two unreachable answers counted nothing; the later ones did.
    EXPECT_GE(two.value("recv").toInt(), 1);
    // With five probes sent, two were unreachable, so at most three may count as received.
    EXPECT_LE(two.value("recv").toInt(), two.value("sent").toInt() - 2);
}

TEST(MtrRoute, NoAnswerFromTheTargetIsNoRoute) {
    // Three routers answer, yet a path that does not end at the target gives no partial list, only
    // the error.
    const Trace run = trace([](int ttl) -> std::optional<Answer> {
        if (ttl <= 3) return expired(ttl);
        return std::nullopt;
    }, 1200);
    EXPECT_TRUE(run.json.isEmpty());
    EXPECT_EQ(run.error, QStringLiteral("No route to the test server"));
}

TEST(MtrRoute, ALateNameLeavesOnlyTheFirstProbe) {
    Trace run;
    auto lookup = std::make_shared<ScriptedLookup>();
    lookup->answer(QStringLiteral("late.test"), {kTarget});
    // Keeps the lookup pending until release(). The test is built by hand because trace() offers
    // no point in the middle of a run at which to let the name through.
    lookup->hold(QStringLiteral("late.test"));
    auto* prober = new ScriptedEchoProber([](int ttl) -> std::optional<Answer> { return ttl == 1 ? expired(1) : reached(); });
    Mtr test(QStringLiteral("late.test"), 1200, nullptr, prober);
    test.setHostLookup(lookup);
    QString error;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) { error = e; });
    test.start();
    corvane_test::run_for(300ms);
    // About 300 ms of the 1200 ms are gone by now, so the name arrives with roughly 900 ms left.
    lookup->release(QStringLiteral("late.test"));
    corvane_test::run_until([&] { return test.isStopped(); }, 5s);
    EXPECT_EQ(prober->sent.size(), 1u);
    // Together with the size check this means a single TTL was probed, and only once.
    EXPECT_EQ(prober->sent[1], 1);
    // The target would have answered at TTL 2, but the only probe had TTL 1 and expired at router
    // 1, so the target was never heard.
    EXPECT_EQ(error, QStringLiteral("No route to the test server"));
}

TEST(MtrRoute, ANameStillResolvingAtTheLimitFailsTheTest) {
    auto lookup = std::make_shared<ScriptedLookup>();
    // Never released, so only the test's own limit of 200 ms can end the run.
    lookup->hold(QStringLiteral("slow.test"));
    // Would answer any TTL as the target, so a probe sent before the name is known could not pass
    // unnoticed as a silent hop.
    auto* prober = new ScriptedEchoProber([](int) { return std::optional<Answer>(reached()); });
    Mtr test(QStringLiteral("slow.test"), 200, nullptr, prober);
    test.setHostLookup(lookup);
    QString error;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) { error = e; });
    test.start();
    corvane_test::run_until([&] { return test.isStopped(); }, 5s);
    EXPECT_EQ(error, QStringLiteral("DNS resolution timed out"));
    EXPECT_TRUE(prober->sent.empty());
}

TEST(MtrRoute, LateAnswersChangeNothing) {
    Trace run = trace([](int ttl) -> std::optional<Answer> { return ttl == 1 ? expired(1) : reached(); }, 1100);
    ASSERT_EQ(run.hops(), 2);
    // The 50 ms differ from the scripted 2 and 4 ms, so a late answer that was still counted would
    // alter the maximum and the last time as well as the number received.
    run.prober->complete(1, expired(1, 50));
    run.prober->complete(2, reached(50));
    EXPECT_EQ(run.test->result()->toJson(), run.json);
}

}  // namespace
}  // namespace corvane
