#pragma once
// The calling thread's last-error value. On Linux it is errno: the system
// calls behind this layer set it, and the model sets Windows' own codes
// where it stands in for a Windows facility.

#include <cstdint>

namespace corvane {

std::uint32_t last_error();
void set_last_error(std::uint32_t code);

}  // namespace corvane
