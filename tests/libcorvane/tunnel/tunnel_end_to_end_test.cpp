// Whole flows through the connection exports, the library's bridge pools,
// the relay stand-in and the echo servers, all on loopback: bulk TCP and
// many UDP datagrams over 1, 2 and 4 bridge sockets, FIN and RST both ways,
// failover, loss and refusals.

#include "tests/libcorvane/tunnel/tunnel_fixture.h"

#include <sys/ioctl.h>

#include <limits>

namespace libcorvane::test {
namespace {

using namespace std::chrono_literals;

struct Sockets {
    std::uint8_t tcp_routes, udp_routes;
};

class FlowTest : public TunnelEndToEndTest, public ::testing::WithParamInterface<Sockets> {};

TEST_P(FlowTest, TenMegabytesOfTcpComeBackWholeAndInOrder) {
    const auto d = connect(BridgePool::kProtocolTcp, GetParam().tcp_routes, GetParam().udp_routes);
    tcp_echo(d, random_bytes(10 * 1024 * 1024));
    // The application's FIN reaches the echo server, whose FIN closes the pool.
    ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);
    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }));
    EXPECT_EQ(host.connections[d].fins, 1);
    EXPECT_EQ(host.connections[d].close_initiated, 1);
    EXPECT_TRUE(log.closed_with(d, "DS and app sent TCP FIN") || log.closed_with(d, "App and DS sent TCP FIN"));
}

TEST_P(FlowTest, TenThousandUdpDatagramsComeBackInOrder) {
    const auto d = connect(BridgePool::kProtocolUdp, GetParam().tcp_routes, GetParam().udp_routes);
    const auto back = udp_echo(d, 10000);
    ASSERT_EQ(back.size(), 10000u);
    EXPECT_TRUE(std::is_sorted(back.begin(), back.end()));
    EXPECT_EQ(back.back(), 9999u);
    ASSERT_EQ(corvane_close_connection(nullptr, d, nullptr), kSuccess);
    EXPECT_EQ(host.connections[d].close_initiated, 1);
    EXPECT_EQ(host.connections[d].closed, 1);
}

INSTANTIATE_TEST_SUITE_P(BridgeSockets, FlowTest,
                         ::testing::Values(Sockets{1, 0}, Sockets{0, 1}, Sockets{1, 1}, Sockets{2, 2}, Sockets{0, 4}),
                         [](const auto& info) {
                             return std::to_string(info.param.tcp_routes) + "tcp_" +
                                    std::to_string(info.param.udp_routes) + "udp";
                         });

TEST_F(TunnelEndToEndTest, ResetsPassBothWays) {
    const auto from_app = connect(BridgePool::kProtocolTcp, 1, 1, "ping");
    ASSERT_TRUE(pump([&] { return host.connections[from_app].received == "ping"; }));
    ASSERT_EQ(corvane_send_tcp_rst(nullptr, from_app), kSuccess);
    ASSERT_TRUE(pump([&] { return echo.stats().tcp_resets == 1; }));
    EXPECT_TRUE(log.closed_with(from_app, "Sent TCP RST to DS"));

    const auto from_server = connect(BridgePool::kProtocolTcp, 1, 1, "ping");
    ASSERT_TRUE(pump([&] { return host.connections[from_server].received == "ping"; }));
    echo.reset_tcp_connections();
    ASSERT_TRUE(pump([&] { return host.connections[from_server].closed == 1; }));
    EXPECT_EQ(host.connections[from_server].rsts, 1);
    EXPECT_TRUE(log.closed_with(from_server, "DS sent TCP RST"));
}

TEST_F(TunnelEndToEndTest, KillingABridgeMidFlowLosesNoByte) {
    network->spare_candidates = {3, 4};
    const auto d = connect(BridgePool::kProtocolTcp, 1, 1);
    const std::string data = random_bytes(4 * 1024 * 1024);
    bool killed = false;
    host.on_payload = [&](BridgePoolDescriptor, const char*, std::size_t) {
        if (!killed && host.connections[d].received.size() > data.size() / 3) {
            killed = true;
            relay->kill_bridge(1);
        }
    };
    tcp_echo(d, data);
    host.on_payload = nullptr;
    EXPECT_TRUE(killed);
    // The broken socket was replaced by one to a spare bridge.
    EXPECT_TRUE(pump([&] { return relay->snapshot().bridge(3)->accepted == 1; }));
}

TEST_F(TunnelEndToEndTest, AUdpSocketFollowsItsBridgeToANewPort) {
    const auto d = connect(BridgePool::kProtocolUdp, 0, 1, "before");
    ASSERT_TRUE(pump([&] { return host.connections[d].received == "before"; }));
    ASSERT_EQ(relay->change_udp_ports(1), 1u);
    ASSERT_TRUE(pump([&] { return relay->snapshot().bridge(1)->routing_packets == 1; }));
    ASSERT_EQ(corvane_send_payload(nullptr, d, "after", 5), kSuccess);
    ASSERT_TRUE(pump([&] { return host.connections[d].received == "beforeafter"; }));
    const auto sessions = relay->snapshot().sessions;
    ASSERT_EQ(sessions.size(), 1u);
    ASSERT_EQ(sessions[0].legs.size(), 1u);
    EXPECT_NE(sessions[0].legs[0].local_port, relay->bridge(1).udp_port);
}

// The frame of a TCP path to a bridge: it accepts the pool's connections on
// a port of its own and connects each on to the bridge. A link passes what
// the bridge sends on to the pool at once; what the pool sends is the link's
// own (`read_up`), and so is what ends it (`end`, a close unless the link
// says otherwise).
template <class Derived>
struct PathLink : std::enable_shared_from_this<Derived> {
    PathLink(boost::asio::io_context& io, boost::asio::ip::tcp::socket c)
        : client(std::move(c)), bridge(io), timer(io) {}
    void start(const boost::asio::ip::tcp::endpoint& to) {
        bridge.async_connect(to, [self = this->shared_from_this()](const boost::system::error_code& e) {
            if (e) {
                self->end();
                return;
            }
            self->read_up();
            self->read_down();
        });
    }
    void read_down() {
        bridge.async_read_some(boost::asio::buffer(down),
                               [self = this->shared_from_this()](const boost::system::error_code& e, std::size_t n) {
                                   if (e) {
                                       self->end();
                                       return;
                                   }
                                   boost::asio::async_write(self->client, boost::asio::buffer(self->down.data(), n),
                                                            [self](const boost::system::error_code& e2, std::size_t) {
                                                                if (!e2) {
                                                                    self->read_down();
                                                                }
                                                            });
                               });
    }
    void end() { close(); }
    void close() {
        boost::system::error_code ignored;
        client.close(ignored);
        bridge.close(ignored);
        timer.cancel();
    }
    boost::asio::ip::tcp::socket client, bridge;
    boost::asio::steady_timer timer;
    std::array<std::uint8_t, 65536> up{}, down{};
};

