// What two lookups of the client cost on the roads they sit on, each road
// measured with and without its lookup in one run, in rounds that take
// turns, judged by the medians:
//   (a) a redirected TCP connect on the NetFilter model: connect to
//       127.0.0.2, which a nat OUTPUT rule sends to a listener on
//       127.0.0.1, accept, and an abortive close of both ends; "with" adds
//       the local server's question to connection tracking, the entry whose
//       replies the accepted connection has (and checks the game's port in
//       its answer);
//   (b) a zombie closer's scan of the IPv4 table beside --sockets open
//       loopback connections of this process, with --missed game sockets
//       that are gone: "without" matches them against the table's rows
//       that sent their FIN, "with" asks the kernel for each one's socket
//       by its addresses and ports.
// It prints connects per second and scans per second each way, the ratios
// and the microseconds each lookup adds. A program, never run by ctest:
// needs root and nft; it works in a network namespace of its own.
//
//   socket_lookups_bench [seconds per figure, default 2] [rounds, default 5] [--sockets N] [--missed N]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "client/platform/net/tcp_table.h"
#include "compat/netfilter/conntrack_table.h"
#include "tests/netns/netns_harness.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint16_t kAskedPort = 9100;     // the connect's destination, on 127.0.0.2
constexpr std::uint16_t kListenerPort = 9200;  // where the rule sends it, on 127.0.0.1

sockaddr_in loopback(const char* address, std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &a.sin_addr);
    return a;
}

void close_abortively(int fd) {
    const linger reset{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(fd);
}

// (a): connects per second, each accepted and, `with`, looked up.
double connects_per_second(int listener, double seconds, bool with, nfapi::model::ConntrackTable& conntrack,
                           long& wrong) {
    const auto asked = loopback("127.0.0.2", kAskedPort);
    std::uint64_t connects = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(client, reinterpret_cast<const sockaddr*>(&asked), sizeof asked) != 0) {
            std::perror("connect");
            std::exit(1);
        }
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        const int accepted = ::accept(listener, reinterpret_cast<sockaddr*>(&peer), &size);
        if (with) {
            sockaddr_in local{};
            size = sizeof local;
            ::getsockname(accepted, reinterpret_cast<sockaddr*>(&local), &size);
            const nfapi::model::TcpTuple reply{false, reinterpret_cast<const unsigned char*>(&local.sin_addr),
                                               local.sin_port, reinterpret_cast<const unsigned char*>(&peer.sin_addr),
                                               peer.sin_port};
            nfapi::model::TcpEnds sent;
            sockaddr_in own{};
            size = sizeof own;
            ::getsockname(client, reinterpret_cast<sockaddr*>(&own), &size);
            if (!conntrack.original_of_reply(reply, sent) || sent.sport != own.sin_port ||
                sent.dport != htons(kAskedPort)) {
                ++wrong;
            }
        }
        close_abortively(accepted);
        close_abortively(client);
        ++connects;
    }
    return static_cast<double>(connects) / std::chrono::duration<double>(Clock::now() - start).count();
}

struct Tuple {
    std::array<std::uint8_t, 4> local{}, remote{};
    std::uint16_t local_port = 0, remote_port = 0;  // network order
};

bool sent_fin(std::uint8_t state) {
    return state == TCP_FIN_WAIT1 || state == TCP_FIN_WAIT2 || state == TCP_CLOSING || state == TCP_TIME_WAIT ||
           state == TCP_LAST_ACK;
}

// (b): scans per second, each reading the table and settling every missed socket.
double scans_per_second(const std::vector<Tuple>& missed, double seconds, bool with, long& found) {
    std::vector<corvane::TcpTableRow> rows;
    std::uint64_t scans = 0;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
        if (!corvane::read_tcp_table(AF_INET, &rows)) {
            std::perror("read_tcp_table");
            std::exit(1);
        }
        if (with) {
            for (const auto& m : missed) {
                const auto state = corvane::tcp_socket_state(AF_INET, m.local.data(), m.local_port, m.remote.data(),
                                                             m.remote_port, 0);
                if (state && sent_fin(*state)) ++found;
            }
        } else {
            using Flow = std::tuple<std::uint16_t, std::uint16_t>;
            std::set<Flow> wanted;
            for (const auto& m : missed) wanted.emplace(m.local_port, m.remote_port);
            std::set<Flow> ended;
            for (const auto& row : rows) {
                if (sent_fin(row.state) && wanted.count({row.local_port, row.remote_port}) != 0) {
                    ended.emplace(row.local_port, row.remote_port);
                }
            }
            found += static_cast<long>(ended.size());
        }
        ++scans;
    }
    return static_cast<double>(scans) / std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Rounds of `measure(false)` and `measure(true)`, each going first in turn:
