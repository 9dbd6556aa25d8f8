// The speed test over a shaped path, judged against what the test set up:
// r1 limits both directions with tbf at the link's rate, with a queue of
// its own each way; r2 holds everything coming back from the far end 20 ms
// (the base delay, changed per window where a test says so), and the
// stand-in plays the service and its test server at the far end, counting
// the upload bytes it read. The machine's
// TCP settings are left as users have them. The figures beside iperf3 and
// fping are bench/diagnostics/speedtest_bench's; here nothing that shares
// the CPU with the test is a yardstick.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/diagnostics/speedtest.h"
#include "tests/client/diagnostics/netns_tools.h"
#include "tests/client/diagnostics/netns_world.h"
#include "tests/client/diagnostics/standin_endpoints.h"
#include "tests/client/network/network_test_support.h"
#include "tests/client/routes/routes_log.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/standins/speedtest/speedtest_server.h"
#include "tests/time_scale.h"

namespace corvane {
namespace {

using diagnostics_test::NetnsWorld;
using diagnostics_test::Shaping;
using diagnostics_test::standinEndpoints;
using State = Speedtest::State;
using namespace std::chrono_literals;

constexpr int kIperfPort = 5201;
constexpr int kBaseDelayMs = 20;
// tbf's bucket on every link (Shaping): a queue of `latency` holds the
// bucket's bytes on top of the link's rate times the latency.
constexpr double kBurstBytes = 32 * 1024;
// The share of a full frame that is TCP payload (1448 of 1514 bytes with
// timestamps): tbf counts frames, the speed test payload.
constexpr double kPayloadShare = 1448.0 / 1514.0;

// A link: its rate both ways and tbf's bound on a packet's wait each way.
struct Link {
    int mbit;
    int downQueueMs;
    int upQueueMs;

    // The longest a packet waits in the queue of `queueMs`, bucket included.
    double waitMs(int queueMs) const { return queueMs + kBurstBytes * 8 / (mbit * 1000.0); }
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
        if (!corvane_test::netns_usable() || !corvane_test::have_tool("tc") || !corvane_test::have_tool("iptables")) {
            GTEST_SKIP() << "needs tc and iptables";
        }
        speedtest_standin::Options options;
        options.addresses = {NetnsWorld::kSpeedtest};
        options.port = 80;
        server = world->inNet([&] { return std::make_unique<speedtest_standin::SpeedtestServer>(options); });
        server->update([&](speedtest_standin::Options& o) { o.lists[0] = {server->server("77", NetnsWorld::kSpeedtest)}; });
        delayer = std::make_unique<corvane_test::NfqDelayer>(world->chain->routers[1], 7700,
                                                             std::chrono::milliseconds(kBaseDelayMs));
        ASSERT_TRUE(delayer->ok()) << delayer->error();
        queueThrough(*delayer, "b0");
    }
    void TearDown() override {
        if (world == nullptr) {
            return;
        }
        for (auto& rule : queueRules) {
            for (auto& word : rule) {
                if (word == "-A") word = "-D";
            }
            corvane_test::in_ns(world->chain->routers[1], rule);
        }
    }