template <class Link>
class TcpPath {
public:
    using MakeLink = std::function<std::shared_ptr<Link>(boost::asio::ip::tcp::socket)>;
    // `receive_buffer`, where not 0, is the window of the path's side
    // towards the pool.
    TcpPath(boost::asio::io_context& io, std::uint16_t bridge_port, MakeLink make, int receive_buffer = 0)
        : acceptor_(io), bridge_({boost::asio::ip::address_v4::loopback(), bridge_port}), make_(std::move(make)) {
        const boost::asio::ip::tcp::endpoint local(boost::asio::ip::address_v4::loopback(), 0);
        acceptor_.open(local.protocol());
        if (receive_buffer > 0) {
            acceptor_.set_option(boost::asio::socket_base::receive_buffer_size(receive_buffer));
        }
        acceptor_.bind(local);
        acceptor_.listen();
        port_ = acceptor_.local_endpoint().port();
        accept();
    }
    ~TcpPath() {
        stop_accepting();
        for_each_link([](Link& link) { link.close(); });
    }
    TcpPath(const TcpPath&) = delete;
    TcpPath& operator=(const TcpPath&) = delete;
    std::uint16_t port() const { return port_; }

protected:
    void stop_accepting() {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
    }
    template <class F>
    void for_each_link(F&& f) {
        for (const auto& weak : links_) {
            if (const auto link = weak.lock()) {
                f(*link);
            }
        }
    }

private:
    void accept() {
        acceptor_.async_accept([this](const boost::system::error_code& e, boost::asio::ip::tcp::socket s) {
            if (e) {
                return;
            }
            auto link = make_(std::move(s));
            links_.push_back(link);
            link->start(bridge_);
            accept();
        });
    }

    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::ip::tcp::endpoint bridge_;
    MakeLink make_;
    std::uint16_t port_ = 0;
    std::vector<std::weak_ptr<Link>> links_;
};

struct SlowUpstreamLink : PathLink<SlowUpstreamLink> {
    using Clock = std::chrono::steady_clock;
    SlowUpstreamLink(boost::asio::io_context& io, boost::asio::ip::tcp::socket c, std::chrono::milliseconds d)
        : PathLink(io, std::move(c)), delay(d) {}
    void read_up() {
        client.async_read_some(
            boost::asio::buffer(up), [self = shared_from_this()](const boost::system::error_code& e, std::size_t n) {
                if (e) {
                    self->end();
                    return;
                }
                if (self->was_cut) {
                    self->read_up();  // what still comes goes nowhere
                    return;
                }
                self->held.emplace_back(Clock::now() + self->delay,
                                        std::vector<std::uint8_t>(self->up.begin(), self->up.begin() + n));
                self->pass_due();
                self->read_up();
            });
    }
    void pass_due() {
        if (waiting || writing || held.empty()) {
            return;
        }
        waiting = true;
        timer.expires_at(held.front().first);
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& e) {
            self->waiting = false;
            if (e) {
                return;
            }
            auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(self->held.front().second));
            self->held.pop_front();
            self->writing = true;
            boost::asio::async_write(self->bridge, boost::asio::buffer(*bytes),
                                     [self, bytes](const boost::system::error_code& e2, std::size_t) {
                                         self->writing = false;
                                         if (!e2) {
                                             self->pass_due();
                                         }
                                     });
        });
    }
    // A side's end or error: a cut path keeps the pool's side open, so
    // that it reads only the end of its stream.
    void end() {
        if (!was_cut) {
            close();
        }
    }
    // The pool's side reads a clean end of stream (a close could answer
    // bytes it has not read with a reset instead); the bridge's ends.
    void cut() {
        was_cut = true;
        boost::system::error_code ignored;
        client.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
        bridge.close(ignored);
        timer.cancel();
        held.clear();
    }
    std::chrono::milliseconds delay;
    std::deque<std::pair<Clock::time_point, std::vector<std::uint8_t>>> held;
    bool waiting = false, writing = false, was_cut = false;
};

// A TCP path to a bridge on which what the pool sends arrives `delay` late,
// as a segment the path lost does when it is sent again after the
// retransmission timeout; what the bridge sends comes at once. The path can
// be cut: each side of every connection then reads the end of its stream,
// and new connections are refused, as when the relay's TCP is lost.
class SlowUpstreamTcpPath : public TcpPath<SlowUpstreamLink> {
public:
    SlowUpstreamTcpPath(boost::asio::io_context& io, std::uint16_t bridge_port, std::chrono::milliseconds delay)
        : TcpPath(io, bridge_port, [&io, delay](boost::asio::ip::tcp::socket s) {
              return std::make_shared<SlowUpstreamLink>(io, std::move(s), delay);
          }) {}
    void cut() {
        stop_accepting();
        for_each_link([](SlowUpstreamLink& link) { link.cut(); });
    }
};

// While a TCP socket that its bridge accepted works, the app's FIN goes at
// once, to every socket. Over the UDP socket it can overtake the packets
// before it that are still on their way on the TCP stream: a packet whose
// copy over UDP was lost, and whose TCP segment comes again only after the
// retransmission timeout, arrives after the FIN. The relay has no gap to
// wait for, so it ends the destination's stream without those bytes, and
// the destination takes it for the whole stream.
TEST_F(TunnelEndToEndTest, TheAppsFinOverUdpDoesNotOvertakeItsDataOnTheTcpStream) {
    SlowUpstreamTcpPath path(io, relay->bridge(1).tcp_port, 500ms);
    network->bridges[1]->tcp_port = Port{path.port()};
    relay_standin::FaultKnobs losing_data;
    losing_data.drop_incoming_data = 1.0;
    relay->set_faults(2, losing_data);
    const auto d = connect(BridgePool::kProtocolTcp, 1, 1);
    ASSERT_TRUE(pump([&] { return every_socket_accepted(d); }));

    const std::string last_words = "last words";
    ASSERT_EQ(corvane_send_payload(nullptr, d, last_words.data(), last_words.size()), kSuccess);
    ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);
    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }, 10s));
    EXPECT_EQ(echo.stats().tcp_bytes, last_words.size());
    EXPECT_EQ(host.connections[d].received, last_words);
    EXPECT_EQ(host.connections[d].fins, 1);
}

