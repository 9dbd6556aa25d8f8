// The HTTP layer of the client without sockets: request header, response
// header, sized and chunked bodies, limits, over a scripted byte stream.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "libcorvane/api/log.h"
#include "libcorvane/webservice/byte_stream.h"
#include "libcorvane/webservice/chunk_parser.h"
#include "libcorvane/webservice/download_progress.h"
#include "libcorvane/webservice/http_buffer.h"
#include "libcorvane/webservice/http_exchange.h"
#include "libcorvane/webservice/http_header.h"
#include "libcorvane/webservice/http_request.h"

namespace libcorvane {
namespace {

// The number shows up again as "SSL error 5" in the expected texts of the early-end tests, so the
// two must change together.
constexpr int kEndOfScript = 5;  // what OpenSSL reports for a dropped connection

// Serves the response in the given pieces, one piece (or less) per read.
class ScriptedStream : public ByteStream {
public:
    // No piece may be empty: its read would return 0 with error untouched, which matches neither
    // data nor the end of the script.
    explicit ScriptedStream(std::vector<std::string> pieces) : pieces_(pieces.begin(), pieces.end()) {}

    // Hands out at most the front piece. If size is smaller than the piece, the rest stays at the
    // front for the next read, so a 6 MiB piece simply takes as many reads as the caller's buffer
    // needs. Two pieces are never joined, which lets a test decide where a read ends at the
    // latest. error is set only once the script has run out.
    int read(void* data, int size, int& error) noexcept override {
        // Counted before the check for an empty script, so a read that fails counts too.
        ++reads;
        if (pieces_.empty()) {
            error = kEndOfScript;
            return 0;
        }
        std::string& piece = pieces_.front();
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), piece.size());
        std::memcpy(data, piece.data(), n);
        piece.erase(0, n);
        if (piece.empty()) {
            pieces_.pop_front();
        }
        return static_cast<int>(n);
    }

    // Takes everything in one call and appends it, so written holds the complete request however
    // many writes it was sent in. The tests never see a partial write.
    int write(const void* data, int size, int& error) noexcept override {
        written.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        return size;
    }

    std::string written;
    int reads = 0;

private:
    std::deque<std::string> pieces_;
};

// After a failure only error is filled in; status, close and body keep their defaults and say
// nothing about the response.
struct Outcome {
    std::string error;  // empty on success
    std::uint16_t status = 0;
    bool close = false;
    std::string body;
};

// Runs one exchange with a buffer of its own, so nothing is carried over from an earlier response.
// The stream belongs to the caller, who can look at written and reads afterwards.
Outcome exchange(ScriptedStream& stream, const HttpRequest& request = HttpRequest(0, "/p"),
                 std::uint64_t limit = kHttpContentLimit) {
    HttpBuffer buffer;
    HttpExchangeResult result;
    Error e = exchange_http(stream, buffer, request, "example.test", result, limit);
    Outcome out;
    // An Error converts to true when it holds a failure.
    if (e) {
        out.error = e.message();
        return out;
    }
    out.status = result.status;
    out.close = result.close_requested;
    // After a success the buffer holds the decoded body alone, without header, chunk framing or
    // surplus bytes. It is copied because the buffer ends with this function.
    out.body.assign(buffer.data(), buffer.size());
    return out;
}

Outcome exchange_pieces(std::vector<std::string> pieces, std::uint64_t limit = kHttpContentLimit) {
    ScriptedStream stream(std::move(pieces));
    return exchange(stream, HttpRequest(0, "/p"), limit);
}

// Puts the whole response into one piece, so header and body may arrive in the same read. Tests
// that need the header to arrive alone pass it to exchange_pieces as a separate piece.
Outcome exchange_text(const std::string& response, std::uint64_t limit = kHttpContentLimit) {
    return exchange_pieces({response}, limit);
}

// Chunk sizes are hexadecimal: 1a announces the 26 letters, 5 announces "hello", and the chunk of
// size 0 ends the body, 31 bytes in all.
const std::string kChunked =
    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
    "1a\r\nabcdefghijklmnopqrstuvwxyz\r\n5\r\nhello\r\n0\r\n\r\n";
