// Bridge pool: making bridge sockets, their options, and reading messages
// from them (TCP streams and UDP datagrams, with the downstream suspension).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/udp.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <boost/asio/read.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>

#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/tunnel/bridge_pool.h"
#include "libcorvane/tunnel/field_encoding.h"
#include "libcorvane/tunnel/pool_log.h"

namespace libcorvane {

namespace {

using boost::asio::ip::address;
using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;
using boost::asio::ip::tcp;
using boost::asio::ip::udp;

// What a TCP socket reads at once (the receive buffer's usual size).
constexpr std::size_t kTcpReadSize = 65536;
// A UDP socket's receive buffer: about an upstream window's worth of
// datagrams with what the kernel keeps beside each.
constexpr int kUdpReceiveRoom = 4 << 20;

// Makes the receive buffer, of which `used` bytes hold the start of a
// message of `need` bytes, big enough for that message and a read: grown
// for a message above the usual size, and back to that size after one.
int fit_receive_buffer(MessageBuffer& buffer, std::size_t used, std::size_t need) noexcept {
    const std::size_t wanted = std::max(need, kTcpReadSize);
    if (buffer.size() < wanted) {
        return buffer.resize(wanted);
    }
    if (buffer.capacity() > wanted && wanted == kTcpReadSize) {
        MessageBuffer smaller;
        if (smaller.reserve(wanted) != kSuccess || smaller.resize(wanted) != kSuccess) {
            return kSuccess;  // the large one still serves
        }
        std::memcpy(smaller.data(), buffer.data(), used);
        buffer = std::move(smaller);
    }
    return kSuccess;
}

// DSCP AF41 (interactive traffic), the marking asked for by the qualitative
// QoS setting.
constexpr int kQualitativeTrafficClass = 0x88;

bool ipv6_is_zero(const std::array<std::uint8_t, 16>& bytes) {
    for (const auto b : bytes) {
        if (b != 0) {
            return false;
        }
    }
    return true;
}

address_v6 to_address_v6(const std::array<std::uint8_t, 16>& bytes, std::uint32_t scope = 0) {
    address_v6::bytes_type b;
    std::memcpy(b.data(), bytes.data(), 16);
    return address_v6(b, scope);
}

// 4 or 6 for a socket to `bridge` when the caller has no preference.
int choose_ip_version(const BridgePoolNetwork& network, const BridgeServer& bridge, const InitialRoute& route,
                      const NetworkInterface& network_interface, BridgePoolDescriptor descriptor) {
    if ((route.route_flags & kRouteIpv6) != 0) {
        return ipv6_is_zero(bridge.ipv6) ? 4 : 6;
    }
    DualStackPing ping;
    if (!network.get_ping_from_client_to_bridge(interface_id(network_interface), bridge.id, ping).ok()) {
        if (logging_enabled()) {
            log_warning("[BridgePool #%zu] Best ping to bridge #%u was not found, use IPv4 by default", descriptor,
                        bridge.id.value);
        }
        return 4;
    }
    if (ping.ipv4 && ping.ipv6) {
        return *ping.ipv4 < *ping.ipv6 ? 4 : 6;
    }
    if (ping.ipv6) {
        return 6;
    }
    return 4;
}

}  // namespace

Error BridgePool::create_socket(const InitialRoute& route, int kind, int ip_version,
                                const std::shared_ptr<NetworkInterface>& network_interface, bool spare) {
    std::size_t slot = sockets_.size();
    for (std::size_t i = 0; i < sockets_.size(); ++i) {
        if (!sockets_[i]) {
            slot = i;
            break;
        }
    }
    if (slot == sockets_.size()) {
        return Error("Not enough space to allocate new bridge socket");
    }
    const std::int64_t now = clock_();
    auto socket = std::make_shared<BridgePoolSocket>(io_, descriptor_, kind, route, network_interface, now,
                                                     socket_repeats_, spare);
    auto bridge = network_->find_bridge_server(route.first_bridge);
    if (!bridge) {
        return Error::format("Bridge #{} not found", route.first_bridge.value);
    }
    socket->set_bridge(bridge);

    const int version = ip_version == 4 || ip_version == 6
                            ? ip_version
                            : choose_ip_version(*network_, *bridge, route, *network_interface, descriptor_);
    socket->set_flag(version == 4 ? BridgePoolSocket::kIpv4 : BridgePoolSocket::kIpv6);

    if (corvane_callback_connection_socket_created != nullptr) {
        BridgePoolSocketStartupInfo info;
        info.descriptor = descriptor_;
        info.socket = socket;
        info.route = route;
        info.created_at = now;
        info.protocol = kind == BridgePoolSocket::kTcp ? kProtocolTcp : kProtocolUdp;
        info.ip_version = static_cast<std::uint8_t>(version);
        info.network_interface_id = network_interface->id;
        corvane_callback_connection_socket_created(&info);
    }
    // From here on the host knows the socket: a failure closes it, so the
    // host hears of that too.
    auto fail = [&](Error error) {
        socket->close();
        return error;
    };

    std::optional<address> local;
    if (version == 4 && network_interface->ipv4 != 0) {
        local = address_v4(ntohl(network_interface->ipv4));
    } else if (version == 6 && !ipv6_is_zero(network_interface->ipv6)) {
        local = to_address_v6(network_interface->ipv6, network_interface->ipv6_scope);
    }
    if (std::uint64_t held = 0; logging_enabled() && (!spare || socket_repeats_->connecting.admit(held))) {
        log_debug_format("[BridgePool #{}] Connect bridge #{} via {}{}-socket {}{}{}...{}", descriptor_,
                         route.first_bridge.value, kind == BridgePoolSocket::kTcp ? "TCP" : "UDP", version,
                         pointer_text(socket.get()), local ? " via " : "", local ? local->to_string() : "",
                         RepeatedLine::held_text(held));
    }

    boost::system::error_code error;
    if (local) {
        const bool v4 = version == 4;
        if (auto* t = std::get_if<tcp::socket>(&socket->underlying())) {
            t->open(v4 ? tcp::v4() : tcp::v6(), error);
            if (error) {
                return fail(Error::format("Cannot open socket (TCP): {}", error.message()));
            }
            t->bind(tcp::endpoint(*local, 0), error);
        } else if (auto* u = std::get_if<udp::socket>(&socket->underlying())) {
            u->open(v4 ? udp::v4() : udp::v6(), error);
            if (error) {
                return fail(Error::format("Cannot open socket (UDP): {}", error.message()));
            }
            u->bind(udp::endpoint(*local, 0), error);
        } else {
            return fail(Error("Cannot bind empty underlying socket."));
        }
        if (error) {
            return fail(Error::format("Cannot bind: {}", error.message()));
        }
    }

    address remote;
    if (version == 4 && bridge->ipv4 != 0) {
        remote = address_v4(bridge->ipv4);
    } else if (version == 6 && !ipv6_is_zero(bridge->ipv6)) {
        remote = to_address_v6(bridge->ipv6);
    } else {
        return fail(Error::format("IP-address of requested protocol of socket {} was not found",
                                  pointer_text(socket.get())));
    }
    std::uint16_t port = bridge->tcp_port.value;
    if (kind == BridgePoolSocket::kUdp) {
        port = use_high_udp_ports() && bridge->high_udp_port.value != 0 ? bridge->high_udp_port.value
                                                                         : bridge->udp_port.value;
    }

    auto self = shared_from_this();
    auto connected = [self, socket](const boost::system::error_code& e) {
        self->on_bridge_socket_connected(socket, e);
    };
    if (auto* t = std::get_if<tcp::socket>(&socket->underlying())) {
        t->async_connect(tcp::endpoint(remote, port), std::move(connected));
    } else if (auto* u = std::get_if<udp::socket>(&socket->underlying())) {
        u->async_connect(udp::endpoint(remote, port), std::move(connected));
    } else {
        log_error("[BridgePool #%zu] [Socket %p] %s", descriptor_, static_cast<void*>(socket.get()),
                  "Cannot connect empty underlying socket.");
    }
    sockets_[slot] = std::move(socket);
    return {};
}

bool BridgePool::configure_connected_socket(const std::shared_ptr<BridgePoolSocket>& socket) {
    auto* t = std::get_if<tcp::socket>(&socket->underlying());
    if (socket->kind() != BridgePoolSocket::kTcp) {
        // Room for a window of datagrams that arrive faster than one turn of
        // the loop reads them, as a relay's burst does; the system caps it.
        if (auto* u = std::get_if<udp::socket>(&socket->underlying())) {
            boost::system::error_code ignored;
            u->set_option(boost::asio::socket_base::receive_buffer_size(kUdpReceiveRoom), ignored);
            // A burst of datagrams of one size may be read at once, where the
            // system offers it.
            const int on = 1;
            static_cast<void>(::setsockopt(u->native_handle(), SOL_UDP, UDP_GRO, &on, sizeof on));
        }
        return true;
    }
    boost::system::error_code error = boost::asio::error::bad_descriptor;
    if (t != nullptr && t->is_open()) {
        error.clear();
        t->set_option(tcp::no_delay(true), error);
    }
    if (error) {
        log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                  "Cannot disable delay", error.message().c_str());
        return false;
    }
    if (qualitative_socket_qos()) {
        // The Linux form of a qualitative QoS request: mark the traffic class.
        const int value = kQualitativeTrafficClass;
        const bool v6 = socket->has(BridgePoolSocket::kIpv6);
        if (::setsockopt(t->native_handle(), v6 ? IPPROTO_IPV6 : IPPROTO_IP, v6 ? IPV6_TCLASS : IP_TOS, &value,
                         sizeof value) != 0) {
            log_error("WSAIoctl(SIO_SET_QOS) failed with error code %d", errno);
        }
    }
    return true;
}

