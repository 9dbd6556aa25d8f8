#pragma once
// The library's monotonic clock in nanoseconds; every deadline of the library
// is measured on it. Safe from any thread.

#include <cstdint>

#include "libcorvane/api/export.h"

CORVANE_C_API std::int64_t corvane_steady_clock_now();
CORVANE_C_API std::int64_t corvane_steady_clock_elapsed_ms(std::int64_t start);

namespace libcorvane {

std::int64_t steady_clock_now() noexcept;

// Whole milliseconds from start to now, truncated toward zero; negative when
// start lies after now. Saturates instead of overflowing on extreme inputs.
std::int64_t elapsed_ms(std::int64_t start, std::int64_t now) noexcept;

}  // namespace libcorvane
