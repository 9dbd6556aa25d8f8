#pragma once
// Waiting in tests for what another thread or process does.

#include <chrono>
#include <functional>
#include <thread>

namespace corvane::divert_test {

// Polls a condition until it holds, for up to `limit`.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace corvane::divert_test
