// Bridge pool: construction, start, the connection set-up exchange, the
// dispatch of incoming messages, FIN and RST, and the close.

#include "libcorvane/tunnel/bridge_pool.h"

#include <arpa/inet.h>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/steady_clock.h"
#include "libcorvane/tunnel/field_reader.h"
#include "libcorvane/tunnel/packet_body_writer.h"
#include "libcorvane/tunnel/pool_log.h"
#include "libcorvane/tunnel/tunnel_messages.h"

namespace libcorvane {

namespace {

std::size_t g_live_pools = 0;

constexpr std::size_t kSetupRequestCapacity = 512;
constexpr std::size_t kSessionMessageReserve = 40;
constexpr std::size_t kProcessInformationReserve = 60;
// A TCP socket reads this much at once and hands on every whole message in
// it; a larger message grows the buffer for its time.
constexpr std::size_t kTcpReceiveBuffer = 65536;

// The first payload of a connection that looks like a 1300-byte "sdping"
// probe is cut to the 500 bytes that carry data.
constexpr std::size_t kSdrPingSize = 1300;
constexpr std::size_t kSdrPingDataSize = 500;
constexpr std::size_t kSdrSignatureWindow = 30;

// A TCP socket whose bridge accepted it and that still works: its stream
// carries what the pool sends, in order. An empty slot (a replacement that
// could not be made) is none.
bool carries_tcp_stream(const std::shared_ptr<BridgePoolSocket>& s) noexcept {
    return s && s->kind() == BridgePoolSocket::kTcp && s->has(BridgePoolSocket::kAccepted) && !s->broken() &&
           !s->closed();
}

// A socket that sends what is queued on it now.
bool sends_now(const std::shared_ptr<BridgePoolSocket>& s) noexcept {
    return s && s->has(BridgePoolSocket::kReady) && !s->broken() && !s->closed();
}

// Whether the queue holds an unnumbered message of this ID.
bool holds_message(const PacketQueue& queue, std::uint32_t id) noexcept {
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const OutboundPacket& packet = *queue[i];
        if (packet.number) {
            continue;
        }
        const FieldView field = find_field(packet.body.data(), packet.body.size(), kFieldMessageId);
        if (field.present() && read_uint<std::uint32_t>(field) == id) {
            return true;
        }
    }
    return false;
}

bool has_sdr_signature(const std::uint8_t* bytes) {
    const std::string_view head(reinterpret_cast<const char*>(bytes), kSdrSignatureWindow);
    return head.find("sdping") != std::string_view::npos;
}

bool zero_from(const std::uint8_t* bytes, std::size_t from, std::size_t size) {
    for (std::size_t i = from; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

// A random (version 4) UUID in RFC 4122 byte order.
Error generate_session_gid(SessionGid& gid) {
    if (RAND_bytes(gid.data(), static_cast<int>(gid.size())) != 1) {
        char text[256];
        ERR_error_string_n(ERR_get_error(), text, sizeof text);
        return Error::format("{}: {}", "Cannot generate UUID", text);
    }
    gid[6] = static_cast<std::uint8_t>((gid[6] & 0x0F) | 0x40);
    gid[8] = static_cast<std::uint8_t>((gid[8] & 0x3F) | 0x80);
    return {};
}

std::string interface_text(const NetworkInterface& network_interface) {
    char v4[kAddressTextSize] = {};
    char v6[kAddressTextSize] = {};
    if (network_interface.has_ipv4()) {
        CORVANE_HOST_ADDRESS a{};
        a.family = 4;
        a.ipv4 = ntohl(network_interface.ipv4);
        host_address_to_string(a, v4);
    }
    if (network_interface.has_ipv6()) {
        std::uint8_t bytes[16];
        std::memcpy(bytes, network_interface.ipv6.data(), 16);
        ipv6_to_string(bytes, v6);
    }
    if (v4[0] != 0 && v6[0] != 0) {
        return std::string(v4) + " or " + v6;
    }
    if (v4[0] != 0) {
        return v4;
    }
    if (v6[0] != 0) {
        return v6;
    }
    return "default interface";
}

}  // namespace

BridgePool::BridgePool(boost::asio::io_context& io, BridgePoolDescriptor descriptor,
                       std::shared_ptr<BridgePoolNetwork> network, std::shared_ptr<App> app,
                       std::shared_ptr<CommunityServer> community_server, std::uint32_t protocol, Routes routes,
                       std::shared_ptr<FinalServer> final_server, const CORVANE_HOST_ADDRESS& destination,
                       std::uint16_t destination_port, std::int64_t now, Error& error,
                       std::shared_ptr<ProcessInformation> process, NowFunction clock)
    : io_(io),
      descriptor_(descriptor),
      network_(std::move(network)),
      app_(std::move(app)),
      final_server_(std::move(final_server)),
      destination_(destination),
      destination_port_(destination_port),
      community_server_(std::move(community_server)),
      process_(std::move(process)),
      clock_(clock != nullptr ? clock : &steady_clock_now),
      socket_repeats_(std::make_shared<SocketLogRepeats>(clock_)),
      obsolete_udp_packets_(clock_),
      upstream_pauses_(clock_),
      upstream_resumes_(clock_),
      downstream_delays_(clock_),
      downstream_continues_(clock_),
      retransmission_requests_(clock_),
      pending_overflows_(clock_),
      keep_alive_resends_(clock_),
      foreign_messages_(clock_),
      uncarriable_datagrams_(clock_),
      routes_(routes),
      last_sent_at_(now),
      last_received_at_(now) {
    if (protocol == kProtocolTcp) {
        flags_ |= kTcpConnection;
    } else if (protocol == kProtocolUdp) {
        flags_ |= kUdpConnection;
        last_udp_upstream_at_ = now;
        last_udp_downstream_at_ = now;
    } else {
        error = Error::format("Invalid connection protocol: {}", protocol);
        return;
    }
    if (Error e = generate_session_gid(session_gid_); !e.ok()) {
        error = std::move(e);
        return;
    }
    if (!process_) {
        throw std::logic_error("Null pointer to process information");
    }
    if (logging_enabled()) {
        ++g_live_pools;
        flags_ |= kCounted;
        log_construction();
    }
}

BridgePool::~BridgePool() {
    if ((flags_ & kCounted) != 0) {
        --g_live_pools;
        log_debug("[BridgePool #%zu] Destructed (total: %zu)", descriptor_, g_live_pools);
    }
}

std::size_t BridgePool::live_total() noexcept {
    return g_live_pools;
}

std::string BridgePool::session_gid_text() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < session_gid_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[session_gid_[i] >> 4];
        text += kHex[session_gid_[i] & 0x0F];
    }
    return text;
}

