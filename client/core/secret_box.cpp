/*
 * Encrypts secrets into text and back with AES-256-GCM. The constructor reads the key file,
 * creating it on first use, and derives the key from it with HKDF, salted with the machine id;
 * seal() and open() then only read that key. Setup and sealing failures throw, while open()
 * answers nullopt. A secret opens only with the key file, machine id and context it was sealed
 * with.
 */
#include "client/core/secret_box.h"

#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <memory>

namespace corvane {

namespace {

constexpr char kPrefix[] = "sealed:v1:";
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeyFileSize = 32;

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

QByteArray read_key_file(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes a symbolic link at this path fail with an error other than ENOENT, so it
    // ends in an exception and not in a new key.
    FdCloser file{::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    if (file.fd < 0 && errno == ENOENT) {
        // First use: make a fresh random key that only this user can read.
        file.fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // O_EXCL makes creation fail if the file has appeared in between, so an existing key is
        // not overwritten.
        if (file.fd < 0) {
            throw std::runtime_error("Cannot create key file " + path.toStdString());
        }
        unsigned char key[kKeyFileSize];
        // The key reaches the disk before a secret can be sealed with it. A file that was not
        // fully written is removed, since its size would fail the check below on the next run.
        if (RAND_bytes(key, sizeof key) != 1 || ::write(file.fd, key, sizeof key) != kKeyFileSize ||
            ::fsync(file.fd) != 0) {
            ::unlink(native.constData());
            throw std::runtime_error("Cannot write key file " + path.toStdString());
        }
        return QByteArray(reinterpret_cast<const char*>(key), sizeof key);
    }
    if (file.fd < 0) {
        throw std::runtime_error("Cannot open key file " + path.toStdString());
    }
    struct stat st {};
    // Checking the open descriptor covers the very file that is read next. The mask 077 picks the
    // group and other bits: mode 0600 gives 0 and passes, 0640 gives 040 and is refused.
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & 077) != 0 || st.st_size != kKeyFileSize) {
        throw std::runtime_error("Key file " + path.toStdString() +
                                 " is not a private key file of this user");
    }
    QByteArray key(kKeyFileSize, '\0');
    if (::read(file.fd, key.data(), kKeyFileSize) != kKeyFileSize) {
        throw std::runtime_error("Cannot read key file " + path.toStdString());
    }
    return key;
}

QByteArray system_machine_id() {
    QFile file(QStringLiteral("/etc/machine-id"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().trimmed();
}

}  // namespace

SecretBox::SecretBox(const QString& key_file, std::optional<QByteArray> machine_id) {
    const QByteArray file_key = read_key_file(key_file);
    const QByteArray salt = machine_id ? *machine_id : system_machine_id();
    static const char kInfo[] = "corvane settings secrets v1";

    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(
        EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr), &EVP_PKEY_CTX_free);
    // Goes in as the room in key_ and comes back as the length written, hence the comparison after
    // the derivation.
    size_t out_size = key_.size();
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) <= 0 ||
        EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), reinterpret_cast<const unsigned char*>(salt.constData()),
                                    int(salt.size())) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), reinterpret_cast<const unsigned char*>(file_key.constData()),
                                   int(file_key.size())) <= 0 ||
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), reinterpret_cast<const unsigned char*>(kInfo),
                                    int(sizeof kInfo - 1)) <= 0 ||
        EVP_PKEY_derive(ctx.get(), key_.data(), &out_size) <= 0 || out_size != key_.size()) {
        throw std::runtime_error("Cannot derive the settings key");
    }
}

bool SecretBox::is_sealed(const QString& text) {
    return text.startsWith(QLatin1String(kPrefix));
}

QString SecretBox::seal(const QByteArray& plain, const QByteArray& context) const {
    // The layout is nonce, ciphertext, tag. GCM keeps the length of the plain text, so 5 bytes
    // give 12 + 5 + 16 = 33, or 44 Base64 characters after the 10 of the prefix.
    QByteArray out(kNonceSize + plain.size() + kTagSize, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(out.data());
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The nonce must be drawn before the init that reads it. The update without an output buffer
    // only authenticates the context, which is not stored, so open() has to be given the same
    // bytes.
    if (RAND_bytes(bytes, kNonceSize) != 1 || !ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), bytes) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(context.constData()),
                          int(context.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), bytes + kNonceSize, &len,
                          reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), bytes + kNonceSize + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, bytes + kNonceSize + plain.size()) != 1) {
        throw std::runtime_error("Cannot seal a secret");
    }
    return QLatin1String(kPrefix) + QString::fromLatin1(out.toBase64());
}

std::optional<QByteArray> SecretBox::open(const QString& sealed, const QByteArray& context) const {
    if (!is_sealed(sealed)) {
        return std::nullopt;
    }
    const QByteArray raw = QByteArray::fromBase64(sealed.mid(int(sizeof kPrefix - 1)).toLatin1());
    // The shortest valid input is 28 bytes, a nonce and tag around an empty secret; the check also
    // keeps cipher_size from going negative.
    if (raw.size() < kNonceSize + kTagSize) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw.constData());
    const int cipher_size = int(raw.size()) - kNonceSize - kTagSize;
    QByteArray plain(cipher_size, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The decrypted bytes are unproven until EVP_DecryptFinal_ex has compared the tag, so the tag
    // is set before that call and plain is returned only after it succeeds.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), bytes) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(context.constData()),
                          int(context.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, bytes + kNonceSize,
                          cipher_size) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize,
                            const_cast<unsigned char*>(bytes + kNonceSize + cipher_size)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &len) != 1) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace corvane
