// HttpsConnection against the stand-in over real TLS on loopback.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <unistd.h>

#include "libcorvane/webservice/http_request.h"
#include "libcorvane/webservice/https_connection.h"
#include "tests/libcorvane/webservice/standin_environment.h"

namespace libcorvane {
namespace {

using namespace test_support;

struct Reply {
    std::string error;
    std::uint16_t status = 0;
    std::string body;
};

Reply send(HttpsConnection& c, std::uint8_t post, const std::string& path, std::string body = {}) {
    auto request = std::make_shared<HttpRequest>(post, path);
    request->body = std::move(body);
    Reply r;
    if (Error e = c.send_request(request, r.status)) {
        r.error = e.message();
    } else {
        r.body.assign(c.content(), c.content_size());
    }
    return r;
}

class HttpsConnectionTest : public ::testing::Test {
protected:
    StandinEnvironment env;
    const std::string& ping_path = env.service->protocol().ping_path;
    const std::string& token = env.service->protocol().pong_token;
};

TEST_F(HttpsConnectionTest, KeepsOneConnectionForSeveralRequests) {
    HttpsConnection c;
    ASSERT_EQ(c.connect("localhost", env.endpoints[0]->port(), 5).message(), nullptr);
    for (int i = 0; i < 3; ++i) {
        const Reply r = send(c, 0, ping_path);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, token);
    }
    // Any status is a transport success; the POST body arrives whole.
    const Reply missing = send(c, 1, "/nowhere", std::string(100000, 'z'));
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "Not found");
    EXPECT_EQ(env.endpoints[0]->connections_accepted(), 1u);

    const auto seen = env.service->requests();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].header("Host"), "localhost");
    EXPECT_EQ(seen[0].header("User-Agent"), "libcorvane/3");
    EXPECT_EQ(seen[0].header("Content-Length"), "0");
    EXPECT_EQ(seen[3].method, "POST");
    EXPECT_EQ(seen[3].body, std::string(100000, 'z'));
}

TEST_F(HttpsConnectionTest, ConnectsByEitherLoopbackAddress) {
    HttpsConnection v4;
    ASSERT_EQ(v4.connect("127.0.0.1", env.endpoints[0]->port(), 5).message(), nullptr);
    EXPECT_EQ(send(v4, 0, ping_path).body, token);
    if (!env.endpoints[0]->listens_on_ipv6()) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    HttpsConnection v6;
    ASSERT_EQ(v6.connect("::1", env.endpoints[0]->port(), 5).message(), nullptr);
    EXPECT_EQ(send(v6, 0, ping_path).body, token);
}

TEST_F(HttpsConnectionTest, ServerCloseEndsTheObjectsLife) {
    EndpointFaults faults;
    faults.close_after_reply = true;
    env.set_faults(0, faults);
    HttpsConnection c;
    ASSERT_EQ(c.connect("localhost", env.endpoints[0]->port(), 5).message(), nullptr);
    EXPECT_STREQ(c.connect("localhost", env.endpoints[0]->port(), 5).message(), "Already connected.");

    const Reply r = send(c, 0, ping_path);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.body, token);
    EXPECT_FALSE(c.connected());
    EXPECT_EQ(send(c, 0, ping_path).error, "SSL socket is not created (not connected?)");
    EXPECT_STREQ(c.connect("localhost", env.endpoints[0]->port(), 5).message(),
                 "SSL context has been already created.");
}

TEST_F(HttpsConnectionTest, RefusesPeersItCannotVerify) {
    // A certificate from the trusted CA, but for another name.
    WebServiceStandin other_name(env.service, env.ca, 9, env.ca.issue({"other.test"}, {"127.0.0.2"}));
    HttpsConnection wrong_name;
    EXPECT_STREQ(wrong_name.connect("localhost", other_name.port(), 5).message(),
                 "Cannot establish secure connection: SSL error 1");
    HttpsConnection wrong_ip;
    EXPECT_STREQ(wrong_ip.connect("127.0.0.1", other_name.port(), 5).message(),
                 "Cannot establish secure connection: SSL error 1");

    // The right name from a CA the client does not trust.
    TestCa stranger("Stranger CA");
    WebServiceStandin untrusted(env.service, stranger, 10);
    HttpsConnection c;
    EXPECT_STREQ(c.connect("localhost", untrusted.port(), 5).message(),
                 "Cannot establish secure connection: SSL error 1");
    EXPECT_TRUE(env.service->requests().empty());
}

