/*
 * Finds the process behind a flow by matching its ports and addresses against the socket tables,
 * then resolves the process to a lower-case module name. A lookup first tries the cached answer;
 * otherwise it builds a new one, stores it and prunes old entries. The lock is held for the whole
 * lookup, because the row buffer and the name history are shared between calls as well. System
 * access goes through replaceable functions, so the matching itself touches no system call.
 */
#include "client/proxy/proxy_conn_owner_cache.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/format.hpp>

#include <QString>

#include <cerrno>
#include <cstring>
#include <cwctype>
#include <filesystem>
#include <locale>

#include "client/log/log.h"
#include "client/platform/process/process_list.h"
#include "client/platform/process/processes.h"

namespace corvane {

namespace {

using Clock = std::chrono::steady_clock;

// The cases are IP protocol numbers, 6 for TCP and 17 for UDP. Without a window an answer is
// neither reused nor kept by pruning.
std::optional<Clock::duration> reuse_window(std::uint8_t protocol) {
    switch (protocol) {
    case 6: return std::chrono::seconds(1);
    case 17: return std::chrono::seconds(3);
    default: return std::nullopt;
    }
}

// The address alone decides how many bytes count, 4 or 16, so the caller must pass it in the form
// of the table's family.
bool same_address(const std::array<std::uint8_t, 16>& bytes, const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        const auto b = address.to_v4().to_bytes();
        return std::memcmp(bytes.data(), b.data(), 4) == 0;
    }
    const auto b = address.to_v6().to_bytes();
    return std::memcmp(bytes.data(), b.data(), 16) == 0;
}

// An IPv4 address as a dual-stack IPv6 socket's table row shows it.
boost::asio::ip::address mapped(const boost::asio::ip::address& address) {
    // The IPv4 bytes end up last, after ten zero bytes and two of 0xff. to_v4() throws for an IPv6
    // address, so callers check the version first.
    return boost::asio::ip::make_address_v6(boost::asio::ip::v4_mapped, address.to_v4());
}

bool unspecified(const TcpTableRow& row) {
    const std::size_t n = row.family == AF_INET ? 4 : 16;
    for (std::size_t i = 0; i < n; ++i) {
        if (row.local_address[i] != 0) return false;
    }
    return true;
}

}  // namespace

ProxyConnOwnerCache::System ProxyConnOwnerCache::real_system() {
    System system;
    system.read_table = &read_socket_table;
    system.owner_module = [](std::uint32_t pid) -> std::optional<std::wstring> {
        std::error_code error;
        // The error_code overload reports a failed read without throwing, and the empty optional
        // sends build() to its name history.
        const auto target = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
        if (error) {
            return std::nullopt;  // access denied, or the process has gone
        }
        auto name = target.filename().wstring();
        if (is_wine_loader(name)) {
            // Wine's loader runs a Windows program, whose module is that
            // program's image: the name the process list gives it.
            name = get_process_name(pid);
            if (name.empty()) {
                return std::nullopt;  // the process has gone
            }
        }
        return name;
    };
    system.process_name = [](std::uint32_t pid) { return get_process_name(pid); };
    system.now = [] { return Clock::now(); };
    system.own_pid = static_cast<std::uint32_t>(::getpid());
    return system;
}

ProxyConnOwnerCache::ProxyConnOwnerCache(System system) : system_(std::move(system)) {}

