// The TCP pinger on a lossy path against fping on the same path at the same
// time: a client namespace behind one router that holds what comes from the
// client for 34 ms and drops 10 % of it. A lost SYN is sent again by the
// kernel after a second, just as the pinger's one-second timeout runs out;
// such a probe is a loss, as fping's lost echo is.
//
// Needs root, ip, iptables and fping. Usage: tcp_loss_bench [probes, 150 by
// default]. Prints both tools' loss, average, jitter and largest answer;
// exit code 3 when an answer of the pinger exceeds its timeout.

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "client/network/tcp_pinger.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/netns/router_chain.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kTimeout = 1000ms;
constexpr int kIntervalMs = 200;

struct Figures {
    int sent = 0;
    std::vector<double> rtts;
};

void print(const char* name, const Figures& f) {
    double sum = 0, jitter = 0, largest = 0;
    for (std::size_t i = 0; i < f.rtts.size(); ++i) {
        sum += f.rtts[i];
        largest = std::max(largest, f.rtts[i]);
        if (i > 0) {
            jitter += std::abs(f.rtts[i] - f.rtts[i - 1]);
        }
    }
    const auto answered = static_cast<double>(f.rtts.size());
    std::printf("%-10s sent %4d  answered %4zu  loss %5.1f %%  avg %7.2f ms  jitter %6.2f ms  max %8.2f ms\n", name,
                f.sent, f.rtts.size(), f.sent > 0 ? 100.0 * (f.sent - answered) / f.sent : 0.0,
                answered > 0 ? sum / answered : 0.0, answered > 1 ? jitter / (answered - 1) : 0.0, largest);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int probes = std::max(argc > 1 ? std::atoi(argv[1]) : 150, 10);
    if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") || !corvane_test::have_tool("fping")) {
        std::fprintf(stderr, "tcp_loss_bench needs root, ip, iptables and fping\n");
        return 0;
    }
    QCoreApplication app(argc, argv);
    corvane_test::RouterChain chain(1, "tl");
    if (!chain.ok()) {
        std::fprintf(stderr, "the namespaces could not be set up\n");
        return 1;
    }
    // Router 1 faces the client on a0.
    corvane_test::NfqDelayer delayer(chain.routers[0], 7690, 34ms, 0.10);
    std::vector<std::string> rule = delayer.rule("-A", "a0");
    rule.insert(rule.begin(), "iptables");
    if (!delayer.ok() || chain.in_router(1, rule) != 0) {
        std::fprintf(stderr, "the delayer could not be set up: %s\n", delayer.error().c_str());
        return 1;
    }
    const std::string far = chain.net_link_address();

    QTcpServer server;
    {
        corvane_test::NetnsEnter in(chain.net);
        if (!in.entered() || !server.listen(QHostAddress::AnyIPv4, 443)) {
            std::fprintf(stderr, "the far end does not listen\n");
            return 1;
        }
    }
    server.setMaxPendingConnections(1000);
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        while (auto* socket = server.nextPendingConnection()) {
            socket->deleteLater();
        }
    });

    corvane_test::NetnsEnter cli(chain.cli);
    if (!cli.entered()) {
        return 1;
    }
    // fping alongside, at the same pace and timeout.
    Figures theirs;
    theirs.sent = probes;
    std::thread fping([&] {
        const std::string out = corvane_test::run_output(
            {"sh", "-c",
             "fping -q -C " + std::to_string(probes) + " -p " + std::to_string(kIntervalMs) + " -t " +
                 std::to_string(kTimeout.count()) + " " + far + " 2>&1"});
        // "<address> : 34.20 - 34.51 ...": a dash is a loss.
        const auto colon = out.find(" : ");
        std::istringstream words(colon == std::string::npos ? std::string() : out.substr(colon + 3));
        for (std::string word; words >> word;) {
            if (word != "-") {
                theirs.rtts.push_back(std::atof(word.c_str()));
            }
        }
    });

    corvane::TcpPinger pinger(443);
    Figures ours;
    int outcomes = 0;
    QObject::connect(&pinger, &corvane::Pinger::success, [&](int rtt) {
        ours.rtts.push_back(rtt);
        ++outcomes;
    });
    QObject::connect(&pinger, &corvane::Pinger::failed, [&](QAbstractSocket::SocketError) { ++outcomes; });
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        if (ours.sent == probes) {
            pace.stop();
            return;
        }
        ++ours.sent;
        pinger.ping(QHostAddress(QString::fromStdString(far)), kTimeout);
    });
    pace.start(kIntervalMs);
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (ours.sent == probes && outcomes == probes) {
            app.quit();
        }
    });
    check.start(50);
    app.exec();
    fping.join();

    std::printf("path: 34 ms round trip, 10 %% lost towards the far end; %d probes every %d ms, "
                "timeout %lld ms\n",
                probes, kIntervalMs, static_cast<long long>(kTimeout.count()));
    print("TcpPinger", ours);
    print("fping", theirs);
    const bool late = std::any_of(ours.rtts.begin(), ours.rtts.end(), [](double r) { return r > kTimeout.count(); });
    std::printf("goal: no answer of the pinger later than its %lld ms timeout: %s\n",
                static_cast<long long>(kTimeout.count()), late ? "MISS" : "PASS");
    return late ? 3 : 0;
}
