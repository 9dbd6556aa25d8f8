#pragma once
// The per-packet lines of carried game flows, for the namespace tests of
// both back-ends: with the log on (the core library's lines included) they
// are written only when CORVANE_TRACE_PACKETS=1 asks for the packet trace
// as well. ctest runs these tests once without the switch and once with it.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "client/app/log_setup.h"
#include "client/log/log.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/game_flows.h"

namespace corvane::divert_test {

// A frame's trace carries its addresses ("SRC="); the other per-packet
// lines name one frame or one packet by its number.
inline bool is_per_packet_line(const std::string& line) {
    static const std::regex pattern(R"(SRC=|\bframe [0-9]|\bpacket [0-9]|packets starting from [0-9])");
    return std::regex_search(line, pattern);
}

// A TCP and a UDP flow of the game to the echo servers at 192.168.77.2,
// carried with the log on. Each of `always` is logged in every run (so the
// flows did take the diversion), each of `traced` exactly when the packet
// trace is on; without the trace no line is a per-packet one.
inline void expect_per_packet_lines_only_with_trace(const RunGame& game, std::uint16_t tcp_port,
                                                    std::uint16_t udp_port, const std::vector<std::string>& always,
                                                    const std::vector<std::string>& traced) {
    auto log = apps_test::LogCapture::install();
    install_library_log_hooks();
    EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(tcp_port), "200000"}), "ok 192.168.77.2 200000");
    EXPECT_EQ(game({"udp", "192.168.77.2", std::to_string(udp_port), "500", "20"}).substr(0, 15), "ok 192.168.77.2");
    const auto lines = log->lines();
    auto logged = [&](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    for (const auto& part : always) {
        EXPECT_TRUE(logged(part)) << part;
    }
    const bool trace = Log::packet_trace_enabled();
    for (const auto& part : traced) {
        EXPECT_EQ(logged(part), trace) << part;
    }
    if (!trace) {
        std::vector<std::string> per_packet;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(per_packet), &is_per_packet_line);
        EXPECT_TRUE(per_packet.empty()) << per_packet.size() << " lines about single frames or packets, the first: "
                                        << per_packet.front();
    }
}

}  // namespace corvane::divert_test
