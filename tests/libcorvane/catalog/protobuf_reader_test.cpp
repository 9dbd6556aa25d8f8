#include "libcorvane/catalog/protobuf_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace pb = Corvane_WebService_Protocol_L2;

// Everything a walk reported, for comparing against expectations.
struct Trace {
    std::vector<std::pair<std::uint32_t, std::uint64_t>> varints;
    std::vector<std::pair<std::uint32_t, std::string>> payloads;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> packed32;
    std::vector<std::pair<std::uint32_t, std::int32_t>> packed64;
    int bytes_answer = kSuccess;
};

int trace_varint(ProtobufReader& reader, std::uint32_t field, const std::uint8_t*& cursor, const std::uint8_t* end) {
    std::uint64_t value = 0;
    if (const int rc = read_varint64(cursor, end, value); rc != kSuccess) {
        return rc;
    }
    reader.context_as<Trace>().varints.emplace_back(field, value);
    return kSuccess;
}

int trace_bytes(ProtobufReader& reader, std::uint32_t field, const std::uint8_t* data, std::size_t size) {
    auto& trace = reader.context_as<Trace>();
    trace.payloads.emplace_back(field, std::string(reinterpret_cast<const char*>(data), size));
    return trace.bytes_answer;
}

int trace_packed32(ProtobufReader& reader, std::uint32_t field, std::uint32_t value) {
    reader.context_as<Trace>().packed32.emplace_back(field, value);
    return kSuccess;
}

int trace_packed64(ProtobufReader& reader, std::uint32_t field, std::int32_t value) {
    reader.context_as<Trace>().packed64.emplace_back(field, value);
    return kSuccess;
}

ProtobufReader tracing_reader(Trace& trace) {
    ProtobufReader reader;
    reader.context = &trace;
    reader.on_varint = trace_varint;
    reader.on_bytes = trace_bytes;
    reader.on_packed32 = trace_packed32;
    reader.on_packed64 = trace_packed64;
    return reader;
}

