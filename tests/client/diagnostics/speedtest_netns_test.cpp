// The speed test over a shaped path, compared in the same run with iperf3
// (throughput) and with fping probing alongside it (latency under load):
// r1 limits both directions with tbf, with a deeper queue for the download
// than for the upload, so that each window's latency is its own; r2 holds
// everything coming back from the far end 20 ms (the base delay), and the
// stand-in plays the service and its test server at the far end. The
// machine's TCP settings are left as users have them. The figures against
// iperf3 to 5 % are bench/diagnostics/speedtest_bench's; here the bounds
// leave room for a busy machine.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "client/diagnostics/speedtest.h"
#include "tests/client/diagnostics/netns_tools.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/client/diagnostics/standin_endpoints.h"
#include "tests/client/network/network_test_support.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/standins/speedtest/speedtest_server.h"

namespace corvane {
namespace {

using diagnostics_test::Fping;
using diagnostics_test::FpingSample;
using diagnostics_test::NetnsWorld;
using diagnostics_test::Shaping;
using diagnostics_test::standinEndpoints;
using State = Speedtest::State;
using namespace std::chrono_literals;

constexpr int kIperfPort = 5201;

// A link: its rate both ways and tbf's bound on a packet's wait each way.
struct Link {
    int mbit;
    const char* downQueue;
    const char* upQueue;
};

std::string linkName(const ::testing::TestParamInfo<Link>& info) {
    return std::to_string(info.param.mbit) + "Mbit";
}

const QString kBase = QStringLiteral("http://10.80.0.1:80");

double seconds_now() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

class SpeedtestNetnsBase : public ::testing::Test {
protected:
    void SetUp() override {
        world = NetnsWorld::get();
        if (world == nullptr) {
            GTEST_SKIP() << NetnsWorld::skipReason();
        }
        if (!corvane_test::iperf3_usable() || !corvane_test::have_tool("fping") || !corvane_test::have_tool("tc")) {
            GTEST_SKIP() << "needs iperf3, fping and tc";
        }
        speedtest_standin::Options options;
        options.addresses = {NetnsWorld::kSpeedtest};
        options.port = 80;
        server = world->inNet([&] { return std::make_unique<speedtest_standin::SpeedtestServer>(options); });
        server->update([&](speedtest_standin::Options& o) { o.lists[0] = {server->server("77", NetnsWorld::kSpeedtest)}; });
        iperf = std::make_unique<corvane_test::Iperf3Server>(world->chain->net, NetnsWorld::kSpeedtest, kIperfPort);
        ASSERT_TRUE(iperf->wait_listening());
        delayer = std::make_unique<corvane_test::NfqDelayer>(world->chain->routers[1], 7700, 20ms);
        ASSERT_TRUE(delayer->ok()) << delayer->error();
        auto rule = delayer->rule("-A", "b0");
        rule.insert(rule.begin(), "iptables");
        ASSERT_EQ(corvane_test::in_ns(world->chain->routers[1], rule), 0);
        delayRule = rule;
    }
    void TearDown() override {
        if (world == nullptr) {
            return;
        }
        if (!delayRule.empty()) {
            for (auto& word : delayRule) {
                if (word == "-A") word = "-D";
            }
            corvane_test::in_ns(world->chain->routers[1], delayRule);
        }
    }

    double iperf3(bool download) {
        corvane_test::Iperf3Run run;
        run.ns = world->chain->cli;
        run.server = NetnsWorld::kSpeedtest;
        run.port = kIperfPort;
        run.seconds = 6;
        run.omit = 1;
        run.reverse = download;
        const auto result = corvane_test::run_iperf3(run);
        EXPECT_TRUE(result.ok) << result.error;
        return result.bits_per_second / 1e6;
    }

