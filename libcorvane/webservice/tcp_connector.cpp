#include "libcorvane/webservice/tcp_connector.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/webservice/socket_wait.h"

namespace libcorvane {
namespace {

bool set_blocking(int fd, bool blocking) noexcept {
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0) {
        return false;
    }
    const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(fd, F_SETFL, wanted) == 0;
}

// Waits until `fd` is writable: 1 writable, 0 time-out, -1 failure, -2
// stopped.
[[nodiscard]] int wait_writable(int fd, std::uint64_t timeout_seconds, const ExchangeBounds* bounds) noexcept {
    ExchangeBounds wait = bounds != nullptr ? *bounds : ExchangeBounds{};
    wait.step_timeout = std::chrono::seconds(timeout_seconds);
    switch (wait_socket(fd, POLLOUT, wait)) {
    case SocketWait::kReady:
        return 1;
    case SocketWait::kTimedOut:
        return 0;
    case SocketWait::kStopped:
        return -2;
    case SocketWait::kFailed:
        break;
    }
    return -1;
}

}  // namespace

TcpConnector::~TcpConnector() {
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

int TcpConnector::release() noexcept {
    const int fd = socket_;
    socket_ = -1;
    connected_ = false;
    return fd;
}

int TcpConnector::connect(const char* host, std::uint16_t port, std::uint64_t timeout_seconds,
                          const ExchangeBounds* bounds) noexcept {
    if (connected_) {
        return kAlreadyConnected;
    }
    char port_text[8];
    std::snprintf(port_text, sizeof port_text, "%u", unsigned{port});
    // Stream sockets only: without the hint Linux lists every address three
    // times (stream, datagram, raw), and a dead address would be tried thrice.
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host, port_text, &hints, &found);
    if (rc != 0) {
        log_error("Cannot resolve domain name \"%s\": EAI error %d", host, rc);
        return kHostNotFound;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);
    int result = kHostNotFound;
    for (const addrinfo* ai = list.get(); ai != nullptr; ai = ai->ai_next) {
        const int fd = ::socket(ai->ai_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (fd < 0) {
            log_error("Cannot create TCP socket");
            return kSocketCreation;
        }
        auto fail = [&](int code) {
            ::close(fd);
            result = code;
        };
        if (!set_blocking(fd, false)) {
            fail(kUnderlyingLibrary);
            continue;
        }
        if (ai->ai_addrlen >= 2147483648u) {
            fail(kNumericOverflow);
            continue;
        }
        if (::connect(fd, ai->ai_addr, ai->ai_addrlen) != 0) {
            if (errno != EINPROGRESS) {
                fail(kOperationCancelled);
                continue;
            }
            if (timeout_seconds > 2147483647) {
                log_error("Timeout is not convertible to system range");
                ::close(fd);
                return kNumericOverflow;
            }
            const int n = wait_writable(fd, timeout_seconds, bounds);
            if (n == -2) {
                ::close(fd);
                return kOperationCancelled;
            }
            if (n < 0) {
                log_error("Cannot select the socket, socket error %d", errno);
                fail(kUnderlyingLibrary);
                continue;
            }
            if (n == 0) {
                log_error("Connect timeout expired");
                fail(kTimeout);
                continue;
            }
            if (n != 1) {
                log_error("`select` returned unexpected value: %d ", n);
                fail(kUnderlyingLibrary);
                continue;
            }
            int pending = 0;
            socklen_t len = sizeof pending;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &len) != 0) {
                log_warning("Cannot get socket state due system error %d", errno);
            } else if (pending != 0) {
                log_error("Socket is not connected, SO_ERROR is %d", pending);
                fail(kNotConnected);
                continue;
            }
        }
        if (!set_blocking(fd, true)) {
            fail(kUnderlyingLibrary);
            continue;
        }
        if (socket_ >= 0) {
            ::close(socket_);
        }
        socket_ = fd;
        connected_ = true;
        return kSuccess;
    }
    return result;
}

}  // namespace libcorvane
