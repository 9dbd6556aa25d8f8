// UDP on the local server: the dual-stack socket of the packet-filter
// back-end, the NetFilter back-end's upstream queue, and the one handler
// both end in, which sends on a flow's connection or creates it with the
// datagram as its first payload.

#include <boost/asio/post.hpp>
#include <boost/format.hpp>

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "client/log/log.h"
#include "client/apps/app.h"
#include "client/apps/proxy_rule.h"
#include "client/proxy/connection_close_guard.h"
#include "client/platform/net/packet_headers.h"
#include "client/proxy/local_server.h"

namespace corvane {

// Arms one receive into the given slot. The pending operation writes straight into the slot's
// buffer and sender, so neither may be touched until its handler runs; the captured `self` keeps
// the server, and with it the slots, alive that long.
void LocalServer::start_udp_receive(unsigned slot) {
    auto& s = udp_slots_[slot];
    s.buffer.resize(kUdpReceiveSize);
    auto self = shared_from_this();
    udp_socket_->async_receive_from(boost::asio::buffer(s.buffer), s.sender,
                                    [self, slot](const boost::system::error_code& error, std::size_t n) {
                                        self->on_udp_socket_receive(slot, error, n);
                                    });
}

void LocalServer::on_udp_socket_receive(unsigned slot, const boost::system::error_code& error, std::size_t n) {
    if (error) {
        // Returning without a new receive ends the chain, which is wanted only on cancellation or
        // a stop; other errors re-arm the same slot, as it holds nothing to serve.
        if (error == boost::asio::error::operation_aborted || stopped_) {
            return;
        }
        if (Log::enabled()) {
            Log::error("[Proxy] Cannot receive UDP-packet via LS: " + error.message());
        }
        // An error of one datagram (a reset after a reply to a closed game
        // port) must not end UDP for every flow.
        start_udp_receive(slot);
        return;
    }
    if (stopped_) {
        return;
    }
    // The other slot is armed before this datagram is served: if slot 0 completed, slot 1 receives
    // while slot 0 is read. Re-arming the same slot here would let the next datagram overwrite the
    // sender and payload used below.
    start_udp_receive(slot == 0 ? 1 : 0);
    const auto& sender = udp_slots_[slot].sender;
    const UdpControlBlockKey key{sender.port(), unmapped(sender.address())};
    on_udp_datagram_received(key, &sender, udp_slots_[slot].buffer.data(), n);
}

// Serves one datagram per run, so other work on the io_context gets its turn in a long burst. With
// three queued, the first two runs each post another and the third leaves the queue empty and
// posts nothing.
void LocalServer::pump_upstream_queue() {
    QueuedDatagramPtr datagram;
    {
        std::lock_guard lock(pcbs_->upstream_mutex);
        if (pcbs_->upstream_queue.empty()) {
            return;
        }
        datagram = std::move(pcbs_->upstream_queue.front());
        pcbs_->upstream_queue.pop_front();
        // Posted before the datagram is served, so one that is dropped or fails does not hold up
        // those behind it. The weak pointer keeps a waiting post from prolonging the server's
        // life.
        if (!pcbs_->upstream_queue.empty()) {
            std::weak_ptr<LocalServer> weak = weak_from_this();
            boost::asio::post(io_context_, [weak] {
                if (auto server = weak.lock()) {
                    server->pump_upstream_queue();
                }
            });
        }
    }
    UdpControlBlockKey key;
    key.port = datagram->app_port;
    // `remote` is a raw socket address: the IPv4 address follows two bytes of family and two of
    // port, hence offset 4; the IPv6 one also follows four bytes of flow information, hence offset
    // 8. Any family other than 4 is read as IPv6.
    if (datagram->family == 4) {
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), datagram->remote + 4, 4);
        key.address = boost::asio::ip::address_v4(bytes);
    } else {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), datagram->remote + 8, 16);
        key.address = boost::asio::ip::address_v6(bytes);
    }
    on_udp_datagram_received(key, datagram->remote, datagram->data, static_cast<std::size_t>(datagram->size));
}

// Both receive paths end here. An exception costs only the datagram at hand; let out of the
// handler, it would leave io_context::run.
void LocalServer::on_udp_datagram_received(const UdpControlBlockKey& key, const void* socket_address,
                                           const char* payload, std::size_t length) {
    if (stopped_) {
        return;
    }
    try {
        serve_udp_datagram(key, socket_address, payload, length);
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("[Proxy] Cannot serve LS's UDP-connection: ") + e.what());
        }
    }
}

