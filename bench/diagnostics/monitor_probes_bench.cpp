// The real-time monitor with its page on screen, beside peer tools in the
// same minutes: a client namespace, a router that holds what goes to the
// far host (10.71.3.0/24) a known delay, the far host answering ICMP on
// 10.71.3.2, TCP (80, 443, 853) on 10.71.3.3 and DNS on 10.71.3.4, and the
// router itself (10.71.1.1) as a LAN neighbour with no delay. The monitor's
// real servers probe all four while its tab draws in a window; fping probes
// the ICMP hosts, and a TCP-connect timer and a DNS timer (threads that do
// nothing else) the other two, once a second each. Busy loops beside it on
// request.
//
// The yardsticks run at a real-time priority: the router's delayer and the
// far host's services (threads of this program, made while it holds that
// priority), the timers and fping. So on a loaded machine the link keeps its
// delay and the peers read it exactly, while the monitor runs as the user's
// program does, at normal priority beside the busy loops.
//
// For each server: the monitor's average, highest and spikes against the
// peer's average and highest; PASS when the averages agree within 2 ms or
// 10 %, and, for the LAN neighbour, when no spike was detected.
//
// Needs root, ip, iptables, fping and an X server (bench/diagnostics/
// monitor_probes_bench.sh starts Xvfb). Usage:
//   monitor_probes_bench [--seconds N (180)] [--busy N (0)] [--delay-ms N (20)]
// Exit code 0 when everything agrees, 3 when something does not.

#include <fcntl.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/controllers/real_time_scene.h"
#include "client/controllers/async_controller.h"
#include "client/diagnostics/diagnostics_controller.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/nfq_delayer.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const char* const kIcmpHost = "10.71.3.2";
const char* const kTcpHost = "10.71.3.3";
const char* const kDnsHost = "10.71.3.4";
const char* const kLanHost = "10.71.1.1";

// What the tab reads of the application and the account.
class Controllers : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString applicationLanguage READ language CONSTANT)
    Q_PROPERTY(QString ipAddress READ address CONSTANT)
    Q_PROPERTY(QString internetProvider READ address CONSTANT)

public:
    QString language() const { return QStringLiteral("en_US"); }
    QString address() const { return QStringLiteral("203.0.113.9"); }
    Q_INVOKABLE void track(const QString&, const QVariant& = {}) {}
};

// One side's answers in ms.
struct PeerFigures {
    std::vector<double> values;
    int count() const { return static_cast<int>(values.size()); }
    double avg() const {
        double sum = 0;
        for (const double v : values) sum += v;
        return values.empty() ? 0 : sum / static_cast<double>(values.size());
    }
    double max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    double median() const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    void add(double ms) { values.push_back(ms); }
};

// A thread that does nothing else: once a second, one probe timed around
// its blocking calls.
class PeerTimer {
public:
    PeerTimer(std::function<std::optional<double>()> probe) : probe_(std::move(probe)) {
        thread_ = std::thread([this] {
            auto next = Clock::now();
            while (!stop_) {
                if (const auto ms = probe_()) {
                    std::lock_guard lock(mutex_);
                    figures_.add(*ms);
                }
                next += 1s;
                while (!stop_ && Clock::now() < next) std::this_thread::sleep_for(10ms);
            }
        });
    }
    ~PeerTimer() { stop(); }
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    PeerFigures figures() {
        std::lock_guard lock(mutex_);
        return figures_;
    }

private:
    std::function<std::optional<double>()> probe_;
    std::mutex mutex_;
    PeerFigures figures_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

sockaddr_in address_of(const char* host, int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, host, &a.sin_addr);
    return a;
}

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

std::optional<double> tcp_connect_time() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in to = address_of(kTcpHost, 443);
    const auto started = Clock::now();
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0;
    const double ms = ms_since(started);
    ::close(fd);
    return ok ? std::optional(ms) : std::nullopt;
}