// A destination of the test's own: it keeps what it reads and how its
// peer's stream ended, and once asked sends 512 bytes every 50 ms until it
// is told to finish (its own FIN). What it sent is known, byte for byte.
class StreamingServer {
public:
    explicit StreamingServer(boost::asio::io_context& io) : state_(std::make_shared<State>(io)) {
        state_->acceptor.async_accept(state_->socket, [state = state_](const boost::system::error_code& e) {
            if (!e) {
                state->accepted = true;
                read(state);
            }
        });
    }
    ~StreamingServer() {
        boost::system::error_code ignored;
        state_->streaming = false;
        state_->timer.cancel();
        state_->acceptor.close(ignored);
        state_->socket.close(ignored);
    }
    std::uint16_t port() const { return state_->acceptor.local_endpoint().port(); }
    bool accepted() const { return state_->accepted; }
    const std::string& read_bytes() const { return state_->read; }
    bool peer_ended() const { return state_->peer_ended; }
    bool peer_reset() const { return state_->peer_reset; }
    const std::string& sent() const { return state_->sent; }

    void stream() {
        state_->streaming = true;
        send_later(state_);
    }
    void finish() {
        state_->streaming = false;
        state_->timer.cancel();
        boost::system::error_code ignored;
        state_->socket.shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
    }

private:
    struct State {
        explicit State(boost::asio::io_context& io)
            : acceptor(io, {boost::asio::ip::address_v4::loopback(), 0}), socket(io), timer(io) {}
        boost::asio::ip::tcp::acceptor acceptor;
        boost::asio::ip::tcp::socket socket;
        boost::asio::steady_timer timer;
        std::array<char, 4096> buffer{};
        std::string read, sent;
        bool accepted = false, peer_ended = false, peer_reset = false, streaming = false;
    };
    static void read(const std::shared_ptr<State>& state) {
        state->socket.async_read_some(boost::asio::buffer(state->buffer),
                                      [state](const boost::system::error_code& e, std::size_t n) {
                                          if (e) {
                                              state->peer_ended = e == boost::asio::error::eof;
                                              state->peer_reset = e == boost::asio::error::connection_reset;
                                              return;
                                          }
                                          state->read.append(state->buffer.data(), n);
                                          read(state);
                                      });
    }
    static void send_later(const std::shared_ptr<State>& state) {
        state->timer.expires_after(50ms);
        state->timer.async_wait([state](const boost::system::error_code& e) {
            if (e || !state->streaming) {
                return;
            }
            const std::string chunk(512, static_cast<char>('a' + state->sent.size() / 512 % 26));
            boost::system::error_code error;
            boost::asio::write(state->socket, boost::asio::buffer(chunk), error);
            if (error) {
                return;
            }
            state->sent += chunk;
            send_later(state);
        });
    }
    std::shared_ptr<State> state_;
};

// A TCP connection over two TCP routes. Socket 1 breaks; the app's last
// bytes go on socket 0, whose path is slow, as a TCP path is while it waits
// to resend a lost segment; the tick replaces socket 1, and the app's FIN
// comes while the replacement still connects. The replacement's stream
// carries the packets it owes before that FIN: else the relay, which has no
// gap to wait for, would end the destination's stream at the FIN, and the
// bytes coming after it on socket 0 would never get there.
TEST_F(TunnelEndToEndTest, TheAppsFinAfterReplacementFollowsThePacketsTheNewSocketOwes) {
    SlowUpstreamTcpPath slow(io, relay->bridge(1).tcp_port, 500ms);
    SlowUpstreamTcpPath breaking(io, relay->bridge(2).tcp_port, 0ms);
    network->bridges[1]->tcp_port = Port{slow.port()};
    network->bridges[2]->tcp_port = Port{breaking.port()};
    network->spare_candidates = {3};
    const auto d = connect(BridgePool::kProtocolTcp, 2, 0);
    const auto pool = bridge_pool_registry()->find(d);
    ASSERT_TRUE(pool);
    ASSERT_TRUE(pump([&] { return every_socket_accepted(d); }));

    breaking.cut();
    // No tick meanwhile: the replacement is made below, just before the FIN.
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[1]->broken(); }));
    const std::string last_words = "last words";
    ASSERT_EQ(corvane_send_payload(nullptr, d, last_words.data(), last_words.size()), kSuccess);
    bridge_pool_registry()->tick(RealClock::now());
    ASSERT_TRUE(pool->sockets()[1] && !pool->sockets()[1]->has(BridgePoolSocket::kReady))
        << "the replacement is not connecting";
    ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);

    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }, 10s));
    EXPECT_EQ(echo.stats().tcp_bytes, last_words.size()) << "the destination's stream ended short";
    EXPECT_EQ(host.connections[d].received, last_words);
    EXPECT_EQ(host.connections[d].fins, 1);
    EXPECT_EQ(host.connections[d].rsts, 0);
    EXPECT_EQ(relay->snapshot().bridge(3)->accepted, 1u) << "the replacement went elsewhere";
}

// The end of a TCP connection while its destination still sends.
class EndOfStreamTest : public TunnelEndToEndTest {
protected:
    void TearDown() override {
        set_fin_answer_timeout(default_fin_answer_timeout());
        TunnelEndToEndTest::TearDown();
    }
    void half_close_outlives_a_lost_relay_tcp(std::uint32_t bridge, std::uint8_t tcp_routes, std::uint8_t udp_routes);
    // The relay's record of a session.
    relay_standin::SessionInfo session_of(const SessionGid& gid) {
        for (const auto& session : relay->snapshot().sessions) {
            if (std::equal(session.request.gid.begin(), session.request.gid.end(), gid.begin(), gid.end())) {
                return session;
            }
        }
        return {};
    }
};

