#pragma once
// Progress of a start: a stage that only rises (reset by corvane_initialize)
// and, during the initial-data download, the download counters. The stage is
// written on the host I/O thread; the query may come from any thread.

#include <cstddef>
#include <cstdint>
#include <string>

#include "libcorvane/api/export.h"

extern "C" {
typedef struct _CORVANE_START_PROGRESS {
    // Points into text_buffer, or null when the stage has no text.
    const char* text;
    std::size_t length;
    std::int32_t percent;
    // Not terminated.
    char text_buffer[52];
} CORVANE_START_PROGRESS;
}

// Fills `progress` from the stage and the download counters: 0, or 1 when
// filling throws.
CORVANE_C_API int corvane_get_start_progress(_CORVANE_START_PROGRESS* progress);

namespace libcorvane {

namespace start_stage {
inline constexpr int kInitialization = 0;
inline constexpr int kAuthenticationEnvironment = 3;
inline constexpr int kAuthentication = 10;
inline constexpr int kLoadingRoutes = 17;
inline constexpr int kDecompress = 80;
inline constexpr int kDeserialize = 84;
inline constexpr int kGeoInformation = 88;
inline constexpr int kApplications = 92;
inline constexpr int kServers = 96;
inline constexpr int kCompleted = 100;
}  // namespace start_stage

int current_start_stage() noexcept;
// Sets the stage to `stage` unless it is already higher.
void raise_start_stage(int stage) noexcept;
void reset_start_stage() noexcept;

// "1023 B", "1.5 KB", "1023 KB", "2.5 MB", ...
std::string format_size_text(std::uint64_t bytes);

}  // namespace libcorvane
