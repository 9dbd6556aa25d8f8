// The packet-filter diversion's cost, with iperf3 TCP and UDP in one run:
// (a) a veth pair between two namespaces, the plain link; (p) the same TAP
// pair bridged by tap_forward, a plain user-space bridge outside the driver
// model doing the same copying (the yardstick); (b) the TAP pair bridged by
// the driver model with capture off; (c) capture on, the diversion running,
// traffic of a process that is no game (every frame read and passed by the
// packet loop); (d) the same traffic as a game's, proxified through the
// local server, the core library and the relay stand-in. (p) and (c) are
// measured in rounds, taking turns to go first, and judged by the median of
// the rounds' ratios: a loaded machine moves one figure far more than the
// difference sought. Prints each rate (medians for (p) and (c)) and the
// ratios to (a) and (p); the goals are (c) >= 0.9 x (p) for TCP and
// (c) >= 0.8 x (p) for UDP, each judged PASS or MISS. Also prints the
// bridging process's CPU time per 100 MB received (this process from (b)
// on: the bridge, the packet loop and, in (d), the local server and relay
// stand-in), which a loaded machine disturbs less than the rates. Needs
// root, iperf3 and /dev/net/tun; run as
//   build/bench/divert/corvane-divert-bench [seconds] [rounds, default 5]

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "client/apps/app.h"
#include "client/divert/winpkf_thread.h"
#include "client/log/log.h"
#include "client/proxy/local_server.h"
#include "client/proxy/proxy.h"
#include "compat/ndisapi/tap_bridge.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/proxy/tunnel_environment.h"
#include "tests/netns/netns_harness.h"

using namespace corvane;
using corvane_test::in_ns;
using corvane_test::run;
using corvane_test::run_output;

