/*
 * Checks RsaPublicKey by encrypting with it and decrypting through OpenSSL directly, so the class
 * is measured against an independent implementation of the private side. One RSA key pair is made
 * for the whole suite; each test exports its public half as PEM text and builds its own
 * RsaPublicKey from that. Other tests cover the plaintext limit, the texts for keys that cannot be
 * used, the check of the input size and the use of one key by several threads.
 */
#include "libcorvane/webservice/rsa_public_key.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <boost/numeric/conversion/cast.hpp>
#include <memory>
#include <thread>

namespace libcorvane {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// A key pair made for the test run; only the public half goes to the class.
class RsaPublicKeyTest : public testing::Test {
protected:
    // Runs once before the first test, because generating an RSA key is slow. The tests share the
    // pair and only read it; TearDownTestSuite frees it after the last one.
    static void SetUpTestSuite() {
        // EVP_PKEY_Q_keygen is variadic and reads the number of bits as a size_t, so a plain int
        // literal would have the wrong type.
        rsa_ = new Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{2048}), EVP_PKEY_free);
        ASSERT_TRUE(*rsa_);
    }
    static void TearDownTestSuite() {
        delete rsa_;
        rsa_ = nullptr;
    }

    // "PUBLIC KEY" (SubjectPublicKeyInfo) or "RSA PUBLIC KEY" (PKCS#1) PEM text.
    static std::string public_pem(EVP_PKEY* key, const char* structure = "SubjectPublicKeyInfo") {
        OSSL_ENCODER_CTX* encoder =
            OSSL_ENCODER_CTX_new_for_pkey(key, EVP_PKEY_PUBLIC_KEY, "PEM", structure, nullptr);
        // A null pointer makes OSSL_ENCODER_to_data allocate the output, which then has to be
        // released with OPENSSL_free.
        unsigned char* data = nullptr;
        size_t size = 0;
        std::string pem;
        if (encoder != nullptr && OSSL_ENCODER_to_data(encoder, &data, &size) == 1) {
            pem.assign(reinterpret_cast<char*>(data), size);
        }
        // Both calls accept null, so a failed export takes the same way out and returns an empty
        // string.
        OPENSSL_free(data);
        OSSL_ENCODER_CTX_free(encoder);
        return pem;
    }

    // The padding, the OAEP digest and the MGF1 digest must match what RsaPublicKey::encrypt uses;
    // a difference in one of them makes the decryption fail. They can be set only after
    // EVP_PKEY_decrypt_init.
    static std::string decrypt(const std::string& cipher) {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(rsa_->get(), nullptr);
        std::string plain;
        std::size_t size = 0;
        const auto* in = reinterpret_cast<const unsigned char*>(cipher.data());
        if (EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) > 0 &&
            EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) > 0 &&
            EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) > 0 &&
            EVP_PKEY_decrypt(ctx, nullptr, &size, in, cipher.size()) > 0) {
            // The first call reports only an upper bound for the size; the second sets the real
            // length, to which the string is then cut.
            plain.resize(size);
            if (EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char*>(plain.data()), &size, in, cipher.size()) > 0) {
                plain.resize(size);
            } else {
                // A marker of its own, because an empty result is also what an empty password
                // decrypts to.
                plain = "<decryption failed>";
            }
        }
        EVP_PKEY_CTX_free(ctx);
        return plain;
    }

    // Turns the constructor's exception into text that can be compared. Only std::runtime_error is
    // caught; another exception type would fail the test by itself.
    static std::string load_error(const std::string& pem) {
        try {
            RsaPublicKey key(pem.data(), pem.size());
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "no exception";
    }

    static Key* rsa_;
};

Key* RsaPublicKeyTest::rsa_ = nullptr;

TEST_F(RsaPublicKeyTest, PasswordEncryptedWithThePublicKeyDecryptsWithThePrivateOne) {
    const std::string pem = public_pem(rsa_->get());
    RsaPublicKey key(pem.data(), pem.size());
    for (const std::string password : {"correct horse battery staple", "", "p\xC3\xA4ss\0word"}) {
        // encrypt has to replace the old content: appending to these 5 bytes would give 261
        // instead of 256.
        std::string cipher = "stale";
        const Error error = key.encrypt(password, cipher);
        ASSERT_TRUE(error.ok()) << error.message();
        EXPECT_EQ(cipher.size(), 256u);  // one modulus-sized block
        EXPECT_EQ(decrypt(cipher), password);
    }
}

