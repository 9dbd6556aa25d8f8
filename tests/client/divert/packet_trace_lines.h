#pragma once
// The per-packet lines of carried game flows, for the namespace tests of
// both back-ends: with the log on (the core library's lines included) they
// are written only when CORVANE_TRACE_PACKETS=1 asks for the packet trace
// as well. ctest runs these tests once without the switch and once with it.
// Nor does a bulk transfer's flow control write a line at each pause or
// suspend, nor the tunnel one at each gap in its downstream, at each packet
// it drops behind a gap, or at each replacement of a socket whose relay
// refuses it. Besides, on a link that drops IP fragments, a transfer
// through relays that refuse TCP, and one whose relays' TCP is lost
// mid-transfer.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/app/log_setup.h"
#include "client/apps/app.h"
#include "client/log/log.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/divert/eventually.h"
#include "tests/client/divert/game_flows.h"
#include "tests/netns/netns_harness.h"
#include "tests/repeated_lines.h"
#include "tests/time_scale.h"

namespace corvane::divert_test {

// The tunnel's line for a packet dropped behind a gap that holds too much,
// written once and then counted.
inline const std::regex& drop_line() {
    static const std::regex pattern("bytes already wait for expected packet");
    return pattern;
}

// A frame's trace carries its addresses ("SRC="); the other per-packet
// lines name one frame or one packet by its number. A counted line names
// the first of what it counts.
inline bool is_per_packet_line(const std::string& line) {
    static const std::regex pattern(R"(SRC=|\bframe [0-9]|\bpacket [0-9]|packets starting from [0-9])");
    return std::regex_search(line, pattern) && !std::regex_search(line, drop_line());
}

// The connections of the lines that `what` finds.
inline std::set<std::uint64_t> connections_of(const std::vector<std::string>& lines, const std::regex& what) {
    static const std::regex connection(R"(\[BridgePool #([0-9]+)\])");
    std::set<std::uint64_t> out;
    std::smatch match;
    for (const auto& line : lines) {
        if (std::regex_search(line, what) && std::regex_search(line, match, connection)) {
            out.insert(std::stoull(match[1]));
        }
    }
    return out;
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

// The lines of a connection's flow control that a bulk transfer repeats:
// the pause and resume of the game's reading, the suspend of the downstream
// while the game's socket is full, the library's receiving that waits the
// suspend out and goes on, and its request for the packets of a gap in the
// downstream (a UDP relay socket left unread meanwhile loses datagrams).
// One alone tells of one; with " (N more ...)" of N before it and this
// one, as ": N more ..." of N.
inline const std::regex& flow_control_line() {
    static const std::regex pattern(
        R"(\[(?:BridgePool|Connection) #([0-9]+)\] (Pause getting data from app|Resume getting data from a proxied )"
        R"(app|Downstream queue is not empty|Schedule receiving data|Continue receiving data|Request to retransmit )"
        R"(packets)(?:.*?(?:: ([0-9]+) more| \(([0-9]+) more))?)");
    return pattern;
}

struct FlowControl {
    std::set<std::uint64_t> connections;  // that paused, suspended or asked for packets again
    std::uint64_t pauses = 0;
    std::uint64_t suspends = 0;
    std::uint64_t gaps = 0;  // in the downstream, each asked for again
    std::size_t gap_lines = 0;  // that told of them
};

// What the lines tell of the connections `of`, or of all without.
inline FlowControl flow_control(const std::vector<std::string>& log, const std::set<std::uint64_t>* of = nullptr) {
    FlowControl out;
    std::smatch match;
    for (const auto& line : log) {
        if (!std::regex_search(line, match, flow_control_line())) continue;
        const std::string kind = match[2];
        std::uint64_t* count = nullptr;  // the resumes and the library's waits go with these
        if (kind[0] == 'P') count = &out.pauses;
        if (kind[0] == 'D') count = &out.suspends;
        if (kind.rfind("Request", 0) == 0) count = &out.gaps;
        const std::uint64_t connection = std::stoull(match[1]);
        if (count == nullptr || (of != nullptr && of->count(connection) == 0)) continue;
        out.connections.insert(connection);
        *count += match[3].matched ? std::stoull(match[3]) : 1 + (match[4].matched ? std::stoull(match[4]) : 0);
        if (count == &out.gaps) ++out.gap_lines;
    }
    return out;
}

// The game's TCP flows take these relay sockets while the scope lives.
class TcpConnectionRoutes {
public:
    TcpConnectionRoutes(App& app, unsigned tcp, unsigned udp)
        : app_(app), tcp_(app.tcp_routes_for_tcp_connection()), udp_(app.udp_routes_for_tcp_connection()) {
        EXPECT_TRUE(app_.set_tcp_connection_routes(tcp, udp));
    }
    ~TcpConnectionRoutes() { app_.set_tcp_connection_routes(tcp_, udp_); }
    TcpConnectionRoutes(const TcpConnectionRoutes&) = delete;
    TcpConnectionRoutes& operator=(const TcpConnectionRoutes&) = delete;

private:
    App& app_;
    const unsigned tcp_;
    const unsigned udp_;
};

// The relay's TCP ports answer every connect with a reset while the scope
// lives: rules of the test's namespace at the head of its OUTPUT chain,
// whose counters tell how many connects they refused.
class RefusedTcp {
public:
    explicit RefusedTcp(relay_standin::RelayStandin& relay) {
        for (const auto& bridge : relay.bridges()) ports_.push_back(std::to_string(bridge.tcp_port));
        for (const auto& port : ports_) {
            for (const char* tool : kTools) EXPECT_EQ(corvane_test::run(rule(tool, "-I", port)), 0) << tool;
        }
    }
    ~RefusedTcp() {
        for (const auto& port : ports_) {
            for (const char* tool : kTools) corvane_test::run(rule(tool, "-D", port));
        }
    }
    RefusedTcp(const RefusedTcp&) = delete;
    RefusedTcp& operator=(const RefusedTcp&) = delete;

    // Ends the established TCP connections of the relay's ports, both
    // their ends, as `ss -K` does: each end reads an abort. How many
    // sockets it ended.
    std::size_t end_established() const {
        std::vector<std::string> argv{"ss", "-K", "-H", "-t", "state", "established", "("};
        for (const auto& port : ports_) {
            if (argv.back() != "(") argv.push_back("or");
            argv.insert(argv.end(), {"sport", "=", ":" + port, "or", "dport", "=", ":" + port});
        }
        argv.push_back(")");
        std::istringstream listing(corvane_test::run_output(argv));
        std::size_t ended = 0;
        for (std::string line; std::getline(listing, line);) ended += !line.empty();
        return ended;
    }

    std::uint64_t refused() const {
        static const std::regex counted(R"(^\s*([0-9]+)\s.*\bdpt:([0-9]+) .*reject-with tcp-reset)");
        std::uint64_t out = 0;
        for (const char* tool : kTools) {
            std::istringstream listing(corvane_test::run_output({tool, "-w", "-nvxL", "OUTPUT"}));
            std::smatch match;
            for (std::string line; std::getline(listing, line);) {
                if (std::regex_search(line, match, counted) &&
                    std::find(ports_.begin(), ports_.end(), match[2].str()) != ports_.end()) {
                    out += std::stoull(match[1]);
                }
            }
        }
        return out;
    }

private:
    static constexpr const char* kTools[] = {"iptables", "ip6tables"};
    static std::vector<std::string> rule(const char* tool, const char* action, const std::string& port) {
        return {tool, "-w", action, "OUTPUT", "-p", "tcp", "--syn", "--dport", port, "-j", "REJECT",
                "--reject-with", "tcp-reset"};
    }
    std::vector<std::string> ports_;
};

// The relay's data packets sent (copies included) and confirmations
// received, over all its bridges.
struct RelayDataCounts {
    std::uint64_t data_out = 0;
    std::uint64_t confirmations_in = 0;
    std::size_t tcp_connections = 0;
};
inline RelayDataCounts relay_data_counts(relay_standin::RelayStandin& relay) {
    RelayDataCounts out;
    for (const auto& bridge : relay.snapshot().bridges) {
        out.data_out += bridge.data_out;
        out.confirmations_in += bridge.confirmations_in;
        out.tcp_connections += bridge.tcp_connections;
    }
    return out;
}

// The lines a transfer wrote until its connections closed, and how long it
// took: a line written once and then counted is written at most once in
// each ten seconds of it, and its count at the close. Of several transfers
// one after the other, each may write its first line and its close.
struct CountedTransfer {
    std::vector<std::string> lines;
    std::chrono::steady_clock::duration took{};
    std::uint64_t occurrences = 0;  // of the cause, as the test counted them
    std::size_t transfers = 1;
    std::size_t most_lines() const {
        return 2 * transfers + static_cast<std::size_t>(took / std::chrono::seconds(10));
    }
};

inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// The lines that `what` finds, one a line.
inline std::string joined(const std::vector<std::string>& lines, const std::regex& what) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return std::regex_search(line, what); });
    return joined(found);
}

