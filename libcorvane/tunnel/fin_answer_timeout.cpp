#include "libcorvane/tunnel/fin_answer_timeout.h"

#include <atomic>
#include <cstdint>

// Set by this folder's CMakeLists.txt from the cache variable.
#ifndef CORVANE_TUNNEL_FIN_ANSWER_TIMEOUT_S
#error "CORVANE_TUNNEL_FIN_ANSWER_TIMEOUT_S must be defined by the build"
#endif

namespace libcorvane {

namespace {

constexpr std::chrono::nanoseconds kBuiltIn = std::chrono::seconds(CORVANE_TUNNEL_FIN_ANSWER_TIMEOUT_S);

std::atomic<std::int64_t> g_timeout{kBuiltIn.count()};

}  // namespace

std::chrono::nanoseconds default_fin_answer_timeout() noexcept {
    return kBuiltIn;
}

std::chrono::nanoseconds fin_answer_timeout() noexcept {
    return std::chrono::nanoseconds(g_timeout.load(std::memory_order_relaxed));
}

void set_fin_answer_timeout(std::chrono::nanoseconds timeout) noexcept {
    g_timeout.store(timeout.count(), std::memory_order_relaxed);
}

}  // namespace libcorvane
