/*
 * Reads and writes two per-user capture values through one table of paths. The query treats
 * capture as on unless both values are found to be 0, so a missing key or value counts as on. The
 * switch writes both values independently and reports each in the log.
 */
#include "client/tuning/game_bar.h"

#include "client/log/log.h"
#include "client/platform/system/windows_version.h"

#include <string>

namespace corvane {

// The order matters: index 0 is logged as Game Bar, index 1 as Game DVR.
const RegistryValuePath game_bar_value_paths[2] = {
    {kRegistryCurrentUser, L"Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR", L"AppCaptureEnabled"},
    {kRegistryCurrentUser, L"Software\\Microsoft\\Windows\\CurrentVersion\\GameDVR", L"HistoricalCaptureEnabled"},
};

namespace {

bool write_value(const RegistryValuePath& path, bool enabled) {
    RegistryKey key;
    return key.create(path) && key.write_dword(path.value_name, enabled ? 1u : 0u);
}

}  // namespace

bool game_bar_enabled() {
    RegistryKey app_capture;
    std::uint32_t value = 0;
    // Passes on only when the first value was read as 0. With 1 here the second value no longer
    // matters; with 0 here and 1 in the second, the answer is still on.
    if (!app_capture.open(game_bar_value_paths[0].root, game_bar_value_paths[0].subkey, false, kRegistryView64) ||
        !app_capture.read_dword(game_bar_value_paths[0].value_name, value) || value != 0) {
        return true;
    }
    RegistryKey historical;
    value = 0;
    if (!historical.open(game_bar_value_paths[1].root, game_bar_value_paths[1].subkey, false, kRegistryView64) ||
        !historical.read_dword(game_bar_value_paths[1].value_name, value)) {
        return true;
    }
    return value != 0;
}

void set_game_bar_enabled(bool enabled) {
    const char* state = enabled ? "Enabled" : "Disabled";
    // Written before the log check, so the change does not depend on logging being enabled.
    const bool bar = write_value(game_bar_value_paths[0], enabled);
    if (Log::enabled()) {
        if (bar) {
            Log::info(std::string("Changed status of Game Bar: ") + state);
        } else {
            Log::error("[GameDVR] Cannot enable GameBar");
        }
    }
    const bool dvr = write_value(game_bar_value_paths[1], enabled);
    if (Log::enabled()) {
        if (dvr) {
            Log::info(std::string("Changed status of Game DVR: ") + state);
        } else {
            Log::error("[GameDVR] Cannot enable GameDVR");
        }
    }
}

bool is_windows10() {
    // Compared as a whole string, so "11" does not match.
    return windows_product_version() == "10";
}

}  // namespace corvane
