#pragma once
// Byte-level helpers shared by the tunnel message writers, so that the
// status-returning and the throwing writer produce identical bytes.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane::field_encoding {

// Bytes needed for a value in minimal little-endian form; 0 needs none.
constexpr std::size_t minimal_size(std::uint64_t value) noexcept {
    return (static_cast<std::size_t>(std::bit_width(value)) + 7) / 8;
}

// Writes the low `count` bytes of `value`, least significant first.
inline void put_le(std::uint8_t* out, std::uint64_t value, std::size_t count) noexcept {
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Descriptor, ID and length bytes of one field: at most 7 bytes. The caller
// has checked both numbers against their 24-bit limits.
struct FieldHeader {
    std::uint8_t bytes[7];
    std::size_t size;
};

inline FieldHeader encode_field_header(std::uint32_t id, std::size_t value_length) noexcept {
    FieldHeader h{};
    const std::size_t id_bytes = minimal_size(id);
    const std::size_t length_bytes = minimal_size(value_length);
    h.bytes[0] = static_cast<std::uint8_t>(id_bytes | (length_bytes << 2));
    put_le(h.bytes + 1, id, id_bytes);
    put_le(h.bytes + 1 + id_bytes, value_length, length_bytes);
    h.size = 1 + id_bytes + length_bytes;
    return h;
}

// An integer value in minimal form: at most 8 bytes.
struct UintValue {
    std::uint8_t bytes[8];
    std::size_t size;
};

inline UintValue encode_uint(std::uint64_t value) noexcept {
    UintValue v{};
    v.size = minimal_size(value);
    put_le(v.bytes, value, v.size);
    return v;
}

inline std::size_t read_body_length(const std::uint8_t* message) noexcept {
    return static_cast<std::size_t>(message[1]) | (static_cast<std::size_t>(message[2]) << 8) |
           (static_cast<std::size_t>(message[3]) << 16);
}

inline void write_body_length(std::uint8_t* message, std::size_t body_length) noexcept {
    put_le(message + 1, body_length, 3);
}

inline void write_empty_header(std::uint8_t* message) noexcept {
    message[0] = kTunnelVersion;
    write_body_length(message, 0);
}

}  // namespace libcorvane::field_encoding
