#pragma once
// Decimal conversions shared by the rules' values and the proxify header.
// A number token holds only digits, so only values that are too large fail.

#include <cstdint>
#include <string_view>

namespace corvane {

namespace kv_list {

// Throws std::invalid_argument "Cannot convert port to 16-bit unsigned".
std::uint16_t to_port(std::u16string_view text);
// Throws std::invalid_argument "Cannot convert to 8-bit unsigned".
std::uint8_t to_uint8(std::u16string_view text);
// Throws std::invalid_argument "Cannot convert to 32-bit unsigned".
std::uint32_t to_uint32(std::u16string_view text);

}  // namespace kv_list

}  // namespace corvane
