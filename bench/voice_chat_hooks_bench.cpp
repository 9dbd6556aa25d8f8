// The voice-chat handler's packet hooks, which see every UDP datagram of the
// game while the pin is on. Cases: pin off (one atomic load, the baseline),
// a game datagram that is neither SIP nor a followed call's media, a media
// datagram of a followed call (the walk over the calls), and an outbound
// INVITE of a known call (SIP parse and Call-ID lookup). "allocs" counts heap
// allocations per datagram: only the Call-ID key of a SIP message may
// allocate (goal: none for the other cases, at most one for the INVITE);
// the end of the output says PASS or MISS.

#include "bench/alloc_counter.h"
#include "client/apps/overwatch.h"
#include "client/platform/net/proxy_conn.h"
#include "tests/client/apps/test_datacenters.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/run_recorder.h"

#include <span>
#include <string>

using namespace corvane;

namespace {

std::span<const std::uint8_t> bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

ProxyConn flow(const char* remote, std::uint16_t port) {
    return ProxyConn(17, 50000, port, boost::asio::ip::make_address("10.0.0.2"),
                     boost::asio::ip::make_address(remote));
}

// A pinned handler following `calls` calls with known media endpoints.
std::unique_ptr<Overwatch> handler(bool pinned, int calls) {
    AppInfo info;
    info.id = libcorvane::AppID{33};
    info.allowed_fs_ids = {7};
    auto app = std::make_unique<Overwatch>(info, make_datacenters({}), nullptr);
    emit app->new_property_from_disk_created("use_specific_ds", true);
    for (int i = 0; i < calls; ++i) {
        const std::string id = "call-" + std::to_string(i);
        app->filter_outbound(flow("198.51.100.9", 6250),
                             bytes("INVITE sip:c SIP/2.0\r\nCall-ID: " + id + "\r\n\r\n"));
        app->filter_inbound(flow("198.51.100.9", 6250),
                            bytes("SIP/2.0 200 OK\r\nCall-ID: " + id + "\r\n\r\nc=IN IP4 203.0.113." +
                                  std::to_string(i + 1) + "\r\nm=audio 4000 RTP/AVP 0\r\n"));
    }
    emit app->new_property_from_disk_created("use_specific_ds", pinned);
    return app;
}

void run(benchmark::State& state, Overwatch& app, const ProxyConn& conn, const std::string& payload) {
    const auto view = bytes(payload);
    const std::size_t before = g_allocations.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(app.filter_outbound(conn, view));
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

const std::string kGameDatagram(64, '\x17');

void BM_PinOff(benchmark::State& state) {
    auto app = handler(false, 4);
    run(state, *app, flow("198.51.100.20", 3074), kGameDatagram);
}

void BM_GameDatagram(benchmark::State& state) {
    auto app = handler(true, static_cast<int>(state.range(0)));
    run(state, *app, flow("198.51.100.20", 3074), kGameDatagram);
}

void BM_MediaOfLastCall(benchmark::State& state) {
    const int calls = static_cast<int>(state.range(0));
    auto app = handler(true, calls);
    const std::string host = "203.0.113." + std::to_string(calls);
    run(state, *app, flow(host.c_str(), 4000), kGameDatagram);
}

void BM_Invite(benchmark::State& state) {
    auto app = handler(true, 4);
    run(state, *app, flow("198.51.100.9", 6250),
        "INVITE sip:channel@voice.example SIP/2.0\r\nVia: SIP/2.0/UDP 10.0.0.2\r\nCall-ID: call-1\r\n"
        "CSeq: 1 INVITE\r\nContent-Length: 0\r\n\r\n");
}

}  // namespace

BENCHMARK(BM_PinOff);
BENCHMARK(BM_GameDatagram)->Arg(1)->Arg(32);
BENCHMARK(BM_MediaOfLastCall)->Arg(1)->Arg(32);
BENCHMARK(BM_Invite);

// Judges the goal once every case has run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RunRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    recorder.judge_at_most({{"BM_PinOff", 0.0},
                            {"BM_GameDatagram", 0.0},
                            {"BM_MediaOfLastCall", 0.0},
                            {"BM_Invite", 1.0}},
                           "allocs", "datagram");
    return 0;
}