void BridgePool::log_construction() const {
    char destination[kAddressTextSize];
    host_address_to_string(destination_, destination);
    log_debug("[BridgePool #%zu] SessionGID : %s", descriptor_, session_gid_text().c_str());
    log_debug("[BridgePool #%zu] Application: #%d", descriptor_, app_ ? static_cast<int>(app_->id.value) : 0);
    log_debug_format("[BridgePool #{}] Process    : PID {} ({})", descriptor_, process_->process_id, process_->name);
    if (community_server_) {
        log_debug_format("[BridgePool #{}] CommunityServer: #{} ({})", descriptor_, community_server_->id.value,
                         community_server_->name);
    }
    if (final_server_) {
        log_debug_format("[BridgePool #{}] FinalServer: #{} ({})", descriptor_, final_server_->id.value,
                         final_server_->name);
    }
    log_debug("[BridgePool #%zu] Destination: [%s]:%hu/%s", descriptor_, destination, destination_port_,
              tcp() ? "TCP" : "UDP");
    log_debug("[BridgePool #%zu] Routes     : tcp=%d udp=%d local=%d ipv6=%d", descriptor_, routes_.tcp_routes,
              routes_.udp_routes, routes_.prefer_local, routes_.prefer_ipv6);
    log_debug("[BridgePool #%zu] Constructed at %p (total: %zu)", descriptor_, static_cast<const void*>(this),
              g_live_pools);
}

// --- start ---

int BridgePool::build_setup_request() {
    setup_request_.clear();
    if (const int rc = setup_request_.reserve(kSetupRequestCapacity); rc != kSuccess) {
        return rc;
    }
    const AccountData& account = account_data();
    if (account.email.empty()) {
        log_error("[BridgePool #%zu] %s", descriptor_, "User e-mail is not known (not signed in?)");
        return kNotEnoughData;
    }
    SetupRequest request;
    request.session_gid = session_gid_;
    if (udp()) {
        request.connection_flags |= kConnectionIsUdp;
    }
    if (routes_.tcp_routes > 0) {
        request.connection_flags |= kConnectionHasTcpBridges;
        flags_ |= kHasTcpSockets;
    }
    if (routes_.udp_routes > 0) {
        request.connection_flags |= kConnectionHasUdpBridges;
    }
    request.fs_alias = final_server_ ? std::string_view(final_server_->alias) : std::string_view();
    request.destination = destination_;
    request.destination_port = destination_port_;
    request.identity = Identity{account.email, account.asn};
    const int rc = write_setup_request(setup_request_, request);
    if (rc == kBadIpVersion) {
        log_error("[BridgePool #%zu] %s", descriptor_, "Bad destination IP version");
    }
    return rc;
}

