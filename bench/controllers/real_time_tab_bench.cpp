// The real-time monitoring tab under a real X server against its chart
// alone, in the same run. The tab monitors four servers (the Internet, the
// gateway, a cloud region and a host of the user's) through the program's
// diagnostics controller: 16 series over a 30-minute window holding 30
// minutes of samples, each server fed 10 samples a second (latency and
// jitter, now and then a lost probe) and announcing each answer to its card.
// The baseline is an RttChart of the same size with the same 16 series and
// the same samples, the same server shown. For every sample, the time from
// adding it to the swap of the first frame that shows it (the controller's
// refill, the chart's repaint, a synchronised and swapped frame), as
// route_ping_chart_bench measures. Prints p50, p99 and the worst of both and
// whether the tab's p99 stays within 1.2 × the chart's + 2 ms.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb
//       build/bench/real_time_tab_bench [seconds per run, default 30]

#include <QAbstractSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QXYSeries>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "bench/controllers/real_time_scene.h"
#include "client/controllers/rtt_chart_controller.h"
#include "client/controllers/async_controller.h"
#include "diagnostics_controller_standin.h"
#include "client/routes/rtt_samples.h"
#include "chart_samples.h"
#include "frame_latency.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

using namespace corvane::bench;

using corvane::RttTicks;
using corvane::time_point;

constexpr int kServers = 4;
constexpr int kTickMs = 1000 / (10 * kServers);  // 10 samples a second per server
constexpr int kWindowMinutes = 30;

// What the tab reads of the application and the account.
class Controllers : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString applicationLanguage READ language CONSTANT)
    Q_PROPERTY(QString ipAddress READ address CONSTANT)
    Q_PROPERTY(QString internetProvider READ address CONSTANT)

public:
    QString language() const { return QStringLiteral("en_US"); }
    QString address() const { return QStringLiteral("203.0.113.9"); }
    Q_INVOKABLE void track(const QString&, const QVariant& = {}) {}
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// One monitored server's three series and the name of its chart series.
struct Sources {
    corvane::RTT_SamplesGenerator* latency;
    corvane::RTT_SamplesGenerator* jitter;
    corvane::RTT_SamplesGenerator* loss;
    corvane::DiagnosticServerStandin* server;  // null for the chart alone
    QString name;
};

void preload(const Sources& s, int i) {
    const time_point now = system_now();
    for (int t = kWindowMinutes * 60 * 10; t > 0; --t) {
        std::optional<time_point> at = now - RttTicks(std::int64_t{t} * corvane::RTT_Samples::kTicksPerSecond / 10);
        s.latency->samples.addSample(static_cast<std::uint16_t>(20 + 7 * i + t % 13), at);
        s.jitter->samples.addSample(static_cast<std::uint16_t>(t % 5), at);
        if (t % 40 == 0) {
            s.loss->samples.addSample(0, at);
        }
    }
}

// The chart view inside an RttChart and its series, each with the series
// whose refill announces its points (an area's upper line).
QQuickItem* chart_view_of(QObject* root) {
    for (auto* item : root->findChildren<QQuickItem*>()) {
        if (QByteArray(item->metaObject()->className()).contains("DeclarativeChart")) {
            return item;
        }
    }
    return nullptr;
}

// The series named `name`, in the order they were made (a card makes the
// latency area, the latency line, the jitter points and the loss marks).
std::vector<QXYSeries*> series_of(QQuickItem* view, const QString& name) {
    std::vector<QXYSeries*> found;
    const int count = view->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QAbstractSeries* series = nullptr;
        QMetaObject::invokeMethod(view, "series", Q_RETURN_ARG(QAbstractSeries*, series), Q_ARG(int, i));
        if (series == nullptr || series->name() != name) {
            continue;
        }
        if (auto* area = qobject_cast<QAreaSeries*>(series)) {
            found.push_back(area->upperSeries());
        } else if (auto* xy = qobject_cast<QXYSeries*>(series)) {
            found.push_back(xy);
        }
    }
    return found;
}

struct Run {
    Figures frame;
    QSizeF chart;
};

