#include "libcorvane/webservice/http_exchange.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "libcorvane/api/log.h"
#include "libcorvane/webservice/byte_stream.h"
#include "libcorvane/webservice/chunk_parser.h"
#include "libcorvane/webservice/download_progress.h"
#include "libcorvane/webservice/http_buffer.h"
#include "libcorvane/webservice/http_header.h"
#include "libcorvane/webservice/http_request.h"

namespace libcorvane {
namespace {

// Largest count one read or write of the stream takes.
constexpr std::size_t kMaxIo = 2147483647;
constexpr std::size_t kHeaderGrowth = 4096;
constexpr std::size_t kChunkGrowth = 16384;

int io_size(std::size_t n) noexcept {
    return static_cast<int>(std::min(n, kMaxIo));
}

Error format_request_header(HttpBuffer& buffer, const HttpRequest& request, const char* host) noexcept {
    char length[24];
    std::snprintf(length, sizeof length, "%llu", static_cast<unsigned long long>(request.body.size()));
    const char* method = request.is_post == 1 ? "POST" : "GET";
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int n = std::snprintf(buffer.data(), buffer.capacity(),
                                    "%s %s HTTP/1.1\r\nHost: %s\r\nUser-Agent: libcorvane/3\r\n"
                                    "Content-Length: %s\r\n\r\n",
                                    method, request.path.c_str(), host, length);
        if (n < 0) {
            return Error("Cannot format HTTP header");
        }
        if (static_cast<std::size_t>(n) < buffer.capacity()) {
            buffer.set_size(static_cast<std::size_t>(n));
            return {};
        }
        if (!buffer.reserve(std::max(kHeaderGrowth, static_cast<std::size_t>(n) + 1))) {
            return Error("No memory");
        }
    }
    return Error("Cannot format HTTP header");
}

Error write_request(ByteStream& stream, HttpBuffer& buffer, const HttpRequest& request) noexcept {
    int error = 0;
    if (stream.write(buffer.data(), io_size(buffer.size()), error) <= 0) {
        return Error::format("Cannot write request header: SSL error {}", error);
    }
    if (!request.body.empty()) {
        if (request.body.size() > kMaxIo) {
            return Error("Request content is too big to write into SSL-socket");
        }
        if (stream.write(request.body.data(), io_size(request.body.size()), error) <= 0) {
            return Error::format("Cannot write request body: SSL error {}", error);
        }
    }
    return {};
}

// Reads until the header's empty line; returns its end offset in `end`.
Error read_header(ByteStream& stream, HttpBuffer& buffer, std::size_t& end) noexcept {
    buffer.set_size(0);
    while (true) {
        log_debug("Receive HTTP response header...");
        if (buffer.free_space() == 0) {
            if (buffer.capacity() >= kHttpHeaderLimit) {
                return Error("HTTP-header is too big (64KB+)");
            }
            if (!buffer.reserve(buffer.capacity() + kHeaderGrowth)) {
                return Error("No memory");
            }
        }
        int error = 0;
        const int n = stream.read(buffer.free_begin(), io_size(buffer.free_space()), error);
        if (n <= 0) {
            return Error::format("Cannot read request header: SSL error {}", error);
        }
        const std::size_t before = buffer.size();
        buffer.grow_size(static_cast<std::size_t>(n));
        if (buffer.size() >= 4) {
            end = find_header_end(buffer.data(), buffer.size(), before >= 3 ? before - 3 : 0);
            if (end != 0) {
                if (end > kHttpHeaderLimit) {
                    return Error("HTTP-header is too big (64KB+)");
                }
                return {};
            }
        }
        if (buffer.size() >= kHttpHeaderLimit) {
            return Error("HTTP-header is too big (64KB+)");
        }
    }
}

Error read_sized_body(ByteStream& stream, HttpBuffer& buffer, std::uint64_t length,
                      bool track_progress) noexcept {
    // The body bytes that came with the header are already at the start.
    if (buffer.size() > length) {
        buffer.set_size(static_cast<std::size_t>(length));
    }
    if (track_progress) {
        store_download_received(buffer.size());
    }
    while (buffer.size() < length) {
        if (!buffer.reserve(static_cast<std::size_t>(length))) {
            return Error("Cannot allocated buffer for response content");
        }
        const std::size_t missing = static_cast<std::size_t>(length) - buffer.size();
        log_debug("Receive remaining %zu bytes of content...", missing);
        int error = 0;
        const int n = stream.read(buffer.free_begin(), io_size(missing), error);
        if (n <= 0) {
            return Error::format("Cannot receive HTTP content: SSL error {}", error);
        }
        buffer.grow_size(static_cast<std::size_t>(n));
        log_debug("Received %d bytes (%d%%)", n, static_cast<int>(buffer.size() * 100 / length));
        if (track_progress) {
            store_download_received(buffer.size());
        }
    }
    return {};
}

class ChunkedBodyReader {
public:
    ChunkedBodyReader(ByteStream& stream, HttpBuffer& buffer, std::uint64_t limit)
        : stream_(stream), buffer_(buffer), limit_(limit) {}

    Error read() noexcept {
        bool done = false;
        if (Error e = take_chunks_with_header(done)) {
            return e;
        }
        if (!done) {
            if (Error e = read_remaining_chunks()) {
                return e;
            }
        }
        return concatenate();
    }

private:
    Error save(const char* data, std::size_t size) noexcept {
        try {
            chunks_.emplace_back(data, size);
            return {};
        } catch (const std::exception& e) {
            return Error::format("{}: {}", "Cannot allocate chunk", e.what());
        }
    }

