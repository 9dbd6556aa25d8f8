#pragma once
// The web service's RSA public key, loaded from PEM text, encrypting short
// secrets (the user's password) with RSA-OAEP and SHA-256. Exported: the host
// keeps it in a std::shared_ptr and encrypts the password it stores with it.
// One object may be used from several threads; its calls are serialised.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/export.h"

struct bio_st;
struct evp_pkey_st;
struct evp_pkey_ctx_st;

namespace libcorvane {

class CORVANE_API RsaPublicKey {
public:
    // Reads a SubjectPublicKeyInfo ("PUBLIC KEY") PEM block. Throws
    // std::runtime_error with a fixed text when the key cannot be loaded or
    // used for OAEP encryption, and boost::numeric::positive_overflow when
    // size exceeds 2147483647.
    RsaPublicKey(const void* pem, std::size_t size);
    ~RsaPublicKey();

    RsaPublicKey(const RsaPublicKey&) = delete;
    RsaPublicKey& operator=(const RsaPublicKey&) = delete;

    // Replaces `out` with one modulus-sized block. Fresh random padding each
    // call, so equal inputs give different outputs.
    Error encrypt(const std::string& plain, std::string& out);

private:
    struct Free {
        void operator()(bio_st* bio) const noexcept;
        void operator()(evp_pkey_st* key) const noexcept;
        void operator()(evp_pkey_ctx_st* context) const noexcept;
    };

    // Declared in this order so that they are freed context first, BIO last.
    std::unique_ptr<bio_st, Free> bio_;
    std::unique_ptr<evp_pkey_st, Free> key_;
    std::unique_ptr<evp_pkey_ctx_st, Free> context_;
    std::mutex mutex_;
};

}  // namespace libcorvane