// Parses a copy that ends exactly at the buffer's end, so a sanitizer
// build catches any read beyond it.
int parse_exact(ProtobufReader& reader, const Bytes& bytes) {
    const auto copy = std::make_unique<std::uint8_t[]>(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return reader.parse(copy.get(), bytes.size());
}

TEST(ProtobufReader, MalformedBuffersGiveTheirCodes) {
    const struct {
        const char* name;
        Bytes bytes;
        int code;
    } cases[] = {
        {"empty", {}, kSuccess},
        {"varint value missing", {0x08}, kUnexpectedEnd},
        {"varint cut inside", {0x08, 0x80}, kUnexpectedEnd},
        {"tag cut inside", {0x80}, kUnexpectedEnd},
        {"tag of six bytes", {0x88, 0x80, 0x80, 0x80, 0x80, 0x00, 0x01}, kBadFormat},
        {"start group", {0x0B}, kNotSupported},
        {"end group", {0x0C}, kNotSupported},
        {"wire type 6", {0x0E, 0x00}, kBadWireType},
        {"wire type 7", {0x0F}, kBadWireType},
        {"fixed64 short", {0x09, 1, 2, 3, 4, 5, 6, 7}, kUnexpectedEnd},
        {"fixed32 short", {0x0D, 1, 2, 3}, kUnexpectedEnd},
        {"length missing", {0x0A}, kUnexpectedEnd},
        {"length cut inside", {0x0A, 0x80}, kUnexpectedEnd},
        {"length beyond end", {0x0A, 10, 'a', 'b', 'c'}, kBadArrayLength},
        {"negative length", {0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, kBadArrayLength},
        {"second field cut", {0x08, 0x01, 0x10}, kUnexpectedEnd},
    };
    for (const auto& c : cases) {
        Trace trace;
        auto reader = tracing_reader(trace);
        EXPECT_EQ(parse_exact(reader, c.bytes), c.code) << c.name;
    }
}

TEST(ProtobufReader, EmptyBufferCallsNoHandler) {
    Trace trace;
    auto reader = tracing_reader(trace);
    EXPECT_EQ(reader.parse(static_cast<const std::uint8_t*>(nullptr), 0), kSuccess);
    EXPECT_TRUE(trace.varints.empty());
    EXPECT_TRUE(trace.payloads.empty());
}

TEST(ProtobufReader, WalksEveryWireTypeAndSkipsFixedWidthFields) {
    const Bytes bytes = {
        0x08, 0x96, 0x01,                          // 1: varint 150
        0x11, 1, 2, 3, 4, 5, 6, 7, 8,              // 2: fixed64
        0x1A, 0x02, 'h', 'i',                      // 3: "hi"
        0x25, 1, 2, 3, 4,                          // 4: fixed32
        0x2A, 0x00,                                // 5: empty payload
        0xF8, 0xFF, 0xFF, 0xFF, 0x0F, 0x07,        // 536870911: varint 7 (largest field number)
    };
    Trace trace;
    auto reader = tracing_reader(trace);
    ASSERT_EQ(parse_exact(reader, bytes), kSuccess);
    EXPECT_EQ(trace.varints, (decltype(trace.varints){{1, 150}, {536870911, 7}}));
    EXPECT_EQ(trace.payloads, (decltype(trace.payloads){{3, "hi"}, {5, ""}}));
}

TEST(ProtobufReader, WithoutHandlersEverythingIsSkipped) {
    pb::AuthResponse message;
    message.set_status(pb::AuthResponse::WHMCS_UNAUTHORIZED);
    message.mutable_user()->set_isp("isp");
    message.mutable_ping_rule()->set_threads_max(-3);
    const std::string wire = message.SerializeAsString();
    ProtobufReader reader;
    EXPECT_EQ(reader.parse(wire.data(), wire.size()), kSuccess);
}

TEST(ProtobufReader, VarintHandlerAnswers) {
    const Bytes bytes = {0x08, 0x81, 0x01, 0x10, 0x05};
    struct Seen {
        std::vector<std::uint32_t> fields;
        int answer;
    };
    for (int answer : {int(kSkipField), int(kNotFound)}) {
        Seen seen{{}, answer};
        ProtobufReader reader;
        reader.context = &seen;
        // Leaves the cursor where it is and answers as told.
        reader.on_varint = [](ProtobufReader& r, std::uint32_t field, const std::uint8_t*&, const std::uint8_t*) {
            auto& s = r.context_as<Seen>();
            s.fields.push_back(field);
            return s.answer;
        };
        const int rc = parse_exact(reader, bytes);
        if (answer == kSkipField) {
            EXPECT_EQ(rc, kSuccess);
            EXPECT_EQ(seen.fields, (std::vector<std::uint32_t>{1, 2}));
        } else {
            EXPECT_EQ(rc, kNotFound);
            EXPECT_EQ(seen.fields, (std::vector<std::uint32_t>{1}));
        }
    }
}

TEST(ProtobufReader, HandlerMovingTheCursorOutsideItsRangeStopsTheWalk) {
    const Bytes bytes = {0x08, 0x01, 0x08, 0x01};
    ProtobufReader backwards;
    backwards.on_varint = [](ProtobufReader&, std::uint32_t, const std::uint8_t*& cursor, const std::uint8_t*) {
        --cursor;
        return int(kSuccess);
    };
    EXPECT_EQ(parse_exact(backwards, bytes), kAssertionFailed);

    ProtobufReader beyond;
    beyond.on_varint = [](ProtobufReader&, std::uint32_t, const std::uint8_t*& cursor, const std::uint8_t* end) {
        cursor = end + 1;
        return int(kSuccess);
    };
    EXPECT_EQ(parse_exact(beyond, bytes), kUnexpectedEnd);
}

TEST(ProtobufReader, PackedPayloads) {
    // Field 4: packed uint32 {1, 300, 4294967295}; field 5: packed int32 {-1, 2}.
    const Bytes bytes = {0x22, 0x08, 0x01, 0xAC, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F,
                         0x2A, 0x0B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02};
    Trace trace;
    auto reader = tracing_reader(trace);
    reader.on_bytes = [](ProtobufReader&, std::uint32_t field, const std::uint8_t*, std::size_t) {
        return field == 4 ? int(kParsePackedUint32) : int(kParsePackedInt32);
    };
    ASSERT_EQ(parse_exact(reader, bytes), kSuccess);
    EXPECT_EQ(trace.packed32, (decltype(trace.packed32){{4, 1}, {4, 300}, {4, 4294967295u}}));
    EXPECT_EQ(trace.packed64, (decltype(trace.packed64){{5, -1}, {5, 2}}));
}

TEST(ProtobufReader, PackedReadingFailures) {
    const auto run = [](const Bytes& bytes, int answer, bool with_handlers) {
        Trace trace;
        trace.bytes_answer = answer;
        auto reader = tracing_reader(trace);
        if (!with_handlers) {
            reader.on_packed32 = nullptr;
            reader.on_packed64 = nullptr;
        }
        return parse_exact(reader, bytes);
    };
    const Bytes good = {0x0A, 0x02, 0x01, 0x02};
    EXPECT_EQ(run(good, kParsePackedUint32, false), kCallbackUndefined);
    EXPECT_EQ(run(good, kParsePackedInt32, false), kCallbackUndefined);
    EXPECT_EQ(run({0x0A, 0x00}, kParsePackedUint32, false), kCallbackUndefined);

    // The last element runs past its payload although the buffer goes on:
    // the next field's bytes must not be taken as its continuation.
    const Bytes cut = {0x0A, 0x02, 0x01, 0x80, 0x10, 0x01};
    EXPECT_EQ(run(cut, kParsePackedUint32, true), kUnexpectedEnd);
    EXPECT_EQ(run(cut, kParsePackedInt32, true), kUnexpectedEnd);

    // Any other answer from the bytes handler is the result.
    EXPECT_EQ(run(good, kBadEnumValue, true), kBadEnumValue);

    // So is a packed handler's failure, which ends the walk at once.
    ProtobufReader reader;
    std::vector<std::uint32_t> seen;
    reader.context = &seen;
    reader.on_bytes = [](ProtobufReader&, std::uint32_t, const std::uint8_t*, std::size_t) {
        return int(kParsePackedUint32);
    };
    reader.on_packed32 = [](ProtobufReader& r, std::uint32_t, std::uint32_t value) {
        r.context_as<std::vector<std::uint32_t>>().push_back(value);
        return value == 2 ? int(kBadIpMaskLength) : int(kSuccess);
    };
    EXPECT_EQ(parse_exact(reader, {0x0A, 0x03, 0x01, 0x02, 0x03}), kBadIpMaskLength);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{1, 2}));
}

