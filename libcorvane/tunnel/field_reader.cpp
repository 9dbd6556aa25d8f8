#include "libcorvane/tunnel/field_reader.h"

#include <algorithm>

#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {

namespace {

// Reads `count` little-endian bytes at `pos` when they lie before `end`.
bool take_le(const std::uint8_t* message, std::size_t& pos, std::size_t end, std::size_t count,
             std::size_t& out) noexcept {
    if (count > end - pos) {
        return false;
    }
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        out |= static_cast<std::size_t>(message[pos + i]) << (8 * i);
    }
    pos += count;
    return true;
}

}  // namespace

namespace {

// Calls found(id, view) for each field in order until it returns false;
// false when the walk met a malformed field (those before it were seen).
template <typename Found>
bool walk_fields(const std::uint8_t* message, std::size_t size, Found&& found) noexcept {
    if (message == nullptr || size < kTunnelHeaderSize || message[0] != kTunnelVersion) {
        return false;
    }
    const std::size_t body_length = static_cast<std::size_t>(message[1]) |
                                    (static_cast<std::size_t>(message[2]) << 8) |
                                    (static_cast<std::size_t>(message[3]) << 16);
    if (size - kTunnelHeaderSize < body_length) {
        return false;
    }
    const std::size_t end = kTunnelHeaderSize + body_length;
    std::size_t pos = kTunnelHeaderSize;
    while (pos < end) {
        const std::uint8_t descriptor = message[pos++];
        std::size_t field_id = 0;
        std::size_t length = 0;
        if (!take_le(message, pos, end, descriptor & 3u, field_id) ||
            !take_le(message, pos, end, (descriptor >> 2) & 3u, length) || length > end - pos) {
            return false;
        }
        if (!found(field_id, FieldView{message + pos, length})) {
            return true;
        }
        pos += length;
    }
    return true;
}

}  // namespace

FieldView find_field(const std::uint8_t* message, std::size_t size, std::uint32_t id) noexcept {
    FieldView out;
    walk_fields(message, size, [&](std::size_t field_id, FieldView view) {
        if (field_id != id) {
            return true;
        }
        out = view;
        return false;
    });
    return out;
}

void find_fields(std::span<const std::uint8_t> message, std::span<const std::uint32_t> ids,
                 std::span<FieldView> out) noexcept {
    const std::size_t count = std::min(ids.size(), out.size());
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = {};
    }
    std::size_t left = count;
    walk_fields(message.data(), message.size(), [&](std::size_t field_id, FieldView view) {
        for (std::size_t i = 0; i < count; ++i) {
            if (field_id == ids[i] && !out[i].present()) {
                out[i] = view;
                --left;
            }
        }
        return left != 0;
    });
}


}  // namespace libcorvane
