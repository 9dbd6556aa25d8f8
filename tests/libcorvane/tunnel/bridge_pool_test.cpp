// The bridge pool's construction, start, set-up exchange, dispatch of
// incoming messages, FIN and RST, and close.

#include "libcorvane/tunnel/bridge_pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>

#include "libcorvane/tunnel/identity_iv.h"
#include "tests/libcorvane/tunnel/pool_fixture.h"
#include "tests/repeated_lines.h"

namespace libcorvane::test {
namespace {

class BridgePoolTest : public PoolFixture {
protected:
    // A TCP connection with a TCP route whose bridge refuses the connect and
    // a UDP route whose bridge accepted: it lives on the UDP socket alone.
    std::shared_ptr<BridgePool> started_with_refusing_tcp_bridge() {
        network->bridges[1] = make_bridge(1, refusing_port(io), 0, false);
        network->set_routes({route(1), route(2)});
        auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
        EXPECT_EQ(pool->start(nullptr, 0), kSuccess);
        EXPECT_TRUE(run_until(io, [&] {
            return pool->sockets()[0]->broken() && bridges[1]->count(wire::kProcessInformation) == 1;
        }));
        bridges[1]->send(relay_standin::connection_response(bridges[1]->gid(), 2));
        EXPECT_TRUE(run_until(io, [&] { return pool->sockets()[1]->has(BridgePoolSocket::kAccepted); }));
        return pool;
    }
};

TEST_F(BridgePoolTest, ConstructionRefusesUnknownProtocolsAndNeedsAProcess) {
    Error error;
    auto pool = std::make_shared<BridgePool>(io, 1, network, app, nullptr, 6, BridgePool::Routes{1, 0, 0, 0},
                                             network->finals[5], ipv4_address(1), 1, 0, error,
                                             std::make_shared<ProcessInformation>(), &ManualClock::now);
    EXPECT_STREQ(error.message(), "Invalid connection protocol: 6");

    Error unused;
    EXPECT_THROW(BridgePool(io, 1, network, app, nullptr, BridgePool::kProtocolTcp, {1, 0, 0, 0},
                            network->finals[5], ipv4_address(1), 1, 0, unused, nullptr, &ManualClock::now),
                 std::logic_error);
}

TEST_F(BridgePoolTest, SessionGidIsARandomUuidInTextForm) {
    const auto a = make_pool(BridgePool::kProtocolTcp, 1, 0);
    const auto b = make_pool(BridgePool::kProtocolTcp, 1, 0);
    const std::string text = a->session_gid_text();
    ASSERT_EQ(text.size(), 36u);
    EXPECT_EQ(text[8], '-');
    EXPECT_EQ(text[13], '-');
    EXPECT_EQ(text[14], '4');  // version 4
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_NE(a->session_gid(), b->session_gid());
}

TEST_F(BridgePoolTest, StartWithoutASignedInUserMakesNoSocket) {
    account_data().email.clear();
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
    EXPECT_EQ(pool->start(nullptr, 0), kNotEnoughData);
    EXPECT_TRUE(pool->sockets().empty());
    EXPECT_TRUE(host.sockets_created.empty());
}

TEST_F(BridgePoolTest, StartFailsWithoutRoutesAndASecondStartIsRefused) {
    network->routes_error = "Not found";
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
    EXPECT_EQ(pool->start(nullptr, 0), kInitialRoutesNotFound);
    EXPECT_TRUE(log.contains("E [BridgePool #" + std::to_string(pool->descriptor()) +
                             "] Cannot get initial routes: Not found"));

    network->routes_error.reset();
    network->set_routes({route(1)});
    EXPECT_EQ(pool->start(nullptr, 0), kSuccess);
    EXPECT_EQ(pool->start(nullptr, 0), kAssertionFailed);
    EXPECT_EQ(pool->sockets().size(), 1u);
}

TEST_F(BridgePoolTest, StartWithRoutesToUnknownBridgesMakesNoSocketButKeepsThePayload) {
    network->set_routes({route(9)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
    EXPECT_EQ(pool->start("hi", 2), kNoSocket);
    EXPECT_EQ(pool->unconfirmed().size(), 1u);  // waits for a socket made later
    EXPECT_TRUE(log.contains("E [BridgePool #" + std::to_string(pool->descriptor()) +
                             "] Cannot initiate new bridge connection: Bridge #9 not found"));

    const auto empty = make_pool(BridgePool::kProtocolTcp, 1, 0);
    EXPECT_EQ(empty->start(nullptr, 0), kNoSocket);
}

TEST_F(BridgePoolTest, EverySocketSendsTheSetUpRequestAndProcessInformation) {
    network->set_routes({route(1), route(2, 3)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
    start(pool);

    // Route 1 is a TCP socket, route 2 (dual, through bridge 3) a UDP socket.
    ASSERT_EQ(bridges[0]->count(wire::kSetupRequest), 1u);
    ASSERT_EQ(bridges[1]->count(wire::kSetupRequest), 1u);
    EXPECT_TRUE(bridges[0]->of(wire::kSetupRequest)[0]->tcp);
    EXPECT_FALSE(bridges[1]->of(wire::kSetupRequest)[0]->tcp);

    relay_standin::IdentityIv iv;
    const IdentityIv ours = identity_iv();
    std::copy(ours.begin(), ours.end(), iv.begin());
    const auto single = relay_standin::parse_setup_request(bridges[0]->of(wire::kSetupRequest)[0]->bytes, iv);
    ASSERT_TRUE(single.request) << single.error;
    EXPECT_EQ(single.request->flags, relay_standin::kFlagTcpSockets | relay_standin::kFlagUdpSockets);
    EXPECT_EQ(single.request->fs_alias, "fs-alias-5");
    EXPECT_EQ(single.request->destination.to_string(), "127.0.0.1");
    EXPECT_EQ(single.request->port, 7777);
    EXPECT_EQ(single.request->identity.email, "player@example.test");
    EXPECT_EQ(single.request->identity.user_network, "AS64500");
    EXPECT_FALSE(single.request->bridge_pair);
    EXPECT_EQ(single.request->gid, bridges[0]->gid());

    const auto dual = relay_standin::parse_setup_request(bridges[1]->of(wire::kSetupRequest)[0]->bytes, iv);
    ASSERT_TRUE(dual.request) << dual.error;
    ASSERT_TRUE(dual.request->bridge_pair);
    EXPECT_EQ((*dual.request->bridge_pair)[0], 2u);
    EXPECT_EQ((*dual.request->bridge_pair)[1], 3u);

    const auto& info = bridges[0]->of(wire::kProcessInformation)[0]->bytes;
    EXPECT_EQ(number_of(*bridges[0]->of(wire::kProcessInformation)[0], wire::kAppId), 7u);
    EXPECT_EQ(number_of(*bridges[0]->of(wire::kProcessInformation)[0], wire::kProcessId), 4242u);
    const auto name = wire::find_field(info, wire::kProcessName);
    ASSERT_TRUE(name);
    EXPECT_EQ(std::string(name->begin(), name->end()), "game.exe");
    EXPECT_FALSE(wire::find_field(info, wire::kCommunityServerId));

    // The host heard of both sockets, with their protocols.
    ASSERT_EQ(host.sockets_created.size(), 2u);
    EXPECT_EQ(host.sockets_created[0].protocol, 2u);
    EXPECT_EQ(host.sockets_created[1].protocol, 4u);
    EXPECT_EQ(host.sockets_created[1].route.second_bridge.value, 3u);
}

TEST_F(BridgePoolTest, IdentityContentsNeverReachTheLog) {
    network->set_routes({route(1)});
    start(make_pool(BridgePool::kProtocolUdp, 0, 1));
    for (const auto& line : log.all()) {
        EXPECT_EQ(line.find("player@example.test"), std::string::npos) << line;
        EXPECT_EQ(line.find("AS64500"), std::string::npos) << line;
    }
}

TEST_F(BridgePoolTest, FirstPayloadThatLooksLikeAnSdrPingIsCut) {
    struct Case {
        std::uint32_t protocol;
        bool tail_zero;
        std::size_t sent;
    };
    for (const Case c : {Case{BridgePool::kProtocolUdp, true, 500}, Case{BridgePool::kProtocolUdp, false, 1300},
                         Case{BridgePool::kProtocolTcp, true, 1300}}) {
        std::vector<std::uint8_t> payload(1300, 0);
        std::fill(payload.begin(), payload.begin() + 500, 0x11);
        std::memcpy(payload.data() + 8, "sdping", 6);
        if (!c.tail_zero) {
            payload[1299] = 1;
        }
        network->set_routes({route(1)});
        const auto pool = make_pool(c.protocol, 1, 0);
        bridges[0]->received.clear();
        start(pool, payload.data(), payload.size());
        ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) >= 1; }));
        EXPECT_EQ(payload_size(*bridges[0]->of(wire::kDataPacket)[0]), c.sent) << c.protocol << c.tail_zero;
        pool->close("next case");
        settle();
        bridges[0]->close_tcp();
    }
}

TEST_F(BridgePoolTest, ConnectionStatusesReachTheHostWithTheirTexts) {
    struct Case {
        std::uint32_t status;
        const char* text;
    };
    const Case cases[] = {{1, "FS is connecting to DS"},
                          {3, "{AFF60678-2B74-2CEC-D9AF-5EF4194E7B53}"},
                          {4, "Refused"},
                          {6, "Too many connections on FS"},
                          {7, "Too many connections on FS for this user"},
                          {9, "DS is offline"},
                          {10, "Invalid authentication token"},
                          {11, "Incompatible BS"},
                          {12, "Incompatible FS"},
                          {5, "<unknown>"},
                          {13, "<unknown>"}};
    for (const Case& c : cases) {
        network->set_routes({route(1), route(2)});
        const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 2);
        start(pool);
        for (int b = 0; b < 2; ++b) {
            bridges[b]->send(relay_standin::connection_response(bridges[b]->gid(), c.status));
        }
        ASSERT_TRUE(run_until(io, [&] { return host.connections[pool->descriptor()].rejections.size() == 2; }));
        EXPECT_EQ(host.connections[pool->descriptor()].rejections[0], c.text);
        EXPECT_TRUE(pool->sockets()[0]->broken());
        EXPECT_FALSE(pool->closing());  // the host decides
        pool->close("next case");
        settle();
    }
}

TEST_F(BridgePoolTest, AcceptanceAndAMissingStatusKeepTheSocket) {
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    start(pool);
    auto& bridge = *bridges[0];
    bridge.send(relay_standin::connection_response(bridge.gid(), 2));
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->has(BridgePoolSocket::kAccepted); }));

    // No field 26, an empty one, and status 0.
    std::vector<std::uint8_t> bare;
    relay_standin::session_message(bare, wire::kConnectionResponse, bridge.gid()).finish();
    bridge.send(bare);
    std::vector<std::uint8_t> empty;
    relay_standin::session_message(empty, wire::kConnectionResponse, bridge.gid())
        .bytes(wire::kConnectionStatus, {})
        .finish();
    bridge.send(empty);
    bridge.send(relay_standin::connection_response(bridge.gid(), 0));
    settle();
    const std::string line = "E [BridgePool #" + std::to_string(pool->descriptor()) + "] Connection response from socket";
    EXPECT_EQ(std::count_if(log.all().begin(), log.all().end(),
                            [&](const std::string& l) { return l.rfind(line, 0) == 0; }),
              3);
    EXPECT_FALSE(pool->sockets()[0]->broken());
    EXPECT_TRUE(host.connections[pool->descriptor()].rejections.empty());
}

