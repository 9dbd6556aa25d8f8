#include "libcorvane/webservice/socket_wait.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace libcorvane {
namespace {

// Without a stop descriptor the flag is looked at this often.
constexpr std::chrono::milliseconds kStopPollSlice{50};

}  // namespace

StopSignal::StopSignal() noexcept : fd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

StopSignal::~StopSignal() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void StopSignal::set() noexcept {
    if (set_.exchange(true)) {
        return;
    }
    if (fd_ >= 0) {
        // Never read back: the descriptor stays readable for every waiter.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(fd_, &one, sizeof one);
    }
}

SocketWait wait_socket(int fd, short events, const ExchangeBounds& bounds) noexcept {
    using Clock = ExchangeBounds::Clock;
    const auto step_end = Clock::now() + bounds.step_timeout;
    const auto until = std::min(step_end, bounds.deadline);
    const bool watch_fd = bounds.stop != nullptr && bounds.stop->fd() >= 0;
    while (true) {
        if (bounds.stop != nullptr && bounds.stop->is_set()) {
            return SocketWait::kStopped;
        }
        const auto now = Clock::now();
        if (now >= until) {
            return SocketWait::kTimedOut;
        }
        auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        if (bounds.stop != nullptr && !watch_fd) {
            left = std::min(left, kStopPollSlice);
        }
        const int wait_ms = static_cast<int>(std::min<std::int64_t>(left.count(), 2147483647));
        pollfd p[2] = {{fd, events, 0}, {watch_fd ? bounds.stop->fd() : -1, POLLIN, 0}};
        const int n = ::poll(p, watch_fd ? 2 : 1, wait_ms);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SocketWait::kFailed;
        }
        if (watch_fd && (p[1].revents & POLLIN) != 0) {
            return SocketWait::kStopped;
        }
        if (p[0].revents != 0) {
            // An error or hang-up is for the next read or write to report.
            return SocketWait::kReady;
        }
    }
}

}  // namespace libcorvane
