// A game that keeps its flows open while the test changes the app: one TCP
// connection or one UDP socket to an echo server, driven by commands on
// standard input, one answer line each on standard output. "udp" connects
// its socket; "udp-unconnected" sends with sendto, so that the one socket
// can also send elsewhere.
//
//   heldgame tcp|udp|udp-unconnected <address> <port>
//   commands: "echo" (100 bytes there and back: "ok <peer>" or "fail <reason>"),
//             "echo <n>" (the same with message n, each message's bytes its own),
//             "echo-once <n>" (udp: message n sent once, never again when
//             its echo does not come: what a game that ticks sees),
//             "send <address> <port>" (udp-unconnected: 100 bytes from the
//             same socket to another address, no answer awaited: "sent"),
//             "port" (the socket's local port),
//             "receive <count>" (udp: reads up to that many datagrams from
//             anywhere, each awaited for 2 s: "got <n>"),
//             "reconnect" (a new socket: "ok" or "fail <reason>"),
//             "reconnect-from <port> <ms>" (tcp: a new socket bound to that
//             local port, as a game that reuses its port, connected within
//             <ms>, tried again while the system still holds the port's
//             last connection to that server: "ok" or "fail <reason>"),
//             "server <address> <port>" (where later reconnects go: "ok"),
//             "hold" (tcp: the socket stays open aside, and the next
//             reconnect opens another beside it: "held"),
//             "swap" (the socket held aside and the current one change
//             places: "ok"),
//             "echo-bytes <n>" (tcp: n bytes there and back, written and
//             read at once: "ok <peer>" or "fail <reason>"),
//             "end <ms>" (tcp: waits up to that long, sending nothing, for
//             the connection's end: "reset", "fin", "data" or "nothing"),
//             "half-close" (tcp: sends its FIN and goes on reading: "ok" or
//             "fail <reason>"), "state" (tcp: the socket's state,
//             "established", "fin-wait-1", "fin-wait-2" or "other"),
//             "upload" (tcp: sends without end from then on, reading the
//             echo back, until the connection fails: "uploading"),
//             "close" (closes the socket: "closed"), "quit".

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

#include "tests/standins/game/socket_address.h"

namespace {

using game_standin::make_address;
using game_standin::text_of;

sockaddr_storage server{};
socklen_t server_size = 0;
bool tcp = true;
bool connected = true;
int fd = -1;
int held = -1;  // the socket kept open aside

// Connects within `ms`.
bool connect_within(int ms) {
    const int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&server), server_size) != 0) {
        if (errno != EINPROGRESS) return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, ms) != 1) {
            errno = ETIMEDOUT;
            return false;
        }
        int error = 0;
        socklen_t size = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        if (error != 0) {
            errno = error;
            return false;
        }
    }
    ::fcntl(fd, F_SETFL, flags);
    return true;
}

// A new socket; with a port, bound to it and connected within `ms`.
std::string open_socket_once(std::uint16_t port, int ms) {
    if (fd >= 0) ::close(fd);
    fd = ::socket(server.ss_family, (tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::string("fail socket: ") + std::strerror(errno);
    if (server.ss_family == AF_INET6) {
        // An IPv4-mapped server address (::ffff:a.b.c.d) makes a dual-stack socket.
        const int off = 0;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    }
    if (tcp) {
        // A port whose last connection lingers in TIME-WAIT, or whose
        // connection is held open aside, can be bound again.
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
    }
    if (port != 0) {
        sockaddr_storage local{};
        local.ss_family = server.ss_family;
        if (local.ss_family == AF_INET) reinterpret_cast<sockaddr_in*>(&local)->sin_port = htons(port);
        else reinterpret_cast<sockaddr_in6*>(&local)->sin6_port = htons(port);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), server_size) != 0) {
            return std::string("fail bind: ") + std::strerror(errno);
        }
        if (!connect_within(ms)) return std::string("fail connect: ") + std::strerror(errno);
        return "ok";
    }
    if (connected && ::connect(fd, reinterpret_cast<const sockaddr*>(&server), server_size) != 0) {
        return std::string("fail connect: ") + std::strerror(errno);
    }
    return "ok";
}

// The same; from a port, tried again while the system refuses the connect
// because the port's last connection to that server still waits for the
// answer to its FIN (EADDRNOTAVAIL), as a game that reconnects at once.
std::string open_socket(std::uint16_t port = 0, int ms = 0) {
    const std::string still_held = std::string("fail connect: ") + std::strerror(EADDRNOTAVAIL);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const std::string opened = open_socket_once(port, ms);
        if (port == 0 || opened != still_held || std::chrono::steady_clock::now() >= until) return opened;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ms = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
    }
}

