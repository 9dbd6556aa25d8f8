// The recent-apps controller over the real registry and RecentApps, with a
// network-map controller double behind the application's seam.
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "client/controllers/recent_apps_controller.h"
#include "client/models/recent_apps.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/models/models_fixture.h"

using namespace corvane;
using models_test::AppSpec;

// Drives a RecentAppsController through its public calls and checks the JSON list it returns, its
// change signal and the ping runs it asks for. init() builds three apps, a stored list and a
// controller double before each test, and cleanup() takes the list down before the registry it
// points into. The tests make their controller with controller(), whose lambdas read the fixture's
// members at the moment they are called, so a test can flip running on a live controller. A ping
// run ends when the test calls map->complete(), with no real network involved.
class RecentAppsControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<models_test::Fixture> fixture;
    std::unique_ptr<RecentApps> recent;
    std::unique_ptr<app_test::FakeNetworkMapController> map;
    bool running = true;
    bool smart = true;

    // Called by the tests rather than by init(), so that a test can first empty the list, change
    // smart or set the mask.
    std::unique_ptr<RecentAppsController> controller() {
        RecentAppsController::Environment env;
        env.registry = [this] { return fixture->registry.get(); };
        env.running = [this] { return running; };
        env.network_map = [this]() -> NetworkMapControllerService* { return map.get(); };
        env.smart_optimization = [this] { return smart; };
        return std::make_unique<RecentAppsController>(recent.get(), std::move(env));
    }
    static QList<int> ids(const QJsonArray& list) {
        QList<int> out;
        for (const auto& entry : list) out << entry.toObject().value("id").toInt();
        return out;
    }
    // An id that is not listed gives an empty object, whose fields read as an empty string, 0 or
    // false. A check for such a value needs another that the id is listed, as ids() gives in the
    // first test.
    static QJsonObject entry(const QJsonArray& list, int id) {
        for (const auto& e : list) {
            if (e.toObject().value("id").toInt() == id) return e.toObject();
        }
        return {};
    }

