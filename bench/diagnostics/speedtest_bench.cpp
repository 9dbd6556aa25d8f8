// The speed test against iperf3 on the same path, in one run: a client
// namespace behind one router, the speed-test stand-in (its own process)
// and an iperf3 server at the far end, the router's link shaped with tbf:
// slow links of 2, 5 and 20 Mbit/s behind queues of 50 and 500 ms (the
// machine's own TCP settings: its sockets take far more than a slow link
// carries in a sampling interval), 20 Mbit/s behind 100 ms losing 10 % each
// way, then 100 Mbit/s, 1 Gbit/s and unshaped.
// For each case: the download and upload figures of both and their ratio,
// and the client's CPU time per GB moved (user + system of this process:
// the test and Qt's network thread); then the latency of the speed test's
// three windows (no load, download, upload) and its bufferbloat grade
// beside fping's, probing every 100 ms through the same run, its answers
// taken window by window as the speed test takes its own.
//
// A lossy case also drops a share of the packets each way as they reach the
// router (an NFQUEUE of its own in each direction): there only the latency
// is judged, since loss makes one iperf3 stream no yardstick for the speed
// test's several.
//
// Needs root, ip, tc, iptables, iperf3 and fping. Usage: speedtest_bench
// [seconds per phase, 8 by default] [case...], a case being a rate and a
// queue ("5mbit/500ms"), with a loss each way ("20mbit/100ms/10%"), or
// "unshaped". Exit code 0 when every slow link is within 5 % and every
// other case where iperf3 reads at most 1 Gbit/s within 10 %, and every
// loaded window's latency within a fifth of fping's plus the spread of
// fping's answers in it, with fping's grade (or the next one where fping's
// increase lies within 5 ms of a grade's bound); 3 when one is not.

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>

#include <QDateTime>

#include <chrono>
#include <cmath>
#include <map>
#include <set>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/diagnostics/speedtest.h"
#include "tests/client/diagnostics/netns_tools.h"
#include "tests/client/diagnostics/standin_endpoints.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/nfq_delayer.h"
#include "tests/netns/router_chain.h"

