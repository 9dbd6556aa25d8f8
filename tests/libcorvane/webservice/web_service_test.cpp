// The web-service worker: queueing, keep-alive, fail-over and delivery of
// completions on the host's thread.

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include <boost/asio/io_context.hpp>

#include "libcorvane/catalog/remote_pings.h"
#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/request_failure.h"
#include "libcorvane/webservice/web_service.h"
#include "tests/libcorvane/webservice/standin_environment.h"

namespace libcorvane {
namespace {

using namespace test_support;
using std::chrono::milliseconds;

struct Completion {
    int error;
    std::uint16_t status;
    std::string body;
    std::thread::id thread;
    RequestFailure failure;
};

std::vector<Completion> g_completions;
std::vector<std::shared_ptr<RemotePings>> g_remote_pings;

void record(int error, std::uint16_t status, const void* content, std::size_t size,
            const std::shared_ptr<HttpRequestUserData>&) {
    g_completions.push_back({error, status, std::string(static_cast<const char*>(content), size),
                             std::this_thread::get_id(), delivered_request_failure()});
}

void record_pings(int, const std::shared_ptr<RemotePings>& pings, const std::shared_ptr<HttpRequestUserData>&) {
    g_remote_pings.push_back(pings);
}

std::shared_ptr<HttpRequest> get(const std::string& path, std::uint64_t timeout = 5) {
    auto r = std::make_shared<HttpRequest>(0, path);
    r->timeout_seconds = timeout;
    r->on_response = &record;
    return r;
}

std::shared_ptr<HttpRequest> post(const std::string& path, std::uint64_t timeout = 5) {
    auto r = get(path, timeout);
    r->is_post = 1;
    r->body = "counted once";
    return r;
}

class WebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_completions.clear();
        g_remote_pings.clear();
        ASSERT_EQ(initialize_webservice(io), kSuccess);
    }

    // Ticks like the event timer until `count` completions arrived.
    void deliver(std::size_t count, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (g_completions.size() + g_remote_pings.size() < count &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(5));
            WebService::process_completed_requests(std::chrono::steady_clock::now());
        }
        ASSERT_EQ(g_completions.size() + g_remote_pings.size(), count);
    }

    std::size_t ranking_passes() const { return log.count("D Ping servers over HTTPS..."); }

    LogCapture log;
    boost::asio::io_context io;
    StandinEnvironment env{{milliseconds(0), milliseconds(100)}};
    const std::string ping_path = env.service->protocol().ping_path;
};

TEST_F(WebServiceTest, EnqueueNeedsARunningWebService) {
    WebService::stop();
    EXPECT_EQ(WebService::enqueue_request(get("/x")), kNotInitialized);
    boost::asio::io_context other;
    ASSERT_EQ(initialize_webservice(other), kSuccess);
    EXPECT_EQ(initialize_webservice(other), kAlreadyInitialized);
    // The first web service still works after the refused second one.
    ASSERT_EQ(WebService::enqueue_request(get(ping_path)), kSuccess);
    deliver(1);
    EXPECT_EQ(g_completions[0].body, env.service->protocol().pong_token);
}

TEST_F(WebServiceTest, CompletionsRunOnlyWhenTheHostTicks) {
    ASSERT_EQ(WebService::enqueue_request(get("/missing")), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get(ping_path)), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get("/missing?second")), kSuccess);
    // Let the worker finish without ticking: nothing may be delivered.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (env.service->requests().size() < 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(5));
    }
    std::this_thread::sleep_for(milliseconds(50));
    EXPECT_TRUE(g_completions.empty());

    deliver(3);
    // A 404 is a transport success, handed over with its body; order is kept.
    EXPECT_EQ(g_completions[0].error, 0);
    EXPECT_EQ(g_completions[0].status, 404);
    EXPECT_EQ(g_completions[0].body, "Not found");
    EXPECT_EQ(g_completions[1].status, 200);
    EXPECT_EQ(g_completions[2].status, 404);
    for (const Completion& c : g_completions) {
        EXPECT_EQ(c.thread, std::this_thread::get_id());
    }
    const auto seen = env.service->requests();
    ASSERT_EQ(seen.size(), 5u);  // two pings of the ranking pass, then the three requests
    EXPECT_EQ(seen[2].target, "/missing");
    EXPECT_EQ(seen[3].target, ping_path);
    EXPECT_EQ(seen[4].target, "/missing?second");
    EXPECT_EQ(seen[2].endpoint, 0);  // the faster endpoint served them
}

