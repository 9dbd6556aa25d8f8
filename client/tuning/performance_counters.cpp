#include "client/tuning/performance_counters.h"

#include "client/log/log.h"

#include <exception>
#include <string>

namespace corvane {

const RegistryValuePath performance_counters_value = {
    kRegistryLocalMachine, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Perflib",
    L"Disable Performance Counters"};

bool performance_counters_disabled() {
    bool disabled = false;
    try {
        RegistryKey key;
        std::uint32_t value = 0;
        if (key.open(performance_counters_value.root, performance_counters_value.subkey, false, kRegistryView64) &&
            key.read_dword(performance_counters_value.value_name, value)) {
            disabled = value == 1;
        }
    } catch (const std::exception&) {
        // what was found so far stands
    }
    Log::info(std::string("Windows Performance Counters: ") + (disabled ? "Disabled" : "Enabled"));
    return disabled;
}

bool set_performance_counters_disabled(bool disable) {
    bool written = false;
    try {
        RegistryKey key;
        if (!key.create(performance_counters_value.root, performance_counters_value.subkey)) {
            Log::error("Failed to open registry key to disable Windows Performance Counters");
            return false;
        }
        if (!key.write_dword(performance_counters_value.value_name, disable ? 1u : 0u)) {
            Log::error("Failed to change registry key to disable Windows Performance Counters");
            return false;
        }
        written = true;
        Log::info(std::string("Windows Performance Counters: ") + (disable ? "Disabled" : "Enabled"));
        return true;
    } catch (const std::exception& error) {
        Log::error(std::string("Failed to disable Windows Performance Counters: ") + error.what());
        return written;
    }
}

}  // namespace corvane