// A TCP connection carried by its UDP socket alone (its TCP bridge
// refuses) whose last packet before the app's FIN is lost: the FIN waits
// for it. While the destination keeps sending, no bridge asks for a
// keep-alive, and every packet that comes down would move the bound on the
// FIN's answer. The pool's own retransmission timer sends the packet again:
// the last bytes and the FIN reach the destination, and the connection goes
// on until the destination's FIN. A packet lost for good resets the
// connection once the FIN has waited as long as the bound allows.
TEST_F(EndOfStreamTest, AHeldFinBoundHoldsWhileTheDestinationSends) {
    set_fin_answer_timeout(3s);
    relay_standin::FaultKnobs refusing;
    refusing.status = 4;
    relay->set_faults(1, refusing);
    for (const bool lost_for_good : {false, true}) {
        SCOPED_TRACE(lost_for_good ? "the last packet lost for good" : "the last packet lost once");
        relay->set_faults(2, {});
        StreamingServer server(io);
        const auto d = connect(BridgePool::kProtocolTcp, 1, 1, "request", 0, server.port());
        const SessionGid gid = bridge_pool_registry()->find(d)->session_gid();
        ASSERT_TRUE(pump([&] { return server.read_bytes() == "request"; }));
        ASSERT_TRUE(pump([&] {
            const auto pool = bridge_pool_registry()->find(d);
            return pool && pool->unconfirmed_count() == 0;
        }));
        server.stream();
        ASSERT_TRUE(pump([&] { return host.connections[d].received.size() >= 2 * 512; }));

        relay_standin::FaultKnobs losing;
        losing.drop_incoming_data = 1.0;
        relay->set_faults(2, losing);
        const auto dropped = relay->snapshot().bridge(2)->dropped_in_data;
        const std::string last = "last bytes";
        ASSERT_EQ(corvane_send_payload(nullptr, d, last.data(), last.size()), kSuccess);
        ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);
        const auto fin_at = std::chrono::steady_clock::now();
        ASSERT_TRUE(pump([&] { return relay->snapshot().bridge(2)->dropped_in_data > dropped; }));
        if (lost_for_good) {
            ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }, 20s));
            EXPECT_GE(std::chrono::steady_clock::now() - fin_at, 3s) << "reset before the bound";
            EXPECT_TRUE(log.closed_with(d, "Sent TCP RST to DS"));
            EXPECT_TRUE(pump([&] { return session_of(gid).client_rst; })) << "the relay heard no reset";
            EXPECT_TRUE(pump([&] { return server.peer_reset(); })) << "the destination heard no reset";
            EXPECT_EQ(server.read_bytes(), "request");
            continue;
        }
        relay->set_faults(2, {});
        ASSERT_TRUE(pump([&] { return server.peer_ended() || server.peer_reset(); }, 20s));
        EXPECT_TRUE(server.peer_ended()) << "the destination's stream was reset";
        EXPECT_EQ(server.read_bytes(), "request" + last);
        EXPECT_EQ(host.connections[d].closed, 0);

        server.finish();
        ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }));
        EXPECT_TRUE(log.closed_with(d, "App and DS sent TCP FIN"));
        EXPECT_EQ(host.connections[d].fins, 1);
        EXPECT_TRUE(host.connections[d].received == server.sent()) << "the downstream differs";
    }
}

// A half-close: the app sent its request and its FIN, every packet was
// confirmed and the FIN went; the destination still sends. The relay's TCP
// behind `bridge` is then lost, and that TCP socket reads a bare end of its
// stream (a relay that ends the connection sends the destination's FIN or
// RST first). The other socket carries the rest of the destination's
// answer, and the destination's FIN ends the connection.
void EndOfStreamTest::half_close_outlives_a_lost_relay_tcp(std::uint32_t bridge, std::uint8_t tcp_routes,
                                                          std::uint8_t udp_routes) {
    SlowUpstreamTcpPath tcp_path(io, relay->bridge(bridge).tcp_port, 0ms);
    network->bridges[bridge]->tcp_port = Port{tcp_path.port()};
    StreamingServer server(io);
    const auto d = connect(BridgePool::kProtocolTcp, tcp_routes, udp_routes, "request", 0, server.port());
    ASSERT_TRUE(pump([&] { return server.read_bytes() == "request" && every_socket_accepted(d); }));
    ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);
    ASSERT_TRUE(pump([&] { return server.peer_ended(); })) << "the app's FIN did not go";
    server.stream();
    ASSERT_TRUE(pump([&] { return host.connections[d].received.size() >= 4 * 512; }));

    tcp_path.cut();
    const std::size_t at_cut = server.sent().size();
    ASSERT_TRUE(pump([&] {
        return host.connections[d].closed != 0 || host.connections[d].received.size() >= at_cut + 8 * 512;
    }));
    EXPECT_FALSE(log.closed_with(d, "Bridge closed connection with TCP FIN and app has sent TCP FIN"));
    ASSERT_EQ(host.connections[d].closed, 0) << "closed at the bridge's end of stream";

    server.finish();
    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }));
    EXPECT_TRUE(log.closed_with(d, "App and DS sent TCP FIN"));
    EXPECT_EQ(host.connections[d].fins, 1);
    EXPECT_EQ(host.connections[d].rsts, 0);
    EXPECT_TRUE(host.connections[d].received == server.sent()) << "the downstream differs";
}

// Over a TCP and a UDP socket: the UDP socket carries the rest.
TEST_F(EndOfStreamTest, AHalfClosedConnectionOutlivesItsTcpBridgesEndOfStream) {
    half_close_outlives_a_lost_relay_tcp(1, 1, 1);
}

// Over two TCP sockets and no UDP socket: the app's FIN went at once, and
// the other TCP socket carries the rest; the lost one is only broken (its
// replacement is refused on the same path).
TEST_F(EndOfStreamTest, AHalfClosedConnectionOutlivesOneOfItsTwoTcpBridgesEndOfStream) {
    half_close_outlives_a_lost_relay_tcp(2, 2, 0);
}

// A TCP connection over one TCP route whose relay TCP is lost while the
// destination streams; every packet the app sent is confirmed. The app's
// FIN comes before the tick has replaced the broken socket, so no socket
// works at that moment. Once the replacement works, the FIN still reaches
// the destination (it waits for the request's end), and the connection ends
// on both FINs.
TEST_F(EndOfStreamTest, AnAppsFinWhileItsOnlySocketIsBrokenGoesOnceTheReplacementWorks) {
    SlowUpstreamTcpPath tcp_path(io, relay->bridge(1).tcp_port, 0ms);
    network->bridges[1]->tcp_port = Port{tcp_path.port()};
    network->spare_candidates = {3};
    StreamingServer server(io);
    const auto d = connect(BridgePool::kProtocolTcp, 1, 0, "request", 0, server.port());
    const auto pool = bridge_pool_registry()->find(d);
    ASSERT_TRUE(pool);
    ASSERT_TRUE(pump([&] { return server.read_bytes() == "request" && every_socket_accepted(d); }));
    ASSERT_TRUE(pump([&] { return pool->unconfirmed_count() == 0; }));
    server.stream();
    ASSERT_TRUE(pump([&] { return host.connections[d].received.size() >= 4 * 512; }));

    tcp_path.cut();
    // No tick meanwhile: the FIN comes while the broken socket is still there.
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);
    const std::size_t at_fin = host.connections[d].received.size();
    ASSERT_TRUE(pump([&] { return host.connections[d].received.size() >= at_fin + 8 * 512; }))
        << "the replacement carries nothing";
    EXPECT_TRUE(pump([&] { return server.peer_ended() || server.peer_reset(); }, 10s))
        << "the app's FIN never reached the destination, " << host.connections[d].received.size() - at_fin
        << " bytes came down meanwhile";
    EXPECT_FALSE(server.peer_reset());

    server.finish();
    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }));
    EXPECT_TRUE(log.closed_with(d, "App and DS sent TCP FIN"));
    EXPECT_EQ(host.connections[d].rsts, 0);
    EXPECT_TRUE(pump([&] { return server.peer_ended() || server.peer_reset(); }, 10s))
        << "the connection closed on both FINs, and the destination never heard the app's";
}

