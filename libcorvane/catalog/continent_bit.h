#pragma once
// A continent as one bit in a byte; 0 means unknown.

#include <cstdint>

namespace libcorvane {

namespace continent {
inline constexpr std::uint8_t kUnknown = 0;
inline constexpr std::uint8_t kNorthAmerica = 1;
inline constexpr std::uint8_t kSouthAmerica = 2;
inline constexpr std::uint8_t kEurope = 4;
inline constexpr std::uint8_t kAsia = 8;
inline constexpr std::uint8_t kAfrica = 16;
inline constexpr std::uint8_t kOceania = 32;
}  // namespace continent

// The schema's Continent enum (1 to 6, in the order above) as its bit; any
// other value gives 0.
constexpr std::uint8_t continent_bit_from_schema(std::int64_t value) noexcept {
    return value >= 1 && value <= 6 ? static_cast<std::uint8_t>(1u << (value - 1)) : continent::kUnknown;
}

}  // namespace libcorvane
