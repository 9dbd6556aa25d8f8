#pragma once
// Destination servers for tunnelled flows: a TCP echo server (echoes bytes,
// answers a FIN with a FIN once everything is echoed, can reset its
// connections on demand, and can end each connection first once it has
// echoed a given number of bytes) and a UDP echo server (echoes each
// datagram).
//
// Thread: the io_context they are made on; EchoStandin runs a pair per
// address family on its own thread and may be called from any thread.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tests/standins/relay/standin_thread.h"

namespace relay_standin {

struct EchoStats {
    std::uint64_t tcp_accepted = 0;
    std::uint64_t tcp_bytes = 0;
    std::uint64_t tcp_fins = 0;     // connections whose peer sent FIN
    std::uint64_t tcp_resets = 0;   // connections the peer reset
    std::uint64_t udp_datagrams = 0;
    std::uint64_t udp_bytes = 0;
    std::size_t tcp_open = 0;
    // The remote port of each TCP connection accepted, in order: a tunnelled
    // flow comes from its relay's port, a direct one from its game's.
    std::vector<std::uint16_t> tcp_peer_ports;
    // The remote port of each UDP sender, once, in the order they came.
    std::vector<std::uint16_t> udp_peer_ports;
};

class TcpEchoServer {
public:
    TcpEchoServer(boost::asio::io_context& io, const boost::asio::ip::address& address,
                  std::uint16_t port = 0);
    ~TcpEchoServer();

    std::uint16_t port() const noexcept { return port_; }
    // Each connection accepted from now on sends its FIN once it has echoed
    // `bytes` (0: never first), and reads on to the peer's end.
    void end_after(std::uint64_t bytes) noexcept { end_after_ = bytes; }
    // Closes every connection with a reset.
    void reset_connections();
    void close();
    void add_stats(EchoStats& stats) const;

private:
    class Connection;
    void accept();

    boost::asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    std::map<Connection*, std::shared_ptr<Connection>> connections_;
    std::shared_ptr<EchoStats> stats_ = std::make_shared<EchoStats>();
    std::uint64_t end_after_ = 0;
    bool closed_ = false;
};

class UdpEchoServer {
public:
    UdpEchoServer(boost::asio::io_context& io, const boost::asio::ip::address& address,
                  std::uint16_t port = 0);
    ~UdpEchoServer();

    std::uint16_t port() const noexcept { return port_; }
    void close();
    void add_stats(EchoStats& stats) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::uint16_t port_ = 0;
};

// TCP and UDP echo servers on 127.0.0.1 and ::1, on a thread of their own.
class EchoStandin {
public:
    EchoStandin();
    ~EchoStandin();

    std::uint16_t tcp_port(int family = 4) const noexcept { return family == 4 ? tcp4_ : tcp6_; }
    std::uint16_t udp_port(int family = 4) const noexcept { return family == 4 ? udp4_ : udp6_; }

    void reset_tcp_connections();
    EchoStats stats();

private:
    StandinThread thread_;
    std::unique_ptr<TcpEchoServer> tcp_v4_, tcp_v6_;
    std::unique_ptr<UdpEchoServer> udp_v4_, udp_v6_;
    std::uint16_t tcp4_ = 0, tcp6_ = 0, udp4_ = 0, udp6_ = 0;
};

}  // namespace relay_standin