    NetnsWorld* world = nullptr;
    std::unique_ptr<speedtest_standin::SpeedtestServer> server;
    std::unique_ptr<corvane_test::Iperf3Server> iperf;
    std::unique_ptr<corvane_test::NfqDelayer> delayer;
    std::vector<std::string> delayRule;
};

class SpeedtestNetns : public SpeedtestNetnsBase, public ::testing::WithParamInterface<Link> {
protected:
    std::optional<std::vector<std::string>> compareOnce(int mbit);
};
class SpeedtestDeepQueue : public SpeedtestNetnsBase {};

// The latency figures the way the test makes them from its own probes,
// made from fping's answers in the same windows, each its own.
// The spreads are the standard deviations of fping's answers in the loaded
// windows.
struct Figures {
    int noload = 0, download = 0, upload = 0;
    double downloadSpread = 0, uploadSpread = 0;
};

Figures fromFping(const std::vector<FpingSample>& samples, const std::map<State, double>& at) {
    Figures f;
    auto window = [&](double from, double to, double* spread) {
        QList<int> series;
        double sum = 0, squares = 0;
        for (const auto& s : samples) {
            if (s.at >= from && s.at < to) {
                series.append(static_cast<int>(s.ms));
                sum += s.ms;
                squares += s.ms * s.ms;
            }
        }
        if (spread != nullptr && series.size() > 1) {
            const double n = series.size();
            *spread = std::sqrt(std::max(0.0, (squares - sum * sum / n) / (n - 1)));
        }
        return static_cast<int>(Speedtest::trimmedMean(series, 0.8f, 0, 0));
    };
    f.noload = window(at.at(State::BufferbloatPreTest), at.at(State::DownloadPreTest), nullptr);
    f.download = window(at.at(State::DownloadTest), at.at(State::UploadPreTest), &f.downloadSpread);
    f.upload = window(at.at(State::UploadTest), at.at(State::Done), &f.uploadSpread);
    return f;
}

// One run of the speed test against iperf3 and fping: what disagrees, or
// nothing. A run that could not be made at all fails the test at once.
std::optional<std::vector<std::string>> SpeedtestNetns::compareOnce(int mbit) {
    const double iperfDown = iperf3(true);
    const double iperfUp = iperf3(false);

    Speedtest test(6, 6, true);
    test.setEndpoints(standinEndpoints(kBase));
    std::map<State, double> at;
    QObject::connect(&test, &Speedtest::stateChanged, [&](State s) { at[s] = seconds_now(); });
    QJsonObject json;
    QString error;
    bool done = false;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& text) { error = text; });
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        done = true;
        json = r != nullptr ? r->toJson() : QJsonObject();
    });
    Fping fping(NetnsWorld::kSpeedtest);
    if (!fping.running()) {
        ADD_FAILURE() << "fping did not start";
        return std::nullopt;
    }
    test.start();
    if (!corvane_test::run_until([&] { return done; }, 90s) || json.isEmpty()) {
        ADD_FAILURE() << "no result: " << error.toStdString();
        return std::nullopt;
    }
    const Figures theirs = fromFping(fping.samples(), at);
    const QJsonObject bloat = json.value("bufferbloat").toObject();
    const double ourDown = json.value("downloadSpeed").toDouble();
    const double ourUp = json.value("uploadSpeed").toDouble();
    const QString grade = bloat.value("grade").toString();
    const int noload = bloat.value("noloadRtt").toInt();
    const int downloadRtt = bloat.value("downloadRtt").toInt();
    const int uploadRtt = bloat.value("uploadRtt").toInt();
    std::printf("[ figures  ] %d Mbit/s: download %.2f vs iperf3 %.2f, upload %.2f vs iperf3 %.2f; latency "
                "%d/%d/%d ms vs fping %d/%d/%d (sd %.1f/%.1f), grade %s vs %s\n",
                mbit, ourDown, iperfDown, ourUp, iperfUp, noload, downloadRtt, uploadRtt, theirs.noload,
                theirs.download, theirs.upload, theirs.downloadSpread, theirs.uploadSpread,
                grade.toStdString().c_str(),
                Speedtest::bufferbloatGrade(theirs.noload, theirs.download, theirs.upload).toStdString().c_str());

    std::vector<std::string> faults;
    const auto check = [&](bool holds, const std::string& what) {
        if (!holds) {
            faults.push_back(what);
        }
    };
    check(std::abs(ourDown - iperfDown) <= 0.1 * iperfDown, "download not within 10 % of iperf3's");
    check(std::abs(ourUp - iperfUp) <= 0.1 * iperfUp, "upload not within 10 % of iperf3's");
    // Each window's latency is its own: a fifth of fping's figure apart at
    // most, plus what a busy machine adds to our wake-ups (fping's kernel
    // timestamps are spared them), bounded by the answers' spread in that
    // window. An upload window that also took the baseline's and the
    // download's probes reads far beyond that where the queues differ.
    check(std::abs(downloadRtt - theirs.download) <= 0.2 * theirs.download + theirs.downloadSpread,
          "download latency not within a fifth and fping's spread of fping's");
    check(std::abs(uploadRtt - theirs.upload) <= 0.2 * theirs.upload + theirs.uploadSpread,
          "upload latency not within a fifth and fping's spread of fping's");
    // The grade is fping's, or the next one where fping's increase lies
    // within our wake-ups of a grade's bound (5 ms at least: the baseline
    // reads a few ms above fping's on a busy machine, which moves the
    // increase by as much).
    const int slack = std::max(5, std::abs(noload - theirs.noload));
    std::set<QString> grades;
    for (const int shift : {-slack, 0, slack}) {
        grades.insert(Speedtest::bufferbloatGrade(theirs.noload, theirs.download + shift, theirs.upload + shift));
    }
    check(grades.count(grade) == 1, "grade not fping's");
    // The base delay is there without load.
    check(noload >= 19, "no base delay without load");
    return faults;
}

// The rig's own parts (the delaying queue, iperf3, fping) share the machine
// with the test: on a busy one a stall of theirs now and then moves one
// figure of one run. A fault of ours shows in every run, so a run that
// disagrees is made once more, and the test fails when that one disagrees
// too.
TEST_P(SpeedtestNetns, AgreesWithIperf3AndFping) {
    const int mbit = GetParam().mbit;
    const std::string rate = std::to_string(mbit) + "mbit";
    Shaping down(world->chain->routers[0], "a0", rate, GetParam().downQueue);
    Shaping up(world->chain->routers[0], "b0", rate, GetParam().upQueue);
    ASSERT_TRUE(down.ok() && up.ok());

    auto faults = compareOnce(mbit);
    ASSERT_TRUE(faults.has_value());
    if (!faults->empty()) {
        for (const auto& fault : *faults) {
            std::printf("[ again    ] first run: %s\n", fault.c_str());
        }
        faults = compareOnce(mbit);
        ASSERT_TRUE(faults.has_value());
    }
    for (const auto& fault : *faults) {
        ADD_FAILURE() << fault;
    }
}