    // Sends what arrives at r2 on `interface` through `queue` until the
    // test ends.
    void queueThrough(const corvane_test::NfqDelayer& queue, const std::string& interface) {
        auto rule = queue.rule("-A", interface);
        rule.insert(rule.begin(), "iptables");
        ASSERT_EQ(corvane_test::in_ns(world->chain->routers[1], rule), 0);
        queueRules.push_back(rule);
    }

public:
    // One run of the speed test: its result, when each phase began with the
    // upload bytes the far end had read by then, and the client's log.
    struct Run {
        QJsonObject json;
        QString error;
        std::map<State, double> at;
        std::map<State, std::uint64_t> uploaded;
        std::vector<std::string> log;
    };

protected:
    Run runSpeedtest(int downloadSeconds, int uploadSeconds, const std::function<void(State)>& onState = {},
                     const std::optional<Speedtest::Timing>& timing = {}) {
        auto log = routes_test::LogLines::install();
        Run run;
        Speedtest test(downloadSeconds, uploadSeconds, true);
        test.setEndpoints(standinEndpoints(kBase));
        if (timing) {
            test.setTiming(*timing);
        }
        QObject::connect(&test, &Speedtest::stateChanged, [&](State s) {
            run.at[s] = seconds_now();
            run.uploaded[s] = server->upload_bytes();
            if (onState) {
                onState(s);
            }
        });
        bool done = false;
        QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& text) { run.error = text; });
        QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
            done = true;
            run.json = r != nullptr ? r->toJson() : QJsonObject();
        });
        test.start();
        if (!corvane_test::run_until([&] { return done; }, 90s) && run.error.isEmpty()) {
            run.error = QStringLiteral("no result in 90 s");
        }
        run.log = log->snapshot();
        return run;
    }

    // What the far end read of a speed test's upload over the path as it
    // is, in Mbit/s (0 when the upload did not run).
    double unshapedUpload();

    void shape(const Link& link) {
        const std::string rate = std::to_string(link.mbit) + "mbit";
        down = std::make_unique<Shaping>(world->chain->routers[0], "a0", rate, std::to_string(link.downQueueMs) + "ms");
        up = std::make_unique<Shaping>(world->chain->routers[0], "b0", rate, std::to_string(link.upQueueMs) + "ms");
        ASSERT_TRUE(down->ok() && up->ok());
    }

    NetnsWorld* world = nullptr;
    std::unique_ptr<speedtest_standin::SpeedtestServer> server;
    std::unique_ptr<corvane_test::NfqDelayer> delayer;  // r2, from the far end
    std::vector<std::vector<std::string>> queueRules;
    std::unique_ptr<Shaping> down, up;
};

class SpeedtestNetns : public SpeedtestNetnsBase, public ::testing::WithParamInterface<Link> {};
class SpeedtestDeepQueue : public SpeedtestNetnsBase {};
class SpeedtestLossyPath : public SpeedtestNetnsBase {};
class SpeedtestWindows : public SpeedtestNetnsBase {};

std::string listed(const QJsonArray& values) {
    std::string text;
    for (const auto& v : values) {
        char figure[16];
        std::snprintf(figure, sizeof figure, "%s%.2f", text.empty() ? "" : " ", v.toDouble());
        text += figure;
    }
    return text;
}

// Rates and latencies within what a busy machine does to the run: two
// busy loops on the test's two cores leave the speed test within these,
// while a lost window, a stalled body, a second lost to a dropped SYN or a
// window's latency taken from another window's probes falls outside them.
constexpr double kLowestShareOfTheLink = 0.85;  // of the payload the link carries
constexpr double kHighestShareOfTheLink = 1.03;
constexpr double kFarEndTolerance = 0.1;
constexpr int kWakeUpsMs = 40;  // what our late wake-ups add to the slowest fifth of the probes

// The upload's rate and what the far end read in one run.
struct Upload {
    double ours = 0, farEnd = 0;
};

Upload uploadOf(const SpeedtestNetnsBase::Run& run) {
    Upload u;
    u.ours = run.json.value("uploadSpeed").toDouble();
    // What the far end read during the upload test, over its time.
    const double seconds = run.at.at(State::Done) - run.at.at(State::UploadTest);
    u.farEnd = static_cast<double>(run.uploaded.at(State::Done) - run.uploaded.at(State::UploadTest)) * 8 / 1e6 / seconds;
    return u;
}

double SpeedtestNetnsBase::unshapedUpload() {
    const Run run = runSpeedtest(0, 3);
    const bool complete = run.at.count(State::UploadTest) == 1 && run.at.count(State::Done) == 1;
    // A run that did not end fails the case rather than reading as a slow machine's skip.
    EXPECT_TRUE(complete) << "the speed test without the link did not complete";
    return complete ? uploadOf(run).farEnd : 0;
}

