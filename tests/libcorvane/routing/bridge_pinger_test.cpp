// The bridge pinger against the relay stand-in and against small scripted
// bridges on loopback that answer what each case needs.

#include "libcorvane/routing/bridge_pinger.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "libcorvane/api/library_settings.h"
#include "libcorvane/routing/bridge_ping.h"
#include "libcorvane/routing/local_endpoint_cache.h"
#include "libcorvane/tunnel/field_reader.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "tests/libcorvane/routing/routing_test_support.h"
#include "tests/standins/relay/relay_standin.h"

namespace libcorvane {
namespace {

using namespace std::chrono_literals;
using test::CapturedLog;
using test::ScopedPingProtocols;
using test::run_until;
using Bytes = std::vector<std::uint8_t>;
namespace ip = boost::asio::ip;

std::shared_ptr<BridgeServer> bridge_record(std::uint32_t id, const std::string& ipv4, const std::string& ipv6,
                                            std::uint16_t tcp, std::uint16_t udp, std::uint16_t high_udp = 0) {
    test::pb::BridgeServer m = test::bridge_message(static_cast<int>(id), ipv4);
    if (ipv4.empty()) {
        m.clear_ipv4();
    }
    if (!ipv6.empty()) {
        m.set_ipv6(ipv6);
    }
    m.set_tcp_port(tcp);
    m.set_udp_port(udp);
    if (high_udp != 0) {
        m.set_high_udp_port(high_udp);
    }
    const std::string bytes = test::serialize(m);
    return std::make_shared<BridgeServer>(bytes.data(), bytes.size(), 0);
}

struct Result {
    std::uint32_t protocol;
    std::uint8_t version;
    Ping value;
};

// What one pinger reported; the pinger's user data points here.
struct Outcome final : BridgePinger::UserData {
    std::vector<Result> results;
    int finished = 0;
    std::size_t results_at_finish = 0;

    std::set<std::string> protocols() const {
        std::set<std::string> out;
        for (const Result& r : results) {
            out.insert(ping_protocol_text(r.protocol, r.version));
        }
        return out;
    }
};

void record_result(BridgePinger* pinger, std::uint32_t protocol, std::uint8_t version, Ping value) {
    static_cast<Outcome*>(pinger->user_data.get())->results.push_back({protocol, version, value});
}

void record_finish(BridgePinger* pinger) {
    auto* outcome = static_cast<Outcome*>(pinger->user_data.get());
    ++outcome->finished;
    outcome->results_at_finish = outcome->results.size();
}

// A UDP "bridge" on 127.0.0.1 whose answer to each datagram is scripted.
class ScriptedUdpBridge {
public:
    using Script = std::function<std::optional<Bytes>(const Bytes& ping)>;

    ScriptedUdpBridge(boost::asio::io_context& io, Script script)
        : socket_(io, ip::udp::endpoint(ip::address_v4::loopback(), 0)), script_(std::move(script)) {
        receive();
    }

    std::uint16_t port() const { return socket_.local_endpoint().port(); }
    const std::vector<ip::udp::endpoint>& senders() const { return senders_; }

private:
    void receive() {
        socket_.async_receive_from(boost::asio::buffer(buffer_), sender_, [this](auto error, std::size_t n) {
            if (error) {
                return;
            }
            senders_.push_back(sender_);
            if (auto reply = script_(Bytes(buffer_.begin(), buffer_.begin() + n))) {
                socket_.send_to(boost::asio::buffer(*reply), sender_);
            }
            receive();
        });
    }

