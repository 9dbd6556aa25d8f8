// A bridge socket's sender: what is queued leaves in as few sends as the
// batch allows, byte for byte and in order.

#include "libcorvane/tunnel/bridge_pool_socket.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <netinet/in.h>

#include <algorithm>
#include <condition_variable>
#include <future>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "libcorvane/tunnel/bridge_pool.h"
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

    // The same with both ends' kernel buffers held small: the pool's send
    // buffer and the bridge's receive buffer (0: the system's).
    std::pair<std::shared_ptr<BridgePoolSocket>, tcp::socket> connected_tcp_socket(int send_buffer,
                                                                                    int receive_buffer) {
        tcp::acceptor acceptor(io);
        acceptor.open(tcp::v4());
        if (receive_buffer != 0) {
            acceptor.set_option(asio::socket_base::receive_buffer_size(receive_buffer));
        }
        acceptor.bind(tcp::endpoint(asio::ip::address_v4::loopback(), 0));
        acceptor.listen();
        auto socket = make_socket(BridgePoolSocket::kTcp);
        auto& stream = std::get<tcp::socket>(socket->underlying());
        stream.open(tcp::v4());
        if (send_buffer != 0) {
            stream.set_option(asio::socket_base::send_buffer_size(send_buffer));
        }
        stream.connect(acceptor.local_endpoint());
        tcp::socket peer = acceptor.accept();
        socket->set_flag(BridgePoolSocket::kReady);
        return {std::move(socket), std::move(peer)};
    }

    // The app's reset (40 bytes) ahead of what the stream has queued, then
    // the pool's close, which sends what is left and lingers for it.
    std::shared_ptr<OutboundPacket> reset_and_close(const std::shared_ptr<BridgePoolSocket>& socket) {
        auto reset = make_outbound_packet(64);
        reset->body.assign(40, 0xEE);
        socket->send_ahead(reset);
        socket->send_queued_packets_now();
        socket->close(false);
        return reset;
    }

    // Runs the I/O until the socket has let go of its stream (or `limit`).
    bool run_until_let_go(const std::shared_ptr<BridgePoolSocket>& socket, std::chrono::milliseconds limit) {
        return run_until(io, [&] { return std::holds_alternative<std::monostate>(socket->underlying()); }, limit);
    }

    asio::io_context io;
};

// Packets of `size` bytes each, numbered in their bytes like the others.
std::vector<std::shared_ptr<OutboundPacket>> packets_of(std::size_t count, std::size_t size) {
    std::vector<std::shared_ptr<OutboundPacket>> packets;
    for (std::size_t i = 0; i < count; ++i) {
        auto packet = make_outbound_packet(size);
        packet->body.resize(size);
        for (std::size_t k = 0; k < size; ++k) {
            packet->body[k] = static_cast<std::uint8_t>(i * 7 + k);
        }
        packets.push_back(std::move(packet));
    }
    return packets;
}

