/*
 * Converts between byte vectors and hexadecimal text; what to_hex writes, hex reads back to the
 * same bytes.
 */
#pragma once
// Byte-vector helpers for the tunnel tests: expected bytes are written out
// as hexadecimal text, the way they appear on the wire.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace libcorvane::test {

using Bytes = std::vector<std::uint8_t>;

// "01 04 00 00" -> {1, 4, 0, 0}; spaces are ignored.
inline Bytes hex(std::string_view text) {
    Bytes out;
    // The first digit of a pair waits here; -1 means none is waiting, since 0 is itself a digit.
    int high = -1;
    for (char c : text) {
        if (c == ' ') {
            continue;
        }
        int v;
        if (c >= '0' && c <= '9') {
            v = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            v = c - 'A' + 10;
        } else {
            throw std::invalid_argument("not a hex digit");
        }
        if (high < 0) {
            high = v;
        } else {
            // "a5" gives 10 * 16 + 5 = 165.
            out.push_back(static_cast<std::uint8_t>(high * 16 + v));
            high = -1;
        }
    }
    // A digit left waiting has no partner, so "01 4" throws instead of silently losing the 4.
    if (high >= 0) {
        throw std::invalid_argument("odd number of hex digits");
    }
    return out;
}

inline std::string to_hex(std::span<const std::uint8_t> bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            out += ' ';
        }
        // High half first: 165 gives digits[10], then digits[5], so "a5".
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// Copies, so the result outlives the buffer that the span views.
inline Bytes bytes_of(std::span<const std::uint8_t> bytes) {
    return Bytes(bytes.begin(), bytes.end());
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) {
        // Parts join in the order given; an empty one adds nothing.
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

}  // namespace libcorvane::test
