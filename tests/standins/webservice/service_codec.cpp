#include "tests/standins/webservice/service_codec.h"

#include <cstdio>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <zlib.h>

namespace corvane::standins {

std::string md5_hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 failed");
    }
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first: the byte 0x3A becomes "3" and then "a".
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 0xF];
    }
    return text;
}

std::string compress(std::string_view data, Compression compression) {
    z_stream z{};
    // zlib picks the wrapper from this number: 15 is a 32 KiB window with a zlib header, and 16
    // more (31) asks for a gzip header and trailer instead.
    const int window_bits = compression == Compression::kGzip ? 15 + 16 : 15;
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("stand-in: deflateInit2 failed");
    }
    // The bound depends on the settings made by deflateInit2, so it is asked for afterwards. With
    // that much room a single Z_FINISH call can complete the stream.
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    // Cuts the buffer from the bound to the bytes produced; the stream is released before the
    // result is checked, so the throw leaks nothing.
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) {
        throw std::runtime_error("stand-in: deflate failed");
    }
    return out;
}

namespace {

std::string public_pem_of(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // `data` points into the BIO's own memory, so the copy must come before BIO_free.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

}  // namespace

ServiceKeyPair::ServiceKeyPair() : key_(EVP_RSA_gen(2048)) {
    if (key_ == nullptr) {
        throw std::runtime_error("stand-in: cannot generate the RSA key");
    }
    public_key_pem_ = public_pem_of(key_);
}

ServiceKeyPair::ServiceKeyPair(const std::string& private_key_file) {
    if (FILE* in = std::fopen(private_key_file.c_str(), "r")) {
        key_ = PEM_read_PrivateKey(in, nullptr, nullptr, nullptr);
        std::fclose(in);
        if (key_ == nullptr || EVP_PKEY_get_base_id(key_) != EVP_PKEY_RSA) {
            // The destructor does not run for a constructor that throws, so the key is freed here;
            // a null key is accepted.
            EVP_PKEY_free(key_);
            throw std::runtime_error("stand-in: " + private_key_file + " holds no RSA private key");
        }
    } else {
        // Any failed fopen leads here, not only a missing file. O_EXCL below refuses a file that
        // exists but cannot be read, so its key is not overwritten.
        key_ = EVP_RSA_gen(2048);
        if (key_ == nullptr) {
            throw std::runtime_error("stand-in: cannot generate the RSA key");
        }
        // The private key is the user's alone.
        const int fd = ::open(private_key_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        FILE* out = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
        const bool written = out != nullptr && PEM_write_PrivateKey(out, key_, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        // fclose also closes `fd`; it is closed directly only when fdopen failed.
        if (out != nullptr) {
            std::fclose(out);
        } else if (fd >= 0) {
            ::close(fd);
        }
        if (!written) {
            EVP_PKEY_free(key_);
            throw std::runtime_error("stand-in: cannot write " + private_key_file);
        }
    }
    public_key_pem_ = public_pem_of(key_);
}

ServiceKeyPair::~ServiceKeyPair() {
    EVP_PKEY_free(key_);
}

std::string ServiceKeyPair::pkcs1_public_key_pem() const {
    OSSL_ENCODER_CTX* ctx = OSSL_ENCODER_CTX_new_for_pkey(key_, EVP_PKEY_PUBLIC_KEY, "PEM",
                                                          "type-specific", nullptr);
    unsigned char* data = nullptr;
    std::size_t size = 0;
    const bool ok = ctx != nullptr && OSSL_ENCODER_to_data(ctx, &data, &size) == 1;
    OSSL_ENCODER_CTX_free(ctx);
    if (!ok) {
        throw std::runtime_error("stand-in: cannot encode PKCS#1 key");
    }
    std::string pem(reinterpret_cast<char*>(data), size);
    OPENSSL_free(data);
    return pem;
}

std::optional<std::string> ServiceKeyPair::decrypt(std::string_view ciphertext) const {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key_, nullptr);
    std::optional<std::string> result;
    std::size_t size = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(ciphertext.data());
    // The padding is set before the digests, which apply only to OAEP. The last call has no output
    // buffer and just reports the room needed.
    if (ctx != nullptr && EVP_PKEY_decrypt_init(ctx) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1 &&
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) == 1 &&
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) == 1 &&
        EVP_PKEY_decrypt(ctx, nullptr, &size, in, ciphertext.size()) == 1) {
        std::string plain(size, '\0');
        if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &size, in,
                             ciphertext.size()) == 1) {
            // The first size is an upper limit: with a 2048-bit key it is 256, and a 12-byte
            // plaintext then shrinks the string to 12.
            plain.resize(size);
            result = std::move(plain);
        }
    }
    EVP_PKEY_CTX_free(ctx);
    return result;
}

}  // namespace corvane::standins
