// The zombie closer against the real TCP table: a child process plays the
// game, from an IPv4 socket or a dual-stack IPv6 one; its socket's end
// ends the tunnel connection at the next scan of that family only, and
// rows of this process keep nothing alive.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>

#include "client/app/client_base.h"
#include "client/proxy/zombie_conn_closer.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/scripted_core.h"

namespace proxy_test {
namespace {

using namespace corvane;
namespace ip = boost::asio::ip;

// A child connected to `port` on 127.0.0.1; it holds the connection until
// it is killed. A dual-stack child connects from an IPv6 socket to
// ::ffff:127.0.0.1, as games built on runtimes that open IPv6 sockets do.
struct GameChild {
    explicit GameChild(std::uint16_t port, bool dual_stack = false) {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        pid = fork();
        if (pid == 0) {
            sockaddr_storage to{};
            socklen_t length = 0;
            if (dual_stack) {
                auto* v6 = reinterpret_cast<sockaddr_in6*>(&to);
                v6->sin6_family = AF_INET6;
                v6->sin6_port = htons(port);
                inet_pton(AF_INET6, "::ffff:127.0.0.1", &v6->sin6_addr);
                length = sizeof(*v6);
            } else {
                auto* v4 = reinterpret_cast<sockaddr_in*>(&to);
                v4->sin_family = AF_INET;
                v4->sin_port = htons(port);
                v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                length = sizeof(*v4);
            }
            const int s = socket(to.ss_family, SOCK_STREAM, 0);
            const int off = 0;
            if (dual_stack) setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
            if (connect(s, reinterpret_cast<sockaddr*>(&to), length) != 0) _exit(1);
            sockaddr_storage self{};
            length = sizeof(self);
            getsockname(s, reinterpret_cast<sockaddr*>(&self), &length);
            const std::uint16_t local = ntohs(dual_stack ? reinterpret_cast<sockaddr_in6*>(&self)->sin6_port
                                                         : reinterpret_cast<sockaddr_in*>(&self)->sin_port);
            if (write(report[1], &local, sizeof(local)) != sizeof(local)) _exit(1);
            for (;;) pause();
        }
        close(report[1]);
        EXPECT_EQ(read(report[0], &local_port, sizeof(local_port)), static_cast<ssize_t>(sizeof(local_port)));
        close(report[0]);
    }
    ~GameChild() { kill_it(); }
    void kill_it() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    pid_t pid = -1;
    std::uint16_t local_port = 0;
};

class ZombieCloserTest : public ::testing::Test {
public:
    std::shared_ptr<Connection> tracked(std::uint32_t pid, std::uint16_t game_port, bool ipv6 = false,
                                        std::uint32_t protocol = Connection::kTcp) {
        libcorvane::CreateConnectionArgs args;
        args.protocol = protocol;
        libcorvane::BridgePoolStartupInfo info;
        info.descriptor = next_descriptor++;
        auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{pid, L"game", {}});
        auto c = std::make_shared<Connection>(args, info, nullptr, owner, ipv6, false, std::nullopt);
        c->set_flow(ProxyConn(6, game_port, 80, ip::make_address(ipv6 ? "::1" : "127.0.0.1"),
                              ip::make_address(ipv6 ? "::1" : "127.0.0.1")));
        closer.add_connection(c);
        return c;
    }
    // How the tunnel connections were ended: "<descriptor> <close reason>"
    // or "<descriptor> reset".
    std::vector<std::string> closes() {
        base->io_context().restart();
        base->io_context().poll();
        std::vector<std::string> out;
        for (const auto& [d, reason] : ScriptedCore::instance().closes) out.push_back(std::to_string(d) + " " + reason);
        for (const auto d : ScriptedCore::instance().rsts) out.push_back(std::to_string(d) + " reset");
        return out;
    }

