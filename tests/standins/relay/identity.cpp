/*
 * Seals and opens the identity block, and turns IV text into bytes. Sealing writes the fields as
 * one message, notes its length, pads it with zeros and encrypts; opening goes back the same way
 * and checks each step before it trusts the next. Both directions share one cipher routine and one
 * way to derive the key, so a change to either must suit both. The functions keep no state between
 * calls.
 */
#include "tests/standins/relay/identity.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace relay_standin {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// An alias of 10 characters fills bytes 0 to 9 and leaves 22 zeros; one of 40 has its last 8
// ignored.
std::array<std::uint8_t, 32> key_of(std::string_view alias) {
    std::array<std::uint8_t, 32> key{};
    for (std::size_t i = 0; i < key.size() && i < alias.size(); ++i) {
        key[i] = static_cast<std::uint8_t>(alias[i]);
    }
    return key;
}

// Runs AES-256-CBC without padding over whole blocks.
bool crypt(bool encrypt, wire::Bytes in, std::string_view alias, const IdentityIv& iv,
           std::vector<std::uint8_t>& out) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) {
        return false;
    }
    const auto key = key_of(alias);
    // Padding can only be switched off once the cipher is set. With it off, input that is not a
    // multiple of 16 bytes makes the final call fail.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        return false;
    }
    // OpenSSL may ask for up to a block more room than the input, so the buffer starts larger and
    // is cut to what was written.
    out.resize(in.size() + 16);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in.data(), static_cast<int>(in.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) {
        return false;
    }
    out.resize(static_cast<std::size_t>(n + tail));
    return true;
}

// Returns -1 for anything else, which callers must test before shifting.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

IdentityIv default_identity_iv() {
    const auto iv = parse_identity_iv(CORVANE_STANDIN_IDENTITY_IV);
    if (!iv) {
        throw std::logic_error("The configured identity IV is not 32 hexadecimal digits");
    }
    return *iv;
}

// The size check comes first, so the loop's highest index is 31. The digits "a3" give 10 and 3,
// hence 10 * 16 + 3 = 163.
std::optional<IdentityIv> parse_identity_iv(std::string_view hex) {
    if (hex.size() != 32) {
        return std::nullopt;
    }
    IdentityIv iv{};
    for (std::size_t i = 0; i < iv.size(); ++i) {
        const int hi = hex_digit(hex[2 * i]);
        const int lo = hex_digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        iv[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return iv;
}

OpenedIdentity open_identity(wire::Bytes ciphertext, std::uint64_t length, std::string_view alias,
                             const IdentityIv& iv) {
    OpenedIdentity result;
    if (ciphertext.empty() || ciphertext.size() % 16 != 0) {
        result.error = "identity is not whole cipher blocks";
        return result;
    }
    // The first test keeps the subtraction from wrapping. For 48 bytes of ciphertext, lengths 33
    // to 48 pass; 32 would mean a whole block of padding, which sealing never adds.
    if (length > ciphertext.size() || ciphertext.size() - length >= 16) {
        result.error = "identity length does not match its padding";
        return result;
    }
    std::vector<std::uint8_t> plain;
    // A wrong key or IV still decrypts to the full size, so this catches only cipher failures; the
    // checks on the plaintext below find the mismatch.
    if (!crypt(false, ciphertext, alias, iv, plain) || plain.size() != ciphertext.size()) {
        result.error = "identity cannot be decrypted";
        return result;
    }
    for (std::size_t i = length; i < plain.size(); ++i) {
        if (plain[i] != 0) {
            result.error = "identity padding is not zero (wrong key or IV?)";
            return result;
        }
    }
    const wire::Bytes block(plain.data(), static_cast<std::size_t>(length));
    const auto size = wire::announced_size(block);
    if (!size || *size != block.size()) {
        result.error = "identity is not one whole message (wrong key or IV?)";
        return result;
    }
    wire::FieldWalker walker(block);
    wire::Field field;
    Identity identity;
    // Each accepted field moves the step on, so a repeated, misplaced or unknown field falls
    // through to the refusal.
    int step = 0;  // 0: e-mail next, 1: marker next, 2: user network or end, 3: end
    while (walker.next(field)) {
        if (step == 0 && field.id == wire::kUserEmail && !field.value.empty()) {
            identity.email.assign(field.value.begin(), field.value.end());
            step = 1;
        } else if (step == 1 && field.id == wire::kIdentityMarker && field.value.size() == 1 &&
                   field.value[0] == wire::kIdentityMarkerValue) {
            step = 2;
        } else if (step == 2 && field.id == wire::kUserNetwork && !field.value.empty()) {
            identity.user_network.assign(field.value.begin(), field.value.end());
            step = 3;
        } else {
            result.error = "identity fields are not e-mail, marker and optional user network";
            return result;
        }
    }
    // The walk also stops at malformed data, so that is asked here. Step 2 is a complete identity
    // without a user network.
    if (walker.malformed() || step < 2) {
        result.error = "identity fields are not e-mail, marker and optional user network";
        return result;
    }
    result.identity = std::move(identity);
    return result;
}

std::vector<std::uint8_t> seal_identity(const Identity& identity, std::string_view alias,
                                        const IdentityIv& iv, std::uint64_t& length) {
    std::vector<std::uint8_t> block;
    wire::Writer w(block);
    w.bytes(wire::kUserEmail, {reinterpret_cast<const std::uint8_t*>(identity.email.data()),
                               identity.email.size()});
    w.uint(wire::kIdentityMarker, wire::kIdentityMarkerValue);
    if (!identity.user_network.empty()) {
        w.bytes(wire::kUserNetwork,
                {reinterpret_cast<const std::uint8_t*>(identity.user_network.data()),
                 identity.user_network.size()});
    }
    w.finish();
    // Taken before padding, as the receiver needs it to find where the message ends.
    length = block.size();
    // Rounds up to whole blocks: 33 bytes become 48, while 32 stay 32.
    block.resize((block.size() + 15) / 16 * 16, 0);
    std::vector<std::uint8_t> out;
    if (!crypt(true, block, alias, iv, out)) {
        throw std::runtime_error("identity cannot be encrypted");
    }
    return out;
}

}  // namespace relay_standin
