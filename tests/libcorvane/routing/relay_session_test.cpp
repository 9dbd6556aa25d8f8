// The relay stand-in driven through bare sockets: pings, set-up answers,
// sessions across sockets and bridges, the data path both ways, FIN and
// RST, fault knobs and the port change.

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "tests/libcorvane/routing/tunnel_peer.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/messages.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/relay/setup_request.h"

namespace relay_standin {
namespace {

using corvane_test::TunnelPeer;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

const IdentityIv kIv = *parse_identity_iv("0f0e0d0c0b0a09080706050403020100");

Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::optional<std::uint64_t> uint_field(const Bytes& message, std::uint32_t id) {
    const auto value = wire::find_field(message, id);
    return value ? std::optional(wire::to_uint(*value, 8)) : std::nullopt;
}

std::string payload_of(const Bytes& message) {
    const auto value = wire::find_field(message, wire::kPayload);
    return value ? std::string(value->begin(), value->end()) : std::string();
}

class RelaySessionTest : public ::testing::Test {
protected:
    void start(std::size_t bridges = 2, std::function<void(RelayConfig&)> tweak = {}) {
        RelayConfig config;
        config.bridges = make_bridges(bridges);
        config.identity_iv = kIv;
        config.tick = 10ms;
        config.keepalive_after = 60s;  // quiet unless a test wants them
        config.resend_after = 60s;
        config.resend_after_reliable = 60s;
        if (tweak) {
            tweak(config);
        }
        relay = std::make_unique<RelayStandin>(std::move(config));
    }

    SetupRequest request(std::uint8_t flags, std::uint16_t port, std::uint8_t gid_seed) {
        SetupRequest r;
        r.gid.fill(gid_seed);
        r.flags = flags;
        r.fs_alias = "fs-test-1";
        r.destination = boost::asio::ip::make_address("127.0.0.1");
        r.port = port;
        r.identity = {"player@example.com", "AS64500"};
        return r;
    }

    std::unique_ptr<TunnelPeer> leg(std::uint32_t bridge, bool tcp, int family = 4) {
        const auto& e = relay->bridge(bridge);
        return std::make_unique<TunnelPeer>(tcp, family, tcp ? e.tcp_port : e.udp_port, e.ipv4.to_uint());
    }

    // Sends the set-up request and returns the status answered.
    std::optional<std::uint64_t> set_up(TunnelPeer& peer, const SetupRequest& r,
                                        const IdentityIv& iv = kIv) {
        peer.send(build_setup_request(r, iv));
        const auto response = peer.receive_id(wire::kConnectionResponse, 1000ms);
        if (!response) {
            return std::nullopt;
        }
        const auto gid = wire::find_field(*response, wire::kSessionGid);
        EXPECT_TRUE(gid && std::equal(gid->begin(), gid->end(), r.gid.begin(), r.gid.end()));
        return uint_field(*response, wire::kConnectionStatus);
    }

    // Reads data packets until `bytes` of payload arrived in order, counting
    // each number once (the same packet comes over every socket).
    std::string collect(std::vector<TunnelPeer*> peers, std::size_t bytes,
                        std::map<std::uint64_t, std::string>& seen) {
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        std::size_t have = 0;
        while (have < bytes && std::chrono::steady_clock::now() < deadline) {
            for (auto* peer : peers) {
                if (auto m = peer->receive(20ms); m && wire::message_id(*m) == wire::kDataPacket) {
                    const auto n = *uint_field(*m, wire::kPacketNumber);
                    if (seen.emplace(n, payload_of(*m)).second) {
                        have += seen[n].size();
                    }
                }
            }
        }
        std::string all;
        for (const auto& [n, p] : seen) {
            all += p;
        }
        return all;
    }

