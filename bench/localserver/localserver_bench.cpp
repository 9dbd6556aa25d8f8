// The local server's throughput against the physical limit and the landed
// tunnel forwarder, on loopback, with the same relay stand-in and echo
// servers behind all three:
//   (a) direct: the game talks to the echo servers itself;
//   (b) forwarder: through corvane-tunnel-bench's forward mode;
//   (c) local server: the program's shared core library on a signed-in
//       client base, fed by TCP connects and by the NetFilter queue (and the
//       dual-stack UDP socket of the packet-filter form).
// It prints TCP MB/s (round trip: bytes sent and read back), UDP round trips
// per second, the ratios of (c) to (a) and (b), and the allocations of the
// local server's downstream handler per payload once the flow is past its
// start. To tell the carrier's own cost from the machine's load it also
// prints, per 100 MB of TCP round trip, the CPU time of the forwarder
// process, of the core I/O thread that runs the local server and of the
// relay stand-in, and the local server's upstream hand-overs, the library's
// pauses of reading and the downstream suspensions asked for. Goal: (c)/(a)
// at least 0.9 x (b)/(a), for TCP and for UDP, in each form; each form's
// line says PASS or MISS.
// run_localserver_bench.sh starts the relay and the forwarder.
//
//   corvane-localserver-bench --bridge ID:IPV4:TCP:UDP --echo-tcp P --echo-udp P
//                             --forward-tcp P --forward-udp P [--mib N] [--datagrams N]
//                             [--relay-pid PID --forwarder-pid PID]   (CPU per byte)

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QCoreApplication>

#include <arpa/inet.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "bench/alloc_counter.h"
#include "client/apps/app.h"
#include "client/proxy/local_server.h"
#include "compat/netfilter/nfapi_fake.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/tunnel_environment.h"

