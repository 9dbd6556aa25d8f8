#pragma once
// The per-packet lines of carried game flows, for the namespace tests of
// both back-ends: with the log on (the core library's lines included) they
// are written only when CORVANE_TRACE_PACKETS=1 asks for the packet trace
// as well. ctest runs these tests once without the switch and once with it.
// Nor does a bulk transfer's flow control write a line at each pause.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "client/app/log_setup.h"
#include "client/log/log.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/eventually.h"
#include "tests/client/divert/game_flows.h"

namespace corvane::divert_test {

// A frame's trace carries its addresses ("SRC="); the other per-packet
// lines name one frame or one packet by its number.
inline bool is_per_packet_line(const std::string& line) {
    static const std::regex pattern(R"(SRC=|\bframe [0-9]|\bpacket [0-9]|packets starting from [0-9])");
    return std::regex_search(line, pattern);
}

// The tunnel connections the local server reported closed. Its hook runs
// on the core's I/O thread once the library wrote the connection's last
// lines.
class ClosedConnections {
public:
    void add(std::uint64_t descriptor) {
        std::lock_guard lock(mutex_);
        closed_.insert(descriptor);
    }
    bool contains(std::uint64_t descriptor) const {
        std::lock_guard lock(mutex_);
        return closed_.count(descriptor) != 0;
    }

private:
    mutable std::mutex mutex_;
    std::set<std::uint64_t> closed_;
};

// The lines of a connection's flow control of the game's reading; a pause
// alone (one), with " (N more ...)" (N before it and this one) or as
// ": N more ..." (N).
inline const std::regex& flow_control_line() {
    static const std::regex pattern(R"(\[BridgePool #([0-9]+)\] (Pause getting data from app|Resume getting data )"
                                    R"(from a proxied app)(?:: ([0-9]+) more| \(([0-9]+) more)?)");
    return pattern;
}

struct FlowControlLines {
    std::set<std::uint64_t> paused;  // connections
    std::uint64_t pauses = 0;
    std::size_t lines = 0;
};

inline FlowControlLines flow_control_lines(const std::vector<std::string>& log) {
    FlowControlLines out;
    std::smatch match;
    for (const auto& line : log) {
        if (!std::regex_search(line, match, flow_control_line())) continue;
        ++out.lines;
        if (match[2].str()[0] != 'P') continue;
        out.paused.insert(std::stoull(match[1]));
        out.pauses += match[3].matched ? std::stoull(match[3]) : 1 + (match[4].matched ? std::stoull(match[4]) : 0);
    }
    return out;
}

// A TCP and a UDP flow of the game to the echo servers at 192.168.77.2,
// carried with the log on. Each of `always` is logged in every run (so the
// flows did take the diversion), each of `traced` exactly when the packet
// trace is on; without the trace no line is a per-packet one. A bulk
// transfer through relays that confirm late fills the tunnel's window and
// pauses the game's reading again and again: the log holds fewer lines of
// that than the pauses they tell of.
inline void expect_per_packet_lines_only_with_trace(const RunGame& game, std::uint16_t tcp_port,
                                                    std::uint16_t udp_port, relay_standin::RelayStandin& relay,
                                                    const ClosedConnections& closed,
                                                    const std::vector<std::string>& always,
                                                    const std::vector<std::string>& traced) {
    auto log = apps_test::LogCapture::install();
    install_library_log_hooks();
    EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(tcp_port), "200000"}), "ok 192.168.77.2 200000");
    EXPECT_EQ(game({"udp", "192.168.77.2", std::to_string(udp_port), "500", "20"}).substr(0, 15), "ok 192.168.77.2");
    {
        relay_standin::FaultKnobs late;
        late.delay = std::chrono::milliseconds(50);
        const FaultyRelays slow(relay, late);
        const std::string bulk = std::to_string(std::size_t(8) << 20);
        EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(tcp_port), bulk}), "ok 192.168.77.2 " + bulk);
    }
    const auto paused = flow_control_lines(log->lines()).paused;
    EXPECT_FALSE(paused.empty()) << "the bulk transfer never paused the game's reading";
    // The counts not written yet are written when a connection closes.
    EXPECT_TRUE(eventually(
        [&] {
            return std::all_of(paused.begin(), paused.end(), [&](std::uint64_t d) { return closed.contains(d); });
        },
        std::chrono::seconds(30)))
        << "the paused connections did not close";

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
    const auto flow_control = flow_control_lines(lines);
    EXPECT_LT(flow_control.lines, flow_control.pauses) << "lines about pausing and resuming the game's reading";
}

}  // namespace corvane::divert_test