    EchoStandin echo;
    std::unique_ptr<RelayStandin> relay;
};

TEST_F(RelaySessionTest, AnswersTcpAndUdpPingsOverBothFamilies) {
    start(1);
    for (const int family : {4, 6}) {
        SCOPED_TRACE(family);
        auto tcp = leg(1, true, family);
        for (int i = 0; i < 2; ++i) {  // several pings on one connection
            tcp->send(kTcpPing);
            EXPECT_EQ(tcp->receive(), Bytes(kTcpPong.begin(), kTcpPong.end()));
        }
        auto udp = leg(1, false, family);
        for (const std::uint32_t n : {1u, 255u, 256u, 0x01020304u}) {
            udp->send(udp_ping(n));
            EXPECT_EQ(udp->receive(), udp_pong(n));
        }
        // A ping without a number gets a pong without one.
        udp->send(Bytes{1, 4, 0, 0, 5, 1, 1, 1});
        EXPECT_EQ(udp->receive(), (Bytes{1, 4, 0, 0, 5, 1, 1, 2}));
    }
    const auto stats = *relay->snapshot().bridge(1);
    EXPECT_EQ(stats.tcp_pings, 4u);
    EXPECT_EQ(stats.udp_pings, 10u);

    FaultKnobs mute;
    mute.answer_pings = false;
    relay->set_faults(1, mute);
    auto udp = leg(1, false);
    udp->send(udp_ping(5));
    EXPECT_EQ(udp->receive(200ms), std::nullopt);

    FaultKnobs slow;
    slow.delay = 150ms;
    relay->set_faults(1, slow);
    auto tcp = leg(1, true);
    const auto sent = std::chrono::steady_clock::now();
    tcp->send(kTcpPing);
    ASSERT_TRUE(tcp->receive());
    EXPECT_GE(std::chrono::steady_clock::now() - sent, 150ms);
}

TEST_F(RelaySessionTest, AnswersSetUpRequestsWithTheRightStatus) {
    start(2, [](RelayConfig& c) { c.expected_email = "player@example.com"; });
    const std::uint16_t port = echo.tcp_port();
    struct Case {
        const char* name;
        std::optional<std::uint32_t> knob;  // bridge 1's configured status
        std::function<void(SetupRequest&, IdentityIv&)> change;
        std::optional<std::uint64_t> expected;
    };
    const Case cases[] = {
        {"accepted", 2, {}, 2},
        {"refused", 4, {}, 4},
        {"final server offline", 3, {}, 3},
        {"FS still connecting", 1, {}, 1},
        {"too many for this user", 7, {}, 7},
        {"never answered", std::nullopt, {}, std::nullopt},
        {"wrong IV", 2, [](SetupRequest&, IdentityIv& iv) { iv[3] ^= 0x40; }, kStatusInvalidToken},
        {"another user", 2, [](SetupRequest& r, IdentityIv&) { r.identity.email = "x@example.com"; },
         kStatusInvalidToken},
        {"destination outside loopback", 2,
         [](SetupRequest& r, IdentityIv&) { r.destination = boost::asio::ip::make_address("192.0.2.1"); },
         kStatusDestinationOffline},
        {"flags without TCP sockets", 2, [](SetupRequest& r, IdentityIv&) { r.flags = kFlagUdpSockets; },
         kStatusIncompatibleBridge},
        {"pair starting elsewhere", 2,
         [](SetupRequest& r, IdentityIv&) { r.bridge_pair = std::array<std::uint32_t, 2>{2, 1}; },
         kStatusIncompatibleBridge},
        {"pair naming an unknown bridge", 2,
         [](SetupRequest& r, IdentityIv&) { r.bridge_pair = std::array<std::uint32_t, 2>{1, 99}; },
         kStatusIncompatibleBridge},
        {"pair through bridge 2", 2,
         [](SetupRequest& r, IdentityIv&) { r.bridge_pair = std::array<std::uint32_t, 2>{1, 2}; }, 2},
    };
    std::uint8_t seed = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaultKnobs knobs;
        knobs.status = c.knob;
        relay->set_faults(1, knobs);
        auto r = request(kFlagTcpSockets, port, seed++);
        IdentityIv iv = kIv;
        if (c.change) {
            c.change(r, iv);
        }
        auto peer = leg(1, true);
        EXPECT_EQ(set_up(*peer, r, iv), c.expected);
    }
    const auto stats = *relay->snapshot().bridge(1);
    EXPECT_EQ(stats.accepted, 2u);
    EXPECT_EQ(stats.refused, 4u);
    EXPECT_EQ(stats.unanswered, 1u);
    EXPECT_EQ(stats.identity_refused, 2u);
    EXPECT_EQ(stats.destination_refused, 1u);
    EXPECT_EQ(stats.malformed, 3u);

