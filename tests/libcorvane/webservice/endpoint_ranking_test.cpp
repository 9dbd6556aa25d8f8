// Ranking of the service's endpoints: the worker's pass with fresh
// connections, the exported ranking, and the best endpoint.

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include <boost/asio/io_context.hpp>

#include "libcorvane/webservice/endpoint_ranking.h"
#include "libcorvane/webservice/https_connection.h"
#include "tests/libcorvane/webservice/standin_environment.h"

namespace libcorvane {
namespace {

using namespace test_support;
using corvane::standins::PongFault;
using std::chrono::milliseconds;

// Endpoint 0 is slow, 1 fast, 2 in between; they are listed in that order.
class EndpointRankingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(initialize_webservice(io), kSuccess); }

    std::pair<std::string, unsigned short> best() {
        char* host = nullptr;
        unsigned short port = 0;
        EXPECT_EQ(corvane_get_best_webservice_endpoint(&host, &port), kSuccess);
        std::pair<std::string, unsigned short> out{host ? host : "", port};
        std::free(host);
        return out;
    }

    unsigned short port(int endpoint) const { return env.endpoints[static_cast<std::size_t>(endpoint)]->port(); }

    boost::asio::io_context io;
    StandinEnvironment env{{milliseconds(300), milliseconds(0), milliseconds(150)}};
};

TEST_F(EndpointRankingTest, WorkerPassOrdersByLatencyAndTellsTheHostOnItsThread) {
    std::vector<PingedWebService> pinged;
    std::thread::id handler_thread;
    current_webservice()->set_on_webservices_pinged([&](const PingedWebServices& ranked) {
        pinged.assign(ranked.begin(), ranked.end());
        handler_thread = std::this_thread::get_id();
    });

    std::vector<RankedEndpoint> ranked;
    ASSERT_EQ(corvane_webservice_connect(5, ranked), kSuccess);
    ASSERT_EQ(ranked.size(), 3u);
    for (const RankedEndpoint& r : ranked) {
        ASSERT_NE(r.connection, nullptr);
        EXPECT_TRUE(r.connection->connected());
        EXPECT_FALSE(r.connect_anew);
    }
    EXPECT_EQ(ranked[0].port, port(1));
    EXPECT_EQ(ranked[2].port, port(0));
    EXPECT_EQ(best(), std::make_pair(std::string("localhost"), port(1)));

    // The handler is posted, never run on the ranking thread.
    EXPECT_TRUE(pinged.empty());
    io.run_one();
    EXPECT_EQ(handler_thread, std::this_thread::get_id());
    ASSERT_EQ(pinged.size(), 3u);
    EXPECT_EQ(pinged[0].port, port(1));
    EXPECT_EQ(pinged[1].port, port(2));
    EXPECT_EQ(pinged[2].port, port(0));
    EXPECT_LT(pinged[0].ping, pinged[1].ping);
    EXPECT_LT(pinged[1].ping, pinged[2].ping);
    EXPECT_GE(pinged[2].ping, 250);

    // Each endpoint got exactly one ping, over the connection handed back.
    EXPECT_EQ(env.service->requests_to(env.service->protocol().ping_path).size(), 3u);
}

TEST_F(EndpointRankingTest, ABadPongRanksAsIfItTimedOut) {
    for (PongFault fault : {PongFault::kExtraByte, PongFault::kOtherBody, PongFault::kNotFound}) {
        SCOPED_TRACE(static_cast<int>(fault));
        EndpointFaults faults;
        faults.pong = fault;
        env.set_faults(1, faults);
        std::vector<PingedWebService> pinged;
        current_webservice()->set_on_webservices_pinged(
            [&](const PingedWebServices& ranked) { pinged.assign(ranked.begin(), ranked.end()); });
        std::vector<RankedEndpoint> ranked;
        ASSERT_EQ(corvane_webservice_connect(5, ranked), kSuccess);
        io.restart();
        io.run();
        ASSERT_EQ(pinged.size(), 3u);
        EXPECT_EQ(pinged[0].port, port(2));
        EXPECT_EQ(pinged[1].port, port(0));
        EXPECT_EQ(pinged[2].port, port(1));
        EXPECT_EQ(pinged[2].ping, 5000);  // the preset: the time-out in milliseconds
        // What answered is not this service: a request gets a connection of its own.
        ASSERT_EQ(ranked.size(), 3u);
        EXPECT_EQ(ranked[2].connection, nullptr);
        EXPECT_TRUE(ranked[2].connect_anew);
        EXPECT_TRUE(ranked[0].connection->connected());
    }
}

// A ping answered only after its time-out leaves nothing of its connection
// for the request: the late pong would be read as the request's answer.
TEST_F(EndpointRankingTest, APingAnsweredTooLateHandsOnNoConnection) {
    EndpointFaults late;
    late.held_paths = {env.service->protocol().ping_path};
    late.hold = milliseconds(3000);
    env.set_faults(1, late);
    std::vector<RankedEndpoint> ranked;
    ASSERT_EQ(corvane_webservice_connect(1, ranked), kSuccess);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].port, port(2));
    EXPECT_EQ(ranked[1].port, port(0));
    EXPECT_EQ(ranked[2].port, port(1));
    EXPECT_TRUE(ranked[0].connection->connected());
    EXPECT_TRUE(ranked[1].connection->connected());
    EXPECT_EQ(ranked[2].connection, nullptr);
    EXPECT_TRUE(ranked[2].connect_anew);
    EXPECT_EQ(env.service->requests_to(env.service->protocol().ping_path).size(), 3u);
}

