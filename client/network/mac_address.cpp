#include "client/network/mac_address.h"

#include <QStringList>

namespace corvane {

bool MacAddress::fromString(const QString& text, MacAddress& out) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 6) {
        return false;
    }
    MacAddress parsed;
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        if (!ok || value > 0xFF) {
            return false;
        }
        parsed.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    }
    out = parsed;
    return true;
}

QString MacAddress::toString() const {
    QString text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            text += QLatin1Char(':');
        }
        text += QStringLiteral("%1").arg(bytes[i], 2, 16, QLatin1Char('0'));
    }
    return text;
}

}  // namespace corvane
