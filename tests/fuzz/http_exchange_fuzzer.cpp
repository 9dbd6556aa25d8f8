// Fuzz target of the HTTP exchange: a response read over a byte stream that
// hands out its bytes in random read sizes, with a random content limit.
// Whatever the exchange accepts must agree with a plain decoder written here
// on its own (status, Content-Length or chunked body), and never exceed the
// limit. Input: two bytes choosing the limit, four seeding the read sizes,
// then the response.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "libcorvane/webservice/byte_stream.h"
#include "libcorvane/webservice/http_buffer.h"
#include "libcorvane/webservice/http_exchange.h"
#include "libcorvane/webservice/http_request.h"

namespace {

using namespace libcorvane;

class RandomReads : public ByteStream {
public:
    RandomReads(std::string_view bytes, std::uint32_t seed) : bytes_(bytes), state_(seed | 1) {}

    int read(void* data, int size, int& error) noexcept override {
        if (bytes_.empty()) {
            error = 5;  // a dropped connection
            return 0;
        }
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Mostly small reads, now and then all that fits.
        const std::size_t want = (state_ & 0x300) == 0 ? static_cast<std::size_t>(size) : 1 + state_ % 37;
        const std::size_t n = std::min({want, static_cast<std::size_t>(size), bytes_.size()});
        std::memcpy(data, bytes_.data(), n);
        bytes_.remove_prefix(n);
        return static_cast<int>(n);
    }

    int write(const void*, int size, int&) noexcept override { return size; }

private:
    std::string_view bytes_;
    std::uint32_t state_;
};

struct Decoded {
    std::uint16_t status = 0;
    std::string body;
};

std::optional<std::uint64_t> decimal_prefix(std::string_view text) {
    std::uint64_t value = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const std::uint64_t digit = static_cast<std::uint64_t>(text[i] - '0');
        if (value > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    if (i == 0) {
        return std::nullopt;
    }
    return value;
}

// The response as HTTP/1.1 with this client's rules: header names compared
// exactly, a non-zero Content-Length wins over chunked encoding, chunk sizes
// in lower-case hex without extensions, no length and no chunks: no body.
std::optional<Decoded> decode(std::string_view response) {
    const std::size_t header_end = response.find("\r\n\r\n");
    if (header_end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view header = response.substr(0, header_end + 2);
    std::string_view rest = response.substr(header_end + 4);
    Decoded out;
    std::uint64_t length = 0;
    bool chunked = false;
    const std::size_t status_end = header.find("\r\n");
    const std::string_view status_line = header.substr(0, status_end);
    const std::size_t space = status_line.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    std::uint32_t status = 0;
    for (std::size_t i = space + 1; i < status_line.size() && status_line[i] >= '0' && status_line[i] <= '9'; ++i) {
        status = status * 10 + static_cast<std::uint32_t>(status_line[i] - '0');
        if (status > 65535) {
            return std::nullopt;
        }
    }
    out.status = static_cast<std::uint16_t>(status);
    header.remove_prefix(status_end + 2);
    while (!header.empty()) {
        const std::size_t eol = header.find("\r\n");
        const std::string_view line = header.substr(0, eol);
        header.remove_prefix(eol + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view name = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
        if (name == "Content-Length") {
            const auto parsed = decimal_prefix(value);
            if (!parsed) {
                return std::nullopt;
            }
            length = *parsed;
        } else if (name == "Transfer-Encoding") {
            chunked = value == "chunked";
        }
    }
    if (length != 0) {
        if (rest.size() < length) {
            return std::nullopt;
        }
        out.body = rest.substr(0, length);
        return out;
    }
    if (!chunked) {
        return out;
    }
    while (true) {
        std::uint64_t size = 0;
        std::size_t digits = 0;
        for (; digits < rest.size(); ++digits) {
            const char c = rest[digits];
            const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (v < 0) {
                break;
            }
            size = size * 16 + static_cast<std::uint64_t>(v);
            if (size > 0xFFFFFFFFu) {
                return std::nullopt;
            }
        }
        if (digits == 0 || rest.substr(digits, 2) != "\r\n") {
            return std::nullopt;
        }
        rest.remove_prefix(digits + 2);
        if (rest.size() < size + 2 || rest.substr(size, 2) != "\r\n") {
            return std::nullopt;
        }
        if (size == 0) {
            return out;
        }
        out.body.append(rest.substr(0, size));
        rest.remove_prefix(size + 2);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) {
        return 0;
    }
    // From 1 byte to the real 10 MiB limit.
    const std::uint16_t limit_choice = static_cast<std::uint16_t>(data[0] << 8 | data[1]);
    const std::uint64_t limit = limit_choice == 0xFFFF ? kHttpContentLimit : 1 + limit_choice % 4096;
    std::uint32_t seed = 0;
    std::memcpy(&seed, data + 2, 4);
    const std::string_view response(reinterpret_cast<const char*>(data + 6), size - 6);

    RandomReads stream(response, seed);
    HttpBuffer buffer;
    HttpExchangeResult result;
    const Error error = exchange_http(stream, buffer, HttpRequest(0, "/p"), "example.test", result, limit);
    if (error) {
        return 0;
    }
    const std::optional<Decoded> expected = decode(response);
    if (!expected || expected->status != result.status || buffer.size() > limit ||
        std::string_view(buffer.data(), buffer.size()) != expected->body) {
        std::abort();
    }
    return 0;
}
