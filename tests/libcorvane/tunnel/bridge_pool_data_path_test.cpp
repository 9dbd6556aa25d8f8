// The bridge pool's data path: numbering and chunking, confirmations and
// flow control, ordering, deduplication and retransmission.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <regex>

#include "libcorvane/api/library_settings.h"
#include "libcorvane/tunnel/fin_answer_timeout.h"
#include "tests/libcorvane/tunnel/pool_fixture.h"
#include "tests/repeated_lines.h"
#include "tests/resident_memory.h"

namespace libcorvane::test {
namespace {

using corvane_tests::kFreedMemoryStaysResident;
using corvane_tests::resident_bytes;

class DataPathTest : public PoolFixture {
protected:
    std::shared_ptr<BridgePool> started(std::uint32_t protocol, std::uint8_t tcp_routes, std::uint8_t udp_routes) {
        std::vector<InitialRoute> list;
        for (std::uint32_t i = 1; i <= std::uint32_t{tcp_routes} + udp_routes; ++i) {
            list.push_back(route(i));
        }
        network->set_routes(list);
        auto pool = make_pool(protocol, tcp_routes, udp_routes);
        start(pool);
        return pool;
    }

    std::vector<std::uint64_t> numbers(const ScriptedBridge& bridge, std::uint32_t id, std::uint32_t field) const {
        std::vector<std::uint64_t> out;
        for (const auto* r : bridge.of(id)) {
            out.push_back(number_of(*r, field));
        }
        return out;
    }

    void confirm(ScriptedBridge& bridge, std::uint64_t number) {
        bridge.send(relay_standin::confirmation(bridge.gid(), number));
    }

    // A data packet from the bridge and the pool's confirmation of it: what
    // the bridge sent before has been read, and the bridge has what the pool
    // sent before its answer. Unlike a keep-alive while no TCP socket
    // works, it has the pool send nothing again.
    void data_round_trip(ScriptedBridge& bridge) {
        const std::size_t confirmed = bridge.count(wire::kConfirmation);
        send_data(bridge, 1, "d");
        ASSERT_TRUE(run_until(io, [&] { return bridge.count(wire::kConfirmation) > confirmed; }));
    }

    const HostRecorder::Connection& host_of(const std::shared_ptr<BridgePool>& pool) {
        return host.connections[pool->descriptor()];
    }

    // The log's lines that start with `start`, in order.
    std::vector<std::string> lines(const std::string& start) const {
        std::vector<std::string> out;
        std::copy_if(log.all().begin(), log.all().end(), std::back_inserter(out),
                     [&](const std::string& l) { return l.rfind(start, 0) == 0; });
        return out;
    }
};

TEST_F(DataPathTest, UnreliableTunnelsSendSmallPacketsOthersOneWhole) {
    const std::string payload(1000, 'x');
    const auto unreliable = started(BridgePool::kProtocolTcp, 0, 1);
    ASSERT_EQ(unreliable->send_payload(payload.data(), payload.size()), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 3; }));
    std::vector<std::size_t> sizes;
    for (const auto* r : bridges[0]->of(wire::kDataPacket)) {
        sizes.push_back(payload_size(*r));
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{444, 444, 112}));
    EXPECT_EQ(numbers(*bridges[0], wire::kDataPacket, wire::kPacketNumber), (std::vector<std::uint64_t>{1, 2, 3}));
    unreliable->close("done");
    settle();

    bridges[0]->received.clear();
    const auto reliable = started(BridgePool::kProtocolTcp, 1, 0);
    ASSERT_EQ(reliable->send_payload(payload.data(), payload.size()), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 1; }));
    EXPECT_EQ(payload_size(*bridges[0]->of(wire::kDataPacket)[0]), 1000u);
    EXPECT_EQ(reliable->send_payload(payload.data(), 0), kSuccess);
    EXPECT_EQ(reliable->last_upstream_number(), 1u);
}

// A TCP connection with UDP routes has only its UDP sockets to carry what
// it sends while no TCP bridge socket works: before its TCP bridge accepts
// it, and while that bridge refuses. Its packets then fit a datagram whole,
// as an unreliable tunnel's do, for a path that drops IP fragments carries
// nothing longer. While a TCP bridge socket works its packets are larger,
// yet still fit one datagram that needs no IP fragments: the TCP bridge may
// break later, and the UDP sockets then carry every packet it left
// unconfirmed.
TEST_F(DataPathTest, PacketsFitADatagramWhileNoTcpBridgeSocketWorks) {
    enum class TcpBridge { kUnanswered, kRefusing, kAccepted };
    struct Case {
        const char* name;
        TcpBridge tcp;
        std::size_t payload;
        std::vector<std::size_t> over_tcp;  // payload sizes of the data packets
        std::vector<std::size_t> over_udp;
    };
    const std::size_t chunk = BridgePool::kUdpRouteChunk;
    std::vector<std::size_t> cut(kMaxUdpDatagramSize / chunk, chunk);
    cut.push_back(kMaxUdpDatagramSize % chunk);
    const Case cases[] = {
        {"TCP bridge not answered yet", TcpBridge::kUnanswered, 1000, {444, 444, 112}, {444, 444, 112}},
        {"TCP bridge refusing", TcpBridge::kRefusing, 1000, {}, {444, 444, 112}},
        {"TCP bridge accepted", TcpBridge::kAccepted, 1000, {1000}, {1000}},
        {"TCP bridge accepted, a payload as long as a datagram", TcpBridge::kAccepted, kMaxUdpDatagramSize, cut, cut},
    };
    const auto working_bridge = network->bridges[1];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& b : bridges) {
            b->received.clear();
            b->close_tcp();
        }
        network->bridges[1] =
            c.tcp == TcpBridge::kRefusing ? make_bridge(1, refusing_port(io), 0, false) : working_bridge;
        network->set_routes({route(1), route(2)});
        const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
        ASSERT_EQ(pool->start(nullptr, 0), kSuccess);
        ASSERT_TRUE(run_until(io, [&] {
            const bool tcp_done = c.tcp == TcpBridge::kRefusing ? pool->sockets()[0]->broken()
                                                                : bridges[0]->count(wire::kProcessInformation) == 1;
            return tcp_done && bridges[1]->count(wire::kProcessInformation) == 1;
        }));
        if (c.tcp == TcpBridge::kAccepted) {
            bridges[0]->send(relay_standin::connection_response(bridges[0]->gid(), 2));
        }
        bridges[1]->send(relay_standin::connection_response(bridges[1]->gid(), 2));
        ASSERT_TRUE(run_until(io, [&] {
            return pool->sockets()[1]->has(BridgePoolSocket::kAccepted) &&
                   (c.tcp != TcpBridge::kAccepted || pool->sockets()[0]->has(BridgePoolSocket::kAccepted));
        }));

        const std::string payload(c.payload, 'x');
        ASSERT_EQ(pool->send_payload(payload.data(), payload.size()), kSuccess);
        ASSERT_TRUE(run_until(io, [&] {
            return bridges[0]->count(wire::kDataPacket) == c.over_tcp.size() &&
                   bridges[1]->count(wire::kDataPacket) == c.over_udp.size();
        }));
        settle();
        auto sizes = [&](const ScriptedBridge& bridge, bool tcp) {
            std::vector<std::size_t> out;
            for (const auto* r : bridge.of(wire::kDataPacket)) {
                EXPECT_EQ(r->tcp, tcp);
                out.push_back(payload_size(*r));
            }
            return out;
        };
        EXPECT_EQ(sizes(*bridges[0], true), c.over_tcp);
        EXPECT_EQ(sizes(*bridges[1], false), c.over_udp);
        for (const auto* r : bridges[1]->of(wire::kDataPacket)) {
            EXPECT_LE(r->bytes.size(), BridgePool::kUnfragmentedDatagram);
        }
        pool->close("done");
        settle();
    }
    network->bridges[1] = working_bridge;
}

// The TCP bridge breaks mid-transfer with a window of packets unconfirmed
// (the relay's TCP refused, its connections ended). The UDP socket is left:
// at the next keep-alive it asks for, and at its requests for what it
// missed, it gets every one of those packets again.
TEST_F(DataPathTest, EveryPacketFitsTheUdpSocketOnceTheTcpBridgeIsLostMidTransfer) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    // One read of the game's socket, as the local server hands it on.
    const std::string block(32 << 10, 'u');
    ASSERT_EQ(pool->send_payload(block.data(), block.size()), kSuccess);
    const std::size_t packets = pool->last_upstream_number();
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == packets; }));
    bridges[1]->received.clear();  // the copies the UDP bridge lost

    bridges[0]->close_tcp();
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    auto& udp = *bridges[1];
    ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
    EXPECT_EQ(numbers(udp, wire::kDataPacket, wire::kPacketNumber).size(), packets);
    udp.send(relay_standin::retransmission_request(udp.gid(), 2, 3));
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == packets + 2; }));
    std::string carried;
    for (std::uint64_t n = 1; n <= packets; ++n) {
        for (const auto* r : udp.of(wire::kDataPacket)) {
            if (number_of(*r, wire::kPacketNumber) == n) {
                const auto payload = wire::find_field(r->bytes, wire::kPayload);
                carried.append(payload->begin(), payload->end());
                break;
            }
        }
    }
    EXPECT_EQ(carried, block);
}

// A UDP flow's datagram longer than a bridge reads of one cannot go over a
// UDP socket, and a UDP connection without TCP routes has no other: it is
// dropped, and the log says which and how long. Each such datagram fails
// again: every line of that path is written once and then counted.
TEST_F(DataPathTest, ADatagramThatFitsNoBridgeSocketIsDroppedWithALine) {
    const auto pool = started(BridgePool::kProtocolUdp, 0, 1);
    const std::string datagram(kMaxUdpDatagramSize, 'd');
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pool->send_payload(datagram.data(), datagram.size()), kNoSocket);
    }
    EXPECT_EQ(pool->send_payload("ok", 2), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 1; }));
    EXPECT_EQ(payload_size(*bridges[0]->of(wire::kDataPacket)[0]), 2u);
    EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(), [&](const std::string& line) {
        return std::regex_search(line, std::regex("^E \\[BridgePool #" + std::to_string(pool->descriptor()) +
                                                  "\\] Packet 1 of [0-9]+ bytes fits no bridge socket, datagram "
                                                  "dropped$"));
    }));
    EXPECT_FALSE(pool->closing());
    pool->close("done");
    for (const char* line : {"fits no bridge socket, datagram dropped", "Cannot enqueue data packet"}) {
        SCOPED_TRACE(line);
        const auto told = corvane_tests::repeated_lines(log.all(), std::regex(line));
        EXPECT_EQ(told.occurrences, 5u);
        EXPECT_EQ(told.lines, 2u);  // the first, and the count at the close
    }
}

