#pragma once
// The Game Bar and Game DVR capture tweak: two per-user DWORD values under
// Software\Microsoft\Windows\CurrentVersion\GameDVR. Nothing is kept here.
//
// Threads: any.

#include "client/platform/model/registry_key.h"

namespace corvane {

extern const RegistryValuePath game_bar_value_paths[2];

// False only when both values exist and read 0.
bool game_bar_enabled();
// Writes both values (1 or 0), each on its own, and logs each outcome.
void set_game_bar_enabled(bool enabled);
// The model's Windows is 10 (not 11, not 8.1).
bool is_windows10();

}  // namespace corvane
