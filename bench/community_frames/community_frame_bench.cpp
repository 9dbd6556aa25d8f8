// Keystroke to settled cards on the community servers page with 1,000
// servers, on a real X server (Xvfb): the page over the real community
// servers list and its filter model, against the same cards in the same
// page frame over a plain ListModel rebuilt from a snapshot of the rows on
// every keystroke, in the same run, key by key in turn. A keystroke is
// settled at the last frame drawn before the window has been quiet for
// 150 ms (the text cursor does not blink). CORVANE_BENCH_TRACE=1 prints
// each key's time. Prints the median, p99 and mean
// milliseconds of each and the ratio of the p99s (goal: at most 1.2).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/community_frames/community_frame_bench [rounds]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "client/app/blur_interface.h"
#include "client/core/qml_singletons.h"
#include "client/core/build_info.h"
#include "client/models/model_types.h"
#include "community_servers_rig.h"
#include "controllers/frame_latency.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

// What the page reads of the controllers it would otherwise reach.
class AppControllerStub : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage CONSTANT)
public:
    QString applicationLanguage() const { return QStringLiteral("en_US"); }
    Q_INVOKABLE void track(const QString&, const QVariant& = {}) {}
    Q_INVOKABLE void trackApp(const QString&, const QVariant&, const QVariant& = {}) {}
    Q_INVOKABLE void openUrl(const QString&) {}
};

class LoginControllerStub : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool isDevMode() const { return false; }
};

struct Figures {
    double median = 0;
    double p99 = 0;
    double mean = 0;
    std::size_t count = 0;
};

struct Scene {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* input = nullptr;
    QElapsedTimer timer;
    double last_frame_ms = -1;
    std::vector<double> times;
};

std::unique_ptr<Scene> open_scene(QQmlEngine& engine, const QString& name, const QString& field) {
    auto scene = std::make_unique<Scene>();
    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(CORVANE_BENCH_SCENE)));
    scene->root.reset(component.createWithInitialProperties({{QStringLiteral("scene"), name}}));
    scene->window = qobject_cast<QQuickWindow*>(scene->root.get());
    if (scene->window == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    if (!QTest::qWaitForWindowExposed(scene->window)) {
        std::fprintf(stderr, "the window was not shown\n");
        std::exit(1);
    }
    QTest::qWait(300);
    scene->input = scene->window->findChild<QQuickItem*>(field);
    if (scene->input == nullptr) {
        std::fprintf(stderr, "no %s in %s\n", qPrintable(field), qPrintable(name));
        std::exit(1);
    }
    Scene* raw = scene.get();
    QObject::connect(scene->window, &QQuickWindow::frameSwapped, scene->window, [raw] {
        if (raw->timer.isValid()) {
            raw->last_frame_ms = static_cast<double>(raw->timer.nsecsElapsed()) / 1e6;
        }
    }, Qt::DirectConnection);
    scene->input->forceActiveFocus();
    return scene;
}

void press(Scene& scene, Qt::Key key, char text, bool counted) {
    scene.last_frame_ms = -1;
    scene.timer.start();
    if (text != 0) {
        QTest::keyClick(scene.window, text);
    } else {
        QTest::keyClick(scene.window, key);
    }
    // Settled: 150 ms without a new frame (at most 30 s).
    constexpr double kQuiet = 150;
    while (scene.timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double now = static_cast<double>(scene.timer.nsecsElapsed()) / 1e6;
        const double since = scene.last_frame_ms < 0 ? now : now - scene.last_frame_ms;
        if (scene.last_frame_ms >= 0 && since >= kQuiet) {
            break;
        }
    }
    if (qEnvironmentVariableIsSet("CORVANE_BENCH_TRACE")) {
        std::printf("%s %.1f ms (waited %lld ms)\n", text != 0 ? std::string(1, text).c_str() : "<bs>",
                    scene.last_frame_ms, static_cast<long long>(scene.timer.elapsed()));
    }
    if (counted) {
        scene.times.push_back(scene.last_frame_ms < 0 ? 30000.0 : scene.last_frame_ms);
    }
}

Figures figures_of(std::vector<double> times) {
    Figures figures;
    figures.count = times.size();
    figures.mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    // Nearest rank.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(times.size())));
    figures.p99 = times[std::max<std::size_t>(rank, 1) - 1];
    return figures;
}

void report(const char* name, const Figures& figures) {
    std::printf("%-38s median %8.2f ms, p99 %8.2f ms, mean %8.2f ms over %zu key presses\n", name, figures.median,
                figures.p99, figures.mean, figures.count);
}

}  // namespace

int main(int argc, char** argv) {
    corvane::bench::prepare_frame_timing();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 6;

    QApplication application(argc, argv);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    corvane::register_model_qml_types();
    corvane::QmlSingletons::provide(corvane::BlurInterface::instance());
    corvane::QmlSingletons::provide(corvane::BuildInfo::instance());
    corvane::harness::CommunityServersRig rig;
    rig.loadMany(1000);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    AppControllerStub appController;
    LoginControllerStub loginController;
    engine.rootContext()->setContextProperty(QStringLiteral("AppController"), &appController);
    engine.rootContext()->setContextProperty(QStringLiteral("LoginController"), &loginController);

    auto page = open_scene(engine, QStringLiteral("page"), QStringLiteral("textFieldSearch"));
    auto plain = open_scene(engine, QStringLiteral("baseline"), QStringLiteral("baselineSearch"));
    const auto cards = [](Scene& scene) {
        int count = 0;
        std::vector<QQuickItem*> items{scene.window->contentItem()};
        while (!items.empty()) {
            QQuickItem* item = items.back();
            items.pop_back();
            count += item->objectName() == QLatin1String("serverCard") ? 1 : 0;
            for (QQuickItem* child : item->childItems()) {
                items.push_back(child);
            }
        }
        return count;
    };
    std::printf("cards: page %d, plain %d\n", cards(*page), cards(*plain));

    // "775" narrows 1,000 cards to about 340, 30 and 2 key by key, and
    // back to all; the first round warms up and is not counted.
    const QString word = QStringLiteral("775");
    for (int round = 0; round < rounds + 1; ++round) {
        for (const QChar c : word) {
            press(*page, Qt::Key_unknown, c.toLatin1(), round > 0);
            press(*plain, Qt::Key_unknown, c.toLatin1(), round > 0);
        }
        for (int i = 0; i < word.size(); ++i) {
            press(*page, Qt::Key_Backspace, 0, round > 0);
            press(*plain, Qt::Key_Backspace, 0, round > 0);
        }
    }
    std::printf("cards after the run: page %d, plain %d\n", cards(*page), cards(*plain));
    const Figures pageFigures = figures_of(page->times);
    const Figures plainFigures = figures_of(plain->times);
    report("community servers page", pageFigures);
    report("same cards over a rebuilt ListModel", plainFigures);
    std::printf("ratio (p99): %.2f\n", pageFigures.p99 / plainFigures.p99);
    return 0;
}

#include "community_frame_bench.moc"
