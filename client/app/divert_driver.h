#pragma once
// The packet-diversion back-ends the client chooses between, and the codes
// of the proxy's driver-specific errors.

#include <QMetaType>
#include <QString>

#include <optional>

namespace corvane {

enum class DivertDriver : int {
    winpkf = 0,  // the packet-filter driver, "NDIS" to the user
    nfsdk = 1,   // the NetFilter driver, "WFP" to the user
};

// "winpkf" / "nfsdk"; other values give an empty text.
QString divert_driver_to_string(DivertDriver driver);
// Exact, case-sensitive; anything else gives no value.
std::optional<DivertDriver> divert_driver_from_string(const QString& text);

enum class ProxyErrorCode : int {
    driver_not_loaded = 0,
    firewall_blocks = 1,
    bad_driver_version = 2,
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::DivertDriver)
Q_DECLARE_METATYPE(corvane::ProxyErrorCode)
