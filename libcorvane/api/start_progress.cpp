#include "libcorvane/api/start_progress.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/webservice/download_progress.h"

namespace libcorvane {
namespace {

std::atomic<int> g_stage{0};

const char* stage_text(int stage) noexcept {
    switch (stage) {
    case start_stage::kInitialization: return "Initialization";
    case start_stage::kAuthenticationEnvironment: return "Request authentication environment";
    case start_stage::kAuthentication: return "Authentication";
    case start_stage::kDecompress: return "Decompress initial data";
    case start_stage::kDeserialize: return "Deserialize initial data";
    case start_stage::kGeoInformation: return "Unpack geo information";
    case start_stage::kApplications: return "Unpack applications";
    case start_stage::kServers: return "Unpack available servers";
    case start_stage::kCompleted: return "Completed";
    default: return nullptr;
    }
}

}  // namespace

int current_start_stage() noexcept {
    return g_stage.load();
}

void raise_start_stage(int stage) noexcept {
    int current = g_stage.load();
    while (current < stage && !g_stage.compare_exchange_weak(current, stage)) {
    }
}

void reset_start_stage() noexcept {
    g_stage.store(start_stage::kInitialization);
}

std::string format_size_text(std::uint64_t n) {
    if (n < 1024) {
        return std::to_string(n) + " B";
    }
    struct Unit {
        std::uint64_t below;
        std::uint64_t divisor;
        const char* name;
    };
    static constexpr Unit kUnits[] = {
        {1ull << 20, 1ull << 10, " KB"},
        {1ull << 30, 1ull << 20, " MB"},
        {1ull << 40, 1ull << 30, " GB"},
    };
    char text[64];
    const float value = static_cast<float>(n);
    for (const Unit& unit : kUnits) {
        if (n < unit.below) {
            const float quotient = value / static_cast<float>(unit.divisor);
            std::snprintf(text, sizeof text, "%.3g", static_cast<double>(quotient));
            if (std::strchr(text, 'e') != nullptr) {
                // Three digits cannot show 1000 to 1023 without an exponent.
                std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(quotient));
            }
            return text + std::string(unit.name);
        }
    }
    std::snprintf(text, sizeof text, "%.2g", static_cast<double>(value / static_cast<float>(1ull << 40)));
    return text + std::string(" TB");
}

}  // namespace libcorvane

int corvane_get_start_progress(_CORVANE_START_PROGRESS* progress) {
    using namespace libcorvane;
    try {
        const int stage = current_start_stage();
        std::string text;
        std::uint64_t share = 0;
        if (stage == start_stage::kLoadingRoutes) {
            const std::uint64_t received = download_bytes_received.load();
            const std::uint64_t total = download_bytes_expected.load();
            if (total == 0) {
                text = "Loading magic routes";
            } else {
                text = "Loading magic routes: " + format_size_text(received) + " of " + format_size_text(total);
                share = received * 100 / total;
            }
        } else if (const char* fixed = stage_text(stage)) {
            text = fixed;
        }
        const std::size_t copied = std::min(text.size(), sizeof progress->text_buffer);
        std::memcpy(progress->text_buffer, text.data(), copied);
        progress->text = copied == 0 ? nullptr : progress->text_buffer;
        progress->length = copied;
        progress->percent = stage == start_stage::kLoadingRoutes
                                ? static_cast<std::int32_t>(stage + (79 - 17) * share / 100)
                                : stage;
        return kSuccess;
    } catch (const std::exception& e) {
        log_error("Exception: %s", e.what());
        return kException;
    }
}