// The number after `label` in the first line from `from` on that holds it,
// and the line's place (-1 for either when none does).
std::pair<double, int> figureAfter(const std::vector<std::string>& log, const std::string& label, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(log.size()); ++i) {
        if (const auto at = log[i].find(label); at != std::string::npos) {
            return {std::strtod(log[i].c_str() + at + label.size(), nullptr), i};
        }
    }
    return {-1, -1};
}

// What the speed test counted of the download over its window, in Mbit/s,
// by its own account: the bytes it counted (its raw speed times the time
// since the first of them came) over the window as the test saw it begin
// and end. Unlike its samples' mean, it holds when the machine runs the
// sampling late: a sample a millisecond long that takes a held burst reads
// a hundred times the link.
double downloadCounted(const SpeedtestNetnsBase::Run& run) {
    const auto [raw, rawAt] = figureAfter(run.log, "Raw test speed: ");
    const int result = figureAfter(run.log, "Download test result:").second;
    const auto [duration, durationAt] = figureAfter(run.log, "  duration: ", result);
    const double windowMs = (run.at.at(State::UploadPreTest) - run.at.at(State::DownloadTest)) * 1000;
    if (rawAt < 0 || result < rawAt || durationAt < result || windowMs <= 0) {
        return 0;
    }
    return raw * (duration + 1) / windowMs;
}

void printRun(const SpeedtestNetnsBase::Run& run, const Link& link) {
    const QJsonObject bloat = run.json.value("bufferbloat").toObject();
    const Upload up = uploadOf(run);
    std::printf("[ figures  ] %d Mbit/s (payload %.2f): download %.2f (counted %.2f, %.2f from its first byte), "
                "upload %.2f, far end read %.2f; latency %d/%d/%d ms, grade %s\n"
                "[ samples  ] download %s\n[ samples  ] upload %s\n",
                link.mbit, link.mbit * kPayloadShare, run.json.value("downloadSpeed").toDouble(), downloadCounted(run),
                figureAfter(run.log, "Raw test speed: ").first, up.ours, up.farEnd,
                bloat.value("noloadRtt").toInt(), bloat.value("downloadRtt").toInt(), bloat.value("uploadRtt").toInt(),
                bloat.value("grade").toString().toStdString().c_str(),
                listed(run.json.value("downloadSamples").toArray()).c_str(),
                listed(run.json.value("uploadSamples").toArray()).c_str());
    for (const auto& line : run.log) {
        if (line.find("Upload streams") != std::string::npos || line.find("Download streams") != std::string::npos) {
            std::printf("[ streams  ] %s\n", line.c_str());
        }
    }
}

