// The DNS test against DNS stand-ins on the public resolvers' addresses, in
// the namespaces: the system's servers of its four cases, the alternation
// between an entry's two addresses, the ranking by reply time, the scores
// and the two error texts. Also the test frame's lookups through the
// system resolver.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "client/diagnostics/dns_test.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"
#include "tests/time_scale.h"

namespace corvane {
namespace {

using diagnostics_test::NetnsWorld;
using namespace std::chrono_literals;

struct DnsRun {
    QJsonObject json;
    QString error;
};

// Public resolvers answer a step apart: in 24, 48, 72 and 96 ms (table
// order). A step well above a busy machine's stalls keeps their ranking.
constexpr std::chrono::milliseconds kStep{24};

void setLatencies(NetnsWorld& world, std::chrono::milliseconds system) {
    const char* table[][2] = {{"1.1.1.1", "1.0.0.1"}, {"8.8.8.8", "8.8.4.4"}, {"208.67.222.222", "208.67.220.220"},
                              {"9.9.9.9", "149.112.112.112"}};
    for (int i = 0; i < 4; ++i) {
        for (const char* address : table[i]) {
            world.dns[address]->set_latency(kStep * (i + 1));
        }
    }
    world.dns[NetnsWorld::kLocalDns]->set_latency(system);
    world.dns[NetnsWorld::kOtherDns]->set_latency(system);
}

// `upstream`: systemd-resolved's list of the servers its stub forwards to.
DnsRun runDns(const std::string& resolvConf, int durationMs = 1500, const std::string& upstream = {}) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("resolv.conf"));
    std::ofstream(path.toStdString()) << resolvConf;
    const QString upstreamPath = dir.filePath(QStringLiteral("upstream.conf"));
    if (!upstream.empty()) {
        std::ofstream(upstreamPath.toStdString()) << upstream;
    }
    DnsTest test(QStringLiteral("example.com"), durationMs, nullptr, DnsTest::defaultPublicServers(), path,
                 upstreamPath);
    DnsRun run;
    bool done = false;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) { run.error = e; });
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        done = true;
        run.json = r != nullptr ? r->toJson() : QJsonObject();
    });
    test.start();
    corvane_test::run_until([&] { return done; }, std::chrono::milliseconds(durationMs + 3000));
    return run;
}

// What the machine itself adds to a reply as the test averages it: the
// highest average of a run whose stand-ins all answer at once (whole
// milliseconds, cut down: 0 where it adds less than one).
int addedByTheMachine(NetnsWorld& world) {
    for (auto& [address, server] : world.dns) {
        server->set_latency(0ms);
    }
    const DnsRun run = runDns("nameserver 192.168.1.1\n");
    EXPECT_FALSE(run.json.isEmpty()) << run.error.toStdString();
    double highest = 0;
    for (const auto& s : run.json.value("servers").toArray()) {
        highest = std::max(highest, s.toObject().value("rtt").toDouble());
    }
    return static_cast<int>(highest);
}

// A starved emulated machine (tests/time_scale.h) moves the averages by
// more than the half step between the system server and its neighbours:
// there the ranking is judged only where the machine added at most a
// quarter step to replies sent at once, before and after the case's runs.
// Why it cannot be judged; empty where it can.
std::string tooStarvedToRank(int beforeMs, int afterMs) {
    std::printf("[ figures  ] replies sent at once averaged up to %d ms before, %d after\n", beforeMs, afterMs);
    const int needed = static_cast<int>(kStep.count() / 4);
    if (std::max(beforeMs, afterMs) <= needed) {
        return {};
    }
    return "the emulated machine added up to " + std::to_string(beforeMs) + " and " + std::to_string(afterMs) +
           " ms to replies sent at once, before and after; servers half a step apart need at most " +
           std::to_string(needed);
}

QStringList addresses(const QJsonObject& json) {
    QStringList out;
    for (const auto& s : json.value("servers").toArray()) {
        out.append(s.toObject().value("address").toString());
    }
    return out;
}

