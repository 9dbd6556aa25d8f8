#pragma once
// One direction of one flow-control context: a token bucket in front of a
// FIFO of packets held in the kernel's queue. A packet passes at once while
// the bucket has tokens and nothing waits before it; otherwise it waits its
// turn, and once about `backlog` worth of bytes wait at the current rate the
// newest arrivals are dropped, so that TCP sees loss rather than a long
// queue. Tokens may go into debt by one packet, so a packet larger than the
// burst still passes and the long-run rate stays exact. While packets wait,
// the credit follows the time elapsed, so a late release still lets out
// what the rate allowed, and what is left of it goes to the packets that
// come right after (a sender whose own queue is small waits for ours); no
// more than the backlog's worth is ever owed, and owed credit lapses as
// time passes with nothing waiting. Credit gathered with nothing waiting is
// capped at the burst. Rate 0: no limit.
//
// Threads: none of its own; the pacer calls it under its lock. Time is
// passed in, so tests drive it with a made-up clock.

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

namespace corvane::flowpacer {

class PaceQueue {
public:
    using Clock = std::chrono::steady_clock;
    enum class Admit { pass, hold, drop };

    struct Counters {
        std::uint64_t passed_bytes = 0;
        std::uint64_t passed_packets = 0;
        std::uint64_t dropped_packets = 0;
    };

    // `burst`: how much unused rate the bucket keeps; `backlog`: how long
    // a wait it lets build up before dropping.
    explicit PaceQueue(std::chrono::microseconds burst = std::chrono::milliseconds(20),
                       std::chrono::microseconds backlog = std::chrono::milliseconds(100));

    std::uint64_t rate() const { return rate_; }
    // A new rate applies from `now` on; with 0 every waiting packet is
    // appended to `released`.
    void set_rate(std::uint64_t bytes_per_second, Clock::time_point now, std::vector<std::uint32_t>& released);

    // Packets of this queue waited in the kernel's queue since the queue was
    // last called, while the caller was busy rather than asleep (its thread
    // preempted, say): that time is credited as if they had been held. Call
    // it before the other calls at `now`.
    void waited(Clock::time_point now);

    Admit admit(std::uint32_t packet_id, std::uint32_t length, Clock::time_point now);

    // Appends the ids of the waiting packets whose turn has come to
    // `released`; the time the next one is due, none when nothing waits.
    std::optional<Clock::time_point> release(Clock::time_point now, std::vector<std::uint32_t>& released);

    // Gives up every waiting packet (appended to `released`), as on removal.
    void flush(std::vector<std::uint32_t>& released);

    std::size_t waiting() const { return held_.size(); }
    std::uint64_t waiting_bytes() const { return held_bytes_; }
    const Counters& counters() const { return counters_; }

private:
    struct Held {
        std::uint32_t id;
        std::uint32_t length;
    };

    void refill(Clock::time_point now, bool waited = false);
    double depth() const;
    std::uint64_t backlog_bytes() const;
    void pass(std::uint32_t length);

    std::chrono::microseconds burst_;
    std::chrono::microseconds backlog_;
    std::uint64_t rate_ = 0;
    double tokens_ = 0;
    std::optional<Clock::time_point> last_;
    std::deque<Held> held_;
    std::uint64_t held_bytes_ = 0;
    Counters counters_;
};

}  // namespace corvane::flowpacer
