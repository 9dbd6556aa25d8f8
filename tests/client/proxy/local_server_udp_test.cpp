// UDP flows through the local server over the scripted core: the dual-stack
// socket of the packet-filter back-end and the NetFilter back-end's queue.

#include <sys/socket.h>
#include <netinet/in.h>
#include <dirent.h>
#include <unistd.h>

#include <boost/asio/post.hpp>

#include <cstring>
#include <mutex>
#include <regex>

#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/proxy/local_server_fixture.h"
#include "tests/repeated_lines.h"

namespace proxy_test {
namespace {

using corvane::LocalServer;

class LocalServerUdpTest : public LocalServerFixture {
public:
    // A game socket bound to the address the server is to see as sender.
    ip::udp::socket game_socket(const char* from) {
        ip::udp::socket s(game_io, ip::udp::endpoint(ip::make_address(from), 0));
        s.non_blocking(true);
        return s;
    }
    void send(ip::udp::socket& s, const std::string& data) {
        s.send_to(boost::asio::buffer(data), ip::udp::endpoint(ip::make_address("127.0.0.1"), std::get<2>(ports)));
    }
    std::vector<std::string> receive_all(ip::udp::socket& s, std::size_t n) {
        std::vector<std::string> got;
        run_until([&] {
            char buffer[2048];
            boost::system::error_code error;
            while (true) {
                const std::size_t size = s.receive(boost::asio::buffer(buffer), 0, error);
                if (error) break;
                got.emplace_back(buffer, size);
            }
            return got.size() >= n;
        });
        return got;
    }
    std::size_t udp_blocks() {
        std::lock_guard lock(pcbs->udp_mutex);
        return pcbs->udp_blocks.size();
    }
};

TEST_F(LocalServerUdpTest, AnIpv4FlowOnTheDualStackSocketIsLookedUpAsIpv4) {
    start(DivertDriver::winpkf);
    auto game = game_socket("127.0.0.5");
    const auto port = game.local_endpoint().port();
    record_udp(port, ip::make_address("127.0.0.5"), 3478);
    send(game, "first");
    send(game, "second");
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    auto connection = only_connection();
    auto& core = ScriptedCore::instance();
    ASSERT_TRUE(run_until([&] { return core.upstream[connection->descriptor] == "second"; }));
    // The first datagram travels as the start's initial data, and is sent
    // as much as the later ones.
    EXPECT_EQ(core.initial_data.at(connection->descriptor), "first");
    EXPECT_EQ(connection->upstream_bytes, 11u);
    const auto& args = core.created.at(0);
    EXPECT_EQ(args.protocol, 4u);
    EXPECT_EQ(args.destination.family, 4);
    EXPECT_EQ(args.destination.ipv4, 0x7F000005u);
    EXPECT_EQ(args.port, 3478);
    EXPECT_EQ(args.udp_routes, 1);
    {
        std::lock_guard lock(pcbs->udp_mutex);
        EXPECT_EQ(pcbs->udp_blocks.at({port, ip::make_address("127.0.0.5")}).connection.lock(), connection);
    }
    LocalServer::on_connection_payload_received(connection->descriptor, "reply-1", 7);
    LocalServer::on_connection_payload_received(connection->descriptor, "reply-2", 7);
    EXPECT_EQ(receive_all(game, 2), (std::vector<std::string>{"reply-1", "reply-2"}));
    EXPECT_EQ(connection->downstream_bytes, 14u);

    core_close(connection->descriptor);
    EXPECT_EQ(udp_blocks(), 0u);
}

// A datagram nothing recorded is dropped and leaves no block: strays must
// not grow the table.
TEST_F(LocalServerUdpTest, AnUnrecordedDatagramIsDroppedWithoutABlock) {
    start(DivertDriver::winpkf);
    auto stray = game_socket("127.0.0.7");
    send(stray, "who?");
    EXPECT_TRUE(run_until([&] { return logged("0:[Proxy] No app or/and rule found to proxify an UDP connection"); }));
    EXPECT_EQ(udp_blocks(), 0u);
    EXPECT_TRUE(ScriptedCore::instance().created.empty());
}

TEST_F(LocalServerUdpTest, ADisabledAppCreatesNothingButAnOpenFlowKeepsSending) {
    start(DivertDriver::winpkf);
    auto open = game_socket("127.0.0.5");
    record_udp(open.local_endpoint().port(), ip::make_address("127.0.0.5"), 3478);
    send(open, "a");
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    app->disable();
    auto late = game_socket("127.0.0.6");
    record_udp(late.local_endpoint().port(), ip::make_address("127.0.0.6"), 3478);
    send(late, "b");
    send(open, "c");
    const auto d = only_connection()->descriptor;
    EXPECT_TRUE(run_until([&] { return ScriptedCore::instance().upstream[d] == "c"; }));
    EXPECT_TRUE(run_until([&] { return logged("4:[Proxy] ignoring disabled app datagram"); }));
    EXPECT_EQ(created.size(), 1u);
}

// Finds the socket of this process bound to the UDP port.
int udp_socket_of_port(std::uint16_t port) {
    DIR* dir = opendir("/proc/self/fd");
    int found = -1;
    while (dirent* entry = readdir(dir)) {
        const int fd = std::atoi(entry->d_name);
        sockaddr_in6 address{};
        socklen_t length = sizeof(address);
        int type = 0;
        socklen_t type_length = sizeof(type);
        if (fd > 2 && getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            address.sin6_family == AF_INET6 && ntohs(address.sin6_port) == port &&
            getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &type_length) == 0 && type == SOCK_DGRAM) {
            found = fd;
        }
    }
    closedir(dir);
    return found;
}

// A reply to a game port that has gone comes back as an error on the
// server's socket; the other flows go on.
TEST_F(LocalServerUdpTest, AReceiveErrorIsLoggedAndReceptionGoesOn) {
    start(DivertDriver::winpkf);
    const int fd = udp_socket_of_port(std::get<2>(ports));
    ASSERT_GE(fd, 0);
    const int on = 1;
    ASSERT_EQ(setsockopt(fd, IPPROTO_IPV6, IPV6_RECVERR, &on, sizeof(on)), 0);
    ASSERT_EQ(setsockopt(fd, IPPROTO_IP, IP_RECVERR, &on, sizeof(on)), 0);
    std::shared_ptr<corvane::Connection> gone_flow;
    {
        auto gone = game_socket("127.0.0.5");
        record_udp(gone.local_endpoint().port(), ip::make_address("127.0.0.5"), 3478);
        send(gone, "x");
        ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
        gone_flow = created[0];
    }
    LocalServer::on_connection_payload_received(gone_flow->descriptor, "to nobody", 9);
    EXPECT_TRUE(run_until([&] { return logged("0:[Proxy] Cannot receive UDP-packet via LS: Connection refused"); }));
    auto alive = game_socket("127.0.0.6");
    record_udp(alive.local_endpoint().port(), ip::make_address("127.0.0.6"), 3478);
    send(alive, "still here");
    EXPECT_TRUE(run_until([&] { return created.size() == 2; }));
}

TEST_F(LocalServerUdpTest, NetFilterDatagramsArePumpedInOrderAndRepliesPostedToTheEndpoint) {
    nfapi::fake::reset();
    start(DivertDriver::nfsdk);
    const std::uint16_t game_port = 50000;
    // The options record as the driver gave it: 9 fixed bytes and 3 more.
    auto options = std::shared_ptr<unsigned char[]>(new unsigned char[12]{});
    const std::int32_t length = 3;
    std::memcpy(options.get() + 4, &length, 4);
    std::memcpy(options.get() + 8, "opt", 3);
    record_udp(game_port, ip::make_address("10.1.2.3"), 3478, [&](corvane::UdpControlBlock& block) {
        block.endpoint_id = 77;
        block.udp_options = options;
    });
    sockaddr_in remote{};
    remote.sin_family = nfapi::NF_AF_INET;
    remote.sin_port = htons(3478);
    remote.sin_addr.s_addr = htonl(0x0A010203);
    unsigned char remote_bytes[28] = {};
    std::memcpy(remote_bytes, &remote, sizeof(remote));
    auto post = [this](std::function<void()> f) { boost::asio::post(io, std::move(f)); };
    for (const std::string payload : {"one", "two", "three"}) {
        ASSERT_TRUE(pcbs->queue_upstream(
            corvane::QueuedDatagramPtr(corvane::QueuedDatagram::make(4, game_port, remote_bytes, 28, payload.data(),
                                                                     static_cast<std::int32_t>(payload.size()))),
            post));
    }
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    const auto d = only_connection()->descriptor;
    auto& core = ScriptedCore::instance();
    ASSERT_TRUE(run_until([&] { return core.upstream[d] == "twothree"; }));
    EXPECT_EQ(core.initial_data.at(d), "one");
    EXPECT_EQ(only_connection()->upstream_bytes, 11u);
    EXPECT_EQ(core.created.at(0).destination.ipv4, 0x0A010203u);

    LocalServer::on_connection_payload_received(d, "back", 4);
    const auto posted = nfapi::fake::posted_receives();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 77u);
    EXPECT_EQ(posted[0].data, "back");
    EXPECT_EQ(std::memcmp(posted[0].remote.data(), remote_bytes, 28), 0);
    EXPECT_EQ(posted[0].options, std::string(reinterpret_cast<const char*>(options.get()), 12));
}

