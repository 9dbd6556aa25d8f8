#pragma once
// A two-letter country code packed into 16 bits: the first letter in the low
// byte, the second in the high byte; 0 stands for no code.

#include <cstdint>
#include <string>
#include <string_view>

namespace libcorvane {

// The code of a two-character text; 0 for any other length.
constexpr std::uint16_t pack_country_code(std::string_view text) noexcept {
    if (text.size() != 2) {
        return 0;
    }
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(text[0]) |
                                      (static_cast<std::uint8_t>(text[1]) << 8));
}

// The two characters of a packed code, in order.
inline std::string unpack_country_code(std::uint16_t code) {
    return std::string{static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
}

}  // namespace libcorvane