TEST_F(BridgePoolTest, FinAndRstFromEitherSide) {
    struct Case {
        const char* name;
        std::function<void(BridgePool&, ScriptedBridge&)> act;
        const char* reason;  // nullptr: stays open
        int fins, rsts;
    };
    const auto ds = [](std::uint32_t id) {
        return [id](BridgePool&, ScriptedBridge& b) { b.send(relay_standin::bare_session_message(id, b.gid())); };
    };
    const Case cases[] = {
        {"DS FIN twice", [&](BridgePool& p, ScriptedBridge& b) { ds(11)(p, b); ds(11)(p, b); }, nullptr, 1, 0},
        {"app FIN, then DS FIN", [&](BridgePool& p, ScriptedBridge& b) { p.send_tcp_fin(); ds(11)(p, b); },
         "App and DS sent TCP FIN", 1, 0},
        {"DS RST", [&](BridgePool& p, ScriptedBridge& b) { ds(12)(p, b); }, "DS sent TCP RST", 0, 1},
        {"app RST", [](BridgePool& p, ScriptedBridge&) { p.send_tcp_rst(); }, "Sent TCP RST to DS", 0, 0},
    };
    for (const Case& c : cases) {
        network->set_routes({route(1)});
        const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
        bridges[0]->received.clear();
        start(pool);
        c.act(*pool, *bridges[0]);
        settle();
        const auto& h = host.connections[pool->descriptor()];
        EXPECT_EQ(h.fins, c.fins) << c.name;
        EXPECT_EQ(h.rsts, c.rsts) << c.name;
        if (c.reason != nullptr) {
            EXPECT_TRUE(pool->closed()) << c.name;
            EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(pool->descriptor()) + "] Close: " + c.reason))
                << c.name;
        } else {
            EXPECT_FALSE(pool->closing()) << c.name;
        }
        pool->close("next case");
        settle();
        bridges[0]->close_tcp();
    }

    // The app's FIN after the DS's, and the app's RST reaching the bridge.
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    bridges[0]->received.clear();
    start(pool);
    bridges[0]->send(relay_standin::bare_session_message(11, bridges[0]->gid()));
    settle();
    pool->send_tcp_fin();
    EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(pool->descriptor()) + "] Close: DS and app sent TCP FIN"));
    settle();
    EXPECT_EQ(bridges[0]->count(wire::kTcpFin), 1u);
}

