// The hand-written wire-format readers against the generated parser on the
// same bytes (the baseline), and building the remote-ping tables.

#include <benchmark/benchmark.h>

#include "libcorvane/catalog/parsed_auth_response.h"
#include "libcorvane/catalog/remote_pings.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace {

namespace pb = Corvane_WebService_Protocol_L2;

std::string auth_response_bytes() {
    pb::AuthResponse m;
    m.set_status(pb::AuthResponse::SUCCESS);
    auto* user = m.mutable_user();
    user->set_id(123456);
    user->set_isp("Example Telecom");
    user->set_country("Austria");
    user->set_country_code("AT");
    user->set_city("Vienna");
    user->set_asn("AS64500");
    user->set_ip("192.0.2.10");
    m.set_authentication_token(std::string(600, 't'));
    m.set_authentication_session_id("session-1");
    m.set_initial_data_relative_link("/initial/abc");
    m.set_whmcs_http_response_body(std::string(2000, 'b'));
    m.mutable_ping_rule()->set_use_icmp(true);
    m.mutable_ping_rule()->set_threads_max(16);
    return m.SerializeAsString();
}

void BM_AuthResponse_Generated(benchmark::State& state) {
    const std::string wire = auth_response_bytes();
    for (auto _ : state) {
        pb::AuthResponse message;
        benchmark::DoNotOptimize(message.ParseFromString(wire));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wire.size()));
}
BENCHMARK(BM_AuthResponse_Generated);

void BM_AuthResponse_HandWritten(benchmark::State& state) {
    const std::string wire = auth_response_bytes();
    for (auto _ : state) {
        libcorvane::ParsedAuthResponse parsed;
        benchmark::DoNotOptimize(libcorvane::read_auth_response(wire.data(), wire.size(), parsed));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wire.size()));
}
BENCHMARK(BM_AuthResponse_HandWritten);

// Every server reports pings to every bridge, ids in shuffled order.
void BM_RemotePings_Build(benchmark::State& state) {
    const auto servers = static_cast<std::uint32_t>(state.range(0));
    pb::RemotePings3 message;
    for (std::uint32_t from = 1; from <= servers; ++from) {
        auto* bridge = message.add_from_bridges();
        auto* final_server = message.add_from_finals();
        bridge->set_id(from);
        final_server->set_id(from);
        for (std::uint32_t i = 0; i < servers; ++i) {
            const std::uint32_t to = (i * 7919u) % servers + 1;
            bridge->add_to_bridges__bridge_id(to);
            bridge->add_to_bridges__ping(to % 300);
            final_server->add_to_bridges__bridge_id(to);
            final_server->add_to_bridges__ping(to % 200);
        }
    }
    for (auto _ : state) {
        libcorvane::RemotePings pings(message);
        benchmark::DoNotOptimize(&pings);
    }
    state.SetItemsProcessed(state.iterations() * 2 * servers * servers);
}
BENCHMARK(BM_RemotePings_Build)->Arg(100)->Arg(400);

}  // namespace

BENCHMARK_MAIN();