// What `socket_address` points to depends on the driver: raw socket address bytes on NetFilter, a
// Boost UDP endpoint otherwise. It is read only when a connection is created, and copied then.
void LocalServer::serve_udp_datagram(const UdpControlBlockKey& key, const void* socket_address, const char* payload,
                                     std::size_t length) {
    const auto& core = environment_.core;
    std::shared_ptr<Connection> existing;
    UdpControlBlock copy;
    std::shared_ptr<std::mutex> creation;
    // Leaves with a live connection or with the creation lock held. While another holder has that
    // lock, the block is looked up afresh each round, as a connection may have been filed or the
    // block erased meanwhile.
    for (;;) {
        {
            std::lock_guard lock(pcbs_->udp_mutex);
            const auto it = pcbs_->udp_blocks.find(key);
            if (it == pcbs_->udp_blocks.end()) {
                // Nothing recorded this flow: no block is made for it, so
                // that strays cannot grow the table.
                if (Log::enabled()) {
                    Log::error("[Proxy] No app or/and rule found to proxify an UDP connection");
                }
                return;
            }
            // The block holds the connection weakly, so null means none was made yet or the last
            // one is gone; either way a new one is created. A non-null result keeps the connection
            // alive through the send.
            existing = it->second.connection.lock();
            if (!existing) {
                // Creation works on a copy, so udp_mutex is not held during the core calls. The
                // shared pointer keeps the creation mutex alive even if the block is erased.
                copy = it->second;
                creation = it->second.is_connection_being_created;
            }
        }
        if (existing) {
            break;
        }
        if (!creation) {
            throw std::logic_error("Null pointer to is_connection_being_created");
        }
        if (creation->try_lock()) {
            break;
        }
    }

    if (existing) {
        const int code = core.send_payload(nullptr, existing->descriptor, payload, length);
        if (code == 0) {
            existing->upstream_bytes += length;
            existing->upstream_rate.add(static_cast<std::int32_t>(length));
        } else if (Log::enabled()) {
            // A datagram the tunnel cannot take fails each time it comes.
            std::uint64_t held = 0;
            if (auto* udp = existing->udp(); udp == nullptr || udp->upstream_failures.admit(held)) {
                Log::error(boost::format("[Connection #%1%] Cannot send upstream data: %2%%3%") % existing->descriptor %
                           core.error_string(code) % libcorvane::RepeatedLine::held_text(held));
            }
        }
        return;
    }

    // Adopts the lock that try_lock took above. Each early return below releases it and leaves the
    // block in place, so a later datagram of the flow can try again.
    std::unique_lock creating(*creation, std::adopt_lock);
    std::optional<long long> elapsed_ms;
    // Taken before the core connection is created but logged after: a first packet at 100 ms that
    // gets here at 103 ms logs 3 ms, however long the creation takes.
    if (Log::enabled() && copy.first_packet_time) {
        elapsed_ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                           *copy.first_packet_time)
                         .count();
    }
    if (copy.app == nullptr || !copy.rule || !copy.owner) {
        if (Log::enabled()) {
            Log::error("[Proxy] No app or/and rule found to proxify an UDP connection");
        }
        return;
    }
    if (!copy.app->is_enabled()) {
        if (Log::enabled()) {
            Log::debug("[Proxy] ignoring disabled app datagram");
        }
        return;
    }
    const auto destination = to_host_address(copy.conn.effective_destination());
    if (!destination) {
        if (Log::enabled()) {
            Log::error("[Proxy] Cannot convert DS IP-address");
        }
        return;
    }
    auto args = make_create_connection_args(copy.app, copy.rule.get(), false, *destination, copy.conn.dst_port,
                                            copy.owner);
    if (!args) {
        return;
    }
    libcorvane::BridgePoolStartupInfo info{};
    const libcorvane::Error created = core.create_connection(io_context_, *args, &info);
    if (created) {
        if (Log::enabled()) {
            Log::error(std::string("[Proxy] Cannot create UDP-connection: ") + created.message());
        }
        return;
    }
    // Until disarm(), a return or an exception leaves the new descriptor to the guard; that covers
    // a failed start and a throwing hook.
    ConnectionCloseGuard guard(core, info.descriptor);
    const auto duration = find_log_conn_duration(copy.app, copy.conn, copy.owner->name);
    const bool multi_internet = environment_.multi_internet_enabled && environment_.multi_internet_enabled();
    auto connection = std::make_shared<Connection>(*args, info, copy.app, copy.owner, copy.conn.dst_addr.is_v6(),
                                                   bool(copy.rule->launcher), duration, multi_internet);
    connection->app_side = UdpAppSide{};
    connection->set_flow(copy.conn);
    // Filed before the start, because the core's callbacks find the connection by its descriptor.
    connections_[info.descriptor] = connection;
    auto* udp = connection->udp();
    if (divert_driver_ == DivertDriver::nfsdk) {
        // payload_received hands these three back to NetFilter with each reply, whereas the socket
        // path needs only the game's endpoint. The copy takes the full size of `remote_address`,
        // so the source must be at least that long.
        udp->endpoint_id = copy.endpoint_id;
        udp->udp_options = copy.udp_options;
        std::memcpy(udp->remote_address.data(), socket_address, udp->remote_address.size());
    } else {
        udp->app_endpoint = *static_cast<const boost::asio::ip::udp::endpoint*>(socket_address);
    }
    {
        std::lock_guard lock(pcbs_->udp_mutex);
        // Filed while the creation lock is still held, so a datagram retrying the loop above sees
        // the connection at its next lookup. Taking udp_mutex here cannot deadlock with that loop,
        // which drops it before trying the creation lock.
        pcbs_->udp_blocks[key].connection = connection;
    }
    creating.unlock();
    if (elapsed_ms) {
        std::ostringstream thread;
        thread << std::this_thread::get_id();
        Log::debug(boost::format("[Connection #%1%] Time to initiate construction: %2% ms. (thread %3%)") %
                   info.descriptor % *elapsed_ms % thread.str());
    }
    const int code = core.start_connection(nullptr, info.descriptor, payload, length);
    if (code != 0) {
        Log::error("[Proxy] Cannot start UDP-connection: " +
                   start_failure_text(core.error_string(code), *args, *copy.app));
        return;
    }
    // The datagram that opened the flow went with the start: it was sent.
    connection->upstream_bytes += length;
    connection->upstream_rate.add(static_cast<std::int32_t>(length));
    connection_created_hook(connection);
    // connection_closed runs the closed hook only if this is set, so a flow whose start failed is
    // not reported as closed without having been reported as created.
    connection->created_hook_called = true;
    guard.disarm();
}

}  // namespace corvane