TEST_F(BridgePoolTest, CloseIsIdempotentAndClosesEverySocket) {
    network->set_routes({route(1), route(2)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
    start(pool);
    const auto sockets = pool->sockets();
    pool->close("first");
    pool->close("second");
    const auto& h = host.connections[pool->descriptor()];
    EXPECT_EQ(h.close_initiated, 1);
    EXPECT_EQ(h.closed, 1);
    EXPECT_TRUE(pool->closed());
    EXPECT_EQ(host.sockets_closed.size(), 2u);
    for (const auto& s : sockets) {
        EXPECT_TRUE(s->closed());
        s->close();  // a second close tells the host nothing more
    }
    EXPECT_EQ(host.sockets_closed.size(), 2u);
}

TEST_F(BridgePoolTest, CloseSendsWhatIsQueuedWithoutAskingForConfirmations) {
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 0);
    start(pool);
    ASSERT_EQ(pool->send_payload("last words", 10), kSuccess);
    pool->send_tcp_rst();  // queued behind the data, flushed by the close
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kTcpRst) == 1; }));
    ASSERT_EQ(bridges[0]->count(wire::kDataPacket), 1u);
}

TEST_F(BridgePoolTest, KeepAliveRequestsAreAnsweredAndMakeAnUnreliableTunnelResend) {
    network->set_routes({route(1), route(2)});
    const auto pool = make_pool(BridgePool::kProtocolTcp, 0, 2);
    start(pool);
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));
    bridges[0]->send(relay_standin::bare_session_message(wire::kKeepAliveRequest, bridges[0]->gid()));
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kKeepAliveResponse) == 1; }));
    EXPECT_EQ(bridges[0]->count(wire::kKeepAliveResponse), 1u);  // the response goes to all sockets
    EXPECT_EQ(bridges[1]->count(wire::kDataPacket), 2u);          // resent before it
}

