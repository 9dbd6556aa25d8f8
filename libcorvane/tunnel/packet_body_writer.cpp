#include "libcorvane/tunnel/packet_body_writer.h"

#include <algorithm>
#include <stdexcept>

#include "libcorvane/tunnel/field_encoding.h"
#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {

namespace enc = field_encoding;

namespace {

// Makes room for `count` more bytes, so that the inserts after it cannot
// throw halfway. Grows geometrically: a body without a reserve stays cheap.
void make_room(std::vector<std::uint8_t>& body, std::size_t count) {
    if (count > body.max_size() - body.size()) {
        throw std::runtime_error("New buffer size is too big");
    }
    const std::size_t needed = body.size() + count;
    if (needed > body.capacity()) {
        const std::size_t doubled = body.capacity() <= body.max_size() / 2 ? body.capacity() * 2 : needed;
        body.reserve(std::max(needed, doubled));
    }
}

}  // namespace

void PacketBodyWriter::add_field_header(std::uint32_t id, std::size_t value_length) {
    write_header(id, value_length, 0);
}

void PacketBodyWriter::write_header(std::uint32_t id, std::size_t value_length, std::size_t room_for_value) {
    if (id > kMaxFieldId) {
        throw std::runtime_error("Field ID must fit in 3 bytes");
    }
    if (value_length > kMaxValueLength) {
        throw std::runtime_error("Payload size must fit in 3 bytes");
    }
    if (!body_.empty() && body_.size() < kTunnelHeaderSize) {
        throw std::logic_error("Packet body holds a partial message header");
    }
    const enc::FieldHeader header = enc::encode_field_header(id, value_length);
    const std::size_t field_size = header.size + value_length;
    const std::size_t body_length = body_.empty() ? 0 : enc::read_body_length(body_.data());
    if (field_size > kMaxBodyLength - body_length) {
        throw std::runtime_error("Cannot increase packet body size");
    }
    const std::size_t header_bytes = body_.empty() ? kTunnelHeaderSize : 0;
    make_room(body_, header_bytes + header.size + room_for_value);

    if (header_bytes != 0) {
        body_.resize(kTunnelHeaderSize);
        enc::write_empty_header(body_.data());
    }
    body_.insert(body_.end(), header.bytes, header.bytes + header.size);
    enc::write_body_length(body_.data(), body_length + field_size);
}

void PacketBodyWriter::add_uint32(std::uint32_t id, std::uint32_t value) {
    const enc::UintValue v = enc::encode_uint(value);
    write_header(id, v.size, v.size);
    append(v.bytes, v.size);
}

void PacketBodyWriter::append(const void* bytes, std::size_t count) {
    if (count == 0) {
        return;
    }
    make_room(body_, count);
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    body_.insert(body_.end(), first, first + count);
}

}  // namespace libcorvane
