// The game stand-in of the diversion tests: opens flows to an echo server,
// checks the echoes and prints one line per flow. Its executable name is the
// test app's file name, so the diversion takes its flows for the game's.
//
//   gamestandin tcp <address> <port> <bytes> [<window> [<read rate> [<deadline>]]]
//   gamestandin udp <address> <port> <bytes> [<datagrams> [<tries per datagram>]]
//   gamestandin resolve <dns-server> <name>
//
// TCP sends its bytes while it reads the echo (with a window, never more
// than that many bytes sent and not yet echoed), ends its sending side once
// all is sent, and reads on to the server's end of stream: every byte must
// come back, then a clean end. With a read rate (bytes a millisecond, and
// as small a window) it is a slow reader whose socket is often full. With
// a deadline (milliseconds) it gives up on a transfer not done by then.
// An IPv4-mapped IPv6 address (::ffff:a.b.c.d) opens a dual-stack IPv6
// socket that talks IPv4.
//
// Prints "ok <peer> <bytes>" (the address the socket saw as its peer) or
// "fail <reason>"; exits 0 on success.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/standins/game/socket_address.h"
#include "tests/time_scale.h"

namespace {

using game_standin::make_address;
using game_standin::text_of;

int fail(const std::string& reason) {
    std::printf("fail %s\n", reason.c_str());
    return 1;
}

bool wait_readable(int fd, int ms) {
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, ms) > 0;
}

// Bytes that never repeat with a period: a stream whose pieces were swapped
// or cut out differs from it wherever that happened.
std::vector<char> pattern(std::size_t size, unsigned seed) {
    std::vector<char> data(size);
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (i % 8 == 0) {
            // splitmix64 of the word's place in the stream
            word = (i / 8 + 1) * 0x9E3779B97F4A7C15ULL + seed;
            word = (word ^ (word >> 30)) * 0xBF58476D1CE4E5B9ULL;
            word = (word ^ (word >> 27)) * 0x94D049BB133111EBULL;
            word ^= word >> 31;
        }
        data[i] = static_cast<char>(word >> (8 * (i % 8)));
    }
    return data;
}

// A socket of the server's family; an IPv6 one also talks IPv4.
int open_socket(const sockaddr_storage& server, int type) {
    const int fd = ::socket(server.ss_family, type | SOCK_CLOEXEC, 0);
    if (fd >= 0 && server.ss_family == AF_INET6) {
        const int off = 0;
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
    }
    return fd;
}

int run_tcp(const sockaddr_storage& server, socklen_t size, std::size_t bytes, std::size_t window,
            std::size_t read_rate, long deadline_ms) {
    // Longer than a dead tunnel takes to be noticed, as much longer as an
    // emulated machine is slower.
    const int kStallMs = static_cast<int>(20000 * corvane_tests::time_scale());
    // Linux sends no segment below half the largest window it was offered
    // until its persist timer fires. A buffer of a segment or two offers
    // windows about that size, and one just below leaves the echo to the
    // timer, a few hundred bytes every 200 ms: a stall of the socket's own,
    // not the slow reader's. So the buffer is larger, and the window clamp
    // keeps the window small.
    constexpr std::size_t kLeastReceiveBuffer = 16384;
    const int fd = open_socket(server, SOCK_STREAM);
    if (fd >= 0 && read_rate > 0) {
        // Else the kernel's buffers hide the slow reader for megabytes.
        const int window = static_cast<int>(read_rate);
        const int buffer = static_cast<int>(std::max(read_rate, kLeastReceiveBuffer));
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        ::setsockopt(fd, IPPROTO_TCP, TCP_WINDOW_CLAMP, &window, sizeof window);
    }
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&server), size) != 0) {
        return fail(std::string("connect: ") + std::strerror(errno));
    }
    // Asked now: a socket past its end has no peer any more.
    sockaddr_storage peer{};
    socklen_t peer_size = sizeof peer;
    ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_size);
    const auto data = pattern(bytes, 7);
    std::vector<char> echo(bytes);
    std::size_t sent = 0, got = 0;
    bool shut = false;
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        if (deadline_ms > 0 && elapsed >= std::chrono::milliseconds(deadline_ms)) {
            return fail("unfinished after " + std::to_string(deadline_ms) + " ms: " + std::to_string(sent) +
                        " bytes sent, " + std::to_string(got) + " echoed");
        }
        if (sent == bytes && !shut) {
            ::shutdown(fd, SHUT_WR);
            shut = true;
        }
        const std::size_t room = window == 0 ? bytes - sent : std::min(bytes - sent, window - (sent - got));
        // The echo read so far may not run ahead of the rate; the end of
        // stream is always read.
        std::size_t allowed = bytes;
        if (read_rate > 0) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
            allowed = std::min(bytes, read_rate * (static_cast<std::size_t>(ms.count()) + 1));
        }
        const bool reading = got == bytes || got < allowed;
        pollfd entry{fd, static_cast<short>((reading ? POLLIN : 0) | (room > 0 ? POLLOUT : 0)), 0};
        long wait = reading ? kStallMs : 1;
        if (deadline_ms > 0) {
            // Woken at the deadline, which the loop's start then reports.
            const long left = deadline_ms - std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
            wait = std::clamp(left, 1L, wait);
        }
        const int ready = ::poll(&entry, 1, static_cast<int>(wait));
        if (ready < 0 && errno != EINTR) return fail(std::string("poll: ") + std::strerror(errno));
        if (ready == 0 && (!reading || wait < kStallMs)) continue;
        if (ready == 0) {
            return fail((got < bytes ? "echo timed out after " : "no end of stream after ") + std::to_string(got));
        }
        if (reading && (entry.revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
            char scratch[1];
            char* into = got < bytes ? echo.data() + got : scratch;
            const ssize_t n = ::recv(fd, into, got < bytes ? allowed - got : sizeof scratch, MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                return fail(std::string("recv: ") + std::strerror(errno) + " after " + std::to_string(got));
            }
            if (n == 0) {
                if (got < bytes) return fail("echo ended after " + std::to_string(got));
                if (shut) break;  // the clean end
            }
            if (n > 0) {
                if (got == bytes) return fail("more bytes than were sent");
                got += static_cast<std::size_t>(n);
            }
        }
        if ((entry.revents & POLLOUT) != 0 && room > 0) {
            const ssize_t n = ::send(fd, data.data() + sent, room, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                return fail(std::string("send: ") + std::strerror(errno) + " after " + std::to_string(got));
            }
            if (n > 0) sent += static_cast<std::size_t>(n);
        }
    }
    if (const auto differs = std::mismatch(echo.begin(), echo.end(), data.begin()).first; differs != echo.end()) {
        return fail("echo differs from byte " + std::to_string(differs - echo.begin()));
    }
    ::close(fd);
    std::printf("ok %s %zu\n", text_of(peer).c_str(), got);
    return 0;
}

