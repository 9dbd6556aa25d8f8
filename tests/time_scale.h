#pragma once
// How much slower than a real machine this one runs: CORVANE_TEST_TIME_SCALE,
// which the emulated machine of scripts/debian-kernel sets (1 when unset).
// Only a timing bound that the emulation alone breaks is scaled by it, never
// one a real machine must keep.

#include <chrono>
#include <cstdlib>

namespace corvane_tests {

inline double time_scale() {
    const char* text = std::getenv("CORVANE_TEST_TIME_SCALE");
    if (text == nullptr) return 1.0;
    char* end = nullptr;
    const double scale = std::strtod(text, &end);
    return end != text && scale > 1.0 ? scale : 1.0;
}

// `bound` stretched by the time scale.
template <class Rep, class Period>
std::chrono::milliseconds scaled(std::chrono::duration<Rep, Period> bound) {
    const auto ms = std::chrono::duration<double, std::milli>(bound).count() * time_scale();
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(ms));
}

}  // namespace corvane_tests