// Relays that give up a silent session after 3 s, as they do after 30.
class LostResetTest : public EndOfStreamTest {
protected:
    void tweak(relay_standin::RelayConfig& config) override { config.session_idle = 3000ms; }
};

// The app resets its connection (the game aborts, or is switched off) while
// the only socket of the connection is broken, its relay TCP lost. The
// destination hears a reset, never an end that passes for the whole
// request: the relay, hearing nothing more, would else end its stream once
// it gives the session up.
TEST_F(LostResetTest, AnAppsResetWhileItsOnlySocketIsBrokenReachesTheDestinationAsAReset) {
    SlowUpstreamTcpPath tcp_path(io, relay->bridge(1).tcp_port, 0ms);
    network->bridges[1]->tcp_port = Port{tcp_path.port()};
    network->spare_candidates = {3};
    StreamingServer server(io);
    const auto d = connect(BridgePool::kProtocolTcp, 1, 0, "request", 0, server.port());
    const auto pool = bridge_pool_registry()->find(d);
    ASSERT_TRUE(pool);
    ASSERT_TRUE(pump([&] { return server.read_bytes() == "request" && every_socket_accepted(d); }));
    ASSERT_TRUE(pump([&] { return pool->unconfirmed_count() == 0; }));

    tcp_path.cut();
    ASSERT_TRUE(run_until(io, [&] { return pool->sockets()[0]->broken(); }));
    ASSERT_EQ(corvane_send_tcp_rst(nullptr, d), kSuccess);
    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }));
    ASSERT_TRUE(pump([&] { return server.peer_ended() || server.peer_reset(); }, 15s))
        << "the destination heard nothing";
    EXPECT_TRUE(server.peer_reset()) << "the destination read a clean end of the request";
    EXPECT_FALSE(server.peer_ended());
}

struct ThrottledLink : PathLink<ThrottledLink> {
    ThrottledLink(boost::asio::io_context& io, boost::asio::ip::tcp::socket c, std::shared_ptr<std::size_t> r)
        : PathLink(io, std::move(c)), room(std::move(r)) {}
    // `room` bytes every 10 ms (none: the path takes nothing), or as much as
    // comes when it is kUnthrottled.
    static constexpr std::size_t kUnthrottled = 0;
    void read_up() {
        if (*room == kStalled) {
            wait_and_read();
            return;
        }
        const std::size_t n = *room == kUnthrottled ? up.size() : std::min(*room, up.size());
        client.async_read_some(boost::asio::buffer(up.data(), n),
                               [self = shared_from_this()](const boost::system::error_code& e, std::size_t n) {
                                   if (e) {
                                       self->close();
                                       return;
                                   }
                                   boost::asio::async_write(
                                       self->bridge, boost::asio::buffer(self->up.data(), n),
                                       [self](const boost::system::error_code& e2, std::size_t) {
                                           if (e2) {
                                               self->close();
                                           } else if (*self->room == kUnthrottled) {
                                               self->read_up();
                                           } else {
                                               self->wait_and_read();
                                           }
                                       });
                               });
    }
    void wait_and_read() {
        timer.expires_after(10ms);
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& e) {
            if (!e) {
                self->read_up();
            }
        });
    }
    static constexpr std::size_t kStalled = std::numeric_limits<std::size_t>::max();
    std::shared_ptr<std::size_t> room;
};

// A TCP path to a bridge that takes what the pool sends at a trickle while
// throttled, as a slow link does: what it has not taken stays in the pool's
// socket. What the bridge sends comes at once.
class ThrottledTcpPath : public TcpPath<ThrottledLink> {
public:
    // A small window towards the pool: its socket keeps what is not taken.
    ThrottledTcpPath(boost::asio::io_context& io, std::uint16_t bridge_port)
        : ThrottledTcpPath(io, bridge_port, std::make_shared<std::size_t>(kTrickle)) {}
    void set_throttled(bool on) { *room_ = on ? kTrickle : ThrottledLink::kUnthrottled; }
    // What the path takes every 10 ms; it takes nothing once stalled.
    void set_room(std::size_t bytes) { *room_ = bytes; }
    void stall() { *room_ = ThrottledLink::kStalled; }

private:
    static constexpr std::size_t kTrickle = 2048;
    ThrottledTcpPath(boost::asio::io_context& io, std::uint16_t bridge_port, const std::shared_ptr<std::size_t>& room)
        : TcpPath(
              io, bridge_port,
              [&io, room](boost::asio::ip::tcp::socket s) {
                  return std::make_shared<ThrottledLink>(io, std::move(s), room);
              },
              16384),
          room_(room) {}
    std::shared_ptr<std::size_t> room_;
};

// An echo over a TCP and a UDP socket whose TCP path is slow: the UDP
// socket gets the packets through, the TCP socket falls a megabyte behind
// and then owes no copy of what the UDP socket got through, nor carries the
// confirmations. Then the TCP path is fast again and the socket catches up.
// Every byte comes back in order, both FINs end the connection, and no
// reset.
TEST_F(TunnelEndToEndTest, ASocketThatLagsAndRecoversLosesNothing) {
    ThrottledTcpPath path(io, relay->bridge(1).tcp_port);
    network->bridges[1]->tcp_port = Port{path.port()};
    const auto d = connect(BridgePool::kProtocolTcp, 1, 1);
    const auto pool = bridge_pool_registry()->find(d);
    ASSERT_TRUE(pool);
    const std::string data = random_bytes(12 * 1024 * 1024);
    bool lagged = false, recovered = false;
    host.on_payload = [&](BridgePoolDescriptor, const char*, std::size_t) {
        const auto& tcp_socket = pool->sockets()[0];
        lagged = lagged || (tcp_socket && tcp_socket->kind() == BridgePoolSocket::kTcp && tcp_socket->lags());
        if (lagged && !recovered && host.connections[d].received.size() > data.size() / 2) {
            recovered = true;
            path.set_throttled(false);
        }
    };
    tcp_echo(d, data);
    host.on_payload = nullptr;
    ASSERT_TRUE(lagged) << "the TCP socket never fell behind";
    EXPECT_TRUE(recovered);
    ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);
    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }));
    EXPECT_EQ(host.connections[d].fins, 1);
    EXPECT_EQ(host.connections[d].rsts, 0);
    EXPECT_EQ(echo.stats().tcp_bytes, data.size());
}

