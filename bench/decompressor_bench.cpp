// Gzip decoding with the growing block against zlib's inflate into a block
// of the known final size (the baseline: no growth at all).

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "libcorvane/webservice/decompressor.h"

namespace {

// Text-like data that compresses about 4:1, like the initial data.
std::vector<std::uint8_t> plain_data(std::size_t size) {
    // The fixed seed gives the same bytes for a given size on every call, so both benchmarks
    // unpack identical input.
    std::mt19937 generator(7);
    std::vector<std::uint8_t> out(size);
    for (auto& b : out) {
        b = static_cast<std::uint8_t>('a' + generator() % 12);
    }
    return out;
}

std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& plain) {
    z_stream stream{};
    // Window bits of 15 ask for a 32 KiB window; adding 16 makes zlib write a gzip header and
    // trailer instead of its own.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The bound is taken after the init because it depends on the stream's settings; with that
    // much room a single Z_FINISH call completes the stream.
    std::vector<std::uint8_t> out(deflateBound(&stream, plain.size()));
    stream.next_in = const_cast<Bytef*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the block from the bound to the bytes written.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

void BM_Inflate_KnownSize(benchmark::State& state) {
    const auto plain = plain_data(static_cast<std::size_t>(state.range(0)));
    const auto packed = gzip(plain);
    for (auto _ : state) {
        // Fresh each time, as the decoder's block is: both pay the page faults.
        auto* out = static_cast<std::uint8_t*>(std::malloc(plain.size()));
        z_stream stream{};
        // Set up and torn down inside the timed loop, so zlib's state allocation counts in each
        // iteration.
        inflateInit2(&stream, 15 + 16);
        stream.next_in = const_cast<Bytef*>(packed.data());
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = out;
        stream.avail_out = static_cast<uInt>(plain.size());
        benchmark::DoNotOptimize(inflate(&stream, Z_FINISH));
        inflateEnd(&stream);
        std::free(out);
    }
    // Counts unpacked bytes, not packed ones, so the throughput compares directly with the other
    // benchmark's.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plain.size()));
}
BENCHMARK(BM_Inflate_KnownSize)->Arg(1 << 20)->Arg(32 << 20);

void BM_Inflate_Decompressor(benchmark::State& state) {
    const auto plain = plain_data(static_cast<std::size_t>(state.range(0)));
    const auto packed = gzip(plain);
    for (auto _ : state) {
        // Reset each iteration; the call fills in the block, which this loop owns and must free.
        std::uint8_t* block = nullptr;
        std::size_t size = 0;
        benchmark::DoNotOptimize(
            libcorvane::Decompressor::inflate_gzip(packed.data(), packed.size(), &block, &size));
        std::free(block);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(plain.size()));
}
// The same 1 MiB and 32 MiB sizes as the baseline, to pair the results.
BENCHMARK(BM_Inflate_Decompressor)->Arg(1 << 20)->Arg(32 << 20);

}  // namespace

BENCHMARK_MAIN();
