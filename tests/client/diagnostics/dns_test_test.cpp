// The DNS test's ranking, score, JSON and reading of the resolver
// configuration; its runs against DNS servers are in the namespace tests.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cerrno>
#include <fstream>

#include "client/diagnostics/dns_test.h"

namespace corvane {
namespace {

// Exercises the parts of DnsTest that work without a network. Server records are built by hand
// with ten queries sent, a count of replies and a sum of reply times (not an average), and then
// sorted, averaged, scored or turned into JSON in memory. The resolver tests write small files
// into temporary directories and hand their paths to the readers, so the machine's own resolver
// configuration plays no part.
DnsTest::Server entry(const char* address, std::uint32_t replies, std::uint32_t rttSum, bool system = false) {
    DnsTest::Server s;
    s.address = QHostAddress(QString::fromLatin1(address));
    s.queriesSent = 10;
    s.queriesSuccess = replies;
    s.rttSum = rttSum;
    s.isSystemDns = system;
    return s;
}

QStringList order(const QList<DnsTest::Server>& servers) {
    QStringList addresses;
    for (const auto& s : servers) {
        addresses.append(s.address.toString());
    }
    return addresses;
}

TEST(DnsTestRanking, RepliedByAverageThenSilentOnesInTableOrder) {
    QList<DnsTest::Server> servers{
        entry("1.1.1.1", 0, 0),           // never replied
        entry("8.8.8.8", 4, 40),          // 10
        entry("9.9.9.9", 2, 10),          // 5
        entry("208.67.222.222", 4, 40),   // 10, after 8.8.8.8 (table order)
        entry("192.168.1.1", 0, 0, true), // never replied either
    };
    DnsTest::sortServers(servers);
    EXPECT_EQ(order(servers),
              (QStringList{"9.9.9.9", "8.8.8.8", "208.67.222.222", "1.1.1.1", "192.168.1.1"}));
}

TEST(DnsTestRanking, ReplyTimesCountErrorAnswersToo) {
    DnsTest::Server s = entry("1.1.1.1", 1, 30);
    // The divisor is successes plus errors: 30 / (1 + 2) = 10. Dividing by the successes alone
    // would give 30.
    s.queriesError = 2;
    EXPECT_FLOAT_EQ(s.averageRtt(), 10.0f);
}

TEST(DnsTestScore, ByPlaceOfTheSystemServer) {
    struct Row {
        int servers;
        int index;
        std::uint32_t success;
        int score;
    };
    // The score falls evenly from 100 in first place to 50 in last, with fractions rounded up:
    // second of five is 100 - 50 * 1/4 = 87.5, so 88, and second of four is 83.3, so 84. Rounding
    // to nearest would fail that second case.
    const Row rows[] = {
        {5, 0, 1, 100}, {5, 1, 1, 88}, {5, 2, 1, 75}, {5, 3, 1, 63}, {5, 4, 1, 50},
        {4, 0, 1, 100}, {4, 1, 1, 84}, {4, 2, 1, 67}, {4, 3, 1, 50},
        {1, 0, 0, 100},   // alone it scores full, answered or not
        {5, 2, 0, 0},     // never answered with an address
        {5, -1, 1, 0},    // not in the list
    };
    for (const Row& row : rows) {
        DnsTest::Result result;
        // The servers of a row are all alike and none carries the system flag, so the score can
        // depend only on the list's length, the replies and systemDnsIndex.
        for (int i = 0; i < row.servers; ++i) {
            result.servers.append(entry("10.0.0.1", row.success, 10));
        }
        result.systemDnsIndex = row.index;
        EXPECT_EQ(result.systemDnsSpeedPerc(), row.score) << row.servers << " " << row.index;
    }
}

TEST(DnsTestJson, HasThePagesKeys) {
    DnsTest::Result result;
    DnsTest::Server system = entry("192.168.1.1", 3, 30, true);
    system.description = QStringLiteral("Local DNS server");
    system.location = QStringLiteral("Local Network");
    result.servers = {system, entry("1.1.1.1", 2, 30)};
    result.servers[1].address2 = QHostAddress("1.0.0.1");
    result.systemDnsIndex = 0;
    const QJsonObject json = result.toJson();
    // QJsonObject returns its keys sorted, so the expected lists here and below are alphabetical,
    // whatever order toJson() inserts them in.
    EXPECT_EQ(json.keys(), (QStringList{"servers", "systemDnsIndex", "systemDnsSpeedPerc"}));
    EXPECT_EQ(json.value("systemDnsSpeedPerc").toInt(), 100);
    const QJsonObject first = json.value("servers").toArray()[0].toObject();
    EXPECT_EQ(first.keys(), (QStringList{"address", "address2", "description", "isSystemDns", "location",
                                         "queriesError", "queriesSent", "queriesSuccess", "rtt"}));
    // A server without a second address still has the key, with an empty text. The key list above
    // is what proves it is there, since a missing key would read as empty too.
    EXPECT_EQ(first.value("address2").toString(), QString());
    EXPECT_TRUE(first.value("isSystemDns").toBool());
    const QJsonObject second = json.value("servers").toArray()[1].toObject();
    EXPECT_EQ(second.value("address2").toString(), QStringLiteral("1.0.0.1"));
    EXPECT_FALSE(second.value("isSystemDns").toBool());
    // The JSON carries the average and not the sum: 30 / 2 replies = 15.
    EXPECT_DOUBLE_EQ(second.value("rtt").toDouble(), 15.0);
}

TEST(DnsTestResolverConfig, NameserverLinesInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("resolv.conf"));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path.toStdString()) << "# generated\nsearch test\nnameserver 192.168.1.1\n"
                                         "options timeout:1\nnameserver   fd00::53\n nameserver 8.8.8.8\n"
                                         "nameserver not-an-address\n";
    QStringList servers;
    int error = 0;
    ASSERT_TRUE(DnsTest::readNameservers(path, servers, error));
    // Blanks before the keyword and repeated blanks after it are accepted. The reader does not
    // check the addresses: not-an-address comes back as written, so callers must parse what they
    // get.
    EXPECT_EQ(servers, (QStringList{"192.168.1.1", "fd00::53", "8.8.8.8", "not-an-address"}));
    servers.clear();
    EXPECT_FALSE(DnsTest::readNameservers(dir.filePath(QStringLiteral("missing")), servers, error));
    EXPECT_EQ(error, ENOENT);
}