std::optional<double> dns_query_time() {
    static std::uint16_t id = 1;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in to = address_of(kDnsHost, 53);
    unsigned char query[] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 7, 'e', 'x', 'a', 'm', 'p', 'l', 'e',
                             3, 'c', 'o', 'm', 0, 0, 1, 0, 1};
    ++id;
    query[0] = static_cast<unsigned char>(id >> 8);
    query[1] = static_cast<unsigned char>(id);
    const auto started = Clock::now();
    ::sendto(fd, query, sizeof query, 0, reinterpret_cast<const sockaddr*>(&to), sizeof(to));
    pollfd p{fd, POLLIN, 0};
    std::optional<double> ms;
    unsigned char answer[512];
    while (::poll(&p, 1, 1000) > 0) {
        const ssize_t n = ::recv(fd, answer, sizeof answer, 0);
        if (n >= 2 && answer[0] == query[0] && answer[1] == query[1]) {
            ms = ms_since(started);
            break;
        }
    }
    ::close(fd);
    return ms;
}

// The far host's services in its namespace, on a thread of their own: TCP
// connections accepted and closed, DNS queries answered (QR set).
class FarServices {
public:
    explicit FarServices(const std::string& ns) {
        thread_ = std::thread([this, ns] { run(ns); });
        while (state_ == 0) std::this_thread::sleep_for(1ms);
    }
    ~FarServices() {
        stop_ = true;
        thread_.join();
    }
    bool ok() const { return state_ == 1; }

private:
    void run(const std::string& ns) {
        corvane_test::NetnsEnter in(ns);
        std::vector<pollfd> fds;
        bool ok = in.entered();
        for (const int port : {80, 443, 853}) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in at = address_of(kTcpHost, port);
            const int on = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
            ok = ok && ::bind(fd, reinterpret_cast<const sockaddr*>(&at), sizeof(at)) == 0 && ::listen(fd, 64) == 0;
            fds.push_back({fd, POLLIN, 0});
        }
        const int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in dns = address_of(kDnsHost, 53);
        ok = ok && ::bind(udp, reinterpret_cast<const sockaddr*>(&dns), sizeof(dns)) == 0;
        fds.push_back({udp, POLLIN, 0});
        state_ = ok ? 1 : 2;
        while (ok && !stop_) {
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            for (std::size_t i = 0; i + 1 < fds.size(); ++i) {
                if (fds[i].revents & POLLIN) {
                    const int c = ::accept4(fds[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
                    if (c >= 0) ::close(c);
                }
            }
            if (fds.back().revents & POLLIN) {
                char buffer[1500];
                sockaddr_in from{};
                socklen_t size = sizeof(from);
                const ssize_t n = ::recvfrom(udp, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
                if (n >= 12) {
                    buffer[2] = static_cast<char>(buffer[2] | 0x80);
                    ::sendto(udp, buffer, static_cast<std::size_t>(n), 0, reinterpret_cast<sockaddr*>(&from), size);
                }
            }
        }
        for (const auto& p : fds) ::close(p.fd);
    }

    std::thread thread_;
    std::atomic<int> state_{0};
    std::atomic<bool> stop_{false};
};

// fping -C's line of each host: "host : 20.1 20.3 - 20.2 ..." ("-" for no answer).
std::map<std::string, PeerFigures> parse_fping(const std::string& out) {
    std::map<std::string, PeerFigures> result;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string host, colon;
        if (!(words >> host >> colon) || colon != ":") continue;
        PeerFigures f;
        for (std::string word; words >> word;) {
            if (word != "-") f.add(std::atof(word.c_str()));
        }
        result[host] = f;
    }
    return result;
}

std::vector<pid_t> start_busy_loops(int count) {
    std::vector<pid_t> pids;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            volatile unsigned long spins = 0;
            for (;;) {
                spins = spins + 1;
            }
        }
        if (pid > 0) pids.push_back(pid);
    }
    return pids;
}

