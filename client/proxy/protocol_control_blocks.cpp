/*
 * Builds, hashes and fills the records that the diversion side shares with the local server. A
 * flow's key picks its block in a map, and the hashes here have to agree with the keys' equality.
 * UDP blocks are refilled under udp_mutex, while upstream datagrams are packed into one allocation
 * each and passed on through a bounded queue with its own lock.
 */
#include "client/proxy/protocol_control_blocks.h"

#include <boost/container_hash/hash.hpp>

#include <cstring>
#include <new>

#include "client/log/log.h"
#include "client/app/connection.h"

namespace corvane {

UdpControlBlock::UdpControlBlock() : is_connection_being_created(std::make_shared<std::mutex>()) {}

QueuedDatagram* QueuedDatagram::make(std::uint16_t family, std::uint16_t app_port, const unsigned char* remote,
                                     std::size_t remote_size, const char* payload, std::int32_t size) {
    if (size < 0) {
        return nullptr;
    }
    // Header and payload share one block, so the single free in FreeDeleter releases both: a
    // 100-byte payload takes sizeof(QueuedDatagram) + 100 bytes. No destructor runs on that path,
    // so the header must keep to members that need none.
    void* block = std::malloc(sizeof(QueuedDatagram) + static_cast<std::size_t>(size));
    if (block == nullptr) {
        return nullptr;
    }
    auto* d = new (block) QueuedDatagram;
    d->family = family;
    d->app_port = app_port;
    // A longer address is cut to the 28 bytes of the field; after a shorter one the rest stays
    // zero.
    std::memcpy(d->remote, remote, std::min(remote_size, sizeof(d->remote)));
    d->data = static_cast<char*>(block) + sizeof(QueuedDatagram);
    d->size = size;
    if (size > 0) {
        std::memcpy(d->data, payload, static_cast<std::size_t>(size));
    }
    return d;
}

TcpControlBlockKey TcpControlBlockKey::of(DivertDriver driver, const ProxyConn& flow) {
    TcpControlBlockKey key{static_cast<std::uint8_t>(flow.dst_addr.is_v4() ? 1 : 0), flow.src_port};
    if (driver == DivertDriver::winpkf) key.server = flow.dst_addr;
    return key;
}

namespace {

void hash_address(std::size_t& seed, const boost::asio::ip::address& address) {
    if (address.is_v4()) {
        boost::hash_combine(seed, address.to_v4().to_uint());
    } else {
        const auto v6 = address.to_v6();
        const auto bytes = v6.to_bytes();
        boost::hash_range(seed, bytes.begin(), bytes.end());
        boost::hash_combine(seed, v6.scope_id());
    }
}

}  // namespace

std::size_t ControlBlockKeyHash::operator()(const TcpControlBlockKey& key) const noexcept {
    // The version flag sits just above the 16 port bits, so the two cannot overlap: IPv4 with port
    // 5000 gives 65536 + 5000 = 70536 before the server is mixed in.
    std::size_t seed = (std::size_t{key.is_ipv4} << 16) | key.port;
    hash_address(seed, key.server);
    return seed;
}

std::size_t ControlBlockKeyHash::operator()(const UdpControlBlockKey& key) const noexcept {
    std::size_t seed = key.port;
    hash_address(seed, key.address);
    return seed;
}

ProtocolControlBlocks::ProtocolControlBlocks() {
    tcp_blocks.max_load_factor(1.0F);
    udp_blocks.max_load_factor(1.0F);
}

bool ProtocolControlBlocks::queue_upstream(QueuedDatagramPtr datagram,
                                           const std::function<void(std::function<void()>)>& post) {
    if (!datagram || datagram->size > kMaxQueuedDatagramSize) {
        return false;
    }
    bool was_empty = false;
    {
        std::lock_guard lock(upstream_mutex);
        if (upstream_queue.size() >= kMaxQueuedDatagrams) {
            return false;
        }
        was_empty = upstream_queue.empty();
        upstream_queue.push_back(std::move(datagram));
    }
    if (was_empty && on_upstream_queued) {
        // Posted after the lock is released, so a callback that runs at once can still take
        // upstream_mutex. Three datagrams pushed into an empty queue cause one post, so the reader
        // has to drain the queue to be woken again.
        post(on_upstream_queued);
    }
    return true;
}

ProtocolControlBlocks::UdpRefill ProtocolControlBlocks::refill_udp_block(
    const UdpControlBlockKey& key, App* app, const ProxyConn& conn, std::shared_ptr<ProxyConnOwner> owner,
    std::shared_ptr<ProxyRule> rule, const std::function<void(UdpControlBlock&)>& fill) {
    std::lock_guard lock(udp_mutex);
    // A new key gets an empty block here, whose expired connection lets it go on to the refill.
    UdpControlBlock& block = udp_blocks[key];
    if (const auto connection = block.connection.lock(); connection && !connection->closed) {
        return UdpRefill::connection_alive;
    }
    if (block.is_connection_being_created) {
        // Only a probe: waiting here with udp_mutex held could deadlock with the local server,
        // which takes udp_mutex while it holds this one.
        if (!block.is_connection_being_created->try_lock()) {
            Log::warning(
                "[Proxy] New connection creation will not be initiated, because already there is a connection with "
                "the same endpoints under construction");
            return UdpRefill::creation_under_way;
        }
        block.is_connection_being_created->unlock();
    }
    block.conn = conn;
    block.owner = std::move(owner);
    block.rule = std::move(rule);
    block.app = app;
    block.first_packet_time.reset();
    if (Log::enabled()) {
        block.first_packet_time = std::chrono::steady_clock::now();
    }
    if (fill) {
        // Runs with udp_mutex held, so the callback must not lock it again.
        fill(block);
    }
    return UdpRefill::recorded;
}

}  // namespace corvane