// The relay takes nothing of the pool's TCP stream for a while, as one
// whose destination reads slowly holds back what it reads, and the app's
// upload queues megabytes on the socket. The app resets (it was switched
// off, quit or killed): its reset goes ahead of what is queued, the stream
// stays open until the reset has left, and the destination reads a reset
// once the relay takes the stream again, never an end of stream that would
// pass the cut upload for the whole one.
TEST_F(EndOfStreamTest, AnAppsResetBehindAFullQueueReachesTheDestinationAsAReset) {
    ThrottledTcpPath path(io, relay->bridge(1).tcp_port);
    path.set_throttled(false);
    network->bridges[1]->tcp_port = Port{path.port()};
    StreamingServer server(io);
    const auto d = connect(BridgePool::kProtocolTcp, 1, 0, "request", 0, server.port());
    const auto pool = bridge_pool_registry()->find(d);
    ASSERT_TRUE(pool);
    ASSERT_TRUE(pump([&] { return server.read_bytes() == "request" && every_socket_accepted(d); }));
    const SessionGid gid = pool->session_gid();

    // The upload fills the pool's window, as a game's does before the pool
    // pauses it: the socket holds a megabyte the relay has not read.
    path.stall();
    const std::string upload = random_bytes(8 * 1024 * 1024);
    const auto writable = [&] {
        const auto& states = host.connections[d].buffer_states;
        return states.empty() || states.back();
    };
    std::size_t sent = 0;
    for (; sent < upload.size() && writable(); sent += 16 * 1024) {
        ASSERT_EQ(corvane_send_payload(nullptr, d, upload.data() + sent, 16 * 1024), kSuccess);
    }
    ASSERT_FALSE(writable()) << "the window never filled";
    ASSERT_GE(pool->unconfirmed_bytes(), BridgePool::kPauseBytes);
    // Most of it in the kernel's send queue, on its way to the relay.
    const auto in_kernel = [&] {
        int bytes = 0;
        auto& stream = std::get<boost::asio::ip::tcp::socket>(pool->sockets()[0]->underlying());
        return ::ioctl(stream.native_handle(), TIOCOUTQ, &bytes) == 0 ? std::size_t(bytes) : 0;
    };
    ASSERT_TRUE(pump([&] { return in_kernel() >= BridgePool::kPauseBytes / 2; }))
        << in_kernel() << " bytes in the kernel";
    // What still comes down lies unread in the closed pool's socket.
    server.stream();
    ASSERT_EQ(corvane_send_tcp_rst(nullptr, d), kSuccess);
    EXPECT_EQ(host.connections[d].closed, 1);
    // The relay reads again, at the pace of a destination that takes a few
    // megabytes a second: what the kernel holds takes a moment to cross.
    path.set_room(64 * 1024);
    const auto reset_at = std::chrono::steady_clock::now();
    ASSERT_TRUE(pump([&] { return server.peer_ended() || server.peer_reset(); }, 20s))
        << "the destination heard nothing; it read " << server.read_bytes().size() << " bytes";
    std::printf("the destination read its reset %lld ms after the app's, after %zu of %zu bytes\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - reset_at)
                                           .count()),
                server.read_bytes().size() - 7, sent);
    EXPECT_TRUE(server.peer_reset()) << "the destination read a clean end";
    EXPECT_TRUE(session_of(gid).client_rst) << "the relay heard no reset";
    // The message the stream was halfway through was finished first.
    EXPECT_EQ(relay->snapshot().bridge(1)->last_error, "");
}

// Each of two UDP sockets loses a tenth of everything in both directions,
// once the connection is set up.
class LossTest : public TunnelEndToEndTest {
protected:
    BridgePoolDescriptor lossy_connection(std::uint32_t protocol) {
        const auto d = connect(protocol, 0, 2);
        EXPECT_TRUE(pump([&] { return relay->snapshot().bridge(1)->accepted == 1 &&
                                      relay->snapshot().bridge(2)->accepted == 1; }));
        relay_standin::FaultKnobs lossy;
        lossy.drop_incoming = 0.1;
        lossy.drop_outgoing = 0.1;
        relay->set_faults(1, lossy);
        relay->set_faults(2, lossy);
        return d;
    }
};

TEST_F(LossTest, EveryTcpByteArrives) {
    const auto d = lossy_connection(BridgePool::kProtocolTcp);
    tcp_echo(d, random_bytes(512 * 1024), 120s);
    const auto snapshot = relay->snapshot();
    EXPECT_GT(snapshot.bridge(1)->dropped_out + snapshot.bridge(2)->dropped_out, 0u) << "the faults did not act";
}

TEST_F(LossTest, UdpLossFallsToTheProductOfBothPaths) {
    const auto d = lossy_connection(BridgePool::kProtocolUdp);
    const auto echo_before = echo.stats().udp_datagrams;
    const auto back = udp_echo(d, 10000, 64);
    const double up_loss = 1.0 - double(echo.stats().udp_datagrams - echo_before) / 10000;
    const double round_trip_loss = 1.0 - double(back.size()) / 10000;
    std::printf("UDP loss: %.2f %% upstream, %.2f %% round trip\n", up_loss * 100, round_trip_loss * 100);
    // Independent 10 % losses on two paths leave 1 % each way.
    EXPECT_LT(up_loss, 0.02) << up_loss;
    EXPECT_LT(round_trip_loss, 0.035) << round_trip_loss;
    EXPECT_GT(round_trip_loss, 0.0) << "the faults did not act";
}

// A TCP connection over one UDP socket whose relay loses 1 % of the data
// packets it sends: the relay never has more unconfirmed than the pool holds
// behind a lost packet, so it sends again about what it lost, not the
// packets the pool had to drop for want of room.
TEST_F(TunnelEndToEndTest, WindowFitsThePoolSoALossyEchoSendsLittleAgain) {
    const auto d = connect(BridgePool::kProtocolTcp, 0, 1);
    ASSERT_TRUE(pump([&] { return every_socket_accepted(d); }));
    relay_standin::FaultKnobs lossy;
    lossy.drop_outgoing_data = 0.01;
    relay->set_faults(1, lossy);
    tcp_echo(d, random_bytes(24 * 1024 * 1024), 120s);
    const auto snapshot = relay->snapshot();
    ASSERT_EQ(snapshot.sessions.size(), 1u);
    const auto& session = snapshot.sessions[0];
    std::printf("%llu data packets, %llu lost, %llu sent again\n",
                static_cast<unsigned long long>(session.downstream_packets),
                static_cast<unsigned long long>(snapshot.bridge(1)->dropped_out_data),
                static_cast<unsigned long long>(session.downstream_resent));
    EXPECT_GT(snapshot.bridge(1)->dropped_out_data, 0u) << "the faults did not act";
    EXPECT_LE(session.downstream_resent, session.downstream_packets / 20);
}