// Feeds `sources` for `seconds` and measures sample-to-frame latencies of
// the chart view inside `root`.
Run measure(QQuickWindow* window, QObject* root, const std::vector<Sources>& sources, int seconds) {
    QQuickItem* view = chart_view_of(root);
    if (view == nullptr) {
        fail("no chart view");
    }
    Frames frames(window);
    std::vector<QXYSeries*> series;
    for (const Sources& s : sources) {
        const auto own = series_of(view, s.name);
        if (own.size() != 4) {
            fail("a server without its four series");
        }
        series.insert(series.end(), own.begin(), own.end());
    }
    ChartSamples samples(frames, series.size());
    for (std::size_t i = 0; i < series.size(); ++i) {
        samples.watch(series[i], i);
    }
    if (!samples.has_scene()) {
        fail("no chart scene");
    }
    wait(1500);
    frames.take();

    // Series k * 4 .. k * 4 + 3 belong to source k: area and line
    // (latency), jitter, packet loss.
    int tick = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const int k = tick % kServers;
        ++tick;
        const Sources& s = sources[k];
        const auto started = Clock::now();
        const bool lost = tick % 40 == 0;
        const int rtt = lost ? 0 : 20 + 7 * k + tick % 13;
        s.latency->addSample(static_cast<std::uint16_t>(rtt));
        samples.added(4 * k, started);
        samples.added(4 * k + 1, started);
        if (lost) {
            s.loss->addSample(0);
            samples.added(4 * k + 3, started);
        } else {
            s.jitter->addSample(static_cast<std::uint16_t>(tick % 5));
            samples.added(4 * k + 2, started);
            if (s.server != nullptr) {
                emit s.server->rttMeasured(rtt);
            }
        }
    });
    timer.start(kTickMs);
    wait(seconds * 1000);
    timer.stop();
    wait(500);
    return Run{figures_of(frames.take()), QSizeF(view->width(), view->height())};
}

