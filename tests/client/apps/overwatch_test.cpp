// The voice-chat handler: reading SIP and SDP, following calls through the
// packet hooks, pinning to one destination-server group, and the factory
// that picks the handler by AppID.

#include <gtest/gtest.h>

#include <QPointer>

#include <typeinfo>

#include "client/apps/app_factory.h"
#include "client/apps/overwatch.h"
#include "client/apps/sdp.h"
#include "client/apps/sip_message.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/apps/test_datacenters.h"

using namespace corvane;

using namespace apps_test;

namespace {

// Folds the result of parsing into one string, so a table can check kind and value together. A
// message with neither a method nor a status becomes "not SIP".
std::string describe(const SipMessage& m) {
    if (m.method) return "request " + std::string(m.method_token);
    if (m.status) return "status " + std::to_string(*m.status);
    return "not SIP";
}

TEST(SipMessage, RequestsAndResponsesAreTold) {
    struct Case {
        const char* payload;
        const char* expected;
    };
    // The status has to fit 16 bits: 65535 is read, 65536 is refused. Two blanks after "SIP/2.0"
    // leave an empty token, which is no status either. Methods are matched by case and against a
    // known set, so "invite" and "HELLO" both fail.
    const Case cases[] = {
        {"INVITE sip:bob@example.org SIP/2.0\r\nCall-ID: a\r\n\r\n", "request INVITE"},
        {"UPDATE sip:x SIP/2.0", "request UPDATE"},
        {"BYE\r\nx sip:a SIP/2.0", "request BYE"},  // the spaces are searched past the first line
        {"INVITE sip:bob@example.org", "not SIP"},
        {"INVITE tel:123 SIP/2.0", "not SIP"},
        {"INVITE sip:a HTTP/1.1", "not SIP"},
        {"invite sip:a SIP/2.0", "not SIP"},
        {"HELLO sip:a SIP/2.0", "not SIP"},
        {"SIP/2.0 200 OK\r\n", "status 200"},
        {"SIP/2.0 180\r\nCall-ID: a", "status 180"},
        {"SIP/2.0 65535 Big", "status 65535"},
        {"SIP/2.0 65536 Too big", "not SIP"},
        {"SIP/2.0 99999999999999999999 Too big", "not SIP"},
        {"SIP/2.0 2x0 Odd", "not SIP"},
        {"SIP/2.0  200 Empty token", "not SIP"},
        {"SIP/2.0", "not SIP"},
        {"", "not SIP"},
        {"\x16\x03\x01 binary", "not SIP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(SipMessage(c.payload)), c.expected) << c.payload;
    }
}

TEST(SipMessage, CallIdHeaderLookup) {
    struct Case {
        const char* payload;
        const char* call_id;
    };
    // An empty result stands both for a missing header and for one without a value. The name has
    // to match exactly, by case and without the short form "i". The value starts after the first
    // colon, so "one:two" stays whole. The first line, the body and a last line without a line
    // break are not searched.
    const Case cases[] = {
        {"INVITE sip:a SIP/2.0\r\nCall-ID: abc\r\n\r\n", "abc"},
        {"INVITE sip:a SIP/2.0\r\nCall-ID :  abc  \r\n\r\n", "abc"},
        {"INVITE sip:a SIP/2.0\r\ncall-id: abc\r\n\r\n", ""},
        {"INVITE sip:a SIP/2.0\r\ni: abc\r\n\r\n", ""},
        {"INVITE sip:a SIP/2.0\r\nCall-IDs: abc\r\n\r\n", ""},
        {"INVITE sip:a SIP/2.0\r\nCall-ID\r\nCall-ID: late\r\n\r\n", ""},  // first match wins, no value
        {"INVITE sip:a SIP/2.0\r\nVia: x\r\nCall-ID: one:two\r\nCall-ID: b\r\n\r\n", "one:two"},
        {"Call-ID: first-line SIP/2.0\r\nVia: x\r\n\r\n", ""},
        {"INVITE sip:a SIP/2.0\r\nVia: x\r\n\r\nCall-ID: body\r\n", ""},
        {"INVITE sip:a SIP/2.0\r\nCall-ID: unterminated", ""},
        {"INVITE sip:a SIP/2.0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SipMessage(c.payload).header("Call-ID"), c.call_id) << c.payload;
    }
    // Without a line break the whole payload is the first line; the body starts after the blank
    // line.
    EXPECT_EQ(SipMessage("SIP/2.0 200 OK").first_line(), "SIP/2.0 200 OK");
    EXPECT_EQ(SipMessage("SIP/2.0 200 OK\r\nA: b").first_line(), "SIP/2.0 200 OK");
    EXPECT_EQ(SipMessage("SIP/2.0 200 OK\r\nA: b\r\n\r\nv=0").body(), "v=0");
}

TEST(Sdp, LinesAndFields) {
    const std::string_view body = "v=0\r\nc=IN IP4 203.0.113.7  \r\nm=audio 49170 RTP/AVP 0\r\nc=IN IP4 1.1.1.1";
    EXPECT_EQ(sdp_line(body, 'c'), "IN IP4 203.0.113.7");
    EXPECT_EQ(sdp_line(body, 'm'), "audio 49170 RTP/AVP 0");
    EXPECT_EQ(sdp_line(body, 'x'), "");
    EXPECT_EQ(sdp_line("c=", 'c'), "");
    EXPECT_EQ(sdp_line("c=   \r\n", 'c'), "");
}

// A line too short for a type and its "=" throws even when another type comes before it. Overwatch
// turns this into a log line, as the "c\r\n" case of SdpThatCannotBeUsedRegistersNothing shows.
TEST(Sdp, OneByteLineIsAnError) {
    EXPECT_THROW(sdp_line("v=0\r\nc\r\n", 'c'), std::out_of_range);
}

TEST(Sdp, ConnectionAndMediaErrors) {
    // Takes either parser and returns the text of what it threw. A call that does not throw gives
    // "ok", so a missing error shows up as a mismatch.
    const auto error_of = [](auto parse, std::string_view value) -> std::string {
        try {
            parse(value);
            return "ok";
        } catch (const std::exception& e) {
            return e.what();
        }
    };
    EXPECT_EQ(error_of(parse_sdp_connection, ""), "No net type found");
    EXPECT_EQ(error_of(parse_sdp_connection, "IN"), "No address type found");
    EXPECT_EQ(error_of(parse_sdp_connection, "IN IP4"), "No connection address found");
    const auto c = parse_sdp_connection("IN IP4 224.2.1.1/127");
    EXPECT_EQ(c.net_type, "IN");
    EXPECT_EQ(c.address_type, "IP4");
    // The suffix stays in the address here; the handler meets it later, when it converts the text
    // to an IPv4 address.
    EXPECT_EQ(c.address, "224.2.1.1/127");
    EXPECT_EQ(error_of(parse_sdp_media, ""), "No media description found");
    EXPECT_EQ(error_of(parse_sdp_media, "audio"), "No port found");
    // The port comes back as the raw token, count included; parse_sdp_port() turns it into a
    // number.
    EXPECT_EQ(parse_sdp_media("audio 49170/2 RTP/AVP"), "49170/2");
}

// A port from a remote peer's answer: digits only, within 16 bits; no sign,
// no wrap, no overflow on the way (the old reader overflowed a signed value).
TEST(Sdp, PortTokens) {
    // "<port>/<count>" (RFC 4566) names its first port.
    const std::pair<const char*, int> good[] = {{"0", 0},           {"49170", 49170}, {"65535", 65535},
                                                {"00080", 80},      {"49170/2", 49170}, {"5004/1", 5004}};
    // Leading zeros are accepted, so "00080" is 80.
    for (const auto& [token, port] : good) {
        EXPECT_EQ(parse_sdp_port(token), port) << token;
    }
    // Blanks are not trimmed, and a count after the slash has to be a positive number: "49170/2"
    // is good, while "49170/0" and "49170/" are not.
    for (const char* token : {"", "65536", "-1", "+5", "-65535", "4294967296", "99999999999999999999999",
                              " 5", "5 ", "0x10", "x1", "49170/", "49170/0", "49170/x", "49170/2/3", "/2",
                              "65536/2", "49170/-1"}) {
        EXPECT_THROW(parse_sdp_port(token), std::invalid_argument) << token;
    }
    // The message quotes just the first 16 characters of the token, which bounds what a remote
    // peer can put into the log this way. FAIL() catches the case where nothing is thrown.
    try {
        parse_sdp_port("123456789012345678901234567890");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Bad media port: \"1234567890123456\"");
    }
}

// Three destination-server groups with the indices 0 (euw), 1 (use) and 2 (asia). The proxify rule
// between them takes no index, so index 1 is "use" and index 3 does not exist.
constexpr const char* kRules =
    "forceregion udp { name: eu west; alias: euw; remote_ip: 192.0.2.0/24; }\n"
    "proxify udp { file: game.exe; }\n"
    "forceregion udp { name: us east; alias: use; remote_ip: 198.51.100.0/24; }\n"
    "forceregion udp { name: asia; alias: asia; remote_ip: 203.0.113.0/25, 2001:db8::/32; }\n";

std::string invite(const std::string& call_id) {
    return "INVITE sip:channel@voice.example SIP/2.0\r\nVia: SIP/2.0/UDP 10.0.0.2\r\nCall-ID: " + call_id +
           "\r\nCSeq: 1 INVITE\r\n\r\n";
}

std::string request(const std::string& method, const std::string& call_id) {
    return method + " sip:channel@voice.example SIP/2.0\r\nCall-ID: " + call_id + "\r\n\r\n";
}

// The SDP follows the blank line that ends the headers; by default the body is empty.
std::string response(int code, const std::string& call_id, const std::string& sdp = "") {
    return "SIP/2.0 " + std::to_string(code) + " Reason\r\nCall-ID: " + call_id + "\r\nContent-Type: application/sdp\r\n\r\n" +
           sdp;
}

class OverwatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = LogCapture::install();
        app = std::make_unique<Overwatch>(AppBuilder(33, "Overwatch").fs({7}).rules(kRules).build(),
                                          make_datacenters({}), nullptr);
    }
    void TearDown() override { Log::reset_for_tests(); }