namespace {

using namespace corvane;
namespace ip = boost::asio::ip;
using Clock = std::chrono::steady_clock;

std::map<std::string, std::string> g_args;

std::uint16_t port_arg(const char* name) { return static_cast<std::uint16_t>(std::stoi(g_args.at(name))); }

// Sends `mib` MiB while reading them back; MB/s of the round trip.
double tcp_round_trip(std::uint16_t port, std::size_t mib, const std::function<void(std::uint16_t)>& before = {}) {
    boost::asio::io_context io;
    ip::tcp::socket s(io);
    s.open(ip::tcp::v4());
    s.bind({ip::make_address("127.0.0.1"), 0});
    if (before) before(s.local_endpoint().port());
    s.connect({ip::make_address("127.0.0.1"), port});
    s.set_option(ip::tcp::no_delay(true));
    const std::string data(mib << 20, 'b');
    std::string back(data.size(), '\0');
    const auto start = Clock::now();
    std::thread writer([&] { boost::asio::write(s, boost::asio::buffer(data)); });
    boost::system::error_code error;
    boost::asio::read(s, boost::asio::buffer(back), error);
    writer.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return error ? 0.0 : static_cast<double>(data.size()) / 1e6 / seconds;
}

// `count` 200-byte datagrams, at most 32 in flight; round trips per second.
double udp_round_trips(std::uint32_t count, const std::function<void(std::uint32_t)>& send,
                       const std::function<void(std::vector<char>&)>& collect) {
    std::vector<char> answered(count, 0);
    std::deque<std::pair<std::uint32_t, Clock::time_point>> in_flight;
    std::uint32_t next = 0;
    std::uint32_t back = 0;
    const auto start = Clock::now();
    while ((next < count || !in_flight.empty()) && Clock::now() - start < std::chrono::seconds(60)) {
        collect(answered);
        const auto now = Clock::now();
        while (!in_flight.empty() &&
               (answered[in_flight.front().first] != 0 || now - in_flight.front().second > std::chrono::milliseconds(200))) {
            back += answered[in_flight.front().first] != 0 ? 1 : 0;
            in_flight.pop_front();
        }
        while (next < count && in_flight.size() < 32) {
            send(next);
            in_flight.emplace_back(next++, Clock::now());
        }
    }
    return back / std::chrono::duration<double>(Clock::now() - start).count();
}

// A UDP game socket towards one port.
double udp_socket_round_trips(std::uint16_t port, std::uint32_t count,
                              const std::function<void(std::uint16_t)>& before = {}) {
    boost::asio::io_context io;
    ip::udp::socket s(io, ip::udp::endpoint(ip::make_address("127.0.0.1"), 0));
    if (before) before(s.local_endpoint().port());
    s.non_blocking(true);
    const ip::udp::endpoint to(ip::make_address("127.0.0.1"), port);
    return udp_round_trips(
        count,
        [&](std::uint32_t n) {
            char d[200] = {};
            std::memcpy(d, &n, 4);
            s.send_to(boost::asio::buffer(d), to);
        },
        [&](std::vector<char>& answered) {
            char d[2048];
            boost::system::error_code error;
            while (std::size_t n = s.receive(boost::asio::buffer(d), 0, error)) {
                std::uint32_t k = 0;
                std::memcpy(&k, d, 4);
                if (n == 200 && k < answered.size()) answered[k] = 1;
            }
        });
}

// The local server's downstream handler, counted.
void (*g_downstream)(libcorvane::BridgePoolDescriptor, const char*, std::size_t) = nullptr;
std::atomic<std::uint64_t> g_payloads{0};
std::atomic<std::uint64_t> g_payload_allocations{0};
std::atomic<bool> g_counting{false};

void counted_downstream(libcorvane::BridgePoolDescriptor d, const char* data, std::size_t size) {
    const auto before = g_allocations.load(std::memory_order_relaxed);
    g_downstream(d, data, size);
    if (g_counting) {
        g_payloads.fetch_add(1, std::memory_order_relaxed);
        g_payload_allocations.fetch_add(g_allocations.load(std::memory_order_relaxed) - before,
                                        std::memory_order_relaxed);
    }
}

std::atomic<std::uint64_t> g_suspensions{0};
std::atomic<std::uint64_t> g_suspended_ms{0};
int counted_suspend(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor d, int ms) {
    g_suspensions.fetch_add(1, std::memory_order_relaxed);
    g_suspended_ms.fetch_add(static_cast<std::uint64_t>(ms), std::memory_order_relaxed);
    return corvane_suspend_downstream(base, d, ms);
}

// Upstream hand-overs and the library's pauses of reading, per run.
std::atomic<std::uint64_t> g_upstream_payloads{0};
std::atomic<std::uint64_t> g_upstream_bytes{0};
std::atomic<std::uint64_t> g_pauses{0};
int counted_send(CORVANE_CLIENT_BASE* base, libcorvane::BridgePoolDescriptor d, const void* data, std::size_t size) {
    g_upstream_payloads.fetch_add(1, std::memory_order_relaxed);
    g_upstream_bytes.fetch_add(size, std::memory_order_relaxed);
    return corvane_send_payload(base, d, data, size);
}
void (*g_buffer_state)(libcorvane::BridgePoolDescriptor, bool) = nullptr;
void counted_buffer_state(libcorvane::BridgePoolDescriptor d, bool ready) {
    if (!ready) g_pauses.fetch_add(1, std::memory_order_relaxed);
    g_buffer_state(d, ready);
}

struct Figures {
    double tcp = 0;
    double udp = 0;
    double carrier_cpu = 0;  // ms of CPU per 100 MB of the TCP round trip: forwarder process or core I/O thread
    double relay_cpu = 0;    // ... of the relay stand-in (with its echo servers)
};

// Nanoseconds a thread (a /proc/.../task/<tid> folder) or all threads of a
// process (a /proc/<pid>/task folder) have run, from their schedstat; 0 when
// unknown. On a loaded machine throughput is mostly a matter of scheduling,
// while CPU per byte is what each party itself costs.
std::uint64_t cpu_ns(const std::string& folder) {
    if (folder.empty()) return 0;
    std::vector<std::string> files;
    std::error_code error;
    if (std::filesystem::exists(folder + "/schedstat", error)) {
        files.push_back(folder + "/schedstat");
    } else {
        for (const auto& task : std::filesystem::directory_iterator(folder, error)) {
            files.push_back(task.path().string() + "/schedstat");
        }
    }
    std::uint64_t total = 0;
    for (const auto& file : files) {
        if (std::FILE* f = std::fopen(file.c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(f, "%llu", &ns) == 1) total += ns;
            std::fclose(f);
        }
    }
    return total;
}

// The TCP round trip with the CPU the carrier and the relay spend on it.
void measure_tcp(Figures& f, std::size_t mib, const std::string& carrier, const std::string& relay,
                 const std::function<double()>& run) {
    const auto carrier0 = cpu_ns(carrier), relay0 = cpu_ns(relay);
    f.tcp = run();
    const double per_100mb = 100.0 / (2.0 * static_cast<double>(mib << 20) / 1e6) / 1e6;
    f.carrier_cpu = static_cast<double>(cpu_ns(carrier) - carrier0) * per_100mb;
    f.relay_cpu = static_cast<double>(cpu_ns(relay) - relay0) * per_100mb;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication qt(argc, argv);
    for (int i = 1; i + 1 < argc; i += 2) g_args[std::string(argv[i]).substr(2)] = argv[i + 1];
    if (!g_args.count("bridge") || !g_args.count("echo-tcp") || !g_args.count("forward-tcp")) {
        std::fprintf(stderr,
                     "usage: corvane-localserver-bench --bridge ID:IPV4:TCP:UDP --echo-tcp P --echo-udp P "
                     "--forward-tcp P --forward-udp P [--mib N] [--datagrams N] [--relay-pid PID --forwarder-pid PID]\n");
        return 2;
    }
    const std::size_t mib = g_args.count("mib") ? std::stoul(g_args["mib"]) : 64;
    const std::uint32_t datagrams = g_args.count("datagrams") ? std::stoul(g_args["datagrams"]) : 20000;
    const std::uint16_t echo_tcp = port_arg("echo-tcp"), echo_udp = port_arg("echo-udp");

    proxy_test::TunnelEnvironment env(QStringList{QString::fromStdString(g_args["bridge"])});
    if (!env.failure().empty()) {
        std::fprintf(stderr, "environment: %s\n", env.failure().c_str());
        return 1;
    }
    apps_test::FakeHost host;
    App app(apps_test::AppBuilder(proxy_test::TunnelEnvironment::kApp, "Game 1")
                .fs({proxy_test::TunnelEnvironment::kFinalServer})
                .rules("proxify { file: game.exe; }")
                .build(),
            nullptr, nullptr);
    app.set_static_fs(proxy_test::TunnelEnvironment::kFinalServer);
    app.set_tcp_connection_routes(1, 0);
    app.set_udp_connection_routes(0, 1);
    app.enable();
    const auto rule = app.rules->front();
    auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{4242, L"game.exe", {}});

