#include "client/platform/base/wait_objects.h"

#include <poll.h>

#include <cerrno>
#include <vector>

namespace corvane {

std::uint32_t wait_for_multiple_objects(std::span<const int> events, std::uint32_t timeout_ms) {
    if (events.empty() || events.size() > 64) {
        errno = EINVAL;
        return kWaitFailed;
    }
    std::vector<pollfd> entries;
    entries.reserve(events.size());
    for (int fd : events) {
        if (fd < 0) {
            errno = EBADF;
            return kWaitFailed;
        }
        entries.push_back({fd, POLLIN, 0});
    }
    const int timeout = timeout_ms == kInfinite ? -1 : static_cast<int>(timeout_ms);
    for (;;) {
        const int ready = ::poll(entries.data(), entries.size(), timeout);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return kWaitFailed;
        if (ready == 0) return kWaitTimeout;
        break;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if ((entries[i].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
            return kWaitAbandoned0 + static_cast<std::uint32_t>(i);
        }
        if ((entries[i].revents & POLLIN) != 0) return kWaitObject0 + static_cast<std::uint32_t>(i);
    }
    return kWaitTimeout;
}

}  // namespace corvane
