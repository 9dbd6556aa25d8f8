#pragma once
// The server-event poll reply, read with the library's own wire-format reader.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace libcorvane {

struct ParsedAlert {
    std::string content;
    std::optional<std::int64_t> created_at;
};

struct ParsedServerEventResponse {
    std::optional<bool> authentication_expired;
    std::optional<ParsedAlert> alert;
    std::string alert_error;
};

// Reads a ServerEventResponse: 1 authentication_expired, 4 alert (content 2,
// created_at 3), 5 alert_error; other fields are skipped. A repeated alert
// replaces the earlier one. Returns 0 or the reader's error code.
[[nodiscard]] int read_server_event_response(const void* data, std::size_t size, ParsedServerEventResponse& out);

}  // namespace libcorvane
