// The core library's connection callbacks on the local server: downstream
// delivery to the game, flow control, pings, the destination's FIN and the
// close sequence.

#include <boost/format.hpp>

#include <mutex>
#include <shared_mutex>

#include "client/log/log.h"
#include "client/proxy/local_server.h"
#include "compat/netfilter/nfapi.h"

namespace corvane {

namespace {

// The running server and the connection, or nulls; a closed connection
// only when `closed_too`.
std::pair<std::shared_ptr<LocalServer>, std::shared_ptr<Connection>> lookup(
    libcorvane::BridgePoolDescriptor descriptor, bool closed_too) {
    auto server = LocalServer::current();
    if (!server) {
        return {};
    }
    auto connection = server->find_connection(descriptor);
    if (!connection || (!closed_too && connection->closed)) {
        return {};
    }
    return {std::move(server), std::move(connection)};
}

}  // namespace

void LocalServer::on_connection_rejected(libcorvane::BridgePoolDescriptor descriptor, const char* reason) {
    if (auto [server, connection] = lookup(descriptor, false); connection) {
        server->connection_rejected_hook(connection, reason);
    }
}

void LocalServer::on_connection_payload_received(libcorvane::BridgePoolDescriptor descriptor, const char* data,
                                                 std::size_t size) {
    if (auto [server, connection] = lookup(descriptor, false); connection) {
        server->payload_received(connection, data, size);
    }
}

void LocalServer::payload_received(const std::shared_ptr<Connection>& connection, const char* data,
                                   std::size_t size) {
    connection->downstream_bytes += size;
    connection->downstream_rate.add(static_cast<std::int32_t>(size));
    if (auto* tcp = connection->tcp(); tcp != nullptr && connection->protocol == Connection::kTcp) {
        log_held_suspends(*connection, *tcp, false);
        // With nothing queued the socket usually takes the payload at once:
        // no buffer, no queue and no pause of the downstream for it.
        if (tcp->downstream_queue.empty() && tcp->app_socket && tcp->app_socket->is_open()) {
            boost::system::error_code error;
            // Switched once per socket: the switch is a system call of its own.
            if (!tcp->app_socket->non_blocking()) {
                tcp->app_socket->non_blocking(true, error);
            }
            const std::size_t written = error ? 0 : tcp->app_socket->write_some(boost::asio::buffer(data, size), error);
            if (!error && written == size) {
                return;
            }
            // A hard error is reported by the queued write below.
            if (!error) {
                data += written;
                size -= written;
            }
        }
        SharedBuffer buffer = take_buffer(size);
        buffer->assign(data, data + size);
        tcp->downstream_queue.push_back(std::move(buffer));
        if (tcp->downstream_queue.size() == 1) {
            write_downstream(connection);
        } else {
            const std::size_t queued = tcp->downstream_queue.size();
            if (std::uint64_t held = 0; Log::enabled() && tcp->downstream_suspends.admit(held)) {
                Log::debug(boost::format("[Connection #%1%] Downstream queue is not empty (%2% packets), suspend "
                                         "downstream...%3%") %
                           connection->descriptor % queued % libcorvane::RepeatedLine::held_text(held));
            }
            environment_.core.suspend_downstream(nullptr, connection->descriptor, static_cast<int>(queued));
        }
        return;
    }
    auto* udp = connection->udp();
    if (udp == nullptr || connection->protocol != Connection::kUdp) {
        return;
    }
    if (divert_driver_ == DivertDriver::nfsdk) {
        nfapi::nf_udpPostReceive(udp->endpoint_id, udp->remote_address.data(), data, static_cast<int>(size),
                                 reinterpret_cast<const nfapi::NF_UDP_OPTIONS*>(udp->udp_options.get()));
        return;
    }
    if (!udp_socket_) {
        return;
    }
    SharedBuffer buffer = take_buffer(size);
    buffer->assign(data, data + size);
    udp_socket_->async_send_to(boost::asio::buffer(*buffer), udp->app_endpoint,
                               [buffer](const boost::system::error_code&, std::size_t) {});
}

void LocalServer::on_connection_upstream_buffer_state_changed(libcorvane::BridgePoolDescriptor descriptor,
                                                              bool ready) {
    auto [server, connection] = lookup(descriptor, false);
    if (!connection) {
        return;
    }
    auto* tcp = connection->tcp();
    if (tcp == nullptr || connection->protocol != Connection::kTcp) {
        return;
    }
    tcp->reading_enabled = ready;
    if (ready) {
        server->start_app_socket_read(connection);
    }
}

void LocalServer::on_connection_ping_measured(libcorvane::BridgePoolDescriptor descriptor, libcorvane::Ping rtt) {
    if (auto [server, connection] = lookup(descriptor, false); connection) {
        server->ping_measured(connection, rtt);
    }
}

void LocalServer::on_connection_packets_counted(libcorvane::BridgePoolDescriptor descriptor, std::uint64_t packets,
                                                std::uint64_t lost) {
    // The last counts come as the pool closes, after the close began.
    if (auto [server, connection] = lookup(descriptor, true); connection) {
        connection->setPacketCounts({packets, lost});
    }
}

void LocalServer::ping_measured(const std::shared_ptr<Connection>& connection, libcorvane::Ping rtt) {
    try {
        const auto value = static_cast<std::uint16_t>(rtt);
        connection->addPingSample(value);
        if (environment_.shaper_watches_rtt && environment_.shaper_watches_rtt()) {
            if (!connection->rtt_spike_detector) {
                connection->rtt_spike_detector.emplace();
            }
            if (connection->rtt_spike_detector->isSpike(value)) {
                if (Log::enabled()) {
                    Log::warning(boost::format("[BridgePool #%1%] Detected high RTT: %2% ms.") %
                                 connection->descriptor % value);
                }
                high_rtt_hook();
            }
        }
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("[Proxy] Cannot process ping: ") + e.what());
        }
    }
}

