#include "compat/flowpacer/pace_queue.h"

#include <gtest/gtest.h>

using corvane::flowpacer::PaceQueue;
using namespace std::chrono_literals;

namespace {

using Clock = PaceQueue::Clock;

// Offers `offered` bytes per second in packets of `size` to a queue limited
// to `rate` for `duration`, releasing every `release_every` (100 us: a
// thread that wakes in time); bytes that passed after `warm_up`, the largest
// backlog seen, the most one release let out, and the drops.
struct Offered {
    double passed_rate = 0;
    std::uint64_t max_waiting = 0;
    std::uint64_t max_released = 0;
    std::uint64_t dropped = 0;
};

Offered offer(PaceQueue& q, Clock::time_point& now, double offered, std::uint32_t size, Clock::duration duration,
              Clock::duration warm_up = 0s, Clock::duration release_every = 100us) {
    std::vector<std::uint32_t> released;
    std::uint32_t id = 0;
    double credit = 0;
    std::uint64_t bytes_at_warm_up = 0;
    Offered run;
    const auto start = now;
    const auto dropped_before = q.counters().dropped_packets;
    bool warm = warm_up == 0s;
    if (warm) {
        bytes_at_warm_up = q.counters().passed_bytes;
    }
    for (; now - start < duration; now += 100us) {
        if (!warm && now - start >= warm_up) {
            warm = true;
            bytes_at_warm_up = q.counters().passed_bytes;
        }
        credit += offered * 100e-6;
        for (; credit >= size; credit -= size) {
            q.admit(++id, size, now);
        }
        if ((now - start) % release_every == Clock::duration::zero()) {
            released.clear();
            q.release(now, released);
            run.max_released = std::max<std::uint64_t>(run.max_released, released.size() * std::uint64_t{size});
        }
        run.max_waiting = std::max(run.max_waiting, q.waiting_bytes());
    }
    run.passed_rate = static_cast<double>(q.counters().passed_bytes - bytes_at_warm_up) /
                      std::chrono::duration<double>(duration - warm_up).count();
    run.dropped = q.counters().dropped_packets - dropped_before;
    return run;
}

TEST(PaceQueueTest, HoldsTheRateAndTheBacklogWhenOfferedMore) {
    struct Case {
        std::uint64_t rate;
        double offered;
        std::uint32_t size;
        std::chrono::seconds duration = 4s;
        double tolerance = 0.01;
    };
    const Case cases[] = {
        {1 << 20, 10.0 * (1 << 20), 1500},
        {4 << 20, 5.0 * (4 << 20), 1500},
        {16 << 20, 2.0 * (16 << 20), 1500},
        {1 << 20, 3.0 * (1 << 20), 90},  // small datagrams
        // Packets larger than the burst still pass, one per 0.65 s.
        {100000, 1e6, 65535, 40s, 0.03},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        PaceQueue q;
        std::vector<std::uint32_t> released;
        Clock::time_point now{};
        q.set_rate(c.rate, now, released);
        const Offered run = offer(q, now, c.offered, c.size, c.duration, 1s);
        EXPECT_NEAR(run.passed_rate / static_cast<double>(c.rate), 1.0, c.tolerance);
        EXPECT_GT(run.dropped, 0u);
        // About 100 ms of backlog at the rate, never much more.
        EXPECT_LE(run.max_waiting, std::max<std::uint64_t>(c.rate / 10, 2 * 1514) + c.size);
    }
}

// The releasing thread starved of CPU wakes late: each release still lets
// out what the rate allowed since the last one, so the rate holds; bounded
// by what waits (the backlog), never more.
TEST(PaceQueueTest, LateReleasesKeepTheRate) {
    struct Case {
        std::uint64_t rate;
        std::chrono::milliseconds release_every;
    };
    const Case cases[] = {{1 << 20, 5ms}, {1 << 20, 30ms}, {1 << 20, 60ms}, {1 << 20, 90ms}, {16 << 20, 40ms}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release_every.count());
        PaceQueue q;  // 20 ms of burst, 100 ms of backlog
        std::vector<std::uint32_t> released;
        Clock::time_point now{};
        q.set_rate(c.rate, now, released);
        const Offered run = offer(q, now, 3.0 * double(c.rate), 1500, 5s, 1s, c.release_every);
        EXPECT_NEAR(run.passed_rate / static_cast<double>(c.rate), 1.0, 0.01);
        const double period = std::chrono::duration<double>(c.release_every).count();
        EXPECT_LE(double(run.max_released), double(c.rate) * std::max(period, 0.02) + 2 * 1500);
        EXPECT_LE(run.max_waiting, c.rate / 10 + 1500);
    }
}

// The pacer's loop, as its thread runs it, with a sender that keeps at most
// `window` bytes in the pacer's hands (held, or read late from the kernel's
// queue), as TCP's small-queue limit does: each packet let out lets it send
// one more. For `stall` of every `period` the thread gets no CPU; otherwise
// it wakes every 50 us and, as on each wake, lets out what waited, then
// judges what arrived, then lets out what is due.
struct Closed {
    double passed_rate = 0;
    std::uint64_t max_burst = 0;  // the most let out in one 50 us step
};

