#pragma once
// Closes tunnel connections whose game socket has gone: every five seconds
// per IP version it reads the system's TCP connections and ends each watched
// TCP connection whose game port has no row owned by a watched process any
// more: with a reset to its server, or, when the game had sent its FIN, with
// a close ("Original connection does not exist").
//
// A child of the running proxy (it dies with it); holds only weak pointers.
//
// Threads: GUI thread; the close calls are posted to the core I/O thread.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/app/app_services.h"
#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/platform/net/tcp_table.h"
#include "client/proxy/core_library.h"

namespace corvane {

class ZombieConnCloser : public ZombieCloserService {
    Q_OBJECT
public:
    // Reads the system's TCP table of a family (AF_INET, AF_INET6).
    using TableReader = std::function<bool(int family, std::vector<TcpTableRow>* rows)>;
    static constexpr int kTableReadAttempts = 3;

    ZombieConnCloser(std::shared_ptr<ClientBase> client_base, QObject* parent = nullptr,
                     std::chrono::milliseconds interval = std::chrono::milliseconds(5000),
                     TableReader reader = &read_tcp_table, CoreLibrary core = CoreLibrary::real());

    void start() override;
    void add_connection(std::shared_ptr<Connection> connection) override;
    // 0 IPv4, 1 IPv6.
    void scan(int kind);

    std::size_t tracked_count() const { return tracked_.size(); }

private:
    const std::shared_ptr<ClientBase> client_base_;
    const std::chrono::milliseconds interval_;
    const TableReader reader_;
    const CoreLibrary core_;
    std::uint32_t own_pid_ = 0;
    std::vector<TcpTableRow> table_;
    std::unordered_multimap<std::uint32_t, std::weak_ptr<Connection>> tracked_;
};

}  // namespace corvane
