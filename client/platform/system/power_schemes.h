#pragma once
// The power schemes of the system model, in the shapes of the power-profile
// functions. Windows keeps them, and so does the model, under
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Power\User\PowerSchemes:
// one subkey per scheme (its GUID) with its "FriendlyName", and the value
// "ActivePowerScheme". A fresh model has Windows' Balanced (active), High
// performance and Power saver, and the Ultimate Performance scheme, which
// Windows does not list until it is copied but which can be copied.
// Activating a scheme is recorded in the model's journal; the host's power
// management is never touched.
//
// Results are Windows error codes. GUIDs handed out are allocated here and
// freed with local_free. Threads: any.

#include "client/platform/base/guid.h"

#include <cstdint>

namespace corvane {

inline constexpr std::uint32_t kPowerAccessScheme = 16;
inline constexpr std::uint32_t kErrorNoMoreItems = 259;

std::uint32_t power_get_active_scheme(void* root_power_key, Guid** active_scheme);
std::uint32_t power_set_active_scheme(void* root_power_key, const Guid* scheme);
// Only schemes (kPowerAccessScheme); index counts the listed schemes, and
// kErrorNoMoreItems ends the list. The buffer receives a GUID (16 bytes);
// a null buffer asks for the size.
std::uint32_t power_enumerate(void* root_power_key, const Guid* scheme, const Guid* subgroup,
                              std::uint32_t access_flags, std::uint32_t index, std::uint8_t* buffer,
                              std::uint32_t* buffer_size);
// The UTF-16 name with its terminating zero; size in bytes. A null buffer
// asks for the size; a short one gives kErrorMoreData.
std::uint32_t power_read_friendly_name(void* root_power_key, const Guid* scheme, const Guid* subgroup,
                                       const Guid* setting, std::uint8_t* buffer, std::uint32_t* buffer_size);
std::uint32_t power_write_friendly_name(void* root_power_key, const Guid* scheme, const Guid* subgroup,
                                        const Guid* setting, const std::uint8_t* buffer, std::uint32_t buffer_size);
// A listed copy of the source scheme under a new GUID, with the source's name.
std::uint32_t power_duplicate_scheme(void* root_power_key, const Guid* source_scheme, Guid** destination_scheme);
void local_free(void* memory);

// Fixtures and tests: whether this Windows has the Ultimate Performance
// scheme to copy (editions before it have not).
void set_ultimate_performance_present(bool present);

}  // namespace corvane
