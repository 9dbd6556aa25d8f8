// A visit of the home page, on a real X server (Xvfb): from the page
// loader's navigate() to the first frame that shows the new page, each
// visit building a new page as the window does, over the catalogue's 1,500
// apps, the demo remote configuration's three banners (shown to everyone
// here) and twenty news items, the demo statistics, the hardware strip and
// no recent app (the bar's optimize button) unless the second argument asks
// for some (at most seven show). Baseline, same run, alternating one visit each so
// the machine's load weighs on both alike: the bare page frame around an
// empty column as tall as the home page's. Prints the time to the page's
// being built and to its first frame (median, p99, worst), and the ratio of
// the frame medians (goal: at most 3).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/home_frames/home_visit_bench [visits] [recent apps]

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "catalogue.h"
#include "client/core/qml_singletons.h"
#include "client/models/apps_model.h"
#include "client/models/model_types.h"
#include "client/services/cached_image_provider.h"
#include "controllers/frame_latency.h"
#include "fakes/app_controller_fake.h"
#include "fakes/recent_apps_controller_fake.h"
#include "fakes/settings_controller_fakes.h"
#include "fakes/sys_mon_controller_fake.h"

Q_IMPORT_QML_PLUGIN(corvanePlugin)

using namespace corvane::bench;

namespace {

// The cards' icons are not what is measured: they ask for nothing.
class AppIconsStub : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void load(const QString&, QObject*) {}
};

// What the cards' switches hand their confirmation dialogs as a controller.
class ControllerStub : public QObject {
    Q_OBJECT
};

QJsonDocument read_json(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return QJsonDocument::fromJson(file.readAll());
}

// The demo remote configuration's value of `key`, parsed.
QJsonArray demo_value(const QString& key) {
    const auto entries = read_json(QStringLiteral(CORVANE_DEMO_CONTENT "/remote-config.json"))["data"].toArray();
    for (const auto& entry : entries) {
        if (entry[QStringLiteral("key")].toString() == key) {
            return QJsonDocument::fromJson(entry[QStringLiteral("value")].toString().toUtf8()).array();
        }
    }
    std::fprintf(stderr, "no %s in the demo content\n", qPrintable(key));
    std::exit(1);
}

QString text_of(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

struct Visit {
    double ready_ms = 0;
    double frame_ms = 0;
};

// Clears the page area and lets it settle, then navigates and waits for the
// first frame after it.
Visit visit(QObject* loader, Frames& frames, const QString& source, const QString& name, const QVariantMap& data) {
    QMetaObject::invokeMethod(loader, "navigate", Q_ARG(QVariant, QString()), Q_ARG(QVariant, QStringLiteral("None")),
                              Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, true));
    wait(150);
    frames.take();
    const auto started = Clock::now();
    QMetaObject::invokeMethod(loader, "navigate", Q_ARG(QVariant, source), Q_ARG(QVariant, name),
                              Q_ARG(QVariant, data), Q_ARG(QVariant, true));
    frames.make_ready({started});
    Visit result;
    result.ready_ms = frames.ready_ms.back();
    std::vector<double> shown;
    QElapsedTimer guard;
    guard.start();
    while (shown.empty() && guard.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        shown = frames.take();
    }
    result.frame_ms = shown.empty() ? 5000.0 : shown.front();
    return result;
}

void report(const char* name, const std::vector<Visit>& visits) {
    std::vector<double> ready, frame;
    for (const auto& v : visits) {
        ready.push_back(v.ready_ms);
        frame.push_back(v.frame_ms);
    }
    const Figures r = figures_of(ready);
    const Figures f = figures_of(frame);
    std::printf("%-44s built: median %7.2f ms, p99 %7.2f ms | first frame: median %7.2f ms, p99 %7.2f ms, "
                "worst %7.2f ms (%zu visits)\n",
                name, r.p50, r.p99, f.p50, f.p99, f.worst, f.count);
}

}  // namespace

