#include "client/proxy/zombie_conn_closer.h"

#include <sys/socket.h>
#include <netinet/tcp.h>
#include <arpa/inet.h>

#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <set>

#include "client/log/log.h"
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
        tracked_.emplace(connection->process_id(), connection);
    }
}

void ZombieConnCloser::scan(int kind) {
    std::optional<std::chrono::steady_clock::time_point> began;
    if (Log::enabled()) {
        began = std::chrono::steady_clock::now();
    }
    const int family = kind == 0 ? AF_INET : AF_INET6;
    bool read = false;
    for (int attempt = 0; attempt < kTableReadAttempts && !read; ++attempt) {
        read = reader_(family, &table_);
        if (!read && Log::enabled()) {
            Log::error("Cannot get TCP-table: returned " + std::to_string(errno));
        }
    }
    if (!read) {
        return;
    }
    std::set<std::pair<std::uint8_t, std::uint16_t>> alive;
    for (const auto& row : table_) {
        if (row.state == TCP_LISTEN || row.owning_pid == own_pid_ || tracked_.count(row.owning_pid) == 0) {
            continue;
        }
        alive.emplace(row.family == AF_INET ? 1 : 0, ntohs(row.local_port));
    }
    bool found = false;
    for (auto& [pid, weak] : tracked_) {
        const auto connection = weak.lock();
        if (!connection || connection->closed || connection->is_ipv6 != (kind == 1)) {
            continue;
        }
        if (alive.count({connection->src_addr.is_v4() ? 1 : 0, connection->src_port}) != 0) {
            continue;
        }
        found = true;
        if (Log::enabled()) {
            Log::debug(boost::format("Closing zombie connection: %1%:%2% -> %3%:%4%") %
                       connection->src_addr.to_string() % connection->src_port % connection->dst_addr.to_string() %
                       connection->dst_port);
        }
        // Decided on the core I/O thread, which alone reads the local server's side.
        boost::asio::post(client_base_->io_context(), [core = core_, descriptor = connection->descriptor,
                                                       weak_connection = weak] {
            const auto gone = weak_connection.lock();
            const TcpAppSide* tcp = gone ? gone->tcp() : nullptr;
            // A game that ended its stream with its FIN left as games do: the
            // server may still be busy with what it got. Any other socket went
            // without a word, so the server hears a reset: what the game sent
            // may be cut short.
            const int code = tcp != nullptr && tcp->app_sent_fin != 0
                                 ? core.close_connection(nullptr, descriptor, "Original connection does not exist")
                                 : core.send_tcp_rst(nullptr, descriptor);
            if (code != 0 && Log::enabled()) {
                Log::error(std::string("[Proxy] Cannot close zombie connection: ") + core.error_string(code));
            }
        });
        weak.reset();
    }
    if (found) {
        for (auto it = tracked_.begin(); it != tracked_.end();) {
            it = it->second.expired() ? tracked_.erase(it) : std::next(it);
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

}  // namespace corvane