void BridgePool::log_initial_routes(const std::vector<std::shared_ptr<NetworkInterface>>& interfaces,
                                    const InitialRoutesByInterface& routes) const {
    for (const auto& network_interface : interfaces) {
        log_debug_format("[BridgePool #{}] Initial routes via {}:", descriptor_, interface_text(*network_interface));
        const auto it = routes.find(interface_id(*network_interface));
        if (it == routes.end()) {
            continue;
        }
        const BestInitialRoutes& best = it->second;
        for (std::size_t k = 0; k < best.count && k < best.routes.size(); ++k) {
            for (const BridgeServerID id : {best.routes[k].first_bridge, best.routes[k].second_bridge}) {
                if (id.value == 0) {
                    continue;
                }
                const auto bridge = network_->find_bridge_server(id);
                log_debug_format("[BridgePool #{}]   {}/{}: Bridge #{} ({})", descriptor_, k + 1,
                                 id == best.routes[k].first_bridge ? 1 : 2, id.value,
                                 bridge ? bridge->address_string() : std::string());
            }
        }
    }
}

int BridgePool::start(const void* payload_pointer, std::size_t size) {
    // A second start would send the set-up request again over new sockets.
    if (started_) {
        return kAssertionFailed;
    }
    const auto* payload = static_cast<const std::uint8_t*>(payload_pointer);
    if (payload != nullptr && size == kSdrPingSize && udp()) {
        if (!has_sdr_signature(payload)) {
            log_warning("[BridgePool #%zu] Initial data is not a SDR ping because of signature", descriptor_);
        } else if (zero_from(payload, kSdrPingDataSize, size)) {
            size = kSdrPingDataSize;
            log_debug("[BridgePool #%zu] Initial data looks like SDR ping, truncate to %zu bytes", descriptor_, size);
        } else {
            log_warning("[BridgePool #%zu] Initial data is not a SDR ping because of tail", descriptor_);
        }
    }

    if (const int rc = build_setup_request(); rc != kSuccess) {
        return rc;
    }

    InitialRoutesByInterface routes;
    {
        const auto started_at = std::chrono::steady_clock::now();
        const RouteTarget target = community_server_ ? RouteTarget(community_server_->id) : RouteTarget(app_->id);
        RouteSearchFlags search{false, routes_.prefer_local != 0, routes_.prefer_ipv6 != 0};
        const Error e = network_->find_best_routes(target, final_server_->id, Port{destination_port_}, search,
                                                   std::size_t{routes_.tcp_routes} + routes_.udp_routes, routes);
        if (!e.ok()) {
            log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot get initial routes", e.message());
            return kInitialRoutesNotFound;
        }
        if (logging_enabled()) {
            const auto spent = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - started_at);
            log_debug("[BridgePool #%zu] Time to compute initial routes: %lli us.", descriptor_,
                      static_cast<long long>(spent.count()));
        }
    }

    const std::vector<std::shared_ptr<NetworkInterface>> interfaces = network_->interfaces();
    if (logging_enabled()) {
        log_initial_routes(interfaces, routes);
    }

    std::size_t total = 0;
    for (const auto& [id, best] : routes) {
        total += std::min<std::size_t>(best.count, best.routes.size());
    }
    started_ = true;
    sockets_.assign(total, nullptr);

    bool created = false;
    for (const auto& network_interface : interfaces) {
        const auto it = routes.find(interface_id(*network_interface));
        if (it == routes.end()) {
            continue;
        }
        const BestInitialRoutes& best = it->second;
        for (std::size_t k = 0; k < best.count && k < best.routes.size(); ++k) {
            const int kind = k < routes_.tcp_routes ? BridgePoolSocket::kTcp : BridgePoolSocket::kUdp;
            const Error e = create_socket(best.routes[k], kind, 0, network_interface);
            if (!e.ok()) {
                log_error("[BridgePool #%zu] %s: %s", descriptor_, "Cannot initiate new bridge connection", e.message());
            } else {
                created = true;
            }
        }
    }
    int result = created ? kSuccess : kNoSocket;

    if (size != 0) {
        log_debug("[BridgePool #%zu] Initial upstream payload: %zu bytes", descriptor_, size);
        if (const int rc = send_payload(payload, size); rc != kSuccess) {
            log_error("[BridgePool #%zu] %s", descriptor_, "Cannot send initial payload");
            result = rc;
        }
    }
    return result;
}