bool send_to(const std::string& data, const sockaddr_storage& to, socklen_t size) {
    const auto* address = connected ? nullptr : reinterpret_cast<const sockaddr*>(&to);
    return ::sendto(fd, data.data(), data.size(), MSG_NOSIGNAL, address, connected ? 0 : size) ==
           static_cast<ssize_t>(data.size());
}

// Message n: its number, then bytes that follow from it.
std::string message(int n) {
    std::string data = "message " + std::to_string(n) + " ";
    while (data.size() < 100) data += static_cast<char>('a' + (data.size() * 7 + static_cast<std::size_t>(n)) % 26);
    return data;
}

std::string echo(const std::string& data, int tries = 3) {
    if (fd < 0) return "fail closed";
    if (!tcp && tries == 1) {
        // A late echo of an earlier message is not this one's.
        char stale[200];
        while (::recv(fd, stale, sizeof stale, MSG_DONTWAIT) > 0) {
        }
    }
    for (int attempt = 0; attempt < (tcp ? 1 : tries); ++attempt) {
        if (!send_to(data, server, server_size)) return std::string("fail send: ") + std::strerror(errno);
        std::string got;
        sockaddr_storage peer{};
        pollfd p{fd, POLLIN, 0};
        while (got.size() < data.size() && ::poll(&p, 1, 2000) == 1) {
            char buffer[200];
            socklen_t size = sizeof peer;
            const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &size);
            if (n <= 0) return std::string("fail recv: ") + (n == 0 ? "closed" : std::strerror(errno));
            got.append(buffer, static_cast<std::size_t>(n));
        }
        if (got == data) {
            if (connected) {
                socklen_t size = sizeof peer;
                ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size);
            }
            return "ok " + text_of(peer);
        }
        if (tcp) return got.size() < data.size() ? "fail no echo" : "fail echo differs";
    }
    return "fail no echo";
}

// n bytes of a pattern to the server and back, the reading beside the
// writing so that neither side's buffers fill.
std::string echo_bytes(std::size_t n) {
    if (fd < 0 || !tcp) return "fail closed";
    std::string data(n, '\0');
    for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<char>('a' + (i * 31 + i / 251) % 26);
    std::string got;
    std::size_t sent = 0;
    while (got.size() < n) {
        pollfd p{fd, static_cast<short>(POLLIN | (sent < n ? POLLOUT : 0)), 0};
        if (::poll(&p, 1, 5000) != 1) return "fail no echo";
        if ((p.revents & POLLOUT) != 0) {
            const ssize_t k = ::send(fd, data.data() + sent, std::min<std::size_t>(n - sent, 16384), MSG_NOSIGNAL);
            if (k < 0) return std::string("fail send: ") + std::strerror(errno);
            sent += static_cast<std::size_t>(k);
        }
        if ((p.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            char buffer[16384];
            const ssize_t k = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (k == 0) return "fail recv: closed";
            if (k < 0 && errno != EAGAIN) return std::string("fail recv: ") + std::strerror(errno);
            if (k > 0) got.append(buffer, static_cast<std::size_t>(k));
        }
    }
    if (got != data) return "fail echo differs";
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size);
    return "ok " + text_of(peer);
}

std::string send_elsewhere(const std::string& address, int port) {
    if (fd < 0) return "fail closed";
    if (connected) return "fail connected";
    sockaddr_storage to{};
    socklen_t size = 0;
    if (!make_address(address.c_str(), port, to, size) || to.ss_family != server.ss_family) return "fail address";
    if (!send_to(std::string(100, 's'), to, size)) return std::string("fail send: ") + std::strerror(errno);
    return "sent";
}

std::string local_port() {
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return "fail";
    const std::uint16_t port = local.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in*>(&local)->sin_port
                                                          : reinterpret_cast<const sockaddr_in6*>(&local)->sin6_port;
    return std::to_string(ntohs(port));
}

std::string receive(int count) {
    if (fd < 0 || tcp) return "fail";
    int got = 0;
    pollfd p{fd, POLLIN, 0};
    while (got < count && ::poll(&p, 1, 2000) == 1) {
        char buffer[2048];
        if (::recv(fd, buffer, sizeof buffer, 0) < 0) break;
        ++got;
    }
    return "got " + std::to_string(got);
}