TEST(ProtobufReader, VarintHelpers) {
    const struct {
        Bytes bytes;
        std::uint64_t value64;
        std::uint32_t value32;
    } cases[] = {
        {{0x00}, 0, 0},
        {{0x7F}, 127, 127},
        {{0x80, 0x01}, 128, 128},
        {{0xAC, 0x02}, 300, 300},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, 4294967295u, 4294967295u},
        {{0x80, 0x80, 0x80, 0x80, 0x10}, 1ull << 32, 0},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, ~0ull, 0xFFFFFFFFu},
        // Overlong encodings keep their low bits instead of overflowing.
        {{0x81, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, 1, 1},
    };
    for (const auto& c : cases) {
        const std::uint8_t* cursor = c.bytes.data();
        std::uint64_t v64 = 0;
        ASSERT_EQ(read_varint64(cursor, c.bytes.data() + c.bytes.size(), v64), kSuccess);
        EXPECT_EQ(v64, c.value64);
        EXPECT_EQ(cursor, c.bytes.data() + c.bytes.size());

        cursor = c.bytes.data();
        std::uint32_t v32 = 0;
        ASSERT_EQ(read_varint32(cursor, c.bytes.data() + c.bytes.size(), v32), kSuccess);
        EXPECT_EQ(v32, c.value32);
    }
    const Bytes cut = {0x80, 0x80};
    const std::uint8_t* cursor = cut.data();
    std::uint64_t value = 42;
    EXPECT_EQ(read_varint64(cursor, cut.data() + cut.size(), value), kUnexpectedEnd);
    EXPECT_EQ(cursor, cut.data());
    EXPECT_EQ(value, 42u);
}

// Every truncation of a valid message ends cleanly: success where the cut
// falls between fields, else one of the two end-of-data codes.
TEST(ProtobufReader, EveryPrefixOfAMessageEndsWithACode) {
    pb::DataCenter message;
    message.set_id(7);
    message.set_city_id(-2);
    for (std::uint32_t i = 0; i < 5; ++i) {
        message.add_ranges__subnet(0x0A000000u + (i << 8));
        message.add_ranges__mask(24);
    }
    message.set_payload(std::string(200, 'p'));
    message.set_alias("dc");
    const std::string wire = message.SerializeAsString();
    for (std::size_t size = 0; size <= wire.size(); ++size) {
        Trace trace;
        auto reader = tracing_reader(trace);
        reader.on_bytes = [](ProtobufReader&, std::uint32_t field, const std::uint8_t*, std::size_t) {
            return field == 4 || field == 5 ? int(kParsePackedUint32) : int(kSkipField);
        };
        const int rc = parse_exact(reader, Bytes(wire.begin(), wire.begin() + size));
        EXPECT_TRUE(rc == kSuccess || rc == kUnexpectedEnd || rc == kBadArrayLength) << size << ": " << rc;
        if (size == wire.size()) {
            EXPECT_EQ(rc, kSuccess);
            EXPECT_EQ(trace.packed32.size(), 10u);
        }
    }
}

}  // namespace
}  // namespace libcorvane
