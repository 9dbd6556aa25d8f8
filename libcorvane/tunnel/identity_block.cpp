#include "libcorvane/tunnel/identity_block.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <cstring>
#include <memory>

#include "libcorvane/api/errors.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {

namespace {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const noexcept { EVP_CIPHER_CTX_free(ctx); }
};

// Wipes its bytes when it goes out of scope.
template <std::size_t N>
struct ScrubbedBytes {
    std::uint8_t bytes[N] = {};
    ~ScrubbedBytes() { OPENSSL_cleanse(bytes, N); }
};

}  // namespace

int write_identity_block(MessageBuffer& out, const Identity& identity) noexcept {
    out.clear();
    if (const int rc = out.add_field(kFieldUserEmail, identity.email.data(), identity.email.size()); rc != kSuccess) {
        return rc;
    }
    if (const int rc = out.add_field(kFieldIdentityMarker, &kIdentityMarker, 1); rc != kSuccess) {
        return rc;
    }
    if (!identity.network.empty()) {
        return out.add_field(kFieldUserNetwork, identity.network.data(), identity.network.size());
    }
    return kSuccess;
}

int encrypt_identity_block(std::span<const std::uint8_t> plain, std::string_view fs_alias,
                           const IdentityIv& iv, std::uint8_t* out) noexcept {
    if (plain.size() > static_cast<std::size_t>(INT_MAX) - kIdentityCipherBlock) {
        return kMessageTooLong;
    }
    ScrubbedBytes<kIdentityKeySize> key;
    if (!fs_alias.empty()) {
        std::memcpy(key.bytes, fs_alias.data(), fs_alias.size() < kIdentityKeySize ? fs_alias.size() : kIdentityKeySize);
    }

    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) {
        return kNoMemory;
    }
    // Zero padding is done here; the cipher itself must not pad.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.bytes, iv.data()) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1) {
        return kUnderlyingLibrary;
    }

    const std::size_t whole = plain.size() - plain.size() % kIdentityCipherBlock;
    int written = 0;
    if (whole != 0 &&
        (EVP_EncryptUpdate(ctx.get(), out, &written, plain.data(), static_cast<int>(whole)) != 1 ||
         static_cast<std::size_t>(written) != whole)) {
        return kUnderlyingLibrary;
    }
    if (const std::size_t rest = plain.size() - whole; rest != 0) {
        ScrubbedBytes<kIdentityCipherBlock> last;
        std::memcpy(last.bytes, plain.data() + whole, rest);
        if (EVP_EncryptUpdate(ctx.get(), out + whole, &written, last.bytes, kIdentityCipherBlock) != 1 ||
            static_cast<std::size_t>(written) != kIdentityCipherBlock) {
            return kUnderlyingLibrary;
        }
    }
    int final_bytes = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out + padded_identity_size(plain.size()), &final_bytes) != 1 ||
        final_bytes != 0) {
        return kUnderlyingLibrary;
    }
    return kSuccess;
}

}  // namespace libcorvane
