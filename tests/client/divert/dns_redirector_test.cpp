#include "client/divert/dns_redirector.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/client/divert/divert_test_support.h"
#include "tests/standins/dns/dns_message.h"

using namespace corvane;
using namespace dns_standin;
using divert_test::LogRecorder;
using divert_test::make_app;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t ip(const char* text) {
    std::uint32_t address = 0;
    inet_pton(AF_INET, text, &address);
    return address;  // network byte order
}

Message answer(const std::string& name, std::uint16_t qtype, std::vector<Record> answers,
               std::uint8_t rcode = kNoError) {
    return response_to(query(0x4242, name, qtype), std::move(answers), rcode);
}

class DnsRedirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        game->enable();
        redirector.add_app_rules(game.get(), {{"game.example", ip("10.9.8.7")}, {"*.cdn.example", ip("10.1.1.1")}});
        other->enable();
        redirector.add_app_rules(other.get(), {{"shared.example", ip("10.0.0.1")}});
        idle_app_rules();
    }
    void idle_app_rules() { redirector.add_app_rules(idle.get(), {{"idle.example", ip("10.2.2.2")}}); }

    struct Outcome {
        std::optional<UdpPacketVerdict> verdict;
        Bytes message;      // the caller's buffer after the call
        Bytes replacement;
    };
    Outcome rewrite(Bytes message) {
        Outcome out;
        out.verdict = redirector.rewrite_answer(message.data(), message.size(), out.replacement, nullptr);
        out.message = std::move(message);
        return out;
    }

    std::unique_ptr<App> game = make_app(1, "Game");
    std::unique_ptr<App> other = make_app(2, "Other");
    std::unique_ptr<App> idle = make_app(3, "Idle");
    DnsRedirector redirector;
};

TEST_F(DnsRedirectorTest, LeavesUnqualifiedMessagesAlone) {
    auto as_query = encode(query(1, "game.example"));
    auto no_zero = Bytes(12, 0);
    no_zero[2] = 0x80;
    no_zero.insert(no_zero.end(), {3, 'a', 'b', 'c'});
    auto short_question = encode(answer("game.example", kA, {}));
    short_question.resize(short_question.size() - 1);  // QCLASS cut
    auto label_past_end = Bytes{0, 1, 0x80, 0, 0, 1, 0, 0, 0, 0, 0, 0, 9, 'a', 0, 0, 1, 0, 1};
    const struct {
        const char* what;
        Bytes message;
    } cases[] = {
        {"a query", as_query},
        {"header only", Bytes{0, 1, 0x81, 0x80, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"no zero byte after the header", no_zero},
        {"question cut", short_question},
        {"label running past the question", label_past_end},
        {"name not covered", encode(answer("elsewhere.example", kA, {a("", "1.2.3.4")}))},
        {"app disabled", encode(answer("idle.example", kA, {a("", "1.2.3.4")}))},
        {"bare wildcard base", encode(answer("cdn.example", kA, {a("", "1.2.3.4")}))},
    };
    for (const auto& c : cases) {
        const auto out = rewrite(c.message);
        EXPECT_FALSE(out.verdict.has_value()) << c.what;
        EXPECT_EQ(out.message, c.message) << c.what;
        EXPECT_TRUE(out.replacement.empty()) << c.what;
    }
}

TEST_F(DnsRedirectorTest, OverwritesEveryARecordAndNothingElse) {
    auto a1 = a("", "93.184.216.34", 77);
    a1.name = "game.example";
    const auto original = encode(answer("game.example", kA,
                                        {cname("game.example", "edge.example"), a("edge.example", "1.2.3.4", 60),
                                         a("edge.example", "5.6.7.8", 61), aaaa("edge.example", "2001:db8::1")}));
    auto out = rewrite(original);
    ASSERT_EQ(out.verdict, UdpPacketVerdict::modified);
    ASSERT_EQ(out.message.size(), original.size());
    const auto decoded = decode(out.message);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->answers.size(), 4u);
    EXPECT_EQ(decoded->answers[0].target, "edge.example");
    EXPECT_EQ(ipv4_text(decoded->answers[1].rdata), "10.9.8.7");
    EXPECT_EQ(decoded->answers[1].ttl, 60u);
    EXPECT_EQ(ipv4_text(decoded->answers[2].rdata), "10.9.8.7");
    EXPECT_EQ(decoded->answers[2].ttl, 61u);
    EXPECT_EQ(decoded->answers[3].rdata, aaaa("", "2001:db8::1").rdata);
    // Only the eight address bytes differ.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        differing += original[i] != out.message[i];
    }
    EXPECT_LE(differing, 8u);
}