namespace {

int g_seconds = 3;
int g_rounds = 5;

struct Rates {
    double tcp = 0;  // Mbit/s received
    double udp = 0;
    // CPU time of the bridging process (tap_forward for (p); this process,
    // with the bridge, the packet loop and, in (d), the local server and
    // relay stand-in, from (b) on) per 100 MB received: the cost of a byte,
    // which a loaded machine disturbs far less than the rate.
    double tcp_cpu = 0;
    double udp_cpu = 0;
};

// This process's CPU time, or another's (utime + stime from its stat).
double process_cpu_ms(pid_t pid = 0) {
    if (pid == 0) {
        timespec now{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }
    std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (f == nullptr) return 0;
    char text[1024] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    text[n] = '\0';
    const char* after_name = std::strrchr(text, ')');  // the name may hold spaces
    unsigned long long utime = 0, stime = 0;
    if (after_name == nullptr ||
        std::sscanf(after_name + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime, &stime) != 2) {
        return 0;
    }
    return static_cast<double>(utime + stime) * 1e3 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double received_mbits(const std::string& json, bool udp) {
    const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    const auto end = doc.value("end").toObject();
    if (!udp) return end.value("sum_received").toObject().value("bits_per_second").toDouble() / 1e6;
    const auto sum = end.value("sum").toObject();
    return sum.value("bits_per_second").toDouble() * (1.0 - sum.value("lost_percent").toDouble() / 100.0) / 1e6;
}

// iperf3 from `client_ns` to a one-shot server in `server_ns`, both directions of the table's row.
// `bridge`: the process whose CPU counts (0: this one).
Rates measure(const std::string& client_ns, const std::string& server_ns, const std::string& address,
              const std::string& iperf = "iperf3", pid_t bridge = 0) {
    Rates rates;
    for (bool udp : {false, true}) {
        const std::string pidfile = "/tmp/divert-bench-iperf-" + std::to_string(::getpid());
        in_ns(server_ns, {"iperf3", "-s", "-1", "-D", "-p", "5299", "-I", pidfile});
        for (int i = 0; i < 100 && !std::filesystem::exists(pidfile); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // iperf3 -D tells readiness only by its file
        }
        std::vector<std::string> argv{"ip", "netns", "exec", client_ns, iperf, "-c", address, "-p", "5299", "-J",
                                      "-t", std::to_string(g_seconds)};
        if (udp) argv.insert(argv.end(), {"-u", "-b", "1500M", "-l", "1400"});
        const double cpu0 = process_cpu_ms(bridge);
        const std::string out = run_output(argv);
        const double cpu = process_cpu_ms(bridge) - cpu0;
        const double mbits = received_mbits(out, udp);
        (udp ? rates.udp : rates.tcp) = mbits;
        const double hundred_mb = mbits * g_seconds / 8.0 / 100.0;
        (udp ? rates.udp_cpu : rates.tcp_cpu) = hundred_mb > 0 ? cpu / hundred_mb : 0;
        std::filesystem::remove(pidfile);
    }
    return rates;
}

struct Shaper : TrafficShaperService {
    void enable_temporarily() override {}
};

std::unique_ptr<App> make_app(const QString& file) {
    auto app = std::make_unique<App>(apps_test::AppBuilder(proxy_test::TunnelEnvironment::kApp, "Game 1")
                                         .fs({proxy_test::TunnelEnvironment::kFinalServer})
                                         .rules(QStringLiteral("proxify { file: %1; }").arg(file))
                                         .build(),
                                     nullptr, nullptr);
    app->set_static_fs(proxy_test::TunnelEnvironment::kFinalServer);
    app->set_tcp_connection_routes(1, 0);
    app->set_udp_connection_routes(0, 1);
    app->enable();
    return app;
}

WinpkFilterThread::Environment environment(App* app, std::shared_ptr<std::promise<void>> listed) {
    WinpkFilterThread::Environment env;
    env.traffic_shaper = std::make_shared<Shaper>();
    env.has_apps_registry = true;
    env.apps = {app};
    env.own_pid = static_cast<std::uint32_t>(::getpid());
    env.dont_ignore_192168 = true;
    env.on_adapters = [listed](const Adapters&) { listed->set_value(); };
    return env;
}

void print(const char* name, const Rates& r, const Rates& a, const Rates& b) {
    std::printf("%-36s tcp %9.1f Mbit/s (%.2f of a, %.2f of p)   udp %9.1f Mbit/s (%.2f of a, %.2f of p)"
                "   cpu/100MB tcp %6.0f ms, udp %6.0f ms\n",
                name, r.tcp, a.tcp > 0 ? r.tcp / a.tcp : 0, b.tcp > 0 ? r.tcp / b.tcp : 0, r.udp,
                a.udp > 0 ? r.udp / a.udp : 0, b.udp > 0 ? r.udp / b.udp : 0, r.tcp_cpu, r.udp_cpu);
}

bool in_test_ranges(const boost::asio::ip::address& a) {
    return a.is_loopback() || (a.is_v4() && (a.to_v4().to_uint() & 0xFFFFFF00u) == 0xC0A84D00u);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// (p): tap_forward bridging the pair, in a process of its own, for one measurement.
bool measure_plain_bridge(const corvane_test::TapPairTopology& topology, Rates& out) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return false;
    const std::string cli_path = topology.path(topology.cli), net_path = topology.path(topology.net);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipe_fds[1], 1);
        ::execl(CORVANE_TAP_FORWARD, CORVANE_TAP_FORWARD, cli_path.c_str(), "tapc", net_path.c_str(), "tapn",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipe_fds[1]);
    char line[16] = {};
    const bool ready = child > 0 && ::read(pipe_fds[0], line, sizeof line) > 0;  // "ready": both devices attached
    if (ready) out = measure(topology.cli, topology.net, "192.168.77.2", "iperf3", child);
    if (child > 0) {
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
    ::close(pipe_fds[0]);
    return ready;
}

// (c): the model bridging the pair with the diversion capturing, for one measurement.
bool measure_capture(const corvane_test::TapPairTopology& topology, Rates& out) {
    ndisapi::tap::Config config;
    config.network_netns = topology.path(topology.net);
    std::string error;
    if (!ndisapi::tap::start(config, &error)) {
        std::fprintf(stderr, "the TAP bridge did not start: %s\n", error.c_str());
        return false;
    }
    auto app = make_app(QStringLiteral("gamestandin"));
    auto listed = std::make_shared<std::promise<void>>();
    auto ready = listed->get_future();
    auto diversion = std::make_shared<WinpkFilterThread>(DivertDriver::winpkf, std::make_shared<ProtocolControlBlocks>(),
                                                         environment(app.get(), listed));
    diversion->set_local_tcp_server_ports(1, 1);
    diversion->set_local_udp_server_port(1);
    if (!diversion->start() || ready.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "the diversion did not start\n");
        ndisapi::tap::release();
        return false;
    }
    out = measure(topology.cli, topology.net, "192.168.77.2");
    diversion->stop(true);
    ndisapi::tap::release();  // tap_forward attaches the devices next
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) g_seconds = std::max(1, std::atoi(argv[1]));
    if (argc > 2) g_rounds = std::max(1, std::atoi(argv[2]));
    if (!corvane_test::TapPairTopology::usable() || !corvane_test::have_tool("iperf3")) {
        std::fprintf(stderr, "needs root, ip, iperf3 and /dev/net/tun\n");
        return 2;
    }
    const std::string tag = std::to_string(::getpid());
    // (a) the physical limit: a veth pair.
    const std::string va = "va" + tag, vb = "vb" + tag;
    run({"ip", "netns", "add", va});
    run({"ip", "netns", "add", vb});
    run({"ip", "link", "add", "bva" + tag, "type", "veth", "peer", "name", "bvb" + tag});
    run({"ip", "link", "set", "bva" + tag, "netns", va});
    run({"ip", "link", "set", "bvb" + tag, "netns", vb});
    in_ns(va, {"ip", "addr", "add", "192.168.78.1/24", "dev", "bva" + tag});
    in_ns(vb, {"ip", "addr", "add", "192.168.78.2/24", "dev", "bvb" + tag});
    for (const auto& [ns, dev] : {std::pair{va, "bva" + tag}, std::pair{vb, "bvb" + tag}}) {
        in_ns(ns, {"ip", "link", "set", dev, "up"});
        in_ns(ns, {"ip", "link", "set", "lo", "up"});
    }
    const Rates a = measure(va, vb, "192.168.78.2");
    run({"ip", "netns", "del", va});
    run({"ip", "netns", "del", vb});

    corvane_test::TapPairTopology topology;
    if (!topology.ok()) {
        std::fprintf(stderr, "the namespaces were not made\n");
        return 1;
    }
    corvane_test::NetnsEnter inside(topology.cli);  // before any thread of this process
    QCoreApplication qt(argc, argv);

    // (b) the model bridging, capture off.
    Rates b;
    {
        ndisapi::tap::Config config;
        config.network_netns = topology.path(topology.net);
        std::string error;
        if (!ndisapi::tap::start(config, &error)) {
            std::fprintf(stderr, "the TAP bridge did not start: %s\n", error.c_str());
            return 1;
        }
        b = measure(topology.cli, topology.net, "192.168.77.2");
        ndisapi::tap::release();
    }

    // (p) the yardstick, a plain bridge of the same TAP pair, and (c) capture
    // on, where iperf3 is no game, so the loop passes its frames: in rounds.
    std::vector<Rates> ps, cs;
    for (int i = 0; i < g_rounds; ++i) {
        Rates p, c;
        const bool capture_first = i % 2 != 0;
        if (capture_first && !measure_capture(topology, c)) return 1;
        if (!measure_plain_bridge(topology, p)) {
            std::fprintf(stderr, "tap_forward did not start\n");
            return 1;
        }
        if (!capture_first && !measure_capture(topology, c)) return 1;
        std::printf("round %d: tcp (p) %.1f (c) %.1f Mbit/s, udp (p) %.1f (c) %.1f Mbit/s\n", i + 1, p.tcp, c.tcp,
                    p.udp, c.udp);
        std::fflush(stdout);
        ps.push_back(p);
        cs.push_back(c);
    }
    // A round whose iperf3 run failed (a rate of 0) measured nothing: left out.
    const auto pick = [](const std::vector<Rates>& rounds, double Rates::*field) {
        std::vector<double> values;
        for (const auto& r : rounds) {
            if (r.*field > 0) values.push_back(r.*field);
        }
        return median(values);
    };
    const auto medians = [&pick](const std::vector<Rates>& rounds) {
        Rates m;
        m.tcp = pick(rounds, &Rates::tcp);
        m.udp = pick(rounds, &Rates::udp);
        m.tcp_cpu = pick(rounds, &Rates::tcp_cpu);
        m.udp_cpu = pick(rounds, &Rates::udp_cpu);
        return m;
    };
    const Rates p = medians(ps), c = medians(cs);
    const auto ratio = [&](double Rates::*field) {
        std::vector<double> values;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            if (ps[i].*field > 0 && cs[i].*field > 0) values.push_back(cs[i].*field / ps[i].*field);
        }
        return median(values);
    };
    const double tcp_ratio = ratio(&Rates::tcp), udp_ratio = ratio(&Rates::udp);

