#pragma once
// The stand-in's own compression and key handling, written apart from the
// library's so that a fault on one side is not mirrored on the other.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <openssl/types.h>

namespace corvane::standins {

enum class Compression {
    kGzip,  // RFC 1952, what the service sends
    kZlib,  // RFC 1950, a wrong wrapper for fault tests
};

std::string compress(std::string_view data, Compression compression = Compression::kGzip);

// The MD5 digest of `data` as 32 lower-case hex digits (the checksum text the
// catalogue gives with an app's icon).
std::string md5_hex(std::string_view data);

// The service's RSA key pair. The public half is handed out as PEM; the
// private half decrypts RSA-OAEP (SHA-256, MGF1 with SHA-256, no label).
class ServiceKeyPair {
public:
    // A new key pair.
    ServiceKeyPair();
    // The key pair kept in `private_key_file` (PEM), made and written there
    // (mode 0600) when the file does not exist yet, so that a service that
    // starts again keeps its key as the real one does: what a client
    // encrypted for it earlier still decrypts. Throws when the file cannot
    // be read or written.
    explicit ServiceKeyPair(const std::string& private_key_file);
    ServiceKeyPair(const ServiceKeyPair&) = delete;
    ServiceKeyPair& operator=(const ServiceKeyPair&) = delete;
    ~ServiceKeyPair();

    // SubjectPublicKeyInfo form ("BEGIN PUBLIC KEY").
    const std::string& public_key_pem() const { return public_key_pem_; }
    // Bare PKCS#1 form ("BEGIN RSA PUBLIC KEY"), which clients must refuse.
    std::string pkcs1_public_key_pem() const;
    // Empty when the ciphertext does not decrypt.
    std::optional<std::string> decrypt(std::string_view ciphertext) const;

private:
    EVP_PKEY* key_ = nullptr;
    std::string public_key_pem_;
};

}  // namespace corvane::standins
