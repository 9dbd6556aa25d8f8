// Frame times of the connections table and the top bar's search on a real
// window (run it under Xvfb: run_chrome_bench.sh).
//
// 1. The connections table over the real connections model with 50 apps x
//    10 connections: each "second" new traffic
//    figures for every connection and the model's refresh, then the time to
//    the next swapped frame. Baseline, same run: the same table over a
//    static copy of the model's rows, the same frame asked for by an update.
//    Goal: p99 no more than 8 ms above the baseline's. Three cases: the app
//    rows collapsed as the page opens them, the same with every app's
//    busiest connection changing each second, and every row expanded.
//    Each round starts from an idle window, as the once-a-second refresh
//    does (50 ms of idle first): run back to back, a round would start
//    inside the render thread's pacing sleep after the previous frame, and
//    the figures would say more about that phase than about the table. Both
//    frames then include Qt's 5 ms update-request interval and a whole
//    window drawn by the software rasteriser; the refresh adds the change,
//    the cells' new bindings and layout and the changed texts' drawing.
// 2. The top bar over 1,500 apps: each keystroke of a search sets the
//    field's text, then the time to the next swapped frame. Baseline: a
//    text field and a list over a plain QSortFilterProxyModel of the same
//    names. Goal: at most 1.5 times the baseline (median).
//
// Arguments: the number of refresh rounds (default 60), then which parts
// run (default "123s": the three table cases and the search), e.g. "3" for
// the expanded table alone when profiling it.
//
// Environment: CHROME_TABLE_DIR, a folder with another ConnectionsClosed.qml
// to measure in place of the module's.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQml>

#include <boost/asio/ip/address.hpp>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/controllers/frame_latency.h"
#include "client/app/connection.h"
#include "client/controllers/app_icons_controller.h"
#include "client/controllers/fps_boost_controller.h"
#include "client/models/apps_filter_model.h"
#include "client/models/apps_model.h"
#include "client/models/connections_model.h"
#include "libcorvane/api/connection_exports.h"
#include "tests/client/models/models_fixture.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane;

namespace {

constexpr int kApps = 50;
constexpr int kConnectionsPerApp = 10;
constexpr int kSearchApps = 1500;

// What the table and the top bar read of the main window and the
// application controller.
constexpr const char* kShell = R"(
import QtQuick
import QtQuick.Window
Window {
    id: main
    property real resizeAspectRatio: 1
    property string fontAwesome: "Sans"
    property string fontAwesomeCustomCorvane: "Sans"
    property int radiusWindow: 20
    property bool isUiVisible: true
    property bool isTutorialStarted: false
    property bool isTutorialRunning: false
    property bool resetRouteSettings: false
    property bool continentSetted: false
    property bool overlay: false
    property alias pagesLoader: pages
    property alias sidebar: side
    property alias content: area
    function startSystemMove() {}
    function showMinimized() {}
    width: 1440
    height: 900
    visible: true
    color: "#0B0C0F"
    Item { id: side; property string state: "close" }
    Item {
        id: pages
        property string currentPage: "ConnectionPage"
        function navigate() {}
        function goBack() {}
    }
    Item { id: area; anchors.fill: parent }
}
)";

// App icons: one plain picture for every app.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString&, QSize* size, const QSize&) override {
        QImage image(64, 64, QImage::Format_ARGB32);
        image.fill(QColor("#E0533A"));
        *size = image.size();
        return image;
    }
};

class AppControllerStub : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool proxyRunning MEMBER proxy_running_ NOTIFY proxyRunningChanged)
    Q_PROPERTY(QString applicationLanguage MEMBER language_ NOTIFY applicationLanguageChanged)
public:
    Q_INVOKABLE void track(const QString&) {}
    Q_INVOKABLE void startProxy() {}
    Q_INVOKABLE void stopProxy() {}
signals:
    void proxyRunningChanged();
    void applicationLanguageChanged();

private:
    bool proxy_running_ = true;
    QString language_ = QStringLiteral("en_US");
};

// The calling thread's CPU time, milliseconds.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The GUI thread's CPU time spent on the last frameAfter()'s change and on
// what it moves at once (the model's notices, the bindings they re-run),
// milliseconds: not load, time the thread is kept off a core is not counted.
double g_lastChangeCpuMs = 0;

