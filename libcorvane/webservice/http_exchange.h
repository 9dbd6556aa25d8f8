#pragma once
// One HTTP/1.1 request and its response over a blocking byte stream: the
// hand-built request header, the response header, and a body read by
// Content-Length or chunked encoding within a content limit.

#include <cstdint>

#include "libcorvane/api/errors.h"

namespace libcorvane {

class ByteStream;
class HttpBuffer;
struct HttpRequest;

// Largest response body a connection accepts (10 MiB).
inline constexpr std::uint64_t kHttpContentLimit = 10485760;
// A response header must end within this many bytes.
inline constexpr std::size_t kHttpHeaderLimit = 65536;

struct HttpExchangeResult {
    std::uint16_t status = 0;
    // The server sent "Connection: close".
    bool close_requested = false;
    // The whole request went out, also when its reply then failed: only then
    // may the service have acted on it.
    bool request_written = false;
};

// Sends `request` with the Host header `host` and reads the response. On
// success the body is the first buffer.size() bytes of `buffer`.
Error exchange_http(ByteStream& stream, HttpBuffer& buffer, const HttpRequest& request,
                    const char* host, HttpExchangeResult& result,
                    std::uint64_t content_limit = kHttpContentLimit) noexcept;

}  // namespace libcorvane