    // Sets the flag the way a stored property would, without choosing a group. The flag alone is
    // enough for the hooks to follow calls, so the packet tests need no blocked addresses.
    void pin() { emit app->new_property_from_disk_created("use_specific_ds", QVariant(1)); }

    // 17 is the IP protocol number of UDP. The remote address and port are the peer's in both
    // directions, so inbound packets use the same flow as outbound ones.
    static ProxyConn flow(const char* remote, std::uint16_t port) {
        return ProxyConn(17, 50000, port, boost::asio::ip::make_address("10.0.0.2"),
                         boost::asio::ip::make_address(remote));
    }
    // A view that owns nothing: the text has to live until the hook returns. A temporary string
    // passed to out() or in() does, since it lasts to the end of the full expression.
    static std::span<const std::uint8_t> bytes(const std::string& text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }
    // Empty means that the handler leaves the packet to others. Outbound SIP is followed on the
    // default port 6250 but not, for example, on 5060.
    std::optional<UdpPacketVerdict> out(const std::string& payload, std::uint16_t port = 6250,
                                        const char* remote = "198.51.100.9") {
        return app->filter_outbound(flow(remote, port), bytes(payload));
    }
    std::optional<UdpPacketVerdict> in(const std::string& payload, std::uint16_t port = 6250,
                                       const char* remote = "198.51.100.9") {
        return app->filter_inbound(flow(remote, port), bytes(payload));
    }
    // at() throws for an unknown call, so asking for the state also checks that the session
    // exists.
    Overwatch::VoiceChatSession::State state(const std::string& call_id) {
        return app->voice_calls().at(call_id).state;
    }

