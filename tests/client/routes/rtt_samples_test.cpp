// The round-trip-time series: warm-up, 200 ms slot maxima, the one-hour
// ring, walks, clearing, and adders and walkers on several threads.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <tuple>
#include <vector>

#include "client/routes/rtt_samples.h"

namespace corvane {
namespace {

// Feeds RTT_Samples hand-made times through add, so slot edges and the warm-up's end are hit to
// the tick without waiting on a clock. What comes out is checked in three ways: the value
// addSample returns, the signals that record collects, and the stored series that forward copies
// out. Times are compared as raw tick counts from kStart, which lies on a slot boundary, so kStart
// plus a multiple of kSlot is again a slot's start. The last test drops exact expectations and
// runs adders against walkers.
constexpr std::int64_t kSecond = RTT_Samples::kTicksPerSecond;
constexpr std::int64_t kSlot = RTT_Samples::kSlotTicks;

time_point at(std::int64_t ticks) {
    return time_point(RttTicks(ticks));
}

// Adds at an explicit time; returns what addSample returned.
std::uint16_t add(RTT_Samples& samples, std::uint16_t value, std::int64_t ticks) {
    // addSample takes the optional by reference and fills it in when it is empty, so it needs a
    // named variable; here the time is set and the variable is dropped afterwards.
    std::optional<time_point> time = at(ticks);
    return samples.addSample(value, time);
}

// Holds the arguments of sampleAdded in order: time in ticks, value, and whether the sample
// overwrote an older one. There is no lock, so the source must emit from one thread at a time.
struct Emitted {
    std::vector<std::tuple<std::int64_t, int, bool>> added;
    int cleared = 0;
};

// Works for any QObject with sampleAdded and samplesCleared, which lets the series and the
// generator share it. The source's destroyed signal frees the result, so the pointer is valid only
// while the source lives and the caller must not delete it.
template <typename Source>
Emitted* record(Source& source) {
    auto* emitted = new Emitted;
    QObject::connect(&source, &Source::sampleAdded, [emitted](time_point t, int v, bool o) {
        emitted->added.emplace_back(t.time_since_epoch().count(), v, o);
    });
    QObject::connect(&source, &Source::samplesCleared, [emitted] { ++emitted->cleared; });
    QObject::connect(&source, &QObject::destroyed, [emitted] { delete emitted; });
    return emitted;
}

// Copies the series oldest first; the callback returns true to keep the walk going to the end.
std::vector<std::pair<std::int64_t, std::uint16_t>> forward(const RTT_Samples& samples) {
    std::vector<std::pair<std::int64_t, std::uint16_t>> out;
    samples.forEachSample([&](const RTT_Sample& s) {
        out.emplace_back(s.time.time_since_epoch().count(), s.value);
        return true;
    });
    return out;
}

// A slot boundary far from the epoch, as real clocks are.
constexpr std::int64_t kStart = 1'700'000'000LL * kSecond;

TEST(RttSamples, TheWarmUpDropsTheFirstSecondsAfterTheFirstSample) {
    RTT_Samples samples(nullptr, 2, false);
    auto* emitted = record(samples);
    EXPECT_EQ(add(samples, 30, kStart), 0);
    // One tick before the two seconds are over is still dropped; the next add, at exactly two
    // seconds, is kept.
    EXPECT_EQ(add(samples, 31, kStart + 2 * kSecond - 1), 0);
    EXPECT_EQ(add(samples, 32, kStart + 2 * kSecond), 32);
    EXPECT_EQ(forward(samples), (std::vector<std::pair<std::int64_t, std::uint16_t>>{{kStart + 2 * kSecond, 32}}));
    ASSERT_EQ(emitted->added.size(), 1u);
}

TEST(RttSamples, AggregationStoresEachFinishedSlotsMaximumAtItsStart) {
    RTT_Samples samples(nullptr, 0, true);
    auto* emitted = record(samples);
    EXPECT_EQ(add(samples, 30, kStart + 10), 0);
    EXPECT_EQ(add(samples, 50, kStart + 20), 0);
    EXPECT_EQ(add(samples, 40, kStart + kSlot - 1), 0);
    // The next slot closes the first one.
    EXPECT_EQ(add(samples, 20, kStart + kSlot), 50);
    ASSERT_EQ(emitted->added.size(), 1u);
    EXPECT_EQ(emitted->added[0], std::make_tuple(kStart, 50, false));
    // A slot whose values are all 0 never becomes a sample.
    RTT_Samples zeros(nullptr, 0, true);
    EXPECT_EQ(add(zeros, 0, kStart), 0);
    EXPECT_EQ(add(zeros, 0, kStart + 1), 0);
    // The 7 closes a slot whose maximum is 0, so nothing is stored and 0 comes back; the 9 then
    // closes the slot of the 7.
    EXPECT_EQ(add(zeros, 7, kStart + kSlot), 0);
    EXPECT_EQ(add(zeros, 9, kStart + 2 * kSlot), 7);
    EXPECT_EQ(forward(zeros), (std::vector<std::pair<std::int64_t, std::uint16_t>>{{kStart + kSlot, 7}}));
    // Without aggregation a 0 is a sample like any other.
    RTT_Samples plain;
    EXPECT_EQ(add(plain, 0, kStart), 0);
    EXPECT_EQ(forward(plain).size(), 1u);
}

TEST(RttSamples, TheRingKeepsAnHourAndThenOverwritesTheOldest) {
    RTT_Samples samples;
    auto* emitted = record(samples);
    // One sample a second for 3700 seconds: the last 3600 stay, so seconds 0 to 99 are overwritten
    // and the oldest left is second 100.
    for (std::int64_t s = 0; s < 3700; ++s) add(samples, static_cast<std::uint16_t>(s % 1000 + 1), kStart + s * kSecond);
    const auto stored = forward(samples);
    ASSERT_EQ(stored.size(), 3600u);
    EXPECT_EQ(stored.front().first, kStart + 100 * kSecond);
    EXPECT_EQ(stored.back().first, kStart + 3699 * kSecond);
    // Strictly rising times show that the walk also crosses the ring's wrap point in order.
    for (std::size_t i = 1; i < stored.size(); ++i) ASSERT_LT(stored[i - 1].first, stored[i].first) << i;
    ASSERT_EQ(emitted->added.size(), 3700u);
    // Index 3599 is the 3600th sample, which takes the last free place and so overwrites nothing.
    EXPECT_FALSE(std::get<2>(emitted->added[3599]));
    EXPECT_TRUE(std::get<2>(emitted->added[3600]));  // the 3,601st
    EXPECT_TRUE(std::get<2>(emitted->added.back()));

    std::vector<std::int64_t> reverse;
    samples.forEachSampleReverse([&](const RTT_Sample& s) {
        reverse.push_back(s.time.time_since_epoch().count());
        return true;
    });
    ASSERT_EQ(reverse.size(), 3600u);
    EXPECT_EQ(reverse.front(), kStart + 3699 * kSecond);
    EXPECT_EQ(reverse.back(), kStart + 100 * kSecond);
}

TEST(RttSamples, WalksStopWhenAskedAndSeeNothingOfAnEmptySeries) {
    RTT_Samples samples;
    int calls = 0;
    // The comma operator counts the call and then returns true, so a wrongly made call would not
    // end the walk early.
    samples.forEachSample([&](const RTT_Sample&) { return ++calls, true; });
    samples.forEachSampleReverse([&](const RTT_Sample&) { return ++calls, true; });
    EXPECT_EQ(calls, 0);
    for (std::uint16_t v : {1, 2, 3}) add(samples, v, kStart + v * kSecond);
    std::vector<std::uint16_t> seen;
    samples.forEachSample([&](const RTT_Sample& s) { return seen.push_back(s.value), false; });
    samples.forEachSampleReverse([&](const RTT_Sample& s) { return seen.push_back(s.value), false; });
    // Each walk stops after its first sample: the forward one at the oldest, 1, the reverse one at
    // the newest, 3.
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{1, 3}));
}

