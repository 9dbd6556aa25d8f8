// The speed test's arithmetic, its readers of the service's documents, the
// request builder and the upload body: the parts of a run without network.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QDateTime>
#include <QJsonObject>
#include <QUrlQuery>

#include <algorithm>
#include <thread>

#include "client/diagnostics/speedtest.h"
#include "client/diagnostics/upload_io_device.h"
#include "tests/standins/speedtest/xml_writer.h"

namespace corvane {
namespace {

using speedtest_standin::XmlWriter;

// The element that parseConfig() is told to read the ignored ids from; UploadThreadsAndIgnoredIds
// builds one with this name.
const QString kSettings = QStringLiteral("server-settings");

// Builds a settings document with one client element. The extra text is inserted unescaped as a
// sibling after the client, so a test can add further elements, even a second client.
QByteArray configWith(const speedtest_standin::Attributes& client, const std::string& extra = {}) {
    XmlWriter w;
    w.open("settings").empty("client", client).raw(extra);
    return QByteArray::fromStdString(w.finish());
}

TEST(SpeedtestRequests, AddACacheItemToTheQueryAndTheHeaders) {
    Speedtest test;
    Speedtest::Endpoints e;
    e.userAgentPattern = QStringLiteral("agent/%1.%2");
    test.setEndpoints(e);
    const QNetworkRequest withQuery = test.buildRequest(QStringLiteral("http://h/p?a=1"), 0);
    const QString query = withQuery.url().query();
    // A URL that already has a query keeps it and gets the item appended; a bare one gets it as
    // its whole query.
    EXPECT_TRUE(query.startsWith(QStringLiteral("a=1&x="))) << query.toStdString();
    const QNetworkRequest bare = test.buildRequest(QStringLiteral("http://h/p"), 4000);
    EXPECT_TRUE(bare.url().query().startsWith(QStringLiteral("x="))) << bare.url().query().toStdString();
    EXPECT_EQ(bare.transferTimeout(), 4000);
    // A timeout of 0 does not mean none: it selects the default of 2500 ms. Another value, such as
    // the 4000 above, is taken as given.
    EXPECT_EQ(withQuery.transferTimeout(), 2500);
    // Twice the microseconds since 1970: even, and later requests carry more.
    const qint64 first = QUrlQuery(bare.url()).queryItemValue(QStringLiteral("x")).toLongLong();
    // Long enough for the clock to move on, so the two values cannot be equal.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const qint64 second =
        QUrlQuery(test.buildRequest(QStringLiteral("http://h/p"), 0).url()).queryItemValue(QStringLiteral("x")).toLongLong();
    EXPECT_EQ(first % 2, 0);
    EXPECT_GT(second, first);
    // Milliseconds times 1000 are microseconds, and twice that is 2000. In this unit the tolerance
    // of 2e7 is ten seconds.
    const qint64 nowTwice = QDateTime::currentMSecsSinceEpoch() * 2000;
    EXPECT_NEAR(static_cast<double>(second), static_cast<double>(nowTwice), 2e7);
}

// The service's documents come from the build unless the environment
// names others (as scripts/run does for its stand-in); the test servers'
// own addresses always come from the lists.
TEST(SpeedtestEndpoints, TheEnvironmentNamesTheServiceDocuments) {
    // The order matters below: index 0 is the configuration, 1 and 2 are the two server lists.
    const char* variables[] = {"CORVANE_SPEEDTEST_CONFIG_URL", "CORVANE_SPEEDTEST_SERVER_LIST_URL1",
                               "CORVANE_SPEEDTEST_SERVER_LIST_URL2"};
    // Values set outside the test would otherwise be taken for the build's own.
    for (const char* variable : variables) qunsetenv(variable);
    const Speedtest::Endpoints built = Speedtest::Endpoints::fromSettings();
    ASSERT_EQ(built.serverListUrls.size(), 2);
    EXPECT_TRUE(built.configUrl.startsWith(QStringLiteral("http"))) << built.configUrl.toStdString();

    qputenv(variables[0], "http://127.0.0.1:8081/config.xml");
    qputenv(variables[1], "http://127.0.0.1:8081/servers.xml");
    qputenv(variables[2], "");  // empty: the build's
    const Speedtest::Endpoints named = Speedtest::Endpoints::fromSettings();
    // Removed as soon as they have been read, so that later tests in this process do not see them.
    for (const char* variable : variables) qunsetenv(variable);
    EXPECT_EQ(named.configUrl, QStringLiteral("http://127.0.0.1:8081/config.xml"));
    // Each variable replaces just its own entry: the first list is the named one, the second
    // remains the build's.
    EXPECT_EQ(named.serverListUrls,
              QStringList({QStringLiteral("http://127.0.0.1:8081/servers.xml"), built.serverListUrls[1]}));
    // The patterns have no variable among these three and must come through unchanged.
    EXPECT_EQ(named.latencyUrlPattern, built.latencyUrlPattern);
    EXPECT_EQ(named.downloadUrlPattern, built.downloadUrlPattern);
    EXPECT_EQ(named.userAgentPattern, built.userAgentPattern);
}

TEST(SpeedtestConfig, NeedsOneClientWithAddressAndProvider) {
    // The ampersand has to survive being written as XML and read back.
    const auto ok = Speedtest::parseConfig(
        configWith({{"ip", "203.0.113.7"}, {"isp", "Net & Co"}, {"lat", "38.5"}, {"lon", "-9.25"}}), kSettings);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->ip, QStringLiteral("203.0.113.7"));
    EXPECT_EQ(ok->isp, QStringLiteral("Net & Co"));
    EXPECT_DOUBLE_EQ(ok->lat, 38.5);
    EXPECT_DOUBLE_EQ(ok->lon, -9.25);
    // Without an upload element the thread count falls back to 2.
    EXPECT_EQ(ok->uploadThreads, 2);
    EXPECT_TRUE(ok->ignoreIds.isEmpty());

