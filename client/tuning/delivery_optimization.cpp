/*
 * Reads and clears the download mode, which lives in two registry records. The query and the
 * switch go through the same table of paths and treat each record on its own, so a failure in one
 * does not keep the other from being handled. The results are combined with "or": one non-zero
 * value means enabled, one successful write means disabled.
 */
#include "client/tuning/delivery_optimization.h"

#include "client/log/log.h"
#include "client/platform/system/windows_version.h"

#include <exception>
#include <string>

namespace corvane {

// The value name differs between the two keys, so each record carries its own.
const RegistryValuePath delivery_optimization_values[2] = {
    {kRegistryLocalMachine, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Settings",
     L"DownloadMode"},
    {kRegistryLocalMachine, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\DeliveryOptimization\\Config",
     L"DODownloadMode"},
};

bool delivery_optimization_enabled() {
    bool enabled = false;
    for (const auto& path : delivery_optimization_values) {
        try {
            RegistryKey key;
            std::uint32_t value = 0;
            // A key that does not open or a value that does not read counts as off: with the first
            // missing and the second at 1, the answer is enabled.
            if (key.open(path.root, path.subkey, true, kRegistryView64) && key.read_dword(path.value_name, value) &&
                value != 0) {
                enabled = true;
            }
        } catch (const std::exception&) {
            // a record that cannot be read leaves the answer as it was
        }
    }
    Log::info(std::string("Windows Update Delivery Optimization: ") + (enabled ? "Enabled" : "Disabled"));
    return enabled;
}

bool disable_delivery_optimization() {
    // Set by the first successful write and not cleared afterwards.
    bool written = false;
    for (const auto& path : delivery_optimization_values) {
        try {
            RegistryKey key;
            if (!key.create(path.root, path.subkey)) {
                Log::error("Failed to open registry key to disable Windows Update Delivery Optimization");
                continue;
            }
            if (key.write_dword(path.value_name, 0)) {
                written = true;
            }
            if (written) {
                Log::info("Windows Update Delivery Optimization: Disabled");
            } else {
                Log::error("Failed to change registry key to Windows Update Delivery Optimization");
            }
        } catch (const std::exception& error) {
            Log::error(std::string("Failed to disable Windows Update Delivery Optimization: ") + error.what());
        }
    }
    return written;
}

bool is_windows10_or_later() {
    // Windows 11 keeps major version 10, so this bound covers it too.
    return windows_version_at_least(10, 0, 0);
}

}  // namespace corvane