    auto run_server = [&](DivertDriver driver, const std::function<Figures(LocalServer&, ProtocolControlBlocks&,
                                                                           std::tuple<std::uint16_t, std::uint16_t, std::uint16_t>)>& body) {
        auto pcbs = std::make_shared<ProtocolControlBlocks>();
        LocalServerEnvironment environment;
        environment.client_base = env.base;
        environment.core.suspend_downstream = &counted_suspend;
        environment.core.send_payload = &counted_send;
        auto server = std::make_shared<LocalServer>(driver, pcbs, environment);
        server->connection_created_hook = [](auto) {};
        server->connection_close_initiated_hook = [](auto) {};
        server->connection_closed_hook = [](auto) {};
        server->connection_rejected_hook = [](auto, const char*) {};
        server->high_rtt_hook = [] {};
        const auto ports = server->start();
        g_downstream = corvane_callback_connection_payload_received;
        corvane_callback_connection_payload_received = &counted_downstream;
        g_buffer_state = corvane_callback_connection_upstream_buffer_state_changed;
        corvane_callback_connection_upstream_buffer_state_changed = &counted_buffer_state;
        const Figures f = body(*server, *pcbs, ports);
        server->stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return f;
    };
    auto record_tcp = [&](ProtocolControlBlocks& pcbs, std::uint16_t game_port) {
        TcpControlBlock block;
        block.app = &app;
        block.conn = ProxyConn(6, game_port, echo_tcp, ip::make_address("127.0.0.1"), ip::make_address("127.0.0.1"));
        block.owner = owner;
        block.rule = rule;
        std::unique_lock lock(pcbs.tcp_lock);
        pcbs.tcp_blocks[{1, game_port}] = block;
    };
    auto record_udp = [&](ProtocolControlBlocks& pcbs, std::uint16_t game_port, std::uint64_t endpoint) {
        pcbs.refill_udp_block({game_port, ip::make_address("127.0.0.1")}, &app,
                              ProxyConn(17, game_port, echo_udp, ip::make_address("127.0.0.1"), ip::make_address("127.0.0.1")),
                              owner, rule, [endpoint](UdpControlBlock& b) { b.endpoint_id = endpoint; });
    };

