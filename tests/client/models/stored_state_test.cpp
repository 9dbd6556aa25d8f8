// Recent apps and the last session: what they load from the settings store,
// what they write after each change (read back from a re-opened store), and
// that loading writes nothing.

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include "client/apps/app_types.h"
#include "client/apps/community_server.h"
#include "client/models/community_servers_model.h"
#include "client/models/last_session_data.h"
#include "client/models/recent_apps.h"
#include "client/models/session_duration.h"
#include "tests/client/models/models_fixture.h"

using namespace corvane;
using namespace corvane::models_test;

namespace {

// Returning true asks forEach for the next app, so the list holds the whole walk in its order. An
// app held twice would show up twice here.
QList<int> visit(const RecentApps& recent) {
    QList<int> ids;
    recent.forEach([&ids](App* app) {
        ids << static_cast<int>(app->id.value);
        return true;
    });
    return ids;
}

// The pairs are count first, then sum: ping {2, 301} is expected to read as 301 / 2 = 150 with the
// half dropped, and jitter {3, 10} as 3. For packets the first figure is the total and the second
// the lost ones, so 100 * 100 / 1100 = 9.09 gives 9 percent.
AppSessionData session(std::uint32_t app, std::int64_t seconds) {
    AppSessionData data;
    data.app_id = libcorvane::AppID{app};
    data.connection_id = QStringLiteral("c-1");
    data.min_ping = 20;
    data.max_ping = 90;
    data.duration = seconds;
    data.ping = {2, 301};
    data.jitter = {3, 10};
    data.packets = {1100, 100};
    return data;
}

}  // namespace

