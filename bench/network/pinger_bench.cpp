// One loopback run of the client's pingers against the peer tools, in the
// same run:
//   - 1,000 sequential echoes through IcmpPinger (ping() to its signal)
//     against `fping -C` and iputils `ping` (their own round-trip figures);
//   - 254 targets (127.0.0.1 .. 127.0.0.254) at once: wall time against fping;
//   - 1,000 sequential TcpPinger probes against a blocking connect() loop
//     (the kernel's limit) and `hping3 -S` where it is installed.
// Needs root (raw ICMP). Prints the figures and the ratios; judges nothing.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "client/network/icmp_pinger.h"
#include "client/network/tcp_pinger.h"

using namespace corvane;
using Clock = std::chrono::steady_clock;

namespace {

double percentile(std::vector<double> values, double p) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[at];
}

std::string run_capture(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
            out += buffer.data();
        }
        ::pclose(pipe);
    }
    return out;
}

bool have(const char* tool) { return run_capture(std::string("command -v ") + tool).find('/') != std::string::npos; }

// Every "<number> ms" style figure of a tool's output, in microseconds.
std::vector<double> figures(const std::string& text, const std::regex& pattern) {
    std::vector<double> us;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        us.push_back(std::stod((*it)[1]) * 1000.0);
    }
    return us;
}

void report(const char* name, const std::vector<double>& us) {
    std::printf("%-34s n=%5zu  p50 %8.1f us  p99 %8.1f us\n", name, us.size(), percentile(us, 0.5),
                percentile(us, 0.99));
}

// Runs the event loop until `done` or the limit.
template <typename Done>
void spin(Done done) {
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (!done() && Clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
}

// One probe at a time, each timed from ping() to its signal; the pinger's
// sockets are let go between probes (outside the timed part).
std::vector<double> sequential(Pinger& pinger, const QHostAddress& target, int count) {
    std::vector<double> us;
    bool answered = false;
    Clock::time_point started;
    QObject::connect(&pinger, &Pinger::success, [&](int) {
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - started).count());
        answered = true;
    });
    QObject::connect(&pinger, &Pinger::failed, [&](QAbstractSocket::SocketError) { answered = true; });
    for (int i = 0; i < count; ++i) {
        answered = false;
        started = Clock::now();
        pinger.ping(target, std::chrono::milliseconds(1000));
        spin([&] { return answered; });
        QCoreApplication::processEvents();
    }
    return us;
}

double icmp_fanout_ms(int targets) {
    IcmpPinger pinger;
    int outcomes = 0;
    QObject::connect(&pinger, &Pinger::success, [&](int) { ++outcomes; });
    QObject::connect(&pinger, &Pinger::failed, [&](QAbstractSocket::SocketError) { ++outcomes; });
    const auto started = Clock::now();
    for (int i = 1; i <= targets; ++i) {
        pinger.ping(QHostAddress(QStringLiteral("127.0.0.%1").arg(i)), std::chrono::milliseconds(2000));
    }
    spin([&] { return outcomes == targets; });
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// The kernel's limit: connect() to a listener of our own, each connection
// accepted and closed before the next (outside the timed part).
std::vector<double> blocking_connects(int count) {
    std::vector<double> us;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof to;
    ::bind(listener, reinterpret_cast<sockaddr*>(&to), sizeof to);
    ::listen(listener, SOMAXCONN);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&to), &size);
    for (int i = 0; i < count; ++i) {
        const auto started = Clock::now();
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) {
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - started).count());
        }
        const int accepted = ::accept(listener, nullptr, nullptr);
        ::close(accepted);
        ::close(fd);
    }
    ::close(listener);
    return us;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (::geteuid() != 0) {
        std::puts("pinger_bench: needs root for raw ICMP sockets; nothing measured");
        return 0;
    }
    const int kCount = argc > 1 ? std::atoi(argv[1]) : 1000;

    IcmpPinger icmp;
    const auto ours = sequential(icmp, QHostAddress(QStringLiteral("127.0.0.1")), kCount);
    report("IcmpPinger ping() -> success", ours);
    if (have("fping")) {
        const auto text = run_capture("fping -C " + std::to_string(kCount) + " -p 1 -q 127.0.0.1");
        // "127.0.0.1 : 0.03 0.02 ...": the figures after the colon.
        const auto colon = text.find(" : ");
        const auto theirs = figures(colon == std::string::npos ? std::string() : text.substr(colon + 3),
                                    std::regex(R"(([0-9]+\.[0-9]+))"));
        report("fping -C", theirs);
        std::printf("  p50 difference %+.1f us, p99 difference %+.1f us\n",
                    percentile(ours, 0.5) - percentile(theirs, 0.5), percentile(ours, 0.99) - percentile(theirs, 0.99));
    } else {
        std::puts("fping not installed (scripts/bootstrap installs it)");
    }
    if (have("ping")) {
        const auto text = run_capture("ping -n -q -c " + std::to_string(kCount) + " -i 0.002 127.0.0.1 ; ping -n -c 200 -i 0.002 127.0.0.1");
        report("iputils ping (200 replies)", figures(text, std::regex(R"(time=([0-9.]+) ms)")));
    }

    const double fanout = icmp_fanout_ms(254);
    std::printf("%-34s %8.1f ms\n", "IcmpPinger 254 targets at once", fanout);
    if (have("fping")) {
        const auto started = Clock::now();
        run_capture("fping -q -i 1 -r 0 -g 127.0.0.1 127.0.0.254");
        const double theirs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        std::printf("%-34s %8.1f ms  (ratio %.2f)\n", "fping -g 254 targets", theirs, fanout / theirs);
    }

    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    // Accepted connections are dropped as they come.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (auto* s = server.nextPendingConnection()) {
            s->deleteLater();
        }
    });
    TcpPinger tcp_pinger(server.serverPort());
    const auto tcp = sequential(tcp_pinger, QHostAddress::LocalHost, kCount);
    report("TcpPinger ping() -> success", tcp);
    server.close();
    const auto kernel = blocking_connects(kCount);
    report("blocking connect() loop", kernel);
    std::printf("  p50 difference %+.1f us\n", percentile(tcp, 0.5) - percentile(kernel, 0.5));
    if (have("hping3")) {
        QTcpServer target;
        target.listen(QHostAddress::LocalHost, 0);
        const auto text = run_capture("hping3 -S -c 200 -i u2000 -p " + std::to_string(target.serverPort()) +
                                      " 127.0.0.1");
        report("hping3 -S (200 probes)", figures(text, std::regex(R"(rtt=([0-9.]+) ms)")));
    }
    return 0;
}