    const std::string relay_stat = g_args.count("relay-pid") ? "/proc/" + g_args["relay-pid"] + "/task" : "";
    const std::string forwarder_stat = g_args.count("forwarder-pid") ? "/proc/" + g_args["forwarder-pid"] + "/task" : "";
    std::string io_thread_stat;
    env.base->post_and_wait([&] { io_thread_stat = "/proc/self/task/" + std::to_string(::gettid()); });

    tcp_round_trip(echo_tcp, 8);  // warm-up
    Figures direct;
    measure_tcp(direct, mib, "", relay_stat, [&] { return tcp_round_trip(echo_tcp, mib); });
    direct.udp = udp_socket_round_trips(echo_udp, datagrams);
    Figures forwarder;
    measure_tcp(forwarder, mib, forwarder_stat, relay_stat, [&] { return tcp_round_trip(port_arg("forward-tcp"), mib); });
    forwarder.udp = udp_socket_round_trips(port_arg("forward-udp"), datagrams);

    // NetFilter form: TCP connects to the loopback listener, UDP through the queue.
    const Figures netfilter = run_server(DivertDriver::nfsdk, [&](LocalServer&, ProtocolControlBlocks& pcbs, auto ports) {
        Figures f;
        // Allocations are counted in the second half of the bulk run, past every start.
        std::thread counter([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            g_counting = true;
        });
        const auto payloads = g_upstream_payloads.load(), bytes = g_upstream_bytes.load(), pauses = g_pauses.load();
        measure_tcp(f, mib, io_thread_stat, relay_stat, [&] {
            return tcp_round_trip(std::get<0>(ports), mib, [&](std::uint16_t p) { record_tcp(pcbs, p); });
        });
        g_counting = false;
        std::printf("TCP upstream: %llu payloads of %.0f bytes on average, %llu pauses of reading\n",
                    static_cast<unsigned long long>(g_upstream_payloads - payloads),
                    double(g_upstream_bytes - bytes) / double(std::max<std::uint64_t>(1, g_upstream_payloads - payloads)),
                    static_cast<unsigned long long>(g_pauses - pauses));
        counter.join();
        const std::uint16_t game_port = 50999;
        record_udp(pcbs, game_port, 7);
        sockaddr_in remote{};
        remote.sin_family = 2;
        remote.sin_port = htons(echo_udp);
        remote.sin_addr.s_addr = htonl(0x7F000001);
        unsigned char address[28] = {};
        std::memcpy(address, &remote, sizeof(remote));
        f.udp = udp_round_trips(
            datagrams,
            [&](std::uint32_t n) {
                char d[200] = {};
                std::memcpy(d, &n, 4);
                pcbs.queue_upstream(QueuedDatagramPtr(QueuedDatagram::make(4, game_port, address, 28, d, 200)),
                                    [&](std::function<void()> call) { boost::asio::post(env.base->io_context(), call); });
            },
            [&](std::vector<char>& answered) {
                for (const auto& posted : nfapi::fake::take_posted_receives()) {
                    std::uint32_t k = 0;
                    std::memcpy(&k, posted.data.data(), 4);
                    if (k < answered.size()) answered[k] = 1;
                }
            });
        return f;
    });
    const Figures packet_filter = run_server(DivertDriver::winpkf, [&](LocalServer&, ProtocolControlBlocks& pcbs, auto ports) {
        Figures f;
        measure_tcp(f, mib, io_thread_stat, relay_stat, [&] {
            return tcp_round_trip(std::get<0>(ports), mib, [&](std::uint16_t p) { record_tcp(pcbs, p); });
        });
        f.udp = udp_socket_round_trips(std::get<2>(ports), datagrams, [&](std::uint16_t p) { record_udp(pcbs, p, 0); });
        return f;
    });