// A datagram lost at the end of what the app sends is asked for by no
// bridge: nothing comes after it to show the gap, and a bridge that keeps
// sending never asks for a keep-alive. The pool sends such a packet again by
// itself once its retransmission timer runs out (a second before any round
// trip is measured, then from the round trips, doubled at each resend), over
// the UDP socket only: the TCP socket, which its bridge has not accepted
// yet, loses nothing of what it takes. The timer runs on the messages that
// come in and on the tick alike.
TEST_F(DataPathTest, AnUnconfirmedPacketGoesAgainOverUdpWhenItsTimerRunsOut) {
    using std::chrono::milliseconds;
    const auto pool = started_over_tcp_and_udp(false);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    auto& udp = *bridges[1];
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) == 1 && udp.count(wire::kDataPacket) == 1; }));

    struct Step {
        milliseconds later;
        bool by_tick;
        std::size_t udp_copies;
    };
    const Step steps[] = {
        {milliseconds(999), false, 1},   // not due yet
        {milliseconds(1), false, 2},     // a second: sent again
        {milliseconds(1999), false, 2},  // twice as long now
        {milliseconds(1), true, 3},      // due, and the tick finds it
        {milliseconds(3999), false, 3},  // twice as long again
        {milliseconds(1), false, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.udp_copies);
        ManualClock::advance(step.later);
        if (step.by_tick) {
            pool->tick(ManualClock::now());
        }
        ASSERT_NO_FATAL_FAILURE(data_round_trip(udp));
        EXPECT_EQ(udp.count(wire::kDataPacket), step.udp_copies);
        EXPECT_EQ(tcp.count(wire::kDataPacket), 1u);
    }
    // Confirmed, it goes no more.
    confirm(udp, 1);
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    ManualClock::advance(std::chrono::seconds(5));
    ASSERT_NO_FATAL_FAILURE(data_round_trip(udp));
    EXPECT_EQ(udp.count(wire::kDataPacket), 4u);

    // Round trips measured bring the timer down to its floor of 200 ms.
    ASSERT_EQ(pool->send_payload("def", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 5; }));
    confirm(udp, 2);  // at once: a round trip of 0 ms
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    ASSERT_EQ(pool->send_payload("ghi", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 6; }));
    ManualClock::advance(milliseconds(199));
    ASSERT_NO_FATAL_FAILURE(data_round_trip(udp));
    EXPECT_EQ(udp.count(wire::kDataPacket), 6u);
    ManualClock::advance(milliseconds(1));
    ASSERT_NO_FATAL_FAILURE(data_round_trip(udp));
    EXPECT_EQ(udp.count(wire::kDataPacket), 7u);
    EXPECT_EQ(tcp.count(wire::kDataPacket), 3u);
}

// The retransmission timer runs out at a moment when no UDP socket works:
// the only one broke, and the tick has not replaced it yet. Nothing can go
// then, but the packet is still owed: once the replacement works, the timer
// sends it again, as it would have. The copy the replacement's set-up sends
// may be lost as well, and while the bridge keeps sending it asks for no
// keep-alive, so nothing else ever sends the packet again.
TEST_F(DataPathTest, TheRetransmissionTimerKeepsRunningWhileNoUdpSocketWorks) {
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& udp = *bridges[0];
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));

    // The socket breaks; the bridge's next message, a second later, is
    // still read from it.
    pool->sockets()[0]->mark_broken();
    ManualClock::advance(std::chrono::seconds(1));
    std::uint64_t downstream = 0;
    auto stream_one = [&] {
        const std::size_t confirmed = udp.count(wire::kConfirmation);
        send_data(udp, ++downstream, "down");
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) > confirmed; }));
    };
    ASSERT_NO_FATAL_FAILURE(stream_one());

    // The tick replaces the socket, whose set-up sends the packet again.
    pool->tick(ManualClock::now());
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kProcessInformation) == 2; }));
    ASSERT_FALSE(pool->sockets()[0]->broken());
    const std::size_t copies = udp.count(wire::kDataPacket);
    EXPECT_GE(copies, 2u);

    // Those copies are lost too. The bridge streams on, a packet every
    // 100 ms, for ten seconds: the timer sends the packet again.
    for (int i = 0; i < 100 && udp.count(wire::kDataPacket) == copies; ++i) {
        ManualClock::advance(std::chrono::milliseconds(100));
        ASSERT_NO_FATAL_FAILURE(stream_one());
    }
    EXPECT_GT(udp.count(wire::kDataPacket), copies) << "the packet was not sent again in 10 s";
    EXPECT_EQ(pool->unconfirmed_count(), 1u);
}

// The round trip grows past the retransmission timer learned while it was
// short, as when a path's queue fills. The first packet then goes again
// before its confirmation comes, and a packet sent again measures nothing;
// the timer must still come to hold the longer round trip (kept backed off
// until a packet sent once is confirmed, as a TCP sender keeps it), or every
// packet goes twice over the UDP sockets for as long as the round trip
// stays long.
TEST_F(DataPathTest, TheRetransmissionTimerLearnsARoundTripLongerThanItself) {
    using std::chrono::milliseconds;
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    auto& udp = *bridges[1];
    std::uint64_t number = 0;
    // Sends a packet, and its confirmation comes over the TCP socket
    // `round_trip` later; a keep-alive answered on the UDP socket before
    // that shows whether the packet went there again.
    auto round = [&](milliseconds round_trip) {
        const std::size_t copies = udp.count(wire::kDataPacket);
        ASSERT_EQ(pool->send_payload("data", 4), kSuccess);
        ++number;
        ASSERT_TRUE(run_until(io, [&] {
            return tcp.count(wire::kDataPacket) == number && udp.count(wire::kDataPacket) == copies + 1;
        }));
        ManualClock::advance(round_trip - milliseconds(1));
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
        ManualClock::advance(milliseconds(1));
        confirm(tcp, number);
        ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    };
    // Round trips of 1 ms bring the timer down to its floor of 200 ms.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NO_FATAL_FAILURE(round(milliseconds(1)));
    }
    ASSERT_EQ(udp.count(wire::kDataPacket), number);
    // Then every round trip takes 300 ms.
    std::vector<std::uint64_t> sent_again;
    for (int i = 0; i < 20; ++i) {
        const std::size_t copies = udp.count(wire::kDataPacket);
        ASSERT_NO_FATAL_FAILURE(round(milliseconds(300)));
        if (udp.count(wire::kDataPacket) > copies + 1) {
            sent_again.push_back(number);
        }
    }
    EXPECT_LE(sent_again.size(), 2u) << "packets sent again before their confirmation: " << sent_again.size()
                                     << " of 20, the last " << (sent_again.empty() ? 0 : sent_again.back());
}

// A TCP stream loses nothing: while a TCP socket carries the connection and
// confirms, a confirmation that comes late has waited behind the stream's
// queue, and the timer sends nothing again over the UDP socket, here one
// that loses every confirmation. Once the TCP socket breaks, what it had
// not got confirmed goes again over UDP within its timeout.
TEST_F(DataPathTest, TimerSparesATcpStreamAndResendsOnceItBreaks) {
    using std::chrono::milliseconds;
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    auto& udp = *bridges[1];
    // A window of packets at a time, each confirmed over TCP 2 s late.
    const std::string window(20 * BridgePool::kUdpRouteChunk, 'w');
    std::uint64_t last = 0;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(pool->send_payload(window.data(), window.size()), kSuccess);
        last += 20;
        ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) == last; }));
        for (int step = 0; step < 8; ++step) {
            ManualClock::advance(milliseconds(250));
            pool->tick(ManualClock::now());
            ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
            ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(tcp));
        }
        for (std::uint64_t n = last - 19; n <= last; ++n) {
            confirm(tcp, n);
        }
        ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
        EXPECT_LE(udp.count(wire::kDataPacket), last) << "sent again over UDP while the TCP stream carried it";
    }
    // One more, not confirmed yet when the stream breaks; until then the
    // stream, which confirmed the last window just now, may yet confirm it.
    ASSERT_EQ(pool->send_payload("tail", 4), kSuccess);
    ++last;
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) == last; }));
    // A relay that asks for it still gets it over the socket that asked.
    udp.send(relay_standin::retransmission_request(udp.gid(), last, last));
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == last + 1; }));
    const std::size_t copies = udp.count(wire::kDataPacket);
    static_assert(BridgePool::kStalledStreamWait > 2'500'000'000);
    for (int step = 0; step < 10; ++step) {
        ManualClock::advance(milliseconds(250));
        pool->tick(ManualClock::now());
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(tcp));
    }
    EXPECT_EQ(udp.count(wire::kDataPacket), copies) << "sent again over UDP while the TCP stream carried it";
    ASSERT_FALSE(pool->closing());

    // The TCP socket breaks: the packet goes over UDP within the timer's
    // timeout, about 2 s from the round trips measured. The bridge streams
    // meanwhile (a keep-alive it asked for would send the packet again by
    // itself).
    tcp.reset_tcp();
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    milliseconds waited{0};
    while (udp.count(wire::kDataPacket) == copies && waited < milliseconds(10000)) {
        ManualClock::advance(milliseconds(100));
        waited += milliseconds(100);
        ASSERT_NO_FATAL_FAILURE(data_round_trip(udp));
    }
    EXPECT_EQ(udp.count(wire::kDataPacket), copies + 1) << "not sent again once the TCP socket broke";
    EXPECT_LE(waited.count(), 2100) << "sent again " << waited.count() << " ms after the TCP socket broke";
    EXPECT_EQ(number_of(*udp.of(wire::kDataPacket).back(), wire::kPacketNumber), last);
}

// The case above on a slower TCP path: the relay confirms over the TCP
// stream 8 s after each packet, as behind a queue a slow destination
// drains, so the timer learns a long round trip. The TCP socket then
// breaks mid-upload and no TCP bridge takes the connection again; the UDP
// socket works, its bridge streams (and asks for no keep-alive), and
// confirms every copy it gets. The connection carries on over UDP: the
// packet goes again over UDP and is confirmed, never a reset for a
// packet that was not even tried on the path that works.
TEST_F(DataPathTest, AStreamThatBreaksAfterSlowConfirmationsGoesOnOverUdp) {
    using std::chrono::milliseconds;
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    auto& udp = *bridges[1];
    std::uint64_t last = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(pool->send_payload("slow", 4), kSuccess);
        ++last;
        ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) == last; }));
        for (int second = 0; second < 8; ++second) {
            ManualClock::advance(std::chrono::seconds(1));
            pool->tick(ManualClock::now());
            ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
            ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(tcp));
        }
        confirm(tcp, last);
        ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    }
    ASSERT_EQ(pool->send_payload("tail", 4), kSuccess);
    ++last;
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) == last; }));
    const std::size_t copies = udp.count(wire::kDataPacket);
    tcp.reset_tcp();
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    milliseconds waited{0};
    while (pool->unconfirmed_count() != 0 && !pool->closing() && waited < milliseconds(60000)) {
        ManualClock::advance(milliseconds(100));
        waited += milliseconds(100);
        ASSERT_NO_FATAL_FAILURE(data_round_trip(udp));
        if (waited.count() % 1000 == 0) {
            pool->tick(ManualClock::now());
            settle();
        }
        if (udp.count(wire::kDataPacket) > copies && !pool->closing()) {
            confirm(udp, last);
            ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
        }
    }
    EXPECT_FALSE(pool->closing()) << "reset " << waited.count() << " ms after the TCP socket broke, with "
                                  << udp.count(wire::kDataPacket) - copies << " copies sent over UDP";
    EXPECT_EQ(pool->unconfirmed_count(), 0u);
    EXPECT_EQ(udp.count(wire::kTcpRst), 0u);
}

