#pragma once
// Seals short secrets (session tokens) for storage: AES-256-GCM under a key
// derived from a random per-user key file (mode 0600) and the machine id, so
// a copied settings file is useless elsewhere. The setting's name is bound in
// as associated data, so a sealed value cannot be moved to another setting.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>

namespace corvane {

class SecretBox {
public:
    // Loads the key file, creating it (0600, never through a link) when it
    // does not exist. Throws std::runtime_error when it cannot. machine_id
    // defaults to the contents of /etc/machine-id.
    explicit SecretBox(const QString& key_file, std::optional<QByteArray> machine_id = std::nullopt);

    // "sealed:v1:" followed by base64 of nonce, ciphertext and tag.
    QString seal(const QByteArray& plain, const QByteArray& context) const;
    // nullopt when the text is not sealed for this key and context.
    std::optional<QByteArray> open(const QString& sealed, const QByteArray& context) const;

    static bool is_sealed(const QString& text);

private:
    std::array<unsigned char, 32> key_{};
};

}  // namespace corvane
