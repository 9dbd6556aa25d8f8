#include "libcorvane/catalog/parsed_server_event_response.h"

#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/protobuf_reader.h"

namespace libcorvane {
namespace {

int on_alert_varint(ProtobufReader& reader, std::uint32_t field, const std::uint8_t*& cursor,
                    const std::uint8_t* end) {
    if (field != 3) {
        return kSkipField;
    }
    std::uint64_t value = 0;
    if (const int rc = read_varint64(cursor, end, value); rc != kSuccess) {
        return rc;
    }
    reader.context_as<ParsedAlert>().created_at = static_cast<std::int64_t>(value);
    return kSuccess;
}

int on_alert_bytes(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* data, std::size_t size) {
    if (field != 2) {
        return kSkipField;
    }
    return assign_text(reader.context_as<ParsedAlert>().content, data, size);
}

int on_varint(ProtobufReader& reader, std::uint32_t field, const std::uint8_t*& cursor, const std::uint8_t* end) {
    if (field != 1) {
        return kSkipField;
    }
    std::uint64_t value = 0;
    if (const int rc = read_varint64(cursor, end, value); rc != kSuccess) {
        return rc;
    }
    reader.context_as<ParsedServerEventResponse>().authentication_expired = value != 0;
    return kSuccess;
}

int on_bytes(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* data, std::size_t size) {
    auto& record = reader.context_as<ParsedServerEventResponse>();
    switch (field) {
    case 4: {
        record.alert.emplace();
        ProtobufReader nested;
        nested.context = &*record.alert;
        nested.on_varint = on_alert_varint;
        nested.on_bytes = on_alert_bytes;
        return nested.parse(data, size);
    }
    case 5:
        return assign_text(record.alert_error, data, size);
    default:
        return kSkipField;
    }
}

}  // namespace

int read_server_event_response(const void* data, std::size_t size, ParsedServerEventResponse& out) {
    ProtobufReader reader;
    reader.context = &out;
    reader.on_varint = on_varint;
    reader.on_bytes = on_bytes;
    return reader.parse(data, size);
}

}  // namespace libcorvane
