// Speed-test runs against the speed-test stand-in on loopback (its test
// servers on 127.0.0.1 to .3), with short phases: the phases in order, the
// choice of the server, every error text, retries and the stand-in's
// faults, and stopping.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QRegularExpression>

#include <chrono>
#include <memory>

#include "client/diagnostics/speedtest.h"
#include "tests/client/controllers/qt_warning_count.h"
#include "tests/client/diagnostics/diagnostics_doubles.h"
#include "tests/client/diagnostics/standin_endpoints.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"
#include "tests/standins/speedtest/speedtest_server.h"

namespace corvane {
namespace {

using diagnostics_test::ScriptedLookup;
using speedtest_standin::Fault;
using speedtest_standin::SpeedtestServer;
using State = Speedtest::State;
using namespace std::chrono_literals;

class SpeedtestRun : public ::testing::Test {
protected:
    void SetUp() override {
        log = routes_test::LogLines::install();
        speedtest_standin::Options options;
        options.addresses = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
        server = std::make_unique<SpeedtestServer>(options);
        server->update([&](speedtest_standin::Options& o) {
            o.lists[0] = {server->server("1", "127.0.0.1", 38.7, -9.1), server->server("2", "127.0.0.2", 38.8, -9.2)};
            o.lists[1] = {server->server("3", "127.0.0.3", 40.0, -8.0)};
        });
        // The servers answer latency requests in 40 ms, except the second.
        for (const char* a : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
            server->set_latency_delay(host(a), std::chrono::milliseconds(std::string(a) == "127.0.0.2" ? 5 : 40));
        }
        lookup = std::make_shared<ScriptedLookup>();
        for (const char* a : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
            lookup->answer(QString::fromLatin1(a), {QHostAddress(QString::fromLatin1(a))});
        }
    }

    std::string host(const std::string& address) const { return address + ":" + std::to_string(server->port()); }

    std::unique_ptr<Speedtest> make(int download = 1, int upload = 1, bool bufferbloat = true) {
        auto test = std::make_unique<Speedtest>(download, upload, bufferbloat);
        test->setEndpoints(diagnostics_test::standinEndpoints(QString::fromStdString(server->base_url())));
        Speedtest::Timing t;
        t.retryDelayMs = 20;
        t.baselineMs = 300;
        t.downloadPreTestMs = 250;
        t.uploadPreTestMs = 250;
        test->setTiming(t);
        test->setHostLookup(lookup);
        QObject::connect(test.get(), &Speedtest::stateChanged, [this](State s) { states.push_back(s); });
        QObject::connect(test.get(), &DiagnosticTest::errorOccurred, [this](const QString& e) { error = e; });
        QObject::connect(test.get(), &DiagnosticTest::finished, [this](DiagnosticTest::Result* r) {
            finished = true;
            json = r != nullptr ? r->toJson() : QJsonObject();
        });
        return test;
    }

    void runToEnd(Speedtest& test, std::chrono::milliseconds limit = 30s) {
        test.start();
        ASSERT_TRUE(corvane_test::run_until([&] { return finished; }, limit)) << "state " << static_cast<int>(test.state());
    }

