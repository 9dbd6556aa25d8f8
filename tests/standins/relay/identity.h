#pragma once
// The identity block of a set-up request: a message of its own (fields 19
// e-mail, 18 marker, then 23 user network when known), zero-padded to a
// multiple of 16 bytes and encrypted with AES-256-CBC. The key is the first
// 32 bytes of the final server's alias, zero-padded; the IV is a deployment
// setting that both sides share. Its contents are never logged.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/standins/relay/wire.h"

namespace relay_standin {

using IdentityIv = std::array<std::uint8_t, 16>;

// The IV the build was configured with.
IdentityIv default_identity_iv();
// 32 hexadecimal digits.
std::optional<IdentityIv> parse_identity_iv(std::string_view hex);

struct Identity {
    std::string email;
    std::string user_network;  // empty: not sent
};

struct OpenedIdentity {
    std::optional<Identity> identity;
    std::string error;  // why the block was refused; says nothing of its contents
};

OpenedIdentity open_identity(wire::Bytes ciphertext, std::uint64_t length, std::string_view alias,
                             const IdentityIv& iv);

// What a client sends: the ciphertext, and the length before padding.
std::vector<std::uint8_t> seal_identity(const Identity& identity, std::string_view alias,
                                        const IdentityIv& iv, std::uint64_t& length);

}  // namespace relay_standin