// A TCP connection whose bridges refuse TCP lives on its UDP socket alone.
// A packet lost there is sent again when a bridge asks for a keep-alive, as
// on a tunnel without TCP routes: a bridge that got nothing after it never
// asks for it, and the connection would wait for it for ever. The line of
// each such resend is written once and then counted, as the keep-alives
// recur while the bridges refuse.
TEST_F(BridgePoolTest, AKeepAliveMakesATunnelWhoseTcpBridgesRefuseResend) {
    const auto pool = started_with_refusing_tcp_bridge();
    ASSERT_FALSE(HasFailure());
    EXPECT_FALSE(pool->unreliable());  // it has a TCP route, though none carries it

    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));
    // Lost, again and again: no confirmation. The bridge asks for keep-alives.
    for (std::size_t asked = 1; asked <= 3; ++asked) {
        bridges[1]->send(relay_standin::bare_session_message(wire::kKeepAliveRequest, bridges[1]->gid()));
        ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kKeepAliveResponse) == asked; }));
        EXPECT_EQ(bridges[1]->count(wire::kDataPacket), 1 + asked);  // resent before each
    }
    pool->close("done");
    const auto told = corvane_tests::repeated_lines(log.all(), std::regex("Resend all queued packets"));
    EXPECT_EQ(told.occurrences, 3u);
    EXPECT_EQ(told.lines, 2u);  // the first, and the count at the close
}

