// The retransmission timer's round-trip estimate, on its own: what each
// history of round trips and timer runs gives as a packet's wait.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "libcorvane/tunnel/round_trip_estimator.h"

namespace libcorvane {
namespace {

using std::chrono::milliseconds;

// One event on the test's clock: a packet sent once and confirmed
// `round_trip` later, or (round_trip 0 and `timer_ran_out`) a run of the
// timer that found packets due.
struct Step {
    milliseconds round_trip{0};
    bool timer_ran_out = false;
};
Step confirmed_after(milliseconds round_trip) { return {round_trip, false}; }
Step timer_ran_out() { return {milliseconds(0), true}; }

// A packet's wait after the steps, for a packet sent `resends` times again.
struct Wait {
    std::uint32_t resends;
    milliseconds timeout;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<Wait> waits;
};

TEST(RoundTripEstimatorTest, APacketsWaitFollowsTheRoundTripsAndTheTimersRuns) {
    const std::vector<Step> five_short(5, confirmed_after(milliseconds(1)));
    std::vector<Step> steady_then_jump(8, confirmed_after(milliseconds(10)));
    steady_then_jump.push_back(confirmed_after(milliseconds(1000)));
    std::vector<Step> backed_off = five_short;
    backed_off.insert(backed_off.end(), {timer_ran_out(), timer_ran_out()});
    std::vector<Step> backed_off_then_measured = backed_off;
    backed_off_then_measured.push_back(confirmed_after(milliseconds(1)));

    const Case cases[] = {
        {"nothing measured: a second, doubled per resend", {}, {{0, milliseconds(1000)}, {1, milliseconds(2000)},
                                                                 {3, milliseconds(8000)}}},
        {"short round trips: the floor of 200 ms", five_short, {{0, milliseconds(200)}, {2, milliseconds(800)}}},
        // srtt 100 ms and its variation 50 ms: 100 + 4 * 50.
        {"one round trip of 100 ms", {confirmed_after(milliseconds(100))}, {{0, milliseconds(300)}}},
        // srtt (7 * 10 + 1000) / 8 = 133.75 ms; the variation (3 * 0.667 +
        // 990) / 4 = 248 ms.
        {"a round trip that jumps from 10 ms to a second", steady_then_jump, {{0, milliseconds(1125)}}},
        // Every packet waits as if sent twice again, one sent more often
        // longer still.
        {"two runs of the timer without a sample", backed_off,
         {{0, milliseconds(800)}, {1, milliseconds(800)}, {3, milliseconds(1600)}}},
        {"a sample ends the backoff", backed_off_then_measured, {{0, milliseconds(200)}}},
        {"backed off without end: the ceiling of 60 s", std::vector<Step>(12, timer_ran_out()),
         {{0, milliseconds(60000)}, {20, milliseconds(60000)}}},
        {"a round trip above the ceiling", {confirmed_after(milliseconds(100000))}, {{0, milliseconds(60000)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTripEstimator estimator;
        // The manual clock: a packet goes now and its confirmation comes a
        // round trip later.
        std::int64_t now = 1'000'000'000'000;
        for (const Step& step : c.steps) {
            if (step.timer_ran_out) {
                estimator.back_off();
                continue;
            }
            const std::int64_t sent_at = now;
            now += std::chrono::nanoseconds(step.round_trip).count();
            estimator.sample(now - sent_at);
        }
        for (const Wait& wait : c.waits) {
            const double got = static_cast<double>(estimator.timeout(wait.resends)) / 1e6;
            EXPECT_NEAR(got, static_cast<double>(wait.timeout.count()), 1.0) << wait.resends << " resends";
        }
    }
}

}  // namespace
}  // namespace libcorvane
