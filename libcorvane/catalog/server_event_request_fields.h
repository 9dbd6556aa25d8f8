#pragma once
// The server-event poll request, written by hand.

#include <cstdint>
#include <optional>
#include <string>

namespace libcorvane {

struct ServerEventRequestFields {
    std::string authentication_token;
    std::optional<std::int64_t> last_received_alert_timestamp;
};

// Writes a ServerEventRequest: field 1 the token (left out when empty), then
// field 2 the timestamp when present. On success `out` is replaced and 0
// returned; on failure `out` is untouched and the code returned
// (kNullPointer for a null request).
[[nodiscard]] int serialize_server_event_request(const ServerEventRequestFields* request, std::string& out) noexcept;

}  // namespace libcorvane
