#pragma once
// The text forms of the core library's ping-protocol codes, as the settings
// store keeps them and the settings page exchanges them, and the load of the
// user's choice at every core start.

#include <QString>

#include <utility>

#include "libcorvane/api/ping_protocols.h"

namespace corvane {

class DiskStorage;

// Exact, case-sensitive matches; any other text is automatic (0).
libcorvane::UpperPingProtocols::Code upperPingProtocolFromString(const QString& text);
libcorvane::LowerPingProtocols::Code lowerPingProtocolFromString(const QString& text);
// Throw std::logic_error for a code outside the tables.
QString upperPingProtocolToString(libcorvane::UpperPingProtocols::Code code);
QString lowerPingProtocolToString(libcorvane::LowerPingProtocols::Code code);
// How log lines name the codes: "TCP/UDP", "/IPv4/IPv6" and so on.
const char* upperPingProtocolLogText(libcorvane::UpperPingProtocols::Code code);
const char* lowerPingProtocolLogText(libcorvane::LowerPingProtocols::Code code);

// The user's (upper, lower) codes from the store; (0, 0) without one.
std::pair<int, int> readUserPingProtocols(DiskStorage* storage);

}  // namespace corvane
