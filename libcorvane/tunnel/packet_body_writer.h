#pragma once
// Appends tunnel message fields (layout in tunnel_format.h) to the body of an
// outgoing packet, throwing std::runtime_error where MessageBuffer would
// return a code:
//   "Field ID must fit in 3 bytes"      an ID above 0xFFFFFF
//   "Payload size must fit in 3 bytes"  a value longer than 0xFFFFFF
//   "New buffer size is too big"        the body's size would wrap
//   "Cannot increase packet body size"  the body length would pass 0xFFFFFF
// An empty body first receives the 4-byte header. On a throw the body is left
// as it was. Appending within the body's reserved capacity never reallocates.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace libcorvane {

class PacketBodyWriter {
public:
    explicit PacketBodyWriter(std::vector<std::uint8_t>& body) noexcept : body_(body) {}

    // Writes the descriptor, ID and length of a field whose value follows
    // through append(), and counts the whole field in the body length.
    void add_field_header(std::uint32_t id, std::size_t value_length);
    // Minimal little-endian form; 0 is an empty value.
    void add_uint32(std::uint32_t id, std::uint32_t value);
    // Raw value bytes for the field whose header was just written.
    void append(const void* bytes, std::size_t count);

    const std::vector<std::uint8_t>& body() const noexcept { return body_; }

private:
    void write_header(std::uint32_t id, std::size_t value_length, std::size_t room_for_value);

    std::vector<std::uint8_t>& body_;
};

}  // namespace libcorvane