std::size_t ProxyConnOwnerCache::cached() const {
    std::lock_guard lock(mutex_);
    return owners_.size();
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::get_owner(const ProxyConn& conn, bool reuse) {
    std::lock_guard lock(mutex_);
    const auto now = system_.now();
    const auto window = reuse_window(conn.protocol);
    // The comparison is strict: a TCP answer made at 0 s is reused at 0.9 s but rebuilt at 1.0 s.
    // A null answer is never reused, so a flow whose socket was not found is looked up again on
    // the next call.
    if (const auto it = owners_.find(conn); reuse && it != owners_.end() && it->second && window &&
                                            now - it->second->created < *window) {
        return it->second;
    }
    auto owner = build(conn);
    owners_[conn] = owner;
    // The new owner's creation time is not earlier than this `now`, so it survives the pass. A
    // null entry may be erased at once, which is harmless as the result is held separately.
    prune(now);
    return owner;
}

void ProxyConnOwnerCache::prune(Clock::time_point now) {
    // At most once a second: answers past their window are never reused.
    if (now - last_prune_ < std::chrono::seconds(1)) {
        return;
    }
    last_prune_ = now;
    for (auto it = owners_.begin(); it != owners_.end();) {
        const auto window = reuse_window(it->first.protocol);
        const bool stale = !it->second || !window || now - it->second->created >= *window;
        // erase() returns the next valid iterator, which keeps the loop going after a removal.
        it = stale ? owners_.erase(it) : std::next(it);
    }
}

std::wstring ProxyConnOwnerCache::get_module_name(std::uint32_t pid) {
    try {
        return system_.process_name(pid);
    } catch (const std::exception&) {
        Log::error("Exception while getting module name");
        return {};
    }
}

std::optional<std::uint32_t> ProxyConnOwnerCache::find_owning_pid(const ProxyConn& conn, int family,
                                                                   const boost::asio::ip::address& local,
                                                                   const boost::asio::ip::address& remote) {
    // Each call overwrites the shared row buffer, so the caller must hold mutex_.
    if (!system_.read_table(family, conn.protocol == 6 ? IPPROTO_TCP : IPPROTO_UDP, &table_buffer_)) {
        if (Log::enabled()) {
            Log::error("[Proxy] Cannot get system TCP/UDP-table: returned " + std::to_string(errno));
        }
        return std::nullopt;
    }
    for (const auto& row : table_buffer_) {
        // Both sides are compared as stored, in network order; the host-order src_port would not
        // match on a little-endian machine.
        if (row.local_port != conn.src_port_net) {
            continue;
        }
        if (conn.protocol == 6) {
            // A TCP row has to match both endpoints, since one local port can serve several
            // connections.
            if (row.remote_port == conn.dst_port_net && same_address(row.local_address, local) &&
                same_address(row.remote_address, remote)) {
                return row.owning_pid;
            }
        } else if (unspecified(row) || same_address(row.local_address, local)) {
            return row.owning_pid;
        }
    }
    return std::nullopt;
}

std::shared_ptr<ProxyConnOwner> ProxyConnOwnerCache::build(const ProxyConn& conn) {
    if (!conn.dst_addr.is_v4() && !conn.dst_addr.is_v6()) {
        Log::error("[Proxy] Undefined IP version");
        return nullptr;
    }
    if (conn.protocol != 6 && conn.protocol != 17) {
        Log::error("[Proxy] Undefined transport layer protocol");
        return nullptr;
    }
    std::optional<std::uint32_t> found = find_owning_pid(conn, conn.dst_addr.is_v4() ? AF_INET : AF_INET6,
                                                         conn.src_addr, conn.dst_addr);
    // TCP gets no second try in the IPv6 table.
    if (!found && conn.protocol == 17 && conn.dst_addr.is_v4() && conn.src_addr.is_v4()) {
        // A dual-stack IPv6 socket bound to :: also sends IPv4 datagrams, and
        // is listed among the IPv6 sockets only.
        found = find_owning_pid(conn, AF_INET6, mapped(conn.src_addr), mapped(conn.dst_addr));
    }
    if (!found) {
        return nullptr;
    }
    auto owner = std::make_shared<ProxyConnOwner>();
    owner->pid = *found;
    owner->created = system_.now();
    // Our own process is recognised by its pid alone, and the name stays empty.
    if (owner->pid == system_.own_pid) {
        return owner;
    }
    std::optional<std::wstring> name = system_.owner_module(owner->pid);
    if (!name) {
        // The history helps when a process was readable earlier but is not now. An empty name,
        // unlike a missing one, skips it and goes to the process list below.
        if (const auto it = module_history_.find(owner->pid); it != module_history_.end()) {
            name = it->second;
            if (Log::enabled()) {
                Log::debug(boost::format("[Proxy] Access to process %1% is denied, used module name from history: %2%") %
                           owner->pid % QString::fromStdWString(*name).toStdString());
            }
        }
    }
    if (!name || name->empty()) {
        name = get_module_name(owner->pid);
    }
    // The owner is still returned, and cached, with its pid but no name.
    if (name->empty()) {
        return owner;
    }
    // Stored before lowering, so the history keeps the original spelling.
    module_history_[owner->pid] = *name;
    // The classic locale makes the result independent of the user's language settings: "Game.EXE"
    // becomes "game.exe".
    const auto& facet = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    std::wstring lower = *name;
    for (auto& c : lower) c = facet.tolower(c);
    owner->name = lower;
    return owner;
}

}  // namespace corvane
