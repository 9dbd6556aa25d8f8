/*
 * Checks the codec against a hand-written message and its damaged variants, then the server
 * through real UDP exchanges on loopback. The server tests encode a query, send it with ask() and
 * usually decode the reply, so they exercise both halves together. An empty result from ask()
 * stands for no answer within the timeout, which makes those cases depend on real time.
 */
#include "tests/standins/dns/dns_message.h"

#include <gtest/gtest.h>

#include "tests/standins/dns/dns_server.h"

using namespace dns_standin;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A response for example.com A 93.184.216.34 as resolvers send it, with the
// owner name as a pointer to the question.
const Bytes kKnownAnswer = {
    0x12, 0x34, 0x81, 0x80, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,  // header
    0x07, 'e',  'x',  'a',  'm',  'p',  'l',  'e',  0x03, 'c',  'o',  'm',  0x00,
    0x00, 0x01, 0x00, 0x01,                                                  // A IN
    0xC0, 0x0C, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x0E, 0x10, 0x00, 0x04,  // ptr, A, IN, 3600, 4
    93,   184,  216,  34,
};

TEST(DnsStandinMessage, KnownBytesBothWays) {
    // The record has no owner name; response_to() fills in "example.com", which is why it can
    // equal the decoded answer below.
    auto message = response_to(query(0x1234, "example.com"), {a("", "93.184.216.34", 3600)});
    EXPECT_EQ(encode(message), kKnownAnswer);
    const auto decoded = decode(kKnownAnswer);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->id, 0x1234);
    EXPECT_TRUE(decoded->response && decoded->recursion_desired && decoded->recursion_available);
    EXPECT_EQ(decoded->questions, message.questions);
    EXPECT_EQ(decoded->answers, message.answers);
}

TEST(DnsStandinMessage, RoundTripOfEverySection) {
    auto message = response_to(query(7, "www.example.org", kAaaa),
                               {cname("", "edge.example.net"), aaaa("edge.example.net", "2001:db8::5")}, kNoError);
    message.authority = {soa("example.net")};
    message.additional = {a("ns.example.net", "192.0.2.1")};
    const auto bytes = encode(message);
    const auto decoded = decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->answers, message.answers);
    EXPECT_EQ(decoded->authority, message.authority);
    EXPECT_EQ(decoded->additional, message.additional);
    // Record equality ignores the encode-only knobs, so comparing the bytes again also shows that
    // names were compressed the same way.
    EXPECT_EQ(encode(*decoded), bytes);
}

TEST(DnsStandinMessage, MalformedMessagesDoNotDecode) {
    Bytes loop = kKnownAnswer;
    // The answer starts at offset 29: 12 header bytes, 13 for the question's name and 4 for its
    // type and class.
    loop[29] = 0xC0;
    loop[30] = 29;  // the owner name points at itself
    Bytes long_rdata = kKnownAnswer;
    // Low byte of RDLENGTH, after the 2-byte pointer, type, class and TTL. It now claims five
    // bytes where only four remain.
    long_rdata[40] = 5;
    Bytes trailing = kKnownAnswer;
    trailing.push_back(0);
    // Eleven zero bytes are one short of a header, so reading the last count fails.
    for (const auto& bytes : {Bytes(kKnownAnswer.begin(), kKnownAnswer.end() - 1), loop, long_rdata, trailing,
                              Bytes{}, Bytes(11, 0)}) {
        EXPECT_FALSE(decode(bytes).has_value());
    }
}

TEST(DnsStandinServer, AnswersFromItsTableOverUdp) {
    DnsServer server;
    Entry entry;
    entry.answers = {a("", "192.0.2.7")};
    // Stored in mixed case and asked in lower case, to show that the lookup ignores case.
    server.set("Known.Example", kA, entry);
    const auto known = decode(ask(server.port(), encode(query(1, "known.example"))));
    ASSERT_TRUE(known);
    ASSERT_EQ(known->answers.size(), 1u);
    EXPECT_EQ(ipv4_text(known->answers[0].rdata), "192.0.2.7");
    const auto unknown = decode(ask(server.port(), encode(query(2, "unknown.example"))));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->rcode, kNxDomain);
    EXPECT_EQ(unknown->authority.size(), 1u);
    Entry cut = entry;
    // Twenty bytes end inside the question's name, which starts at 12 and takes 13. The reply can
    // no longer be decoded, so its size and TC bit are checked on the raw bytes.
    cut.truncate_to = 20;
    server.set("cut.example", 0, cut);
    const auto truncated = ask(server.port(), encode(query(3, "cut.example")));
    ASSERT_EQ(truncated.size(), 20u);
    EXPECT_TRUE(truncated[2] & 0x02);
    Entry silent;
    silent.silent = true;
    server.set("silent.example", 0, silent);
    EXPECT_TRUE(ask(server.port(), encode(query(4, "silent.example")), 200).empty());
    // The first query of a lossy entry goes unanswered, the next one not.
    Entry lossy = entry;
    lossy.lost = 1;
    server.set("lossy.example", kA, lossy);
    EXPECT_TRUE(ask(server.port(), encode(query(5, "lossy.example")), 200).empty());
    const auto again = decode(ask(server.port(), encode(query(6, "lossy.example"))));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, 6);
    EXPECT_EQ(again->answers.size(), 1u);
    // Lost and silent queries count too, since the server records a query before deciding whether
    // to reply.
    EXPECT_EQ(server.queries().size(), 6u);
}

TEST(DnsStandinServer, NamesAddressesAndTakesItsTime) {
    EXPECT_EQ(reverse_name("10.73.1.2"), "2.1.73.10.in-addr.arpa");
    // All 32 nibbles appear: the zeros that "::" leaves out must be written in full.
    EXPECT_EQ(reverse_name("fd00::1"),
              "1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.d.f.ip6.arpa");
    DnsServer server;
    server.set_name_of("10.73.1.2", "r2.chain.test");
    const auto named = decode(ask(server.port(), encode(query(5, "2.1.73.10.in-addr.arpa", kPtr))));
    ASSERT_TRUE(named);
    ASSERT_EQ(named->answers.size(), 1u);
    EXPECT_EQ(named->answers[0].type, kPtr);
    EXPECT_EQ(named->answers[0].target, "r2.chain.test");
    // Every answer waits; one entry waits longer still.
    server.set_latency(std::chrono::milliseconds(150));
    Entry slow;
    slow.answers = {a("", "192.0.2.9")};
    // Adds to the server's 150 ms, so the answer is due after 450 ms: too late for the 300 ms wait
    // below, in time for the 2000 ms one.
    slow.delay = std::chrono::milliseconds(300);
    server.set("slow.example", kA, slow);
    EXPECT_TRUE(ask(server.port(), encode(query(6, "2.1.73.10.in-addr.arpa", kPtr)), 50).empty());
    EXPECT_FALSE(ask(server.port(), encode(query(7, "2.1.73.10.in-addr.arpa", kPtr)), 2000).empty());
    EXPECT_TRUE(ask(server.port(), encode(query(8, "slow.example")), 300).empty());
    EXPECT_FALSE(ask(server.port(), encode(query(9, "slow.example")), 2000).empty());
}

}  // namespace
