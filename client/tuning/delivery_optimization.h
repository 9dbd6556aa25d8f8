#pragma once
// Windows Update's peer-to-peer delivery: the download mode in two
// machine-wide values (0: Microsoft's servers only). It can be switched
// off, never back on. Nothing is kept here.
//
// Threads: any.

#include "client/platform/model/registry_key.h"

namespace corvane {

extern const RegistryValuePath delivery_optimization_values[2];

// At least one of the two values exists and is not 0; logs the state.
bool delivery_optimization_enabled();
// At least one of the two values was written with 0.
bool disable_delivery_optimization();
// The model's Windows is 10 or later.
bool is_windows10_or_later();

}  // namespace corvane
