#pragma once
// The user's accessibility parameters the client reads and sets, in the
// shape of SystemParametersInfoW. On Linux they are the model's session
// state: kept in memory for the life of the process, as a change made
// without writing the user profile lasts for the Windows session only, and
// every change is recorded in the model's journal. The keyboard itself is
// not touched.
//
// Threads: any.

#include <cstdint>

namespace corvane {

// The FILTERKEYS record.
struct FilterKeys {
    std::uint32_t cbSize = sizeof(FilterKeys);
    std::uint32_t dwFlags = 0;
    std::uint32_t iWaitMSec = 0;
    std::uint32_t iDelayMSec = 0;
    std::uint32_t iRepeatMSec = 0;
    std::uint32_t iBounceMSec = 0;
    bool operator==(const FilterKeys&) const = default;
};
static_assert(sizeof(FilterKeys) == 24);

inline constexpr std::uint32_t kSpiGetFilterKeys = 0x0032;
inline constexpr std::uint32_t kSpiSetFilterKeys = 0x0033;

// Get: param is the record's size and data the caller's record, whose
// cbSize must be 24; set: data is the new record (cbSize 24). False with
// the last error set: kErrorInvalidParameter for a bad size or action.
bool system_parameters_info(std::uint32_t action, std::uint32_t param, void* data, std::uint32_t win_ini);

// The session's FilterKeys as a fresh Windows session has them.
FilterKeys default_filter_keys();

// Tests only: the session's state now, putting it back to the default, and
// making the next calls of one action fail with a code (0: succeed again).
FilterKeys session_filter_keys();
void reset_session_filter_keys();
void fail_system_parameters_for_tests(std::uint32_t action, std::uint32_t error);

}  // namespace corvane
