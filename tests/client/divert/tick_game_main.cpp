// A game that plays on while the test changes the machine under it: TCP
// connections and UDP sockets to the echo servers, each sending a 100-byte
// message every 10 to 20 ms and reading its echo, as a game's ticks go.
// Each flow's bytes are checked as they come back: a TCP stream must be
// its own bytes in order, a UDP echo one of its own datagrams.
//
//   tickgame <address> <tcp port> <udp port> <tcp flows> <udp flows>
//   prints "ok" once every flow is connected, or "fail <reason>";
//   commands: "stop" (stops sending, waits up to 5 s for what is still on
//             its way back, and reports: one line per flow, "tcp|udp <local
//             port> sent <bytes> echoed <bytes> gap <ms> <state>", where gap
//             is the longest wait between two echoes and state "open",
//             "reset", "fin", "corrupt" or "error <text>"; then "end"),
//             "quit".

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "tests/standins/game/socket_address.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kMessage = 100;

struct Flow {
    bool tcp = true;
    int fd = -1;
    std::uint16_t port = 0;
    std::uint64_t sent = 0, echoed = 0;  // bytes
    std::uint32_t next_message = 0;
    Clock::time_point next_send;
    std::optional<Clock::time_point> last_echo;
    Clock::duration gap{};
    std::string state = "open";
};

// Byte `at` of a TCP flow's stream: its message's number, so that a byte
// lost, doubled or out of place shows.
unsigned char stream_byte(std::uint64_t at) { return static_cast<unsigned char>((at / kMessage) * 7 + 1); }