TEST_P(SpeedtestNetns, MeasuresTheLinkItRunsOver) {
    const Link link = GetParam();
    // An emulated machine (a time scale above 1) carries no more than some
    // 20 Mbit/s of the test's transfers: a faster link cannot be judged there.
    const bool emulated = corvane_tests::time_scale() > 1.0;
    if (emulated && link.mbit > 20) {
        GTEST_SKIP() << "an emulated machine carries less than " << link.mbit << " Mbit/s";
    }
    const double payload = link.mbit * kPayloadShare;
    // A starved one uploads in bursts between stalls, slowest of the two
    // ways (without the link 2 to 22 Mbit/s beside two busy loops per host
    // core, 50 to 80 on an idle host), and then neither the rates nor the
    // latencies are the link's: there the link is judged only where the
    // speed test uploaded twice its rate without it, before and after.
    const double before = emulated ? unshapedUpload() : 0;
    shape(link);
    const auto complete = [](const Run& run) {
        return !run.json.isEmpty() && run.at.count(State::UploadTest) == 1 && run.at.count(State::Done) == 1;
    };

    const Run run = runSpeedtest(6, 6);
    if (emulated) {
        down.reset();
        up.reset();
        const double after = unshapedUpload();
        std::printf("[ figures  ] without the link the upload carried %.2f Mbit/s before, %.2f after\n", before,
                    after);
        if (std::min(before, after) < 2 * payload) {
            if (complete(run)) {
                printRun(run, link);
            }
            char reason[160];
            std::snprintf(reason, sizeof reason,
                          "the emulated machine uploaded %.2f and %.2f Mbit/s without the link, before and after; "
                          "the link needs %.2f",
                          before, after, 2 * payload);
            GTEST_SKIP() << reason;
        }
    }
    ASSERT_TRUE(complete(run)) << run.error.toStdString();
    printRun(run, link);

    // The transfers' own account of themselves, for a run that fails.
    std::string transfers;
    for (const auto& line : run.log) {
        if (line.find("pload") != std::string::npos || line.find("ownload") != std::string::npos) {
            transfers += "\n  " + line;
        }
    }
    SCOPED_TRACE(transfers);
    const QJsonObject bloat = run.json.value("bufferbloat").toObject();
    const double ourDown = run.json.value("downloadSpeed").toDouble();
    const QJsonArray downSamples = run.json.value("downloadSamples").toArray();
    const Upload up = uploadOf(run);
    const QString grade = bloat.value("grade").toString();
    const int noload = bloat.value("noloadRtt").toInt();
    const int downloadRtt = bloat.value("downloadRtt").toInt();
    const int uploadRtt = bloat.value("uploadRtt").toInt();

    // The rates are the link's: tbf lets through no more than its rate, and
    // the speed test keeps it busy. The download is judged by what it
    // counted over its whole window (downloadCounted), which a lost second,
    // a stalled body or a window cut short lowers and a byte counted twice
    // raises. Its figure, the trimmed mean of its samples, follows the link
    // only while the bytes come in evenly: a stream recovering a loss
    // behind the download's deep queue holds back a fifth of a second of
    // its data and hands it over at once, and a busy machine that runs the
    // client late does the same to every stream, so that the five highest
    // samples it leaves out carried much of the window (beside two busy
    // loops per core 90% of the link with 96% of it counted). So the figure
    // is judged against the samples it came from, and against the link
    // only from above and where the sampling keeps time: an emulated
    // machine's late ticks make samples a millisecond long out of held
    // bursts, more than the five it leaves out.
    const double downCounted = downloadCounted(run);
    EXPECT_GE(downCounted, kLowestShareOfTheLink * payload) << "download counted below the link's rate";
    EXPECT_LE(downCounted, kHighestShareOfTheLink * link.mbit) << "download counted above the link's rate";
    QList<float> samples;
    for (const auto& v : downSamples) {
        samples.append(static_cast<float>(v.toDouble()));
    }
    EXPECT_NEAR(ourDown, Speedtest::trimmedMean(samples, 0.1f, 5, 0), 0.01) << "download figure not its samples' figure";
    if (!emulated) {
        EXPECT_LE(ourDown, kHighestShareOfTheLink * link.mbit) << "download above the link's rate";
    }
    EXPECT_GE(up.ours, kLowestShareOfTheLink * payload) << "upload below the link's rate";
    EXPECT_LE(up.ours, kHighestShareOfTheLink * link.mbit) << "upload above the link's rate";
    // The upload counts what reached the far end, not what the body handed
    // out (the socket buffers hold seconds of a slow link).
    EXPECT_NEAR(up.ours, up.farEnd, kFarEndTolerance * up.farEnd) << "upload not what the far end read";

    // Without load the base delay; under load at most the queue of that
    // direction: a probe's SYN waits in the upload's queue, its answer in
    // the download's.
    const double downWait = link.waitMs(link.downQueueMs);
    const double upWait = link.waitMs(link.upQueueMs);
    EXPECT_GE(noload, kBaseDelayMs);
    EXPECT_LE(noload, kBaseDelayMs + kWakeUpsMs);
    EXPECT_GE(downloadRtt, kBaseDelayMs);
    EXPECT_LE(downloadRtt, kBaseDelayMs + downWait + kWakeUpsMs) << "beyond the download's queue (" << downWait << " ms)";
    EXPECT_GE(uploadRtt, kBaseDelayMs);
    EXPECT_LE(uploadRtt, kBaseDelayMs + upWait + kWakeUpsMs) << "beyond the upload's queue (" << upWait << " ms)";
    EXPECT_EQ(grade, Speedtest::bufferbloatGrade(noload, downloadRtt, uploadRtt));
}