TEST_F(TunnelEndToEndTest, RefusalsReachTheHostWithTheirTexts) {
    relay_standin::FaultKnobs refusing;
    refusing.status = 7;
    relay->set_faults(1, refusing);
    refusing.status = 3;
    relay->set_faults(2, refusing);
    const auto d = connect(BridgePool::kProtocolUdp, 1, 1);
    ASSERT_TRUE(pump([&] { return host.connections[d].rejections.size() == 2; }));
    auto texts = host.connections[d].rejections;
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"Too many connections on FS for this user",
                                               "{AFF60678-2B74-2CEC-D9AF-5EF4194E7B53}"}));
}

// Failover driven by time: the pools' clock is the manual one.
class SilenceTest : public TunnelEndToEndTest {
protected:
    NowFunction clock() const override { return &ManualClock::now; }
    void tick() { bridge_pool_registry()->tick(ManualClock::now()); }
};

TEST_F(SilenceTest, ASilentSocketIsReplacedByASpareAndAllSilenceCloses) {
    network->spare_candidates = {3};
    const auto d = connect(BridgePool::kProtocolTcp, 0, 2, "hello");
    ASSERT_TRUE(pump([&] { return host.connections[d].received == "hello"; }));
    relay_standin::FaultKnobs silent;
    silent.silent = true;
    relay->set_faults(1, silent);

    ManualClock::advance(6s);
    ASSERT_EQ(corvane_send_payload(nullptr, d, "again", 5), kSuccess);  // bridge 2 answers, bridge 1 does not
    ASSERT_TRUE(pump([&] { return host.connections[d].received == "helloagain"; }));
    tick();
    ASSERT_TRUE(pump([&] { return relay->snapshot().bridge(3)->accepted == 1; }));
    ASSERT_EQ(corvane_send_payload(nullptr, d, "!", 1), kSuccess);
    ASSERT_TRUE(pump([&] { return host.connections[d].received == "helloagain!"; }));

    relay->set_all_faults(silent);
    ManualClock::advance(1s);
    tick();  // sends a keep-alive, which nobody answers
    ManualClock::advance(10s);
    tick();
    EXPECT_EQ(host.connections[d].closed, 1);
    EXPECT_TRUE(log.closed_with(d, "No alive bridges"));
}

// While a relay is down every datagram's send fails, the socket that
// replaces a broken one is not ready for the first ones, and every datagram
// is deleted unconfirmed five seconds on: each of these lines is written
// once, counted across the sockets that replace each other, and the count
// is written once the interval has passed or the connection closes.
TEST_F(SilenceTest, TheLinesOfADownRelayAreCountedNotEachWritten) {
    const auto d = connect(BridgePool::kProtocolUdp, 0, 1, "hello");
    ASSERT_TRUE(pump([&] { return host.connections[d].received == "hello"; }));
    const auto pool = bridge_pool_registry()->find(d);
    relay->kill_bridge(1);
    // A few milliseconds apart, so that the port-unreachable answer to one
    // datagram fails a later send.
    auto send_datagrams = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(corvane_send_payload(nullptr, d, "datagram", 8), kSuccess);
            io.restart();
            io.run_for(2ms);
        }
    };
    send_datagrams(20);
    ASSERT_TRUE(pool->sockets()[0]->broken());
    tick();  // the broken socket is replaced by one to the same bridge, ready only later
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(corvane_send_payload(nullptr, d, "early", 5), kSuccess);
    }
    send_datagrams(20);
    ManualClock::advance(6s);
    tick();  // replaced again; the datagrams so far are deleted unconfirmed
    send_datagrams(20);

    const std::string prefix = "[BridgePool #" + std::to_string(d) + "] ";
    const std::string send_failed = "] Cannot send packet: Connection refused";
    const std::string not_ready = "] Not connected yet, the packet will be sent later";
    EXPECT_EQ(log.matching(prefix + "[Socket ", send_failed).size(), 1u);
    EXPECT_EQ(log.matching(prefix + "[Socket ", not_ready).size(), 1u);
    EXPECT_EQ(log.matching(prefix + "Delete obsolete UDP data packet ").size(), 1u);
    EXPECT_EQ(log.matching(prefix + "Cannot send packet: ").size(), 0u);  // no count within the interval

    // Eleven seconds after the first lines their counts are due; the silent
    // tunnel then closes, and the count of the deletions is written too.
    ManualClock::advance(5s);
    tick();
    ASSERT_TRUE(pool->closing());
    // The count of "<start>N more since the last one logged".
    auto held = [&](const std::string& start) -> long {
        const auto lines = log.matching(prefix + start, " more since the last one logged");
        return lines.size() == 1 ? std::stol(lines[0].substr(prefix.size() + start.size())) : -1;
    };
    EXPECT_GE(held("Cannot send packet: "), 2);
    EXPECT_GE(held("Not connected yet, the packet will be sent later: "), 2);
    EXPECT_GE(held("Delete obsolete UDP data packet: "), 40);
    EXPECT_EQ(log.matching(prefix + "[Socket ", send_failed).size(), 1u);
    EXPECT_EQ(log.matching(prefix + "[Socket ", not_ready).size(), 1u);
    EXPECT_EQ(log.matching(prefix + "Delete obsolete UDP data packet ").size(), 1u);
}

TEST_F(SilenceTest, AnIpv6SocketToADeadSideIsRetriedOverIpv4) {
    relay->kill_bridge(1, 6);
    const auto d = connect(BridgePool::kProtocolTcp, 1, 0, {}, kRouteIpv6);
    ASSERT_EQ(host.sockets_created.back().ip_version, 6);
    ASSERT_TRUE(pump([&] { return bridge_pool_registry()->find(d)->sockets()[0]->broken(); }));
    tick();
    EXPECT_EQ(host.sockets_created.back().ip_version, 4);
    ASSERT_EQ(corvane_send_payload(nullptr, d, "v4", 2), kSuccess);
    ASSERT_TRUE(pump([&] { return host.connections[d].received == "v4"; }));
}

// The end of a TCP flow lost on the way. The pools run on the manual clock,
// which the test moves a second at a time while the relay answers the
// keep-alives in real time, so that only the FIN or its answer is missing.
class LostFinTest : public SilenceTest {
protected:
    void tweak(relay_standin::RelayConfig& config) override { config.finished_linger = 120s; }
    void TearDown() override {
        set_fin_answer_timeout(default_fin_answer_timeout());
        SilenceTest::TearDown();
    }

