#include "libcorvane/catalog/parsed_update_response.h"

#include <gtest/gtest.h>

#include "libcorvane/api/errors.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;

TEST(ParsedUpdateResponse, AgreesWithTheGeneratedMessage) {
    const struct {
        const char* version;
        const char* url;
    } cases[] = {
        {"5.16.1", "https://updates.invalid/corvane-5.16.1.exe"},
        {"5.17.0", nullptr},
        {nullptr, "https://updates.invalid/x"},
        {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        pb::UpdateResponse message;
        if (c.version) message.set_version(c.version);
        if (c.url) message.set_url(c.url);
        const std::string wire = message.SerializeAsString();

        ParsedUpdateResponse parsed;
        ASSERT_EQ(read_update_response(wire.data(), wire.size(), parsed), kSuccess);
        EXPECT_EQ(parsed.version, message.version());
        EXPECT_EQ(parsed.url, message.url());
    }
}

TEST(ParsedUpdateResponse, SkipsOtherFieldsAndMismatchedWireTypes) {
    // 1 as a varint (not ours), 3 unknown text, 2 the url, 7 fixed32.
    const std::string wire("\x08\x05\x1A\x01z\x12\x01u\x3D\x01\x02\x03\x04", 13);
    ParsedUpdateResponse parsed;
    ASSERT_EQ(read_update_response(wire.data(), wire.size(), parsed), kSuccess);
    EXPECT_EQ(parsed.version, "");
    EXPECT_EQ(parsed.url, "u");
}

TEST(ParsedUpdateResponse, TruncatedReplyGivesTheReadersCode) {
    pb::UpdateResponse message;
    message.set_version("5.16.1");
    message.set_url("https://updates.invalid/x");
    const std::string wire = message.SerializeAsString();
    ParsedUpdateResponse parsed;
    EXPECT_EQ(read_update_response(wire.data(), wire.size() - 1, parsed), kBadArrayLength);
    EXPECT_EQ(read_update_response(wire.data(), 1, parsed), kUnexpectedEnd);
}

}  // namespace
}  // namespace libcorvane