// Each test fills the store or the registry through the fixture first, and only then creates or
// loads the object under test, which takes its starting state from there. Tests share nothing but
// the fixture pointer and the helpers at the end of the class.
class StoredStateTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each data row, so no row sees
    // what an earlier one stored.
    void init() { fixture = std::make_unique<Fixture>(); }
    // Runs after a failed check too, when the test function has returned early. The test's local
    // models are gone by then, so they never outlive the registry they were loaded from.
    void cleanup() { fixture.reset(); }

    void recentAppsLoadTable_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("expected");
        // Apps 12 (enabled), 7 (disabled), 301 (enabled), 40 (enabled, unlisted).
        // -1 stands for the enabled apps not listed, in the registry's order.
        QTest::newRow("saved order kept per list") << "12,7,301" << QList<int>{12, 301, -1, 7};
        // Only 12 and 7 survive: the empty part, the x and the second 12 are dropped, and 99999
        // and 5 are not in the registry. The disabled 7 goes behind every enabled app, also behind
        // those the text does not list.
        QTest::newRow("duplicates, foreign parts, unknown ids")
            << "12,,x,12,99999,7,5" << QList<int>{12, -1, 7};
        // The disabled app 7 is not expected here: an unlisted app is added only when it is
        // enabled.
        QTest::newRow("empty text: the enabled apps") << "" << QList<int>{-1};
        // The stored text names 7 before 301, but 7 is disabled now, so it moves to the end. The
        // app's present state decides its list, and the saved order counts only inside that list.
        QTest::newRow("state differs from the saved one") << "7,301" << QList<int>{301, -1, 7};
    }

    void recentAppsLoadTable() {
        QFETCH(QString, stored);
        QFETCH(QList<int>, expected);
        loadApps();
        fixture->store->recent_apps.set_value(stored);
        RecentApps recent;
        QSignalSpy changed(&recent, &RecentApps::changed);
        recent.load(fixture->registry.get());
        // One signal for the whole load, however many apps it brings in.
        QCOMPARE(changed.count(), 1);
        QList<int> want;
        for (int id : expected) {
            if (id != -1) {
                want << id;
                continue;
            }
            // Puts the unlisted enabled apps in place of -1, in the registry's own iteration
            // order. For "12,7,301" only 40 qualifies, so the full expectation is 12, 301, 40, 7.
            for (const auto& entry : fixture->registry->apps) {
                const int app = static_cast<int>(entry.first);
                if (entry.second->is_enabled() && !expected.contains(app)) want << app;
            }
        }
        QCOMPARE(visit(recent), want);
        // Re-opening makes the comparison read what was really kept. Texts with duplicates and
        // foreign parts must come back unchanged as well: load does not tidy the store.
        fixture->reopenStore();
        QCOMPARE(fixture->store->recent_apps.value().toString(), stored);  // nothing written
    }

    void recentAppsChangesAreWrittenAtOnce() {
        loadApps();
        // All four apps are listed, so load has no unlisted app to add and the texts below follow
        // from the calls alone.
        fixture->store->recent_apps.set_value(QStringLiteral("12,301,40,7"));
        RecentApps recent;
        recent.load(fixture->registry.get());
        QSignalSpy changed(&recent, &RecentApps::changed);

        recent.add(fixture->app(12));  // already first
        QCOMPARE(changed.count(), 0);
        // 40 moves from third place to the front and the others keep their order; the disabled 7
        // stays last.
        recent.add(fixture->app(40));
        QCOMPARE(stored(), QString("40,12,301,7"));

        // Disabling alone does not move the app; the list learns of it through
        // onAppEnabledChanged. 12 then leaves the enabled apps and goes to the front of the
        // disabled ones, ahead of 7.
        fixture->app(12)->disable();
        recent.onAppEnabledChanged(fixture->app(12));
        QCOMPARE(stored(), QString("40,301,12,7"));

        QVERIFY(recent.remove(fixture->app(301)));
        QCOMPARE(stored(), QString("40,12,7"));
        // Removing an app that is no longer listed returns false and must not signal, so the count
        // is taken between the two calls.
        const int before = changed.count();
        QVERIFY(!recent.remove(fixture->app(301)));
        QCOMPARE(changed.count(), before);

        // The visitor stops at once.
        int visits = 0;
        recent.forEach([&visits](App*) {
            ++visits;
            return false;
        });
        QCOMPARE(visits, 1);

        // Sign-out lets go of the apps and writes nothing.
        recent.load(nullptr);
        // The text still names three apps although the list is empty, so the next sign-in can load
        // the same order again.
        QCOMPARE(visit(recent), QList<int>{});
        QCOMPARE(stored(), QString("40,12,7"));
    }

    // The app's flag and the list that holds it disagree here. A remove that searched only the
    // list matching the flag would miss 12 among the enabled apps, and the following add would
    // give it a second entry; a count of 1 rules that out.
    void removingAnAppThatChangedListsForgetsItEverywhere() {
        loadApps();
        RecentApps recent;
        recent.load(fixture->registry.get());
        fixture->app(12)->disable();  // not relayed: 12 stays in the enabled list
        QVERIFY(recent.remove(fixture->app(12)));
        recent.add(fixture->app(12));
        QCOMPARE(visit(recent).count(12), 1);
    }

    void lastSessionSetLoadAndStoredForm() {
        loadApps();
        LastSessionData last;
        QSignalSpy available(&last, &LastSessionData::availableChanged);
        QSignalSpy changed(&last, &LastSessionData::changed);
        // With an empty store load leaves the object unavailable and does not signal.
        last.load();  // nothing stored
        QCOMPARE(last.available(), false);
        QCOMPARE(changed.count(), 0);

        QSignalSpy loss(&last, &LastSessionData::pktLossPercChanged);
        // 3725 seconds are 3600 + 2 * 60 + 5, hence the 01:02:05 below.
        last.set(session(12, 3725));
        QCOMPARE(last.available(), true);
        QCOMPARE(last.appName(), QString("App 12"));
        QCOMPARE(last.appIcon(), QString("image://appicon/12"));
        QCOMPARE(last.duration(), QString("01:02:05"));
        QCOMPARE(last.avgPing(), 150);
        QCOMPARE(last.avgJitter(), 3);
        QCOMPARE(last.isGame(), true);
        QCOMPARE(last.pktLossPerc(), 9);  // 100 of 1100 packets
        QCOMPARE(loss.count(), 1);
        // Several properties changed in this call, yet changed comes once for all of them.
        QCOMPARE(changed.count(), 1);

        fixture->reopenStore();
        const QJsonObject stored =
            QJsonDocument::fromJson(fixture->store->last_session_data.value().toString().toUtf8()).object();
        QCOMPARE(stored.value("appId").toInt(), 12);
        // The stored form holds finished figures, the duration as text and the averages already
        // divided, so the seconds and the sums cannot be recovered from it.
        QCOMPARE(stored.value("duration").toString(), QString("01:02:05"));
        QCOMPARE(stored.value("connectionId").toString(), QString("c-1"));
        QCOMPARE(stored.value("minPing").toInt(), 20);
        QCOMPARE(stored.value("maxPing").toInt(), 90);
        QCOMPARE(stored.value("avgPing").toInt(), 150);
        QCOMPARE(stored.value("pktLossPerc").toInt(), 9);
        // The JSON must be compact. The app's name has a space in it, so it cannot be in the text
        // either; a loading object has to get it by way of the app id.
        QVERIFY(!fixture->store->last_session_data.value().toString().contains(' '));

        // The same figures again: no property signal, but changed and a write.
        QSignalSpy ping(&last, &LastSessionData::avgPingChanged);
        // Blanking the stored text first proves that a later non-empty value was written by this
        // call and not by the one before.
        fixture->store->last_session_data.set_value(QString());
        last.set(session(12, 3725));
        QCOMPARE(ping.count(), 0);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!fixture->store->last_session_data.value().toString().isEmpty());

        // A fresh object reads it back without writing.
        LastSessionData loaded;
        // Taken before load, so the last comparison would notice any rewriting.
        const QString text = fixture->store->last_session_data.value().toString();
        loaded.load();
        QCOMPARE(loaded.appName(), QString("App 12"));
        QCOMPARE(loaded.duration(), QString("01:02:05"));
        QCOMPARE(loaded.avgPing(), 150);
        QCOMPARE(loaded.pktLossPerc(), 9);
        QCOMPARE(fixture->store->last_session_data.value().toString(), text);

        // A session without a data packet has no loss: the last one's is not kept.
        AppSessionData quiet = session(12, 3725);
        // Zero packets would make the percentage a division by zero; the result has to be 0. That
        // is the second loss signal, 0 to 9 being the first and 9 to 0 this one.
        quiet.packets = {};
        last.set(quiet);
        QCOMPARE(last.pktLossPerc(), 0);
        QCOMPARE(loss.count(), 2);
        QVERIFY(fixture->store->last_session_data.value().toString().contains("\"pktLossPerc\":0"));

        // An unknown app: availability only.
        available.clear();
        // 99999 is not in the registry. Only the availability flips, from true to false; the other
        // figures stay those of the session before, so a reader has to look at available() first.
        last.set(session(99999, 5));
        QCOMPARE(last.available(), false);
        QCOMPARE(available.count(), 1);
        QCOMPARE(last.appName(), QString("App 12"));
    }

    // Only whole numbers above zero count as favourites, so 0, -2, the string and 2.5 are left
    // out. No registry is loaded here: ids are kept without asking whether such a server exists.
    void favouritesLoadAndStore() {
        fixture->store->community_servers_favorite.set_value(QStringLiteral("[3,0,-2,\"x\",5,2.5]"));
        CommunityServersModel model;
        QCOMPARE(model.favorites(), (QSet<int>{3, 5}));
        fixture->reopenStore();  // loading wrote nothing
        QCOMPARE(fixture->store->community_servers_favorite.value().toString(), QString("[3,0,-2,\"x\",5,2.5]"));

        // Valid JSON of the wrong kind, an object instead of an array, gives no favourites. It
        // takes a new model, as the first one already holds its set.
        fixture->store->community_servers_favorite.set_value(QStringLiteral("{\"3\":1}"));
        CommunityServersModel notAnArray;
        QVERIFY(notAnArray.favorites().isEmpty());
    }

    void communityServersRolesFavouritesAndFilter() {
        loadApps();
        addServer(3, 12, "Alpha Arena", "Shooters", {"FPS", "Arcade"}, 300);
        addServer(5, 0, "beta", "Racing Legends", {"racing"}, std::nullopt);
        addServer(8, 7, "Gamma", "Other", {"ARCADEfps"}, 100);
        CommunityServersModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setServers(fixture->registry.get());
        QCOMPARE(model.rowCount(), 3);
        // The genres role has no name, so QML cannot ask for it by name, although the filter model
        // can filter by genre.
        QVERIFY(!model.roleNames().contains(CommunityServersModel::Genres));

        const QModelIndex alpha = model.index(rowOf(model, 3), 0);
        QCOMPARE(alpha.data(CommunityServersModel::Region).toString(), QString("TODO"));
        QCOMPARE(alpha.data(CommunityServersModel::AppId).toInt(), 12);
        QCOMPARE(alpha.data(CommunityServersModel::AppIcon).toString(), QString("image://appicon/12"));
        QCOMPARE(alpha.data(CommunityServersModel::Online).toBool(), true);
        const QModelIndex beta = model.index(rowOf(model, 5), 0);
        // A server without an app reports -1 and an empty app name, and a missing creation time
        // reads as 0.
        QCOMPARE(beta.data(CommunityServersModel::AppId).toInt(), -1);
        QVERIFY(beta.data(CommunityServersModel::AppName).toString().isEmpty());
        QCOMPARE(beta.data(CommunityServersModel::CreatedAt).toLongLong(), 0LL);
        QVERIFY(!beta.data(Qt::DisplayRole).isValid());

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(alpha, true, CommunityServersModel::Favorite));
        QCOMPARE(favouritesStored(), QSet<int>{3});
        QVERIFY(model.setData(alpha, true, CommunityServersModel::Favorite));  // already: nothing
        // Setting the value it already has still returns true, but the view is told only once.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model.setData(alpha, QStringLiteral("name"), CommunityServersModel::Name));
        model.setServers(fixture->registry.get());
        // The row is looked up again because an index taken before setServers may no longer hold.
        // The favourite survives as it belongs to the server's id, not to the row.
        QCOMPARE(model.index(rowOf(model, 3), 0).data(CommunityServersModel::Favorite).toBool(), true);

        CommunityServersFilterModel proxy;
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Server 5 has no creation time, 8 has 100 and 3 has 300, which gives 5, 8, 3.
        QCOMPARE(ids(proxy), (QList<uint>{5, 8, 3}));  // by creation time, none first
        QSignalSpy search(&proxy, &CommunityServersFilterModel::searchChanged);
        // Every server's description is "alpha legends", so a search that looked into descriptions
        // would return all three rows for this text and for the next.
        proxy.setSearch("ALPHA");
        QCOMPARE(ids(proxy), QList<uint>{3});
        proxy.setSearch("legends");  // game name
        QCOMPARE(ids(proxy), QList<uint>{5});
        proxy.setSearch("legends");
        // Three calls, three signals: setting the same text again signals too.
        QCOMPARE(search.count(), 3);
        // The search is cleared so that the genre alone decides the next result.
        proxy.setSearch("");
        proxy.setGenre("fps");  // equal ignoring case; "ARCADEfps" only contains it
        QCOMPARE(ids(proxy), QList<uint>{3});
        proxy.setGenre("");
        proxy.setRegions({"EU"});
        QCOMPARE(ids(proxy), QList<uint>{});
        // A row passes when its region is among those given; one match is enough.
        proxy.setRegions({"EU", "TODO"});
        QCOMPARE(ids(proxy).size(), 3);
        proxy.setSortAscending(false);
        QCOMPARE(ids(proxy), (QList<uint>{3, 8, 5}));
    }

    // The application object's holder of the list answers how many servers
    // it lists (the sidebar shows the page only when there are some).
    void communityServersHolderCountsItsRows() {
        loadApps();
        addServer(3, 12, "Alpha Arena", "Shooters", {"FPS"}, 300);
        addServer(5, 0, "beta", "Racing Legends", {"racing"}, std::nullopt);
        CommunityServersModelHolder holder(nullptr);
        QCOMPARE(holder.serverCount(), 0);
        holder.setServers(fixture->registry.get());
        // Server 5 has no app and is counted all the same.
        QCOMPARE(holder.serverCount(), 2);
        QCOMPARE(holder.model()->rowCount(), 2);
        // A null registry is allowed and empties the list.
        holder.setServers(nullptr);
        QCOMPARE(holder.serverCount(), 0);
    }

    // The text has an hour part only from one hour on: 307 seconds are 5 * 60 + 7, so 05:07. 86399
    // is the last value shown as a clock time. The qint64 casts are needed because Qt Test checks
    // each value's type against its column.
    void sessionDurationTexts_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds") << qint64(7) << "00:07";
        QTest::newRow("minutes") << qint64(307) << "05:07";
        QTest::newRow("hours") << qint64(3725) << "01:02:05";
        QTest::newRow("last second of a day") << qint64(86399) << "23:59:59";
        QTest::newRow("a day") << qint64(86400) << "1 day+";
    }
    void sessionDurationTexts() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatSessionDuration(seconds), text);
    }

