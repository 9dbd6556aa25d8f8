#pragma once
// The host's TCP and UDP socket tables over NETLINK_SOCK_DIAG, with each socket's
// owning process found through /proc/*/fd, and forced closing of one
// connection with SOCK_DESTROY (which needs CAP_NET_ADMIN).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace corvane {

struct TcpTableRow {
    int family = 0;          // AF_INET or AF_INET6
    std::uint8_t state = 0;  // the kernel's TCP state
    // Network byte order; an IPv4 address fills the first four bytes.
    std::array<std::uint8_t, 16> local_address{};
    std::array<std::uint8_t, 16> remote_address{};
    // Network byte order, as the table stores them.
    std::uint16_t local_port = 0;
    std::uint16_t remote_port = 0;
    std::uint32_t scope_id = 0;  // the interface the socket is bound to, 0 for none
    std::uint32_t owning_pid = 0;
};

// All TCP sockets of one family in every state; false, with the last error
// set, when the table cannot be read. A dual-stack IPv6 socket that talks
// IPv4 (an IPv4-mapped local address, ::ffff:a.b.c.d) is an IPv4 row with
// the plain IPv4 addresses, and is not listed among the IPv6 sockets.
bool read_tcp_table(int family, std::vector<TcpTableRow>* rows);
// The same, each row's owner looked for only among the processes `owners`
// names (a row of any other process has none): a look through a few
// processes' descriptors rather than every process's.
bool read_tcp_table_of(int family, const std::vector<std::uint32_t>& owners, std::vector<TcpTableRow>* rows);
// The same for UDP sockets (state 7, as the kernel keeps them).
bool read_udp_table(int family, std::vector<TcpTableRow>* rows);
// Any protocol the kernel's socket diagnostics know (IPPROTO_TCP, IPPROTO_UDP).
bool read_socket_table(int family, int protocol, std::vector<TcpTableRow>* rows);

// The state the kernel has now for the one TCP socket with these endpoints
// (a socket in TIME_WAIT included; ports and addresses as in a row); empty
// when there is none, or when the table cannot be asked.
std::optional<std::uint8_t> tcp_socket_state(int family, const std::uint8_t* local_address, std::uint16_t local_port,
                                             const std::uint8_t* remote_address, std::uint16_t remote_port,
                                             std::uint32_t scope_id);

// Aborts the connection with these endpoints; its owner sees ECONNABORTED
// and the peer a reset. Returns 0 or the error code.
std::uint32_t destroy_tcp_connection(int family, const std::uint8_t* local_address,
                                     std::uint16_t local_port, const std::uint8_t* remote_address,
                                     std::uint16_t remote_port, std::uint32_t scope_id);

}  // namespace corvane
