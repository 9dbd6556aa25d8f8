#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/library_memory.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/ping_protocols.h"
#include "libcorvane/api/steady_clock.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {
namespace {

std::vector<std::string> g_debug;

TEST(PingProtocols, UserValueWinsThenRemoteThenDefault) {
    using L = LowerPingProtocols;
    using U = UpperPingProtocols;
    EXPECT_EQ(L::effective(), L::kIpv4AndIpv6);
    EXPECT_EQ(U::effective(), U::kIcmp);

    const struct {
        U::Code user, remote, effective;
    } upper[] = {
        {U::kNotSet, U::kUdp, U::kUdp},
        {U::kTcp, U::kUdp, U::kTcp},
        {U::kTcpAndUdp, U::kNotSet, U::kTcpAndUdp},
        {U::kNotSet, U::kNotSet, U::kIcmp},
    };
    for (const auto& c : upper) {
        U::m_user_protocols = c.user;
        U::m_remote_protocols = c.remote;
        EXPECT_EQ(U::effective(), c.effective) << c.user << "/" << c.remote;
    }
    const struct {
        L::Code user, remote, effective;
    } lower[] = {
        {L::kNotSet, L::kIpv4, L::kIpv4},
        {L::kIpv4, L::kIpv4AndIpv6, L::kIpv4},
        {L::kNotSet, L::kNotSet, L::kIpv4AndIpv6},
    };
    for (const auto& c : lower) {
        L::m_user_protocols = c.user;
        L::m_remote_protocols = c.remote;
        EXPECT_EQ(L::effective(), c.effective) << c.user << "/" << c.remote;
    }
}

TEST(Settings, ExportsStoreTheirSwitches) {
    EXPECT_FALSE(allow_multibridge_routes());
    EXPECT_FALSE(qualitative_socket_qos());
    EXPECT_FALSE(use_high_udp_ports());
    EXPECT_EQ(corvane_set_allow_multibridge_routes(nullptr, true), 0);
    EXPECT_EQ(corvane_details_set_qualitative_socket_qos(nullptr, true), 0);
    EXPECT_TRUE(allow_multibridge_routes());
    EXPECT_TRUE(qualitative_socket_qos());
    EXPECT_EQ(corvane_set_allow_multibridge_routes(nullptr, false), 0);
    EXPECT_FALSE(allow_multibridge_routes());

    EXPECT_FALSE(exchange_background_routes_updating(true));
    EXPECT_TRUE(exchange_background_routes_updating(true));
    EXPECT_TRUE(background_routes_updating());
    exchange_background_routes_updating(false);
}

TEST(Settings, HighUdpPortsFlipsOneBitAndLogs) {
    corvane_log_set_debug_handler([](const char* line) { g_debug.emplace_back(line); });
    corvane_use_high_udp_ports(true);
    EXPECT_EQ(option_flags(), kOptionUseHighUdpPorts);
    EXPECT_TRUE(use_high_udp_ports());
    corvane_use_high_udp_ports(true);
    corvane_use_high_udp_ports(false);
    EXPECT_EQ(option_flags(), 0);
    EXPECT_EQ(g_debug, (std::vector<std::string>{"High UDP ports is enabled", "High UDP ports is enabled",
                                                 "High UDP ports is disabled"}));
}

TEST(SteadyClock, ElapsedMillisecondsTruncateTowardZero) {
    constexpr std::int64_t now = 5'000'000'000;
    const struct {
        std::int64_t start;
        std::int64_t ms;
    } cases[] = {
        {now - 1'999'999, 1},
        {now - 2'000'000, 2},
        {now - 999'999, 0},
        {now, 0},
        {now + 999'999, 0},     // toward zero, not down
        {now + 2'500'000, -2},  // a start in the future
    };
    for (const auto& c : cases) {
        EXPECT_EQ(elapsed_ms(c.start, now), c.ms) << c.start;
    }
    // No overflow on made-up starts.
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(elapsed_ms(min, max), max / 1'000'000);
    EXPECT_EQ(elapsed_ms(max, min), min / 1'000'000);

    const std::int64_t a = corvane_steady_clock_now();
    const std::int64_t b = corvane_steady_clock_now();
    EXPECT_LE(a, b);
    EXPECT_GE(corvane_steady_clock_elapsed_ms(a), 0);
    EXPECT_LE(corvane_steady_clock_elapsed_ms(b + 10'000'000'000), -9'000);
}

TEST(AccountData, ClearingEmptiesTextsAndGivesMemoryBack) {
    AccountData& account = account_data();
    account.email = std::string(1000, 'e');
    account.authentication_token = std::string(1000, 't');
    account.authentication_session_id = "s";
    account.country_name = "Germany";
    account.asn = "AS3320";
    account.user_id = 42;
    account.country_code = 'D' | ('E' << 8);
    account.continent = 4;

    clear_account_data();
    for (const std::string* text : {&account.email, &account.authentication_token, &account.authentication_session_id,
                                    &account.country_name, &account.asn}) {
        EXPECT_TRUE(text->empty());
        EXPECT_LT(text->capacity(), 1000u);
    }
    EXPECT_EQ(account.user_id, 0u);
    EXPECT_EQ(account.country_code, 0);
    EXPECT_EQ(account.continent, 0);
}

TEST(AppCatalogue, FindAppAnswersFromThePublishedCatalogue) {
    EXPECT_EQ(find_app(AppID{1}), nullptr);

    Corvane_WebService_Protocol_L2::App message;
    message.set_id(1);
    auto catalogue = std::make_shared<AppCatalogue>();
    const auto app = std::make_shared<App>(&message, FinalServerMap{}, DatacenterMap{});
    (*catalogue)[AppID{1}] = app;
    publish_app_catalogue(catalogue);
    EXPECT_EQ(find_app(AppID{1}), app);
    EXPECT_EQ(find_app(AppID{2}), nullptr);

    publish_app_catalogue(nullptr);
    EXPECT_EQ(find_app(AppID{1}), nullptr);
}

TEST(LibraryMemoryDeathTest, ProtobufShutdownMayBeCalledTwice) {
    EXPECT_EXIT(
        {
            Corvane_WebService_Protocol_L2::App message;
            message.set_name("x");
            std::string bytes;
            message.SerializeToString(&bytes);
            corvane_shutdown_protobuf_library();
            corvane_shutdown_protobuf_library();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace libcorvane
