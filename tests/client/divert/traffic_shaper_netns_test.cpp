// The traffic shaper's limits on real traffic: iperf3 across a veth link,
// the NetFilter model's flow control carried out by the NFQUEUE pacer in
// the client's namespace, and the iperf3 connection attached to the
// shaper's context by a CONNMARK rule (the driver model's part, here the
// test's). Needs root, iptables and iperf3; skips without them.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <boost/asio/executor_work_guard.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "client/core/disk_storage.h"
#include "client/divert/traffic_shaper.h"
#include "compat/flowpacer/flow_pacer.h"
#include "compat/netfilter/nfapi_pacer.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/veth_pair.h"
#include "tests/time_scale.h"

using namespace corvane;
using namespace std::chrono_literals;
using corvane_test::Iperf3Result;
using corvane_test::Iperf3Run;
using corvane_test::VethPair;

namespace {

constexpr int kPort = 5201;
constexpr std::uint32_t MB = 1 << 20;
constexpr std::int32_t kDown = 0, kUp = 1;
// A limit no transfer here comes near: its packets take the queue all the same.
constexpr std::uint32_t kUnreached = 1024 * MB;

class TrafficShaperNetnsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!corvane_test::iperf3_usable()) {
            return;
        }
        pair_ = new VethPair("shp");
        if (pair_->ok()) {
            server_ = new corvane_test::Iperf3Server(pair_->b, VethPair::b_address, kPort);
        }
    }
    static void TearDownTestSuite() {
        delete server_;
        delete pair_;
        server_ = nullptr;
        pair_ = nullptr;
    }

    void SetUp() override {
        if (pair_ == nullptr) {
            GTEST_SKIP() << "needs root, ip, iptables and iperf3";
        }
        ASSERT_TRUE(pair_->ok());
        ASSERT_TRUE(server_->wait_listening());
        {
            corvane_test::NetnsEnter enter(pair_->a);
            ASSERT_TRUE(enter.entered());
            ASSERT_TRUE(pacer_.start()) << pacer_.error();
        }
        nfapi::fake::reset();
        nfapi::fake::set_flow_control_backend(&backend_);
        QString error;
        ASSERT_TRUE(storage_.open(QDir(dir_.path()), error)) << error.toStdString();
        io_thread_ = std::thread([this] { io_.run(); });
        shaper_ = std::make_shared<TrafficShaper>(io_, storage_, [] { return DivertDriver::nfsdk; });
        ASSERT_TRUE(shaper_->init_flow_control());
        handle_ = nfapi::fake::flow_controls().begin()->first;
        // The iperf3 connections (control and data) join the context.
        ASSERT_EQ(mark_rule("-I"), 0);
    }
    void TearDown() override {
        if (pair_ == nullptr) {
            return;
        }
        mark_rule("-D");
        if (shaper_) {
            shaper_->reset_flow_control();
            shaper_.reset();
        }
        work_.reset();
        if (io_thread_.joinable()) {
            io_thread_.join();
        }
        pacer_.stop();
        nfapi::fake::reset();
    }

    int mark_rule(const char* op) {
        char mark[32];
        std::snprintf(mark, sizeof mark, "0x%x/0x%x", pacer_.mark(handle_), pacer_.mark_mask());
        return corvane_test::in_ns(pair_->a, {"iptables", "-w", "-t", "mangle", op, "OUTPUT", "-p", "tcp", "-d",
                                              VethPair::b_address, "--dport", std::to_string(kPort), "-j",
                                              "CONNMARK", "--set-xmark", mark});
    }

    Iperf3Result iperf3(int seconds, int omit, bool download, double interval = 1, std::string bitrate = {}) {
        Iperf3Run run;
        run.ns = pair_->a;
        run.server = VethPair::b_address;
        run.port = kPort;
        run.seconds = seconds;
        run.omit = omit;
        run.reverse = download;
        run.interval = interval;
        run.bitrate = std::move(bitrate);
        return corvane_test::run_iperf3(run);
    }

    // The steady rate through the pacer's queue under a limit it never
    // reaches: what the machine carries on the shaped path.
    double queued_rate(bool download) {
        shaper_->set_speed_limit(download ? kDown : kUp, kUnreached);
        shaper_->set_speed_limit(download ? kUp : kDown, 0);
        return steady_rate(download);
    }

    std::uint64_t drops() {
        const auto c = pacer_.counters(handle_);
        return c ? c->in.dropped_packets + c->out.dropped_packets : 0;
    }

    std::uint64_t queued_packets() {
        const auto c = pacer_.counters(handle_);
        return c ? c->in.passed_packets + c->out.passed_packets : 0;
    }

    // What the receiving end of the link has received, read in its
    // namespace: quick enough to poll.
    static std::uint64_t received_bytes(const std::string& ns, const std::string& device) {
        std::uint64_t bytes = 0;
        std::thread([&] {
            corvane_test::NetnsEnter enter(ns);
            std::ifstream table("/proc/thread-self/net/dev");
            for (std::string line; std::getline(table, line);) {
                const auto colon = line.find(':');
                const auto name = line.find_first_not_of(' ');
                if (colon == std::string::npos || line.compare(name, colon - name, device) != 0) continue;
                bytes = std::stoull(line.substr(colon + 1));
            }
        }).join();
        return bytes;
    }

    // Starts a transfer on its own thread; returns once its bytes arrive,
    // so that the time of the call is the transfer's start.
    std::thread start_transfer(Iperf3Result& result, int seconds, bool download, double interval,
                               std::string bitrate = {}) {
        const std::string& receiver = download ? pair_->a : pair_->b;
        const std::string device = download ? "va" : "vb";
        const auto before = received_bytes(receiver, device);
        std::thread t([&result, this, seconds, download, interval, bitrate] {
            result = iperf3(seconds, 0, download, interval, bitrate);
        });
        for (int i = 0; i < 2000 && received_bytes(receiver, device) < before + 256 * 1024; ++i) {
            std::this_thread::sleep_for(2ms);
        }
        return t;
    }
    // A download whose sender keeps to 40 MB/s while nothing limits it: at
    // full speed the kernel's queue overflows, and the receiver, still
    // filling those holes after a limit sets in, would hand iperf3 more than
    // the limit for a while.
    std::thread start_download(Iperf3Result& result, int seconds, double interval) {
        return start_transfer(result, seconds, true, interval, "320M");
    }

    // The receiver's rate over two seconds of a running transfer, after one
    // second of getting there; iperf3's own figures add its start and end.
    double steady_rate(bool download) {
        const std::string& receiver = download ? pair_->a : pair_->b;
        const char* sender = download ? VethPair::b_address : VethPair::a_address;
        if (!corvane_test::count_input(receiver, sender, true)) {
            return -1;
        }
        Iperf3Result result;
        std::thread transfer = start_transfer(result, 4, download, 1);
        std::this_thread::sleep_for(1s);
        const auto from = corvane_test::input_count(receiver);
        std::this_thread::sleep_for(2s);
        const auto to = corvane_test::input_count(receiver);
        transfer.join();
        corvane_test::count_input(receiver, sender, false);
        EXPECT_TRUE(result.ok) << result.error;
        return corvane_test::rate_between(from, to);
    }

    static VethPair* pair_;
    static corvane_test::Iperf3Server* server_;

    flowpacer::FlowPacer pacer_;
    nfapi::PacerFlowControl backend_{pacer_};
    QTemporaryDir dir_;
    DiskStorage storage_;
    boost::asio::io_context io_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_{
        boost::asio::make_work_guard(io_)};
    std::thread io_thread_;
    std::shared_ptr<TrafficShaper> shaper_;
    nfapi::FLOWCTL_HANDLE handle_ = 0;
};

