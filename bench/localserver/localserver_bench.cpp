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
// at least 0.9 x (b)/(a), for TCP and for UDP, in each form, judged by the
// median of each round's (c)/(b); each form's line says PASS or MISS. Beside ss-tunnel (--ss-udp, towards the same UDP
// echo) it also judges what a game feels: one datagram in flight at a time,
// whose round trip through the local server should be at most ss-tunnel's
// at p50 and p99. The roads take turns over --rounds rounds (5), medians.
// run_localserver_bench.sh starts the relay and the forwarder.
//
//   corvane-localserver-bench --bridge ID:IPV4:TCP:UDP --echo-tcp P --echo-udp P
//                             --forward-tcp P --forward-udp P [--mib N] [--datagrams N]
//                             [--rounds N] [--probes N] [--ss-udp P]
//                             [--relay-pid PID --forwarder-pid PID]   (CPU per byte)

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QCoreApplication>

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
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

// How long a collecting loop may wait for the next answer: until the oldest
// datagram in flight is given up, and no less than 0 ms.
using Wait = std::function<void(std::chrono::milliseconds)>;

// `count` 200-byte datagrams, at most 32 in flight; round trips per second.
// Between rounds the loop waits for an answer (`wait`) rather than spinning,
// so the measuring process does not take the CPU from what it measures.
double udp_round_trips(std::uint32_t count, const std::function<void(std::uint32_t)>& send,
                       const std::function<void(std::vector<char>&)>& collect, const Wait& wait) {
    constexpr auto kGiveUp = std::chrono::milliseconds(200);
    std::vector<char> answered(count, 0);
    std::deque<std::pair<std::uint32_t, Clock::time_point>> in_flight;
    std::uint32_t next = 0;
    std::uint32_t back = 0;
    const auto start = Clock::now();
    while ((next < count || !in_flight.empty()) && Clock::now() - start < std::chrono::seconds(60)) {
        collect(answered);
        const auto now = Clock::now();
        bool progressed = false;
        while (!in_flight.empty() &&
               (answered[in_flight.front().first] != 0 || now - in_flight.front().second > kGiveUp)) {
            back += answered[in_flight.front().first] != 0 ? 1 : 0;
            in_flight.pop_front();
            progressed = true;
        }
        while (next < count && in_flight.size() < 32) {
            send(next);
            in_flight.emplace_back(next++, Clock::now());
            progressed = true;
        }
        if (!progressed && !in_flight.empty()) {
            wait(std::chrono::duration_cast<std::chrono::milliseconds>(
                std::max(Clock::duration::zero(), in_flight.front().second + kGiveUp - now)));
        }
    }
    return back / std::chrono::duration<double>(Clock::now() - start).count();
}

// One datagram in flight at a time, as a game's tick sends it: each round
// trip's time in microseconds, sorted; a lost one counts as not answered.
struct Latency {
    double p50 = 0;
    double p99 = 0;
    std::uint32_t lost = 0;
};

Latency one_in_flight(std::uint32_t count, const std::function<void(std::uint32_t)>& send,
                      const std::function<bool(std::uint32_t, std::chrono::milliseconds)>& answered_within) {
    std::vector<double> us;
    us.reserve(count);
    Latency l;
    for (std::uint32_t n = 0; n < count; ++n) {
        const auto start = Clock::now();
        send(n);
        if (answered_within(n, std::chrono::milliseconds(200))) {
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        } else {
            ++l.lost;
        }
    }
    if (!us.empty()) {
        std::sort(us.begin(), us.end());
        l.p50 = us[us.size() / 2];
        l.p99 = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    }
    return l;
}

// Waits in poll() for a socket to be readable.
void poll_readable(int fd, std::chrono::milliseconds timeout) {
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(timeout.count()));
}

// A UDP game socket towards one port: round trips per second with 32 in
// flight, and the one-in-flight round trip.
struct UdpFigures {
    double rate = 0;
    Latency latency;
};

