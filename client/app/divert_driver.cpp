#include "client/app/divert_driver.h"

namespace corvane {

QString divert_driver_to_string(DivertDriver driver) {
    switch (driver) {
    case DivertDriver::winpkf: return QStringLiteral("winpkf");
    case DivertDriver::nfsdk: return QStringLiteral("nfsdk");
    }
    return {};
}

std::optional<DivertDriver> divert_driver_from_string(const QString& text) {
    if (text == QLatin1String("winpkf")) return DivertDriver::winpkf;
    if (text == QLatin1String("nfsdk")) return DivertDriver::nfsdk;
    return std::nullopt;
}

}  // namespace corvane
