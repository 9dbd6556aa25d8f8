// Cost of the tunnel message format on the data path: writing a data packet
// into its reserved body and finding its fields again. The memcpy of the
// payload into the same storage is the baseline to compare against.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "libcorvane/tunnel/field_reader.h"
#include "libcorvane/tunnel/message_buffer.h"
#include "libcorvane/tunnel/tunnel_format.h"
#include "libcorvane/tunnel/tunnel_messages.h"

namespace {

using namespace libcorvane;

const SessionGid kGid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

void BM_PayloadCopyBaseline(benchmark::State& state) {
    const std::vector<std::uint8_t> payload(static_cast<std::size_t>(state.range(0)), 0x5A);
    std::vector<std::uint8_t> body(payload.size() + 64);
    for (auto _ : state) {
        std::memcpy(body.data(), payload.data(), payload.size());
        benchmark::DoNotOptimize(body.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_WriteDataPacket(benchmark::State& state) {
    const std::vector<std::uint8_t> payload(static_cast<std::size_t>(state.range(0)), 0x5A);
    std::vector<std::uint8_t> body(payload.size() + 64);
    std::uint64_t number = 1;
    for (auto _ : state) {
        MessageBuffer buffer = MessageBuffer::wrap(body.data(), body.size());
        write_session_fields(buffer, kMessageDataPacket, kGid);
        write_data_packet_fields(buffer, number++, payload);
        benchmark::DoNotOptimize(buffer.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void BM_FindPayloadAndNumber(benchmark::State& state) {
    const std::vector<std::uint8_t> payload(static_cast<std::size_t>(state.range(0)), 0x5A);
    MessageBuffer buffer;
    write_session_fields(buffer, kMessageDataPacket, kGid);
    write_data_packet_fields(buffer, 123456, payload);
    for (auto _ : state) {
        const auto m = buffer.bytes();
        benchmark::DoNotOptimize(find_uint<std::uint32_t>(m, kFieldMessageId));
        benchmark::DoNotOptimize(find_uint<std::uint64_t>(m, kFieldPacketNumber));
        benchmark::DoNotOptimize(find_field(m, kFieldPayload));
        benchmark::DoNotOptimize(find_field(m, kFieldConfirmationRequested));
    }
}

void BM_WriteSetupRequest(benchmark::State& state) {
    SetupRequest request;
    request.session_gid = kGid;
    request.fs_alias = "fs-frankfurt-01.example";
    request.destination.family = 4;
    request.destination.ipv4 = 0xC0A8010A;
    request.destination_port = 27015;
    request.identity = {"player.one@example.com", "AS64500 Example Net"};
    MessageBuffer buffer;
    if (buffer.reserve(512) != kSuccess) {
        state.SkipWithError("Cannot reserve the setup request buffer");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(write_setup_request(buffer, request));
    }
}

BENCHMARK(BM_PayloadCopyBaseline)->Arg(64)->Arg(444)->Arg(1400);
BENCHMARK(BM_WriteDataPacket)->Arg(64)->Arg(444)->Arg(1400);
BENCHMARK(BM_FindPayloadAndNumber)->Arg(64)->Arg(1400);
BENCHMARK(BM_WriteSetupRequest);

}  // namespace

BENCHMARK_MAIN();
