#pragma once
// The energy-efficient Ethernet tweak: the "*EEE" keyword ("1" on, "0" off)
// of the network adapters' driver keys under the network device class, the
// support question asked of WMI's advanced adapter properties, and a restart
// of each changed adapter so that its driver takes the value.
//
// Each restart runs on a thread of its own; the switch does not wait for
// it. The threads are kept and joined: when the next switch starts, by
// wait_for_adapter_restarts, and at the latest at the program's exit, so
// none outlives what it uses.
//
// Threads: any; blocks for the registry and WMI.

#include <cstdint>
#include <string>

namespace corvane {

class RegistryKey;

// At least one adapter Windows lists has an advanced property with the
// keyword *EEE. WMI connection and query errors reach the caller.
bool eee_supported();
// EEE is on for at least one physical, not excluded adapter (a missing or
// unreadable value counts as on). Never throws.
bool eee_enabled();
// Writes "1" (enabled) or "0" on every physical adapter and restarts each
// one written; false only when there is no physical adapter. Never throws.
bool set_eee_enabled(bool enabled);

bool open_adapter_class_key(std::uint32_t adapter_index, bool writable, RegistryKey& key);
// Virtual, VPN, tunnel and similar adapters, or one without a MAC address.
bool is_excluded_adapter(const std::string& mac_address, const std::string& product_name);
// Disables and enables the adapter at once; logs its failure.
void restart_network_adapter(std::wstring device_id);

// Joins every restart thread started so far.
void wait_for_adapter_restarts();

}  // namespace corvane
