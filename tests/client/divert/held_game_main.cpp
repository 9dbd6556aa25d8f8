// A game that keeps its flows open while the test changes the app: one TCP
// connection or one connected UDP socket to an echo server, driven by
// commands on standard input, one answer line each on standard output.
//
//   heldgame tcp|udp <address> <port>
//   commands: "echo" (100 bytes there and back: "ok <peer>" or "fail <reason>"),
//             "reconnect" (a new socket: "ok" or "fail <reason>"),
//             "close" (closes the socket: "closed"), "quit".

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

sockaddr_storage server{};
socklen_t server_size = 0;
bool tcp = true;
int fd = -1;

std::string text_of(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(a).sin_addr, text, sizeof text);
    } else {
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(a).sin6_addr, text, sizeof text);
    }
    return text;
}

std::string open_socket() {
    if (fd >= 0) ::close(fd);
    fd = ::socket(server.ss_family, (tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&server), server_size) != 0) {
        return std::string("fail connect: ") + std::strerror(errno);
    }
    return "ok";
}

std::string echo() {
    if (fd < 0) return "fail closed";
    const std::string data(100, 'e');
    for (int attempt = 0; attempt < (tcp ? 1 : 3); ++attempt) {
        if (::send(fd, data.data(), data.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(data.size())) {
            return std::string("fail send: ") + std::strerror(errno);
        }
        std::string got;
        pollfd p{fd, POLLIN, 0};
        while (got.size() < data.size() && ::poll(&p, 1, 2000) == 1) {
            char buffer[200];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return std::string("fail recv: ") + (n == 0 ? "closed" : std::strerror(errno));
            got.append(buffer, static_cast<std::size_t>(n));
        }
        if (got == data) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size);
            return "ok " + text_of(peer);
        }
        if (tcp) break;
    }
    return "fail no echo";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    tcp = std::string(argv[1]) == "tcp";
    auto* v4 = reinterpret_cast<sockaddr_in*>(&server);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&server);
    const auto port = htons(static_cast<std::uint16_t>(std::atoi(argv[3])));
    if (::inet_pton(AF_INET, argv[2], &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = port;
        server_size = sizeof(sockaddr_in);
    } else if (::inet_pton(AF_INET6, argv[2], &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = port;
        server_size = sizeof(sockaddr_in6);
    } else {
        return 2;
    }
    std::cout << open_socket() << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "echo") {
            std::cout << echo() << std::endl;
        } else if (line == "reconnect") {
            std::cout << open_socket() << std::endl;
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