// The real-time tab, in a window that offers what the analyzer page and the
// main window give it.
Run run_tab(QQmlEngine& engine, corvane::DiagnosticsControllerStandin& diagnostics, int seconds) {
    QQmlComponent component(&engine);
    component.setData(corvane::bench::real_time_tab_scene(QStringLiteral("internet.example"), QStringLiteral("gateway"), 810),
                      QUrl(QStringLiteral("qrc:/bench/RealTimeTabBench.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    auto* controller = root->findChild<corvane::RttChartController*>();
    if (controller == nullptr) {
        fail("no chart controller");
    }
    controller->setVisibleDatapoints(kWindowMinutes);
    std::vector<Sources> sources;
    for (QObject* object : diagnostics.getServers()) {
        auto* server = qobject_cast<corvane::DiagnosticServerStandin*>(object);
        const QString host = server->host();
        const QString name = host == QLatin1String("internet.example") ? QStringLiteral("Internet")
                             : host == QLatin1String("gateway")        ? QStringLiteral("Gateway")
                             : host == diagnostics.awsEndpoint()        ? QStringLiteral("Amazon AWS")
                                                                        : host;
        sources.push_back(Sources{server, server->jitterSource(), server->packetLossSource(), server, name});
    }
    if (sources.size() != kServers) {
        fail("the tab does not monitor four servers");
    }
    for (int i = 0; i < kServers; ++i) {
        preload(sources[i], i);
    }
    return measure(window, root.get(), sources, seconds);
}

// The chart alone at the tab's chart size: 16 series named by server, the
// first server's shown.
Run run_chart(QQmlEngine& engine, QSizeF size, int seconds) {
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import QtCharts
        import corvane 1.0
        Window {
            id: main
            width: 1440
            height: 810
            visible: true
            color: "#0B0C0F"
            property real resizeAspectRatio: 1
            property string fontAwesome: "sans-serif"
            property alias chart: chart
            RttChart {
                id: chart
                x: 60
                y: 300
            }
            function build(sources) {
                const colours = ["#EB229B", "#22EBDF", "#9F22EB", "#CEF953"]
                for (let k = 0; k < 4; ++k) {
                    const name = "Server " + k
                    let s = chart.createSeries(ChartView.SeriesTypeArea, name, sources[3 * k])
                    s.borderWidth = 2; s.color = colours[k]; s.borderColor = colours[k]; s.opacity = 0.1; s.metric = "latency"
                    s = chart.createSeries(ChartView.SeriesTypeLine, name, sources[3 * k])
                    s.color = colours[k]; s.width = 1; s.metric = "latency"
                    s = chart.createSeries(ChartView.SeriesTypeScatter, name, sources[3 * k + 1])
                    s.color = colours[k]; s.borderColor = colours[k]; s.markerShape = ScatterSeries.MarkerShapeCircle
                    s.markerSize = 1; s.metric = "jitter"
                    s = chart.createSeries(ChartView.SeriesTypeScatter, name, sources[3 * k + 2])
                    s.markerShape = ScatterSeries.MarkerShapeRectangle; s.color = colours[k]; s.borderWidth = 0
                    s.borderColor = colours[k]; s.opacity = 1; s.markerSize = 15; s.metric = "packetLoss"
                }
                chart.showHideSeries("Server 0", "all")
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/bench/RttChartAloneBench.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    auto* chart = root->property("chart").value<QQuickItem*>();
    chart->setSize(size);
    auto* controller = root->findChild<corvane::RttChartController*>();
    controller->setVisibleDatapoints(kWindowMinutes);
    std::vector<std::unique_ptr<corvane::RTT_SamplesGenerator>> owned;
    std::vector<Sources> sources;
    QVariantList list;
    for (int i = 0; i < kServers; ++i) {
        Sources s{};
        s.name = QStringLiteral("Server %1").arg(i);
        for (auto** slot : {&s.latency, &s.jitter, &s.loss}) {
            owned.push_back(std::make_unique<corvane::RTT_SamplesGenerator>());
            *slot = owned.back().get();
            list.append(QVariant::fromValue(static_cast<QObject*>(*slot)));
        }
        preload(s, i);
        sources.push_back(s);
    }
    QMetaObject::invokeMethod(root.get(), "build", Q_ARG(QVariant, list));
    return measure(window, root.get(), sources, seconds);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    Controllers controllers;
    corvane::DiagnosticsControllerStandin diagnostics;
    diagnostics.setEnabled(true);
    // The user's host, saved in an earlier run.
    diagnostics.addServer(QStringLiteral("game.example.net"), QStringLiteral("UDP"), true);
    engine.rootContext()->setContextProperty(QStringLiteral("AppController"), &controllers);
    engine.rootContext()->setContextProperty(QStringLiteral("ProfileController"), &controllers);
    engine.rootContext()->setContextProperty(QStringLiteral("DiagnosticsController"), &diagnostics);
    // The dialogs' settings footer, which the tab's modals place, reads it.
    corvane::AsyncController fps_boost;
    engine.rootContext()->setContextProperty(QStringLiteral("FpsBoostController"), &fps_boost);

    const Run tab = run_tab(engine, diagnostics, seconds);
    const Run chart = run_chart(engine, tab.chart, seconds);
    auto line = [](const char* what, const Figures& f) {
        std::printf("%-36s %8zu %8.2f %8.2f %8.2f\n", what, f.count, f.p50, f.p99, f.worst);
    };
    std::printf("sample to frame, ms (chart %.0f x %.0f, 16 series, %d-minute window, 40 samples/s)\n",
                tab.chart.width(), tab.chart.height(), kWindowMinutes);
    std::printf("%-36s %8s %8s %8s %8s\n", "", "samples", "p50", "p99", "worst");
    line("RttChart alone", chart.frame);
    line("real-time tab", tab.frame);
    const double limit = 1.2 * chart.frame.p99 + 2.0;
    std::printf("goal: tab p99 %.2f ms within 1.2 x %.2f + 2 = %.2f ms: %s\n", tab.frame.p99, chart.frame.p99, limit,
                tab.frame.p99 <= limit ? "PASS" : "MISS");
    return 0;
}

#include "real_time_tab_bench.moc"
