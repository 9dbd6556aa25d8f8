// The ICMP pinger's mapping from echo outcomes to codes, through a scripted
// transport.

#include "libcorvane/routing/icmp_pinger.h"

#include <gtest/gtest.h>

#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>

#include <string>
#include <vector>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"

namespace libcorvane {
namespace {

std::vector<std::string> g_errors;
void on_error(const char* line) { g_errors.emplace_back(line); }

// Records what the pinger asks for and hands the completion to the test.
struct ScriptedTransport final : IcmpTransport {
    struct Script {
        boost::system::error_code open_error;
        boost::system::error_code send_error;
        std::vector<IcmpEchoRequest> requests;
        std::vector<std::uint8_t> payload;
        Completion pending;
        int opened_family = 0;
    };
    explicit ScriptedTransport(Script& s) : script(s) {}

    boost::system::error_code open(int family) override {
        script.opened_family = family;
        return script.open_error;
    }
    boost::system::error_code send_echo(const IcmpEchoRequest& request, Completion done) override {
        script.requests.push_back(request);
        script.payload.assign(request.payload.begin(), request.payload.end());
        if (script.send_error) {
            return script.send_error;
        }
        script.pending = std::move(done);
        return {};
    }
    Script& script;
};

CORVANE_HOST_ADDRESS ipv4(std::uint32_t host_order) {
    CORVANE_HOST_ADDRESS a{};
    a.family = 4;
    a.ipv4 = host_order;
    return a;
}

CORVANE_HOST_ADDRESS ipv6_loopback() {
    CORVANE_HOST_ADDRESS a{};
    a.family = 6;
    a.ipv6[15] = 1;
    return a;
}

class IcmpPingerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { corvane_log_set_error_handler(&on_error); }
    void SetUp() override { g_errors.clear(); }

    std::shared_ptr<IcmpPinger> make_pinger() {
        return std::make_shared<IcmpPinger>(io, std::make_unique<ScriptedTransport>(script));
    }

