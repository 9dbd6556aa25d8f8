// Keystroke to frame in the interface's two searches, on a real X server
// (Xvfb): the games library over the catalogue's 1,500 apps and the manual
// server list over 800 final servers, each against a plain GridView or
// ListView over a QSortFilterProxyModel of a QStandardItemModel with the
// same rows, in the same run; the library also against that plain grid in
// the library's page frame (banner, title), which the software renderer of
// Xvfb draws on every frame. For each, the median and mean milliseconds
// from a key press in the search field to the next frame, and the ratios of
// the medians (goal: at most 1.5 each).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/search_frames/search_frame_bench [rounds]

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "client/controllers/fs_selection_controller.h"
#include "client/models/apps_model.h"
#include "client/models/fs_list_model.h"
#include "client/models/model_types.h"
#include "fakes/game_page_controller_fake.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

// What the two views read of the controllers they would otherwise reach.
class AppIconsStub : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void load(const QString&, QObject*) {}
};

class AppControllerStub : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString applicationLanguage READ applicationLanguage CONSTANT)
public:
    QString applicationLanguage() const { return QStringLiteral("en_US"); }
    Q_INVOKABLE void track(const QString&, const QVariant& = {}) {}
    Q_INVOKABLE void openUrl(const QString&) {}
};

// The baselines' search: a fixed string, any case.
class BaselineFilter : public QObject {
    Q_OBJECT
public:
    QSortFilterProxyModel* proxy = nullptr;
    Q_INVOKABLE void setText(const QString& text) { proxy->setFilterFixedString(text); }
};

struct Figures {
    double median = 0;
    double mean = 0;
    std::size_t count = 0;
};

// One window of the benchmark with its search field and the time of the
// first frame after the last key press (a frame may also be made while the
// press is still being delivered).
struct Scene {
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* input = nullptr;
    QElapsedTimer timer;
    double frame_ms = -1;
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
    scene->input = scene->window->findChild<QQuickItem*>(field);
    if (scene->input == nullptr) {
        std::fprintf(stderr, "no %s in %s\n", qPrintable(field), qPrintable(name));
        std::exit(1);
    }
    Scene* raw = scene.get();
    QObject::connect(scene->window, &QQuickWindow::frameSwapped, scene->window, [raw] {
        if (raw->frame_ms < 0 && raw->timer.isValid()) {
            raw->frame_ms = static_cast<double>(raw->timer.nsecsElapsed()) / 1e6;
        }
    }, Qt::DirectConnection);
    scene->input->forceActiveFocus();
    return scene;
}

void press(Scene& scene, Qt::Key key, char text, bool counted) {
    scene.frame_ms = -1;
    scene.timer.start();
    if (text != 0) {
        QTest::keyClick(scene.window, text);
    } else {
        QTest::keyClick(scene.window, key);
    }
    QElapsedTimer guard;
    guard.start();
    while (scene.frame_ms < 0 && guard.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    if (counted) {
        scene.times.push_back(scene.frame_ms < 0 ? 2000.0 : scene.frame_ms);
    }
    // Lets the scene settle before the next key, as a typist would.
    QTest::qWait(20);
}

Figures figures_of(std::vector<double> times) {
    Figures figures;
    figures.count = times.size();
    figures.mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    return figures;
}

// Types the word and erases it, `rounds` times, in both scenes key by key
// in turn (so that the machine's load weighs on both alike), and times
// each key press to the frame after it; the first round warms up and is
// not counted.
std::pair<Figures, Figures> measure(QQmlEngine& engine, const QString& name, const QString& field,
                                    const QString& baseline, const QString& word, int rounds) {
    auto page = open_scene(engine, name, field);
    auto plain = open_scene(engine, baseline, QStringLiteral("baselineSearch"));
    QTest::qWait(500);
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
    return {figures_of(page->times), figures_of(plain->times)};
}

void report(const char* name, const Figures& figures) {
    std::printf("%-34s median %7.2f ms, mean %7.2f ms over %zu key presses\n", name, figures.median, figures.mean,
                figures.count);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) {
        qputenv("QSG_RENDER_LOOP", "basic");
    }
    // Frames as fast as they are made, not at the display's rate.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    corvane::harness::HarnessApplication application(argc, argv, 800);
    if (!application.load()) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }
    corvane::register_model_qml_types();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    AppIconsStub icons;
    AppControllerStub appController;
    corvane::harness::GamePageControllerFake gamePage;
    QVariantList ids;
    for (std::uint32_t id = 0; id < 3000; ++id) {
        ids.append(id);
    }
    gamePage.loadFinalServers(1000, ids);
    const auto* servers = gamePage.fsSelectionController()->property("servers").value<QObject*>();
    auto* list = static_cast<corvane::FsSelectionController*>(gamePage.fsSelectionController())->listModel();

    // The baselines: the same names (and country codes) in plain models.
    QStandardItemModel appRows;
    const auto* apps = corvane::AppsModel::instance();
    for (int row = 0; row < apps->rowCount(); ++row) {
        appRows.appendRow(new QStandardItem(apps->index(row, 0).data(corvane::AppsModel::Name).toString()));
    }
    QSortFilterProxyModel appProxy;
    appProxy.setSourceModel(&appRows);
    appProxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    appProxy.sort(0);
    QStandardItemModel serverRows;
    for (const auto& row : list->rows()) {
        auto* item = new QStandardItem(row.server->name);
        item->setData(QString::fromStdString(row.server->country_code), Qt::DecorationRole);
        serverRows.appendRow(item);
    }
    QSortFilterProxyModel serverProxy;
    serverProxy.setSourceModel(&serverRows);
    serverProxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    BaselineFilter filter;

    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("AppIconsController"), &icons);
    context->setContextProperty(QStringLiteral("AppController"), &appController);
    context->setContextProperty(QStringLiteral("GamePageController"), &gamePage);
    context->setContextProperty(QStringLiteral("baselineApps"), &appProxy);
    context->setContextProperty(QStringLiteral("baselineServers"), &serverProxy);
    context->setContextProperty(QStringLiteral("baselineFilter"), &filter);

    std::printf("apps: %d, final servers: %d\n", apps->rowCount(),
                static_cast<const QAbstractItemModel*>(servers)->rowCount());
    filter.proxy = &appProxy;
    const auto [library, libraryBaseline] =
        measure(engine, QStringLiteral("library"), QStringLiteral("textFieldSearchLibrary"),
                QStringLiteral("library-baseline"), QStringLiteral("astral"), rounds);
    const auto [libraryAgain, libraryFramed] =
        measure(engine, QStringLiteral("library"), QStringLiteral("textFieldSearchLibrary"),
                QStringLiteral("library-framed-baseline"), QStringLiteral("astral"), rounds);
    filter.proxy = &serverProxy;
    const auto [manual, manualBaseline] =
        measure(engine, QStringLiteral("servers"), QStringLiteral("textFieldSearchRoutes"),
                QStringLiteral("servers-baseline"), QStringLiteral("frankf"), rounds);
    report("games library search", library);
    report("GridView over a plain proxy", libraryBaseline);
    std::printf("ratio (medians): %.2f\n", library.median / libraryBaseline.median);
    report("games library search, again", libraryAgain);
    report("the same grid in the page frame", libraryFramed);
    std::printf("ratio (medians): %.2f\n", libraryAgain.median / libraryFramed.median);
    report("manual server search", manual);
    report("ListView over a plain proxy", manualBaseline);
    std::printf("ratio (medians): %.2f\n", manual.median / manualBaseline.median);
    return 0;
}

#include "search_frame_bench.moc"
