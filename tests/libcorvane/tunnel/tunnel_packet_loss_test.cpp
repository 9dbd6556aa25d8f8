// A connection's packet loss as the tunnel counts it, against the relay
// stand-in's own count of the messages it dropped: UDP and TCP flows carried
// at a steady rate for 20 s over routes that lose a known share of their
// datagrams, on one route one way, on one route both ways, and on each of
// two routes. All cases run side by side, each on bridges of its own.

#include "tests/libcorvane/tunnel/tunnel_fixture.h"

namespace libcorvane::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kCarried = 20s;
constexpr auto kDatagramEvery = 10ms;  // 100 datagrams a second each way
constexpr std::size_t kDatagramSize = 200;
constexpr auto kTcpBlockEvery = 100ms;
constexpr std::size_t kTcpBlock = 4096;

struct LossCase {
    const char* name;
    double share;  // of the messages each lossy bridge drops
    std::uint32_t routes;
    bool both_ways;
};

const LossCase kCases[] = {
    {"clean link", 0.0, 1, true},
    {"5 % upstream, one route", 0.05, 1, false},
    {"5 % both ways, one route", 0.05, 1, true},
    {"5 % both ways on each of two routes", 0.05, 2, true},
    {"20 % upstream, one route", 0.20, 1, false},
    {"20 % both ways, one route", 0.20, 1, true},
    {"20 % both ways on each of two routes", 0.20, 2, true},
};

constexpr std::uint32_t bridges_needed() {
    std::uint32_t n = 0;
    for (const auto& c : kCases) {
        n += 2 * c.routes;  // the UDP flow's, then the TCP flow's
    }
    return n;
}

struct Flow {
    const LossCase* lossy = nullptr;
    std::uint32_t first_bridge = 0;
    BridgePoolDescriptor udp = 0;
    BridgePoolDescriptor tcp = 0;
    std::uint64_t datagrams_sent = 0;
    std::string tcp_data;
    std::size_t tcp_sent = 0;
};

double percent(double part, double whole) {
    return whole == 0 ? 0 : 100.0 * part / whole;
}

class PacketLossTest : public TunnelEndToEndTest {
protected:
    void tweak(relay_standin::RelayConfig& config) override {
        config.bridges = relay_standin::make_bridges(bridges_needed());
        config.seed = 2026;
    }

    const relay_standin::SessionInfo* session_on(const relay_standin::RelaySnapshot& snapshot,
                                                 std::uint32_t bridge) const {
        for (const auto& s : snapshot.sessions) {
            for (const auto& leg : s.legs) {
                if (leg.bridge_id == bridge) {
                    return &s;
                }
            }
        }
        return nullptr;
    }

    // The counts the host was last given.
    BridgePool::PacketCounts reported(BridgePoolDescriptor d) {
        const auto& counts = host.connections[d].packet_counts;
        return counts.empty() ? BridgePool::PacketCounts{} : BridgePool::PacketCounts{counts.back().first,
                                                                                       counts.back().second};
    }
    int figure(BridgePoolDescriptor d) {
        const auto counts = reported(d);
        return static_cast<int>(std::lround(percent(double(counts.lost), double(counts.packets))));
    }
};

