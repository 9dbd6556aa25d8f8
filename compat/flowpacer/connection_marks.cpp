#include "compat/flowpacer/connection_marks.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace corvane::flowpacer {
namespace {

// A connection whose entry is not there yet is tried again this often,
// doubling, this many times (about two seconds in all).
constexpr auto kFirstRetry = std::chrono::milliseconds(1);
constexpr int kTries = 12;

}  // namespace

ConnectionMarks::Key::Key(const Flow& flow) {
    bytes[0] = flow.v6 ? 6 : 4;
    bytes[1] = flow.protocol;
    std::memcpy(&bytes[2], flow.local.data(), 16);
    std::memcpy(&bytes[18], &flow.local_port, 2);
    std::memcpy(&bytes[20], flow.remote.data(), 16);
    std::memcpy(&bytes[36], &flow.remote_port, 2);
}

std::size_t ConnectionMarks::KeyHash::operator()(const Key& key) const noexcept {
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()));
}

ConnectionMarks::ConnectionMarks(std::uint32_t mark_mask, Clock::duration idle)
    : mask_(mark_mask),
      shift_(mark_mask == 0 ? 0 : static_cast<unsigned>(std::countr_zero(mark_mask))),
      idle_(idle) {}

bool ConnectionMarks::open() {
    close();
    auto direct = std::make_unique<ConntrackMarks>();
    if (!thread_marks_.open() || !direct->open()) {
        thread_marks_.close();
        return false;
    }
    std::lock_guard direct_lock(direct_mutex_);
    direct_ = std::move(direct);
    std::lock_guard lock(mutex_);
    open_ = true;
    return true;
}

void ConnectionMarks::close() {
    {
        std::lock_guard direct_lock(direct_mutex_);
        direct_.reset();
    }
    std::lock_guard lock(mutex_);
    open_ = false;
    attached_.clear();
    in_contexts_ = 0;
    unwritten_.clear();
    thread_marks_.close();
    known_.clear();
}

bool ConnectionMarks::attach(const Flow& flow, Handle handle) {
    const Key key(flow);
    const auto now = Clock::now();
    {
        std::lock_guard lock(mutex_);
        if (!open_) return false;
        auto it = attached_.find(key);
        if (it == attached_.end()) {
            if (handle == 0) return false;  // in no context, as far as the pacer knows
            it = attached_.try_emplace(key).first;
            it->second.flow = flow;
        } else if (it->second.handle == handle) {
            it->second.seen = now;
            if (!it->second.unwritten) return false;
        } else {
            it->second.tries = 0;
        }
        Attached& a = it->second;
        set_handle(a, handle);
        a.seen = now;
        if (!a.unwritten) {
            a.unwritten = true;
            a.tries = 0;
            a.retry = now;
            unwritten_.push_back(key);
        }
    }
    // Written here while the caller waits, where connection tracking has
    // the entry already (a reply on a connection being judged): the packet
    // goes on in its context.
    std::lock_guard direct_lock(direct_mutex_);
    if (direct_ && direct_->set(flow, mark(handle), mask_) == 0) {
        std::lock_guard lock(mutex_);
        if (const auto it = attached_.find(key); it != attached_.end() && it->second.handle == handle) {
            it->second.unwritten = false;
            it->second.written = true;
        }
    }
    return true;
}

void ConnectionMarks::set_handle(Attached& a, Handle handle) {
    if ((a.handle != 0) != (handle != 0)) handle != 0 ? ++in_contexts_ : --in_contexts_;
    a.handle = handle;
}

ConnectionMarks::Map::iterator ConnectionMarks::erase(Map::iterator it) {
    if (it->second.handle != 0) --in_contexts_;
    return attached_.erase(it);
}

void ConnectionMarks::sweep(std::unique_lock<std::mutex>& lock, Clock::time_point now) {
    swept_ = now;
    for (auto it = known_.begin(); it != known_.end();) {
        it = now - it->second.seen > idle_ ? known_.erase(it) : std::next(it);
    }
    std::vector<std::pair<Key, Attached>> idle;
    for (const auto& [key, a] : attached_) {
        if (!a.unwritten && now - a.seen > idle_) idle.emplace_back(key, a);
    }
    for (const auto& [key, a] : idle) {
        // Still in connection tracking, with this context's bits: it stays.
        lock.unlock();
        std::uint32_t value = 0;
        const bool held = thread_marks_.get(a.flow, value) == 0 && handle_of(value) == a.handle;
        lock.lock();
        const auto it = attached_.find(key);
        if (it != attached_.end() && !it->second.unwritten && it->second.seen == a.seen && !held) erase(it);
    }
}

ConnectionMarks::Clock::time_point ConnectionMarks::write_due() {
    const auto now = Clock::now();
    std::unique_lock lock(mutex_);
    if (now - swept_ > idle_) sweep(lock, now);
    if (unwritten_.empty()) return Clock::time_point::max();
    struct Due {
        Key key;
        Flow flow;
        Handle handle;
    };
    std::vector<Due> due;
    for (const Key& key : unwritten_) {
        const auto it = attached_.find(key);
        if (it != attached_.end() && it->second.unwritten && it->second.retry <= now) {
            due.push_back({key, it->second.flow, it->second.handle});
        }
    }
    for (const Due& d : due) {
        // The attaching threads wait for the lock only for a moment.
        lock.unlock();
        const int answer = thread_marks_.set(d.flow, mark(d.handle), mask_);
        lock.lock();
        const auto it = attached_.find(d.key);
        if (it == attached_.end() || it->second.handle != d.handle || !it->second.unwritten) {
            continue;  // attached elsewhere meanwhile, or written by the caller
        }
        Attached& a = it->second;
        if (answer == ENOENT && ++a.tries < kTries) {
            a.retry = Clock::now() + kFirstRetry * (1 << (a.tries - 1));
            continue;
        }
        // Written, or given up: a connection that connection tracking never
        // filed goes as if it were in no context.
        a.unwritten = false;
        a.written = answer == 0;
    }
    auto next = Clock::time_point::max();
    unwritten_.erase(std::remove_if(unwritten_.begin(), unwritten_.end(),
                                    [&](const Key& key) {
                                        const auto it = attached_.find(key);
                                        if (it == attached_.end()) return true;
                                        Attached& a = it->second;
                                        if (a.unwritten) {
                                            next = std::min(next, a.retry);
                                            return false;
                                        }
                                        // Its queued packets are in that context now.
                                        if (a.written) known_[key] = Known{a.handle, now};
                                        a.written = false;
                                        // One in no context needs no memory.
                                        if (a.handle == 0) erase(it);
                                        return true;
                                    }),
                     unwritten_.end());
    return next;
}

ConnectionMarks::Handle ConnectionMarks::context_of(const Flow& flow) {
    const Key key(flow);
    const auto now = Clock::now();
    if (const auto it = known_.find(key); it != known_.end()) {
        it->second.seen = now;
        return it->second.handle;
    }
    // One whose entry cannot be read goes as if it were in no context.
    std::uint32_t value = 0;
    const Handle handle = thread_marks_.get(flow, value) == 0 ? handle_of(value) : 0;
    known_.try_emplace(key, Known{handle, now});
    return handle;
}

}  // namespace corvane::flowpacer
