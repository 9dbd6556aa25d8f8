#pragma once
// An auto-reset event for one waiter: set() wakes the waiter (or the next
// wait() returns at once), and the wake-up clears the signal. Any thread may
// call set(); one thread waits.

#include <condition_variable>
#include <mutex>

namespace libcorvane {

class Event {
public:
    // 0, or 106 when the mutex cannot be locked.
    [[nodiscard]] int set() noexcept;
    // 0, or 107 when waiting fails.
    [[nodiscard]] int wait() noexcept;

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool signalled_ = false;
};

}  // namespace libcorvane