TEST_F(PacketLossTest, TheFigureIsTheShareNoRouteCarried) {
    std::vector<Flow> flows;
    std::uint32_t next_bridge = 1;
    for (const auto& c : kCases) {
        Flow f;
        f.lossy = &c;
        f.first_bridge = next_bridge;
        next_bridge += 2 * c.routes;
        f.udp = connect(BridgePool::kProtocolUdp, 0, static_cast<std::uint8_t>(c.routes), {}, 0, 0, f.first_bridge);
        // A TCP flow over UDP sockets: the tunnel itself sends again what
        // they lose.
        f.tcp = connect(BridgePool::kProtocolTcp, 0, static_cast<std::uint8_t>(c.routes), {}, 0, 0,
                        f.first_bridge + c.routes);
        f.tcp_data = random_bytes(kCarried / kTcpBlockEvery * kTcpBlock);
        flows.push_back(std::move(f));
    }
    ASSERT_TRUE(pump([&] {
        const auto snapshot = relay->snapshot();
        for (std::uint32_t id = 1; id < next_bridge; ++id) {
            if (snapshot.bridge(id)->accepted != 1) {
                return false;
            }
        }
        return true;
    }));
    // Lossy once set up, as a route that starts to lose.
    for (const auto& f : flows) {
        relay_standin::FaultKnobs knobs;
        knobs.drop_incoming = f.lossy->share;
        knobs.drop_outgoing = f.lossy->both_ways ? f.lossy->share : 0;
        for (std::uint32_t id = f.first_bridge; id < f.first_bridge + 2 * f.lossy->routes; ++id) {
            relay->set_faults(id, knobs);
        }
    }

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // The relay forgets a UDP session a while after its pool closed for
    // silence, which may come before the TCP flows are done: its figures
    // are kept as last seen.
    std::map<std::uint32_t, relay_standin::SessionInfo> udp_sessions;
    auto last_look = start;
    auto look_at_sessions = [&] {
        last_look = Clock::now();
        const auto snapshot = relay->snapshot();
        for (const auto& f : flows) {
            if (const auto* session = session_on(snapshot, f.first_bridge)) {
                udp_sessions[f.first_bridge] = *session;
            }
        }
    };
    const std::uint64_t datagrams = kCarried / kDatagramEvery;
    std::string datagram(kDatagramSize, 'u');
    const bool carried = pump(
        [&] {
            return std::all_of(flows.begin(), flows.end(), [&](const Flow& f) {
                return f.datagrams_sent == datagrams && host.connections[f.tcp].received.size() == f.tcp_data.size();
            });
        },
        // A TCP flow over one UDP socket that loses a fifth each way carries
        // its 20 s of data in about 50: a bound for a stall, not a speed.
        kCarried + 100s,
        [&] {
            if (Clock::now() - last_look > 250ms) {
                look_at_sessions();
            }
            const auto elapsed = Clock::now() - start;
            const std::uint64_t udp_due = std::min<std::uint64_t>(datagrams, elapsed / kDatagramEvery + 1);
            const std::size_t tcp_due =
                std::min<std::size_t>(kCarried / kTcpBlockEvery, elapsed / kTcpBlockEvery + 1) * kTcpBlock;
            for (auto& f : flows) {
                while (f.datagrams_sent < udp_due) {
                    std::memcpy(datagram.data(), &f.datagrams_sent, sizeof f.datagrams_sent);
                    ASSERT_EQ(corvane_send_payload(nullptr, f.udp, datagram.data(), datagram.size()), kSuccess);
                    ++f.datagrams_sent;
                }
                const auto& states = host.connections[f.tcp].buffer_states;
                while (f.tcp_sent < tcp_due && (states.empty() || states.back())) {
                    const std::size_t n = std::min(kTcpBlock, tcp_due - f.tcp_sent);
                    ASSERT_EQ(corvane_send_payload(nullptr, f.tcp, f.tcp_data.data() + f.tcp_sent, n), kSuccess);
                    f.tcp_sent += n;
                }
            }
        });
    ASSERT_TRUE(carried) << "the flows were not carried within 100 s of their 20 s";

    std::printf("carried in %.1f s\n", std::chrono::duration<double>(Clock::now() - start).count());

    // The TCP flows end with both FINs, over healed routes: a FIN travels
    // once, and one dropped would end the flow by a timeout instead. The
    // UDP flows settle once every packet is confirmed or given up, every
    // missing number came or was given up, and the host was told so; a pool
    // closed for its silence told the host as it closed.
    for (std::uint32_t id = 1; id < next_bridge; ++id) {
        relay->set_faults(id, {});
    }
    for (const auto& f : flows) {
        ASSERT_EQ(corvane_send_tcp_fin(nullptr, f.tcp), kSuccess);
    }
    auto udp_settled = [&](const Flow& f) {
        const auto pool = bridge_pool_registry()->find(f.udp);
        return !pool || pool->closing() ||
               (pool->unconfirmed_count() == 0 && pool->missing_downstream() == 0 &&
                reported(f.udp) == pool->packet_counts());
    };
    const bool settled = pump(
        [&] {
            return std::all_of(flows.begin(), flows.end(),
                               [&](const Flow& f) { return udp_settled(f) && host.connections[f.tcp].closed == 1; });
        },
        30s, [&] {
            if (Clock::now() - last_look > 250ms) {
                look_at_sessions();
            }
        });
    for (const auto& f : flows) {
        EXPECT_TRUE(udp_settled(f)) << f.lossy->name << ": the UDP flow did not settle";
        EXPECT_EQ(host.connections[f.tcp].closed, 1) << f.lossy->name << ": the TCP flow did not close";
    }
    ASSERT_TRUE(settled);

    const auto snapshot = relay->snapshot();
    std::map<double, int> one_route_both_ways;
    for (const auto& f : flows) {
        SCOPED_TRACE(f.lossy->name);
        ASSERT_EQ(udp_sessions.count(f.first_bridge), 1u);
        const auto* session = &udp_sessions[f.first_bridge];
        const double up = double(f.datagrams_sent);
        const double down = double(session->downstream_packets);
        // Each route loses a copy upstream when the data packet or its
        // confirmation is dropped, downstream when the data packet is.
        double up_lost = 1, down_lost = 1;
        std::uint64_t dropped = 0;
        for (std::uint32_t id = f.first_bridge; id < f.first_bridge + f.lossy->routes; ++id) {
            const auto* b = snapshot.bridge(id);
            up_lost *= double(b->dropped_in_data + b->dropped_out_confirmations) / up;
            down_lost *= double(b->dropped_out_data) / down;
            dropped += b->dropped_in + b->dropped_out;
        }
        const double expected = percent(up_lost * up + down_lost * down, up + down);
        const auto counts = reported(f.udp);
        std::printf("%-38s UDP %3d %% (%llu of %llu lost), the relay's drops give %5.2f %%; TCP %d %%\n",
                    f.lossy->name, figure(f.udp), static_cast<unsigned long long>(counts.lost),
                    static_cast<unsigned long long>(counts.packets), expected, figure(f.tcp));

        EXPECT_TRUE(host.connections[f.tcp].received == f.tcp_data) << "TCP bytes differ";
        // Sent again until they arrived: a TCP flow that ended with both
        // FINs lost nothing.
        EXPECT_EQ(figure(f.tcp), 0);
        EXPECT_GT(reported(f.tcp).packets, 0u);
        if (f.lossy->share == 0) {
            EXPECT_EQ(counts.lost, 0u);
            EXPECT_EQ(dropped, 0u);
            EXPECT_EQ(counts.packets, f.datagrams_sent + session->downstream_packets);
            continue;
        }
        EXPECT_GT(dropped, 0u) << "the faults did not act";
        EXPECT_NEAR(figure(f.udp), expected, 2.0);
        if (f.lossy->routes == 1 && f.lossy->both_ways) {
            one_route_both_ways[f.lossy->share] = figure(f.udp);
        } else if (f.lossy->routes == 2) {
            EXPECT_LE(figure(f.udp), one_route_both_ways.at(f.lossy->share))
                << "two routes lost more than one alone";
        }
    }
}

}  // namespace
}  // namespace libcorvane::test