private:
    // Writes straight into the registry, so a model sees the server only after a later setServers.
    // Call loadApps first, or the app id finds nothing; 0 is used for a server without an app. A
    // second call with the same id replaces the first server.
    void addServer(std::uint32_t id, std::uint32_t app, const char* name, const char* game,
                   std::vector<std::string> genres, std::optional<std::int64_t> created) {
        libcorvane::CommunityServer record;
        record.id = libcorvane::CommunityServerID{id};
        record.name = name;
        record.game_name = game;
        record.description = "alpha legends";
        record.genre_names = std::move(genres);
        record.created_at = created;
        record.status = libcorvane::CommunityServer::kOnline;
        auto server = std::make_shared<CommunityServer>(record);
        server->app = fixture->app(static_cast<int>(app));
        fixture->registry->community_servers[record.id] = server;
    }
    // Searches by id so that the tests need not know the model's row order. The -1 for a missing
    // id makes an invalid index, whose data is empty, so the comparisons fail rather than read
    // another row.
    static int rowOf(const QAbstractItemModel& model, uint id) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, 0).data(CommunityServersModel::Id).toUInt() == id) return row;
        }
        return -1;
    }
    static QList<uint> ids(const QAbstractItemModel& model) {
        QList<uint> out;
        for (int row = 0; row < model.rowCount(); ++row) {
            out << model.index(row, 0).data(CommunityServersModel::Id).toUInt();
        }
        return out;
    }
    // Returns a set because the stored order does not matter here. Text that is not a JSON array
    // gives an empty set.
    QSet<int> favouritesStored() {
        QSet<int> out;
        const auto array =
            QJsonDocument::fromJson(fixture->store->community_servers_favorite.value().toString().toUtf8()).array();
        for (const auto& value : array) out.insert(value.toInt());
        return out;
    }

    // App 7 is the only disabled one, given by id and name alone; the expected orders above rely
    // on that.
    void loadApps() {
        fixture->load({{12, "App 12", "Game", "", true},
                       {7, "App 7"},
                       {301, "App 301", "Game", "", true},
                       {40, "App 40", "Game", "", true}});
    }
    QString stored() { return fixture->store->recent_apps.value().toString(); }

    std::unique_ptr<Fixture> fixture;
};

// Runs with a QCoreApplication instead of a GUI one, so no display is needed.
QTEST_GUILESS_MAIN(StoredStateTest)
#include "stored_state_test.moc"
