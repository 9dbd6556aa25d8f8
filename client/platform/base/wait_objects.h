#pragma once
// Waiting for the first of several events, with the Windows wait's result
// codes: an event is a descriptor that is readable while it is signalled
// (an eventfd kept by a manual-reset event). Nothing is consumed: a
// manual-reset event stays set until its owner resets it.
//
// Threads: any.

#include <cstdint>
#include <span>

namespace corvane {

inline constexpr std::uint32_t kWaitObject0 = 0;
inline constexpr std::uint32_t kWaitAbandoned0 = 0x80;  // a descriptor was closed or failed
inline constexpr std::uint32_t kWaitTimeout = 0x102;
inline constexpr std::uint32_t kWaitFailed = 0xFFFFFFFFu;
inline constexpr std::uint32_t kInfinite = 0xFFFFFFFFu;

// kWaitObject0 + i for the lowest signalled index i, kWaitAbandoned0 + i
// for a descriptor that reports an error or hang-up, kWaitTimeout, or
// kWaitFailed (errno kept) for an empty or invalid list.
std::uint32_t wait_for_multiple_objects(std::span<const int> events, std::uint32_t timeout_ms);

}  // namespace corvane
