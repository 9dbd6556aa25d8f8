#pragma once
// The calling thread's last-error value. On Linux it is errno: the system
// calls behind this layer set it, and the model sets Windows' own codes
// where it stands in for a Windows facility.

#include <cstdint>

namespace corvane {

std::uint32_t last_error();
void set_last_error(std::uint32_t code);

// The Windows error code of a file call's errno: not found 2, a missing
// folder on the way 3, denied (and a folder where a file was meant) 5, a
// link where none may be followed 1921; others by their nearest meaning.
std::uint32_t error_from_errno(int errno_value);

}  // namespace corvane
