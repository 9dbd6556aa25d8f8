// The NetFilter model's cost on real traffic across a veth pair: UDP
// datagrams per second (64-byte datagrams from one socket, counted at the
// receiver) and TCP connects per second (connect, then a reset close), for
//   (a) no rules: the link's own limit;
//   (b) the smallest NFQUEUE program, accepting everything (the queue's cost);
//   (c) the driver model with the diversion's handlers passing the traffic.
// Ratios to (a) and (b) are printed; the target is (c) >= 0.8 x (b).
// A program, never run by ctest: needs root, ip, iptables and ip6tables.
//
//   netfilter_bench [seconds per figure, default 3]

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "client/app/app_services.h"
#include "client/divert/winpkf_thread.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/protocol_control_blocks.h"
#include "compat/netfilter/nf_queue_driver.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/veth_pair.h"

using namespace corvane;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kUdpPort = 9000, kTcpPort = 9001;
double g_seconds = 3;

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

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) g_seconds = std::atof(argv[1]);
    if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables")) {
        std::fprintf(stderr, "needs root, ip and iptables\n");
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

    const Figures none = measure(sinks);

    Figures accept_all;
    {
        int out[2];
        if (::pipe(out) != 0) return 1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], 1);
            ::execl(CORVANE_NFQUEUE_ACCEPT_ALL, CORVANE_NFQUEUE_ACCEPT_ALL, "7450", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        char line[16] = {};
        if (child < 0 || ::read(out[0], line, sizeof line) <= 0) return 1;  // "ready": its rules are in
        accept_all = measure(sinks);
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
        ::close(out[0]);
    }

    Figures model;
    {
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
        auto diversion = std::make_shared<WinpkFilterThread>(DivertDriver::nfsdk, std::make_shared<ProtocolControlBlocks>(), env);
        diversion->set_local_tcp_server_ports(5001, 5002);
        if (!diversion->start()) {
            std::fprintf(stderr, "the model did not start: %s\n", nfapi::model::queue_driver_error().c_str());
            return 1;
        }
        model = measure(sinks);
        diversion->stop(true);
        nfapi::model::disable_queue_driver();
    }
    sinks.finish();

    std::printf("%-34s %14s %14s\n", "", "datagrams/s", "connects/s");
    std::printf("%-34s %14.0f %14.0f\n", "(a) no rules", none.datagrams, none.connects);
    std::printf("%-34s %14.0f %14.0f\n", "(b) NFQUEUE accept-all", accept_all.datagrams, accept_all.connects);
    std::printf("%-34s %14.0f %14.0f\n", "(c) model, handlers passing", model.datagrams, model.connects);
    std::printf("%-34s %14s %14s\n", "(d) proxified UDP via local server", "not measured", "-");
    std::printf("ratios (b)/(a): %.2f %.2f   (c)/(a): %.2f %.2f   (c)/(b): %.2f %.2f   target (c)/(b) >= 0.8\n",
                accept_all.datagrams / none.datagrams, accept_all.connects / none.connects,
                model.datagrams / none.datagrams, model.connects / none.connects,
                model.datagrams / accept_all.datagrams, model.connects / accept_all.connects);
    return 0;
}
