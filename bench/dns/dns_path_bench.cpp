// DNS answer times on loopback: (a) straight to the DNS stand-in, (b)
// through a UDP relay that hands every answer to the sniffing hook and the
// answer rewrite (copy mode), as the NetFilter receive handler does, and (c)
// through the same relay doing nothing else. Prints p50/p99 per path for A
// and AAAA questions, (b) against (c), and the heap allocations of a
// rewrite that overwrites addresses (target: none).
//
//   dns_path_bench [queries per path, default 20000]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/alloc_counter.h"
#include "client/apps/app.h"
#include "client/divert/dns_redirector.h"
#include "client/divert/domain_name_server.h"
#include "client/platform/base/system_api.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/apps/test_datacenters.h"
#include "tests/standins/dns/dns_server.h"

using namespace corvane;
using Clock = std::chrono::steady_clock;

namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

int bound_socket() {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    auto a = loopback(0);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    return s;
}

std::uint16_t port_of(int s) {
    sockaddr_in a{};
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    return ntohs(a.sin_port);
}

// One client-facing socket; each query goes to the server and its answer
// back, through the hooks when `hooks` is set.
class Relay {
public:
    Relay(std::uint16_t server_port, bool hooks, std::shared_ptr<DomainNameServer> dns, DnsRedirector* redirector)
        : front_(bound_socket()), back_(bound_socket()), hooks_(hooks), dns_(std::move(dns)), redirector_(redirector) {
        auto server = loopback(server_port);
        ::connect(back_, reinterpret_cast<sockaddr*>(&server), sizeof server);
        thread_ = std::thread([this] { run(); });
    }
    ~Relay() {
        stop_ = true;
        thread_.join();
        ::close(front_);
        ::close(back_);
    }
    std::uint16_t port() const { return port_of(front_); }

private:
    void run() {
        std::vector<std::uint8_t> buffer(65536);
        std::vector<std::uint8_t> replacement;
        const ProxyConn flow(17, 50000, 53, boost::asio::ip::make_address("127.0.0.1"),
                             boost::asio::ip::make_address("127.0.0.1"));
        while (!stop_) {
            pollfd fd{front_, POLLIN, 0};
            if (::poll(&fd, 1, 50) != 1) {
                continue;
            }
            sockaddr_in from{};
            socklen_t from_length = sizeof from;
            const auto n = ::recvfrom(front_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                      &from_length);
            ::send(back_, buffer.data(), n, 0);
            const auto m = ::recv(back_, buffer.data(), buffer.size(), 0);
            const std::uint8_t* out = buffer.data();
            std::size_t out_size = static_cast<std::size_t>(m);
            if (hooks_) {
                dns_->filter_inbound(flow, std::span<const std::uint8_t>(buffer.data(), out_size));
                std::uint8_t* copy = nullptr;
                const auto verdict = redirector_->rewrite_answer(buffer.data(), out_size, replacement, &copy);
                if (verdict == UdpPacketVerdict::modified) {
                    out = copy;
                } else if (verdict == UdpPacketVerdict::replaced) {
                    out = replacement.data();
                    out_size = replacement.size();
                }
            }
            ::sendto(front_, out, out_size, 0, reinterpret_cast<sockaddr*>(&from), from_length);
        }
    }

    int front_;
    int back_;
    bool hooks_;
    std::shared_ptr<DomainNameServer> dns_;
    DnsRedirector* redirector_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

struct Percentiles {
    double p50_us;
    double p99_us;
};

Percentiles measure(std::uint16_t port, std::uint16_t type, int queries) {
    const int s = bound_socket();
    auto to = loopback(port);
    ::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to);
    std::vector<double> times;
    times.reserve(queries);
    std::vector<std::uint8_t> answer(65536);
    for (int i = 0; i < queries + 200; ++i) {
        const auto query = dns_standin::encode(dns_standin::query(static_cast<std::uint16_t>(i), "game.example", type));
        const auto start = Clock::now();
        ::send(s, query.data(), query.size(), 0);
        ::recv(s, answer.data(), answer.size(), 0);
        if (i >= 200) {  // warm-up
            times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    ::close(s);
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[times.size() * 99 / 100]};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qt(argc, argv);
    const int queries = argc > 1 ? std::atoi(argv[1]) : 20000;
    SystemApi no_flush;
    no_flush.DnsFlushResolverCache = nullptr;
    SystemApi::override_for_tests(&no_flush);

    dns_standin::DnsServer server;
    dns_standin::Entry entry;
    entry.answers = {dns_standin::cname("", "edge.example"), dns_standin::a("edge.example", "198.51.100.1"),
                     dns_standin::a("edge.example", "198.51.100.2")};
    server.set("game.example", dns_standin::kA, entry);
    dns_standin::Entry v6;
    v6.answers = {dns_standin::aaaa("", "2001:db8::1")};
    server.set("game.example", dns_standin::kAaaa, v6);

    auto dns = std::make_shared<DomainNameServer>();
    dns->watch_domain("game.example");
    AppInfo info;
    info.id = libcorvane::AppID{1};
    info.name = "Game";
    info.allowed_fs_ids = {7};
    App app(info, make_datacenters({}), nullptr);
    app.set_static_fs(7);
    app.enable();
    DnsRedirector redirector;
    std::uint32_t address = 0;
    inet_pton(AF_INET, "10.0.0.9", &address);
    redirector.add_app_rules(&app, {{"game.example", address}});

    // Allocations of a rewrite that overwrites two addresses, after the
    // copy buffer has grown once.
    {
        auto answer = dns_standin::encode(
            dns_standin::response_to(dns_standin::query(1, "game.example"), entry.answers));
        std::vector<std::uint8_t> replacement;
        std::uint8_t* copy = nullptr;
        redirector.rewrite_answer(answer.data(), answer.size(), replacement, &copy);
        const auto before = g_allocations.load();
        for (int i = 0; i < 1000; ++i) {
            redirector.rewrite_answer(answer.data(), answer.size(), replacement, &copy);
        }
        const auto allocations = g_allocations.load() - before;
        std::printf("allocations per modified answer (copy mode): %.3f; goal: none: %s\n",
                    static_cast<double>(allocations) / 1000, allocations == 0 ? "PASS" : "MISS");
    }

    for (const auto& [type, name] : {std::pair{dns_standin::kA, "A"}, std::pair{dns_standin::kAaaa, "AAAA"}}) {
        const auto direct = measure(server.port(), type, queries);
        Percentiles relay_only;
        Percentiles with_hooks;
        {
            Relay relay(server.port(), false, dns, &redirector);
            relay_only = measure(relay.port(), type, queries);
        }
        {
            Relay relay(server.port(), true, dns, &redirector);
            with_hooks = measure(relay.port(), type, queries);
        }
        std::printf("%-4s (a) direct          p50 %7.1f us  p99 %7.1f us\n", name, direct.p50_us, direct.p99_us);
        std::printf("%-4s (b) relay + hooks   p50 %7.1f us  p99 %7.1f us\n", name, with_hooks.p50_us,
                    with_hooks.p99_us);
        std::printf("%-4s (c) relay alone     p50 %7.1f us  p99 %7.1f us\n", name, relay_only.p50_us,
                    relay_only.p99_us);
        const double p50_ratio = with_hooks.p50_us / relay_only.p50_us;
        std::printf("%-4s (b)/(c)             p50 %6.3f      p99 %6.3f   goal: p50 at most 1.05: %s\n", name,
                    p50_ratio, with_hooks.p99_us / relay_only.p99_us, p50_ratio <= 1.05 ? "PASS" : "MISS");
    }
    return 0;
}