    ip::udp::socket socket_;
    Script script_;
    std::array<std::uint8_t, 64> buffer_{};
    ip::udp::endpoint sender_;
    std::vector<ip::udp::endpoint> senders_;
};

std::uint32_t ping_number(const Bytes& ping) {
    return find_uint<std::uint32_t>(ping, 30).value_or(0);
}

Bytes pong(std::initializer_list<std::uint8_t> prefix, std::uint32_t number) {
    MessageBuffer out;
    Bytes extra(prefix);
    if (!extra.empty()) {
        EXPECT_EQ(out.add_field(9, extra.data(), extra.size()), 0);
    }
    EXPECT_EQ(out.add_uint32(1, 2), 0);
    EXPECT_EQ(out.add_uint32(30, number), 0);
    return {out.data(), out.data() + out.size()};
}

class BridgePingerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clear_local_endpoint_cache();
        corvane_use_high_udp_ports(false);
    }
    void TearDown() override { clear_local_endpoint_cache(); }

    std::shared_ptr<BridgePinger> make_pinger(std::shared_ptr<BridgeServer> bridge,
                                              std::shared_ptr<NetworkInterface> interface = nullptr) {
        auto pinger = std::make_shared<BridgePinger>(io, std::move(bridge),
                                                     interface ? interface : std::make_shared<NetworkInterface>());
        pinger->user_data = std::make_shared<Outcome>();
        pinger->result_callbacks[1] = &record_result;
        pinger->finished_callback = &record_finish;
        auto settings = std::make_shared<BridgePingerSettings>();
        settings->deadline_unit = 300ms;
        pinger->settings = settings;
        return pinger;
    }

    static Outcome& outcome(const std::shared_ptr<BridgePinger>& pinger) {
        return *static_cast<Outcome*>(pinger->user_data.get());
    }

    // Starts the pinger, waits for its end and lets its connections go.
    Outcome run(const std::shared_ptr<BridgePinger>& pinger) {
        const Error started = pinger->start();
        EXPECT_TRUE(started.ok()) << started.message();
        EXPECT_TRUE(run_until(io, [&] { return outcome(pinger).finished > 0; }));
        io.poll();
        return outcome(pinger);
    }

    boost::asio::io_context io;
    CapturedLog log;
};

class BridgePingerStandinTest : public BridgePingerTest {
protected:
    BridgePingerStandinTest() : relay(config()) {}

    static relay_standin::RelayConfig config() {
        relay_standin::RelayConfig c;
        c.bridges = relay_standin::make_bridges(1);
        return c;
    }

    std::shared_ptr<BridgeServer> standin_bridge() {
        const auto& e = relay.bridge(1);
        return bridge_record(1, "127.0.0.1", "::1", e.tcp_port, e.udp_port);
    }

    relay_standin::RelayStandin relay;
};

TEST_F(BridgePingerStandinTest, TcpAndUdpPingEveryAddressFamily) {
    ScopedPingProtocols protocols(UpperPingProtocols::kTcpAndUdp);
    const auto pinger = make_pinger(standin_bridge());
    const Outcome o = run(pinger);

    EXPECT_EQ(o.protocols(), (std::set<std::string>{"TCP4", "UDP4", "TCP6", "UDP6"}));
    EXPECT_EQ(o.finished, 1);
    EXPECT_EQ(o.results_at_finish, o.results.size());
    EXPECT_EQ(pinger->pending, 0);
    EXPECT_TRUE(pinger->answered_fast);
    for (const Result& r : o.results) {
        EXPECT_GE(r.value, 0);
        EXPECT_LT(r.value, 1000);
    }
    const auto stats = relay.snapshot();
    EXPECT_EQ(stats.bridge(1)->tcp_pings, 2u);
    EXPECT_EQ(stats.bridge(1)->udp_pings, 2u);
}

TEST_F(BridgePingerStandinTest, PingsOneAfterAnotherOnOneConnection) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    const auto pinger = make_pinger(standin_bridge());
    pinger->pings_per_connection = 3;
    const Outcome o = run(pinger);

    ASSERT_EQ(o.results.size(), 3u);
    EXPECT_EQ(o.protocols(), (std::set<std::string>{"UDP4"}));
    EXPECT_EQ(o.results_at_finish, 3u);
    EXPECT_EQ(relay.snapshot().bridge(1)->udp_pings, 3u);
}