// the medians of each and of the rounds' ratios (with / without).
std::tuple<double, double, double> in_rounds(int rounds, const std::function<double(bool)>& measure) {
    std::vector<double> without, with, ratio;
    for (int i = 0; i < rounds; ++i) {
        double a = 0, b = 0;
        if (i % 2 == 0) {
            a = measure(false);
            b = measure(true);
        } else {
            b = measure(true);
            a = measure(false);
        }
        without.push_back(a);
        with.push_back(b);
        ratio.push_back(b / a);
        std::printf("  round %d: without %.0f/s, with %.0f/s\n", i + 1, a, b);
    }
    return {median(without), median(with), median(ratio)};
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 2;
    int rounds = 5;
    int sockets = 2000;
    int missed_count = 8;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sockets" && i + 1 < argc) sockets = std::atoi(argv[++i]);
        else if (arg == "--missed" && i + 1 < argc) missed_count = std::atoi(argv[++i]);
        else positional.push_back(arg);
    }
    if (!positional.empty()) seconds = std::atof(positional[0].c_str());
    if (positional.size() > 1) rounds = std::max(1, std::atoi(positional[1].c_str()));
    if (::geteuid() != 0 || !corvane_test::have_tool("nft") || !corvane_test::have_tool("ip")) {
        std::fprintf(stderr, "needs root, ip and nft\n");
        return 2;
    }
    if (::unshare(CLONE_NEWNET) != 0) {
        std::perror("unshare");
        return 2;
    }
    if (corvane_test::run({"ip", "link", "set", "lo", "up"}) != 0 ||
        corvane_test::run({"nft", "add table ip bench; add chain ip bench out { type nat hook output priority -100; }; "
                                  "add rule ip bench out ip daddr 127.0.0.2 tcp dport " +
                                      std::to_string(kAskedPort) + " dnat to 127.0.0.1:" +
                                      std::to_string(kListenerPort)}) != 0) {
        std::fprintf(stderr, "cannot set up the namespace's nat rule\n");
        return 2;
    }

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const auto listen_at = loopback("127.0.0.1", kListenerPort);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&listen_at), sizeof listen_at) != 0 ||
        ::listen(listener, 4096) != 0) {
        std::perror("listen");
        return 2;
    }
    nfapi::model::ConntrackTable conntrack;
    if (!conntrack.open()) {
        std::fprintf(stderr, "cannot open the connection-tracking table\n");
        return 2;
    }
    long wrong = 0;
    std::printf("(a) redirected connects, accepted and closed:\n");
    const auto [connects, looked_up, connect_ratio] =
        in_rounds(rounds, [&](bool with) { return connects_per_second(listener, seconds, with, conntrack, wrong); });

    // (b): open loopback connections of this process fill the table.
    std::vector<int> open;
    {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const auto at = loopback("127.0.0.1", 0);
        ::bind(server, reinterpret_cast<const sockaddr*>(&at), sizeof at);
        ::listen(server, 4096);
        sockaddr_in bound{};
        socklen_t size = sizeof bound;
        ::getsockname(server, reinterpret_cast<sockaddr*>(&bound), &size);
        for (int i = 0; i < sockets; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::connect(c, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0) break;
            open.push_back(c);
            open.push_back(::accept(server, nullptr, nullptr));
        }
        ::close(server);
    }
    std::vector<Tuple> missed(static_cast<std::size_t>(missed_count));
    for (std::size_t i = 0; i < missed.size(); ++i) {
        missed[i].local = {127, 0, 0, 1};
        missed[i].remote = {127, 0, 0, 2};
        missed[i].local_port = htons(static_cast<std::uint16_t>(20000 + i));
        missed[i].remote_port = htons(80);
    }
    long found = 0;
    std::printf("(b) zombie scans beside %zu sockets, %d game sockets gone:\n", open.size(), missed_count);
    const auto [scans, scans_asking, scan_ratio] =
        in_rounds(rounds, [&](bool with) { return scans_per_second(missed, seconds, with, found); });
    for (const int fd : open) ::close(fd);
    ::close(listener);

    std::printf("%-46s %12s %12s %8s %14s\n", "", "without", "with", "ratio", "added us each");
    std::printf("%-46s %12.0f %12.0f %8.3f %14.2f\n", "(a) redirected connects/s, connection tracking", connects,
                looked_up, connect_ratio, (1e6 / looked_up - 1e6 / connects));
    std::printf("%-46s %12.0f %12.0f %8.3f %14.2f\n", "(b) zombie scans/s, sockets asked for", scans, scans_asking,
                scan_ratio, (1e6 / scans_asking - 1e6 / scans) / std::max(1, missed_count));
    if (wrong != 0) std::printf("%ld lookups did not find the connect's own entry\n", wrong);
    if (found != 0) std::printf("%ld gone sockets were found\n", found);
    return wrong == 0 ? 0 : 1;
}
