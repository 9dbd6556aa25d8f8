#include "tests/standins/diagnostics_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

DiagnosticsServer::DiagnosticsServer(Options options) : options_(std::move(options)), reading_(options_.read_frames) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A small receive buffer makes a slow reader push back soon.
    if (!reading_) {
        int size = 4096;
        ::setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("diagnostics server cannot listen");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { run(); });
}

DiagnosticsServer::~DiagnosticsServer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
    if (peer_ >= 0) ::close(peer_);
    ::close(listener_);
}

void DiagnosticsServer::start_reading() {
    {
        std::lock_guard lock(mutex_);
        reading_ = true;
    }
    changed_.notify_all();
}

std::string DiagnosticsServer::wait_for_answer(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return answer_.size() >= 3; });
    return answer_;
}

std::vector<DiagnosticsServer::Frame> DiagnosticsServer::wait_for_frames(std::size_t count,
                                                                         std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return frames_.size() >= count; });
    return frames_;
}

std::string DiagnosticsServer::protocol_error() const {
    std::lock_guard lock(mutex_);
    return protocol_error_;
}

void DiagnosticsServer::run() {
    auto stopping = [this] {
        std::lock_guard lock(mutex_);
        return stop_;
    };
    pollfd waiting{listener_, POLLIN, 0};
    while (!stopping()) {
        if (::poll(&waiting, 1, 50) == 1) break;
    }
    if (stopping()) return;
    peer_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer_ < 0) return;
    if (!options_.greeting.empty()) {
        ::send(peer_, options_.greeting.data(), options_.greeting.size(), MSG_NOSIGNAL);
    }

    std::string buffer;
    bool answered = false;
    char chunk[65536];
    while (!stopping()) {
        {
            std::unique_lock lock(mutex_);
            // Until the answer is in, always read; afterwards only when allowed.
            if (answered && !reading_) {
                changed_.wait_for(lock, std::chrono::milliseconds(50));
                continue;
            }
        }
        pollfd readable{peer_, POLLIN, 0};
        if (::poll(&readable, 1, 50) != 1) continue;
        const ssize_t n = ::recv(peer_, chunk, sizeof chunk, 0);
        if (n <= 0) return;
        buffer.append(chunk, std::size_t(n));
        if (!answered) {
            if (buffer.size() < 3) continue;
            {
                std::lock_guard lock(mutex_);
                answer_ = buffer.substr(0, 3);
            }
            changed_.notify_all();
            buffer.erase(0, 3);
            answered = true;
            if (options_.close_after_handshake) {
                ::close(peer_);
                peer_ = -1;
                return;
            }
        }
        parse(buffer);
    }
}

void DiagnosticsServer::parse(std::string& buffer) {
    for (;;) {
        std::size_t digits = 0;
        while (digits < buffer.size() && buffer[digits] >= '0' && buffer[digits] <= '9') ++digits;
        if (digits == buffer.size()) return;  // length not complete yet
        if (digits == 0 || buffer[digits] != '|') {
            std::lock_guard lock(mutex_);
            protocol_error_ = "bad length prefix";
            buffer.clear();
            return;
        }
        const std::size_t length = std::stoull(buffer.substr(0, digits));
        if (buffer.size() < digits + length) return;
        const std::string body = buffer.substr(digits, length);
        buffer.erase(0, digits + length);

        // body: |time|sequence|type|payload (the payload may hold bars)
        Frame frame;
        std::size_t bars[4];
        std::size_t at = 0;
        for (auto& bar : bars) {
            bar = body.find('|', at);
            if (bar == std::string::npos) {
                std::lock_guard lock(mutex_);
                protocol_error_ = "missing field separator";
                return;
            }
            at = bar + 1;
        }
        frame.time_ms = std::stoll(body.substr(bars[0] + 1, bars[1] - bars[0] - 1));
        frame.sequence = std::stoull(body.substr(bars[1] + 1, bars[2] - bars[1] - 1));
        frame.type = body.substr(bars[2] + 1, bars[3] - bars[2] - 1);
        frame.payload = body.substr(bars[3] + 1);
        {
            std::lock_guard lock(mutex_);
            frames_.push_back(std::move(frame));
        }
        changed_.notify_all();
    }
}
