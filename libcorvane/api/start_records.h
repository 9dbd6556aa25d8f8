#pragma once
// Records the start sequence hands to the host's catalogue callbacks. Texts
// are a pointer and a length, valid only during the call.

#include <cstddef>
#include <cstdint>

#include "libcorvane/api/records.h"
#include "libcorvane/catalog/parsed_auth_response.h"

namespace libcorvane {

// The account as the login reply describes it; on a refused login only the
// reason and the account service's reply are set.
struct AuthenticationInfo {
    // Empty on success; the refusal token of a refused login; the reply body
    // of a login answered with a status other than 200.
    const char* reason;
    std::size_t reason_length;
    std::uint32_t whmcs_http_response_status_code;
    // The account service's reply (JSON), passed on unchanged.
    const char* whmcs_http_response_body;
    std::size_t whmcs_http_response_body_length;
    const char* isp_contract_name;
    std::size_t isp_contract_name_length;
    const char* isp_contract_image;
    std::size_t isp_contract_image_length;
    std::uint32_t user_id;
    const char* session_id;
    std::size_t session_id_length;
    std::uint8_t continent;
    const char* email;
    std::size_t email_length;
    const char* region;
    std::size_t region_length;
    const char* country_name;
    std::size_t country_name_length;
    const char* country_code;
    std::size_t country_code_length;
    const char* city;
    std::size_t city_length;
    const char* asn;
    std::size_t asn_length;
    const char* isp;
    std::size_t isp_length;
    const char* ip;
    std::size_t ip_length;
    // Null when the reply has none.
    const ParsedAuthResponse::PingRule* ping_rule;
};

struct CityInfo {
    std::uint32_t id;
    const char* name;
    std::size_t name_length;
    const char* country_code;
    std::size_t country_code_length;
    std::uint8_t continent;
};

struct DatacenterRange {
    std::uint32_t mask;
    std::uint32_t subnet;
};

struct DatacenterInfo {
    std::uint32_t id;
    std::uint32_t city_id;
    std::size_t range_count;
    const DatacenterRange* ranges;
    std::uint32_t game_ping_ipv4;      // host order
    std::uint32_t game_ping_protocol;  // holds the protocol byte
    std::uint16_t game_ping_port;
    const std::uint8_t* game_ping_payload;
    std::size_t game_ping_payload_length;
    const char* alias;
    std::size_t alias_length;
};

struct BridgeServerInfo {
    std::uint32_t id;
    const char* name;
    std::size_t name_length;
    CORVANE_HOST_ADDRESS ipv4;
    CORVANE_HOST_ADDRESS ipv6;
    std::uint16_t tcp_port;
    std::uint16_t udp_port;
    const char* country_code;
    std::size_t country_code_length;
    std::uint8_t continent;
};

struct FinalServerInfo {
    std::uint32_t id;
    const char* name;
    std::size_t name_length;
    const char* alias;
    std::size_t alias_length;
    const char* group_alias;
    std::size_t group_alias_length;
    const char* country_code;
    std::size_t country_code_length;
    std::uint8_t continent;
    bool can_proxify_ipv6;
};

}  // namespace libcorvane
