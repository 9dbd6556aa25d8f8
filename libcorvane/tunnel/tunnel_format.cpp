#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {

const char* connection_status_text(std::uint32_t status) noexcept {
    switch (status) {
    case kStatusBridgeClosed:
        return "Bridge is closed";
    case kStatusFsConnecting:
        return "FS is connecting to DS";
    case kStatusAccepted:
        return "Accepted";
    case kStatusFsOffline:
        return "{AFF60678-2B74-2CEC-D9AF-5EF4194E7B53}";
    case kStatusRefused:
        return "Refused";
    case kStatusTooManyConnections:
        return "Too many connections on FS";
    case kStatusTooManyUserConnections:
        return "Too many connections on FS for this user";
    case kStatusDsOffline:
        return "DS is offline";
    case kStatusInvalidToken:
        return "Invalid authentication token";
    case kStatusIncompatibleBridge:
        return "Incompatible BS";
    case kStatusIncompatibleFs:
        return "Incompatible FS";
    default:
        return "<unknown>";
    }
}

}  // namespace libcorvane
