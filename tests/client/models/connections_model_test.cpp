// The connections model over real connection records: one scenario table
// over groups and child rows (first connection, re-picks, equal rates,
// closing the current and the last row, clear), the notices of a group's
// row as its children come and go, refreshes that change rows in place, the
// address texts, the
// rating prompt on an injected clock, and the overlay's connection of an
// app with launcher flows. A fatal QAbstractItemModelTester watches it.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <boost/asio/ip/address.hpp>

#include <map>

#include "client/app/connection.h"
#include "client/models/app_connections_model.h"
#include "client/models/connections_model.h"
#include "libcorvane/api/connection_exports.h"
#include "tests/client/models/models_fixture.h"
#include "tests/client/models/test_translator.h"

using namespace corvane;
using namespace corvane::models_test;

namespace {

// Builds a finished record without any real traffic. The descriptor is what the tests tell
// connections by: it is the key into rates and the value the Id role gives back. Each call makes
// its own owner, while the App pointer is the fixture's and must stay valid as long as the record
// is used.
std::shared_ptr<Connection> connection(App* app, std::uint64_t descriptor, bool launcher = false,
                                       std::uint32_t protocol = Connection::kTcp) {
    libcorvane::CreateConnectionArgs args;
    args.protocol = protocol;
    libcorvane::BridgePoolStartupInfo info;
    info.descriptor = descriptor;
    info.final_server_id = libcorvane::FinalServerID{7};
    auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{100, {}, {}});
    auto c = std::make_shared<Connection>(args, info, app, owner, false, launcher, std::nullopt);
    c->dst_addr = boost::asio::ip::make_address("203.0.113.5");
    c->dst_port = 27015;
    return c;
}

}  // namespace