// A loaded machine carries each transfer of the case in a small part of
// this; a stall of minutes fails it. The game gives up a little later, so
// that what stalled is read while it still does.
inline const auto kTransferDeadline =
    std::chrono::duration_cast<std::chrono::seconds>(corvane_tests::scaled(std::chrono::seconds(60)));
constexpr std::chrono::seconds kGameGivesUpLater{10};

// Where a transfer to `port` stands: the relay's side of its session, the
// last lines that tell of the connections' state (the tick's unconfirmed
// packets each second, keep-alives and flow control), and the game's TCP
// sockets and those that serve it.
inline std::string transfer_state(relay_standin::RelayStandin& relay, std::uint16_t port,
                                  const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& s : relay.snapshot().sessions) {
        if (s.request.port != port || s.fin_sent) continue;
        out += "relay session: upstream " + std::to_string(s.upstream_packets) + " packets (" +
               std::to_string(s.upstream_bytes) + " bytes, " + std::to_string(s.upstream_duplicates) +
               " duplicates), downstream " + std::to_string(s.downstream_packets) + " packets (" +
               std::to_string(s.downstream_bytes) + " bytes, " + std::to_string(s.downstream_resent) +
               " resent), confirmations sent " + std::to_string(s.confirmations_sent) + " received " +
               std::to_string(s.confirmations_received) + ", retransmission requests sent " +
               std::to_string(s.retransmission_requests_sent) + " received " +
               std::to_string(s.retransmission_requests_received) + ", keep-alive requests sent " +
               std::to_string(s.keepalive_requests_sent) + "\n";
    }
    static const std::regex state(R"(Outbound packets|No outbound packets|keep-alive|Resend all queued)");
    std::vector<std::string> last;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(last), [](const std::string& line) {
        return std::regex_search(line, state) || std::regex_search(line, flow_control_line());
    });
    constexpr std::size_t kLast = 60;
    if (last.size() > kLast) last.erase(last.begin(), last.end() - kLast);
    out += "the last lines:\n" + joined(last);
    out += "ss -tin:\n" + corvane_test::run_output({"ss", "-tin"});
    return out;
}

