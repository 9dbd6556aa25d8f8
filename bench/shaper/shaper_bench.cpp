// The NFQUEUE pacer against tc HTB on the same link, in one run: iperf3
// across a veth pair between two namespaces, each way, at 1, 4 and 16 MB/s
// (MB = 2^20 bytes), plus the unshaped link. The pacer runs in "a" and
// limits the iperf3 connection that a CONNMARK rule puts in its context; HTB
// sits on the sending side's egress (va for uploads, vb for downloads).
// Rates are IP bytes per second counted by the receiver's filter table over
// the steady part of each transfer; HTB counts the Ethernet header as well,
// as it sees frames.
//
// Needs root, ip, tc, iptables and iperf3. Usage: shaper_bench [seconds per
// case, 6 by default] [busy loops, 0 by default]. Busy loops spin on threads
// of their own for the whole run, so that the pacer's thread has to win the
// CPU back for each release (as on a loaded machine). Exit code 0 when every
// pacer case is within 5 % and no further off than HTB, 3 when one is not.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "compat/flowpacer/flow_pacer.h"
#include "tests/netns/iperf3.h"
#include "tests/netns/veth_pair.h"

using corvane::flowpacer::FlowPacer;
using corvane_test::VethPair;

namespace {

constexpr int kPort = 5201;
constexpr double MB = 1 << 20;

// The receiver's rate over the steady part of a transfer (after its first
// second, to one second before its end), counted in its filter table: IP
// bytes, as the limits count them. iperf3's own figure would add its start
// and end, where a 100 ms queue shows as a few per cent at 1 MB/s.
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

}  // namespace

int main(int argc, char** argv) {
    const int seconds = std::max(argc > 1 ? std::atoi(argv[1]) : 6, 3);
    const int busy_loops = std::max(argc > 2 ? std::atoi(argv[2]) : 0, 0);
    if (!corvane_test::iperf3_usable() || !corvane_test::have_tool("tc")) {
        std::fprintf(stderr, "shaper_bench needs root, ip, tc, iptables and iperf3\n");
        return 2;
    }
    VethPair pair("shb");
    if (!pair.ok()) {
        std::fprintf(stderr, "cannot make the namespaces\n");
        return 1;
    }
    corvane_test::Iperf3Server server(pair.b, VethPair::b_address, kPort);
    if (!server.wait_listening()) {
        std::fprintf(stderr, "iperf3 server did not start\n");
        return 1;
    }

    const BusyLoops loops(busy_loops);

    std::printf("iperf3 %d s per case, rates in MB/s of IP bytes received from its second 1 to %d; %d busy loops "
                "beside it on %u cores\n\n",
                seconds, seconds - 1, busy_loops, std::thread::hardware_concurrency());
    std::printf("%-9s %-14s %10s\n", "direction", "case", "measured");
    for (const bool download : {false, true}) {
        std::printf("%-9s %-14s %10.2f\n", download ? "down" : "up", "unshaped", measure(pair, download, seconds) / MB);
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
    char mark[32];
    std::snprintf(mark, sizeof mark, "0x%x/0x%x", pacer.mark(*handle), pacer.mark_mask());
    const std::vector<std::string> mark_rule{"iptables", "-w", "-t", "mangle", "-I", "OUTPUT", "-p", "tcp", "-d",
                                             VethPair::b_address, "--dport", std::to_string(kPort), "-j", "CONNMARK",
                                             "--set-xmark", mark};

    std::printf("\n%-9s %8s %10s %9s %7s %10s %9s  %s\n", "direction", "request", "pacer", "error", "drops", "htb",
                "error", "goal: pacer within 5 % and no worse than htb");
    bool all_good = true;
    for (const bool download : {false, true}) {
        for (const int mb : {1, 4, 16}) {
            const double requested = mb * MB;

            auto rule = mark_rule;
            corvane_test::in_ns(pair.a, rule);
            pacer.modify(*handle, download ? requested : 0, download ? 0 : requested);
            const auto dropped_before = pacer.counters(*handle)->in.dropped_packets +
                                        pacer.counters(*handle)->out.dropped_packets;
            const double paced = measure(pair, download, seconds);
            const auto dropped = pacer.counters(*handle)->in.dropped_packets +
                                 pacer.counters(*handle)->out.dropped_packets - dropped_before;
            pacer.modify(*handle, 0, 0);
            rule[4] = "-D";
            corvane_test::in_ns(pair.a, rule);

            const std::string& ns = download ? pair.b : pair.a;
            const std::string dev = download ? "vb" : "va";
            const std::string rate = std::to_string(static_cast<long long>(requested)) + "bps";
            corvane_test::in_ns(ns, {"tc", "qdisc", "replace", "dev", dev, "root", "handle", "1:", "htb", "default",
                                     "1"});
            corvane_test::in_ns(ns, {"tc", "class", "add", "dev", dev, "parent", "1:", "classid", "1:1", "htb", "rate",
                                     rate, "ceil", rate});
            const double htb = measure(pair, download, seconds);
            corvane_test::in_ns(ns, {"tc", "qdisc", "del", "dev", dev, "root"});

            const double paced_error = paced / requested - 1, htb_error = htb / requested - 1;
            const bool good = std::fabs(paced_error) <= 0.05 && std::fabs(paced_error) <= std::fabs(htb_error);
            all_good = all_good && good;
            std::printf("%-9s %8d %10.3f %+8.1f%% %7llu %10.3f %+8.1f%%  %s\n", download ? "down" : "up", mb,
                        paced / MB, paced_error * 100, static_cast<unsigned long long>(dropped), htb / MB,
                        htb_error * 100, good ? "PASS" : "MISS");
        }
    }
    pacer.stop();
    std::printf("goal: every pacer case within 5 %% and no further off than htb: %s\n", all_good ? "PASS" : "MISS");
    return all_good ? 0 : 3;
}