// The pass belongs to a request and ends at its deadline, however slowly
// the endpoints answer and however far the exchanges' own deadline lies.
TEST_F(EndpointRankingTest, ThePassEndsAtTheRequestsDeadline) {
    WebServiceSettings s = webservice_settings();
    s.exchange_deadline = std::chrono::minutes(10);
    set_webservice_settings(s);
    EndpointFaults drip;
    drip.drip_paths = {"/"};
    for (int i = 0; i < 3; ++i) {
        env.set_faults(i, drip);
    }
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + milliseconds(1000);
    std::vector<RankedEndpoint> ranked;
    ASSERT_EQ(corvane_webservice_connect(30, ranked, nullptr, deadline), kSuccess);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    ASSERT_EQ(ranked.size(), 3u);
    for (const RankedEndpoint& r : ranked) {
        EXPECT_EQ(r.connection, nullptr);
        EXPECT_TRUE(r.connect_anew);
    }
    EXPECT_EQ(env.service->requests_to(env.service->protocol().ping_path).size(), 3u);
}

TEST_F(EndpointRankingTest, WhenEveryEndpointFailsTheConfiguredOrderStands) {
    for (auto& e : env.endpoints) {
        e->die();
    }
    std::vector<RankedEndpoint> ranked;
    ASSERT_EQ(corvane_webservice_connect(5, ranked), kSuccess);
    ASSERT_EQ(ranked.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const RankedEndpoint& r = ranked[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.port, port(i));
        // Never reached: kept unconnected, telling why, and not tried anew.
        ASSERT_NE(r.connection, nullptr);
        EXPECT_FALSE(r.connection->connected());
        EXPECT_EQ(r.connection->failure(), RequestFailure::kCannotConnect);
        EXPECT_FALSE(r.connect_anew);
    }
    EXPECT_EQ(best().second, port(0));
}

TEST_F(EndpointRankingTest, EmptyListAndMissingWebService) {
    corvane_set_webservice_addresses(nullptr, nullptr, 0);
    std::vector<RankedEndpoint> connections;
    EXPECT_EQ(corvane_webservice_connect(5, connections), kNotFound);
    EXPECT_TRUE(ping_webservices_and_sort_by_ping__threadsafe().empty());

    char* host = nullptr;
    unsigned short p = 0;
    EXPECT_EQ(corvane_get_best_webservice_endpoint(&host, &p), kNotFound);
    WebService::stop();
    EXPECT_EQ(corvane_get_best_webservice_endpoint(&host, &p), kNotInitialized);
    EXPECT_EQ(corvane_webservice_connect(5, connections), kNotFound);
    env.use_all();
    EXPECT_EQ(corvane_webservice_connect(5, connections), kNotInitialized);  // no ping request
}

TEST_F(EndpointRankingTest, ExportedRankingSortsTheSharedEndpoints) {
    WebService::stop();  // needs no web service
    const WebServiceEndpoints ranked = ping_webservices_and_sort_by_ping__threadsafe();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0]->port, port(1));
    EXPECT_EQ(ranked[1]->port, port(2));
    EXPECT_EQ(ranked[2]->port, port(0));
    ASSERT_TRUE(ranked[2]->ping.has_value());
    EXPECT_GE(*ranked[2]->ping, 250);
    // The pings stay with the list's own endpoint objects.
    EXPECT_EQ(get_webservice_endpoints__threadsafe()[1]->ping, ranked[0]->ping);

    // Endpoints without a ping go last, in configured order.
    env.use({0, 1, 2});
    EndpointFaults wrong;
    wrong.pong = PongFault::kExtraByte;
    env.set_faults(1, wrong);
    env.set_faults(2, wrong);
    const WebServiceEndpoints again = ping_webservices_and_sort_by_ping__threadsafe();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0]->port, port(0));
    EXPECT_EQ(again[1]->port, port(1));
    EXPECT_EQ(again[2]->port, port(2));
    EXPECT_FALSE(again[1]->ping.has_value());
    EXPECT_FALSE(again[2]->ping.has_value());
}

TEST_F(EndpointRankingTest, ExportedRankingVerifiesPeers) {
    WebServiceStandin stranger(env.service, env.ca, 7, env.ca.issue({"other.test"}, {}));
    const char* host = "localhost";
    const unsigned short p = stranger.port();
    corvane_set_webservice_addresses(&host, &p, 1);
    const WebServiceEndpoints ranked = ping_webservices_and_sort_by_ping__threadsafe();
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_FALSE(ranked[0]->ping.has_value());
    EXPECT_TRUE(env.service->requests().empty());
}

}  // namespace
}  // namespace libcorvane
