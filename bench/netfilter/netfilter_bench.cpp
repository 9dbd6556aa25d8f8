// The NetFilter model's cost on real traffic across a veth pair: UDP
// datagrams per second (64-byte datagrams from one socket, counted at the
// receiver) and TCP connects per second (connect, then a reset close), for
//   (a) no rules: the link's own limit;
//   (b) the smallest NFQUEUE program, accepting everything (the queue's cost),
//       over two queues with a thread each, as the model has;
//   (c) the driver model with the diversion's handlers passing the traffic;
//   (d) the same model with the bench as a game whose socket is proxified:
//       its datagrams go to a UDP echo server in the network namespace, the
//       handlers queue them for the local server, which carries them through
//       the signed-in tunnel (relay stand-in on loopback), and the echoes come
//       back to the socket through the driver; counted as echoes at the socket.
// (a), (b) and (c) are measured in rounds, (b) and (c) taking turns to go
// first, and judged by the medians: a loaded machine moves one figure far
// more than the difference sought. The goal is (c) >= 0.9 x (b) for
// datagrams and for connects, each judged PASS or MISS on the median of the
// rounds' ratios. The datagrams are one UDP flow, which the queue balance
// puts on one of the two queues: one queue thread carries it, in (b) as in (c).
// A program, never run by ctest: needs root, ip, iptables and ip6tables.
//
//   netfilter_bench [seconds per figure, default 3] [rounds, default 5]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/app/app_services.h"
#include "client/apps/app.h"
#include "client/divert/winpkf_thread.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/local_server.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/tunnel_environment.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"
#include "tests/standins/relay/echo_servers.h"

using namespace corvane;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kUdpPort = 9000, kTcpPort = 9001;
constexpr int kEchoPort = 9002;  // the UDP echo server of (d)
constexpr int kGamePort = 40000;  // the local port of (d)'s game socket: its rule proxifies this port only
double g_seconds = 3;
int g_rounds = 5;

sockaddr_in server(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "192.168.77.2", &a.sin_addr);
    return a;
}

// The receivers in the network namespace.
struct Sinks {
    std::atomic<std::uint64_t> datagrams{0};
    std::atomic<bool> stop{false};
    int udp = -1, tcp = -1;
    std::thread udp_thread, tcp_thread;