// The relay link, the loopback of the test's namespace where the relay
// listens, carries packets of at most `mtu` bytes and drops every IP
// fragment while the scope lives, as some paths do. The chain runs before
// the kernel reassembles a datagram delivered locally (priority -450):
// `iptables -f` sees it only whole again. Its counters tell how many
// fragments it dropped and how many UDP datagrams longer than 1472 bytes,
// which IP fragments at MTU 1500, crossed the link either way. Like a
// network card, the link takes each packet of a segmented send apart
// (gso_max_segs 1): loopback would carry such a send whole, as one packet
// no real link carries. Below 1280, IPv6's smallest MTU, the system takes
// IPv6 off the link, ::1 with it; the scope gives ::1 back.
class FragmentsDropped {
public:
    explicit FragmentsDropped(unsigned mtu = 1400) {
        had_ipv6_loopback_ = has_ipv6_loopback();
        static const std::regex link_mtu(R"( mtu ([0-9]+) )");
        std::smatch match;
        static const std::regex link_segments(R"( gso_max_segs ([0-9]+) )");
        const std::string link = corvane_test::run_output({"ip", "-o", "-d", "link", "show", "lo"});
        if (std::regex_search(link, match, link_mtu)) mtu_ = match[1];
        if (std::regex_search(link, match, link_segments)) segments_ = match[1];
        EXPECT_EQ(corvane_test::run({"ip", "link", "set", "lo", "mtu", std::to_string(mtu), "gso_max_segs", "1"}), 0);
        EXPECT_EQ(corvane_test::run({"nft", std::string("add table inet ") + kTable + "; add chain inet " + kTable +
                                                " prerouting { type filter hook prerouting priority -450; }; "
                                                "add rule inet " + kTable + " prerouting udp length > 1480 counter; "
                                                "add rule inet " + kTable + " prerouting ip frag-off & 0x3fff != 0 "
                                                "counter drop; add rule inet " + kTable + " prerouting meta nfproto "
                                                "ipv6 exthdr frag exists counter drop"}),
                  0);
    }
    ~FragmentsDropped() {
        corvane_test::run({"nft", "delete", "table", "inet", kTable});
        corvane_test::run({"ip", "link", "set", "lo", "mtu", mtu_, "gso_max_segs", segments_});
        if (had_ipv6_loopback_ && !has_ipv6_loopback()) {
            corvane_test::run({"ip", "-6", "address", "add", "::1/128", "dev", "lo"});
        }
    }
    FragmentsDropped(const FragmentsDropped&) = delete;
    FragmentsDropped& operator=(const FragmentsDropped&) = delete;

    struct Counts {
        std::uint64_t long_datagrams = 0;
        std::uint64_t fragments_dropped = 0;
    };
    Counts counts() const {
        static const std::regex counter(R"(counter packets ([0-9]+) )");
        Counts out;
        std::istringstream listing(corvane_test::run_output({"nft", "list", "chain", "inet", kTable, "prerouting"}));
        std::smatch match;
        for (std::string line; std::getline(listing, line);) {
            if (!std::regex_search(line, match, counter)) continue;
            (line.find("udp length") != std::string::npos ? out.long_datagrams : out.fragments_dropped) +=
                std::stoull(match[1]);
        }
        return out;
    }

private:
    static bool has_ipv6_loopback() {
        return corvane_test::run_output({"ip", "-6", "-o", "address", "show", "dev", "lo"}).find(" ::1/128 ") !=
               std::string::npos;
    }

    static constexpr const char* kTable = "corvane_fragments";
    bool had_ipv6_loopback_ = false;
    std::string mtu_ = "65536";
    std::string segments_ = "65535";
};

// UDP datagrams the relay received that IP had to fragment at MTU 1500, and
// those it read cut short, over all its bridges.
inline std::uint64_t relay_long_datagrams(relay_standin::RelayStandin& relay) {
    std::uint64_t out = 0;
    for (const auto& bridge : relay.snapshot().bridges) out += bridge.udp_fragmented_in + bridge.udp_cut_in;
    return out;
}