// An idle game's view of its connection: what ends it within `ms`.
std::string await_end(int ms) {
    if (fd < 0 || !tcp) return "fail";
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, ms) != 1) return "nothing";
    char buffer[200];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) return "data";
    if (n == 0) return "fin";
    return errno == ECONNRESET ? "reset" : std::string("fail recv: ") + std::strerror(errno);
}

std::string tcp_state() {
    tcp_info info{};
    socklen_t size = sizeof info;
    if (fd < 0 || !tcp || ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return "fail";
    switch (info.tcpi_state) {
        case TCP_ESTABLISHED: return "established";
        case TCP_FIN_WAIT1: return "fin-wait-1";
        case TCP_FIN_WAIT2: return "fin-wait-2";
        default: return "other";
    }
}

// A bulk upload that runs until the connection fails, beside the commands;
// what comes back is read and let go.
void start_upload() {
    const int socket = fd;
    std::thread([socket] {
        const std::string block(65536, 'u');
        while (::send(socket, block.data(), block.size(), MSG_NOSIGNAL) > 0) {
        }
    }).detach();
    std::thread([socket] {
        char buffer[65536];
        while (::recv(socket, buffer, sizeof buffer, 0) > 0) {
        }
    }).detach();
}

// "<address> <port>" from `from` on; port 0 when it is missing.
std::pair<std::string, int> address_and_port(const std::string& line, std::size_t from) {
    const auto space = line.find(' ', from);
    if (space == std::string::npos) return {line.substr(from), 0};
    return {line.substr(from, space - from), std::atoi(line.c_str() + space + 1)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string mode = argv[1];
    tcp = mode == "tcp";
    connected = mode != "udp-unconnected";
    if (!make_address(argv[2], std::atoi(argv[3]), server, server_size)) return 2;
    std::cout << open_socket() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "echo") {
            std::cout << echo(std::string(100, 'e')) << std::endl;
        } else if (line.rfind("echo-once ", 0) == 0) {
            std::cout << echo(message(std::atoi(line.c_str() + 10)), 1) << std::endl;
        } else if (line.rfind("echo ", 0) == 0) {
            std::cout << echo(message(std::atoi(line.c_str() + 5))) << std::endl;
        } else if (line.rfind("send ", 0) == 0) {
            const auto [address, port] = address_and_port(line, 5);
            std::cout << send_elsewhere(address, port) << std::endl;
        } else if (line == "port") {
            std::cout << local_port() << std::endl;
        } else if (line.rfind("receive ", 0) == 0) {
            std::cout << receive(std::atoi(line.c_str() + 8)) << std::endl;
        } else if (line.rfind("end ", 0) == 0) {
            std::cout << await_end(std::atoi(line.c_str() + 4)) << std::endl;
        } else if (line == "reconnect") {
            std::cout << open_socket() << std::endl;
        } else if (line.rfind("reconnect-from ", 0) == 0 && tcp) {
            const char* port = line.c_str() + 15;
            const char* ms = std::strchr(port, ' ');
            std::cout << open_socket(static_cast<std::uint16_t>(std::atoi(port)), ms ? std::atoi(ms + 1) : 1000)
                      << std::endl;
        } else if (line.rfind("server ", 0) == 0) {
            const auto [address, port] = address_and_port(line, 7);
            std::cout << (make_address(address.c_str(), port, server, server_size) ? "ok" : "fail address")
                      << std::endl;
        } else if (line == "hold" && tcp) {
            if (held >= 0) ::close(held);
            held = fd;
            fd = -1;
            std::cout << "held" << std::endl;
        } else if (line == "swap") {
            std::swap(fd, held);
            std::cout << "ok" << std::endl;
        } else if (line.rfind("echo-bytes ", 0) == 0) {
            std::cout << echo_bytes(static_cast<std::size_t>(std::strtoul(line.c_str() + 11, nullptr, 10)))
                      << std::endl;
        } else if (line == "half-close" && tcp) {
            std::cout << (fd >= 0 && ::shutdown(fd, SHUT_WR) == 0 ? std::string("ok")
                                                                   : std::string("fail ") + std::strerror(errno))
                      << std::endl;
        } else if (line == "state") {
            std::cout << tcp_state() << std::endl;
        } else if (line == "upload" && tcp && fd >= 0) {
            start_upload();
            std::cout << "uploading" << std::endl;
        } else if (line == "close") {
            ::close(fd);
            fd = -1;
            std::cout << "closed" << std::endl;
        } else if (line == "quit") {
            break;
        }
    }
    return 0;
}