// The diversion side refills a UDP block only when no live connection
// serves the flow, and drops while one is being created.
TEST_F(LocalServerUdpTest, RefillRespectsALiveConnectionAndACreationUnderWay) {
    start(DivertDriver::winpkf);
    auto game = game_socket("127.0.0.5");
    const auto port = game.local_endpoint().port();
    const corvane::UdpControlBlockKey key{port, ip::make_address("127.0.0.5")};
    record_udp(port, key.address, 3478);
    send(game, "x");
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    const ProxyConn other(17, port, 9999, ip::make_address("127.0.0.1"), key.address);
    using Refill = corvane::ProtocolControlBlocks::UdpRefill;
    EXPECT_EQ(pcbs->refill_udp_block(key, app.get(), other, nullptr, rule), Refill::connection_alive);
    std::shared_ptr<std::mutex> creation;
    {
        std::lock_guard lock(pcbs->udp_mutex);
        EXPECT_EQ(pcbs->udp_blocks.at(key).conn.dst_port, 3478);
        creation = pcbs->udp_blocks.at(key).is_connection_being_created;
    }
    core_close(created[0]->descriptor);
    record_udp(port, key.address, 3478);
    creation = [&] {
        std::lock_guard lock(pcbs->udp_mutex);
        return pcbs->udp_blocks.at(key).is_connection_being_created;
    }();
    creation->lock();
    EXPECT_EQ(pcbs->refill_udp_block(key, app.get(), other, nullptr, rule), Refill::creation_under_way);
    EXPECT_TRUE(logged("1:[Proxy] New connection creation will not be initiated, because already there is a connection "
                       "with the same endpoints under construction"));
    creation->unlock();
    EXPECT_EQ(pcbs->refill_udp_block(key, app.get(), other, nullptr, rule), Refill::recorded);
}

