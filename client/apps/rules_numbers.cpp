/*
 * Converts the digits of a number token to a fixed-width unsigned integer and throws when the
 * value does not fit.
 */
#include "client/apps/rules_numbers.h"

#include "client/apps/rules_text.h"

#include <stdexcept>

namespace corvane {

namespace kv_list {

std::uint16_t to_port(std::u16string_view text) {
    std::uint64_t value = 0;
    // The limit is the largest 16-bit value, so the cast below loses nothing: 65535 converts,
    // 65536 throws.
    if (!rules_text::parse_decimal(text, 0xFFFF, value)) {
        throw std::invalid_argument("Cannot convert port to 16-bit unsigned");
    }
    return static_cast<std::uint16_t>(value);
}

std::uint8_t to_uint8(std::u16string_view text) {
    std::uint64_t value = 0;
    // Bridge counts in a proxify header come through here, so 255 is the most they can ask for.
    if (!rules_text::parse_decimal(text, 0xFF, value)) {
        throw std::invalid_argument("Cannot convert to 8-bit unsigned");
    }
    return static_cast<std::uint8_t>(value);
}

std::uint32_t to_uint32(std::u16string_view text) {
    std::uint64_t value = 0;
    if (!rules_text::parse_decimal(text, 0xFFFFFFFF, value)) {
        throw std::invalid_argument("Cannot convert to 32-bit unsigned");
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace kv_list

}  // namespace corvane