TEST_F(BridgePingerStandinTest, TcpPingsOverOneConnection) {
    ScopedPingProtocols protocols(UpperPingProtocols::kTcp, LowerPingProtocols::kIpv4);
    const auto pinger = make_pinger(standin_bridge());
    pinger->pings_per_connection = 2;
    const Outcome o = run(pinger);
    EXPECT_EQ(o.results.size(), 2u);
    EXPECT_EQ(relay.snapshot().bridge(1)->tcp_pings, 2u);
}

TEST_F(BridgePingerTest, StartErrorsLeaveNothingInFlight) {
    const struct {
        const char* name;
        UpperPingProtocols::Code transport;
        LowerPingProtocols::Code network;
        std::shared_ptr<BridgeServer> bridge;
        const char* error;
    } cases[] = {
        {"IPv4 only, bridge with IPv6 only", UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4,
         bridge_record(1, "", "::1", 1, 1), "Bridge has no an IP address"},
        {"unknown transport", static_cast<UpperPingProtocols::Code>(5), LowerPingProtocols::kIpv4AndIpv6,
         bridge_record(1, "127.0.0.1", "::1", 1, 1), "No one sub-pinger started"},
        {"no bridge", UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4AndIpv6, nullptr, "Bridge is undefined"},
    };
    for (const auto& c : cases) {
        ScopedPingProtocols protocols(c.transport, c.network);
        const auto pinger = make_pinger(c.bridge);
        const Error error = pinger->start();
        ASSERT_FALSE(error.ok()) << c.name;
        EXPECT_STREQ(error.message(), c.error) << c.name;
        EXPECT_EQ(pinger->pending, 0) << c.name;
        io.run_for(20ms);
        EXPECT_EQ(outcome(pinger).finished, 0) << c.name;
    }
}

TEST_F(BridgePingerTest, SilentBridgeEndsAtTheDeadlineWithoutResult) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    ScriptedUdpBridge silent(io, [](const Bytes&) { return std::nullopt; });
    const auto pinger = make_pinger(bridge_record(1, "127.0.0.1", "", 1, silent.port()));
    const Outcome o = run(pinger);
    EXPECT_TRUE(o.results.empty());
    EXPECT_EQ(o.finished, 1);
    EXPECT_EQ(silent.senders().size(), 1u);
    EXPECT_FALSE(pinger->answered_fast);
}

TEST_F(BridgePingerTest, UdpRepliesAreCheckedBeforeTheyCount) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    const struct {
        const char* name;
        std::function<Bytes(std::uint32_t number)> reply;
        bool counts;
        const char* warning;
    } cases[] = {
        {"pong after an unknown field", [](std::uint32_t n) { return pong({0xAA, 0xBB}, n); }, true, nullptr},
        {"pong without number", [](std::uint32_t) { return Bytes{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02}; },
         false, "W [BridgePinger] Response does not contain a number (out-of-dated server?)"},
        {"pong for another ping", [](std::uint32_t n) { return pong({}, n + 1); }, false,
         "does not correspond to ID of request"},
        {"not a pong", [](std::uint32_t) { return Bytes{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x07}; }, false,
         "is not a pong with optional number"},
        {"longer than the buffer", [](std::uint32_t n) {
             Bytes b = pong({}, n);
             b[1] = 40;  // a declared body the 24 bytes read cannot hold
             b.resize(44);
             return b;
         },
         false, "is not a pong with optional number"},
    };
    for (const auto& c : cases) {
        log = CapturedLog();
        ScriptedUdpBridge bridge(io, [&](const Bytes& ping) { return c.reply(ping_number(ping)); });
        const auto pinger = make_pinger(bridge_record(1, "127.0.0.1", "", 1, bridge.port()));
        const Outcome o = run(pinger);
        EXPECT_EQ(o.results.size(), c.counts ? 1u : 0u) << c.name;
        EXPECT_EQ(o.finished, 1) << c.name;
        if (c.warning != nullptr) {
            const auto lines = log.errors_and_warnings();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& l) { return l.find(c.warning) != std::string::npos; }))
                << c.name;
        }
    }
}

