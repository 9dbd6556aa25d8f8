/*
 * Encodes messages through Writer and decodes them through FieldWalker, on which the lookups by
 * field ID rest. A Writer reserves a header at the end of the caller's vector, appends fields
 * behind it and fills in the length only at finish(), so that call must come last. Reading copies
 * nothing: bodies and field values are views into the caller's buffer, which must outlive them.
 */
#include "tests/standins/relay/wire.h"

#include <stdexcept>

namespace relay_standin::wire {
namespace {

// 0 takes no bytes, 255 takes one and 300 takes two.
std::size_t minimal_size(std::uint64_t v) noexcept {
    std::size_t n = 0;
    while (v != 0) {
        ++n;
        v >>= 8;
    }
    return n;
}

void append_le(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

// Both checks come before the first push, so a throw leaves the vector as it was. They also keep
// each byte count at 3 or less, which is what two descriptor bits can hold. ID 35 with length 300
// gives counts 1 and 2, descriptor 1 | 2 << 2 = 9, and the bytes 09 23 2C 01.
void append_header(std::vector<std::uint8_t>& out, std::uint32_t id, std::size_t length) {
    if (id > kMaxBodyLength) {
        throw std::length_error("field ID above 24 bits");
    }
    if (length > kMaxBodyLength) {
        throw std::length_error("value above 24 bits");
    }
    const std::size_t id_bytes = minimal_size(id);
    const std::size_t length_bytes = minimal_size(length);
    out.push_back(static_cast<std::uint8_t>(id_bytes | (length_bytes << 2)));
    append_le(out, id, id_bytes);
    append_le(out, length, length_bytes);
}

}  // namespace

// The vector may already hold other messages; start_ marks where this one begins, and finish()
// counts from there.
Writer::Writer(std::vector<std::uint8_t>& out) : out_(out), start_(out.size()) {
    out_.insert(out_.end(), {1, 0, 0, 0});
}

Writer& Writer::bytes(std::uint32_t id, Bytes value) {
    append_header(out_, id, value.size());
    out_.insert(out_.end(), value.begin(), value.end());
    return *this;
}

Writer& Writer::uint(std::uint32_t id, std::uint64_t value) {
    const std::size_t n = minimal_size(value);
    append_header(out_, id, n);
    append_le(out_, value, n);
    return *this;
}

std::size_t Writer::finish() {
    const std::size_t body = out_.size() - start_ - kHeaderSize;
    if (body > kMaxBodyLength) {
        throw std::length_error("body above 24 bits");
    }
    out_[start_ + 1] = static_cast<std::uint8_t>(body);
    out_[start_ + 2] = static_cast<std::uint8_t>(body >> 8);
    out_[start_ + 3] = static_cast<std::uint8_t>(body >> 16);
    return out_.size() - start_;
}

std::optional<std::size_t> announced_size(Bytes buffer) noexcept {
    if (buffer.size() < kHeaderSize || buffer[0] != 1) {
        return std::nullopt;
    }
    return kHeaderSize + (static_cast<std::size_t>(buffer[1]) | static_cast<std::size_t>(buffer[2]) << 8 |
                          static_cast<std::size_t>(buffer[3]) << 16);
}

// Bytes past the announced size stay out of the body.
FieldWalker::FieldWalker(Bytes message) {
    const auto size = announced_size(message);
    if (!size || message.size() < *size) {
        return;
    }
    body_ = message.subspan(kHeaderSize, *size - kHeaderSize);
    valid_ = true;
}

bool FieldWalker::next(Field& field) {
    if (!valid_ || malformed_ || offset_ >= body_.size()) {
        return false;
    }
    const std::uint8_t descriptor = body_[offset_];
    const std::size_t id_bytes = descriptor & 3;
    const std::size_t length_bytes = (descriptor >> 2) & 3;
    std::size_t at = offset_ + 1;
    // `at` is at most body_.size() here, so the subtraction cannot wrap.
    if (body_.size() - at < id_bytes + length_bytes) {
        malformed_ = true;
        return false;
    }
    const auto id = static_cast<std::uint32_t>(to_uint(body_.subspan(at, id_bytes), 4));
    at += id_bytes;
    const auto length = static_cast<std::size_t>(to_uint(body_.subspan(at, length_bytes), 4));
    at += length_bytes;
    if (body_.size() - at < length) {
        malformed_ = true;
        return false;
    }
    field.id = id;
    field.value = body_.subspan(at, length);
    offset_ = at + length;
    return true;
}

// Stops at the first match, so a malformed field after it goes unnoticed.
std::optional<Bytes> find_field(Bytes message, std::uint32_t id) noexcept {
    FieldWalker walker(message);
    Field field;
    while (walker.next(field)) {
        if (field.id == id) {
            return field.value;
        }
    }
    return std::nullopt;
}

std::uint64_t to_uint(Bytes value, std::size_t width) noexcept {
    std::uint64_t v = 0;
    const std::size_t n = value.size() < width ? value.size() : width;
    for (std::size_t i = 0; i < n; ++i) {
        v |= static_cast<std::uint64_t>(value[i]) << (8 * i);
    }
    return v;
}

std::optional<std::uint32_t> message_id(Bytes message) noexcept {
    const auto value = find_field(message, kMessageId);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(to_uint(*value, 4));
}

}  // namespace relay_standin::wire