// The file a stand-in names as its trust store holds that authority and no
// other: a name of the process id alone met a file a killed stand-in of
// another user had left, which could not be overwritten, so the demo's
// client trusted a stale authority and could not sign in.
TEST(TestCaFile, EachAuthorityWritesAFileOfItsOwn) {
    const std::string old_name =
        (std::filesystem::temp_directory_path() / ("corvane-test-ca-" + std::to_string(::getpid()) + "-0.pem"))
            .string();
    std::ofstream(old_name) << "stale\n";
    std::string first_file;
    {
        TestCa first("First CA");
        TestCa second("Second CA");
        first_file = first.certificate_file();
        EXPECT_NE(first.certificate_file(), second.certificate_file());
        EXPECT_NE(first.certificate_file(), old_name);
        for (const TestCa* ca : {&first, &second}) {
            std::ifstream in(ca->certificate_file());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text, ca->certificate_pem());
            EXPECT_EQ(std::filesystem::status(ca->certificate_file()).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms(0644));
        }
    }
    EXPECT_FALSE(std::filesystem::exists(first_file)) << "removed with its authority";
    std::ifstream stale(old_name);
    std::string line;
    std::getline(stale, line);
    EXPECT_EQ(line, "stale");
    std::filesystem::remove(old_name);
}

TEST_F(HttpsConnectionTest, ConnectFailures) {
    HttpsConnection refused;
    const Error e = refused.connect("127.0.0.1", StandinEnvironment::closed_port(), 5);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(std::string(e.message()).rfind("Cannot establish TCP-connection: ", 0), 0u) << e.message();

    HttpsConnection unconnected;
    EXPECT_EQ(send(unconnected, 0, ping_path).error, "SSL socket is not created (not connected?)");
    EXPECT_EQ(send(unconnected, 0, "").error, "HTTP path is not defined");
}

TEST_F(HttpsConnectionTest, ReplyFaults) {
    struct Case {
        const char* name;
        EndpointFaults faults;
        std::string error;
    };
    EndpointFaults header;
    header.oversized_header = true;
    EndpointFaults body;
    body.oversized_body = true;
    EndpointFaults stall;
    stall.stall_paths = {ping_path};
    const Case cases[] = {
        {"oversized header", header, "HTTP-header is too big (64KB+)"},
        {"oversized body", body, "Exceed content length limit (10485760 bytes)"},
        // The socket time-out (1 s here) bounds a reply that never comes.
        {"stalled reply", stall, "Cannot read request header: SSL error 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.set_faults(0, c.faults);
        HttpsConnection connection;
        ASSERT_EQ(connection.connect("localhost", env.endpoints[0]->port(), 1).message(), nullptr);
        EXPECT_EQ(send(connection, 0, ping_path).error, c.error);
        // Whatever of the reply is still to come must never answer a later
        // request: the failed exchange closed the connection.
        EXPECT_FALSE(connection.connected());
        const std::size_t seen = env.service->requests().size();
        env.set_faults(0, {});
        EXPECT_EQ(send(connection, 0, ping_path).error, "SSL socket is not created (not connected?)");
        EXPECT_EQ(env.service->requests().size(), seen);
    }
}

// No read waits as long as its time-out, but the reply, a byte at a time,
// would take far longer than the exchange may: it ends at the deadline.
TEST_F(HttpsConnectionTest, ADrippedReplyEndsAtTheExchangeDeadline) {
    WebServiceSettings s = webservice_settings();
    s.exchange_deadline = std::chrono::milliseconds(1000);
    set_webservice_settings(s);
    EndpointFaults drip;
    drip.drip_paths = {ping_path};
    drip.drip_interval = std::chrono::milliseconds(100);
    env.set_faults(0, drip);
    HttpsConnection connection;
    ASSERT_EQ(connection.connect("localhost", env.endpoints[0]->port(), 5).message(), nullptr);
    EXPECT_EQ(send(connection, 0, ping_path).error, "Cannot read request header: SSL error 2");
    EXPECT_EQ(connection.failure(), RequestFailure::kNoAnswerInTime);

    // A later request on a connection has a deadline of its own.
    env.set_faults(0, {});
    HttpsConnection kept;
    ASSERT_EQ(kept.connect("localhost", env.endpoints[0]->port(), 5).message(), nullptr);
    EXPECT_EQ(send(kept, 0, ping_path).body, token);
    env.set_faults(0, drip);
    EXPECT_EQ(send(kept, 0, ping_path).error, "Cannot read request header: SSL error 2");
}

// The deadline of the request a connection serves bounds its connect and
// its exchanges, beside their own time-outs; once it has passed, nothing
// more reaches the service.
TEST_F(HttpsConnectionTest, TheRequestsDeadlineBoundsConnectAndExchange) {
    WebServiceSettings s = webservice_settings();
    s.exchange_deadline = std::chrono::minutes(10);
    set_webservice_settings(s);
    using Clock = std::chrono::steady_clock;
    EndpointFaults drip;
    drip.drip_paths = {ping_path};
    env.set_faults(0, drip);
    HttpsConnection dripped;
    const auto started = Clock::now();
    dripped.set_deadline(started + std::chrono::milliseconds(1000));
    ASSERT_EQ(dripped.connect("localhost", env.endpoints[0]->port(), 30).message(), nullptr);
    EXPECT_EQ(send(dripped, 0, ping_path).error, "Cannot read request header: SSL error 2");
    EXPECT_EQ(dripped.failure(), RequestFailure::kNoAnswerInTime);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(20));

    env.set_faults(0, {});
    HttpsConnection late;
    late.set_deadline(Clock::now() - std::chrono::milliseconds(1));
    EXPECT_NE(late.connect("localhost", env.endpoints[0]->port(), 30).message(), nullptr);
    EXPECT_EQ(late.failure(), RequestFailure::kNoAnswerInTime);

    HttpsConnection kept;
    ASSERT_EQ(kept.connect("localhost", env.endpoints[0]->port(), 30).message(), nullptr);
    const std::size_t seen = env.service->requests().size();
    kept.set_deadline(Clock::now() - std::chrono::milliseconds(1));
    EXPECT_EQ(send(kept, 0, ping_path).error, "No time left for the request");
    EXPECT_EQ(kept.failure(), RequestFailure::kNoAnswerInTime);
    EXPECT_EQ(env.service->requests().size(), seen);
    // Nothing was exchanged: the connection still serves a request with time.
    kept.set_deadline(Clock::time_point::max());
    EXPECT_EQ(send(kept, 0, ping_path).body, token);
}