// A game's 4 MiB to the TCP echo server at 192.168.77.2 and back, while
// the relays refuse TCP and their link drops IP fragments: the tunnel lives
// on its UDP relay socket, so it sends nothing there that needs fragments,
// and the relay none back. Every byte arrives.
inline void expect_transfer_whole_when_fragments_dropped(const RunGame& game, App& app, std::uint16_t port,
                                                         relay_standin::RelayStandin& relay) {
    for (const char* tool : {"iptables", "ip6tables", "nft"}) {
        if (!corvane_test::have_tool(tool)) GTEST_SKIP() << "needs " << tool;
    }
    const TcpConnectionRoutes both(app, 1, 1);
    const RefusedTcp refusals(relay);
    const FragmentsDropped fragments;
    const auto relay_before = relay_long_datagrams(relay);
    const std::size_t bytes = std::size_t(4) << 20;
    const std::vector<std::string> args{
        "tcp", "192.168.77.2", std::to_string(port), std::to_string(bytes), "0", "0",
        std::to_string(std::chrono::milliseconds(kTransferDeadline + kGameGivesUpLater).count())};
    auto run = std::async(std::launch::async, [&] { return game(args); });
    if (run.wait_for(kTransferDeadline) != std::future_status::ready) {
        ADD_FAILURE() << bytes << " bytes unfinished after " << kTransferDeadline.count() << " s\n"
                      << transfer_state(relay, port, {});
    }
    EXPECT_EQ(run.get(), "ok 192.168.77.2 " + std::to_string(bytes));
    const auto counts = fragments.counts();
    EXPECT_EQ(counts.long_datagrams, 0u) << "UDP datagrams over 1472 bytes on the relay link";
    EXPECT_EQ(counts.fragments_dropped, 0u) << "IP fragments on the relay link";
    EXPECT_EQ(relay_long_datagrams(relay), relay_before) << "UDP datagrams over 1472 bytes at the relay";
    EXPECT_GT(refusals.refused(), 0u) << "the relays' TCP was never tried";
}

// The relay's session of a flow to the port that its game has not ended
// yet (no FIN, no reset), none of `earlier`; none without.
inline const relay_standin::SessionInfo* unfinished_session(const relay_standin::RelaySnapshot& snapshot,
                                                            std::uint16_t port,
                                                            const std::set<relay_standin::Gid>& earlier = {}) {
    for (const auto& s : snapshot.sessions) {
        if (s.request.port == port && !s.client_fin && !s.client_rst && earlier.count(s.request.gid) == 0) return &s;
    }
    return nullptr;
}

// The relay's sessions of flows to the port, ended or not.
inline std::set<relay_standin::Gid> sessions_to(const relay_standin::RelaySnapshot& snapshot, std::uint16_t port) {
    std::set<relay_standin::Gid> out;
    for (const auto& s : snapshot.sessions) {
        if (s.request.port == port) out.insert(s.request.gid);
    }
    return out;
}

inline bool over_both_kinds_of_socket(const relay_standin::SessionInfo& session) {
    const auto tcp = [](const relay_standin::LegInfo& leg) { return leg.tcp; };
    return std::any_of(session.legs.begin(), session.legs.end(), tcp) &&
           !std::all_of(session.legs.begin(), session.legs.end(), tcp);
}

// What a game's transfer whose relays' TCP went mid-transfer came to.
struct TcpLostMidTransfer {
    bool mid_transfer = false;       // an eighth went up over both kinds of relay socket
    std::size_t ended = 0;           // established relay TCP connections ended then
    std::uint64_t upstream_at_loss = 0;
    std::chrono::steady_clock::duration lost_at{};  // since the game started
    std::chrono::steady_clock::duration took{};     // until the game's answer
    std::string result;                             // the game's answer
    std::string state;                              // what stood where, when unfinished or failed
    std::vector<std::string> lines;                 // the log meanwhile
};

