#include "client/core/xor_unmask.h"

#include <immintrin.h>

#include <cstring>

namespace corvane {

namespace {

inline std::uint8_t key_byte(std::uint64_t key, std::size_t position) {
    return static_cast<std::uint8_t>(key >> (8 * (position % 8)));
}

void xor_tail(std::uint8_t* bytes, std::size_t from, std::size_t length, std::uint64_t key) {
    for (std::size_t i = from; i < length; ++i) {
        bytes[i] ^= key_byte(key, i);
    }
}

}  // namespace

std::size_t xor_unmask_bytes(void* buffer, std::size_t length, std::uint64_t key) noexcept {
    xor_tail(static_cast<std::uint8_t*>(buffer), 0, length, key);
    return length;
}

// The key is loaded as a little-endian word, so its byte k lines up with
// position k of every 8-byte block; 32-byte vectors keep that alignment.
__attribute__((target("avx2"))) std::size_t xor_unmask_vector(void* buffer, std::size_t length,
                                                              std::uint64_t key) noexcept {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::size_t i = 0;
    const __m256i wide_key = _mm256_set1_epi64x(static_cast<long long>(key));
    for (; i + 32 <= length; i += 32) {
        auto* at = reinterpret_cast<__m256i*>(bytes + i);
        _mm256_storeu_si256(at, _mm256_xor_si256(_mm256_loadu_si256(at), wide_key));
    }
    for (; i + 8 <= length; i += 8) {
        std::uint64_t block;
        std::memcpy(&block, bytes + i, 8);
        block ^= key;
        std::memcpy(bytes + i, &block, 8);
    }
    xor_tail(bytes, i, length, key);
    return length;
}

bool vector_unmask_available() noexcept {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

std::size_t xor_unmask(void* buffer, std::size_t length, std::uint64_t key) noexcept {
    if (length >= 8 && vector_unmask_available()) {
        return xor_unmask_vector(buffer, length, key);
    }
    return xor_unmask_bytes(buffer, length, key);
}

}  // namespace corvane
