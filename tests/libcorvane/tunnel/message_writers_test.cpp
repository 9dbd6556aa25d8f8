// Both writers of the tunnel format: the status-returning MessageBuffer and
// the throwing PacketBodyWriter must put the same bytes on the wire.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/packet_body_writer.h"
#include "tests/libcorvane/tunnel/test_bytes.h"

namespace libcorvane {
namespace {

using test::Bytes;
using test::to_hex;

// One integer field written into an empty message.
struct UintCase {
    std::uint32_t id;
    std::uint64_t value;
    const char* wire;
};

const UintCase kUintCases[] = {
    {1, 5, "01 04 00 00 05 01 01 05"},
    // 0 is an empty value: descriptor 01 (one ID byte, no length bytes), ID.
    {1, 0, "01 02 00 00 01 01"},
    {0, 0, "01 01 00 00 00"},
    {2, 0xFF, "01 04 00 00 05 02 01 ff"},
    {1, 0x100, "01 05 00 00 05 01 02 00 01"},
    {0x100, 0xFFFF, "01 06 00 00 06 00 01 02 ff ff"},
    {0xFFFFFF, 0x10000, "01 08 00 00 07 ff ff ff 03 00 00 01"},
    {1, 0xFFFFFFFF, "01 07 00 00 05 01 04 ff ff ff ff"},
};

const UintCase kUint64Cases[] = {
    {34, 0x100000000ull, "01 08 00 00 05 22 05 00 00 00 00 01"},
    {34, 0x0102030405060708ull, "01 0b 00 00 05 22 08 08 07 06 05 04 03 02 01"},
    {17, ~0ull, "01 0b 00 00 05 11 08 ff ff ff ff ff ff ff ff"},
};

TEST(MessageBuffer, WritesIntegersInMinimalForm) {
    for (const auto& c : kUintCases) {
        MessageBuffer buffer;
        ASSERT_EQ(buffer.add_uint32(c.id, static_cast<std::uint32_t>(c.value)), kSuccess) << c.wire;
        EXPECT_EQ(to_hex(buffer.bytes()), c.wire);
    }
    for (const auto& c : kUint64Cases) {
        MessageBuffer buffer;
        ASSERT_EQ(buffer.add_uint64(c.id, c.value), kSuccess) << c.wire;
        EXPECT_EQ(to_hex(buffer.bytes()), c.wire);
    }
}

TEST(PacketBodyWriter, WritesTheSameBytesAsMessageBuffer) {
    for (const auto& c : kUintCases) {
        Bytes body;
        PacketBodyWriter(body).add_uint32(c.id, static_cast<std::uint32_t>(c.value));
        EXPECT_EQ(to_hex(body), c.wire);
    }
}

TEST(MessageBuffer, FieldsFollowEachOtherAndAddUpInTheHeader) {
    MessageBuffer buffer;
    ASSERT_EQ(buffer.add_uint32(1, 9), kSuccess);
    ASSERT_EQ(buffer.add_field(35, "abc", 3), kSuccess);
    ASSERT_EQ(buffer.add_field(7, nullptr, 0), kSuccess);
    EXPECT_EQ(to_hex(buffer.bytes()), "01 0c 00 00 05 01 01 09 05 23 03 61 62 63 01 07");

    Bytes body;
    PacketBodyWriter writer(body);
    writer.add_uint32(1, 9);
    writer.add_field_header(35, 3);
    writer.append("abc", 3);
    writer.add_field_header(7, 0);
    EXPECT_EQ(body, test::bytes_of(buffer.bytes()));
}

TEST(MessageBuffer, LengthBytesGrowWithTheValue) {
    struct Case {
        std::size_t length;
        const char* field_header;  // descriptor, ID 35, length
        const char* message_header;
    } cases[] = {
        {255, "05 23 ff", "01 02 01 00"},
        // Two length bytes: descriptor bits 2-3 are 2.
        {256, "09 23 00 01", "01 04 01 00"},
        {0x10000, "0d 23 00 00 01", "01 05 00 01"},
    };
    for (const auto& c : cases) {
        const Bytes value(c.length, 0xAB);
        MessageBuffer buffer;
        ASSERT_EQ(buffer.add_field(35, value), kSuccess);
        const Bytes expected = test::concat({test::hex(c.message_header), test::hex(c.field_header), value});
        EXPECT_EQ(test::bytes_of(buffer.bytes()), expected) << c.length;

        Bytes body;
        PacketBodyWriter writer(body);
        writer.add_field_header(35, c.length);
        writer.append(value.data(), value.size());
        EXPECT_EQ(body, expected) << c.length;
    }
}

TEST(MessageBuffer, RejectsOutOfRangeFieldsAndLeavesTheMessageAlone) {
    struct Case {
        const char* name;
        std::function<int(MessageBuffer&)> write;
        int code;
    } cases[] = {
        {"ID above 3 bytes", [](MessageBuffer& b) { return b.add_uint32(0x1000000, 1); }, kInvalidArgument},
        {"header for a too long value", [](MessageBuffer& b) { return b.add_field_header(3, 0x1000000); },
         kMessageTooLong},
        {"value bytes missing", [](MessageBuffer& b) { return b.add_field(3, nullptr, 2); }, kNullPointer},
    };
    for (const auto& c : cases) {
        MessageBuffer buffer;
        ASSERT_EQ(buffer.add_uint32(1, 5), kSuccess);
        EXPECT_EQ(c.write(buffer), c.code) << c.name;
        EXPECT_EQ(to_hex(buffer.bytes()), "01 04 00 00 05 01 01 05") << c.name;
    }
}

TEST(PacketBodyWriter, ThrowsItsFixedTextsAndLeavesTheBodyAlone) {
    struct Case {
        const char* name;
        std::function<void(PacketBodyWriter&)> write;
        const char* text;
    } cases[] = {
        {"ID above 3 bytes", [](PacketBodyWriter& w) { w.add_uint32(0x1000000, 1); }, "Field ID must fit in 3 bytes"},
        {"header for a too long value", [](PacketBodyWriter& w) { w.add_field_header(3, 0x1000000); },
         "Payload size must fit in 3 bytes"},
        {"body past 0xFFFFFF", [](PacketBodyWriter& w) { w.add_field_header(3, 0xFFFFFF); },
         "Cannot increase packet body size"},
    };
    for (const auto& c : cases) {
        Bytes body = test::hex("01 04 00 00 05 01 01 05");
        PacketBodyWriter writer(body);
        try {
            c.write(writer);
            ADD_FAILURE() << c.name << ": nothing thrown";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.text) << c.name;
        }
        EXPECT_EQ(to_hex(body), "01 04 00 00 05 01 01 05") << c.name;
    }
}

TEST(MessageBuffer, BodyLengthStopsAt0xFFFFFF) {
    MessageBuffer buffer;
    // A header alone counts its whole field, value included: no 16 MB needed.
    ASSERT_EQ(buffer.add_field_header(1, 0xFFFFF0), kSuccess);
    EXPECT_EQ(to_hex(buffer.bytes()), "01 f5 ff ff 0d 01 f0 ff ff");

    EXPECT_EQ(buffer.add_uint64(2, ~0ull), kMessageTooLong);  // 11 bytes, 10 left
    EXPECT_EQ(to_hex(buffer.bytes()), "01 f5 ff ff 0d 01 f0 ff ff");

    ASSERT_EQ(buffer.add_uint64(2, 0x00FFFFFFFFFFFFFFull), kSuccess);  // 10 bytes: exactly 0xFFFFFF
    EXPECT_EQ(buffer.add_field(0, nullptr, 0), kMessageTooLong);
    EXPECT_EQ(to_hex(buffer.bytes().first(4)), "01 ff ff ff");
}

TEST(MessageBuffer, WrappedStorageNeverGrows) {
    std::uint8_t storage[8] = {};
    MessageBuffer buffer = MessageBuffer::wrap(storage, sizeof storage);
    EXPECT_FALSE(buffer.growable());
    ASSERT_EQ(buffer.add_uint32(1, 5), kSuccess);  // exactly 8 bytes
    EXPECT_EQ(buffer.data(), storage);
    EXPECT_EQ(to_hex(storage), "01 04 00 00 05 01 01 05");

    EXPECT_EQ(buffer.add_uint32(2, 2), kNoBufferSpace);
    EXPECT_EQ(buffer.add_field_header(2, 0), kNoBufferSpace);
    EXPECT_EQ(buffer.resize(9), kNoBufferSpace);
    EXPECT_EQ(buffer.reserve(9), kNoBufferSpace);
    EXPECT_EQ(buffer.size(), 8u);
    EXPECT_EQ(to_hex(storage), "01 04 00 00 05 01 01 05");

    // Too small for the first field: not even the header is written.
    std::uint8_t small[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    MessageBuffer tight = MessageBuffer::wrap(small, sizeof small);
    EXPECT_EQ(tight.add_uint32(1, 5), kNoBufferSpace);
    EXPECT_EQ(tight.size(), 0u);
    EXPECT_EQ(to_hex(small), "ee ee ee ee ee ee");
}

TEST(MessageBuffer, WrappedStorageContinuesAnExistingMessage) {
    // A caller that already wrote the start of a packet hands on its size.
    std::uint8_t storage[16] = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x0a};
    MessageBuffer buffer = MessageBuffer::wrap(storage, sizeof storage, 8);
    ASSERT_EQ(buffer.add_uint64(43, 7), kSuccess);
    EXPECT_EQ(to_hex(buffer.bytes()), "01 08 00 00 05 01 01 0a 05 2b 01 07");
}

TEST(MessageBuffer, ResizeReserveAndClear) {
    MessageBuffer buffer;
    EXPECT_TRUE(buffer.growable());
    ASSERT_EQ(buffer.reserve(512), kSuccess);
    EXPECT_GE(buffer.capacity(), 512u);
    EXPECT_EQ(buffer.size(), 0u);

    ASSERT_EQ(buffer.add_uint32(1, 5), kSuccess);
    ASSERT_EQ(buffer.resize(4), kSuccess);  // shrinking only lowers the size
    EXPECT_GE(buffer.capacity(), 512u);
    ASSERT_EQ(buffer.resize(2000), kSuccess);  // beyond the capacity: reallocates
    EXPECT_GE(buffer.capacity(), 2000u);
    EXPECT_EQ(to_hex(buffer.bytes().first(8)), "01 04 00 00 00 00 00 00");  // exposed bytes are zero

    buffer.clear();
    ASSERT_EQ(buffer.add_uint32(1, 0), kSuccess);  // a new message starts with a new header
    EXPECT_EQ(to_hex(buffer.bytes()), "01 02 00 00 01 01");
}

TEST(MessageBuffer, BytesThatAreNotAHeaderAreNotExtended) {
    MessageBuffer buffer;
    ASSERT_EQ(buffer.resize(2), kSuccess);
    EXPECT_EQ(buffer.add_uint32(1, 5), kBadFormat);
    EXPECT_EQ(buffer.size(), 2u);

    Bytes body = {0x01, 0x00};
    PacketBodyWriter writer(body);
    EXPECT_THROW(writer.add_uint32(1, 5), std::logic_error);
    EXPECT_EQ(body.size(), 2u);
}

TEST(MessageBuffer, MovingHandsOverTheStorage) {
    MessageBuffer a;
    ASSERT_EQ(a.add_uint32(1, 5), kSuccess);
    const std::uint8_t* storage = a.data();
    MessageBuffer b(std::move(a));
    EXPECT_EQ(b.data(), storage);
    EXPECT_EQ(a.size(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from state is specified
    MessageBuffer c;
    ASSERT_EQ(c.add_uint32(1, 6), kSuccess);
    c = std::move(b);
    EXPECT_EQ(to_hex(c.bytes()), "01 04 00 00 05 01 01 05");
    ASSERT_EQ(a.add_uint32(1, 7), kSuccess);  // a moved-from buffer is an empty growable one
    EXPECT_EQ(to_hex(a.bytes()), "01 04 00 00 05 01 01 07");
}

TEST(PacketBodyWriter, StaysInsideTheReservedBody) {
    Bytes body;
    body.reserve(64);
    const std::uint8_t* storage = body.data();
    PacketBodyWriter writer(body);
    writer.add_uint32(1, 14);
    writer.add_field_header(62, 10);
    writer.append("game.exe\0\0", 10);
    writer.add_uint32(63, 4242);
    EXPECT_EQ(body.data(), storage);
    EXPECT_EQ(to_hex(body), "01 16 00 00 05 01 01 0e 05 3e 0a 67 61 6d 65 2e 65 78 65 00 00 05 3f 02 92 10");
}

}  // namespace
}  // namespace libcorvane