TEST_F(WebServiceTest, KeptConnectionServesLaterRequestsWithoutRanking) {
    ASSERT_EQ(WebService::enqueue_request(get("/a")), kSuccess);
    deliver(1);
    const std::size_t accepted = env.endpoints[0]->connections_accepted() + env.endpoints[1]->connections_accepted();
    ASSERT_EQ(WebService::enqueue_request(get("/b")), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get("/c")), kSuccess);
    deliver(3);
    EXPECT_EQ(ranking_passes(), 1u);
    EXPECT_EQ(env.endpoints[0]->connections_accepted() + env.endpoints[1]->connections_accepted(), accepted);
    EXPECT_EQ(log.count("D [WebService] Use existing connection"), 2u);
}

TEST_F(WebServiceTest, AFailingKeptConnectionCostsOneRankingPass) {
    ASSERT_EQ(WebService::enqueue_request(get("/a")), kSuccess);
    deliver(1);
    ASSERT_EQ(g_completions[0].status, 404);
    env.endpoints[0]->die();  // the endpoint that served it

    ASSERT_EQ(WebService::enqueue_request(get("/b")), kSuccess);
    deliver(2);
    EXPECT_EQ(g_completions[1].error, 0);
    EXPECT_EQ(g_completions[1].status, 404);
    EXPECT_EQ(env.service->requests_to("/b").at(0).endpoint, 1);
    EXPECT_EQ(log.count("E [WebService] Cannot send request in existing connection"), 1u);
    EXPECT_EQ(ranking_passes(), 2u);

    // With every endpoint gone the request fails after its one pass.
    env.endpoints[1]->die();
    ASSERT_EQ(WebService::enqueue_request(get("/c")), kSuccess);
    deliver(3);
    EXPECT_EQ(g_completions[2].error, 1);
    EXPECT_EQ(g_completions[2].status, 0);
    EXPECT_EQ(ranking_passes(), 3u);
    EXPECT_TRUE(env.service->requests_to("/c").empty());
}

TEST_F(WebServiceTest, ServerClosingTheKeptConnection) {
    ASSERT_EQ(WebService::enqueue_request(get("/a")), kSuccess);
    deliver(1);
    EndpointFaults close;
    close.close_after_reply = true;
    env.set_faults(0, close);
    // Answered over the kept connection, which the server then closes; the
    // next request finds it closed and ranks again (endpoint 0 closes after
    // its ping too, so endpoint 1 serves).
    ASSERT_EQ(WebService::enqueue_request(get("/b")), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get("/c")), kSuccess);
    deliver(3);
    for (const Completion& c : g_completions) {
        EXPECT_EQ(c.error, 0);
        EXPECT_EQ(c.status, 404);
    }
    EXPECT_EQ(env.service->requests_to("/b").at(0).endpoint, 0);
    EXPECT_EQ(env.service->requests_to("/c").at(0).endpoint, 1);
    EXPECT_EQ(log.count("W Server asked to close connection"), 2u);
    EXPECT_EQ(ranking_passes(), 2u);
}