int run_udp(const sockaddr_storage& server, socklen_t size, std::size_t bytes, int count, int tries) {
    const int fd = open_socket(server, SOCK_DGRAM);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&server), size) != 0) {
        return fail(std::string("connect: ") + std::strerror(errno));
    }
    std::size_t total = 0;
    sockaddr_storage peer{};
    for (int i = 0; i < count; ++i) {
        const auto data = pattern(bytes, static_cast<unsigned>(i));
        std::vector<char> echo(bytes + 1);
        bool answered = false;
        for (int attempt = 0; attempt < tries && !answered; ++attempt) {
            if (::send(fd, data.data(), data.size(), 0) != static_cast<ssize_t>(data.size())) {
                return fail(std::string("send: ") + std::strerror(errno));
            }
            while (wait_readable(fd, 2000)) {
                socklen_t peer_size = sizeof peer;
                const ssize_t n = ::recvfrom(fd, echo.data(), echo.size(), 0, reinterpret_cast<sockaddr*>(&peer), &peer_size);
                if (n == static_cast<ssize_t>(bytes) && std::memcmp(echo.data(), data.data(), bytes) == 0) {
                    answered = true;
                    break;
                }
            }
        }
        if (!answered) return fail("no echo of datagram " + std::to_string(i));
        total += bytes;
    }
    ::close(fd);
    std::printf("ok %s %zu\n", text_of(peer).c_str(), total);
    return 0;
}

// One A query; prints the first answer's address.
int run_resolve(const sockaddr_storage& server, socklen_t size, const std::string& name) {
    std::vector<unsigned char> query = {0x12, 0x34, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto dot = name.find('.', start);
        const auto end = dot == std::string::npos ? name.size() : dot;
        query.push_back(static_cast<unsigned char>(end - start));
        query.insert(query.end(), name.begin() + static_cast<long>(start), name.begin() + static_cast<long>(end));
        start = end + 1;
    }
    query.insert(query.end(), {0, 0, 1, 0, 1});
    const int fd = ::socket(server.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::sendto(fd, query.data(), query.size(), 0, reinterpret_cast<const sockaddr*>(&server), size) < 0) {
        return fail("send");
    }
    if (!wait_readable(fd, 5000)) return fail("no answer");
    unsigned char answer[1500];
    const ssize_t n = ::recv(fd, answer, sizeof answer, 0);
    // The answer's last four bytes are the first A record's address when it has one record.
    if (n < static_cast<ssize_t>(query.size()) + 16 || answer[7] == 0) return fail("no address");
    char text[INET_ADDRSTRLEN];
    ::inet_ntop(AF_INET, answer + n - 4, text, sizeof text);
    std::printf("ok %s\n", text);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return fail("usage: tcp|udp|resolve <address> <port|name> [bytes] [count]");
    const std::string mode = argv[1];
    sockaddr_storage server{};
    socklen_t size = 0;
    if (mode == "resolve") {
        if (!make_address(argv[2], 53, server, size)) return fail("bad address");
        return run_resolve(server, size, argv[3]);
    }
    if (argc < 5 || !make_address(argv[2], std::atoi(argv[3]), server, size)) return fail("bad arguments");
    const std::size_t bytes = static_cast<std::size_t>(std::strtoul(argv[4], nullptr, 10));
    if (mode == "tcp") {
        return run_tcp(server, size, bytes, argc > 5 ? static_cast<std::size_t>(std::strtoul(argv[5], nullptr, 10)) : 0,
                       argc > 6 ? static_cast<std::size_t>(std::strtoul(argv[6], nullptr, 10)) : 0,
                       argc > 7 ? std::strtol(argv[7], nullptr, 10) : 0);
    }
    if (mode == "udp") {
        return run_udp(server, size, bytes, argc > 5 ? std::atoi(argv[5]) : 1, argc > 6 ? std::atoi(argv[6]) : 5);
    }
    return fail("unknown mode");
}