    std::shared_ptr<apps_test::LogCapture> log = apps_test::LogCapture::install();
    std::shared_ptr<ClientBase> base = std::make_shared<ClientBase>();
    ZombieConnCloser closer{base, nullptr, std::chrono::milliseconds(5000), &read_tcp_table, ScriptedCore::calls()};
    boost::asio::io_context io;
    ip::tcp::acceptor listener{io, ip::tcp::endpoint(ip::make_address("127.0.0.1"), 0)};
    std::uint64_t next_descriptor = 1;
};

TEST_F(ZombieCloserTest, AGoneGameSocketIsClosedAtTheNextScanOfItsFamilyOnly) {
    ScriptedCore::reset();
    closer.start();
    GameChild child(listener.local_endpoint().port());
    ip::tcp::socket accepted(io);
    listener.accept(accepted);
    auto connection = tracked(static_cast<std::uint32_t>(child.pid), child.local_port);
    closer.scan(0);
    EXPECT_TRUE(closes().empty());

    child.kill_it();
    closer.scan(1);  // the IPv6 scan leaves IPv4 connections alone
    EXPECT_TRUE(closes().empty());
    closer.scan(0);
    EXPECT_EQ(closes(), (std::vector<std::string>{std::to_string(connection->descriptor) + " reset"}));
    EXPECT_TRUE(log->contains("4:Closing zombie connection: 127.0.0.1:" + std::to_string(child.local_port) +
                              " -> 127.0.0.1:80"));
    closer.scan(0);  // emptied: not tried again
    EXPECT_EQ(closes().size(), 1u);
}

// The game's IPv6 socket talks IPv4: its flow, and so its tunnel
// connection, is IPv4, and the IPv4 scan finds the socket while it lives.
TEST_F(ZombieCloserTest, ADualStackGameSocketKeepsItsIpv4ConnectionAliveUntilItGoes) {
    ScriptedCore::reset();
    closer.start();
    GameChild child(listener.local_endpoint().port(), true);
    ip::tcp::socket accepted(io);
    listener.accept(accepted);
    auto connection = tracked(static_cast<std::uint32_t>(child.pid), child.local_port);
    for (int scan = 0; scan < 3; ++scan) {
        closer.scan(0);
        closer.scan(1);
    }
    EXPECT_TRUE(closes().empty());

    child.kill_it();
    closer.scan(0);
    EXPECT_EQ(closes(), (std::vector<std::string>{std::to_string(connection->descriptor) + " reset"}));
}

// A game socket that went without a word leaves its server a reset: what
// the game sent may be cut short. One that had sent its FIN ended its
// stream, and its server may still be busy with it: a close.
TEST_F(ZombieCloserTest, AGoneSocketIsResetAtItsServerUnlessTheGameHadSentItsFin) {
    ScriptedCore::reset();
    closer.start();
    GameChild silent(listener.local_endpoint().port());
    GameChild finished(listener.local_endpoint().port());
    ip::tcp::socket first(io), second(io);
    listener.accept(first);
    listener.accept(second);
    auto cut = tracked(static_cast<std::uint32_t>(silent.pid), silent.local_port);
    auto ended = tracked(static_cast<std::uint32_t>(finished.pid), finished.local_port);
    ended->tcp()->app_sent_fin = 1;
    silent.kill_it();
    finished.kill_it();
    closer.scan(0);
    EXPECT_EQ(closes(), (std::vector<std::string>{std::to_string(ended->descriptor) +
                                                      " Original connection does not exist",
                                                  std::to_string(cut->descriptor) + " reset"}));
}

TEST_F(ZombieCloserTest, OwnRowsKeepNothingAliveAndUdpIsNotTracked) {
    ScriptedCore::reset();
    closer.start();
    // This process's own socket on the game port.
    ip::tcp::socket own(io);
    own.connect(listener.local_endpoint());
    ip::tcp::socket accepted(io);
    listener.accept(accepted);
    auto connection = tracked(getpid(), own.local_endpoint().port());
    tracked(getpid(), own.local_endpoint().port(), false, Connection::kUdp);
    EXPECT_EQ(closer.tracked_count(), 1u);
    closer.scan(0);
    EXPECT_EQ(closes().size(), 1u);
}

// A port kept open by another watched process counts as alive; a table
// that cannot be read closes nothing, after a bounded number of tries.
TEST_F(ZombieCloserTest, AnyWatchedOwnerKeepsAPortAliveAndUnreadableTablesCloseNothing) {
    ScriptedCore::reset();
    GameChild child(listener.local_endpoint().port());
    ip::tcp::socket accepted(io);
    listener.accept(accepted);
    // An entry of the child whose connection has gone: the child's rows still count.
    tracked(static_cast<std::uint32_t>(child.pid), 1);
    auto other = tracked(999999, child.local_port);
    closer.start();
    closer.scan(0);
    EXPECT_TRUE(closes().empty());

    int reads = 0;
    ZombieConnCloser failing(base, nullptr, std::chrono::milliseconds(5000),
                             [&](int, std::vector<TcpTableRow>*) {
                                 ++reads;
                                 return false;
                             },
                             ScriptedCore::calls());
    failing.add_connection(other);
    failing.start();
    failing.scan(0);
    EXPECT_EQ(reads, ZombieConnCloser::kTableReadAttempts);
    EXPECT_TRUE(closes().empty());
}

}  // namespace
}  // namespace proxy_test
