// The update-check exports: the address on the fastest endpoint, fetched
// here in the host's place, and the decoding of the reply.

#include <gtest/gtest.h>

#include <regex>

#include "libcorvane/api/update_check.h"
#include "tests/libcorvane/webservice/standin_environment.h"
#include "tests/standins/webservice/https_test_client.h"

namespace libcorvane {
namespace {

using namespace test_support;
using std::chrono::milliseconds;

struct Offer {
    int calls = 0;
    std::string url;
    std::string authorization;
};

void note_offer(const char* url, const char* authorization, void* user) {
    auto* offer = static_cast<Offer*>(user);
    ++offer->calls;
    offer->url = url;
    offer->authorization = authorization;
}

struct Parsed {
    int calls = 0;
    std::string version;
    std::string url;
};

void note_parsed(const char* version, const char* url, void* user) {
    auto* parsed = static_cast<Parsed*>(user);
    ++parsed->calls;
    parsed->version = version;
    parsed->url = url;
}

TEST(UpdateCheck, AsksTheFastestEndpointAndDecodesItsReply) {
    LogCapture log;
    StandinEnvironment env({milliseconds(150), milliseconds(0), milliseconds(80)});
    env.service->set_update_reply("5.17.0", "https://downloads.example.test/corvane-5.17.0.exe");

    // The version is the host's text; it must not change the query around it.
    const std::string version = "5.16.0 beta+1&os=android";
    Offer offer;
    ASSERT_EQ(corvane_enumerate_update_servers(1, version.c_str(), &note_offer, &offer), kSuccess);
    ASSERT_EQ(offer.calls, 1);
    const std::regex form(R"(https://localhost:(\d+)/check_update\?os=windows&version=([^&]*)&nocache=(-?\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(offer.url, m, form)) << offer.url;
    EXPECT_EQ(std::stoi(m[1]), env.endpoints[1]->port());
    EXPECT_EQ(m[2], "5.16.0%20beta%2B1%26os%3Dandroid");
    EXPECT_EQ(offer.authorization, env.service->protocol().update_authorization);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(offer.authorization), std::string::npos) << line;
    }

    const auto reply = corvane::standins::https_get(offer.url, {{"Authorization", offer.authorization}},
                                                    env.ca.certificate_file());
    ASSERT_EQ(reply.status, 200u);
    const auto checks = env.service->requests_to("/check_update");
    ASSERT_EQ(checks.size(), 1u);
    const auto query = corvane::standins::query_of(checks[0].target);
    EXPECT_EQ(query.at("os"), "windows");
    EXPECT_EQ(query.at("version"), version);
    EXPECT_TRUE(env.service->violations().empty());

    Parsed parsed;
    ASSERT_EQ(corvane_parse_update_response(reply.body.data(), reply.body.size(), &note_parsed, &parsed), kSuccess);
    EXPECT_EQ(parsed.calls, 1);
    EXPECT_EQ(parsed.version, "5.17.0");
    EXPECT_EQ(parsed.url, "https://downloads.example.test/corvane-5.17.0.exe");
}

TEST(UpdateCheck, RefusesWithoutAskingAnyone) {
    LogCapture log;
    StandinEnvironment env;
    Offer offer;
    EXPECT_EQ(corvane_enumerate_update_servers(3, "1.0", &note_offer, &offer), kInvalidArgument);
    EXPECT_EQ(corvane_enumerate_update_servers(1, nullptr, &note_offer, &offer), kInvalidArgument);
    EXPECT_TRUE(env.service->requests().empty());

    corvane_set_webservice_addresses(nullptr, nullptr, 0);
    EXPECT_EQ(corvane_enumerate_update_servers(2, "1.0", &note_offer, &offer), kNotFound);
    EXPECT_EQ(offer.calls, 0);
    EXPECT_EQ(log.count("E No default endpoints"), 1u);
}

TEST(UpdateCheck, ReplyDecoding) {
    Corvane_WebService_Protocol_L2::UpdateResponse only_url;
    only_url.set_url("https://downloads.example.test/x.exe");
    const std::string bytes = only_url.SerializeAsString();
    Parsed parsed;
    ASSERT_EQ(corvane_parse_update_response(bytes.data(), bytes.size(), &note_parsed, &parsed), kSuccess);
    EXPECT_EQ(parsed.version, "");
    EXPECT_EQ(parsed.url, "https://downloads.example.test/x.exe");

    // Cut inside the URL's length-delimited payload, then inside its tag.
    Parsed none;
    EXPECT_EQ(corvane_parse_update_response(bytes.data(), bytes.size() - 1, &note_parsed, &none), kBadArrayLength);
    const std::string lone_tag = "\x12";
    EXPECT_EQ(corvane_parse_update_response(lone_tag.data(), lone_tag.size(), &note_parsed, &none), kUnexpectedEnd);
    EXPECT_EQ(none.calls, 0);
}

}  // namespace
}  // namespace libcorvane