    // Refused in turn: no provider, no address, two clients, and a document that breaks off inside
    // a tag.
    EXPECT_FALSE(Speedtest::parseConfig(configWith({{"ip", "203.0.113.7"}}), kSettings));
    EXPECT_FALSE(Speedtest::parseConfig(configWith({{"isp", "Net"}}), kSettings));
    EXPECT_FALSE(Speedtest::parseConfig(
        configWith({{"ip", "1.2.3.4"}, {"isp", "Net"}}, "<client ip=\"5.6.7.8\" isp=\"Other\"/>"), kSettings));
    EXPECT_FALSE(Speedtest::parseConfig("<settings><client ip=", kSettings));
    // A number that does not read is 0.
    const auto odd = Speedtest::parseConfig(configWith({{"ip", "1.2.3.4"}, {"isp", "Net"}, {"lat", "north"}}), kSettings);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->lat, 0.0);
}

TEST(SpeedtestConfig, UploadThreadsAndIgnoredIds) {
    struct Row {
        const char* threads;
        int expected;
    };
    // Counts from 1 up are taken as they are. Zero, negative numbers and text all give the default
    // of 2.
    for (const Row& row : {Row{"3", 3}, Row{"1", 1}, Row{"0", 2}, Row{"-3", 2}, Row{"many", 2}}) {
        const auto config = Speedtest::parseConfig(
            configWith({{"ip", "1.2.3.4"}, {"isp", "Net"}}, std::string("<upload threads=\"") + row.threads + "\"/>"),
            kSettings);
        ASSERT_TRUE(config);
        EXPECT_EQ(config->uploadThreads, row.expected) << row.threads;
    }
    const auto config = Speedtest::parseConfig(
        configWith({{"ip", "1.2.3.4"}, {"isp", "Net"}}, "<server-settings ignoreids=\"1,,2\"/>"), kSettings);
    ASSERT_TRUE(config);
    // The list is split at each comma and an empty piece is kept, so "1,,2" gives three ids, one
    // of them empty.
    EXPECT_EQ(config->ignoreIds, (QSet<QString>{"1", "", "2"}));
}