    // Members are destroyed in reverse order, so the app goes first and the host is still there
    // while it does. Keep the host above the app.
    FakeHost host;
    std::shared_ptr<LogCapture> log;
    std::unique_ptr<Overwatch> app;
};

using State = Overwatch::VoiceChatSession::State;
// Comparing an optional with this value is true only when the optional holds a verdict, so
// EXPECT_EQ against it also rules out an empty answer.
constexpr auto kPass = UdpPacketVerdict::pass;

TEST_F(OverwatchTest, WithoutThePinNothingIsAnswered) {
    // The same INVITE would open a call once the flag is set; here it has to leave no trace in
    // voice_calls().
    for (const auto& payload : {invite("a"), response(200, "a"), std::string("\x80\x00 rtp")}) {
        EXPECT_FALSE(out(payload).has_value());
        EXPECT_FALSE(in(payload).has_value());
    }
    EXPECT_TRUE(app->voice_calls().empty());
}

TEST_F(OverwatchTest, OutboundRequestsOpenAndCloseCalls) {
    pin();
    // Three packets the handler stays out of: SIP to another port, a payload that is no SIP, and
    // SIP to an IPv6 peer. None of them may open "c1", or the INVITE further down would be logged
    // as a duplicate.
    EXPECT_FALSE(out(invite("c1"), 5060).has_value());
    EXPECT_TRUE(app->voice_calls().empty());
    EXPECT_FALSE(out("not sip at all").has_value());
    EXPECT_FALSE(out(invite("c1"), 6250, "2001:db8::1").has_value());

    EXPECT_EQ(out(invite("c1")), kPass);
    EXPECT_EQ(state("c1"), State::inviting);
    EXPECT_TRUE(log->contains("4:[Overwatch] Outbound SIP-message: INVITE sip:channel@voice.example SIP/2.0"));
    EXPECT_TRUE(log->contains("4:[Overwatch] [Call #c1] INVITE: Connection setup initiated"));
    // A repeated INVITE still passes but keeps the existing session, so a retransmission cannot
    // reset the call.
    EXPECT_EQ(out(invite("c1")), kPass);
    EXPECT_TRUE(log->contains("2:[Overwatch] [Call #c1] INVITE: Duplicate, ignore"));
    EXPECT_EQ(state("c1"), State::inviting);

    // An ACK, a response and a request without Call-ID all pass without changing the session: on
    // this port recognised SIP gets through even when the handler has no use for it.
    EXPECT_EQ(out(request("ACK", "c1")), kPass);
    EXPECT_EQ(state("c1"), State::inviting);
    EXPECT_EQ(out(response(200, "c1")), kPass);
    EXPECT_TRUE(log->contains("4:[Overwatch] Not a SIP-request, ignore"));
    EXPECT_EQ(out("OPTIONS sip:a SIP/2.0\r\nVia: x\r\n\r\n"), kPass);
    EXPECT_TRUE(log->contains("1:[Overwatch] No Call-ID found in the SIP-message"));

    EXPECT_EQ(out(request("BYE", "c9")), kPass);
    EXPECT_TRUE(log->contains("2:[Overwatch] [Call #c9] BYE: No associated session found"));
    // BYE only marks the call as closing. The session is removed when the peer answers 200, so the
    // effect of a 200 depends on the state: it establishes an inviting call and ends a closing
    // one.
    EXPECT_EQ(out(request("BYE", "c1")), kPass);
    EXPECT_EQ(state("c1"), State::closing);
    EXPECT_EQ(in(response(200, "c1")), kPass);
    EXPECT_TRUE(log->contains("4:[Overwatch] [Call #c1] 200 OK: BYE is accepted by the remote peer"));
    EXPECT_TRUE(app->voice_calls().empty());
}

