// The demo's stand-in game: plays against arena-server the way an online
// game talks to its server. Its file name, arena.exe, is the process rule of
// the catalogue's "Stand-in Arena", so a capture takes its flows for that
// game's.
//
//   arena.exe [--server A:P] [--tick-rate N] [--run-for SECONDS] [--linger-ms MS]
//
// (default server 192.168.77.2:27960, 30 ticks a second, no time limit, no
// linger)
// - UDP: one connected socket sends a tick of 100 to 300 bytes N times a
//   second, numbered in its first 4 bytes, and reads the server's snapshots.
// - TCP: one session sends a message of 64 to 512 bytes every 1 to 4 seconds
//   and reads the server's echo of it.
// A flow that ends (no snapshot for 5 seconds, a refused datagram; a TCP
// session closed, reset, or without its echo for 10 seconds) is replaced by
// a new one, as a game reconnects. Prints one line per flow started and
// ended, and a line "playing: ..." with its counts every 10 seconds; ends
// at the time limit, or on SIGTERM or SIGINT: at once, or MS milliseconds
// later with --linger-ms, as a game that takes its time to close.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/standins/game/socket_address.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

volatile sig_atomic_t g_stop = 0;

void on_signal(int) { g_stop = 1; }

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string local_text(int fd) {
    sockaddr_storage local{};
    socklen_t size = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return "?";
    const int port = local.ss_family == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port)
                                                : ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
    return game_standin::text_of(local) + ":" + std::to_string(port);
}

class Game {
public:
    Game(const sockaddr_storage& server, socklen_t size, int tick_rate)
        : server_(server), size_(size), tick_interval_(std::chrono::nanoseconds(1'000'000'000 / tick_rate)),
          random_(std::random_device{}()) {}

    ~Game() {
        close_udp("the game ends");
        close_tcp("the game ends");
    }

    void step(Clock::time_point now) {
        if (udp_ < 0 && now >= udp_retry_) open_udp(now);
        if (tcp_ < 0 && now >= tcp_retry_) open_tcp(now);
        if (udp_ >= 0 && now >= next_tick_) send_tick(now);
        if (udp_ >= 0 && now - last_snapshot_ > 5s) close_udp("no snapshot for 5 s");
        if (tcp_ >= 0 && connected_ && now >= next_message_) send_message(now);
        if (tcp_ >= 0 && !connected_ && now - tcp_started_ > 10s) close_tcp("no connection in 10 s");
        if (tcp_ >= 0 && awaited_ > 0 && now - message_sent_ > 10s) close_tcp("no echo for 10 s");
        if (now >= next_report_) {
            say("playing: " + std::to_string(ticks_) + " ticks, " + std::to_string(snapshots_) + " snapshots, " +
                std::to_string(messages_) + " messages, " + std::to_string(echoed_) + " bytes echoed");
            next_report_ = now + 10s;
        }
    }

    // What to wait for until the next step.
    std::vector<pollfd> waits() const {
        std::vector<pollfd> fds;
        if (udp_ >= 0) fds.push_back({udp_, POLLIN, 0});
        if (tcp_ >= 0) fds.push_back({tcp_, static_cast<short>(connected_ ? POLLIN : POLLOUT), 0});
        return fds;
    }

    // How long until the next tick is due, at most 100 ms.
    int wait_ms(Clock::time_point now) const {
        const auto until = udp_ >= 0 ? next_tick_ - now : Clock::duration(100ms);
        return static_cast<int>(std::clamp<std::int64_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until).count(), 0, 100));
    }

