#pragma once
// A GUID in its in-memory layout, and its braced text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};
    bool operator==(const Guid&) const = default;
};

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (hexadecimal digits of either
// case), as GUIDFromString takes it; nullopt for anything else.
std::optional<Guid> parse_braced_guid(std::wstring_view text);
// The same form without braces, lower case, as the registry keeps scheme names.
std::optional<Guid> parse_guid(std::wstring_view text);
std::wstring guid_to_string(const Guid& guid);  // lower case, without braces

}  // namespace corvane
