#include "libcorvane/webservice/decompressor.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"

namespace libcorvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

enum class Format { kGzip, kZlib, kRaw };

Bytes compress(const Bytes& plain, Format format = Format::kGzip, int level = Z_BEST_COMPRESSION) {
    const int window = format == Format::kGzip ? 15 + 16 : format == Format::kZlib ? 15 : -15;
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, window, 9, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&stream, plain.size()) + 64);
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

Bytes random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes out(size);
    for (auto& b : out) {
        b = static_cast<std::uint8_t>(generator());
    }
    return out;
}

struct Result {
    int code;
    Bytes bytes;
};

Result inflate(const Bytes& data, std::size_t max_output = Decompressor::kDefaultMaxOutputSize) {
    // An exactly sized copy, so a sanitizer build sees any read past the end.
    auto copy = std::make_unique<std::uint8_t[]>(data.size());
    std::copy(data.begin(), data.end(), copy.get());
    std::uint8_t* block = nullptr;
    std::size_t size = 0;
    const int code = Decompressor::inflate_gzip(copy.get(), data.size(), &block, &size, max_output);
    Result result{code, {}};
    if (code == kSuccess) {
        result.bytes.assign(block, block + size);
        std::free(block);
    } else {
        EXPECT_EQ(block, nullptr);
    }
    return result;
}

// Error lines written while it lives.
class ErrorLog {
public:
    ErrorLog() {
        lines().clear();
        corvane_log_set_error_handler([](const char* line) { lines().push_back(line); });
    }
    ~ErrorLog() { corvane_log_set_error_handler(nullptr); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> captured;
        return captured;
    }
};

TEST(Decompressor, DecodesGzipStreams) {
    const Bytes small = {'h', 'e', 'l', 'l', 'o'};
    const Bytes random = random_bytes(100000, 1);
    Bytes mixed_bytes = random_bytes(5000, 2);
    mixed_bytes.resize(300000, 'z');
    const Bytes& mixed = mixed_bytes;
    for (const Bytes* plain : {&small, &random, &mixed}) {
        const auto result = inflate(compress(*plain));
        ASSERT_EQ(result.code, kSuccess);
        EXPECT_EQ(result.bytes, *plain);
    }
}

TEST(Decompressor, HighlyCompressibleInputGrowsThroughManySteps) {
    Bytes plain(10 << 20);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        plain[i] = static_cast<std::uint8_t>((i / 4096) % 7);
    }
    const Bytes packed = compress(plain);
    ASSERT_LT(packed.size(), 64u << 10);
    const auto result = inflate(packed);
    ASSERT_EQ(result.code, kSuccess);
    EXPECT_TRUE(result.bytes == plain);
}

TEST(Decompressor, EmptyAndEmptyStream) {
    EXPECT_EQ(inflate({}).code, kNoData);
    std::uint8_t* block = nullptr;
    std::size_t size = 7;
    EXPECT_EQ(Decompressor::inflate_gzip(nullptr, 0, &block, &size), kNoData);
    EXPECT_EQ(size, 7u);

    // A valid stream of nothing decodes to nothing.
    const auto result = inflate(compress({}));
    EXPECT_EQ(result.code, kSuccess);
    EXPECT_TRUE(result.bytes.empty());
}

TEST(Decompressor, OnlyGzipIsAccepted) {
    const Bytes plain = random_bytes(2000, 3);
    EXPECT_EQ(inflate(compress(plain, Format::kZlib)).code, kZlibInflateError);
    EXPECT_EQ(inflate(compress(plain, Format::kRaw)).code, kZlibInflateError);
    EXPECT_EQ(inflate({'n', 'o', 't', ' ', 'g', 'z', 'i', 'p'}).code, kZlibInflateError);

    Bytes bad_check = compress(plain);
    bad_check[bad_check.size() - 6] ^= 0x01;  // inside the CRC-32 of the trailer
    EXPECT_EQ(inflate(bad_check).code, kZlibInflateError);
}

