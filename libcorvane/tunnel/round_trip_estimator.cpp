#include "libcorvane/tunnel/round_trip_estimator.h"

#include <algorithm>

namespace libcorvane {

std::int64_t RoundTripEstimator::timeout(std::uint32_t resends) const noexcept {
    std::int64_t timeout = sampled_ ? smoothed_ + std::max(4 * variation_, kGranularity) : kInitialTimeout;
    timeout = std::clamp(timeout, kMinTimeout, kMaxTimeout);
    // A packet doubles its own wait at each resend; every packet waits as
    // long as the timer has backed off since the last sample.
    const std::uint32_t doublings = std::max(resends, backoff_);
    for (std::uint32_t i = 0; i < doublings && timeout < kMaxTimeout; ++i) {
        timeout *= 2;
    }
    return std::min(timeout, kMaxTimeout);
}

void RoundTripEstimator::sample(std::int64_t round_trip) noexcept {
    backoff_ = 0;
    round_trip = std::max<std::int64_t>(round_trip, 0);
    if (!sampled_) {
        sampled_ = true;
        smoothed_ = round_trip;
        variation_ = round_trip / 2;
        return;
    }
    const std::int64_t deviation = smoothed_ > round_trip ? smoothed_ - round_trip : round_trip - smoothed_;
    variation_ = (3 * variation_ + deviation) / 4;
    smoothed_ = (7 * smoothed_ + round_trip) / 8;
}

void RoundTripEstimator::back_off() noexcept {
    backoff_ = std::min(backoff_ + 1, kMaxBackoff);
}

}  // namespace libcorvane
