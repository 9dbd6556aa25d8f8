#include "client/core/masked_literal.h"

#include <atomic>

namespace corvane::masking {

namespace {

std::atomic<WipeObserver> g_observer{nullptr};

}  // namespace

void wipe(void* bytes, std::size_t length) noexcept {
    auto* volatile out = static_cast<volatile unsigned char*>(bytes);
    for (std::size_t i = 0; i < length; ++i) {
        out[i] = 0;
    }
}

void set_wipe_observer(WipeObserver observer) noexcept {
    g_observer.store(observer);
}

void notify_wiped(const void* bytes, std::size_t length) noexcept {
    if (const WipeObserver observer = g_observer.load()) {
        observer(bytes, length);
    }
}

}  // namespace corvane::masking