TEST_F(BridgePingerTest, TcpPongMustComeInOneReceive) {
    ScopedPingProtocols protocols(UpperPingProtocols::kTcp, LowerPingProtocols::kIpv4);
    const Bytes whole = {0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x02};
    for (const bool split : {false, true}) {
        ip::tcp::acceptor acceptor(io, ip::tcp::endpoint(ip::address_v4::loopback(), 0));
        ip::tcp::socket peer(io);
        std::array<std::uint8_t, 8> ping{};
        boost::asio::steady_timer gap(io);
        acceptor.async_accept(peer, [&](auto error) {
            ASSERT_FALSE(error);
            boost::asio::async_read(peer, boost::asio::buffer(ping), [&](auto, std::size_t) {
                if (!split) {
                    boost::asio::write(peer, boost::asio::buffer(whole));
                    return;
                }
                boost::asio::write(peer, boost::asio::buffer(whole.data(), 4));
                gap.expires_after(50ms);
                gap.async_wait([&](auto) {
                    boost::system::error_code ignored;  // the pinger may have reset the connection
                    boost::asio::write(peer, boost::asio::buffer(whole.data() + 4, 4), ignored);
                });
            });
        });
        const auto pinger = make_pinger(bridge_record(1, "127.0.0.1", "", acceptor.local_endpoint().port(), 1));
        const Outcome o = run(pinger);
        EXPECT_EQ(o.results.size(), split ? 0u : 1u) << (split ? "split" : "whole");
        EXPECT_EQ(Bytes(ping.begin(), ping.end()), (Bytes{0x01, 0x04, 0x00, 0x00, 0x05, 0x01, 0x01, 0x01}));
        io.run_for(80ms);
    }
}

TEST_F(BridgePingerTest, RefusedTcpConnectionEndsSilently) {
    ScopedPingProtocols protocols(UpperPingProtocols::kTcp, LowerPingProtocols::kIpv4);
    std::uint16_t closed_port = 0;
    {
        ip::tcp::acceptor probe(io, ip::tcp::endpoint(ip::address_v4::loopback(), 0));
        closed_port = probe.local_endpoint().port();
    }
    const auto pinger = make_pinger(bridge_record(1, "127.0.0.1", "", closed_port, 1));
    const Outcome o = run(pinger);
    EXPECT_TRUE(o.results.empty());
    EXPECT_EQ(o.finished, 1);
    EXPECT_TRUE(log.errors_and_warnings().empty());
}

TEST_F(BridgePingerTest, UdpPingsFromOneInterfaceReuseTheirLocalPort) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    ScriptedUdpBridge bridge(io, [](const Bytes& ping) { return pong({}, ping_number(ping)); });
    const auto record = bridge_record(7, "127.0.0.1", "", 1, bridge.port());

    EXPECT_EQ(run(make_pinger(record)).results.size(), 1u);
    ASSERT_TRUE(local_endpoint_cache());
    const LocalEndpointEntry* entry = local_endpoint_cache()->find(NetworkInterfaceID{0}, BridgeServerID{7});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ipv4_port, bridge.senders().at(0).port());
    EXPECT_EQ(entry->ipv6_port, 0);

    log = CapturedLog();
    EXPECT_EQ(run(make_pinger(record)).results.size(), 1u);
    ASSERT_EQ(bridge.senders().size(), 2u);
    EXPECT_EQ(bridge.senders()[1].port(), bridge.senders()[0].port());
    EXPECT_TRUE(std::any_of(log.all().begin(), log.all().end(), [](const std::string& l) {
        return l.find("[BridgePinger] Bound to cached local endpoint: bridge #7") != std::string::npos;
    }));
}

