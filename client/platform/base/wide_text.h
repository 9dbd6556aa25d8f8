#pragma once
// Conversions between the layer's wide texts (what the callers pass), UTF-8
// (what Linux speaks) and UTF-16 (what the model stores, as Windows does).

#include <string>
#include <string_view>

namespace corvane {

std::wstring to_wide(std::string_view utf8);
std::string to_utf8(std::wstring_view text);
// Each character reduced to its low byte, as the 8-bit forms of the
// Windows texts are made.
std::string low_bytes(std::wstring_view text);
std::u16string to_utf16(std::wstring_view text);
std::wstring from_utf16(std::u16string_view text);

}  // namespace corvane