// A game's 16 MiB to the TCP echo server at 192.168.77.2 and back, over a
// TCP and a UDP relay socket, on a link of MTU `mtu` that drops IP
// fragments; once an eighth went up, the relays' TCP is refused and its
// established connections end. The relays answer late, so the tunnel's
// upstream window is full then: what it sent over TCP and the relay had not
// confirmed must now cross the UDP relay socket.
inline TcpLostMidTransfer transfer_with_tcp_lost_mid_transfer(const RunGame& game, App& app, std::uint16_t port,
                                                             relay_standin::RelayStandin& relay, unsigned mtu,
                                                             std::size_t bytes) {
    using std::chrono::steady_clock;
    TcpLostMidTransfer out;
    auto log = apps_test::LogCapture::install();
    install_library_log_hooks();
    const TcpConnectionRoutes both(app, 1, 1);
    const FragmentsDropped fragments(mtu);
    relay_standin::FaultKnobs late;
    late.delay = std::chrono::milliseconds(50);
    const FaultyRelays faulty(relay, late);
    // A session of an earlier case may linger at the relay (one reset where
    // no datagram crosses, say).
    const auto earlier = sessions_to(relay.snapshot(), port);
    const std::vector<std::string> args{
        "tcp", "192.168.77.2", std::to_string(port), std::to_string(bytes), "0", "0",
        std::to_string(std::chrono::milliseconds(kTransferDeadline + kGameGivesUpLater).count())};
    const auto started = steady_clock::now();
    auto run = std::async(std::launch::async, [&] { return game(args); });
    out.mid_transfer = relay.wait_until(
        [&](const relay_standin::RelaySnapshot& snapshot) {
            const auto* session = unfinished_session(snapshot, port, earlier);
            return session != nullptr && session->upstream_bytes >= bytes / 8 && over_both_kinds_of_socket(*session);
        },
        kTransferDeadline);
    std::optional<RefusedTcp> refusals;
    if (out.mid_transfer) {
        refusals.emplace(relay);
        out.ended = refusals->end_established();
    }
    out.lost_at = steady_clock::now() - started;
    const auto snapshot = relay.snapshot();
    const auto* session = unfinished_session(snapshot, port, earlier);
    out.upstream_at_loss = session != nullptr ? session->upstream_bytes : bytes;
    if (run.wait_until(started + kTransferDeadline) != std::future_status::ready) {
        out.state = "unfinished after " + std::to_string(kTransferDeadline.count()) + " s\n" +
                    transfer_state(relay, port, log->lines());
    }
    out.result = run.get();
    out.took = steady_clock::now() - started;
    if (out.state.empty() && out.result != "ok 192.168.77.2 " + std::to_string(bytes)) {
        out.state = transfer_state(relay, port, log->lines());
    }
    const auto ms = [](steady_clock::duration d) {
        return static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    std::printf("%zu bytes each way at MTU %u; the relays' TCP lost after %lld ms, %llu bytes up; done after %lld "
                "ms: %s; %llu IP fragments dropped\n",
                bytes, mtu, ms(out.lost_at), static_cast<unsigned long long>(out.upstream_at_loss), ms(out.took),
                out.result.c_str(), static_cast<unsigned long long>(fragments.counts().fragments_dropped));
    out.lines = log->lines();
    return out;
}

// Once the game's one connection to the server's `port` has closed, `pool`
// is its pool's prefix in the lines, "[BridgePool #N] ".
inline void await_the_games_close(const std::vector<std::string>& lines, std::uint16_t port,
                                  const ClosedConnections& closed, std::string& pool) {
    const auto connections =
        connections_of(lines, std::regex(R"(\] Destination: \[192\.168\.77\.2\]:)" + std::to_string(port) + "/TCP"));
    ASSERT_EQ(connections.size(), 1u) << "the game's connections";
    const std::uint64_t descriptor = *connections.begin();
    ASSERT_TRUE(eventually([&] { return closed.contains(descriptor); }, std::chrono::seconds(30)))
        << "the game's connection did not close";
    pool = "[BridgePool #" + std::to_string(descriptor) + "] ";
}

// The transfer above crosses whole: what the UDP relay socket carries after
// the loss goes in datagrams that need no fragments below MTU 1500 as well.
// Every byte comes back in order, and both FINs end the connection, no
// reset.
inline void expect_transfer_whole_when_tcp_lost_mid_transfer(const RunGame& game, App& app, std::uint16_t port,
                                                             relay_standin::RelayStandin& relay,
                                                             const ClosedConnections& closed, unsigned mtu = 1500) {
    for (const char* tool : {"iptables", "ip6tables", "nft", "ss"}) {
        if (!corvane_test::have_tool(tool)) GTEST_SKIP() << "needs " << tool;
    }
    const std::size_t bytes = std::size_t(16) << 20;
    const TcpLostMidTransfer transfer = transfer_with_tcp_lost_mid_transfer(game, app, port, relay, mtu, bytes);
    ASSERT_TRUE(transfer.mid_transfer) << "the transfer never went an eighth up over both kinds of relay socket\n"
                                       << transfer.state;
    EXPECT_GT(transfer.ended, 0u) << "no established relay TCP connection to end";
    // Else the loss came too late to test anything.
    EXPECT_LT(transfer.upstream_at_loss, bytes) << "the upload was over when the relays' TCP went";
    ASSERT_EQ(transfer.result, "ok 192.168.77.2 " + std::to_string(bytes)) << transfer.state;
    // Both FINs close the tunnel's connection, and no reset goes either way.
    std::string pool;
    ASSERT_NO_FATAL_FAILURE(await_the_games_close(transfer.lines, port, closed, pool));
    static const std::regex clean(R"(Close: (App and DS|DS and app) sent TCP FIN$)");
    static const std::regex reset("Send TCP RST to DS|DS sent TCP RST");
    std::size_t clean_closes = 0;
    for (const auto& line : transfer.lines) {
        if (line.find(pool) == std::string::npos) continue;
        if (line.find(pool + "Close: ") != std::string::npos) {
            EXPECT_TRUE(std::regex_search(line, clean)) << line;
            clean_closes += std::regex_search(line, clean);
        }
        EXPECT_FALSE(std::regex_search(line, reset)) << line;
    }
    EXPECT_EQ(clean_closes, 1u) << "the game's connection did not close on both FINs";
}

// The same transfer where the relay is reached over a link of MTU 1200
// that drops IP fragments: the datagrams the tunnel cut to cross any path
// of IPv6's smallest MTU, 1,232 bytes, cross none of it, nor the relay's
// back. Once the relays' TCP is gone, the packets the relay had not
// confirmed can never cross: the game's connection is reset within the
// no-progress bound (10 s, whatever the retransmission timer's backoff),
// with the line that says why, never left frozen until the game gives up.
// A send the kernel refuses as too long loses that datagram only, written
// once, not a socket broken at each send.
inline void expect_reset_when_nothing_crosses_after_tcp_lost(const RunGame& game, App& app, std::uint16_t port,
                                                             relay_standin::RelayStandin& relay,
                                                             const ClosedConnections& closed) {
    for (const char* tool : {"iptables", "ip6tables", "nft", "ss"}) {
        if (!corvane_test::have_tool(tool)) GTEST_SKIP() << "needs " << tool;
    }
    const std::size_t bytes = std::size_t(16) << 20;
    const TcpLostMidTransfer transfer = transfer_with_tcp_lost_mid_transfer(game, app, port, relay, 1200, bytes);
    ASSERT_TRUE(transfer.mid_transfer) << "the transfer never went an eighth up over both kinds of relay socket\n"
                                       << transfer.state;
    EXPECT_GT(transfer.ended, 0u) << "no established relay TCP connection to end";
    ASSERT_LT(transfer.upstream_at_loss, bytes) << "the upload was over when the relays' TCP went";
    EXPECT_EQ(transfer.result.rfind("fail ", 0), 0u) << transfer.result;
    EXPECT_NE(transfer.result.find("reset"), std::string::npos) << transfer.result << "\n" << transfer.state;
    // The bound is 10 s without progress; 30 s leaves a busy machine room
    // to notice the lost TCP and to hand the reset on, and an emulated one
    // as much more as it is slower.
    EXPECT_LE(transfer.took - transfer.lost_at, corvane_tests::scaled(std::chrono::seconds(30)))
        << "the game's connection was not reset within the bound\n"
        << transfer.state;
    std::string pool;
    ASSERT_NO_FATAL_FAILURE(await_the_games_close(transfer.lines, port, closed, pool));
    static const std::regex never(R"(\] Packet [0-9]+ of [0-9]+ bytes sent again [0-9]+ times in [0-9]+ seconds, never )"
                                  R"(confirmed: no bridge gets it through, reset the connection$)");
    std::size_t never_lines = 0, too_long = 0, resets = 0;
    std::vector<std::string> pool_lines;
    for (const auto& line : transfer.lines) {
        if (line.find(pool) == std::string::npos) continue;
        pool_lines.push_back(line);
        never_lines += std::regex_search(line, never);
        too_long += line.find("Message too long") != std::string::npos;
        resets += line.find(pool + "Close: Sent TCP RST to DS") != std::string::npos;
    }
    if (pool_lines.size() > 80) pool_lines.erase(pool_lines.begin(), pool_lines.end() - 80);
    EXPECT_EQ(never_lines, 1u) << "the line that says why; the connection's last lines:\n" << joined(pool_lines);
    EXPECT_EQ(resets, 1u) << "the connection was not reset";
    EXPECT_LE(too_long, 1u) << "\"Message too long\" written again and again";
    std::printf("\"Message too long\" written %zu times\n", too_long);
}

// A TCP and a UDP flow of the game to the echo servers at 192.168.77.2,
// carried with the log on. Each of `always` is logged in every run (so the
// flows did take the diversion), each of `traced` exactly when the packet
// trace is on; without the trace no line is a per-packet one. Bulk
// transfers pause the game's reading, or suspend the downstream, again and
// again: without the trace the whole log of each transfer is shorter than
// the pauses, or the suspends, that it tells of. One over a UDP relay
// socket has gap after gap in its downstream: trace or not, fewer lines
// tell of them than there are. So does one whose relays refuse TCP, while
// the tunnel replaces its TCP relay socket every second, and one whose
// relays lose data, so that the tunnel drops packet after packet behind a
// gap: each line of these is written at most once an interval, and what
// they count adds up to the refused connects and the packets left
// unconfirmed that the test counts itself. `app` is the game's; those
// transfers change its routes while they run.
inline void expect_per_packet_lines_only_with_trace(const RunGame& game, App& app, std::uint16_t tcp_port,
                                                    std::uint16_t udp_port, relay_standin::RelayStandin& relay,
                                                    const ClosedConnections& closed,
                                                    const std::vector<std::string>& always,
                                                    const std::vector<std::string>& traced) {
    if (!corvane_test::have_tool("iptables") || !corvane_test::have_tool("ip6tables")) {
        GTEST_SKIP() << "needs iptables and ip6tables";
    }
    auto log = apps_test::LogCapture::install();
    install_library_log_hooks();
    EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(tcp_port), "200000"}), "ok 192.168.77.2 200000");
    EXPECT_EQ(game({"udp", "192.168.77.2", std::to_string(udp_port), "500", "20"}).substr(0, 15), "ok 192.168.77.2");
    // Through relays that confirm late: a game that reads at once has its
    // reading paused again and again, one that reads 8 MiB at 8 MB/s, slower
    // than the tunnel carries, has the downstream suspended again and again.
    // Each transfer has its deadline.
    auto late = [](double reorder) {
        relay_standin::FaultKnobs knobs;
        knobs.delay = std::chrono::milliseconds(50);
        knobs.reorder = reorder;
        return knobs;
    };
    auto lines_since = [&](std::size_t before) {
        const auto lines = log->lines();
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
    };
    auto transfer = [&](std::size_t bytes, const std::vector<std::string>& pace,
                        const relay_standin::FaultKnobs& faults) {
        const FaultyRelays faulty(relay, faults);
        std::vector<std::string> args{"tcp", "192.168.77.2", std::to_string(tcp_port), std::to_string(bytes)};
        args.insert(args.end(), pace.begin(), pace.end());
        args.resize(6, "0");  // no window, and no read rate unless paced
        args.push_back(std::to_string(std::chrono::milliseconds(kTransferDeadline + kGameGivesUpLater).count()));
        const std::size_t before = log->lines().size();
        auto run = std::async(std::launch::async, [&] { return game(args); });
        if (run.wait_for(kTransferDeadline) != std::future_status::ready) {
            ADD_FAILURE() << bytes << " bytes unfinished after " << kTransferDeadline.count() << " s\n"
                          << transfer_state(relay, tcp_port, lines_since(before));
        }
        EXPECT_EQ(run.get(), "ok 192.168.77.2 " + std::to_string(bytes));
        return lines_since(before);
    };
    // A transfer whose connections tell of `cause`, until they closed and so
    // wrote the counts they held.
    auto counted_transfer = [&](const std::regex& cause, std::size_t bytes, const std::vector<std::string>& pace,
                                const relay_standin::FaultKnobs& faults) {
        CountedTransfer out;
        const auto started = std::chrono::steady_clock::now();
        const std::size_t before = log->lines().size();
        const auto connections = connections_of(transfer(bytes, pace, faults), cause);
        EXPECT_TRUE(eventually(
            [&] {
                return std::all_of(connections.begin(), connections.end(),
                                   [&](std::uint64_t d) { return closed.contains(d); });
            },
            std::chrono::seconds(30)))
            << "the connections with counted lines did not close";
        out.lines = lines_since(before);
        out.took = std::chrono::steady_clock::now() - started;
        return out;
    };
    // Without the trace, the pauses are counted: a slower machine carries
    // less than the window in the relays' round trip and is not paused, so
    // the round trip is as much longer there.
    auto pausing_relays = late(0);
    if (!Log::packet_trace_enabled()) pausing_relays.delay = corvane_tests::scaled(pausing_relays.delay);
    const auto pausing = transfer(std::size_t(32) << 20, {}, pausing_relays);
    const auto suspending = transfer(std::size_t(8) << 20, {"0", "8192"}, late(0));
    // Through a UDP relay socket the late relays carry little more than
    // 1 MB/s, so there the slow reader reads 4 MiB at half that, which fills
    // the local server's socket to it. The socket is not read while the
    // downstream is suspended, the kernel drops datagrams, and each gap is
    // asked for again; but an echo sends down no more than the upstream
    // window holds, so the drops are few, and relays that now and then send
    // a datagram behind the next one make gaps too.
    const auto retransmitting = [&] {
        const TcpConnectionRoutes over_udp(app, 0, 1);
        return transfer(std::size_t(4) << 20, {"0", "512"}, late(0.2));
    }();
    // Relays whose TCP ports answer with a reset: a slow reader trades
    // 128 KiB, 4 KiB at a time, over the UDP relay socket for some eight
    // seconds, while the tick replaces the TCP one every second and each
    // replacement is refused.
    const std::regex refused_connect("Cannot connect");
    const auto refusing = [&] {
        const TcpConnectionRoutes both(app, 1, 1);
        const RefusedTcp refusals(relay);
        auto out = counted_transfer(refused_connect, std::size_t(128) << 10, {"4096", "16"}, late(0.2));
        out.occurrences = refusals.refused();
        return out;
    }();
    // Relays that lose a fifth of the data packets they send, over a TCP
    // relay socket, which loses nothing itself: a packet asked for again can
    // be lost again, and until the relay sends it once more the bytes held
    // behind the gap reach their bound, so the tunnel drops every packet
    // after it and leaves it unconfirmed, for the relay to send again. That
    // takes the bound's 4 MiB arriving within the relay's wait, which a
    // loaded machine may not carry: the transfer is made again until drops
    // outnumber the lines that may tell of them, four times at most.
    const auto dropping = [&] {
        const TcpConnectionRoutes over_tcp(app, 1, 0);
        relay_standin::FaultKnobs lossy;
        lossy.drop_outgoing_data = 0.2;
        // The relay holds all of a socket's confirmations once it saw its end.
        auto ended = [&] { return relay_data_counts(relay).tcp_connections == 0; };
        CountedTransfer all;
        all.transfers = 0;
        while (all.transfers < 4 && all.occurrences <= all.most_lines()) {
            EXPECT_TRUE(eventually(ended, std::chrono::seconds(30))) << "earlier TCP relay sockets stay open";
            const auto before = relay_data_counts(relay);
            auto out = counted_transfer(drop_line(), std::size_t(6) << 20, {}, lossy);
            EXPECT_TRUE(eventually(ended, std::chrono::seconds(30))) << "the TCP relay socket stays open";
            const auto after = relay_data_counts(relay);
            all.occurrences +=
                (after.data_out - before.data_out) - (after.confirmations_in - before.confirmations_in);
            all.lines.insert(all.lines.end(), out.lines.begin(), out.lines.end());
            all.took += out.took;
            ++all.transfers;
        }
        return all;
    }();
    const auto flowed = flow_control(log->lines()).connections;
    // The counts not written yet are written when a connection closes.
    EXPECT_TRUE(eventually(
        [&] {
            return std::all_of(flowed.begin(), flowed.end(), [&](std::uint64_t d) { return closed.contains(d); });
        },
        std::chrono::seconds(30)))
        << "the paused, suspended or retransmitting connections did not close";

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
    const auto pausing_connections = flow_control(pausing).connections;
    const auto suspending_connections = flow_control(suspending).connections;
    const auto retransmitting_connections = flow_control(retransmitting).connections;
    const auto paused = flow_control(lines, &pausing_connections);
    const auto suspended = flow_control(lines, &suspending_connections);
    const auto gapped = flow_control(lines, &retransmitting_connections);
    EXPECT_GT(paused.pauses, 0u) << "the bulk transfer never paused the game's reading";
    EXPECT_GT(suspended.suspends, 0u) << "the slowly read transfer never suspended the downstream";
    EXPECT_GT(gapped.gaps, 0u) << "the transfer over a UDP relay socket never asked for packets again";
    // The gaps are too few to outnumber the transfer's whole log on every
    // run (a few tens): the lines about them, which the trace leaves alone,
    // are bounded by the gaps they tell of instead, which a line at each gap
    // would reach.
    EXPECT_LT(gapped.gap_lines, gapped.gaps) << "lines about the gaps in the downstream";
    // Each refused connect, and each packet dropped behind a gap, is told of
    // once: in a line, at most one an interval, or in a count. There are
    // more of each than such lines, so a line at each would show.
    EXPECT_GT(refusing.occurrences, refusing.most_lines()) << "too few refused connects";
    EXPECT_EQ(corvane_tests::repeated_lines(refusing.lines, refused_connect).occurrences, refusing.occurrences)
        << joined(refusing.lines, refused_connect);
    struct Kind {
        const char* pattern;
        std::size_t plain;  // lines of the sockets made at the start or closed with the connection
    };
    for (const Kind& kind : {Kind{"Cannot connect", 0}, Kind{"Search for spare bridge to replace", 0},
                             Kind{"Clear ignored bridges to try again", 0},
                             Kind{"Found spare route|No spare route found", 0}, Kind{"Constructed socket", 2},
                             Kind{"Connect bridge", 2},
                             Kind{R"(\[BridgePoolSocket \S+\] Close\.\.\.|Close replaced socket)", 2},
                             Kind{R"(\[Socket \S+\] Destructed|Destructed replaced socket)", 2}}) {
        const std::regex pattern(kind.pattern);
        EXPECT_LE(corvane_tests::repeated_lines(refusing.lines, pattern).lines, refusing.most_lines() + kind.plain)
            << joined(refusing.lines, pattern);
    }
    // An emulated machine may carry the 4 MiB within the relay's wait in
    // none of the tries (with the trace above all): there the drops cannot
    // be set up, and the case says so once the rest is judged.
    const bool drops_set_up = dropping.occurrences > 0 || corvane_tests::time_scale() <= 1.0;
    if (drops_set_up) {
        const auto drops = corvane_tests::repeated_lines(dropping.lines, drop_line());
        EXPECT_GT(dropping.occurrences, dropping.most_lines()) << "too few packets left unconfirmed";
        EXPECT_EQ(drops.occurrences, dropping.occurrences) << joined(dropping.lines, drop_line());
        EXPECT_LE(drops.lines, dropping.most_lines()) << joined(dropping.lines, drop_line());
    }
    if (!trace) {
        // Written once and then counted, flow control adds a few lines to a
        // transfer's; a line at each pause, or at each suspend, alone would
        // outnumber what each transfer writes.
        EXPECT_LT(pausing.size(), paused.pauses)
            << paused.pauses << " pauses; the lines of the transfer:\n" << joined(pausing);
        EXPECT_LT(suspending.size(), suspended.suspends)
            << suspended.suspends << " suspends; the lines of the transfer:\n" << joined(suspending);
    }
    if (!drops_set_up) {
        GTEST_SKIP() << "an emulated machine carried no lossy transfer fast enough for the tunnel to drop "
                        "packets behind a gap ("
                     << dropping.transfers << " tries)";
    }
}