VethPair* TrafficShaperNetnsTest::pair_ = nullptr;
corvane_test::Iperf3Server* TrafficShaperNetnsTest::server_ = nullptr;

TEST_F(TrafficShaperNetnsTest, LimitsHoldEachWay) {
    ASSERT_TRUE(shaper_->set_enabled(true));
    // An emulated machine (tests/time_scale.h) carries what the host leaves
    // it, which on a busy host is less than the higher limits and halves
    // within seconds (a transfer between two that carried 14 and 12 MB/s
    // unlimited carried 7.3): there the floor is of half what its queue
    // carried unlimited just before and after the limit's transfer, where
    // that is lower than the limit.
    const bool emulated = corvane_tests::time_scale() > 1.0;
    for (const bool download : {false, true}) {
        double before = emulated ? queued_rate(download) : 0;
        for (const std::uint32_t mb : {1u, 4u, 16u}) {
            SCOPED_TRACE(std::string(download ? "download " : "upload ") + std::to_string(mb) + " MB/s");
            shaper_->set_speed_limit(download ? kDown : kUp, mb * MB);
            shaper_->set_speed_limit(download ? kUp : kDown, 0);
            const auto dropped = drops();
            // Never above the limit; below it only by what TCP gives up
            // backing off from the drops, which a busy machine makes worse.
            const double rate = steady_rate(download);
            const double after = emulated ? queued_rate(download) : 0;
            std::printf("[ figures  ] %s limited to %u MB/s: %.2f MB/s, %llu dropped", download ? "download" : "upload",
                        mb, rate / MB, static_cast<unsigned long long>(drops() - dropped));
            if (emulated) {
                std::printf("; unlimited through the queue %.2f MB/s before, %.2f after", before / MB, after / MB);
            }
            std::printf("\n");
            EXPECT_LE(rate / (mb * MB), 1.05) << rate;
            const double base = emulated ? std::min(double(mb * MB), std::min(before, after) / 2) : mb * MB;
            EXPECT_GE(rate / base, 0.75) << rate << " of " << base;
            before = after;
        }
    }
    EXPECT_GT(drops(), 0u);
}

