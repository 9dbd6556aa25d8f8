#pragma once
// Which process owns a flow, from the system's TCP and UDP socket tables
// (each socket's owner through /proc/*/fd), with the module name from
// /proc/<pid>/exe (a Windows program run by Wine: its Windows image name). Answers are reused for 1 s (TCP) or 3 s (UDP), because
// the packet diversion asks for every packet; older ones are pruned.
//
// Threads: any; a lock guards the cache, since the NetFilter driver calls
// its handlers on several threads at once.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/app/proxy_conn_owner.h"
#include "client/platform/net/proxy_conn.h"
#include "client/platform/net/tcp_table.h"

namespace corvane {

struct ProxyConnHash {
    std::size_t operator()(const ProxyConn& conn) const noexcept {
        return (static_cast<std::size_t>(conn.src_port) << 16) | conn.dst_port;
    }
};

struct ProxyConnKeyEqual {
    bool operator()(const ProxyConn& a, const ProxyConn& b) const noexcept {
        return a.protocol == b.protocol && a.src_port == b.src_port && a.dst_port == b.dst_port &&
               a.dst_addr == b.dst_addr && a.src_addr == b.src_addr;
    }
};

class ProxyConnOwnerCache {
public:
    struct System {
        // (family, protocol, rows) -> read.
        std::function<bool(int, int, std::vector<TcpTableRow>*)> read_table;
        // The module of a socket's process; empty when access is denied.
        std::function<std::optional<std::wstring>(std::uint32_t pid)> owner_module;
        // The process image name; may throw.
        std::function<std::wstring(std::uint32_t pid)> process_name;
        std::function<std::chrono::steady_clock::time_point()> now;
        std::uint32_t own_pid = 0;
    };
    static System real_system();

    explicit ProxyConnOwnerCache(System system = real_system());
    ProxyConnOwnerCache(const ProxyConnOwnerCache&) = delete;
    ProxyConnOwnerCache& operator=(const ProxyConnOwnerCache&) = delete;

    // Empty when no socket of the flow is found. `reuse` false: the tables
    // are read again, whatever answer is cached.
    std::shared_ptr<ProxyConnOwner> get_owner(const ProxyConn& conn, bool reuse = true);
    std::wstring get_module_name(std::uint32_t pid);

    std::size_t cached() const;

private:
    std::shared_ptr<ProxyConnOwner> build(const ProxyConn& conn);
    // The process of the flow's socket in one family's table, the flow's
    // addresses given in that family's form.
    std::optional<std::uint32_t> find_owning_pid(const ProxyConn& conn, int family,
                                                 const boost::asio::ip::address& local,
                                                 const boost::asio::ip::address& remote);
    void prune(std::chrono::steady_clock::time_point now);

    System system_;
    mutable std::mutex mutex_;
    std::unordered_map<ProxyConn, std::shared_ptr<ProxyConnOwner>, ProxyConnHash, ProxyConnKeyEqual> owners_;
    std::vector<TcpTableRow> table_buffer_;
    std::unordered_map<std::uint32_t, std::wstring> module_history_;
    std::chrono::steady_clock::time_point last_prune_{};
};

}  // namespace corvane
