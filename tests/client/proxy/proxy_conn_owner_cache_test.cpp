// The connection owner cache: owners of a child's real sockets (UDP bound
// to any or to one address, TCP), a Wine process's module, this process's
// own sockets, the reuse windows and the pruning under an injected clock,
// and the module-name history when the module cannot be read.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>

#include "client/proxy/proxy_conn_owner_cache.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/exec_wait.h"

namespace proxy_test {
namespace {

using namespace corvane;
namespace ip = boost::asio::ip;
using Clock = std::chrono::steady_clock;

// A child holding a UDP socket on 0.0.0.0, one on 127.0.0.1 and a TCP
// connection to `tcp_port`, and the same from dual-stack IPv6 sockets (a UDP
// socket on ::, which the system lists among the IPv6 sockets only, and a
// TCP connection to ::ffff:127.0.0.1); it reports their ports and waits to
// be killed.
struct SocketChild {
    explicit SocketChild(std::uint16_t tcp_port) {
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        pid = fork();
        if (pid == 0) {
            auto bound_udp = [](std::uint32_t address) {
                const int s = socket(AF_INET, SOCK_DGRAM, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_addr.s_addr = htonl(address);
                bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
                socklen_t n = sizeof(a);
                getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
                return ntohs(a.sin_port);
            };
            const int off = 0;
            const int u6 = socket(AF_INET6, SOCK_DGRAM, 0);
            setsockopt(u6, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
            sockaddr_in6 any6{};
            any6.sin6_family = AF_INET6;
            bind(u6, reinterpret_cast<sockaddr*>(&any6), sizeof(any6));
            socklen_t n6 = sizeof(any6);
            getsockname(u6, reinterpret_cast<sockaddr*>(&any6), &n6);
            std::uint16_t ports[5] = {bound_udp(INADDR_ANY), bound_udp(INADDR_LOOPBACK), 0, ntohs(any6.sin6_port), 0};
            const int t = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in to{};
            to.sin_family = AF_INET;
            to.sin_port = htons(tcp_port);
            to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(t, reinterpret_cast<sockaddr*>(&to), sizeof(to)) != 0) _exit(1);
            socklen_t n = sizeof(to);
            getsockname(t, reinterpret_cast<sockaddr*>(&to), &n);
            ports[2] = ntohs(to.sin_port);
            const int t6 = socket(AF_INET6, SOCK_STREAM, 0);
            setsockopt(t6, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
            sockaddr_in6 to6{};
            to6.sin6_family = AF_INET6;
            to6.sin6_port = htons(tcp_port);
            inet_pton(AF_INET6, "::ffff:127.0.0.1", &to6.sin6_addr);
            if (connect(t6, reinterpret_cast<sockaddr*>(&to6), sizeof(to6)) != 0) _exit(1);
            n6 = sizeof(to6);
            getsockname(t6, reinterpret_cast<sockaddr*>(&to6), &n6);
            ports[4] = ntohs(to6.sin6_port);
            if (write(report[1], ports, sizeof(ports)) != sizeof(ports)) _exit(1);
            for (;;) pause();
        }
        close(report[1]);
        EXPECT_EQ(read(report[0], ports, sizeof(ports)), static_cast<ssize_t>(sizeof(ports)));
        close(report[0]);
    }
    ~SocketChild() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid_t pid = -1;
    std::uint16_t ports[5] = {};  // UDP any, UDP 127.0.0.1, TCP, UDP :: (dual stack), TCP (dual stack)
};

ProxyConn flow(std::uint8_t protocol, const char* src, std::uint16_t sport, const char* dst, std::uint16_t dport) {
    return ProxyConn(protocol, sport, dport, ip::make_address(src), ip::make_address(dst));
}

TEST(ProxyConnOwnerCache, OwnersOfAChildsSockets) {
    boost::asio::io_context io;
    ip::tcp::acceptor listener(io, ip::tcp::endpoint(ip::make_address("127.0.0.1"), 0));
    SocketChild child(listener.local_endpoint().port());
    ProxyConnOwnerCache cache;
    const auto child_pid = static_cast<std::uint32_t>(child.pid);
    const std::wstring name =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower().toStdWString();

    const auto any_local = cache.get_owner(flow(17, "10.9.9.9", child.ports[0], "192.0.2.1", 53));
    ASSERT_TRUE(any_local);
    EXPECT_EQ(any_local->pid, child_pid);
    EXPECT_EQ(any_local->name, name);
    EXPECT_TRUE(cache.get_owner(flow(17, "127.0.0.1", child.ports[1], "192.0.2.1", 53)));
    EXPECT_FALSE(cache.get_owner(flow(17, "127.0.0.2", child.ports[1], "192.0.2.1", 53)));
    const auto tcp = cache.get_owner(flow(6, "127.0.0.1", child.ports[2], "127.0.0.1", listener.local_endpoint().port()));
    ASSERT_TRUE(tcp);
    EXPECT_EQ(tcp->pid, child_pid);
    // The same port towards another peer is not that connection.
    EXPECT_FALSE(cache.get_owner(flow(6, "127.0.0.1", child.ports[2], "127.0.0.1", 1)));

    // The dual-stack sockets' IPv4 flows, as their packets show them.
    const auto udp6 = cache.get_owner(flow(17, "10.9.9.9", child.ports[3], "192.0.2.1", 53));
    ASSERT_TRUE(udp6);
    EXPECT_EQ(udp6->pid, child_pid);
    const auto tcp6 = cache.get_owner(flow(6, "127.0.0.1", child.ports[4], "127.0.0.1", listener.local_endpoint().port()));
    ASSERT_TRUE(tcp6);
    EXPECT_EQ(tcp6->pid, child_pid);
    EXPECT_FALSE(cache.get_owner(flow(6, "127.0.0.1", child.ports[4], "127.0.0.1", 1)));
}

TEST(ProxyConnOwnerCache, OwnSocketsGetThisProcessWithoutAName) {
    boost::asio::io_context io;
    ip::udp::socket own(io, ip::udp::endpoint(ip::make_address("127.0.0.1"), 0));
    auto system = ProxyConnOwnerCache::real_system();
    int module_queries = 0;
    system.owner_module = [&](std::uint32_t) -> std::optional<std::wstring> {
        ++module_queries;
        return L"x";
    };
    ProxyConnOwnerCache cache(system);
    const auto owner = cache.get_owner(flow(17, "127.0.0.1", own.local_endpoint().port(), "192.0.2.1", 53));
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->pid, static_cast<std::uint32_t>(getpid()));
    EXPECT_TRUE(owner->name.empty());
    EXPECT_EQ(module_queries, 0);
}

// A Windows program run by Wine: the executable is Wine's loader and the
// Windows image the first argument. Its module is the Windows image, as the
// process list names it (and so the NetFilter path); any other process keeps
// its executable's name.
TEST(ProxyConnOwnerCache, AWineProcessesModuleIsItsWindowsImage) {
    const auto folder = std::filesystem::temp_directory_path() / ("ownerwine" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto module = ProxyConnOwnerCache::real_system().owner_module;
    for (const char* file : {"wine64-preloader", "wine", "not-wine"}) {
        SCOPED_TRACE(file);
        const auto loader = folder / file;
        std::filesystem::copy_file("/bin/sleep", loader, std::filesystem::copy_options::overwrite_existing);
        const pid_t pid = fork();
        if (pid == 0) {
            execl(loader.c_str(), "C:\\Games\\TL.exe", "60", static_cast<char*>(nullptr));
            _exit(127);
        }
        EXPECT_TRUE(corvane_tests::wait_until_executed(pid, loader, {"C:\\Games\\TL.exe", "60"}));
        EXPECT_EQ(module(static_cast<std::uint32_t>(pid)),
                  std::string(file) == "not-wine" ? std::wstring(L"not-wine") : std::wstring(L"TL.exe"));
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove_all(folder);
}

// A scripted table: one TCP and one UDP row of process 77.
struct ScriptedSystem {
    Clock::time_point now = Clock::time_point(std::chrono::hours(1));
    int reads = 0;
    bool denied = false;
    std::wstring image = L"Image.EXE";
    std::vector<std::uint16_t> ports{5000};
    std::uint32_t pid = 77;  // 0: a socket no process holds

    ProxyConnOwnerCache::System system() {
        ProxyConnOwnerCache::System s;
        s.read_table = [this](int family, int protocol, std::vector<TcpTableRow>* rows) {
            ++reads;
            rows->clear();
            TcpTableRow row;
            row.family = family;
            row.owning_pid = pid;
            row.local_address = {127, 0, 0, 1};
            row.remote_address = {192, 0, 2, 1};
            row.remote_port = htons(protocol == IPPROTO_TCP ? 443 : 0);
            for (std::uint16_t port : ports) {
                row.local_port = htons(port);
                rows->push_back(row);
            }
            return true;
        };
        s.owner_module = [this](std::uint32_t) -> std::optional<std::wstring> {
            if (denied) return std::nullopt;
            return std::wstring(L"Game.EXE");
        };
        s.process_name = [this](std::uint32_t) { return image; };
        s.now = [this] { return now; };
        s.own_pid = 1;
        return s;
    }
};

TEST(ProxyConnOwnerCache, ReuseWindowsByProtocolAndPruning) {
    struct Case {
        std::uint8_t protocol;
        int later_ms;
        int reads;
    };
    for (const auto& c : {Case{6, 500, 1}, Case{6, 1500, 2}, Case{17, 2500, 1}, Case{17, 3500, 2}}) {
        ScriptedSystem machine;
        ProxyConnOwnerCache cache(machine.system());
        const auto conn = flow(c.protocol, "127.0.0.1", 5000, "192.0.2.1", 443);
        const auto first = cache.get_owner(conn);
        machine.now += std::chrono::milliseconds(c.later_ms);
        const auto second = cache.get_owner(conn);
        EXPECT_EQ(machine.reads, c.reads) << int(c.protocol) << " " << c.later_ms;
        EXPECT_EQ(first == second, c.reads == 1);
    }
    // Answers past their window leave the cache: it does not grow with every flow.
    ScriptedSystem machine;
    for (std::uint16_t port = 1; port <= 100; ++port) machine.ports.push_back(port);
    ProxyConnOwnerCache cache(machine.system());
    for (std::uint16_t port = 1; port <= 100; ++port) {
        cache.get_owner(flow(6, "127.0.0.1", port, "192.0.2.1", 443));
    }
    EXPECT_EQ(cache.cached(), 100u);
    machine.now += std::chrono::seconds(2);
    cache.get_owner(flow(6, "127.0.0.1", 5000, "192.0.2.1", 443));
    EXPECT_EQ(cache.cached(), 1u);
}

// A closed socket is no process's; the port's next connection to the same
// server, a new socket of the same flow a moment later, is its process's:
// asked without reuse, the cache reads the tables again and keeps that.
TEST(ProxyConnOwnerCache, AskedWithoutReuseTheTablesAreReadAgain) {
    ScriptedSystem machine;
    machine.pid = 0;
    ProxyConnOwnerCache cache(machine.system());
    const auto conn = flow(6, "127.0.0.1", 5000, "192.0.2.1", 443);
    ASSERT_TRUE(cache.get_owner(conn));
    machine.pid = 77;
    machine.now += std::chrono::milliseconds(100);
    EXPECT_EQ(cache.get_owner(conn)->pid, 0u);  // within its window
    EXPECT_EQ(machine.reads, 1);
    const auto fresh = cache.get_owner(conn, false);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->pid, 77u);
    EXPECT_EQ(fresh->name, L"game.exe");
    EXPECT_EQ(machine.reads, 2);
    EXPECT_EQ(cache.get_owner(conn), fresh);  // the new answer is the one reused
    EXPECT_EQ(machine.reads, 2);
}

TEST(ProxyConnOwnerCache, DeniedModulesFallBackToHistoryThenToTheImageName) {
    auto log = apps_test::LogCapture::install();
    ScriptedSystem machine;
    ProxyConnOwnerCache cache(machine.system());
    const auto conn = flow(6, "127.0.0.1", 5000, "192.0.2.1", 443);
    EXPECT_EQ(cache.get_owner(conn)->name, L"game.exe");
    machine.denied = true;
    machine.now += std::chrono::seconds(2);
    EXPECT_EQ(cache.get_owner(conn)->name, L"game.exe");
    EXPECT_TRUE(log->contains("4:[Proxy] Access to process 77 is denied, used module name from history: Game.EXE"));

    ScriptedSystem fresh;
    fresh.denied = true;
    ProxyConnOwnerCache other(fresh.system());
    EXPECT_EQ(other.get_owner(conn)->name, L"image.exe");
    EXPECT_FALSE(other.get_owner(flow(1, "127.0.0.1", 5000, "192.0.2.1", 443)));
    EXPECT_TRUE(log->contains("0:[Proxy] Undefined transport layer protocol"));
}

}  // namespace
}  // namespace proxy_test
