#pragma once
// Which of the pacer's contexts each connection is in. A connection's
// context lives in its conntrack mark, the bits under the mask (the
// others kept): attach() writes them, and the pacer's thread reads them
// back for a packet the queue hands over. A connection connection tracking
// has not filed yet (the connect or first datagram being judged) gets its
// bits once it is there: the caller's thread tries first, the pacer's
// thread again shortly after, for about two seconds. Until then its
// packets go as if it were in no context.
//
// Threads: attach() from any thread; write_due() and context_of() from the
// pacer's thread; open() and close() while neither runs.

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "compat/flowpacer/conntrack_marks.h"
#include "compat/flowpacer/paced_flow.h"

namespace corvane::flowpacer {

class ConnectionMarks {
public:
    using Handle = std::uint32_t;
    using Clock = std::chrono::steady_clock;

    // `mark_mask`: contiguous bits.
    explicit ConnectionMarks(std::uint32_t mark_mask);

    // In the calling thread's network namespace. False with errno.
    bool open();
    void close();

    std::uint32_t mark(Handle handle) const { return (handle << shift_) & mask_; }
    Handle handle_of(std::uint32_t mark) const { return (mark & mask_) >> shift_; }

    // The connection `flow` names is in the context (0: in none) from its
    // next packets on. Cheap when nothing changes, so that a connection's
    // every packet may call it. True when write_due() has work; nothing
    // while not open.
    bool attach(const Flow& flow, Handle handle);
    // The marks that are due, written; when the next one is (max: none).
    Clock::time_point write_due();
    // The context of the connection a queued packet belongs to, read from
    // its conntrack mark once a while per connection (0: none, or none to
    // be read).
    Handle context_of(const Flow& flow);

private:
    struct Key {
        std::array<unsigned char, 38> bytes{};
        explicit Key(const Flow& flow);
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Attached {
        Flow flow;
        Handle handle = 0;
        bool unwritten = false;  // its mark still to write: in unwritten_
        bool written = false;    // since the thread last looked
        int tries = 0;
        Clock::time_point seen, retry;
    };
    struct Known {
        Handle handle = 0;
        Clock::time_point seen;
    };

    const std::uint32_t mask_;
    const unsigned shift_;
    std::mutex mutex_;
    bool open_ = false;
    // Attached connections, until their mark is written and they have
    // been idle a while; those whose mark is still to write.
    std::unordered_map<Key, Attached, KeyHash> attached_;
    std::deque<Key> unwritten_;
    // The callers' way to write a mark, under its own lock.
    std::mutex direct_mutex_;
    std::unique_ptr<ConntrackMarks> direct_;
    // The pacer thread's: its way to write and read marks, the contexts of
    // the connections whose packets it saw lately, and the last sweep.
    ConntrackMarks thread_marks_;
    std::unordered_map<Key, Known, KeyHash> known_;
    Clock::time_point swept_;
};

}  // namespace corvane::flowpacer