    // A second socket naming the same GID must describe the same connection.
    relay->set_faults(1, FaultKnobs{});
    auto first = leg(1, true);
    auto second = leg(2, true);
    auto r = request(kFlagTcpSockets, port, 200);
    EXPECT_EQ(set_up(*first, r), 2u);
    r.port = static_cast<std::uint16_t>(port + 1);
    EXPECT_EQ(set_up(*second, r), kStatusIncompatibleBridge);
}

TEST_F(RelaySessionTest, CarriesATcpFlowOverEverySocketOfItsSession) {
    start(2);
    auto a = leg(1, true);
    auto b = leg(2, false);
    const auto r = request(kFlagTcpSockets | kFlagUdpSockets, echo.tcp_port(), 7);
    ASSERT_EQ(set_up(*a, r), 2u);
    ASSERT_EQ(set_up(*b, r), 2u);

    std::vector<std::uint8_t> info;
    const std::string name = "game.exe";
    session_message(info, wire::kProcessInformation, r.gid)
        .uint(wire::kAppId, 4242)
        .bytes(wire::kProcessName, {reinterpret_cast<const std::uint8_t*>(name.data()), name.size()})
        .uint(wire::kProcessId, 777)
        .finish();
    a->send(info);

    // Every upstream packet goes over both sockets; each socket confirms its own copy.
    for (const auto& [n, text] : {std::pair{1u, "hello "}, std::pair{2u, "tunnel"}}) {
        const auto packet = data_packet(r.gid, n, bytes_of(text), true);
        a->send(packet);
        b->send(packet);
        for (auto* peer : {a.get(), b.get()}) {
            const auto confirmation = peer->receive_id(wire::kConfirmation);
            ASSERT_TRUE(confirmation);
            EXPECT_EQ(uint_field(*confirmation, wire::kConfirmedNumber), n);
        }
    }

    std::map<std::uint64_t, std::string> seen;
    EXPECT_EQ(collect({a.get(), b.get()}, 12, seen), "hello tunnel");
    EXPECT_EQ(seen.begin()->first, 1u);

    auto snapshot = relay->snapshot();
    ASSERT_EQ(snapshot.sessions.size(), 1u);
    const auto& s = snapshot.sessions[0];
    EXPECT_EQ(s.legs.size(), 2u);
    EXPECT_EQ(s.upstream_packets, 2u);
    EXPECT_EQ(s.upstream_duplicates, 2u);
    EXPECT_EQ(s.request.identity.email, "player@example.com");
    EXPECT_EQ(s.request.identity.user_network, "AS64500");
    EXPECT_TRUE(s.process.received);
    EXPECT_EQ(s.process.app_id, 4242u);
    EXPECT_EQ(s.process.name, "game.exe");
    EXPECT_EQ(s.process.pid, 777u);
    EXPECT_FALSE(s.process.community_server_id);

    // The destination's FIN is passed on only once everything is confirmed.
    for (const auto& [n, text] : seen) {
        a->send(confirmation(r.gid, n));
    }
    a->send(bare_session_message(wire::kTcpFin, r.gid));
    b->send(bare_session_message(wire::kTcpFin, r.gid));
    for (auto* peer : {a.get(), b.get()}) {
        EXPECT_TRUE(peer->receive_id(wire::kTcpFin));
    }
    EXPECT_EQ(echo.stats().tcp_fins, 1u);
    ASSERT_TRUE(relay->wait_until(
        [](const RelaySnapshot& s) {
            return !s.sessions.empty() && s.sessions[0].client_fin && s.sessions[0].destination_fin &&
                   s.sessions[0].fin_sent;
        },
        2s));
}

// A bridge reads as much of a datagram as the client does, so a longer one
// arrives cut short, as at a real relay: it is counted, and goes no
// further. Datagrams that IP had to send as fragments at MTU 1500 are
// counted too. What the bridge sends down a UDP socket needs no fragments
// on any path, even where the configured chunk would make longer packets.
TEST_F(RelaySessionTest, ReadsDatagramsAsTheTunnelDoesAndSendsNoneThatNeedFragments) {
    start(1, [](RelayConfig& c) { c.udp_chunk = 4000; });
    auto udp = leg(1, false);
    const auto r = request(kFlagTcpSockets | kFlagUdpSockets, echo.tcp_port(), 9);
    ASSERT_EQ(set_up(*udp, r), 2u);
    const std::size_t overhead = data_packet(r.gid, 1, Bytes(1000, 'x'), true).size() - 1000;
    struct Case {
        std::size_t datagram;
        bool fragmented;
        bool cut;
    };
    const Case cases[] = {
        {wire::kMaxUnfragmentedDatagram, false, false},
        {wire::kMaxUnfragmentedDatagram + 1, true, false},
        {wire::kMaxUdpDatagram, true, false},
        {wire::kMaxUdpDatagram + 1, true, true},
    };
    std::uint64_t number = 0;
    std::size_t echoed = 0;
    BridgeStats before = *relay->snapshot().bridge(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datagram);
        const Bytes packet = data_packet(r.gid, ++number, Bytes(c.datagram - overhead, 'a'), true);
        ASSERT_EQ(packet.size(), c.datagram);
        udp->send(packet);
        if (c.cut) {
            ASSERT_TRUE(relay->wait_until(
                [&](const RelaySnapshot& s) { return s.bridge(1)->malformed > before.malformed; }, 2s));
            --number;  // never delivered: the next packet takes its number
        } else {
            const auto confirmation = udp->receive_id(wire::kConfirmation);
            ASSERT_TRUE(confirmation);
            EXPECT_EQ(uint_field(*confirmation, wire::kConfirmedNumber), number);
            echoed += c.datagram - overhead;
        }
        const BridgeStats after = *relay->snapshot().bridge(1);
        EXPECT_EQ(after.udp_fragmented_in - before.udp_fragmented_in, c.fragmented ? 1u : 0u);
        EXPECT_EQ(after.udp_cut_in - before.udp_cut_in, c.cut ? 1u : 0u);
        before = after;
    }