// Qt Test calls init before and cleanup after each private slot, so every scenario starts with an
// empty model, no rates and a clock at 0. The helpers below the slots read the model only through
// its public indexes and roles.
class ConnectionsModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture = std::make_unique<Fixture>();
        // App 1 is the game and app 2 a "voice" app. The rating test depends on that difference,
        // and most scenarios use app 2 as the second group.
        fixture->load({{1, "Arena", "Game", "", true}, {2, "Chat", "voice", "", true, true, false, false, false}});
        rates.clear();
        now = 0;
        prompts.clear();
        dontShow = false;
        ConnectionsModel::Environment env;
        // The callbacks read the members at the moment the model asks, so a test changes now,
        // rates or dontShow and then runs a tick by hand to see the effect.
        env.now = [this] { return now; };
        env.hasClientBase = [] { return true; };
        env.location = [](const Connection&) { return std::optional<QString>(QStringLiteral("DE Frankfurt")); };
        // A descriptor without an entry counts as idle. The second figure of the pair stays 0, so
        // only the first one decides which connection is busiest: rates[13] = 900 gives (900, 0).
        env.rates = [this](const Connection& c) {
            const auto found = rates.find(c.descriptor);
            return found == rates.end() ? std::make_pair(0u, 0u) : std::make_pair(found->second, 0u);
        };
        env.dontShowCsat = [this] { return dontShow; };
        env.showCsat = [this](const QString& id, const QString& name, const QString& icon) {
            prompts << id + "|" + name + "|" + icon;
        };
        // Long intervals: the tests run the ticks themselves.
        env.statsInterval = std::chrono::hours(1);
        env.csatInterval = std::chrono::hours(1);
        model = std::make_unique<ConnectionsModel>(env, nullptr);
        // In Fatal mode a broken model rule, such as a row count that does not match the announced
        // insertions, aborts the test at the notice that caused it and not at a later comparison.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The order matters: the tester watches the model, and the model's connections point at apps
    // that come from the fixture, so each goes before what it relies on.
    void cleanup() {
        tester.reset();
        model.reset();
        fixture.reset();
    }

    // The tester goes first here too, as it must not outlive the model it watches. The later
    // resets in cleanup then find null pointers and do nothing.
    void instanceFollowsTheModel() {
        QCOMPARE(ConnectionsModel::instance(), model.get());
        tester.reset();
        model.reset();
        QCOMPARE(ConnectionsModel::instance(), nullptr);
    }

    // A group's own row shows its current connection and the child rows show the others, so three
    // connections of one app make one top-level row with two children. The steps build on each
    // other; the order of the children after one re-pick is the starting point of the next.
    void groupsAndChildren() {
        App* arena = fixture->app(1);
        auto a = connection(arena, 11);
        auto b = connection(arena, 12);
        auto c = connection(arena, 13);
        QSignalSpy empty(model.get(), &ConnectionsModel::connectionsModelEmptyChanged);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

        // The first connection: a top-level row, no child.
        model->addConnection(a);
        QCOMPARE(empty.count(), 1);
        QCOMPARE(model->connectionsModelEmpty(), false);
        QCOMPARE(inserted.count(), 1);
        // The first argument of rowsInserted is the parent, and an invalid parent means a
        // top-level row.
        QVERIFY(!inserted.at(0).at(0).toModelIndex().isValid());
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex group = model->index(0, 0);
        QCOMPARE(model->rowCount(group), 0);
        // featured marks the connection that stands on the group's row. It has to move along with
        // every re-pick, which is checked again below.
        QVERIFY(a->featured);

        model->addConnection(b);
        model->addConnection(c);
        QCOMPARE(children(), (QList<quint64>{12, 13}));
        QCOMPARE(current(), quint64(11));
        // The role counts the child rows, not the connections: three connections give 2. A child
        // row has no children and gives 0.
        QCOMPARE(group.data(ConnectionsModel::Connections).toInt(), 2);
        QCOMPARE(model->index(0, 0, group).data(ConnectionsModel::Connections).toInt(), 0);
        QCOMPARE(group.data(ConnectionsModel::GameName).toString(), QString("Arena"));
        QCOMPARE(group.data(ConnectionsModel::AppIcon).toString(), QString("image://appicon/1"));
        QCOMPARE(group.data(ConnectionsModel::CountryCode).toString(), QString("DE"));
        QCOMPARE(model->index(0, 1).data().toString(), QString("Frankfurt #1"));
        QCOMPARE(model->index(0, 3).data().toString(), QString("TCP"));
        QCOMPARE(model->index(0, 6).data().toString(), QString("?"));
        QVERIFY(!model->index(0, 0).data(263).isValid());

        // C busier than A and B: C is current, A comes back as the last child.
        rates[13] = 900;
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        // The rates are 0, 0 and 900 for 11, 12 and 13. 13 leaves the children [12, 13] for the
        // group's row, and 11 is appended, which gives [12, 11].
        model->refreshStats();
        QCOMPARE(current(), quint64(13));
        QCOMPARE(children(), (QList<quint64>{12, 11}));
        QVERIFY(c->featured && !a->featured);
        // The fourth column's value is a list: the byte total at index 0 and the rate at index 1.
        QCOMPARE(model->index(0, 4).data().toList().at(1).toULongLong(), 900ULL);

        // All rates equal to zero: nothing moves.
        rates.clear();
        model->refreshStats();
        // With no traffic at all the current connection is kept, so a group that falls idle does
        // not jump back to its first connection.
        QCOMPARE(current(), quint64(13));

        // Equal non-zero rates: the earlier row (B, before C) takes over.
        rates[12] = 50;
        rates[13] = 50;
        model->refreshStats();
        // Being current gives no advantage on a non-zero tie: 13 held the group's row with 50, yet
        // 12 with the same 50 replaces it. The children [12, 11] lose 12 and gain 13 at the end.
        QCOMPARE(current(), quint64(12));
        QCOMPARE(children(), (QList<quint64>{11, 13}));

        // C busier again: B goes back as the last child (A, C, B).
        rates.clear();
        rates[13] = 10;
        model->refreshStats();
        QCOMPARE(current(), quint64(13));
        QCOMPARE(children(), (QList<quint64>{11, 12}));
        // Closing the current one: the busiest of the others, the earlier on a tie, takes over.
        model->removeConnection(c);
        // 11 and 12 have no entry in rates, so both count as 0 and the first child, 11, moves up.
        // A removal picks a successor even when all are idle, since the group's row cannot stay
        // without a connection.
        QCOMPARE(current(), quint64(11));
        QCOMPARE(children(), (QList<quint64>{12}));
        QVERIFY(a->featured);
        model->removeConnection(b);
        // Closing a child leaves the group's row as it is.
        QCOMPARE(current(), quint64(11));
        QCOMPARE(children(), QList<quint64>{});

        // A second app, then the last row of the first group.
        model->addConnection(connection(fixture->app(2), 21, false, Connection::kUdp));
        QCOMPARE(model->index(1, 3).data().toString(), QString("UDP"));
        empty.clear();
        model->removeConnection(a);
        // 11 was the only connection left in its group, so the top-level row goes and the second
        // app's row moves from 1 to 0. The model still has a row, hence no notice about emptiness.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(empty.count(), 0);
        QCOMPARE(model->index(0, 0).data(ConnectionsModel::AppId).toInt(), 2);

        // An unknown connection is ignored; clear empties the model.
        model->removeConnection(connection(fixture->app(2), 99));
        // App 2 does have a group here, so this shows that a record is matched itself and not by
        // its app: 21 stays when 99 is closed.
        QCOMPARE(model->rowCount(), 1);
        model->clear();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(empty.count(), 1);
        QCOMPARE(model->connectionsModelEmpty(), true);
    }

    void closingTheLastConnectionEmptiesTheModel() {
        auto a = connection(fixture->app(1), 11);
        model->addConnection(a);
        QSignalSpy empty(model.get(), &ConnectionsModel::connectionsModelEmptyChanged);
        model->removeConnection(a);
        QCOMPARE(empty.count(), 1);
        QCOMPARE(model->connectionsModelEmpty(), true);
        // The caller may hold a record longer than the model does, so the mark has to be taken off
        // on removal.
        QVERIFY(!a->featured);
    }

    void addressTexts_data() {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("mapped");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("expected");
        QTest::newRow("IPv4") << "203.0.113.5" << "" << "DE Frankfurt" << "DE Frankfurt\n203.0.113.5:27015";
        // With a mapped IPv4 address present, the text shows that one in place of the IPv6 form,
        // and therefore without brackets.
        QTest::newRow("IPv4-mapped") << "::ffff:203.0.113.5" << "203.0.113.5" << "DE Frankfurt"
                                     << "DE Frankfurt\n203.0.113.5:27015";
        // An empty location becomes "Unknown". IPv6 addresses are put in brackets, as their own
        // colons would otherwise run into the port's.
        QTest::newRow("short IPv6") << "2001:db8::1" << "" << "" << "Unknown\n[2001:db8::1]:27015";
        QTest::newRow("14 characters") << "2001:db8::1:2a" << "" << "JP Tokyo" << "JP Tokyo\n[2001:db8::1:2a]:27015";
        // A long address keeps its first 7 and last 7 characters around three dots: "2001:db" and
        // "70:7334" remain of these 28 characters. The 14 characters of the row above are still
        // shown whole.
        QTest::newRow("long IPv6") << "2001:db8:85a3::8a2e:370:7334" << "" << "US Dallas"
                                   << "US Dallas\n[2001:db...70:7334]:27015";
    }
    void addressTexts() {
        QFETCH(QString, destination);
        QFETCH(QString, mapped);
        QFETCH(QString, location);
        QFETCH(QString, expected);
        auto c = connection(fixture->app(1), 1);
        c->dst_addr = boost::asio::ip::make_address(destination.toStdString());
        if (!mapped.isEmpty()) c->dst_addr_v4 = boost::asio::ip::make_address(mapped.toStdString());
        // The text is built from the record and the location passed in, so these rows need no
        // connection in the model.
        QCOMPARE(ConnectionsModel::addressText(*c, location), expected);
    }

    // The row's "Unknown" is made when the view asks, and every address
    // cell is announced again when the language changes, parent rows and
    // child rows alike.
    void unknownLocationFollowsTheLanguage() {
        // This scenario needs a location that changes, so it has its own environment and model.
        // The variable is declared before the model because the callback refers to it, and it must
        // live longer.
        QString where;
        ConnectionsModel::Environment env;
        env.now = [] { return std::int64_t{0}; };
        env.hasClientBase = [] { return true; };
        env.location = [&where](const Connection&) { return std::optional<QString>(where); };
        env.rates = [](const Connection&) { return std::make_pair(0u, 0u); };
        env.dontShowCsat = [] { return true; };
        env.showCsat = [](const QString&, const QString&, const QString&) {};
        env.statsInterval = std::chrono::hours(1);
        env.csatInterval = std::chrono::hours(1);
        ConnectionsModel own(env, nullptr);
        QAbstractItemModelTester watch(&own, QAbstractItemModelTester::FailureReportingMode::Fatal);
        own.addConnection(connection(fixture->app(1), 21));
        // The second connection of the same app becomes a child, so the two cells below cover a
        // group's row and a child row.
        own.addConnection(connection(fixture->app(1), 22));
        const QModelIndex parentCell = own.index(0, 2);
        const QModelIndex childCell = own.index(0, 2, own.index(0, 0));
        QCOMPARE(parentCell.data().toString(), QStringLiteral("Unknown\n203.0.113.5:27015"));
        QCOMPARE(childCell.data().toString(), QStringLiteral("Unknown\n203.0.113.5:27015"));

        QSignalSpy changed(&own, &QAbstractItemModel::dataChanged);
        {
            TestTranslator russian({{{"corvane::ConnectionsModel", "Unknown"}, QStringLiteral("Неизвестно")}});
            // Installing a translator sends the language change to the application at once,
            // without an event loop, so the texts and the recorded notices can be checked right
            // after this call.
            QCoreApplication::installTranslator(&russian);
            QCOMPARE(parentCell.data().toString(), QStringLiteral("Неизвестно\n203.0.113.5:27015"));
            QCOMPARE(childCell.data().toString(), QStringLiteral("Неизвестно\n203.0.113.5:27015"));
            bool parentAnnounced = false;
            bool childAnnounced = false;
            for (const auto& args : changed) {
                const QModelIndex from = args.at(0).toModelIndex();
                const QModelIndex to = args.at(1).toModelIndex();
                // Column 2 holds the address. Each notice may cover more columns than that one,
                // but none may miss it.
                QVERIFY(from.column() <= 2 && to.column() >= 2);
                parentAnnounced = parentAnnounced || (!from.parent().isValid() && from.row() == 0);
                // A notice may span several child rows, so it is enough that the child's row lies
                // between its first and last.
                childAnnounced = childAnnounced || (from.parent().isValid() && from.row() <= childCell.row() &&
                                                    to.row() >= childCell.row());
            }
            QVERIFY(parentAnnounced);
            QVERIFY(childAnnounced);
            // Cleared while the translator is still installed, so that whatever is recorded after
            // the closing brace comes from its removal.
            changed.clear();
        }
        // The translator's removal is a change back.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(parentCell.data().toString(), QStringLiteral("Unknown\n203.0.113.5:27015"));

        // A known place is no text of ours: it stays as looked up.
        where = QStringLiteral("DE Frankfurt");
        own.refreshStats();
        own.addConnection(connection(fixture->app(2), 31));
        // Row 0 is still app 1's group; the newly added app's group is row 1.
        QCOMPARE(own.index(1, 2).data().toString(), QStringLiteral("DE Frankfurt\n203.0.113.5:27015"));
    }

    // Two clocks are in play. The apps' steady clock measures how long a session has run, and the
    // model's now, in nanoseconds, measures the time between prompts. Each part moves one of them
    // and holds the other still.
    void ratingPromptOncePer48Hours() {
        App* arena = fixture->app(1);
        // The time is shared because the apps keep the callbacks, which may outlive this
        // function's locals.
        auto clock = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::time_point{});
        arena->set_clock([clock] { return *clock; });
        fixture->app(2)->set_clock([clock] { return *clock; });
        // The sessions start after the clocks are replaced, so that their length counts from the
        // injected time 0.
        QVERIFY(arena->start_session(libcorvane::CommunityServerID{0}));
        QVERIFY(fixture->app(2)->start_session(libcorvane::CommunityServerID{0}));
        auto a = connection(arena, 11);
        model->addConnection(a);
        model->addConnection(connection(fixture->app(2), 21));  // not a game

        *clock += std::chrono::seconds(179);
        model->checkCsat();
        QCOMPARE(prompts.size(), 0);
        *clock += std::chrono::seconds(1);
        model->checkCsat();
        // The limit is inclusive: nothing at 179 seconds, a prompt at exactly 180. The second app
        // has an equally long session but gives no prompt, so the list holds a single entry.
        QCOMPARE(prompts, QStringList{a->id + "|Arena|image://appicon/1"});

        const std::int64_t hour = 3'600'000'000'000;
        // The first prompt came with now at 0. 47 hours later it is too early, and one more hour
        // reaches the limit of 48 exactly, which is enough.
        now += 47 * hour;
        model->checkCsat();
        QCOMPARE(prompts.size(), 1);
        now += hour;
        dontShow = true;
        model->checkCsat();
        // A check suppressed by the user's setting must not start a new waiting period: with the
        // same now, the next check prompts as soon as the setting is off.
        QCOMPARE(prompts.size(), 1);
        dontShow = false;
        model->checkCsat();
        QCOMPARE(prompts.size(), 2);

        // The deadlines survive clear.
        model->clear();
        model->addConnection(a);
        model->checkCsat();
        // now has not moved since the second prompt. If the deadlines were kept with the rows,
        // adding the connection again would bring a third one.
        QCOMPARE(prompts.size(), 2);
    }

    void overlayConnectionSkipsLaunchers() {
        App* arena = fixture->app(1);
        auto launcher = connection(arena, 11, true);
        auto quiet = connection(arena, 12);
        auto busy = connection(arena, 13);
        model->addConnection(launcher);
        // A launcher flow is the answer only as long as the app has nothing else.
        QCOMPARE(model->connectionForApp(1), launcher);  // launchers only
        model->addConnection(quiet);
        model->addConnection(busy);
        rates[13] = 5;
        model->refreshStats();  // busy becomes current
        QCOMPARE(model->connectionForApp(1), busy);
        rates.clear();
        rates[11] = 100;
        rates[12] = 3;
        model->refreshStats();  // the launcher is busiest and current now
        QCOMPARE(current(), quint64(11));
        // The current row is not simply handed out: the launcher holds it with 100, but the result
        // is 12, whose rate is 3 while 13 has fallen to 0.
        QCOMPARE(model->connectionForApp(1), quiet);
        QCOMPARE(model->connectionForApp(42), nullptr);
    }

    // The table is a flat view of the child rows of one app's group. It has to follow that group
    // when its row number changes, when it disappears and when other groups take its place.
    void appConnectionsFollowTheGroup() {
        App* arena = fixture->app(1);
        App* chat = fixture->app(2);
        auto chatFirst = connection(chat, 21);
        // Puts the chat group at row 0 and Arena's at row 1, so that removing the chat group later
        // shifts the followed one.
        model->addConnection(chatFirst);  // an earlier group
        auto a = connection(arena, 11);
        auto b = connection(arena, 12);
        auto c = connection(arena, 13);

        AppConnectionsModel table;
        QAbstractItemModelTester tableTester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(table.columnCount(), 0);
        table.setAppId(1);  // before the source: found once it is set
        model->addConnection(a);
        table.setConnectionsModel(model.get());
        QCOMPARE(table.columnCount(), 9);
        // The group has one connection, which stands on its own row. The table lists children
        // only, so it is still empty.
        QCOMPARE(table.rowCount(), 0);
        // Even the same model counts as a second source: the call is refused with a log line, and
        // the table keeps working as the next checks show.
        table.setConnectionsModel(model.get());  // a second source is refused
        QVERIFY(log()->contains("0:App connections: changing model not supported"));

        model->addConnection(b);
        QCOMPARE(table.rowCount(), 1);
        QCOMPARE(table.index(0, 0).data().toString(), QString("Arena"));
        QCOMPARE(table.index(0, 0).data(ConnectionsModel::Id).toULongLong(), 12ULL);
        model->addConnection(c);
        QCOMPARE(table.rowCount(), 2);

        // A re-pick: the row from the new current one's place on shows
        // other connections, in place.
        const QStringList& events = recordChanges(&table);
        rates[13] = 300;
        model->refreshStats();
        // Before, the children were 12 and 13; afterwards they are 12 and 11. Row 0 is the same
        // connection and stays silent, and row 1 is announced twice, once for its texts and once
        // for the roles that identify a connection.
        QCOMPARE(events, (QStringList{"changed 1-1 1-6 [0]", "changed 1-1 0-8 " + identityRoles()}));
        QCOMPARE(tableIds(table), (QList<quint64>{12, 11}));

        // A child goes.
        model->removeConnection(b);
        QCOMPARE(tableIds(table), QList<quint64>{11});

        // An earlier group goes: the table still follows Arena's group.
        model->removeConnection(chatFirst);
        // Arena's group has moved from row 1 to row 0. 13 is still its current connection, so 11
        // remains the only child, and 14 then joins behind it.
        QCOMPARE(tableIds(table), QList<quint64>{11});
        model->addConnection(connection(arena, 14));
        QCOMPARE(tableIds(table), (QList<quint64>{11, 14}));

        // Arena's whole group goes: no rows, and no stale group left behind.
        model->clear();
        QCOMPARE(table.rowCount(), 0);
        model->addConnection(connection(chat, 22));
        model->addConnection(connection(chat, 23));
        // The new chat group sits at row 0 and has a child, 23. A table that remembered only the
        // row number would show it here.
        QCOMPARE(table.rowCount(), 0);
        QVERIFY(!table.index(0, 0).data().isValid());

        QSignalSpy appIds(&table, &AppConnectionsModel::appIdChanged);
        table.resetAppId();
        QCOMPARE(appIds.count(), 1);
        QCOMPARE(table.appId(), -1);
        table.resetAppId();
        // The id is already -1, so a second reset changes nothing and must not notify again.
        QCOMPARE(appIds.count(), 1);
    }

    void theAppsGroupRemovedByItsLastConnection() {
        App* arena = fixture->app(1);
        auto a = connection(arena, 11);
        auto b = connection(arena, 12);
        model->addConnection(connection(fixture->app(2), 21));
        model->addConnection(a);
        model->addConnection(b);
        AppConnectionsModel table;
        QAbstractItemModelTester tableTester(&table, QAbstractItemModelTester::FailureReportingMode::Fatal);
        table.setConnectionsModel(model.get());
        // The source is set before the app id here, the reverse of the scenario above; both orders
        // have to find the group.
        table.setAppId(1);
        QCOMPARE(table.rowCount(), 1);
        model->removeConnection(b);
        QCOMPARE(table.rowCount(), 0);
        model->removeConnection(a);  // the group goes
        QCOMPARE(table.rowCount(), 0);
        // The chat group now sits where Arena's was; it must not show here.
        model->addConnection(connection(fixture->app(2), 22));
        QCOMPARE(table.rowCount(), 0);
        QVERIFY(!table.index(0, 0).data().isValid());
    }

    // A group row's children in number: the first child, a later one, and
    // the last child going (a child, and the current row) are announced in
    // every column of the group's row when the row gains or loses children,
    // as a tree view reads that per cell; a new group's row has its values
    // when it is announced.
    void childrenInNumberAnnouncedToEveryColumn() {
        App* arena = fixture->app(1);
        // UDP and not the default, so the text read during the insertion shows that the row
        // already carries this connection's own data.
        auto a = connection(arena, 11, false, Connection::kUdp);
        auto b = connection(arena, 12);
        auto c = connection(arena, 13);
        model->addConnection(connection(fixture->app(2), 21));
        QStringList seen;
        connect(model.get(), &QAbstractItemModel::rowsInserted, this,
                [this, &seen](const QModelIndex& parent, int first) {
                    if (!parent.isValid()) {
                        seen << model->index(first, 1).data().toString() + "|" +
                                    model->index(first, 3).data().toString();
                    }
                });
        // The handler above is connected first and reads the model inside the notice itself; this
        // recorder only notes the order of the notices.
        QStringList& events = recordChanges(model.get());

        model->addConnection(a);
        QCOMPARE(seen, QStringList{"Frankfurt #1|UDP"});
        QCOMPARE(events, (QStringList{"inserted 1-1", "changed 1-1 0-0"}));

        events.clear();
        model->addConnection(b);
        // From no child to one, all nine columns, 0 to 8, are announced. From one to two, as
        // below, only column 0 is, because whether the row has children does not change.
        QCOMPARE(events, (QStringList{"inserted 1:0-0", "changed 1-1 0-8"}));
        QVERIFY(model->hasChildren(model->index(1, 0)));

        events.clear();
        model->addConnection(c);
        QCOMPARE(events, (QStringList{"inserted 1:1-1", "changed 1-1 0-0"}));
        QCOMPARE(model->index(1, 0).data(ConnectionsModel::Connections).toInt(), 2);

        events.clear();
        model->removeConnection(c);
        QCOMPARE(events, (QStringList{"removed 1:1-1", "changed 1-1 0-0"}));

        events.clear();
        model->removeConnection(b);
        QCOMPARE(events, (QStringList{"removed 1:0-0", "changed 1-1 0-8"}));
        QVERIFY(!model->hasChildren(model->index(1, 0)));

        // The current row goes with one child left: the child takes over.
        model->addConnection(b);
        events.clear();
        model->removeConnection(a);
        // 12 leaves the child rows first, then its texts appear on the group's row. Column 0 is
        // absent from that notice, and the last one covers all columns because the group has just
        // lost its only child.
        QCOMPARE(events, (QStringList{"removed 1:0-0", "changed 1-1 1-8", "changed 1-1 0-8"}));
        QCOMPARE(model->index(1, 0).data(ConnectionsModel::Id).toULongLong(), 12ULL);
    }

    // A refresh moves no row: the same connections give figure changes
    // alone, a re-pick changes the rows' data where they are, and nothing
    // is inserted, removed, moved or reset.
    void refreshUpdatesRowsInPlace() {
        App* arena = fixture->app(1);
        // The records are kept here so that their byte counts can be raised later. The positions
        // matter: flows[0] is 11 and flows[2] is 13.
        std::vector<std::shared_ptr<Connection>> flows;
        for (const std::uint64_t d : {11, 12, 13, 14}) {
            flows.push_back(connection(arena, d));
            model->addConnection(flows.back());
        }
        flows.push_back(connection(fixture->app(2), 21));
        model->addConnection(flows.back());
        flows.push_back(connection(fixture->app(2), 22));
        model->addConnection(flows.back());
        // Starts out on 13, the second child of Arena's group. Persistent indexes follow moves and
        // turn invalid on removal, so an unchanged row at the end shows that neither took place.
        const QPersistentModelIndex child(model->index(1, 0, model->index(0, 0)));
        const QPersistentModelIndex chat(model->index(1, 0));
        // Adds 1000 to every flow, so two calls make the 2000 checked at the end.
        const auto traffic = [&flows] {
            for (const auto& c : flows) {
                c->upstream_bytes += 1000;
            }
        };

        // 11 and 21 are already current and also the busiest of their groups, so this refresh
        // changes figures and picks nobody new.
        rates = {{11, 500}, {12, 10}, {13, 20}, {14, 30}, {21, 40}, {22, 0}};
        QStringList& events = recordChanges(model.get());
        traffic();
        model->refreshStats();
        // Child rows come first, group by group, then the top-level rows. Neighbouring rows share
        // one notice, and only the figure columns, 4 to 6, are named.
        QCOMPARE(events, (QStringList{"changed 0:0-2 4-6 [0]", "changed 1:0-0 4-6 [0]", "changed 0-1 4-6 [0]"}));
        QCOMPARE(current(), quint64(11));

        // Nothing new: nothing announced.
        events.clear();
        model->refreshStats();
        QCOMPARE(events, QStringList{});

        // 13 takes over: the old current one goes last, its figures kept;
        // the rows before 13's place are untouched.
        rates[13] = 900;
        traffic();
        model->refreshStats();
        const QString identity = identityRoles();
        // A notice is one block of rows under one parent, as wide as its widest change. That is
        // why top-level rows 0 and 1 are announced together although only Arena has a new current
        // connection; the chat group's child has figure changes alone.
        QCOMPARE(events, (QStringList{"changed 0:0-2 1-6 [0]", "changed 0:0-2 0-8 " + identity,
                                      "changed 1:0-0 4-6 [0]", "changed 0-1 1-6 [0]",
                                      "changed 0-1 0-8 " + identity}));
        QCOMPARE(current(), quint64(13));
        QCOMPARE(children(), (QList<quint64>{12, 14, 11}));
        QVERIFY(flows[2]->featured && !flows[0]->featured);
        // Row 2 is now 11, the former current connection. It brings along its total of 2 times
        // 1000 bytes and its rate of 500.
        QCOMPARE(model->index(2, 4, model->index(0, 0)).data().toList().at(0).toULongLong(), 2000ULL);
        QCOMPARE(model->index(2, 4, model->index(0, 0)).data().toList().at(1).toULongLong(), 500ULL);
        // Indexes held by views stay on their rows.
        QVERIFY(child.isValid() && chat.isValid());
        QCOMPARE(child.row(), 1);
        QCOMPARE(chat.row(), 1);
        // The index is still on row 1, but that row shows 14 now: the connections change places
        // while the rows stay.
        QCOMPARE(child.data(ConnectionsModel::Id).toULongLong(), 14ULL);
    }