void LocalServer::on_connection_tcp_fin_received(libcorvane::BridgePoolDescriptor descriptor) {
    auto [server, connection] = lookup(descriptor, false);
    if (!connection) {
        return;
    }
    auto* tcp = connection->tcp();
    if (tcp == nullptr || connection->protocol != Connection::kTcp) {
        return;
    }
    tcp->ds_sent_fin = 1;
    // The end of the stream follows the data still queued for the game.
    if (tcp->downstream_queue.empty()) {
        end_downstream(connection);
    }
}

void LocalServer::end_downstream(const std::shared_ptr<Connection>& connection) {
    auto* tcp = connection->tcp();
    if (!tcp->app_socket || !tcp->app_socket->is_open()) {
        return;
    }
    boost::system::error_code ignored;
    if (tcp->ds_sent_fin != 0) {
        tcp->app_socket->shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    }
    if (connection->closed) {
        tcp->app_socket->shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
        tcp->app_socket->close(ignored);
    }
}

void LocalServer::log_held_suspends(const Connection& connection, TcpAppSide& tcp, bool end) {
    if (!Log::enabled()) {
        return;
    }
    if (const std::uint64_t held = tcp.downstream_suspends.take_due(end); held != 0) {
        Log::debug(boost::format("[Connection #%1%] Downstream queue is not empty, suspend downstream: %2% more since "
                                 "the last one logged") %
                   connection.descriptor % held);
    }
}

void LocalServer::reset_app_socket(TcpAppSide& tcp) {
    tcp.downstream_queue.clear();
    if (!tcp.app_socket || !tcp.app_socket->is_open()) {
        return;
    }
    boost::system::error_code ignored;
    tcp.app_socket->set_option(boost::asio::socket_base::linger(true, 0), ignored);
    tcp.app_socket->close(ignored);
}

void LocalServer::on_connection_close_initiated(libcorvane::BridgePoolDescriptor descriptor) {
    if (auto [server, connection] = lookup(descriptor, true); connection) {
        server->connection_close_initiated_hook(connection);
    }
}

void LocalServer::on_connection_closed(libcorvane::BridgePoolDescriptor descriptor) {
    if (auto server = LocalServer::current()) {
        server->connection_closed(descriptor);
    }
}

void LocalServer::connection_closed(libcorvane::BridgePoolDescriptor descriptor) {
    const auto it = connections_.find(descriptor);
    if (it == connections_.end()) {
        return;
    }
    const std::shared_ptr<Connection> connection = it->second;
    connections_.erase(it);
    if (connection->closed.exchange(true)) {
        return;
    }
    if (auto* tcp = connection->tcp(); tcp != nullptr && connection->protocol == Connection::kTcp) {
        log_held_suspends(*connection, *tcp, true);
    } else if (auto* udp = connection->udp(); udp != nullptr && Log::enabled()) {
        if (const std::uint64_t held = udp->upstream_failures.take_due(true); held != 0) {
            Log::error(boost::format("[Connection #%1%] Cannot send upstream data: %2% more since the last one logged") %
                       connection->descriptor % held);
        }
    }
    if (connection->created_hook_called) {
        connection_closed_hook(connection);
    }
    if (auto* tcp = connection->tcp(); tcp != nullptr && connection->protocol == Connection::kTcp) {
        if (tcp->ds_sent_fin != 0 && tcp->app_sent_fin != 0) {
            // Both ends said all they had to say: the game gets the rest of
            // the stream and its end, after which the socket is let go.
            if (tcp->downstream_queue.empty()) {
                end_downstream(connection);
            }
        } else {
            // Anything else (the relays gone, a refusal, a stop, an error)
            // must not read as a clean end: what the game sent since may be lost.
            reset_app_socket(*tcp);
        }
        if (divert_driver_ == DivertDriver::winpkf) {
            // The diversion still turns the socket's last data and its FIN or
            // reset around; it erases the block once that teardown is done.
            return;
        }
        const TcpControlBlockKey key{static_cast<std::uint8_t>(connection->src_addr.is_v4() ? 1 : 0),
                                     connection->src_port};
        std::unique_lock lock(pcbs_->tcp_lock);
        // Only the block this connection claimed: a later connect from the
        // same game port, to another server or on the same four-tuple, files
        // a block of its own, which may come before this close.
        if (const auto block = pcbs_->tcp_blocks.find(key);
            block != pcbs_->tcp_blocks.end() && block->second.connection.lock() == connection) {
            pcbs_->tcp_blocks.erase(block);
        }
    } else if (connection->protocol == Connection::kUdp) {
        const UdpControlBlockKey key{connection->src_port, connection->dst_addr};
        std::lock_guard lock(pcbs_->udp_mutex);
        if (const auto block = pcbs_->udp_blocks.find(key); block != pcbs_->udp_blocks.end()) {
            const auto owner = block->second.connection.lock();
            if (!owner || owner == connection) {
                pcbs_->udp_blocks.erase(block);
            }
        }
    }
}

}  // namespace corvane