    // The echo comes back in packets that fit a datagram whole.
    std::set<std::uint64_t> seen;
    std::size_t have = 0;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (have < echoed && std::chrono::steady_clock::now() < deadline) {
        const auto m = udp->receive(100ms);
        if (!m || wire::message_id(*m) != wire::kDataPacket) {
            continue;
        }
        EXPECT_LE(m->size(), wire::kMaxDatagramOnAnyPath);
        const auto n = *uint_field(*m, wire::kPacketNumber);
        if (seen.insert(n).second) {
            have += payload_of(*m).size();
        }
        udp->send(confirmation(r.gid, n));
    }
    EXPECT_EQ(have, echoed);
}

TEST_F(RelaySessionTest, OrdersUpstreamAndHonoursRetransmissionRequests) {
    start(1);
    auto a = leg(1, true);
    const auto r = request(kFlagTcpSockets, echo.tcp_port(), 8);
    ASSERT_EQ(set_up(*a, r), 2u);

    // 2 and 3 wait for 1, and the gap is asked for once through this socket.
    a->send(data_packet(r.gid, 2, bytes_of("B"), false));
    const auto request = a->receive_id(wire::kRetransmissionRequest);
    ASSERT_TRUE(request);
    EXPECT_EQ(uint_field(*request, wire::kFirstMissing), 1u);
    EXPECT_EQ(uint_field(*request, wire::kLastMissing), 1u);
    a->send(data_packet(r.gid, 3, bytes_of("C"), false));
    a->send(data_packet(r.gid, 1, bytes_of("A"), false));

    std::map<std::uint64_t, std::string> seen;
    EXPECT_EQ(collect({a.get()}, 3, seen), "ABC");
    EXPECT_EQ(relay->snapshot().sessions.at(0).retransmission_requests_sent, 1u);

    // A packet absurdly far ahead is dropped instead of being waited for.
    a->send(data_packet(r.gid, 3 + (1ull << 40), bytes_of("Z"), false));
    ASSERT_TRUE(relay->wait_until([](const RelaySnapshot& s) { return s.sessions.at(0).gap_dropped == 1; }, 1s));

    // Asked again, unconfirmed downstream packets come back unchanged.
    const auto first = seen.begin()->first;
    a->send(retransmission_request(r.gid, first, first + 100));
    const auto resent = a->receive_id(wire::kDataPacket);
    ASSERT_TRUE(resent);
    EXPECT_EQ(uint_field(*resent, wire::kPacketNumber), first);
    EXPECT_EQ(payload_of(*resent), seen[first]);
    EXPECT_GE(relay->snapshot().sessions.at(0).downstream_resent, 1u);
}

