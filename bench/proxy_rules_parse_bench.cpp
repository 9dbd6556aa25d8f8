// Parsing throughput of the proxy-rules language on a generated 100 KB text
// of realistic statements, against two baselines measured in the same run:
// lower-casing alone, and lower-casing plus tokenizing.

#include "bench/alloc_counter.h"
#include "client/apps/proxy_rules.h"
#include "client/apps/rules_text.h"
#include "client/apps/rules_tokenizer.h"
#include "tests/client/apps/test_datacenters.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace corvane;

namespace {

// Appends whole groups of four statements until the text holds at least `size` bytes, so the
// result runs over by less than one group and no statement is cut in half. The group number goes
// into names and domains, so the parser does not meet the same statement again and again.
std::u16string make_text(std::size_t size) {
    std::string text =
        "define { launchers: launcher.exe, launcher-x64.exe, Updater*.exe; }\n"
        "default { tcp_bridges: 2; udp_bridges: 1; tcp_connection_routes: 2 tcp, 1 udp; semi_auto_fs: true; }\n";
    for (unsigned i = 0; text.size() < size; ++i) {
        const std::string n = std::to_string(i);
        text += "// game " + n + "\n";
        text += "[cdn] proxify udp ipv4 via 2 udp and 1 icmp {\n"
                "  file: Game" + n + ".exe, $launchers;\n"
                "  remote_port: 3074, 27000-27100 except (27050, 27051), from 50000;\n"
                "  remote_ip: 10." + std::to_string(i % 256) + ".0.0/16, 2001:db8:" + std::to_string(i % 9999) +
                "::/48;\n"
                "  remote_dc: 1, 2, 7;\n"
                "}\n";
        text += "forceregion udp { name: region_" + n + "; alias: r" + n + "; remote_ip: 192.0.2.0/24; }\n";
        text += "[dns] redirect login" + n + ".example to 192.0.2." + std::to_string(i % 250) + ";\n";
        text += "drop tcp ipv6 { domain_name: ads" + n + ".example, *.tracker.example; local_port: to 1023; }\n";
    }
    return rules_text::from_utf8(text);
}

// Built on the first call and then shared. The cases fetch it before their timed loop, so
// generating the text is not measured.
const std::u16string& text_100k() {
    static const std::u16string text = make_text(100 * 1024);
    return text;
}

void BM_ParseRules100K(benchmark::State& state) {
    const auto& text = text_100k();
    const auto catalog = make_datacenters({1, 2, 7});
    std::size_t records = 0;
    // Read after the text and the catalog exist, so their allocations stay out of the count.
    const std::size_t before = g_allocations.load();
    for (auto _ : state) {
        const auto rules = kv_list::parse(text, catalog);
        // Overwritten on each pass: the counter shows the records of one parse, not a sum.
        records = rules->size();
        benchmark::DoNotOptimize(rules);
    }
    // size() counts UTF-16 units. The generated text is ASCII, so this equals its UTF-8 bytes,
    // half of what it takes in memory. The three cases count alike and their rates can be
    // compared.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["records"] = static_cast<double>(records);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParseRules100K)->Unit(benchmark::kMillisecond);

void BM_BaselineLowerCase100K(benchmark::State& state) {
    const auto& text = text_100k();
    for (auto _ : state) {
        auto lowered = rules_text::lower_case(text);
        benchmark::DoNotOptimize(lowered);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BaselineLowerCase100K)->Unit(benchmark::kMillisecond);

void BM_BaselineTokenize100K(benchmark::State& state) {
    const auto& text = text_100k();
    for (auto _ : state) {
        // Lower-casing is repeated inside the loop, so this case minus the previous one is the
        // tokenizer's share.
        const auto lowered = rules_text::lower_case(text);
        RulesTokenizer tokenizer(lowered);
        Token token;
        std::size_t count = 0;
        while (tokenizer.next(token)) {
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BaselineTokenize100K)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
