/*
 * Wraps a non-blocking eventfd as a stop signal: writes add to its counter, a read empties it, and
 * owned_ decides who closes the descriptor.
 */
#include "client/app/stop_event.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace corvane {

StopEvent::~StopEvent() {
    close_owned();
}

bool StopEvent::create() {
    close_owned();
    fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    owned_ = fd_ >= 0;
    return valid();
}

int StopEvent::hand_over() {
    owned_ = false;
    return fd_;
}

void StopEvent::signal() const {
    if (fd_ < 0) {
        return;
    }
    const std::uint64_t one = 1;
    // Only a full counter makes this fail, and that is signalled already.
    [[maybe_unused]] const auto ignored = ::write(fd_, &one, sizeof one);
}

bool StopEvent::reset() const {
    std::uint64_t count = 0;
    // The read zeroes the counter: after three signals the first call returns true, the second
    // false, as EFD_NONBLOCK makes it fail instead of wait.
    return fd_ >= 0 && ::read(fd_, &count, sizeof count) == static_cast<ssize_t>(sizeof count);
}

void StopEvent::close_owned() {
    if (owned_ && fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = -1;
    owned_ = false;
}

}  // namespace corvane
