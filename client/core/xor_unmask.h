#pragma once
// The masking routine of the literals the program keeps masked: every byte
// is XOR-ed with one byte of a 64-bit key, key byte (i mod 8) for position
// i, least significant byte first. Masking and unmasking are the same call.
// Works in place and allocates nothing; any thread.

#include <cstddef>
#include <cstdint>

namespace corvane {

// Processes `length` bytes of `buffer` and returns the count (0 for none).
// Whole 8-byte blocks take the AVX2 path where the processor has it.
std::size_t xor_unmask(void* buffer, std::size_t length, std::uint64_t key) noexcept;

// The plain byte loop; the reference the vector path must match.
std::size_t xor_unmask_bytes(void* buffer, std::size_t length, std::uint64_t key) noexcept;

// The vector path alone (AVX2 for the blocks, then the byte loop for the
// rest); only to be called when vector_unmask_available() says so.
std::size_t xor_unmask_vector(void* buffer, std::size_t length, std::uint64_t key) noexcept;
bool vector_unmask_available() noexcept;

}  // namespace corvane
