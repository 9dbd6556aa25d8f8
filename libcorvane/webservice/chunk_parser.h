#pragma once
// One chunk of a chunked HTTP body: lower-case hex size, CR LF, the data,
// CR LF. Upper-case digits, extensions and trailers are not accepted; the
// chunk of size 0 ends the body.

#include <cstddef>
#include <cstdint>

namespace libcorvane {

struct HttpChunk {
    std::uint32_t size = 0;
    // Offset of the data from the start of the range.
    std::size_t data_offset = 0;
    // Offset just after the chunk's closing CR LF.
    std::size_t end_offset = 0;
    // Bytes of the range after the chunk.
    std::size_t remaining = 0;
};

// Parses the chunk at the start of [data, data + size). Returns 0, 84 when
// the range is empty or ends inside the chunk, 72 on an unexpected byte, or
// 22 when the size needs more than 32 bits.
[[nodiscard]] int parse_hex_chunk_size(const char* data, std::size_t size, HttpChunk& out) noexcept;

}  // namespace libcorvane
