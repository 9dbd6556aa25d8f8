#pragma once
// Flow-control contexts over NFQUEUE: the rate limits the NetFilter
// driver's flow control puts on the connections attached to a context.
//
// A connection belongs to a context through its conntrack mark: the bits
// under `mark_mask` hold the context's handle (mark(handle)). attach()
// writes them, the mark's other bits kept (connection_marks.h; a CONNMARK
// rule may set them too, as tests do); no packet's own mark is touched.
// start() puts our own nftables tables into the namespace it is called in
// (pacer_rules.h): the packets of connections whose context has a limit in
// their direction go, through one queue, to the pacer's thread, which lets
// them go through one token bucket per context and direction (PaceQueue):
// `in` for what arrives, `out` for what leaves, 0 = no limit, and then the
// packets of that context and direction skip the queue. A packet let go
// goes on past the pacer's chain, judged by no rule twice. stop() takes
// the tables out again and lets every held packet go.
//
// Threads: one thread of its own reads the queue, gives the verdicts and
// writes the attached connections' marks. Contexts may be added, changed
// and removed, and connections attached, from any thread at any time;
// start() and stop() come from one thread at a time (stop from any
// thread: the nft runs always go to the namespace start() was called in).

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

#include "compat/flowpacer/connection_marks.h"
#include "compat/flowpacer/pace_queue.h"
#include "compat/flowpacer/paced_flow.h"
#include "compat/flowpacer/pacer_options.h"
#include "compat/flowpacer/pacer_rules.h"

namespace corvane::flowpacer {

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
    // tables in and starts the thread. False, with error(), when any step
    // fails; nothing is left behind then.
    bool start();
    // Idempotent.
    void stop();
    bool running() const { return running_.load(); }
    // Another program may take the tables away (a firewall reload deletes
    // every table): puts them back, with the limits as they are, where they
    // are gone, and says so in `put_back`. Called from a thread in the
    // namespace start() was called in. False, with error(), when they could
    // not be put back. Nothing while not running.
    bool restore(bool& put_back);
    const std::string& table() const { return options_.table; }
    std::string error() const;

    // Contexts exist whether or not the pacer runs. Limits in bytes per
    // second. add() gives none when every handle the mask holds is taken.
    std::optional<Handle> add(std::uint64_t in_limit, std::uint64_t out_limit);
    bool modify(Handle handle, std::uint64_t in_limit, std::uint64_t out_limit);
    // Held packets of the context pass.
    bool remove(Handle handle);

    // Puts the connection `flow` names in the context (0: in none) from
    // its next packets on, once connection tracking has an entry for it:
    // one that is yet to be made (the connect being judged) gets its mark
    // as soon as it is there. Cheap when nothing changes, so that a
    // connection's every packet may call it. Nothing while not running.
    void attach(const Flow& flow, Handle handle);
    // Whether any connection attached is in a context.
    bool holds_connections() const { return connections_.holds_any(); }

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
    // Brings the queue's sets to the contexts' limits; with rules_mutex_.
    void write_limited();

    PacerOptions options_;
    ConnectionMarks connections_;
    mutable std::mutex mutex_;
    std::map<Handle, Context> contexts_;
    std::vector<std::uint32_t> released_;  // let go by modify/remove, verdicts still to send
    std::string error_;
    // The tables, whether they are in, and the sets as last written.
    std::mutex rules_mutex_;
    PacerRules rules_{options_};
    bool rules_in_ = false;
    std::vector<std::uint32_t> limited_in_, limited_out_;
    int wake_fd_ = -1;
    std::unique_ptr<Socket> socket_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace corvane::flowpacer
