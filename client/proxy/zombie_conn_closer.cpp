#include "client/proxy/zombie_conn_closer.h"

#include <sys/socket.h>
#include <netinet/tcp.h>
#include <arpa/inet.h>

#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <cerrno>
#include <set>

#include "client/log/log.h"
#include "client/platform/net/packet_headers.h"
#include "client/platform/process/processes.h"

namespace corvane {

ZombieConnCloser::ZombieConnCloser(std::shared_ptr<ClientBase> client_base, QObject* parent,
                                   std::chrono::milliseconds interval, TableReader reader, CoreLibrary core)
    : ZombieCloserService(parent),
      client_base_(std::move(client_base)),
      interval_(interval),
      reader_(std::move(reader)),
      core_(core) {}

void ZombieConnCloser::start() {
    own_pid_ = current_process_id();
    for (int kind : {0, 1}) {
        auto* timer = new QTimer(this);
        timer->setInterval(interval_);
        connect(timer, &QTimer::timeout, this, [this, kind] { scan(kind); });
        timer->start();
    }
}

void ZombieConnCloser::add_connection(std::shared_ptr<Connection> connection) {
    if (connection && connection->protocol == Connection::kTcp) {
        tracked_.emplace(connection->process_id(), Tracked{connection, nullptr});
    }
}

namespace {

// What the local server's side of a game's connection still has for it to read.
enum class Unread { nothing, bytes_or_fin, gone };

Unread unread(const TcpAppSide& tcp) {
    if (!tcp.app_socket || !tcp.app_socket->is_open()) {
        return Unread::gone;
    }
    char byte = 0;
    ssize_t n = 0;
    do {
        n = ::recv(tcp.app_socket->native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    if (n >= 0) {
        return Unread::bytes_or_fin;  // 0: the FIN
    }
    return errno == EAGAIN || errno == EWOULDBLOCK ? Unread::nothing : Unread::gone;  // a reset
}

// The states of a socket that has sent its FIN.
bool sent_fin(std::uint8_t state) {
    return state == TCP_FIN_WAIT1 || state == TCP_FIN_WAIT2 || state == TCP_CLOSING || state == TCP_TIME_WAIT ||
           state == TCP_LAST_ACK;
}

// The state of the game's own socket, from its port to its server's, as
// the kernel has it now; empty when it is gone.
std::optional<std::uint8_t> game_socket_state(const Connection& connection) {
    const auto local = unmapped(connection.src_addr);
    const auto remote = unmapped(connection.dst_addr);
    if (local.is_v4() != remote.is_v4()) {
        return std::nullopt;
    }
    const std::uint16_t local_port = htons(connection.src_port);
    const std::uint16_t remote_port = htons(connection.dst_port);
    if (local.is_v4()) {
        const auto from = local.to_v4().to_bytes();
        const auto to = remote.to_v4().to_bytes();
        return tcp_socket_state(AF_INET, from.data(), local_port, to.data(), remote_port, 0);
    }
    const auto from = local.to_v6().to_bytes();
    const auto to = remote.to_v6().to_bytes();
    return tcp_socket_state(AF_INET6, from.data(), local_port, to.data(), remote_port,
                            static_cast<std::uint32_t>(local.to_v6().scope_id()));
}

}  // namespace

void ZombieConnCloser::scan(int kind) {
    std::optional<std::chrono::steady_clock::time_point> began;
    if (Log::enabled()) {
        began = std::chrono::steady_clock::now();
    }
    if (tracked_.empty()) {
        return;
    }
    const int family = kind == 0 ? AF_INET : AF_INET6;
    // Only a watched process's rows count: its descriptors are the ones
    // looked through, not every process's.
    watched_.clear();
    for (const auto& [pid, entry] : tracked_) {
        if (watched_.empty() || watched_.back() != pid) {
            watched_.push_back(pid);
        }
    }
    bool read = false;
    for (int attempt = 0; attempt < kTableReadAttempts && !read; ++attempt) {
        read = reader_(family, watched_, &table_);
        if (!read && Log::enabled()) {
            Log::error("Cannot get TCP-table: returned " + std::to_string(errno));
        }
    }
    if (!read) {
        return;
    }
    std::set<std::pair<std::uint8_t, std::uint16_t>> alive;
    for (const auto& row : table_) {
        // A row with no owner found is no watched process's, whatever an
        // owner-less connection was filed under.
        if (row.state == TCP_LISTEN || row.owning_pid == 0 || row.owning_pid == own_pid_ ||
            tracked_.count(row.owning_pid) == 0) {
            continue;
        }
        alive.emplace(row.family == AF_INET ? 1 : 0, ntohs(row.local_port));
    }
    bool found = false;
    for (auto& [pid, entry] : tracked_) {
        const Decision decision = entry.decision ? entry.decision->load() : Decision::none;
        if (decision == Decision::settled) {
            entry.connection.reset();
            found = true;
            continue;
        }
        if (decision == Decision::pending) {
            continue;
        }
        auto connection = entry.connection.lock();
        if (!connection || connection->closed || connection->is_ipv6 != (kind == 1)) {
            continue;
        }
        if (alive.count({connection->src_addr.is_v4() ? 1 : 0, connection->src_port}) != 0) {
            entry.seen_open_unowned = false;
            continue;
        }
        found = true;
        // The table was read before its owners were, and a socket can change
        // between two rows of a long one: the game's socket as it is now,
        // after both, tells a close that came meanwhile from a socket gone
        // without a word.
        const std::optional<std::uint8_t> state = game_socket_state(*connection);
        if (state && !sent_fin(*state) && *state != TCP_CLOSE) {
            // Still open, its descriptor gone before its FIN went (a close
            // under way) or held by a process not watched: taken for gone
            // only when the next scan finds it so again.
            if (!entry.seen_open_unowned) {
                entry.seen_open_unowned = true;
                continue;
            }
        }
        if (!entry.decision) {
            entry.decision = std::make_shared<std::atomic<Decision>>(Decision::none);
        }
        entry.decision->store(Decision::pending);
        decide(connection, state && sent_fin(*state), entry.decision);
    }
    if (found) {
        for (auto it = tracked_.begin(); it != tracked_.end();) {
            it = it->second.connection.expired() ? tracked_.erase(it) : std::next(it);
        }
    }
    if (began) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *began).count();
        if (ms >= 1) {
            Log::debug(boost::format("[Proxy] Time to detect %1% zombie connections: %2% ms.") %
                       (kind == 0 ? "IPv4" : "IPv6") % ms);
        }
    }
}

void ZombieConnCloser::decide(const std::shared_ptr<Connection>& connection, bool fin_sent,
                              std::shared_ptr<std::atomic<Decision>> decision) {
    // Decided on the core I/O thread, which alone reads the local server's side.
    boost::asio::post(client_base_->io_context(), [core = core_, weak = std::weak_ptr<Connection>(connection),
                                                   fin_sent, decision = std::move(decision)] {
        const auto gone = weak.lock();
        TcpAppSide* tcp = gone ? gone->tcp() : nullptr;
        if (tcp == nullptr || gone->closed) {
            decision->store(Decision::settled);
            return;
        }
        // The game's stream and its end went on to the tunnel: the server
        // gets all of it and answers, as to any half-closed game.
        if (tcp->app_sent_fin != 0) {
            decision->store(Decision::settled);
            return;
        }
        const Unread left = unread(*tcp);
        if (left == Unread::bytes_or_fin || (left == Unread::nothing && fin_sent)) {
            if (Log::enabled()) {
                Log::debug(boost::format("[Proxy] Game socket of connection #%1% has gone, its %2%: not a zombie") %
                           gone->descriptor %
                           (left == Unread::nothing ? "FIN is on its way" : "data or FIN is still to be read"));
            }
            decision->store(Decision::none);
            return;
        }
        // Gone without a word: what the game sent may be cut short.
        if (Log::enabled()) {
            Log::debug(boost::format("Closing zombie connection: %1%:%2% -> %3%:%4%") % gone->src_addr.to_string() %
                       gone->src_port % gone->dst_addr.to_string() % gone->dst_port);
        }
        decision->store(Decision::settled);
        const int code = core.send_tcp_rst(nullptr, gone->descriptor);
        if (code != 0 && Log::enabled()) {
            Log::error(std::string("[Proxy] Cannot close zombie connection: ") + core.error_string(code));
        }
    });
}

}  // namespace corvane
