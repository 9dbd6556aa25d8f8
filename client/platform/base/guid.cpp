#include "client/platform/base/guid.h"

#include <cstdio>

namespace corvane {

namespace {

int hex_digit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

bool read_hex(std::wstring_view text, std::size_t at, std::size_t digits, std::uint64_t* value) {
    *value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int d = hex_digit(text[at + i]);
        if (d < 0) {
            return false;
        }
        *value = (*value << 4) | static_cast<std::uint64_t>(d);
    }
    return true;
}

}  // namespace

std::optional<Guid> parse_guid(std::wstring_view text) {
    if (text.size() != 36 || text[8] != L'-' || text[13] != L'-' || text[18] != L'-' || text[23] != L'-') {
        return std::nullopt;
    }
    Guid guid;
    std::uint64_t value = 0;
    if (!read_hex(text, 0, 8, &value)) return std::nullopt;
    guid.data1 = static_cast<std::uint32_t>(value);
    if (!read_hex(text, 9, 4, &value)) return std::nullopt;
    guid.data2 = static_cast<std::uint16_t>(value);
    if (!read_hex(text, 14, 4, &value)) return std::nullopt;
    guid.data3 = static_cast<std::uint16_t>(value);
    const std::size_t positions[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i) {
        if (!read_hex(text, positions[i], 2, &value)) return std::nullopt;
        guid.data4[i] = static_cast<std::uint8_t>(value);
    }
    return guid;
}

std::optional<Guid> parse_braced_guid(std::wstring_view text) {
    if (text.size() != 38 || text.front() != L'{' || text.back() != L'}') {
        return std::nullopt;
    }
    return parse_guid(text.substr(1, 36));
}

std::wstring guid_to_string(const Guid& guid) {
    wchar_t buffer[40];
    std::swprintf(buffer, 40, L"%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", guid.data1, guid.data2,
                  guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4],
                  guid.data4[5], guid.data4[6], guid.data4[7]);
    return buffer;
}

}  // namespace corvane