const std::string kSized = "HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhello world";

TEST(HttpRequestHeader, IsBuiltByHandWithContentLengthEvenForGet) {
    // A response with neither a length nor chunks has an empty body, so the exchange ends with the
    // header and the test can look at the request.
    ScriptedStream get({"HTTP/1.1 200 OK\r\n\r\n"});
    exchange(get, HttpRequest(0, "/ping?x=1"));
    EXPECT_EQ(get.written,
              "GET /ping?x=1 HTTP/1.1\r\nHost: example.test\r\nUser-Agent: libcorvane/3\r\n"
              "Content-Length: 0\r\n\r\n");

    HttpRequest post(1, "/login");
    // The length is given explicitly because the body is binary: the three bytes 0x0a, 0x01 and
    // 'z'. Content-Length must count exactly these.
    post.body = std::string("\x0a\x01z", 3);
    ScriptedStream stream({"HTTP/1.1 200 OK\r\n\r\n"});
    exchange(stream, post);
    EXPECT_EQ(stream.written,
              "POST /login HTTP/1.1\r\nHost: example.test\r\nUser-Agent: libcorvane/3\r\n"
              "Content-Length: 3\r\n\r\n" + post.body);

    // A header longer than the first 4096-byte buffer grows it.
    const std::string long_path = "/" + std::string(5000, 'a');
    ScriptedStream long_stream({"HTTP/1.1 204 No Content\r\n\r\n"});
    EXPECT_EQ(exchange(long_stream, HttpRequest(0, long_path)).status, 204);
    EXPECT_NE(long_stream.written.find(long_path + " HTTP/1.1\r\n"), std::string::npos);
}

TEST(HttpResponseHeader, StatusLineAndFields) {
    struct Case {
        const char* header;
        std::string error;  // empty: parsed
        std::uint16_t status;
        std::uint64_t length;
        bool close;
        bool chunked;
    };
    // The numeric cases sit on the edges of their types: 65535 is the largest 16-bit status and
    // 65536 is refused; 18446744073709551615 is 2^64 - 1 and one more is refused. A number is read
    // up to its first non-digit, so "7xyz" gives 7. Without any leading digit a Content-Length is
    // an error, while a status such as "abc" becomes 0.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\n\r\n", "", 200, 0, false, false},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 12\r\n\r\n", "", 404, 12, false, false},
        {"HTTP/1.1 65535 X\r\n\r\n", "", 65535, 0, false, false},
        {"HTTP/1.1 abc\r\n\r\n", "", 0, 0, false, false},
        {"HTTP/1.1 200 OK\r\nContent-Length:    7\r\nConnection: close\r\n\r\n", "", 200, 7, true, false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 7xyz\r\n\r\n", "", 200, 7, false, false},
        // Names and values are compared byte for byte.
        {"HTTP/1.1 200 OK\r\nconnection: close\r\n\r\n", "", 200, 0, false, false},
        {"HTTP/1.1 200 OK\r\nConnection: Close\r\n\r\n", "", 200, 0, false, false},
        {"HTTP/1.1 200 OK\r\nConnection: close \r\n\r\n", "", 200, 0, false, false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "", 200, 0, false, true},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n", "", 200, 0, false, false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551615\r\n\r\n", "", 200,
         18446744073709551615ull, false, false},
        {"HTTP/1.1\r\n\r\n", "Bad HTTP response", 0, 0, false, false},
        {"HTTP/1.1 65536 X\r\n\r\n", "Out of range", 0, 0, false, false},
        {"HTTP/1.1 200 OK\r\nno colon here\r\n\r\n", "Corrupted packet", 0, 0, false, false},
        {"HTTP/1.1 200 OK\r\nContent-Length: x\r\n\r\n", "Invalid argument.", 0, 0, false, false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551616\r\n\r\n", "Out of range", 0, 0,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        HttpResponseHeader h;
        const std::string text = c.header;
        const int code = parse_http_response_header(text.data(), text.size(), h);
        // The fields are compared only for headers that parse; the zeros in the failing rows are
        // fillers.
        if (c.error.empty()) {
            ASSERT_EQ(code, kSuccess);
            EXPECT_EQ(h.status, c.status);
            EXPECT_EQ(h.content_length, c.length);
            EXPECT_EQ(h.close, c.close);
            EXPECT_EQ(h.chunked, c.chunked);
        } else {
            EXPECT_EQ(error_text(code), c.error);
            // The exchange reports the same failure with its context.
            EXPECT_EQ(exchange_text(text).error, "Cannot parse HTTP-header: " + c.error);
        }
    }
}