TEST(RttSamples, ClearEmptiesTheSeriesAndEndsTheWarmUp) {
    RTT_Samples samples(nullptr, 5, true);
    auto* emitted = record(samples);
    add(samples, 10, kStart);
    // The sample at 0 s falls in the five-second warm-up; this one opens a slot, and the one at 7
    // s closes it, which gives the single stored sample.
    add(samples, 10, kStart + 6 * kSecond);
    add(samples, 10, kStart + 7 * kSecond);
    ASSERT_EQ(forward(samples).size(), 1u);
    samples.clear();
    EXPECT_EQ(emitted->cleared, 1);
    EXPECT_TRUE(forward(samples).empty());
    // No warm-up now: the first slot after the clear is stored as soon as it closes.
    add(samples, 12, kStart + 8 * kSecond);
    // Had clear restarted the warm-up, both adds would fall inside it and this one would return 0.
    EXPECT_EQ(add(samples, 13, kStart + 8 * kSecond + kSlot), 12);
}

TEST(RttSamples, AnAbsentTimeIsNowAndIsHandedBack) {
    RTT_Samples samples;
    std::optional<time_point> time;
    const auto before = std::chrono::system_clock::now();
    EXPECT_EQ(samples.addSample(25, time), 25);
    ASSERT_TRUE(time);
    // The stored time has the resolution of RttTicks, so the earlier reading is cut to the same
    // ticks; uncut, it could lie a fraction of a tick after the stored time.
    EXPECT_GE(*time, std::chrono::time_point_cast<RttTicks>(before));
    EXPECT_EQ(forward(samples).front().first, time->time_since_epoch().count());
}

