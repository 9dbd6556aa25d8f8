// The local server's set-up, start and stop, its buffer pool and the
// process-wide pointer through which the library's callbacks find it.

#include "client/proxy/local_server.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/format.hpp>
#include <boost/smart_ptr/make_local_shared.hpp>

#include <mutex>
#include <stdexcept>

#include "client/app/client_base.h"
#include "client/log/log.h"
#include "compat/netfilter/conntrack_table.h"

namespace corvane {

namespace {

std::mutex g_current_mutex;
std::weak_ptr<LocalServer> g_current;

boost::asio::io_context& io_of(const LocalServerEnvironment& environment) {
    if (!environment.client_base) {
        throw std::runtime_error("[Proxy] Client base is not available");
    }
    return environment.client_base->io_context();
}

// The environment as the server keeps it: without the client base, whose
// context owns the server's handlers.
LocalServerEnvironment without_client_base(LocalServerEnvironment environment) {
    environment.client_base.reset();
    return environment;
}

}  // namespace

LocalServer::LocalServer(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> pcbs,
                         LocalServerEnvironment environment)
    : divert_driver_(driver),
      pcbs_(std::move(pcbs)),
      io_context_(io_of(environment)),
      environment_(without_client_base(std::move(environment))) {
    if (divert_driver_ == DivertDriver::nfsdk) {
        conntrack_ = std::make_unique<nfapi::model::ConntrackTable>();
    }
}

LocalServer::~LocalServer() = default;

std::shared_ptr<LocalServer> LocalServer::current() {
    std::lock_guard lock(g_current_mutex);
    return g_current.lock();
}

std::tuple<std::uint16_t, std::uint16_t, std::uint16_t> LocalServer::start() {
    auto self = shared_from_this();
    {
        std::lock_guard lock(g_current_mutex);
        g_current = self;
    }
    const std::uint16_t tcp4 = open_tcp_acceptor(4);
    std::uint16_t tcp6 = 0;
    try {
        tcp6 = open_tcp_acceptor(6);
    } catch (const boost::system::system_error& e) {
        // A host without IPv6 (or without ::1 on loopback) still carries its
        // IPv4 flows; its IPv6 ones are not diverted (port 0).
        tcp_acceptor_v6_.reset();
        Log::warning(std::string("[Proxy] No TCP6 proxy listener, IPv4 only: ") + e.what());
    }
    start_accept(*tcp_acceptor_v4_);
    if (tcp_acceptor_v6_) {
        start_accept(*tcp_acceptor_v6_);
    }

    std::uint16_t udp_port = 0;
    if (divert_driver_ == DivertDriver::winpkf) {
        using boost::asio::ip::udp;
        udp_socket_.emplace(io_context_);
        udp_socket_->open(udp::v6());
        udp_socket_->set_option(boost::asio::ip::v6_only(false));
        udp_socket_->bind(udp::endpoint(boost::asio::ip::address_v6::any(), 0));
        start_udp_receive(0);
        udp_port = udp_socket_->local_endpoint().port();
        if (Log::enabled()) {
            Log::debug(boost::format("[Proxy] UDP LS started at port %1%") % udp_port);
        }
    } else {
        std::weak_ptr<LocalServer> weak = self;
        pcbs_->on_upstream_queued = [weak] {
            if (auto server = weak.lock()) {
                server->pump_upstream_queue();
            }
        };
    }

    corvane_callback_connection_rejected = &LocalServer::on_connection_rejected;
    corvane_callback_connection_payload_received = &LocalServer::on_connection_payload_received;
    corvane_callback_connection_upstream_buffer_state_changed =
        &LocalServer::on_connection_upstream_buffer_state_changed;
    corvane_callback_connection_ping_measured = &LocalServer::on_connection_ping_measured;
    corvane_callback_connection_packets_counted = &LocalServer::on_connection_packets_counted;
    corvane_callback_connection_tcp_fin_received = &LocalServer::on_connection_tcp_fin_received;
    corvane_callback_connection_close_initiated = &LocalServer::on_connection_close_initiated;
    corvane_callback_connection_closed = &LocalServer::on_connection_closed;
    return {tcp4, tcp6, udp_port};
}

std::uint16_t LocalServer::open_tcp_acceptor(int family) {
    using boost::asio::ip::tcp;
    auto& acceptor = family == 4 ? tcp_acceptor_v4_ : tcp_acceptor_v6_;
    acceptor.reset();
    acceptor.emplace(io_context_);
    acceptor->open(family == 4 ? tcp::v4() : tcp::v6());
    if (family == 6) {
        acceptor->set_option(boost::asio::ip::v6_only(false));
    }
    boost::asio::ip::address address;
    if (divert_driver_ == DivertDriver::nfsdk) {
        address = boost::asio::ip::make_address(family == 4 ? "127.0.0.1" : "::1");
    } else if (family == 4) {
        address = boost::asio::ip::address_v4::any();
    } else {
        address = boost::asio::ip::address_v6::any();
    }
    acceptor->bind(tcp::endpoint(address, 0));
    acceptor->listen(boost::asio::socket_base::max_listen_connections);
    const std::uint16_t port = acceptor->local_endpoint().port();
    if (Log::enabled()) {
        Log::debug(boost::format("TCP%1% proxy listening on port %2%") % family % port);
    }
    return port;
}

void LocalServer::stop() {
    if (stopped_.exchange(true)) {
        return;
    }
    pcbs_->server_stopping = true;
    auto self = shared_from_this();
    boost::asio::post(io_context_, [self] { self->close_all_connections(); });
}

void LocalServer::close_all_connections() {
    boost::system::error_code ignored;
    if (tcp_acceptor_v4_) {
        tcp_acceptor_v4_->close(ignored);
    }
    if (tcp_acceptor_v6_) {
        tcp_acceptor_v6_->close(ignored);
    }
    if (udp_socket_) {
        udp_socket_->close(ignored);
    }
    const auto copy = connections_;
    for (const auto& [descriptor, connection] : copy) {
        // A stop cuts the game's connection: it reads a reset, not an end of stream.
        if (auto* tcp = connection->tcp(); tcp != nullptr && connection->protocol == Connection::kTcp) {
            reset_app_socket(*tcp);
        }
        // The server's side is cut as well: a reset, never an end of stream
        // that would pass an upload cut short for the whole of it. The
        // library keeps each stream open until its reset has left, for
        // about a second at most, and the quit waits for that.
        if (!connection->closed && connection->protocol == Connection::kTcp) {
            environment_.core.send_tcp_rst(nullptr, descriptor);
        }
        if (!connection->closed) {
            environment_.core.close_connection(nullptr, descriptor, "Stop event");
        }
    }
    // Every close above is on its way to the application: the diversion may
    // end now (once the packet filter has carried the resets).
    pcbs_->server_closed = true;
}

std::shared_ptr<Connection> LocalServer::find_connection(libcorvane::BridgePoolDescriptor descriptor) const {
    const auto it = connections_.find(descriptor);
    return it == connections_.end() ? nullptr : it->second;
}

SharedBuffer LocalServer::take_buffer(std::size_t size) {
    SharedBuffer chosen;
    for (const auto& buffer : buffer_pool_) {
        if (buffer.local_use_count() == 1) {
            chosen = buffer;
            break;
        }
    }
    if (!chosen) {
        chosen = boost::make_local_shared<std::vector<char>>();
        buffer_pool_.push_back(chosen);
    }
    if (chosen->capacity() < size) {
        chosen->reserve(size);
    }
    return chosen;
}

std::optional<CORVANE_HOST_ADDRESS> to_host_address(const boost::asio::ip::address& address) {
    CORVANE_HOST_ADDRESS host{};
    if (address.is_v4()) {
        host.family = 4;
        host.ipv4 = address.to_v4().to_uint();
        return host;
    }
    if (address.is_v6()) {
        host.family = 6;
        const auto bytes = address.to_v6().to_bytes();
        std::copy(bytes.begin(), bytes.end(), host.ipv6);
        return host;
    }
    return std::nullopt;
}

}  // namespace corvane