    std::shared_ptr<routes_test::LogLines> log;
    std::unique_ptr<SpeedtestServer> server;
    std::shared_ptr<ScriptedLookup> lookup;
    std::vector<State> states;
    QString error;
    QJsonObject json;
    bool finished = false;
};

TEST_F(SpeedtestRun, GoesThroughEveryPhaseWithTheFastestServer) {
    auto test = make();
    // On a busy machine the first bytes of a short pre-test may be counted
    // in the same millisecond as its end, which fails the run by design (a
    // case of its own below). Each look at the clock moves it on by a
    // millisecond, so that every phase has a time.
    auto ticks = std::make_shared<int>(0);
    test->setClock([ticks] { return std::chrono::steady_clock::now() + std::chrono::milliseconds(++*ticks); });
    Speedtest::Server chosen;
    QObject::connect(test.get(), &Speedtest::bestServerFound, [&](const Speedtest::Server& s) { chosen = s; });
    runToEnd(*test);
    EXPECT_EQ(states, (std::vector<State>{State::FetchConfig, State::FetchServers, State::FindBestServer,
                                         State::BufferbloatPreTest, State::DownloadPreTest, State::DownloadTest,
                                         State::UploadPreTest, State::UploadTest, State::Done}));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(chosen.id, QStringLiteral("2"));
    EXPECT_EQ(json.value("serverName").toString(), QStringLiteral("Standin 2"));
    EXPECT_EQ(json.value("isp").toString(), QStringLiteral("Standin Broadband"));
    EXPECT_EQ(json.value("ip").toString(), QStringLiteral("203.0.113.7"));
    EXPECT_GT(json.value("downloadSpeed").toDouble(), 0.0);
    EXPECT_GT(json.value("uploadSpeed").toDouble(), 0.0);
    EXPECT_GT(json.value("downloadVolume").toDouble(), 0.0);
    EXPECT_GE(json.value("downloadSamples").toArray().size(), 5);
    EXPECT_GE(json.value("uploadSamples").toArray().size(), 5);
    EXPECT_FALSE(json.contains("uploadPartial"));
    // Connects on loopback mostly take under a millisecond: answers of 0 ms,
    // which are graded like any other. Only a window that reads at most half
    // the baseline (0 ms against 1 ms on a loaded machine) is not.
    const QJsonObject bloat = json.value("bufferbloat").toObject();
    ASSERT_FALSE(bloat.isEmpty());
    EXPECT_EQ(log->count("Invalid bufferbloat latencies"), 0u);
    const bool halved =
        log->count("Invalid bufferbloat upload latency") + log->count("Invalid bufferbloat download latency") > 0;
    EXPECT_EQ(bloat.value("grade").toString().isEmpty(), halved) << bloat.value("grade").toString().toStdString();
    // The pre-test asks for size 750, twice in its URL.
    EXPECT_GE(server->requests("/probe/download"), 4);
    EXPECT_GT(server->download_bytes(), 0u);
    EXPECT_GT(server->upload_bytes(), 0u);
    // The pattern's two numbers are drawn from 13 to 24 and 1 to 28.
    const QRegularExpression agent(QStringLiteral(R"(^Standin-Test/(1[3-9]|2[0-4])\.([1-9]|1\d|2[0-8])$)"));
    EXPECT_TRUE(agent.match(QString::fromStdString(server->user_agent())).hasMatch()) << server->user_agent();
}

TEST_F(SpeedtestRun, WithoutBufferbloatOrUploadTheRunEndsAfterTheDownload) {
    auto test = make(1, 0, true);
    runToEnd(*test);
    EXPECT_EQ(states.back(), State::Done);
    EXPECT_TRUE(std::find(states.begin(), states.end(), State::BufferbloatPreTest) == states.end());
    EXPECT_TRUE(std::find(states.begin(), states.end(), State::UploadPreTest) == states.end());
    EXPECT_FALSE(json.contains("bufferbloat"));
    EXPECT_EQ(json.value("uploadSpeed").toDouble(), 0.0);
    EXPECT_EQ(json.value("uploadVolume").toDouble(), 0.0);
    EXPECT_TRUE(json.value("uploadSamples").toArray().isEmpty());
    EXPECT_EQ(log->count("Skipping upload test"), 1u);
}

TEST_F(SpeedtestRun, ConfigurationIsAskedThreeTimesAtMost) {
    server->set_fault("/config.xml", Fault{500});
    auto test = make();
    runToEnd(*test);
    EXPECT_EQ(error, QStringLiteral("Could not retrieve the speedtest configuration"));
    EXPECT_EQ(server->requests("/config.xml"), 3);
    EXPECT_EQ(server->requests("/servers.xml"), 0);
    EXPECT_EQ(states.back(), State::Done);
    EXPECT_EQ(log->count("Config fetch request failed[500]"), 3u);
}

TEST_F(SpeedtestRun, ConfigurationRecoversOnTheThirdRequest) {
    server->set_fault("/config.xml", Fault{503}, 2);
    auto test = make();
    test->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return test->state() >= State::FindBestServer; }, 10s));
    EXPECT_EQ(server->requests("/config.xml"), 3);
    EXPECT_EQ(log->count("Retrying..."), 2u);
}

TEST_F(SpeedtestRun, ABodyCutShortIsAFailedRequest) {
    Fault cut;
    cut.truncate = 40;  // the status line said 200, the body stops early
    server->set_fault("/config.xml", cut, 1);
    auto test = make();
    test->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return test->state() >= State::FetchServers; }, 10s));
    EXPECT_EQ(server->requests("/config.xml"), 2);
    EXPECT_EQ(log->count("Config fetch request failed[200]"), 1u);
}