// Over UDP sockets alone the app's FIN, which carries no number, could reach
// the bridge before a packet lost on the way, and the stream would end short
// of it: the FIN waits until every packet is confirmed, and the DS's FIN
// meanwhile does not close the pool. A TCP socket counts only once its
// bridge accepted it: before that, or while a bridge that refuses with a
// status is being tried again, only the UDP socket carries what is sent.
// A TCP bridge that ends its stream while the FIN waits takes that socket
// with it, not the pool and the packets it still owes.
TEST_F(BridgePoolTest, AFinOverUdpSocketsAloneWaitsForEveryPacketBeforeIt) {
    enum class TcpBridge { kRefusingTheConnect, kNotAnswered, kRefusingWithAStatus, kEndingItsStream };
    struct Case {
        const char* name;
        TcpBridge tcp;
    };
    const Case cases[] = {
        {"TCP bridge refusing the connect", TcpBridge::kRefusingTheConnect},
        {"TCP bridge not answered yet", TcpBridge::kNotAnswered},
        {"TCP bridge refusing with a status, its next socket not answered yet", TcpBridge::kRefusingWithAStatus},
        {"TCP bridge ending its stream while the FIN waits", TcpBridge::kEndingItsStream},
    };
    const auto working_bridge = network->bridges[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool failed_before = HasFailure();
        network->bridges[1] = working_bridge;
        std::shared_ptr<BridgePool> pool;
        if (c.tcp == TcpBridge::kRefusingTheConnect) {
            pool = started_with_refusing_tcp_bridge();
        } else {
            pool = started_over_tcp_and_udp(false);
            if (c.tcp == TcpBridge::kRefusingWithAStatus) {
                bridges[0]->send(relay_standin::connection_response(bridges[0]->gid(), 4));
                ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
                pool->tick(ManualClock::now());  // tries the bridge again
                ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kProcessInformation) == 2; }));
            }
        }
        ASSERT_EQ(HasFailure(), failed_before);  // the pool as the row wants it
        const auto fin_held = [&] {
            return bridges[0]->count(wire::kTcpFin) + bridges[1]->count(wire::kTcpFin) == 0 && !pool->closing();
        };

        ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
        ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));
        pool->send_tcp_fin();
        bridges[1]->send(relay_standin::bare_session_message(wire::kTcpFin, bridges[1]->gid()));
        ASSERT_TRUE(run_until(io, [&] { return host.connections[pool->descriptor()].fins == 1; }));
        if (c.tcp == TcpBridge::kEndingItsStream) {
            bridges[0]->shutdown_tcp_send();
            ASSERT_TRUE(run_until(io, [&] { return pool->closing() || pool->sockets()[0]->broken(); }));
        }
        // A FIN sent at once would arrive before the keep-alive's answer, on
        // the UDP socket and on a TCP socket not answered yet alike (a pool
        // the FINs closed answers nothing).
        if (!pool->closing()) {
            ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(*bridges[1]));
            if (c.tcp == TcpBridge::kNotAnswered || c.tcp == TcpBridge::kRefusingWithAStatus) {
                ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kKeepAliveResponse) == 1; }));
            }
        }
        EXPECT_TRUE(fin_held());

        bridges[1]->send(relay_standin::confirmation(bridges[1]->gid(), 1));
        ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kTcpFin) == 1; }));
        EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(pool->descriptor()) +
                                 "] Close: DS and app sent TCP FIN"));
        settle();
        for (auto& b : bridges) {
            b->received.clear();
            b->close_tcp();
        }
    }
    network->bridges[1] = working_bridge;
}

// A replacement that cannot be made (the bridge left the network map, the
// interface lost its address) leaves its slot empty for good. The app's FIN
// with a packet unconfirmed looks for a TCP socket that carries the stream:
// an empty slot is none, so the FIN waits for the UDP socket's confirmation.
TEST_F(BridgePoolTest, AFinWithAnEmptySlotWaitsForItsPackets) {
    const auto pool = started_with_refusing_tcp_bridge();
    ASSERT_FALSE(HasFailure());
    network->bridges.erase(1);
    pool->tick(ManualClock::now());
    ASSERT_EQ(pool->sockets()[0], nullptr);
    EXPECT_TRUE(log.contains("E [BridgePool #" + std::to_string(pool->descriptor()) +
                             "] Cannot initiate spare bridge connection: Bridge #1 not found"));

    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));
    pool->send_tcp_fin();
    ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(*bridges[1]));
    EXPECT_EQ(bridges[1]->count(wire::kTcpFin), 0u);

    bridges[1]->send(relay_standin::confirmation(bridges[1]->gid(), 1));
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kTcpFin) == 1; }));
    EXPECT_FALSE(pool->closing());  // the DS's FIN has not come
}