TEST(DnsTestNetns, SystemServersOfTheFourCases) {
    CORVANE_NEEDS_NETNS_WORLD();
    setLatencies(*world, 5ms);
    struct Row {
        const char* conf;
        QStringList order;   // by reply time
        int systemIndex;
        const char* description;
        const char* location;
    };
    const Row rows[] = {
        // The system's servers are Cloudflare's: that entry stands for them.
        {"nameserver 1.1.1.1\nnameserver 1.0.0.1\n", {"1.1.1.1", "8.8.8.8", "208.67.222.222", "9.9.9.9"}, 0,
         "Cloudflare DNS", "Australia (APNIC)"},
        // The secondary matches Google's entry; the router is never asked.
        {"nameserver 192.168.1.1\nnameserver 8.8.8.8\n", {"1.1.1.1", "8.8.8.8", "208.67.222.222", "9.9.9.9"}, 1,
         "Google Public DNS", "California (Google LLC)"},
        {"nameserver 192.168.1.1\n", {"192.168.1.1", "1.1.1.1", "8.8.8.8", "208.67.222.222", "9.9.9.9"}, 0,
         "Local DNS server", "Local Network"},
        {"nameserver 203.0.113.5\n", {"203.0.113.5", "1.1.1.1", "8.8.8.8", "208.67.222.222", "9.9.9.9"}, 0, "",
         "Unknown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.conf);
        const std::size_t routerQueries = world->dns[NetnsWorld::kLocalDns]->queries().size();
        const DnsRun run = runDns(row.conf);
        ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
        EXPECT_EQ(addresses(run.json), row.order);
        EXPECT_EQ(run.json.value("systemDnsIndex").toInt(), row.systemIndex);
        const QJsonObject system = run.json.value("servers").toArray()[row.systemIndex].toObject();
        EXPECT_TRUE(system.value("isSystemDns").toBool());
        EXPECT_EQ(system.value("description").toString(), QString::fromLatin1(row.description));
        EXPECT_EQ(system.value("location").toString(), QString::fromLatin1(row.location));
        EXPECT_GT(system.value("queriesSuccess").toInt(), 0);
        if (row.order.size() == 4) {
            EXPECT_EQ(world->dns[NetnsWorld::kLocalDns]->queries().size(), routerQueries);
        } else if (row.systemIndex == 0 && row.order.first() == NetnsWorld::kLocalDns) {
            EXPECT_EQ(system.value("address2").toString(), QString());
        }
    }
}

// With systemd-resolved the configuration names its stub on loopback; the
// router it forwards to is what is timed, in its place among the resolvers.
TEST(DnsTestNetns, TheStubsUpstreamServerIsTheSystemServer) {
    CORVANE_NEEDS_NETNS_WORLD();
    const bool emulated = corvane_tests::time_scale() > 1.0;
    const int before = emulated ? addedByTheMachine(*world) : 0;
    setLatencies(*world, kStep * 5 / 2);
    const std::size_t routerQueries = world->dns[NetnsWorld::kLocalDns]->queries().size();
    const DnsRun run = runDns("nameserver 127.0.0.53\noptions edns0 trust-ad\n", 1500,
                              "nameserver 192.168.1.1\n");
    const std::size_t routerQueriesAfter = world->dns[NetnsWorld::kLocalDns]->queries().size();
    if (emulated) {
        if (const std::string why = tooStarvedToRank(before, addedByTheMachine(*world)); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }
    ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
    EXPECT_EQ(addresses(run.json), (QStringList{"1.1.1.1", "8.8.8.8", "192.168.1.1", "208.67.222.222", "9.9.9.9"}));
    EXPECT_EQ(run.json.value("systemDnsIndex").toInt(), 2);
    EXPECT_EQ(run.json.value("systemDnsSpeedPerc").toInt(), 75);
    const QJsonObject system = run.json.value("servers").toArray()[2].toObject();
    EXPECT_EQ(system.value("description").toString(), QStringLiteral("Local DNS server"));
    EXPECT_GT(routerQueriesAfter, routerQueries);
}

TEST(DnsTestNetns, QueriesAlternatePrimaryFirst) {
    CORVANE_NEEDS_NETNS_WORLD();
    setLatencies(*world, 5ms);
    const std::size_t primary = world->dns["9.9.9.9"]->queries().size();
    const std::size_t secondary = world->dns["149.112.112.112"]->queries().size();
    const std::size_t local = world->dns[NetnsWorld::kLocalDns]->queries().size();
    const DnsRun run = runDns("nameserver 192.168.1.1\n");
    ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
    QJsonObject quad9;
    for (const auto& s : run.json.value("servers").toArray()) {
        if (s.toObject().value("address").toString() == QStringLiteral("9.9.9.9")) quad9 = s.toObject();
    }
    const int sent = quad9.value("queriesSent").toInt();
    ASSERT_GT(sent, 2);
    EXPECT_EQ(static_cast<int>(world->dns["9.9.9.9"]->queries().size() - primary), (sent + 1) / 2);
    EXPECT_EQ(static_cast<int>(world->dns["149.112.112.112"]->queries().size() - secondary), sent / 2);
    // An entry without a second address gets every query at its first.
    const QJsonObject system = run.json.value("servers").toArray()[0].toObject();
    EXPECT_EQ(static_cast<int>(world->dns[NetnsWorld::kLocalDns]->queries().size() - local),
              system.value("queriesSent").toInt());
}

TEST(DnsTestNetns, ScoresFollowThePlaceOfTheSystemServer) {
    CORVANE_NEEDS_NETNS_WORLD();
    const bool emulated = corvane_tests::time_scale() > 1.0;
    const int before = emulated ? addedByTheMachine(*world) : 0;
    const int expected[] = {100, 88, 75, 63, 50};
    std::vector<DnsRun> runs;
    for (int place = 0; place < 5; ++place) {
        setLatencies(*world, kStep / 2 + kStep * place);
        runs.push_back(runDns("nameserver 192.168.1.1\n"));
    }
    if (emulated) {
        if (const std::string why = tooStarvedToRank(before, addedByTheMachine(*world)); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }
    for (int place = 0; place < 5; ++place) {
        SCOPED_TRACE(place);
        const DnsRun& run = runs[place];
        ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
        EXPECT_EQ(run.json.value("systemDnsIndex").toInt(), place);
        EXPECT_EQ(run.json.value("systemDnsSpeedPerc").toInt(), expected[place]);
    }
}

TEST(DnsTestNetns, EqualAveragesKeepTableOrderWithTheSystemEntryLast) {
    CORVANE_NEEDS_NETNS_WORLD();
    // The test's figures are whole milliseconds, cut down: answers sent at
    // once come back well within the first one and read 0 ms, so every
    // average is 0 by construction. Answers held for some milliseconds
    // would not tie: on a busy machine the stand-ins' and our wake-ups move
    // each reply by a millisecond or more.
    for (auto& [address, server] : world->dns) {
        server->set_latency(0ms);
    }
    const QStringList table{"1.1.1.1", "8.8.8.8", "208.67.222.222", "9.9.9.9", "192.168.1.1"};
    // A few rounds of queries: the fewer the replies, the less a reply that
    // a stall made 1 ms breaks its entry's tie. Should stalls break every
    // tie of a run, it is made again, a few times at most.
    int ties = 0;
    for (int attempt = 0; attempt < 4 && ties == 0; ++attempt) {
        const DnsRun run = runDns("nameserver 192.168.1.1\n", 500);
        ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
        const QJsonArray servers = run.json.value("servers").toArray();
        ASSERT_EQ(servers.size(), 5);
        std::string figures;
        for (const auto& s : servers) {
            const QJsonObject o = s.toObject();
            figures += o.value("address").toString().toStdString() + " " +
                       QString::number(o.value("rtt").toDouble()).toStdString() + " ms; ";
        }
        SCOPED_TRACE(figures);
        for (qsizetype i = 1; i < servers.size(); ++i) {
            const QJsonObject before = servers[i - 1].toObject();
            const QJsonObject after = servers[i].toObject();
            EXPECT_GT(after.value("queriesSuccess").toInt(), 0);
            EXPECT_LE(before.value("rtt").toDouble(), after.value("rtt").toDouble());
            if (before.value("rtt").toDouble() == after.value("rtt").toDouble()) {
                ++ties;
                EXPECT_LT(table.indexOf(before.value("address").toString()),
                          table.indexOf(after.value("address").toString()));
            }
        }
        // The system entry, last in the table, is last among those it ties with.
        const int system = run.json.value("systemDnsIndex").toInt();
        ASSERT_GE(system, 0);
        if (system + 1 < servers.size()) {
            EXPECT_LT(servers[system].toObject().value("rtt").toDouble(),
                      servers[system + 1].toObject().value("rtt").toDouble());
        }
    }
    EXPECT_GE(ties, 1);
}

TEST(DnsTestNetns, ErrorTexts) {
    CORVANE_NEEDS_NETNS_WORLD();
    setLatencies(*world, 5ms);
    auto log = routes_test::LogLines::install();
    {
        const DnsRun run = runDns("# nothing here\n");
        EXPECT_EQ(run.error, QStringLiteral("Cannot determine the system DNS servers"));
    }
    {
        QTemporaryDir dir;
        DnsTest test(QStringLiteral("example.com"), 1000, nullptr, DnsTest::defaultPublicServers(),
                     dir.filePath(QStringLiteral("missing")));
        QString error;
        QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) { error = e; });
        test.start();
        EXPECT_EQ(error, QStringLiteral("Cannot determine the system DNS servers"));
        EXPECT_EQ(log->count("0 Cannot get network info: 2"), 1u);
    }
    // A system server that answers without an address record.
    dns_standin::Entry empty;
    world->dns[NetnsWorld::kOtherDns]->set("example.com", dns_standin::kA, empty);
    const DnsRun run = runDns("nameserver 203.0.113.5\n");
    EXPECT_EQ(run.error, QStringLiteral("DNS resolution is not working, check your DNS configuration"));
    dns_standin::Entry answer;
    answer.answers.push_back(dns_standin::a("", "10.80.0.2"));
    world->dns[NetnsWorld::kOtherDns]->set("example.com", dns_standin::kA, answer);
}

// A frame test that resolves one host through QHostInfo.
class Resolving final : public DiagnosticTest {
public:
    Resolving(QString host, bool report) : host(std::move(host)), report(report) {}
    Result* result() override { return nullptr; }
    QHostAddress resolved;

protected:
    void onStart() override {
        resolveHost(host, [this](const QHostAddress& a) { resolved = a; }, report);
    }

private:
    QString host;
    bool report;
};

TEST(FrameNetns, LookupsThroughTheSystemResolver) {
    CORVANE_NEEDS_NETNS_WORLD();
    struct Row {
        const char* host;
        int limit;
        const char* address;
        const char* error;
    };
    const Row rows[] = {
        {"resolved.test", 1500, "10.80.0.2", ""},
        {"nowhere.test", 1500, "", "Host nowhere.test lookup failed: Host not found"},
        // No answer at all within a scan test's limit: the resolver's
        // retries outlast it, so the limit ends the lookup.
        {"silent.test", 5000, "", "DNS resolution timed out"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.host);
        Resolving test(QString::fromLatin1(row.host), true);
        test.setDuration(row.limit);
        QString error;
        QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) { error = e; });
        test.start();
        corvane_test::run_until([&] { return test.isStopped() || !test.resolved.isNull(); },
                                std::chrono::milliseconds(row.limit) + 5s);
        EXPECT_EQ(test.resolved.toString(), QString::fromLatin1(row.address));
        EXPECT_EQ(error, QString::fromLatin1(row.error));
    }
}

}  // namespace
}  // namespace corvane
