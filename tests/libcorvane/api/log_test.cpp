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
