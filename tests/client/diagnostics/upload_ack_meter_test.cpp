// The upload meter over real loopback connections of this process: what it
// counts (bytes acknowledged to the peer since its restart, by every
// connection to that address and port, and what waits in them) and what it
// leaves out.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "client/diagnostics/upload_ack_meter.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

// A blocking descriptor that closes itself.
struct Fd {
    int fd = -1;
    explicit Fd(int value = -1) : fd(value) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(Fd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
};

// A listener on 127.0.0.1 whose connections take what is sent to them;
// `receiveBuffer` (bytes) narrows what they take before being read.
class Sink {
public:
    explicit Sink(int receiveBuffer = 0) : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0) {
            ::setsockopt(listener_.fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listener_.fd, 8) == 0 &&
            ::getsockname(listener_.fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    quint16 port() const { return port_; }

    // A connected pair: the client end and the accepted end.
    std::pair<Fd, Fd> connect() {
        Fd client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port_);
        if (::connect(client.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            return {Fd(), Fd()};
        }
        return {std::move(client), Fd(::accept4(listener_.fd, nullptr, nullptr, SOCK_CLOEXEC))};
    }

private:
    Fd listener_;
    quint16 port_ = 0;
};

// Sends `n` bytes from `from` and reads them all at `to`.
bool move(const Fd& from, const Fd& to, std::size_t n) {
    const std::string block(n, 'x');
    std::thread reader([&] {
        char buffer[65536];
        for (std::size_t got = 0; got < n;) {
            const auto r = ::read(to.fd, buffer, sizeof buffer);
            if (r <= 0) return;
            got += static_cast<std::size_t>(r);
        }
    });
    std::size_t sent = 0;
    while (sent < n) {
        const auto w = ::send(from.fd, block.data() + sent, n - sent, MSG_NOSIGNAL);
        if (w <= 0) break;
        sent += static_cast<std::size_t>(w);
    }
    reader.join();
    return sent == n;
}

// Polls until `want` bytes are in (loopback acknowledges at once; a busy
// machine may take a moment).
std::uint64_t pollFor(UploadAckMeter& meter, std::uint64_t want) {
    std::uint64_t total = 0;
    for (int i = 0; i < 200 && total < want; ++i) {
        total += meter.poll().acked;
        if (total < want) std::this_thread::sleep_for(5ms);
    }
    total += meter.poll().acked;
    return total;
}

TEST(UploadAckMeter, CountsWhatThePeerAcknowledgedSinceTheRestart) {
    Sink sink;
    Sink other;
    ASSERT_NE(sink.port(), 0);
    ASSERT_NE(other.port(), 0);
    auto [early, earlyPeer] = sink.connect();
    ASSERT_GE(earlyPeer.fd, 0);
    ASSERT_TRUE(move(early, earlyPeer, 300000));  // before the restart: not counted

    UploadAckMeter meter;
    meter.restart();
    EXPECT_EQ(meter.poll().acked, 0u);  // no peer yet
    meter.setPeer({QHostAddress(QStringLiteral("127.0.0.1"))}, sink.port());
    EXPECT_FALSE(meter.seenConnection());
    const auto idle = meter.poll();
    EXPECT_EQ(idle.acked, 0u);
    EXPECT_EQ(idle.waiting, 0u);
    EXPECT_TRUE(meter.seenConnection());  // the early connection is there

    ASSERT_TRUE(move(early, earlyPeer, 100000));
    auto [late, latePeer] = sink.connect();  // made after the restart: all of it
    ASSERT_GE(latePeer.fd, 0);
    ASSERT_TRUE(move(late, latePeer, 250000));
    auto [elsewhere, elsewherePeer] = other.connect();  // another port: none of it
    ASSERT_GE(elsewherePeer.fd, 0);
    ASSERT_TRUE(move(elsewhere, elsewherePeer, 400000));
    EXPECT_EQ(pollFor(meter, 350000), 350000u);

    // Nothing more moved, nothing more counted; a closed connection is
    // forgotten without a trace in the figures.
    EXPECT_EQ(meter.poll().acked, 0u);
    late = Fd();
    EXPECT_EQ(meter.poll().acked, 0u);
    ASSERT_TRUE(move(early, earlyPeer, 1000));
    EXPECT_EQ(pollFor(meter, 1000), 1000u);

    // A restart starts from zero again.
    meter.restart();
    EXPECT_FALSE(meter.seenConnection());
    ASSERT_TRUE(move(early, earlyPeer, 2000));
    EXPECT_EQ(pollFor(meter, 2000), 2000u);
}

// What the peer has not read yet waits in the connection, up to the
// buffers' size; dropped connections are left out, and reset at once,
// before their owner closes them.
TEST(UploadAckMeter, WaitingBytesAndDroppedConnections) {
    Sink sink(4096);
    auto [client, peer] = sink.connect();
    ASSERT_GE(peer.fd, 0);
    UploadAckMeter meter;
    meter.restart();
    meter.setPeer({QHostAddress(QStringLiteral("127.0.0.1"))}, sink.port());
    // The peer reads nothing: what does not fit its window waits.
    const std::string block(200000, 'x');
    const auto written = ::send(client.fd, block.data(), block.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ASSERT_GT(written, 0);
    std::this_thread::sleep_for(20ms);
    const auto reading = meter.poll();
    EXPECT_GT(reading.waiting, 0u);
    EXPECT_EQ(reading.acked + reading.waiting, static_cast<std::uint64_t>(written));

    EXPECT_EQ(meter.dropBusyConnections(), 1);
    EXPECT_EQ(meter.poll().waiting, 0u);
    // The peer reads an error, not an orderly end after the data, while the
    // client still holds its descriptor.
    const timeval wait{5, 0};
    ASSERT_EQ(::setsockopt(peer.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait), 0);
    char buffer[65536];
    ssize_t r = 0;
    while ((r = ::read(peer.fd, buffer, sizeof buffer)) > 0) {
    }
    EXPECT_LT(r, 0);
    EXPECT_EQ(errno, ECONNRESET);
}

TEST(UploadAckMeter, TheAddressIsComparedAcrossFamilies) {
    Sink sink;
    auto [client, peer] = sink.connect();
    ASSERT_GE(peer.fd, 0);
    UploadAckMeter meter;
    meter.restart();
    // A v4-mapped form of the peer names the same host.
    meter.setPeer({QHostAddress(QStringLiteral("::ffff:127.0.0.1"))}, sink.port());
    ASSERT_TRUE(move(client, peer, 5000));
    EXPECT_EQ(pollFor(meter, 5000), 5000u);
    // Another address on the same port is another host.
    UploadAckMeter wrong;
    wrong.restart();
    wrong.setPeer({QHostAddress(QStringLiteral("127.0.0.2"))}, sink.port());
    ASSERT_TRUE(move(client, peer, 5000));
    EXPECT_EQ(wrong.poll().acked, 0u);
    EXPECT_FALSE(wrong.seenConnection());
}

}  // namespace
}  // namespace corvane