// The stop signal ends a wait at once, whatever the time-outs.
TEST_F(HttpsConnectionTest, TheStopSignalEndsTheExchange) {
    EndpointFaults stall;
    stall.stall_paths = {ping_path};
    env.set_faults(0, stall);
    auto stop = std::make_shared<StopSignal>();
    HttpsConnection connection;
    connection.set_stop_signal(stop);
    ASSERT_EQ(connection.connect("localhost", env.endpoints[0]->port(), 600).message(), nullptr);
    std::thread stopper([&] {
        while (env.service->requests_to(ping_path).empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        stop->set();
    });
    EXPECT_EQ(send(connection, 0, ping_path).error, "Cannot read request header: SSL error 2");
    stopper.join();
    // Nothing more is waited for once stopped.
    HttpsConnection late;
    late.set_stop_signal(stop);
    EXPECT_NE(late.connect("localhost", env.endpoints[0]->port(), 600).message(), nullptr);
}

TEST_F(HttpsConnectionTest, ChunkedReplyOverTls) {
    Corvane_WebService_Protocol_L2::InitialData2 data;
    for (unsigned i = 0; i < 5000; ++i) {
        data.add_sorted_cities()->set_name("City " + std::to_string(i * 2654435761u % 1000003u));
    }
    env.service->set_initial_data(data);
    env.service->set_initial_data_form(corvane::standins::InitialDataForm::kGzipChunked);
    HttpsConnection c;
    ASSERT_EQ(c.connect("localhost", env.endpoints[0]->port(), 5).message(), nullptr);
    const Reply chunked = send(c, 0, "/initial-data/1.bin");
    env.service->set_initial_data_form(corvane::standins::InitialDataForm::kGzip);
    const Reply sized = send(c, 0, "/initial-data/1.bin");
    ASSERT_EQ(chunked.error, "");
    EXPECT_GT(chunked.body.size(), 8000u);  // several chunks
    EXPECT_EQ(chunked.body, sized.body);
}

}  // namespace
}  // namespace libcorvane
