// A bridge socket's sender: what is queued leaves in as few sends as the
// batch allows, byte for byte and in order.

#include "libcorvane/tunnel/bridge_pool_socket.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "libcorvane/tunnel/outbound_packet.h"
#include "tests/libcorvane/tunnel/pool_test_support.h"

namespace libcorvane::test {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using asio::ip::udp;

// Bodies of different sizes whose bytes say which packet and offset they are.
std::vector<std::shared_ptr<OutboundPacket>> numbered_packets(std::size_t count) {
    std::vector<std::shared_ptr<OutboundPacket>> packets;
    for (std::size_t i = 0; i < count; ++i) {
        auto packet = make_outbound_packet(64);
        packet->body.resize(1 + (i * 37) % 700);
        for (std::size_t k = 0; k < packet->body.size(); ++k) {
            packet->body[k] = static_cast<std::uint8_t>(i * 7 + k);
        }
        packets.push_back(std::move(packet));
    }
    return packets;
}

std::vector<std::uint8_t> concatenated(const std::vector<std::shared_ptr<OutboundPacket>>& packets) {
    std::vector<std::uint8_t> all;
    for (const auto& p : packets) {
        all.insert(all.end(), p->body.begin(), p->body.end());
    }
    return all;
}

class BridgePoolSocketTest : public ::testing::Test {
protected:
    std::shared_ptr<BridgePoolSocket> make_socket(int kind) {
        return std::make_shared<BridgePoolSocket>(io, 1, kind, route(1), std::make_shared<NetworkInterface>(),
                                                  ManualClock::now());
    }

    // A stream socket connected to a peer on loopback, its set-up request
    // taken as sent.
    std::pair<std::shared_ptr<BridgePoolSocket>, tcp::socket> connected_tcp_socket() {
        tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
        auto socket = make_socket(BridgePoolSocket::kTcp);
        std::get<tcp::socket>(socket->underlying()).connect(acceptor.local_endpoint());
        tcp::socket peer = acceptor.accept();
        socket->set_flag(BridgePoolSocket::kReady);
        return {std::move(socket), std::move(peer)};
    }

