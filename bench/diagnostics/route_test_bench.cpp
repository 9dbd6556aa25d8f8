// The route test beside mtr, in one run: a client namespace behind three
// routers that hold what comes from the client's side 5, 10 and 15 ms (an
// NFQUEUE delayer each), the target (1.1.1.1) at the far end. mtr probes
// the route at the same time as the test, so that both meet the same
// moments of the machine (each tells its own answers apart by the echo
// identifier). For each hop: the address, the average of both, their
// difference and the bound it is held to.
//
// Needs root, ip, iptables and mtr. Usage: route_test_bench [runs, 3 by
// default]. Exit code 0 when, in every run, each hop has the address mtr
// saw and an average within 1.5 ms (our whole milliseconds) plus twice the
// answers' spread (mtr's standard deviation, or a quarter of our range) of
// mtr's; 3 when one does not.

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/diagnostics/mtr.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/netns/router_chain.h"

namespace {

using corvane::DiagnosticTest;
using corvane::Mtr;

constexpr const char* kTarget = "1.1.1.1";
constexpr int kMtrCycles = 40;

struct MtrHub {
    std::string host;
    double loss = 0, avg = 0, stdev = 0;
};

std::vector<MtrHub> runMtr() {
    const std::string out = corvane_test::run_output(
        {"mtr", "-n", "-j", "-c", std::to_string(kMtrCycles), "-i", "0.1", "-G", "1", kTarget});
    std::vector<MtrHub> hubs;
    const QJsonArray list = QJsonDocument::fromJson(QByteArray::fromStdString(out))
                                .object()
                                .value("report")
                                .toObject()
                                .value("hubs")
                                .toArray();
    for (const auto& value : list) {
        const QJsonObject hub = value.toObject();
        hubs.push_back({hub.value("host").toString().toStdString(), hub.value("Loss%").toDouble(),
                        hub.value("Avg").toDouble(), hub.value("StDev").toDouble()});
    }
    return hubs;
}

QJsonArray traceRoute() {
    Mtr test(QString::fromLatin1(kTarget), 5000);
    QJsonObject json;
    QEventLoop loop;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& e) {
        std::fprintf(stderr, "route test: %s\n", e.toStdString().c_str());
    });
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        if (r != nullptr) json = r->toJson();
        loop.quit();
    });
    test.start();
    if (!test.isStopped()) {
        loop.exec();
    }
    return json.value("hops").toArray();
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = std::max(argc > 1 ? std::atoi(argv[1]) : 3, 1);
    if (!corvane_test::netns_usable() || !corvane_test::have_tool("iptables") || !corvane_test::have_tool("mtr")) {
        std::fprintf(stderr, "route_test_bench needs root, ip, iptables and mtr\n");
        return 2;
    }
    corvane_test::RouterChain chain(3, "rt");
    if (!chain.ok() || !chain.add_service_address(kTarget)) {
        std::fprintf(stderr, "cannot make the namespaces\n");
        return 1;
    }
    std::vector<std::unique_ptr<corvane_test::NfqDelayer>> delayers;
    for (int i = 1; i <= 3; ++i) {
        auto delayer = std::make_unique<corvane_test::NfqDelayer>(chain.routers[i - 1], static_cast<std::uint16_t>(7650 + i),
                                                                  std::chrono::milliseconds(5 * i));
        auto rule = delayer->rule("-A", "a0");
        rule.insert(rule.begin(), "iptables");
        if (!delayer->ok() || chain.in_router(i, rule) != 0) {
            std::fprintf(stderr, "cannot hold the probes in router %d: %s\n", i, delayer->error().c_str());
            return 1;
        }
        delayers.push_back(std::move(delayer));
    }
    // Everything of the client runs in its namespace.
    const int cli = ::open(("/run/netns/" + chain.cli).c_str(), O_RDONLY | O_CLOEXEC);
    if (cli < 0 || ::setns(cli, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "cannot enter the client namespace\n");
        return 1;
    }
    ::close(cli);
    QCoreApplication app(argc, argv);
    std::printf("goal: each hop mtr's address, its average within 1.5 ms plus twice the answers' spread of mtr's\n");
    std::printf("%4s %4s %-12s %10s %10s %8s %8s  %s\n", "run", "hop", "address", "ours ms", "mtr ms", "apart",
                "bound", "goal");
    int status = 0;
    for (int run = 1; run <= runs; ++run) {
        std::vector<MtrHub> theirs;
        std::thread mtr([&theirs] { theirs = runMtr(); });
        const QJsonArray hops = traceRoute();
        mtr.join();
        if (hops.size() != static_cast<qsizetype>(theirs.size()) || hops.isEmpty()) {
            std::printf("%4d hops: ours %lld, mtr's %zu  MISS\n", run, static_cast<long long>(hops.size()),
                        theirs.size());
            status = 3;
            continue;
        }
        for (qsizetype i = 0; i < hops.size(); ++i) {
            const QJsonObject hop = hops[i].toObject();
            const MtrHub& hub = theirs[static_cast<std::size_t>(i)];
            const int rtt = hop.value("rtt").toInt();
            const double spread =
                std::max(hub.stdev, (hop.value("maxRtt").toInt() - hop.value("minRtt").toInt()) / 4.0);
            const double bound = 1.5 + 2.0 * spread;
            const bool met = hop.value("ip").toString().toStdString() == hub.host && hub.loss == 0.0 &&
                             std::abs(rtt - hub.avg) <= bound;
            if (!met) status = 3;
            std::printf("%4d %4lld %-12s %10d %10.3f %8.3f %8.3f  %s\n", run, static_cast<long long>(i + 1),
                        hop.value("ip").toString().toStdString().c_str(), rtt, hub.avg, std::abs(rtt - hub.avg), bound,
                        met ? "PASS" : "MISS");
        }
        std::fflush(stdout);
    }
    for (int i = 1; i <= 3; ++i) {
        auto rule = delayers[static_cast<std::size_t>(i - 1)]->rule("-D", "a0");
        rule.insert(rule.begin(), "iptables");
        chain.in_router(i, rule);
    }
    std::printf("goal: %s\n", status == 0 ? "PASS" : "MISS");
    return status;
}
