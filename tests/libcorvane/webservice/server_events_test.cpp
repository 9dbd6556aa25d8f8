// Server events: the ten-minute poll, alerts and authentication expiry.

#include <gtest/gtest.h>

#include <thread>

#include <boost/asio/io_context.hpp>

#include "libcorvane/api/account_data.h"
#include "libcorvane/webservice/server_events.h"
#include "tests/libcorvane/webservice/standin_environment.h"

namespace libcorvane {
namespace {

using namespace test_support;
namespace proto = Corvane_WebService_Protocol_L2;
using clock = std::chrono::steady_clock;

struct Alert {
    std::int64_t timestamp;
    std::string text;
};
std::vector<Alert> g_alerts;
int g_expired = 0;

class ServerEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_alerts.clear();
        g_expired = 0;
        corvane_webservice_on_alert_received = [](std::int64_t t, const char* text, std::size_t n) {
            g_alerts.push_back({t, std::string(text, n)});
        };
        corvane_webservice_on_authentication_expired = [] { ++g_expired; };
        ASSERT_EQ(initialize_webservice(io), kSuccess);
        // The first tick after start-up polls; no token yet, so nothing goes out.
        WebService::process_completed_requests(clock::now());
    }
    void TearDown() override {
        account_data().authentication_token.clear();
        corvane_webservice_on_alert_received = nullptr;
        corvane_webservice_on_authentication_expired = nullptr;
    }

    // Polls once and ticks until the reply was handled.
    void poll() {
        const std::size_t before = polls().size();
        ASSERT_EQ(corvane_webservice_get_server_events(), kSuccess);
        wait_for_polls(before + 1);
    }
    void wait_for_polls(std::size_t count) {
        const auto deadline = clock::now() + std::chrono::seconds(20);
        while (polls().size() < count && clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The reply is parked by the worker right after the stand-in saw the request.
        for (int i = 0; i < 40; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            WebService::process_completed_requests(clock::now());
        }
    }
    std::vector<proto::ServerEventRequest> polls() const {
        std::vector<proto::ServerEventRequest> out;
        for (const auto& r : env.service->requests_to(env.service->protocol().server_events_path)) {
            out.emplace_back().ParseFromString(r.body);
        }
        return out;
    }
    void sign_in() { account_data().authentication_token = env.service->open_session("user@example.test"); }
    void reply_with(const proto::ServerEventResponse& reply) { env.service->set_server_event_reply(reply); }

    LogCapture log;
    boost::asio::io_context io;
    StandinEnvironment env;
};

proto::ServerEventResponse alert(const char* content, std::optional<std::int64_t> created_at) {
    proto::ServerEventResponse r;
    r.mutable_alert()->set_content(content);
    if (created_at) {
        r.mutable_alert()->set_created_at(*created_at);
    }
    return r;
}

TEST_F(ServerEventsTest, NothingIsSentWithoutAToken) {
    EXPECT_EQ(corvane_webservice_get_server_events(), kSuccess);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(env.service->requests().empty());
    WebService::stop();
    sign_in();
    EXPECT_EQ(corvane_webservice_get_server_events(), kNotInitialized);
    EXPECT_EQ(corvane_webservice_mark_alert_as_read(5), kNotInitialized);
}

TEST_F(ServerEventsTest, AnAlertIsOfferedOnceAndLaterPollsAskForNewerOnes) {
    sign_in();
    reply_with(alert("Maintenance tonight", 1700000000));
    poll();
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].timestamp, 1700000000);
    EXPECT_EQ(g_alerts[0].text, "Maintenance tonight");

    reply_with({});
    poll();
    auto sent = polls();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].authentication_token(), account_data().authentication_token);
    EXPECT_FALSE(sent[0].has_last_received_alert_timestamp());
    EXPECT_EQ(sent[1].last_received_alert_timestamp(), 1700000000);

    // The host may move the mark either way.
    EXPECT_EQ(corvane_webservice_mark_alert_as_read(1600000000), kSuccess);
    poll();
    EXPECT_EQ(polls().back().last_received_alert_timestamp(), 1600000000);
    EXPECT_TRUE(env.service->violations().empty());
}

TEST_F(ServerEventsTest, Replies) {
    struct Case {
        const char* name;
        proto::ServerEventResponse reply;
        unsigned status;  // 0: the stand-in's own
        std::size_t alerts;
        int expired;
        const char* logged;
    };
    proto::ServerEventResponse expired_reply;
    expired_reply.set_authentication_expired(true);
    proto::ServerEventResponse not_expired;
    not_expired.set_authentication_expired(false);
    proto::ServerEventResponse alert_and_error = alert("Both", 77);
    alert_and_error.set_alert_error("ignored");
    proto::ServerEventResponse error_only;
    error_only.set_alert_error("alerts are down");
    const Case cases[] = {
        {"expired", expired_reply, 0, 0, 1, "D [WebService] Server notified that the authentication has expired"},
        {"not expired", not_expired, 0, 0, 0, nullptr},
        {"alert without timestamp", alert("No time", std::nullopt), 0, 0, 0,
         "E [WebService] Received alert is ill-formed"},
        {"alert without text", alert("", 88), 0, 0, 0, "E [WebService] Received alert is ill-formed"},
        {"alert and error", alert_and_error, 0, 1, 0, "D [WebService] Received alert with timestamp 77"},
        {"error only", error_only, 0, 0, 0, "E [WebService] Cannot receive alert: alerts are down"},
        {"status 500", expired_reply, 500, 0, 0,
         "E [WebService] Cannot receive server events, received HTTP code 500"},
    };
    sign_in();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_alerts.clear();
        g_expired = 0;
        log.clear();
        reply_with(c.reply);
        env.service->clear_status_overrides();
        if (c.status != 0) {
            env.service->set_status_override(env.service->protocol().server_events_path, c.status, "");
        }
        const std::int64_t mark_before = current_webservice()->last_received_alert_timestamp();
        poll();
        EXPECT_EQ(g_alerts.size(), c.alerts);
        EXPECT_EQ(g_expired, c.expired);
        if (c.logged != nullptr) {
            EXPECT_EQ(log.count(c.logged), 1u);
        }
        if (c.alerts == 0) {
            EXPECT_EQ(current_webservice()->last_received_alert_timestamp(), mark_before);
        }
    }
}

TEST_F(ServerEventsTest, TheTimerPollsEveryTenMinutes) {
    sign_in();
    const auto start = clock::now();
    // SetUp's tick was the first poll; the next is due 600 s after it.
    WebService::process_completed_requests(start + std::chrono::seconds(590));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(polls().size(), 0u);
    WebService::process_completed_requests(start + std::chrono::seconds(600));
    wait_for_polls(1);
    EXPECT_EQ(polls().size(), 1u);
    WebService::process_completed_requests(start + std::chrono::seconds(1199));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(polls().size(), 1u);
    WebService::process_completed_requests(start + std::chrono::seconds(1200));
    wait_for_polls(2);
    EXPECT_EQ(polls().size(), 2u);
}

}  // namespace
}  // namespace libcorvane