UdpFigures udp_socket_figures(std::uint16_t port, std::uint32_t count, std::uint32_t probes,
                              const std::function<void(std::uint16_t)>& before = {}) {
    boost::asio::io_context io;
    ip::udp::socket s(io, ip::udp::endpoint(ip::make_address("127.0.0.1"), 0));
    if (before) before(s.local_endpoint().port());
    s.non_blocking(true);
    const ip::udp::endpoint to(ip::make_address("127.0.0.1"), port);
    auto send = [&](std::uint32_t n) {
        char d[200] = {};
        std::memcpy(d, &n, 4);
        s.send_to(boost::asio::buffer(d), to);
    };
    // Each answer read, by its number; -1 when none is waiting.
    auto read_one = [&]() -> std::int64_t {
        char d[2048];
        boost::system::error_code error;
        const std::size_t n = s.receive(boost::asio::buffer(d), 0, error);
        if (error || n != 200) return error ? -1 : -2;
        std::uint32_t k = 0;
        std::memcpy(&k, d, 4);
        return k;
    };
    UdpFigures f;
    f.rate = udp_round_trips(
        count, send,
        [&](std::vector<char>& answered) {
            for (std::int64_t k; (k = read_one()) != -1;) {
                if (k >= 0 && static_cast<std::uint64_t>(k) < answered.size()) answered[k] = 1;
            }
        },
        [&](std::chrono::milliseconds timeout) { poll_readable(s.native_handle(), timeout); });
    // Late answers of the rate run are not taken for the probes'.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    while (read_one() != -1) {
    }
    f.latency = one_in_flight(probes, [&](std::uint32_t n) { send(count + n); },
                              [&](std::uint32_t n, std::chrono::milliseconds timeout) {
                                  const auto deadline = Clock::now() + timeout;
                                  for (;;) {
                                      for (std::int64_t k; (k = read_one()) != -1;) {
                                          if (k == count + n) return true;
                                      }
                                      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                          deadline - Clock::now());
                                      if (left.count() <= 0) return false;
                                      poll_readable(s.native_handle(), left);
                                  }
                              });
    return f;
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
    Latency latency;        // one datagram in flight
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
                     "--forward-tcp P --forward-udp P [--mib N] [--datagrams N] [--rounds N] [--probes N] [--ss-udp P] "
                     "[--relay-pid PID --forwarder-pid PID]\n");
        return 2;
    }
    const std::size_t mib = g_args.count("mib") ? std::stoul(g_args["mib"]) : 256;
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
    auto record_tcp = [&](DivertDriver driver, ProtocolControlBlocks& pcbs, std::uint16_t game_port) {
        TcpControlBlock block;
        block.app = &app;
        block.conn = ProxyConn(6, game_port, echo_tcp, ip::make_address("127.0.0.1"), ip::make_address("127.0.0.1"));
        block.owner = owner;
        block.rule = rule;
        std::unique_lock lock(pcbs.tcp_lock);
        pcbs.tcp_blocks[TcpControlBlockKey::of(driver, block.conn)] = block;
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

    const int rounds = g_args.count("rounds") ? std::max(1, std::stoi(g_args["rounds"])) : 5;
    const std::uint32_t probes = g_args.count("probes") ? std::stoul(g_args["probes"]) : 2000;
    const bool with_ss = g_args.count("ss-udp") != 0;

    auto direct_road = [&] {
        Figures f;
        measure_tcp(f, mib, "", relay_stat, [&] { return tcp_round_trip(echo_tcp, mib); });
        const auto u = udp_socket_figures(echo_udp, datagrams, probes);
        f.udp = u.rate;
        f.latency = u.latency;
        return f;
    };
    auto forwarder_road = [&] {
        Figures f;
        measure_tcp(f, mib, forwarder_stat, relay_stat, [&] { return tcp_round_trip(port_arg("forward-tcp"), mib); });
        const auto u = udp_socket_figures(port_arg("forward-udp"), datagrams, probes);
        f.udp = u.rate;
        f.latency = u.latency;
        return f;
    };
    // shadowsocks' ss-tunnel towards the same UDP echo: the one-in-flight
    // round trip's yardstick (no TCP figures).
    auto ss_road = [&] {
        Figures f;
        const auto u = udp_socket_figures(port_arg("ss-udp"), datagrams, probes);
        f.udp = u.rate;
        f.latency = u.latency;
        return f;
    };
    // NetFilter form: TCP connects to the loopback listener, UDP through the queue.
    auto netfilter_road = [&] {
        return run_server(DivertDriver::nfsdk, [&](LocalServer&, ProtocolControlBlocks& pcbs, auto ports) {
            Figures f;
            // Allocations are counted in the second half of the bulk run, past every start.
            std::thread counter([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                g_counting = true;
            });
            const auto payloads = g_upstream_payloads.load(), bytes = g_upstream_bytes.load(), pauses = g_pauses.load();
            measure_tcp(f, mib, io_thread_stat, relay_stat, [&] {
                return tcp_round_trip(std::get<0>(ports), mib,
                                      [&](std::uint16_t p) { record_tcp(DivertDriver::nfsdk, pcbs, p); });
            });
            g_counting = false;
            std::printf("\n  NetFilter TCP upstream: %llu payloads of %.0f bytes on average, %llu pauses of reading\n",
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
            // The datagram as the queue's driver hands it to the local server.
            auto send = [&](std::uint32_t n) {
                char d[200] = {};
                std::memcpy(d, &n, 4);
                pcbs.queue_upstream(QueuedDatagramPtr(QueuedDatagram::make(4, game_port, address, 28, d, 200)),
                                    [&](std::function<void()> call) { boost::asio::post(env.base->io_context(), call); });
            };
            auto number = [](const nfapi::fake::PostedDatagram& posted) {
                std::uint32_t k = 0;
                if (posted.data.size() >= 4) std::memcpy(&k, posted.data.data(), 4);
                return k;
            };
            f.udp = udp_round_trips(
                datagrams, send,
                [&](std::vector<char>& answered) {
                    for (const auto& posted : nfapi::fake::take_posted_receives()) {
                        const auto k = number(posted);
                        if (k < answered.size()) answered[k] = 1;
                    }
                },
                [](std::chrono::milliseconds timeout) { nfapi::fake::wait_for_posted_receives(1, timeout); });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            nfapi::fake::take_posted_receives();
            f.latency = one_in_flight(probes, [&](std::uint32_t n) { send(datagrams + n); },
                                      [&](std::uint32_t n, std::chrono::milliseconds timeout) {
                                          const auto deadline = Clock::now() + timeout;
                                          for (;;) {
                                              for (const auto& posted : nfapi::fake::take_posted_receives()) {
                                                  if (number(posted) == datagrams + n) return true;
                                              }
                                              const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  deadline - Clock::now());
                                              if (left.count() <= 0) return false;
                                              nfapi::fake::wait_for_posted_receives(1, left);
                                          }
                                      });
            return f;
        });
    };
    // Packet-filter form: the dual-stack UDP socket the driver's game flows land on.
    auto packet_filter_road = [&] {
        return run_server(DivertDriver::winpkf, [&](LocalServer&, ProtocolControlBlocks& pcbs, auto ports) {
            Figures f;
            measure_tcp(f, mib, io_thread_stat, relay_stat, [&] {
                return tcp_round_trip(std::get<0>(ports), mib,
                                      [&](std::uint16_t p) { record_tcp(DivertDriver::winpkf, pcbs, p); });
            });
            const auto u = udp_socket_figures(std::get<2>(ports), datagrams, probes,
                                              [&](std::uint16_t p) { record_udp(pcbs, p, 0); });
            f.udp = u.rate;
            f.latency = u.latency;
            return f;
        });
    };

    // The roads take turns, each round starting one road further on, and
    // every figure is judged by its median over the rounds: the machine's
    // load moves between two back-to-back runs by more than the differences
    // the goals are about.
    struct Road {
        const char* name;
        std::function<Figures()> run;
        std::vector<Figures> rounds;
    };
    std::vector<Road> roads{{"(a) direct echo", direct_road, {}},
                            {"(b) tunnel forwarder", forwarder_road, {}},
                            {"(c) local server, NetFilter", netfilter_road, {}},
                            {"(c) local server, packet filter", packet_filter_road, {}}};
    if (with_ss) roads.push_back({"(s) ss-tunnel (UDP only)", ss_road, {}});
    tcp_round_trip(echo_tcp, 8);  // warm-up
    for (int r = 0; r < rounds; ++r) {
        std::printf("round %d of %d:", r + 1, rounds);
        for (std::size_t i = 0; i < roads.size(); ++i) {
            Road& road = roads[(i + static_cast<std::size_t>(r)) % roads.size()];
            road.rounds.push_back(road.run());
            std::printf(" [%s]", road.name);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    auto medians = [&](const Road& road) {
        auto field = [&](auto get) {
            std::vector<double> v;
            for (const auto& f : road.rounds) v.push_back(get(f));
            return median(v);
        };
        Figures m;
        m.tcp = field([](const Figures& f) { return f.tcp; });
        m.udp = field([](const Figures& f) { return f.udp; });
        m.carrier_cpu = field([](const Figures& f) { return f.carrier_cpu; });
        m.relay_cpu = field([](const Figures& f) { return f.relay_cpu; });
        m.latency.p50 = field([](const Figures& f) { return f.latency.p50; });
        m.latency.p99 = field([](const Figures& f) { return f.latency.p99; });
        for (const auto& f : road.rounds) m.latency.lost += f.latency.lost;
        return m;
    };
    const Figures direct = medians(roads[0]), forwarder = medians(roads[1]), netfilter = medians(roads[2]),
                  packet_filter = medians(roads[3]);

    std::printf("medians of %d rounds, the roads alternated:\n", rounds);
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
    std::printf("UDP round trip, one 200-byte datagram in flight (%u probes a round):\n", probes);
    for (const auto& road : roads) {
        const Figures m = medians(road);
        std::printf("  %-32s p50 %7.1f us  p99 %7.1f us  (%u lost in all rounds)\n", road.name, m.latency.p50,
                    m.latency.p99, m.latency.lost);
    }
    // The goal: each form of the local server carries at least 0.9 of what
    // the forwarder carries, as a share of the direct path: (c)/(a) >= 0.9 x
    // (b)/(a), that is (c)/(b) >= 0.9. It is judged by the median of each
    // round's own ratio, whose two roads ran seconds apart, where the
    // medians of the figures can come from rounds far apart in the machine's
    // load.
    auto ratio_median = [&](const Road& road, auto get) {
        std::vector<double> v;
        for (std::size_t r = 0; r < road.rounds.size() && r < roads[1].rounds.size(); ++r) {
            const double b = get(roads[1].rounds[r]);
            v.push_back(b > 0 ? get(road.rounds[r]) / b : 0.0);
        }
        return median(v);
    };
    std::printf("goal: (c)/(a) >= 0.9 x (b)/(a), that is (c)/(b) >= 0.9, for TCP and UDP (median of the rounds' "
                "ratios)\n");
    bool all_met = true;
    auto verdict = [&](const Road& road) {
        const double tcp = ratio_median(road, [](const Figures& f) { return f.tcp; });
        const double udp = ratio_median(road, [](const Figures& f) { return f.udp; });
        all_met = all_met && tcp >= 0.9 && udp >= 0.9;
        std::printf("  %-32s TCP %.2f %s, UDP %.2f %s; rounds' TCP ratios", road.name, tcp,
                    tcp >= 0.9 ? "PASS" : "MISS", udp, udp >= 0.9 ? "PASS" : "MISS");
        for (std::size_t r = 0; r < road.rounds.size() && r < roads[1].rounds.size(); ++r) {
            std::printf(" %.2f", roads[1].rounds[r].tcp > 0 ? road.rounds[r].tcp / roads[1].rounds[r].tcp : 0.0);
        }
        std::printf("\n");
    };
    verdict(roads[2]);
    verdict(roads[3]);
    std::printf("goal %s\n", all_met ? "PASS" : "MISS");
    // What a game feels: its one datagram's round trip through the local
    // server, at most ss-tunnel's at the median and at the 99th percentile.
    if (with_ss) {
        const Figures ss = medians(roads[4]);
        bool latency_met = true;
        for (const auto* f : {&netfilter, &packet_filter}) {
            latency_met = latency_met && f->latency.p50 <= ss.latency.p50 && f->latency.p99 <= ss.latency.p99;
        }
        std::printf("goal: one-in-flight round trip through the local server, p50 and p99 <= ss-tunnel's "
                    "(%.1f / %.1f us): NetFilter %.1f / %.1f, packet filter %.1f / %.1f: %s\n",
                    ss.latency.p50, ss.latency.p99, netfilter.latency.p50, netfilter.latency.p99,
                    packet_filter.latency.p50, packet_filter.latency.p99, latency_met ? "PASS" : "MISS");
    } else {
        std::printf("goal: one-in-flight round trip beside ss-tunnel: not judged (no --ss-udp given)\n");
    }
    std::printf("downstream suspensions: %llu, %llu ms asked for in all\n",
                static_cast<unsigned long long>(g_suspensions.load()),
                static_cast<unsigned long long>(g_suspended_ms.load()));
    std::printf("downstream payloads counted: %llu, local-server allocations per payload: %.3f\n",
                static_cast<unsigned long long>(g_payloads.load()),
                g_payloads ? static_cast<double>(g_payload_allocations) / static_cast<double>(g_payloads) : 0.0);
    return 0;
}