// --- reading ---

int BridgePool::receive_data(const std::shared_ptr<BridgePoolSocket>& socket, std::size_t position,
                             std::size_t count) {
    if (socket->suspended_until() != 0) {
        const std::int64_t until = socket->suspended_until();
        socket->set_suspended_until(0);
        if (std::uint64_t held = 0; logging_enabled() && downstream_delays_.admit(held)) {
            log_debug("[BridgePool #%zu] Schedule receiving data for socket %p later...%s", descriptor_,
                      static_cast<void*>(socket.get()), RepeatedLine::held_text(held).c_str());
        }
        const std::int64_t wait = until - clock_();
        auto& timer = socket->suspend_timer();
        timer.expires_after(std::chrono::nanoseconds(wait > 0 ? wait : 0));
        timer.async_wait([self = shared_from_this(), socket, position, count](const boost::system::error_code& e) {
            if (e) {
                if (logging_enabled()) {
                    log_debug_format("[BridgePool #{}] Do not continue receiving data for socket {}: {}",
                                     self->descriptor_, pointer_text(socket.get()), e.message());
                }
                return;
            }
            if (std::uint64_t held = 0; logging_enabled() && self->downstream_continues_.admit(held)) {
                log_debug("[BridgePool #%zu] Continue receiving data for socket %p...%s", self->descriptor_,
                          static_cast<void*>(socket.get()), RepeatedLine::held_text(held).c_str());
            }
            const int rc = socket->kind() == BridgePoolSocket::kTcp
                               ? self->receive_data_from_tcp_bridge(socket, position, count)
                               : self->receive_data_from_udp_bridge(socket);
            if (rc != kSuccess) {
                log_error("[BridgePool #%zu] Cannot continue receiving data from socket %p: %s", self->descriptor_,
                          static_cast<void*>(socket.get()), error_text(rc));
                socket->mark_broken();
            }
        });
        return kSuccess;
    }
    switch (socket->kind()) {
    case BridgePoolSocket::kTcp:
        return receive_data_from_tcp_bridge(socket, position, count);
    case BridgePoolSocket::kUdp:
        return receive_data_from_udp_bridge(socket);
    default:
        return kBadProtocol;
    }
}