    // One second: the tick with its keep-alive, and the answer to it.
    void second(BridgePoolDescriptor d) {
        ManualClock::advance(1s);
        tick();
        if (const auto pool = bridge_pool_registry()->find(d); pool && !pool->closing()) {
            ASSERT_TRUE(pump([&] { return pool->last_received_at() == ManualClock::now(); }, 5s));
        }
    }
    // Whole seconds before the FIN, until one passes in which every socket's
    // keep-alive was answered and no data packet or confirmation came in.
    // Each socket carries its own copy of the first exchange, its
    // confirmations and any resend, some of them timed by the relay's real
    // clock; an answer on a socket comes after everything the relay sent
    // there before it. So all of them are in, stamped before the FIN, and none
    // can move the bound however late the machine runs them.
    void settle(BridgePoolDescriptor d) {
        for (int round = 0; round < 10; ++round) {
            const auto pool = bridge_pool_registry()->find(d);
            ASSERT_TRUE(pool && !pool->closing());
            const std::int64_t last_data = pool->last_data_at();
            const auto& list = pool->sockets();
            const auto sockets = static_cast<std::size_t>(
                std::count_if(list.begin(), list.end(), [](const auto& s) { return s != nullptr; }));
            const std::size_t answered = log.keep_alive_answers(d) + sockets;
            ManualClock::advance(1s);
            tick();
            ASSERT_TRUE(pump([&] { return log.keep_alive_answers(d) >= answered; }, 5s)) << "round " << round;
            if (pool->last_data_at() == last_data && pool->unconfirmed_count() == 0) {
                return;
            }
        }
        FAIL() << "the first exchange never settled";
    }
    // The relay's record of the pool's session.
    relay_standin::SessionInfo session_of(BridgePoolDescriptor d) {
        const auto pool = bridge_pool_registry()->find(d);
        for (const auto& session : relay->snapshot().sessions) {
            if (pool && std::equal(session.request.gid.begin(), session.request.gid.end(),
                                   pool->session_gid().begin(), pool->session_gid().end())) {
                return session;
            }
        }
        return {};
    }
    // The second in which the pool closed; 0 if it was still open after `limit`.
    int seconds_until_closed(BridgePoolDescriptor d, int limit) {
        for (int s = 1; s <= limit; ++s) {
            second(d);
            if (host.connections[d].closed != 0) {
                return s;
            }
        }
        return 0;
    }
};

struct LostEnd {
    const char* what;
    Sockets sockets;
    bool relay_standin::FaultKnobs::*lost;
    bool destination_resets;  // before the application's FIN
    int timeout_seconds;      // 0: the default
};

TEST_F(LostFinTest, ALostFinOrAnswerClosesTheFlowAfterTheBound) {
    const LostEnd cases[] = {
        {"upstream FIN, UDP sockets", {0, 2}, &relay_standin::FaultKnobs::drop_client_fin, false, 0},
        {"upstream FIN, TCP and UDP sockets", {1, 1}, &relay_standin::FaultKnobs::drop_client_fin, false, 12},
        {"downstream FIN, UDP sockets", {0, 2}, &relay_standin::FaultKnobs::drop_fin_to_client, false, 0},
        {"downstream RST, TCP and UDP sockets", {1, 1}, &relay_standin::FaultKnobs::drop_rst_to_client, true, 0},
    };
    for (const LostEnd& c : cases) {
        SCOPED_TRACE(c.what);
        set_fin_answer_timeout(c.timeout_seconds != 0 ? std::chrono::nanoseconds(std::chrono::seconds(c.timeout_seconds))
                                                      : default_fin_answer_timeout());
        const int bound = static_cast<int>(fin_answer_timeout() / 1s);
        const auto d = connect(BridgePool::kProtocolTcp, c.sockets.tcp_routes, c.sockets.udp_routes, "hello");
        ASSERT_TRUE(pump([&] { return host.connections[d].received == "hello"; }));
        settle(d);
        ASSERT_FALSE(HasFatalFailure());
        relay_standin::FaultKnobs losing;
        losing.*c.lost = true;
        relay->set_all_faults(losing);
        const auto before = relay->snapshot();
        if (c.destination_resets) {
            echo.reset_tcp_connections();
            ASSERT_TRUE(pump([&] { return session_of(d).destination_rst; }));
        }

        ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);
        if (c.lost == &relay_standin::FaultKnobs::drop_fin_to_client) {
            // The destination answered; its FIN went nowhere.
            ASSERT_TRUE(pump([&] { return session_of(d).fin_sent; }));
        }
        EXPECT_EQ(seconds_until_closed(d, bound + 5), bound);
        EXPECT_TRUE(log.closed_with(d, "No answer to TCP FIN"));
        const auto& connection = host.connections[d];
        EXPECT_EQ(connection.close_initiated, 1);
        EXPECT_EQ(connection.closed, 1);
        EXPECT_EQ(connection.fins, 0);
        EXPECT_EQ(connection.rsts, 0);
        if (c.lost == &relay_standin::FaultKnobs::drop_client_fin) {
            // The relays got what they always get: the FIN once per socket.
            const auto after = relay->snapshot();
            std::uint64_t dropped = 0;
            for (const auto& bridge : after.bridges) {
                dropped += bridge.dropped_in - before.bridge(bridge.id)->dropped_in;
            }
            EXPECT_EQ(dropped, std::uint64_t{c.sockets.tcp_routes} + c.sockets.udp_routes);
        }
        relay->set_all_faults({});
    }
}

// A legitimate half-close: the application is done sending, the destination
// is not. Data keeps the flow open past the bound; the destination's own FIN
// ends it as usual.
TEST_F(LostFinTest, AHalfCloseThatKeepsReceivingStaysOpen) {
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
    boost::asio::ip::tcp::socket server(io);
    bool accepted = false;
    acceptor.async_accept(server, [&](const boost::system::error_code& e) { accepted = !e; });
    const auto d = connect(BridgePool::kProtocolTcp, 0, 2, "hi", 0, acceptor.local_endpoint().port());
    ASSERT_TRUE(pump([&] { return accepted; }));
    ASSERT_EQ(corvane_send_tcp_fin(nullptr, d), kSuccess);

    const int bound = static_cast<int>(fin_answer_timeout() / 1s);
    std::string sent;
    for (int s = 1; s <= bound + 15; ++s) {
        second(d);
        sent += static_cast<char>('a' + s % 26);
        boost::asio::write(server, boost::asio::buffer(sent.data() + sent.size() - 1, 1));
        ASSERT_TRUE(pump([&] { return host.connections[d].received == sent; })) << "second " << s;
    }
    EXPECT_EQ(host.connections[d].closed, 0);

    server.shutdown(boost::asio::ip::tcp::socket::shutdown_send);
    ASSERT_TRUE(pump([&] { return host.connections[d].closed == 1; }));
    EXPECT_EQ(host.connections[d].fins, 1);
    EXPECT_TRUE(log.closed_with(d, "App and DS sent TCP FIN"));
}

}  // namespace
}  // namespace libcorvane::test