    ndisapi::tap::Config config;
    config.network_netns = topology.path(topology.net);
    std::string error;
    if (!ndisapi::tap::start(config, &error)) {
        std::fprintf(stderr, "the TAP bridge did not start: %s\n", error.c_str());
        return 1;
    }

    // (d) iperf3 as the game: proxified through the tunnel.
    Rates d;
    {
        proxy_test::TunnelEnvironment tunnel(&in_test_ranges);
        if (!tunnel.failure().empty()) {
            std::fprintf(stderr, "the tunnel did not come up: %s\n", tunnel.failure().c_str());
            return 1;
        }
        auto app = make_app(QStringLiteral("iperf3"));
        auto listed = std::make_shared<std::promise<void>>();
        auto ready = listed->get_future();
        const auto env = environment(app.get(), listed);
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
        if (!proxy->start(DivertDriver::winpkf) || ready.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            std::fprintf(stderr, "the proxy did not start\n");
            return 1;
        }
        d = measure(topology.cli, topology.net, "192.168.77.2");
        proxy->stop_for_destruct();
    }
    ndisapi::tap::release();

    std::printf("divert bench, %d s per run (received rates); (p) and (c): medians of %d rounds\n", g_seconds,
                g_rounds);
    print("(a) veth pair", a, a, p);
    print("(p) plain TAP bridge (tap_forward)", p, a, p);
    print("(b) TAP model bridging, capture off", b, a, p);
    print("(c) capture on, non-game traffic", c, a, p);
    print("(d) game traffic proxified", d, a, p);
    std::printf("yardstick: (p), the same TAP pair bridged by a plain user-space forwarder outside the model\n");
    std::printf("goal (c) >= 0.9 x (p) for tcp, >= 0.8 x (p) for udp, median of the rounds' ratios: tcp %.2f %s, "
                "udp %.2f %s\n",
                tcp_ratio, tcp_ratio >= 0.9 ? "PASS" : "MISS", udp_ratio, udp_ratio >= 0.8 ? "PASS" : "MISS");
    return 0;
}
