#pragma once
// The bounds of one web-service exchange on a non-blocking socket: each
// wait ends at the step's time-out (the request's socket time-out, as a
// blocking read would), at the whole exchange's deadline (so that a peer
// dripping bytes cannot hold it for ever), or at once when the owner's stop
// signal is set.

#include <atomic>
#include <chrono>

namespace libcorvane {

// Set once by the web service's stop; every exchange watching it ends. Any
// thread may set it or look at it.
class StopSignal {
public:
    StopSignal() noexcept;
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void set() noexcept;
    bool is_set() const noexcept { return set_.load(); }
    // Readable once set; -1 when the system gave no descriptor (waits then
    // look at the flag in short slices).
    int fd() const noexcept { return fd_; }

private:
    int fd_ = -1;
    std::atomic<bool> set_{false};
};

struct ExchangeBounds {
    using Clock = std::chrono::steady_clock;
    // Longest wait without progress.
    std::chrono::milliseconds step_timeout{10000};
    Clock::time_point deadline = Clock::time_point::max();
    const StopSignal* stop = nullptr;
};

enum class SocketWait { kReady, kTimedOut, kStopped, kFailed };

// Waits until `fd` has one of `events` (poll's POLLIN, POLLOUT).
[[nodiscard]] SocketWait wait_socket(int fd, short events, const ExchangeBounds& bounds) noexcept;

}  // namespace libcorvane