// Threads made while this is in force inherit its real-time priority.
class RealTimePriority {
public:
    RealTimePriority() {
        sched_param param{};
        param.sched_priority = 20;
        ok_ = ::sched_setscheduler(0, SCHED_FIFO, &param) == 0;
    }
    ~RealTimePriority() {
        sched_param param{};
        ::sched_setscheduler(0, SCHED_OTHER, &param);
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

int option(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    }
    return fallback;
}

void wait_ms(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = std::max(5, option(argc, argv, "--seconds", 180));
    const int busy = std::max(0, option(argc, argv, "--busy", 0));
    const int delay_ms = std::max(1, option(argc, argv, "--delay-ms", 20));
    if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") || !corvane_test::have_tool("fping")) {
        std::fprintf(stderr, "monitor_probes_bench needs root, ip, iptables and fping\n");
        return 2;
    }
    corvane_test::UplinkTopology topology;
    if (!topology.ok() ||
        corvane_test::in_ns(topology.far, {"ip", "addr", "add", std::string(kTcpHost) + "/24", "dev", "f0"}) != 0 ||
        corvane_test::in_ns(topology.far, {"ip", "addr", "add", std::string(kDnsHost) + "/24", "dev", "f0"}) != 0 ||
        corvane_test::in_ns(topology.cli, {"sysctl", "-qw", "net.ipv4.ping_group_range=0 2147483647"}) != 0) {
        std::fprintf(stderr, "cannot make the namespaces\n");
        return 1;
    }
    auto yardstick = std::make_unique<RealTimePriority>();
    corvane_test::NfqDelayer delayer(topology.rtr, 7790, std::chrono::milliseconds(delay_ms));
    const std::vector<std::string> rule{"iptables", "-w", "-t", "mangle", "-A", "PREROUTING", "-i", "r1", "-d",
                                        "10.71.3.0/24", "-j", "NFQUEUE", "--queue-num", "7790", "--queue-bypass"};
    if (!delayer.ok() || corvane_test::in_ns(topology.rtr, rule) != 0) {
        std::fprintf(stderr, "cannot hold the far host's traffic: %s\n", delayer.error().c_str());
        return 1;
    }
    FarServices services(topology.far);
    if (!services.ok()) {
        std::fprintf(stderr, "cannot start the far host's services\n");
        return 1;
    }
    if (!yardstick->ok()) {
        std::fprintf(stderr, "note: no real-time priority for the link and the peers\n");
    }
    yardstick.reset();
    // Everything of the client runs in its namespace; fping inherits it.
    const int cli = ::open(("/run/netns/" + topology.cli).c_str(), O_RDONLY | O_CLOEXEC);
    if (cli < 0 || ::setns(cli, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "cannot enter the client namespace\n");
        return 1;
    }
    ::close(cli);

    QApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Controllers controllers;
    corvane::DiagnosticsController diagnostics(nullptr);
    // The user's host, as saved in an earlier run, and one more the tab
    // does not show a card for: the monitor probes it all the same.
    diagnostics.addServer(QString::fromLatin1(kTcpHost), QStringLiteral("TCP"), true);
    diagnostics.addServer(QString::fromLatin1(kDnsHost), QStringLiteral("UDP"), true);
    engine.rootContext()->setContextProperty(QStringLiteral("AppController"), &controllers);
    engine.rootContext()->setContextProperty(QStringLiteral("ProfileController"), &controllers);
    engine.rootContext()->setContextProperty(QStringLiteral("DiagnosticsController"), &diagnostics);
    corvane::AsyncController fps_boost;
    engine.rootContext()->setContextProperty(QStringLiteral("FpsBoostController"), &fps_boost);

