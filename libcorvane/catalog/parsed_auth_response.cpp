#include "libcorvane/catalog/parsed_auth_response.h"

#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/protobuf_reader.h"

namespace libcorvane {
namespace {

using Cursor = const std::uint8_t*;

// Integers of the schema are 32 bits wide here: the value keeps its low 32 bits.
template <typename T>
[[nodiscard]] int read_low32(Cursor& cursor, Cursor end, std::optional<T>& target) {
    std::uint64_t value = 0;
    if (const int rc = read_varint64(cursor, end, value); rc != kSuccess) {
        return rc;
    }
    target = static_cast<T>(static_cast<std::uint32_t>(value));
    return kSuccess;
}

[[nodiscard]] int read_bool(Cursor& cursor, Cursor end, std::optional<bool>& target) {
    std::uint64_t value = 0;
    if (const int rc = read_varint64(cursor, end, value); rc != kSuccess) {
        return rc;
    }
    target = value != 0;
    return kSuccess;
}

int on_user_varint(ProtobufReader& reader, std::uint32_t field, Cursor& cursor, Cursor end) {
    if (field != 1) {
        return kSkipField;
    }
    return read_low32(cursor, end, reader.context_as<ParsedAuthResponse::User>().id);
}

int on_user_bytes(ProtobufReader& reader, std::uint32_t field, Cursor data, std::size_t size) {
    auto& user = reader.context_as<ParsedAuthResponse::User>();
    std::string* text = nullptr;
    switch (field) {
    case 3: text = &user.isp; break;
    case 4: text = &user.country; break;
    case 5: text = &user.country_code; break;
    case 7: text = &user.region; break;
    case 8: text = &user.city; break;
    case 9: text = &user.asn; break;
    case 10: text = &user.ip; break;
    default: return kSkipField;
    }
    return assign_text(*text, data, size);
}

int on_ping_rule_varint(ProtobufReader& reader, std::uint32_t field, Cursor& cursor, Cursor end) {
    auto& rule = reader.context_as<ParsedAuthResponse::PingRule>();
    switch (field) {
    case 1: return read_bool(cursor, end, rule.use_icmp);
    case 2: return read_bool(cursor, end, rule.use_tcp);
    case 3: return read_bool(cursor, end, rule.use_udp);
    case 4: return read_bool(cursor, end, rule.use_ipv4);
    case 5: return read_bool(cursor, end, rule.use_ipv6);
    case 7: return read_low32(cursor, end, rule.rate_limit);
    case 9: return read_low32(cursor, end, rule.threads_min);
    case 10: return read_low32(cursor, end, rule.threads_max);
    default: return kSkipField;
    }
}

int on_varint(ProtobufReader& reader, std::uint32_t field, Cursor& cursor, Cursor end) {
    auto& record = reader.context_as<ParsedAuthResponse>();
    switch (field) {
    case 1: return read_low32(cursor, end, record.status);
    case 3: return read_low32(cursor, end, record.isp_contract_id);
    case 15: return read_low32(cursor, end, record.whmcs_http_response_status_code);
    default: return kSkipField;
    }
}

int on_bytes(ProtobufReader& reader, std::uint32_t field, Cursor data, std::size_t size) {
    auto& record = reader.context_as<ParsedAuthResponse>();
    std::string* text = nullptr;
    switch (field) {
    case 2: {
        ProtobufReader nested;
        nested.context = &record.user;
        nested.on_varint = on_user_varint;
        nested.on_bytes = on_user_bytes;
        return nested.parse(data, size);
    }
    case 18: {
        record.ping_rule.emplace();
        ProtobufReader nested;
        nested.context = &*record.ping_rule;
        nested.on_varint = on_ping_rule_varint;
        return nested.parse(data, size);
    }
    case 4: text = &record.isp_contract_name; break;
    case 5: text = &record.isp_contract_image; break;
    case 9: text = &record.authentication_token; break;
    case 10: text = &record.initial_data_relative_link; break;
    case 11: text = &record.authentication_session_id; break;
    case 16: text = &record.whmcs_http_response_body; break;
    default: return kSkipField;
    }
    return assign_text(*text, data, size);
}

}  // namespace

int read_auth_response(const void* data, std::size_t size, ParsedAuthResponse& out) {
    ProtobufReader reader;
    reader.context = &out;
    reader.on_varint = on_varint;
    reader.on_bytes = on_bytes;
    return reader.parse(data, size);
}

}  // namespace libcorvane
