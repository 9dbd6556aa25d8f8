#include "libcorvane/catalog/protobuf_reader.h"

#include <new>
#include <stdexcept>

#include "libcorvane/api/errors.h"

namespace libcorvane {
namespace {

enum WireType : std::uint32_t {
    kVarint = 0,
    kFixed64 = 1,
    kLengthDelimited = 2,
    kStartGroup = 3,
    kEndGroup = 4,
    kFixed32 = 5,
};

// Tags are at most five bytes; a longer one is malformed (the generated
// parser rejects it too), not a tag to be guessed from its low bits.
[[nodiscard]] int read_tag(const std::uint8_t*& cursor, const std::uint8_t* end, std::uint32_t& tag) noexcept {
    const std::uint8_t* p = cursor;
    std::uint32_t value = 0;
    for (unsigned i = 0;; ++i) {
        if (p >= end) {
            return kUnexpectedEnd;
        }
        if (i == 5) {
            return kBadFormat;
        }
        const std::uint8_t byte = *p++;
        value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    cursor = p;
    tag = value;
    return kSuccess;
}

[[nodiscard]] int skip_varint(const std::uint8_t*& cursor, const std::uint8_t* end) noexcept {
    const std::uint8_t* p = cursor;
    while (p < end && (*p & 0x80) != 0) {
        ++p;
    }
    if (p >= end) {
        return kUnexpectedEnd;
    }
    cursor = p + 1;
    return kSuccess;
}

[[nodiscard]] int skip_fixed(const std::uint8_t*& cursor, const std::uint8_t* end, std::size_t width) noexcept {
    if (static_cast<std::size_t>(end - cursor) < width) {
        return kUnexpectedEnd;
    }
    cursor += width;
    return kSuccess;
}

[[nodiscard]] int read_packed32(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* p,
                                const std::uint8_t* end) {
    while (p < end) {
        std::uint32_t value = 0;
        if (const int rc = read_varint32(p, end, value); rc != kSuccess) {
            return rc;
        }
        if (const int rc = reader.on_packed32(reader, field, value); rc != kSuccess) {
            return rc;
        }
    }
    return kSuccess;
}

[[nodiscard]] int read_packed64(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* p,
                                const std::uint8_t* end) {
    while (p < end) {
        std::uint64_t value = 0;
        if (const int rc = read_varint64(p, end, value); rc != kSuccess) {
            return rc;
        }
        const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
        if (const int rc = reader.on_packed64(reader, field, low); rc != kSuccess) {
            return rc;
        }
    }
    return kSuccess;
}

}  // namespace

int read_varint32(const std::uint8_t*& cursor, const std::uint8_t* end, std::uint32_t& value) noexcept {
    std::uint64_t wide = 0;
    const int rc = read_varint64(cursor, end, wide);
    if (rc == kSuccess) {
        value = static_cast<std::uint32_t>(wide);
    }
    return rc;
}

int read_varint64(const std::uint8_t*& cursor, const std::uint8_t* end, std::uint64_t& value) noexcept {
    const std::uint8_t* p = cursor;
    std::uint64_t result = 0;
    unsigned shift = 0;
    while (true) {
        if (p >= end) {
            return kUnexpectedEnd;
        }
        const std::uint8_t byte = *p++;
        if (shift < 64) {
            result |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            shift += 7;
        }
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    cursor = p;
    value = result;
    return kSuccess;
}

int assign_text(std::string& text, const std::uint8_t* data, std::size_t size) noexcept {
    try {
        text.assign(reinterpret_cast<const char*>(data), size);
        return kSuccess;
    } catch (const std::bad_alloc&) {
        return kNoMemory;
    } catch (const std::length_error&) {
        return kNoMemory;
    }
}

int ProtobufReader::parse(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t* cursor = data;
    const std::uint8_t* const end = data + size;
    while (cursor < end) {
        std::uint32_t tag = 0;
        if (const int rc = read_tag(cursor, end, tag); rc != kSuccess) {
            return rc;
        }
        const std::uint32_t field = tag >> 3;
        int rc = kSuccess;
        switch (tag & 7) {
        case kVarint:
            if (on_varint != nullptr) {
                const std::uint8_t* at = cursor;
                rc = on_varint(*this, field, at, end);
                if (rc != kSuccess && rc != kSkipField) {
                    return rc;
                }
                // A handler that moves backwards would make the walk endless.
                if (at < cursor) {
                    return kAssertionFailed;
                }
                if (at > end) {
                    return kUnexpectedEnd;
                }
                cursor = at;
                if (rc == kSuccess) {
                    continue;
                }
            }
            rc = skip_varint(cursor, end);
            break;
        case kFixed64:
            rc = skip_fixed(cursor, end, 8);
            break;
        case kFixed32:
            rc = skip_fixed(cursor, end, 4);
            break;
        case kLengthDelimited: {
            std::uint32_t raw_length = 0;
            if (rc = read_varint32(cursor, end, raw_length); rc != kSuccess) {
                return rc;
            }
            const auto length = static_cast<std::int32_t>(raw_length);
            if (length < 0 || static_cast<std::size_t>(length) > static_cast<std::size_t>(end - cursor)) {
                return kBadArrayLength;
            }
            const std::uint8_t* payload = cursor;
            const std::uint8_t* payload_end = cursor + length;
            cursor = payload_end;
            if (on_bytes == nullptr) {
                continue;
            }
            rc = on_bytes(*this, field, payload, static_cast<std::size_t>(length));
            if (rc == kSuccess || rc == kSkipField) {
                rc = kSuccess;
            } else if (rc == kParsePackedUint32) {
                rc = on_packed32 == nullptr ? kCallbackUndefined : read_packed32(*this, field, payload, payload_end);
            } else if (rc == kParsePackedInt32) {
                rc = on_packed64 == nullptr ? kCallbackUndefined : read_packed64(*this, field, payload, payload_end);
            }
            break;
        }
        case kStartGroup:
        case kEndGroup:
            return kNotSupported;
        default:
            return kBadWireType;
        }
        if (rc != kSuccess) {
            return rc;
        }
    }
    return kSuccess;
}

}  // namespace libcorvane
