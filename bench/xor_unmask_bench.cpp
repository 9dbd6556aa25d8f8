// Unmasking a literal in place: xor_unmask (the vector path where the
// processor has AVX2) against its byte loop and against memcpy of the same
// size, the speed of memory itself, from 8 bytes to the 3,256-byte list.
// Each run also reports allocations per call. Goal: none for xor_unmask at
// any size; the end of the output says PASS or MISS.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/run_recorder.h"

#include <cstring>
#include <vector>

#include "bench/alloc_counter.h"
#include "client/core/xor_unmask.h"

namespace {

constexpr std::uint64_t kKey = 0x5A17C3E9B2D4F681ULL;

template <typename Run>
void measure(benchmark::State& state, Run run) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<unsigned char> buffer(size, 0x41);
    std::vector<unsigned char> source(size, 0x42);
    const std::size_t before = g_allocations.load();
    for (auto _ : state) {
        run(buffer.data(), source.data(), size);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before), benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}

void BM_XorUnmask(benchmark::State& state) {
    measure(state, [](unsigned char* b, const unsigned char*, std::size_t n) { corvane::xor_unmask(b, n, kKey); });
}

void BM_ByteLoop(benchmark::State& state) {
    measure(state, [](unsigned char* b, const unsigned char*, std::size_t n) { corvane::xor_unmask_bytes(b, n, kKey); });
}

void BM_Memcpy(benchmark::State& state) {
    measure(state, [](unsigned char* b, const unsigned char* s, std::size_t n) { std::memcpy(b, s, n); });
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : {8, 16, 32, 64, 119, 256, 1024, 3256}) b->Arg(n);
}

}  // namespace

BENCHMARK(BM_XorUnmask)->Apply(sizes);
BENCHMARK(BM_ByteLoop)->Apply(sizes);
BENCHMARK(BM_Memcpy)->Apply(sizes);

// Judges the goal once every case has run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RunRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    recorder.judge_at_most({{"BM_XorUnmask", 0.0}}, "allocs/call", "call");
    return 0;
}