// Three outcomes have to stay apart: a complete chunk, a correct beginning that needs more bytes,
// and bytes that no further input can repair. Mixing up the last two would make a caller wait for
// data after a malformed chunk, or reject one that was merely split between reads.
TEST(HttpChunkParser, OneChunkAtTheStartOfARange) {
    struct Case {
        std::string bytes;
        int code;
        std::uint32_t size;
        // Offset just past the CR LF that closes the chunk, which is where the next chunk starts.
        std::size_t end;
    };
    // In the first row the size line takes 3 bytes, the data 5 and the closing CR LF 2, so the
    // chunk ends at 10 and the 4 bytes of "rest" remain. ffffffff is the largest size that fits 32
    // bits and merely waits for its data; 100000000 is 2^32 and is refused from its size line
    // alone.
    const Case cases[] = {
        {"5\r\nhello\r\nrest", kSuccess, 5, 10},
        {"1a\r\n" + std::string(26, 'x') + "\r\n", kSuccess, 26, 32},
        {"0\r\n\r\n", kSuccess, 0, 5},
        {"ffffffff\r\n", kNeedReadMore, 0, 0},
        {"", kNeedReadMore, 0, 0},
        {"5", kNeedReadMore, 0, 0},
        {"5\r", kNeedReadMore, 0, 0},
        {"5\r\nhel", kNeedReadMore, 0, 0},
        {"5\r\nhello\r", kNeedReadMore, 0, 0},
        {"1A\r\n", kBadFormat, 0, 0},
        {"5;ext=1\r\nhello\r\n", kBadFormat, 0, 0},
        {"\r\n", kBadFormat, 0, 0},
        {"5\n", kBadFormat, 0, 0},
        {"5\r\nhelloXY", kBadFormat, 0, 0},
        {"5\r\nhello\rX", kBadFormat, 0, 0},
        {"fffffffff\r\n", kMessageTooLong, 0, 0},
        {"100000000\r\n", kMessageTooLong, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        HttpChunk chunk;
        ASSERT_EQ(parse_hex_chunk_size(c.bytes.data(), c.bytes.size(), chunk), c.code);
        if (c.code == kSuccess) {
            EXPECT_EQ(chunk.size, c.size);
            EXPECT_EQ(chunk.end_offset, c.end);
            EXPECT_EQ(chunk.remaining, c.bytes.size() - c.end);
            // Ties the offsets together: for "5\r\nhello\r\n" the data starts at 3, and 3 + 5 + 2
            // gives 10.
            EXPECT_EQ(chunk.data_offset + chunk.size + 2, c.end);
        }
    }
}

TEST(HttpBody, SizedAndChunkedBodies) {
    struct Case {
        const char* name;
        std::string response;
        std::string body;
    };
    // The body ends where its framing says, not where the bytes end. With Content-Length 5 in
    // front of "abcdefgh" the result is "abcde", even though chunked is announced as well. With no
    // framing at all the body is empty, and a status of 500 is no error at this level.
    const Case cases[] = {
        {"sized", kSized, "hello world"},
        {"bytes past the length are dropped", kSized + "trailing", "hello world"},
        {"length wins over chunked",
         "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\nabcdefgh", "abcde"},
        {"zero length", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\nignored", ""},
        {"no length", "HTTP/1.1 500 Oops\r\n\r\nignored", ""},
        {"chunked", kChunked, "abcdefghijklmnopqrstuvwxyzhello"},
        {"chunked, empty", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = exchange_text(c.response);
        EXPECT_EQ(out.error, "");
        EXPECT_EQ(out.body, c.body);
    }
}

// Whatever way the bytes are cut into reads, the result is the same.
TEST(HttpBody, SplitAtEveryByteBoundary) {
    for (const std::string& response : {kSized, kChunked}) {
        const Outcome whole = exchange_text(response);
        // Without this check a failure of the unsplit response would leave an empty body as the
        // reference for all the cuts.
        ASSERT_EQ(whole.error, "");
        // Runs from 1 to size - 1 so that both parts hold at least one byte, as ScriptedStream
        // needs.
        for (std::size_t cut = 1; cut < response.size(); ++cut) {
            SCOPED_TRACE(cut);
            const Outcome split = exchange_pieces({response.substr(0, cut), response.substr(cut)});
            EXPECT_EQ(split.error, "");
            EXPECT_EQ(split.body, whole.body);
            EXPECT_EQ(split.status, 200);
        }
        // The extreme case: one byte per read, so every CR LF pair, the two-digit size 1a and the
        // blank line after the header are all torn apart.
        std::vector<std::string> bytes;
        for (char c : response) {
            bytes.emplace_back(1, c);
        }
        EXPECT_EQ(exchange_pieces(bytes).body, whole.body);
    }
}

TEST(HttpBody, UpperCaseChunkSizeIsRefusedWhereverItArrives) {
    const std::string header = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk = "1A\r\n" + std::string(26, 'x') + "\r\n0\r\n\r\n";
    // The wording depends on when the chunk arrives. Together with the header it gives this
    // general text; in a later read the text also names the parser's reason, as the next two
    // checks show.
    EXPECT_EQ(exchange_text(header + chunk).error, "Cannot parse HTTP chunk");
    EXPECT_EQ(exchange_pieces({header, chunk}).error, "Cannot parse HTTP response chunk: Bad format");
    EXPECT_EQ(exchange_pieces({header, "fffffffff\r\n"}).error,
              "Cannot parse HTTP response chunk: Message is too long");
    // Lower case is the accepted form.
    EXPECT_EQ(exchange_pieces({header, "1a\r\n" + std::string(26, 'x') + "\r\n0\r\n\r\n"}).body,
              std::string(26, 'x'));
}

TEST(HttpLimits, HeaderMustEndWithin64KiB) {
    const std::string start = "HTTP/1.1 200 OK\r\nX-Pad: ";
    const std::string end = "\r\n\r\n";
    // The padding is computed so that the header, including its closing blank line, is exactly
    // kHttpHeaderLimit bytes long. That size still passes, and the single extra byte in over does
    // not.
    const std::string fits = start + std::string(kHttpHeaderLimit - start.size() - end.size(), 'p') + end;
    ASSERT_EQ(fits.size(), kHttpHeaderLimit);
    EXPECT_EQ(exchange_text(fits).error, "");
    // The same header in two pieces: the limit applies to the total, not to one read.
    EXPECT_EQ(exchange_pieces({fits.substr(0, 1000), fits.substr(1000)}).error, "");

    const std::string over = start + std::string(kHttpHeaderLimit - start.size() - end.size() + 1, 'p') + end;
    EXPECT_EQ(exchange_text(over).error, "HTTP-header is too big (64KB+)");
    // Also when the rest never comes.
    EXPECT_EQ(exchange_text(start + std::string(100000, 'p')).error, "HTTP-header is too big (64KB+)");
}

TEST(HttpLimits, SizedBodyAboveTheLimitFailsBeforeAnyBodyByteIsRead) {
    // One byte above the default limit of 10485760, which is 10 MiB.
    const std::string header = "HTTP/1.1 200 OK\r\nContent-Length: 10485761\r\n\r\n";
    ScriptedStream stream({header, std::string(1000, 'b')});
    EXPECT_EQ(exchange(stream).error, "Exceed content length limit (10485760 bytes)");
    // A single read means that the announced length alone decided; the piece with the body was
    // never asked for.
    EXPECT_EQ(stream.reads, 1);

    // Above half the limit only warns.
    static std::vector<std::string> warnings;
    // The handler is a lambda without captures, so the vector it fills has to be static.
    corvane_log_set_warning_handler([](const char* line) { warnings.emplace_back(line); });
    // 6291456 bytes lie between half the limit, 5242880, and the limit itself, so the exchange
    // warns and still succeeds.
    const std::size_t six_mib = 6 * 1024 * 1024;
    const Outcome big = exchange_pieces(
        {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(six_mib) + "\r\n\r\n",
         std::string(six_mib, 'b')});
    // Taken out before the checks, so an ASSERT that leaves the test early cannot leave the
    // handler installed for later tests.
    corvane_log_set_warning_handler(nullptr);
    EXPECT_EQ(big.error, "");
    EXPECT_EQ(big.body.size(), six_mib);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "Half the content-length limit exceeded (limit is 10485760 bytes)");
}

TEST(HttpLimits, ChunkedBodyAboveTheLimit) {
    const std::string header = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Hexadecimal 40 is 64, so the two chunks carry 128 bytes of data. A limit of 100 admits the
    // first and fails on the second.
    const std::string chunks = "40\r\n" + std::string(64, 'a') + "\r\n40\r\n" + std::string(64, 'b') + "\r\n0\r\n\r\n";
    // As with malformed chunks, the text differs between chunks that come along with the header
    // and chunks from a later read.
    EXPECT_EQ(exchange_text(header + chunks, 100).error, "Exceed content length limit (100 bytes)");
    EXPECT_EQ(exchange_pieces({header, chunks}, 100).error, "Exceeded allowed content length");
    // One chunk that cannot fit into a buffer of the limit's size.
    EXPECT_EQ(exchange_pieces({header, "2000\r\n" + std::string(8192, 'a')}, 4096).error,
              "Exceeded allowed content length");
    // The limit is inclusive and counts data only: 145 bytes of chunked text arrive, but their 128
    // bytes of data just fit.
    EXPECT_EQ(exchange_pieces({header, chunks}, 128).body, std::string(64, 'a') + std::string(64, 'b'));
}

// The prefix of the message tells which phase was waiting when the stream ended: the header, a
// sized body or a chunk. A complete status line without the blank line still counts as the header
// phase.
TEST(HttpFailures, TheStreamEndingEarly) {
    EXPECT_EQ(exchange_pieces({}).error, "Cannot read request header: SSL error 5");
    EXPECT_EQ(exchange_pieces({"HTTP/1.1 200 OK\r\n"}).error, "Cannot read request header: SSL error 5");
    EXPECT_EQ(exchange_pieces({"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"}).error,
              "Cannot receive HTTP content: SSL error 5");
    EXPECT_EQ(exchange_pieces({"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab"}).error,
              "Cannot receive HTTP chunk: SSL error 5");
}

TEST(HttpProgress, TrackedDownloadPublishesItsCounters) {
    HttpRequest tracked(0, "/initial");
    tracked.track_download_progress = true;
    // The first piece carries 1000 body bytes behind the header. They must be counted too, or the
    // total would stop at 2000.
    std::vector<std::string> pieces = {"HTTP/1.1 200 OK\r\nContent-Length: 3000\r\n\r\n" + std::string(1000, 'a'),
                                       std::string(1000, 'b'), std::string(1000, 'c')};
    // A leftover from an earlier download: the exchange must start its own count, since adding to
    // this one would end at 3077.
    store_download_received(77);
    ScriptedStream stream(pieces);
    EXPECT_EQ(exchange(stream, tracked).body.size(), 3000u);
    EXPECT_EQ(download_bytes_expected.load(), 3000u);
    EXPECT_EQ(download_bytes_received.load(), 3000u);

    // An untracked request leaves the counters alone.
    ScriptedStream other({"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
    // Its length of 2 would replace the 3000 if an untracked exchange wrote to the counters.
    exchange(other);
    EXPECT_EQ(download_bytes_expected.load(), 3000u);

    // Saturation at the 32-bit range.
    store_download_expected(1ull << 40);
    // 2^40 is stored as 2^32 - 1. Plain truncation to 32 bits would give 0, as the low half of
    // 2^40 is empty.
    EXPECT_EQ(download_bytes_expected.load(), 4294967295u);
}

}  // namespace
}  // namespace libcorvane
