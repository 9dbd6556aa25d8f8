#pragma once
// Flow-control contexts over NFQUEUE: the rate limits the NetFilter
// driver's flow control puts on the connections attached to a context.
//
// A connection belongs to a context through its conntrack mark: the bits
// under `mark_mask` hold the context's handle (mark(handle)). Whoever
// attaches connections sets that mark (the driver model when it attaches an
// endpoint; a CONNMARK rule in tests). start() puts our own chains into the
// mangle table of the namespace it is called in (IPv4 and IPv6, loopback
// left out): packets of marked connections go, both directions, through one
// queue to the pacer's thread, which releases them through one token bucket
// per context and direction (PaceQueue): `in` for what arrives, `out` for
// what leaves, 0 = no limit. stop() takes the chains out again and lets
// every held packet go. Packets of a mark with no context pass at once.
//
// Threads: one thread of its own reads the queue and gives the verdicts.
// Contexts may be added, changed and removed from any thread at any time;
// start() and stop() come from one thread at a time (any thread: the
// iptables commands always run in the namespace start() was called in).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "compat/flowpacer/pace_queue.h"

namespace corvane::flowpacer {

// The packet-mark bit of a packet the pacer let go: it goes round its hook
// again, as if the pacer's jump were not there (an accept would end the
// table for it, and the rules after the jump would miss it), and the
// pacer's chain takes the bit off and sends it on past the jump. Chains
// before the pacer's that queue packets let it pass: they saw it already.
// Reserved, beside the handle bits, in the pacer's namespace.
inline constexpr std::uint32_t kPacedMark = 0x10000000u;

struct PacerOptions {
    std::uint16_t queue_number = 7417;
    // Contiguous conntrack-mark bits that carry the handle; reserved for
    // the pacer in its namespace.
    std::uint32_t mark_mask = 0x00ff0000;
    std::chrono::microseconds burst = std::chrono::milliseconds(20);
    std::chrono::microseconds backlog = std::chrono::milliseconds(100);
    std::string chain = "corvane-pacer";
};

enum class Direction { in, out };

struct ContextCounters {
    PaceQueue::Counters in, out;
};

class FlowPacer {
public:
    using Handle = std::uint32_t;

    explicit FlowPacer(PacerOptions options = {});
    ~FlowPacer();
    FlowPacer(const FlowPacer&) = delete;
    FlowPacer& operator=(const FlowPacer&) = delete;

    // In the calling thread's network namespace: binds the queue, puts the
    // chains in and starts the thread. False, with error(), when any step
    // fails; nothing is left behind then.
    bool start();
    // Idempotent.
    void stop();
    bool running() const { return thread_.joinable(); }
    std::string error() const;

    // Contexts exist whether or not the pacer runs. Limits in bytes per
    // second. add() gives none when every handle the mask holds is taken.
    std::optional<Handle> add(std::uint64_t in_limit, std::uint64_t out_limit);
    bool modify(Handle handle, std::uint64_t in_limit, std::uint64_t out_limit);
    // Held packets of the context pass.
    bool remove(Handle handle);

    std::uint32_t mark(Handle handle) const;
    std::uint32_t mark_mask() const { return options_.mark_mask; }
    std::optional<ContextCounters> counters(Handle handle) const;

private:
    struct Context {
        PaceQueue in, out;
    };
    struct Socket;

    void run();
    void wake();
    Handle capacity() const;
    void set_error(std::string text);

    PacerOptions options_;
    unsigned shift_ = 0;
    mutable std::mutex mutex_;
    std::map<Handle, Context> contexts_;
    std::vector<std::uint32_t> released_;  // let go by modify/remove, verdicts still to send
    std::string error_;
    int netns_fd_ = -1;
    int wake_fd_ = -1;
    std::unique_ptr<Socket> socket_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace corvane::flowpacer
