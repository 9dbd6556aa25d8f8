#pragma once
// A one-shot wake-up for the DNS resolver thread: once notified it stays
// signalled, so the thread replaces it after every wait.

#include <condition_variable>
#include <mutex>

namespace corvane {

struct Event {
    bool signalled = false;
    std::condition_variable condition;
    std::mutex mutex;

    void notify_one() {
        {
            std::lock_guard lock(mutex);
            signalled = true;
        }
        condition.notify_one();
    }
    void notify_all() {
        {
            std::lock_guard lock(mutex);
            signalled = true;
        }
        condition.notify_all();
    }
};

}  // namespace corvane
