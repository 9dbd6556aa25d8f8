#pragma once
// Link latency and loss for namespace tests where netem is missing: a
// thread that reads one NFQUEUE in a named network namespace and lets each
// packet go a fixed delay after it arrived (in arrival order), dropping a
// share of them at random. The iptables rules that send packets to the
// queue are the caller's (rule() gives one); packets of a queue nobody
// reads pass, as the rule's --queue-bypass asks.
//
// Threads: one of its own, which enters the namespace before it opens the
// queue; delay and loss may be changed from any thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace corvane_test {

class NfqDelayer {
public:
    NfqDelayer(std::string netns, std::uint16_t queue, std::chrono::microseconds delay, double loss = 0.0);
    ~NfqDelayer();
    NfqDelayer(const NfqDelayer&) = delete;
    NfqDelayer& operator=(const NfqDelayer&) = delete;

    // Whether the queue is bound; why not, when it is not.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    void set_delay(std::chrono::microseconds delay) { delay_us_ = delay.count(); }
    void set_loss(double share) { loss_ = share; }

    std::uint64_t passed() const { return passed_; }
    std::uint64_t dropped() const { return dropped_; }

    // iptables arguments (after "iptables") that queue what arrives on
    // `interface` in the mangle table's PREROUTING chain, for -A or -D.
    std::vector<std::string> rule(const std::string& action, const std::string& interface) const;

private:
    void run(int ready_fd);

    std::string netns_;
    std::uint16_t queue_;
    std::atomic<std::int64_t> delay_us_;
    std::atomic<double> loss_;
    std::atomic<std::uint64_t> passed_{0};
    std::atomic<std::uint64_t> dropped_{0};
    int wake_fd_ = -1;
    bool ok_ = false;
    std::string error_;
    std::thread thread_;
};

}  // namespace corvane_test
