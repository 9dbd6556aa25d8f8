#include "libcorvane/catalog/protobuf_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "libcorvane/api/errors.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

namespace pb = Corvane_WebService_Protocol_L2;

TEST(ProtobufWriter, VarintEncodings) {
    const struct {
        std::uint64_t value;
        std::string bytes;
    } cases[] = {
        {0, std::string("\x00", 1)},
        {1, "\x01"},
        {127, "\x7F"},
        {128, "\x80\x01"},
        {300, "\xAC\x02"},
        {4294967295u, "\xFF\xFF\xFF\xFF\x0F"},
        {static_cast<std::uint64_t>(-1), "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"},
    };
    for (const auto& c : cases) {
        std::string out = "x";
        ASSERT_EQ(write_varint64(out, c.value), kSuccess);
        EXPECT_EQ(out, "x" + c.bytes) << c.value;
        if (c.value <= 0xFFFFFFFFu) {
            std::string out32;
            ASSERT_EQ(write_varint32(out32, static_cast<std::uint32_t>(c.value)), kSuccess);
            EXPECT_EQ(out32, c.bytes) << c.value;
        }
    }
}

TEST(ProtobufWriter, LengthDelimitedFields) {
    std::string out = "x";
    ASSERT_EQ(write_length_delimited(out, 1, "", 0), kSuccess);
    EXPECT_EQ(out, "x");  // an empty value writes nothing

    ASSERT_EQ(write_length_delimited(out, 1, "abc", 3), kSuccess);
    EXPECT_EQ(out, "x\x0A\x03" "abc");

    const std::string long_value(200, 'v');
    out.clear();
    ASSERT_EQ(write_length_delimited(out, 16, long_value.data(), long_value.size()), kSuccess);
    EXPECT_EQ(out, "\x82\x01\xC8\x01" + long_value);
}

TEST(ProtobufWriter, OverlongValueIsRefusedWithoutTouchingTheOutput) {
    std::string out = "kept";
    const char byte = 0;
    // Only the size is looked at: the check comes before any byte is read.
    EXPECT_EQ(write_length_delimited(out, 1, &byte, 2147483648u), kMessageTooLong);
    EXPECT_EQ(out, "kept");
}

TEST(ProtobufWriter, GeneratedParserReadsWhatTheWritersWrite) {
    std::string wire;
    ASSERT_EQ(write_length_delimited(wire, 1, "Austria", 7), kSuccess);
    // Field 3 (bool), varint.
    ASSERT_EQ(write_varint32(wire, (3 << 3) | 0), kSuccess);
    ASSERT_EQ(write_varint32(wire, 4294967295u), kSuccess);
    ASSERT_EQ(write_length_delimited(wire, 4, "", 0), kSuccess);
    pb::PingRuleRequest request;
    ASSERT_TRUE(request.ParseFromString(wire));
    EXPECT_EQ(request.authentication_token(), "Austria");
    EXPECT_TRUE(request.is_mobile_isp());  // field 3, any non-zero value
}

}  // namespace
}  // namespace libcorvane