bool connect_flow(Flow& flow, const sockaddr_storage& to, socklen_t size, std::string& why) {
    flow.fd = ::socket(to.ss_family, (flow.tcp ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC, 0);
    if (flow.fd < 0 || ::connect(flow.fd, reinterpret_cast<const sockaddr*>(&to), size) != 0) {
        why = std::string(flow.tcp ? "tcp" : "udp") + " connect: " + std::strerror(errno);
        return false;
    }
    sockaddr_storage local{};
    socklen_t local_size = sizeof local;
    ::getsockname(flow.fd, reinterpret_cast<sockaddr*>(&local), &local_size);
    flow.port = ntohs(local.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&local)->sin_port
                                                 : reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
    ::fcntl(flow.fd, F_SETFL, ::fcntl(flow.fd, F_GETFL) | O_NONBLOCK);
    return true;
}

void send_tick(Flow& flow) {
    unsigned char message[kMessage];
    if (flow.tcp) {
        for (std::size_t i = 0; i < kMessage; ++i) message[i] = stream_byte(flow.sent + i);
    } else {
        std::memset(message, 0, sizeof message);
        std::memcpy(message, &flow.next_message, sizeof flow.next_message);
    }
    const ssize_t n = ::send(flow.fd, message, sizeof message, MSG_NOSIGNAL);
    if (n == static_cast<ssize_t>(sizeof message)) {
        flow.sent += kMessage;
        ++flow.next_message;
    } else if (flow.tcp && n >= 0) {
        flow.state = "error short write";  // 100 bytes never fill a socket's buffer
    } else if (n < 0 && errno != EAGAIN) {
        flow.state = errno == ECONNRESET ? "reset" : std::string("error ") + std::strerror(errno);
    }
}

void read_echoes(Flow& flow) {
    unsigned char buffer[4096];
    for (;;) {
        const ssize_t n = ::recv(flow.fd, buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            flow.state = errno == ECONNRESET ? "reset" : std::string("error ") + std::strerror(errno);
            return;
        }
        if (n == 0 && flow.tcp) {
            flow.state = "fin";
            return;
        }
        const auto now = Clock::now();
        if (flow.last_echo) flow.gap = std::max(flow.gap, now - *flow.last_echo);
        flow.last_echo = now;
        if (flow.tcp) {
            for (ssize_t i = 0; i < n; ++i) {
                if (buffer[i] != stream_byte(flow.echoed + static_cast<std::uint64_t>(i))) flow.state = "corrupt";
            }
            flow.echoed += static_cast<std::uint64_t>(n);
        } else {
            std::uint32_t number = 0;
            std::memcpy(&number, buffer, sizeof number);
            if (n != static_cast<ssize_t>(kMessage) || number >= flow.next_message) flow.state = "corrupt";
            flow.echoed += static_cast<std::uint64_t>(n);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: tickgame <address> <tcp port> <udp port> <tcp flows> <udp flows>\n");
        return 2;
    }
    sockaddr_storage tcp_server{}, udp_server{};
    socklen_t tcp_size = 0, udp_size = 0;
    if (!game_standin::make_address(argv[1], std::atoi(argv[2]), tcp_server, tcp_size) ||
        !game_standin::make_address(argv[1], std::atoi(argv[3]), udp_server, udp_size)) {
        std::printf("fail bad address\n");
        return 1;
    }
    std::vector<Flow> flows(static_cast<std::size_t>(std::atoi(argv[4]) + std::atoi(argv[5])));
    for (std::size_t i = 0; i < flows.size(); ++i) flows[i].tcp = i < static_cast<std::size_t>(std::atoi(argv[4]));
    std::string why;
    for (auto& flow : flows) {
        if (!connect_flow(flow, flow.tcp ? tcp_server : udp_server, flow.tcp ? tcp_size : udp_size, why)) {
            std::printf("fail %s\n", why.c_str());
            std::fflush(stdout);
            return 1;
        }
    }
    std::printf("ok\n");
    std::fflush(stdout);

    // Once sending stops, the thread waits up to 5 s for what is still on
    // its way back, then ends.
    std::atomic<bool> sending{true}, running{true};
    std::thread ticks([&] {
        std::optional<Clock::time_point> stopped;
        std::minstd_rand random(static_cast<unsigned>(::getpid()));
        const auto interval = [&] { return std::chrono::milliseconds(10 + static_cast<int>(random() % 11)); };
        const auto start = Clock::now();
        for (auto& flow : flows) flow.next_send = start + interval();
        std::vector<pollfd> fds(flows.size());
        while (running) {
            const auto now = Clock::now();
            if (!sending) {
                if (!stopped) stopped = now;
                const bool back = std::all_of(flows.begin(), flows.end(), [](const Flow& f) {
                    return f.echoed >= f.sent || f.state != "open";
                });
                if (back || now - *stopped > std::chrono::seconds(5)) break;
            }
            auto wake = now + std::chrono::milliseconds(50);
            for (auto& flow : flows) {
                if (sending && flow.state == "open" && now >= flow.next_send) {
                    send_tick(flow);
                    flow.next_send = now + interval();
                }
                if (sending) wake = std::min(wake, flow.next_send);
            }
            for (std::size_t i = 0; i < flows.size(); ++i) fds[i] = {flows[i].fd, POLLIN, 0};
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - Clock::now()).count();
            ::poll(fds.data(), fds.size(), static_cast<int>(std::max<long>(0, wait)));
            for (std::size_t i = 0; i < flows.size(); ++i) {
                if (fds[i].revents != 0 && flows[i].state == "open") read_echoes(flows[i]);
            }
        }
    });

    for (std::string line; std::getline(std::cin, line);) {
        if (line == "quit") break;
        if (line != "stop") {
            std::printf("unknown command\n");
            std::fflush(stdout);
            continue;
        }
        sending = false;
        if (ticks.joinable()) ticks.join();
        for (const auto& flow : flows) {
            std::printf("%s %u sent %llu echoed %llu gap %lld %s\n", flow.tcp ? "tcp" : "udp", flow.port,
                        static_cast<unsigned long long>(flow.sent), static_cast<unsigned long long>(flow.echoed),
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(flow.gap).count()),
                        flow.state.c_str());
        }
        std::printf("end\n");
        std::fflush(stdout);
    }
    running = false;
    if (ticks.joinable()) ticks.join();
    for (auto& flow : flows) ::close(flow.fd);
    return 0;
}