// Runs `change`, then waits for the window's next swapped frame; answers
// the milliseconds from the change to that frame's swap (taken where the
// window reports it, on the render thread). The wait sleeps in an event
// loop: polling would keep the GUI thread spinning on a core the software
// rasteriser's threads need.
template <typename Change>
double frameAfter(QQuickWindow* window, Change change) {
    // Shared with the render thread's handler, which may still be running
    // a later frame's call when this function returns.
    struct Wait {
        QElapsedTimer timer;
        std::atomic<qint64> swappedAt{-1};
    };
    const auto wait = std::make_shared<Wait>();
    wait->timer.start();
    QEventLoop loop;
    const auto connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [wait, &loop] {
            qint64 none = -1;
            if (wait->swappedAt.compare_exchange_strong(none, wait->timer.nsecsElapsed())) {
                // Handled inside loop.exec() below, on the GUI thread.
                QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
    const double cpu = threadCpuMs();
    change();
    g_lastChangeCpuMs = threadCpuMs() - cpu;
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return wait->swappedAt.load() / 1e6;
}

void settle(QQuickWindow* window, int frames) {
    for (int i = 0; i < frames; ++i) {
        frameAfter(window, [] {});
    }
}

// The frame time of each keystroke of the search, typed five times.
std::vector<double> typeSearch(QQuickWindow* window, QObject* field) {
    static const char* const keystrokes[] = {"s", "st", "sta", "star", "star ", "star r", "star ra", "star r",
                                             "star ", "star", "sta", "st", "s", "a", "ar", "are", "aren", "arena"};
    settle(window, 5);
    std::vector<double> frames;
    for (int pass = 0; pass < 5; ++pass) {
        for (const char* text : keystrokes) {
            frames.push_back(frameAfter(window, [field, text] { field->setProperty("text", QString::fromLatin1(text)); }));
        }
    }
    return frames;
}

QObject* place(QQmlEngine& engine, QQuickItem* parent, const QByteArray& qml) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench/placed.qml")));
    QObject* object = component.create(engine.rootContext());
    if (object == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        std::exit(1);
    }
    qobject_cast<QQuickItem*>(object)->setParentItem(parent);
    return object;
}

// A static copy of the model's rows, roles and names included.
std::unique_ptr<QStandardItemModel> staticCopy(const QAbstractItemModel& source) {
    auto copy = std::make_unique<QStandardItemModel>();
    copy->setItemRoleNames(source.roleNames());
    copy->setColumnCount(source.columnCount());
    const auto copyRow = [&source](const QModelIndex& parent, int row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < source.columnCount(parent); ++column) {
            const QModelIndex index = source.index(row, column, parent);
            auto* item = new QStandardItem;
            for (const int role : source.roleNames().keys()) {
                item->setData(source.data(index, role), role);
            }
            items << item;
        }
        return items;
    };
    for (int row = 0; row < source.rowCount(); ++row) {
        QList<QStandardItem*> items = copyRow({}, row);
        const QModelIndex parent = source.index(row, 0);
        for (int child = 0; child < source.rowCount(parent); ++child) {
            items.first()->appendRow(copyRow(parent, child));
        }
        copy->appendRow(items);
    }
    return copy;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 60;
    const std::string parts = argc > 2 ? argv[2] : "123s";

    models_test::Fixture fixture;
    std::vector<models_test::AppSpec> specs;
    for (int i = 1; i <= kSearchApps; ++i) {
        static const char* const kWords[] = {"Star", "Racing", "Arena", "Legends", "Tactics", "Quest", "Zero",
                                             "Battle", "Kingdom", "Drift", "Apex", "Nova", "Rogue", "Sky"};
        const QString name = QString::fromLatin1(kWords[i % 14]) + QLatin1Char(' ') +
                             QString::fromLatin1(kWords[(i * 7) % 14]) + QLatin1Char(' ') + QString::number(i);
        specs.push_back({static_cast<std::uint32_t>(i), name});
    }
    fixture.load(specs);
    AppsModel apps;
    apps.setApps(fixture.registry.get());

    std::map<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>> rates;
    ConnectionsModel::Environment env;
    env.now = [] { return std::chrono::steady_clock::now().time_since_epoch().count(); };
    env.hasClientBase = [] { return false; };
    env.location = [](const Connection&) { return std::optional<QString>(QStringLiteral("DE Frankfurt")); };
    env.dontShowCsat = [] { return true; };
    env.rates = [&rates](const Connection& c) { return rates[c.descriptor]; };
    env.showCsat = [](const QString&, const QString&, const QString&) {};
    env.statsInterval = std::chrono::hours(1);
    env.csatInterval = std::chrono::hours(1);
    ConnectionsModel model(env, nullptr);
    std::vector<std::shared_ptr<Connection>> connections;
    std::uint64_t descriptor = 1;
    for (int a = 1; a <= kApps; ++a) {
        for (int c = 0; c < kConnectionsPerApp; ++c) {
            libcorvane::CreateConnectionArgs args;
            args.protocol = c % 2 == 0 ? Connection::kUdp : Connection::kTcp;
            libcorvane::BridgePoolStartupInfo info;
            info.descriptor = descriptor++;
            info.final_server_id = libcorvane::FinalServerID{7};
            auto connection = std::make_shared<Connection>(args, info, fixture.app(a),
                                                           std::make_shared<ProxyConnOwner>(), false, false,
                                                           std::nullopt);
            connection->dst_addr = boost::asio::ip::make_address("203.0.113.5");
            connection->dst_port = static_cast<std::uint16_t>(27000 + c);
            connection->addPingSample(30 + c);
            model.addConnection(connection);
            connections.push_back(connection);
        }
    }

    qmlRegisterType<AppsFilterModel>("AppsModel", 1, 0, "AppsModel");
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("appicon"), new IconProvider);
    AppControllerStub controller;
    engine.rootContext()->setContextProperty(QStringLiteral("AppController"), &controller);
    // The search results' icons and their routes question go through these
    // two, as in the program. Without an icon cache the icons keep the
    // default picture; the PC-boost controller works on no settings store.
    AppIconsController icons;
    FpsBoostController boost(nullptr);
    engine.rootContext()->setContextProperty(QStringLiteral("AppIconsController"), &icons);
    engine.rootContext()->setContextProperty(QStringLiteral("FpsBoostController"), &boost);
    engine.rootContext()->setContextProperty(QStringLiteral("connectionsModel"), &model);
    auto staticModel = staticCopy(model);
    QSortFilterProxyModel plainFilter;
    QStandardItemModel plainNames;
    for (int row = 0; row < apps.rowCount(); ++row) {
        plainNames.appendRow(new QStandardItem(apps.data(apps.index(row), AppsModel::Name).toString()));
    }
    plainFilter.setSourceModel(&plainNames);
    plainFilter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    plainFilter.sort(0);
    engine.rootContext()->setContextProperty(QStringLiteral("plainFilter"), &plainFilter);

    QQmlComponent shell(&engine);
    shell.setData(kShell, QUrl(QStringLiteral("qrc:/bench/Shell.qml")));
    std::unique_ptr<QObject> root(shell.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(shell.errorString()));
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* area = root->property("content").value<QQuickItem*>();
    // The names the module's files reach the window by.
    engine.rootContext()->setContextProperty(QStringLiteral("main"), root.get());
    engine.rootContext()->setContextProperty(QStringLiteral("pagesLoader"), root->property("pagesLoader"));
    engine.rootContext()->setContextProperty(QStringLiteral("sidebar"), root->property("sidebar"));
    engine.rootContext()->setContextProperty(QStringLiteral("resizeAspectRatio"), 1.0);

    // ---- The connections table ----
    // One case: the table over `source` (the live model, or the static copy
    // when `changes` is false) in a scroll area as the page holds it, every
    // app row expanded when asked, then `rounds` frames, each after new
    // traffic and the model's refresh.
    std::mt19937 rng(11);
    const auto runTable = [&](QAbstractItemModel* source, bool expanded, bool changes, bool repick, int rounds) {
        auto* context = new QQmlContext(engine.rootContext());
        context->setContextProperty(QStringLiteral("connectionsModel"), source);
        // CHROME_TABLE_DIR names a folder holding another ConnectionsClosed.qml
        // to measure in place of the module's (to compare two versions of it
        // over one build, runs alternated).
        const QByteArray variantDir = qgetenv("CHROME_TABLE_DIR");
        const QByteArray tableType = variantDir.isEmpty() ? "ConnectionsClosed" : "Variant.ConnectionsClosed";
        const QByteArray variantImport =
            variantDir.isEmpty() ? QByteArray()
                                 : "import \"" + QUrl::fromLocalFile(QString::fromLocal8Bit(variantDir)).toEncoded() +
                                       "\" as Variant\n";
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport corvane\n" + variantImport + R"(
Flickable {
    id: page
    property alias table: table
    width: 1400; height: 880; contentHeight: table.implicitHeight
    )" + tableType + R"( { id: table; width: 1300; viewport: page }
})", QUrl(QStringLiteral("qrc:/bench/Table.qml")));
        QObject* table = component.create(context);
        if (table == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            std::exit(1);
        }
        qobject_cast<QQuickItem*>(table)->setParentItem(area);
        auto* tree = table->property("table").value<QObject*>()->findChild<QObject*>(QStringLiteral("treeView"));
        if (expanded) {
            for (int row = kApps - 1; row >= 0; --row) {
                QMetaObject::invokeMethod(tree, "expand", Q_ARG(int, row));
            }
        }
        settle(window, 10);
        std::vector<double> frames;
        std::vector<double> cpu;
        for (int round = 0; round < rounds; ++round) {
            // The refresh comes once a second, long after the last frame,
            // when the render thread has finished that frame's pacing (with
            // a swap that does not block, as under Xvfb, it sleeps out the
            // rest of a 60 Hz interval after each frame): rounds run back to
            // back would each start inside that sleep.
            bench::wait(50);
            frames.push_back(frameAfter(window, [&] {
                if (!changes) {
                    return;
                }
                for (const auto& c : connections) {
                    c->upstream_bytes += rng() % 100000;
                    c->downstream_bytes += rng() % 100000;
                    // Each app's first connection stays its busiest, unless
                    // every app's busiest changes every second.
                    const bool first = (c->descriptor - 1) % kConnectionsPerApp == 0;
                    const std::uint32_t up = (repick || !first ? 0 : 100000) + rng() % 50000;
                    rates[c->descriptor] = {up, static_cast<std::uint32_t>(rng() % 50000)};
                }
                model.refreshStats();
            }));
            cpu.push_back(g_lastChangeCpuMs);
        }
        delete table;
        delete context;
        return std::make_pair(bench::figures_of(frames), bench::figures_of(cpu));
    };

    struct Case {
        const char* name;
        bool expanded;
        bool repick;
    };
    const Case cases[] = {{"app rows collapsed (as the page opens)", false, false},
                          {"collapsed, every app's busiest connection changing", false, true},
                          {"every app row expanded", true, false}};
    std::printf("connections table, %d apps x %d connections\n", kApps, kConnectionsPerApp);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        if (parts.find(static_cast<char>('1' + i)) == std::string::npos) {
            continue;
        }
        // An expanded table takes seconds a round: fewer of them.
        const int n = c.expanded ? std::max(3, rounds / 10) : rounds;
        const auto [refresh, refreshCpu] = runTable(&model, c.expanded, true, c.repick, n);
        const auto [baseline, baselineCpu] = runTable(staticModel.get(), c.expanded, false, false, n);
        std::printf("  %s, %d rounds\n", c.name, n);
        std::printf("    refresh frame     p50 %8.2f ms  p99 %8.2f ms  (change CPU p50 %.2f ms  p99 %.2f ms)\n",
                    refresh.p50, refresh.p99, refreshCpu.p50, refreshCpu.p99);
        std::printf("    static copy frame p50 %8.2f ms  p99 %8.2f ms  (change CPU p50 %.2f ms  p99 %.2f ms)\n",
                    baseline.p50, baseline.p99, baselineCpu.p50, baselineCpu.p99);
        const double above = refresh.p99 - baseline.p99;
        std::printf("    p99 above the static copy: %.2f ms; goal: at most 8 ms: %s\n", above, above <= 8 ? "PASS" : "MISS");
        std::fflush(stdout);
    }

    if (parts.find('s') == std::string::npos) {
        return 0;
    }

    // ---- The top bar's search ----
    QObject* navbar = place(engine, area, R"(
import QtQuick
import corvane
Navbar { width: 1300; height: 70 }
)");
    const std::vector<double> navbarFrames =
        typeSearch(window, navbar->findChild<QObject*>(QStringLiteral("textFieldSearchNavbar")));
    delete navbar;

    QObject* plain = place(engine, area, R"(
import QtQuick
import QtQuick.Controls.Basic
Item {
    property alias field: field
    width: 1300; height: 330
    TextField {
        id: field
        width: 300; height: 40
        onTextChanged: { plainFilter.setFilterFixedString(text); popup.open() }
    }
    Popup {
        id: popup
        y: 50; width: 400; height: 250
        contentItem: ListView {
            model: plainFilter
            clip: true
            delegate: Rectangle {
                required property string display
                width: 400; height: 48; color: "transparent"
                Text { x: 42; y: 14; text: parent.display; color: "#E0E1E2"; font.pixelSize: 14 }
            }
        }
    }
})");
    const std::vector<double> plainFrames = typeSearch(window, plain->property("field").value<QObject*>());
    delete plain;

    const bench::Figures search = bench::figures_of(navbarFrames);
    const bench::Figures plainSearch = bench::figures_of(plainFrames);
    std::printf("top-bar search, %d apps, %zu keystrokes\n", kSearchApps, navbarFrames.size());
    std::printf("  top bar            p50 %.2f ms  p99 %.2f ms\n", search.p50, search.p99);
    std::printf("  plain proxy + list p50 %.2f ms  p99 %.2f ms\n", plainSearch.p50, plainSearch.p99);
    const double ratio = search.p50 / plainSearch.p50;
    std::printf("  ratio (p50): %.2fx; goal: at most 1.5x: %s\n", ratio, ratio <= 1.5 ? "PASS" : "MISS");
    return 0;
}

#include "chrome_frames_bench.moc"