    boost::asio::io_context io;
    ScriptedTransport::Script script;
    std::shared_ptr<NetworkInterface> no_address = std::make_shared<NetworkInterface>();
};

struct OutcomeCase {
    const char* name;
    boost::system::error_code wait_error;
    std::optional<IcmpEchoReply> reply;
    int code;
    Ping ping;
};

TEST_F(IcmpPingerTest, OutcomesMapToCodesAndRoundTrips) {
    const OutcomeCase cases[] = {
        {"reply", {}, IcmpEchoReply{IcmpStatus::kSuccess, 17}, kSuccess, 17},
        {"net unreachable", {}, IcmpEchoReply{IcmpStatus::kDestinationNetUnreachable, 3},
         kNetworkUnreachable, 3},
        {"timed out status", {}, IcmpEchoReply{IcmpStatus::kTimedOut, 1000}, kTimeout, 1000},
        {"ttl in transit keeps its own time", {}, IcmpEchoReply{IcmpStatus::kTtlExpiredInTransit, 42},
         kTimeout, 42},
        {"ttl in reassembly", {}, IcmpEchoReply{IcmpStatus::kTtlExpiredInReassembly, 5}, kTimeout, 5},
        {"host unreachable is another status", {},
         IcmpEchoReply{IcmpStatus::kDestinationHostUnreachable, 2}, kUnderlyingLibrary, 2},
        {"port unreachable", {}, IcmpEchoReply{IcmpStatus::kDestinationPortUnreachable, 1},
         kUnderlyingLibrary, 1},
        {"huge round trip saturates", {}, IcmpEchoReply{IcmpStatus::kSuccess, 0xFFFFFFFFu}, kSuccess,
         2147483647},
        {"no reply parsed", {}, std::nullopt, kTimeout, 1000},
        {"failed wait", boost::asio::error::bad_descriptor, std::nullopt, kUnderlyingLibrary, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = {};
        g_errors.clear();
        auto pinger = make_pinger();
        const auto target = ipv4(0x7F000001);
        int calls = 0, code = -1;
        Ping ping = -1;
        ASSERT_EQ(pinger->start(pinger, no_address, &target,
                                [&](int k, Ping p) { ++calls, code = k, ping = p; }),
                  kSuccess);
        ASSERT_TRUE(script.pending);
        auto pending = std::move(script.pending);
        pending(c.wait_error, c.reply);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(ping, c.ping);
        if (c.wait_error) {
            ASSERT_EQ(g_errors.size(), 1u);
            EXPECT_EQ(g_errors[0], "Cannot wait for ICMP-event: " + c.wait_error.message());
        } else {
            EXPECT_TRUE(g_errors.empty());
        }
    }
}

TEST_F(IcmpPingerTest, RequestCarriesPayloadTimeoutAndInterfaceSource) {
    auto pinger = make_pinger();
    auto interface = std::make_shared<NetworkInterface>();
    interface->ipv4 = htonl(0x7F000002);
    const auto target = ipv4(0x7F000003);
    ASSERT_EQ(pinger->start(pinger, interface, &target, [](int, Ping) {}), kSuccess);
    ASSERT_EQ(script.requests.size(), 1u);
    const auto& r = script.requests[0];
    EXPECT_EQ(script.opened_family, 4);
    EXPECT_EQ(r.source.family, 4);
    EXPECT_EQ(r.source.ipv4, 0x7F000002u);
    EXPECT_EQ(r.destination.ipv4, 0x7F000003u);
    EXPECT_EQ(r.timeout, std::chrono::milliseconds(1000));
    EXPECT_EQ(std::string(script.payload.begin(), script.payload.end()),
              "abcdefghijklmnopqrstuvwabcdefghi");

    // Without an IPv4 address the system picks the source.
    script = {};
    auto second = make_pinger();
    ASSERT_EQ(second->start(second, no_address, &target, [](int, Ping) {}), kSuccess);
    EXPECT_EQ(script.requests.at(0).source.ipv4, 0u);

    // IPv6 targets open the IPv6 kind.
    script = {};
    auto third = make_pinger();
    const auto v6 = ipv6_loopback();
    ASSERT_EQ(third->start(third, no_address, &v6, [](int, Ping) {}), kSuccess);
    EXPECT_EQ(script.opened_family, 6);
}

TEST_F(IcmpPingerTest, SecondStartIsRefusedAndFirstEchoStillCompletes) {
    auto pinger = make_pinger();
    const auto target = ipv4(0x7F000001);
    int first_calls = 0, second_calls = 0;
    ASSERT_EQ(pinger->start(pinger, no_address, &target, [&](int, Ping) { ++first_calls; }), kSuccess);
    auto pending = std::move(script.pending);
    EXPECT_EQ(pinger->start(pinger, no_address, &target, [&](int, Ping) { ++second_calls; }),
              kAlreadyInProgress);
    ASSERT_EQ(g_errors.size(), 1u);
    EXPECT_EQ(g_errors[0], "ICMP-pinger has been already started");
    pending({}, IcmpEchoReply{IcmpStatus::kSuccess, 1});
    EXPECT_EQ(first_calls, 1);
    EXPECT_EQ(second_calls, 0);
}

TEST_F(IcmpPingerTest, StartFailuresNeverCallTheCompletion) {
    struct FailureCase {
        const char* name;
        boost::system::error_code open_error, send_error;
        int code;
        const char* log;  // null: nothing logged
    };
    const FailureCase cases[] = {
        {"no socket", make_error_code(boost::system::errc::operation_not_permitted), {},
         kUnderlyingLibrary, "Cannot create ICMP-ping: error 1"},
        {"unreachable network is silent", {}, boost::asio::error::network_unreachable,
         kNetworkUnreachable, nullptr},
        {"other send error", {}, boost::asio::error::access_denied, kUnderlyingLibrary,
         "Cannot send ICMP-echo: error 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script = {};
        script.open_error = c.open_error;
        script.send_error = c.send_error;
        g_errors.clear();
        bool alive_after = true;
        {
            auto pinger = make_pinger();
            std::weak_ptr<IcmpPinger> weak = pinger;
            const auto target = ipv6_loopback();
            int calls = 0;
            EXPECT_EQ(pinger->start(pinger, no_address, &target, [&](int, Ping) { ++calls; }), c.code);
            EXPECT_EQ(calls, 0);
            pinger.reset();
            // The dropped completion held the only other reference.
            alive_after = !weak.expired();
        }
        EXPECT_FALSE(alive_after);
        if (c.log) {
            ASSERT_EQ(g_errors.size(), 1u);
            EXPECT_EQ(g_errors[0], c.log);
        } else {
            EXPECT_TRUE(g_errors.empty());
        }
    }
}

}  // namespace
}  // namespace libcorvane
