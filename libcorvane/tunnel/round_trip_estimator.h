#pragma once
// A TCP connection's estimate of its round trip to the relays, for the
// retransmission timer of its packets over UDP sockets, kept as a TCP
// sender keeps it: the smoothed round trip and its variation from samples,
// 1 s before the first, the timeout srtt + 4 * rttvar between 200 ms and
// 60 s, doubled at each resend of a packet and at each run of the timer
// that found packets due, until the next sample.
//
// Only a packet sent once gives a sample (Karn's rule): the confirmation of
// a packet that went twice may answer either copy, and taken for the first
// it would stretch the estimate by the time between them, as after an
// outage the copy a new socket's set-up sends.
//
// Thread: its pool's (the host I/O thread). Times in nanoseconds.

#include <cstdint>

namespace libcorvane {

class RoundTripEstimator {
public:
    static constexpr std::int64_t kInitialTimeout = 1'000'000'000;
    static constexpr std::int64_t kMinTimeout = 200'000'000;
    static constexpr std::int64_t kMaxTimeout = 60'000'000'000;
    // The clock's granularity in the estimate, as a TCP sender takes it.
    static constexpr std::int64_t kGranularity = 10'000'000;
    // 200 ms doubled this often is over 60 s.
    static constexpr std::uint32_t kMaxBackoff = 9;

    // How long a packet sent `resends` times again waits for its
    // confirmation before it goes again: the one question the pool asks.
    std::int64_t timeout(std::uint32_t resends) const noexcept;

    // A packet sent once was confirmed `round_trip` after it went; the round
    // trip is known again, so the backoff ends.
    void sample(std::int64_t round_trip) noexcept;
    // The timer ran out with packets due: until the next sample every
    // packet waits twice as long, so a round trip that grew past the timer
    // is met by a sample, not by resends alone.
    void back_off() noexcept;

    bool sampled() const noexcept { return sampled_; }
    std::int64_t smoothed() const noexcept { return smoothed_; }
    std::int64_t variation() const noexcept { return variation_; }
    std::uint32_t backoff() const noexcept { return backoff_; }

private:
    bool sampled_ = false;
    std::int64_t smoothed_ = 0;
    std::int64_t variation_ = 0;
    std::uint32_t backoff_ = 0;
};

}  // namespace libcorvane