TEST_F(RelaySessionTest, MapsResetsBothWays) {
    start(1);
    // The client resets: the destination sees a reset.
    {
        auto a = leg(1, true);
        const auto r = request(kFlagTcpSockets, echo.tcp_port(), 9);
        ASSERT_EQ(set_up(*a, r), 2u);
        a->send(data_packet(r.gid, 1, bytes_of("x"), false));
        ASSERT_TRUE(a->receive_id(wire::kDataPacket));
        a->send(bare_session_message(wire::kTcpRst, r.gid));
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (echo.stats().tcp_resets == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(echo.stats().tcp_resets, 1u);
    }
    // The destination resets: the client hears message 12.
    {
        auto a = leg(1, true);
        const auto r = request(kFlagTcpSockets, echo.tcp_port(), 10);
        ASSERT_EQ(set_up(*a, r), 2u);
        a->send(data_packet(r.gid, 1, bytes_of("y"), false));
        ASSERT_TRUE(a->receive_id(wire::kDataPacket));
        echo.reset_tcp_connections();
        EXPECT_TRUE(a->receive_id(wire::kTcpRst));
    }
    // Nobody listens at the destination: a reset too.
    {
        boost::asio::io_context io;
        boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::address_v4::loopback(), 0});
        const auto closed_port = probe.local_endpoint().port();
        probe.close();
        auto a = leg(1, true);
        const auto r = request(kFlagTcpSockets, closed_port, 11);
        ASSERT_EQ(set_up(*a, r), 2u);
        EXPECT_TRUE(a->receive_id(wire::kTcpRst));
    }
}

// A session given up for its silence: a destination whose client never
// ended its stream is reset, for what it read is not the whole stream; one
// whose client sent its FIN has had its clean end.
TEST_F(RelaySessionTest, AGivenUpSessionResetsADestinationItsClientDidNotEnd) {
    start(1, [](RelayConfig& c) { c.session_idle = 300ms; });
    for (const bool client_fin : {false, true}) {
        SCOPED_TRACE(client_fin ? "after the client's FIN" : "before the client's FIN");
        const auto before = echo.stats();
        auto a = leg(1, true);
        const auto r = request(kFlagTcpSockets, echo.tcp_port(), client_fin ? 13 : 12);
        ASSERT_EQ(set_up(*a, r), 2u);
        a->send(data_packet(r.gid, 1, bytes_of("upload"), false));
        ASSERT_TRUE(a->receive_id(wire::kDataPacket));
        if (client_fin) {
            a->send(bare_session_message(wire::kTcpFin, r.gid));
        }
        a.reset();  // then nothing more, its link lost
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        // The destination's end came, and the relay has let the session go.
        const auto ended = [&] {
            const auto now = echo.stats();
            return now.tcp_resets + now.tcp_fins > before.tcp_resets + before.tcp_fins &&
                   relay->snapshot().sessions.empty();
        };
        while (!ended() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(echo.stats().tcp_resets - before.tcp_resets, client_fin ? 0u : 1u);
        EXPECT_EQ(echo.stats().tcp_fins - before.tcp_fins, client_fin ? 1u : 0u);
    }
}

TEST_F(RelaySessionTest, CarriesAUdpFlowWithLatePacketsButNoDuplicates) {
    start(2);
    auto a = leg(1, false);
    auto b = leg(2, true);
    const auto r = request(kFlagUdpConnection | kFlagUdpSockets | kFlagTcpSockets, echo.udp_port(), 12);
    ASSERT_EQ(set_up(*a, r), 2u);
    ASSERT_EQ(set_up(*b, r), 2u);

    // 3 before 2: both reach the destination; the second copy of 2 does not.
    a->send(data_packet(r.gid, 1, bytes_of("one"), true));
    a->send(data_packet(r.gid, 3, bytes_of("three"), true));
    b->send(data_packet(r.gid, 2, bytes_of("two"), true));
    a->send(data_packet(r.gid, 2, bytes_of("two"), true));

    std::map<std::uint64_t, std::string> seen;
    std::set<std::string> datagrams;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (seen.size() < 3 && std::chrono::steady_clock::now() < deadline) {
        if (auto m = b->receive(50ms); m && wire::message_id(*m) == wire::kDataPacket) {
            // Datagrams are not asked to be confirmed.
            EXPECT_FALSE(wire::find_field(*m, wire::kConfirmationRequested));
            seen.emplace(*uint_field(*m, wire::kPacketNumber), payload_of(*m));
        }
    }
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [n, p] : seen) {
        datagrams.insert(p);
    }
    EXPECT_EQ(datagrams, (std::set<std::string>{"one", "two", "three"}));
    EXPECT_EQ(seen.begin()->first, 1u);
    EXPECT_EQ(seen.rbegin()->first, 3u);
    // The last copy of 2 may still be on its way once the echoes are in.
    EXPECT_TRUE(relay->wait_until([](const RelaySnapshot& s) { return s.sessions.at(0).upstream_duplicates != 0; }, 2s));
    const auto s = relay->snapshot().sessions.at(0);
    EXPECT_EQ(s.upstream_packets, 3u);
    EXPECT_EQ(s.upstream_duplicates, 1u);
    EXPECT_EQ(echo.stats().udp_datagrams, 3u);
}