TEST_F(SpeedtestRun, InvalidConfigurations) {
    struct Row {
        const char* name;
        Fault fault;
    };
    Fault noIsp;
    noIsp.body = "<?xml version=\"1.0\"?><settings><client ip=\"1.2.3.4\"/></settings>";
    Fault broken;
    broken.body = "<settings><client ip=\"1.2.3.4\" isp=";
    // A body that never ends is cut off at the size limit, not read to the end.
    Fault endless;
    endless.endless = true;
    for (const Row& row : {Row{"no isp", noIsp}, Row{"broken", broken}, Row{"endless", endless}}) {
        SCOPED_TRACE(row.name);
        server->clear_faults();
        server->set_fault("/config.xml", row.fault);
        finished = false;
        error.clear();
        auto test = make();
        runToEnd(*test, 15s);
        EXPECT_EQ(error, QStringLiteral("Invalid speedtest configuration"));
    }
    EXPECT_EQ(server->requests("/config.xml"), 3);
}

TEST_F(SpeedtestRun, ServerListsAreRetriedMergedAndFiltered) {
    server->set_fault("/servers.xml", Fault{500}, 3);
    server->update([&](speedtest_standin::Options& o) {
        o.ignore_ids = "4";
        o.lists[1].push_back(server->server("4", "127.0.0.3"));
    });
    auto test = make();
    test->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return test->state() >= State::BufferbloatPreTest; }, 10s));
    EXPECT_EQ(server->requests("/servers.xml"), 3);
    EXPECT_EQ(server->requests("/servers-extra.xml"), 1);
    const auto* result = dynamic_cast<Speedtest::Result*>(test->result());
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->servers.size(), 1);  // the first list was given up, id 4 is ignored
    EXPECT_EQ(result->servers[0].id, QStringLiteral("3"));
    test->stop();
}

TEST_F(SpeedtestRun, TheFirstListWinsForAServerInBoth) {
    server->update([&](speedtest_standin::Options& o) {
        auto again = server->server("2", "127.0.0.3");
        again.name = "Second copy";
        o.lists[1].push_back(again);
        o.lists[0].push_back(server->server("1", "127.0.0.3"));  // twice in one list too
    });
    auto test = make();
    test->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return test->state() >= State::BufferbloatPreTest; }, 10s));
    const auto* result = dynamic_cast<Speedtest::Result*>(test->result());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->servers.size(), 3);
    for (const auto& s : result->servers) {
        EXPECT_NE(s.name, QStringLiteral("Second copy"));
        if (s.id == QStringLiteral("1")) {
            EXPECT_EQ(s.host, QString::fromStdString(host("127.0.0.1")));
        }
    }
    test->stop();
}

TEST_F(SpeedtestRun, NoServerListAtAll) {
    server->set_fault("/servers.xml", Fault{500});
    server->set_fault("/servers-extra.xml", Fault{404});
    auto test = make();
    runToEnd(*test);
    EXPECT_EQ(error, QStringLiteral("No test servers could be retrieved"));
    EXPECT_EQ(server->requests("/servers.xml"), 3);
    EXPECT_EQ(server->requests("/servers-extra.xml"), 3);
}

TEST_F(SpeedtestRun, AHundredServersAreProbedInRoundsOfThirtyAnswers) {
    server->update([&](speedtest_standin::Options& o) {
        o.lists[0].clear();
        o.lists[1].clear();
        for (int i = 0; i < 100; ++i) {
            o.lists[0].push_back(server->server(std::to_string(100 + i), "127.0.0.1", 38.7 + i * 0.01, -9.1));
        }
    });
    server->set_latency_delay(host("127.0.0.1"), 2ms);
    auto test = make();
    test->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return test->state() >= State::BufferbloatPreTest; }, 20s));
    const int probes = server->requests("/probe/latency");
    EXPECT_GE(probes, 4 * 30);
    EXPECT_LE(probes, 4 * 33);
    test->stop();
}

TEST_F(SpeedtestRun, ServersThatDoNotAnswer) {
    struct Row {
        const char* name;
        Fault fault;
    };
    Fault endless;
    endless.endless = true;  // a latency body that never ends is cut off
    for (const Row& row : {Row{"status", Fault{500}}, Row{"endless", endless}}) {
        SCOPED_TRACE(row.name);
        server->clear_faults();
        server->set_fault("/probe/latency", row.fault);
        finished = false;
        error.clear();
        auto test = make();
        runToEnd(*test);
        EXPECT_EQ(error, QStringLiteral("Test servers did not respond"));
    }
}

TEST_F(SpeedtestRun, AnUnresolvableTestServer) {
    lookup->fail(QStringLiteral("127.0.0.2"), QStringLiteral("Host not found"));
    auto test = make();
    runToEnd(*test);
    EXPECT_EQ(error, QStringLiteral("Could not resolve the test server address"));
    EXPECT_EQ(states.back(), State::Done);
}

