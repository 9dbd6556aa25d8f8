#include "libcorvane/api/steady_clock.h"

#include <chrono>
#include <limits>

namespace libcorvane {

std::int64_t steady_clock_now() noexcept {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t elapsed_ms(std::int64_t start, std::int64_t now) noexcept {
    std::int64_t diff = 0;
    if (__builtin_sub_overflow(now, start, &diff)) {
        // Only a caller passing a made-up start gets here.
        diff = now < start ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
    }
    return diff / 1'000'000;
}

}  // namespace libcorvane

std::int64_t corvane_steady_clock_now() {
    return libcorvane::steady_clock_now();
}

std::int64_t corvane_steady_clock_elapsed_ms(std::int64_t start) {
    return libcorvane::elapsed_ms(start, libcorvane::steady_clock_now());
}
