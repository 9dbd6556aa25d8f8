#pragma once
// Where a probe's round trip is timed: its send stamp is read right before
// the send call, its receive stamp is the kernel's arrival time of the
// answer. So the figure leaves out how long the owning thread took to get
// to the answer (a window drawing, a busy machine). Any thread.

#include <chrono>
#include <optional>

#include <time.h>

namespace corvane {

struct ProbeSendStamp {
    timespec wall{};  // CLOCK_REALTIME, the kernel stamps' clock
    std::chrono::steady_clock::time_point steady;
};

// To be read immediately before the packet's send call.
ProbeSendStamp probe_send_stamp() noexcept;

// The round trip of an answer that the kernel stamped `received` (nothing
// when it did not). Without a kernel stamp, or when the wall clock was set
// in between (the stamp falls outside what the steady clock saw), it is
// the time until now on the steady clock.
std::chrono::nanoseconds probe_round_trip(const ProbeSendStamp& sent,
                                          const std::optional<timespec>& received) noexcept;

// Whole milliseconds, truncated, never negative: the pingers' figure.
int whole_milliseconds(std::chrono::nanoseconds span) noexcept;

}  // namespace corvane
