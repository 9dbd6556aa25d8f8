// The encrypted identity block of the connection set-up request.

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/tunnel/identity_block.h"
#include "libcorvane/tunnel/identity_iv.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "tests/libcorvane/tunnel/test_bytes.h"

namespace libcorvane {
namespace {

using test::Bytes;
using test::hex;
using test::to_hex;

IdentityIv iv_of(const char* text) {
    const Bytes b = hex(text);
    IdentityIv iv{};
    std::copy(b.begin(), b.end(), iv.begin());
    return iv;
}

// Decrypts with OpenSSL directly, with no padding, as a bridge does.
Bytes decrypt(const Bytes& cipher, const Bytes& key, const IdentityIv& iv) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    Bytes plain(cipher.size() + 16);
    int n = 0, tail = 0;
    EXPECT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data()), 1);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EXPECT_EQ(EVP_DecryptUpdate(ctx, plain.data(), &n, cipher.data(), static_cast<int>(cipher.size())), 1);
    EXPECT_EQ(EVP_DecryptFinal_ex(ctx, plain.data() + n, &tail), 1);
    EVP_CIPHER_CTX_free(ctx);
    plain.resize(static_cast<std::size_t>(n + tail));
    return plain;
}

Bytes encrypt(const Bytes& plain, std::string_view alias, const IdentityIv& iv) {
    Bytes cipher(padded_identity_size(plain.size()), 0xEE);
    EXPECT_EQ(encrypt_identity_block(plain, alias, iv, cipher.data()), kSuccess);
    return cipher;
}

Bytes padded_key(std::string_view alias) {
    Bytes key(32, 0);
    std::copy_n(alias.begin(), std::min<std::size_t>(alias.size(), 32), key.begin());
    return key;
}

TEST(IdentityBlock, EncryptsAes256CbcKnownAnswer) {
    // The AES-256-CBC vectors of NIST SP 800-38A, F.2.5.
    const Bytes key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string alias(key.begin(), key.end());
    const IdentityIv iv = iv_of("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = hex(
        "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = hex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd6 9cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461 b2eb05e2c39be9fcda6c19078c6a9d1b");
    EXPECT_EQ(to_hex(encrypt(plain, alias, iv)), to_hex(expected));
    // Longer aliases are cut to their first 32 bytes.
    EXPECT_EQ(to_hex(encrypt(plain, alias + "ignored", iv)), to_hex(expected));
}

TEST(IdentityBlock, PadsPlaintextAndKeyWithZeros) {
    const IdentityIv iv = iv_of("f0e1d2c3b4a5968778695a4b3c2d1e0f");
    struct Case {
        std::size_t plain_size;
        std::string alias;
    } cases[] = {
        {1, "fs"},
        {15, "fs-frankfurt-01"},
        {16, ""},
        {17, std::string(31, 'a')},
        {47, std::string(32, 'b')},
        {48, std::string(40, 'c')},
    };
    for (const auto& c : cases) {
        Bytes plain(c.plain_size);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            plain[i] = static_cast<std::uint8_t>(0x80 + i);
        }
        const Bytes cipher = encrypt(plain, c.alias, iv);
        Bytes expected_plain = plain;
        expected_plain.resize(padded_identity_size(plain.size()), 0);
        EXPECT_EQ(to_hex(decrypt(cipher, padded_key(c.alias), iv)), to_hex(expected_plain))
            << c.plain_size << " bytes, alias of " << c.alias.size();
    }
}

TEST(IdentityBlock, PaddedSizes) {
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 16}, {16, 16}, {47, 48}, {48, 48}, {49, 64}};
    for (const auto& [size, padded] : cases) {
        EXPECT_EQ(padded_identity_size(size), padded) << size;
    }
}

TEST(IdentityBlock, PlaintextHoldsEmailMarkerAndNetworkInOrder) {
    MessageBuffer block;
    ASSERT_EQ(block.add_uint32(99, 1), kSuccess);  // stale content is dropped
    ASSERT_EQ(write_identity_block(block, {"a@b.c", ""}), kSuccess);
    EXPECT_EQ(to_hex(block.bytes()), "01 0c 00 00 05 13 05 61 40 62 2e 63 05 12 01 2e");

    ASSERT_EQ(write_identity_block(block, {"a@b.c", "AS64500"}), kSuccess);
    EXPECT_EQ(to_hex(block.bytes()),
              "01 16 00 00 05 13 05 61 40 62 2e 63 05 12 01 2e 05 17 07 41 53 36 34 35 30 30");
}

TEST(IdentityIv, DefaultComesFromTheBuildAndCanBeOverridden) {
    EXPECT_EQ(to_hex(default_identity_iv()), to_hex(hex(CORVANE_TEST_IDENTITY_IV)));
    EXPECT_EQ(identity_iv(), default_identity_iv());

    const IdentityIv other = iv_of("0f0e0d0c0b0a09080706050403020100");
    set_identity_iv(other);
    EXPECT_EQ(identity_iv(), other);
    reset_identity_iv();
    EXPECT_EQ(identity_iv(), default_identity_iv());
}

}  // namespace
}  // namespace libcorvane