int main(int argc, char** argv) {
    corvane::bench::prepare_frame_timing();
    const int visits = argc > 1 ? std::max(5, std::atoi(argv[1])) : 40;
    const int recentCount = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;

    corvane::harness::HarnessApplication application(argc, argv);
    if (!application.load()) {
        std::fprintf(stderr, "the catalogue did not load\n");
        return 1;
    }

    corvane::register_model_qml_types();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QTemporaryDir pictures;
    auto cache = corvane::CachedImageProvider::default_settings();
    cache.cache_dir = pictures.path();
    engine.addImageProvider(QStringLiteral("cache"), new corvane::CachedImageProvider(cache));

    // The demo content: its three banners for everyone, its news twice over.
    QJsonArray banners;
    for (const auto& banner : demo_value(QStringLiteral("win_remote_banners"))) {
        QJsonObject record = banner.toObject();
        record.remove(QStringLiteral("visible"));
        banners.append(record);
    }
    QJsonArray news = demo_value(QStringLiteral("win_homepage_newsblog"));
    for (const auto& item : demo_value(QStringLiteral("win_homepage_newsblog"))) {
        news.append(item);
    }
    auto* appController = new corvane::harness::AppControllerFake(&engine);
    appController->setProperty("remoteBannersJson", text_of(banners));
    appController->setProperty("homepageNewsblogJson", text_of(news));
    appController->setProperty(
        "corvaneStatsJson",
        QString::fromUtf8(read_json(QStringLiteral(CORVANE_DEMO_CONTENT "/stats.json")).toJson(QJsonDocument::Compact)));
    auto* sysMon = new corvane::harness::SysMonControllerFake(&engine);
    sysMon->setEnabled(true);
    sysMon->setProperty("available", true);
    auto* recent = new corvane::harness::RecentAppsControllerFake(&engine);
    QJsonArray recentApps;
    const auto* apps = corvane::AppsModel::instance();
    for (int row = 0; row < recentCount && row < apps->rowCount(); ++row) {
        const QModelIndex index = apps->index(row, 0);
        const int id = index.data(corvane::AppsModel::Id).toInt();
        recentApps.append(QJsonObject{{QStringLiteral("id"), id},
                                      {QStringLiteral("name"), index.data(corvane::AppsModel::Name).toString()},
                                      {QStringLiteral("category"), QStringLiteral("Game")},
                                      {QStringLiteral("routeSelection"), QStringLiteral("auto")},
                                      {QStringLiteral("icon"), QStringLiteral("image://appicon/%1").arg(id)},
                                      {QStringLiteral("enabled"), row % 2 == 0}});
    }
    recent->setFakeRecentApps(recentApps);
    corvane::QmlSingletons::provide<corvane::RecentAppsController>(recent);
    AppIconsStub icons;
    ControllerStub fpsBoost;
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("AppController"), appController);
    context->setContextProperty(QStringLiteral("SysMonController"), sysMon);
    context->setContextProperty(QStringLiteral("ProfileController"),
                                new corvane::harness::ProfileControllerFake(&engine));
    context->setContextProperty(QStringLiteral("OnBoardingController"),
                                new corvane::harness::OnBoardingControllerFake(&engine));
    context->setContextProperty(QStringLiteral("AppIconsController"), &icons);
    context->setContextProperty(QStringLiteral("FpsBoostController"), &fpsBoost);

    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(CORVANE_BENCH_SCENE)));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    auto* loader = window->findChild<QObject*>(QStringLiteral("pagesLoader"));
    Frames frames(window);
    // HOME_URL names another page file to measure in its place (a variant under study).
    const QString variant = qEnvironmentVariable("HOME_URL");
    const QString home =
        variant.isEmpty() ? QStringLiteral("qrc:/qt/qml/corvane/content/views/HomePage/HomePage.qml") : variant;
    const QString bare = QUrl::fromLocalFile(QStringLiteral(CORVANE_BENCH_BARE_PAGE)).toString();

    // The first visit warms the caches and gives the column's height, once
    // what the page builds after its first frame is there too.
    visit(loader, frames, home, QStringLiteral("HomePage"), {});
    wait(1000);
    auto* page = qobject_cast<QQuickItem*>(loader->property("item").value<QObject*>());
    if (page == nullptr) {
        std::fprintf(stderr, "the home page was not made\n");
        return 1;
    }
    const double columnHeight = page->property("flickable").value<QObject*>()->property("contentHeight").toDouble();
    std::printf("apps: %d, banners: %lld, news: %lld, recent apps: %lld, page column: %.0f px\n", apps->rowCount(),
                static_cast<long long>(banners.size()), static_cast<long long>(news.size()),
                static_cast<long long>(recentApps.size()), columnHeight);
    const QVariantMap bareData{{QStringLiteral("columnHeight"), columnHeight}};
    visit(loader, frames, bare, QStringLiteral("Bare"), bareData);

    std::vector<Visit> homeVisits, bareVisits;
    for (int i = 0; i < visits; ++i) {
        homeVisits.push_back(visit(loader, frames, home, QStringLiteral("HomePage"), {}));
        bareVisits.push_back(visit(loader, frames, bare, QStringLiteral("Bare"), bareData));
    }
    report("home page", homeVisits);
    report("bare page frame, empty column of equal height", bareVisits);
    std::vector<double> homeFrames, bareFrames;
    for (const auto& v : homeVisits) homeFrames.push_back(v.frame_ms);
    for (const auto& v : bareVisits) bareFrames.push_back(v.frame_ms);
    const double ratio = figures_of(homeFrames).p50 / figures_of(bareFrames).p50;
    std::printf("ratio of the first-frame medians: %.2f; goal: at most 3: %s\n", ratio, ratio <= 3 ? "PASS" : "MISS");
    return 0;
}

#include "home_visit_bench.moc"