// A UDP-only connection with round trips of 1 ms; its only socket breaks
// with a packet unconfirmed and is replaced after an outage, whose set-up
// sends the packet again, and that copy is confirmed. Sent twice, the
// packet measures no round trip (else the outage would count as one): the
// next packet lost goes again within a second, however long the outage.
TEST_F(DataPathTest, ASetUpCopyMeasuresNoRoundTrip) {
    using std::chrono::milliseconds;
    for (const auto outage : {std::chrono::seconds(0), std::chrono::seconds(5), std::chrono::seconds(20)}) {
        SCOPED_TRACE(std::to_string(outage.count()) + " s outage");
        bridges[0]->received.clear();
        const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
        auto& udp = *bridges[0];
        std::uint64_t number = 0;
        auto send_one = [&] {
            const std::size_t sent = udp.count(wire::kDataPacket);
            ASSERT_EQ(pool->send_payload("data", 4), kSuccess);
            ++number;
            ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) > sent; }));
        };
        for (int i = 0; i < 5; ++i) {
            ASSERT_NO_FATAL_FAILURE(send_one());
            ManualClock::advance(milliseconds(1));
            confirm(udp, number);
            ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
        }
        ASSERT_NO_FATAL_FAILURE(send_one());
        pool->sockets()[0]->mark_broken();
        ManualClock::advance(outage);
        // The bridge is heard all the while (the broken socket still reads).
        send_data(udp, 1, "down");
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) == 1; }));
        pool->tick(ManualClock::now());
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kProcessInformation) == 2; }));
        ASSERT_FALSE(pool->sockets()[0]->broken());
        confirm(udp, number);
        ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));

        ASSERT_NO_FATAL_FAILURE(send_one());
        const std::size_t copies = udp.count(wire::kDataPacket);
        milliseconds waited{0};
        while (udp.count(wire::kDataPacket) == copies && waited < milliseconds(30000)) {
            ManualClock::advance(milliseconds(100));
            waited += milliseconds(100);
            ASSERT_NO_FATAL_FAILURE(data_round_trip(udp));
        }
        EXPECT_LE(waited.count(), 1000) << "the lost packet went again after " << waited.count() << " ms";
        pool->close("next case");
        settle();
    }
}

// A TCP connection whose TCP stream works but is slow, confirming a packet
// a second behind its queue, beside a UDP socket whose bridge confirms
// every packet but one, which it keeps asking for and never gets: the
// stream delivers that one in the end, so the bound that ends a
// connection whose packets cannot cross does not count while the stream
// confirms, however long the packet waits and however often it went.
TEST_F(DataPathTest, TheNoProgressBoundSparesAConnectionATcpStreamCarries) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    auto& udp = *bridges[1];
    const std::uint64_t packets = 25;
    const std::uint64_t lost = 20;  // over UDP, every copy
    const std::string upload(packets * BridgePool::kUdpRouteChunk, 'u');
    ASSERT_EQ(pool->send_payload(upload.data(), upload.size()), kSuccess);
    ASSERT_TRUE(run_until(io, [&] {
        return tcp.count(wire::kDataPacket) == packets && udp.count(wire::kDataPacket) == packets;
    }));
    for (std::uint64_t n = 1; n <= packets; ++n) {
        if (n != lost) {
            confirm(udp, n);
        }
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 1; }));
    for (std::uint64_t second = 1; second <= lost; ++second) {
        ManualClock::advance(std::chrono::seconds(1));
        udp.send(relay_standin::retransmission_request(udp.gid(), lost, lost));
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
        confirm(tcp, second);
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(tcp));
        pool->tick(ManualClock::now());
        settle();
        ASSERT_FALSE(pool->closing()) << "reset at second " << second << " while the TCP stream carried it";
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    EXPECT_GE(udp.count(wire::kDataPacket), packets + 10) << "the bridge's requests for it went unanswered";
    EXPECT_EQ(tcp.count(wire::kTcpRst) + udp.count(wire::kTcpRst), 0u);
}

// A slow path upstream: the app writes its last bytes and its FIN, and the
// window before the FIN takes longer than the FIN-answer bound to drain,
// though a packet is confirmed every second. The FIN waits for them (the
// connection has a UDP route); a connection that keeps getting its packets
// through is not one whose FIN cannot go, and the FIN goes once the last is
// confirmed, never a reset that loses what was still on its way.
TEST_F(DataPathTest, AHeldFinBoundSparesAnUploadThatProgresses) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    auto& udp = *bridges[1];
    const std::size_t packets = 45;
    const std::string upload(packets * BridgePool::kUdpRouteChunk, 'u');
    ASSERT_EQ(pool->send_payload(upload.data(), upload.size()), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) == packets; }));
    pool->send_tcp_fin();
    ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(tcp));
    ASSERT_EQ(tcp.count(wire::kTcpFin), 0u);
    ASSERT_GT(std::chrono::nanoseconds(std::chrono::seconds(packets)), fin_answer_timeout());

    for (std::size_t second = 1; second <= packets; ++second) {
        ManualClock::advance(std::chrono::seconds(1));
        confirm(tcp, second);
        ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == packets - second; }));
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));  // the UDP socket is not silent
        pool->tick(ManualClock::now());
        const auto reset = lines("E [BridgePool #" + std::to_string(pool->descriptor()) + "] TCP FIN from app held");
        ASSERT_FALSE(pool->closing()) << "second " << second << ", " << packets - second
                                      << " packets still on their way: " << (reset.empty() ? "" : reset[0]);
    }
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kTcpFin) == 1; })) << "the FIN did not go";
    EXPECT_EQ(tcp.count(wire::kTcpRst), 0u);
}

// A packet that cannot cross, as a datagram too long for a path that drops
// IP fragments, is asked for by its bridge again and again and never
// confirmed. Once it has been sent again ten times over ten seconds the
// connection is reset, with a line that names it, its size and why, never
// left frozen. A packet the bridge confirms in the end leaves the
// connection as it was.
TEST_F(DataPathTest, APacketThatNeverGetsThroughResetsTheConnectionNoProgress) {
    struct Case {
        const char* name;
        int confirmed_at;  // the second the bridge confirms it; 0: never
    };
    const Case cases[] = {{"never confirmed", 0}, {"confirmed after nine seconds", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
        auto& udp = *bridges[0];
        ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));
        int reset_at = 0;
        for (int second = 1; second <= 15 && reset_at == 0; ++second) {
            ManualClock::advance(std::chrono::seconds(1));
            if (second == c.confirmed_at) {
                confirm(udp, 1);
                ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
            }
            const std::size_t before = udp.count(wire::kDataPacket);
            // The request answered, or the connection reset meanwhile.
            const std::size_t answered = udp.count(wire::kKeepAliveResponse);
            udp.send(relay_standin::retransmission_request(udp.gid(), 1, 1));
            udp.send(relay_standin::bare_session_message(wire::kKeepAliveRequest, udp.gid()));
            ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kKeepAliveResponse) > answered || pool->closing(); }));
            if (pool->closing()) {
                reset_at = second;
            } else if (c.confirmed_at == 0 || second < c.confirmed_at) {
                EXPECT_GT(udp.count(wire::kDataPacket), before) << "second " << second;
            }
        }
        const std::string pool_name = "[BridgePool #" + std::to_string(pool->descriptor()) + "] ";
        if (c.confirmed_at != 0) {
            EXPECT_EQ(reset_at, 0);
            EXPECT_EQ(udp.count(wire::kTcpRst), 0u);
            EXPECT_FALSE(log.contains("never confirmed"));
            pool->close("next case");
            settle();
            continue;
        }
        EXPECT_GE(reset_at, 10);
        EXPECT_LE(reset_at, 11);
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kTcpRst) == 1; }));
        EXPECT_TRUE(log.contains("D " + pool_name + "Close: Sent TCP RST to DS"));
        EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(), [&](const std::string& line) {
            return std::regex_search(line, std::regex("^E \\[BridgePool #" + std::to_string(pool->descriptor()) +
                                                      "\\] Packet 1 of [0-9]+ bytes sent again [0-9]+ times in "
                                                      "1[01] seconds, never confirmed: no bridge gets it through, "
                                                      "reset the connection$"));
        })) << "the line naming the packet";
        settle();
    }
}

// A path that carries short datagrams but not full ones: the app's short
// writes after the oldest packet cross and are confirmed, one a second, but
// the oldest never is, and its relay can hand nothing on past it. The
// stream makes no progress, and the connection is reset within the same
// bound as one whose packets all stay unconfirmed, with the line that names
// the oldest. So it is when the relay has the oldest, carried by a TCP
// stream that broke before its confirmation came back, and asks for
// nothing: the pool cannot tell, and only its timer sends the packet
// again, ever further apart, yet the others' confirmations do not hold the
// connection frozen between those tries.
TEST_F(DataPathTest, LaterPacketsConfirmedPastOneThatNeverCrossesStillReset) {
    struct Case {
        const char* name;
        bool relay_asks;  // for the oldest, with a keep-alive, every second; else its TCP stream carried it
        int latest;       // the second by which it is reset at the latest
    };
    const Case cases[] = {{"the relay asks for the oldest", true, 12},  // the bound, then a last copy's second
                          {"the relay had it over TCP and asks for nothing", false, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& b : bridges) {
            b->received.clear();
        }
        const auto pool = c.relay_asks ? started(BridgePool::kProtocolTcp, 0, 1) : started_over_tcp_and_udp(true);
        ASSERT_FALSE(HasFailure());
        auto& udp = c.relay_asks ? *bridges[0] : *bridges[1];
        ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));
        if (!c.relay_asks) {
            ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 1; }));
            bridges[0]->reset_tcp();
            ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
        }
        int reset_at = 0;
        for (int second = 1; second <= 60 && reset_at == 0; ++second) {
            ManualClock::advance(std::chrono::seconds(1));
            const std::size_t sent = udp.count(wire::kDataPacket);
            ASSERT_EQ(pool->send_payload("de", 2), kSuccess);
            ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) > sent || pool->closing(); }));
            if (!pool->closing()) {
                confirm(udp, pool->last_upstream_number());
                ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 1 || pool->closing(); }));
            }
            if (c.relay_asks && !pool->closing()) {
                udp.send(relay_standin::retransmission_request(udp.gid(), 1, 1));
                ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
            }
            if (!pool->closing()) {
                pool->tick(ManualClock::now());
            }
            settle();
            if (pool->closing()) {
                reset_at = second;
            }
        }
        ASSERT_NE(reset_at, 0) << "not reset in 60 s while the packets behind the oldest were confirmed";
        EXPECT_GE(reset_at, 10);
        EXPECT_LE(reset_at, c.latest);
        EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(), [&](const std::string& line) {
            return line.find("[BridgePool #" + std::to_string(pool->descriptor()) + "] Packet 1 of ") !=
                       std::string::npos &&
                   line.find("never confirmed: no bridge gets it through, reset the connection") != std::string::npos;
        })) << "the line naming the oldest packet";
        EXPECT_TRUE(run_until(io, [&] { return udp.count(wire::kTcpRst) == 1; }));
        settle();
    }
}