// --- the set-up exchange ---

void BridgePool::on_bridge_socket_connected(const std::shared_ptr<BridgePoolSocket>& socket,
                                            const boost::system::error_code& error) {
    if (closing()) {
        return;
    }
    try {
        if (error) {
            // A bridge that refuses fails every socket the tick makes for it.
            if (std::uint64_t held = 0; logging_enabled() && socket_repeats_->connect_failed.admit(held)) {
                log_error("[BridgePool #%zu] [Socket %p] %s: %s%s", descriptor_, static_cast<void*>(socket.get()),
                          "Cannot connect", error.message().c_str(), RepeatedLine::held_text(held).c_str());
            }
            socket->mark_broken();
            return;
        }
        if (!configure_connected_socket(socket)) {
            return;
        }
        log_debug("[BridgePool #%zu] Bridge #%u has been connected via socket %p", descriptor_,
                  socket->route().first_bridge.value, static_cast<void*>(socket.get()));
        send_setup_request(socket);
    } catch (const std::exception& e) {
        log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                  "Cannot handle event libcorvane::BridgePool::on_bridge_socket_connected", e.what());
        socket->mark_broken();
    }
}

void BridgePool::send_setup_request(const std::shared_ptr<BridgePoolSocket>& socket) {
    const MessageBuffer* request = &setup_request_;
    const InitialRoute& route = socket->route();
    if (route.second_bridge.value != 0) {
        MessageBuffer& own = socket->request_buffer();
        const char* failure = nullptr;
        int rc = kSuccess;
        const std::size_t extra = 1 + 1 + 1 + 8;  // field 21: descriptor, ID, length, value
        if (setup_request_.size() > 0xFFFFFFFFu - extra) {
            failure = "Bad dual-bridge request size";
            rc = kNumericOverflow;
        } else if ((rc = own.reserve(setup_request_.size() + extra)) != kSuccess) {
            failure = "Cannot allocate multi-bridge connection request";
        } else if ((rc = own.resize(setup_request_.size())) != kSuccess) {
            failure = "Cannot initialize multi-bridge connection request";
        } else {
            std::memcpy(own.data(), setup_request_.data(), setup_request_.size());
            const WriteResult written = append_bridge_pair(own, route.first_bridge.value, route.second_bridge.value);
            if (!written.ok()) {
                failure = written.failed;
                rc = written.code;
            }
        }
        if (failure != nullptr) {
            // The socket sends and reads nothing; the tick replaces it once
            // it has been silent long enough.
            log_error("[BridgePool #%zu] %s: %s", descriptor_, failure, error_text(rc));
            return;
        }
        request = &own;
    }
    auto self = shared_from_this();
    const auto buffer = boost::asio::buffer(request->data(), request->size());
    auto done = bind_handler_memory(socket->send_memory(), [self, socket](const boost::system::error_code& e,
                                                                          std::size_t bytes) {
        self->on_connection_setup_request_sent(socket, e, bytes);
    });
    if (auto* tcp = std::get_if<boost::asio::ip::tcp::socket>(&socket->underlying())) {
        boost::asio::async_write(*tcp, buffer, std::move(done));
    } else if (auto* udp = std::get_if<boost::asio::ip::udp::socket>(&socket->underlying())) {
        udp->async_send(buffer, std::move(done));
    } else {
        throw std::logic_error("Socket is undefined.");
    }
}

