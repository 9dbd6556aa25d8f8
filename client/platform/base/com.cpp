#include "client/platform/base/com.h"

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace corvane {

namespace {

HResult initialize_apartment() {
    return win::kSOk;
}

std::atomic<ComInitializer> g_initializer{&initialize_apartment};
thread_local bool t_initialized = false;

}  // namespace

void initialize_com() {
    if (t_initialized) {
        return;
    }
    const HResult result = g_initializer.load()();
    if (result == win::kSOk || result == win::kSFalse || result == win::kRpcEChangedMode) {
        t_initialized = true;
        return;
    }
    throw std::runtime_error("Cannot initialize COM-library (error " + std::to_string(result) + ")");
}

std::string hresult_to_hex(HResult result) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(result));
    return text;
}

void set_com_initializer_for_tests(ComInitializer initializer) {
    g_initializer.store(initializer != nullptr ? initializer : &initialize_apartment);
}

}  // namespace corvane
