#pragma once
// The core-parking tweak: the maximum of the processor power setting
// "core parking minimum cores" ("ValueMax", 0 = parking off, 100 = on)
// under every control set of the machine, CurrentControlSet first, then
// ControlSet001 onwards until the first that is missing. Nothing is kept
// here; every call walks the registry afresh.
//
// Threads: any; blocks for the registry only.

#include <functional>

namespace corvane {

class RegistryKey;

// True unless a visited key holds a non-zero "ValueMax".
bool core_parking_disabled();
// Writes 100 (enabled) or 0 into every visited key; false at the first failed write.
bool set_core_parking_enabled(bool enabled);
// The walk: the callback gets each open key and returns whether to go on.
void for_each_core_parking_key(const std::function<bool(RegistryKey& key)>& callback);

}  // namespace corvane
