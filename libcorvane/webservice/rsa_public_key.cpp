/*
 * Encrypts short data with an RSA public key read from PEM, using OAEP with SHA-256. The
 * constructor decodes the key and prepares one OpenSSL context, throwing if a step fails; encrypt
 * uses that context again for each call and returns its failures as an Error.
 */
#include "libcorvane/webservice/rsa_public_key.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <stdexcept>

#include <boost/numeric/conversion/cast.hpp>

namespace libcorvane {
namespace {

// OpenSSL's error queue is per thread; leave nothing behind for the next
// TLS call on this thread to trip over.
[[noreturn]] void fail(const char* text) {
    ERR_clear_error();
    throw std::runtime_error(text);
}

// Only a "PUBLIC KEY" block: OpenSSL's PEM_read_bio_PUBKEY would also take
// other key forms, such as a bare PKCS#1 "RSA PUBLIC KEY".
EVP_PKEY* read_subject_public_key_info(BIO* bio) {
    unsigned char* der = nullptr;
    long der_size = 0;
    if (PEM_bytes_read_bio(&der, &der_size, nullptr, PEM_STRING_PUBLIC, bio, nullptr, nullptr) != 1) {
        return nullptr;
    }
    // d2i_PUBKEY moves the pointer it is given past the bytes it read, so it gets a copy; der must
    // keep the start for OPENSSL_free.
    const unsigned char* cursor = der;
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, der_size);
    OPENSSL_free(der);
    return key;
}

}  // namespace

void RsaPublicKey::Free::operator()(bio_st* bio) const noexcept {
    BIO_free(bio);
}

void RsaPublicKey::Free::operator()(evp_pkey_st* key) const noexcept {
    EVP_PKEY_free(key);
}

void RsaPublicKey::Free::operator()(evp_pkey_ctx_st* context) const noexcept {
    EVP_PKEY_CTX_free(context);
}

RsaPublicKey::RsaPublicKey(const void* pem, std::size_t size) {
    // Throws when the size does not fit an int. A plain cast could give a negative length, which
    // makes OpenSSL measure the data up to a zero byte.
    const int length = boost::numeric_cast<int>(size);
    // The BIO reads the caller's bytes in place, so they must stay valid until the key is decoded.
    bio_.reset(BIO_new_mem_buf(pem, length));
    if (!bio_) {
        fail("Cannot allocate BIO memory buffer.");
    }
    key_.reset(read_subject_public_key_info(bio_.get()));
    if (!key_) {
        fail("Bad public key.");
    }
    context_.reset(EVP_PKEY_CTX_new(key_.get(), nullptr));
    if (!context_) {
        fail("Cannot create encryption context.");
    }
    const int init = EVP_PKEY_encrypt_init(context_.get());
    if (init == -2) {
        fail("The operation is not supported by the public key algorithm.");
    }
    if (init != 1) {
        fail("Cannot initialize encryption context due to unknown error.");
    }
    // The order matters: the padding needs a context initialized for encryption, and the OAEP
    // digest is accepted only once OAEP padding is set.
    if (EVP_PKEY_CTX_set_rsa_padding(context_.get(), RSA_PKCS1_OAEP_PADDING) <= 0) {
        fail("Cannot set padding");
    }
    // MGF1 follows the OAEP digest; no label.
    if (EVP_PKEY_CTX_set_rsa_oaep_md(context_.get(), EVP_sha256()) <= 0) {
        fail("Cannot set digest algorithm.");
    }
}

RsaPublicKey::~RsaPublicKey() = default;

Error RsaPublicKey::encrypt(const std::string& plain, std::string& out) {
    // All calls share one context, which OpenSSL does not allow two threads to use at once.
    const std::lock_guard lock(mutex_);
    const auto* in = reinterpret_cast<const unsigned char*>(plain.data());
    std::size_t size = 0;
    // With no output buffer the call only reports the room needed, 256 bytes for a 2048-bit key.
    if (const int rc = EVP_PKEY_encrypt(context_.get(), nullptr, &size, in, plain.size()); rc <= 0) {
        ERR_clear_error();
        return Error::format("Cannot compute size of encrypted data: error {}", rc);
    }
    out.resize(size);
    // size goes in as the buffer's room and comes back as the length written. Too long an input
    // fails here: OAEP with SHA-256 takes 66 bytes, leaving 190 for a 2048-bit key. After a
    // failure, out holds no usable result.
    if (const int rc = EVP_PKEY_encrypt(context_.get(), reinterpret_cast<unsigned char*>(out.data()), &size, in,
                                        plain.size());
        rc <= 0) {
        ERR_clear_error();
        return Error::format("Cannot encrypt: error {}", rc);
    }
    out.resize(size);
    return Error();
}

}  // namespace libcorvane
