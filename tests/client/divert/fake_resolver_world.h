#pragma once
// A scripted world for the DNS resolver thread: lookups answer from a
// table, the system clock is set by the test, the three-second pause only
// records its length.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/divert/domain_name_server.h"
#include "tests/client/divert/eventually.h"

namespace corvane::divert_test {

class FakeResolverWorld {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    ResolverEnvironment environment() {
        ResolverEnvironment env;
        env.lookup = [this](const std::string& name) -> std::optional<std::uint32_t> {
            std::unique_lock lock(mutex_);
            lookups_.push_back(name);
            changed_.notify_all();
            changed_.wait(lock, [&] { return !gated_.count(name); });
            const auto it = answers_.find(name);
            return it != answers_.end() ? it->second : std::nullopt;
        };
        env.now = [this] { return now(); };
        env.wait_until = [this](Event& event, TimePoint deadline) {
            {
                std::lock_guard lock(mutex_);
                waits_.push_back({deadline, false});
                changed_.notify_all();
            }
            std::unique_lock lock(event.mutex);
            while (!event.signalled && now() < deadline) {
                event.condition.wait_for(lock, std::chrono::milliseconds(2));
            }
            const bool signalled = event.signalled;
            lock.unlock();
            std::lock_guard world(mutex_);
            waits_.back().woken = signalled;
            changed_.notify_all();
        };
        env.pause = [this](std::chrono::steady_clock::duration d) {
            {
                std::lock_guard lock(mutex_);
                pauses_.push_back(d);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        return env;
    }

    TimePoint now() {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void advance(std::chrono::system_clock::duration d) {
        std::lock_guard lock(mutex_);
        now_ += d;
    }
    // Host byte order; empty: the name does not resolve.
    void answer(const std::string& name, std::optional<std::uint32_t> address) {
        std::lock_guard lock(mutex_);
        answers_[name] = address;
    }
    // A gated name's lookup blocks until opened.
    void gate(const std::string& name) {
        std::lock_guard lock(mutex_);
        gated_[name] = true;
    }
    void open(const std::string& name) {
        std::lock_guard lock(mutex_);
        gated_.erase(name);
        changed_.notify_all();
    }
    std::vector<std::string> lookups() {
        std::lock_guard lock(mutex_);
        return lookups_;
    }
    std::vector<std::chrono::steady_clock::duration> pauses() {
        std::lock_guard lock(mutex_);
        return pauses_;
    }
    // The resolver thread's waits for its event: until when, and whether
    // the event (rather than the deadline) ended it.
    struct Wait {
        TimePoint deadline;
        bool woken = false;
    };
    std::vector<Wait> waits() {
        std::lock_guard lock(mutex_);
        return waits_;
    }
    // Waits up to five seconds for the resolver thread to wait with a
    // deadline it has not reached (a refresh to come).
    bool wait_for_refresh_wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] {
            return !waits_.empty() && waits_.back().deadline != TimePoint::max() && now_ < waits_.back().deadline;
        });
    }

    // Waits up to five seconds for at least `count` lookups.
    bool wait_for_lookups(std::size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return lookups_.size() >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    TimePoint now_ = TimePoint(std::chrono::hours(24 * 365 * 50));
    std::map<std::string, std::optional<std::uint32_t>> answers_;
    std::map<std::string, bool> gated_;
    std::vector<std::string> lookups_;
    std::vector<std::chrono::steady_clock::duration> pauses_;
    std::vector<Wait> waits_;
};

}  // namespace corvane::divert_test