// The app's FIN that waits for its packets goes once each of them is
// confirmed, whatever socket the confirmation comes over: the TCP bridge
// that accepts only after the FIN (and may then end its stream, or reset
// it), or the sockets that replace every broken one and hold no delivery
// entry of the packet. A pool left without any socket does not wait for
// ever: its silence closes it.
TEST_F(BridgePoolTest, AHeldFinGoesOnceItsPacketsAreConfirmedOverAnySocket) {
    enum class Then {
        kTcpAccepts,
        kTcpAcceptsThenEndsItsStream,
        kTcpAcceptsThenResets,
        kEverySocketIsReplaced,
        kNoSocketIsLeft,
    };
    struct Case {
        const char* name;
        Then then;
    };
    const Case cases[] = {
        {"TCP bridge accepts after the FIN and confirms over its stream", Then::kTcpAccepts},
        {"TCP bridge accepts after the FIN, then ends its stream", Then::kTcpAcceptsThenEndsItsStream},
        {"TCP bridge accepts after the FIN, then resets its stream", Then::kTcpAcceptsThenResets},
        {"every socket breaks, a replacement confirms", Then::kEverySocketIsReplaced},
        {"every socket breaks, none can be made again", Then::kNoSocketIsLeft},
    };
    const auto known_bridges = network->bridges;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool failed_before = HasFailure();
        network->bridges = known_bridges;
        const auto pool = started_over_tcp_and_udp(false);
        ASSERT_EQ(HasFailure(), failed_before);
        const auto fins = [&] { return bridges[0]->count(wire::kTcpFin) + bridges[1]->count(wire::kTcpFin); };
        ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
        ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));
        pool->send_tcp_fin();
        // A FIN sent at once would arrive before the keep-alive's answer
        // (which resends the packet, as no TCP socket works yet).
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(*bridges[1]));
        ASSERT_EQ(fins(), 0u);

        ScriptedBridge* confirming = bridges[1].get();
        if (c.then == Then::kTcpAccepts || c.then == Then::kTcpAcceptsThenEndsItsStream ||
            c.then == Then::kTcpAcceptsThenResets) {
            bridges[0]->send(relay_standin::connection_response(bridges[0]->gid(), 2));
            ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->has(BridgePoolSocket::kAccepted); }));
            if (c.then == Then::kTcpAccepts) {
                confirming = bridges[0].get();
            } else {
                if (c.then == Then::kTcpAcceptsThenEndsItsStream) {
                    bridges[0]->shutdown_tcp_send();
                } else {
                    bridges[0]->reset_tcp();
                }
                ASSERT_TRUE(run_until(io, [&] { return pool->closing() || pool->sockets()[0]->broken(); }));
                EXPECT_FALSE(pool->closing());
            }
        } else {
            if (c.then == Then::kNoSocketIsLeft) {
                network->bridges.erase(1);
                network->bridges.erase(2);
            }
            const std::size_t udp_copies = bridges[1]->count(wire::kDataPacket);
            for (const auto& socket : pool->sockets()) {
                socket->mark_broken();
            }
            pool->tick(ManualClock::now());
            if (c.then == Then::kNoSocketIsLeft) {
                ASSERT_EQ(pool->sockets()[0], nullptr);
                ASSERT_EQ(pool->sockets()[1], nullptr);
                ManualClock::advance(std::chrono::seconds(10));
                pool->tick(ManualClock::now());
                EXPECT_TRUE(pool->closed());
                EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(pool->descriptor()) +
                                         "] Close: No alive bridges"));
                continue;
            }
            // The replacements sent their set-up and every unconfirmed packet.
            ASSERT_TRUE(run_until(io, [&] {
                return bridges[0]->count(wire::kSetupRequest) == 2 &&
                       bridges[1]->count(wire::kDataPacket) == udp_copies + 1;
            }));
        }
        ASSERT_FALSE(pool->closing());
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(*bridges[1]));
        EXPECT_EQ(fins(), 0u);
        EXPECT_FALSE(pool->closing());

        confirming->send(relay_standin::confirmation(confirming->gid(), 1));
        ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kTcpFin) == 1; }));
        bridges[1]->send(relay_standin::bare_session_message(wire::kTcpFin, bridges[1]->gid()));
        ASSERT_TRUE(run_until(io, [&] { return pool->closed(); }));
        EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(pool->descriptor()) +
                                 "] Close: App and DS sent TCP FIN"));
        EXPECT_EQ(pool->packet_counts().lost, 0u);
    }
    network->bridges = known_bridges;
}