void BridgePool::on_connection_setup_request_sent(const std::shared_ptr<BridgePoolSocket>& socket,
                                                  const boost::system::error_code& error, std::size_t bytes) {
    if (closing()) {
        return;
    }
    try {
        if (error) {
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                      "Cannot send authentication request", error.message().c_str());
            socket->mark_broken();
            return;
        }
        socket->add_bytes_sent(bytes);
        log_debug("[BridgePool #%zu] Authentication request has been sent via socket %p", descriptor_,
                  static_cast<void*>(socket.get()));
        socket->set_flag(BridgePoolSocket::kReady);

        const std::int64_t now = clock_();
        if (rst_pending_) {
            // The app's reset waited for a socket that works: it goes alone,
            // and the connection ends with it.
            socket->send_ahead(create_outbound_packet(kMessageTcpRst, kSessionMessageReserve, now));
            close("Sent TCP RST to DS");
            return;
        }
        // What the pool owes goes first: the app's FIN or RST, queued while
        // the socket connected, must follow every packet sent before it, or
        // the relay would end the stream short of them. What was queued
        // meanwhile follows (its data packets again: the bridge drops the
        // copies by their numbers).
        PacketQueue queued_early = socket->take_queue();
        unconfirmed_.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
            if (!packet->confirmed) {
                log_packet_trace("[BridgePool #%zu] Send data packets starting from %llu via socket %p...", descriptor_,
                                 static_cast<unsigned long long>(*packet->number), static_cast<void*>(socket.get()));
                socket->enqueue(packet);
                packet->copied_at_set_up = true;
            }
        });
        // The app's FIN that went is owed as well: the sockets it went on
        // may have been broken, their queues thrown away, and a FIN is never
        // sent again otherwise. A relay takes a second copy as the first.
        if (tcp() && (flags_ & kAppSentFin) != 0 && !fin_held_ && !holds_message(queued_early, kMessageTcpFin)) {
            socket->enqueue(create_outbound_packet(kMessageTcpFin, kSessionMessageReserve, now));
        }
        while (!queued_early.empty()) {
            socket->enqueue(queued_early.pop_front());
        }
        if (stuck_probe_due_) {
            // The no-progress bound ran out while no socket sent: the copy
            // of the oldest packet just queued is its last one.
            stuck_probe_due_ = false;
            stuck_probe_at_ = now;
        }

        std::size_t used = 0;
        auto info = create_outbound_packet(kMessageProcessInformation,
                                           process_->name.size() + kProcessInformationReserve, now, &used);
        info->body.resize(used);
        PacketBodyWriter writer(info->body);
        ProcessFields fields;
        fields.app_id = app_ ? app_->id.value : 0;
        if (community_server_) {
            fields.community_server_id = community_server_->id.value;
        }
        fields.process_name = process_->name;
        fields.process_id = process_->process_id;
        write_process_information_fields(writer, fields);
        socket->enqueue(std::move(info));
        socket->activate();

        start_reading(socket);
    } catch (const std::exception& e) {
        log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                  "Cannot handle event libcorvane::BridgePool::on_connection_setup_request_sent", e.what());
        socket->mark_broken();
    }
}

void BridgePool::start_reading(const std::shared_ptr<BridgePoolSocket>& socket) {
    if (socket->kind() == BridgePoolSocket::kUdp) {
        // Datagrams are read into the I/O thread's room for a batch of them.
        if (const int r = receive_data(socket, 0, 0); r != kSuccess) {
            log_error("[BridgePool #%zu] Cannot receive authentication response from socket %p: %s", descriptor_,
                      static_cast<void*>(socket.get()), error_text(r));
            socket->mark_broken();
        }
        return;
    }
    MessageBuffer& buffer = socket->receive_buffer();
    int rc = buffer.reserve(kTcpReceiveBuffer);
    if (rc == kSuccess) {
        buffer.clear();
        rc = buffer.resize(kTcpReceiveBuffer);
    }
    if (rc != kSuccess) {
        log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                  "Cannot allocate receive buffer", error_text(rc));
        socket->mark_broken();
        return;
    }
    socket->set_receive_used(0);
    on_tcp_bridge_sent_data(socket, {}, 0);
}

// --- incoming messages ---

bool BridgePool::foreign_session(std::span<const std::uint8_t> message) const noexcept {
    const FieldView gid = find_field(message, kFieldSessionGid);
    if (!gid.present()) {
        return false;
    }
    return gid.size != session_gid_.size() || !std::equal(session_gid_.begin(), session_gid_.end(), gid.data);
}

