#include "libcorvane/catalog/server_event_request_fields.h"

#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/protobuf_writer.h"

namespace libcorvane {

int serialize_server_event_request(const ServerEventRequestFields* request, std::string& out) noexcept {
    if (request == nullptr) {
        return kNullPointer;
    }
    std::string bytes;
    const std::string& token = request->authentication_token;
    if (const int rc = write_length_delimited(bytes, 1, token.data(), token.size()); rc != kSuccess) {
        return rc;
    }
    if (request->last_received_alert_timestamp.has_value()) {
        // Field 2, varint.
        if (const int rc = write_varint32(bytes, 16); rc != kSuccess) {
            return rc;
        }
        const auto timestamp = static_cast<std::uint64_t>(*request->last_received_alert_timestamp);
        if (const int rc = write_varint64(bytes, timestamp); rc != kSuccess) {
            return rc;
        }
    }
    out.swap(bytes);
    return kSuccess;
}

}  // namespace libcorvane
