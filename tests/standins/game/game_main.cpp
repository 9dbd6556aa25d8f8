// The game stand-in of the diversion tests: opens flows to an echo server,
// checks the echoes and prints one line per flow. Its executable name is the
// test app's file name, so the diversion takes its flows for the game's.
//
//   gamestandin tcp <address> <port> <bytes>
//   gamestandin udp <address> <port> <bytes> [<datagrams> [<tries per datagram>]]
//   gamestandin resolve <dns-server> <name>
//
// Prints "ok <peer> <bytes>" (the address the socket saw as its peer) or
// "fail <reason>"; exits 0 on success.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/standins/game/socket_address.h"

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

std::vector<char> pattern(std::size_t size, unsigned seed) {
    std::vector<char> data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 131 + seed) & 0xFF);
    return data;
}

int run_tcp(const sockaddr_storage& server, socklen_t size, std::size_t bytes) {
    const int fd = ::socket(server.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&server), size) != 0) {
        return fail(std::string("connect: ") + std::strerror(errno));
    }
    const auto data = pattern(bytes, 7);
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return fail(std::string("send: ") + std::strerror(errno));
        sent += static_cast<std::size_t>(n);
    }
    std::vector<char> echo(bytes);
    std::size_t got = 0;
    while (got < bytes) {
        if (!wait_readable(fd, 15000)) return fail("echo timed out after " + std::to_string(got));
        const ssize_t n = ::recv(fd, echo.data() + got, bytes - got, 0);
        if (n <= 0) return fail("echo ended after " + std::to_string(got));
        got += static_cast<std::size_t>(n);
    }
    if (echo != data) return fail("echo differs");
    sockaddr_storage peer{};
    socklen_t peer_size = sizeof peer;
    ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peer_size);
    ::close(fd);
    std::printf("ok %s %zu\n", text_of(peer).c_str(), got);
    return 0;
}

int run_udp(const sockaddr_storage& server, socklen_t size, std::size_t bytes, int count, int tries) {
    const int fd = ::socket(server.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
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
    if (mode == "tcp") return run_tcp(server, size, bytes);
    if (mode == "udp") {
        return run_udp(server, size, bytes, argc > 5 ? std::atoi(argv[5]) : 1, argc > 6 ? std::atoi(argv[6]) : 5);
    }
    return fail("unknown mode");
}