    QQmlComponent component(&engine);
    component.setData(corvane::bench::real_time_tab_scene(QStringLiteral("10.71.3.2"), QStringLiteral("10.71.1.1"), 900),
                      QUrl(QStringLiteral("qrc:/bench/MonitorProbesBench.qml")));
    std::unique_ptr<QObject> root(component.create());
    if (qobject_cast<QQuickWindow*>(root.get()) == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    wait_ms(1500);

    const std::vector<pid_t> loops = start_busy_loops(busy);
    // The user switches monitoring on with the page in front; the peers
    // start in the same moment.
    diagnostics.setEnabled(true);
    std::map<QString, PeerFigures> ours;
    for (corvane::DiagnosticServer* server : diagnostics.getServers()) {
        QObject::connect(server, &corvane::DiagnosticServer::rttMeasured, server,
                         [&ours, server](int rtt) { ours[server->host()].add(rtt); });
    }
    std::string fping_out;
    std::thread fping([&] {
        const std::string command = "chrt -f 20 fping -q -p 1000 -C " + std::to_string(seconds) + " " + kIcmpHost + " " +
                                    kLanHost + " 2>&1";
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) fping_out += buffer;
            ::pclose(pipe);
        }
    });
    yardstick = std::make_unique<RealTimePriority>();
    PeerTimer tcp_timer(tcp_connect_time);
    PeerTimer dns_timer(dns_query_time);
    yardstick.reset();
    wait_ms(seconds * 1000);
    tcp_timer.stop();
    dns_timer.stop();
    fping.join();
    for (const pid_t pid : loops) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    const auto fping_figures = parse_fping(fping_out);
    struct Row {
        const char* what;
        const char* host;
        const char* peer;
        PeerFigures theirs;
        bool lan;
    };
    const Row rows[] = {
        {"ICMP, far host", kIcmpHost, "fping", fping_figures.count(kIcmpHost) ? fping_figures.at(kIcmpHost) : PeerFigures{}, false},
        {"TCP, far host", kTcpHost, "connect timer", tcp_timer.figures(), false},
        {"UDP (DNS), far host", kDnsHost, "DNS timer", dns_timer.figures(), false},
        {"ICMP, LAN neighbour", kLanHost, "fping", fping_figures.count(kLanHost) ? fping_figures.at(kLanHost) : PeerFigures{}, true},
    };
    std::printf("monitor page on screen, %d s, one-way hold %d ms to the far host, %d busy loop(s)\n", seconds,
                delay_ms, busy);
    std::printf("%-20s %-10s %5s %5s %5s %6s %6s %6s %5s | %-13s %5s %7s %7s %7s  %s\n", "server", "host", "avg",
                "min", "max", "median", "jitter", "spikes", "lost", "peer", "count", "avg", "median", "max", "goal");
    bool all = true;
    for (const Row& row : rows) {
        corvane::DiagnosticServer* server = nullptr;
        for (auto* s : diagnostics.getServers()) {
            if (s->host() == QLatin1String(row.host)) server = s;
        }
        if (server == nullptr) {
            std::printf("%-20s %-10s not monitored  MISS\n", row.what, row.host);
            all = false;
            continue;
        }
        const double theirs = row.theirs.avg();
        const double apart = std::abs(server->avgPing() - theirs);
        bool met = row.theirs.count() > 0 && server->replies() > 0 && (apart <= 2.0 || apart <= 0.1 * theirs);
        if (row.lan) met = met && server->spikes() == 0;
        all = all && met;
        std::printf("%-20s %-10s %5d %5d %5d %6.0f %6d %6d %5d | %-13s %5d %7.3f %7.3f %7.3f  %s\n", row.what,
                    row.host, server->avgPing(), server->minPing(), server->maxPing(),
                    ours[QString::fromLatin1(row.host)].median(), server->avgJitter(), server->spikes(),
                    server->lostPackets(), row.peer, row.theirs.count(), theirs, row.theirs.median(), row.theirs.max(),
                    met ? "PASS" : "MISS");
    }
    std::printf("goal: averages within 2 ms or 10 %% of the peers', no spike on the LAN neighbour: %s\n",
                all ? "PASS" : "MISS");
    std::fflush(stdout);
    root.reset();
    std::vector<std::string> undo = rule;
    undo[4] = "-D";
    corvane_test::in_ns(topology.rtr, undo);
    return all ? 0 : 3;
}

#include "monitor_probes_bench.moc"
