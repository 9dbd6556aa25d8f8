#pragma once
// Reads fields of a received tunnel message (layout in tunnel_format.h).
// Nothing here trusts the bytes: a malformed message reads as if the field
// were absent, and no read goes outside [message, message + size).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace libcorvane {

// A field's value inside the message. An absent field has a null pointer; a
// present, empty one has a non-null pointer and size 0.
struct FieldView {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;

    bool present() const noexcept { return data != nullptr; }
    std::span<const std::uint8_t> bytes() const noexcept { return {data, size}; }
};

// The value of the first field with `id` (later duplicates are never seen).
// Absent when: fewer than 4 bytes, a version other than 1, fewer than
// 4 + body length bytes, no such field, or a field up to and including the
// match that runs past the body. Bytes after the body are ignored.
FieldView find_field(const std::uint8_t* message, std::size_t size, std::uint32_t id) noexcept;

inline FieldView find_field(std::span<const std::uint8_t> message, std::uint32_t id) noexcept {
    return find_field(message.data(), message.size(), id);
}

// find_field() for several ids in one pass over the message: out[i] is the
// first field with ids[i], as find_field() would find it.
void find_fields(std::span<const std::uint8_t> message, std::span<const std::uint32_t> ids,
                 std::span<FieldView> out) noexcept;

// Little-endian over at most sizeof(T) bytes; extra bytes are ignored and an
// empty value reads as 0.
template <typename T>
T read_uint(FieldView value) noexcept {
    static_assert(sizeof(T) <= 8 && T(-1) > T(0), "unsigned integers of up to 64 bits");
    const std::size_t n = value.size < sizeof(T) ? value.size : sizeof(T);
    T result = 0;
    for (std::size_t i = 0; i < n; ++i) {
        result |= static_cast<T>(static_cast<T>(value.data[i]) << (8 * i));
    }
    return result;
}

// An integer field, or nothing when the field is absent.
template <typename T>
std::optional<T> find_uint(std::span<const std::uint8_t> message, std::uint32_t id) noexcept {
    const FieldView value = find_field(message, id);
    if (!value.present()) {
        return std::nullopt;
    }
    return read_uint<T>(value);
}

}  // namespace libcorvane
