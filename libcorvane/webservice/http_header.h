#pragma once
// The response-header parser of the HTTPS client. Knows nothing about
// sockets: it reads a header that ends with an empty line.

#include <cstddef>
#include <cstdint>

namespace libcorvane {

struct HttpResponseHeader {
    std::uint16_t status = 0;
    std::uint64_t content_length = 0;
    // "Connection: close", exactly.
    bool close = false;
    // "Transfer-Encoding: chunked", exactly.
    bool chunked = false;
};

// Parses the lines of `data` (up to and including the empty line). Names and
// values are compared byte for byte. Returns 0 or an error code: 24 (no
// status), 12 (status or length out of range), 82 (a line without a colon),
// 45 (a length without digits), 83 (no empty line).
[[nodiscard]] int parse_http_response_header(const char* data, std::size_t size, HttpResponseHeader& out) noexcept;

// Offset just past the first CR LF CR LF at or after `from`, or 0 when none.
std::size_t find_header_end(const char* data, std::size_t size, std::size_t from) noexcept;

}  // namespace libcorvane