void BridgePool::dispatch_message(const std::shared_ptr<BridgePoolSocket>& socket,
                                  std::span<const std::uint8_t> message, std::int64_t now) {
    if (!socket || socket->closed()) {
        last_received_at_ = now;
        log_error("[BridgePool #%zu] Prevented attempt to process message from closed/null socket %p", descriptor_,
                  static_cast<void*>(socket.get()));
        return;
    }
    // Another session's message is neither data nor a sign of life of this
    // one: its FIN would end a connection that has not sent its first byte,
    // and a UDP socket that hears only such is silent for this connection
    // and replaced as such (a TCP stream is this session's alone).
    if (foreign_session(message)) {
        if (std::uint64_t held = 0; logging_enabled() && foreign_messages_.admit(held)) {
            const FieldView id = find_field(message, kFieldMessageId);
            log_warning("[BridgePool #%zu] Drop message %u of another session from socket %p%s", descriptor_,
                        id.present() ? read_uint<std::uint32_t>(id) : 0u, static_cast<void*>(socket.get()),
                        RepeatedLine::held_text(held).c_str());
        }
        return;
    }
    socket->set_last_activity_at(now);
    last_received_at_ = now;
    // Time has passed since the last message: what is overdue goes again
    // first, so that whatever this message answers follows it.
    resend_overdue_packets(now);
    if (closing()) {
        return;
    }
    const FieldView id_field = find_field(message, kFieldMessageId);
    if (!id_field.present()) {
        log_warning("[BridgePool #%zu] No message ID found in packet from socket %p", descriptor_,
                    static_cast<void*>(socket.get()));
        return;
    }
    if (id_field.size == 0) {
        return;
    }
    auto report = [&](const char* what, int rc) {
        if (rc != kSuccess) {
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()), what,
                      error_text(rc));
        }
    };
    switch (read_uint<std::uint32_t>(id_field)) {
    case kMessageConnectionResponse:
        on_connection_response(socket, message);
        break;
    case kMessageServerPortChanged:
        if (const Error e = on_server_port_changed(socket, message); !e.ok()) {
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                      "Cannot process server port changed event", e.message());
        }
        break;
    case kMessageKeepAliveRequest:
        on_keep_alive_request(socket, now);
        break;
    case kMessageKeepAliveResponse:
        log_debug("[BridgePool #%zu] Received keep-alive response", descriptor_);
        break;
    case kMessageDataPacket:
        last_data_at_ = now;
        report("Cannot process data packet", on_data_packet(socket, message, now));
        break;
    case kMessageConfirmation:
        last_data_at_ = now;
        report("Cannot process confirmation", on_confirmation(socket, message, now));
        break;
    case kMessageRetransmissionRequest:
        report("Cannot process retransmission request", on_retransmission_request(socket, message, now));
        break;
    case kMessageTcpFin:
        if ((ds_flags_ & kDsFin) != 0) {
            break;
        }
        log_debug("[BridgePool #%zu] DS sent TCP FIN", descriptor_);
        ds_flags_ |= kDsFin;
        if (corvane_callback_connection_tcp_fin_received != nullptr) {
            corvane_callback_connection_tcp_fin_received(descriptor_);
        }
        if ((flags_ & kAppSentFin) != 0 && !fin_held_) {
            close("App and DS sent TCP FIN");
        }
        break;
    case kMessageTcpRst:
        if ((ds_flags_ & kDsRst) != 0) {
            break;
        }
        ds_flags_ |= kDsRst;
        if (corvane_callback_connection_tcp_rst_received != nullptr) {
            corvane_callback_connection_tcp_rst_received(descriptor_);
        }
        close("DS sent TCP RST");
        break;
    default:
        break;
    }
}

void BridgePool::on_connection_response(const std::shared_ptr<BridgePoolSocket>& socket,
                                        std::span<const std::uint8_t> message) {
    const FieldView field = find_field(message, kFieldConnectionStatus);
    const std::uint32_t status = field.present() ? read_uint<std::uint32_t>(field) : 0;
    if (status == kStatusBridgeClosed) {
        log_error("[BridgePool #%zu] Connection response from socket %p does not contain status", descriptor_,
                  static_cast<void*>(socket.get()));
        return;
    }
    if (status == kStatusAccepted) {
        socket->set_flag(BridgePoolSocket::kAccepted);
        log_debug("[BridgePool #%zu] Bridge socket %p accepted us", descriptor_, static_cast<void*>(socket.get()));
        return;
    }
    const char* text = connection_status_text(status);
    log_warning("[BridgePool #%zu] Socket %p rejected connection: %s", descriptor_, static_cast<void*>(socket.get()),
                text);
    if (corvane_callback_connection_rejected != nullptr) {
        corvane_callback_connection_rejected(descriptor_, text);
    }
    socket->mark_broken();
}

bool BridgePool::without_working_tcp_socket() const noexcept {
    return tcp() && std::none_of(sockets_.begin(), sockets_.end(), carries_tcp_stream);
}

bool BridgePool::any_socket_sends() const noexcept {
    return std::any_of(sockets_.begin(), sockets_.end(), sends_now);
}

std::int64_t BridgePool::tcp_stream_spares_until(std::int64_t now, const OutboundPacket* oldest) const {
    if (!tcp()) {
        return 0;
    }
    std::shared_ptr<OutboundPacket> found;
    if (oldest == nullptr) {
        found = unconfirmed_.find_first([](const OutboundPacket& p) { return !p.confirmed; });
        oldest = found.get();
    }
    // A stream owes its oldest packet from when it was made: a stream that
    // joined since has had every unconfirmed packet at its set-up, and one
    // that only comes and goes never confirms it.
    const std::int64_t owed_since = oldest != nullptr ? oldest->created_at : now;
    std::int64_t until = 0;
    for (const auto& socket : sockets_) {
        if (carries_tcp_stream(socket)) {
            until = std::max(until, std::max(socket->confirmed_at(), owed_since) + kStalledStreamWait);
        }
    }
    return until > now ? until : 0;
}

