#pragma once
// Text helpers of the proxy-rules parser: the rules language works on 16-bit
// code units and hands out UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

namespace rules_text {

// Unicode simple lower case of every code unit.
std::u16string lower_case(std::u16string_view text);

// UTF-8 of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string to_utf8(std::u16string_view text);
void append_utf8(std::string& out, std::u16string_view text);

// UTF-16 of a UTF-8 text; malformed sequences become U+FFFD.
std::u16string from_utf8(std::string_view text);

// A token as error texts quote it: UTF-8 of at most the first 64 code
// units, and when it is longer "..." and its full length, e.g.
// "aaaa...aaaa... (50000000 characters)". A huge token thus never makes a
// huge message, log line or message box.
inline constexpr std::size_t kExcerptLength = 64;
std::string excerpt(std::u16string_view token);

// A decimal number of digits only, or false when it is empty, holds
// another character or exceeds max.
bool parse_decimal(std::u16string_view text, std::uint64_t max, std::uint64_t& value) noexcept;

}  // namespace rules_text

}  // namespace corvane
