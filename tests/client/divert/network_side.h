#pragma once
// The far side of the diversion's namespace tests, made inside the network
// namespace before any thread: TCP and UDP echo servers on 192.168.77.2 and
// 3fff:77::2, a TCP echo server on 192.168.77.2 that ends each connection
// first once it has echoed kEndsFirstAfter bytes, the servers behind the
// test app's rules "drop" (UDP 7009, TCP 7029) and "pass" (TCP 7019), and
// the DNS stand-in on 192.168.77.2:53, which answers a.example and
// b.example with 192.168.77.9 and the CDN case's names; where the namespace
// has 192.168.77.6 as well, a second TCP echo server there
// (make_second_tcp_server). One thread serves the echo servers; the DNS
// stand-in has its own.

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>

#include <cstdint>
#include <future>
#include <memory>
#include <thread>

#include "tests/client/divert/cdn_netns.h"
#include "tests/standins/dns/dns_server.h"
#include "tests/standins/relay/echo_servers.h"

namespace corvane::divert_test {

// The test network's addresses and loopback: where the relay stand-in's
// final-server side may connect.
inline bool in_test_ranges(const boost::asio::ip::address& a) {
    if (a.is_loopback()) return true;
    if (a.is_v4()) return (a.to_v4().to_uint() & 0xFFFFFF00u) == 0xC0A84D00u;  // 192.168.77.0/24
    const auto b = a.to_v6().to_bytes();
    return b[0] == 0x3F && b[1] == 0xFF && b[2] == 0x00 && b[3] == 0x77;  // 3fff:77::/32
}

// A second carried server's address, on the network namespace's side.
inline constexpr const char* kSecondServerAddress = "192.168.77.6";

// What tcp4_ends_first echoes of a connection before it sends its FIN.
inline constexpr std::uint64_t kEndsFirstAfter = 16384;

struct NetworkSide {
    NetworkSide() = default;
    ~NetworkSide() { stop_servers(); }
    NetworkSide(const NetworkSide&) = delete;
    NetworkSide& operator=(const NetworkSide&) = delete;

    boost::asio::io_context echo_io;
    std::unique_ptr<relay_standin::TcpEchoServer> tcp4, tcp6, tcp_passed, tcp_dropped, tcp4_second, tcp4_ends_first;
    std::unique_ptr<relay_standin::UdpEchoServer> udp4, udp6, udp_dropped;
    std::unique_ptr<dns_standin::DnsServer> dns;
    std::thread echo_thread;

    // In the network namespace: the servers' sockets belong to it.
    void make_servers() {
        const auto v4 = boost::asio::ip::make_address("192.168.77.2");
        const auto v6 = boost::asio::ip::make_address("3fff:77::2");
        tcp4 = std::make_unique<relay_standin::TcpEchoServer>(echo_io, v4);
        tcp6 = std::make_unique<relay_standin::TcpEchoServer>(echo_io, v6);
        tcp4_ends_first = std::make_unique<relay_standin::TcpEchoServer>(echo_io, v4);
        tcp4_ends_first->end_after(kEndsFirstAfter);
        udp4 = std::make_unique<relay_standin::UdpEchoServer>(echo_io, v4);
        udp6 = std::make_unique<relay_standin::UdpEchoServer>(echo_io, v6);
        udp_dropped = std::make_unique<relay_standin::UdpEchoServer>(echo_io, v4, 7009);
        tcp_passed = std::make_unique<relay_standin::TcpEchoServer>(echo_io, v4, 7019);
        tcp_dropped = std::make_unique<relay_standin::TcpEchoServer>(echo_io, v4, 7029);
        dns = std::make_unique<dns_standin::DnsServer>("192.168.77.2", 53);
        dns_standin::Entry entry;
        entry.answers = {dns_standin::a("", "192.168.77.9")};
        dns->set("a.example", dns_standin::kA, entry);
        dns->set("b.example", dns_standin::kA, entry);
        add_cdn_names(*dns);
    }

    // In the network namespace, which has kSecondServerAddress.
    void make_second_tcp_server() {
        tcp4_second = std::make_unique<relay_standin::TcpEchoServer>(
            echo_io, boost::asio::ip::make_address(kSecondServerAddress));
    }

    // A server's counts, read on the servers' thread.
    template <typename Server>
    relay_standin::EchoStats stats_of(const Server& server) {
        std::promise<relay_standin::EchoStats> read;
        boost::asio::post(echo_io, [&] {
            relay_standin::EchoStats stats;
            server.add_stats(stats);
            read.set_value(stats);
        });
        return read.get_future().get();
    }

    // Resets every connection of a TCP echo server, on the servers' thread.
    void reset_connections_of(relay_standin::TcpEchoServer& server) {
        std::promise<void> done;
        boost::asio::post(echo_io, [&] {
            server.reset_connections();
            done.set_value();
        });
        done.get_future().wait();
    }

    void start_servers() {
        echo_thread = std::thread([this] { echo_io.run(); });
    }

    void stop_servers() {
        echo_io.stop();
        if (echo_thread.joinable()) echo_thread.join();
        tcp4.reset();
        tcp6.reset();
        udp4.reset();
        udp6.reset();
        udp_dropped.reset();
        tcp_passed.reset();
        tcp_dropped.reset();
        tcp4_second.reset();
        tcp4_ends_first.reset();
        dns.reset();
    }
};

}  // namespace corvane::divert_test