TEST_F(RsaPublicKeyTest, EqualInputsGiveDifferentCiphertexts) {
    const std::string pem = public_pem(rsa_->get());
    RsaPublicKey key(pem.data(), pem.size());
    std::string a, b;
    ASSERT_TRUE(key.encrypt("secret", a).ok());
    ASSERT_TRUE(key.encrypt("secret", b).ok());
    // OAEP mixes a fresh random seed into each encryption, so equal passwords cannot be recognised
    // by their ciphertexts.
    EXPECT_NE(a, b);
}

TEST_F(RsaPublicKeyTest, PlaintextBeyondTheOaepLimitIsAnError) {
    const std::string pem = public_pem(rsa_->get());
    RsaPublicKey key(pem.data(), pem.size());
    std::string out;
    // 2048-bit modulus with SHA-256 OAEP carries at most 256 - 2 * 32 - 2 = 190 bytes.
    EXPECT_TRUE(key.encrypt(std::string(190, 'x'), out).ok());
    const Error error = key.encrypt(std::string(191, 'x'), out);
    ASSERT_FALSE(error.ok());
    // Either text will do, since the excess may be noticed while asking for the output size or
    // during the encryption itself.
    EXPECT_TRUE(std::string(error.message()).starts_with("Cannot encrypt: error ") ||
                std::string(error.message()).starts_with("Cannot compute size of encrypted data: error "))
        << error.message();
    // The key stays usable after a failure.
    ASSERT_TRUE(key.encrypt("again", out).ok());
    EXPECT_EQ(decrypt(out), "again");
}

TEST_F(RsaPublicKeyTest, UnusableKeysAreRejectedWithTheirTexts) {
    EXPECT_EQ(load_error(public_pem(rsa_->get(), "type-specific")), "Bad public key.");  // bare PKCS#1
    EXPECT_EQ(load_error("no PEM here"), "Bad public key.");
    EXPECT_EQ(load_error(""), "Bad public key.");
    std::string cut = public_pem(rsa_->get());
    // Half the text still has the BEGIN line but has lost the END line.
    cut.resize(cut.size() / 2);
    EXPECT_EQ(load_error(cut), "Bad public key.");

    // This key is well-formed PEM of the accepted structure, so it is refused for its algorithm
    // and gets a different text.
    Key ec(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    ASSERT_TRUE(ec);
    EXPECT_EQ(load_error(public_pem(ec.get())), "The operation is not supported by the public key algorithm.");
}

TEST_F(RsaPublicKeyTest, OversizedInputIsANarrowingError) {
    // A single byte stands behind the claimed 2^31 bytes, one more than an int can hold, so
    // reading the data before the check would run past it.
    const char byte = 0;
    // Only the size is looked at before the check fails.
    EXPECT_THROW(RsaPublicKey(&byte, std::size_t{2147483648u}), boost::numeric::positive_overflow);
}

TEST_F(RsaPublicKeyTest, OneKeyServesSeveralThreads) {
    const std::string pem = public_pem(rsa_->get());
    RsaPublicKey key(pem.data(), pem.size());
    // Sized in advance so that the threads need no lock: each writes only its own 16 slots, for
    // example t = 2 and i = 3 fill slot 35, and the vector never reallocates.
    std::vector<std::string> results(4 * 16);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 16; ++i) {
                std::string out;
                if (key.encrypt("pw" + std::to_string(t * 16 + i), out).ok()) {
                    results[t * 16 + i] = out;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Decryption waits until all threads have joined, so encrypt is the only operation under
    // concurrent use. A slot whose encryption failed stayed empty and does not match here.
    for (int i = 0; i < 4 * 16; ++i) {
        EXPECT_EQ(decrypt(results[i]), "pw" + std::to_string(i));
    }
}

}  // namespace
}  // namespace libcorvane
