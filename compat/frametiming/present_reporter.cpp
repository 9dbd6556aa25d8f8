/*
 * Sends one short text message per present over a connected local socket and gives up at once when
 * that is not possible. The constructor makes the first connection attempt; afterwards report()
 * reconnects by itself, with fd_ at -1 meaning not connected.
 */
#include "compat/frametiming/present_reporter.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace frametiming {

namespace {

// One second between attempts.
constexpr std::int64_t kReconnectPauseNs = 1'000'000'000;

}  // namespace

PresentReporter::PresentReporter(std::string feed_path) : path_(std::move(feed_path)) {
    connect();
}

PresentReporter::~PresentReporter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::int64_t PresentReporter::monotonic_ns() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void PresentReporter::connect() {
    // Stamped before anything can fail, so failed attempts also hold back the next one.
    last_attempt_ns_ = monotonic_ns();
    sockaddr_un address{};
    // A path that does not fit with its terminator leaves the reporter disconnected.
    if (path_.size() >= sizeof address.sun_path) {
        return;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

bool PresentReporter::report(std::uint64_t gpu_busy_us) {
    if (fd_ < 0) {
        // The feed is absent: try again now and then, not at every frame.
        if (monotonic_ns() - last_attempt_ns_ < kReconnectPauseNs) {
            return false;
        }
        connect();
        if (fd_ < 0) {
            return false;
        }
    }
    char text[96];
    const int length = std::snprintf(text, sizeof text, "present %lld %llu", static_cast<long long>(monotonic_ns()),
                                     static_cast<unsigned long long>(gpu_busy_us));
    // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
    // game.
    const auto sent = ::send(fd_, text, static_cast<std::size_t>(length), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent == length) {
        return true;
    }
    // A full buffer loses this report but keeps the connection.
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
        // The service went away; a later report connects anew.
        ::close(fd_);
        fd_ = -1;
    }
    return false;
}

}  // namespace frametiming
