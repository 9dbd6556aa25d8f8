#pragma once
// Round-trip times as the library reports them.

#include <chrono>
#include <cstdint>
#include <limits>

namespace libcorvane {

// A round trip in whole milliseconds.
using Ping = std::int32_t;

// Truncates to whole milliseconds and saturates to the 32-bit range, so a
// huge or negative duration never wraps into a plausible value.
constexpr Ping to_ping(std::chrono::nanoseconds duration) noexcept {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
    if (ms < std::numeric_limits<Ping>::min()) {
        return std::numeric_limits<Ping>::min();
    }
    if (ms > std::numeric_limits<Ping>::max()) {
        return std::numeric_limits<Ping>::max();
    }
    return static_cast<Ping>(ms);
}

}  // namespace libcorvane
