/*
 * Binds a bridge's ports and routes whole messages from them: UDP datagrams enter at on_datagram,
 * TCP messages at on_message, and both pass take_incoming before a ping is answered, a set-up
 * request checked or the leg's session called. open() has to run first; after it each accept
 * re-arms the next until its family is killed. The counters, the connection map and the ports are
 * shared by all these paths without a lock, so everything must run on the relay's thread. UDP
 * ports opened by a port change sit in moved_ports_ beside the two families, and every walk over
 * the UDP ports has to cover both places.
 */
#include "tests/standins/relay/bridge.h"

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/steady_timer.hpp>

#include "tests/standins/relay/relay.h"
#include "tests/standins/relay/session.h"
#include "tests/standins/relay/tcp_connection.h"
#include "tests/standins/relay/udp_port.h"

namespace relay_standin {
namespace {

using boost::asio::ip::tcp;
using boost::asio::ip::udp;

// Only matters when any free port will do; a port that was asked for by number gets one try.
constexpr int kBindAttempts = 64;

// Counts the legs that joined a session. A set-up request creates its map entry before it is
// checked, so a refused peer has a leg as well and the size of the map would be too high.
std::size_t count_joined(const UdpPort& port) {
    std::size_t n = 0;
    for (const auto& [peer, leg] : port.legs) {
        n += leg->session() ? 1 : 0;
    }
    return n;
}
constexpr int kSocketBuffer = 4 * 1024 * 1024;

// Binds v4 and, when wanted, v6 sockets to the same port number; with port 0
// it retries until both families get one free number.
template <typename Open>
std::uint16_t bind_both(std::uint16_t wanted, bool with_v6, Open open) {
    // Say port 0 is wanted and IPv4 gets 40001, but 40001 is taken on IPv6: the next round asks
    // IPv4 for a new free port instead of trying 40001 again. `open` is therefore called
    // repeatedly for one family and must replace what it opened before.
    for (int attempt = 0;; ++attempt) {
        const std::uint16_t port = open(4, wanted);
        if (!with_v6) {
            return port;
        }
        try {
            open(6, port);
            return port;
        } catch (const boost::system::system_error&) {
            // `attempt` counts from 0, so the 64th failure has attempt 63 and its error goes to
            // the caller.
            if (wanted != 0 || attempt + 1 >= kBindAttempts) {
                throw;
            }
        }
    }
}

}  // namespace

Bridge::Bridge(Relay& relay, BridgeConfig config) : relay_(relay), config_(std::move(config)) {
    stats_.id = config_.id;
}

Bridge::~Bridge() = default;

// Binds all ports before the first accept or receive is started, so a bind that throws leaves no
// handler pending on this bridge.
void Bridge::open() {
    auto& io = relay_.io();
    const boost::asio::ip::address v6 = boost::asio::ip::address_v6::loopback();
    const boost::asio::ip::address v4 = config_.ipv4;

    tcp_port_ = bind_both(config_.tcp_port, config_.ipv6, [&](int f, std::uint16_t port) {
        auto& slot = family(f).acceptor;
        // Gives up the acceptor of an earlier round first. The new one is built in a local and
        // moved into the slot only once it listens, so a filled slot means a working acceptor.
        slot.reset();
        tcp::acceptor acceptor(io);
        const tcp::endpoint endpoint(f == 4 ? v4 : v6, port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        if (f == 6) {
            acceptor.set_option(boost::asio::ip::v6_only(true));
        }
        acceptor.bind(endpoint);
        acceptor.listen();
        // With port 0 the system picks the number at bind; reading it back here is what lets IPv6
        // ask for the same one.
        const auto bound = acceptor.local_endpoint().port();
        slot.emplace(std::move(acceptor));
        return bound;
    });
    auto open_udp_pair = [&](std::uint16_t wanted, bool high) {
        return bind_both(wanted, config_.ipv6, [&, high](int f, std::uint16_t port) {
            auto socket = open_udp(f == 4 ? v4 : v6, port);
            (high ? family(f).high_udp : family(f).udp) = socket;
            return socket->port();
        });
    };
    udp_port_ = open_udp_pair(config_.udp_port, false);
    if (config_.high_udp_port) {
        high_udp_port_ = open_udp_pair(0, true);
    }
    // Without IPv6 the second family has no acceptor and is skipped; a family that has one also
    // has its UDP port. `alive` must be set before accept(), which returns at once for a dead
    // family.
    for (const int f : {4, 6}) {
        auto& fam = family(f);
        if (!fam.acceptor) {
            continue;
        }
        fam.alive = true;
        accept(f);
        fam.udp->start();
        if (fam.high_udp) {
            fam.high_udp->start();
        }
    }
    // Both flags start out true in BridgeStats, so this also turns the IPv6 one off for a bridge
    // that has no IPv6.
    stats_.ipv4_alive = family(4).alive;
    stats_.ipv6_alive = family(6).alive;
}

// Returns a bound port that does not receive yet; the caller has to call start() on it. A failed
// open or bind throws.
std::shared_ptr<UdpPort> Bridge::open_udp(const boost::asio::ip::address& address, std::uint16_t port) {
    udp::socket socket(relay_.io());
    const udp::endpoint endpoint(address, port);
    socket.open(endpoint.protocol());
    if (address.is_v6()) {
        socket.set_option(boost::asio::ip::v6_only(true));
    }
    // The large buffers are a wish: a system that refuses the size still gets a working socket, so
    // these errors do not stop the bind.
    boost::system::error_code ignored;
    socket.set_option(boost::asio::socket_base::receive_buffer_size(kSocketBuffer), ignored);
    socket.set_option(boost::asio::socket_base::send_buffer_size(kSocketBuffer), ignored);
    socket.bind(endpoint);
    return std::make_shared<UdpPort>(*this, std::move(socket), address.is_v4() ? 4 : 6);
}

// Waits for one connection and calls itself again from the handler. An error other than the
// cancelled accept costs only that connection, and the loop goes on.
void Bridge::accept(int f) {
    auto& fam = family(f);
    if (!fam.alive || !fam.acceptor) {
        return;
    }
    fam.acceptor->async_accept([this, f](const boost::system::error_code& ec, tcp::socket socket) {
        if (ec == boost::asio::error::operation_aborted) {
            return;  // closed; the bridge may be gone already
        }
        auto& fam = family(f);
        // kill() clears `alive` before it closes the acceptor, so a connection whose handler was
        // already queued at that moment is dropped here rather than served.
        if (!fam.alive) {
            return;
        }
        if (!ec) {
            auto connection = std::make_shared<TcpConnection>(*this, std::move(socket), f);
            // The map owns the connection, and the raw pointer is the key so that forget() can
            // find the entry from the pointer alone.
            connections_[connection.get()] = connection;
            connection->start();
        }
        accept(f);
    });
}

// Gives the port numbers really bound, since those in the settings may be 0 for "any".
BridgeEndpoints Bridge::endpoints() const {
    BridgeEndpoints e;
    e.id = config_.id;
    e.ipv4 = config_.ipv4;
    if (config_.ipv6) {
        e.ipv6 = boost::asio::ip::address_v6::loopback();
    }
    e.tcp_port = tcp_port_;
    e.udp_port = udp_port_;
    e.high_udp_port = high_udp_port_;
    return e;
}

// The event counters are copied as they stand, while open connections and joined legs are counted
// anew on each call. The UDP slots can be empty, for want of a high port or IPv6 or after
// shutdown().
BridgeStats Bridge::stats() const {
    BridgeStats s = stats_;
    s.tcp_connections = connections_.size();
    s.udp_legs = 0;
    for (const auto& fam : families_) {
        for (const auto& port : {fam.udp, fam.high_udp}) {
            if (port) {
                s.udp_legs += count_joined(*port);
            }
        }
    }
    for (const auto& port : moved_ports_) {
        s.udp_legs += count_joined(*port);
    }
    return s;
}

void Bridge::note_error(std::string text) {
    // The log line has to be made first, because the text is moved away below. Only the latest
    // error is kept.
    relay_.log("bridge #" + std::to_string(config_.id) + ": " + text);
    stats_.last_error = std::move(text);
}

void Bridge::forget(TcpConnection* connection) {
    // This may release the last owner, so a connection that calls it on itself must hold another
    // reference until the call returns.
    connections_.erase(connection);
}

// A message without a readable ID compares unequal to both constants and raises only the total.
void Bridge::count_dropped_out(wire::Bytes message) noexcept {
    ++stats_.dropped_out;
    const auto id = wire::message_id(message);
    stats_.dropped_out_data += id == wire::kDataPacket ? 1 : 0;
    stats_.dropped_out_confirmations += id == wire::kConfirmation ? 1 : 0;
}

// A dropped message is counted in dropped_in and not in messages_in. Data packets face two draws:
// with both chances at 0.5, about a quarter of them get through, against half of the other
// messages.
std::optional<std::uint32_t> Bridge::take_incoming(wire::Bytes message, const char* transport) {
    const auto id = wire::message_id(message);
    if (relay_.chance(config_.faults.drop_incoming) ||
        (id == wire::kDataPacket && config_.faults.drop_incoming_data > 0 &&
         relay_.chance(config_.faults.drop_incoming_data))) {
        ++stats_.dropped_in;
        stats_.dropped_in_data += id == wire::kDataPacket ? 1 : 0;
        return std::nullopt;
    }
    if (id == wire::kTcpFin && config_.faults.drop_client_fin) {
        ++stats_.dropped_in;
        return std::nullopt;
    }
    ++stats_.messages_in;
    stats_.confirmations_in += id == wire::kConfirmation ? 1 : 0;
    // The message has already been counted as received; the empty ID returned below makes the
    // caller stop.
    if (!id) {
        ++stats_.malformed;
        note_error(std::string(transport) + " message without a message ID");
    }
    return id;
}

void Bridge::on_datagram(UdpPort& port, const udp::endpoint& peer, wire::Bytes datagram, std::size_t length) {
    stats_.udp_fragmented_in += length > wire::kMaxUnfragmentedDatagram ? 1 : 0;
    stats_.udp_cut_in += length > datagram.size() ? 1 : 0;
    // The size announced in the message decides, not the datagram's. With 100 bytes read, an
    // announced 120 is malformed, while an announced 80 is handled and the last 20 bytes are
    // ignored.
    const auto size = wire::announced_size(datagram);
    if (!size || *size > datagram.size()) {
        ++stats_.malformed;
        note_error("UDP datagram without a whole message");
        return;
    }
    const auto message = datagram.first(*size);
    // Spares the IDs below the keep-alive request, which keeps set-up going on a lossy path. An
    // absent ID compares as less, so such a message goes on to be counted as malformed. A message
    // lost here returns before take_incoming and is counted once.
    if (const auto f = config_.faults.drop_udp_session;
        f > 0 && wire::message_id(message) >= wire::kKeepAliveRequest && relay_.chance(f)) {
        ++stats_.dropped_in;
        stats_.dropped_in_data += wire::message_id(message) == wire::kDataPacket ? 1 : 0;
        return;
    }
    const auto id = take_incoming(message, "UDP");
    if (!id) {
        return;
    }
    switch (*id) {
    case wire::kBridgePing: {
        ++stats_.udp_pings;
        const auto number = wire::find_field(message, wire::kPingNumber);
        std::vector<std::uint8_t> pong;
        wire::Writer w(pong);
        w.uint(wire::kMessageId, wire::kBridgePong);
        if (number) {
            w.uint(wire::kPingNumber, wire::to_uint(*number, 4));
        }
        w.finish();
        // Goes to the address and not through a leg, as a peer may ping without ever having asked
        // for a set-up.
        send_pong(port, peer, share(std::move(pong)));
        return;
    }
    case wire::kRoutingPacket: {
        ++stats_.routing_packets;
        // The peer that was told to come here; on loopback it keeps its
        // address and port.
        std::shared_ptr<UdpLeg> leg;
        // The first live leg is the fallback and a leg with the sender's address replaces it. With
        // legs from ports 5000 and 5001 waiting, a packet from 5001 picks the second and one from
        // 6000 picks the first.
        for (auto& weak : port.arriving) {
            auto candidate = weak.lock();
            if (candidate && !candidate->closed() && (!leg || candidate->peer() == peer)) {
                leg = candidate;
            }
        }
        if (!leg) {
            note_error("routing packet nobody was told to send");
            return;
        }
        // Takes the leg off the waiting list, so that a repeated routing packet cannot move it
        // again. Expired entries lock to null, which does not equal `leg`, and stay.
        std::erase_if(port.arriving, [&](const std::weak_ptr<UdpLeg>& w) { return w.lock() == leg; });
        leg->finish_move(port.shared_from_this(), peer);
        leg->last_received = Clock::now();
        return;
    }
    case wire::kSetupRequest: {
        // A request sent again from the same address finds the leg of the first one instead of
        // making a second.
        auto& slot = port.legs[peer];
        if (!slot) {
            slot = std::make_shared<UdpLeg>(*this, port.shared_from_this(), peer);
        }
        // A reference of its own keeps the leg alive through the handling, even if its map entry
        // goes meanwhile.
        auto leg = slot;
        leg->last_received = Clock::now();
        handle_setup(*leg, message);
        return;
    }
    default: {
        const auto it = port.legs.find(peer);
        if (it == port.legs.end() || !it->second->session()) {
            note_error("UDP message " + std::to_string(*id) + " from a peer without a session");
            return;
        }
        auto leg = it->second;
        leg->last_received = Clock::now();
        leg->session()->on_message(*leg, *id, message);
        return;
    }
    }
}

void Bridge::on_message(Leg& leg, wire::Bytes message) {
    const auto id = take_incoming(message, "TCP");
    if (!id) {
        return;
    }
    if (*id == wire::kBridgePing) {
        ++stats_.tcp_pings;
        if (config_.faults.answer_pings) {
            // One buffer serves every connection because this pong carries nothing from the ping,
            // unlike the UDP one with its number.
            static const auto pong = std::make_shared<const std::vector<std::uint8_t>>(
                kTcpPong.begin(), kTcpPong.end());
            leg.send(pong);
        }
        return;
    }
    if (*id == wire::kSetupRequest) {
        handle_setup(leg, message);
        return;
    }
    // Until a set-up is accepted the leg has no session, and any other message ends here.
    if (auto session = leg.session()) {
        session->on_message(leg, *id, message);
    }
}

// Pongs over UDP have no leg, so the silent, drop and delay knobs are applied here by hand;
// duplicate and reorder do not touch them.
void Bridge::send_pong(UdpPort& port, const udp::endpoint& peer, const MessagePtr& pong) {
    const auto& f = config_.faults;
    if (f.silent || !f.answer_pings) {
        return;
    }
    if (relay_.chance(f.drop_outgoing)) {
        count_dropped_out(*pong);
        return;
    }
    ++stats_.messages_out;
    if (f.delay.count() <= 0) {
        port.send_to(peer, pong);
        return;
    }
    // The handler holds the timer, which would otherwise be destroyed and cancelled on return. The
    // port is held weakly, so a waiting pong does not keep it alive after it was dropped.
    auto timer = std::make_shared<boost::asio::steady_timer>(relay_.io(), f.delay);
    timer->async_wait([timer, weak = port.weak_from_this(), peer, pong](const boost::system::error_code& ec) {
        if (auto port = weak.lock(); port && !ec) {
            port->send_to(peer, pong);
        }
    });
}

void Bridge::respond(Leg& leg, const Gid& gid, std::uint32_t status) {
    leg.send(share(connection_response(gid, status)));
}

// Runs the checks in order and stops at the first that fails, so a request raises setup_requests
// and exactly one outcome counter. The configured status is looked at only after the request
// itself passed; a bad request is thus answered even by a bridge set never to answer.
void Bridge::handle_setup(Leg& leg, wire::Bytes message) {
    ++stats_.setup_requests;
    const auto& cfg = relay_.config();
    auto parsed = parse_setup_request(message, cfg.identity_iv);
    auto refuse = [&](const Gid& gid, std::uint32_t status, std::string why) {
        note_error(std::move(why));
        respond(leg, gid, status);
    };
    if (!parsed.request) {
        // The answer names the GID if a field of the right size can still be found in the broken
        // request, and zeros otherwise.
        Gid gid{};
        if (const auto field = wire::find_field(message, wire::kSessionGid); field && field->size() == gid.size()) {
            std::copy(field->begin(), field->end(), gid.begin());
        }
        if (parsed.identity_refused) {
            ++stats_.identity_refused;
            refuse(gid, kStatusInvalidToken, "identity refused: " + parsed.error);
        } else {
            ++stats_.malformed;
            refuse(gid, kStatusIncompatibleBridge, "malformed set-up request: " + parsed.error);
        }
        return;
    }
    const SetupRequest& request = *parsed.request;
    // The flags must include the kind of socket the request came over: one that arrives by TCP and
    // announces UDP sockets only is refused.
    const std::uint8_t kind_flag = leg.tcp() ? kFlagTcpSockets : kFlagUdpSockets;
    if ((request.flags & kind_flag) == 0) {
        ++stats_.malformed;
        refuse(request.gid, kStatusIncompatibleBridge,
               "connection flags do not announce this socket's kind");
        return;
    }
    if (request.bridge_pair) {
        const auto [first, second] = *request.bridge_pair;
        // On bridge 3 the pair 3/5 passes if the relay has a bridge 5, whereas 5/3 and 3/3 are
        // refused.
        if (first != config_.id || second == first || !relay_.has_bridge(second)) {
            ++stats_.malformed;
            refuse(request.gid, kStatusIncompatibleBridge,
                   "bridge pair " + std::to_string(first) + "/" + std::to_string(second) +
                       " does not start here or names an unknown bridge");
            return;
        }
    }
    if (!cfg.expected_email.empty() && request.identity.email != cfg.expected_email) {
        ++stats_.identity_refused;
        refuse(request.gid, kStatusInvalidToken, "identity refused: another user");
        return;
    }
    if (!cfg.allow_destination(request.destination)) {
        ++stats_.destination_refused;
        refuse(request.gid, kStatusDestinationOffline,
               "destination " + request.destination.to_string() + " is not allowed");
        return;
    }
    const auto status = config_.faults.status;
    if (!status) {
        ++stats_.unanswered;
        return;
    }
    if (*status != kStatusAccepted) {
        ++stats_.refused;
        respond(leg, request.gid, *status);
        return;
    }
    std::string error;
    auto session = relay_.find_or_create_session(request, error);
    if (!session) {
        ++stats_.malformed;
        refuse(request.gid, kStatusIncompatibleBridge, std::move(error));
        return;
    }
    ++stats_.accepted;
    // The answer is handed to the leg before the session gets it, so the session cannot send
    // anything on this leg ahead of the acceptance.
    respond(leg, request.gid, kStatusAccepted);
    session->add_leg(leg.shared_from_this());
}

// Nothing here brings a family back. The slots stay filled with closed sockets until shutdown(),
// and the other family is left running.
void Bridge::kill(int f) {
    for (const int which : {4, 6}) {
        if (f != 0 && f != which) {
            continue;
        }
        auto& fam = family(which);
        fam.alive = false;
        boost::system::error_code ec;
        if (fam.acceptor) {
            fam.acceptor->close(ec);
        }
        for (auto& port : {fam.udp, fam.high_udp}) {
            if (port) {
                port->close();
            }
        }
        for (auto& port : moved_ports_) {
            if (port->family() == which) {
                port->close();
            }
        }
        // Collected first, because a close that leads to forget() erases from connections_ and
        // would break a loop running over it. The copies also keep each connection alive through
        // its close.
        std::vector<std::shared_ptr<TcpConnection>> doomed;
        for (auto& [raw, connection] : connections_) {
            if (connection->family() == which) {
                doomed.push_back(connection);
            }
        }
        for (auto& connection : doomed) {
            connection->close();
        }
    }
    stats_.ipv4_alive = family(4).alive;
    stats_.ipv6_alive = family(6).alive;
}

// The ports themselves stay open, so clients can connect and set up again at once. Legs are
// collected before the first close, as closing may change the maps they come from.
void Bridge::close_connections() {
    std::vector<std::shared_ptr<Leg>> doomed;
    for (auto& [raw, connection] : connections_) {
        doomed.push_back(connection);
    }
    auto collect = [&](const std::shared_ptr<UdpPort>& port) {
        if (port) {
            for (auto& [peer, leg] : port->legs) {
                doomed.push_back(leg);
            }
        }
    };
    for (auto& fam : families_) {
        collect(fam.udp);
        collect(fam.high_udp);
    }
    for (auto& port : moved_ports_) {
        collect(port);
    }
    for (auto& leg : doomed) {
        leg->close();
    }
}

std::size_t Bridge::change_udp_ports() {
    // The list is complete before any port is opened, since each move appends to moved_ports_,
    // which is walked here too. Legs still waiting for an earlier move are left out.
    std::vector<std::shared_ptr<UdpLeg>> legs;
    auto collect = [&](const std::shared_ptr<UdpPort>& port) {
        if (port && !port->closed()) {
            for (auto& [peer, leg] : port->legs) {
                if (leg->session() && !leg->moving()) {
                    legs.push_back(leg);
                }
            }
        }
    };
    for (auto& fam : families_) {
        collect(fam.udp);
        collect(fam.high_udp);
    }
    for (auto& port : moved_ports_) {
        collect(port);
    }
    std::size_t moved = 0;
    // Each leg gets a port to itself: three legs sharing one port end up on three new ones. If a
    // port cannot be opened, that leg stays where it is and the others still move.
    for (auto& leg : legs) {
        const auto old = leg->port();
        if (!old) {
            continue;
        }
        const boost::asio::ip::address address =
            old->family() == 4 ? boost::asio::ip::address(config_.ipv4)
                               : boost::asio::ip::address(boost::asio::ip::address_v6::loopback());
        std::shared_ptr<UdpPort> next;
        try {
            next = open_udp(address, 0);
        } catch (const boost::system::system_error& e) {
            note_error(std::string("cannot open a new UDP port: ") + e.what());
            continue;
        }
        next->start();
        moved_ports_.push_back(next);
        // The notice goes out on the old port, past the fault knobs so a
        // delay cannot park it behind the move; then the leg waits.
        ++stats_.messages_out;
        // The routing packet that answers this notice is handled on this same thread, so not
        // before begin_move() below has run.
        old->send_to(leg->peer(), share(server_port_changed(leg->session()->gid(), next->port())));
        leg->begin_move(next);
        ++moved;
    }
    return moved;
}

// The maps are walked in place, so a leg's release_held() must not add or remove entries.
void Bridge::release_held() {
    for (auto& [raw, connection] : connections_) {
        connection->release_held();
    }
    auto release = [](const std::shared_ptr<UdpPort>& port) {
        if (port) {
            for (auto& [peer, leg] : port->legs) {
                leg->release_held();
            }
        }
    };
    for (auto& fam : families_) {
        release(fam.udp);
        release(fam.high_udp);
    }
    for (auto& port : moved_ports_) {
        release(port);
    }
}

// Closing comes before letting go: kill() clears `alive` and closes the acceptors, and the
// cancelled accept handlers then return without touching the bridge.
void Bridge::shutdown() {
    kill(0);
    for (auto& fam : families_) {
        fam.acceptor.reset();
        fam.udp.reset();
        fam.high_udp.reset();
    }
    moved_ports_.clear();
}

}  // namespace relay_standin