TEST_F(RelaySessionTest, FaultKnobsActOnWholeMessages) {
    // A held message goes out behind the next message to its socket, or on
    // a tick; here only the confirmation of 2 may release that of 1. So the
    // destination listens but never answers (an echo's reply to "1" went out
    // first whenever it beat "2" to the relay), and no tick comes while the
    // test runs.
    start(2, [](RelayConfig& config) { config.tick = 3600s; });
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::address_v4::loopback(), 0});
    auto a = leg(1, false);
    const auto r = request(kFlagTcpSockets | kFlagUdpSockets, silent.local_endpoint().port(), 13);
    ASSERT_EQ(set_up(*a, r), 2u);

    auto confirmations = [&](int count) {
        std::vector<std::uint64_t> numbers;
        while (static_cast<int>(numbers.size()) < count) {
            const auto m = a->receive_id(wire::kConfirmation, 5000ms);
            if (!m) {
                break;
            }
            numbers.push_back(*uint_field(*m, wire::kConfirmedNumber));
        }
        return numbers;
    };
    auto bridge_stats = [&](const std::function<bool(const BridgeStats&)>& done) {
        return relay->wait_until([&](const RelaySnapshot& s) { return done(*s.bridge(1)); }, 5s);
    };
    FaultKnobs reorder;
    reorder.reorder = 1;
    relay->set_faults(1, reorder);
    a->send(data_packet(r.gid, 1, bytes_of("1"), true));
    ASSERT_TRUE(bridge_stats([](const BridgeStats& b) { return b.reordered == 1; }));
    a->send(data_packet(r.gid, 2, bytes_of("2"), true));
    EXPECT_EQ(confirmations(2), (std::vector<std::uint64_t>{2, 1}));

    FaultKnobs twice;
    twice.duplicate = 1;
    relay->set_faults(1, twice);
    a->send(data_packet(r.gid, 3, bytes_of("3"), true));
    EXPECT_EQ(confirmations(2), (std::vector<std::uint64_t>{3, 3}));

    // The confirmation of 4 is dropped: the next one to come is 6's.
    FaultKnobs lossy;
    lossy.drop_outgoing = 1;
    relay->set_faults(1, lossy);
    a->send(data_packet(r.gid, 4, bytes_of("4"), true));
    ASSERT_TRUE(bridge_stats([](const BridgeStats& b) { return b.dropped_out == 1; }));

    FaultKnobs deaf;
    deaf.drop_incoming = 1;
    relay->set_faults(1, deaf);
    a->send(data_packet(r.gid, 5, bytes_of("5"), true));
    ASSERT_TRUE(bridge_stats([](const BridgeStats& b) { return b.dropped_in == 1; }));
    relay->set_faults(1, FaultKnobs{});
    a->send(data_packet(r.gid, 6, bytes_of("6"), true));
    EXPECT_EQ(confirmations(1), (std::vector<std::uint64_t>{6}));
    auto stats = *relay->snapshot().bridge(1);
    EXPECT_EQ(stats.dropped_in, 1u);
    EXPECT_EQ(stats.dropped_out, 1u);
    EXPECT_EQ(stats.duplicated, 1u);
    EXPECT_EQ(stats.reordered, 1u);

    // Closing the sockets: TCP connections end, UDP peers are forgotten.
    auto t = leg(2, true);
    auto u = leg(2, false);
    ASSERT_EQ(set_up(*t, r), 2u);
    ASSERT_EQ(set_up(*u, r), 2u);
    relay->close_connections(2);
    EXPECT_TRUE(t->closed_within(1s));
    u->send(bare_session_message(wire::kKeepAliveRequest, r.gid));
    EXPECT_EQ(u->receive_id(wire::kKeepAliveResponse, 200ms), std::nullopt);
    EXPECT_EQ(relay->snapshot().sessions.at(0).legs.size(), 1u);

    // Killing one family leaves the other; killing the bridge ends it all.
    relay->kill_bridge(2, 6);
    EXPECT_THROW(leg(2, true, 6), std::runtime_error);
    auto v4 = leg(2, true, 4);
    v4->send(kTcpPing);
    EXPECT_TRUE(v4->receive());
    relay->kill_bridge(1);
    a->send(udp_ping(1));
    EXPECT_EQ(a->receive_id(wire::kBridgePong, 300ms), std::nullopt);
    stats = *relay->snapshot().bridge(1);
    EXPECT_FALSE(stats.ipv4_alive);
    EXPECT_FALSE(stats.ipv6_alive);
    EXPECT_TRUE(relay->snapshot().sessions.at(0).legs.empty());
}

