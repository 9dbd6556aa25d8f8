#include "client/platform/net/mac_address.h"

#include <QStringList>

#include <iomanip>
#include <sstream>

namespace corvane {

bool MacAddress::fromString(const QString& text, MacAddress& out) {
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 6) {
        return false;
    }
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 16);
        if (!ok) {
            return false;
        }
        out.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value & 0xFF);
    }
    return true;
}

bool MacAddress::isSet(const MacAddress& mac) {
    for (const auto b : mac.bytes) {
        if (b != 0) return true;
    }
    return false;
}

std::ostream& formatMacAddress(std::ostream& out, const MacAddress& mac) {
    for (std::size_t i = 0; i < mac.bytes.size(); ++i) {
        if (i != 0) out << ':';
        out << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << static_cast<unsigned>(mac.bytes[i]);
    }
    return out;
}

std::string MacAddress::toString(const MacAddress& mac) {
    std::ostringstream out;
    formatMacAddress(out, mac);
    return out.str();
}

}  // namespace corvane
