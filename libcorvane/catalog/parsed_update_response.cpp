#include "libcorvane/catalog/parsed_update_response.h"

#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/protobuf_reader.h"

namespace libcorvane {
namespace {

int on_bytes(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* data, std::size_t size) {
    auto& record = reader.context_as<ParsedUpdateResponse>();
    switch (field) {
    case 1:
        return assign_text(record.version, data, size);
    case 2:
        return assign_text(record.url, data, size);
    default:
        return kSkipField;
    }
}

}  // namespace

int read_update_response(const void* data, std::size_t size, ParsedUpdateResponse& out) {
    ProtobufReader reader;
    reader.context = &out;
    reader.on_bytes = on_bytes;
    return reader.parse(data, size);
}

}  // namespace libcorvane