// The packet of the case above gets through just as the bound runs out: the
// bridge's last request for it and its confirmation come in one read. The
// request trips the bound, but the confirmation after it shows the packet
// crossed; the connection carries on, as one confirmed a second earlier.
TEST_F(DataPathTest, APacketConfirmedInTheReadThatTripsTheBoundKeepsItsConnectionNoProgress) {
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& udp = *bridges[0];
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));
    for (int second = 1; second <= 9; ++second) {
        ManualClock::advance(std::chrono::seconds(1));
        udp.send(relay_standin::retransmission_request(udp.gid(), 1, 1));
        ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
        ASSERT_FALSE(pool->closing()) << "second " << second;
    }
    ManualClock::advance(std::chrono::seconds(1));
    // Both wait in the socket before the pool reads: one read takes them.
    udp.send(relay_standin::retransmission_request(udp.gid(), 1, 1));
    confirm(udp, 1);
    // Answered in the same read: the pool had not closed before it.
    ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
    settle();
    EXPECT_FALSE(pool->closing()) << "reset although the packet was confirmed";
    EXPECT_EQ(udp.count(wire::kTcpRst), 0u);
    EXPECT_FALSE(std::any_of(log.all().begin(), log.all().end(), [](const std::string& line) {
        return line.find("never confirmed") != std::string::npos;
    }));
}

// The same packet, the last the app sent, that no bridge ever asks for: its
// relay sees no gap behind it, and a bridge that keeps sending asks for no
// keep-alive. Only the pool's own timer sends it again, at ever longer
// intervals; the connection is reset within the same bound all the same,
// however far the timer has backed off, with the line, never left frozen
// while the destination streams.
TEST_F(DataPathTest, ATailPacketNoBridgeAsksForStillResetsWhileTheBridgeStreamsNoProgress) {
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& udp = *bridges[0];
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));
    std::uint64_t down = 0;
    int reset_at = 0;
    // Ten minutes at most, a packet from the bridge every second.
    for (int second = 1; second <= 600 && reset_at == 0; ++second) {
        ManualClock::advance(std::chrono::seconds(1));
        const std::size_t confirmed = udp.count(wire::kConfirmation);
        send_data(udp, ++down, "downstream");
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) > confirmed || pool->closing(); }));
        if (!pool->closing()) {
            pool->tick(ManualClock::now());
        }
        if (pool->closing()) {
            reset_at = second;
        }
    }
    std::cout << "reset after " << reset_at << " s, " << udp.count(wire::kDataPacket) << " copies of the packet\n";
    ASSERT_NE(reset_at, 0) << "not reset in ten minutes while the bridge streams";
    EXPECT_GE(reset_at, 10);
    EXPECT_LE(reset_at, 12);  // the bound, then a last copy's second
    EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(), [](const std::string& line) {
        return line.find("never confirmed: no bridge gets it through, reset the connection") != std::string::npos;
    })) << "the line naming the packet";
    EXPECT_TRUE(run_until(io, [&] { return udp.count(wire::kTcpRst) == 1; }));
}

// The tail packet of the case above is lost in an outage of the UDP path
// (the socket still sends; the network drops every datagram) that ends
// after 7.5 s, below the no-progress bound; the bridge streams all the
// while, so it asks for no keep-alive, and its relay sees no gap. From
// then on every copy crosses and is confirmed. The connection carries on:
// the bound is for a packet that cannot cross, and this one would, once a
// copy of it goes after the path came back.
TEST_F(DataPathTest, ATailPacketLostInAnOutageShorterThanTheBoundKeepsItsConnectionNoProgress) {
    using std::chrono::milliseconds;
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& udp = *bridges[0];
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));
    const milliseconds outage(7500);
    std::uint64_t down = 0;
    std::size_t copies = 1;
    milliseconds at{0};
    std::vector<long long> sent_at;
    for (; at < milliseconds(30000) && pool->unconfirmed_count() != 0 && !pool->closing();) {
        ManualClock::advance(milliseconds(100));
        at += milliseconds(100);
        const std::size_t confirmed = udp.count(wire::kConfirmation);
        send_data(udp, ++down, "downstream");
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) > confirmed || pool->closing(); }));
        if (!pool->closing()) {
            pool->tick(ManualClock::now());
            settle();
        }
        if (udp.count(wire::kDataPacket) > copies) {
            copies = udp.count(wire::kDataPacket);
            sent_at.push_back(at.count());
            if (at > outage && !pool->closing()) {
                confirm(udp, 1);  // the path carries again
                ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
            }
        }
    }
    std::string times;
    for (const long long t : sent_at) {
        times += " " + std::to_string(t);
    }
    EXPECT_FALSE(pool->closing()) << "reset after " << at.count() << " ms; the packet went again at (ms):" << times
                                  << ", none after the outage ended at " << outage.count() << " ms";
    EXPECT_EQ(pool->unconfirmed_count(), 0u);
    EXPECT_EQ(udp.count(wire::kTcpRst), 0u);
}

// The relay's TCP stays up but confirms nothing: its bridge asks for a
// keep-alive every second, as a relay with nothing to send does, and its
// kernel takes every byte, so the socket is neither silent nor broken. The
// UDP bridge streams and confirms every copy it gets, and the app's last
// packet loses its UDP copy. A stream that confirms nothing carries
// nothing: the packet goes again over UDP within a few seconds, and
// crosses, where it waited for ever behind the stream.
TEST_F(DataPathTest, ATailPacketBehindAStreamThatConfirmsNothingGoesOverUdpTcpUpButStuck) {
    using std::chrono::milliseconds;
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    auto& udp = *bridges[1];
    std::uint64_t down = 0;
    auto stream_one = [&] {
        const std::size_t confirmed = udp.count(wire::kConfirmation);
        send_data(udp, ++down, "down");
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) > confirmed || pool->closing(); }));
    };
    // Packets before it cross over UDP; the TCP stream confirms none.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(pool->send_payload("data", 4), kSuccess);
        const std::uint64_t number = pool->last_upstream_number();
        ASSERT_TRUE(run_until(io, [&] {
            return tcp.count(wire::kDataPacket) == number && udp.count(wire::kDataPacket) == number;
        }));
        ManualClock::advance(milliseconds(20));
        confirm(udp, number);
        ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    }
    ASSERT_EQ(pool->send_payload("tail", 4), kSuccess);
    const std::uint64_t tail = pool->last_upstream_number();
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) == tail; }));
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == tail; }));
    const std::size_t copies = udp.count(wire::kDataPacket);  // the last one lost

    milliseconds waited{0};
    while (udp.count(wire::kDataPacket) == copies && !pool->closing() && waited < milliseconds(120000)) {
        ManualClock::advance(milliseconds(100));
        waited += milliseconds(100);
        ASSERT_NO_FATAL_FAILURE(stream_one());
        if (waited.count() % 1000 == 0 && !pool->closing()) {
            ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(tcp));
            pool->tick(ManualClock::now());
            settle();
        }
    }
    ASSERT_GT(udp.count(wire::kDataPacket), copies)
        << "not sent again over UDP in " << waited.count() << " ms behind a stream that confirms nothing";
    EXPECT_EQ(number_of(*udp.of(wire::kDataPacket).back(), wire::kPacketNumber), tail);
    EXPECT_LE(waited.count(), 5000) << "sent again over UDP only after " << waited.count() << " ms";
    confirm(udp, tail);
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    EXPECT_FALSE(pool->closing());
    EXPECT_EQ(tcp.count(wire::kTcpRst) + udp.count(wire::kTcpRst), 0u);
}

// A TCP and a UDP route; the UDP path carries keep-alives but never the
// data packet, and the relay's TCP port accepts each new stream and resets
// it a while later, before the stream has confirmed anything. No stream
// moves the connection, however many come and go: it is reset within the
// no-progress bound, as with the TCP port refusing every stream.
TEST_F(DataPathTest, AStreamThatComesAndGoesUnconfirmedKeepsNoConnectionPastTheBound) {
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        milliseconds stream_life;  // 0: the TCP port refuses
    };
    const Case cases[] = {{"each stream reset after 1 s", milliseconds(1000)},
                          {"each stream reset after 3 s", milliseconds(3000)},
                          {"the TCP port refuses", milliseconds(0)}};
    const auto working_bridge = network->bridges[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& b : bridges) {
            b->received.clear();
            b->close_tcp();
        }
        const bool refuses = c.stream_life == milliseconds(0);
        network->bridges[1] = refuses ? make_bridge(1, refusing_port(io), 0, false) : working_bridge;
        network->set_routes({route(1), route(2)});
        const auto pool = make_pool(BridgePool::kProtocolTcp, 1, 1);
        ASSERT_EQ(pool->start(nullptr, 0), kSuccess);
        auto& tcp = *bridges[0];
        auto& udp = *bridges[1];
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kProcessInformation) == 1; }));
        udp.send(relay_standin::connection_response(udp.gid(), 2));
        ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);

        std::size_t streams = 0;  // set-up requests over TCP: one a stream
        milliseconds accepted_at{-1};
        milliseconds at{0};
        std::size_t accepted = 0;
        while (!pool->closing() && at < milliseconds(60000)) {
            ManualClock::advance(milliseconds(250));
            at += milliseconds(250);
            const std::size_t setups = std::count_if(tcp.received.begin(), tcp.received.end(), [](const auto& r) {
                return r.tcp && r.id == wire::kSetupRequest;
            });
            if (setups > streams) {
                streams = setups;
                tcp.send(relay_standin::connection_response(tcp.gid(), 2));
                accepted_at = at;
                ++accepted;
            } else if (accepted_at.count() >= 0 && at - accepted_at >= c.stream_life) {
                tcp.reset_tcp();
                accepted_at = milliseconds(-1);
            }
            if (at.count() % 1000 == 0 && !pool->closing()) {
                ASSERT_NO_FATAL_FAILURE(keep_alive_round_trip(udp));
                if (!pool->closing()) {
                    pool->tick(ManualClock::now());
                }
            }
            settle();
        }
        EXPECT_TRUE(pool->closing()) << "not reset in " << at.count() << " ms; " << accepted << " streams accepted";
        EXPECT_GE(at.count(), 10000);
        EXPECT_LE(at.count(), 12000) << accepted << " streams accepted";
        EXPECT_TRUE(refuses || accepted >= 3) << accepted << " streams accepted";
        EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(), [&](const std::string& line) {
            return line.find("[BridgePool #" + std::to_string(pool->descriptor()) + "] Packet 1 of ") !=
                       std::string::npos &&
                   line.find("never confirmed: no bridge gets it through, reset the connection") != std::string::npos;
        })) << "the line naming the packet";
        EXPECT_TRUE(run_until(io, [&] { return udp.count(wire::kTcpRst) == 1; }));
        pool->close("next case");
        settle();
    }
    network->bridges[1] = working_bridge;
}

