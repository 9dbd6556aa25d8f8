// WildcardMask::matches against a plain string comparison of the same texts
// (the baseline). The "allocs" counter must stay 0: matching runs for every
// new flow on the packet path. The end of the output says PASS or MISS.

#include "bench/alloc_counter.h"
#include "client/apps/wildcard_mask.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/run_recorder.h"

#include <string>
#include <vector>

using namespace corvane;

namespace {

const std::vector<std::u16string>& process_names() {
    static const std::vector<std::u16string> names = {
        u"svchost.exe",          u"game-launcher-x64.exe", u"explorer.exe",
        u"battle-client.exe",    u"chrome.exe",            u"game.exe",
        u"steamwebhelper.exe",   u"discord.exe",           u"launcher.exe.old",
        u"anti-cheat-service.exe",
    };
    return names;
}

void run_masks(benchmark::State& state, const std::u16string& pattern) {
    const WildcardMask mask{pattern};
    const auto& names = process_names();
    std::size_t matched = 0;
    const std::size_t before = g_allocations.load();
    for (auto _ : state) {
        for (const auto& name : names) {
            matched += mask.matches(name) ? 1 : 0;
        }
        benchmark::DoNotOptimize(matched);
    }
    const std::size_t allocations = g_allocations.load() - before;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_WildcardMaskPrefixOnly(benchmark::State& state) {
    run_masks(state, u"game.exe");
}
BENCHMARK(BM_WildcardMaskPrefixOnly);

void BM_WildcardMaskSuffix(benchmark::State& state) {
    run_masks(state, u"*.exe");
}
BENCHMARK(BM_WildcardMaskSuffix);

void BM_WildcardMaskPrefixAndSuffix(benchmark::State& state) {
    run_masks(state, u"game-*.exe");
}
BENCHMARK(BM_WildcardMaskPrefixAndSuffix);

// Baseline: whole-name equality on the same names.
void BM_BaselineStringEquals(benchmark::State& state) {
    const std::u16string wanted = u"game.exe";
    const auto& names = process_names();
    std::size_t matched = 0;
    for (auto _ : state) {
        for (const auto& name : names) {
            matched += name == wanted ? 1 : 0;
        }
        benchmark::DoNotOptimize(matched);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(names.size()));
}
BENCHMARK(BM_BaselineStringEquals);

}  // namespace


// Judges the goal once every case has run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RunRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    recorder.judge_at_most({{"BM_WildcardMaskPrefixOnly", 0.0},
                            {"BM_WildcardMaskSuffix", 0.0},
                            {"BM_WildcardMaskPrefixAndSuffix", 0.0}},
                           "allocs", "match");
    return 0;
}
