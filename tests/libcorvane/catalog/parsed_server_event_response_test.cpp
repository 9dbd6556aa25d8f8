#include "libcorvane/catalog/parsed_server_event_response.h"

#include <gtest/gtest.h>

#include "libcorvane/api/errors.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;

ParsedServerEventResponse read(const std::string& wire, int expected = kSuccess) {
    ParsedServerEventResponse parsed;
    EXPECT_EQ(read_server_event_response(wire.data(), wire.size(), parsed), expected);
    return parsed;
}

void expect_same(const ParsedServerEventResponse& parsed, const pb::ServerEventResponse& message) {
    ASSERT_EQ(parsed.authentication_expired.has_value(), message.has_authentication_expired());
    if (parsed.authentication_expired) {
        EXPECT_EQ(*parsed.authentication_expired, message.authentication_expired());
    }
    EXPECT_EQ(parsed.alert_error, message.alert_error());
    ASSERT_EQ(parsed.alert.has_value(), message.has_alert());
    if (parsed.alert) {
        EXPECT_EQ(parsed.alert->content, message.alert().content());
        ASSERT_EQ(parsed.alert->created_at.has_value(), message.alert().has_created_at());
        EXPECT_EQ(parsed.alert->created_at.value_or(0), message.alert().created_at());
    }
}

TEST(ParsedServerEventResponse, AgreesWithTheGeneratedMessage) {
    std::vector<pb::ServerEventResponse> cases(6);
    cases[1].set_authentication_expired(true);
    cases[2].set_authentication_expired(false);
    cases[3].mutable_alert()->set_content("Maintenance tonight");
    cases[3].mutable_alert()->set_created_at(1714000000123);
    cases[3].set_alert_error("ignored when an alert is present");
    cases[4].mutable_alert();  // present but empty
    cases[5].mutable_alert()->set_created_at(-5);
    cases[5].set_alert_error("Alert service is down");
    for (const auto& message : cases) {
        SCOPED_TRACE(message.ShortDebugString());
        expect_same(read(message.SerializeAsString()), message);
    }
}

TEST(ParsedServerEventResponse, NonZeroExpiredValueIsTrue) {
    EXPECT_EQ(read(std::string("\x08\x02", 2)).authentication_expired, true);
    EXPECT_EQ(read(std::string("\x08\x00", 2)).authentication_expired, false);
}

TEST(ParsedServerEventResponse, ALaterAlertReplacesAnEarlierOne) {
    pb::ServerEventResponse first;
    first.mutable_alert()->set_content("old");
    first.mutable_alert()->set_created_at(10);
    pb::ServerEventResponse second;
    second.mutable_alert()->set_content("new");
    const auto parsed = read(first.SerializeAsString() + second.SerializeAsString());
    ASSERT_TRUE(parsed.alert);
    EXPECT_EQ(parsed.alert->content, "new");
    EXPECT_FALSE(parsed.alert->created_at);
}

TEST(ParsedServerEventResponse, BrokenAlertFailsTheRead) {
    // Alert holding created_at without its value.
    read(std::string("\x22\x01\x18", 3), kUnexpectedEnd);
    // Alert holding content that claims 9 bytes where 1 is left.
    read(std::string("\x22\x03\x12\x09" "A", 5), kBadArrayLength);
    // Alert longer than the reply.
    read(std::string("\x22\x05\x12", 3), kBadArrayLength);
}

}  // namespace
}  // namespace libcorvane