TEST(Decompressor, TruncatedStreams) {
    const Bytes plain = random_bytes(2000, 4);
    const Bytes packed = compress(plain);
    // Output space left unfilled when the input runs out.
    EXPECT_EQ(inflate(Bytes(packed.begin(), packed.end() - 4)).code, kExpectedStreamEnd);
    EXPECT_EQ(inflate(Bytes(packed.begin(), packed.begin() + packed.size() / 2)).code, kExpectedStreamEnd);
    // Nothing can be produced: the header alone.
    EXPECT_EQ(inflate(Bytes(packed.begin(), packed.begin() + 10)).code, kNoBytesDecompressed);
    EXPECT_EQ(inflate(Bytes(packed.begin(), packed.begin() + 3)).code, kNoBytesDecompressed);
}

TEST(Decompressor, BytesAfterTheFirstMemberAreIgnored) {
    const Bytes first = {'o', 'n', 'e'};
    Bytes data = compress(first);
    const Bytes second = compress({'t', 'w', 'o'});
    data.insert(data.end(), second.begin(), second.end());
    data.push_back(0xFF);
    const auto result = inflate(data);
    ASSERT_EQ(result.code, kSuccess);
    EXPECT_EQ(result.bytes, first);
}

TEST(Decompressor, OutputIsCappedAtTheLimit) {
    const Bytes plain(1 << 20, 'a');
    const Bytes packed = compress(plain);
    EXPECT_EQ(inflate(packed, plain.size() - 1).code, kNumericOverflow);
    EXPECT_EQ(inflate(packed, 100000).code, kNumericOverflow);
    EXPECT_EQ(inflate(packed, 0).code, kNumericOverflow);

    // Exactly at the limit: the block is full when the stream ends.
    const auto exact = inflate(packed, plain.size());
    ASSERT_EQ(exact.code, kSuccess);
    EXPECT_EQ(exact.bytes.size(), plain.size());

    // The setting feeds the short form.
    Decompressor::set_max_output_size(4096);
    std::uint8_t* block = nullptr;
    std::size_t size = 0;
    const int code = Decompressor::inflate_gzip(packed.data(), packed.size(), &block, &size);
    Decompressor::set_max_output_size(Decompressor::kDefaultMaxOutputSize);
    EXPECT_EQ(code, kNumericOverflow);
    EXPECT_EQ(Decompressor::max_output_size(), std::size_t{256} << 20);
}

// The first reservation is 1.5 times the input. A stream that decodes to
// exactly that many bytes fills the block in the same call that ends it.
TEST(Decompressor, StreamEndingExactlyAtTheReservedSizeDecodes) {
    const Bytes head = random_bytes(20000, 5);
    Bytes plain;
    Bytes packed;
    std::size_t target = head.size();
    for (int attempt = 0; attempt < 50; ++attempt) {
        plain = head;
        plain.resize(target, 0);
        packed = compress(plain);
        const std::size_t reserved = packed.size() * 3 / 2;
        if (reserved == plain.size()) {
            break;
        }
        target = reserved;
    }
    ASSERT_EQ(packed.size() * 3 / 2, plain.size()) << "no fixture found";
    const auto result = inflate(packed);
    ASSERT_EQ(result.code, kSuccess);
    EXPECT_TRUE(result.bytes == plain);
}

TEST(Decompressor, DecompressReturnsTextOrLogsOnce) {
    const std::string plain(50000, 'q');
    const Bytes packed = compress(Bytes(plain.begin(), plain.end()));
    {
        ErrorLog log;
        EXPECT_EQ(Decompressor::decompress(std::span(packed)), plain);
        EXPECT_EQ(Decompressor::decompress(std::string_view(reinterpret_cast<const char*>(packed.data()),
                                                            packed.size())),
                  plain);
        EXPECT_TRUE(ErrorLog::lines().empty());
    }
    {
        ErrorLog log;
        EXPECT_EQ(Decompressor::decompress(std::string_view("plain text, not gzip")), "");
        int summary_lines = 0;
        for (const auto& line : ErrorLog::lines()) {
            summary_lines += line == "[Decompressor] Cannot decompress: zlib's inflate() returned error";
        }
        EXPECT_EQ(summary_lines, 1);
    }
    {
        ErrorLog log;
        EXPECT_EQ(Decompressor::decompress(std::string_view()), "");
        EXPECT_EQ(ErrorLog::lines(), std::vector<std::string>{"[Decompressor] Cannot decompress: No data"});
    }
}

}  // namespace
}  // namespace libcorvane