// A UDP-only packet whose every copy breaks its socket, as an ICMP error
// read at the next send does, while the bridge streams all the while: each
// tick replaces the socket, whose set-up sends the packet again, and that
// copy breaks it in turn. Nothing ever crosses; the sockets that come and
// break do not hold the bound, and the connection is reset within it.
TEST_F(DataPathTest, APacketWhoseEveryCopyBreaksItsSocketIsResetWithinTheBoundEveryCopyBreaks) {
    using std::chrono::milliseconds;
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& udp = *bridges[0];
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));
    std::size_t copies = 0;
    std::size_t breaks = 0;
    std::uint64_t down = 0;
    milliseconds at{0};
    while (!pool->closing() && at < milliseconds(120000)) {
        if (udp.count(wire::kDataPacket) > copies) {
            copies = udp.count(wire::kDataPacket);
            if (const auto& socket = pool->sockets()[0]; socket && !socket->broken()) {
                socket->mark_broken();
                ++breaks;
            }
        }
        ManualClock::advance(milliseconds(100));
        at += milliseconds(100);
        send_data(udp, ++down, "downstream");
        if (at.count() % 1000 == 0) {
            pool->tick(ManualClock::now());
        }
        settle();
    }
    EXPECT_TRUE(pool->closing()) << "not reset in " << at.count() << " ms; the socket broke " << breaks << " times";
    EXPECT_GE(at.count(), 10000);
    EXPECT_LE(at.count(), 12000) << "the socket broke " << breaks << " times";
    EXPECT_GE(breaks, 5u);
    EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(), [](const std::string& line) {
        return line.find("never confirmed: no bridge gets it through, reset the connection") != std::string::npos;
    })) << "the line naming the packet";
}

// The bound runs out while the connection's only socket is being replaced,
// and the replacement comes up more than a second late: no copy can go
// meanwhile, so the bound waits for the one the new socket's set-up sends.
// That copy crosses, and the connection lives on.
TEST_F(DataPathTest, TheBoundsLastCopyWaitsForASocketThatSendsNoProgress) {
    using std::chrono::milliseconds;
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& udp = *bridges[0];
    ASSERT_EQ(pool->send_payload("abc", 3), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) == 1; }));
    std::uint64_t down = 0;
    for (int second = 1; second <= 9; ++second) {
        ManualClock::advance(std::chrono::seconds(1));
        const std::size_t confirmed = udp.count(wire::kConfirmation);
        send_data(udp, ++down, "downstream");
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) > confirmed; }));
        pool->tick(ManualClock::now());
        settle();
        ASSERT_FALSE(pool->closing()) << "second " << second;
    }
    // The socket breaks; the tick replaces it, and nothing runs on the I/O
    // thread until the clock has passed the bound and its last second.
    ManualClock::advance(milliseconds(500));
    pool->sockets()[0]->mark_broken();
    ManualClock::advance(milliseconds(500));
    pool->tick(ManualClock::now());
    ASSERT_FALSE(pool->sockets()[0]->has(BridgePoolSocket::kReady));
    for (int i = 0; i < 2; ++i) {
        ManualClock::advance(milliseconds(800));
        pool->tick(ManualClock::now());
    }
    ASSERT_FALSE(pool->sockets()[0]->has(BridgePoolSocket::kReady));
    const std::size_t copies = udp.count(wire::kDataPacket);
    ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) > copies || pool->closing(); }));
    EXPECT_FALSE(pool->closing()) << "reset before any copy could go";
    confirm(udp, 1);
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0 || pool->closing(); }));
    settle();
    EXPECT_FALSE(pool->closing());
    EXPECT_EQ(udp.count(wire::kTcpRst), 0u);
}

// A run of datagrams of one size leaves a UDP socket as one segmented send;
// where the kernel refuses that (here for a socket that sends without UDP
// checksums; elsewhere a device or a path MTU that does not allow it), the
// datagrams go one by one, every one of them, in order, and the socket
// keeps working.
TEST_F(DataPathTest, DatagramsWhoseSegmentedSendIsRefusedGoOneByOne) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "segmented send refused" : "segmented send taken");
        bridges[0]->received.clear();
        const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
        auto& udp = *bridges[0];
        auto* socket = std::get_if<boost::asio::ip::udp::socket>(&pool->sockets()[0]->underlying());
        ASSERT_NE(socket, nullptr);
        if (refused) {
            const int on = 1;
            ASSERT_EQ(::setsockopt(socket->native_handle(), SOL_SOCKET, SO_NO_CHECK, &on, sizeof on), 0);
        }
        // Each payload: a run of packets of one size and a shorter last one.
        std::string sent;
        for (int round = 0; round < 3; ++round) {
            std::string payload;
            for (std::size_t i = 0; i < 10 * BridgePool::kUnreliableChunk + 100; ++i) {
                payload += static_cast<char>('a' + (sent.size() + i) % 26);
            }
            ASSERT_EQ(pool->send_payload(payload.data(), payload.size()), kSuccess);
            sent += payload;
        }
        const std::uint64_t packets = pool->last_upstream_number();
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kDataPacket) >= packets; }))
            << udp.count(wire::kDataPacket) << " of " << packets << " datagrams arrived";
        std::string carried;
        for (const auto* r : udp.of(wire::kDataPacket)) {
            const auto payload = wire::find_field(r->bytes, wire::kPayload);
            ASSERT_TRUE(payload);
            carried.append(payload->begin(), payload->end());
        }
        EXPECT_EQ(numbers(udp, wire::kDataPacket, wire::kPacketNumber).back(), packets);
        EXPECT_TRUE(carried == sent) << "the datagrams differ or are out of order";
        EXPECT_FALSE(pool->sockets()[0]->broken());
        pool->close("next case");
        settle();
    }
}

// A burst of datagrams of one size, the last one shorter, that the kernel
// hands over in one read (UDP_GRO): each is a message of its own, delivered
// in order and confirmed. A host that closes the connection from its
// callback in the middle of the burst gets nothing more of it.
TEST_F(DataPathTest, DatagramsReadCoalescedAreEachHandedOn) {
    for (const bool closed_midway : {false, true}) {
        SCOPED_TRACE(closed_midway ? "closed by the host midway" : "read whole");
        bridges[0]->received.clear();
        const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
        auto& udp = *bridges[0];
        // A first datagram for the bridge to learn the pool's port.
        send_data(udp, 1, "first");
        ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) == 1; }));
        std::vector<std::vector<std::uint8_t>> burst;
        std::string expected = "first";
        for (std::uint64_t n = 2; n <= 30; ++n) {
            const std::string payload(n == 30 ? 100 : 900, static_cast<char>('a' + n % 26));
            if (!closed_midway || n <= 6) {  // the fifth of the burst is number 6
                expected += payload;
            }
            burst.push_back(relay_standin::data_packet(
                udp.gid(), n, {reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()}, true));
            if (n < 30) {
                ASSERT_EQ(burst.back().size(), burst.front().size());
            }
        }
        std::size_t payloads = 0;
        host.on_payload = [&](BridgePoolDescriptor, const char*, std::size_t) {
            if (++payloads == 5 && closed_midway) {
                pool->close("host closed it");
            }
        };
        udp.send_udp_segmented(burst);
        ASSERT_TRUE(udp.segmented_sent);
        if (closed_midway) {
            // The close stops the read it came from; the socket is gone.
            ASSERT_TRUE(run_until(io, [&] { return payloads >= 5; }));
            EXPECT_EQ(payloads, 5u);
        } else {
            ASSERT_TRUE(run_until(io, [&] { return udp.count(wire::kConfirmation) == 30; }))
                << udp.count(wire::kConfirmation) << " of 30 confirmed";
            EXPECT_EQ(pool->next_downstream_number(), 31u);
        }
        host.on_payload = nullptr;
        EXPECT_TRUE(host_of(pool).received == expected)
            << host_of(pool).received.size() << " of " << expected.size();
        EXPECT_FALSE(log.contains("is corrupted"));
        pool->close("next case");
        settle();
    }
}

// Packets confirmed by one socket wait for the others' confirmations (of
// their round trips), but no more than a window's worth: with a megabyte
// waiting, the rest are let go at their first confirmation, so that a
// socket whose path holds megabytes does not keep every packet of a
// transfer alive.
TEST_F(DataPathTest, PacketsAreLetGoAtTheirFirstConfirmationOnceAMegabyteWaitsForOtherSockets) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    const std::size_t packets = 2 * BridgePool::kPauseBytes / BridgePool::kUdpRouteChunk;
    const std::string upload(packets * BridgePool::kUdpRouteChunk, 'u');
    ASSERT_EQ(pool->send_payload(upload.data(), upload.size()), kSuccess);
    // The TCP socket keeps up; its bridge never confirms.
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == packets; }));
    ASSERT_FALSE(pool->sockets()[0]->lags());
    const auto udp_socket = pool->sockets()[1];
    std::size_t body = 0;
    pool->unconfirmed().for_each([&](const std::shared_ptr<OutboundPacket>& p) { body = p->body.size(); });
    for (std::uint64_t n = 1; n <= packets; ++n) {
        pool->dispatch_message(udp_socket, relay_standin::confirmation(bridges[1]->gid(), n), ManualClock::now());
    }
    EXPECT_EQ(pool->unconfirmed_count(), 0u);
    EXPECT_LE(pool->unconfirmed().size(), BridgePool::kPauseBytes / body)
        << "of " << packets << " packets confirmed once";
    EXPECT_GE(pool->unconfirmed().size(), BridgePool::kPauseBytes / body - 1) << "the others' round trips";
}

// A TCP socket a megabyte behind the UDP one (its queue holds that much)
// owes no copy of a packet the UDP socket got through: the packet is let go
// at that first confirmation, as if every socket had confirmed it; the
// lagging socket drops such copies from its queue, when it sends and when
// it takes a new packet, and sends only the packets still owed.
TEST_F(DataPathTest, ASocketAMegabyteBehindOwesNoCopyOfWhatAnotherGotThrough) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    auto& tcp = *bridges[0];
    const auto tcp_socket = pool->sockets()[0];
    const auto udp_socket = pool->sockets()[1];
    const std::size_t packets = 3 * BridgePool::kPauseBytes / 2 / BridgePool::kUdpRouteChunk;
    const std::string upload(packets * BridgePool::kUdpRouteChunk, 'u');
    std::uint64_t last = 0;
    // Without a turn of the loop, the TCP socket's first write is in flight
    // and the rest waits in its queue; the UDP socket confirms them all.
    // Returns the packets of that write.
    auto fall_behind = [&] {
        EXPECT_EQ(pool->send_payload(upload.data(), upload.size()), kSuccess);
        EXPECT_TRUE(tcp_socket->lags());
        const std::size_t in_flight = tcp_socket->in_flight();
        for (std::uint64_t n = last + 1; n <= last + packets; ++n) {
            pool->dispatch_message(udp_socket, relay_standin::confirmation(bridges[1]->gid(), n),
                                   ManualClock::now());
        }
        last += packets;
        EXPECT_EQ(pool->unconfirmed_count(), 0u);
        EXPECT_EQ(pool->unconfirmed().size(), 0u) << "packets kept for the lagging socket's confirmation";
        return in_flight;
    };
    // Once its write is out, it sends nothing of what it no longer owes.
    const std::size_t first_write = fall_behind();
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) >= first_write && tcp_socket->in_flight() == 0; }));
    settle();
    EXPECT_EQ(tcp.count(wire::kDataPacket), first_write) << "copies sent that were not owed";

    // Behind again, it takes three packets more: its queue lets go of the
    // copies it no longer owes, and it sends those three.
    const std::size_t second_write = fall_behind();
    const std::string more(3 * BridgePool::kUdpRouteChunk, 'm');
    ASSERT_EQ(pool->send_payload(more.data(), more.size()), kSuccess);
    EXPECT_EQ(tcp_socket->queued(), 3u) << "copies not owed still queued";
    ASSERT_TRUE(run_until(io, [&] { return tcp.count(wire::kDataPacket) >= first_write + second_write + 3; }));
    settle();
    EXPECT_EQ(tcp.count(wire::kDataPacket), first_write + second_write + 3) << "copies sent that were not owed";
    EXPECT_EQ(number_of(*tcp.of(wire::kDataPacket).back(), wire::kPacketNumber), last + 3);
}

