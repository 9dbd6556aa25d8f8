#pragma once
// The client's performance power plan: a copy of Windows' Ultimate
// Performance scheme named "Ultimate Performance (Corvane)", created on
// first use and found again by its name, switched on after the active
// scheme was saved, and switched off by restoring that scheme (or Balanced).
// The two GUIDs remembered live in process memory only.
//
// Threads: any. save, enable and restore take one lock, which callers may
// hold across a pair of them (PowerConfig::mutex()); the reads take none.

#include "client/platform/base/guid.h"

#include <mutex>
#include <string>

namespace corvane {

// GUIDFromString through its two optional exports; false when neither
// library has it or the text is not a braced GUID.
bool guid_from_string(const std::wstring& text, Guid& guid);

namespace PowerConfig {

// The active scheme can be read.
bool is_available();
// The active scheme bears the plan's name.
bool is_enabled();
void save();
void enable();
void restore();

std::recursive_mutex& mutex();

// Tests only: forgets both GUIDs, as a new run of the client starts.
void forget_for_tests();

}  // namespace PowerConfig

}  // namespace corvane
