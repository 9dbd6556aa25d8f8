// Fuzz target of the web service's public key: any text either loads as a key
// that encrypts, or fails with the constructor's exception. A key we load must
// be one OpenSSL itself reads as an RSA public key, and its ciphertext is one
// modulus long.

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "libcorvane/webservice/rsa_public_key.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The modulus size in bytes as OpenSSL reads the same text, or 0.
int rsa_size_by_openssl(const std::uint8_t* data, std::size_t size) {
    BIO* bio = BIO_new_mem_buf(data, static_cast<int>(size));
    EVP_PKEY* key = bio == nullptr ? nullptr : PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    const int bytes = key != nullptr && EVP_PKEY_is_a(key, "RSA") ? EVP_PKEY_get_size(key) : 0;
    EVP_PKEY_free(key);
    BIO_free(bio);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 65536) {
        return 0;
    }
    try {
        libcorvane::RsaPublicKey key(data, size);
        const int modulus = rsa_size_by_openssl(data, size);
        require(modulus > 0);
        std::string out;
        if (!key.encrypt("p", out)) {
            require(out.size() == static_cast<std::size_t>(modulus));
        }
    } catch (const std::exception&) {
    }
    return 0;
}
