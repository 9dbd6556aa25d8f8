#include "libcorvane/api/log.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

namespace libcorvane {
namespace {

std::vector<std::string> g_debug, g_warning, g_error;

void on_debug(const char* line) { g_debug.emplace_back(line); }
void on_warning(const char* line) { g_warning.emplace_back(line); }
void on_error(const char* line) { g_error.emplace_back(line); }

// The hooks are process-wide and never cleared, so the cases run in one
// test, in the order a host would install them.
TEST(LogHooks, InstallingHooksEnablesLevelsAndLinesAreCut) {
    EXPECT_FALSE(logging_enabled());
    log_error("dropped before any hook %d", 1);

    corvane_log_set_error_handler(&on_error);
    EXPECT_TRUE(logging_enabled());
    log_warning("no warning handler");
    log_debug("no debug handler");
    log_error("error %d", 7);
    EXPECT_TRUE(g_warning.empty());
    EXPECT_TRUE(g_debug.empty());
    ASSERT_EQ(g_error.size(), 1u);
    EXPECT_EQ(g_error[0], "error 7");

    const std::string long_line(250, 'x');
    log_error("%s", long_line.c_str());
    EXPECT_EQ(g_error.back(), std::string(199, 'x'));

    corvane_log_set_warning_handler(&on_warning);
    corvane_log_set_debug_handler(&on_debug);
    log_warning("%s", long_line.c_str());
    log_warning_short("%s", long_line.c_str());
    log_debug("%s", long_line.c_str());
    log_debug_long("%s", long_line.c_str());
    ASSERT_EQ(g_warning.size(), 2u);
    EXPECT_EQ(g_warning[0].size(), 199u);
    EXPECT_EQ(g_warning[1].size(), 149u);
    ASSERT_EQ(g_debug.size(), 2u);
    EXPECT_EQ(g_debug[0].size(), 199u);
    EXPECT_EQ(g_debug[1].size(), 250u);

    const std::string very_long(400, 'y');
    log_debug_string(very_long);
    log_error_string(very_long);
    EXPECT_EQ(g_debug.back(), very_long);
    EXPECT_EQ(g_error.back(), very_long);

    // A null hook silences its level but keeps logging enabled.
    corvane_log_set_debug_handler(nullptr);
    log_debug("silent");
    EXPECT_EQ(g_debug.size(), 3u);
    EXPECT_TRUE(logging_enabled());
}

// Runs after the hooks are installed. The packet trace is written only when
// CORVANE_TRACE_PACKETS=1 is in the environment: ctest runs this binary once
// without it and once with it.
TEST(LogHooks, PacketTraceOnlyWhenAskedFor) {
    corvane_log_set_debug_handler(&on_debug);
    const char* asked = std::getenv("CORVANE_TRACE_PACKETS");
    const bool on = asked != nullptr && std::string(asked) == "1";
    EXPECT_EQ(packet_trace_enabled(), on);
    const std::size_t before = g_debug.size();
    log_packet_trace("packet %d", 42);
    log_debug("event %d", 1);
    ASSERT_EQ(g_debug.size(), before + (on ? 2u : 1u));
    if (on) {
        EXPECT_EQ(g_debug[before], "packet 42");
    }
    EXPECT_EQ(g_debug.back(), "event 1");
}

// Time as the counter sees it: moves only when the test moves it.
std::int64_t g_now = 0;
std::int64_t test_now() noexcept { return g_now; }
constexpr std::int64_t kSecond = 1'000'000'000;

TEST(RepeatedLine, FirstIsWrittenTheRestCountedOncePerInterval) {
    g_now = 5 * kSecond;
    RepeatedLine line(&test_now, 10 * kSecond);
    std::uint64_t held = 99;
    ASSERT_TRUE(line.admit(held));
    EXPECT_EQ(held, 0u);
    EXPECT_EQ(line.take_due(), 0u);  // nothing held back
    for (int i = 0; i < 39; ++i) {  // every quarter second up to 9.75 s after the first
        g_now += kSecond / 4;
        EXPECT_FALSE(line.admit(held)) << i;
    }
    EXPECT_EQ(line.take_due(), 0u);  // the interval has not passed yet
    g_now += kSecond / 4;            // 10 s after the first
    ASSERT_TRUE(line.admit(held));
    EXPECT_EQ(held, 39u);
    EXPECT_FALSE(line.admit(held));  // a new interval starts at that line
    EXPECT_EQ(held, 39u);            // untouched when not written
}

TEST(RepeatedLine, ACountLeftWhenTheCauseEndsIsDueAfterTheIntervalOrAtTheEnd) {
    g_now = 0;
    RepeatedLine line(&test_now, 10 * kSecond);
    std::uint64_t held = 0;
    ASSERT_TRUE(line.admit(held));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(line.admit(held));
    g_now = 9 * kSecond;
    EXPECT_EQ(line.take_due(), 0u);
    g_now = 10 * kSecond;
    EXPECT_EQ(line.take_due(), 3u);
    EXPECT_EQ(line.take_due(), 0u);  // taken once
    // The summary counts as the interval's line: the next occurrence waits.
    g_now = 11 * kSecond;
    EXPECT_FALSE(line.admit(held));
    EXPECT_FALSE(line.admit(held));
    EXPECT_EQ(line.take_due(true), 2u);  // the end hands out at once
    // After a quiet spell the cause starts afresh, with nothing held.
    g_now = 60 * kSecond;
    ASSERT_TRUE(line.admit(held));
    EXPECT_EQ(held, 0u);
    EXPECT_EQ(line.take_due(true), 0u);
}

TEST(RepeatedLine, HeldTextNamesTheCount) {
    EXPECT_EQ(RepeatedLine::held_text(0), "");
    EXPECT_EQ(RepeatedLine::held_text(1), " (1 more since the last one logged)");
    EXPECT_EQ(RepeatedLine::held_text(2600), " (2600 more since the last one logged)");
}

TEST(HostAddress, FormatsBothFamiliesAndRejectsOthers) {
    char buffer[kAddressTextSize];
    CORVANE_HOST_ADDRESS v4{};
    v4.family = 4;
    v4.ipv4 = 0xC0A80102;  // 192.168.1.2
    EXPECT_TRUE(host_address_to_string(v4, buffer));
    EXPECT_STREQ(buffer, "192.168.1.2");

    CORVANE_HOST_ADDRESS v6{};
    v6.family = 6;
    v6.ipv6[15] = 1;
    EXPECT_TRUE(host_address_to_string(v6, buffer));
    EXPECT_STREQ(buffer, "0000:0000:0000:0000:0000:0000:0000:0001");
    EXPECT_EQ(std::string(buffer).size(), 39u);

    const std::uint8_t bytes[16] = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0xab, 0xcd, 0, 0x0f};
    ipv6_to_string(bytes, buffer);
    EXPECT_STREQ(buffer, "2001:0db8:0000:0000:0000:0000:abcd:000f");

    CORVANE_HOST_ADDRESS bad{};
    bad.family = 5;
    buffer[0] = 'z';
    EXPECT_FALSE(host_address_to_string(bad, buffer));
    EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace libcorvane