// A UDP socket's local port can have served another session just before
// (its pool closed, the port was free), and a datagram of that session can
// still arrive, delayed on the way or through a NAT that kept the mapping.
// Its FIN, data and confirmations are not this connection's.
TEST_F(BridgePoolTest, MessagesOfAnOtherSessionAreDroppedAndCounted) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));

    auto& udp = *bridges[1];
    relay_standin::Gid other = udp.gid();
    other[0] ^= 0xFF;
    const std::uint8_t x[] = {'x', 'y', 'z'};
    udp.send_udp(relay_standin::bare_session_message(wire::kTcpFin, other));
    udp.send_udp(relay_standin::data_packet(other, 1, {x, sizeof x}, true));
    udp.send_udp(relay_standin::confirmation(other, 1));
    // Its own message behind them, over the same socket: once answered, the
    // others have been read.
    ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));

    const auto& h = host.connections[pool->descriptor()];
    EXPECT_EQ(h.fins, 0);
    EXPECT_TRUE(h.received.empty());
    EXPECT_EQ(udp.count(wire::kConfirmation), 0u);
    EXPECT_EQ(pool->unconfirmed_count(), 1u);
    EXPECT_FALSE(pool->closing());

    // The connection carries on, and its own FIN ends it.
    const std::uint8_t own[] = {'o', 'k'};
    udp.send_udp(relay_standin::data_packet(udp.gid(), 1, {own, sizeof own}, true));
    udp.send_udp(relay_standin::confirmation(udp.gid(), 1));
    ASSERT_TRUE(run_until(io, [&] { return h.received == "ok" && pool->unconfirmed_count() == 0; }));
    pool->send_tcp_fin();
    udp.send_udp(relay_standin::bare_session_message(wire::kTcpFin, udp.gid()));
    ASSERT_TRUE(run_until(io, [&] { return pool->closed(); }));
    EXPECT_EQ(h.fins, 1);
    EXPECT_TRUE(log.contains("D [BridgePool #" + std::to_string(pool->descriptor()) + "] Close: App and DS sent TCP FIN"));
    const auto told = corvane_tests::repeated_lines(log.all(), std::regex("of another session"));
    EXPECT_EQ(told.occurrences, 3u);
    EXPECT_EQ(told.lines, 2u);  // the first, and the count at the close
}