TEST_F(OverwatchTest, AcceptedInviteLetsItsRtpEndpointPassBothWays) {
    pin();
    const std::string sdp = "v=0\r\no=- 1 1 IN IP4 10.0.0.2\r\nc=IN IP4 203.0.113.7\r\nm=audio 49170 RTP/AVP 0\r\n";
    // An answer without a preceding outbound INVITE gets no verdict and registers no endpoint. An
    // outbound BYE for an unknown call, in contrast, passes.
    EXPECT_FALSE(in(response(200, "c1", sdp)).has_value());
    EXPECT_TRUE(log->contains("2:[Overwatch] [Call #c1] No associated voice chat session found for inbound message"));

    out(invite("c1"));
    // The INVITE alone does not open the media path; the endpoint becomes known with the answer.
    EXPECT_FALSE(out("\x80\x00 rtp", 49170, "203.0.113.7").has_value());
    EXPECT_EQ(in(response(200, "c1", sdp), 7000), kPass);  // any remote port for inbound SIP
    EXPECT_EQ(state("c1"), State::established);
    EXPECT_TRUE(log->contains("4:[Overwatch] Registered RTP-session with 203.0.113.7:49170"));

    EXPECT_EQ(out("\x80\x00 rtp", 49170, "203.0.113.7"), kPass);
    EXPECT_EQ(in("\x80\x00 rtp", 49170, "203.0.113.7"), kPass);
    // A line for every voice packet: the packet trace's alone (ctest runs
    // this test with CORVANE_TRACE_PACKETS=1 too).
    const bool trace = Log::packet_trace_enabled();
    EXPECT_EQ(log->contains("4:[Overwatch] Outbound UDP-packet to 203.0.113.7:49170 belongs to RTP-session"), trace);
    EXPECT_EQ(log->contains("4:[Overwatch] Inbound UDP-packet to 203.0.113.7:49170 belongs to RTP-session"), trace);
    // Address and port both have to match: 49171 on the same peer is not part of the call.
    EXPECT_FALSE(out("\x80\x00 rtp", 49171, "203.0.113.7").has_value());

    EXPECT_EQ(out(invite("c1")), kPass);  // duplicate also once established
    EXPECT_EQ(state("c1"), State::established);

    EXPECT_EQ(in(request("NOTIFY", "c1")), kPass);
    EXPECT_TRUE(log->contains("4:[Overwatch] Not a SIP-response, ignore"));
}