// What the peer reads until the stream ends, and how it ended.
struct ReadToEnd {
    std::vector<std::uint8_t> bytes;
    boost::system::error_code end;
};
// At most `rate` bytes a second (0: as fast as they come).
ReadToEnd read_to_end(tcp::socket& peer, std::size_t rate = 0) {
    ReadToEnd out;
    const std::size_t step = rate == 0 ? std::size_t{1} << 16 : rate / 100;
    std::vector<std::uint8_t> chunk(step);
    while (!out.end) {
        const std::size_t n = peer.read_some(asio::buffer(chunk), out.end);
        out.bytes.insert(out.bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
        if (rate != 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    return out;
}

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

// Each step of a stream's write is a system call and a completion. As many
// packets cut to datagram size (a connection with UDP routes) as 64 KiB
// hold, or a batch of confirmations, go to the kernel in one.
TEST_F(BridgePoolSocketTest, ATcpSocketHandsAWholeBatchToTheKernelInOneStep) {
    struct Case {
        const char* what;
        std::size_t packets;
        std::size_t size;
    };
    const std::size_t batch = BridgePoolSocket::kMaxBatch;
    const std::size_t datagram = BridgePool::kUnfragmentedDatagram;
    for (const Case& c : {Case{"datagram-sized packets", 65536 / datagram, datagram}, Case{"confirmations", batch, 36}}) {
        SCOPED_TRACE(c.what);
        // An I/O context of its own, whose every completion is the write's,
        // and kernel buffers that take the whole batch at once.
        asio::io_context own;
        tcp::acceptor acceptor(own, tcp::endpoint(asio::ip::address_v4::loopback(), 0));
        acceptor.set_option(asio::socket_base::receive_buffer_size(1 << 20));
        auto socket = std::make_shared<BridgePoolSocket>(own, 1, BridgePoolSocket::kTcp, route(1),
                                                         std::make_shared<NetworkInterface>(), ManualClock::now());
        auto& stream = std::get<tcp::socket>(socket->underlying());
        stream.open(tcp::v4());
        stream.set_option(asio::socket_base::send_buffer_size(1 << 20));
        stream.connect(acceptor.local_endpoint());
        tcp::socket peer = acceptor.accept();
        socket->set_flag(BridgePoolSocket::kReady);

        const auto packets = packets_of(c.packets, c.size);
        for (const auto& p : packets) {
            socket->enqueue(p);
        }
        socket->activate();
        ASSERT_EQ(socket->in_flight(), c.packets);
        std::size_t steps = 0;
        while (socket->has(BridgePoolSocket::kSending) && own.run_one() != 0) {
            ++steps;
        }
        EXPECT_EQ(steps, 1u);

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

    const auto reset = reset_and_close(socket);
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
        reset_and_close(socket);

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

// The app's reset comes while a gathered write of a megabyte is out to a
// bridge that reads 400 kB a second, as a relay on a slow link does. The
// write stops at the end of the message it is in, and the reset follows
// what the kernel already holds, within the second the stream lingers for
// it; gone ahead of it, the rest of the write would keep the bridge busy
// for over two seconds, and the reset would never leave.
TEST_F(BridgePoolSocketTest, AResetBehindAGatheredWriteReachesABridgeThatReadsSlowly) {
    auto connected = connected_tcp_socket(16384, 16384);
    const auto& socket = connected.first;
    tcp::socket& peer = connected.second;
    const std::size_t size = 16384;
    const auto packets = packets_of(BridgePoolSocket::kMaxBatch, size);  // one write of a megabyte
    for (const auto& p : packets) {
        socket->enqueue(p);
    }
    socket->activate();
    io.poll();
    io.restart();
    ASSERT_TRUE(socket->has(BridgePoolSocket::kSending)) << "the peer took the whole write without reading";

    const auto reset = reset_and_close(socket);
    std::thread runner([&] { io.run(); });
    const ReadToEnd read = read_to_end(peer, 400'000);
    peer.close();
    runner.join();

    EXPECT_EQ(read.end, asio::error::eof) << read.end.message();
    ASSERT_GE(read.bytes.size(), reset->body.size());
    const std::size_t before = read.bytes.size() - reset->body.size();
    EXPECT_TRUE(std::equal(read.bytes.begin() + static_cast<std::ptrdiff_t>(before), read.bytes.end(),
                           reset->body.begin()))
        << "the reset is not the last message; " << read.bytes.size() << " bytes read";
    EXPECT_EQ(before % size, 0u) << "the stream was cut inside message " << before / size;
    EXPECT_LT(before, packets.size() * size) << "the whole write went ahead of the reset";
    const std::vector<std::uint8_t> all = concatenated(packets);
    EXPECT_TRUE(std::equal(read.bytes.begin(), read.bytes.begin() + static_cast<std::ptrdiff_t>(before), all.begin()));
}

// Two streams to bridges that never read, each with a queue far larger
// than the kernel holds: one carried the app's reset, the other is a plain
// close of a pool. The stream of the reset is let go once its second has
// passed, for a quit waits on it; the plain one keeps draining until its
// own deadline, seconds later.
TEST_F(BridgePoolSocketTest, AResetsStreamIsLetGoAfterASecondWhereAPlainCloseDrainsOn) {
    auto with_reset = connected_tcp_socket();
    auto plain = connected_tcp_socket();
    for (auto* connected : {&with_reset, &plain}) {
        for (const auto& p : numbered_packets(40000)) {
            connected->first->enqueue(p);
        }
        connected->first->activate();
    }
    io.poll();
    io.restart();
    reset_and_close(with_reset.first);
    plain.first->send_queued_packets_now();
    plain.first->close(false);
    const auto closed_at = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::duration> reset_let_go, plain_let_go;
    const bool both = run_until(
        io,
        [&] {
            const auto now = std::chrono::steady_clock::now() - closed_at;
            if (!reset_let_go && std::holds_alternative<std::monostate>(with_reset.first->underlying())) {
                reset_let_go = now;
            }
            if (!plain_let_go && std::holds_alternative<std::monostate>(plain.first->underlying())) {
                plain_let_go = now;
            }
            return reset_let_go && plain_let_go;
        },
        std::chrono::seconds(20));
    ASSERT_TRUE(both) << "a stream was still held after 20 s";
    const auto ms = [](std::chrono::steady_clock::duration d) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
    };
    EXPECT_GE(ms(*plain_let_go - *reset_let_go), 2000)
        << "the reset's stream was let go after " << ms(*reset_let_go) << " ms, the plain one after "
        << ms(*plain_let_go) << " ms";
}

// The stream that carried the reset lingers for a bridge whose window is
// full and which has written to the stream meanwhile, unread. At the
// linger's deadline the socket reads what waits before it closes, so that
// the close is an end of stream, not a reset from the kernel that would
// throw away what it still holds for the bridge, the reset last: the
// bridge reads all of it, and the end, once it reads again.
TEST_F(BridgePoolSocketTest, ALingeringResetReachesABridgeThatWroteMeanwhileOnceItReads) {
    auto connected = connected_tcp_socket(65536, 4096);
    const auto& socket = connected.first;
    tcp::socket& peer = connected.second;
    const auto packets = packets_of(28, 1000);
    for (const auto& p : packets) {
        socket->enqueue(p);
    }
    socket->activate();
    ASSERT_TRUE(run_until(io, [&] { return !socket->has(BridgePoolSocket::kSending); }))
        << "the kernel did not take the queue";
    const std::vector<std::uint8_t> keep_alive(100, 0x11);
    asio::write(peer, asio::buffer(keep_alive));

    const auto reset = reset_and_close(socket);
    ASSERT_TRUE(run_until_let_go(socket, std::chrono::seconds(10))) << "the socket still holds the stream";

    const ReadToEnd read = read_to_end(peer);
    EXPECT_EQ(read.end, asio::error::eof) << read.end.message() << " after " << read.bytes.size() << " bytes";
    std::vector<std::uint8_t> expected = concatenated(packets);
    expected.insert(expected.end(), reset->body.begin(), reset->body.end());
    EXPECT_EQ(read.bytes.size(), expected.size());
    EXPECT_TRUE(read.bytes == expected) << "the bridge did not read every message and the reset last";
}

// A path whose MTU a datagram does not fit (here IPv6's smallest, set on
// the socket, with fragments forbidden): the kernel refuses each longer
// datagram as too long. That datagram is lost, as on a path that drops
// it, and the socket goes on: the shorter ones before and after it
// arrive, in order, in a batch or sent alone, and the refusal is written
// once.
TEST_F(BridgePoolSocketTest, ADatagramTooLongForThePathIsLostAndTheSocketGoesOn) {
    CapturedLog log;
    boost::system::error_code error;
    udp::socket peer(io);
    peer.open(udp::v6(), error);
    if (!error) {
        peer.bind(udp::endpoint(asio::ip::address_v6::loopback(), 0), error);
    }
    if (error) {
        GTEST_SKIP() << "no IPv6 loopback: " << error.message();
    }
    const auto socket = make_socket(BridgePoolSocket::kUdp);
    auto& datagrams = std::get<udp::socket>(socket->underlying());
    datagrams.open(udp::v6());
    const int mtu = 1280;
    const int dont_fragment = 1;
    ASSERT_EQ(::setsockopt(datagrams.native_handle(), IPPROTO_IPV6, IPV6_MTU, &mtu, sizeof mtu), 0);
    ASSERT_EQ(::setsockopt(datagrams.native_handle(), IPPROTO_IPV6, IPV6_DONTFRAG, &dont_fragment,
                           sizeof dont_fragment), 0);
    datagrams.connect(peer.local_endpoint());
    socket->set_flag(BridgePoolSocket::kReady);

    const std::size_t too_long = 1300;  // over 1280 - 48
    auto send = [&](const std::vector<std::size_t>& sizes) {
        for (const std::size_t size : sizes) {
            socket->enqueue(packets_of(1, size).front());
        }
        socket->activate();
        ASSERT_TRUE(run_until(io, [&] { return !socket->has(BridgePoolSocket::kSending) && socket->queued() == 0; }));
    };
    ASSERT_NO_FATAL_FAILURE(send({200, too_long, 300, too_long, too_long, 400}));  // one batch
    ASSERT_NO_FATAL_FAILURE(send({too_long}));                                     // alone
    ASSERT_NO_FATAL_FAILURE(send({500}));
    EXPECT_FALSE(socket->broken());

    std::vector<std::size_t> arrived;
    while (peer.available() != 0) {
        std::vector<std::uint8_t> got(4096);
        arrived.push_back(peer.receive(asio::buffer(got)));
    }
    EXPECT_EQ(arrived, (std::vector<std::size_t>{200, 300, 400, 500}));
    const auto refused = std::count_if(log.all().begin(), log.all().end(), [](const std::string& line) {
        return line.find("Message too long") != std::string::npos;
    });
    EXPECT_EQ(refused, 1) << "four datagrams refused";
    socket->close(false);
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