// The ping's reply comes only after its time-out, the request's reply at
// once: the request goes over a connection of its own, never into the one
// the pong is still on its way over.
TEST_F(WebServiceTest, APingAnsweredTooLateNeverAnswersTheRequest) {
    env.use({0});
    EndpointFaults late;
    late.held_paths = {ping_path};
    late.hold = milliseconds(3000);
    env.set_faults(0, late);
    ASSERT_EQ(WebService::enqueue_request(get("/x", 1)), kSuccess);
    deliver(1);
    EXPECT_EQ(g_completions[0].error, 0);
    EXPECT_EQ(g_completions[0].status, 404);
    EXPECT_EQ(g_completions[0].body, "Not found");
    const auto pings = env.service->requests_to(ping_path);
    const auto sent = env.service->requests_to("/x");
    ASSERT_EQ(pings.size(), 1u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(pings[0].connection, 1u);
    EXPECT_EQ(sent[0].connection, 2u);
    EXPECT_EQ(log.count("D [WebService] Connect to server 1 anew"), 1u);

    // The new connection is the one kept for the next request.
    ASSERT_EQ(WebService::enqueue_request(get("/y", 1)), kSuccess);
    deliver(2);
    EXPECT_EQ(g_completions[1].status, 404);
    EXPECT_EQ(env.service->requests_to("/y").at(0).connection, 2u);
    EXPECT_EQ(ranking_passes(), 1u);
}

// An exchange that runs out of time ends its request: the request is not
// sent again on new connections, and all of it, a ranking pass included,
// ends within its one deadline.
TEST_F(WebServiceTest, ARequestThatRunsOutOfTimeIsNotSentAgain) {
    struct Case {
        const char* name;
        bool is_post;
        // A kept connection from an earlier request is there.
        bool kept;
        std::set<std::string> drip;
        std::set<std::string> stall;
        milliseconds deadline;
        std::uint64_t timeout;
        // How often the request reached the service, and how many pings its
        // own ranking pass sent.
        std::size_t sent;
        std::size_t pings;
        std::size_t passes;
    };
    const Case cases[] = {
        {"dripped on the kept connection", false, true, {"/x"}, {}, milliseconds(3000), 10, 1, 0, 0},
        // The kept connection's silence may be a router's doing, so new
        // connections get the time left; they are silent too.
        {"unanswered on every connection", false, true, {}, {"/x"}, milliseconds(30000), 1, 3, 2, 1},
        {"every path dripped", false, false, {"/"}, {}, milliseconds(3000), 10, 0, 2, 1},
        // A POST the best endpoint read and never answered may have been
        // acted on: the next endpoint, the same service, never sees it.
        {"a POST unanswered on the best endpoint", true, false, {}, {"/x"}, milliseconds(30000), 1, 1, 2, 1},
    };
    const WebServiceSettings saved = webservice_settings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.set_faults(0, {});
        env.set_faults(1, {});
        store_existing_connection(nullptr);
        if (c.kept) {
            // Its time-out is the connection's.
            ASSERT_EQ(WebService::enqueue_request(get("/a", c.timeout)), kSuccess);
            deliver(g_completions.size() + 1);
        }
        WebServiceSettings s = saved;
        s.exchange_deadline = c.deadline;
        set_webservice_settings(s);
        EndpointFaults faults;
        faults.drip_paths = c.drip;
        faults.stall_paths = c.stall;
        env.set_faults(0, faults);
        env.set_faults(1, faults);
        const std::size_t passes = ranking_passes();
        const std::size_t pings = env.service->requests_to(ping_path).size();
        const std::size_t sent = env.service->requests_to("/x").size();

        const auto started = std::chrono::steady_clock::now();
        ASSERT_EQ(WebService::enqueue_request(c.is_post ? post("/x", c.timeout) : get("/x", c.timeout)), kSuccess);
        deliver(g_completions.size() + 1, std::chrono::seconds(90));
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(g_completions.back().error, 1);
        EXPECT_EQ(g_completions.back().status, 0);
        EXPECT_EQ(g_completions.back().failure, RequestFailure::kNoAnswerInTime);
        EXPECT_EQ(env.service->requests_to("/x").size() - sent, c.sent);
        EXPECT_EQ(env.service->requests_to(ping_path).size() - pings, c.pings);
        EXPECT_EQ(ranking_passes() - passes, c.passes);
        // A second deadline would double it.
        EXPECT_LT(took, 2 * c.deadline);
        set_webservice_settings(saved);
    }
}