TEST_F(DataPathTest, TooMuchUnconfirmedPausesTcpApplicationsOnly) {
    const auto pool = started(BridgePool::kProtocolTcp, 1, 0);
    for (int i = 0; i < 99; ++i) {
        ASSERT_EQ(pool->send_payload("p", 1), kSuccess);
    }
    EXPECT_TRUE(host_of(pool).buffer_states.empty());
    ASSERT_EQ(pool->send_payload("p", 1), kSuccess);
    ASSERT_EQ(pool->send_payload("p", 1), kSuccess);
    EXPECT_EQ(host_of(pool).buffer_states, std::vector<bool>{false});  // paused once
    EXPECT_EQ(pool->unconfirmed_count(), 101u);

    confirm(*bridges[0], 1);
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 100; }));
    EXPECT_EQ(host_of(pool).buffer_states.size(), 1u);
    confirm(*bridges[0], 2);
    ASSERT_TRUE(run_until(io, [&] { return host_of(pool).buffer_states.size() == 2; }));
    EXPECT_TRUE(host_of(pool).buffer_states[1]);
    EXPECT_EQ(host_of(pool).pings, 2);

    const auto udp = started(BridgePool::kProtocolUdp, 0, 1);
    for (int i = 0; i < 150; ++i) {
        ASSERT_EQ(udp->send_payload("p", 1), kSuccess);
    }
    EXPECT_TRUE(host_of(udp).buffer_states.empty());
}

// A connection whose packets are cut to fit a datagram (it has UDP routes)
// has as many bytes in flight as one whose packets are whole: its window
// counts bytes alone, not the hundred packets, which would hold only about
// a seventh of it.
TEST_F(DataPathTest, ACutConnectionsWindowHoldsAsManyBytesAsAWholeOnes) {
    const auto pool = started_over_tcp_and_udp(true);
    ASSERT_FALSE(HasFailure());
    const std::string block(64 << 10, 'w');
    while (pool->unconfirmed_bytes() + block.size() < BridgePool::kPauseBytes) {
        ASSERT_EQ(pool->send_payload(block.data(), block.size()), kSuccess);
    }
    EXPECT_TRUE(host_of(pool).buffer_states.empty());
    EXPECT_GT(pool->unconfirmed_count(), 8 * BridgePool::kPauseThreshold);
    ASSERT_EQ(pool->send_payload(block.data(), block.size()), kSuccess);
    EXPECT_EQ(host_of(pool).buffer_states, std::vector<bool>{false});
    const std::uint64_t sent = pool->last_upstream_number();
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == sent; }));
    for (std::uint64_t n = 1; n <= 60; ++n) {
        confirm(*bridges[0], n);
    }
    ASSERT_TRUE(run_until(io, [&] { return host_of(pool).buffer_states.size() == 2; }));
    EXPECT_TRUE(host_of(pool).buffer_states[1]);
    EXPECT_LT(pool->unconfirmed_bytes(), BridgePool::kPauseBytes);
}

TEST_F(DataPathTest, TheUpstreamWindowIsBoundedInBytesToo) {
    const auto pool = started(BridgePool::kProtocolTcp, 1, 0);
    const std::string block(64 << 10, 'w');
    // Short of the byte bound by less than one block: still reading.
    std::size_t sent = 0;
    while (pool->unconfirmed_bytes() + block.size() < BridgePool::kPauseBytes) {
        ASSERT_EQ(pool->send_payload(block.data(), block.size()), kSuccess);
        ++sent;
    }
    EXPECT_TRUE(host_of(pool).buffer_states.empty());
    // The block that reaches it pauses the application, far below 100 packets.
    ASSERT_EQ(pool->send_payload(block.data(), block.size()), kSuccess);
    ++sent;
    EXPECT_EQ(host_of(pool).buffer_states, std::vector<bool>{false});
    EXPECT_GE(pool->unconfirmed_bytes(), BridgePool::kPauseBytes);
    EXPECT_LT(pool->unconfirmed_count(), BridgePool::kPauseThreshold);

    // Every packet still goes out; one confirmation frees room and resumes.
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == sent; }));
    EXPECT_EQ(host_of(pool).buffer_states.size(), 1u);
    confirm(*bridges[0], 1);
    ASSERT_TRUE(run_until(io, [&] { return host_of(pool).buffer_states.size() == 2; }));
    EXPECT_TRUE(host_of(pool).buffer_states[1]);
    EXPECT_LT(pool->unconfirmed_bytes(), BridgePool::kPauseBytes);

    // One payload larger than the bound is sent whole and pauses at once
    // until it is confirmed.
    const std::string huge(BridgePool::kPauseBytes * 2, 'h');
    for (std::uint64_t n = 2; n <= sent; ++n) {
        confirm(*bridges[0], n);
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 0; }));
    EXPECT_EQ(pool->unconfirmed_bytes(), 0u);
    ASSERT_EQ(pool->send_payload(huge.data(), huge.size()), kSuccess);
    EXPECT_EQ(host_of(pool).buffer_states.back(), false);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == sent + 1; }));
    EXPECT_EQ(payload_size(*bridges[0]->of(wire::kDataPacket).back()), huge.size());
    confirm(*bridges[0], sent + 1);
    ASSERT_TRUE(run_until(io, [&] { return host_of(pool).buffer_states.back(); }));
    EXPECT_EQ(host_of(pool).buffer_states.size(), 4u);
}

// A bulk transfer fills the window again and again: the pause and the
// resume are each written once, then counted, and their counts written by
// the tick once the interval has passed and when the connection closes.
TEST_F(DataPathTest, PausesAndResumesAreCountedNotEachWritten) {
    const auto pool = started(BridgePool::kProtocolTcp, 1, 0);
    for (std::size_t i = 0; i < BridgePool::kPauseThreshold; ++i) {
        ASSERT_EQ(pool->send_payload("p", 1), kSuccess);
    }
    std::uint64_t confirmed = 0;
    // One confirmation resumes the application, its next packet pauses it.
    auto resume_and_pause = [&](int times) {
        for (int i = 0; i < times; ++i) {
            const auto states = host_of(pool).buffer_states.size();
            confirm(*bridges[0], ++confirmed);
            ASSERT_TRUE(run_until(io, [&] { return host_of(pool).buffer_states.size() == states + 1; }));
            ASSERT_TRUE(host_of(pool).buffer_states.back());
            ASSERT_EQ(pool->send_payload("p", 1), kSuccess);
            ASSERT_FALSE(host_of(pool).buffer_states.back());
        }
    };
    resume_and_pause(4);
    const std::string prefix = "D [BridgePool #" + std::to_string(pool->descriptor()) + "] ";
    const std::string pause = prefix + "Pause getting data from app";
    const std::string resume = prefix + "Resume getting data from a proxied app";
    EXPECT_EQ(lines(pause), std::vector<std::string>{pause});
    EXPECT_EQ(lines(resume), std::vector<std::string>{resume});

    // Something arrives ten seconds on, so the tick keeps the tunnel.
    ManualClock::advance(std::chrono::seconds(10));
    send_data(*bridges[0], 1, "d");
    ASSERT_TRUE(run_until(io, [&] { return host_of(pool).received == "d"; }));
    pool->tick(ManualClock::now());
    ASSERT_FALSE(pool->closing());
    EXPECT_EQ(lines(pause), (std::vector<std::string>{pause, pause + ": 4 more since the last one logged"}));
    EXPECT_EQ(lines(resume), (std::vector<std::string>{resume, resume + ": 3 more since the last one logged"}));

    resume_and_pause(2);
    EXPECT_EQ(lines(pause).size(), 2u);
    pool->close("done");
    EXPECT_EQ(lines(pause).back(), pause + ": 2 more since the last one logged");
    EXPECT_EQ(lines(resume).back(), resume + ": 2 more since the last one logged");
    EXPECT_EQ(lines(pause).size(), 3u);
}

TEST_F(DataPathTest, AClosedConnectionLetsGoOfItsWindow) {
    const auto pool = started(BridgePool::kProtocolTcp, 1, 0);
    io.poll();
    const std::size_t cached = cached_outbound_packets();
    const std::string block(64 << 10, 'w');
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(pool->send_payload(block.data(), block.size()), kSuccess);
    }
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 12; }));
    pool->close("done");
    EXPECT_TRUE(pool->unconfirmed().empty());
    EXPECT_EQ(pool->unconfirmed_count(), 0u);
    EXPECT_EQ(pool->unconfirmed_bytes(), 0u);
    settle();
    // The large packets are not kept for reuse once their connection ended
    // (a few small control messages may be).
    EXPECT_LT(cached_outbound_packets(), cached + 12);
}

TEST_F(DataPathTest, ADownstreamPacketOverTwoSocketsIsDeliveredOnceAndConfirmedTwice) {
    const auto pool = started(BridgePool::kProtocolUdp, 0, 2);
    send_data(*bridges[0], 1, "hello");
    send_data(*bridges[1], 1, "hello");
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kConfirmation) == 2; }));
    settle();
    EXPECT_EQ(host_of(pool).received, "hello");
    // Each confirmation goes out over every socket.
    EXPECT_EQ(bridges[1]->count(wire::kConfirmation), 2u);
    EXPECT_EQ(numbers(*bridges[0], wire::kConfirmation, wire::kConfirmedNumber),
              (std::vector<std::uint64_t>{1, 1}));
}

TEST_F(DataPathTest, TcpDownstreamIsPutInOrderAndGapsAreAskedForOnce) {
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& bridge = *bridges[0];
    for (std::uint64_t n = 1; n <= 4; ++n) {
        send_data(bridge, n, std::to_string(n));
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->next_downstream_number() == 5; }));

    send_data(bridge, 7, "7");
    ASSERT_TRUE(run_until(io, [&] { return bridge.count(wire::kRetransmissionRequest) == 1; }));
    const auto* request = bridge.of(wire::kRetransmissionRequest)[0];
    EXPECT_EQ(number_of(*request, wire::kFirstMissing), 5u);
    EXPECT_EQ(number_of(*request, wire::kLastMissing), 6u);

    send_data(bridge, 6, "6");  // 5 was already asked for through this socket
    send_data(bridge, 7, "7");  // an out-of-order duplicate
    settle();
    EXPECT_EQ(bridge.count(wire::kRetransmissionRequest), 1u);
    EXPECT_EQ(pool->pending_downstream(), 2u);
    EXPECT_EQ(host_of(pool).received, "1234");

    send_data(bridge, 5, "5");
    ASSERT_TRUE(run_until(io, [&] { return host_of(pool).received == "1234567"; }));
    EXPECT_EQ(pool->pending_downstream(), 0u);
    EXPECT_EQ(pool->next_downstream_number(), 8u);
    send_data(bridge, 3, "3");  // late duplicate: dropped but confirmed
    ASSERT_TRUE(run_until(io, [&] { return bridge.count(wire::kConfirmation) == 9; }));
    EXPECT_EQ(host_of(pool).received, "1234567");
}