    asio::io_context io;
};

TEST_F(BridgePoolSocketTest, ATcpSocketWritesEverythingQueuedAsOneGatheredWrite) {
    struct Case {
        std::size_t packets;
        std::vector<std::size_t> sends;  // packets per send, one send in flight at a time
    };
    const std::size_t batch = BridgePoolSocket::kMaxBatch;
    for (const Case& c : {Case{1, {1}}, Case{5, {5}}, Case{batch, {batch}}, Case{batch * 2 + 3, {batch, batch, 3}}}) {
        SCOPED_TRACE(c.packets);
        auto connected = connected_tcp_socket();
        const auto& socket = connected.first;
        tcp::socket& peer = connected.second;

        const auto packets = numbered_packets(c.packets);
        for (const auto& p : packets) {
            socket->enqueue(p);
        }
        std::vector<std::size_t> sends;
        socket->activate();
        while (socket->in_flight() != 0) {
            sends.push_back(socket->in_flight());
            const std::uint64_t before = socket->bytes_sent();
            while (socket->bytes_sent() == before && io.run_one() != 0) {
            }
            io.restart();
        }
        EXPECT_EQ(sends, c.sends);
        EXPECT_EQ(socket->queued(), 0u);

        const std::vector<std::uint8_t> expected = concatenated(packets);
        EXPECT_EQ(socket->bytes_sent(), expected.size());
        std::vector<std::uint8_t> got(expected.size());
        asio::read(peer, asio::buffer(got));
        EXPECT_EQ(got, expected);
        socket->close(false);
    }
}

// At the pool's close a stream's queue still goes out whole and in order,
// but never through a blocking write: a bridge that does not read would hold
// the I/O thread, and every connection on it, until TCP gave up.
TEST_F(BridgePoolSocketTest, AClosingTcpSocketSendsItsQueueWithoutWaitingForThePeer) {
    // Not a structured binding: clang 14 refuses to capture one.
    auto connected = connected_tcp_socket();
    const auto& socket = connected.first;
    tcp::socket& peer = connected.second;
    // About 14 MB: far more than both ends' buffers hold while the peer does
    // not read (the send buffer grows to 4 MB at the most, and a receive
    // buffer nobody reads stays small).
    const auto packets = numbered_packets(40000);
    for (const auto& p : packets) {
        socket->enqueue(p);
    }

    // Should the call block, the peer's end goes after 10 s: its unread
    // bytes make the close a reset, which fails the write and lets the test
    // end.
    std::mutex mutex;
    std::condition_variable changed;
    bool returned = false;
    bool rescued = false;
    std::thread rescue([&] {
        std::unique_lock lock(mutex);
        if (!changed.wait_for(lock, std::chrono::seconds(10), [&] { return returned; })) {
            rescued = true;
            boost::system::error_code ignored;
            peer.close(ignored);
        }
    });
    socket->send_queued_packets_now();
    {
        std::lock_guard lock(mutex);
        returned = true;
    }
    changed.notify_one();
    rescue.join();
    ASSERT_FALSE(rescued) << "the call waited for the peer to read";

    // The stream stays open after the close until the queue is out.
    socket->close(false);
    std::thread runner([&] { io.run(); });
    const std::vector<std::uint8_t> expected = concatenated(packets);
    std::vector<std::uint8_t> got(expected.size());
    boost::system::error_code error;
    asio::read(peer, asio::buffer(got), error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(got, expected);
    std::uint8_t more = 0;
    asio::read(peer, asio::buffer(&more, 1), error);
    EXPECT_EQ(error, asio::error::eof) << "the stream stayed open once the queue was out";
    runner.join();
}

// The app's reset comes while a stream's write is out behind a bridge that
// does not read: the bridge gets whole messages, then the reset, then the
// end of stream, and the socket lets go once the bridge ends its side.
TEST_F(BridgePoolSocketTest, AResetWhileAWriteIsOutFollowsTheMessageItIsInAndEndsTheStream) {
    auto connected = connected_tcp_socket();
    const auto& socket = connected.first;
    tcp::socket& peer = connected.second;
    const auto packets = numbered_packets(40000);
    for (const auto& p : packets) {
        socket->enqueue(p);
    }
    socket->activate();
    ASSERT_TRUE(socket->has(BridgePoolSocket::kSending));
    io.poll();
    io.restart();
    ASSERT_TRUE(socket->has(BridgePoolSocket::kSending)) << "the peer took everything without reading";

    auto reset = make_outbound_packet(64);
    reset->body.assign(40, 0xEE);
    socket->send_ahead(reset);
    socket->send_queued_packets_now();
    socket->close(false);
    std::thread runner([&] { io.run(); });

    std::vector<std::uint8_t> got;
    std::vector<std::uint8_t> chunk(1 << 16);
    boost::system::error_code error;
    while (!error) {
        const std::size_t n = peer.read_some(asio::buffer(chunk), error);
        got.insert(got.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    }
    EXPECT_EQ(error, asio::error::eof) << error.message();
    peer.close();
    runner.join();

    ASSERT_GE(got.size(), reset->body.size());
    const std::size_t before = got.size() - reset->body.size();
    std::size_t whole = 0;
    std::size_t messages = 0;
    while (messages < packets.size() && whole + packets[messages]->body.size() <= before) {
        whole += packets[messages++]->body.size();
    }
    EXPECT_EQ(whole, before) << "the stream was cut inside message " << messages;
    const std::vector<std::uint8_t> all = concatenated(packets);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(before), all.begin()));
    EXPECT_TRUE(std::equal(got.begin() + static_cast<std::ptrdiff_t>(before), got.end(), reset->body.begin()))
        << "the reset is not the last message";
    EXPECT_LT(messages, packets.size()) << "the queue behind the reset went too";
}

// A bridge that never reads, or reads to the end but never ends its side:
// the stream that carried the app's reset is let go all the same.
TEST_F(BridgePoolSocketTest, AStreamThatCarriedAResetIsLetGoThoughTheBridgeNeverAnswers) {
    for (const bool reads : {false, true}) {
        SCOPED_TRACE(reads ? "reads, never ends" : "never reads");
        auto connected = connected_tcp_socket();
        const auto& socket = connected.first;
        tcp::socket& peer = connected.second;
        const auto packets = numbered_packets(reads ? 100 : 40000);
        for (const auto& p : packets) {
            socket->enqueue(p);
        }
        socket->activate();
        io.poll();
        io.restart();
        socket->send_ahead(make_outbound_packet(64));
        socket->send_queued_packets_now();
        socket->close(false);

        std::promise<void> let_go;
        std::future<void> done = let_go.get_future();
        std::thread runner([&] {
            io.run();
            let_go.set_value();
        });
        if (reads) {
            std::vector<std::uint8_t> chunk(1 << 16);
            boost::system::error_code error;
            while (!error) {
                peer.read_some(asio::buffer(chunk), error);
            }
            EXPECT_EQ(error, asio::error::eof) << error.message();
        }
        const bool went = done.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        EXPECT_TRUE(went) << "the socket still holds the stream";
        if (!went) {
            boost::system::error_code ignored;
            peer.close(ignored);
        }
        runner.join();
        io.restart();
    }
}

TEST_F(BridgePoolSocketTest, AUdpSocketHandsWaitingDatagramsOverInBatches) {
    for (const std::size_t count : {std::size_t{2}, std::size_t{7}, BridgePoolSocket::kMaxBatch + 5}) {
        SCOPED_TRACE(count);
        udp::socket peer(io, udp::endpoint(asio::ip::address_v4::loopback(), 0));
        const auto socket = make_socket(BridgePoolSocket::kUdp);
        auto& datagrams = std::get<udp::socket>(socket->underlying());
        datagrams.open(udp::v4());
        datagrams.connect(peer.local_endpoint());
        socket->set_flag(BridgePoolSocket::kReady);

        const auto packets = numbered_packets(count);
        for (const auto& p : packets) {
            socket->enqueue(p);
        }
        socket->activate();
        // The kernel took every datagram at once; at most the last one is
        // left to the asynchronous send.
        EXPECT_EQ(socket->queued(), 0u);
        EXPECT_LE(socket->in_flight(), 1u);
        ASSERT_TRUE(run_until(io, [&] { return !socket->has(BridgePoolSocket::kSending); }));
        EXPECT_EQ(socket->bytes_sent(), concatenated(packets).size());

        for (const auto& p : packets) {
            std::vector<std::uint8_t> got(4096);
            got.resize(peer.receive(asio::buffer(got)));
            EXPECT_EQ(got, p->body);
        }
        socket->close(false);
    }
}

TEST_F(BridgePoolSocketTest, AUdpSendTheBridgeRefusesBreaksTheSocket) {
    udp::endpoint gone;
    {
        udp::socket closed(io, udp::endpoint(asio::ip::address_v4::loopback(), 0));
        gone = closed.local_endpoint();
    }
    const auto socket = make_socket(BridgePoolSocket::kUdp);
    auto& datagrams = std::get<udp::socket>(socket->underlying());
    datagrams.open(udp::v4());
    datagrams.connect(gone);
    socket->set_flag(BridgePoolSocket::kReady);
    // The first datagram draws the port-unreachable answer, which a later
    // batch reports.
    for (const auto& p : numbered_packets(1)) {
        socket->enqueue(p);
    }
    socket->activate();
    ASSERT_TRUE(run_until(io, [&] {
        if (!socket->has(BridgePoolSocket::kSending) && !socket->broken()) {
            for (const auto& p : numbered_packets(3)) {
                socket->enqueue(p);
            }
            socket->activate();
        }
        return socket->broken();
    }));
}

}  // namespace
}  // namespace libcorvane::test