// Relays whose TCP ports answer with a reset and whose UDP sockets lose a
// twentieth of the data packets each way, which leaves the game's TCP flows
// on those sockets alone: bulk transfers one after the other, whose reading
// the tunnel pauses and resumes again and again (the relays answer late, and
// each transfer is longer than the window), come back byte for byte
// and end cleanly. The game's stream never repeats, so a piece swapped or
// cut out shows. Only data packets are lost: a FIN, sent once, is not asked
// for again.
inline void expect_stream_in_order_over_lossy_udp(const RunGame& game, App& app,
                                                  relay_standin::RelayStandin& relay, std::uint16_t port) {
    if (!corvane_test::have_tool("iptables") || !corvane_test::have_tool("ip6tables")) {
        GTEST_SKIP() << "needs iptables and ip6tables";
    }
    auto log = apps_test::LogCapture::install();
    install_library_log_hooks();
    const TcpConnectionRoutes both(app, 1, 1);
    const RefusedTcp refusals(relay);
    relay_standin::FaultKnobs lossy;
    lossy.drop_incoming_data = 0.05;
    lossy.drop_outgoing_data = 0.05;
    lossy.delay = std::chrono::milliseconds(20);
    const FaultyRelays faulty(relay, lossy);
    constexpr int kTransfers = 6;
    const std::string bytes = std::to_string(std::size_t(2) << 20);
    for (int i = 0; i < kTransfers; ++i) {
        EXPECT_EQ(game({"tcp", "192.168.77.2", std::to_string(port), bytes, "0", "0", "60000"}),
                  "ok 192.168.77.2 " + bytes)
            << "transfer " << i;
    }
    EXPECT_GT(refusals.refused(), 0u) << "the game's flows never asked for a TCP relay socket";
    EXPECT_GT(flow_control(log->lines()).pauses, 0u) << "the transfers never paused the game's reading";
}

}  // namespace corvane::divert_test
