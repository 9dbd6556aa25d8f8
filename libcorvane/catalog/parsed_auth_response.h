#pragma once
// The login reply, read with the library's own wire-format reader.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace libcorvane {

struct ParsedAuthResponse {
    struct User {
        std::optional<std::uint32_t> id;
        std::string isp;
        std::string country;
        std::string country_code;
        std::string region;
        std::string city;
        std::string asn;
        std::string ip;
    };

    struct PingRule {
        std::optional<bool> use_icmp;
        std::optional<bool> use_tcp;
        std::optional<bool> use_udp;
        std::optional<bool> use_ipv4;
        std::optional<bool> use_ipv6;
        std::optional<std::int32_t> rate_limit;
        std::optional<std::int32_t> threads_min;
        std::optional<std::int32_t> threads_max;
    };

    std::optional<std::uint32_t> status;
    User user;
    std::optional<std::int32_t> isp_contract_id;
    std::string isp_contract_name;
    std::string isp_contract_image;
    std::string authentication_token;
    std::string authentication_session_id;
    std::string initial_data_relative_link;
    std::optional<std::uint32_t> whmcs_http_response_status_code;
    // The account service's reply body, passed on unchanged.
    std::string whmcs_http_response_body;
    std::optional<PingRule> ping_rule;
};

// Reads an AuthResponse message. Fields the library does not use are
// skipped; a repeated ping rule replaces the earlier one. Returns 0 or the
// reader's error code.
[[nodiscard]] int read_auth_response(const void* data, std::size_t size, ParsedAuthResponse& out);

}  // namespace libcorvane