// A closing UDP connection leaves a block that serves another connection.
// A datagram the tunnel cannot take (one too long for its relay sockets)
// fails each time the game sends one: the line says so once, counts the
// rest, and the count is written when the connection closes.
TEST_F(LocalServerUdpTest, UpstreamDatagramsTheTunnelRefusesAreLoggedOnceThenCounted) {
    start(DivertDriver::winpkf);
    auto game = game_socket("127.0.0.5");
    record_udp(game.local_endpoint().port(), ip::make_address("127.0.0.5"), 3478);
    send(game, "a");
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    const auto d = only_connection()->descriptor;
    ASSERT_TRUE(run_until([&] { return ScriptedCore::instance().initial_data[d] == "a"; }));
    ScriptedCore::instance().send_code = 90;
    for (int i = 0; i < 5; ++i) {
        send(game, "x");
    }
    ASSERT_TRUE(run_until([&] { return ScriptedCore::instance().refused_sends == 5; }));
    core_close(d);
    const auto told =
        corvane_tests::repeated_lines(log->lines(), std::regex("\\[Connection #" + std::to_string(d) +
                                                              "\\] Cannot send upstream data"));
    EXPECT_EQ(told.occurrences, 5u);
    EXPECT_EQ(told.lines, 2u);  // the first, and the count at the close
}

TEST_F(LocalServerUdpTest, AClosingConnectionLeavesABlockItNoLongerOwns) {
    start(DivertDriver::winpkf);
    auto game = game_socket("127.0.0.5");
    const auto port = game.local_endpoint().port();
    const corvane::UdpControlBlockKey key{port, ip::make_address("127.0.0.5")};
    record_udp(port, key.address, 3478);
    send(game, "x");
    ASSERT_TRUE(run_until([&] { return created.size() == 1; }));
    auto successor = std::make_shared<corvane::Connection>(ScriptedCore::instance().created[0],
                                                           libcorvane::BridgePoolStartupInfo{}, app.get(), nullptr,
                                                           false, false, std::nullopt);
    {
        std::lock_guard lock(pcbs->udp_mutex);
        pcbs->udp_blocks.at(key).connection = successor;
    }
    core_close(created[0]->descriptor);
    EXPECT_EQ(udp_blocks(), 1u);
}

}  // namespace
}  // namespace proxy_test
