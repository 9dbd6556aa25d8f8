// The NFQUEUE pacer against tc's tbf and HTB on the same link, in one run:
// iperf3 across a veth pair between two namespaces, each way, at 1, 4 and
// 16 MiB/s, plus the unshaped link, with busy loops spinning beside it the
// whole time. For each rate the three shapers take their turn one after the
// other, so that they see the same load. The pacer runs in "a" and limits
// the iperf3 connection that a CONNMARK rule puts in its context; tbf and
// HTB sit on the sending side's egress (va for uploads, vb for downloads).
//
// All three are counted at one layer, the pacer's: IP bytes. Segmentation
// offload is off on both ends, so that every packet each shaper sees is one
// IP packet and the receiver's count sees the same packets; tc's size table
// takes the Ethernet header off what tbf and HTB count. Rates are counted by
// the receiver's filter table over the steady part of each transfer. tbf
// has the pacer's bucket and backlog (20 ms and 100 ms at the rate); HTB
// keeps its defaults.
//
// Needs root, ip, tc, iptables and iperf3. Usage: shaper_bench [seconds per
// case, 6 by default] [busy loops, 8 by default]. The busy loops spin on
// threads of their own, pinned to nothing, so that the pacer's thread has to
// win the CPU back for each release, as on a loaded machine. Exit code 0
// when every pacer case is within 5 % of its rate, 3 when one is not.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "compat/flowpacer/flow_pacer.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/veth_pair.h"

using corvane::flowpacer::FlowPacer;
using corvane::flowpacer::PacerOptions;
using corvane_test::VethPair;

