// A new routes array (4 routes through two relays each) to the redrawn
// frame, on a real X server (Xvfb): the route diagram and the route picture
// made of stroked paths, each against a Repeater of as many plain
// Rectangles and Texts as it shows (counted in the run), in the same run,
// alternating one change each so the machine's load weighs on all alike.
// Prints the median and mean milliseconds, of which the change itself, and
// the ratios of the medians (goal: at most 2).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/diagram_frames/diagram_frame_bench [changes]

#include <QGuiApplication>
#include <QQuickItem>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "controllers/frame_latency.h"
#include "fakes/game_page_controller_fake.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

using corvane::bench::SceneWindow;

QVariantList routes(int round) {
    QVariantList list;
    for (int i = 0; i < 4; ++i) {
        list.append(QVariantMap{{QStringLiteral("bsName"), QStringLiteral("relay-%1").arg(i)},
                                {QStringLiteral("bsRoute"), QStringLiteral("IPv4 route")},
                                {QStringLiteral("bsRegion"), QStringLiteral("EU")},
                                {QStringLiteral("bsPing"), QString::number(10 + (round + i) % 50)},
                                {QStringLiteral("bs2Name"), QStringLiteral("second-%1").arg(i)},
                                {QStringLiteral("bs2Route"), QStringLiteral("IPv6 route")},
                                {QStringLiteral("bs2Region"), QStringLiteral("NA")},
                                {QStringLiteral("bs2Ping"), QString::number(5 + round % 7)},
                                {QStringLiteral("fsPing"), QString::number(40 + (round * 3 + i) % 60)}});
    }
    return list;
}

// The Rectangles and Texts (Labels included) the scene shows.
std::pair<int, int> shown_items(const QQuickItem* item) {
    std::pair<int, int> count{0, 0};
    if (!item->isVisible()) {
        return count;
    }
    count.first += item->inherits("QQuickRectangle") ? 1 : 0;
    count.second += item->inherits("QQuickText") ? 1 : 0;
    for (const QQuickItem* child : item->childItems()) {
        const auto [rectangles, texts] = shown_items(child);
        count.first += rectangles;
        count.second += texts;
    }
    return count;
}

// A baseline with as many Rectangles and Texts per route as `scene` shows
// for the benchmark's routes.
std::unique_ptr<SceneWindow> baseline_for(QQmlEngine& engine, const QString& file, SceneWindow& scene,
                                          const char* what) {
    scene.root->setProperty("routes", routes(0));
    corvane::bench::wait(200);
    const auto [rectangles, texts] = shown_items(scene.window->contentItem());
    const int per_route_rectangles = (rectangles + 3) / 4;
    const int per_route_texts = (texts + 3) / 4;
    std::printf("%s shows %d Rectangles and %d Texts: the baseline %d and %d per route\n", what, rectangles, texts,
                per_route_rectangles, per_route_texts);
    return corvane::bench::open_scene(engine, file, QStringLiteral("baseline"),
                                      {{QStringLiteral("rectanglesPerRoute"), per_route_rectangles},
                                       {QStringLiteral("textsPerRoute"), per_route_texts}});
}

void change(SceneWindow& scene, int round, bool counted) {
    corvane::bench::time_to_frame(
        scene, [&] { scene.root->setProperty("routes", routes(round)); }, counted, 10);
}

void report(const char* what, const SceneWindow& scene) {
    const auto figures = corvane::bench::figures_of(scene.times);
    const auto change = corvane::bench::figures_of(scene.change_times);
    std::printf("%-38s median %7.2f ms, mean %7.2f ms over %zu changes (the change itself: median %.2f ms)\n", what,
                figures.p50, figures.mean, figures.count, change.p50);
}

}  // namespace

int main(int argc, char** argv) {
    corvane::bench::prepare_frame_timing();
    QGuiApplication application(argc, argv);
    const int changes = argc > 1 ? std::max(5, std::atoi(argv[1])) : 100;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    corvane::harness::GamePageControllerFake gamePage;
    engine.rootContext()->setContextProperty(QStringLiteral("GamePageController"), &gamePage);

    const QString file = QStringLiteral(CORVANE_BENCH_SCENE);
    auto diagram = corvane::bench::open_scene(engine, file, QStringLiteral("diagram"));
    auto shape = corvane::bench::open_scene(engine, file, QStringLiteral("shape"));
    auto diagram_baseline = baseline_for(engine, file, *diagram, "Diagram");
    auto shape_baseline = baseline_for(engine, file, *shape, "DiagramShape");
    corvane::bench::wait(300);
    for (int round = 0; round < changes + 5; ++round) {
        change(*diagram, round, round >= 5);
        change(*diagram_baseline, round, round >= 5);
        change(*shape, round, round >= 5);
        change(*shape_baseline, round, round >= 5);
    }
    report("Diagram (4 routes, two relays)", *diagram);
    report("its baseline", *diagram_baseline);
    report("DiagramShape (4 routes, two relays)", *shape);
    report("its baseline", *shape_baseline);
    const auto median = [](const SceneWindow& scene) { return corvane::bench::figures_of(scene.times).p50; };
    const double diagram_ratio = median(*diagram) / median(*diagram_baseline);
    const double shape_ratio = median(*shape) / median(*shape_baseline);
    std::printf("ratios of the medians, goal: at most 2: Diagram %.2f %s, DiagramShape %.2f %s\n", diagram_ratio,
                diagram_ratio <= 2 ? "PASS" : "MISS", shape_ratio, shape_ratio <= 2 ? "PASS" : "MISS");
    return 0;
}
