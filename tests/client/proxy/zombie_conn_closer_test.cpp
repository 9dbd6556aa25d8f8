// The zombie closer against the real TCP table: a child process plays the
// game, from an IPv4 socket or a dual-stack IPv6 one; its socket's end
// ends the tunnel connection at the next scan of that family only, and
// rows of this process keep nothing alive. Over the local server, a game
// that ended its socket with its FIN has all it wrote and then a clean end
// reach its server, whenever the scan runs; only a socket gone without a
// word resets it.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <string>
#include <thread>
#include <utility>

#include "client/app/client_base.h"
#include "client/proxy/zombie_conn_closer.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/local_server_fixture.h"
#include "tests/client/proxy/scripted_core.h"

namespace proxy_test {
namespace {

using namespace corvane;
namespace ip = boost::asio::ip;

char pattern_byte(std::size_t i) { return static_cast<char>('!' + i % 89); }

std::string pattern(std::size_t n) {
    std::string out(n, '\0');
    for (std::size_t i = 0; i < n; ++i) out[i] = pattern_byte(i);
    return out;
}

// A child connected to `port` on `to` from 127.0.0.1; it holds the
// connection until it is killed, or does what it is told: write bytes, and
// end its socket with a FIN or a reset and exit. A dual-stack child connects
// from an IPv6 socket to ::ffff:127.0.0.1, as games built on runtimes that
// open IPv6 sockets do.
struct GameChild {
    explicit GameChild(std::uint16_t port, bool dual_stack = false, const char* to = "127.0.0.1") {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        EXPECT_EQ(pipe(orders), 0);
        pid = fork();
        if (pid == 0) {
            ::close(report[0]);
            ::close(orders[1]);
            sockaddr_storage where{};
            socklen_t length = 0;
            if (dual_stack) {
                auto* v6 = reinterpret_cast<sockaddr_in6*>(&where);
                v6->sin6_family = AF_INET6;
                v6->sin6_port = htons(port);
                inet_pton(AF_INET6, "::ffff:127.0.0.1", &v6->sin6_addr);
                length = sizeof(*v6);
            } else {
                auto* v4 = reinterpret_cast<sockaddr_in*>(&where);
                v4->sin_family = AF_INET;
                v4->sin_port = htons(port);
                inet_pton(AF_INET, to, &v4->sin_addr);
                length = sizeof(*v4);
            }
            const int s = socket(where.ss_family, SOCK_STREAM, 0);
            const int off = 0;
            if (dual_stack) {
                setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
            } else {
                sockaddr_in from{};
                from.sin_family = AF_INET;
                from.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                if (bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) _exit(1);
            }
            if (connect(s, reinterpret_cast<sockaddr*>(&where), length) != 0) _exit(1);
            sockaddr_storage self{};
            length = sizeof(self);
            getsockname(s, reinterpret_cast<sockaddr*>(&self), &length);
            const std::uint16_t local = ntohs(dual_stack ? reinterpret_cast<sockaddr_in6*>(&self)->sin6_port
                                                         : reinterpret_cast<sockaddr_in*>(&self)->sin_port);
            if (write(report[1], &local, sizeof(local)) != sizeof(local)) _exit(1);
            obey(s, orders[0]);
        }
        ::close(report[1]);
        ::close(orders[0]);
        EXPECT_EQ(read(report[0], &local_port, sizeof(local_port)), static_cast<ssize_t>(sizeof(local_port)));
        ::close(report[0]);
    }
    ~GameChild() {
        kill_it();
        ::close(orders[1]);
    }
    void kill_it() {
        if (pid > 0) {
            kill(pid, SIGKILL);
            reap();
        }
    }
    // Writes `n` bytes of pattern() (it may still be writing when this returns).
    void write_bytes(std::uint32_t n) {
        order('w');
        EXPECT_EQ(write(orders[1], &n, sizeof n), static_cast<ssize_t>(sizeof n));
    }
    // The game's own end: it closes its socket after what it wrote, with a
    // FIN, or with a reset (SO_LINGER 0), and exits.
    void close_and_exit() {
        order('c');
        reap();
    }
    void reset_and_exit() {
        order('r');
        reap();
    }

