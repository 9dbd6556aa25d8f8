/*
 * Walks the control sets in the registry and reads or writes one power-setting value in each. The
 * query and the switch both hand a callback to the same walk, which ends at the first key that
 * cannot be opened or as soon as the callback returns false. Each callback leaves its answer in a
 * local of its caller, since the walk itself returns nothing.
 */
#include "client/tuning/core_parking.h"

#include "client/log/log.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/model/registry_key.h"

#include <boost/format.hpp>

#include <exception>
#include <string>

namespace corvane {

namespace {

constexpr char kKeyTemplate[] =
    "SYSTEM\\%1%\\Control\\Power\\PowerSettings\\54533251-82be-4824-96c1-47b60b740d00"
    "\\0cc5b647-c1df-4637-891a-dec35c318583";
constexpr int kControlSets = 1000;

}  // namespace

void for_each_core_parking_key(const std::function<bool(RegistryKey& key)>& callback) {
    try {
        for (int n = 0; n < kControlSets; ++n) {
            // n = 0 gives CurrentControlSet, n = 1 gives ControlSet001, and the last one tried is
            // ControlSet999.
            const std::string control_set =
                n == 0 ? std::string("CurrentControlSet") : (boost::format("ControlSet%03d") % n).str();
            const std::string path = (boost::format(kKeyTemplate) % control_set).str();
            RegistryKey key;
            // Opened with full access for the query too: it needs the switch's rights.
            if (!key.open(kRegistryLocalMachine, to_wide(path), true, kRegistryView64)) {
                return;
            }
            if (Log::enabled()) {
                Log::debug("Found Core Parking key: " + path);
            }
            if (!callback(key)) {
                return;
            }
        }
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
}

bool core_parking_disabled() {
    // Stays true when no key opens or no visited key has a readable ValueMax.
    bool disabled = true;
    for_each_core_parking_key([&disabled](RegistryKey& key) {
        std::uint32_t value = 0;
        if (key.read_dword(L"ValueMax", value) && value != 0) {
            disabled = false;
            // One non-zero value settles the answer, so the rest is not visited.
            return false;
        }
        return true;
    });
    return disabled;
}

bool set_core_parking_enabled(bool enabled) {
    bool result = true;
    const std::uint32_t value = enabled ? 100 : 0;
    Log::info(std::string(enabled ? "Enabling" : "Disabling") + " Cores Parking...");
    for_each_core_parking_key([&result, value](RegistryKey& key) {
        // A failed write also ends the walk: control sets already visited keep the new value,
        // later ones are not touched.
        result = key.write_dword(L"ValueMax", value);
        return result;
    });
    return result;
}

}  // namespace corvane
