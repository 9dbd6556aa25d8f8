// The app-icon controller over the application object's icon cache (a
// double whose fetches the test ends): items are QML objects with a
// "source" property, made by an engine as the app-icon component is.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <map>

#include "client/controllers/app_icons_controller.h"
#include "client/platform/model/system_model.h"
#include "tests/client/controllers/loaded_app_fixture.h"

using namespace corvane;
using namespace corvane::app_test;

namespace {

constexpr const char* kDefault = "qrc:/icons/default-game.png";

// Knows which icons are cached; each fetch waits for the test.
class IconCacheDouble : public FakeIconCache {
public:
    using FakeIconCache::FakeIconCache;
    bool is_cached(libcorvane::AppID app) override { return cached.count(app.value) > 0; }
    IconCacheRequestTracker* request_icon(libcorvane::AppID app) override {
        ++fetches[app.value];
        auto* tracker = new IconCacheRequestTracker(this);
        trackers[app.value] = tracker;
        return tracker;
    }
    void finish(quint32 app, bool success) {
        if (success) cached.insert(app);
        emit trackers.at(app)->icon_result(app, success);
    }
    std::set<quint32> cached;
    std::map<quint32, int> fetches;
    std::map<quint32, IconCacheRequestTracker*> trackers;
};

class Services : public TestServices {
public:
    IconCacheService* createIconCache(QObject* parent) override {
        icons = new IconCacheDouble(parent);
        icon_cache = icons;
        return icons;
    }
    IconCacheDouble* icons = nullptr;
};

}  // namespace

class AppIconsControllerTest : public QObject {
    Q_OBJECT
public:
    AppIconsControllerTest(Services& services, DiskStorage& storage, std::shared_ptr<LogRecorder> log)
        : services_(services), storage_(storage), log_(std::move(log)) {}

private:
    // An item as the QML app-icon component makes it.
    QObject* item() {
        QQmlComponent component(&engine_);
        component.setData(QByteArray("import QtQml\nQtObject { property string source: \"") + kDefault + "\" }",
                          QUrl(QStringLiteral("qrc:/icon_item.qml")));
        QObject* object = component.create();
        object->setParent(this);
        return object;
    }
    static QString source(QObject* item) { return item->property("source").toString(); }
    bool logged(const std::string& text) const {
        for (const auto& line : log_->lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

private slots:
    void beforeTheNetworkMapAppIconsAreRefused() {
        AppIconsController controller;
        QObject* icon = item();
        log_->clear();
        controller.load(QStringLiteral("image://appicon/5"), icon);
        QCOMPARE(source(icon), QString::fromLatin1(kDefault));
        QVERIFY(log_->contains("0 [AppIconsController] Icon cache is not available"));
        // Other addresses need no cache.
        controller.load(QStringLiteral("qrc:/icons/other.png"), icon);
        QCOMPARE(source(icon), QStringLiteral("qrc:/icons/other.png"));
    }

    void loadApps() {
        auto data = QSharedPointer<InitialData>::create();
        data->apps = {game_app_info(5, QStringLiteral("Five"))};
        controllers_test::load_apps(services_, storage_, data);
        QVERIFY(services_.icons != nullptr);
    }

    // Set as they are; only what is neither an app icon nor local is
    // worth a line in the log.
    void addressesThatAreNotAppIcons_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("line");
        QTest::newRow("the module's default icon")
            << "qrc:/qt/qml/corvane/content/assets/images/default-game-icon.png" << "";
        QTest::newRow("resource path") << ":/icons/steam.png" << "";
        QTest::newRow("local file") << "file:///tmp/icon.png" << "";
        QTest::newRow("web address") << "https://cdn.example/icon.png"
                                     << "4 [AppIconsController] Unsupported icon source: https://cdn.example/icon.png";
        QTest::newRow("upper-case prefix") << "IMAGE://APPICON/5"
                                           << "4 [AppIconsController] Unsupported icon source: IMAGE://APPICON/5";
        QTest::newRow("not a number") << "image://appicon/abc"
                                      << "4 [AppIconsController] Invalid icon source: image://appicon/abc";
    }
    void addressesThatAreNotAppIcons() {
        QFETCH(QString, address);
        QFETCH(QString, line);
        AppIconsController controller;
        QObject* icon = item();
        log_->clear();
        controller.load(address, icon);
        QCOMPARE(source(icon), address);
        if (line.isEmpty()) {
            QVERIFY2(!logged("[AppIconsController]"), "logged nothing");
        } else {
            QVERIFY(log_->contains(line.toStdString()));
        }
        QVERIFY(services_.icons->fetches.empty());
    }

    // No address leaves the item's own picture, silently, and a fetch the
    // item waited for sets nothing on it afterwards; so does a later plain
    // address.
    void anEmptyOrPlainAddressEndsTheWait_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << QString::fromLatin1(kDefault);
        QTest::newRow("resource") << "qrc:/icons/other.png"
                                  << "qrc:/icons/other.png";
    }
    void anEmptyOrPlainAddressEndsTheWait() {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        services_.icons->cached.clear();
        AppIconsController controller;
        QObject* icon = item();
        controller.load(QStringLiteral("image://appicon/11"), icon);
        log_->clear();
        controller.load(address, icon);
        QCOMPARE(source(icon), shown);
        QVERIFY2(!logged("[AppIconsController]"), "logged nothing");
        services_.icons->finish(11, true);
        QCOMPARE(source(icon), shown);
    }