TEST(RttSamplesGenerator, PassesItsSeriesSignalsOn) {
    RTT_SamplesGenerator generator(nullptr, 0, false);
    auto* emitted = record(generator);
    // The add goes through the service interface and the clear straight to the series; both must
    // reach the generator's own signals.
    RttSamplesService& service = generator;
    service.addSample(44);
    generator.samples.clear();
    ASSERT_EQ(emitted->added.size(), 1u);
    EXPECT_EQ(std::get<1>(emitted->added[0]), 44);
    EXPECT_EQ(emitted->cleared, 1);
}

TEST(RttSamples, AddersAndWalkersShareTheSeries) {
    RTT_Samples samples(nullptr, 0, true);
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> next{kStart};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&] {
            // fetch_add gives every add its own time, two to a slot, so 6000 adds span 3000 slots.
            // A thread can be overtaken between taking its time and adding, so times may arrive
            // out of order. Values run from 1 to 90, so no slot has a maximum of 0.
            for (int n = 0; n < 2000; ++n) add(samples, static_cast<std::uint16_t>(n % 90 + 1), next.fetch_add(kSlot / 2));
        });
    }
    std::atomic<std::size_t> walks{0};
    for (int i = 0; i < 2; ++i) {
        // Each walker walks at least once, however late it is scheduled.
        threads.emplace_back([&] {
            do {
                std::size_t seen = 0;
                // Ends after 50 samples, which keeps each walk short and near the newest end,
                // where the adders write.
                samples.forEachSampleReverse([&](const RTT_Sample&) { return ++seen < 50; });
                ++walks;
                std::this_thread::yield();
            } while (!stop);
        });
    }
    // Threads 0 to 2 are the adders. The walkers loop until stop is set, so it must be set before
    // they are joined, or the join would not return.
    for (int i = 0; i < 3; ++i) threads[i].join();
    stop = true;
    threads[3].join();
    threads[4].join();
    EXPECT_FALSE(forward(samples).empty());
    EXPECT_GT(walks.load(), 0u);
}

}  // namespace
}  // namespace corvane