    void on_ready(const pollfd& entry, Clock::time_point now) {
        if (entry.revents == 0) return;
        if (entry.fd == udp_) read_snapshots(now);
        else if (entry.fd == tcp_) connected_ ? read_echo() : finish_connect(now);
    }

private:
    void open_udp(Clock::time_point now) {
        udp_ = ::socket(server_.ss_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (udp_ < 0 || ::connect(udp_, reinterpret_cast<const sockaddr*>(&server_), size_) != 0) {
            say(std::string("udp flow cannot open: ") + std::strerror(errno));
            if (udp_ >= 0) ::close(udp_);
            udp_ = -1;
            udp_retry_ = now + 1s;
            return;
        }
        ++udp_flows_;
        say("udp flow " + std::to_string(udp_flows_) + " from " + local_text(udp_));
        next_tick_ = now;
        last_snapshot_ = now;
    }

    void close_udp(const std::string& why) {
        if (udp_ < 0) return;
        ::close(udp_);
        udp_ = -1;
        say("udp flow " + std::to_string(udp_flows_) + " ended: " + why);
    }

    void send_tick(Clock::time_point now) {
        std::vector<char> tick(std::uniform_int_distribution<std::size_t>(100, 300)(random_), 't');
        const std::uint32_t number = htonl(static_cast<std::uint32_t>(++ticks_));
        std::memcpy(tick.data(), &number, sizeof number);
        if (::send(udp_, tick.data(), tick.size(), MSG_DONTWAIT) < 0 && errno != EAGAIN && errno != ENOBUFS) {
            close_udp(std::string("send: ") + std::strerror(errno));
            return;
        }
        next_tick_ += tick_interval_;
        if (next_tick_ < now) next_tick_ = now + tick_interval_;  // behind: no burst
    }

    void read_snapshots(Clock::time_point now) {
        char buffer[2048];
        for (;;) {
            const ssize_t n = ::recv(udp_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n >= 4) {
                ++snapshots_;
                last_snapshot_ = now;
                continue;
            }
            if (n < 0 && errno == ECONNREFUSED) close_udp("refused");
            return;
        }
    }

    void open_tcp(Clock::time_point now) {
        tcp_ = ::socket(server_.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        connected_ = false;
        awaited_ = 0;
        tcp_started_ = now;
        if (tcp_ < 0) {
            tcp_retry_ = now + 1s;
            return;
        }
        if (::connect(tcp_, reinterpret_cast<const sockaddr*>(&server_), size_) != 0 && errno != EINPROGRESS) {
            ::close(tcp_);
            tcp_ = -1;
            tcp_retry_ = now + 1s;
        }
    }

    void finish_connect(Clock::time_point now) {
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(tcp_, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) {
            ::close(tcp_);
            tcp_ = -1;
            tcp_retry_ = now + 1s;
            return;
        }
        connected_ = true;
        ++tcp_sessions_;
        say("tcp session " + std::to_string(tcp_sessions_) + " from " + local_text(tcp_));
        next_message_ = now + 500ms;
    }

    void close_tcp(const std::string& why) {
        if (tcp_ < 0) return;
        ::close(tcp_);
        tcp_ = -1;
        if (connected_) say("tcp session " + std::to_string(tcp_sessions_) + " ended: " + why);
        connected_ = false;
        tcp_retry_ = Clock::now() + 1s;
    }

    void send_message(Clock::time_point now) {
        std::vector<char> message(std::uniform_int_distribution<std::size_t>(64, 512)(random_), 'm');
        const ssize_t n = ::send(tcp_, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN) {
            close_tcp(std::string("send: ") + std::strerror(errno));
            return;
        }
        if (n > 0) {
            ++messages_;
            if (awaited_ == 0) message_sent_ = now;
            awaited_ += static_cast<std::size_t>(n);
        }
        next_message_ = now + std::chrono::milliseconds(std::uniform_int_distribution<int>(1000, 4000)(random_));
    }

    void read_echo() {
        char buffer[4096];
        const ssize_t n = ::recv(tcp_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            const auto got = static_cast<std::size_t>(n);
            echoed_ += got;
            awaited_ -= std::min(awaited_, got);
        } else if (n == 0) {
            close_tcp("closed by the server");
        } else if (errno != EAGAIN && errno != EINTR) {
            close_tcp(std::string("recv: ") + std::strerror(errno));
        }
    }

    const sockaddr_storage server_;
    const socklen_t size_;
    const Clock::duration tick_interval_;
    std::mt19937 random_;

    int udp_ = -1;
    int udp_flows_ = 0;
    Clock::time_point next_tick_{}, last_snapshot_{}, udp_retry_{};

    int tcp_ = -1;
    bool connected_ = false;
    int tcp_sessions_ = 0;
    std::size_t awaited_ = 0;
    Clock::time_point tcp_started_{}, tcp_retry_{}, next_message_{}, message_sent_{};

    std::uint64_t ticks_ = 0, snapshots_ = 0, messages_ = 0, echoed_ = 0;
    Clock::time_point next_report_ = Clock::now() + 10s;
};

int fail(const std::string& reason) {
    std::printf("fail %s\n", reason.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string server_text = "192.168.77.2:27960";
    int tick_rate = 30;
    long run_for = 0;
    long linger_ms = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--server") server_text = argv[i + 1];
        else if (option == "--tick-rate") tick_rate = std::atoi(argv[i + 1]);
        else if (option == "--run-for") run_for = std::atol(argv[i + 1]);
        else if (option == "--linger-ms") linger_ms = std::atol(argv[i + 1]);
        else return fail("unknown option " + option);
    }
    if (argc % 2 == 0) {
        return fail("usage: arena.exe [--server A:P] [--tick-rate N] [--run-for SECONDS] [--linger-ms MS]");
    }
    const auto colon = server_text.rfind(':');
    sockaddr_storage server{};
    socklen_t size = 0;
    if (colon == std::string::npos || tick_rate <= 0 || tick_rate > 1000 || run_for < 0 || linger_ms < 0 ||
        !game_standin::make_address(server_text.substr(0, colon).c_str(), std::atoi(server_text.c_str() + colon + 1),
                                    server, size)) {
        return fail("bad server, tick rate, time limit or linger");
    }
    struct sigaction action {};
    action.sa_handler = on_signal;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    const auto deadline = run_for > 0 ? Clock::now() + std::chrono::seconds(run_for) : Clock::time_point::max();
    say("playing against " + server_text);
    {
        Game game(server, size, tick_rate);
        std::optional<Clock::time_point> end;
        for (;;) {
            const auto now = Clock::now();
            if (g_stop && !end) end = now + std::chrono::milliseconds(linger_ms);
            if (end && now >= *end) break;
            if (now >= deadline) {
                say("time limit reached");
                break;
            }
            game.step(now);
            auto fds = game.waits();
            ::poll(fds.data(), fds.size(), game.wait_ms(Clock::now()));
            const auto after = Clock::now();
            for (const auto& entry : fds) game.on_ready(entry, after);
        }
    }
    return 0;
}