    pid_t pid = -1;
    std::uint16_t local_port = 0;
    int orders[2] = {-1, -1};

private:
    void order(char what) { EXPECT_EQ(write(orders[1], &what, 1), 1); }
    void reap() {
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    // In the child: written without the allocator, which another thread of
    // the parent may have held at the fork.
    [[noreturn]] static void obey(int s, int from) {
        for (;;) {
            char what = 0;
            if (read(from, &what, 1) != 1) {
                for (;;) pause();
            }
            if (what == 'w') {
                std::uint32_t n = 0;
                if (read(from, &n, sizeof n) != sizeof n) _exit(1);
                char chunk[4096];
                for (std::uint32_t sent = 0; sent < n;) {
                    const std::uint32_t k = std::min<std::uint32_t>(n - sent, sizeof chunk);
                    for (std::uint32_t i = 0; i < k; ++i) chunk[i] = pattern_byte(sent + i);
                    const ssize_t written = write(s, chunk, k);
                    if (written <= 0) _exit(1);
                    sent += static_cast<std::uint32_t>(written);
                }
                continue;
            }
            if (what == 'r') {
                const linger abort{1, 0};
                setsockopt(s, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            }
            ::close(s);
            _exit(0);
        }
    }
};

class ZombieCloserTest : public ::testing::Test {
public:
    std::shared_ptr<Connection> tracked(std::uint32_t pid, std::uint16_t game_port, bool ipv6 = false,
                                        std::uint32_t protocol = Connection::kTcp, std::uint16_t server_port = 80) {
        libcorvane::CreateConnectionArgs args;
        args.protocol = protocol;
        libcorvane::BridgePoolStartupInfo info;
        info.descriptor = next_descriptor++;
        auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{pid, L"game", {}});
        auto c = std::make_shared<Connection>(args, info, nullptr, owner, ipv6, false, std::nullopt);
        c->set_flow(ProxyConn(6, game_port, server_port, ip::make_address(ipv6 ? "::1" : "127.0.0.1"),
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
    ZombieConnCloser closer{base, nullptr, std::chrono::milliseconds(5000), &read_tcp_table_of, ScriptedCore::calls()};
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

// The I/O thread may be busy past the next scan: a gone socket found
// missing twice before its first decision runs is still reset once.
TEST_F(ZombieCloserTest, AGoneSocketFoundTwiceBeforeTheIoThreadRunsIsResetOnce) {
    ScriptedCore::reset();
    closer.start();
    GameChild child(listener.local_endpoint().port());
    ip::tcp::socket accepted(io);
    listener.accept(accepted);
    auto connection = tracked(static_cast<std::uint32_t>(child.pid), child.local_port);
    child.kill_it();
    closer.scan(0);
    closer.scan(0);
    EXPECT_EQ(closes(), (std::vector<std::string>{std::to_string(connection->descriptor) + " reset"}));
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

// A socket on the game's flow that is still open but owned by no watched
// process (here this one's) may be closing at the very moment: one scan
// passes it by, the next takes it for gone.
TEST_F(ZombieCloserTest, AnOpenSocketOwnedByNoWatchedProcessIsResetOneScanLater) {
    ScriptedCore::reset();
    closer.start();
    ip::tcp::socket own(io);
    own.connect(listener.local_endpoint());
    ip::tcp::socket accepted(io);
    listener.accept(accepted);
    auto connection = tracked(getpid(), own.local_endpoint().port(), false, Connection::kTcp,
                              listener.local_endpoint().port());
    closer.scan(0);
    EXPECT_TRUE(closes().empty());
    closer.scan(0);
    EXPECT_EQ(closes(), (std::vector<std::string>{std::to_string(connection->descriptor) + " reset"}));
}

// A connection whose owner is not known watches no process: another
// program's socket on a zombie's port (its owner looked for among the
// watched processes only, so none found) keeps nothing alive.
TEST_F(ZombieCloserTest, AConnectionWithoutAnOwnerKeepsNoOtherProgramsPortAlive) {
    ScriptedCore::reset();
    GameChild child(listener.local_endpoint().port());
    ip::tcp::socket accepted(io);
    listener.accept(accepted);
    tracked(0, 1);
    auto gone = tracked(999999, child.local_port);
    closer.start();
    closer.scan(0);
    EXPECT_EQ(closes(), (std::vector<std::string>{std::to_string(gone->descriptor) + " reset"}));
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
                             [&](int, const std::vector<std::uint32_t>&, std::vector<TcpTableRow>*) {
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

// What the packet filter does between a game and the local server, played
// by the test: the game connects to its server's address, 127.0.0.2; the
// turn-around takes the connection and reaches the local server from that
// address at the game's port, as the filter's rewritten connection comes,
// and hands the game's bytes and end on only when told to.
struct TurnAround {
    explicit TurnAround(boost::asio::io_context& io)
        : listener(io, ip::tcp::endpoint(ip::make_address("127.0.0.2"), 0)), from_game(io), to_server(io) {}
    std::uint16_t port() const { return listener.local_endpoint().port(); }
    void connect(std::uint16_t game_port, std::uint16_t local_server_port) {
        listener.accept(from_game);
        to_server.open(ip::tcp::v4());
        to_server.bind(ip::tcp::endpoint(ip::make_address("127.0.0.2"), game_port));
        to_server.connect(ip::tcp::endpoint(ip::make_address("127.0.0.1"), local_server_port));
    }
    // Hands on everything the game has sent, its end included, once the
    // game's socket has ended.
    void pass_all() {
        std::vector<char> chunk(1 << 16);
        for (;;) {
            boost::system::error_code error;
            const std::size_t n = from_game.read_some(boost::asio::buffer(chunk), error);
            boost::asio::write(to_server, boost::asio::buffer(chunk.data(), n));
            if (error == boost::asio::error::eof) {
                to_server.shutdown(ip::tcp::socket::shutdown_send);
                return;
            }
            if (error) {
                to_server.set_option(ip::tcp::socket::linger(true, 0));
                to_server.close();
                return;
            }
        }
    }

    ip::tcp::acceptor listener;
    ip::tcp::socket from_game;
    ip::tcp::socket to_server;
};

// A connection of this process from `from`:`from_port` to `to`:`to_port`
// that it closed first, once its socket is in TIME_WAIT (false when it
// never gets there).
bool leave_in_time_wait(boost::asio::io_context& io, const char* from, std::uint16_t from_port, const char* to,
                        std::uint16_t to_port) {
    ip::tcp::acceptor server(io, ip::tcp::endpoint(ip::make_address(to), to_port));
    ip::tcp::socket client(io);
    client.open(ip::tcp::v4());
    client.bind(ip::tcp::endpoint(ip::make_address(from), from_port));
    client.connect(server.local_endpoint());
    ip::tcp::socket accepted(io);
    server.accept(accepted);
    client.close();
    accepted.close();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto local = ip::make_address_v4(from).to_bytes();
    while (std::chrono::steady_clock::now() < deadline) {
        const auto state = tcp_socket_state(AF_INET, local.data(), htons(from_port),
                                            ip::make_address_v4(to).to_bytes().data(), htons(to_port), 0);
        if (state == TCP_TIME_WAIT) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// The local server over the scripted core, the closer on its client base
// watching its connections, and a child process as the game.
class ZombieCloserOverTheLocalServerTest : public LocalServerFixture {
public:
    ZombieCloserOverTheLocalServerTest() { closer.start(); }

    // The game child's connection once the local server carries it, owned by
    // the child and tracked by the closer: the child connected to `port` of
    // `destination`, which the server's listener is on NetFilter and the
    // turn-around on the packet filter.
    std::shared_ptr<Connection> carry(const GameChild& game, const char* destination, std::uint16_t port) {
        return carry(game, destination, port, closer);
    }
    std::shared_ptr<Connection> carry(const GameChild& game, const char* destination, std::uint16_t port,
                                      ZombieConnCloser& watcher) {
        record_tcp(game.local_port, ip::make_address(destination), port, true, static_cast<std::uint32_t>(game.pid));
        const std::size_t before = created.size();
        if (!run_until([&] { return created.size() == before + 1; })) {
            return nullptr;
        }
        watcher.add_connection(created.back());
        return created.back();
    }
    // A scan of IPv4 connections, and the work it handed to the I/O thread.
    void scan() { scan(closer); }
    void scan(ZombieConnCloser& watcher) {
        watcher.scan(0);
        io.restart();
        io.poll();
    }
    // The tunnel was told of the game's end: its FIN or a reset.
    static bool ended(libcorvane::BridgePoolDescriptor d) {
        const auto& core = ScriptedCore::instance();
        return std::count(core.fins.begin(), core.fins.end(), d) + std::count(core.rsts.begin(), core.rsts.end(), d) != 0;
    }
    // What the tunnel was told of the game's stream: "<n> bytes", then
    // ", FIN after <n>", ", reset" and ", closed: <reason>" as they came.
    static std::string server_end(libcorvane::BridgePoolDescriptor d) {
        auto& core = ScriptedCore::instance();
        std::string out = std::to_string(core.upstream[d].size()) + " bytes";
        if (std::count(core.fins.begin(), core.fins.end(), d) != 0) {
            out += ", FIN after " + std::to_string(core.upstream_at_fin[d]);
        }
        if (std::count(core.rsts.begin(), core.rsts.end(), d) != 0) {
            out += ", reset";
        }
        for (const auto& [closed, reason] : core.closes) {
            if (closed == d) out += ", closed: " + reason;
        }
        return out;
    }

    ZombieConnCloser closer{base, nullptr, std::chrono::milliseconds(5000), &read_tcp_table_of, ScriptedCore::calls()};
};

// The game's socket has gone by the scan, through a turn-around that has
// handed the game's bytes on. Its end, once handed on as well, is the
// local server's to tell; a FIN that came is no zombie's: the server gets
// the stream's clean end and stays for its answer. A reset the turn-around
// never handed on leaves the local server's side nothing to read: the scan
// resets the server.
TEST_F(ZombieCloserOverTheLocalServerTest, AGoneSocketIsResetAtItsServerUnlessTheGameHadSentItsFin) {
    start(DivertDriver::winpkf);
    const struct {
        const char* name;
        bool reset;
        bool end_handed_on;
        const char* server_end;
        bool other_socket_in_time_wait = false;
    } cases[] = {
        {"FIN, handed on", false, true, "5 bytes, FIN after 5"},
        {"reset, handed on", true, true, "5 bytes, reset"},
        {"reset, lost on the way", true, false, "5 bytes, reset"},
        // Another socket of the host that sent its FIN, with the same two
        // port numbers between other addresses, is not the game's.
        {"reset, lost on the way, the ports in TIME_WAIT elsewhere", true, false, "5 bytes, reset", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TurnAround turn(game_io);
        GameChild game(turn.port(), false, "127.0.0.2");
        turn.connect(game.local_port, std::get<0>(ports));
        const auto connection = carry(game, "127.0.0.2", turn.port());
        ASSERT_TRUE(connection);
        const auto d = connection->descriptor;
        game.write_bytes(5);
        std::vector<char> bytes(5);
        boost::asio::read(turn.from_game, boost::asio::buffer(bytes));
        boost::asio::write(turn.to_server, boost::asio::buffer(bytes));
        ASSERT_TRUE(run_until([&] { return ScriptedCore::instance().upstream[d].size() == 5; }));
        c.reset ? game.reset_and_exit() : game.close_and_exit();
        if (c.other_socket_in_time_wait) {
            ASSERT_TRUE(leave_in_time_wait(game_io, "127.0.0.3", game.local_port, "127.0.0.4", turn.port()));
        }
        if (c.end_handed_on) {
            turn.pass_all();
            ASSERT_TRUE(run_until([&] { return ended(d); }));
        }
        scan();
        scan();
        EXPECT_EQ(server_end(d), c.server_end);
        core_close(d);
    }
}

// A game that wrote, ended its socket with its FIN and exited, the FIN
// handed on before the scan: the connection is the local server's to end
// (the server's answer, or the tunnel's bound on it), however long that
// takes. The scan that finds the game gone lets go of it, and no later
// scan looks at it again.
TEST_F(ZombieCloserOverTheLocalServerTest, AGameGoneAfterItsFinWasHandedOnIsLetGo) {
    start(DivertDriver::nfsdk);
    GameChild game(std::get<0>(ports));
    const auto connection = carry(game, "127.0.0.1", 80);
    ASSERT_TRUE(connection);
    const auto d = connection->descriptor;
    game.write_bytes(5);
    game.close_and_exit();
    ASSERT_TRUE(run_until([&] { return ended(d); }));
    ASSERT_EQ(closer.tracked_count(), 1u);
    for (int i = 0; i < 3; ++i) {
        scan();
    }
    EXPECT_EQ(closer.tracked_count(), 0u) << "the closer still looks at the connection at every scan";
    EXPECT_EQ(server_end(d), "5 bytes, FIN after 5");
    core_close(d);
}

// On the packet filter the game's FIN is still on its way through the
// filter when the scan runs: the local server's side has nothing to read
// yet, but the game's socket lingers having sent its FIN. Once the FIN
// comes, the server gets what the game wrote and a clean end.
TEST_F(ZombieCloserOverTheLocalServerTest, AGameClosedBeforeTheScanGetsACleanEndOnceItsFinComes) {
    start(DivertDriver::winpkf);
    TurnAround turn(game_io);
    GameChild game(turn.port(), false, "127.0.0.2");
    turn.connect(game.local_port, std::get<0>(ports));
    const auto connection = carry(game, "127.0.0.2", turn.port());
    ASSERT_TRUE(connection);
    game.write_bytes(10);
    game.close_and_exit();
    scan();
    scan();
    turn.pass_all();
    const auto d = connection->descriptor;
    ASSERT_TRUE(run_until([&] { return ended(d); }));
    scan();
    EXPECT_EQ(server_end(d), "10 bytes, FIN after 10");
    EXPECT_EQ(ScriptedCore::instance().upstream[d], pattern(10));
}

// The game closes its socket, and its FIN waits in the filter, while the
// scan reads the table: the table has the socket open but its owners,
// read after the rows, no longer have it; or the socket changed while the
// rows were read and is not among them at all. Either way the close is no
// zombie's: the server gets what the game wrote and a clean end.
TEST_F(ZombieCloserOverTheLocalServerTest, AGameClosedWhileTheScanReadsTheTableGetsACleanEnd) {
    start(DivertDriver::winpkf);
    const struct {
        const char* name;
        bool row_left_out;
    } cases[] = {
        {"the table's row without its owner", false},
        {"no row in the table", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TurnAround turn(game_io);
        GameChild game(turn.port(), false, "127.0.0.2");
        turn.connect(game.local_port, std::get<0>(ports));
        bool close_now = true;
        ZombieConnCloser reading_while_closing(
            base, nullptr, std::chrono::milliseconds(5000),
            [&](int family, const std::vector<std::uint32_t>& owners, std::vector<TcpTableRow>* rows) {
                if (!read_tcp_table_of(family, owners, rows)) return false;
                if (!std::exchange(close_now, false)) return true;
                game.close_and_exit();
                for (auto row = rows->begin(); row != rows->end(); ++row) {
                    if (ntohs(row->local_port) != game.local_port || row->remote_port != htons(turn.port())) continue;
                    if (c.row_left_out) {
                        rows->erase(row);
                    } else {
                        row->owning_pid = 0;
                    }
                    break;
                }
                return true;
            },
            ScriptedCore::calls());
        reading_while_closing.start();
        const auto connection = carry(game, "127.0.0.2", turn.port(), reading_while_closing);
        ASSERT_TRUE(connection);
        const auto d = connection->descriptor;
        game.write_bytes(10);
        scan(reading_while_closing);
        ASSERT_FALSE(close_now);
        scan(reading_while_closing);
        turn.pass_all();
        ASSERT_TRUE(run_until([&] { return ended(d); }));
        scan(reading_while_closing);
        EXPECT_EQ(server_end(d), "10 bytes, FIN after 10");
        core_close(d);
    }
}

// The tunnel's window is full and the local server reads no more of the
// game, which writes 64 KiB, closes its socket and exits: its bytes and FIN
// wait unread, scan after scan, until reading resumes; then the server
// gets every byte and a clean end.
TEST_F(ZombieCloserOverTheLocalServerTest, AGameClosedWhileReadingPausedHasEveryByteAndACleanEndAtItsServer) {
    start(DivertDriver::nfsdk);
    GameChild game(std::get<0>(ports));
    const auto connection = carry(game, "127.0.0.1", 80);
    ASSERT_TRUE(connection);
    const auto d = connection->descriptor;
    LocalServer::on_connection_upstream_buffer_state_changed(d, false);
    game.write_bytes(65536);
    game.close_and_exit();
    // The read that was out when reading paused takes its share.
    ASSERT_TRUE(run_until([&] { return !connection->tcp()->read_in_flight; }));
    auto& core = ScriptedCore::instance();
    ASSERT_LT(core.upstream[d].size(), 65536u);
    scan();
    scan();
    EXPECT_EQ(server_end(d), std::to_string(core.upstream[d].size()) + " bytes");

    LocalServer::on_connection_upstream_buffer_state_changed(d, true);
    ASSERT_TRUE(run_until([&] { return ended(d); }));
    scan();
    EXPECT_EQ(server_end(d), "65536 bytes, FIN after 65536");
    EXPECT_TRUE(core.upstream[d] == pattern(65536));
}

// The same paused reading, but the game resets its socket after its
// bytes: what reached the local server's side waits unread, scan after
// scan, and no scan takes the reset for the game's end; once reading
// resumes the server gets those bytes and a reset, never a clean end that
// would pass the cut stream for a whole one.
TEST_F(ZombieCloserOverTheLocalServerTest, AGameResetWhileReadingPausedEndsWithAResetAtItsServer) {
    start(DivertDriver::nfsdk);
    GameChild game(std::get<0>(ports));
    const auto connection = carry(game, "127.0.0.1", 80);
    ASSERT_TRUE(connection);
    const auto d = connection->descriptor;
    LocalServer::on_connection_upstream_buffer_state_changed(d, false);
    game.write_bytes(65536);
    game.reset_and_exit();
    ASSERT_TRUE(run_until([&] { return !connection->tcp()->read_in_flight; }));
    auto& core = ScriptedCore::instance();
    const std::size_t before = core.upstream[d].size();
    scan();
    scan();
    // Either the bytes still wait (no zombie yet), or the reset was all
    // there was left to read: then the scan resets the server.
    const std::string now = server_end(d);
    EXPECT_TRUE(now == std::to_string(before) + " bytes" || now == std::to_string(before) + " bytes, reset") << now;

    LocalServer::on_connection_upstream_buffer_state_changed(d, true);
    ASSERT_TRUE(run_until([&] { return ended(d); }));
    scan();
    const std::string end = server_end(d);
    EXPECT_NE(end.find(", reset"), std::string::npos) << end;
    EXPECT_EQ(end.find(", FIN"), std::string::npos) << end;
    EXPECT_EQ(std::count(core.rsts.begin(), core.rsts.end(), d), 1) << end;
}

}  // namespace
}  // namespace proxy_test
