/*
 * Runs one TCP or UDP ping connection from socket setup through a series of pings to the last
 * completion. Each handler launches the next step: connect (TCP only), send, receive, then the
 * next send, while a single deadline covers them all. At most one socket operation is outstanding
 * at a time, which lets sends and receives share buffer_. Handlers hold the connection alive,
 * lower the pinger's pending count on entry and call finish_if_idle last. Closing the socket or
 * cancelling the timer frees nothing by itself; the aborted handlers still run and settle the
 * count.
 */
#include "libcorvane/routing/bridge_pinger_connection.h"

#include <arpa/inet.h>

#include <boost/asio/error.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/routing/interface_address.h"
#include "libcorvane/routing/local_endpoint_cache.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/tunnel_format.h"

namespace libcorvane {
namespace {

namespace ip = boost::asio::ip;
using boost::system::error_code;

// start_udp recognises this case by its text and leaves it out of the log, so bind_udp must return
// exactly this constant.
constexpr const char* kNoCacheNoInterface = "Neither cache entry nor network interface specified.";

// Runs in the initializer list, so a bad version throws before the connection exists;
// ping_using_tcp and ping_using_udp turn that into an Error.
std::uint8_t checked_version(std::uint8_t ip_version) {
    if (ip_version != 4 && ip_version != 6) {
        throw std::logic_error("Invalid IP-address version");
    }
    return ip_version;
}

}  // namespace

BridgePingerConnection::BridgePingerConnection(std::shared_ptr<BridgePinger> pinger, std::uint32_t protocol,
                                               std::uint8_t ip_version)
    : pinger_(std::move(pinger)),
      user_data_(pinger_->user_data),
      deadline_(pinger_->io()),
      protocol_(protocol),
      ip_version_(checked_version(ip_version)) {
    if (logging_enabled()) {
        log_debug_string(Error::format("[BridgePinger] Ping bridge #{} using {} via {}", pinger_->bridge()->id.value,
                                       ping_protocol_text(protocol_, ip_version_),
                                       interface_address_text(*pinger_->interface(), ip_version_))
                             .message());
    }
}

BridgePingerConnection::~BridgePingerConnection() {
    close_socket();
}

// Does nothing when the variant holds neither socket type. It may run more than once, for example
// at the deadline and again in the destructor.
void BridgePingerConnection::close_socket() {
    error_code ignored;  // closing a socket that failed to open is harmless
    if (auto* tcp = std::get_if<Tcp::socket>(&socket_)) {
        tcp->close(ignored);
    } else if (auto* udp = std::get_if<Udp::socket>(&socket_)) {
        udp->close(ignored);
    }
}

void BridgePingerConnection::arm_deadline() {
    // The span covers the whole connection, TCP connect included, not one ping: with the default
    // unit of 1000 ms and 3 pings it is 3 seconds.
    const auto span = pinger_->settings->deadline_unit * pinger_->pings_per_connection;
    const auto now = std::chrono::steady_clock::now();
    const auto room = std::chrono::steady_clock::time_point::max() - now;
    // Compared with the room left before adding, because a sum past the clock's maximum would
    // overflow.
    deadline_.expires_at(span >= room ? std::chrono::steady_clock::time_point::max() : now + span);
    deadline_.async_wait([self = shared_from_this()](const error_code& error) { self->on_deadline(error); });
    // A connection counts at most twice, once for this wait and once for its socket operation, so
    // TCP and UDP over both IP versions bring pending to 8 at most.
    ++pinger_->pending;
}

void BridgePingerConnection::cancel_deadline() {
    // The wait then completes with operation_aborted, and on_deadline lowers pending; it must not
    // be lowered here as well. With no wait outstanding this has no effect, so callers may cancel
    // again after send_ping_packet already did.
    deadline_.cancel();
}

void BridgePingerConnection::on_deadline(const error_code& error) {
    --pinger_->pending;
    if (error != boost::asio::error::operation_aborted) {
        // Aborts the outstanding connect, send or receive.
        close_socket();
    }
    // After an expiry the aborted socket operation is still counted, so its handler normally makes
    // the final call. After a cancellation this is usually the last handler of the connection.
    pinger_->finish_if_idle();
}

// Errors are returned before anything is armed, so a failed start leaves pending unchanged. The
// socket is bound to the interface's address when it has one of this IP version; otherwise it is
// opened unbound and the system chooses the source address.
Error BridgePingerConnection::start_tcp(const CORVANE_HOST_ADDRESS& target) {
    const NetworkInterface& interface = *pinger_->interface();
    Tcp::socket socket(pinger_->io());
    error_code ec;
    if (ip_version_ == 4 && interface.has_ipv4()) {
        socket.open(Tcp::v4(), ec);
        if (ec) {
            return Error::format("Cannot open TCP/IPv4 socket: {}", ec.message());
        }
    } else if (ip_version_ == 6 && interface.has_ipv6()) {
        socket.open(Tcp::v6(), ec);
        if (ec) {
            return Error::format("Cannot open TCP/IPv6 socket: {}", ec.message());
        }
    }
    if (socket.is_open()) {
        const ip::address local = interface_address(interface, ip_version_);
        // Port 0 lets the system pick a free local port.
        socket.bind(Tcp::endpoint(local, 0), ec);
        if (ec) {
            return Error::format("Cannot bind TCP socket to {}: {}", local.to_string(), ec.message());
        }
    }
    const Tcp::endpoint remote(to_address(target), pinger_->bridge()->tcp_port.value);
    if (!socket.is_open()) {
        socket.open(remote.protocol(), ec);
    }
    if (ec) {
        return Error::format("Cannot open TCP/IPv{} socket: {}", int(ip_version_), ec.message());
    }
    // Moved into the member before anything is launched, because the pending connect needs a
    // socket that outlives this call and on_deadline closes the one in socket_.
    socket_.emplace<Tcp::socket>(std::move(socket));

    arm_deadline();
    std::get<Tcp::socket>(socket_).async_connect(
        remote, [self = shared_from_this()](const error_code& error) { self->on_connected(error); });
    // Counting after the launch is sound because Asio never runs a handler from inside the
    // initiating call, so on_connected cannot lower pending first.
    ++pinger_->pending;
    return {};
}

void BridgePingerConnection::on_connected(const error_code& error) {
    --pinger_->pending;
    if (error) {
        // Without this the finished callback would wait for the full deadline although nothing
        // else is left to do on the connection.
        cancel_deadline();
    } else {
        auto& socket = std::get<Tcp::socket>(socket_);
        error_code ec;
        // Closing then resets the connection instead of lingering in TIME_WAIT.
        socket.set_option(boost::asio::socket_base::linger(true, 0), ec);
        if (ec) {
            log_error_string("Cannot set linger: " + ec.message());
        }
        if (!send_ping_packet().ok()) {
            cancel_deadline();
        }
    }
    pinger_->finish_if_idle();
}

// Prefers the local address and port cached for this interface and bridge, then the interface's
// address with a port chosen by the system. from_cache ends up true only if the socket really is
// bound to the cached endpoint. On failure the socket may be closed or open but unbound, and
// start_udp copes with both.
Error BridgePingerConnection::bind_udp(bool& from_cache) {
    from_cache = false;
    const BridgePinger& pinger = *pinger_;
    const NetworkInterface& interface = *pinger.interface();
    ip::address local_address;
    std::uint16_t local_port = 0;

    if (!pinger.bridge()) {
        return Error(error_text(kAssertionFailed));
    }
    const BridgeServerID bridge_id = pinger.bridge()->id;
    const auto& cache = local_endpoint_cache();
    const LocalEndpointEntry* hit = cache ? cache->find(interface.id, bridge_id) : nullptr;
    if (hit != nullptr) {
        local_port = ip_version_ == 4 ? hit->ipv4_port : hit->ipv6_port;
        // remember_local_endpoint fills in one IP version at a time, so an entry made by an IPv4
        // ping may have no IPv6 port yet. start_udp then carries on unbound and stores the
        // endpoint it gets.
        if (local_port == 0) {
            return Error(error_text(kNotFound));
        }
        local_address = ip_version_ == 4 ? ip::address(ip::address_v4(ntohl(hit->ipv4)))
                                         : ip::address(ip::address_v6(hit->ipv6, hit->ipv6_scope));
        from_cache = true;
    } else if ((ip_version_ == 4 && interface.has_ipv4()) || (ip_version_ == 6 && interface.has_ipv6())) {
        local_address = interface_address(interface, ip_version_);
    } else {
        return Error(kNoCacheNoInterface);
    }

    auto& socket = std::get<Udp::socket>(socket_);
    error_code ec;
    socket.open(local_address.is_v4() ? Udp::v4() : Udp::v6(), ec);
    if (ec) {
        from_cache = false;
        return Error::format("Cannot open UDP socket: {}", ec.message());
    }
    socket.bind(Udp::endpoint(local_address, local_port), ec);
    if (ec) {
        // Cleared so that start_udp replaces the cached endpoint with the one the system assigns
        // at connect.
        from_cache = false;
        if (ec == boost::asio::error::address_in_use) {
            if (logging_enabled()) {
                log_debug_string(Error::format("[BridgePinger] UDP socket for bridge #{} was not bound to [{}]:{} "
                                               "because endpoint already in use",
                                               bridge_id.value, local_address.to_string(), local_port)
                                     .message());
            }
        } else {
            log_error_format("[BridgePinger] Cannot bind UDP socket for bridge #{} to [{}]:{}: {}", bridge_id.value,
                             local_address.to_string(), local_port, ec.message());
        }
        return Error::format("Cannot bind socket: {}", ec.message());
    }
    if (logging_enabled()) {
        log_debug_string(Error::format("[BridgePinger] Bound to {} local endpoint: bridge #{} -> local [{}]:{}",
                                       from_cache ? "cached" : "new", bridge_id.value, local_address.to_string(),
                                       local_port)
                             .message());
    }
    return {};
}

// Must run after connect, since an unbound socket has no local address or port to save before
// that. Failures are only logged, because the ping itself does not depend on the cache.
void BridgePingerConnection::remember_local_endpoint() {
    auto& socket = std::get<Udp::socket>(socket_);
    error_code ec;
    const Udp::endpoint local = socket.local_endpoint(ec);
    if (ec) {
        log_warning_format("[BridgePinger] Cannot save used local endpoint to the cache: {}",
                           "Cannot get socket local endpoint: " + ec.message());
        return;
    }
    try {
        auto& cache = local_endpoint_cache();
        if (!cache) {
            cache.emplace();
        }
        LocalEndpointEntry& entry = cache->entry(pinger_->interface()->id, pinger_->bridge()->id);
        // Only the fields of this IP version are written, so an endpoint saved earlier for the
        // other one survives.
        if (local.address().is_v4()) {
            entry.ipv4_port = local.port();
            entry.ipv4 = htonl(local.address().to_v4().to_uint());
        } else {
            const ip::address_v6 v6 = local.address().to_v6();
            entry.ipv6_port = local.port();
            entry.ipv6 = v6.to_bytes();
            entry.ipv6_scope = v6.scope_id();
        }
    } catch (const std::exception& e) {
        log_warning_format("[BridgePinger] Cannot save used local endpoint to the cache: {}", e.what());
        return;
    }
    if (logging_enabled()) {
        log_debug_string(Error::format("[BridgePinger] Added to local endpoint cache: bridge #{} -> local [{}]:{}",
                                       pinger_->bridge()->id.value, local.address().to_string(), local.port())
                             .message());
    }
}

Error BridgePingerConnection::start_udp(const CORVANE_HOST_ADDRESS& target) {
    const BridgeServer& bridge = *pinger_->bridge();
    // The high port is used only when the setting asks for it and the bridge has one; 0 falls back
    // to the ordinary UDP port.
    const std::uint16_t port =
        use_high_udp_ports() && bridge.high_udp_port.value != 0 ? bridge.high_udp_port.value : bridge.udp_port.value;
    socket_.emplace<Udp::socket>(pinger_->io());

    bool from_cache = false;
    const Error bound = bind_udp(from_cache);
    // A failed bind does not end the ping: the code below goes on with a local endpoint chosen by
    // the system.
    if (!bound.ok() && std::string_view(bound.message()) != kNoCacheNoInterface) {
        log_warning_format("[BridgePinger] Cannot bind socket to endpoint from cache or to interface: {}",
                           bound.message());
    }

    auto& socket = std::get<Udp::socket>(socket_);
    const Udp::endpoint remote(to_address(target), port);
    error_code ec;
    // bind_udp leaves the socket open when only the bind failed, and opening it a second time
    // would be an error.
    if (!socket.is_open()) {
        socket.open(remote.protocol(), ec);
    }
    if (ec) {
        return Error::format("Cannot connect UDP-socket: {}", ec.message());
    }
    // Connecting a UDP socket sends nothing. It fixes the peer, so the later sends need no address
    // and datagrams from other senders are not delivered, and it makes the system settle the local
    // endpoint.
    socket.connect(remote, ec);
    if (ec) {
        if (ec == boost::asio::error::network_unreachable) {
            return Error("Network unreachable");
        }
        return Error::format("Cannot connect UDP-socket: {}", ec.message());
    }
    if (!from_cache) {
        remember_local_endpoint();
    }
    // Built before anything is armed, so a failure leaves nothing in flight.
    if (Error prepared = prepare_ping(); !prepared.ok()) {
        return prepared;
    }
    arm_deadline();
    return launch_send();
}

// Must run before every send, because the previous reply was read into the same buffer_. It also
// sets packet_number_, where 0 tells on_received to expect a TCP pong.
Error BridgePingerConnection::prepare_ping() {
    if (std::holds_alternative<Udp::socket>(socket_)) {
        packet_number_ = next_udp_ping_number();
        MessageBuffer out = MessageBuffer::wrap(buffer_.data(), buffer_.size());
        if (Error written = write_udp_ping(out, packet_number_); !written.ok()) {
            return written;
        }
        message_size_ = out.size();
    } else {
        std::copy(kTcpBridgePing.begin(), kTcpBridgePing.end(), buffer_.begin());
        message_size_ = kTcpBridgePing.size();
        packet_number_ = 0;
    }
    return {};
}

Error BridgePingerConnection::launch_send() {
    // Locking the weak pointer gives an Error for an object no shared_ptr owns, where
    // shared_from_this would throw.
    std::shared_ptr<BridgePingerConnection> self = weak_from_this().lock();
    if (!self) {
        return Error("Pinger connection is not constructed as a shared object");
    }
    auto on_sent = [self](const error_code& error, std::size_t) { self->on_sent(error); };
    if (auto* tcp = std::get_if<Tcp::socket>(&socket_)) {
        // async_write repeats until the whole message is out, while a UDP send is one datagram.
        // Both read buffer_ in place, so it must not change before on_sent runs; the captured self
        // keeps it alive.
        boost::asio::async_write(*tcp, boost::asio::buffer(buffer_.data(), message_size_), std::move(on_sent));
    } else if (auto* udp = std::get_if<Udp::socket>(&socket_)) {
        udp->async_send(boost::asio::buffer(buffer_.data(), message_size_), std::move(on_sent));
    } else {
        cancel_deadline();
        return Error("Protocol is not supported");
    }
    ++pinger_->pending;
    return {};
}

Error BridgePingerConnection::send_ping_packet() {
    if (Error prepared = prepare_ping(); !prepared.ok()) {
        cancel_deadline();
        return prepared;
    }
    return launch_send();
}

void BridgePingerConnection::on_sent(const error_code& error) {
    --pinger_->pending;
    if (error) {
        cancel_deadline();
    } else {
        // The clock starts when the send completes, so neither connecting nor waiting to send
        // counts towards the round trip.
        sent_at_ = std::chrono::steady_clock::now();
        // Reusing buffer_ for the reply is possible only because the send has finished with it.
        auto on_received = [self = shared_from_this()](const error_code& e, std::size_t n) { self->on_received(e, n); };
        if (auto* tcp = std::get_if<Tcp::socket>(&socket_)) {
            tcp->async_read_some(boost::asio::buffer(buffer_), std::move(on_received));
        } else {
            std::get<Udp::socket>(socket_).async_receive(boost::asio::buffer(buffer_), std::move(on_received));
        }
        ++pinger_->pending;
    }
    pinger_->finish_if_idle();
}

void BridgePingerConnection::on_received(const error_code& error, std::size_t received) {
    --pinger_->pending;
    // Also taken when the deadline closed the socket; no value is reported for the ping that was
    // under way.
    if (error) {
        cancel_deadline();
        pinger_->finish_if_idle();
        return;
    }
    const std::span<const std::uint8_t> reply(buffer_.data(), std::min(received, buffer_.size()));
    bool valid = false;
    if (packet_number_ == 0) {
        valid = is_tcp_pong(reply);
    } else {
        std::uint32_t number = 0;
        const std::uint32_t bridge_id = pinger_->bridge()->id.value;
        const char* protocol = ping_protocol_text(protocol_, ip_version_);
        // An invalid reply is logged but not reported, and it still uses up one of the
        // connection's pings because after_reply runs either way.
        switch (check_udp_pong(reply, packet_number_, number)) {
        case UdpPongCheck::kValid:
            valid = true;
            break;
        case UdpPongCheck::kNotPong:
            log_warning(".. [Packet %u/%hhu] Response from bridge #%u using %s is not a pong with optional number",
                        packet_index_, pinger_->pings_per_connection, bridge_id, protocol);
            break;
        case UdpPongCheck::kNoNumber:
            log_warning("[BridgePinger] Response does not contain a number (out-of-dated server?)");
            break;
        case UdpPongCheck::kWrongNumber:
            log_warning(".. [Packet %u/%hhu] ID of response from bridge #%u using %s does not correspond to ID of "
                        "request (%u != %u)",
                        packet_index_, pinger_->pings_per_connection, bridge_id, protocol, number, packet_number_);
            break;
        }
    }
    if (valid) {
        const Ping value = to_ping(std::chrono::steady_clock::now() - sent_at_);
        // An outstanding deadline still counts, so pending is 0 here only if that wait has already
        // completed and no other sub-pinger has anything in flight.
        if (pinger_->pending == 0) {
            close_socket();
        }
        pinger_->report(protocol_, ip_version_, value);
    }
    // The next send is counted before finish_if_idle looks at pending, so the gap between two
    // pings is not taken for the end.
    after_reply();
    pinger_->finish_if_idle();
}

void BridgePingerConnection::after_reply() {
    // With 3 pings per connection, index 2 moves to 3 and sends at once, without a pause; at 3 the
    // deadline is cancelled, and its aborted wait normally ends the connection.
    if (packet_index_ < pinger_->pings_per_connection) {
        ++packet_index_;
        if (!send_ping_packet().ok()) {
            cancel_deadline();
        }
    } else {
        cancel_deadline();
    }
}

}  // namespace libcorvane