private:
    // Records a model's notices as text: "changed [<parent row>:]<rows>
    // <columns> [roles]", "inserted|removed [<parent row>:]<rows>", and any
    // other structural one by its name.
    static QStringList& recordChanges(QAbstractItemModel* model) {
        // One list serves all calls. A new call empties it, and references from earlier calls see
        // the new content. Being static, it is also valid for handlers that run after this
        // function returns. Calling this twice for the same model would record every notice twice.
        static QStringList events;
        events.clear();
        // The model is also the context object of each connection, so the handlers disappear
        // together with it.
        const auto structural = [model](auto signal, const char* name) {
            QObject::connect(model, signal, model, [name] { events << QString::fromLatin1(name); });
        };
        const auto rows = [model](auto signal, const char* name) {
            QObject::connect(model, signal, model, [name](const QModelIndex& parent, int first, int last) {
                const QString under = parent.isValid() ? QString::number(parent.row()) + QLatin1Char(':') : QString();
                events << QStringLiteral("%1 %2%3-%4").arg(QLatin1String(name), under).arg(first).arg(last);
            });
        };
        rows(&QAbstractItemModel::rowsInserted, "inserted");
        rows(&QAbstractItemModel::rowsRemoved, "removed");
        structural(&QAbstractItemModel::rowsMoved, "moved");
        structural(&QAbstractItemModel::layoutChanged, "layout changed");
        structural(&QAbstractItemModel::modelReset, "reset");
        // "changed 0:0-2 4-6 [0]" reads as children 0 to 2 of top-level row 0, columns 4 to 6,
        // role 0, which is the display role. An empty role list means all roles in Qt and is
        // written without brackets.
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                             QStringList names;
                             for (const int role : roles) {
                                 names << QString::number(role);
                             }
                             const QString parent = from.parent().isValid()
                                                        ? QString::number(from.parent().row()) + QLatin1Char(':')
                                                        : QString();
                             events << QStringLiteral("changed %1%2-%3 %4-%5%6")
                                           .arg(parent)
                                           .arg(from.row())
                                           .arg(to.row())
                                           .arg(from.column())
                                           .arg(to.column())
                                           .arg(roles.isEmpty() ? QString()
                                                                : QLatin1String(" [") + names.join(',') +
                                                                      QLatin1Char(']'));
                         });
        return events;
    }

    // The roles besides the texts that a row's change of connection
    // announces.
    static QString identityRoles() {
        // The result is compared as text, so the order of the three roles has to match the order
        // in which the model lists them.
        return QStringLiteral("[%1,%2,%3]")
            .arg(int(ConnectionsModel::Id))
            .arg(int(ConnectionsModel::CountryCode))
            .arg(int(ConnectionsModel::UsesMultiInternet));
    }

    static QList<quint64> tableIds(const QAbstractItemModel& table) {
        QList<quint64> ids;
        for (int row = 0; row < table.rowCount(); ++row) {
            ids << table.index(row, 0).data(ConnectionsModel::Id).toULongLong();
        }
        return ids;
    }
    apps_test::LogCapture* log() const { return fixture->log.get(); }

    // Reads the first group only, so a scenario that uses it must have its group at row 0. The ids
    // come in row order, which makes each comparison a check of the order as well.
    QList<quint64> children() const {
        QList<quint64> ids;
        const QModelIndex group = model->index(0, 0);
        for (int row = 0; row < model->rowCount(group); ++row) {
            ids << model->index(row, 0, group).data(ConnectionsModel::Id).toULongLong();
        }
        return ids;
    }
    quint64 current() const { return model->index(0, 0).data(ConnectionsModel::Id).toULongLong(); }

    // The members are destroyed in reverse order: tester, model, fixture, the same order as in
    // cleanup. Keep it when adding members the model depends on.
    std::unique_ptr<Fixture> fixture;
    std::unique_ptr<ConnectionsModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    // Keyed by descriptor. A change here has no effect on the rows until refreshStats runs.
    std::map<std::uint64_t, std::uint32_t> rates;
    std::int64_t now = 0;
    QStringList prompts;
    bool dontShow = false;
};

// Creates a QCoreApplication and no GUI, which is enough for translators and item models. The moc
// include below is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(ConnectionsModelTest)
#include "connections_model_test.moc"