TEST(SpeedtestConfig, SizeLimitIsExact) {
    const QByteArray base = configWith({{"ip", "1.2.3.4"}, {"isp", "Net"}});
    // Pads the document with a comment to an exact size.
    auto padded = [&](qsizetype size) {
        QByteArray body = base;
        body += "<!--";
        // The opening mark is already part of the body at this point, so what is left to subtract
        // is the 3 bytes of the closing one.
        body += QByteArray(size - body.size() - 3, 'p');
        body += "-->";
        return body;
    };
    // Checks the helper first: with a wrong size the two checks after it would say nothing about
    // the limit.
    EXPECT_EQ(padded(524288).size(), 524288);
    EXPECT_TRUE(Speedtest::parseConfig(padded(524288), kSettings));
    // One byte over 512 KiB is refused, while exactly 512 KiB is accepted. A comment after the
    // root element is valid XML, so the size alone makes the difference.
    EXPECT_FALSE(Speedtest::parseConfig(padded(524289), kSettings));
}

TEST(SpeedtestServers, KeepsCompleteServersNotIgnored) {
    XmlWriter w;
    w.open("settings").open("servers");
    // The configuration's position is left at 0, 0, so this server lies one degree away along the
    // equator, 111.3195 km.
    w.empty("server", {{"id", "1"}, {"name", "Near"}, {"url", "http://a/up"}, {"host", "a:8080"}, {"lat", "0"}, {"lon", "1"},
                       {"country", "X"}});
    // A host is optional: this server is kept with an empty one. The next three each lack a
    // required attribute, an id, a name or a url, and are dropped.
    w.empty("server", {{"id", "2"}, {"name", "No host"}, {"url", "http://b/up"}});
    w.empty("server", {{"name", "No id"}, {"url", "http://c/up"}});
    w.empty("server", {{"id", "4"}, {"url", "http://d/up"}});
    w.empty("server", {{"id", "5"}, {"name", "No url"}});
    w.empty("server", {{"id", "6"}, {"name", "Ignored"}, {"url", "http://f/up"}});
    Speedtest::Config config;
    // The last server is complete, so nothing but its id can exclude it.
    config.ignoreIds = {QStringLiteral("6")};
    const auto servers = Speedtest::parseServers(QByteArray::fromStdString(w.finish()), config);
    ASSERT_EQ(servers.size(), 2);
    EXPECT_EQ(servers[0].id, QStringLiteral("1"));
    EXPECT_EQ(servers[0].host, QStringLiteral("a:8080"));
    EXPECT_DOUBLE_EQ(servers[0].distance, 111.3195);
    EXPECT_EQ(servers[1].host, QString());
    // Missing coordinates read as 0, which here is the client's own position.
    EXPECT_EQ(servers[1].distance, 0.0);
    EXPECT_TRUE(Speedtest::parseServers(QByteArray(524289, ' '), config).isEmpty());
}

TEST(SpeedtestServers, DistancesAndChoiceOrder) {
    EXPECT_DOUBLE_EQ(Speedtest::distanceKm(0, 0, 0, 1), 111.3195);
    // Compared exactly: rounding in the trigonometry must not leave a small remainder or a NaN for
    // identical points.
    EXPECT_EQ(Speedtest::distanceKm(38.7, -9.1, 38.7, -9.1), 0.0);
    QList<Speedtest::Server> servers(6);
    // -1: no answer; 0 ms is the fastest answer there is.
    const int latencies[] = {-1, 30, 12, 12, -1, 0};
    const double distances[] = {1, 2, 9, 3, 0.5, 20};
    for (int i = 0; i < 6; ++i) {
        servers[i].id = QString::number(i);
        servers[i].answers = latencies[i] < 0 ? 0 : 3;
        // An unanswered server also carries a latency of 0, as the fastest one does. The sort must
        // therefore look at the answers first, or 0 and 4 would come out on top.
        servers[i].latency = std::max(latencies[i], 0);
        servers[i].distance = distances[i];
    }
    Speedtest::sortByLatency(servers);
    QStringList order;
    for (const auto& s : servers) order << s.id;
    // 5 leads with 0 ms although it is the farthest. 3 and 2 tie at 12 ms and the nearer one, at 3
    // km against 9, goes first; 1 follows with 30 ms. The servers without an answer come last,
    // again by distance: 4 at 0.5 km, then 0 at 1 km.
    EXPECT_EQ(order, (QStringList{"5", "3", "2", "1", "4", "0"}));
}

