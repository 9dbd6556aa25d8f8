#pragma once
// The identity block of the connection set-up request: a complete tunnel
// message of its own holding, in this order, field 19 (the user's e-mail),
// field 18 (the byte 0x2E) and, when known, field 23 (the user's autonomous
// system text). It travels encrypted with AES-256 in CBC mode:
//   key        the first 32 bytes of the final server's alias, zero-padded
//   IV         the deployment's identity IV (identity_iv.h)
//   plaintext  the block, zero-padded to a multiple of 16 bytes (no padding
//              when it already is one); the request carries the length
//              before padding beside the ciphertext.
// The bridges decrypt exactly this, so the scheme cannot change on our side.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "libcorvane/tunnel/identity_iv.h"

namespace libcorvane {

class MessageBuffer;

struct Identity {
    std::string_view email;
    std::string_view network;  // empty when unknown: field 23 is then left out
};

inline constexpr std::size_t kIdentityKeySize = 32;
inline constexpr std::size_t kIdentityCipherBlock = 16;

constexpr std::size_t padded_identity_size(std::size_t size) noexcept {
    return size + (kIdentityCipherBlock - size % kIdentityCipherBlock) % kIdentityCipherBlock;
}

// Writes the plaintext block into `out`, which is emptied first. Returns a
// code of errors.h.
[[nodiscard]] int write_identity_block(MessageBuffer& out, const Identity& identity) noexcept;

// Encrypts `plain` into `out`, which has room for padded_identity_size()
// bytes. kUnderlyingLibrary when OpenSSL fails, kNoMemory when it cannot
// allocate its context.
[[nodiscard]] int encrypt_identity_block(std::span<const std::uint8_t> plain, std::string_view fs_alias,
                                         const IdentityIv& iv, std::uint8_t* out) noexcept;

}  // namespace libcorvane