// Another session's messages come in every form a stale peer may send: over
// the TCP stream as over the UDP socket, with a GID that differs in one
// byte, is a byte short or long, or is empty. None of them is this
// connection's: an acceptance does not make the TCP socket one that carries
// the stream (the app's FIN still waits for its packet), a refusal does not
// break it, a keep-alive request makes nothing resend, and data, a
// confirmation, a FIN or a reset change nothing.
TEST_F(BridgePoolTest, AnOtherSessionsMessagesChangeNothingInAnyForm) {
    enum class Gid { kOneByteDiffers, kAByteShort, kAByteLong, kEmpty };
    struct Case {
        const char* name;
        bool over_tcp;
        Gid gid;
    };
    const Case cases[] = {
        {"over UDP, one byte differs", false, Gid::kOneByteDiffers},
        {"over TCP, one byte differs", true, Gid::kOneByteDiffers},
        {"over UDP, a byte short", false, Gid::kAByteShort},
        {"over TCP, a byte short", true, Gid::kAByteShort},
        {"over UDP, a byte long", false, Gid::kAByteLong},
        {"over TCP, empty", true, Gid::kEmpty},
    };
    const auto gid_of = [](Gid form, const relay_standin::Gid& own) {
        std::vector<std::uint8_t> gid(own.begin(), own.end());
        switch (form) {
        case Gid::kOneByteDiffers:
            gid.back() ^= 1;
            break;
        case Gid::kAByteShort:
            gid.pop_back();
            break;
        case Gid::kAByteLong:
            gid.push_back(0);
            break;
        case Gid::kEmpty:
            gid.clear();
            break;
        }
        return gid;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool failed_before = HasFailure();
        const auto pool = started_over_tcp_and_udp(false);
        ASSERT_EQ(HasFailure(), failed_before);
        ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
        ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));

        ScriptedBridge& from = *bridges[c.over_tcp ? 0 : 1];
        const std::vector<std::uint8_t> gid = gid_of(c.gid, from.gid());
        const auto message = [&](std::uint32_t id, const std::function<void(wire::Writer&)>& fields = {}) {
            std::vector<std::uint8_t> out;
            wire::Writer w(out);
            const std::uint8_t fs = wire::kFsValue;
            w.uint(wire::kMessageId, id).bytes(wire::kFs, {&fs, 1}).bytes(wire::kSessionGid, gid);
            if (fields) {
                fields(w);
            }
            w.finish();
            return out;
        };
        const std::uint8_t x[] = {'x', 'y', 'z'};
        const auto status = [](std::uint32_t s) {
            return [s](wire::Writer& w) { w.uint(wire::kConnectionStatus, s); };
        };
        const std::vector<std::vector<std::uint8_t>> foreign = {
            message(wire::kConnectionResponse, status(2)),
            message(wire::kConnectionResponse, status(4)),
            message(wire::kKeepAliveRequest),
            message(wire::kDataPacket,
                    [&](wire::Writer& w) {
                        w.uint(wire::kPacketNumber, 1).bytes(wire::kPayload, {x, sizeof x});
                        w.uint(wire::kConfirmationRequested, 1);
                    }),
            message(wire::kConfirmation, [](wire::Writer& w) { w.uint(wire::kConfirmedNumber, 1); }),
            message(wire::kTcpFin),
            message(wire::kTcpRst),
        };
        for (const auto& m : foreign) {
            from.send(m);
        }
        // Its own keep-alive request behind them: once answered, they have
        // been read, and what the pool sent this socket in answer to them
        // has arrived. It resends the packet once, as no TCP socket works.
        from.send(relay_standin::bare_session_message(wire::kKeepAliveRequest, from.gid()));
        ASSERT_TRUE(run_until(io, [&] { return from.count(wire::kKeepAliveResponse) >= 1 || pool->closing(); }));
        // A foreign RST would have closed it (and let go of its sockets).
        ASSERT_FALSE(pool->closing());
        EXPECT_EQ(from.count(wire::kKeepAliveResponse), 1u);  // the foreign request got none
        std::size_t udp_copies = 2;
        if (&from != bridges[1].get()) {
            // The UDP bridge's own round trip resends the packet again.
            ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(*bridges[1]));
            udp_copies = 3;
        }

        const auto& h = host.connections[pool->descriptor()];
        EXPECT_EQ(bridges[1]->count(wire::kDataPacket), udp_copies);
        EXPECT_EQ(from.count(wire::kConfirmation), 0u);
        EXPECT_EQ(h.fins, 0);
        EXPECT_EQ(h.rsts, 0);
        EXPECT_TRUE(h.received.empty());
        EXPECT_TRUE(h.rejections.empty());
        EXPECT_EQ(pool->unconfirmed_count(), 1u);
        ASSERT_TRUE(pool->sockets()[0]);
        EXPECT_FALSE(pool->sockets()[0]->has(BridgePoolSocket::kAccepted));
        EXPECT_FALSE(pool->sockets()[0]->broken());

        pool->send_tcp_fin();
        // A FIN sent at once would arrive before the keep-alives' answers.
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(*bridges[0]));
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(*bridges[1]));
        EXPECT_EQ(bridges[0]->count(wire::kTcpFin) + bridges[1]->count(wire::kTcpFin), 0u);
        pool->close("next case");
        settle();
    }
}

// With a TCP socket the bridge accepted, its stream carries every packet:
// a keep-alive is only answered.
TEST_F(BridgePoolTest, AKeepAliveOverAWorkingTcpSocketResendsNothing) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) == 1; }));
    bridges[1]->send(relay_standin::bare_session_message(wire::kKeepAliveRequest, bridges[1]->gid()));
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kKeepAliveResponse) == 1; }));
    EXPECT_EQ(bridges[1]->count(wire::kDataPacket), 1u);
    EXPECT_EQ(bridges[0]->count(wire::kDataPacket), 1u);
}

}  // namespace
}  // namespace libcorvane::test