private slots:
    void init() {
        fixture = std::make_unique<models_test::Fixture>();
        // The tests lean on these states: 12 starts enabled, 40 starts off but can be enabled, and
        // 7 is refused because it has no final server.
        fixture->load({AppSpec{12, "Twelve", "Shooter", {}, true}, AppSpec{40, "Forty", "Racing"},
                       AppSpec{7, "Seven", "Game", {}, false, false}});
        // Has to be stored before recent->load() below, as the tests expect this order back.
        fixture->store->recent_apps.set_value(QStringLiteral("12,40,7"));
        recent = std::make_unique<RecentApps>();
        recent->load(fixture->registry.get());
        map = std::make_unique<app_test::FakeNetworkMapController>();
        running = true;
        smart = true;
    }
    void cleanup() {
        // Empties the list while the registry still exists; the fixture that owns the registry
        // goes last.
        recent->load(nullptr);
        recent.reset();
        fixture.reset();
    }

    void listMirrorsRecentApps() {
        auto c = controller();
        QCOMPARE(ids(c->recentApps()), (QList<int>{12, 40, 7}));
        const QJsonObject twelve = entry(c->recentApps(), 12);
        QCOMPARE(twelve.value("name").toString(), QString("Twelve"));
        QCOMPARE(twelve.value("category").toString(), QString("Shooter"));
        QCOMPARE(twelve.value("routeSelection").toString(), QString("manual"));
        QCOMPARE(twelve.value("icon").toString(), QString("image://appicon/12"));
        QCOMPARE(twelve.value("enabled").toBool(), true);
        QCOMPARE(entry(c->recentApps(), 7).value("routeSelection").toString(), QString(""));

        // A route-selection change refreshes only while running.
        QSignalSpy changed(c.get(), &RecentAppsController::recentAppsChanged);
        running = false;
        fixture->app(40)->set_dynamic_fs_continent(4);
        QCOMPARE(changed.count(), 0);
        running = true;
        // Continent 4 was already set while not running, so app 40 gets another selection first
        // and then goes back to it.
        fixture->app(40)->set_static_fs(7);
        fixture->app(40)->set_dynamic_fs_continent(4);
        // Both setters may signal, so the count is a lower bound; the last signal carries the
        // final list.
        QVERIFY(changed.count() >= 1);
        QCOMPARE(entry(changed.last().at(0).toJsonArray(), 40).value("routeSelection").toString(), QString("auto"));

        // add / remove go through the registry.
        c->addApp(40);
        QCOMPARE(ids(c->recentApps()).first(), 12);  // enabled apps stay first
        QVERIFY(c->removeApp(40));
        QVERIFY(!c->removeApp(40));
        QVERIFY(!c->removeApp(999));
        c->addApp(999);
        QCOMPARE(ids(c->recentApps()), (QList<int>{12, 7}));
        c->addApp(40);
        // The app added again lands behind the enabled 12 but ahead of 7, which was there before
        // it.
        QCOMPARE(ids(c->recentApps()), (QList<int>{12, 40, 7}));
    }

    void emptyListAtConstruction() {
        recent->load(nullptr);
        auto c = controller();
        QCOMPARE(c->recentApps(), QJsonArray());
    }

    // Whether enabling pings first: the mask exactly 31 with smart
    // optimization off skips the run; anything else runs it.
    void enablingDecidesOnAPingRun_data() {
        // 63 holds all the bits of 31 and still runs, so the rule is equality and not a test for
        // bits; 15 lacks one bit of 31.
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<bool>("pingFirst");
        QTest::newRow("31, smart off") << 31 << false << false;
        QTest::newRow("31, smart on") << 31 << true << true;
        QTest::newRow("63, smart off") << 63 << false << true;
        QTest::newRow("15, smart off") << 15 << false << true;
        QTest::newRow("0, smart off") << 0 << false << true;
    }
    void enablingDecidesOnAPingRun() {
        QFETCH(int, mask);
        QFETCH(bool, smart);
        QFETCH(bool, pingFirst);
        // The fetched local hides the member of the same name, and the controller's lambda reads
        // the member.
        this->smart = smart;
        map->defined_continents = static_cast<std::uint8_t>(mask);
        auto c = controller();
        // True means the request was accepted, not that the app is on: with a ping run the app
        // stays off until the run completes.
        QVERIFY(c->setAppEnabled(40, true));
        App* app = fixture->app(40);
        if (!pingFirst) {
            QVERIFY(app->is_enabled());
            QVERIFY(map->calls.empty());
            return;
        }
        QCOMPARE(map->calls, (std::vector<std::string>{"schedule_app(2)"}));
        QCOMPARE(map->scheduled_apps, (std::vector<App*>{app}));
        QVERIFY(!app->is_enabled());
        QCOMPARE(entry(c->recentApps(), 40).value("enabled").toBool(), false);
        map->complete(true);
        QVERIFY(app->is_enabled());
        // Objects given to deleteLater() go away here without a running event loop, and the
        // completion handler must go with them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(map->live_completion_handlers(), std::size_t{0});
    }

    // A failed run leaves the app off, and a later success is not heard.
    void failedRunLeavesTheAppOff() {
        auto c = controller();
        QVERIFY(c->setAppEnabled(40, true));
        map->complete(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!fixture->app(40)->is_enabled());
        QCOMPARE(map->live_completion_handlers(), std::size_t{0});
        // No handler is left to hear this success, so app 40 must stay off.
        map->complete(true);
        QVERIFY(!fixture->app(40)->is_enabled());
    }

    void otherAnswers() {
        auto c = controller();
        QVERIFY(c->setAppEnabled(12, true));  // already on: nothing scheduled
        QVERIFY(map->calls.empty());
        QVERIFY(!c->setAppEnabled(7, true));  // no final server
        QVERIFY(map->calls.empty());
        QVERIFY(!c->setAppEnabled(999, true));
        QVERIFY(fixture->log->contains("0:Recent app 999 not found"));
        // Switching off takes effect at once, with no completion to wait for.
        QVERIFY(c->setAppEnabled(12, false));
        QVERIFY(!fixture->app(12)->is_enabled());
    }
};

QTEST_GUILESS_MAIN(RecentAppsControllerTest)
#include "recent_apps_controller_test.moc"