Closed closed_loop(PaceQueue& q, Clock::time_point& now, std::uint32_t window, Clock::duration stall,
                   Clock::duration period, Clock::duration duration, Clock::duration warm_up = 1s) {
    constexpr std::uint32_t kSize = 1500;
    std::vector<std::uint32_t> kernel, released;
    std::uint32_t id = 0, outstanding = 0;
    std::uint64_t bytes_at_warm_up = 0;
    Closed run;
    const auto start = now;
    for (; now - start < duration; now += 50us) {
        if (now - start < warm_up) {
            bytes_at_warm_up = q.counters().passed_bytes;
        }
        if ((now - start) % period < stall) {
            continue;
        }
        const auto before = q.counters().passed_bytes;
        // Packets let out in this wake make room that the sender fills at
        // once; those are read on the next pass, still in this wake.
        for (int pass = 0; pass < 1000; ++pass) {
            for (; outstanding + kSize <= window; outstanding += kSize) {
                kernel.push_back(++id);
            }
            released.clear();
            q.release(now, released);
            std::size_t passed = released.size();
            for (const std::uint32_t arrived : kernel) {
                const auto admit = q.admit(arrived, kSize, now);
                passed += admit == PaceQueue::Admit::pass || admit == PaceQueue::Admit::drop ? 1 : 0;
            }
            const bool read = !kernel.empty();
            kernel.clear();
            released.clear();
            q.release(now, released);
            passed += released.size();
            outstanding -= static_cast<std::uint32_t>(passed) * kSize;
            if (passed == 0 && !read) {
                break;
            }
        }
        run.max_burst = std::max(run.max_burst, q.counters().passed_bytes - before);
    }
    run.passed_rate = static_cast<double>(q.counters().passed_bytes - bytes_at_warm_up) /
                      std::chrono::duration<double>(duration - warm_up).count();
    return run;
}

// A sender that keeps only four packets with us is stalled whenever the
// pacer's thread is: after each stall the pacer owes it the whole stall, not
// just the burst, or the rate falls by what the stall exceeds the burst by
// (here to 70 %). What is owed never exceeds the backlog.
TEST(PaceQueueTest, ALateWakeReleasesWhatTheRateAllowedToASenderThatWaitedForIt) {
    struct Case {
        std::uint64_t rate;
        std::chrono::milliseconds stall, period;
        double expected;  // of the rate
    };
    const Case cases[] = {
        {16 << 20, 50ms, 100ms, 1.0},  // stalls longer than the burst
        {4 << 20, 30ms, 100ms, 1.0},
        {1 << 20, 15ms, 50ms, 1.0},  // within the burst: nothing to owe
        // Longer than the backlog: owed the burst and the backlog (120 ms)
        // of the 200, so 220 of every 300 ms pass.
        {4 << 20, 200ms, 300ms, (100.0 + 120.0) / 300.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stall.count());
        PaceQueue q(20ms, 100ms);
        std::vector<std::uint32_t> released;
        Clock::time_point now{};
        q.set_rate(c.rate, now, released);
        const Closed run = closed_loop(q, now, 4 * 1500, c.stall, c.period, 7s);
        EXPECT_NEAR(run.passed_rate / double(c.rate), c.expected, 0.02);
        // At most the burst and the backlog at once, and one packet of debt.
        EXPECT_LE(double(run.max_burst), double(c.rate) * 0.12 + 1500);
    }
}

// Credit owed from a late wake and not spent lapses while nothing waits: an
// idle period afterwards leaves the burst, no more.
TEST(PaceQueueTest, OwedCreditLapsesWhenNothingWaits) {
    PaceQueue q(20ms, 100ms);
    std::vector<std::uint32_t> released;
    Clock::time_point now{};
    q.set_rate(100000, now, released);
    EXPECT_EQ(q.admit(1, 2500, now), PaceQueue::Admit::pass);  // the full burst and 500 of debt
    EXPECT_EQ(q.admit(2, 500, now), PaceQueue::Admit::hold);
    now += 60ms;  // a late wake: 6000 bytes earned, 1000 of them spent
    q.release(now, released);
    EXPECT_EQ(released, (std::vector<std::uint32_t>{2}));
    now += 10ms;  // the sender's next packets, right after: the rest is theirs
    std::uint64_t passed = 0;
    std::uint32_t id = 10;
    for (; q.admit(++id, 500, now) == PaceQueue::Admit::pass;) passed += 500;
    EXPECT_EQ(passed, 5000u - 1000u + 500u);  // owed less the 10 ms lapsed, plus one packet of debt
    q.flush(released);

    PaceQueue idle(20ms, 100ms);
    idle.set_rate(100000, now, released);
    idle.admit(1, 2500, now);
    idle.admit(2, 500, now);
    now += 60ms;
    idle.release(now, released);
    now += 1s;  // then nothing for a second
    passed = 0;
    for (id = 10; idle.admit(++id, 500, now) == PaceQueue::Admit::pass;) passed += 500;
    EXPECT_EQ(passed, 2000u + 500u);
}