TEST_F(SpeedtestRun, NoDataTransferred) {
    {
        Fault stall;
        stall.stall = std::chrono::milliseconds(-1);
        server->set_fault("/probe/download", stall);
        auto test = make();
        runToEnd(*test);
        EXPECT_EQ(error, QStringLiteral("No data transferred during the download test"));
    }
    {
        // Uploads go to a port nobody listens on.
        server->clear_faults();
        server->update([&](speedtest_standin::Options& o) {
            for (auto& s : o.lists[0]) s.url = "http://127.0.0.1:1/probe/upload";
            for (auto& s : o.lists[1]) s.url = "http://127.0.0.1:1/probe/upload";
        });
        finished = false;
        error.clear();
        auto test = make(0, 1, false);
        runToEnd(*test);
        EXPECT_EQ(error, QStringLiteral("No data transferred during the upload test"));
        EXPECT_GE(log->count("Upload stream closed[0]"), 3u);
    }
}

// Upload requests that keep failing once data went through end the upload
// early with what it measured, marked partial, and the run still succeeds.
TEST_F(SpeedtestRun, AnUploadThatKeepsFailingEndsWithPartialFigures) {
    server->update([](speedtest_standin::Options& o) { o.upload_answer_after = 256u << 10; });
    auto test = make(0, 5, false);
    QObject::connect(test.get(), &Speedtest::stateChanged, [this](State s) {
        if (s != State::UploadTest) {
            return;
        }
        QTimer::singleShot(400ms, [this] {
            Fault refused;
            refused.status = 500;
            server->set_fault("/probe/upload", refused);
        });
    });
    const auto started = std::chrono::steady_clock::now();
    runToEnd(*test);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(log->count("Upload finished with error, results may be partial"), 1u);
    EXPECT_TRUE(json.value("uploadPartial").toBool());
    EXPECT_GT(json.value("uploadVolume").toDouble(), 0.0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << "before the upload window's end";
}

// On a fast link every stream carries far more than a second's worth; the
// streams live until their phase ends them, none is counted as failed, and
// the volume the client reports is no more than the server took in (give
// or take what the server's socket buffers still held).
TEST_F(SpeedtestRun, AFastUploadEndsItsStreamsWithoutFailures) {
    auto test = make(1, 3, false);
    runToEnd(*test);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(log->count("Upload stream closed"), 0u);
    EXPECT_FALSE(json.value("uploadPartial").toBool());
    const double volume_mb = json.value("uploadVolume").toDouble();
    EXPECT_GT(volume_mb, 0.0);
    EXPECT_LE(volume_mb * 1024 * 1024, static_cast<double>(server->upload_bytes() + (32u << 20)));
}

// An upload phase ends by resetting the connections that still hold data,
// then lets go of its streams. A reset stream's own error is on its way
// from the network thread by then; Qt takes one error per reply and warns
// of a second, which an abort of the stream would be.
TEST_F(SpeedtestRun, StreamsEndedWithTheirPhaseGetNoSecondError) {
    test::QtWarningCount warnings;
    for (int run = 0; run < 3; ++run) {
        finished = false;
        auto test = make(1, 2, false);
        runToEnd(*test);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    EXPECT_EQ(warnings.count(), 0);
}

TEST_F(SpeedtestRun, APreTestWithoutElapsedTime) {
    const auto frozen = std::chrono::steady_clock::now();
    for (const bool download : {true, false}) {
        finished = false;
        error.clear();
        auto test = make(download ? 1 : 0, 1, false);
        test->setClock([frozen] { return frozen; });
        runToEnd(*test);
        EXPECT_EQ(error, download ? QStringLiteral("The download pre-test failed")
                                  : QStringLiteral("The upload pre-test failed"));
    }
}

TEST_F(SpeedtestRun, StoppingDuringTheDownloadEndsAtOnce) {
    auto test = make(5, 5, true);
    test->start();
    ASSERT_TRUE(corvane_test::run_until([&] { return test->state() == State::DownloadTest; }, 20s));
    corvane_test::run_for(300ms);
    test->stop();
    EXPECT_EQ(test->state(), State::Done);
    ASSERT_TRUE(finished);
    EXPECT_EQ(json.value("downloadSpeed").toDouble(), 0.0);
    EXPECT_TRUE(json.value("downloadSamples").toArray().isEmpty());
    EXPECT_GT(json.value("downloadVolume").toDouble(), 0.0);  // the pre-test's bytes
    EXPECT_FALSE(json.contains("bufferbloat"));
    // The latency probes end with the test, although the last one's answer
    // may still come.
    corvane_test::run_for(300ms);
    const int connections = server->connections();
    corvane_test::run_for(600ms);
    EXPECT_EQ(server->connections(), connections);
}

}  // namespace
}  // namespace corvane