// A kept connection that a router on the way forgot says nothing at all. A
// GET goes again over a new connection within its deadline; a POST, which
// the service may have read and acted on, is not sent again and fails as
// unanswered.
TEST_F(WebServiceTest, AKeptConnectionThatStaysSilent) {
    struct Case {
        const char* name;
        bool is_post;
        std::string path;
    };
    const Case cases[] = {{"a GET is sent again", false, "/get"}, {"a POST is not", true, "/post"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.set_faults(0, {});
        env.set_faults(1, {});
        store_existing_connection(nullptr);
        ASSERT_EQ(WebService::enqueue_request(get("/a", 1)), kSuccess);
        deliver(g_completions.size() + 1);
        ASSERT_EQ(g_completions.back().status, 404);
        const auto kept = env.service->requests_to("/a").back();
        for (int i = 0; i < 2; ++i) {
            EndpointFaults forgotten;
            forgotten.silent_up_to_connection = env.endpoints[static_cast<std::size_t>(i)]->connections_accepted();
            env.set_faults(i, forgotten);
        }
        const std::size_t passes = ranking_passes();
        ASSERT_EQ(WebService::enqueue_request(c.is_post ? post(c.path, 1) : get(c.path, 1)), kSuccess);
        deliver(g_completions.size() + 1);
        const auto sent = env.service->requests_to(c.path);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].connection, kept.connection);
        EXPECT_EQ(sent[0].endpoint, kept.endpoint);
        if (c.is_post) {
            EXPECT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].method, "POST");
            EXPECT_EQ(g_completions.back().error, 1);
            EXPECT_EQ(g_completions.back().failure, RequestFailure::kNoAnswerInTime);
            EXPECT_EQ(ranking_passes(), passes);
        } else {
            ASSERT_EQ(sent.size(), 2u);
            EXPECT_EQ(g_completions.back().error, 0);
            EXPECT_EQ(g_completions.back().status, 404);
            EXPECT_GT(sent[1].connection,
                      env.endpoints[static_cast<std::size_t>(sent[1].endpoint)]->faults().silent_up_to_connection);
            EXPECT_EQ(ranking_passes(), passes + 1);
        }
    }
}

// A kept connection idle past the limit may have been dropped on the way:
// it is closed, and the request ranks the endpoints again and goes over a
// new connection. Within the limit the same idle time changes nothing.
TEST_F(WebServiceTest, AKeptConnectionIdleTooLongIsNotUsed) {
    struct Case {
        const char* name;
        milliseconds limit;
        bool reused;
    };
    const Case cases[] = {
        {"idle past the limit", milliseconds(20), false},
        {"idle within the limit", std::chrono::minutes(10), true},
    };
    const WebServiceSettings saved = webservice_settings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebServiceSettings s = saved;
        s.kept_connection_idle_limit = c.limit;
        set_webservice_settings(s);
        store_existing_connection(nullptr);
        ASSERT_EQ(WebService::enqueue_request(get("/a")), kSuccess);
        deliver(g_completions.size() + 1);
        const auto first = env.service->requests_to("/a").back();
        // The idle time itself, not a wait for an event.
        std::this_thread::sleep_for(milliseconds(100));
        const std::size_t passes = ranking_passes();
        ASSERT_EQ(WebService::enqueue_request(get("/b")), kSuccess);
        deliver(g_completions.size() + 1);
        EXPECT_EQ(g_completions.back().error, 0);
        EXPECT_EQ(g_completions.back().status, 404);
        const auto second = env.service->requests_to("/b").back();
        EXPECT_EQ(second.endpoint == first.endpoint && second.connection == first.connection, c.reused);
        EXPECT_EQ(ranking_passes() - passes, c.reused ? 0u : 1u);
    }
    set_webservice_settings(saved);
}

TEST_F(WebServiceTest, NoEndpointsOrNoneReachable) {
    corvane_set_webservice_addresses(nullptr, nullptr, 0);
    ASSERT_EQ(WebService::enqueue_request(get("/a")), kSuccess);
    deliver(1);
    EXPECT_EQ(g_completions[0].error, 1);
    EXPECT_EQ(g_completions[0].status, 0);
    EXPECT_EQ(log.count("[WebService] Request /a failed: Cannot create HTTPS connection: Entry was not found"), 1u);

    const char* host = "127.0.0.1";
    const unsigned short port = StandinEnvironment::closed_port();
    corvane_set_webservice_addresses(&host, &port, 1);
    ASSERT_EQ(WebService::enqueue_request(get("/b")), kSuccess);
    deliver(2);
    EXPECT_EQ(g_completions[1].error, 1);
    EXPECT_EQ(g_completions[1].status, 0);
}