// systemd-resolved's stub forwards to the servers that do the work: with
// only the stub configured, those are the system's servers.
TEST(DnsTestResolverConfig, TheStubStandsForItsUpstreamServers) {
    struct Row {
        const char* name;
        const char* conf;
        const char* upstream;  // null: no such file
        QStringList servers;
    };
    const char* stub = "nameserver 127.0.0.53\noptions edns0 trust-ad\nsearch lan\n";
    const Row rows[] = {
        {"stub with upstream", stub, "nameserver 192.168.1.1\nnameserver 8.8.8.8\n", {"192.168.1.1", "8.8.8.8"}},
        {"both stubs", "nameserver 127.0.0.53\nnameserver 127.0.0.54\n", "nameserver 9.9.9.9\n", {"9.9.9.9"}},
        {"stub without upstream file", stub, nullptr, {"127.0.0.53"}},
        {"stub, upstream lists none", stub, "# no servers\nnameserver bogus\n", {"127.0.0.53"}},
        {"stub beside a real server", "nameserver 127.0.0.53\nnameserver 1.1.1.1\n", "nameserver 9.9.9.9\n",
         {"127.0.0.53", "1.1.1.1"}},
        {"other loopback resolver", "nameserver 127.0.0.1\n", "nameserver 9.9.9.9\n", {"127.0.0.1"}},
        {"no stub", "nameserver 192.168.1.1\n", "nameserver 9.9.9.9\n", {"192.168.1.1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new directory for each row keeps an upstream file from an earlier row out of the case
        // that must have none.
        QTemporaryDir dir;
        const QString conf = dir.filePath(QStringLiteral("resolv.conf"));
        const QString upstream = dir.filePath(QStringLiteral("upstream.conf"));
        std::ofstream(conf.toStdString()) << row.conf;
        if (row.upstream != nullptr) {
            std::ofstream(upstream.toStdString()) << row.upstream;
        }
        QStringList servers;
        int error = 0;
        // An absent or useless upstream file is no failure: the call still succeeds and leaves the
        // stub itself in the list.
        ASSERT_TRUE(DnsTest::readSystemNameservers(conf, upstream, servers, error));
        EXPECT_EQ(servers, row.servers);
    }
    QStringList servers;
    int error = 0;
    // Only the main configuration file is required; when it cannot be opened the call fails and
    // hands back the errno value.
    EXPECT_FALSE(DnsTest::readSystemNameservers(QStringLiteral("/nonexistent/resolv.conf"),
                                                QStringLiteral("/nonexistent/upstream"), servers, error));
    EXPECT_EQ(error, ENOENT);
}

}  // namespace
}  // namespace corvane
