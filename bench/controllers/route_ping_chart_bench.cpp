// The route ping chart under a real X server: eight routes' series over a
// 30-minute window, each series getting one sample a second (they take
// turns, 125 ms apart), and in the same run the same chart without series.
// For every sample, the time from adding it to the swap of the first frame
// that shows it: the controller's refill, the chart's scene repainted, then
// a window synchronised and swapped. For the empty chart, the time from the
// same tick to the swap of the frame it asks for. Prints p50, p99 and the
// worst of both and how far the p99s lie apart (the aim: 8 ms at most, half
// a 60 Hz frame); for the full chart also the time until its picture was
// repainted, the part spent on the GUI thread before any frame.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb
//       build/bench/route_ping_chart_bench [seconds per chart, default 30]

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "client/controllers/rtt_chart_controller.h"
#include "client/routes/rtt_samples.h"
#include "chart_samples.h"
#include "frame_latency.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

using namespace corvane::bench;

using corvane::RttTicks;
using corvane::time_point;

constexpr int kSeries = 8;
constexpr int kTickMs = 1000 / kSeries;

struct Run {
    Figures frame;  // sample to the swap of the frame showing it
    Figures ready;  // sample to its change being ready for a frame
};

// One chart in a window of its own, with `series` routes, ticking for
// `seconds`.
Run run(QQmlEngine& engine, int series, int seconds) {
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import corvane 1.0
        Window {
            id: main
            width: 1000
            height: 320
            visible: true
            color: "#111317"
            // What the chart's parts read from the main window.
            property real resizeAspectRatio: 1
            property string fontAwesome: "sans-serif"
            property alias chart: chart
            PingDetailsRttChart {
                id: chart
                anchors.fill: parent
                anchors.topMargin: 60
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/bench/RoutePingChartBench.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    QObject* chart = root->property("chart").value<QObject*>();
    auto* controller = root->findChild<corvane::RttChartController*>();
    if (chart == nullptr || controller == nullptr) {
        std::fprintf(stderr, "no chart or controller\n");
        std::exit(1);
    }
    Frames frames(window);

    // An hour of samples a second, as a route's generator holds.
    std::vector<std::unique_ptr<corvane::RTT_SamplesGenerator>> generators;
    const time_point now = system_now();
    for (int i = 0; i < kSeries; ++i) {
        generators.push_back(std::make_unique<corvane::RTT_SamplesGenerator>());
        for (int s = 3600; s > 0; --s) {
            std::optional<time_point> t = now - RttTicks(std::int64_t{s} * corvane::RTT_Samples::kTicksPerSecond);
            generators.back()->samples.addSample(static_cast<std::uint16_t>(20 + 5 * i + s % 13), t);
        }
    }
    ChartSamples samples(frames, kSeries);
    for (int i = 0; i < series; ++i) {
        QVariant result;
        QMetaObject::invokeMethod(chart, "createSeries", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, 0),
                                  Q_ARG(QVariant, QStringLiteral("Route %1").arg(i + 1)),
                                  Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject*>(generators[i].get()))));
        auto* line = qobject_cast<QLineSeries*>(result.value<QObject*>());
        if (line == nullptr) {
            std::fprintf(stderr, "no series\n");
            std::exit(1);
        }
        samples.watch(line, static_cast<std::size_t>(i));
    }
    controller->setVisibleDatapoints(30);
    wait(1500);
    frames.take();

    int tick = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const int i = tick++ % kSeries;
        std::optional<time_point> t = system_now();
        const auto started = Clock::now();
        generators[i]->samples.addSample(static_cast<std::uint16_t>(20 + 5 * i + tick % 13), t);
        if (i < series) {
            samples.added(static_cast<std::size_t>(i), started);
        } else {
            frames.make_ready({started});
            window->update();
        }
    });
    timer.start(kTickMs);
    wait(seconds * 1000);
    timer.stop();
    wait(500);
    Run result;
    result.ready = figures_of(frames.ready_ms);
    result.frame = figures_of(frames.take());
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

    const Run empty = run(engine, 0, seconds);
    const Run full = run(engine, kSeries, seconds);
    auto line = [](const char* what, const Figures& f) {
        std::printf("%-34s %8zu %8.2f %8.2f %8.2f\n", what, f.count, f.p50, f.p99, f.worst);
    };
    std::printf("%-34s %8s %8s %8s %8s\n", "ms", "samples", "p50", "p99", "worst");
    line("chart without series: to frame", empty.frame);
    line("chart with 8 series: to frame", full.frame);
    line("chart with 8 series: to picture", full.ready);
    const double above = full.frame.p99 - empty.frame.p99;
    std::printf("p99 above the empty chart's: %.2f ms; goal: at most 8 ms: %s\n", above, above <= 8 ? "PASS" : "MISS");
    return 0;
}