namespace {

constexpr int kPort = 5201;
constexpr double MiB = 1 << 20;
constexpr double kGoal = 0.05;

// The receiver's rate over the steady part of a transfer (after its first
// second, to one second before its end), counted in its filter table: IP
// bytes, as the limits count them. iperf3's own figure would add its start
// and end, where a 100 ms queue shows as a few per cent at 1 MiB/s.
double measure(const VethPair& pair, bool download, int seconds) {
    const std::string& receiver = download ? pair.a : pair.b;
    const char* sender = download ? VethPair::b_address : VethPair::a_address;
    corvane_test::count_input(receiver, sender, true);
    corvane_test::Iperf3Run run;
    run.ns = pair.a;
    run.server = VethPair::b_address;
    run.port = kPort;
    run.seconds = seconds;
    run.omit = 0;
    run.reverse = download;
    corvane_test::Iperf3Result result;
    std::thread transfer([&] { result = corvane_test::run_iperf3(run); });
    // Waits for the transfer to start: the count grows.
    const auto idle = corvane_test::input_count(receiver).bytes;
    for (int i = 0; i < 500 && corvane_test::input_count(receiver).bytes < idle + 100000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto from = corvane_test::input_count(receiver);
    std::this_thread::sleep_for(std::chrono::seconds(seconds - 2));
    const auto to = corvane_test::input_count(receiver);
    transfer.join();
    corvane_test::count_input(receiver, sender, false);
    if (!result.ok) {
        std::fprintf(stderr, "iperf3: %s\n", result.error.c_str());
        return 0;
    }
    return corvane_test::rate_between(from, to);
}

// Threads that only spin, until the object goes.
class BusyLoops {
public:
    explicit BusyLoops(int count) {
        for (int i = 0; i < count; ++i) {
            threads_.emplace_back([this] {
                volatile std::uint64_t spins = 0;
                while (running_.load(std::memory_order_relaxed)) spins = spins + 1;
            });
        }
    }
    ~BusyLoops() {
        running_ = false;
        for (auto& t : threads_) t.join();
    }

private:
    std::atomic<bool> running_{true};
    std::vector<std::thread> threads_;
};

std::string load_average() {
    std::ifstream file("/proc/loadavg");
    std::string one;
    file >> one;
    return one;
}

std::string bytes(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

// The drops tc counted on a device's root qdisc ("dropped N,"), 0 when it
// cannot be read.
unsigned long long tc_drops(const std::string& ns, const std::string& dev) {
    const std::string text = corvane_test::run_output({"ip", "netns", "exec", ns, "tc", "-s", "qdisc", "show", "dev",
                                                       dev, "root"});
    const auto at = text.find("dropped ");
    return at == std::string::npos ? 0 : std::strtoull(text.c_str() + at + 8, nullptr, 10);
}

enum class Kind { pacer, tbf, htb };

const char* name(Kind kind) {
    switch (kind) {
    case Kind::pacer:
        return "ours";
    case Kind::tbf:
        return "tbf";
    case Kind::htb:
        return "htb";
    }
    return "";
}

struct Result {
    double rate = 0;
    unsigned long long drops = 0;
};

class Bench {
public:
    Bench(const VethPair& pair, FlowPacer& pacer, FlowPacer::Handle handle, int seconds)
        : pair_(pair), pacer_(pacer), handle_(handle), seconds_(seconds) {
        char mark[32];
        std::snprintf(mark, sizeof mark, "0x%x/0x%x", pacer.mark(handle), pacer.mark_mask());
        mark_rule_ = {"iptables", "-w", "-t", "mangle", "-I", "OUTPUT", "-p", "tcp", "-d", VethPair::b_address,
                      "--dport", std::to_string(kPort), "-j", "CONNMARK", "--set-xmark", mark};
    }

    Result run(Kind kind, bool download, double rate) {
        return kind == Kind::pacer ? run_pacer(download, rate) : run_tc(kind, download, rate);
    }

private:
    Result run_pacer(bool download, double rate) {
        auto rule = mark_rule_;
        corvane_test::in_ns(pair_.a, rule);
        pacer_.modify(handle_, download ? rate : 0, download ? 0 : rate);
        const auto before = drops();
        Result result;
        result.rate = measure(pair_, download, seconds_);
        result.drops = drops() - before;
        pacer_.modify(handle_, 0, 0);
        rule[4] = "-D";
        corvane_test::in_ns(pair_.a, rule);
        return result;
    }

    // On the sender's egress; the size table makes tc count IP bytes.
    Result run_tc(Kind kind, bool download, double rate) {
        const std::string& ns = download ? pair_.b : pair_.a;
        const std::string dev = download ? "vb" : "va";
        const std::string bps = bytes(rate) + "bps";
        const std::vector<std::string> root{"tc", "qdisc", "replace", "dev", dev, "root", "handle", "1:", "stab",
                                            "overhead", "-14"};
        auto qdisc = root;
        if (kind == Kind::tbf) {
            const PacerOptions options;
            const double burst = std::max(rate * std::chrono::duration<double>(options.burst).count(), 2000.0);
            const double limit = std::max(rate * std::chrono::duration<double>(options.backlog).count(), 2 * 1514.0);
            qdisc.insert(qdisc.end(), {"tbf", "rate", bps, "burst", bytes(burst), "limit", bytes(limit)});
            corvane_test::in_ns(ns, qdisc);
        } else {
            qdisc.insert(qdisc.end(), {"htb", "default", "1"});
            corvane_test::in_ns(ns, qdisc);
            corvane_test::in_ns(ns, {"tc", "class", "add", "dev", dev, "parent", "1:", "classid", "1:1", "htb", "rate",
                                     bps, "ceil", bps});
        }
        Result result;
        result.rate = measure(pair_, download, seconds_);
        result.drops = tc_drops(ns, dev);
        corvane_test::in_ns(ns, {"tc", "qdisc", "del", "dev", dev, "root"});
        return result;
    }

    unsigned long long drops() const {
        const auto counters = pacer_.counters(handle_);
        return counters ? counters->in.dropped_packets + counters->out.dropped_packets : 0;
    }

    const VethPair& pair_;
    FlowPacer& pacer_;
    FlowPacer::Handle handle_;
    int seconds_;
    std::vector<std::string> mark_rule_;
};

}  // namespace

int main(int argc, char** argv) {
    const int seconds = std::max(argc > 1 ? std::atoi(argv[1]) : 6, 3);
    const int busy_loops = std::max(argc > 2 ? std::atoi(argv[2]) : 8, 0);
    if (!corvane_test::iperf3_usable() || !corvane_test::have_tool("tc")) {
        std::fprintf(stderr, "shaper_bench needs root, ip, tc, iptables and iperf3\n");
        return 2;
    }
    VethPair pair("shb");
    if (!pair.ok()) {
        std::fprintf(stderr, "cannot make the namespaces\n");
        return 1;
    }
    // One segment a packet: no shaper sees, and no count misses, the headers
    // of segments that travel as one.
    for (const auto& [ns, dev] : {std::pair{pair.a, "va"}, std::pair{pair.b, "vb"}}) {
        if (corvane_test::in_ns(ns, {"ip", "link", "set", "dev", dev, "gso_max_segs", "1"}) != 0) {
            std::fprintf(stderr, "cannot turn segmentation offload off on %s\n", dev);
            return 1;
        }
    }
    corvane_test::Iperf3Server server(pair.b, VethPair::b_address, kPort);
    if (!server.wait_listening()) {
        std::fprintf(stderr, "iperf3 server did not start\n");
        return 1;
    }

    const BusyLoops loops(busy_loops);

    std::printf("iperf3 %d s per case, rates in MiB/s of IP bytes received from its second 1 to %d; %d busy loops "
                "beside it on %u cores; load average %s at the start\n",
                seconds, seconds - 1, busy_loops, std::thread::hardware_concurrency(), load_average().c_str());
    std::printf("goal: within %.0f %% of the set rate each way (PASS/MISS per case; only ours decides the exit "
                "code)\n\n",
                kGoal * 100);
    std::printf("%-9s %-9s %10s %6s\n", "direction", "case", "measured", "load");
    for (const bool download : {false, true}) {
        const double rate = measure(pair, download, seconds);
        std::printf("%-9s %-9s %10.2f %6s\n", download ? "down" : "up", "unshaped", rate / MiB, load_average().c_str());
        std::fflush(stdout);
    }

    FlowPacer pacer;
    {
        corvane_test::NetnsEnter enter(pair.a);
        if (!enter.entered() || !pacer.start()) {
            std::fprintf(stderr, "pacer: %s\n", pacer.error().c_str());
            return 1;
        }
    }
    const auto handle = pacer.add(0, 0);
    Bench bench(pair, pacer, *handle, seconds);

    std::printf("\n%-9s %7s %-7s %10s %8s %7s %6s  %s\n", "direction", "limit", "shaper", "measured", "error", "drops",
                "load", "goal");
    bool all_good = true;
    for (const bool download : {false, true}) {
        for (const int mib : {1, 4, 16}) {
            const double requested = mib * MiB;
            for (const Kind kind : {Kind::pacer, Kind::tbf, Kind::htb}) {
                const Result result = bench.run(kind, download, requested);
                const double error = result.rate / requested - 1;
                const bool good = std::fabs(error) <= kGoal;
                if (kind == Kind::pacer) {
                    all_good = all_good && good;
                }
                std::printf("%-9s %7d %-7s %10.3f %+7.1f%% %7llu %6s  %s\n", download ? "down" : "up", mib, name(kind),
                            result.rate / MiB, error * 100, result.drops, load_average().c_str(),
                            good ? "PASS" : "MISS");
                std::fflush(stdout);
            }
        }
    }
    pacer.stop();
    return all_good ? 0 : 3;
}
