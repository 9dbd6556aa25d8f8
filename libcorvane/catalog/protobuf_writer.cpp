#include "libcorvane/catalog/protobuf_writer.h"

#include <new>
#include <stdexcept>

#include "libcorvane/api/errors.h"

namespace libcorvane {
namespace {

constexpr std::size_t kMaxLength = 2147483647;

std::size_t encode(std::uint64_t value, char (&buffer)[10]) noexcept {
    std::size_t n = 0;
    while (value >= 0x80) {
        buffer[n++] = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    buffer[n++] = static_cast<char>(value);
    return n;
}

[[nodiscard]] int append(std::string& out, const char* data, std::size_t size) noexcept {
    try {
        out.append(data, size);
        return kSuccess;
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    } catch (const std::length_error&) {
        return kNoMemory;
    }
}

}  // namespace

int write_varint32(std::string& out, std::uint32_t value) noexcept {
    return write_varint64(out, value);
}

int write_varint64(std::string& out, std::uint64_t value) noexcept {
    char buffer[10];
    return append(out, buffer, encode(value, buffer));
}

int write_length_delimited(std::string& out, std::uint32_t field, const void* data, std::size_t size) noexcept {
    if (size > kMaxLength) {
        return kMessageTooLong;
    }
    if (size == 0) {
        return kSuccess;
    }
    char tag[10];
    const std::size_t tag_size = encode((static_cast<std::uint64_t>(field) << 3) | 2, tag);
    char length[10];
    const std::size_t length_size = encode(size, length);
    // One allocation for the whole field; the appends below cannot fail after it.
    try {
        out.reserve(out.size() + tag_size + length_size + size);
    } catch (...) {
        return kNoMemory;
    }
    out.append(tag, tag_size);
    out.append(length, length_size);
    out.append(static_cast<const char*>(data), size);
    return kSuccess;
}

}  // namespace libcorvane
