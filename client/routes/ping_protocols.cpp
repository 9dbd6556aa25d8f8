#include "client/routes/ping_protocols.h"

#include <stdexcept>

#include "client/core/disk_storage.h"

namespace corvane {

using Upper = libcorvane::UpperPingProtocols;
using Lower = libcorvane::LowerPingProtocols;

Upper::Code upperPingProtocolFromString(const QString& text) {
    if (text == QLatin1String("icmp")) return Upper::kIcmp;
    if (text == QLatin1String("tcp_udp")) return Upper::kTcpAndUdp;
    if (text == QLatin1String("tcp")) return Upper::kTcp;
    if (text == QLatin1String("udp")) return Upper::kUdp;
    return Upper::kNotSet;
}

Lower::Code lowerPingProtocolFromString(const QString& text) {
    if (text == QLatin1String("ipv4")) return Lower::kIpv4;
    if (text == QLatin1String("ipv4_and_ipv6")) return Lower::kIpv4AndIpv6;
    return Lower::kNotSet;
}

QString upperPingProtocolToString(Upper::Code code) {
    switch (code) {
        case Upper::kNotSet: return QStringLiteral("auto");
        case Upper::kIcmp: return QStringLiteral("icmp");
        case Upper::kTcp: return QStringLiteral("tcp");
        case Upper::kUdp: return QStringLiteral("udp");
        case Upper::kTcpAndUdp: return QStringLiteral("tcp_udp");
    }
    throw std::logic_error("Cannot serialize unknown upper ping protocol");
}

QString lowerPingProtocolToString(Lower::Code code) {
    switch (code) {
        case Lower::kNotSet: return QStringLiteral("auto");
        case Lower::kIpv4: return QStringLiteral("ipv4");
        case Lower::kIpv4AndIpv6: return QStringLiteral("ipv4_and_ipv6");
    }
    throw std::logic_error("Cannot serialize unknown lower ping protocol");
}

const char* upperPingProtocolLogText(Upper::Code code) {
    switch (code) {
        case Upper::kNotSet: return "Automatic";
        case Upper::kIcmp: return "ICMP";
        case Upper::kTcp: return "TCP";
        case Upper::kUdp: return "UDP";
        case Upper::kTcpAndUdp: return "TCP/UDP";
    }
    return "?";
}

const char* lowerPingProtocolLogText(Lower::Code code) {
    switch (code) {
        case Lower::kNotSet: return "/Automatic";
        case Lower::kIpv4: return "/IPv4";
        case Lower::kIpv4AndIpv6: return "/IPv4/IPv6";
    }
    return "/?";
}

std::pair<int, int> readUserPingProtocols(DiskStorage* storage) {
    if (storage == nullptr) {
        return {0, 0};
    }
    return {upperPingProtocolFromString(storage->upper_ping_protocols.value().toString()),
            lowerPingProtocolFromString(storage->lower_ping_protocols.value().toString())};
}

}  // namespace corvane