TEST_F(DnsRedirectorTest, CopyModeLeavesTheInputByteIdentical) {
    const auto original = encode(answer("x.cdn.example", kA, {a("", "1.2.3.4"), a("", "5.6.7.8")}));
    Bytes input = original;
    Bytes replacement;
    std::uint8_t* copy = nullptr;
    ASSERT_EQ(redirector.rewrite_answer(input.data(), input.size(), replacement, &copy), UdpPacketVerdict::modified);
    EXPECT_EQ(input, original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, input.data());
    const auto decoded = decode(Bytes(copy, copy + input.size()));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(ipv4_text(decoded->answers[0].rdata), "10.1.1.1");
    EXPECT_EQ(ipv4_text(decoded->answers[1].rdata), "10.1.1.1");

    // The in-place result is the same bytes, in the caller's buffer.
    Bytes in_place = original;
    ASSERT_EQ(redirector.rewrite_answer(in_place.data(), in_place.size(), replacement, nullptr),
              UdpPacketVerdict::modified);
    EXPECT_EQ(in_place, Bytes(copy, copy + input.size()));
}

TEST_F(DnsRedirectorTest, FakeAnswerWhereNothingCanBeOverwritten) {
    auto with_authority = answer("game.example", kA, {});
    with_authority.authority.push_back(soa("example"));
    auto type65 = answer("game.example", 65, {});
    const struct {
        const char* what;
        Message message;
    } cases[] = {
        {"only a CNAME", answer("game.example", kA, {cname("", "edge.example")})},
        {"name error", answer("game.example", kA, {}, kNxDomain)},
        {"server failure", answer("game.example", kA, {}, kServFail)},
        {"empty with authority", with_authority},
        {"another query type", type65},
    };
    for (const auto& c : cases) {
        const auto out = rewrite(encode(c.message));
        ASSERT_EQ(out.verdict, UdpPacketVerdict::replaced) << c.what;
        EXPECT_EQ(out.message, encode(c.message)) << c.what;
        const auto decoded = decode(out.replacement);
        ASSERT_TRUE(decoded) << c.what;
        EXPECT_EQ(decoded->id, 0x4242);
        EXPECT_TRUE(decoded->response);
        EXPECT_TRUE(decoded->recursion_available) << c.what;  // high bits of byte 3 kept
        EXPECT_EQ(decoded->rcode, kNoError) << c.what;
        EXPECT_EQ(decoded->questions, c.message.questions) << c.what;
        ASSERT_EQ(decoded->answers.size(), 1u) << c.what;
        EXPECT_TRUE(decoded->authority.empty() && decoded->additional.empty()) << c.what;
        const auto& record = decoded->answers[0];
        EXPECT_EQ(record.name, "game.example");
        EXPECT_EQ(record.type, kA);
        EXPECT_EQ(record.klass, kIn);
        EXPECT_EQ(record.ttl, 900u);
        EXPECT_EQ(ipv4_text(record.rdata), "10.9.8.7");
    }
}

TEST_F(DnsRedirectorTest, AaaaQuestionGetsNoSuchName) {
    auto message = answer("game.example", kAaaa, {aaaa("", "2001:db8::1")});
    message.authoritative = true;
    const auto out = rewrite(encode(message));
    ASSERT_EQ(out.verdict, UdpPacketVerdict::replaced);
    const auto decoded = decode(out.replacement);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rcode, kNxDomain);
    EXPECT_TRUE(decoded->answers.empty() && decoded->authority.empty() && decoded->additional.empty());
    EXPECT_EQ(decoded->questions, message.questions);
    EXPECT_EQ(out.replacement[2], encode(message)[2]);  // byte 2 kept whole
    EXPECT_TRUE(decoded->recursion_available);
}

