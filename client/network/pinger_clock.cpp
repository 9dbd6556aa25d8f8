/*
 * Times a probe on two clocks: the wall clock, which can be compared with the kernel's stamp, and
 * the steady clock, which checks that figure and replaces it when needed.
 */
#include "client/network/pinger_clock.h"

namespace corvane {
namespace {

std::chrono::nanoseconds since_epoch(const timespec& t) noexcept {
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

}  // namespace

ProbeSendStamp probe_send_stamp() noexcept {
    ProbeSendStamp stamp;
    // Read before the wall clock, so the steady span encloses the kernel's span.
    stamp.steady = std::chrono::steady_clock::now();
    ::clock_gettime(CLOCK_REALTIME, &stamp.wall);
    return stamp;
}

std::chrono::nanoseconds probe_round_trip(const ProbeSendStamp& sent,
                                          const std::optional<timespec>& received) noexcept {
    const auto observed = std::chrono::steady_clock::now() - sent.steady;
    if (received) {
        const auto kernel = since_epoch(*received) - since_epoch(sent.wall);
        // If the wall clock is set back 2 s during a 30 ms trip, the kernel figure is about -1970
        // ms and the steady span is used.
        if (kernel >= std::chrono::nanoseconds::zero() && kernel <= observed) {
            return kernel;
        }
    }
    return observed;
}

int whole_milliseconds(std::chrono::nanoseconds span) noexcept {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    return ms < 0 ? 0 : static_cast<int>(ms);
}

}  // namespace corvane