int BridgePool::receive_data_from_tcp_bridge(const std::shared_ptr<BridgePoolSocket>& socket, std::size_t position,
                                             std::size_t count) {
    auto* t = std::get_if<tcp::socket>(&socket->underlying());
    if (socket->closed() || t == nullptr) {
        return kClosed;
    }
    // Whatever the stream has, up to `count` bytes: the completion hands on
    // every whole message and keeps the start of the next.
    t->async_read_some(boost::asio::buffer(socket->receive_buffer().data() + position, count),
                       bind_handler_memory(socket->read_memory(), [self = shared_from_this(), socket](
                                                                      const boost::system::error_code& e,
                                                                      std::size_t n) {
                           self->on_tcp_bridge_sent_data(socket, e, n);
                       }));
    return kSuccess;
}

int BridgePool::receive_data_from_udp_bridge(const std::shared_ptr<BridgePoolSocket>& socket) {
    auto* u = std::get_if<udp::socket>(&socket->underlying());
    if (socket->closed() || u == nullptr) {
        return kClosed;
    }
    // The datagrams are read once the socket has some, as many at once as
    // wait (read_waiting_datagrams).
    u->async_wait(boost::asio::socket_base::wait_read,
                  bind_handler_memory(socket->read_memory(),
                                      [self = shared_from_this(), socket](const boost::system::error_code& e) {
                                          self->on_udp_bridge_readable(socket, e);
                                      }));
    return kSuccess;
}

