#pragma once
// Resets tunnel connections whose game socket went without a word: every
// five seconds per IP version it reads the system's TCP connections and
// looks at each watched TCP connection whose game port has no row owned by
// a watched process any more. A socket that ended with its FIN is no
// zombie: what the game wrote and its end are the local server's to hand
// on, however long the tunnel's window holds its reading back, and the
// connection then ends as any half-closed one does (the server's answer,
// or the tunnel's bound on it). So the closer leaves alone a connection
// whose local side still has the game's bytes or FIN to read, or whose
// game socket, asked for by its addresses and ports once the table was
// read, lingers having sent its FIN (on the packet filter the FIN may
// still be on its way), and looks again at the next scan; it resets the
// server's side of one that was reset or left nothing to read. A socket
// still open without a watched owner is given one scan more: its close may
// be under way.
//
// A child of the running proxy (it dies with it); holds only weak pointers.
//
// Threads: GUI thread; each decision on a connection, which reads the
// local server's side, and its reset are posted to the core I/O thread.

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    // Reads the system's TCP table of a family (AF_INET, AF_INET6), each
    // row's owner looked for among the watched processes `owners` only.
    using TableReader =
        std::function<bool(int family, const std::vector<std::uint32_t>& owners, std::vector<TcpTableRow>* rows)>;
    static constexpr int kTableReadAttempts = 3;

    ZombieConnCloser(std::shared_ptr<ClientBase> client_base, QObject* parent = nullptr,
                     std::chrono::milliseconds interval = std::chrono::milliseconds(5000),
                     TableReader reader = &read_tcp_table_of, CoreLibrary core = CoreLibrary::real());

    void start() override;
    void add_connection(std::shared_ptr<Connection> connection) override;
    // 0 IPv4, 1 IPv6.
    void scan(int kind);

    std::size_t tracked_count() const { return tracked_.size(); }

private:
    // On the core I/O thread: resets the connection's server side unless
    // the local side still has the game's data or FIN to read, or the
    // game's socket had sent its FIN (`fin_sent`).
    enum class Decision : std::uint8_t {
        none,     // nothing on its way: the next scan looks again
        pending,  // posted to the I/O thread, not run yet
        settled,  // reset, or the game's end handed on: no more scans
    };
    void decide(const std::shared_ptr<Connection>& connection, bool fin_sent,
                std::shared_ptr<std::atomic<Decision>> decision);

    const std::shared_ptr<ClientBase> client_base_;
    const std::chrono::milliseconds interval_;
    const TableReader reader_;
    const CoreLibrary core_;
    std::uint32_t own_pid_ = 0;
    std::vector<TcpTableRow> table_;
    std::vector<std::uint32_t> watched_;
    struct Tracked {
        std::weak_ptr<Connection> connection;
        // Where the decision on the connection stands, set on the core I/O
        // thread; made when the game socket is first missed. A scan that
        // comes while one is pending posts none of its own, so a lagging
        // I/O thread never resets a connection twice.
        std::shared_ptr<std::atomic<Decision>> decision;
        // The last scan found the game's socket open, owned by no watched process.
        bool seen_open_unowned = false;
    };
    std::unordered_multimap<std::uint32_t, Tracked> tracked_;
};

}  // namespace corvane