// Probes answered after a stop must not start new ones. Under load a probe
// is in flight more than half of the time, so a few stops catch one.
TEST_P(SpeedtestNetns, NoProbesAfterAStop) {
    const int mbit = GetParam().mbit;
    const std::string rate = std::to_string(mbit) + "mbit";
    Shaping down(world->chain->routers[0], "a0", rate, GetParam().downQueue);
    Shaping up(world->chain->routers[0], "b0", rate, GetParam().upQueue);
    ASSERT_TRUE(down.ok() && up.ok());
    for (int attempt = 0; attempt < 3; ++attempt) {
        Speedtest test(5, 5, true);
        test.setEndpoints(standinEndpoints(kBase));
        Speedtest::Timing t;
        t.baselineMs = 500;
        test.setTiming(t);
        test.start();
        ASSERT_TRUE(corvane_test::run_until([&] { return test.state() == State::DownloadTest; }, 30s));
        corvane_test::run_for(std::chrono::milliseconds(700 + 70 * attempt));
        test.stop();
        corvane_test::run_for(500ms);
        const int connections = server->connections();
        corvane_test::run_for(1000ms);
        EXPECT_EQ(server->connections(), connections) << "attempt " << attempt;
    }
}

// An upload queue deeper than the probes' timeout (500 ms): under the
// upload the probes time out. Each counts as at least the timeout, so the
// grade falls to F as fping's figures give it; left out, the few that got
// through graded D.
TEST_F(SpeedtestDeepQueue, GradesF) {
    Shaping down(world->chain->routers[0], "a0", "2mbit", "50ms");
    Shaping up(world->chain->routers[0], "b0", "2mbit", "1000ms");
    ASSERT_TRUE(down.ok() && up.ok());
    Speedtest test(4, 6, true);
    test.setEndpoints(standinEndpoints(kBase));
    Speedtest::Timing timing;
    timing.baselineMs = 2000;
    test.setTiming(timing);
    // How soon TCP fills a second of queue varies from run to run: during
    // the upload test datagrams beyond the link's rate keep it full.
    std::thread flood;
    std::map<State, double> at;
    QObject::connect(&test, &Speedtest::stateChanged, [&](State s) {
        at[s] = seconds_now();
        if (s == State::UploadTest) {
            flood = std::thread([ns = world->chain->cli] {
                corvane_test::Iperf3Run run;
                run.ns = ns;
                run.server = NetnsWorld::kSpeedtest;
                run.port = kIperfPort;
                run.seconds = 6;
                run.omit = 0;
                run.udp = true;
                run.bitrate = "3M";
                corvane_test::run_iperf3(run);
            });
        }
    });
    QJsonObject json;
    QString error;
    bool done = false;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& text) { error = text; });
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        done = true;
        json = r != nullptr ? r->toJson() : QJsonObject();
    });
    Fping fping(NetnsWorld::kSpeedtest);
    ASSERT_TRUE(fping.running());
    test.start();
    const bool finished = corvane_test::run_until([&] { return done; }, 90s);
    if (flood.joinable()) {
        flood.join();
    }
    ASSERT_TRUE(finished);
    ASSERT_FALSE(json.isEmpty()) << error.toStdString();
    const Figures theirs = fromFping(fping.samples(), at);
    const QJsonObject bloat = json.value("bufferbloat").toObject();
    std::printf("[ figures  ] 2 Mbit/s, 1 s upload queue: latency %d/%d/%d ms vs fping %d/%d/%d, grade %s vs %s\n",
                bloat.value("noloadRtt").toInt(), bloat.value("downloadRtt").toInt(), bloat.value("uploadRtt").toInt(),
                theirs.noload, theirs.download, theirs.upload, bloat.value("grade").toString().toStdString().c_str(),
                Speedtest::bufferbloatGrade(theirs.noload, theirs.download, theirs.upload).toStdString().c_str());
    // fping saw the queue fill past the timeout; the grade is F
    // (an increase of 400 ms or more) for both.
    ASSERT_GT(theirs.upload, 500);
    EXPECT_EQ(bloat.value("grade").toString(), QStringLiteral("F"));
    EXPECT_EQ(Speedtest::bufferbloatGrade(theirs.noload, theirs.download, theirs.upload), QStringLiteral("F"));
}

INSTANTIATE_TEST_SUITE_P(Rates, SpeedtestNetns,
                         ::testing::Values(Link{5, "150ms", "40ms"}, Link{20, "150ms", "40ms"},
                                           Link{50, "150ms", "40ms"}),
                         linkName);

}  // namespace
}  // namespace corvane
