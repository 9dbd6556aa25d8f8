// The relay stand-in's own reading and writing of the tunnel format, against
// the format's known byte vectors and the set-up request's rules.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/standins/relay/identity.h"
#include "tests/standins/relay/messages.h"
#include "tests/standins/relay/setup_request.h"
#include "tests/standins/relay/wire.h"

namespace relay_standin {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::optional<Bytes> field(const Bytes& message, std::uint32_t id) {
    const auto value = wire::find_field(message, id);
    if (!value) {
        return std::nullopt;
    }
    return Bytes(value->begin(), value->end());
}

TEST(RelayWire, WritesTheKnownByteVectors) {
    Bytes one;
    wire::Writer(one).uint(wire::kMessageId, 5).finish();
    EXPECT_EQ(one, (Bytes{1, 4, 0, 0, 5, 1, 1, 5}));

    // Zero is an empty value: descriptor and ID only.
    Bytes zero;
    wire::Writer(zero).uint(wire::kMessageId, 0).finish();
    EXPECT_EQ(zero, (Bytes{1, 2, 0, 0, 1, 1}));
    EXPECT_EQ(field(zero, wire::kMessageId), Bytes{});
    EXPECT_EQ(wire::message_id(zero), 0u);

    // 256 bytes need two length bytes.
    Bytes big;
    wire::Writer(big).bytes(wire::kPayload, Bytes(256, 0xAB)).finish();
    ASSERT_EQ(big.size(), 4u + 4u + 256u);
    EXPECT_EQ((Bytes(big.begin(), big.begin() + 8)), (Bytes{1, 4, 1, 0, 0x09, 35, 0x00, 0x01}));

    Bytes too_high;
    EXPECT_THROW(wire::Writer(too_high).uint(0x1000000, 1), std::length_error);

    EXPECT_EQ(Bytes(kTcpPing.begin(), kTcpPing.end()), (Bytes{1, 4, 0, 0, 5, 1, 1, 1}));
    EXPECT_EQ(Bytes(kTcpPong.begin(), kTcpPong.end()), (Bytes{1, 4, 0, 0, 5, 1, 1, 2}));
    EXPECT_EQ(Bytes(kRoutingPacket.begin(), kRoutingPacket.end()), (Bytes{1, 4, 0, 0, 5, 1, 1, 5}));
    EXPECT_EQ(udp_ping(255), (Bytes{1, 8, 0, 0, 5, 1, 1, 1, 5, 0x1E, 1, 0xFF}));
    EXPECT_EQ(udp_ping(256), (Bytes{1, 9, 0, 0, 5, 1, 1, 1, 5, 0x1E, 2, 0x00, 0x01}));
    EXPECT_EQ(udp_pong(7), (Bytes{1, 8, 0, 0, 5, 1, 1, 2, 5, 0x1E, 1, 7}));
}

TEST(RelayWire, FindFieldSurvivesMalformedInput) {
    const Bytes routing{1, 4, 0, 0, 5, 1, 1, 5};
    EXPECT_EQ(field(routing, 1), Bytes{5});
    EXPECT_EQ(field(routing, 2), std::nullopt);

    struct Case {
        const char* name;
        Bytes message;
        std::uint32_t id;
        std::optional<Bytes> expected;
    };
    const Case cases[] = {
        {"short header", {1, 4, 0}, 1, std::nullopt},
        {"version 2", {2, 4, 0, 0, 5, 1, 1, 5}, 1, std::nullopt},
        {"body announced longer than the buffer", {1, 5, 0, 0, 5, 1, 1, 5}, 1, std::nullopt},
        {"bytes after the body are ignored", {1, 4, 0, 0, 5, 1, 1, 5, 5, 2, 1, 9}, 2, std::nullopt},
        {"non-minimal ID and length read fine", {1, 6, 0, 0, 0x0A, 1, 0, 1, 0, 5}, 1, Bytes{5}},
        // Field 2 claims 9 bytes: it and everything after it are hidden.
        {"overlong field hides itself", {1, 8, 0, 0, 5, 2, 9, 7, 5, 3, 1, 8}, 2, std::nullopt},
        {"overlong field hides later ones", {1, 8, 0, 0, 5, 2, 9, 7, 5, 3, 1, 8}, 3, std::nullopt},
        {"field before the bad one is found", {1, 8, 0, 0, 5, 1, 1, 4, 5, 2, 9, 7}, 1, Bytes{4}},
        {"descriptor without its ID bytes", {1, 1, 0, 0, 0x03}, 1, std::nullopt},
        {"first of duplicates wins", {1, 8, 0, 0, 5, 1, 1, 4, 5, 1, 1, 6}, 1, Bytes{4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(field(c.message, c.id), c.expected);
    }
    EXPECT_EQ(wire::to_uint(Bytes{1, 2, 3, 4, 5}, 4), 0x04030201u);
}

TEST(RelayIdentity, PadsToBlocksAndOpensOnlyWithTheRightKeyAndIv) {
    const IdentityIv iv = *parse_identity_iv("00112233445566778899aabbccddeeff");
    const std::string alias = "fs-frankfurt-1";
    // Header 4 + e-mail field 3 + n + marker field 4: 47 and 48 bytes.
    for (const auto& [email_size, ciphertext_size] : {std::pair{36u, 48u}, std::pair{37u, 48u}, std::pair{38u, 64u}}) {
        SCOPED_TRACE(email_size);
        const Identity identity{std::string(email_size, 'e'), ""};
        std::uint64_t length = 0;
        const auto sealed = seal_identity(identity, alias, iv, length);
        EXPECT_EQ(length, 11u + email_size);
        EXPECT_EQ(sealed.size(), ciphertext_size);
        const auto opened = open_identity(sealed, length, alias, iv);
        ASSERT_TRUE(opened.identity) << opened.error;
        EXPECT_EQ(opened.identity->email, identity.email);
    }

    const Identity with_network{"player@example.com", "AS64500 Example Net"};
    std::uint64_t length = 0;
    const auto sealed = seal_identity(with_network, alias, iv, length);
    const auto opened = open_identity(sealed, length, alias, iv);
    ASSERT_TRUE(opened.identity);
    EXPECT_EQ(opened.identity->user_network, "AS64500 Example Net");

    IdentityIv other_iv = iv;
    other_iv[0] ^= 1;
    EXPECT_FALSE(open_identity(sealed, length, alias, other_iv).identity);
    EXPECT_FALSE(open_identity(sealed, length, "fs-paris-1", iv).identity);
    EXPECT_FALSE(open_identity(sealed, length + 16, alias, iv).identity);
    EXPECT_FALSE(open_identity(wire::Bytes(sealed).first(sealed.size() - 1), length, alias, iv).identity);
    // The error says why, never what the block holds.
    EXPECT_EQ(open_identity(sealed, length, alias, other_iv).error.find("example"), std::string::npos);

    EXPECT_FALSE(parse_identity_iv("0011"));
    EXPECT_FALSE(parse_identity_iv("zz112233445566778899aabbccddeeff"));
}

// Builds a message from (ID, value) pairs in the given order.
Bytes message_of(const std::vector<std::pair<std::uint32_t, Bytes>>& fields) {
    Bytes out;
    wire::Writer w(out);
    for (const auto& [id, value] : fields) {
        w.bytes(id, value);
    }
    w.finish();
    return out;
}

TEST(RelaySetupRequest, ReadsEveryFieldInOrder) {
    const IdentityIv iv = *parse_identity_iv("000102030405060708090a0b0c0d0e0f");
    SetupRequest request;
    for (std::size_t i = 0; i < 16; ++i) {
        request.gid[i] = static_cast<std::uint8_t>(i + 1);
    }
    request.flags = kFlagUdpConnection | kFlagUdpSockets;
    request.fs_alias = "fs-alias";
    request.destination = boost::asio::ip::make_address("127.0.0.1");
    request.port = 27015;
    request.identity = {"a@b.c", "AS1"};
    request.bridge_pair = std::array<std::uint32_t, 2>{7, 0x01020304};
    const auto message = build_setup_request(request, iv);

    // The IPv4 destination shows its octets last one first; the pair is big-endian.
    EXPECT_EQ(field(message, wire::kDestinationIpv4), (Bytes{1, 0, 0, 0x7F}));
    EXPECT_EQ(field(message, wire::kBridgePair), (Bytes{0, 0, 0, 7, 1, 2, 3, 4}));

    const auto parsed = parse_setup_request(message, iv);
    ASSERT_TRUE(parsed.request) << parsed.error;
    const auto& r = *parsed.request;
    EXPECT_EQ(r.gid, request.gid);
    EXPECT_EQ(r.flags, request.flags);
    EXPECT_TRUE(r.udp());
    EXPECT_EQ(r.fs_alias, "fs-alias");
    EXPECT_EQ(r.destination, request.destination);
    EXPECT_EQ(r.port, 27015);
    EXPECT_EQ(r.identity.email, "a@b.c");
    EXPECT_EQ(r.identity.user_network, "AS1");
    EXPECT_EQ(r.bridge_pair, request.bridge_pair);

    request.destination = boost::asio::ip::make_address("::1");
    request.flags = 0;
    request.bridge_pair.reset();
    const auto v6 = parse_setup_request(build_setup_request(request, iv), iv);
    ASSERT_TRUE(v6.request) << v6.error;
    EXPECT_EQ(v6.request->destination, request.destination);
    EXPECT_EQ(v6.request->flags, 0);

    const auto wrong_iv = parse_setup_request(message, *parse_identity_iv("ff0102030405060708090a0b0c0d0e0f"));
    EXPECT_FALSE(wrong_iv.request);
    EXPECT_TRUE(wrong_iv.identity_refused);
}

TEST(RelaySetupRequest, RefusesMisplacedOrMissingFields) {
    const IdentityIv iv = *parse_identity_iv("000102030405060708090a0b0c0d0e0f");
    std::uint64_t length = 0;
    const auto identity = seal_identity({"a@b.c", ""}, "fs", iv, length);
    const Bytes length_bytes{static_cast<std::uint8_t>(length)};
    const Bytes gid(16, 9);
    using Fields = std::vector<std::pair<std::uint32_t, Bytes>>;
    const Fields good{{1, {3}}, {3, gid}, {10, {4}}, {11, bytes_of("fs")}, {12, {1, 0, 0, 0x7F}},
                      {14, {0x50}}, {16, identity}, {17, length_bytes}};
    ASSERT_TRUE(parse_setup_request(message_of(good), iv).request);

    auto with = [&](auto change) {
        Fields f = good;
        change(f);
        return f;
    };
    struct Case {
        const char* name;
        Fields fields;
    };
    const Case cases[] = {
        {"another message ID", with([](Fields& f) { f[0].second = {9}; })},
        {"short GID", with([](Fields& f) { f[1].second.resize(15); })},
        {"flags written as zero", with([](Fields& f) { f[2].second = {0}; })},
        {"unknown flag bits", with([](Fields& f) { f[2].second = {0x14}; })},
        {"empty alias", with([](Fields& f) { f[3].second.clear(); })},
        {"port before address", with([](Fields& f) { std::swap(f[4], f[5]); })},
        {"IPv6 address of 4 bytes", with([](Fields& f) { f[4] = {13, {1, 2, 3, 4}}; })},
        {"port 0 written empty", with([](Fields& f) { f[5].second.clear(); })},
        {"identity length missing", with([](Fields& f) { f.pop_back(); })},
        {"unknown field at the end", with([](Fields& f) { f.push_back({22, {1}}); })},
        {"pair of 7 bytes", with([](Fields& f) { f.push_back({21, Bytes(7, 1)}); })},
        {"something after the pair", with([](Fields& f) {
             f.push_back({21, Bytes(8, 1)});
             f.push_back({21, Bytes(8, 1)});
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = parse_setup_request(message_of(c.fields), iv);
        EXPECT_FALSE(parsed.request);
        EXPECT_FALSE(parsed.identity_refused);
        EXPECT_FALSE(parsed.error.empty());
    }

    // A field that runs past the end of the message.
    auto truncated = message_of(good);
    truncated[1] = static_cast<std::uint8_t>(truncated[1] - 1);
    truncated.pop_back();
    EXPECT_FALSE(parse_setup_request(truncated, iv).request);
}

}  // namespace
}  // namespace relay_standin