namespace {

using corvane::DiagnosticTest;
using corvane::Speedtest;

constexpr const char* kServer = "10.80.0.1";
constexpr int kIperfPort = 5201;

double cpu_seconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The stand-in program in the far namespace, for the life of the object.
class Standin {
public:
    explicit Standin(const std::string& ns) {
        const std::vector<std::string> argv{"ip", "netns", "exec", ns, CORVANE_SPEEDTEST_STANDIN, "--port", "80",
                                            "--address", kServer};
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        if (::posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        char line[256] = {};
        ready_ = pid_ > 0 && ::read(fds[0], line, sizeof line - 1) > 0 && std::string(line).find("listening") == 0;
        ::close(fds[0]);
    }
    ~Standin() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

using State = Speedtest::State;

// The three windows' latencies (ms) and the loaded windows' spreads.
struct Latency {
    int noload = 0, download = 0, upload = 0;
    double downloadSpread = 0, uploadSpread = 0;
    std::string grade;
};

// fping's answers in the speed test's windows, each window's figure made
// as the speed test makes its own (the mean of the slowest fifth); the
// spreads are the standard deviations of its answers in the loaded windows.
Latency fromFping(const std::vector<corvane::diagnostics_test::FpingSample>& samples,
                  const std::map<State, double>& at) {
    Latency f;
    auto window = [&](double from, double to, double* spread) {
        QList<int> series;
        double sum = 0, squares = 0;
        for (const auto& s : samples) {
            if (s.at >= from && s.at < to) {
                series.append(static_cast<int>(s.ms));
                sum += s.ms;
                squares += s.ms * s.ms;
            }
        }
        if (spread != nullptr && series.size() > 1) {
            const double n = series.size();
            *spread = std::sqrt(std::max(0.0, (squares - sum * sum / n) / (n - 1)));
        }
        return static_cast<int>(Speedtest::trimmedMean(series, 0.8f, 0, 0));
    };
    f.noload = window(at.at(State::BufferbloatPreTest), at.at(State::DownloadPreTest), nullptr);
    f.download = window(at.at(State::DownloadTest), at.at(State::UploadPreTest), &f.downloadSpread);
    f.upload = window(at.at(State::UploadTest), at.at(State::Done), &f.uploadSpread);
    f.grade = Speedtest::bufferbloatGrade(f.noload, f.download, f.upload).toStdString();
    return f;
}

// Each loaded window within a fifth of fping's plus fping's spread there,
// and the grade fping's, or the next one where fping's increase lies within
// 5 ms of a grade's bound.
bool latencyMet(const Latency& ours, const Latency& theirs) {
    const bool windows = std::abs(ours.download - theirs.download) <= 0.2 * theirs.download + theirs.downloadSpread &&
                         std::abs(ours.upload - theirs.upload) <= 0.2 * theirs.upload + theirs.uploadSpread;
    std::set<std::string> grades;
    for (const int shift : {-5, 0, 5}) {
        grades.insert(
            Speedtest::bufferbloatGrade(theirs.noload, theirs.download + shift, theirs.upload + shift).toStdString());
    }
    return windows && grades.count(ours.grade) == 1;
}

struct Measured {
    double down = 0, up = 0;  // Mbit/s
    double cpu_per_gb = 0;
    Latency latency, fping;
    std::string error;
};

Measured run_speedtest(int seconds) {
    Speedtest test(seconds, seconds, true);
    test.setEndpoints(corvane::diagnostics_test::standinEndpoints(
        QStringLiteral("http://%1:80").arg(QString::fromLatin1(kServer)), QStringLiteral("Corvane-Bench")));
    Measured m;
    QEventLoop loop;
    QObject::connect(&test, &DiagnosticTest::errorOccurred, [&](const QString& text) { m.error = text.toStdString(); });
    QJsonObject json;
    QObject::connect(&test, &DiagnosticTest::finished, [&](DiagnosticTest::Result* r) {
        if (r != nullptr) json = r->toJson();
        loop.quit();
    });
    std::map<State, double> at;
    QObject::connect(&test, &Speedtest::stateChanged, [&](State s) {
        at[s] = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    });
    corvane::diagnostics_test::Fping fping(kServer);
    if (!fping.running()) {
        m.error = "fping did not start";
        return m;
    }
    const double cpu_before = cpu_seconds();
    test.start();
    // The finish may come inside start() only for a run that failed at once.
    if (!test.isStopped()) {
        loop.exec();
    }
    const double cpu = cpu_seconds() - cpu_before;
    m.down = json.value("downloadSpeed").toDouble();
    m.up = json.value("uploadSpeed").toDouble();
    const double gb = (json.value("downloadVolume").toDouble() + json.value("uploadVolume").toDouble()) / 1024.0;
    m.cpu_per_gb = gb > 0 ? cpu / gb : 0;
    const QJsonObject bloat = json.value("bufferbloat").toObject();
    m.latency.noload = bloat.value("noloadRtt").toInt();
    m.latency.download = bloat.value("downloadRtt").toInt();
    m.latency.upload = bloat.value("uploadRtt").toInt();
    m.latency.grade = bloat.value("grade").toString().toStdString();
    if (at.count(State::Done) == 1) {
        m.fping = fromFping(fping.samples(), at);
    } else if (m.error.empty()) {
        m.error = "the run did not finish";
    }
    return m;
}

double iperf3(const corvane_test::RouterChain& chain, bool download, int seconds) {
    corvane_test::Iperf3Run run;
    run.ns = chain.cli;
    run.server = kServer;
    run.port = kIperfPort;
    run.seconds = seconds;
    run.omit = 1;
    run.reverse = download;
    const auto result = corvane_test::run_iperf3(run);
    if (!result.ok) std::fprintf(stderr, "iperf3: %s\n", result.error.c_str());
    return result.bits_per_second / 1e6;
}

// One shaping of the router's link: tbf at `rate` with `burst` and a queue
// of `queue`, and a share of the packets lost each way; an empty rate
// leaves the link unshaped.
struct Link {
    std::string rate, burst, queue;
    double tolerance = 0.1;
    int lossPercent = 0;

    std::string name() const {
        return rate.empty() ? "unshaped"
                            : rate + "/" + queue + (lossPercent > 0 ? "/" + std::to_string(lossPercent) + "%" : "");
    }
};

// Drops `percent` of what reaches `router` from either side, for the life
// of the object.
class Loss {
public:
    Loss(const std::string& router, int percent) : router_(router) {
        const double share = percent / 100.0;
        for (const auto& [queue, device] : {std::pair<std::uint16_t, const char*>{7801, "a0"}, {7802, "b0"}}) {
            auto delayer = std::make_unique<corvane_test::NfqDelayer>(router, queue, std::chrono::microseconds(0), share);
            if (!delayer->ok()) {
                std::fprintf(stderr, "loss queue: %s\n", delayer->error().c_str());
                continue;
            }
            auto rule = delayer->rule("-A", device);
            rule.insert(rule.begin(), "iptables");
            if (corvane_test::in_ns(router, rule) == 0) {
                rules_.push_back(rule);
                delayers_.push_back(std::move(delayer));
            }
        }
    }
    ~Loss() {
        for (auto& rule : rules_) {
            for (auto& word : rule) {
                if (word == "-A") word = "-D";
            }
            corvane_test::in_ns(router_, rule);
        }
    }
    bool ok() const { return delayers_.size() == 2; }

private:
    std::string router_;
    std::vector<std::unique_ptr<corvane_test::NfqDelayer>> delayers_;
    std::vector<std::vector<std::string>> rules_;
};

std::vector<Link> defaultLinks() {
    std::vector<Link> links;
    for (const char* queue : {"50ms", "500ms"}) {
        for (const char* rate : {"2mbit", "5mbit", "20mbit"}) {
            links.push_back({rate, "32kb", queue, 0.05});
        }
    }
    // A lossy path whose queues stay shallow grades as its queues.
    links.push_back({"20mbit", "32kb", "100ms", 0.05, 10});
    links.push_back({"100mbit", "256kb", "50ms", 0.1});
    links.push_back({"1gbit", "256kb", "50ms", 0.1});
    links.push_back({"", "", "", 0.1});
    return links;
}

// "5mbit/500ms", "20mbit/100ms/10%" or "unshaped"; slow links (up to
// 50 Mbit/s) are held to 5 %.
std::optional<Link> parseLink(const std::string& text) {
    if (text == "unshaped") {
        return Link{"", "", "", 0.1};
    }
    const auto slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
        return std::nullopt;
    }
    std::string queue = text.substr(slash + 1);
    int loss = 0;
    if (const auto second = queue.find('/'); second != std::string::npos) {
        const std::string share = queue.substr(second + 1);
        loss = std::atoi(share.c_str());
        if (share.empty() || share.back() != '%' || loss <= 0 || loss >= 100) {
            return std::nullopt;
        }
        queue.resize(second);
    }
    Link link{text.substr(0, slash), "32kb", queue, 0.05, loss};
    const double mbit = std::atof(link.rate.c_str()) * (link.rate.find("gbit") != std::string::npos ? 1000 : 1);
    if (mbit > 50) {
        link.burst = "256kb";
        link.tolerance = 0.1;
    }
    return link;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = std::max(argc > 1 ? std::atoi(argv[1]) : 8, 4);
    std::vector<Link> links;
    for (int i = 2; i < argc; ++i) {
        const auto link = parseLink(argv[i]);
        if (!link) {
            std::fprintf(stderr, "not a case: %s (e.g. 5mbit/500ms or unshaped)\n", argv[i]);
            return 2;
        }
        links.push_back(*link);
    }
    if (links.empty()) {
        links = defaultLinks();
    }
    if (!corvane_test::iperf3_usable() || !corvane_test::have_tool("tc") || !corvane_test::have_tool("fping")) {
        std::fprintf(stderr, "speedtest_bench needs root, ip, tc, iptables, iperf3 and fping\n");
        return 2;
    }
    corvane_test::RouterChain chain(1, "sb");
    if (!chain.ok() || !chain.add_service_address(kServer)) {
        std::fprintf(stderr, "cannot make the namespaces\n");
        return 1;
    }
    Standin standin(chain.net);
    corvane_test::Iperf3Server iperf(chain.net, kServer, kIperfPort);
    if (!standin.ready() || !iperf.wait_listening()) {
        std::fprintf(stderr, "the stand-in or iperf3 did not start\n");
        return 1;
    }
    // Everything of the client runs in its namespace.
    const int cli = ::open(("/run/netns/" + chain.cli).c_str(), O_RDONLY | O_CLOEXEC);
    if (cli < 0 || ::setns(cli, CLONE_NEWNET) != 0) {
        std::fprintf(stderr, "cannot enter the client namespace\n");
        return 1;
    }
    ::close(cli);
    QCoreApplication app(argc, argv);
    int status = 0;
    std::printf("goal: within 5 %% of iperf3 on the slow links, within 10 %% elsewhere where iperf3 reads at most "
                "1 Gbit/s; each loaded window's latency within a fifth of fping's plus its spread, fping's grade\n");
    std::printf("%-14s %12s %12s %8s %12s %12s %8s %10s  %s\n", "link", "down Mbit/s", "iperf3", "ratio", "up Mbit/s",
                "iperf3", "ratio", "CPU s/GB", "goal");
    for (const Link& link : links) {
        const std::string router = chain.routers[0];
        if (!link.rate.empty()) {
            for (const char* dev : {"a0", "b0"}) {
                corvane_test::in_ns(router, {"tc", "qdisc", "replace", "dev", dev, "root", "tbf", "rate", link.rate,
                                             "burst", link.burst, "latency", link.queue});
            }
        } else {
            for (const char* dev : {"a0", "b0"}) {
                corvane_test::in_ns(router, {"tc", "qdisc", "del", "dev", dev, "root"});
            }
        }
        std::unique_ptr<Loss> loss;
        if (link.lossPercent > 0) {
            loss = std::make_unique<Loss>(router, link.lossPercent);
            if (!loss->ok()) {
                std::fprintf(stderr, "%s: cannot drop packets\n", link.name().c_str());
                status = 3;
                continue;
            }
        }
        const double their_down = iperf3(chain, true, seconds);
        const double their_up = iperf3(chain, false, seconds);
        const Measured ours = run_speedtest(seconds);
        if (!ours.error.empty()) {
            std::fprintf(stderr, "speed test: %s\n", ours.error.c_str());
            status = 3;
            continue;
        }
        const double down_ratio = their_down > 0 ? ours.down / their_down : 0;
        const double up_ratio = their_up > 0 ? ours.up / their_up : 0;
        // Above 1 Gbit/s iperf3 itself is the limit: such a direction is not judged.
        bool judged = false, met = true;
        for (const auto& [ratio, theirs] : {std::pair{down_ratio, their_down}, std::pair{up_ratio, their_up}}) {
            if (theirs <= 1000.0 * 1.02 && link.lossPercent == 0) {
                judged = true;
                met = met && std::abs(ratio - 1.0) <= link.tolerance;
            }
        }
        if (!met) status = 3;
        std::printf("%-14s %12.2f %12.2f %8.3f %12.2f %12.2f %8.3f %10.2f  %s\n", link.name().c_str(), ours.down,
                    their_down, down_ratio, ours.up, their_up, up_ratio, ours.cpu_per_gb,
                    link.lossPercent > 0 ? "not judged (lossy)"
                    : !judged            ? "not judged (iperf3 above 1 Gbit/s)"
                    : met                ? "PASS"
                                         : "MISS");
        const bool latency = latencyMet(ours.latency, ours.fping);
        if (!latency) status = 3;
        std::printf("%-14s latency %d/%d/%d ms, fping %d/%d/%d (sd %.1f/%.1f), grade %s, fping's %s  %s\n", "",
                    ours.latency.noload, ours.latency.download, ours.latency.upload, ours.fping.noload,
                    ours.fping.download, ours.fping.upload, ours.fping.downloadSpread, ours.fping.uploadSpread,
                    ours.latency.grade.c_str(), ours.fping.grade.c_str(), latency ? "PASS" : "MISS");
        std::fflush(stdout);
    }
    std::printf("goal: %s\n", status == 0 ? "PASS" : "MISS");
    std::fflush(stdout);
    return status;
}