    Error take_chunks_with_header(bool& done) noexcept {
        std::size_t offset = 0;
        bool warned = false;
        while (true) {
            HttpChunk chunk;
            const int code =
                parse_hex_chunk_size(buffer_.data() + offset, buffer_.size() - offset, chunk);
            if (code == kNeedReadMore) {
                break;
            }
            if (code != kSuccess) {
                return Error("Cannot parse HTTP chunk");
            }
            if (chunk.size == 0) {
                done = true;
                break;
            }
            if (total_ > std::numeric_limits<std::uint64_t>::max() - chunk.size) {
                return Error("Cannot add payload size to content length");
            }
            total_ += chunk.size;
            if (total_ > limit_ / 2) {
                if (total_ > limit_) {
                    return Error::format("Exceed content length limit ({} bytes)", limit_);
                }
                if (!warned) {
                    warned = true;
                    log_warning("Half the content-length limit exceeded (limit is %zu bytes)",
                                static_cast<std::size_t>(limit_));
                }
            }
            if (Error e = save(buffer_.data() + offset + chunk.data_offset, chunk.size)) {
                return e;
            }
            log_debug("Saved chunk: %zu bytes (received with header)", std::size_t{chunk.size});
            offset += chunk.end_offset;
        }
        buffer_.consume_front(offset);
        return {};
    }

    Error read_remaining_chunks() noexcept {
        // Parsed chunks are skipped by offset and dropped before the next read.
        std::size_t offset = 0;
        while (true) {
            HttpChunk chunk;
            const int code =
                parse_hex_chunk_size(buffer_.data() + offset, buffer_.size() - offset, chunk);
            if (code == kSuccess) {
                if (chunk.size == 0) {
                    return {};
                }
                if (total_ > std::numeric_limits<std::uint64_t>::max() - chunk.size) {
                    return Error::from_code("Cannot add chunk size to content length",
                                            kNumericOverflow);
                }
                total_ += chunk.size;
                if (total_ > limit_) {
                    return Error("Exceeded allowed content length");
                }
                if (Error e = save(buffer_.data() + offset + chunk.data_offset, chunk.size)) {
                    return e;
                }
                log_debug("Saved chunk: %zu bytes", std::size_t{chunk.size});
                offset += chunk.end_offset;
                continue;
            }
            if (code != kNeedReadMore) {
                return Error::from_code("Cannot parse HTTP response chunk", code);
            }
            buffer_.consume_front(offset);
            offset = 0;
            if (buffer_.free_space() == 0) {
                if (buffer_.capacity() >= limit_) {
                    return Error("Exceeded allowed content length");
                }
                if (buffer_.capacity() > std::numeric_limits<std::size_t>::max() - kChunkGrowth) {
                    return Error::from_code("Cannot increase HTTP response buffer size",
                                            kNumericOverflow);
                }
                const std::size_t grown = std::min<std::uint64_t>(
                    limit_, buffer_.capacity() + kChunkGrowth);
                if (!buffer_.reserve(grown)) {
                    return Error("No memory");
                }
            }
            int error = 0;
            const int n = stream_.read(buffer_.free_begin(), io_size(buffer_.free_space()), error);
            if (n <= 0) {
                return Error::format("Cannot receive HTTP chunk: SSL error {}", error);
            }
            buffer_.grow_size(static_cast<std::size_t>(n));
            log_debug("[WebService] Received %d bytes", n);
        }
    }

    Error concatenate() noexcept {
        if (!buffer_.reserve(static_cast<std::size_t>(total_))) {
            return Error("No memory");
        }
        std::size_t pos = 0;
        for (const std::string& chunk : chunks_) {
            std::memcpy(buffer_.data() + pos, chunk.data(), chunk.size());
            pos += chunk.size();
        }
        buffer_.set_size(pos);
        return {};
    }

    ByteStream& stream_;
    HttpBuffer& buffer_;
    const std::uint64_t limit_;
    std::uint64_t total_ = 0;
    std::vector<std::string> chunks_;
};

}  // namespace

Error exchange_http(ByteStream& stream, HttpBuffer& buffer, const HttpRequest& request,
                    const char* host, HttpExchangeResult& result,
                    std::uint64_t content_limit) noexcept {
    if (Error e = format_request_header(buffer, request, host)) {
        return e;
    }
    if (Error e = write_request(stream, buffer, request)) {
        return e;
    }
    result.request_written = true;
    std::size_t header_end = 0;
    if (Error e = read_header(stream, buffer, header_end)) {
        return e;
    }
    HttpResponseHeader header;
    if (int code = parse_http_response_header(buffer.data(), header_end, header); code != kSuccess) {
        return Error::from_code("Cannot parse HTTP-header", code);
    }
    log_debug("Received header: HTTP %hu with content %zu bytes", header.status,
              static_cast<std::size_t>(header.content_length));
    buffer.consume_front(header_end);

    if (header.content_length != 0) {
        if (header.content_length > content_limit / 2) {
            if (header.content_length > content_limit) {
                return Error::format("Exceed content length limit ({} bytes)", content_limit);
            }
            log_warning("Half the content-length limit exceeded (limit is %zu bytes)",
                        static_cast<std::size_t>(content_limit));
        }
        if (request.track_download_progress) {
            store_download_received(0);
            store_download_expected(header.content_length);
        }
        if (Error e = read_sized_body(stream, buffer, header.content_length,
                                      request.track_download_progress)) {
            return e;
        }
    } else {
        if (request.track_download_progress) {
            store_download_received(0);
            store_download_expected(0);
        }
        if (header.chunked) {
            ChunkedBodyReader reader(stream, buffer, content_limit);
            if (Error e = reader.read()) {
                return e;
            }
        } else {
            log_debug("Response without Content-Length, return only code");
            buffer.set_size(0);
        }
    }
    result.status = header.status;
    result.close_requested = header.close;
    return {};
}

}  // namespace libcorvane
