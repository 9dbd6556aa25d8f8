/*
 * Swaps the user's FilterKeys settings for a fixed set and puts them back. The first enable()
 * takes a snapshot before anything is changed, and without it nothing is written. disable() writes
 * that snapshot back, and the destructor calls it too.
 */
#include "client/tuning/fast_keys.h"

#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/last_error.h"

namespace corvane {

namespace {

constexpr FilterKeys kCustomFilterKeys{24, 3, 0, 170, 1, 0};

}  // namespace

FastKeys::~FastKeys() {
    disable();
}

bool FastKeys::enable() {
    // Taken once per instance: a second enable() would otherwise save the custom values as the
    // user's own.
    if (!filter_keys_saved_) {
        saved_filter_keys_ = FilterKeys{0, 0, 0, 0, 0, 0};
        saved_filter_keys_.cbSize = sizeof(FilterKeys);
        if (!system_parameters_info(kSpiGetFilterKeys, sizeof(FilterKeys), &saved_filter_keys_, 0)) {
            Log::error(make_log_format("[FastKeys] Cannot get original filter keys (error %1%)") % last_error());
            return false;
        }
        filter_keys_saved_ = true;
    }
    // A copy, because the call takes a pointer to non-const data.
    auto custom = kCustomFilterKeys;
    if (!system_parameters_info(kSpiSetFilterKeys, 0, &custom, 0)) {
        Log::error(make_log_format("[FastKeys] Cannot set custom filter keys (error %1%)") % last_error());
        return false;
    }
    enabled_ = true;
    Log::info("[FastKeys] Enabled");
    return true;
}

bool FastKeys::disable() {
    if (!enabled_ || !filter_keys_saved_) {
        return true;
    }
    auto saved = saved_filter_keys_;
    if (!system_parameters_info(kSpiSetFilterKeys, 0, &saved, 0)) {
        Log::error(make_log_format("[FastKeys] Cannot set custom filter keys (error %1%)") % last_error());
        // enabled_ stays true here, so a later disable(), at the latest the destructor's, tries
        // again.
        return false;
    }
    enabled_ = false;
    Log::info("[FastKeys] Disabled");
    return true;
}

}  // namespace corvane
