// The RTT chart controller redrawing a series for every new sample: an hour
// of aggregated samples (5 a second) stored, a 30-minute window (thinned),
// each new sample taken through the generator's queued signal and the
// controller's rebuild of the point list. The baseline, in the same run, is
// QXYSeries::replace with the same points alone; `ratio` compares the two.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineSeries>

#include <chrono>
#include <optional>

#include "client/controllers/rtt_chart_controller.h"
#include "client/routes/rtt_samples.h"

namespace {

using namespace std::chrono;
using corvane::RttTicks;
using corvane::time_point;

constexpr std::int64_t kStepMs = 200;
constexpr std::int64_t kHourSamples = 3600 * 1000 / kStepMs;
constexpr std::int64_t kStartMs = 1'765'000'008'000;

void add(corvane::RTT_SamplesGenerator& generator, std::int64_t ms) {
    std::optional<time_point> time = time_point(RttTicks(ms * 10'000));
    generator.samples.addSample(static_cast<std::uint16_t>(20 + ms % 37), time);
}

void BM_RedrawPerSampleAgainstReplace(benchmark::State& state) {
    corvane::RTT_SamplesGenerator generator;
    std::int64_t now = kStartMs;
    for (std::int64_t i = 0; i < kHourSamples; ++i, now += kStepMs) add(generator, now);
    QLineSeries series;
    corvane::RttChartController controller;
    controller.addSeries(&series, &generator);
    controller.setVisibleDatapoints(30);
    QLineSeries baseline;

    double redraw_seconds = 0;
    double replace_seconds = 0;
    for (auto _ : state) {
        add(generator, now);
        now += kStepMs;
        auto started = steady_clock::now();
        QCoreApplication::processEvents();  // the queued sample: one rebuild and replace
        const double redraw = duration<double>(steady_clock::now() - started).count();

        const QList<QPointF> points = series.points();
        started = steady_clock::now();
        baseline.replace(points);
        const double replace = duration<double>(steady_clock::now() - started).count();

        redraw_seconds += redraw;
        replace_seconds += replace;
        state.SetIterationTime(redraw);
    }
    state.counters["points"] = static_cast<double>(series.count());
    state.counters["redraw_us"] = benchmark::Counter(redraw_seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["replace_us"] = benchmark::Counter(replace_seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = replace_seconds > 0 ? redraw_seconds / replace_seconds : 0;
}

}  // namespace

BENCHMARK(BM_RedrawPerSampleAgainstReplace)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
