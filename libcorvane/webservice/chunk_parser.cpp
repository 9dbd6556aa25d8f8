#include "libcorvane/webservice/chunk_parser.h"

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"

namespace libcorvane {
namespace {

int hex_value(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

int parse_hex_chunk_size(const char* data, std::size_t size, HttpChunk& out) noexcept {
    std::uint64_t value = 0;
    std::size_t pos = 0;
    for (; pos < size; ++pos) {
        const int digit = hex_value(data[pos]);
        if (digit < 0) {
            break;
        }
        // Eight digits hold 32 bits; a ninth would not fit.
        if (value > 268435455u) {
            log_error("Large chunk size");
            return kMessageTooLong;
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    if (pos == size) {
        return kNeedReadMore;
    }
    if (pos == 0 || data[pos] != '\r') {
        return kBadFormat;
    }
    if (++pos == size) {
        return kNeedReadMore;
    }
    if (data[pos] != '\n') {
        return kBadFormat;
    }
    ++pos;
    const std::size_t data_offset = pos;
    if (size - data_offset < value) {
        return kNeedReadMore;
    }
    pos = data_offset + static_cast<std::size_t>(value);
    if (pos == size) {
        return kNeedReadMore;
    }
    if (data[pos] != '\r') {
        return kBadFormat;
    }
    if (++pos == size) {
        return kNeedReadMore;
    }
    if (data[pos] != '\n') {
        return kBadFormat;
    }
    ++pos;
    out.size = static_cast<std::uint32_t>(value);
    out.data_offset = data_offset;
    out.end_offset = pos;
    out.remaining = size - pos;
    return kSuccess;
}

}  // namespace libcorvane
