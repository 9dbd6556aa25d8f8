/*
 * Serves DNS replies from a table, using one background thread per server. run() waits on the UDP
 * socket and on a pipe, passes each datagram to answer(), and sends the reply at once or queues it
 * until it is due. The table, the query log and the latency are shared with the calling threads
 * and guarded by mutex_, while the queue belongs to run() alone. The destructor writes to the pipe
 * to end the thread.
 */
#include "tests/standins/dns/dns_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace dns_standin {

namespace {

std::string lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

DnsServer::DnsServer(const std::string& address, std::uint16_t port) {
    // A colon occurs in IPv6 addresses but not in dotted IPv4 ones, so it selects the family.
    const bool v6 = address.find(':') != std::string::npos;
    socket_ = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket_ < 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        throw std::runtime_error("DNS stand-in: no socket");
    }
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto* sa = reinterpret_cast<sockaddr_in6*>(&storage);
        sa->sin6_family = AF_INET6;
        sa->sin6_port = htons(port);
        inet_pton(AF_INET6, address.c_str(), &sa->sin6_addr);
        length = sizeof *sa;
    } else {
        auto* sa = reinterpret_cast<sockaddr_in*>(&storage);
        sa->sin_family = AF_INET;
        sa->sin_port = htons(port);
        inet_pton(AF_INET, address.c_str(), &sa->sin_addr);
        length = sizeof *sa;
    }
    // getsockname overwrites storage with the bound address, so with port 0 the port read below is
    // the one the system picked.
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&storage), length) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&storage), &length) != 0) {
        ::close(socket_);
        throw std::runtime_error("DNS stand-in: cannot bind " + address + ":" + std::to_string(port));
    }
    port_ = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&storage)->sin6_port
                     : reinterpret_cast<sockaddr_in*>(&storage)->sin_port);
    // Started last: run() uses the socket and pipe at once, and a throw after this point would
    // destroy a joinable thread, which terminates the program.
    thread_ = std::thread([this] { run(); });
}