TEST_F(RelaySessionTest, MovesAUdpSocketToANewPortAfterItsRoutingPacket) {
    start(1);
    auto a = leg(1, false);
    const auto r = request(kFlagUdpConnection | kFlagUdpSockets, echo.udp_port(), 14);
    ASSERT_EQ(set_up(*a, r), 2u);
    const auto old_port = relay->bridge(1).udp_port;

    EXPECT_EQ(relay->change_udp_ports(1), 1u);
    const auto notice = a->receive_id(wire::kServerPortChanged);
    ASSERT_TRUE(notice);
    const auto new_port = uint_field(*notice, wire::kNewServerPort);
    ASSERT_TRUE(new_port);
    EXPECT_NE(*new_port, old_port);

    // Replies wait for the routing packet; then they come from the new port
    // (the connected socket would drop anything else).
    a->connect_to(static_cast<std::uint16_t>(*new_port));
    a->send(kRoutingPacket);
    a->send(data_packet(r.gid, 1, bytes_of("moved"), false));
    const auto reply = a->receive_id(wire::kDataPacket);
    ASSERT_TRUE(reply);
    EXPECT_EQ(payload_of(*reply), "moved");
    const auto snapshot = relay->snapshot();
    EXPECT_EQ(snapshot.bridge(1)->routing_packets, 1u);
    ASSERT_EQ(snapshot.sessions.at(0).legs.size(), 1u);
    EXPECT_EQ(snapshot.sessions.at(0).legs[0].local_port, *new_port);
}

TEST_F(RelaySessionTest, KeepsAliveAndResendsWhatNobodyConfirmed) {
    start(2, [](RelayConfig& c) {
        c.keepalive_after = 100ms;
        c.resend_after = 50ms;
    });
    auto a = leg(1, false);
    const auto r = request(kFlagTcpSockets | kFlagUdpSockets, echo.tcp_port(), 15);
    ASSERT_EQ(set_up(*a, r), 2u);

    a->send(bare_session_message(wire::kKeepAliveRequest, r.gid));
    EXPECT_TRUE(a->receive_id(wire::kKeepAliveResponse));
    // Idle: the relay asks on its own.
    EXPECT_TRUE(a->receive_id(wire::kKeepAliveRequest, 1000ms));

    // Over UDP sockets only, an unconfirmed packet is sent again.
    a->send(data_packet(r.gid, 1, bytes_of("ping"), false));
    const auto first = a->receive_id(wire::kDataPacket);
    ASSERT_TRUE(first);
    const auto again = a->receive_id(wire::kDataPacket, 1000ms);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *first);

    // A socket that joins later gets it at once.
    auto b = leg(2, true);
    EXPECT_EQ(set_up(*b, r), 2u);
    const auto late = b->receive_id(wire::kDataPacket, 500ms);
    ASSERT_TRUE(late);
    EXPECT_EQ(payload_of(*late), "ping");

    // Once confirmed, nothing more is resent.
    a->send(confirmation(r.gid, *uint_field(*first, wire::kPacketNumber)));
    ASSERT_TRUE(relay->wait_until([](const RelaySnapshot& s) { return s.sessions.at(0).confirmations_received == 1; }, 1s));
    const auto resent = relay->snapshot().sessions.at(0).downstream_resent;
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(relay->snapshot().sessions.at(0).downstream_resent, resent);
}

}  // namespace
}  // namespace relay_standin
