#include "libcorvane/catalog/parsed_auth_response.h"

#include <gtest/gtest.h>

#include "libcorvane/api/errors.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;

template <typename T, typename U>
void expect_optional(const std::optional<T>& parsed, bool has, U value, const char* name) {
    ASSERT_EQ(parsed.has_value(), has) << name;
    if (has) {
        EXPECT_EQ(*parsed, static_cast<T>(value)) << name;
    }
}

void expect_same(const ParsedAuthResponse& parsed, const pb::AuthResponse& m) {
    expect_optional(parsed.status, m.has_status(), m.status(), "status");
    expect_optional(parsed.isp_contract_id, m.has_isp_contract__id(), m.isp_contract__id(), "isp_contract_id");
    EXPECT_EQ(parsed.isp_contract_name, m.isp_contract__name());
    EXPECT_EQ(parsed.isp_contract_image, m.isp_contract__image());
    EXPECT_EQ(parsed.authentication_token, m.authentication_token());
    EXPECT_EQ(parsed.authentication_session_id, m.authentication_session_id());
    EXPECT_EQ(parsed.initial_data_relative_link, m.initial_data_relative_link());
    expect_optional(parsed.whmcs_http_response_status_code, m.has_whmcs_http_response_status_code(),
                    m.whmcs_http_response_status_code(), "whmcs status");
    EXPECT_EQ(parsed.whmcs_http_response_body, m.whmcs_http_response_body());

    const auto& u = m.user();
    expect_optional(parsed.user.id, u.has_id(), u.id(), "user.id");
    EXPECT_EQ(parsed.user.isp, u.isp());
    EXPECT_EQ(parsed.user.country, u.country());
    EXPECT_EQ(parsed.user.country_code, u.country_code());
    EXPECT_EQ(parsed.user.region, u.region());
    EXPECT_EQ(parsed.user.city, u.city());
    EXPECT_EQ(parsed.user.asn, u.asn());
    EXPECT_EQ(parsed.user.ip, u.ip());

    ASSERT_EQ(parsed.ping_rule.has_value(), m.has_ping_rule());
    if (parsed.ping_rule) {
        const auto& r = m.ping_rule();
        const auto& p = *parsed.ping_rule;
        expect_optional(p.use_icmp, r.has_use_icmp(), r.use_icmp(), "use_icmp");
        expect_optional(p.use_tcp, r.has_use_tcp(), r.use_tcp(), "use_tcp");
        expect_optional(p.use_udp, r.has_use_udp(), r.use_udp(), "use_udp");
        expect_optional(p.use_ipv4, r.has_use_ipv4(), r.use_ipv4(), "use_ipv4");
        expect_optional(p.use_ipv6, r.has_use_ipv6(), r.use_ipv6(), "use_ipv6");
        expect_optional(p.rate_limit, r.has_rate_limit(), r.rate_limit(), "rate_limit");
        expect_optional(p.threads_min, r.has_threads_min(), r.threads_min(), "threads_min");
        expect_optional(p.threads_max, r.has_threads_max(), r.threads_max(), "threads_max");
    }
}

pb::AuthResponse full_response() {
    pb::AuthResponse m;
    m.set_status(pb::AuthResponse::SUCCESS);
    auto* user = m.mutable_user();
    user->set_id(123456);
    user->set_isp("Example Telecom");
    user->set_country("Austria");
    user->set_country_code("AT");
    user->set_region("Vienna");
    user->set_city("Vienna");
    user->set_asn("AS64500");
    user->set_ip("192.0.2.10");
    user->set_email("not-read@example.invalid");
    m.set_isp_contract__id(42);
    m.set_isp_contract__name("Partner");
    m.set_isp_contract__image("https://img.invalid/p.png");
    m.set_error_message("not read");
    m.set_authentication_token("header.payload.signature");
    m.set_initial_data_relative_link("/initial/abc");
    m.set_authentication_session_id("session-1");
    m.set_whmcs_http_response_status_code(200);
    m.set_whmcs_http_response_body(std::string("{\"ok\":1}\0\xFF", 10));
    m.set_social_auth_result_type(static_cast<pb::SocialAuthResultType>(1));
    auto* rule = m.mutable_ping_rule();
    rule->set_use_icmp(true);
    rule->set_use_tcp(false);
    rule->set_use_udp(true);
    rule->set_use_ipv4(true);
    rule->set_use_ipv6(false);
    rule->set_ping_only_bridges_in_fs_continent(true);
    rule->set_rate_limit(50);
    rule->set_sleep_ms(9);
    rule->set_threads_min(2);
    rule->set_threads_max(16);
    m.set_whmcs_http_response_body_error_code("E1");
    return m;
}

TEST(ParsedAuthResponse, AgreesWithTheGeneratedMessage) {
    std::vector<pb::AuthResponse> cases;
    cases.push_back(full_response());
    cases.emplace_back();  // nothing at all
    {
        pb::AuthResponse m;  // failure reply with an empty ping rule
        m.set_status(pb::AuthResponse::INTERNAL_SERVER_ERROR);
        m.mutable_ping_rule();
        cases.push_back(m);
    }
    {
        pb::AuthResponse m;  // values at the edges of their 32-bit types
        m.set_status(pb::AuthResponse::WHMCS_UNAUTHORIZED);
        m.mutable_user()->set_id(-7);
        m.set_isp_contract__id(4294967295u);
        m.set_whmcs_http_response_status_code(4294967295u);
        m.mutable_ping_rule()->set_rate_limit(-1);
        m.mutable_ping_rule()->set_threads_min(-2147483647 - 1);
        m.mutable_ping_rule()->set_threads_max(2147483647);
        cases.push_back(m);
    }
    for (const auto& message : cases) {
        SCOPED_TRACE(message.ShortDebugString());
        const std::string wire = message.SerializeAsString();
        ParsedAuthResponse parsed;
        ASSERT_EQ(read_auth_response(wire.data(), wire.size(), parsed), kSuccess);
        expect_same(parsed, message);
    }
}

TEST(ParsedAuthResponse, ARepeatedPingRuleReplacesTheEarlierOne) {
    pb::AuthResponse first;
    first.mutable_ping_rule()->set_use_icmp(true);
    first.mutable_ping_rule()->set_threads_max(8);
    pb::AuthResponse second;
    second.mutable_ping_rule()->set_use_tcp(true);
    const std::string wire = first.SerializeAsString() + second.SerializeAsString();
    ParsedAuthResponse parsed;
    ASSERT_EQ(read_auth_response(wire.data(), wire.size(), parsed), kSuccess);
    ASSERT_TRUE(parsed.ping_rule);
    EXPECT_FALSE(parsed.ping_rule->use_icmp);
    EXPECT_FALSE(parsed.ping_rule->threads_max);
    EXPECT_EQ(parsed.ping_rule->use_tcp, true);
}

TEST(ParsedAuthResponse, EveryTruncationFailsOrStopsBetweenFields) {
    const std::string wire = full_response().SerializeAsString();
    for (std::size_t size = 0; size < wire.size(); ++size) {
        const std::string cut = wire.substr(0, size);
        ParsedAuthResponse parsed;
        const int rc = read_auth_response(cut.data(), cut.size(), parsed);
        pb::AuthResponse generated;
        // Where the generated parser accepts the prefix, ours does too.
        if (generated.ParseFromString(cut)) {
            EXPECT_EQ(rc, kSuccess) << size;
            expect_same(parsed, generated);
        } else {
            EXPECT_TRUE(rc == kUnexpectedEnd || rc == kBadArrayLength) << size << ": " << rc;
        }
    }
}

}  // namespace
}  // namespace libcorvane
