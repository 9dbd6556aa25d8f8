#pragma once
// Which of the pacer's contexts each connection is in. A connection's
// context lives in its conntrack mark, the bits under the mask (the
// others kept): attach() writes them, and the pacer's thread reads them
// back for a packet the queue hands over. A connection connection tracking
// has not filed yet (the connect or first datagram being judged) gets its
// bits once it is there: the caller's thread tries first, the pacer's
// thread again shortly after, for about two seconds. Until then its
// packets go as if it were in no context. A connection in a context is
// kept in mind while connection tracking has it, so that taking it out
// of the context later clears its bits, however long it was idle.
//
// Threads: attach() from any thread; write_due() and context_of() from the
// pacer's thread; open() and close() while neither runs.

#include <array>
#include <atomic>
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

    // `mark_mask`: contiguous bits. A connection idle for `idle` is looked
    // at again: one connection tracking has let go (a UDP entry lasts 30 s
    // unanswered) is forgotten, and its mark written afresh should it carry
    // once more; a queued packet's context is read again from its mark.
    explicit ConnectionMarks(std::uint32_t mark_mask, Clock::duration idle = std::chrono::seconds(10));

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
    // Whether any connection attached is in a context: while none is, an
    // attach to none has nothing to do.
    bool holds_any() const { return in_contexts_.load() != 0; }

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
    using Map = std::unordered_map<Key, Attached, KeyHash>;

    // With mutex_.
    void set_handle(Attached& a, Handle handle);
    Map::iterator erase(Map::iterator it);
    // The idle connections that left connection tracking go, with their
    // memory; those still there stay, since their mark still holds.
    void sweep(std::unique_lock<std::mutex>& lock, Clock::time_point now);

    const std::uint32_t mask_;
    const unsigned shift_;
    const Clock::duration idle_;
    std::mutex mutex_;
    bool open_ = false;
    // Attached connections: those in a context while connection tracking
    // has them, those in none until their mark is written; those whose
    // mark is still to write; how many are in a context.
    Map attached_;
    std::deque<Key> unwritten_;
    std::atomic<std::size_t> in_contexts_{0};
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
