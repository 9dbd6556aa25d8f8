#include "client/platform/net/tcp_connections.h"

#include "client/log/log.h"
#include "client/platform/base/last_error.h"
#include "client/platform/base/system_api.h"
#include "client/platform/net/tcp_table.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace corvane {

namespace {

std::atomic<bool> g_ipv6_api_reported{false};

ConnectionInfo connection_of(const TcpTableRow& row) {
    using namespace boost::asio::ip;
    address local;
    address remote;
    if (row.family == AF_INET) {
        address_v4::bytes_type l{};
        address_v4::bytes_type r{};
        std::memcpy(l.data(), row.local_address.data(), 4);
        std::memcpy(r.data(), row.remote_address.data(), 4);
        local = address_v4(l);
        remote = address_v4(r);
    } else {
        // The predicate sees IPv6 rows without scope ids.
        local = address_v6(row.local_address);
        remote = address_v6(row.remote_address);
    }
    return ConnectionInfo{ProxyConn(6, ntohs(row.local_port), ntohs(row.remote_port), local, remote), row.owning_pid};
}

}  // namespace

bool close_tcp_connections_ipv4(TcpClosePredicate predicate) {
    std::vector<TcpTableRow> rows;
    if (!read_tcp_table(AF_INET, &rows)) {
        if (Log::enabled()) {
            Log::error("Could not get active TCPv4 connections");
        }
        return false;
    }
    for (const auto& row : rows) {
        const auto info = connection_of(row);
        const auto decision = predicate(info);
        if (decision & kTcpCloseConnection) {
            const auto error = destroy_tcp_connection(AF_INET, row.local_address.data(), row.local_port,
                                                      row.remote_address.data(), row.remote_port, row.scope_id);
            if (error != 0 && Log::enabled()) {
                Log::warning("Close TCP connection " + info.conn.to_string() + " failed[" + std::to_string(error) +
                             "]: " + std::strerror(static_cast<int>(error)));
            }
        }
        if (decision & kTcpStopWalk) {
            break;
        }
    }
    return true;
}

bool close_tcp_connections_ipv6(TcpClosePredicate predicate) {
    const SystemApi api;
    if (api.NsiSetAllParameters == nullptr && !g_ipv6_api_reported.exchange(true) && Log::enabled()) {
        Log::warning("API to close TCPv6 connections not available");
    }
    std::vector<TcpTableRow> rows;
    if (!read_tcp_table(AF_INET6, &rows)) {
        if (Log::enabled()) {
            Log::error("Could not get active TCPv6 connections");
        }
        return false;
    }
    for (const auto& row : rows) {
        const auto info = connection_of(row);
        const auto decision = predicate(info);
        if (decision & kTcpCloseConnection) {
            bool closed = false;
            if (api.NsiSetAllParameters != nullptr) {
                // Two 28-byte IPv6 socket addresses, local then remote.
                std::uint8_t request[56] = {};
                for (int side = 0; side < 2; ++side) {
                    auto* socket_address = request + side * 28;
                    std::memcpy(socket_address, &kWindowsAfInet6, 2);
                    std::memcpy(socket_address + 2, side == 0 ? &row.local_port : &row.remote_port, 2);
                    std::memcpy(socket_address + 8, side == 0 ? row.local_address.data() : row.remote_address.data(), 16);
                    std::memcpy(socket_address + 24, &row.scope_id, 4);
                }
                closed = api.NsiSetAllParameters(kNsiActiveStore, kNsiSetActionClose, &nsi_tcp_module_id(),
                                                 kNsiTcpConnectionObject, request, sizeof request, nullptr, 0) == 0;
            }
            if (!closed && Log::enabled()) {
                Log::warning(boost::format("Close TCP connection %1% failed") % info.conn.to_string());
            }
        }
        if (decision & kTcpStopWalk) {
            break;
        }
    }
    return true;
}

bool close_tcp_connections(TcpClosePredicate predicate) {
    const bool ipv4 = close_tcp_connections_ipv4(predicate);
    const bool ipv6 = close_tcp_connections_ipv6(predicate);
    return ipv4 && ipv6;
}

}  // namespace corvane
