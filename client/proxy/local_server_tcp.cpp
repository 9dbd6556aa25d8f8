// TCP on the local server: accepting a redirected connection, creating its
// core-library connection, and the upstream read loop.

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/format.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <shared_mutex>

#include "client/log/log.h"
#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/proxy/connection_close_guard.h"
#include "client/platform/net/packet_headers.h"
#include "client/proxy/local_server.h"
#include "compat/netfilter/conntrack_table.h"

namespace corvane {

namespace {

// One host, however written: an IPv4-mapped form is its IPv4 address, and
// the scope an interface gives an IPv6 one is left aside.
bool same_host(const boost::asio::ip::address& a, const boost::asio::ip::address& b) {
    const auto x = unmapped(a);
    const auto y = unmapped(b);
    if (x.is_v4() != y.is_v4()) return false;
    return x.is_v4() ? x.to_v4() == y.to_v4() : x.to_v6().to_bytes() == y.to_v6().to_bytes();
}

}  // namespace

void LocalServer::start_accept(boost::asio::ip::tcp::acceptor& acceptor) {
    auto socket = boost::make_local_shared<boost::asio::ip::tcp::socket>(io_context_);
    auto self = shared_from_this();
    acceptor.async_accept(*socket, [self, socket](const boost::system::error_code& error) {
        self->on_tcp_accepted(socket, error);
    });
}

void LocalServer::on_tcp_accepted(const SharedTcpSocket& socket, const boost::system::error_code& error) {
    if (error) {
        if (!stopped_ && Log::enabled()) {
            Log::error("[Proxy] Cannot accept LS TCP-connection: " + error.message());
        }
        return;
    }
    const auto local = socket->local_endpoint();
    if (!stopped_) {
        start_accept(local.address().is_v4() ? *tcp_acceptor_v4_ : *tcp_acceptor_v6_);
    }
    socket->set_option(boost::asio::ip::tcp::no_delay(true));
    const auto remote = socket->remote_endpoint();
    const auto remote_address = unmapped(remote.address());
    TcpControlBlockKey key{static_cast<std::uint8_t>(remote_address.is_v4() ? 1 : 0), remote.port()};
    if (divert_driver_ == DivertDriver::winpkf) key.server = remote_address;
    // On NetFilter the redirect's address translation gives the connection
    // another source port when an earlier connection from the game's port,
    // to another server, still holds the replies this one would have: its
    // entry names the game's port and the server the connect asked for.
    std::optional<ProxyConn> asked;
    if (divert_driver_ == DivertDriver::nfsdk) {
        asked = redirected_connect(local, remote);
        if (asked) key.port = asked->src_port;
    }

    App* app = nullptr;
    ProxyConn conn;
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    // Which connect filed the block: its socket on NetFilter, its SYN on the
    // packet filter. A later connect on the four-tuple files another.
    std::uint64_t endpoint_id = 0;
    std::uint32_t syn_seq = 0;
    {
        std::unique_lock lock(pcbs_->tcp_lock);
        if (const auto it = pcbs_->tcp_blocks.find(key); it != pcbs_->tcp_blocks.end()) {
            app = it->second.app;
            conn = it->second.conn;
            owner = it->second.owner;
            rule = it->second.rule;
            endpoint_id = it->second.endpoint_id;
            syn_seq = it->second.syn_seq;
        }
    }
    // On the packet filter the rewritten SYN comes from the flow's
    // destination; another peer on the game's port is not that flow. On
    // NetFilter a block another connect from the game's port took over is
    // not this connection's.
    const bool peer_matches =
        divert_driver_ == DivertDriver::winpkf
            ? remote_address == conn.effective_destination()
            : !asked || (same_host(asked->dst_addr, conn.dst_addr) && asked->dst_port == conn.dst_port);
    if (app == nullptr || !rule || !owner || !peer_matches) {
        if (Log::enabled()) {
            Log::error(boost::format("[Proxy] No app, rule, or owner found for local port %1% and remote address %2%") %
                       remote.port() % remote_address.to_string());
        }
        return;
    }
    const auto destination = to_host_address(conn.effective_destination());
    if (!destination) {
        if (Log::enabled()) {
            Log::error("[Proxy] Cannot convert DS IP-address");
        }
        return;
    }
    auto args = make_create_connection_args(app, rule.get(), true, *destination, conn.dst_port, owner);
    if (!args) {
        return;
    }
    libcorvane::BridgePoolStartupInfo info{};
    const libcorvane::Error created = environment_.core.create_connection(io_context_, *args, &info);
    if (created) {
        if (Log::enabled()) {
            Log::error(std::string("[Proxy] Cannot create TCP-connection: ") + created.message());
        }
        return;
    }
    ConnectionCloseGuard guard(environment_.core, info.descriptor);
    const auto duration = find_log_conn_duration(app, conn, owner->name);
    const bool multi_internet = environment_.multi_internet_enabled && environment_.multi_internet_enabled();
    auto connection = std::make_shared<Connection>(*args, info, app, owner, conn.dst_addr.is_v6(), bool(rule->launcher),
                                                   duration, multi_internet);
    connection->app_side = TcpAppSide{};
    connection->tcp()->app_socket = socket;
    connection->set_flow(conn);
    connections_[info.descriptor] = connection;
    {
        std::unique_lock lock(pcbs_->tcp_lock);
        // A later connect from the same game port may have taken the block
        // over, to another server or to the same one.
        if (const auto it = pcbs_->tcp_blocks.find(key);
            it != pcbs_->tcp_blocks.end() && it->second.app == app && it->second.conn.src_addr == conn.src_addr &&
            it->second.conn.dst_addr == conn.dst_addr && it->second.conn.dst_port == conn.dst_port &&
            it->second.endpoint_id == endpoint_id && it->second.syn_seq == syn_seq) {
            it->second.connection = connection;
        }
    }
    // The app may have been switched off since its SYN was turned around.
    // Read once the block names the connection, so that a switch-off either
    // is seen here or finds the connection there and resets it.
    if (!app->is_enabled()) {
        if (Log::enabled()) {
            Log::debug("[Proxy] ignoring disabled app connection");
        }
        environment_.core.close_connection(nullptr, info.descriptor, "app was disabled");
        guard.disarm();
        return;
    }

    const int code = environment_.core.start_connection(nullptr, info.descriptor, nullptr, 0);
    if (code != 0) {
        Log::error("[Proxy] Cannot start TCP-connection: " +
                   start_failure_text(environment_.core.error_string(code), *args, *app));
        return;
    }
    auto* tcp = connection->tcp();
    tcp->read_buffer = boost::make_local_shared<std::vector<char>>(kFirstReadSize);
    start_app_socket_read(connection);
    connection_created_hook(connection);
    connection->created_hook_called = true;
    guard.disarm();
}

std::optional<ProxyConn> LocalServer::redirected_connect(const boost::asio::ip::tcp::endpoint& local,
                                                        const boost::asio::ip::tcp::endpoint& remote) {
    const auto here = unmapped(local.address());
    const auto there = unmapped(remote.address());
    if (!conntrack_ || here.is_v4() != there.is_v4()) {
        return std::nullopt;
    }
    const bool v6 = here.is_v6();
    std::array<unsigned char, 16> here_bytes{};
    std::array<unsigned char, 16> there_bytes{};
    if (v6) {
        here_bytes = here.to_v6().to_bytes();
        there_bytes = there.to_v6().to_bytes();
    } else {
        const auto a = here.to_v4().to_bytes();
        const auto b = there.to_v4().to_bytes();
        std::copy(a.begin(), a.end(), here_bytes.begin());
        std::copy(b.begin(), b.end(), there_bytes.begin());
    }
    // The replies go from the local server to the game.
    const nfapi::model::TcpTuple reply{v6, here_bytes.data(), htons(local.port()), there_bytes.data(),
                                       htons(remote.port())};
    nfapi::model::TcpEnds sent;
    if (!conntrack_->original_of_reply(reply, sent)) {
        return std::nullopt;
    }
    const auto address_of = [v6](const unsigned char* bytes) -> boost::asio::ip::address {
        if (v6) {
            boost::asio::ip::address_v6::bytes_type b;
            std::memcpy(b.data(), bytes, b.size());
            return boost::asio::ip::address_v6(b);
        }
        boost::asio::ip::address_v4::bytes_type b;
        std::memcpy(b.data(), bytes, b.size());
        return boost::asio::ip::address_v4(b);
    };
    ProxyConn flow(6, ntohs(sent.sport), ntohs(sent.dport), address_of(sent.src), address_of(sent.dst));
    // Sent to the listener itself: no redirect.
    if (flow.dst_port == local.port() && same_host(flow.dst_addr, here)) {
        return std::nullopt;
    }
    return flow;
}

// The next read is started only once the last one's bytes went to the
// tunnel, so they go in the order the game sent them and its FIN after all
// of them; a pause stops reading after the read that is out.
void LocalServer::start_app_socket_read(const std::shared_ptr<Connection>& connection) {
    if (stopped_ || connection->closed) {
        return;
    }
    auto* tcp = connection->tcp();
    if (tcp == nullptr || !tcp->app_socket || tcp->read_in_flight || tcp->app_sent_fin != 0) {
        return;
    }
    SharedBuffer buffer = tcp->read_buffer;
    auto self = shared_from_this();
    tcp->app_socket->async_read_some(boost::asio::buffer(*buffer),
                                     [self, connection, buffer](const boost::system::error_code& error, std::size_t n) {
                                         self->read_from_app_socket(connection, error, n);
                                     });
    tcp->read_in_flight = true;
}

void LocalServer::read_from_app_socket(const std::shared_ptr<Connection>& connection,
                                       const boost::system::error_code& error, std::size_t n) {
    auto* tcp = connection->tcp();
    if (tcp != nullptr) {
        tcp->read_in_flight = false;
    }
    if (stopped_ || connection->closed || tcp == nullptr) {
        return;
    }
    const auto& core = environment_.core;
    if (error) {
        if (error == boost::asio::error::eof) {
            if (Log::enabled()) {
                Log::debug("[Proxy] Proxified app sent TCP FIN");
            }
            tcp->app_sent_fin = 1;
            core.send_tcp_fin(nullptr, connection->descriptor);
        } else if (error == boost::asio::error::operation_aborted) {
            core.close_connection(nullptr, connection->descriptor, "Reading payload from app socket was cancelled");
        } else if (error == boost::asio::error::connection_reset) {
            core.send_tcp_rst(nullptr, connection->descriptor);
        } else {
            if (Log::enabled()) {
                Log::error(boost::format("[BridgePool #%1%] Cannot receive payload from app socket: %2%") %
                           connection->descriptor % error.message());
            }
            core.close_connection(nullptr, connection->descriptor, "Cannot receive payload from app socket");
        }
        return;
    }
    SharedBuffer buffer = tcp->read_buffer;
    if (n > 0) {
        const int code = core.send_payload(nullptr, connection->descriptor, buffer->data(), n);
        if (code == 0) {
            connection->upstream_bytes += n;
            connection->upstream_rate.add(static_cast<std::int32_t>(n));
        } else if (Log::enabled()) {
            Log::error(boost::format("[Connection #%1%] Cannot send upstream data: %2%") % connection->descriptor %
                       core.error_string(code));
        }
    }
    if (n == buffer->size() && buffer->size() < kGrownReadSize) {
        buffer->resize(kGrownReadSize);
    }
    // Sending may have paused the reading.
    if (tcp->reading_enabled) {
        start_app_socket_read(connection);
    }
}

void LocalServer::write_downstream(const std::shared_ptr<Connection>& connection) {
    auto* tcp = connection->tcp();
    if (tcp == nullptr || tcp->downstream_queue.empty() || !tcp->app_socket) {
        return;
    }
    SharedBuffer front = tcp->downstream_queue.front();
    SharedTcpSocket socket = tcp->app_socket;
    auto self = shared_from_this();
    boost::asio::async_write(*socket, boost::asio::buffer(*front),
                             [self, connection, socket, front](const boost::system::error_code& error, std::size_t) {
                                 self->on_app_socket_written(connection, socket, error);
                             });
}

void LocalServer::on_app_socket_written(const std::shared_ptr<Connection>& connection, const SharedTcpSocket& socket,
                                        const boost::system::error_code& error) {
    // A socket that was reset or let go takes nothing more; a connection that
    // closed after both FINs keeps its socket until the queue is written.
    if (!socket->is_open()) {
        return;
    }
    // The game's FIN ends only its sending side: what the destination still
    // sends is written on.
    auto* tcp = connection->tcp();
    if (error) {
        if (Log::enabled()) {
            Log::error(boost::format("[BridgePool #%1%] Cannot write payload to app socket: %2%") %
                       connection->descriptor % error.message());
        }
        boost::system::error_code ignored;
        socket->close(ignored);
        // The game's socket is gone. The server hears a reset at once, also
        // when no read is out to see it (the game's FIN came, or reading is
        // paused), and never an end that would pass for a clean one.
        if (!connection->closed) {
            environment_.core.send_tcp_rst(nullptr, connection->descriptor);
        }
        return;
    }
    tcp->downstream_queue.pop_front();
    if (tcp->downstream_queue.empty()) {
        end_downstream(connection);
    } else {
        write_downstream(connection);
    }
}

}  // namespace corvane
