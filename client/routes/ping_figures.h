#pragma once
// Loss, jitter, average and spike figures of one series of pings.

#include <cstddef>
#include <cstdint>
#include <array>

namespace corvane {

struct PingFigures {
    std::uint64_t count = 0;
    std::int32_t sum = 0;
    std::uint64_t jitter_count = 0;
    std::int32_t jitter_sum = 0;
    std::int32_t last = -1;
    // The last ten samples of the spike test; the oldest is overwritten.
    std::array<std::int32_t, 10> recent{};
    std::size_t recent_size = 0;
    std::size_t recent_next = 0;
    bool lost = false;
    bool spiked = false;

    // A negative sample is a lost ping.
    void add(std::int32_t sample);
    int average() const;
    int jitter() const;
};

}  // namespace corvane
