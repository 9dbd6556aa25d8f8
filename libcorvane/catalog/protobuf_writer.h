#pragma once
// Field writers of the Protocol Buffers wire format. Each appends to a byte
// string and answers 0 or a library error code; a failed write leaves the
// string as it was.

#include <cstddef>
#include <cstdint>
#include <string>

namespace libcorvane {

// Tag (field * 8 + 2), length, bytes. An empty value writes nothing;
// kMessageTooLong above 2147483647 bytes; kNoMemory when the string cannot grow.
[[nodiscard]] int write_length_delimited(std::string& out, std::uint32_t field, const void* data,
                                         std::size_t size) noexcept;

// Base-128, low group first. A negative number cast to 64 bits takes ten bytes.
[[nodiscard]] int write_varint32(std::string& out, std::uint32_t value) noexcept;
[[nodiscard]] int write_varint64(std::string& out, std::uint64_t value) noexcept;

}  // namespace libcorvane
