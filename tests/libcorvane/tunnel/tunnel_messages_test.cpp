// The messages the client sends to a bridge, byte for byte.

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/tunnel/field_reader.h"
#include "libcorvane/tunnel/identity_iv.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/packet_body_writer.h"
#include "libcorvane/tunnel/tunnel_format.h"
#include "libcorvane/tunnel/tunnel_messages.h"
#include "tests/libcorvane/tunnel/test_bytes.h"

namespace libcorvane {
namespace {

using test::Bytes;
using test::hex;
using test::to_hex;

const SessionGid kGid = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
constexpr const char* kGidHex = "00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff";
constexpr const char* kIvHex = "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf";

std::string text_hex(std::string_view text) {
    return to_hex({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

TEST(FixedMessages, AreFieldOneAlone) {
    EXPECT_EQ(to_hex(kRoutingPacket), "01 04 00 00 05 01 01 05");
    EXPECT_EQ(to_hex(kTcpBridgePing), "01 04 00 00 05 01 01 01");
    EXPECT_EQ(to_hex(kTcpBridgePong), "01 04 00 00 05 01 01 02");
    EXPECT_EQ(find_uint<std::uint32_t>(kTcpBridgePong, kFieldMessageId), kMessageBridgePong);
}

TEST(SessionMessages, StartWithMessageIdFsAndSessionGid) {
    std::vector<std::uint8_t> body(40);  // the reserve of a keep-alive
    MessageBuffer buffer = MessageBuffer::wrap(body.data(), body.size());
    ASSERT_TRUE(write_session_fields(buffer, kMessageKeepAliveRequest, kGid).ok());
    EXPECT_EQ(to_hex(buffer.bytes()), std::string("01 1b 00 00 05 01 01 07 05 02 01 02 05 03 10 ") + kGidHex);
}

TEST(SessionMessages, OwnFields) {
    struct Case {
        const char* name;
        std::function<WriteResult(MessageBuffer&)> write;
        const char* fields;
    } cases[] = {
        {"data packet",
         [](MessageBuffer& b) {
             const std::uint8_t payload[] = {'h', 'i'};
             return write_data_packet_fields(b, 1, payload);
         },
         "05 22 01 01 05 23 02 68 69 05 25 01 01"},
        {"data packet with a large number",
         [](MessageBuffer& b) { return write_data_packet_fields(b, 0x123456789aull, {}); },
         "05 22 05 9a 78 56 34 12 01 23 05 25 01 01"},
        {"confirmation", [](MessageBuffer& b) { return write_confirmation_fields(b, 300); }, "05 2b 02 2c 01"},
        {"retransmission request",
         [](MessageBuffer& b) { return write_retransmission_request_fields(b, 5, 6); },
         "05 32 01 05 05 33 01 06"},
    };
    for (const auto& c : cases) {
        MessageBuffer buffer;
        ASSERT_TRUE(write_session_fields(buffer, kMessageDataPacket, kGid).ok());
        const std::size_t session_size = buffer.size();
        const WriteResult r = c.write(buffer);
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.code;
        EXPECT_EQ(to_hex(buffer.bytes().subspan(session_size)), c.fields) << c.name;
        EXPECT_EQ(buffer.size() - 4, std::size_t{buffer.data()[1]}) << c.name;
    }
}

TEST(SessionMessages, NameTheFieldThatDidNotFit) {
    // Session fields start an empty packet; a message's own fields follow a
    // header already in the packet. `room` is what the reserve leaves.
    struct Case {
        bool after_header;
        std::size_t room;
        std::function<WriteResult(MessageBuffer&)> write;
        const char* failed;
    } cases[] = {
        {false, 7, [](MessageBuffer& b) { return write_session_fields(b, 9, kGid); }, "Cannot add Field ID"},
        {false, 11, [](MessageBuffer& b) { return write_session_fields(b, 9, kGid); }, "Cannot add FS"},
        {false, 30, [](MessageBuffer& b) { return write_session_fields(b, 9, kGid); }, "Cannot add Session GID"},
        {true, 3, [](MessageBuffer& b) { return write_data_packet_fields(b, 1, {}); }, "Cannot add packet number"},
        {true, 5, [](MessageBuffer& b) { return write_data_packet_fields(b, 1, {}); }, "Cannot add payload"},
        {true, 7, [](MessageBuffer& b) { return write_data_packet_fields(b, 1, {}); },
         "Cannot add confirmation flag"},
        {true, 3, [](MessageBuffer& b) { return write_confirmation_fields(b, 1); },
         "Cannot add confirmed packet number"},
        {true, 3, [](MessageBuffer& b) { return write_retransmission_request_fields(b, 1, 2); },
         "Cannot add first expected packet number"},
        {true, 4, [](MessageBuffer& b) { return write_retransmission_request_fields(b, 1, 2); },
         "Cannot add last expected packet number"},
        {true, 10, [](MessageBuffer& b) { return append_bridge_pair(b, 1, 2); }, "Cannot add multi-bridge IDs"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> storage = {0x01, 0x00, 0x00, 0x00};
        const std::size_t used = c.after_header ? storage.size() : 0;
        storage.resize(used + c.room);
        MessageBuffer buffer = MessageBuffer::wrap(storage.data(), storage.size(), used);
        const WriteResult r = c.write(buffer);
        EXPECT_EQ(r.code, kNoBufferSpace) << c.failed;
        EXPECT_STREQ(r.failed, c.failed);
    }
}

TEST(ProcessInformation, Fields) {
    struct Case {
        ProcessFields process;
        const char* fields;
    } cases[] = {
        {{0x1234, 9, "game.exe", 4242},
         "05 3c 02 34 12 05 3d 01 09 05 3e 08 67 61 6d 65 2e 65 78 65 05 3f 02 92 10"},
        {{0x1234, std::nullopt, "game.exe", 4242},
         "05 3c 02 34 12 05 3e 08 67 61 6d 65 2e 65 78 65 05 3f 02 92 10"},
        {{0, 0, "", 0}, "01 3c 01 3d 01 3e 01 3f"},
    };
    for (const auto& c : cases) {
        Bytes body = hex("01 00 00 00");
        PacketBodyWriter writer(body);
        write_process_information_fields(writer, c.process);
        EXPECT_EQ(to_hex(std::span(body).subspan(4)), c.fields);
        EXPECT_EQ(body.size() - 4, std::size_t{body[1]});
    }
}

TEST(UdpBridgePing, GrowsWithThePacketNumber) {
    struct Case {
        std::uint32_t number;
        const char* wire;
    } cases[] = {
        {1, "01 08 00 00 05 01 01 01 05 1e 01 01"},
        {255, "01 08 00 00 05 01 01 01 05 1e 01 ff"},
        {256, "01 09 00 00 05 01 01 01 05 1e 02 00 01"},
        {0x01000000, "01 0b 00 00 05 01 01 01 05 1e 04 00 00 00 01"},
        {0xFFFFFFFF, "01 0b 00 00 05 01 01 01 05 1e 04 ff ff ff ff"},
    };
    std::uint8_t storage[24];  // the pinger's buffer, reused for every ping
    MessageBuffer buffer = MessageBuffer::wrap(storage, sizeof storage);
    for (const auto& c : cases) {
        ASSERT_TRUE(write_udp_bridge_ping(buffer, c.number).ok());
        EXPECT_EQ(to_hex(buffer.bytes()), c.wire);
        EXPECT_EQ(find_uint<std::uint32_t>(buffer.bytes(), kFieldPingNumber), c.number);
    }

    std::uint8_t small[10];
    MessageBuffer too_small = MessageBuffer::wrap(small, sizeof small);
    EXPECT_STREQ(write_udp_bridge_ping(too_small, 1).failed, "Cannot add packet number");
    MessageBuffer tiny = MessageBuffer::wrap(small, 6);
    EXPECT_STREQ(write_udp_bridge_ping(tiny, 1).failed, "Cannot add message ID");
}

// Decrypts field 16 the way a bridge does and cuts it to field 17.
Bytes identity_of(std::span<const std::uint8_t> request, std::string_view alias, const IdentityIv& iv) {
    const FieldView cipher = find_field(request, kFieldEncryptedIdentity);
    const auto length = find_uint<std::uint64_t>(request, kFieldIdentityLength);
    if (!cipher.present() || !length) {
        ADD_FAILURE() << "no identity in the request";
        return {};
    }
    std::uint8_t key[32] = {};
    std::memcpy(key, alias.data(), std::min<std::size_t>(alias.size(), 32));
    Bytes plain(cipher.size + 16);
    int n = 0, tail = 0;
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv.data());
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    EVP_DecryptUpdate(ctx, plain.data(), &n, cipher.data, static_cast<int>(cipher.size));
    EVP_DecryptFinal_ex(ctx, plain.data() + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    EXPECT_EQ(static_cast<std::size_t>(n + tail), cipher.size);
    EXPECT_LE(*length, cipher.size);
    // Padding bytes are zero.
    for (std::size_t i = *length; i < cipher.size; ++i) {
        EXPECT_EQ(plain[i], 0) << "padding byte " << i;
    }
    plain.resize(*length);
    return plain;
}

SetupRequest ipv4_request() {
    SetupRequest r;
    r.session_gid = kGid;
    r.connection_flags = kConnectionIsUdp | kConnectionHasUdpBridges;
    r.fs_alias = "fs-1.example";
    r.destination.family = 4;
    r.destination.ipv4 = 0x0A000001;  // 10.0.0.1
    r.destination_port = 27015;
    // 22 + 11 bytes of text make a 47-byte identity block.
    r.identity = {"player.one@example.com", "AS64500 Net"};
    std::memcpy(r.iv.data(), hex(kIvHex).data(), 16);
    return r;
}

TEST(SetupRequest, Ipv4ByteLayout) {
    const SetupRequest request = ipv4_request();
    MessageBuffer buffer;
    ASSERT_EQ(write_setup_request(buffer, request), kSuccess);
    const auto m = buffer.bytes();

    const std::string before_cipher = std::string("05 01 01 03 ") +  // message ID 3
                                      "05 03 10 " + kGidHex + " " +  // session GID
                                      "05 0a 01 09 " +               // flags: UDP connection, UDP bridges
                                      "05 0b 0c " + text_hex("fs-1.example") + " " +
                                      "05 0c 04 01 00 00 0a " +  // 10.0.0.1, last octet first
                                      "05 0e 02 87 69 " +        // port 27015
                                      "05 10 30";                // 48 bytes of ciphertext follow
    const std::size_t prefix = hex(before_cipher).size();
    ASSERT_EQ(m.size(), 4 + prefix + 48 + 4);
    EXPECT_EQ(to_hex(m.first(4)), "01 6d 00 00");  // body 109
    EXPECT_EQ(to_hex(m.subspan(4, prefix)), to_hex(hex(before_cipher)));
    EXPECT_EQ(to_hex(m.last(4)), "05 11 01 2f");  // identity length 47

    EXPECT_EQ(to_hex(identity_of(m, request.fs_alias, request.iv)),
              "01 2b 00 00 05 13 16 " + text_hex("player.one@example.com") + " 05 12 01 2e 05 17 0b " +
                  text_hex("AS64500 Net"));
}

TEST(SetupRequest, AlignedIdentityIsNotPadded) {
    SetupRequest request = ipv4_request();
    request.identity.network = "AS64500 Nets";  // 48 bytes
    MessageBuffer buffer;
    ASSERT_EQ(write_setup_request(buffer, request), kSuccess);
    EXPECT_EQ(find_field(buffer.bytes(), kFieldEncryptedIdentity).size, 48u);
    EXPECT_EQ(find_uint<std::uint64_t>(buffer.bytes(), kFieldIdentityLength), 48u);
    EXPECT_EQ(identity_of(buffer.bytes(), request.fs_alias, request.iv).size(), 48u);
}

TEST(SetupRequest, Ipv6DestinationWithoutFlags) {
    SetupRequest request = ipv4_request();
    request.connection_flags = 0;
    request.identity.network = "";
    request.destination.family = 6;
    const Bytes v6 = hex("20010db8000000000000000000000001");
    std::memcpy(request.destination.ipv6, v6.data(), 16);
    MessageBuffer buffer;
    ASSERT_EQ(write_setup_request(buffer, request), kSuccess);
    const auto m = buffer.bytes();

    EXPECT_FALSE(find_field(m, kFieldConnectionFlags).present());
    EXPECT_FALSE(find_field(m, kFieldDestinationIpv4).present());
    EXPECT_EQ(to_hex(find_field(m, kFieldDestinationIpv6).bytes()), to_hex(v6));
    const std::string start = std::string("05 01 01 03 05 03 10 ") + kGidHex + " 05 0b 0c " +
                              text_hex("fs-1.example") + " 05 0d 10 " + to_hex(v6) + " 05 0e 02 87 69";
    EXPECT_EQ(to_hex(m.subspan(4, hex(start).size())), start);
    // Without field 23 the block is 4 + 25 + 4 bytes.
    EXPECT_EQ(identity_of(m, request.fs_alias, request.iv).size(), 33u);
}

TEST(SetupRequest, SmallIpv4AddressesDropHighZeroOctets) {
    SetupRequest request = ipv4_request();
    request.destination.ipv4 = 5;  // 0.0.0.5
    MessageBuffer buffer;
    ASSERT_EQ(write_setup_request(buffer, request), kSuccess);
    EXPECT_EQ(to_hex(find_field(buffer.bytes(), kFieldDestinationIpv4).bytes()), "05");
}

TEST(SetupRequest, UnknownAddressFamilyIsRefused) {
    for (std::uint8_t family : {0, 2, 5, 10}) {
        SetupRequest request = ipv4_request();
        request.destination.family = family;
        MessageBuffer buffer;
        EXPECT_EQ(write_setup_request(buffer, request), kBadIpVersion) << int(family);
    }
}

TEST(SetupRequest, ReplacesWhatTheBufferHeldAndUsesTheIvSetting) {
    const IdentityIv chosen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    set_identity_iv(chosen);
    const SetupRequest fresh;  // a new request takes the setting's IV
    reset_identity_iv();
    EXPECT_EQ(fresh.iv, chosen);

    SetupRequest request = ipv4_request();
    MessageBuffer buffer;
    ASSERT_EQ(buffer.add_uint32(1, 99), kSuccess);
    ASSERT_EQ(write_setup_request(buffer, request), kSuccess);
    EXPECT_EQ(find_uint<std::uint32_t>(buffer.bytes(), kFieldMessageId), kMessageConnectionSetupRequest);
    const FieldView first = find_field(buffer.bytes(), kFieldEncryptedIdentity);

    // Another IV, other ciphertext of the same length.
    request.iv = chosen;
    MessageBuffer other;
    ASSERT_EQ(write_setup_request(other, request), kSuccess);
    const FieldView second = find_field(other.bytes(), kFieldEncryptedIdentity);
    ASSERT_EQ(first.size, second.size);
    EXPECT_NE(to_hex(first.bytes()), to_hex(second.bytes()));
}

TEST(SetupRequest, DualBridgeCopyEndsWithTheBridgePair) {
    MessageBuffer buffer;
    ASSERT_EQ(write_setup_request(buffer, ipv4_request()), kSuccess);
    const std::size_t single = buffer.size();
    ASSERT_TRUE(append_bridge_pair(buffer, 0x01020304, 7).ok());
    EXPECT_EQ(to_hex(buffer.bytes().subspan(single)), "05 15 08 01 02 03 04 00 00 00 07");
    EXPECT_EQ(to_hex(buffer.bytes().first(4)), "01 78 00 00");  // 109 + 11
}

TEST(ConnectionStatus, ReasonTexts) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "Bridge is closed"},
        {1, "FS is connecting to DS"},
        {2, "Accepted"},
        {3, "{AFF60678-2B74-2CEC-D9AF-5EF4194E7B53}"},
        {4, "Refused"},
        {5, "<unknown>"},
        {6, "Too many connections on FS"},
        {7, "Too many connections on FS for this user"},
        {8, "<unknown>"},
        {9, "DS is offline"},
        {10, "Invalid authentication token"},
        {11, "Incompatible BS"},
        {12, "Incompatible FS"},
        {13, "<unknown>"},
        {0xFFFFFFFF, "<unknown>"},
    };
    for (const auto& [status, text] : cases) {
        EXPECT_STREQ(connection_status_text(status), text) << status;
    }
    EXPECT_EQ(std::strlen(connection_status_text(kStatusFsOffline)), 38u);
}

}  // namespace
}  // namespace libcorvane
