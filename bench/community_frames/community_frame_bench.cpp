// Keystroke to settled cards on the community servers page with 1,000
// servers, on a real X server (Xvfb): the page over the real community
// servers list and its filter model, against a bare GridView of plain cards
// (picture, name, game, button) over a QSortFilterProxyModel of a
// QStandardItemModel with the same rows in the same order, filtered by the
// same text on the name and the game's name, in the same page frame, at the
// same place and size; in the same run, key by key in turn, each window
// drawn by the render loop Qt chooses for the program. A keystroke is
// settled at the last frame drawn before the window has been quiet for
// 150 ms (the text cursor does not blink). CORVANE_BENCH_TRACE=1 prints
// each key's time. Prints the median, p99 and mean milliseconds of each, the
// ratio of the p99s and PASS or MISS against the goal: p99 at most 1.5
// times the bare grid's and at most 50 ms.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/community_frames/community_frame_bench [rounds]

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyleHints>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/app/blur_interface.h"
#include "client/core/build_info.h"
#include "client/core/qml_singletons.h"
#include "client/models/community_servers_model.h"
#include "client/models/model_types.h"
#include "community_servers_rig.h"
#include "controllers/frame_latency.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

namespace {

constexpr double kGoalRatio = 1.5;
constexpr double kGoalMs = 50;
constexpr int kGameNameRole = Qt::UserRole + 1;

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

// The bare grid's search: the text anywhere in the name or the game's name,
// any case.
class BaselineFilter : public QObject {
    Q_OBJECT
public:
    QSortFilterProxyModel* proxy = nullptr;
    Q_INVOKABLE void setText(const QString& text) { proxy->setFilterFixedString(text); }
};

class ServerRows : public QStandardItemModel {
public:
    QHash<int, QByteArray> roleNames() const override {
        return {{Qt::DisplayRole, "display"}, {kGameNameRole, "gameName"}};
    }
};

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
    corvane::bench::wait(300);
    search.input->forceActiveFocus();
    return search;
}

void press(SearchScene& search, Qt::Key key, char text, bool counted) {
    QQuickWindow* window = search.scene->window;
    corvane::bench::time_to_settled_frame(
        *search.scene,
        [&] {
            if (text != 0) {
                QTest::keyClick(window, text);
            } else {
                QTest::keyClick(window, key);
            }
        },
        counted);
    if (qEnvironmentVariableIsSet("CORVANE_BENCH_TRACE")) {
        std::printf("%s %s: change %.1f ms, settled frame %.1f ms\n", qPrintable(window->property("scene").toString()),
                    text != 0 ? std::string(1, text).c_str() : "<bs>", search.scene->last_change_ms,
                    search.scene->last_frame_ms.load());
    }
}

// The cards a scene has made and shows.
int cards_shown(QQuickWindow* window, const QString& name) {
    int count = 0;
    std::vector<QQuickItem*> items{window->contentItem()};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (!item->isVisible()) {
            continue;
        }
        count += item->objectName() == name ? 1 : 0;
        for (QQuickItem* child : item->childItems()) {
            items.push_back(child);
        }
    }
    return count;
}

void report(const char* name, const corvane::bench::Figures& figures) {
    std::printf("  %-36s median %7.2f ms, p99 %7.2f ms, mean %7.2f ms over %zu key presses\n", name, figures.p50,
                figures.p99, figures.mean, figures.count);
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own render loop: the basic loop draws an empty second
    // frame after each key whose polish dirtied items.
    corvane::bench::prepare_frame_timing(corvane::bench::RenderLoop::programs);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

    QApplication application(argc, argv);
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    corvane::register_model_qml_types();
    corvane::QmlSingletons::provide(corvane::BlurInterface::instance());
    corvane::QmlSingletons::provide(corvane::BuildInfo::instance());
    corvane::harness::CommunityServersRig rig;
    rig.loadMany(1000);

    // The bare grid's rows: the same names and games, newest first as the
    // page lists them, sorted again by the proxy as the page's model does.
    const auto* servers = corvane::CommunityServersModel::instance();
    ServerRows rows;
    for (int row = 0; row < servers->rowCount(); ++row) {
        const QModelIndex index = servers->index(row, 0);
        auto* item = new QStandardItem(index.data(corvane::CommunityServersModel::Name).toString());
        item->setData(index.data(corvane::CommunityServersModel::GameName), kGameNameRole);
        item->setData(index.data(corvane::CommunityServersModel::CreatedAt), Qt::UserRole + 2);
        auto* game = new QStandardItem(index.data(corvane::CommunityServersModel::GameName).toString());
        rows.appendRow({item, game});
    }
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&rows);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setFilterKeyColumn(-1);
    proxy.setSortRole(Qt::UserRole + 2);
    proxy.sort(0, Qt::DescendingOrder);
    BaselineFilter filter;
    filter.proxy = &proxy;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    AppControllerStub appController;
    LoginControllerStub loginController;
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("AppController"), &appController);
    context->setContextProperty(QStringLiteral("LoginController"), &loginController);
    context->setContextProperty(QStringLiteral("baselineServers"), &proxy);
    context->setContextProperty(QStringLiteral("baselineFilter"), &filter);

    auto page = open_search(engine, QStringLiteral("page"), QStringLiteral("textFieldSearch"));
    auto bare = open_search(engine, QStringLiteral("baseline"), QStringLiteral("baselineSearch"));
    std::printf("servers: %d; cards shown: page %d, bare grid %d\n", servers->rowCount(),
                cards_shown(page.scene->window, QStringLiteral("serverCard")),
                cards_shown(bare.scene->window, QStringLiteral("plainCard")));

    // "775" narrows 1,000 servers key by key and back to all; the first
    // round warms up and is not counted.
    const QString word = QStringLiteral("775");
    for (int round = 0; round < rounds + 1; ++round) {
        for (const QChar c : word) {
            press(page, Qt::Key_unknown, c.toLatin1(), round > 0);
            press(bare, Qt::Key_unknown, c.toLatin1(), round > 0);
        }
        for (int i = 0; i < word.size(); ++i) {
            press(page, Qt::Key_Backspace, 0, round > 0);
            press(bare, Qt::Key_Backspace, 0, round > 0);
        }
    }
    const auto pageFigures = corvane::bench::figures_of(page.scene->times);
    const auto bareFigures = corvane::bench::figures_of(bare.scene->times);
    const double ratio = pageFigures.p99 / bareFigures.p99;
    const bool met = ratio <= kGoalRatio && pageFigures.p99 <= kGoalMs;
    std::printf("key press to settled frame, 1,000 community servers, Xvfb, frames swapped on %s:\n",
                page.scene->render_thread ? "a render thread" : "the GUI thread");
    report("community servers page", pageFigures);
    report("bare grid of plain cards", bareFigures);
    std::printf("  p99 ratio %.2f; goal: p99 <= %.1fx the bare grid's and <= %.0f ms: %s\n", ratio, kGoalRatio, kGoalMs,
                met ? "PASS" : "MISS");
    return 0;
}

#include "community_frame_bench.moc"