// Each window's latency comes from its own probes: the far end's answers
// are held 20 ms without load, 300 ms through the download's window and
// 100 ms through the upload's (each set in the pre-test before, so that no
// answer of the window before is still held), on a link whose queues add
// at most 92 ms. An upload window that also took the download's probes
// reads 300 ms and more. Each window is judged against the holds of the
// others, which lie 80 ms and more apart, never against what late
// wake-ups add on a busy machine: a window that took another's probes
// reaches that window's hold, and a window of its own stays below it.
TEST_F(SpeedtestWindows, TakeTheirOwnProbes) {
    const Link link{5, 40, 40};
    shape(link);
    constexpr int kDownloadDelayMs = 300, kUploadDelayMs = 100;
    const Run run = runSpeedtest(4, 4, [&](State s) {
        if (s == State::DownloadPreTest) {
            delayer->set_delay(std::chrono::milliseconds(kDownloadDelayMs));
        } else if (s == State::UploadPreTest) {
            delayer->set_delay(std::chrono::milliseconds(kUploadDelayMs));
        }
    });
    ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
    const QJsonObject bloat = run.json.value("bufferbloat").toObject();
    const int noload = bloat.value("noloadRtt").toInt();
    const int downloadRtt = bloat.value("downloadRtt").toInt();
    const int uploadRtt = bloat.value("uploadRtt").toInt();
    std::printf("[ figures  ] held 20/%d/%d ms: latency %d/%d/%d ms, grade %s\n", kDownloadDelayMs, kUploadDelayMs,
                noload, downloadRtt, uploadRtt, bloat.value("grade").toString().toStdString().c_str());
    EXPECT_GE(noload, kBaseDelayMs);
    EXPECT_LT(noload, kUploadDelayMs) << "the window without load took probes under load";
    EXPECT_GE(uploadRtt, kUploadDelayMs);
    EXPECT_LT(uploadRtt, kDownloadDelayMs) << "the upload's window took the download's probes";
    EXPECT_GE(downloadRtt, kDownloadDelayMs);
    // A probe that times out counts as the timeout, and nothing beyond it.
    EXPECT_LE(downloadRtt, Speedtest::Timing{}.probeTimeoutMs);
}