void BridgePool::on_tcp_bridge_sent_data(const std::shared_ptr<BridgePoolSocket>& socket,
                                         const boost::system::error_code& error, std::size_t bytes) {
    const std::int64_t now = clock_();
    if (closing()) {
        return;
    }
    try {
        if (error) {
            if (error == boost::asio::error::eof && (flags_ & kAppSentFin) != 0) {
                socket->mark_broken();
                // A relay that ends the connection says so first, with the
                // destination's FIN or RST over the stream, which closes the
                // pool before the stream's end is read. A bare end is the
                // relay's TCP lost: the app's FIN may still wait for packets
                // before it, or the destination may still be sending, and
                // the other sockets carry the connection on.
                const bool others_carry = std::any_of(sockets_.begin(), sockets_.end(), [&](const auto& s) {
                    return s && s != socket && !s->broken() && !s->closed();
                });
                if (fin_held_ || others_carry) {
                    log_debug("[BridgePool #%zu] [Socket %p] Bridge closed connection with TCP FIN after app's TCP "
                              "FIN, %s",
                              descriptor_, static_cast<void*>(socket.get()),
                              fin_held_ ? "which waits for confirmations" : "the other sockets carry it on");
                    return;
                }
                close("Bridge closed connection with TCP FIN and app has sent TCP FIN");
                return;
            }
            if (error != boost::asio::error::operation_aborted && logging_enabled()) {
                log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                          "Cannot receive packet", error.message().c_str());
            }
            socket->mark_broken();
            return;
        }
        socket->set_last_activity_at(now);
        socket->add_bytes_received(bytes);
        MessageBuffer& buffer = socket->receive_buffer();
        std::size_t used = socket->receive_used() + bytes;
        std::size_t start = 0;
        std::size_t need = kTunnelHeaderSize;
        {
            // The answers to this read's messages (confirmations above all)
            // leave together once all of them are handed on.
            SendHold hold(*this);
            for (;;) {
                const std::size_t left = used - start;
                need = left < kTunnelHeaderSize
                           ? kTunnelHeaderSize
                           : kTunnelHeaderSize + field_encoding::read_body_length(buffer.data() + start);
                if (need > kMaxTcpMessageSize) {
                    log_error("[BridgePool #%zu] Received packet from socket %p is corrupted (status %d)",
                              descriptor_, static_cast<void*>(socket.get()), 3);
                    socket->mark_broken();
                    return;
                }
                if (left < need) {
                    break;
                }
                dispatch_message(socket, {buffer.data() + start, need}, now);
                if (closing() || socket->closed()) {
                    return;
                }
                start += need;
            }
        }
        // The start of the next message moves to the front.
        used -= start;
        if (start != 0 && used != 0) {
            std::memmove(buffer.data(), buffer.data() + start, used);
        }
        if (const int rc = fit_receive_buffer(buffer, used, need); rc != kSuccess) {
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                      "Cannot extend receive buffer", error_text(rc));
            socket->mark_broken();
            return;
        }
        socket->set_receive_used(used);
        if (const int rc = receive_data(socket, used, buffer.size() - used); rc != kSuccess) {
            log_error("[BridgePool #%zu] Cannot receive data from socket %p: %s", descriptor_,
                      static_cast<void*>(socket.get()), error_text(rc));
            socket->mark_broken();
        }
    } catch (const std::exception& e) {
        log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                  "Cannot handle event libcorvane::BridgePool::on_tcp_bridge_sent_data", e.what());
        socket->mark_broken();
    }
}

void BridgePool::on_udp_bridge_readable(const std::shared_ptr<BridgePoolSocket>& socket,
                                        const boost::system::error_code& error) {
    const std::int64_t now = clock_();
    if (closing()) {
        return;
    }
    if (error) {
        if (error != boost::asio::error::operation_aborted) {
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                      "Cannot receive packet", error.message().c_str());
            socket->mark_broken();
        }
        return;
    }
    {
        // The answers to what was read (confirmations above all) leave
        // together once all of it is handed on.
        SendHold hold(*this);
        if (!read_waiting_datagrams(socket, now)) {
            return;
        }
    }
    if (closing() || socket->closed()) {
        return;
    }
    if (const int rc = receive_data(socket, 0, 0); rc != kSuccess) {
        log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                  "Cannot receive packet (initiation)", error_text(rc));
        socket->mark_broken();
    }
}