TEST(SpeedtestServers, HostAndPort) {
    using Split = std::pair<QString, int>;
    EXPECT_EQ(Speedtest::splitHostPort(QStringLiteral("name:8080")), (Split{"name", 8080}));
    // No port means 80, while a port that cannot be used gives 0, so a caller can tell the two
    // apart.
    EXPECT_EQ(Speedtest::splitHostPort(QStringLiteral("name")), (Split{"name", 80}));
    EXPECT_EQ(Speedtest::splitHostPort(QStringLiteral("name:x")), (Split{"name", 0}));
    // More than one colon is read as a bare IPv6 address, so its last group is not mistaken for a
    // port.
    EXPECT_EQ(Speedtest::splitHostPort(QStringLiteral("fd00::1")), (Split{"fd00::1", 80}));
    // A number that is no port would be cut to another one.
    EXPECT_EQ(Speedtest::splitHostPort(QStringLiteral("name:65535")), (Split{"name", 65535}));
    EXPECT_EQ(Speedtest::splitHostPort(QStringLiteral("name:65536")), (Split{"name", 0}));
    EXPECT_EQ(Speedtest::splitHostPort(QStringLiteral("name:-1")), (Split{"name", 0}));
}

// "nan" and "inf" read as numbers; as coordinates they would make the
// distance NaN, which no order can sort. They count as unreadable (0).
TEST(SpeedtestServers, NonFiniteCoordinatesReadAsZero) {
    XmlWriter w;
    w.open("settings").open("servers");
    // The last value is an ordinary number in form but too large for a double, so it has to be
    // caught as well.
    for (const char* value : {"nan", "inf", "-inf", "1e400"}) {
        w.empty("server", {{"id", value}, {"name", "N"}, {"url", "http://a/up"}, {"lat", value}, {"lon", value}});
    }
    Speedtest::Config config;
    config.lat = 0;
    // One degree away from the zero position, so the expected distance is not 0 and cannot be
    // confused with one that was never computed.
    config.lon = 1;
    const auto servers = Speedtest::parseServers(QByteArray::fromStdString(w.finish()), config);
    ASSERT_EQ(servers.size(), 4);
    for (const auto& server : servers) {
        EXPECT_DOUBLE_EQ(server.distance, 111.3195) << server.id.toStdString();
    }
}

TEST(SpeedtestServers, Describe) {
    Speedtest::Server s;
    s.id = QStringLiteral("1234");
    s.name = QStringLiteral("Lisbon");
    s.country = QStringLiteral("Portugal");
    s.latency = 18;
    s.distance = 73.45214;
    // The distance is cut to six significant digits: 73.45214 appears as 73.4521.
    EXPECT_EQ(s.describe(), QStringLiteral("#1234 Lisbon (Portugal) - 18 ms (73.4521 km)"));
}

