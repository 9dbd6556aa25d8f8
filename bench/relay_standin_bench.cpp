// How fast the relay stand-in carries a flow, so tunnel benchmarks can tell
// whether they measure the client or the stand-in. A bare client drives one
// session to the echo servers and confirms what comes back.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "tests/libcorvane/routing/tunnel_peer.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/messages.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/relay/setup_request.h"

namespace {

using namespace relay_standin;
using corvane_test::TunnelPeer;

// One established session with a relay of a single bridge. Members are destroyed in reverse order:
// the peer goes first, then the relay, and the echo servers it forwards to go last.
struct Rig {
    explicit Rig(bool udp_connection) {
        RelayConfig config;
        config.bridges = make_bridges(1);
        relay = std::make_unique<RelayStandin>(std::move(config));
        const auto& e = relay->bridge(1);
        peer = std::make_unique<TunnelPeer>(!udp_connection, 4, udp_connection ? e.udp_port : e.tcp_port);
        SetupRequest r;
        r.gid.fill(0x5A);
        r.flags = udp_connection ? (kFlagUdpConnection | kFlagUdpSockets) : kFlagTcpSockets;
        r.fs_alias = "fs-bench";
        r.destination = boost::asio::ip::make_address("127.0.0.1");
        r.port = udp_connection ? echo.udp_port() : echo.tcp_port();
        r.identity.email = "bench@example.com";
        gid = r.gid;
        peer->send(build_setup_request(r, config_iv()));
        // Waits for the answer, so the cases start their loops on an open session and setup is not
        // timed.
        if (!peer->receive_id(wire::kConnectionResponse)) {
            throw std::runtime_error("no answer from the stand-in");
        }
    }
    // The relay's config changes only its bridges, so a default RelayConfig yields the same IV,
    // provided that default is the same for each instance.
    static IdentityIv config_iv() { return RelayConfig{}.identity_iv; }

    EchoStandin echo;
    std::unique_ptr<RelayStandin> relay;
    std::unique_ptr<TunnelPeer> peer;
    Gid gid{};
    // Number of the last packet sent. It is incremented before use, so the first packet is 1, and
    // it keeps rising across iterations because the session stays the same.
    std::uint64_t upstream = 0;
};

void BM_StandinTcpBulk(benchmark::State& state) {
    Rig rig(false);
    const std::size_t total = 1 << 20;
    const std::vector<std::uint8_t> chunk(16384, 0x42);
    for (auto _ : state) {
        // 1 MiB in chunks of 16,384 bytes makes 64 packets, all sent before the first echo is
        // read.
        for (std::size_t sent = 0; sent < total; sent += chunk.size()) {
            rig.peer->send(data_packet(rig.gid, ++rig.upstream, chunk, false));
        }
        std::size_t received = 0;
        // Counts payload bytes, not packets, as a TCP echo need not come back in the chunks it was
        // sent in.
        while (received < total) {
            auto m = rig.peer->receive_id(wire::kDataPacket);
            if (!m) {
                state.SkipWithError("stalled");
                return;
            }
            received += wire::find_field(*m, wire::kPayload)->size();
            rig.peer->send(confirmation(rig.gid, wire::to_uint(*wire::find_field(*m, wire::kPacketNumber), 8)));
        }
    }
    // Counts one direction only, though each byte travels out and back.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
}
// Wall time, because waiting for the echo uses hardly any CPU time of this thread.
BENCHMARK(BM_StandinTcpBulk)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps a single datagram in flight, so the figure is latency, not throughput. One lost answer
// ends the case with an error.
void BM_StandinUdpRoundTrip(benchmark::State& state) {
    Rig rig(true);
    const std::vector<std::uint8_t> datagram(200, 0x17);
    for (auto _ : state) {
        rig.peer->send(data_packet(rig.gid, ++rig.upstream, datagram, false));
        if (!rig.peer->receive_id(wire::kDataPacket)) {
            state.SkipWithError("lost");
            return;
        }
    }
}
BENCHMARK(BM_StandinUdpRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
