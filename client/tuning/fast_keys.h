#pragma once
// The quick-keys setting: the FilterKeys accessibility feature switched on
// with fixed timing (keys accepted at once, repeated very fast), and the
// user's own FilterKeys put back afterwards and when the instance goes.
// The change is made for the session only (nothing written to the profile).
//
// Threads: GUI thread.

#include "client/app/app_services.h"
#include "client/platform/system/system_parameters.h"

namespace corvane {

class FastKeys : public FastKeysService {
public:
    FastKeys() = default;
    ~FastKeys() override;

    // True when the custom values are in force.
    bool enable() override;
    // True when nothing is left to undo.
    bool disable() override;

private:
    FilterKeys saved_filter_keys_{0, 0, 0, 0, 0, 0};
    bool filter_keys_saved_ = false;
    bool enabled_ = false;
};

}  // namespace corvane
