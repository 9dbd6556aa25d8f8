#pragma once
// Decodes the web service's gzip-compressed replies (initial data, remote
// pings) into memory. The output block grows by an estimate from what has
// been produced rather than byte by byte, and never beyond the output limit,
// so a small hostile stream cannot expand without bound. No shared state
// besides the limit setting; safe from any thread. Never throws.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace libcorvane {

class Decompressor {
public:
    // Far above the largest real initial data.
    static constexpr std::size_t kDefaultMaxOutputSize = std::size_t{256} << 20;

    // The most bytes one stream may decode to; larger output fails with
    // kNumericOverflow. Read at the start of each call.
    static void set_max_output_size(std::size_t bytes) noexcept;
    static std::size_t max_output_size() noexcept;

    // Decodes the first gzip member of data (bytes after it are ignored).
    // On 0, *out is a malloc'ed block of *out_size bytes for the caller to
    // free; otherwise *out and *out_size are untouched and the code is one
    // of kNoData (empty input), kNumericOverflow (a size beyond zlib's
    // 32-bit counts, or the output limit), kNoMemory, kZlibNotInitialized,
    // kZlibInflateError (not gzip, corrupt), kNoBytesDecompressed and
    // kExpectedStreamEnd (input ended early).
    [[nodiscard]] static int inflate_gzip(const std::uint8_t* data, std::size_t size, std::uint8_t** out,
                                          std::size_t* out_size) noexcept;
    [[nodiscard]] static int inflate_gzip(const std::uint8_t* data, std::size_t size, std::uint8_t** out,
                                          std::size_t* out_size, std::size_t max_output) noexcept;

    // The decoded bytes, or an empty string after logging why.
    static std::string decompress(std::span<const std::uint8_t> bytes) noexcept;
    static std::string decompress(std::string_view bytes) noexcept;

private:
    static std::atomic<std::size_t> max_output_size_;
};

}  // namespace libcorvane
