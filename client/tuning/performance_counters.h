#pragma once
// The Windows performance counters for the whole machine: the Perflib value
// "Disable Performance Counters" (1 = off). Nothing is kept here.
//
// Threads: any.

#include "client/platform/model/registry_key.h"

namespace corvane {

extern const RegistryValuePath performance_counters_value;

// The value reads exactly 1; every call logs the state.
bool performance_counters_disabled();
// Writes 1 (disable) or 0; true on success.
bool set_performance_counters_disabled(bool disable);

}  // namespace corvane