void BridgePool::on_keep_alive_request(const std::shared_ptr<BridgePoolSocket>& socket, std::int64_t now) {
    // Also while the TCP bridges refuse: a packet lost on a UDP socket is
    // then sent again by nothing else, and a bridge that got nothing after
    // it never asks for it, so the connection would wait for it for ever.
    if (without_working_tcp_socket() && !unconfirmed_.empty()) {
        if (std::uint64_t held = 0; logging_enabled() && keep_alive_resends_.admit(held)) {
            log_debug("[BridgePool #%zu] Resend all queued packets instead of keep-alive response, because just "
                      "unreliable bridges is used for reliable connection...%s",
                      descriptor_, RepeatedLine::held_text(held).c_str());
        }
        int rc = kSuccess;
        unconfirmed_.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
            if (rc == kSuccess) {
                rc = send_outbound_packet(packet, now);
            }
        });
        if (rc != kSuccess) {
            log_error("[BridgePool #%zu] [Socket %p] %s: %s", descriptor_, static_cast<void*>(socket.get()),
                      "Cannot resend queued packets", error_text(rc));
            return;
        }
    }
    log_debug("[BridgePool #%zu] Send keep-alive response to socket %p", descriptor_, static_cast<void*>(socket.get()));
    if (const int rc = send_session_message(kMessageKeepAliveResponse, now); rc != kSuccess && logging_enabled()) {
        log_error("[BridgePool #%zu] Cannot send keep-alive response: %s", descriptor_, error_text(rc));
    }
}

Error BridgePool::on_server_port_changed(const std::shared_ptr<BridgePoolSocket>& socket,
                                         std::span<const std::uint8_t> message) {
    const FieldView field = find_field(message, kFieldNewServerPort);
    const std::uint16_t port = field.present() ? read_uint<std::uint16_t>(field) : 0;
    if (port == 0) {
        return Error("New port is undefined");
    }
    if (socket->closed()) {
        return Error("Cannot change port of closed socket");
    }
    auto* udp = std::get_if<boost::asio::ip::udp::socket>(&socket->underlying());
    if (udp == nullptr) {
        return Error("Not an UDP socket");
    }
    boost::system::error_code error;
    boost::asio::ip::udp::endpoint remote = udp->remote_endpoint(error);
    if (error) {
        return Error(std::string("Cannot get current remote IP: ") + error.message());
    }
    remote.port(port);
    if (!udp->is_open()) {
        udp->open(remote.protocol(), error);
    }
    if (!error) {
        udp->connect(remote, error);
    }
    if (error) {
        return Error(std::string("Cannot reconnect: ") + error.message());
    }
    log_debug("[BridgePool #%zu] Remote port of bridge socket %p has been changed to %hu", descriptor_,
              static_cast<void*>(socket.get()), port);
    udp->send(boost::asio::buffer(kRoutingPacket), 0, error);
    if (error) {
        return Error(std::string("Cannot send routing packet: ") + error.message());
    }
    socket->add_bytes_sent(kRoutingPacket.size());
    return {};
}

// --- FIN, RST and close ---

int BridgePool::send_session_message(std::uint32_t message_id, std::int64_t now) {
    return send_outbound_packet(create_outbound_packet(message_id, kSessionMessageReserve, now), now);
}

void BridgePool::send_tcp_fin() {
    const std::int64_t now = clock_();
    if ((flags_ & kAppSentFin) == 0) {
        app_fin_at_ = now;
    }
    flags_ |= kAppSentFin;
    // Unnumbered, the FIN over a UDP socket can reach the relay before a
    // packet still on its way, lost or behind on a slow TCP stream.
    if (unconfirmed_count_ != 0 && (without_working_tcp_socket() || (tcp() && routes_.udp_routes > 0))) {
        fin_held_ = true;
        return;
    }
    pass_tcp_fin(now);
}

void BridgePool::pass_tcp_fin(std::int64_t now) {
    fin_held_ = false;
    log_debug("[BridgePool #%zu] Send TCP FIN to DS", descriptor_);
    if (const int rc = send_session_message(kMessageTcpFin, now); rc != kSuccess && logging_enabled()) {
        log_error("[BridgePool #%zu] Cannot send TCP FIN packet: %s", descriptor_, error_text(rc));
    }
    if ((ds_flags_ & kDsFin) != 0) {
        close("DS and app sent TCP FIN");
    }
}