TEST_F(WebServiceTest, StoppingDropsWhatIsQueued) {
    EndpointFaults stall;
    stall.stall_paths = {"/slow"};
    env.set_faults(0, stall);
    env.set_faults(1, stall);
    ASSERT_EQ(WebService::enqueue_request(get("/slow", 1)), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get("/later")), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get("/later")), kSuccess);
    while (env.service->requests_to("/slow").empty()) {
        std::this_thread::sleep_for(milliseconds(5));
    }
    WebService::stop();  // cancels the stalled request
    EXPECT_EQ(WebService::enqueue_request(get("/x")), kNotInitialized);
    WebService::process_completed_requests(std::chrono::steady_clock::now());
    EXPECT_TRUE(g_completions.empty());
    EXPECT_TRUE(env.service->requests_to("/later").empty());
}

// Every endpoint answers a byte a second: no read times out, and the
// exchange's deadline lies far off. The stop cancels the ranking's
// exchanges and joins the worker within its wait.
TEST_F(WebServiceTest, StopCancelsTheExchangesInFlight) {
    WebServiceSettings s = webservice_settings();
    s.exchange_deadline = std::chrono::minutes(10);
    s.stop_wait = std::chrono::seconds(20);
    set_webservice_settings(s);
    EndpointFaults drip;
    drip.drip_paths = {"/"};
    env.set_faults(0, drip);
    env.set_faults(1, drip);
    ASSERT_EQ(WebService::enqueue_request(get("/x", 5)), kSuccess);
    while (env.service->requests_to(ping_path).size() < 2) {
        std::this_thread::sleep_for(milliseconds(5));
    }
    std::this_thread::sleep_for(milliseconds(1500));  // a byte or two has come
    const auto started = std::chrono::steady_clock::now();
    WebService::stop();
    EXPECT_LT(std::chrono::steady_clock::now() - started, s.stop_wait);
    EXPECT_EQ(log.count("Thread did not stop in time"), 0u);
    EXPECT_EQ(log.count("D [WebService] Joined"), 1u);
    WebService::process_completed_requests(std::chrono::steady_clock::now());
    EXPECT_TRUE(g_completions.empty());
}

TEST_F(WebServiceTest, RemotePingsAreDecodedOnTheWorker) {
    Corvane_WebService_Protocol_L2::RemotePings3 message;
    auto* from = message.add_from_bridges();
    from->set_id(7);
    from->add_to_bridges__bridge_id(8);
    from->add_to_bridges__ping(42);
    env.service->set_remote_pings(message);

    auto request = std::make_shared<HttpRequest>(0, env.service->protocol().remote_pings_path);
    request->on_remote_pings = &record_pings;
    ASSERT_EQ(WebService::enqueue_request(request), kSuccess);
    deliver(1);
    ASSERT_NE(g_remote_pings[0], nullptr);
    {
        const BorrowCell<RemotePings::ServerTable>::Shared table(g_remote_pings[0]->bridge_to_bridge);
        ASSERT_EQ(table->count(7), 1u);
        EXPECT_EQ(table->at(7).at(8), 42);
    }

    // Anything else is logged and dropped: a status other than 200, a body
    // that is not gzip.
    const std::string path = corvane::standins::path_of(env.service->protocol().remote_pings_path);
    env.service->set_status_override(path, 500, "busy");
    ASSERT_EQ(WebService::enqueue_request(request), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get("/marker")), kSuccess);
    deliver(2);
    env.service->set_status_override(path, 200, "not gzip");
    ASSERT_EQ(WebService::enqueue_request(request), kSuccess);
    ASSERT_EQ(WebService::enqueue_request(get("/marker")), kSuccess);
    deliver(3);
    EXPECT_EQ(g_remote_pings.size(), 1u);
    EXPECT_EQ(log.count("E [WebService] Remote pings is not sent, HTTP 500"), 1u);
    EXPECT_EQ(log.count("E [WebService] Cannot decompress remote pings"), 1u);
}

}  // namespace
}  // namespace libcorvane