    void aCachedIconIsSetAtOnce() {
        services_.icons->cached = {5};
        AppIconsController controller;
        QObject* icon = item();
        controller.load(QStringLiteral("image://appicon/5"), icon);
        QCOMPARE(source(icon), QStringLiteral("image://appicon/5"));
        QCOMPARE(services_.icons->fetches.count(5), std::size_t(0));
        // Not a QML object: nothing is set on it.
        QObject plain;
        plain.setProperty("source", QStringLiteral("x"));
        controller.load(QStringLiteral("image://appicon/5"), &plain);
        QCOMPARE(plain.property("source").toString(), QStringLiteral("x"));
    }

    void threeWaitersShareOneFetch_data() {
        QTest::addColumn<bool>("success");
        QTest::newRow("fetched") << true;
        QTest::newRow("failed") << false;
    }
    void threeWaitersShareOneFetch() {
        QFETCH(bool, success);
        services_.icons->cached.clear();
        services_.icons->fetches.clear();
        AppIconsController controller;
        QObject* a = item();
        QObject* b = item();
        QObject* c = item();
        log_->clear();
        for (QObject* icon : {a, b, c}) controller.load(QStringLiteral("image://appicon/7"), icon);
        QCOMPARE(services_.icons->fetches[7], 1);
        QVERIFY(log_->contains("4 [AppIconsController] Icon 7 started loading"));
        QCOMPARE(log_->count("4 [AppIconsController] Icon 7 already loading"), std::size_t(2));
        controller.load(QStringLiteral("image://appicon/7"), a);
        QVERIFY(log_->contains("4 [AppIconsController] Source not changed"));
        QCOMPARE(source(a), QString::fromLatin1(kDefault));

        services_.icons->finish(7, success);
        QVERIFY(log_->contains(std::string("4 [AppIconsController] Icon loaded: 7: success=") + (success ? "1" : "0")));
        const QString expected = success ? QStringLiteral("image://appicon/7") : QString::fromLatin1(kDefault);
        for (QObject* icon : {a, b, c}) QCOMPARE(source(icon), expected);

        // Afterwards: cached, or a new fetch.
        QObject* d = item();
        controller.load(QStringLiteral("image://appicon/7"), d);
        QCOMPARE(services_.icons->fetches[7], success ? 1 : 2);
        QCOMPARE(source(d), success ? expected : QString::fromLatin1(kDefault));
    }

    void aLaterAddressWinsAndDestroyedItemsAreSkipped() {
        services_.icons->cached.clear();
        AppIconsController controller;
        QObject* changing = item();
        QObject* doomed = item();
        QObject* bystander = item();
        controller.load(QStringLiteral("image://appicon/8"), changing);
        controller.load(QStringLiteral("image://appicon/9"), changing);  // the earlier wait sets nothing now
        controller.load(QStringLiteral("image://appicon/8"), doomed);
        delete doomed;
        services_.icons->finish(8, true);
        QCOMPARE(source(changing), QString::fromLatin1(kDefault));
        QCOMPARE(source(bystander), QString::fromLatin1(kDefault));
        services_.icons->finish(9, true);
        QCOMPARE(source(changing), QStringLiteral("image://appicon/9"));
    }

    void cleanupTestCase() { CorvaneApp::instance()->logoutUser(false); }

private:
    Services& services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    QQmlEngine engine_;
};

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--skip-update"});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        TempStorage store;
        auto services = std::make_shared<Services>();
        app.setServices(services);
        AppIconsControllerTest test(*services, store.storage, log);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "app_icons_controller_test.moc"
