// Fuzz target of the hand-written readers of the login, update-check and
// server-event replies, compared field by field with the classes protoc
// generates from the same schema. The first byte picks the message.
//
// Two comparisons: where both parse the raw bytes, the top-level scalars and
// strings agree (the last occurrence wins in both); and the generated class's
// own serialisation of what it parsed (each field once, sub-messages merged)
// (unknown fields left out) must read back through the hand-written reader
// to the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/parsed_auth_response.h"
#include "libcorvane/catalog/parsed_server_event_response.h"
#include "libcorvane/catalog/parsed_update_response.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

#include <google/protobuf/unknown_field_set.h>

namespace {

using namespace libcorvane;
namespace pb = Corvane_WebService_Protocol_L2;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

template <typename T, typename U>
void same_optional(bool has, const T& generated, const std::optional<U>& ours) {
    require(has ? ours.has_value() && *ours == static_cast<U>(generated) : !ours.has_value());
}

// An enumeration value the schema does not name stays an unknown field in
// the generated class (even after a known one); ours keeps the last number.
bool has_unknown(const google::protobuf::Message& m, int number) {
    const auto& unknown = m.GetReflection()->GetUnknownFields(m);
    for (int i = 0; i < unknown.field_count(); ++i) {
        if (unknown.field(i).number() == number) {
            return true;
        }
    }
    return false;
}

void same_top_level(const pb::AuthResponse& g, const ParsedAuthResponse& o) {
    if (!has_unknown(g, 1)) {
        same_optional(g.has_status(), static_cast<std::uint32_t>(g.status()), o.status);
    }
    same_optional(g.has_isp_contract__id(), g.isp_contract__id(), o.isp_contract_id);
    require(g.isp_contract__name() == o.isp_contract_name);
    require(g.isp_contract__image() == o.isp_contract_image);
    require(g.authentication_token() == o.authentication_token);
    require(g.authentication_session_id() == o.authentication_session_id);
    require(g.initial_data_relative_link() == o.initial_data_relative_link);
    same_optional(g.has_whmcs_http_response_status_code(), g.whmcs_http_response_status_code(),
                  o.whmcs_http_response_status_code);
    require(g.whmcs_http_response_body() == o.whmcs_http_response_body);
}

void same_whole(const pb::AuthResponse& g, const ParsedAuthResponse& o) {
    same_top_level(g, o);
    const pb::AuthResponse::User& u = g.user();
    same_optional(u.has_id(), static_cast<std::uint32_t>(u.id()), o.user.id);
    require(u.isp() == o.user.isp && u.country() == o.user.country && u.country_code() == o.user.country_code &&
            u.region() == o.user.region && u.city() == o.user.city && u.asn() == o.user.asn && u.ip() == o.user.ip);
    require(g.has_ping_rule() == o.ping_rule.has_value());
    if (g.has_ping_rule()) {
        const pb::PingRule& r = g.ping_rule();
        same_optional(r.has_use_icmp(), r.use_icmp(), o.ping_rule->use_icmp);
        same_optional(r.has_use_tcp(), r.use_tcp(), o.ping_rule->use_tcp);
        same_optional(r.has_use_udp(), r.use_udp(), o.ping_rule->use_udp);
        same_optional(r.has_use_ipv4(), r.use_ipv4(), o.ping_rule->use_ipv4);
        same_optional(r.has_use_ipv6(), r.use_ipv6(), o.ping_rule->use_ipv6);
        same_optional(r.has_rate_limit(), r.rate_limit(), o.ping_rule->rate_limit);
        same_optional(r.has_threads_min(), r.threads_min(), o.ping_rule->threads_min);
        same_optional(r.has_threads_max(), r.threads_max(), o.ping_rule->threads_max);
    }
}

void same_whole(const pb::UpdateResponse& g, const ParsedUpdateResponse& o) {
    require(g.version() == o.version && g.url() == o.url);
}

void same_top_level(const pb::ServerEventResponse& g, const ParsedServerEventResponse& o) {
    same_optional(g.has_authentication_expired(), g.authentication_expired(), o.authentication_expired);
    require(g.alert_error() == o.alert_error);
}

void same_whole(const pb::ServerEventResponse& g, const ParsedServerEventResponse& o) {
    same_top_level(g, o);
    require(g.has_alert() == o.alert.has_value());
    if (g.has_alert()) {
        require(g.alert().content() == o.alert->content);
        same_optional(g.alert().has_created_at(), g.alert().created_at(), o.alert->created_at);
    }
}

template <typename Generated, typename Ours, typename Read>
void compare(const std::uint8_t* data, std::size_t size, Read read) {
    Ours ours;
    const int code = read(data, size, ours);
    Generated generated;
    if (!generated.ParseFromArray(data, static_cast<int>(size))) {
        return;
    }
    if (code == kSuccess) {
        if constexpr (requires { same_top_level(generated, ours); }) {
            same_top_level(generated, ours);
        } else {
            same_whole(generated, ours);
        }
    }
    // Unknown fields may hold groups, which the reader refuses by design (no
    // reply of the service has one).
    generated.DiscardUnknownFields();
    const std::string canonical = generated.SerializeAsString();
    Ours reread;
    require(read(canonical.data(), canonical.size(), reread) == kSuccess);
    same_whole(generated, reread);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t* message = data + 1;
    const std::size_t length = size - 1;
    switch (data[0] % 3) {
    case 0:
        compare<pb::AuthResponse, ParsedAuthResponse>(message, length, read_auth_response);
        break;
    case 1:
        compare<pb::UpdateResponse, ParsedUpdateResponse>(message, length, read_update_response);
        break;
    default:
        compare<pb::ServerEventResponse, ParsedServerEventResponse>(message, length, read_server_event_response);
        break;
    }
    return 0;
}
