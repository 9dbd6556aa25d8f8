#include "libcorvane/catalog/server_event_request_fields.h"

#include <gtest/gtest.h>

#include <limits>

#include "libcorvane/api/errors.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;

TEST(ServerEventRequestFields, KnownByteVectors) {
    std::string out = "stale";
    ServerEventRequestFields empty;
    ASSERT_EQ(serialize_server_event_request(&empty, out), kSuccess);
    EXPECT_EQ(out, "");

    ServerEventRequestFields request{"tok", 1};
    ASSERT_EQ(serialize_server_event_request(&request, out), kSuccess);
    EXPECT_EQ(out, std::string("\x0A\x03tok\x10\x01"));

    // Timestamp 0 is present and written; only an absent one is left out.
    ServerEventRequestFields zero{"", 0};
    ASSERT_EQ(serialize_server_event_request(&zero, out), kSuccess);
    EXPECT_EQ(out, std::string("\x10\x00", 2));
}

TEST(ServerEventRequestFields, NullRequestLeavesTheOutputAlone) {
    std::string out = "kept";
    EXPECT_EQ(serialize_server_event_request(nullptr, out), kNullPointer);
    EXPECT_EQ(out, "kept");
}

TEST(ServerEventRequestFields, AgreesByteForByteWithTheGeneratedMessage) {
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    const ServerEventRequestFields cases[] = {
        {"eyJhbGciOi.token.sig", std::nullopt},
        {"eyJhbGciOi.token.sig", 1714000000123},
        {std::string(300, 't'), -1},
        {"", min},
        {"x", max},
    };
    for (const auto& request : cases) {
        pb::ServerEventRequest message;
        if (!request.authentication_token.empty()) {
            message.set_authentication_token(request.authentication_token);
        }
        if (request.last_received_alert_timestamp) {
            message.set_last_received_alert_timestamp(*request.last_received_alert_timestamp);
        }
        std::string out;
        ASSERT_EQ(serialize_server_event_request(&request, out), kSuccess);
        EXPECT_EQ(out, message.SerializeAsString());

        pb::ServerEventRequest parsed;
        ASSERT_TRUE(parsed.ParseFromString(out));
        EXPECT_EQ(parsed.authentication_token(), request.authentication_token);
        EXPECT_EQ(parsed.has_last_received_alert_timestamp(), request.last_received_alert_timestamp.has_value());
        EXPECT_EQ(parsed.last_received_alert_timestamp(), request.last_received_alert_timestamp.value_or(0));
    }
}

}  // namespace
}  // namespace libcorvane