// Probes answered after a stop must not start new ones. Under load a probe
// is in flight more than half of the time, so a few stops catch one.
TEST_P(SpeedtestNetns, NoProbesAfterAStop) {
    shape(GetParam());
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

// An upload queue deeper than the probes' timeout (500 ms), kept full by
// datagrams beyond the link's rate: under the upload the probes time out.
// Each counts as at least the timeout, so the grade falls to F (an
// increase of 400 ms or more); left out, the few that got through graded D.
TEST_F(SpeedtestDeepQueue, GradesF) {
    if (!corvane_test::iperf3_usable()) {
        GTEST_SKIP() << "needs iperf3 for the datagrams";
    }
    Shaping down(world->chain->routers[0], "a0", "2mbit", "50ms");
    Shaping up(world->chain->routers[0], "b0", "2mbit", "1000ms");
    ASSERT_TRUE(down.ok() && up.ok());
    corvane_test::Iperf3Server sink(world->chain->net, NetnsWorld::kSpeedtest, kIperfPort);
    ASSERT_TRUE(sink.wait_listening());
    Speedtest::Timing timing;
    timing.baselineMs = 2000;
    // How soon TCP fills a second of queue varies from run to run: during
    // the upload test datagrams at 1.5 times the link's rate keep it full.
    std::thread flood;
    const Run run = runSpeedtest(
        4, 6,
        [&](State s) {
            if (s == State::UploadTest) {
                flood = std::thread([ns = world->chain->cli] {
                    corvane_test::Iperf3Run datagrams;
                    datagrams.ns = ns;
                    datagrams.server = NetnsWorld::kSpeedtest;
                    datagrams.port = kIperfPort;
                    datagrams.seconds = 6;
                    datagrams.omit = 0;
                    datagrams.udp = true;
                    datagrams.bitrate = "3M";
                    corvane_test::run_iperf3(datagrams);
                });
            }
        },
        timing);
    if (flood.joinable()) {
        flood.join();
    }
    ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
    const QJsonObject bloat = run.json.value("bufferbloat").toObject();
    std::printf("[ figures  ] 2 Mbit/s, 1 s upload queue: latency %d/%d/%d ms, grade %s\n",
                bloat.value("noloadRtt").toInt(), bloat.value("downloadRtt").toInt(), bloat.value("uploadRtt").toInt(),
                bloat.value("grade").toString().toStdString().c_str());
    EXPECT_GE(bloat.value("uploadRtt").toInt(), timing.probeTimeoutMs);
    EXPECT_EQ(bloat.value("grade").toString(), QStringLiteral("F"));
}

// A lossy path with shallow queues grades as its queues: 10 % of the
// packets lost each way (a probe's SYN or its answer, one probe in five),
// often two probes or more in a row, between quick answers. Those runs are
// lost probes, not a queue past the probes' timeout: counted as the
// timeout, they graded this path D or F.
TEST_F(SpeedtestLossyPath, GradesAsItsQueues) {
    const Link link{20, 100, 40};
    shape(link);
    constexpr double kLoss = 0.1;
    delayer->set_loss(kLoss);
    corvane_test::NfqDelayer towardsFarEnd(world->chain->routers[1], 7701, std::chrono::milliseconds(0), kLoss);
    ASSERT_TRUE(towardsFarEnd.ok()) << towardsFarEnd.error();
    queueThrough(towardsFarEnd, "a0");
    // Windows as long as a scan's: a queue past the timeout would hold a
    // fifth of their probes.
    const Run run = runSpeedtest(10, 10);
    ASSERT_FALSE(run.json.isEmpty()) << run.error.toStdString();
    const QJsonObject bloat = run.json.value("bufferbloat").toObject();
    const int noload = bloat.value("noloadRtt").toInt();
    const int downloadRtt = bloat.value("downloadRtt").toInt();
    const int uploadRtt = bloat.value("uploadRtt").toInt();
    const QString grade = bloat.value("grade").toString();
    std::printf("[ figures  ] %d Mbit/s, %.0f %% lost each way (%llu and %llu packets): latency %d/%d/%d ms, grade %s\n",
                link.mbit, kLoss * 100, static_cast<unsigned long long>(towardsFarEnd.dropped()),
                static_cast<unsigned long long>(delayer->dropped()), noload, downloadRtt, uploadRtt,
                grade.toStdString().c_str());
    EXPECT_GT(towardsFarEnd.dropped(), 0u);
    EXPECT_GT(delayer->dropped(), 0u);
    // The baseline's few answers on this path take the machine's late
    // wake-ups harder; a higher baseline only flatters the grade.
    EXPECT_GE(noload, kBaseDelayMs);
    const double downWait = link.waitMs(link.downQueueMs);
    const double upWait = link.waitMs(link.upQueueMs);
    EXPECT_GE(downloadRtt, kBaseDelayMs);
    EXPECT_LE(downloadRtt, kBaseDelayMs + downWait + kWakeUpsMs) << "beyond the download's queue (" << downWait << " ms)";
    EXPECT_GE(uploadRtt, kBaseDelayMs);
    EXPECT_LE(uploadRtt, kBaseDelayMs + upWait + kWakeUpsMs) << "beyond the upload's queue (" << upWait << " ms)";
    // Queues of at most 113 ms and the wake-ups: an increase below 200 ms.
    EXPECT_TRUE(QStringList({"A+", "A", "B", "C"}).contains(grade)) << grade.toStdString();
}

// Download queues of 150 ms and upload queues of 40 ms, the bucket's
// bytes on top (on the slowest link that adds 52 ms). How much of them the
// transfers fill is TCP's and the machine's settings' affair.
INSTANTIATE_TEST_SUITE_P(Rates, SpeedtestNetns,
                         ::testing::Values(Link{5, 150, 40}, Link{20, 150, 40}, Link{50, 150, 40}), linkName);

}  // namespace
}  // namespace corvane
