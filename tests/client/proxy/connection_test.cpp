// The connection record's statistics: ping figures, jitter, the byte-rate
// meter and the round-trip spike detector; and the control blocks' keys and
// upstream queue.

#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <limits>

#include "client/app/connection.h"
#include "client/proxy/protocol_control_blocks.h"

namespace proxy_test {

using namespace corvane;
namespace {

using corvane::Connection;
namespace ip = boost::asio::ip;

std::shared_ptr<Connection> make_connection(libcorvane::CreateConnectionArgs args = {}) {
    libcorvane::BridgePoolStartupInfo info;
    info.descriptor = 5;
    return std::make_shared<Connection>(args, info, nullptr, nullptr, false, false, std::nullopt);
}

TEST(ConnectionStats, NoSampleGivesNothing) {
    auto c = make_connection();
    std::int32_t min = -1, max = -1, avg = -1;
    EXPECT_FALSE(c->lastPing());
    EXPECT_FALSE(c->pingStats(min, max, avg));
    EXPECT_EQ(min, -1);
    EXPECT_EQ(c->pingSummary(), corvane::PingSummary{});
}

TEST(ConnectionStats, SamplesGiveMinMaxAverageJitterAndLast) {
    auto c = make_connection();
    for (int rtt : {10, 30, 20}) c->addPingSample(rtt);
    std::int32_t min = 0, max = 0, avg = 0;
    ASSERT_TRUE(c->pingStats(min, max, avg));
    EXPECT_EQ(std::make_tuple(min, max, avg), std::make_tuple(10, 30, 20));
    EXPECT_EQ(c->pingSummary(), (corvane::PingSummary{10, 20, 30, 15, 20, true}));
}

// Sums that a 32-bit total would wrap.
TEST(ConnectionStats, LargeSumsDoNotWrap) {
    auto c = make_connection();
    for (int i = 0; i < 4; ++i) c->addPingSample(i % 2 == 0 ? 0 : std::numeric_limits<std::int32_t>::max());
    const auto summary = c->pingSummary();
    EXPECT_EQ(summary.avg, std::numeric_limits<std::int32_t>::max() / 2);
    EXPECT_EQ(summary.jitter, std::numeric_limits<std::int32_t>::max());
}

TEST(ConnectionStats, FinalServerModeAndCommunityServerComeFromTheArgs) {
    struct Case {
        std::uint32_t fs_mode;
        std::uint32_t expected;
    };
    for (const auto& c : {Case{1, 1}, Case{2, 4}, Case{3, 3}, Case{0, 2}, Case{9, 2}}) {
        libcorvane::CreateConnectionArgs args;
        args.fs_mode = c.fs_mode;
        EXPECT_EQ(make_connection(args)->fs_selection_mode, c.expected) << c.fs_mode;
    }
    libcorvane::CreateConnectionArgs for_app;
    for_app.target = libcorvane::AppID{7};
    EXPECT_EQ(make_connection(for_app)->community_server_id, 0u);
    libcorvane::CreateConnectionArgs for_server;
    for_server.target = libcorvane::CommunityServerID{33};
    EXPECT_EQ(make_connection(for_server)->community_server_id, 33u);
}

TEST(ConnectionStats, LiveCountFollowsTheObjects) {
    const auto before = Connection::live_count();
    {
        auto c = make_connection();
        EXPECT_EQ(Connection::live_count(), before + 1);
    }
    EXPECT_EQ(Connection::live_count(), before);
}

std::int64_t g_now = 1000;

TEST(ByteRateMeter, RatesTheLastFiveCompletedSeconds) {
    corvane::ByteRateMeter meter([] { return g_now; });
    g_now = 1000;
    meter.add(500);
    meter.add(500);
    EXPECT_EQ(meter.rate(), 0u);  // only the current second
    g_now = 1001;
    EXPECT_EQ(meter.rate(), 200u);
    meter.add(1000);
    g_now = 1002;
    EXPECT_EQ(meter.rate(), 400u);
    g_now = 1006;
    EXPECT_EQ(meter.rate(), 200u);  // 1000 has left the window
    g_now = 1008;
    EXPECT_EQ(meter.rate(), 0u);
}

// A game's steady flow: 5,800 bytes a second in ten datagrams. Once five
// seconds have completed, the rate is the flow's at every point of the
// second: before its first datagram, between any two, after its last.
TEST(ByteRateMeter, ASteadyFlowReadsItsRateThroughoutTheSecond) {
    corvane::ByteRateMeter meter([] { return g_now; });
    constexpr std::int32_t kDatagram = 580;
    constexpr double kPerSecond = 10 * kDatagram;
    for (g_now = 2000; g_now < 2030; ++g_now) {
        const bool window_full = g_now >= 2005;
        for (int i = 0; i < 10; ++i) {
            if (window_full) {
                EXPECT_NEAR(meter.rate(), kPerSecond, kPerSecond / 100) << "second " << g_now << ", datagram " << i;
            }
            meter.add(kDatagram);
        }
        if (window_full) {
            EXPECT_NEAR(meter.rate(), kPerSecond, kPerSecond / 100) << "second " << g_now << ", after its last";
        }
    }
    // The flow stops at 2030: each completed second without it leaves a
    // fifth less, and after five the rate is nothing.
    for (std::int64_t idle = 1; idle <= 5; ++idle) {
        g_now = 2029 + idle;
        EXPECT_NEAR(meter.rate(), kPerSecond * static_cast<double>(6 - idle) / 5, 1) << "idle second " << idle;
    }
    g_now = 2035;
    EXPECT_EQ(meter.rate(), 0u);
    g_now = 2100;
    EXPECT_EQ(meter.rate(), 0u);
}

// Seconds without a datagram in between: only the seconds of the last five
// that held traffic count, each once.
TEST(ByteRateMeter, GapsInAFlowCountAsEmptySeconds) {
    corvane::ByteRateMeter meter([] { return g_now; });
    for (const std::int64_t second : {3000, 3002, 3004, 3005}) {
        g_now = second;
        meter.add(1000);
    }
    g_now = 3005;
    EXPECT_EQ(meter.rate(), 600u);  // 3000..3004 completed: 3000, 3002, 3004
    g_now = 3006;
    EXPECT_EQ(meter.rate(), 600u);  // 3001..3005: 3002, 3004, 3005
    g_now = 3008;
    EXPECT_EQ(meter.rate(), 400u);  // 3003..3007: 3004, 3005
}

TEST(RttSpikeDetector, FirstFourCallsNeverSpikeThenThreeDeviationsAndThreeMs) {
    corvane::RttSpikeDetector detector;
    for (int rtt : {1000, 50, 50, 50}) EXPECT_FALSE(detector.isSpike(rtt));
    // The tested sample is never part of its own baseline; the first call is not stored.
    auto after = [](std::initializer_list<int> baseline, int rtt) {
        corvane::RttSpikeDetector d;
        for (int x : baseline) d.isSpike(x);
        return d.isSpike(rtt);
    };
    EXPECT_FALSE(after({0, 50, 50, 50}, 53));
    EXPECT_TRUE(after({0, 50, 50, 50}, 54));
    // Mean 20, deviation 10: the line is at 53.
    EXPECT_FALSE(after({0, 10, 30, 10, 30}, 53));
    EXPECT_TRUE(after({0, 10, 30, 10, 30}, 54));
    EXPECT_FALSE(after({0, 50, 50}, 5000));  // two stored samples are no baseline
}

TEST(ProtocolControlBlocks, KeysSeparateVersionsAndDestinations) {
    corvane::ProtocolControlBlocks pcbs;
    pcbs.tcp_blocks[{1, 5000}].conn.dst_port = 1;
    pcbs.tcp_blocks[{0, 5000}].conn.dst_port = 2;
    pcbs.tcp_blocks[{1, 5000}].conn.dst_port = 3;  // a later SYN on the port overwrites
    EXPECT_EQ(pcbs.tcp_blocks.size(), 2u);
    pcbs.udp_blocks[{6000, ip::make_address("10.0.0.1")}];
    pcbs.udp_blocks[{6000, ip::make_address("10.0.0.2")}];
    pcbs.udp_blocks[{6000, ip::make_address("10.0.0.1")}];
    pcbs.udp_blocks[{6000, ip::make_address("::ffff:10.0.0.1")}];
    EXPECT_EQ(pcbs.udp_blocks.size(), 3u);
    EXPECT_TRUE(pcbs.udp_blocks.begin()->second.is_connection_being_created);
}

TEST(ProtocolControlBlocks, TheUpstreamQueueHoldsAtMost1024AndPostsOncePerStretch) {
    corvane::ProtocolControlBlocks pcbs;
    int queued_calls = 0;
    pcbs.on_upstream_queued = [&] { ++queued_calls; };
    auto post = [](std::function<void()> f) { f(); };
    const unsigned char remote[16] = {};
    auto datagram = [&](std::int32_t size = 4) {
        std::string payload(static_cast<std::size_t>(size), 'p');
        return corvane::QueuedDatagramPtr(corvane::QueuedDatagram::make(4, 1, remote, 16, payload.data(), size));
    };
    for (int i = 0; i < 1024; ++i) ASSERT_TRUE(pcbs.queue_upstream(datagram(), post));
    EXPECT_FALSE(pcbs.queue_upstream(datagram(), post));
    EXPECT_EQ(queued_calls, 1);
    pcbs.upstream_queue.clear();
    EXPECT_FALSE(pcbs.queue_upstream(datagram(16385), post));
    EXPECT_TRUE(pcbs.queue_upstream(datagram(16384), post));
    EXPECT_EQ(queued_calls, 2);
    EXPECT_EQ(std::string(pcbs.upstream_queue.front()->data, 3), "ppp");
}

}  // namespace
}  // namespace proxy_test