void BridgePool::handle_datagram(const std::shared_ptr<BridgePoolSocket>& socket,
                                 std::span<const std::uint8_t> datagram, std::int64_t now) {
    const std::size_t bytes = datagram.size();
    const std::size_t announced =
        bytes < kTunnelHeaderSize ? 0 : kTunnelHeaderSize + field_encoding::read_body_length(datagram.data());
    if (bytes >= kTunnelHeaderSize && bytes >= announced) {
        // Stamps the socket's activity, unless the datagram is another
        // session's.
        dispatch_message(socket, datagram, now);
        return;
    }
    socket->set_last_activity_at(now);
    if (logging_enabled()) {
        log_warning("[BridgePool #%zu] Received packet from UDP-socket %p is corrupted (status %d)", descriptor_,
                    static_cast<void*>(socket.get()), announced > kMaxTcpMessageSize ? 3 : 2);
    }
}

namespace {

// Reads at once: each may be one datagram or, where the kernel coalesced a
// burst of one size (UDP_GRO), up to 64 KiB of them.
constexpr std::size_t kReadBatch = 8;
constexpr std::size_t kCoalescedRead = 65536;

struct DatagramBatch {
    // The I/O thread's own room: each read is handed on before the next.
    // Made when a UDP socket of the thread first reads, and left unfilled,
    // so that only the pages the kernel writes datagrams into take memory
    // (a page per read of small datagrams, not 512 KiB).
    std::unique_ptr<std::uint8_t[]> room =
        std::make_unique_for_overwrite<std::uint8_t[]>(kReadBatch * kCoalescedRead);
    std::array<mmsghdr, kReadBatch> messages{};
    std::array<iovec, kReadBatch> vectors{};
    struct Control {
        alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> bytes{};
    };
    std::array<Control, kReadBatch> controls{};
};

// The size of each datagram a coalesced read holds; 0 for a read of one.
std::size_t coalesced_size(msghdr& header) noexcept {
    for (cmsghdr* c = CMSG_FIRSTHDR(&header); c != nullptr; c = CMSG_NXTHDR(&header, c)) {
        if (c->cmsg_level == SOL_UDP && c->cmsg_type == UDP_GRO) {
            int size = 0;
            std::memcpy(&size, CMSG_DATA(c), sizeof size);
            return size > 0 ? static_cast<std::size_t>(size) : 0;
        }
    }
    return 0;
}

}  // namespace

bool BridgePool::read_waiting_datagrams(const std::shared_ptr<BridgePoolSocket>& socket, std::int64_t now) {
    auto* u = std::get_if<udp::socket>(&socket->underlying());
    if (u == nullptr) {
        return true;
    }
    thread_local DatagramBatch batch;
    // A few batches at most, so that one busy socket does not hold up the rest.
    for (int round = 0; round < 4; ++round) {
        if (closing() || socket->closed() || (round != 0 && socket->suspended_until() != 0)) {
            return true;
        }
        for (std::size_t i = 0; i < kReadBatch; ++i) {
            batch.vectors[i] = iovec{batch.room.get() + i * kCoalescedRead, kCoalescedRead};
            msghdr& header = batch.messages[i].msg_hdr;
            batch.messages[i] = mmsghdr{};
            header.msg_iov = &batch.vectors[i];
            header.msg_iovlen = 1;
            header.msg_control = batch.controls[i].bytes.data();
            header.msg_controllen = batch.controls[i].bytes.size();
        }
        const int count = ::recvmmsg(u->native_handle(), batch.messages.data(), kReadBatch, MSG_DONTWAIT, nullptr);
        if (count < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                const boost::system::error_code error(errno, boost::system::system_category());
                log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                          "Cannot receive packet", error.message().c_str());
                socket->mark_broken();
                return false;
            }
            return true;
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            const std::uint8_t* read = batch.room.get() + i * kCoalescedRead;
            const std::size_t length = batch.messages[i].msg_len;
            socket->add_bytes_received(length);
            // A coalesced read is taken apart again; an empty datagram is
            // one too. A bridge's datagram longer than a datagram is read
            // arrives cut short, as it would with a read of that size.
            const std::size_t each = coalesced_size(batch.messages[i].msg_hdr);
            const std::size_t step = each != 0 ? each : std::max<std::size_t>(length, 1);
            std::size_t at = 0;
            do {
                handle_datagram(socket, {read + at, std::min({step, length - at, kMaxUdpDatagramSize})}, now);
                if (closing() || socket->closed()) {
                    return true;
                }
                at += step;
            } while (at < length);
        }
        if (static_cast<std::size_t>(count) < kReadBatch) {
            return true;
        }
    }
    return true;
}

}  // namespace libcorvane
