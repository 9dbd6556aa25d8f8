// The socket tables of the kernel: a dual-stack IPv6 socket that talks IPv4
// is listed as the IPv4 socket its flow shows, once; IPv6 sockets stay IPv6.
#include "client/platform/net/tcp_table.h"
#include "loopback_pair.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace corvane;

namespace {

std::vector<TcpTableRow> own_rows(int family, int protocol, std::uint16_t local_port) {
    std::vector<TcpTableRow> rows;
    EXPECT_TRUE(read_socket_table(family, protocol, &rows));
    std::vector<TcpTableRow> own;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(own), [&](const TcpTableRow& row) {
        return row.owning_pid == static_cast<std::uint32_t>(::getpid()) && ntohs(row.local_port) == local_port;
    });
    return own;
}

std::array<std::uint8_t, 16> v4_bytes(const char* text) {
    std::array<std::uint8_t, 16> bytes{};
    ::inet_pton(AF_INET, text, bytes.data());
    return bytes;
}

std::uint16_t local_port_of(int fd) {
    sockaddr_in6 address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin6_port);
}

// An IPv4 UDP socket bound to a port of its own on 127.0.0.1.
int loopback_udp() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

// An IPv4 TCP socket listening on a port of its own on 127.0.0.1.
int loopback_listener() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 1);
    return fd;
}

// An IPv6 UDP socket that also talks IPv4, bound to :: or connected to `peer`.
int dual_stack_udp(const char* peer, std::uint16_t port) {
    const int fd = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int off = 0;
    ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    if (peer == nullptr) {
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    } else {
        address.sin6_port = htons(port);
        ::inet_pton(AF_INET6, peer, &address.sin6_addr);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    return fd;
}

TEST(TcpTable, ADualStackTcpConnectionIsAnIpv4RowAndIpv6OnesStayIpv6) {
    LoopbackPair dual(AF_INET, true);
    ASSERT_TRUE(dual.ok());
    const auto v4 = own_rows(AF_INET, IPPROTO_TCP, dual.client_port());
    ASSERT_EQ(v4.size(), 1u);
    EXPECT_EQ(v4[0].family, AF_INET);
    EXPECT_EQ(v4[0].state, TCP_ESTABLISHED);
    EXPECT_EQ(v4[0].local_address, v4_bytes("127.0.0.1"));
    EXPECT_EQ(v4[0].remote_address, v4_bytes("127.0.0.1"));
    EXPECT_EQ(ntohs(v4[0].remote_port), dual.server_port());
    EXPECT_TRUE(own_rows(AF_INET6, IPPROTO_TCP, dual.client_port()).empty()) << "listed once";

    LoopbackPair v6(AF_INET6);
    if (!v6.ok()) GTEST_SKIP() << "no IPv6 loopback";
    const auto rows = own_rows(AF_INET6, IPPROTO_TCP, v6.client_port());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].family, AF_INET6);
    EXPECT_EQ(rows[0].local_address[15], 1);  // ::1
    EXPECT_TRUE(own_rows(AF_INET, IPPROTO_TCP, v6.client_port()).empty());
}

// A dual-stack UDP socket bound to :: has no IPv4 address of its own: it
// stays an IPv6 row; one connected to an IPv4 peer is an IPv4 row.
TEST(TcpTable, DualStackUdpSocketsAreIpv4RowsOnceTheyHaveAnIpv4Address) {
    const int connected = dual_stack_udp("::ffff:127.0.0.1", 9);
    const int unbound = dual_stack_udp(nullptr, 0);
    const auto connected_port = local_port_of(connected);
    const auto unbound_port = local_port_of(unbound);

    const auto v4 = own_rows(AF_INET, IPPROTO_UDP, connected_port);
    ASSERT_EQ(v4.size(), 1u);
    EXPECT_EQ(v4[0].family, AF_INET);
    EXPECT_EQ(v4[0].local_address, v4_bytes("127.0.0.1"));
    EXPECT_EQ(v4[0].remote_address, v4_bytes("127.0.0.1"));
    EXPECT_EQ(ntohs(v4[0].remote_port), 9);
    EXPECT_TRUE(own_rows(AF_INET6, IPPROTO_UDP, connected_port).empty());

    const auto v6 = own_rows(AF_INET6, IPPROTO_UDP, unbound_port);
    ASSERT_EQ(v6.size(), 1u);
    EXPECT_EQ(v6[0].family, AF_INET6);
    EXPECT_EQ(v6[0].local_address, (std::array<std::uint8_t, 16>{}));
    EXPECT_TRUE(own_rows(AF_INET, IPPROTO_UDP, unbound_port).empty());
    ::close(connected);
    ::close(unbound);
}

}  // namespace

// Each row names the process that holds its socket, in one read of the
// table: a socket of a child process and one of this process, side by side.
// Read with the owners looked for among some processes only, a row held by
// any other has none.
TEST(TcpTable, EachRowNamesTheProcessThatHoldsItsSocket) {
    int port_pipe[2];
    int go_pipe[2];
    ASSERT_EQ(::pipe(port_pipe), 0);
    ASSERT_EQ(::pipe(go_pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::uint16_t ports[] = {local_port_of(loopback_udp()), local_port_of(loopback_listener())};
        (void)!::write(port_pipe[1], ports, sizeof ports);
        char go = 0;
        (void)!::read(go_pipe[0], &go, 1);
        ::_exit(0);
    }
    std::uint16_t child_ports[2] = {};
    ASSERT_EQ(::read(port_pipe[0], child_ports, sizeof child_ports), static_cast<ssize_t>(sizeof child_ports));
    const int own = loopback_udp();
    const int own_listener = loopback_listener();
    const std::uint16_t own_port = local_port_of(own);
    const std::uint16_t own_listener_port = local_port_of(own_listener);
    const auto this_process = static_cast<std::uint32_t>(::getpid());
    const auto child_process = static_cast<std::uint32_t>(child);

    std::vector<TcpTableRow> rows;
    const auto owner_of = [&](std::uint16_t port) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const TcpTableRow& r) { return ntohs(r.local_port) == port; });
        return row == rows.end() ? std::uint32_t{0} : row->owning_pid;
    };
    EXPECT_TRUE(read_udp_table(AF_INET, &rows));
    EXPECT_EQ(owner_of(child_ports[0]), child_process);
    EXPECT_EQ(owner_of(own_port), this_process);

    EXPECT_TRUE(read_tcp_table(AF_INET, &rows));
    EXPECT_EQ(owner_of(child_ports[1]), child_process);
    EXPECT_EQ(owner_of(own_listener_port), this_process);
    EXPECT_TRUE(read_tcp_table_of(AF_INET, {child_process}, &rows));
    EXPECT_EQ(owner_of(child_ports[1]), child_process);
    EXPECT_EQ(owner_of(own_listener_port), 0u);
    EXPECT_TRUE(read_tcp_table_of(AF_INET, {this_process}, &rows));
    EXPECT_EQ(owner_of(child_ports[1]), 0u);
    EXPECT_EQ(owner_of(own_listener_port), this_process);

    (void)!::write(go_pipe[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(own);
    ::close(own_listener);
    for (const int fd : {port_pipe[0], port_pipe[1], go_pipe[0], go_pipe[1]}) {
        ::close(fd);
    }
}