TEST_F(OverwatchTest, SdpThatCannotBeUsedRegistersNothing) {
    pin();
    struct Case {
        std::string sdp;
        std::string logged;
        bool has_address;
    };
    // The connection line is handled before the media line. A bad c= line therefore leaves no
    // address, while a good one is kept even if the m= line then fails.
    const Case cases[] = {
        {"c=IN IP6 2001:db8::1\r\nm=audio 1 RTP/AVP 0", "0:[Overwatch] Unsupported address type: IP6", false},
        {"c=ATM NSAP x\r\nm=audio 1 RTP/AVP 0", "0:[Overwatch] Unsupported network type: ATM", false},
        {"m=audio 1 RTP/AVP 0", "0:Error: No net type found", false},
        {"c=IN\r\n", "0:Error: No address type found", false},
        {"c\r\n", "0:Error: SDP line too short", false},
        {"c=IN IP4 198.51.100.1\r\n", "0:Error: No media description found", true},
        {"c=IN IP4 198.51.100.1\r\nm=audio", "0:Error: No port found", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case needs a Call-ID of its own, since an INVITE for a known call would be ignored
        // as a duplicate.
        const std::string call = "s" + std::to_string(n++);
        out(invite(call));
        // Cleared after the INVITE, so that the check below sees the errors of the answer alone,
        // and exactly one of them.
        log->clear();
        EXPECT_EQ(in(response(200, call, c.sdp)), kPass) << c.sdp;
        EXPECT_EQ(log->lines_up_to(Log::Error), std::vector<std::string>{c.logged}) << c.sdp;
        const auto& record = app->voice_calls().at(call);
        // The 200 establishes the call even though its SDP is of no use; just the endpoint stays
        // incomplete.
        EXPECT_EQ(record.state, State::established);
        EXPECT_EQ(record.media_address.has_value(), c.has_address) << c.sdp;
        EXPECT_FALSE(record.media_port.has_value());
    }
}

TEST_F(OverwatchTest, MalformedMediaPortIsLoggedAndNotThrown) {
    pin();
    // A port that is present but malformed ends in an empty verdict, whereas a missing one, as in
    // "m=audio", still passes. The empty string here leaves two blanks in a row, so the port token
    // is empty rather than missing.
    for (const char* port : {"49170/0", "", "70000", "x1", "-1", "+5", "99999999999999999999"}) {
        const std::string call = std::string("p") + port;
        out(invite(call));
        log->clear();
        const std::string sdp = std::string("c=IN IP4 203.0.113.7/127\r\nm=audio ") + port + " RTP/AVP 0\r\n";
        std::optional<UdpPacketVerdict> verdict;
        EXPECT_NO_THROW(verdict = in(response(200, call, sdp)));
        EXPECT_FALSE(verdict.has_value()) << port;
        ASSERT_EQ(log->lines_up_to(Log::Error).size(), 1u) << port;
        // rfind() with position 0 looks at the start of the line only, which makes this a test of
        // the prefix; the rest of the text is left open.
        EXPECT_EQ(log->lines_up_to(Log::Error)[0].rfind("0:[Overwatch] Cannot process inbound UDP-packet: ", 0), 0u);
        const auto& record = app->voice_calls().at(call);
        EXPECT_EQ(record.state, State::established);
        // The optional holds a value, and that value is 0; it is not empty. Code that reads the
        // address has to tell the two apart.
        EXPECT_EQ(record.media_address, 0u);  // "203.0.113.7/127" is no address
        EXPECT_FALSE(record.media_port.has_value());
    }
    // The highest port is a port.
    out(invite("top"));
    in(response(200, "top", "c=IN IP4 203.0.113.8\r\nm=audio 65535 RTP/AVP 0"));
    EXPECT_EQ(app->voice_calls().at("top").media_port, 65535);
    // A port with its count of ports (RFC 4566): the first one is the call's.
    out(invite("pair"));
    in(response(200, "pair", "c=IN IP4 203.0.113.9\r\nm=audio 49170/2 RTP/AVP 0"));
    EXPECT_EQ(app->voice_calls().at("pair").media_port, 49170);
    EXPECT_EQ(out("\x80\x00 rtp", 49170, "203.0.113.9"), kPass);
}

TEST_F(OverwatchTest, ErrorAnswersCloseOrKeepTheCall) {
    pin();
    struct Case {
        int code;
        bool kept;
    };
    // Codes from 400 to 699 remove the call, with 403 as the exception. 180, 202, 302 and 700 lie
    // outside that range and keep it, which also fixes the upper bound.
    const Case cases[] = {{403, true}, {486, false}, {400, false}, {699, false}, {180, true},
                          {302, true}, {202, true}, {700, true}};
    for (const auto& c : cases) {
        const std::string call = "e" + std::to_string(c.code);
        out(invite(call));
        EXPECT_EQ(in(response(c.code, call)), kPass);
        EXPECT_EQ(app->voice_calls().count(call), c.kept ? 1u : 0u) << c.code;
    }
    EXPECT_TRUE(log->contains("4:[Overwatch] [Call #e403] Ignore error 403 (access token already used)"));
    EXPECT_TRUE(log->contains("2:[Overwatch] [Call #e486] Close due to bad response code (486)"));
    // A provisional answer leaves the call waiting for its 200.
    EXPECT_EQ(state("e180"), State::inviting);
}

TEST_F(OverwatchTest, FollowedCallsStayBounded) {
    pin();
    out(invite("keep"));
    in(response(200, "keep", "c=IN IP4 203.0.113.7\r\nm=audio 4000 RTP/AVP 0"));
    // Opens three times as many calls as may be kept, so the limit forces evictions. The oldest by
    // last use goes first: "keep" was opened before all others but survives because its media
    // refreshes it in each round, while "call-0" is dropped.
    for (int i = 0; i < 3 * static_cast<int>(Overwatch::kMaxCalls); ++i) {
        out(invite("call-" + std::to_string(i)));
        // The call in use stays recent through its media.
        EXPECT_EQ(out("rtp", 4000, "203.0.113.7"), kPass);
    }
    EXPECT_EQ(app->voice_calls().size(), Overwatch::kMaxCalls);
    EXPECT_EQ(app->voice_calls().count("keep"), 1u);
    EXPECT_EQ(app->voice_calls().count("call-" + std::to_string(3 * Overwatch::kMaxCalls - 1)), 1u);
    EXPECT_EQ(app->voice_calls().count("call-0"), 0u);
    // The counter belongs to the class, not to this app, so it shows that evicted sessions are
    // really destroyed and not merely taken out of the map. It assumes that no other sessions are
    // alive at this point.
    EXPECT_EQ(Overwatch::VoiceChatSession::live_count(), Overwatch::kMaxCalls);
}

TEST_F(OverwatchTest, ChoosingAServerBlocksTheOtherGroups) {
    const auto address = [](const char* text) { return boost::asio::ip::make_address(text); };
    EXPECT_FALSE(app->owns_endpoint(address("192.0.2.1"), 17));

    EXPECT_TRUE(app->select_destination_server(1));
    EXPECT_TRUE(app->uses_specific_ds());
    EXPECT_EQ(app->specific_ds_alias(), "use");
    EXPECT_TRUE(app->owns_endpoint(address("192.0.2.1"), 17));
    EXPECT_TRUE(app->owns_endpoint(address("203.0.113.100"), 17));
    EXPECT_TRUE(app->owns_endpoint(address("2001:db8::5"), 17));
    EXPECT_FALSE(app->owns_endpoint(address("203.0.113.200"), 17));
    EXPECT_FALSE(app->owns_endpoint(address("198.51.100.1"), 17));
    EXPECT_FALSE(app->owns_endpoint(address("192.0.2.1"), 6));

    // One index past the end and one below zero. A refused choice is logged and leaves the earlier
    // one fully in force.
    for (int bad : {3, -1}) {
        EXPECT_FALSE(app->select_destination_server(bad));
        EXPECT_TRUE(log->contains("0:No destination server at index " + std::to_string(bad) + " for application 33"));
    }
    EXPECT_EQ(app->specific_ds_alias(), "use");
    EXPECT_TRUE(app->owns_endpoint(address("192.0.2.1"), 17));

    // A new choice replaces the claimed ranges instead of adding to them: euw becomes free and use
    // is claimed.
    EXPECT_TRUE(app->select_destination_server(0));
    EXPECT_FALSE(app->owns_endpoint(address("192.0.2.1"), 17));
    EXPECT_TRUE(app->owns_endpoint(address("198.51.100.1"), 17));

    app->reset();
    EXPECT_FALSE(app->uses_specific_ds());
    EXPECT_FALSE(app->owns_endpoint(address("198.51.100.1"), 17));
    // After a reset the alias falls back to that of the first group, not to an empty string.
    EXPECT_EQ(app->specific_ds_alias(), "euw");
}

TEST_F(OverwatchTest, StoredChoiceRestoresTheFlagAndAliasOnly) {
    emit app->new_property_from_disk_created("specific_ds_alias", QVariant("asia"));
    // The flag is accepted as the text "1" as well as the number that pin() sends; a property with
    // another name is ignored.
    emit app->new_property_from_disk_created("use_specific_ds", QVariant("1"));
    emit app->new_property_from_disk_created("something_else", QVariant(true));
    EXPECT_TRUE(app->uses_specific_ds());
    EXPECT_EQ(app->specific_ds_alias(), "asia");
    // Restoring does not build the claimed ranges. That takes a call of
    // select_destination_server(), so even with "asia" restored the euw address stays free.
    EXPECT_FALSE(app->owns_endpoint(boost::asio::ip::make_address("192.0.2.1"), 17));
}

TEST_F(OverwatchTest, AnAppWithoutDestinationServersRefusesEveryChoice) {
    // No rules and no catalogue: index 0 is out of range too and has to be refused like any other.
    Overwatch plain(AppBuilder(790).build(), nullptr, nullptr);
    EXPECT_FALSE(plain.select_destination_server(0));
    EXPECT_TRUE(log->contains("0:No destination server at index 0 for application 790"));
}

TEST(AppFactory, PicksTheClassByAppIdAndSurvivesBadRules) {
    auto log = LogCapture::install();
    QObject parent;
    AppFactory factory;
    const auto catalog = make_datacenters({});
    App* overwatch = factory.create(AppBuilder(33).build(), catalog, &parent);
    App* second = factory.create(AppBuilder(790).build(), catalog, &parent);
    App* third = factory.create(AppBuilder(1217).build(), catalog, &parent);
    App* plain = factory.create(AppBuilder(34).build(), catalog, &parent);
    // Has to be an ASSERT: typeid on a dereferenced null pointer throws std::bad_typeid.
    ASSERT_TRUE(overwatch && second && third && plain);
    EXPECT_EQ(typeid(*overwatch), typeid(Overwatch));
    EXPECT_EQ(typeid(*second), typeid(Overwatch2));
    // typeid compares the exact class, so an Overwatch in place of an Overwatch2 would fail here.
    // The dynamic_cast below adds that Overwatch2 derives from Overwatch.
    EXPECT_EQ(typeid(*third), typeid(Overwatch2));
    EXPECT_NE(dynamic_cast<Overwatch*>(third), nullptr);
    EXPECT_EQ(typeid(*plain), typeid(App));
    EXPECT_EQ(overwatch->parent(), &parent);

    // A failed creation returns null, logs one error and must not leave a half-built child behind.
    // Ids 33 and 34 take this path once through the special class and once through the plain one.
    const auto children = parent.children().size();
    for (std::uint32_t id : {33u, 34u}) {
        EXPECT_EQ(factory.create(AppBuilder(id).rules("proxify via 2 quic {}").build(), catalog, &parent), nullptr);
    }
    EXPECT_EQ(parent.children().size(), children);
    const auto errors = log->lines_up_to(Log::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("0:[AppFactory] finished with exception: ", 0), 0u);

    // QPointer turns null when its object is destroyed. Moving the app to a short-lived owner
    // shows that the parent decides its lifetime; the first parent no longer lists it and will not
    // delete it again.
    QPointer<App> watched(plain);
    { QObject owner; plain->setParent(&owner); }
    EXPECT_TRUE(watched.isNull());
    Log::reset_for_tests();
}

}  // namespace
