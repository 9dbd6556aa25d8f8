// One scan of all four tests in the namespaces, the way the program makes
// them (the build's host names and speed-test addresses, resolved by the
// system resolver), with a shorter speed test; and the monitor's servers
// probing for real: the three ping methods and the gateway.

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

#include "client/core/disk_storage.h"
#include "client/diagnostics/diagnostic_server.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/diagnostics/speedtest.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/client/network/network_test_support.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/standins/speedtest/speedtest_server.h"

namespace corvane {
namespace {

using diagnostics_test::NetnsWorld;
using Kind = ScannerController::Test;
using namespace std::chrono_literals;

// The keys the scanner pages read, per test result.
const QStringList kKeys[] = {
    {"servers", "systemDnsIndex", "systemDnsSpeedPerc"},
    {"icmp", "tcp", "udp"},
    {"bufferbloat", "downloadSamples", "downloadSpeed", "downloadVolume", "ip", "isp", "serverCountry",
     "serverDistance", "serverName", "uploadSamples", "uploadSpeed", "uploadVolume"},
    {"hops"},
};

TEST(ScannerNetns, ScansWithAllFourTests) {
    CORVANE_NEEDS_NETNS_WORLD();
    speedtest_standin::Options options;
    options.addresses = {NetnsWorld::kSpeedtest};
    options.port = 80;
    auto server = world->inNet([&] { return std::make_unique<speedtest_standin::SpeedtestServer>(options); });
    server->update([&](speedtest_standin::Options& o) { o.lists[0] = {server->server("5", NetnsWorld::kSpeedtest)}; });
    // The ping test's TCP probes go to port 443 of the resolver service.
    auto https = world->listen("1.1.1.1", 443);
    ASSERT_TRUE(https);
    // A path of some length: what comes back from the far end waits 5 ms
    // at r2 (answers within the same millisecond measure as none).
    corvane_test::NfqDelayer delayer(world->chain->routers[1], 7800, 5ms);
    ASSERT_TRUE(delayer.ok()) << delayer.error();
    auto rule = delayer.rule("-A", "b0");
    rule.insert(rule.begin(), "iptables");
    ASSERT_EQ(corvane_test::in_ns(world->chain->routers[1], rule), 0);
    struct Undo {
        std::vector<std::string> rule;
        std::string ns;
        ~Undo() {
            for (auto& word : rule) {
                if (word == "-A") word = "-D";
            }
            corvane_test::in_ns(ns, rule);
        }
    } undo{rule, world->chain->routers[1]};

    QTemporaryDir dir;
    DiskStorage storage;
    QString why;
    ASSERT_TRUE(storage.open(QDir(dir.path()), why)) << why.toStdString();
    ScannerController scanner({[&] { return &storage; }, [] { return std::shared_ptr<Account>(); }}, nullptr,
                              [](Kind kind, QObject* parent) -> DiagnosticTest* {
                                  // A shorter speed test; the rest as the program makes them.
                                  if (kind == Kind::Speedtest) return new Speedtest(2, 2, true, parent);
                                  return ScannerController::makeTest(kind, parent);
                              });
    QJsonObject report;
    QString error;
    QObject::connect(&scanner, &ScannerController::finished, [&](const QJsonObject& r) { report = r; });
    QObject::connect(&scanner, &ScannerController::errorOccurred, [&](Kind, const QString& e) { error = e; });
    ASSERT_TRUE(scanner.start(true, true, true, true));
    ASSERT_TRUE(corvane_test::run_until([&] { return !report.isEmpty(); }, 120s));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(report.value("error").toString(), QString());
    const QJsonArray tests = report.value("tests").toArray();
    ASSERT_EQ(tests.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject result = tests[i].toObject().value("result").toObject();
        EXPECT_EQ(result.keys(), kKeys[i]) << i;
    }
    // DNS: the system's server is the resolver stand-in, on a private address.
    const QJsonObject dns = tests[0].toObject().value("result").toObject();
    const QJsonObject system = dns.value("servers").toArray()[dns.value("systemDnsIndex").toInt()].toObject();
    EXPECT_EQ(system.value("address").toString(), QString::fromLatin1(NetnsWorld::kResolver));
    EXPECT_EQ(system.value("description").toString(), QStringLiteral("Local DNS server"));
    // Ping: every kind was answered.
    const QJsonObject ping = tests[1].toObject().value("result").toObject();
    for (const char* kind : {"icmp", "tcp", "udp"}) {
        EXPECT_GT(ping.value(kind).toObject().value("received").toInt(), 0) << kind;
    }
    // Speed test: the service as the stand-in plays it.
    const QJsonObject speed = tests[2].toObject().value("result").toObject();
    EXPECT_EQ(speed.value("isp").toString(), QStringLiteral("Standin Broadband"));
    EXPECT_GT(speed.value("downloadSpeed").toDouble(), 0.0);
    EXPECT_GT(speed.value("uploadSpeed").toDouble(), 0.0);
    // Route: three routers, then the resolver service by its name.
    const QJsonArray hops = tests[3].toObject().value("result").toObject().value("hops").toArray();
    ASSERT_EQ(hops.size(), 4);
    EXPECT_EQ(hops[0].toObject().value("host").toString(), QStringLiteral("r1.chain.test"));
    EXPECT_EQ(hops[3].toObject().value("host").toString(), QStringLiteral("one.one.one.one"));
    EXPECT_EQ(scanner.getHistory().size(), 1);
}

TEST(MonitorNetns, ThePingMethodsProbeForReal) {
    CORVANE_NEEDS_NETNS_WORLD();
    // TCP probes race the ports 80, 443 and 853: all of them answer.
    auto web = world->listen("1.1.1.1", 80);
    auto https = world->listen("1.1.1.1", 443);
    auto tls = world->listen("1.1.1.1", 853);
    ASSERT_TRUE(web && https && tls);
    DiagnosticServer::Options options;
    options.pingIntervalMs = 100;
    for (const char* method : {"ICMP", "TCP", "UDP", "icmp"}) {
        SCOPED_TRACE(method);
        DiagnosticServer server(QStringLiteral("one.one.one.one"), QString::fromLatin1(method), false, nullptr, options);
        int measured = 0;
        QObject::connect(&server, &DiagnosticServer::rttMeasured, [&](int) { ++measured; });
        server.start();
        EXPECT_TRUE(corvane_test::run_until([&] { return measured >= 3; }, 10s));
        EXPECT_EQ(server.lostPackets(), 0);
        server.stop();
    }
}

TEST(MonitorNetns, GatewayModeFindsTheRouterAndHostsChange) {
    CORVANE_NEEDS_NETNS_WORLD();
    auto probe = world->listen(NetnsWorld::kGatewayProbe, 443);
    ASSERT_TRUE(probe);
    DiagnosticServer::Options options;
    options.pingIntervalMs = 100;
    // The world's own probe host, whatever the build's setting names.
    options.gatewayProbeHost = QStringLiteral("gateway-probe.corvane.invalid");
    DiagnosticServer gateway(QStringLiteral("gateway"), QStringLiteral("ICMP"), false, nullptr, options);
    std::vector<QString> messages;
    QObject::connect(&gateway, &DiagnosticServer::logMessage, [&](const QString& m) { messages.push_back(m); });
    int measured = 0;
    QObject::connect(&gateway, &DiagnosticServer::rttMeasured, [&](int) { ++measured; });
    gateway.start();
    ASSERT_TRUE(corvane_test::run_until([&] { return measured >= 2; }, 10s));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], QStringLiteral("Gateway: 10.73.0.1"));

    DiagnosticServer server(QStringLiteral("one.one.one.one"), QStringLiteral("ICMP"), false, nullptr, options);
    measured = 0;
    QObject::connect(&server, &DiagnosticServer::rttMeasured, [&](int) { ++measured; });
    server.start();
    ASSERT_TRUE(corvane_test::run_until([&] { return measured >= 2; }, 10s));
    server.changeHost(QStringLiteral("nowhere.test"));
    std::vector<QString> failures;
    QObject::connect(&server, &DiagnosticServer::logMessage, [&](const QString& m) { failures.push_back(m); });
    ASSERT_TRUE(corvane_test::run_until([&] { return !failures.empty(); }, 10s));
    EXPECT_EQ(failures[0], QStringLiteral("Cannot resolve nowhere.test: Host not found"));
    EXPECT_EQ(server.lastPing(), 0);
}

}  // namespace
}  // namespace corvane
