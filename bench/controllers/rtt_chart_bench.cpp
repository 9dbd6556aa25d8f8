// The RTT chart controller redrawing a series for every new sample: an hour
// of aggregated samples (5 a second) stored, a 30-minute window (thinned),
// each new sample taken through the generator's queued signal and the
// controller's refill of the series. The baseline, in the same run, is what
// any refill has to pay at least: a new list holding the same points (copied
// from the controller's series, outside the timing) handed to
// QXYSeries::replace. Replacing with the very list the series already holds
// would only share it and cost next to nothing. `ratio` compares the two;
// `queued_us` is what an empty queued call costs to deliver, the floor under
// any redraw that a generator's signal starts.
//
// Run twice: with the series alone, and with each series in a chart of its
// own (a QChart with date-time and value axes, no view), where the chart's
// reaction to the new points counts on both sides.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <chrono>
#include <memory>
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

// A chart holding `series` on a date-time x axis and a value y axis.
std::unique_ptr<QChart> chart_of(QLineSeries& series) {
    auto chart = std::make_unique<QChart>();
    chart->addSeries(&series);
    auto* x = new QDateTimeAxis(chart.get());
    auto* y = new QValueAxis(chart.get());
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series.attachAxis(x);
    series.attachAxis(y);
    chart->resize(800, 300);
    return chart;
}

void BM_RedrawPerSampleAgainstReplace(benchmark::State& state) {
    const bool charted = state.range(0) != 0;
    corvane::RTT_SamplesGenerator generator;
    std::int64_t now = kStartMs;
    for (std::int64_t i = 0; i < kHourSamples; ++i, now += kStepMs) add(generator, now);
    QLineSeries series;
    QLineSeries baseline;
    std::unique_ptr<QChart> charts[2];
    if (charted) {
        charts[0] = chart_of(series);
        charts[1] = chart_of(baseline);
    }
    corvane::RttChartController controller;
    controller.addSeries(&series, &generator);
    controller.setVisibleDatapoints(30);
    baseline.replace(QList<QPointF>(series.points().cbegin(), series.points().cend()));

    double redraw_seconds = 0;
    double replace_seconds = 0;
    double queued_seconds = 0;
    QObject receiver;
    for (auto _ : state) {
        add(generator, now);
        now += kStepMs;
        auto started = steady_clock::now();
        QCoreApplication::processEvents();  // the queued sample: one refill and replace
        const double redraw = duration<double>(steady_clock::now() - started).count();

        const QList<QPointF> points = series.points();
        started = steady_clock::now();
        QList<QPointF> fresh(points.cbegin(), points.cend());
        baseline.replace(fresh);
        if (charted) {
            QCoreApplication::processEvents();  // what the chart put off, as on the controller's side
        }
        const double replace = duration<double>(steady_clock::now() - started).count();

        // The part of the redraw that is only the queued call reaching the
        // controller: an empty one, delivered the same way.
        QMetaObject::invokeMethod(&receiver, [] {}, Qt::QueuedConnection);
        started = steady_clock::now();
        QCoreApplication::processEvents();
        queued_seconds += duration<double>(steady_clock::now() - started).count();

        redraw_seconds += redraw;
        replace_seconds += replace;
        state.SetIterationTime(redraw);
    }
    if (charted) {
        // The series live on this stack, not in the charts.
        charts[0]->removeSeries(&series);
        charts[1]->removeSeries(&baseline);
    }
    state.counters["points"] = static_cast<double>(series.count());
    state.counters["redraw_us"] = benchmark::Counter(redraw_seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["replace_us"] = benchmark::Counter(replace_seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["queued_us"] = benchmark::Counter(queued_seconds * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = replace_seconds > 0 ? redraw_seconds / replace_seconds : 0;
}

}  // namespace

BENCHMARK(BM_RedrawPerSampleAgainstReplace)
    ->ArgName("chart")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