// A UDP socket that is not read while the downstream is suspended loses
// datagrams, and each loss is a gap asked for again: its line is written
// once, then counted, the count going with the next line written once the
// interval has passed, and out when the connection closes.
TEST_F(DataPathTest, GapsAskedForAreCountedNotEachWritten) {
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    auto& bridge = *bridges[0];
    std::uint64_t next = 1;
    // Each time a packet overtakes the one before it, which then follows.
    auto gaps = [&](int times) {
        for (int i = 0; i < times; ++i) {
            const auto requests = bridge.count(wire::kRetransmissionRequest);
            send_data(bridge, next + 1, "b");
            ASSERT_TRUE(run_until(io, [&] { return bridge.count(wire::kRetransmissionRequest) == requests + 1; }));
            send_data(bridge, next, "a");
            ASSERT_TRUE(run_until(io, [&] { return pool->next_downstream_number() == next + 2; }));
            next += 2;
        }
    };
    gaps(4);
    const std::string request =
        "D [BridgePool #" + std::to_string(pool->descriptor()) + "] Request to retransmit packets";
    EXPECT_EQ(lines(request), std::vector<std::string>{request + " 1..1"});

    ManualClock::advance(std::chrono::seconds(10));
    gaps(1);
    EXPECT_EQ(lines(request),
              (std::vector<std::string>{request + " 1..1", request + " 9..9 (3 more since the last one logged)"}));

    gaps(2);
    pool->close("done");
    EXPECT_EQ(lines(request).back(), request + ": 2 more since the last one logged");
    EXPECT_EQ(lines(request).size(), 3u);
}

TEST_F(DataPathTest, UdpDownstreamDeliversLatePacketsOnlyWhileRecentlyMissed) {
    const auto pool = started(BridgePool::kProtocolUdp, 0, 1);
    auto& bridge = *bridges[0];
    for (std::uint64_t n = 1; n <= 4; ++n) {
        send_data(bridge, n, std::to_string(n));
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->next_downstream_number() == 5; }));
    send_data(bridge, 8, "8");
    ASSERT_TRUE(run_until(io, [&] { return pool->missing_downstream() == 3; }));
    EXPECT_EQ(host_of(pool).received, "12348");

    ManualClock::advance(std::chrono::seconds(2));
    send_data(bridge, 6, "6");
    ASSERT_TRUE(run_until(io, [&] { return host_of(pool).received == "123486"; }));

    ManualClock::advance(std::chrono::seconds(4));  // 6 s after 5 and 7 went missing
    send_data(bridge, 10, "10");                    // out of order again: purges the old records
    ASSERT_TRUE(run_until(io, [&] { return pool->next_downstream_number() == 11; }));
    send_data(bridge, 7, "7");
    settle();
    EXPECT_EQ(host_of(pool).received, "12348610");
    EXPECT_EQ(bridge.count(wire::kRetransmissionRequest), 0u);  // UDP never asks again
}

// The loss counts: what no relay confirmed before the pool gave it up, and
// the numbers that never came while they could still be delivered.
TEST_F(DataPathTest, UdpPacketsNeverConfirmedOrNeverReceivedAreCountedLost) {
    using Counts = std::pair<std::uint64_t, std::uint64_t>;
    const auto pool = started(BridgePool::kProtocolUdp, 0, 1);
    auto& bridge = *bridges[0];
    pool->tick(ManualClock::now());
    EXPECT_TRUE(host_of(pool).packet_counts.empty()) << "reported before any data packet";

    // Upstream: 10 packets, 8 confirmed.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(pool->send_payload("u", 1), kSuccess);
    }
    for (std::uint64_t n : {1, 2, 3, 5, 6, 7, 8, 10}) {
        confirm(bridge, n);
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 2; }));
    // Downstream: 1 to 8 of which 3, 5 and 6 went missing; 5 comes late.
    for (std::uint64_t n : {1, 2, 4, 7, 8}) {
        send_data(bridge, n, "d", false);
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->missing_downstream() == 3; }));
    pool->tick(ManualClock::now());
    EXPECT_EQ(host_of(pool).packet_counts.back(), (Counts{18, 0})) << "in doubt is not lost yet";

    send_data(bridge, 5, "d", false);
    ASSERT_TRUE(run_until(io, [&] { return pool->missing_downstream() == 2; }));
    ManualClock::advance(std::chrono::milliseconds(5'002));
    pool->tick(ManualClock::now());  // both unconfirmed purged, both missing numbers given up
    EXPECT_EQ(host_of(pool).packet_counts.back(), (Counts{18, 4}));
    const std::size_t reports = host_of(pool).packet_counts.size();
    pool->tick(ManualClock::now());
    EXPECT_EQ(host_of(pool).packet_counts.size(), reports) << "unchanged counts reported again";

    // What is owed at the close is lost, and reported before the close is.
    ASSERT_EQ(pool->send_payload("u", 1), kSuccess);
    send_data(bridge, 11, "d", false);  // 9 and 10 missing
    ASSERT_TRUE(run_until(io, [&] { return pool->missing_downstream() == 2; }));
    pool->close("done");
    EXPECT_EQ(host_of(pool).packet_counts.back(), (Counts{22, 7}));
    EXPECT_FALSE(host_of(pool).counted_after_closed);
    EXPECT_EQ(pool->packet_counts(), (BridgePool::PacketCounts{22, 7}));
}

// A copy over either socket is enough, in both directions.
TEST_F(DataPathTest, APacketIsLostOnlyWhenNoRouteCarriedIt) {
    const auto pool = started(BridgePool::kProtocolUdp, 0, 2);
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(pool->send_payload("u", 1), kSuccess);
    }
    confirm(*bridges[0], 1);
    confirm(*bridges[1], 2);
    confirm(*bridges[0], 3);
    confirm(*bridges[1], 3);
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 1; }));
    send_data(*bridges[0], 1, "d", false);
    send_data(*bridges[1], 2, "d", false);
    send_data(*bridges[1], 4, "d", false);
    send_data(*bridges[0], 4, "d", false);
    ASSERT_TRUE(run_until(io, [&] { return pool->next_downstream_number() == 5; }));
    ManualClock::advance(std::chrono::milliseconds(5'500));
    pool->tick(ManualClock::now());
    EXPECT_EQ(pool->packet_counts(), (BridgePool::PacketCounts{8, 2}));  // upstream 4, downstream 3
    EXPECT_EQ(host_of(pool).received, "ddd");
}

// TCP packets are sent again until they arrive: only a close that leaves
// some owed loses them, never one after both FINs.
TEST_F(DataPathTest, TcpLosesOnlyWhatAnUnfinishedCloseLeavesOwed) {
    const auto reset = started(BridgePool::kProtocolTcp, 1, 0);
    ASSERT_EQ(reset->send_payload("ab", 2), kSuccess);
    ASSERT_EQ(reset->send_payload("cd", 2), kSuccess);
    confirm(*bridges[0], 1);
    send_data(*bridges[0], 1, "x");
    send_data(*bridges[0], 4, "y");  // 2 and 3 owed
    ASSERT_TRUE(run_until(io, [&] { return reset->pending_downstream() == 1 && reset->unconfirmed_count() == 1; }));
    ManualClock::advance(std::chrono::seconds(3));
    reset->tick(ManualClock::now());
    EXPECT_EQ(reset->packet_counts(), (BridgePool::PacketCounts{6, 0}));
    reset->send_tcp_rst();  // closes the pool
    EXPECT_EQ(reset->packet_counts(), (BridgePool::PacketCounts{6, 3}));

    const auto finished = started(BridgePool::kProtocolTcp, 1, 0);
    // Accepted: its stream carries the app's FIN behind the packet at once.
    bridges[0]->send(relay_standin::connection_response(bridges[0]->gid(), 2));
    ASSERT_TRUE(run_until(io, [&] { return finished->sockets()[0]->has(BridgePoolSocket::kAccepted); }));
    ASSERT_EQ(finished->send_payload("ab", 2), kSuccess);
    send_data(*bridges[0], 1, "x");
    ASSERT_TRUE(run_until(io, [&] { return finished->next_downstream_number() == 2; }));
    finished->send_tcp_fin();
    bridges[0]->send(relay_standin::bare_session_message(wire::kTcpFin, bridges[0]->gid()));
    ASSERT_TRUE(run_until(io, [&] { return finished->closed(); }));
    EXPECT_EQ(finished->packet_counts(), (BridgePool::PacketCounts{2, 0}));
}

TEST_F(DataPathTest, PacketNumbersFarAheadAreBounded) {
    // TCP: dropped unconfirmed, nothing stored or asked for.
    const auto tcp = started(BridgePool::kProtocolTcp, 0, 1);
    send_data(*bridges[0], 1 + BridgePool::kMaxDownstreamGap + 1, "far");
    send_data(*bridges[0], 1, "1");
    ASSERT_TRUE(run_until(io, [&] { return host_of(tcp).received == "1"; }));
    settle();
    EXPECT_EQ(tcp->pending_downstream(), 0u);
    EXPECT_EQ(tcp->requested_retransmissions(), 0u);
    EXPECT_EQ(bridges[0]->count(wire::kRetransmissionRequest), 0u);
    EXPECT_EQ(bridges[0]->count(wire::kConfirmation), 1u);
    tcp->close("next");
    settle();

    // UDP: delivered, with only the latest missing numbers remembered.
    bridges[0]->received.clear();
    const auto udp = started(BridgePool::kProtocolUdp, 0, 1);
    send_data(*bridges[0], 1'000'000'000'000ull, "far");
    ASSERT_TRUE(run_until(io, [&] { return host_of(udp).received == "far"; }));
    EXPECT_EQ(udp->missing_downstream(), BridgePool::kMaxMissingUdpNumbers);
    send_data(*bridges[0], 1'000'000'000'000ull - 1, "late");
    ASSERT_TRUE(run_until(io, [&] { return host_of(udp).received == "farlate"; }));
}

TEST_F(DataPathTest, ConfirmationsOfUnknownNumbersChangeNothing) {
    const auto pool = started(BridgePool::kProtocolTcp, 1, 0);
    ASSERT_EQ(pool->send_payload("a", 1), kSuccess);
    confirm(*bridges[0], 42);
    std::vector<std::uint8_t> without_number;
    relay_standin::session_message(without_number, wire::kConfirmation, bridges[0]->gid()).finish();
    bridges[0]->send(without_number);
    settle();
    EXPECT_EQ(host.socket_rtts, 0);
    EXPECT_EQ(pool->unconfirmed_count(), 1u);
    EXPECT_TRUE(log.contains("E [BridgePool #" + std::to_string(pool->descriptor()) + "] [Socket " +
                             pointer_text(pool->sockets()[0].get()) +
                             "] Cannot process confirmation: Data or message recevied from remote side is invalid."));
}

TEST_F(DataPathTest, RetransmissionRequestsResendOnlyUnconfirmedPacketsInRange) {
    const auto pool = started(BridgePool::kProtocolTcp, 1, 0);
    auto& bridge = *bridges[0];
    bridge.send(relay_standin::retransmission_request(bridge.gid(), 1, 10));  // nothing outstanding: ignored
    settle();
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(pool->send_payload("x", 1), kSuccess);
    }
    ASSERT_TRUE(run_until(io, [&] { return bridge.count(wire::kDataPacket) == 6; })) << bridge.count(wire::kDataPacket) << " " << bridge.received.size();
    confirm(bridge, 4);
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed_count() == 5; }));
    bridge.send(relay_standin::retransmission_request(bridge.gid(), 3, 5));
    ASSERT_TRUE(run_until(io, [&] { return bridge.count(wire::kDataPacket) == 8; }));
    settle();
    EXPECT_EQ(numbers(bridge, wire::kDataPacket, wire::kPacketNumber),
              (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6, 3, 5}));
}

