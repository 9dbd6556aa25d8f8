#pragma once
// One ping rule as the service sends it; every field may be absent.

#include <cstdint>
#include <optional>

#include "libcorvane/catalog/parsed_auth_response.h"

namespace corvane {

struct PingRule {
    std::optional<bool> useIcmp;
    std::optional<bool> useTcp;
    std::optional<bool> useUdp;
    std::optional<bool> useIpv4;
    std::optional<bool> useIpv6;
    std::optional<bool> pingOnlyBridgesInFsContinent;
    std::optional<std::int32_t> rateLimit;
    std::optional<std::int32_t> threadsMin;
    std::optional<std::int32_t> threadsMax;

    // The rule of a sign-in answer.
    static PingRule fromLogin(const libcorvane::ParsedAuthResponse::PingRule& rule) {
        PingRule r;
        r.useIcmp = rule.use_icmp;
        r.useTcp = rule.use_tcp;
        r.useUdp = rule.use_udp;
        r.useIpv4 = rule.use_ipv4;
        r.useIpv6 = rule.use_ipv6;
        r.rateLimit = rule.rate_limit;
        r.threadsMin = rule.threads_min;
        r.threadsMax = rule.threads_max;
        return r;
    }
};

}  // namespace corvane