TEST_F(TrafficShaperNetnsTest, AttachedConnectionRunsUnlimitedWhileShapingIsInactive) {
    struct Case {
        const char* what;
        bool enabled, only_on_slow_proxy;
        std::uint32_t limit;
    };
    const Case cases[] = {
        {"switched off", false, false, 1 * MB},
        {"limits 0", true, false, 0},
        {"only on slow proxy outside a period", true, true, 1 * MB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shaper_->set_enabled(c.enabled);
        shaper_->set_only_on_slow_proxy(c.only_on_slow_proxy);
        shaper_->set_speed_limit(kUp, c.limit);
        shaper_->set_speed_limit(kDown, c.limit);
        const auto before = queued_packets();
        for (const bool download : {false, true}) {
            const Iperf3Result result = iperf3(2, 0, download);
            ASSERT_TRUE(result.ok) << result.error;
            // Far above the 1 MB/s the context would hold when active.
            EXPECT_GT(result.wire_rate, 8.0 * MB) << result.wire_rate;
        }
        // Nor did its packets wait for the pacer's thread: they never
        // went to its queue.
        EXPECT_EQ(queued_packets(), before);
    }
}

TEST_F(TrafficShaperNetnsTest, RaisingALimitSlowsARunningTransferAtOnce) {
    ASSERT_TRUE(shaper_->set_enabled(true));
    // An emulated machine may take seconds over the call's rules: there the
    // limit counts from when the call returned, and the transfer is longer.
    const bool emulated = corvane_tests::time_scale() > 1.0;
    const int seconds = emulated ? 10 : 6;
    Iperf3Result result;
    std::thread transfer = start_download(result, seconds, 1);
    const auto started = std::chrono::steady_clock::now();
    const auto at = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    std::this_thread::sleep_for(1500ms);
    const double changed = at();
    shaper_->set_speed_limit(kDown, 2 * MB);
    const double in_place = emulated ? at() : changed;
    std::printf("[ figures  ] the call took %.3f s\n", at() - changed);

    // On the wire the limit holds from the first 100 ms on.
    std::this_thread::sleep_for(100ms);
    const auto from = std::chrono::steady_clock::now();
    const auto bytes_from = pacer_.counters(handle_)->in.passed_bytes;
    std::this_thread::sleep_for(1s);
    const double wire = double(pacer_.counters(handle_)->in.passed_bytes - bytes_from) /
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    EXPECT_NEAR(wire / (2 * MB), 1.0, 0.05) << wire;
    transfer.join();
    ASSERT_TRUE(result.ok) << result.error;

    // iperf3 sees the same from its first interval on, give or take what
    // the receiver still held out of order when the limit set in and hands
    // over as the holes fill: that shifts bytes between intervals, so the
    // later ones hold the limit on average.
    int before = 0, first = 0;
    std::vector<double> settled;
    for (const auto& i : result.intervals) {
        SCOPED_TRACE(i.start);
        // On an emulated machine the call may end anywhere in an interval:
        // there the first that starts 0.2 s after it is the first limited.
        if (i.end <= changed - 0.3) {
            ++before;
            EXPECT_GT(i.wire_rate, 8.0 * MB);
        } else if (i.start >= in_place + 1.0 && (first > 0 || !emulated)) {
            settled.push_back(i.wire_rate / (2 * MB));
            EXPECT_LT(settled.back(), 1.25);
        } else if (i.start >= in_place + 0.2) {
            ++first;
            EXPECT_LT(i.wire_rate / (2 * MB), 1.5);
        }
    }
    EXPECT_GE(before, 1);
    EXPECT_GE(first, 1);
    ASSERT_GE(settled.size(), 3u) << "the transfer ended before three seconds of the limit (set at " << changed
                                  << " s, in place at " << in_place << " s)";
    double mean = 0;
    for (const double r : settled) {
        mean += r / static_cast<double>(settled.size());
    }
    EXPECT_LE(mean, 1.05);
    EXPECT_GE(mean, 0.75);
}

TEST_F(TrafficShaperNetnsTest, TemporaryPeriodShapesForTenSecondsAndASecondCallRearmsIt) {
    ASSERT_TRUE(shaper_->set_enabled(true));
    shaper_->set_only_on_slow_proxy(true);
    shaper_->set_speed_limit(kDown, 2 * MB);
    // An emulated machine takes seconds over each call's rules, which
    // pushes the period's end towards the transfer's: it runs longer there,
    // and a change counts from when the call that made it returned (the
    // change at a period's end takes as long as the one at its start); the
    // second call comes a second later, so that a whole interval still lies
    // between the first call's period and the second's.
    const bool emulated = corvane_tests::time_scale() > 1;
    const int seconds = emulated ? 25 : 15;
    Iperf3Result result;
    std::thread transfer = start_download(result, seconds, 1);
    const auto started = std::chrono::steady_clock::now();
    const auto at = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    std::this_thread::sleep_for(1500ms);
    const double first = at();
    shaper_->enable_temporarily();
    const double shaping = emulated ? at() : first;
    std::printf("[ figures  ] the first call took %.3f s\n", at() - first);
    std::this_thread::sleep_for(emulated ? 3s : 2s);
    const double second = at();
    shaper_->enable_temporarily();
    transfer.join();
    ASSERT_TRUE(result.ok) << result.error;

    // Shaped from the first call to ten seconds after the second; the first
    // call alone would have ended its period before the last shaped seconds.
    const double end = second + 10;
    const double first_end = shaping + 10;
    const double lifted = end + (shaping - first);
    ASSERT_LT(first_end, end - 1.5);
    ASSERT_LT(lifted + 1.3, seconds) << "the transfer ended before a second after the period";
    int unshaped_before = 0, shaped = 0, shaped_after_first_period = 0, unshaped_after = 0, shaped_settled = 0;
    double shaped_mean = 0;
    for (const auto& i : result.intervals) {
        SCOPED_TRACE(i.start);
        if (i.end <= first - 0.3) {
            ++unshaped_before;
            EXPECT_GT(i.wire_rate, 8.0 * MB);
        } else if (i.start >= shaping + 0.2 && i.end <= end - 0.2) {
            // As in the test above: the first shaped second may carry bytes
            // the receiver held out of order; the period holds the limit.
            // (On an emulated machine the first shaped one, wherever the
            // call ended, as in the test above.)
            const bool settling = i.start < shaping + 1 || (emulated && shaped == 0);
            ++shaped;
            shaped_after_first_period += i.start >= first_end ? 1 : 0;
            const double ratio = i.wire_rate / (2 * MB);
            EXPECT_LT(ratio, settling ? 1.5 : 1.25);
            shaped_mean += settling ? 0 : ratio;
            shaped_settled += settling ? 0 : 1;
        } else if (i.start >= lifted + 0.3) {
            ++unshaped_after;
            EXPECT_GT(i.wire_rate, 8.0 * MB);
        }
    }
    EXPECT_GE(unshaped_before, 1);
    EXPECT_GE(shaped, 10);
    const double settled_mean = shaped_mean / std::max(shaped_settled, 1);
    EXPECT_LE(settled_mean, 1.05);
    EXPECT_GE(settled_mean, 0.75);
    EXPECT_GE(shaped_after_first_period, 1);
    EXPECT_GE(unshaped_after, 1);
}

}  // namespace