TEST_F(DataPathTest, AConfirmationThroughALaterSocketCountsTheFirstTime) {
    // One socket; it breaks before confirming; its replacement confirms.
    network->spare_candidates = {2};
    const auto pool = started(BridgePool::kProtocolTcp, 1, 0);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(pool->send_payload("x", 1), kSuccess);
    }
    ASSERT_EQ(host_of(pool).buffer_states, std::vector<bool>{false});
    pool->sockets()[0]->mark_broken();
    pool->tick(ManualClock::now());
    ASSERT_TRUE(run_until(io, [&] { return bridges[1]->count(wire::kDataPacket) >= 100; }))
        << bridges[1]->count(wire::kDataPacket) << " " << bridges[1]->received.size();
    for (std::uint64_t n = 1; n <= 100; ++n) {
        confirm(*bridges[1], n);
    }
    ASSERT_TRUE(run_until(io, [&] { return pool->unconfirmed().empty(); }));
    EXPECT_EQ(pool->unconfirmed_count(), 0u);
    EXPECT_EQ(host_of(pool).buffer_states, (std::vector<bool>{false, true}));  // not stuck paused
    pool->log_outbound_packets();
    EXPECT_FALSE(log.contains("W [BridgePool #" + std::to_string(pool->descriptor()) +
                              "] Cached number of unconfirmed outbound data packets is wrong (0 != 0)"));
}

TEST_F(DataPathTest, ASocketStillConnectingGetsPacketsWhenReady) {
    network->set_routes({route(1)});
    const auto pool = make_pool(BridgePool::kProtocolUdp, 0, 1);
    ASSERT_EQ(pool->start(nullptr, 0), kSuccess);
    ASSERT_EQ(pool->send_payload("early", 5), kSuccess);  // queued before the set-up request
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 2; }));
    // The set-up request comes first, then the packet (queued twice).
    EXPECT_EQ(bridges[0]->received.front().id, wire::kSetupRequest);
}

TEST_F(DataPathTest, OldPacketsArePurged) {
    const auto udp = started(BridgePool::kProtocolUdp, 0, 1);
    ASSERT_EQ(udp->send_payload("a", 1), kSuccess);
    ManualClock::advance(std::chrono::nanoseconds(4'999'999'999));
    EXPECT_EQ(udp->purge_outbound_packets(ManualClock::now()), 0u);
    ManualClock::advance(std::chrono::nanoseconds(1));
    EXPECT_EQ(udp->purge_outbound_packets(ManualClock::now()), 1u);
    EXPECT_EQ(udp->unconfirmed_count(), 0u);

    const auto tcp = started(BridgePool::kProtocolTcp, 0, 2);  // two sockets: one confirmation keeps it
    ASSERT_EQ(tcp->send_payload("a", 1), kSuccess);
    ASSERT_EQ(tcp->send_payload("b", 1), kSuccess);
    confirm(*bridges[0], 1);
    ASSERT_TRUE(run_until(io, [&] { return tcp->unconfirmed_count() == 1; }));
    ManualClock::advance(std::chrono::seconds(2));
    EXPECT_EQ(tcp->purge_outbound_packets(ManualClock::now()), 1u);  // never an unconfirmed TCP packet
    EXPECT_EQ(tcp->unconfirmed().size(), 1u);
}

}  // namespace
}  // namespace libcorvane::test

namespace libcorvane::test {
namespace {

// Lines written for single data packets are the packet trace's alone: with
// logging on they need CORVANE_TRACE_PACKETS=1 as well. ctest runs this test
// once without it and once with it.
TEST_F(DataPathTest, PerPacketLinesNeedThePacketTrace) {
    // TCP downstream in order, ahead of a gap, duplicated ahead, and the gap filled.
    const auto tcp = started(BridgePool::kProtocolTcp, 0, 1);
    for (std::uint64_t n : {1, 2, 7, 6, 7, 3}) {
        send_data(*bridges[0], n, std::to_string(n));
    }
    ASSERT_TRUE(run_until(io, [&] { return tcp->pending_downstream() == 2; }));
    send_data(*bridges[0], 5, "5");
    send_data(*bridges[0], 4, "4");
    ASSERT_TRUE(run_until(io, [&] { return host_of(tcp).received == "1234567"; }));
    // Upstream packets asked for again, and their confirmations cancelled at the close.
    ASSERT_EQ(tcp->send_payload("a", 1), kSuccess);
    ASSERT_EQ(tcp->send_payload("b", 1), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 2; }));
    bridges[0]->send(relay_standin::retransmission_request(bridges[0]->gid(), 1, 2));
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kDataPacket) == 4; }));
    tcp->close("next");
    settle();

    // UDP downstream with a gap and a late packet; upstream queued before the socket is ready.
    network->set_routes({route(1)});
    const auto udp = make_pool(BridgePool::kProtocolUdp, 0, 1);
    ASSERT_EQ(udp->start(nullptr, 0), kSuccess);
    ASSERT_EQ(udp->send_payload("early", 5), kSuccess);
    ASSERT_TRUE(run_until(io, [&] { return bridges[0]->count(wire::kProcessInformation) == 2; }));
    for (std::uint64_t n : {1, 3, 2}) {
        send_data(*bridges[0], n, std::to_string(n));
    }
    ASSERT_TRUE(run_until(io, [&] { return host_of(udp).received == "132"; }));

    const bool trace = packet_trace_enabled();
    const std::string pools[] = {"D [BridgePool #" + std::to_string(tcp->descriptor()) + "] ",
                                 "D [BridgePool #" + std::to_string(udp->descriptor()) + "] "};
    const struct {
        int pool;
        const char* line;
    } expected[] = {
        {0, "Received new packet 1 "},
        {0, "Store packet 7 "},
        {0, "Received out-of-order duplicate packet 7 "},
        {0, "Restore pending downstream packet 6 "},
        {0, "Add packet 2 to the retransmission queue"},
        {0, "Cancel confirmation for packet 1"},
        {1, "Send data packets starting from 1 "},
        {1, "Received out-of-order packet 3 "},
        {1, "Received missing packet 2 "},
    };
    auto logged = [&](const std::string& start) {
        return std::any_of(log.all().begin(), log.all().end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    for (const auto& e : expected) {
        EXPECT_EQ(logged(pools[e.pool] + e.line), trace) << e.line;
    }
    if (!trace) {
        // Nor any other debug line about one numbered packet.
        const std::regex one_packet(R"(^D .*(\bpacket [0-9]|packets starting from [0-9]))");
        for (const auto& l : log.all()) {
            EXPECT_FALSE(std::regex_search(l, one_packet)) << l;
        }
    }
}

TEST_F(DataPathTest, BytesHeldAheadOfATcpGapAreBounded) {
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    const auto socket = pool->sockets()[0];
    ASSERT_TRUE(socket);
    const std::size_t limit = pending_downstream_byte_limit();
    const std::vector<std::uint8_t> payload(512 << 10, 0x5A);
    const auto packet = [&](std::uint64_t number) {
        return relay_standin::data_packet(bridges[0]->gid(), number, {payload.data(), payload.size()}, true);
    };

    // Packet 1 is late: 200 packets of 512 KiB each come before it.
    const std::size_t before = resident_bytes();
    for (std::uint64_t n = 2; n <= 201; ++n) {
        pool->dispatch_message(socket, packet(n), ManualClock::now());
    }
    const std::size_t grown = resident_bytes() - std::min(before, resident_bytes());
    EXPECT_LE(pool->pending_downstream_bytes(), limit);
    EXPECT_EQ(pool->pending_downstream(), limit / payload.size());
    if (!kFreedMemoryStaysResident) {
        EXPECT_LT(grown, limit + (24u << 20)) << "held " << pool->pending_downstream() << " packets";
    }
    settle();
    EXPECT_EQ(bridges[0]->count(wire::kConfirmation), pool->pending_downstream());

    // The dropped packets were not confirmed, so the bridge sends them again;
    // once the gap closes everything arrives in order.
    pool->dispatch_message(socket, packet(1), ManualClock::now());
    EXPECT_EQ(pool->pending_downstream(), 0u);
    EXPECT_EQ(pool->pending_downstream_bytes(), 0u);
    const std::uint64_t next = pool->next_downstream_number();
    EXPECT_EQ(next, 2 + limit / payload.size());
    for (std::uint64_t n = next; n < next + 3; ++n) {
        pool->dispatch_message(socket, packet(n), ManualClock::now());
    }
    EXPECT_EQ(pool->next_downstream_number(), next + 3);
    EXPECT_EQ(host_of(pool).received.size(), (next + 2) * payload.size());
}

// A gap that stays open drops every packet behind it once the bytes held
// ahead of it reach the bound: the line of a drop is written once, then
// counted, the count going with the next line written once the interval
// has passed, and out when the connection closes.
TEST_F(DataPathTest, PacketsDroppedAheadOfATcpGapAreCountedNotEachWritten) {
    const auto pool = started(BridgePool::kProtocolTcp, 0, 1);
    const auto socket = pool->sockets()[0];
    ASSERT_TRUE(socket);
    const std::size_t limit = pending_downstream_byte_limit();
    const std::vector<std::uint8_t> payload(limit / 4, 0x5A);
    auto arrive = [&](std::uint64_t from, std::uint64_t to) {
        for (std::uint64_t n = from; n <= to; ++n) {
            pool->dispatch_message(
                socket, relay_standin::data_packet(bridges[0]->gid(), n, {payload.data(), payload.size()}, true),
                ManualClock::now());
        }
    };
    // Packet 1 is late: 2 to 5 fill what may be held, 6 to 9 are dropped.
    arrive(2, 9);
    ASSERT_EQ(pool->pending_downstream(), 4u);
    const std::string drop = "W [BridgePool #" + std::to_string(pool->descriptor()) + "] Drop packet";
    const std::string waiting = " from socket " + pointer_text(socket.get()) + ": " + std::to_string(limit) +
                                " bytes already wait for expected packet 1";
    EXPECT_EQ(lines(drop), std::vector<std::string>{drop + " 6" + waiting});

    ManualClock::advance(std::chrono::seconds(10));
    arrive(10, 12);
    EXPECT_EQ(lines(drop),
              (std::vector<std::string>{drop + " 6" + waiting,
                                        drop + " 10" + waiting + " (3 more since the last one logged)"}));
    pool->close("done");
    EXPECT_EQ(lines(drop).back(),
              drop + " while bytes already wait for expected packet: 2 more since the last one logged");
    EXPECT_EQ(lines(drop).size(), 3u);
}

}  // namespace
}  // namespace libcorvane::test