void BridgePool::send_tcp_rst() {
    if (tcp() && std::none_of(sockets_.begin(), sockets_.end(), sends_now)) {
        // No socket would send it: the first one set up takes it (the tick
        // replaces broken ones), or the connection ends once they all fall
        // silent. Closed now, the relay would never hear the reset.
        if (!rst_pending_) {
            rst_pending_ = true;
            log_debug("[BridgePool #%zu] TCP RST from app waits for a working socket", descriptor_);
        }
        return;
    }
    log_debug("[BridgePool #%zu] Send TCP RST to DS", descriptor_);
    if (!tcp()) {
        if (const int rc = send_session_message(kMessageTcpRst, clock_()); rc != kSuccess && logging_enabled()) {
            log_error("[BridgePool #%zu] Cannot send TCP RST packet: %s", descriptor_, error_text(rc));
        }
    } else {
        // After a reset no queued byte matters: it goes ahead of each
        // socket's queue, and the close keeps each stream open until it
        // has left (behind a full queue it would never leave).
        try {
            const auto packet = create_outbound_packet(kMessageTcpRst, kSessionMessageReserve, clock_());
            for (const auto& socket : sockets_) {
                if (socket) {
                    socket->send_ahead(packet);
                }
            }
        } catch (const std::exception& e) {
            if (logging_enabled()) {
                log_error("[BridgePool #%zu] Cannot send TCP RST packet: %s", descriptor_, e.what());
            }
        }
    }
    close("Sent TCP RST to DS");
}

void BridgePool::cancel_confirmation_requests() {
    unconfirmed_.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
        const FieldView flag = find_field(packet->body.data(), packet->body.size(), kFieldConfirmationRequested);
        if (flag.present() && flag.size > 0) {
            log_packet_trace("[BridgePool #%zu] Cancel confirmation for packet %llu", descriptor_,
                             static_cast<unsigned long long>(*packet->number));
            packet->body[static_cast<std::size_t>(flag.data - packet->body.data())] = 0;
        }
    });
}

void BridgePool::close(const char* reason) {
    if (closing()) {
        return;
    }
    flags_ |= kClosing;
    log_debug("[BridgePool #%zu] Close: %s", descriptor_, reason != nullptr ? reason : "");
    if (corvane_callback_connection_close_initiated != nullptr) {
        corvane_callback_connection_close_initiated(descriptor_);
    }
    bool cancelled = false;
    for (auto& slot : sockets_) {
        std::shared_ptr<BridgePoolSocket> socket = std::move(slot);
        if (!socket) {
            continue;
        }
        if (tcp()) {
            if (!cancelled) {
                cancel_confirmation_requests();
                cancelled = true;
            }
            socket->send_queued_packets_now();
        }
        socket->close();
    }
    log_held_repeats(true);
    give_up_at_close();
    report_packet_counts();
    release_memory();
    if (corvane_callback_connection_closed != nullptr) {
        corvane_callback_connection_closed(descriptor_);
    }
    flags_ |= kClosed;
}

void BridgePool::release_memory() noexcept {
    // Nothing is sent, confirmed or delivered any more: the window and the
    // packets held ahead of gaps go now, not when the last reference to the
    // pool does (the registry keeps it until its next tick).
    unconfirmed_.clear();
    unconfirmed_count_ = 0;
    unconfirmed_bytes_ = 0;
    kept_confirmed_bytes_ = 0;
    pending_downstream_.clear();
    pending_downstream_bytes_ = 0;
    missing_downstream_.clear();
    requested_retransmissions_.clear();
    // The sockets' aborted sends let go of their packets first; then the
    // kept packet bodies and the heap's free pages go back to the system.
    try {
        boost::asio::post(io_, [] { release_outbound_packet_memory(); });
    } catch (const std::exception&) {
        // Kept for the next flow instead.
    }
}

void BridgePool::abandon() noexcept {
    flags_ |= kClosing | kClosed;
    for (auto& slot : sockets_) {
        if (slot) {
            slot->close(false);
            slot.reset();
        }
    }
}

void BridgePool::suspend_downstream(int ms) {
    const std::int64_t capped = ms > 5000 ? 5000 : ms;
    const std::int64_t until = clock_() + capped * 1'000'000;
    for (const auto& socket : sockets_) {
        if (socket) {
            socket->set_suspended_until(until);
        }
    }
}

}  // namespace libcorvane