DnsServer::~DnsServer() {
    const char byte = 0;
    // Wakes poll() even when it is waiting without a timeout.
    [[maybe_unused]] const auto written = ::write(wake_[1], &byte, 1);
    // Joined before the descriptors are closed, so run() cannot use a closed or reused one.
    // Replies still queued are dropped.
    thread_.join();
    ::close(socket_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void DnsServer::set(const std::string& name, std::uint16_t type, Entry entry) {
    std::lock_guard lock(mutex_);
    // Replaces an existing entry whole, including what remained of its lost count.
    entries_[{lower(name), type}] = std::move(entry);
}

// Stores two entries: the A record under its own type, and an empty one with rcode 0 under type 0.
// answer() tries the exact type first, so the empty one does not hide the address.
void DnsServer::set_address(const std::string& name, const std::string& ipv4) {
    Entry entry;
    entry.answers.push_back(a(name, ipv4));
    set(name, kA, entry);
    set(name, 0, Entry{});
}

std::vector<Question> DnsServer::queries() const {
    std::lock_guard lock(mutex_);
    return queries_;
}

void DnsServer::set_name_of(const std::string& address, const std::string& name) {
    Entry entry;
    entry.answers.push_back(ptr(address, name));
    set(reverse_name(address), kPtr, entry);
}

void DnsServer::set_latency(std::chrono::milliseconds latency) {
    std::lock_guard lock(mutex_);
    // Affects queries answered from now on; replies already queued keep their due time.
    latency_ = latency;
}

std::vector<std::uint8_t> DnsServer::answer(const std::vector<std::uint8_t>& query_bytes) {
    // The delay is computed and then dropped, so a direct caller gets the bytes without waiting.
    // The query is still logged and still uses up a lost count.
    std::chrono::milliseconds delay{0};
    return answer(query_bytes, delay);
}

std::vector<std::uint8_t> DnsServer::answer(const std::vector<std::uint8_t>& query_bytes,
                                            std::chrono::milliseconds& delay) {
    const auto q = decode(query_bytes);
    // Undecodable input, responses and messages without exactly one question get no reply and are
    // not logged.
    if (!q || q->response || q->questions.size() != 1) {
        return {};
    }
    const Question& question = q->questions.front();
    Entry entry;
    {
        std::lock_guard lock(mutex_);
        queries_.push_back(question);
        auto it = entries_.find({lower(question.name), question.type});
        if (it == entries_.end()) {
            it = entries_.find({lower(question.name), 0});
        }
        delay = latency_;
        if (it != entries_.end() && it->second.lost > 0) {
            // Decremented in the table itself, not in a copy, so the count lasts between queries:
            // with lost = 1 the first is dropped and the second answered.
            --it->second.lost;
            return {};
        }
        if (it != entries_.end()) {
            // Copied so that the reply can be built and encoded after the lock is released.
            entry = it->second;
            delay += entry.delay;
        } else {
            entry.rcode = kNxDomain;
            entry.authority.push_back(soa("test"));
        }
    }
    if (entry.silent) {
        return {};
    }
    for (auto& r : entry.answers) {
        if (r.name.empty()) {
            r.name = question.name;
        }
    }
    Message reply = response_to(*q, entry.answers, entry.rcode);
    reply.authority = entry.authority;
    auto bytes = encode(reply);
    // The header's counts still describe the full message after the cut. A limit at or above the
    // encoded size changes nothing, TC included, and a limit of 0 leaves an empty reply, which
    // run() does not send.
    if (entry.truncate_to && *entry.truncate_to < bytes.size()) {
        bytes.resize(*entry.truncate_to);
        // The TC bit is in the third byte, so a shorter cut has nowhere to set it.
        if (bytes.size() > 2) {
            bytes[2] |= 0x02;
        }
    }
    return bytes;
}

void DnsServer::run() {
    using Clock = std::chrono::steady_clock;
    // Larger than any UDP payload, so a datagram is not cut on receipt.
    std::vector<std::uint8_t> buffer(65536);
    std::vector<Pending> pending;  // in order of their due times
    while (true) {
        const auto now = Clock::now();
        while (!pending.empty() && pending.front().due <= now) {
            const Pending& p = pending.front();
            ::sendto(socket_, p.bytes.data(), p.bytes.size(), MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(p.to.data()), static_cast<socklen_t>(p.to.size()));
            pending.erase(pending.begin());
        }
        int timeout_ms = -1;
        if (!pending.empty()) {
            // Rounded up, because rounding down would wake the loop early and make it spin with a
            // zero timeout until the reply is due: 0.4 ms becomes 1.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(pending.front().due - now);
            timeout_ms = static_cast<int>(std::max<std::int64_t>(wait.count(), 0));
        }
        pollfd fds[2] = {{socket_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, timeout_ms) < 0) {
            continue;
        }
        // Checked before the socket, so shutdown wins over a query that arrived at the same time.
        if (fds[1].revents != 0) {
            return;
        }
        if (fds[0].revents == 0) {
            continue;
        }
        sockaddr_storage from{};
        socklen_t from_length = sizeof from;
        const auto n = ::recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                  &from_length);
        if (n <= 0) {
            continue;
        }
        std::chrono::milliseconds delay{0};
        auto reply = answer(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + n), delay);
        if (reply.empty()) {
            continue;
        }
        if (delay.count() <= 0) {
            ::sendto(socket_, reply.data(), reply.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&from),
                     from_length);
            continue;
        }
        // The sender's address is kept as raw bytes of its real length, which serves IPv4 and IPv6
        // alike and outlives this pass of the loop.
        const auto* raw = reinterpret_cast<const std::uint8_t*>(&from);
        Pending p{Clock::now() + delay, std::move(reply), std::vector<std::uint8_t>(raw, raw + from_length)};
        // Keeps the queue sorted, so the front is the next one due. upper_bound places a reply
        // after others with the same due time, preserving their order.
        const auto at = std::upper_bound(pending.begin(), pending.end(), p.due,
                                         [](Clock::time_point due, const Pending& other) { return due < other.due; });
        pending.insert(at, std::move(p));
    }
}

std::vector<std::uint8_t> ask(std::uint16_t port, const std::vector<std::uint8_t>& query_bytes, int timeout_ms) {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(s, query_bytes.data(), query_bytes.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof to);
    std::vector<std::uint8_t> reply;
    pollfd fd{s, POLLIN, 0};
    if (::poll(&fd, 1, timeout_ms) == 1) {
        reply.resize(65536);
        const auto n = ::recv(s, reply.data(), reply.size(), 0);
        // Shrinks the buffer to the bytes received; a failed recv gives the same empty result as a
        // timeout.
        reply.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    ::close(s);
    return reply;
}

}  // namespace dns_standin