TEST(SpeedtestFigures, TrimmedMean) {
    // An empty list gives 0 and no division by zero.
    EXPECT_EQ(Speedtest::trimmedMean(QList<int>{}, 0.8f, 0, 0), 0.0f);
    // So short a list is not trimmed: 28 / 7 is 4, while the highest values alone would give more.
    EXPECT_FLOAT_EQ(Speedtest::trimmedMean(QList<int>{1, 2, 3, 4, 5, 6, 7}, 0.8f, 0, 0), 4.0f);
    // Latencies: the mean of the highest fifth.
    EXPECT_FLOAT_EQ(Speedtest::trimmedMean(QList<int>{10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 0.8f, 0, 0), 9.5f);
    // Speeds: the two lowest and the five highest are left out.
    const QList<float> speeds{10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
    // Sorted, 3, 4 and 5 remain, and their mean is 4.
    EXPECT_FLOAT_EQ(Speedtest::trimmedMean(speeds, 0.1f, 5, 0), 4.0f);
    // A share of 1 leaves no value at all, which also gives 0.
    EXPECT_EQ(Speedtest::trimmedMean(speeds, 1.0f, 0, 0), 0.0f);
    // The first samples of a long upload are skipped, unless that is all.
    QList<float> upload(10, 100.0f);
    upload += QList<float>(10, 50.0f);
    // The skipping goes by order of arrival, before any sorting: the ten samples of 100 are gone
    // and the mean is taken from the 50s. Skipping the ten lowest would give 100 instead.
    EXPECT_FLOAT_EQ(Speedtest::trimmedMean(upload, 0.1f, 5, 10), 50.0f);
    // Skipping ten of ten would leave nothing, so here the samples are kept and the result is 7.
    EXPECT_FLOAT_EQ(Speedtest::trimmedMean(QList<float>(10, 7.0f), 0.1f, 5, 10), 7.0f);
}

TEST(SpeedtestFigures, DownloadSizeAndStreams) {
    // With 0 as the first argument there is nothing to scale by, and the result is 350, the same
    // as for the very small value further down.
    EXPECT_EQ(Speedtest::pickDownloadSize(0, 4, 10), 350);
    EXPECT_EQ(Speedtest::pickDownloadSize(100, 4, 10), 4000);
    EXPECT_EQ(Speedtest::pickDownloadSize(10, 4, 10), 1500);
    EXPECT_EQ(Speedtest::pickDownloadSize(1, 2, 10), 500);
    EXPECT_EQ(Speedtest::pickDownloadSize(0.01f, 4, 10), 350);
    EXPECT_FLOAT_EQ(Speedtest::estimatedDownloadBytes(350), 245388.0f);
    // Each limit belongs to the higher step: 4 and above gives four streams, 1 up to just under 4
    // gives two, and less gives one.
    EXPECT_EQ(Speedtest::downloadStreams(4.0f), 4);
    EXPECT_EQ(Speedtest::downloadStreams(3.99f), 2);
    EXPECT_EQ(Speedtest::downloadStreams(1.0f), 2);
    EXPECT_EQ(Speedtest::downloadStreams(0.99f), 1);
    EXPECT_EQ(Speedtest::uploadStreams(100.0f, 2), 4);
    // From 5 on the second argument counts too: with 3 the result is two streams, with 1 it is
    // one. Just below 5 it is one even with a second argument of 2.
    EXPECT_EQ(Speedtest::uploadStreams(5.0f, 3), 2);
    EXPECT_EQ(Speedtest::uploadStreams(5.0f, 1), 1);
    EXPECT_EQ(Speedtest::uploadStreams(4.99f, 2), 1);
}

TEST(SpeedtestFigures, BufferbloatGrade) {
    // Round trips in milliseconds without load, under download and under upload; -1 stands for a
    // phase without any probe, and an empty grade for no grade.
    struct Row {
        int noload, download, upload;
        const char* grade;
    };
    // The grade follows from the larger loaded value minus the baseline: 60 - 20 is 40, a B. The
    // rows sit close to the limits: 4 is still A+ and 5 an A, 29 an A, 59 a B, 199 a C, 399 a D
    // and 400 an F. A loaded value of half the baseline or less makes the measurement implausible,
    // except with a baseline of 0.
    const Row rows[] = {
        {20, 24, 60, "B"},   // increase 40
        {20, 12, 25, "A"},   // increase 5, download faster but not half
        {20, 10, 25, ""},    // download at half the baseline
        {20, 30, 10, ""},    // upload at half the baseline
        {-1, 30, 30, ""},    // no probe in the baseline
        {20, 30, -1, ""},    // nor under upload
        {0, 0, 0, "A+"},     // a server on the local network answers in 0 ms
        {0, 3, 1, "A+"},     {0, 29, 1, "A"},
        {20, 22, 24, "A+"},  {20, 15, 18, "A+"}, {20, 49, 20, "A"}, {20, 79, 30, "B"},
        {20, 219, 30, "C"},  {20, 419, 30, "D"}, {20, 420, 30, "F"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Speedtest::bufferbloatGrade(row.noload, row.download, row.upload), QString::fromLatin1(row.grade))
            << row.noload << " " << row.download << " " << row.upload;
    }
}

// A window's probes, an answer's round trip or a timeout (T), and what its
// latency is taken from (timeout 500 ms). Most rows follow ten quick
// answers, as a loaded window of a few seconds has them.
TEST(SpeedtestFigures, TimeoutsCountWhereTheProbesAroundShowADeepQueue) {
    using Probes = QList<std::optional<int>>;
    const std::optional<int> T;
    const Probes quick = {40, 55, 48, 60, 52, 45, 58, 50, 47, 53};
    // The same values as plain numbers. Both lists must be changed together, since the rows expect
    // the quick answers to come back unaltered and in order.
    const QList<int> quickRtts = {40, 55, 48, 60, 52, 45, 58, 50, 47, 53};
    struct Row {
        const char* name;
        Probes probes;
        QList<int> counted;
        // Puts the ten quick answers before both the probes and the expected list. That keeps two
        // losses in four probes to 2 of 14, below the fifth of a window at which a run of timeouts
        // counts by its length alone.
        bool afterQuick = true;
    };
    const Row rows[] = {
        {"two lost between quick answers", {40, T, T, 60}, {40, 60}},
        {"a lone loss", {40, T, 60}, {40, 60}},
        {"lost at the end", {40, T, T}, {40}},
        {"lost at the window's start", Probes{T, T} + quick, quickRtts, false},
        {"after an answer over half the timeout", {260, T, T, 60}, {260, 500, 500, 60}},
        {"before one (a queue draining)", {40, T, T, 300}, {40, 500, 500, 300}},
        {"at the end after one", {40, 251, T}, {40, 251, 500}},
        {"next to half the timeout exactly", {250, T, 40, T, 250}, {250, 40, 250}},
        // A full shallow queue dropping a burst of probes under load.
        {"a burst of losses in a long window", Probes(6, T) + quick + quick, quickRtts + quickRtts},
        {"every probe timed out", {T, T, T}, {500, 500, 500}, false},
        // A queue past the timeout filled faster than the probes could
        // show it (TCP's slow start with a flood beside it) and held to the
        // window's end.
        {"rising answers, then timeouts to the end", Probes{T, 84, 225} + Probes(8, T),
         QList<int>{84, 225} + QList<int>(8, 500), false},
        // A fifth of the window in a row: two of ten, not two of eleven.
        {"a fifth of the window", Probes{T, T} + Probes(8, 50), QList<int>{500, 500} + QList<int>(8, 50), false},
        {"less than a fifth", Probes{T, T} + Probes(9, 50), QList<int>(9, 50), false},
        {"no probe", {}, {}, false},
    };
    // The rows set the limits of both rules. Timeouts count as 500 when an answer beside their run
    // is above 250, so 251 is enough and 250 is not, or when the run makes up at least a fifth of
    // the window. Otherwise they are left out, as are the 6 of 36 in the long window.
    for (const Row& row : rows) {
        const Probes probes = row.afterQuick ? quick + row.probes : row.probes;
        const QList<int> counted = row.afterQuick ? quickRtts + row.counted : row.counted;
        EXPECT_EQ(Speedtest::windowLatencies(probes, 500), counted) << row.name;
    }
    // Counted as the window's own timeout.
    const QList<int> ownTimeout = quickRtts + QList<int>{220, 400, 40};
    // Half of 400 is 200, so the answer of 220 makes the timeout beside it count, as 400. With a
    // timeout of 500 it would not have been enough.
    EXPECT_EQ(Speedtest::windowLatencies(quick + Probes{220, T, 40}, 400), ownTimeout);
}

TEST(SpeedtestResult, JsonKeys) {
    Speedtest::Result result;
    result.config.isp = QStringLiteral("Net");
    // The volume is reported in units of 1048576 bytes, so this has to come out as 3.
    result.downloadBytes = 1048576.0f * 3;
    // Both values are exact as float and as double, so the JSON numbers can be compared for
    // equality.
    result.downloadSamples = {1.5f, 2.5f};
    const QJsonObject plain = result.toJson();
    // There is no bufferbloat key until hasBufferbloat is set; it is left out altogether and not
    // written as an empty object.
    EXPECT_EQ(plain.keys(), (QStringList{"downloadSamples", "downloadSpeed", "downloadVolume", "ip", "isp",
                                         "serverCountry", "serverDistance", "serverName", "uploadSamples",
                                         "uploadSpeed", "uploadVolume"}));
    EXPECT_DOUBLE_EQ(plain.value("downloadVolume").toDouble(), 3.0);
    EXPECT_EQ(plain.value("downloadSamples").toArray(), (QJsonArray{1.5, 2.5}));
    result.hasBufferbloat = true;
    result.grade = QStringLiteral("C");
    const QJsonObject bloat = result.toJson().value("bufferbloat").toObject();
    EXPECT_EQ(bloat.keys(), (QStringList{"downloadJitter", "downloadRtt", "grade", "noloadJitter", "noloadRtt",
                                         "uploadJitter", "uploadRtt"}));
}

TEST(SpeedtestUpload, AnEndlessBodyInChunks) {
    Speedtest owner;
    // Owned by the speed test, which deletes it at the end of the scope.
    auto* device = new UploadIoDevice(&owner);
    // Anything but reading is refused, and so is a second open while the device is already open.
    EXPECT_FALSE(device->open(QIODevice::ReadWrite));
    EXPECT_TRUE(device->open(QIODevice::ReadOnly));
    EXPECT_FALSE(device->open(QIODevice::ReadOnly));
    EXPECT_TRUE(device->isSequential());
    QByteArray data(10000, '\0');
    const qint64 n = device->read(data.data(), 10000);
    // A read may join several chunks, so the exact number is left open; one full chunk is the
    // least to expect.
    ASSERT_GE(n, 4096);
    // The run is 27 characters long: the character after 'z' in ASCII is '{'. Taking 28 shows
    // where it starts again.
    EXPECT_EQ(data.left(28), QByteArray("abcdefghijklmnopqrstuvwxyz{a"));
    // 4095 % 27 is 18, so the first chunk ends with an 's'.
    EXPECT_EQ(data[4095], static_cast<char>('a' + 4095 % 27));
    // Each chunk of at most 4096 bytes starts the run again.
    if (n > 4096) {
        // Had the run gone on across the chunks, this would be 't', as 4096 % 27 is 19.
        EXPECT_EQ(data[4096], 'a');
    }
    EXPECT_FALSE(device->atEnd());
    EXPECT_EQ(device->write("x", 1), -1);

    // Rewound by the network layer, quietly: it starts over.
    static int warnings = 0;
    // Installed after the refused write above, so that a warning from that call is not counted
    // here.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            warnings += type == QtWarningMsg ? 1 : 0;
        });
    // QIODevice's own seek warns on a sequential device, so a quiet success means that the device
    // handles the rewind itself.
    EXPECT_TRUE(device->reset());
    // Put back before the checks, so that later messages go to the usual handler again.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0);
    // Also shows that no bytes buffered before the rewind are handed out.
    ASSERT_EQ(device->read(data.data(), 3), 3);
    EXPECT_EQ(data.left(3), QByteArray("abc"));
}

}  // namespace
}  // namespace corvane
