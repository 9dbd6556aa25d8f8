/*
 * Reads the head of an HTTP reply into a status, a body length and two flags. find_header_end
 * gives the size of the head, and parse_http_response_header walks its lines once: the first is
 * the status line, the others are name and value pairs up to the empty line. The lines are views
 * into the caller's bytes, so nothing is copied.
 */
#include "libcorvane/webservice/http_header.h"

#include <cstring>
#include <limits>
#include <string_view>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"

namespace libcorvane {
namespace {

bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// Returns the status line's code: the digits after the first space.
[[nodiscard]] int parse_status_line(std::string_view line, std::uint16_t& status) noexcept {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        log_error("No HTTP response code");
        return kBadHttpResponse;
    }
    std::uint32_t value = 0;
    // "HTTP/1.1 200 OK" has its first space at 8, so the digits at 9 to 11 give 200 and the next
    // space ends the loop.
    for (std::size_t i = space + 1; i < line.size() && is_digit(line[i]); ++i) {
        value = value * 10 + static_cast<std::uint32_t>(line[i] - '0');
        // Checked after each digit, so value is at most 65535 before the next step, and 65535 * 10
        // + 9 still fits in 32 bits.
        if (value > std::numeric_limits<std::uint16_t>::max()) {
            log_error("HTTP response code overflow");
            return kOutOfRange;
        }
    }
    status = static_cast<std::uint16_t>(value);
    return kSuccess;
}

[[nodiscard]] int parse_content_length(std::string_view value, std::uint64_t& length) noexcept {
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t result = 0;
    std::size_t digits = 0;
    for (; digits < value.size() && is_digit(value[digits]); ++digits) {
        const auto d = static_cast<std::uint64_t>(value[digits] - '0');
        // Tested before multiplying, as the product could wrap. For the last digit of
        // 18446744073709551615 the limit is 1844674407370955161, which passes; with a last digit
        // of 6 the limit is one lower and the value is refused.
        if (result > (max - d) / 10) {
            return kOutOfRange;
        }
        result = result * 10 + d;
    }
    if (digits == 0) {
        return kInvalidArgument;
    }
    length = result;
    return kSuccess;
}

}  // namespace

std::size_t find_header_end(const char* data, std::size_t size, std::size_t from) noexcept {
    // An end mark may be split between two reads: a caller that searches again after more data
    // must start three bytes before the old end.
    for (std::size_t i = from; i + 4 <= size; ++i) {
        if (data[i] == '\r' && std::memcmp(data + i, "\r\n\r\n", 4) == 0) {
            return i + 4;
        }
    }
    return 0;
}

int parse_http_response_header(const char* data, std::size_t size, HttpResponseHeader& out) noexcept {
    const std::string_view text(data, size);
    std::size_t pos = 0;
    bool first = true;
    while (true) {
        const std::size_t eol = text.find("\r\n", pos);
        if (eol == std::string_view::npos) {
            return kAssertionFailed;
        }
        const std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 2;
        if (first) {
            first = false;
            if (int code = parse_status_line(line, out.status); code != kSuccess) {
                return code;
            }
            continue;
        }
        if (line.empty()) {
            return kSuccess;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return kCorruptedPacket;
        }
        const std::string_view name = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && value.front() == ' ') {
            value.remove_prefix(1);
        }
        if (name == "Content-Length") {
            if (int code = parse_content_length(value, out.content_length); code != kSuccess) {
                return code;
            }
        } else if (name == "Connection") {
            // The last line of a name wins, and a name that does not occur leaves its field as the
            // caller passed it.
            out.close = value == "close";
        } else if (name == "Transfer-Encoding") {
            out.chunked = value == "chunked";
        }
    }
}

}  // namespace libcorvane