TEST_F(DnsRedirectorTest, OddRecordsAreSkippedOrStopTheWalk) {
    auto long_a = a("", "1.2.3.4");
    long_a.rdata.push_back(9);  // RDLENGTH 5
    auto chaos = a("", "1.2.3.4");
    chaos.klass = kCh;
    // Only odd records: nothing to overwrite, no CNAME.
    for (const auto& only : {long_a, chaos}) {
        const auto out = rewrite(encode(answer("game.example", kA, {only})));
        EXPECT_FALSE(out.verdict.has_value());
    }
    // An odd record before a good one does not hide it.
    const auto mixed = rewrite(encode(answer("game.example", kA, {long_a, chaos, a("", "5.6.7.8")})));
    ASSERT_EQ(mixed.verdict, UdpPacketVerdict::modified);
    const auto decoded = decode(mixed.message);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(ipv4_text(decoded->answers[2].rdata), "10.9.8.7");
    EXPECT_EQ(decoded->answers[1].rdata, chaos.rdata);
}

// A last record running past the end must leave the message as it came,
// also in place: the earlier A records are checked, not half-written.
TEST_F(DnsRedirectorTest, RecordPastTheEndChangesNothingInPlace) {
    auto overlong = a("", "9.9.9.9");
    overlong.rdlength = 40;
    const auto original = encode(answer("game.example", kA, {a("", "1.2.3.4"), a("", "5.6.7.8"), overlong}));
    auto out = rewrite(original);
    EXPECT_FALSE(out.verdict.has_value());
    EXPECT_EQ(out.message, original);

    auto cut = encode(answer("game.example", kA, {a("", "1.2.3.4"), a("", "5.6.7.8")}));
    cut.resize(cut.size() - 2);
    const auto truncated = rewrite(cut);
    EXPECT_FALSE(truncated.verdict.has_value());
    EXPECT_EQ(truncated.message, cut);
}

TEST_F(DnsRedirectorTest, LongNamesAndSharedTemplates) {
    redirector.add_app_rules(game.get(), {{"a.b.c.d.e.f.g.h", ip("10.7.7.7")}});
    const auto out = rewrite(encode(answer("a.b.c.d.e.f.g.h", kA, {a("", "1.2.3.4")})));
    ASSERT_EQ(out.verdict, UdpPacketVerdict::modified);
    EXPECT_EQ(ipv4_text(decode(out.message)->answers[0].rdata), "10.7.7.7");

    // The app added last owns the template: its state and its address count.
    redirector.add_app_rules(idle.get(), {{"shared.example", ip("10.3.3.3")}});
    const auto shared = encode(answer("shared.example", kA, {a("", "1.2.3.4")}));
    EXPECT_FALSE(rewrite(shared).verdict.has_value());
    idle->enable();
    const auto now_enabled = rewrite(shared);
    ASSERT_EQ(now_enabled.verdict, UdpPacketVerdict::modified);
    EXPECT_EQ(ipv4_text(decode(now_enabled.message)->answers[0].rdata), "10.3.3.3");

    game->disable();
    EXPECT_FALSE(rewrite(encode(answer("game.example", kA, {a("", "1.2.3.4")}))).verdict.has_value());

    redirector.clear();
    EXPECT_FALSE(rewrite(shared).verdict.has_value());
}

TEST_F(DnsRedirectorTest, LogLines) {
    auto& log = LogRecorder::fresh();
    rewrite(encode(answer("game.example", kA, {a("", "1.2.3.4")})));
    rewrite(encode(answer("game.example", kA, {})));
    rewrite(encode(answer("game.example", kAaaa, {})));
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Overwrite address in DNS-answer for game.example: 1.2.3.4 -> 10.9.8.7");
    EXPECT_EQ(lines[1].text, "Created fake DNS-answer instead of non-existing: game.example -> 10.9.8.7");
    EXPECT_EQ(lines[2].text, "Create fake DNS-answer \"No such name\" for IPv6 for \"game.example\"");
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, Log::Debug);
    }
    redirector.add_app_rules(nullptr, {{"x.example", 1}});  // nothing to add
    redirector.add_app_rules(game.get(), {{"a.*.b", 1}});
    EXPECT_EQ(log.take().size(), 1u);
}

}  // namespace