// Packets that sat in the kernel's queue while the pacer's thread had no CPU
// are owed that wait, as held ones are; without word of it the same wake is
// taken for idle time and gets the burst.
TEST(PaceQueueTest, PacketsThatWaitedInTheKernelAreOwedTheirWait) {
    for (const bool waited : {true, false}) {
        SCOPED_TRACE(waited);
        PaceQueue q(20ms, 100ms);
        std::vector<std::uint32_t> released;
        Clock::time_point now{};
        q.set_rate(100000, now, released);
        EXPECT_EQ(q.admit(1, 2000, now), PaceQueue::Admit::pass);  // nothing left
        now += 60ms;
        if (waited) {
            q.waited(now);
        }
        q.release(now, released);
        std::uint64_t passed = 0;
        for (std::uint32_t id = 10; q.admit(++id, 500, now) == PaceQueue::Admit::pass;) passed += 500;
        EXPECT_EQ(passed, (waited ? 6000u : 2000u) + 500u);
    }
}

// Credit gathered with nothing waiting stays capped at the burst.
TEST(PaceQueueTest, IdleCreditIsCappedAtTheBurst) {
    PaceQueue q(20ms, 100ms);
    std::vector<std::uint32_t> released;
    Clock::time_point now{};
    q.set_rate(100000, now, released);
    now += 10s;
    std::uint64_t passed = 0;
    for (std::uint32_t id = 1; id <= 20; ++id) {
        if (q.admit(id, 500, now) == PaceQueue::Admit::pass) passed += 500;
    }
    q.release(now, released);
    // 20 ms at 100 kB/s, plus the one packet that may go into debt.
    EXPECT_EQ(passed, 2500u);
    EXPECT_TRUE(released.empty());
}

TEST(PaceQueueTest, PassesEverythingBelowTheRateAndWithoutALimit) {
    for (const std::uint64_t rate : {std::uint64_t{0}, std::uint64_t{4 << 20}}) {
        SCOPED_TRACE(rate);
        PaceQueue q;
        std::vector<std::uint32_t> released;
        Clock::time_point now{};
        q.set_rate(rate, now, released);
        const Offered run = offer(q, now, 2 << 20, 1500, 2s);
        EXPECT_NEAR(run.passed_rate / double(2 << 20), 1.0, 0.01);
        EXPECT_EQ(run.dropped, 0u);
    }
}

TEST(PaceQueueTest, RateChangesApplyAtOnce) {
    PaceQueue q;
    std::vector<std::uint32_t> released;
    Clock::time_point now{};
    q.set_rate(4 << 20, now, released);
    offer(q, now, 40 << 20, 1500, 1s);
    ASSERT_GT(q.waiting(), 0u);

    // Lowered: the next 100 ms already run at the new rate (the backlog
    // built at the old one drains first, within the window it was sized for).
    q.set_rate(1 << 20, now, released);
    EXPECT_NEAR(offer(q, now, 40 << 20, 1500, 2s, 500ms).passed_rate / double(1 << 20), 1.0, 0.02);

    // Raised from none: limited from the first packet.
    q.set_rate(0, now, released);
    EXPECT_EQ(q.waiting(), 0u);
    EXPECT_GT(released.size(), 0u);
    offer(q, now, 40 << 20, 1500, 100ms);
    q.set_rate(2 << 20, now, released);
    EXPECT_NEAR(offer(q, now, 40 << 20, 1500, 1s).passed_rate / double(2 << 20), 1.0, 0.05);
}

TEST(PaceQueueTest, ReleaseGivesTheNextDueTimeAndFlushLetsAllGo) {
    PaceQueue q(0us, 100ms);
    std::vector<std::uint32_t> released;
    Clock::time_point now{};
    q.set_rate(1000, now, released);
    EXPECT_EQ(q.admit(1, 1000, now), PaceQueue::Admit::pass);  // full bucket of no depth, then 1 s of debt
    EXPECT_EQ(q.admit(2, 500, now), PaceQueue::Admit::hold);
    EXPECT_EQ(q.admit(3, 500, now), PaceQueue::Admit::hold);
    const auto due = q.release(now, released);
    ASSERT_TRUE(due);
    EXPECT_NEAR(std::chrono::duration<double>(*due - now).count(), 1.0, 1e-6);
    EXPECT_TRUE(released.empty());
    EXPECT_TRUE(q.release(*due, released));
    EXPECT_EQ(released, (std::vector<std::uint32_t>{2}));
    q.flush(released);
    EXPECT_EQ(released, (std::vector<std::uint32_t>{2, 3}));
    EXPECT_EQ(q.waiting(), 0u);
    EXPECT_FALSE(q.release(*due, released));
    EXPECT_EQ(q.counters().passed_packets, 3u);
}

}  // namespace