TEST_F(BridgePingerTest, CacheEntryOfTheOtherFamilyIsNotUsed) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    ScriptedUdpBridge bridge(io, [](const Bytes& ping) { return pong({}, ping_number(ping)); });
    local_endpoint_cache().emplace();
    LocalEndpointEntry& stored = local_endpoint_cache()->entry(NetworkInterfaceID{0}, BridgeServerID{7});
    stored.ipv6_port = 40000;
    stored.ipv6[15] = 1;

    EXPECT_EQ(run(make_pinger(bridge_record(7, "127.0.0.1", "", 1, bridge.port()))).results.size(), 1u);
    EXPECT_TRUE(log.contains("W [BridgePinger] Cannot bind socket to endpoint from cache or to interface: "
                             "Entry was not found"));
    const LocalEndpointEntry* entry = local_endpoint_cache()->find(NetworkInterfaceID{0}, BridgeServerID{7});
    EXPECT_EQ(entry->ipv4_port, bridge.senders().at(0).port());
    EXPECT_EQ(entry->ipv6_port, 40000);
}

TEST_F(BridgePingerTest, UdpPingBindsToTheInterfaceAddress) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    ScriptedUdpBridge bridge(io, [](const Bytes& ping) { return pong({}, ping_number(ping)); });
    const auto pinger = make_pinger(bridge_record(3, "127.0.0.1", "", 1, bridge.port()),
                                    test::interface_with_ipv4(2, "127.0.0.2"));
    EXPECT_EQ(run(pinger).results.size(), 1u);
    EXPECT_EQ(bridge.senders().at(0).address(), ip::make_address("127.0.0.2"));
}

TEST_F(BridgePingerTest, HighUdpPortIsUsedWhenEnabled) {
    ScopedPingProtocols protocols(UpperPingProtocols::kUdp, LowerPingProtocols::kIpv4);
    ScriptedUdpBridge low(io, [](const Bytes&) { return std::nullopt; });
    ScriptedUdpBridge high(io, [](const Bytes& ping) { return pong({}, ping_number(ping)); });
    corvane_use_high_udp_ports(true);
    const Outcome o = run(make_pinger(bridge_record(1, "127.0.0.1", "", 1, low.port(), high.port())));
    corvane_use_high_udp_ports(false);
    EXPECT_EQ(o.results.size(), 1u);
    EXPECT_TRUE(low.senders().empty());
    EXPECT_EQ(high.senders().size(), 1u);
}

TEST_F(BridgePingerTest, IcmpOutcomesAreReported) {
    ScopedPingProtocols protocols(UpperPingProtocols::kIcmp);
    const struct {
        const char* name;
        IcmpStatus status;
        std::uint32_t round_trip;
        bool answer;
        Ping reported;
        bool fast;
    } cases[] = {
        {"reply", IcmpStatus::kSuccess, 25, true, 25, true},
        {"no reply", IcmpStatus::kSuccess, 0, false, 1000, false},
        // The error reply of a router on the way is no round trip to the bridge.
        {"TTL expired on the way", IcmpStatus::kTtlExpiredInTransit, 3, true, 1000, false},
        {"host unreachable", IcmpStatus::kDestinationHostUnreachable, 1, true, 1000, false},
        {"slow reply", IcmpStatus::kSuccess, 1500, true, 1500, false},
    };
    for (const auto& c : cases) {
        const auto pinger = make_pinger(bridge_record(1, "127.0.0.1", "::1", 1, 1));
        pinger->settings = test::canned_icmp(c.round_trip, c.status, c.answer);
        const Outcome o = run(pinger);
        ASSERT_EQ(o.results.size(), 2u) << c.name;
        EXPECT_EQ(o.protocols(), (std::set<std::string>{"ICMP4", "ICMP6"})) << c.name;
        for (const Result& r : o.results) {
            EXPECT_EQ(r.value, c.reported) << c.name;
        }
        EXPECT_EQ(pinger->answered_fast, c.fast) << c.name;
    }
}

}  // namespace
}  // namespace libcorvane