    auto line = [&](const char* name, const Figures& f) {
        std::printf("%-32s TCP %8.1f MB/s (%.2f of direct, %.2f of forwarder)   UDP %8.0f rt/s (%.2f of direct, %.2f of forwarder)\n",
                    name, f.tcp, f.tcp / direct.tcp, f.tcp / forwarder.tcp, f.udp, f.udp / direct.udp,
                    f.udp / forwarder.udp);
    };
    line("(a) direct echo", direct);
    line("(b) tunnel forwarder", forwarder);
    line("(c) local server, NetFilter", netfilter);
    line("(c) local server, packet filter", packet_filter);
    auto cpu_line = [](const char* name, const Figures& f) {
        std::printf("%-32s TCP CPU per 100 MB round trip: carrier %6.1f ms, relay %6.1f ms\n", name, f.carrier_cpu,
                    f.relay_cpu);
    };
    cpu_line("(a) direct echo", direct);
    cpu_line("(b) forwarder process", forwarder);
    cpu_line("(c) NetFilter, core I/O thread", netfilter);
    cpu_line("(c) packet filter, core I/O thread", packet_filter);
    // The goal: each form of the local server carries at least 0.9 of what
    // the forwarder carries, as a share of the direct path.
    const double goal_tcp = 0.9 * forwarder.tcp / direct.tcp, goal_udp = 0.9 * forwarder.udp / direct.udp;
    std::printf("goal: (c)/(a) >= 0.9 x (b)/(a) = %.2f for TCP, %.2f for UDP\n", goal_tcp, goal_udp);
    bool all_met = true;
    auto verdict = [&](const char* name, const Figures& f) {
        const bool tcp = f.tcp / direct.tcp >= goal_tcp, udp = f.udp / direct.udp >= goal_udp;
        all_met = all_met && tcp && udp;
        std::printf("  %-32s TCP %.2f %s, UDP %.2f %s\n", name, f.tcp / direct.tcp, tcp ? "PASS" : "MISS",
                    f.udp / direct.udp, udp ? "PASS" : "MISS");
    };
    verdict("(c) local server, NetFilter", netfilter);
    verdict("(c) local server, packet filter", packet_filter);
    std::printf("goal %s\n", all_met ? "PASS" : "MISS");
    std::printf("downstream suspensions: %llu, %llu ms asked for in all\n",
                static_cast<unsigned long long>(g_suspensions.load()),
                static_cast<unsigned long long>(g_suspended_ms.load()));
    std::printf("downstream payloads counted: %llu, local-server allocations per payload: %.3f\n",
                static_cast<unsigned long long>(g_payloads.load()),
                g_payloads ? static_cast<double>(g_payload_allocations) / static_cast<double>(g_payloads) : 0.0);
    return 0;
}
