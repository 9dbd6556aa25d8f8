/*
 * Drives one connected TCP or UDP socket and hands back what arrives as whole messages: TCP bytes
 * collect in a buffer and are cut at the size each message announces, while a UDP datagram is one
 * message as it is. All reading goes through read(), which also notes a closed stream or the last
 * UDP error. receive_id() sets aside messages with other IDs in a queue, and both receiving
 * methods look there before they touch the socket. Nothing is locked, so a peer belongs to one
 * thread at a time.
 */
#pragma once
// A bare client socket for talking to the relay stand-in in tests: it sends
// ready-made messages and reads whole messages back, with timeouts.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/standins/relay/wire.h"

namespace corvane_test {

using Bytes = std::vector<std::uint8_t>;
using std::chrono::milliseconds;

class TunnelPeer {
public:
    // family 4 connects to 127.0.0.1 (or `ipv4`), 6 to ::1.
    TunnelPeer(bool tcp, int family, std::uint16_t port, std::uint32_t ipv4 = 0x7F000001)
        : tcp_(tcp), family_(family), ipv4_(ipv4) {
        fd_ = ::socket(family == 4 ? AF_INET : AF_INET6, tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
        if (fd_ < 0) {
            throw std::runtime_error("socket");
        }
        if (!tcp) {
            // Lets a burst of datagrams wait in the kernel while the test is not reading; what
            // does not fit is dropped. The kernel may grant less than asked.
            const int size = 4 * 1024 * 1024;
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
        }
        connect_to(port);
        if (tcp) {
            // Small messages go out at once and do not wait for earlier ones to be acknowledged.
            const int on = 1;
            ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        }
    }
    ~TunnelPeer() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // The object owns its descriptor; a copy would close it a second time.
    TunnelPeer(const TunnelPeer&) = delete;
    TunnelPeer& operator=(const TunnelPeer&) = delete;

    // UDP only: follow the bridge to another port, as after a port change.
    void connect_to(std::uint16_t port) {
        // Large enough for either family; the size passed to connect() is that of the address
        // actually filled in.
        sockaddr_storage address{};
        socklen_t size;
        if (family_ == 4) {
            auto& a = reinterpret_cast<sockaddr_in&>(address);
            a.sin_family = AF_INET;
            a.sin_port = htons(port);
            a.sin_addr.s_addr = htonl(ipv4_);
            size = sizeof(sockaddr_in);
        } else {
            auto& a = reinterpret_cast<sockaddr_in6&>(address);
            a.sin6_family = AF_INET6;
            a.sin6_port = htons(port);
            a.sin6_addr = in6addr_loopback;
            size = sizeof(sockaddr_in6);
        }
        // On a UDP socket this sends nothing: it only sets the peer, so it can be repeated, and
        // from then on datagrams from other addresses are not received.
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0) {
            throw std::runtime_error("connect: " + std::string(std::strerror(errno)));
        }
    }

    // The container's elements must be one byte wide, since size() is taken as the number of
    // bytes.
    template <typename Container>
    bool send(const Container& message) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(message.data());
        std::size_t left = message.size();
        while (left > 0) {
            // Without MSG_NOSIGNAL, writing to a stream the peer has closed would raise SIGPIPE
            // and end the test program; this way the caller gets false. TCP may take only part of
            // the data, so the loop sends the rest.
            const ssize_t n = ::send(fd_, data, left, MSG_NOSIGNAL);
            if (n < 0) {
                return false;
            }
            data += n;
            left -= static_cast<std::size_t>(n);
        }
        return true;
    }

    // The next whole message, or nothing on timeout or when the peer closed.
    std::optional<Bytes> receive(milliseconds timeout = milliseconds(2000)) {
        // Messages set aside come first, oldest first, and need no waiting.
        if (!skipped_.empty()) {
            Bytes message = std::move(skipped_.front());
            skipped_.pop_front();
            return message;
        }
        return read(timeout);
    }

    // Waits for a message with the ID; the others stay for receive().
    std::optional<Bytes> receive_id(std::uint32_t id, milliseconds timeout = milliseconds(2000)) {
        // An earlier call may already have met this ID while it looked for another.
        for (auto it = skipped_.begin(); it != skipped_.end(); ++it) {
            if (relay_standin::wire::message_id(*it) == id) {
                Bytes message = std::move(*it);
                skipped_.erase(it);
                return message;
            }
        }
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // Measured against one fixed deadline, so messages with other IDs do not prolong the
            // wait.
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return std::nullopt;
            }
            auto message = read(left);
            if (!message) {
                return std::nullopt;
            }
            if (relay_standin::wire::message_id(*message) == id) {
                return message;
            }
            skipped_.push_back(std::move(*message));
        }
    }

    // True when the stream ends (TCP) within the time.
    bool closed_within(milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!closed_ && std::chrono::steady_clock::now() < deadline) {
            // Messages that arrive meanwhile are discarded, so call this when no more of them are
            // needed.
            read(std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now()));
        }
        return closed_;
    }

    int last_error() const { return last_error_; }

private:
    std::optional<Bytes> read(milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (tcp_) {
                // Looked at before the time and the closed flag, so messages received before the
                // stream ended are still handed out. With 150 bytes buffered and a size of 100,
                // the first 100 are returned and 50 stay for the next call.
                const auto size = relay_standin::wire::announced_size(buffer_);
                if (size && buffer_.size() >= *size) {
                    Bytes message(buffer_.begin(), buffer_.begin() + static_cast<long>(*size));
                    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<long>(*size));
                    return message;
                }
            }
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || closed_) {
                return std::nullopt;
            }
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            // Longer than the largest UDP datagram, so recv() cuts none short.
            std::uint8_t chunk[70000];
            const ssize_t n = ::recv(fd_, chunk, sizeof(chunk), 0);
            if (n <= 0) {
                // On TCP an error such as a reset counts as the end of the stream, just like an
                // orderly close.
                if (tcp_ || n == 0) {
                    closed_ = true;
                    return std::nullopt;
                }
                // A UDP error does not end the wait: it is kept for last_error() and reading goes
                // on until the same deadline.
                last_error_ = errno;
                continue;  // e.g. a refusal reported on a UDP socket
            }
            if (!tcp_) {
                return Bytes(chunk, chunk + n);
            }
            buffer_.insert(buffer_.end(), chunk, chunk + n);
        }
    }

    bool tcp_;
    int family_;
    std::uint32_t ipv4_;
    int fd_ = -1;
    Bytes buffer_;
    std::deque<Bytes> skipped_;
    bool closed_ = false;
    int last_error_ = 0;
};

}  // namespace corvane_test
