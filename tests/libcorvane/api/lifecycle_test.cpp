// The lifecycle exports and the event timer.

#include <gtest/gtest.h>

#include <stdexcept>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/webservice/http_request.h"
#include "tests/libcorvane/api/start_environment.h"

namespace libcorvane {
namespace {

using namespace test_support;

class LifecycleTest : public ::testing::Test, public StartEnvironment {};

TEST_F(LifecycleTest, InitializeOnceTerminateOnce) {
    const auto service = current_webservice();
    EXPECT_EQ(corvane_initialize(io), kAlreadyInitialized);
    EXPECT_EQ(current_webservice(), service);

    log.clear();
    EXPECT_EQ(corvane_stop(), kNotStarted);
    EXPECT_EQ(log.count("D Stop..."), 1u);

    EXPECT_EQ(corvane_terminate(), kSuccess);
    EXPECT_EQ(current_webservice(), nullptr);
    log.clear();
    EXPECT_EQ(corvane_terminate(), kNotInitialized);
    EXPECT_EQ(log.count("D Terminate..."), 1u);
    EXPECT_EQ(corvane_initialize(io), kSuccess);
    EXPECT_NE(current_webservice(), nullptr);
}

TEST_F(LifecycleTest, TerminateWhileStartedTearsDownTheTimerToo) {
    ASSERT_TRUE(start(options(kAuthenticationToken, kToken)).ok());
    ASSERT_EQ(record.result, "");
    ASSERT_TRUE(global_event_timer_exists());
    EXPECT_FALSE(account_data().authentication_token.empty());

    EXPECT_EQ(corvane_terminate(), kSuccess);
    EXPECT_EQ(log.count("W Not stopped (still working)"), 1u);
    EXPECT_FALSE(global_event_timer_exists());
    EXPECT_TRUE(account_data().authentication_token.empty());
    EXPECT_EQ(app_catalogue(), nullptr);
    EXPECT_FALSE(library_started());
    // Nothing is left to tick: the loop runs dry.
    io.restart();
    io.run_for(std::chrono::seconds(5));
    EXPECT_TRUE(io.stopped());
}

TEST_F(LifecycleTest, StopEndsTheTicking) {
    ASSERT_TRUE(start(options(kAuthenticationToken, kToken)).ok());
    ASSERT_EQ(record.result, "");
    log.clear();
    EXPECT_EQ(corvane_stop(), kSuccess);
    EXPECT_EQ(corvane_stop(), kNotStarted);
    io.restart();
    io.run_for(std::chrono::seconds(5));
    EXPECT_TRUE(io.stopped());
    EXPECT_EQ(log.count("D Event timer has been stopped"), 1u);
    // What the start built stays until terminate.
    EXPECT_NE(find_app(AppID{1}), nullptr);
}

TEST_F(LifecycleTest, ATickSurvivesAThrowingCompletion) {
    ASSERT_TRUE(start(options(kAuthenticationToken, kToken)).ok());
    auto throwing = std::make_shared<HttpRequest>(0, "/anything");
    throwing->on_response = [](int, std::uint16_t, const void*, std::size_t,
                               const std::shared_ptr<HttpRequestUserData>&) { throw std::runtime_error("boom"); };
    static int later = 0;
    auto after = std::make_shared<HttpRequest>(0, "/later");
    after->on_response = [](int, std::uint16_t, const void*, std::size_t,
                            const std::shared_ptr<HttpRequestUserData>&) { ++later; };
    ASSERT_EQ(WebService::enqueue_request(throwing), kSuccess);
    run_until([&] { return log.count("E [Proxy] Cannot process WebService events: boom") == 1; });
    ASSERT_EQ(WebService::enqueue_request(after), kSuccess);
    run_until([&] { return later == 1; });
    EXPECT_EQ(later, 1);
}

TEST_F(LifecycleTest, BackgroundRoutesSwitchWithoutANetworkMap) {
    log.clear();
    EXPECT_EQ(corvane_set_background_routes_updating(nullptr, true), kNotStarted);
    EXPECT_TRUE(background_routes_updating());  // kept for the next start
    EXPECT_EQ(corvane_set_background_routes_updating(nullptr, true), kSuccess);
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(corvane_set_background_routes_updating(nullptr, false), kNotStarted);
    EXPECT_FALSE(background_routes_updating());
}

TEST_F(LifecycleTest, InitializeResetsTheProgress) {
    ASSERT_TRUE(start(options(kAuthenticationToken, kToken)).ok());
    _CORVANE_START_PROGRESS p{};
    corvane_get_start_progress(&p);
    EXPECT_EQ(p.percent, 100);
    ASSERT_EQ(corvane_stop(), kSuccess);
    // A second start begins where the first ended...
    corvane_get_start_progress(&p);
    EXPECT_EQ(p.percent, 100);
    // ...until the library is initialized again.
    ASSERT_EQ(corvane_terminate(), kSuccess);
    ASSERT_EQ(corvane_initialize(io), kSuccess);
    corvane_get_start_progress(&p);
    EXPECT_EQ(p.percent, 0);
    EXPECT_EQ(std::string(p.text, p.length), "Initialization");
}

}  // namespace
}  // namespace libcorvane
