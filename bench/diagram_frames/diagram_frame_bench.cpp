// A new routes array (4 routes through two relays each) to the redrawn
// frame, on a real X server (Xvfb): the route diagram against a Repeater of
// as many plain Rectangles and Texts, in the same run, alternating one
// change each so the machine's load weighs on both alike. Prints the median
// and mean milliseconds and the ratio of the medians (goal: at most 2).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/diagram_frames/diagram_frame_bench [changes]

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <vector>

#include "fakes/game_page_controller_fake.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

struct Scene {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QElapsedTimer timer;
    double frame_ms = -1;
    std::vector<double> times;
};

std::unique_ptr<Scene> open_scene(QQmlEngine& engine, const QString& name) {
    auto scene = std::make_unique<Scene>();
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(CORVANE_BENCH_SCENE)));
    scene->root.reset(component.createWithInitialProperties({{QStringLiteral("scene"), name}}));
    scene->window = qobject_cast<QQuickWindow*>(scene->root.get());
    if (scene->window == nullptr || !QTest::qWaitForWindowExposed(scene->window)) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    Scene* raw = scene.get();
    QObject::connect(scene->window, &QQuickWindow::frameSwapped, scene->window, [raw] {
        if (raw->frame_ms < 0 && raw->timer.isValid()) {
            raw->frame_ms = static_cast<double>(raw->timer.nsecsElapsed()) / 1e6;
        }
    }, Qt::DirectConnection);
    return scene;
}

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

void change(Scene& scene, int round, bool counted) {
    scene.frame_ms = -1;
    scene.timer.start();
    scene.root->setProperty("routes", routes(round));
    QElapsedTimer guard;
    guard.start();
    while (scene.frame_ms < 0 && guard.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (counted) {
        scene.times.push_back(scene.frame_ms < 0 ? 2000.0 : scene.frame_ms);
    }
    QTest::qWait(10);
}

std::pair<double, double> figures(std::vector<double> times) {
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], mean};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication application(argc, argv);
    const int changes = argc > 1 ? std::max(5, std::atoi(argv[1])) : 100;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    corvane::harness::GamePageControllerFake gamePage;
    engine.rootContext()->setContextProperty(QStringLiteral("GamePageController"), &gamePage);

    auto diagram = open_scene(engine, QStringLiteral("diagram"));
    auto baseline = open_scene(engine, QStringLiteral("baseline"));
    QTest::qWait(300);
    for (int round = 0; round < changes + 5; ++round) {
        change(*diagram, round, round >= 5);
        change(*baseline, round, round >= 5);
    }
    const auto [diagram_median, diagram_mean] = figures(diagram->times);
    const auto [baseline_median, baseline_mean] = figures(baseline->times);
    std::printf("Diagram (4 routes, two relays)   median %7.2f ms, mean %7.2f ms over %zu changes\n", diagram_median,
                diagram_mean, diagram->times.size());
    std::printf("Repeater of Rectangles and Texts median %7.2f ms, mean %7.2f ms over %zu changes\n",
                baseline_median, baseline_mean, baseline->times.size());
    std::printf("ratio of the medians: %.2f (goal: at most 2)\n", diagram_median / baseline_median);
    return 0;
}