    void start() {
        udp = ::socket(AF_INET, SOCK_DGRAM, 0);
        tcp = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1, size = 8 << 20;
        ::setsockopt(tcp, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::setsockopt(udp, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
        auto u = server(kUdpPort), t = server(kTcpPort);
        ::bind(udp, reinterpret_cast<sockaddr*>(&u), sizeof u);
        ::bind(tcp, reinterpret_cast<sockaddr*>(&t), sizeof t);
        ::listen(tcp, 4096);
        udp_thread = std::thread([this] {
            char buffer[2048];
            while (!stop.load()) {
                if (::recv(udp, buffer, sizeof buffer, 0) > 0) ++datagrams;
            }
        });
        tcp_thread = std::thread([this] {
            while (!stop.load()) {
                const int fd = ::accept(tcp, nullptr, nullptr);
                if (fd >= 0) ::close(fd);
            }
        });
    }
    void finish() {
        stop = true;
        ::shutdown(udp, SHUT_RDWR);
        ::shutdown(tcp, SHUT_RDWR);
        udp_thread.join();
        tcp_thread.join();
        ::close(udp);
        ::close(tcp);
    }
};

struct Figures {
    double datagrams = 0, connects = 0;
};

Figures measure(Sinks& sinks) {
    Figures f;
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    auto to = server(kUdpPort);
    ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    char payload[64] = {};
    const auto before = sinks.datagrams.load();
    const auto udp_end = Clock::now() + std::chrono::duration<double>(g_seconds);
    while (Clock::now() < udp_end) {
        for (int i = 0; i < 64; ++i) ::send(fd, payload, sizeof payload, 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the last ones arrive
    f.datagrams = static_cast<double>(sinks.datagrams.load() - before) / g_seconds;
    ::close(fd);

    std::uint64_t connects = 0;
    const auto start = Clock::now();
    const auto tcp_end = start + std::chrono::duration<double>(g_seconds);
    auto target = server(kTcpPort);
    while (Clock::now() < tcp_end) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(s, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) ++connects;
        const linger reset{1, 0};
        ::setsockopt(s, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(s);
    }
    f.connects = static_cast<double>(connects) / std::chrono::duration<double>(Clock::now() - start).count();
    return f;
}

struct ShaperStandin : TrafficShaperService {
    void enable_temporarily() override {}
};

// (d)'s counts per second: datagrams sent by the game socket, echoes back at
// it, and datagrams that reached the echo server.
struct Proxified {
    double sent = 0, echoed = 0, reached = 0;
};

bool in_test_ranges(const boost::asio::ip::address& a) {
    return a.is_loopback() || (a.is_v4() && (a.to_v4().to_uint() & 0xFFFFFF00u) == 0xC0A84D00u);
}

// The game socket of (d): bound to kGamePort, connected to the echo server.
// One echo first (the local server makes the flow's tunnel connection on the
// first datagram), then 64-byte datagrams as fast as (a) to (c) send them.
bool measure_proxified(Proxified& out) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(kGamePort);
    ::inet_pton(AF_INET, "192.168.77.1", &local.sin_addr);
    auto echo = server(kEchoPort);
    const int size = 8 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &size, sizeof size);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&echo), sizeof echo) != 0) {
        ::close(fd);
        return false;
    }
    char payload[64] = {};
    char buffer[2048];
    bool first = false;
    for (int attempt = 0; attempt < 50 && !first; ++attempt) {
        ::send(fd, payload, sizeof payload, 0);
        pollfd p{fd, POLLIN, 0};
        first = ::poll(&p, 1, 200) == 1 && ::recv(fd, buffer, sizeof buffer, 0) > 0;
    }
    if (!first) {
        ::close(fd);
        return false;
    }
    while (::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
    std::atomic<std::uint64_t> echoed{0};
    std::atomic<bool> stop{false};
    std::thread receiver([&] {
        pollfd p{fd, POLLIN, 0};
        while (!stop.load()) {
            if (::poll(&p, 1, 50) == 1 && ::recv(fd, buffer, sizeof buffer, 0) > 0) ++echoed;
        }
    });
    std::uint64_t sent = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(g_seconds);
    while (Clock::now() < end) {
        for (int i = 0; i < 64; ++i) {
            if (::send(fd, payload, sizeof payload, 0) == static_cast<ssize_t>(sizeof payload)) ++sent;
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the last echoes come back
    stop = true;
    receiver.join();
    ::close(fd);
    out.sent = static_cast<double>(sent) / g_seconds;
    out.echoed = static_cast<double>(echoed.load()) / g_seconds;
    return true;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// (b): the accept-all program in a process of its own, for one measurement.
bool measure_accept_all(Sinks& sinks, Figures& out) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_fds[1], 1);
        ::execl(CORVANE_NFQUEUE_ACCEPT_ALL, CORVANE_NFQUEUE_ACCEPT_ALL, "7450", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    char line[16] = {};
    const bool ready = child > 0 && ::read(pipe_fds[0], line, sizeof line) > 0;  // "ready": its rules are in
    if (ready) out = measure(sinks);
    if (child > 0) {
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
    ::close(pipe_fds[0]);
    return ready;
}

// (c): the driver model with the diversion's handlers, started for one measurement.
bool measure_model(Sinks& sinks, Figures& out) {
    QTemporaryDir root;
    SystemModel::set_root(root.path().toStdString());
    nfapi::model::QueueDriverOptions options;
    options.windows_folder = SystemModel::windows_folder();
    nfapi::model::enable_queue_driver(options);
    nfapi::fake::reset();
    WinpkFilterThread::Environment env;
    env.traffic_shaper = std::make_shared<ShaperStandin>();
    env.has_apps_registry = true;
    env.own_pid = 1;  // the bench's own traffic is judged like a game's
    env.dont_ignore_192168 = true;
    auto diversion =
        std::make_shared<WinpkFilterThread>(DivertDriver::nfsdk, std::make_shared<ProtocolControlBlocks>(), env);
    diversion->set_local_tcp_server_ports(5001, 5002);
    if (!diversion->start()) {
        std::fprintf(stderr, "the model did not start: %s\n", nfapi::model::queue_driver_error().c_str());
        nfapi::model::disable_queue_driver();
        return false;
    }
    out = measure(sinks);
    diversion->stop(true);
    nfapi::model::disable_queue_driver();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) g_seconds = std::atof(argv[1]);
    if (argc > 2) g_rounds = std::max(1, std::atoi(argv[2]));
    if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") ||
        !corvane_test::have_tool("ip6tables")) {
        std::fprintf(stderr, "needs root, ip, iptables and ip6tables\n");
        return 1;
    }
    corvane_test::VethAddresses addresses;
    addresses.a4 = "192.168.77.1/24";
    addresses.b4 = "192.168.77.2/24";
    addresses.a6 = "3fff:77::1/64";
    addresses.b6 = "3fff:77::2/64";
    corvane_test::VethPair pair("nfbench", addresses);
    if (!pair.ok()) return 1;
    Sinks sinks;
    {
        corvane_test::NetnsEnter net(pair.b);
        sinks.start();  // its threads live in the network namespace
    }
    corvane_test::NetnsEnter inside(pair.a);
    QCoreApplication app(argc, argv);

    struct Round {
        Figures none, accept_all, model;
    };
    std::vector<Round> rounds(static_cast<std::size_t>(g_rounds));
    for (int i = 0; i < g_rounds; ++i) {
        Round& r = rounds[static_cast<std::size_t>(i)];
        r.none = measure(sinks);
        // Each goes first in every other round.
        const bool model_first = i % 2 != 0;
        if (model_first && !measure_model(sinks, r.model)) return 1;
        if (!measure_accept_all(sinks, r.accept_all)) {
            std::fprintf(stderr, "the accept-all program did not start\n");
            return 1;
        }
        if (!model_first && !measure_model(sinks, r.model)) return 1;
        std::printf("round %d: datagrams/s (a) %.0f (b) %.0f (c) %.0f, connects/s (a) %.0f (b) %.0f (c) %.0f\n", i + 1,
                    r.none.datagrams, r.accept_all.datagrams, r.model.datagrams, r.none.connects,
                    r.accept_all.connects, r.model.connects);
        std::fflush(stdout);
    }
    const auto pick = [&rounds](auto figure) {
        std::vector<double> values;
        for (const auto& r : rounds) values.push_back(figure(r));
        return median(values);
    };
    Figures none, accept_all, model;
    none.datagrams = pick([](const Round& r) { return r.none.datagrams; });
    none.connects = pick([](const Round& r) { return r.none.connects; });
    accept_all.datagrams = pick([](const Round& r) { return r.accept_all.datagrams; });
    accept_all.connects = pick([](const Round& r) { return r.accept_all.connects; });
    model.datagrams = pick([](const Round& r) { return r.model.datagrams; });
    model.connects = pick([](const Round& r) { return r.model.connects; });
    const double datagram_ratio = pick([](const Round& r) {
        return r.accept_all.datagrams > 0 ? r.model.datagrams / r.accept_all.datagrams : 0;
    });
    const double connect_ratio = pick([](const Round& r) {
        return r.accept_all.connects > 0 ? r.model.connects / r.accept_all.connects : 0;
    });

    // (d) is a figure without a goal: when it cannot be measured, the
    // figures and the goal of (a) to (c) are still printed, and the bench
    // still fails.
    Proxified proxified;
    const std::string proxified_failure = [&]() -> std::string {
        boost::asio::io_context echo_io;
        std::unique_ptr<relay_standin::UdpEchoServer> echo;
        {
            corvane_test::NetnsEnter net(pair.b);
            echo = std::make_unique<relay_standin::UdpEchoServer>(
                echo_io, boost::asio::ip::make_address("192.168.77.2"), static_cast<std::uint16_t>(kEchoPort));
        }
        std::thread echo_thread([&echo_io] { echo_io.run(); });
        const auto stop_echo = [&] {
            echo_io.stop();
            echo_thread.join();
        };
        proxy_test::TunnelEnvironment tunnel(&in_test_ranges);
        if (!tunnel.failure().empty()) {
            stop_echo();
            return "the tunnel did not come up: " + tunnel.failure();
        }
        App app(apps_test::AppBuilder(proxy_test::TunnelEnvironment::kApp, "Game 1")
                    .fs({proxy_test::TunnelEnvironment::kFinalServer})
                    .rules(QStringLiteral("proxify udp { file: netfilter_bench; local_port: %1; }").arg(kGamePort))
                    .build(),
                nullptr, nullptr);
        app.set_static_fs(proxy_test::TunnelEnvironment::kFinalServer);
        app.set_tcp_connection_routes(1, 0);
        app.set_udp_connection_routes(0, 1);
        app.enable();
        QTemporaryDir root;
        SystemModel::set_root(root.path().toStdString());
        nfapi::model::QueueDriverOptions options;
        options.windows_folder = SystemModel::windows_folder();
        nfapi::model::enable_queue_driver(options);
        nfapi::fake::reset();
        WinpkFilterThread::Environment env;
        env.traffic_shaper = std::make_shared<ShaperStandin>();
        env.client_base = tunnel.base;  // the upstream queue's pump runs on its thread
        env.has_apps_registry = true;
        env.apps = {&app};
        env.own_pid = 1;  // the bench is the game; the relay's sockets pass by their ports
        env.dont_ignore_192168 = true;
        auto proxy = std::make_shared<Proxy>(
            [env](DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs) -> std::shared_ptr<DivertThread> {
                return std::make_shared<WinpkFilterThread>(driver, std::move(pcbs), env);
            },
            [&tunnel] {
                LocalServerEnvironment environment;
                environment.client_base = tunnel.base;
                return environment;
            });
        QObject::connect(proxy.get(), &ProxyService::local_server_is_about_to_start,
                         [](std::shared_ptr<LocalServerHooks> hooks) {
                             auto server = std::static_pointer_cast<LocalServer>(hooks);
                             server->connection_created_hook = [](const auto&) {};
                             server->connection_close_initiated_hook = [](const auto&) {};
                             server->connection_closed_hook = [](const auto&) {};
                             server->connection_rejected_hook = [](const auto&, const char*) {};
                             server->high_rtt_hook = [] {};
                         });
        if (!proxy->start(DivertDriver::nfsdk)) {
            stop_echo();
            return "the proxy did not start: " + nfapi::model::queue_driver_error();
        }
        const bool measured = measure_proxified(proxified);
        std::uint64_t sessions = 0;
        for (const auto& bridge : tunnel.relay->snapshot().bridges) sessions += bridge.accepted;
        proxy->stop_for_destruct();
        nfapi::model::disable_queue_driver();
        stop_echo();
        relay_standin::EchoStats after;
        echo->add_stats(after);
        proxified.reached = static_cast<double>(after.udp_datagrams) / g_seconds;
        if (!measured || sessions == 0) {
            return !measured ? "no echo came back" : "the flow did not cross the tunnel";
        }
        return {};
    }();
    sinks.finish();
    if (!proxified_failure.empty()) std::fprintf(stderr, "(d): %s\n", proxified_failure.c_str());

    std::printf("medians of %d rounds, %g s per figure\n", g_rounds, g_seconds);
    std::printf("%-34s %14s %14s\n", "", "datagrams/s", "connects/s");
    std::printf("%-34s %14.0f %14.0f\n", "(a) no rules", none.datagrams, none.connects);
    std::printf("%-34s %14.0f %14.0f\n", "(b) NFQUEUE accept-all", accept_all.datagrams, accept_all.connects);
    std::printf("%-34s %14.0f %14.0f\n", "(c) model, handlers passing", model.datagrams, model.connects);
    std::printf("%-34s %14.0f %14s\n", "(d) proxified UDP via local server", proxified.echoed, "-");
    std::printf("ratios of the medians (b)/(a): %.2f %.2f   (c)/(a): %.2f %.2f   (c)/(b): %.2f %.2f\n",
                accept_all.datagrams / none.datagrams, accept_all.connects / none.connects,
                model.datagrams / none.datagrams, model.connects / none.connects,
                model.datagrams / accept_all.datagrams, model.connects / accept_all.connects);
    std::printf("(d) echoes back/s: %.2f of (a), %.2f of (b); sent %.0f/s, %.0f/s reached the echo server\n",
                proxified.echoed / none.datagrams, proxified.echoed / accept_all.datagrams, proxified.sent,
                proxified.reached);
    std::printf("the datagrams are one UDP flow: the queue balance puts a flow on one of the two queues, so one "
                "queue thread carries a game's busy flow, in (b) as in (c)\n");
    std::printf("goal (c) >= 0.9 x (b), median of the rounds' ratios: datagrams %.2f %s, connects %.2f %s\n",
                datagram_ratio, datagram_ratio >= 0.9 ? "PASS" : "MISS", connect_ratio,
                connect_ratio >= 0.9 ? "PASS" : "MISS");
    return proxified_failure.empty() ? 0 : 1;
}
