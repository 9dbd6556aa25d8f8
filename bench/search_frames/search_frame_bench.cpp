// Keystroke to frame in the interface's two searches, on a real X server
// (Xvfb): the games library over the catalogue's 1,500 apps and the manual
// server list over 800 final servers, each against a plain GridView or
// ListView over a QSortFilterProxyModel of a QStandardItemModel with the
// same rows, in the same run; the library also against that plain grid in
// the library's page frame (banner, title), which the software renderer of
// Xvfb draws on every frame. For each, the median and mean milliseconds
// from a key press in the search field to the next frame, and the ratios of
// the medians (goal: at most 1.5, for the library against the grid in its
// page frame, the same drawing). CORVANE_BENCH_TRACE=1 prints each
// key's change (filtering, bindings) and time to frame, scene by scene.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/search_frames/search_frame_bench [rounds]

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "catalogue.h"
#include "controllers/frame_latency.h"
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

// A scene of the benchmark with its search field, focused.
struct SearchScene {
    std::unique_ptr<corvane::bench::SceneWindow> scene;
    QQuickItem* input = nullptr;
};

SearchScene open_search(QQmlEngine& engine, const QString& name, const QString& field) {
    SearchScene search{corvane::bench::open_scene(engine, QStringLiteral(CORVANE_BENCH_SCENE), name), nullptr};
    search.input = search.scene->window->findChild<QQuickItem*>(field);
    if (search.input == nullptr) {
        std::fprintf(stderr, "no %s in %s\n", qPrintable(field), qPrintable(name));
        std::exit(1);
    }
    search.input->forceActiveFocus();
    return search;
}

// Lets the scene settle after each key, as a typist would.
void press(SearchScene& search, Qt::Key key, char text, bool counted) {
    QQuickWindow* window = search.scene->window;
    corvane::bench::time_to_frame(
        *search.scene,
        [&] {
            if (text != 0) {
                QTest::keyClick(window, text);
            } else {
                QTest::keyClick(window, key);
            }
        },
        counted, 20);
    if (counted && qEnvironmentVariableIsSet("CORVANE_BENCH_TRACE")) {
        int rows = -1;
        for (const char* grid : {"gamesRepeater", "baselineGrid"}) {
            if (const auto* view = window->findChild<QQuickItem*>(QLatin1String(grid)); view != nullptr) {
                rows = view->property("count").toInt();
            }
        }
        std::printf("%s %s: change %.1f ms, frame %.1f ms, rows %d\n", qPrintable(window->property("scene").toString()),
                    text != 0 ? std::string(1, text).c_str() : "<bs>", search.scene->change_times.back(),
                    search.scene->times.back(), rows);
    }
}

using corvane::bench::Figures;
using corvane::bench::figures_of;

// Types the word and erases it, `rounds` times, in both scenes key by key
// in turn (so that the machine's load weighs on both alike), and times
// each key press to the frame after it; the first round warms up and is
// not counted.
std::pair<Figures, Figures> measure(QQmlEngine& engine, const QString& name, const QString& field,
                                    const QString& baseline, const QString& word, int rounds) {
    auto page = open_search(engine, name, field);
    auto plain = open_search(engine, baseline, QStringLiteral("baselineSearch"));
    corvane::bench::wait(500);
    for (int round = 0; round < rounds + 1; ++round) {
        for (const QChar c : word) {
            press(page, Qt::Key_unknown, c.toLatin1(), round > 0);
            press(plain, Qt::Key_unknown, c.toLatin1(), round > 0);
        }
        for (int i = 0; i < word.size(); ++i) {
            press(page, Qt::Key_Backspace, 0, round > 0);
            press(plain, Qt::Key_Backspace, 0, round > 0);
        }
    }
    return {figures_of(page.scene->times), figures_of(plain.scene->times)};
}

void report(const char* name, const Figures& figures) {
    std::printf("%-34s median %7.2f ms, mean %7.2f ms over %zu key presses\n", name, figures.p50, figures.mean,
                figures.count);
}

}  // namespace

int main(int argc, char** argv) {
    corvane::bench::prepare_frame_timing();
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
    const auto verdict = [](double ratio) {
        std::printf("ratio (medians): %.2f; goal: at most 1.5: %s\n", ratio, ratio <= 1.5 ? "PASS" : "MISS");
    };
    // The bare grid leaves out the page frame the library draws on every
    // frame (its banner alone is a sixth of the window): that ratio shows
    // the frame's share and has no goal; the goal holds against the same
    // grid in the same frame.
    report("games library search", library);
    report("GridView over a plain proxy", libraryBaseline);
    std::printf("ratio (medians): %.2f, the page frame's drawing included (no goal)\n",
                library.p50 / libraryBaseline.p50);
    report("games library search, again", libraryAgain);
    report("the same grid in the page frame", libraryFramed);
    verdict(libraryAgain.p50 / libraryFramed.p50);
    report("manual server search", manual);
    report("ListView over a plain proxy", manualBaseline);
    verdict(manual.p50 / manualBaseline.p50);
    return 0;
}

#include "search_frame_bench.moc"
