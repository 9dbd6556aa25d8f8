// The apps model and its filter proxy over the real apps registry: the role
// table, enabling through setData, the hasEnabledApps edges, the registry
// going at sign-out, and one table of filters, sorts and first-letter
// indexes. A fatal QAbstractItemModelTester watches every model.

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "client/models/apps_filter_model.h"
#include "client/models/apps_model.h"
#include "tests/client/models/models_fixture.h"

using namespace corvane;
using namespace corvane::models_test;

// Lets a test table column hold a list of specs in a QVariant; the macro has to stand outside any
// namespace, hence the full name.
Q_DECLARE_METATYPE(std::vector<corvane::models_test::AppSpec>)

namespace {

// Reads through the general model interface, so it serves the source model and the proxy alike and
// returns names in the order shown.
QStringList names(const QAbstractItemModel& model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        out << model.index(row, 0).data(AppsModel::Name).toString();
    }
    return out;
}

// Tests look rows up by id because they do not rely on the order in which the model lists the
// registry. A missing id gives -1, which leads to an invalid index.
int rowOf(const AppsModel& model, int id) {
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.index(row, 0).data(AppsModel::Id).toInt() == id) return row;
    }
    return -1;
}

}  // namespace

// Qt Test runs each private slot between init and cleanup, so every test starts with its own
// registry, model and tester. A slot whose name ends in _data fills the table for the slot it is
// named after.
class AppsModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fixture = std::make_unique<Fixture>();
        model = std::make_unique<AppsModel>();
        // Fatal mode aborts at the first broken model rule, at the change that caused it, instead
        // of only logging it.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void cleanup() {
        // Reverse order of creation: the tester watches the model, and the model's rows refer to
        // apps that belong to the fixture.
        tester.reset();
        model.reset();
        fixture.reset();
    }

    void freshModelIsEmpty() {
        QCOMPARE(model->rowCount(), 0);
        QVERIFY(model->roleNames().isEmpty());
        QCOMPARE(model->hasEnabledApps(), false);
        // The proxies below are constructed without a source and still show this model's rows, so
        // the instance has to be the model made in init.
        QCOMPARE(AppsModel::instance(), model.get());
    }

    void rowsCarryTheRoleTable() {
        // After the tags the values are enabled, final server, data centres and ping flag; the
        // last one is the creation time. Only app 42 has both data centres and the flag, which is
        // what GamePing needs.
        fixture->load({{42, "Arena", "Games", "shooter fps", true, true, true, true, true, 1700000000},
                       {43, "Chat", "voice", "", false, true, true, false},
                       {44, "Flagged", "Game", "", false, true, false, true}});
        // Has to follow the load, since it walks the apps that the load put into the registry.
        connectApps();
        model->setApps(fixture->registry.get());
        QCOMPARE(model->rowCount(), 3);
        // The numbers start one above Qt::UserRole, which is 256, and run on without a gap.
        const QHash<int, QByteArray> expected{{257, "id"},        {258, "name"},     {259, "category"},
                                              {260, "tags"},      {261, "icon"},     {262, "createdAt"},
                                              {263, "enabled"},   {264, "gamePing"}};
        QCOMPARE(model->roleNames(), expected);
        const QModelIndex arena = model->index(rowOf(*model, 42), 0);
        QCOMPARE(arena.data(AppsModel::Id).toInt(), 42);
        QCOMPARE(arena.data(AppsModel::Name).toString(), QString("Arena"));
        QCOMPARE(arena.data(AppsModel::Category).toString(), QString("Games"));
        QCOMPARE(arena.data(AppsModel::Tags).toString(), QString("shooter fps"));
        QCOMPARE(arena.data(AppsModel::Icon).toString(), QString("image://appicon/42"));
        QCOMPARE(arena.data(AppsModel::CreatedAt).toLongLong(), 1700000000LL);
        // The sort reads the time's text from the row's digest.
        QCOMPARE(model->digest(arena.row())->createdAt, arena.data(AppsModel::CreatedAt).toString());
        QCOMPARE(model->digest(arena.row())->createdAt, QString("1700000000"));
        QCOMPARE(arena.data(AppsModel::Enabled).toBool(), true);
        QCOMPARE(arena.data(AppsModel::GamePing).toBool(), true);
        // Data centres without the flag, the flag without data centres.
        QCOMPARE(model->index(rowOf(*model, 43), 0).data(AppsModel::GamePing).toBool(), false);
        QCOMPARE(model->index(rowOf(*model, 44), 0).data(AppsModel::GamePing).toBool(), false);
        // The display role, then the values just below and just above the role table.
        for (int role : {0, 256, 265}) {
            QVERIFY(!arena.data(role).isValid());
        }
        // Row 5 lies past the three rows, so the index itself is invalid and yields no data.
        QVERIFY(!model->index(5, 0).data(AppsModel::Id).isValid());
        QCOMPARE(model->hasEnabledApps(), true);
    }

    void setDataSwitchesTheAppItself() {
        fixture->load({{1, "With FS"}, {2, "No FS", "Game", "", false, false}});
        connectApps();
        model->setApps(fixture->registry.get());
        // The spies start after the load, so they count only what the calls below cause.
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy edges(model.get(), &AppsModel::hasEnabledAppsChanged);

        const QModelIndex withFs = model->index(rowOf(*model, 1), 0);
        // The row is not written directly: the app switches, its signal comes back through the
        // connection made in connectApps, and only then does the model announce the change.
        QVERIFY(model->setData(withFs, true, AppsModel::Enabled));
        QVERIFY(fixture->app(1)->is_enabled());
        QCOMPARE(withFs.data(AppsModel::Enabled).toBool(), true);
        QCOMPARE(changed.count(), 1);
        // The third argument of dataChanged lists the roles; naming Enabled alone spares views
        // from reading the rest of the row again.
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{AppsModel::Enabled});
        QCOMPARE(edges.count(), 1);

        // The app refuses without a final server: true, and the row stays.
        const QModelIndex noFs = model->index(rowOf(*model, 2), 0);
        QVERIFY(model->setData(noFs, true, AppsModel::Enabled));
        QCOMPARE(noFs.data(AppsModel::Enabled).toBool(), false);
        QCOMPARE(changed.count(), 1);

        // Enabled is the role that can be written; a write to the name is refused with false, and
        // so is a write through an invalid index.
        QVERIFY(!model->setData(withFs, QStringLiteral("x"), AppsModel::Name));
        QVERIFY(!model->setData(model->index(9, 0), true, AppsModel::Enabled));
        fixture->host.registry = nullptr;  // signed out
        // The row still exists here, so the refusal comes from looking at the host's registry at
        // the time of the call, and the app keeps its state.
        QVERIFY(!model->setData(withFs, false, AppsModel::Enabled));
        QVERIFY(fixture->app(1)->is_enabled());
    }

    void hasEnabledAppsChangesOncePerEdge() {
        fixture->load({{1, "A", "Game", "", true}, {2, "B", "Game", "", true}});
        connectApps();
        // Created before the load on purpose: two apps that arrive enabled must produce one
        // signal, not two.
        QSignalSpy edges(model.get(), &AppsModel::hasEnabledAppsChanged);
        model->setApps(fixture->registry.get());
        QCOMPARE(edges.count(), 1);
        QCOMPARE(edges.takeFirst().at(0).toBool(), true);

        // App 2 is still enabled, so the answer stays true and nothing is announced; the edge
        // comes with the last app.
        fixture->app(1)->disable();
        QCOMPARE(edges.count(), 0);
        fixture->app(2)->disable();
        QCOMPARE(edges.count(), 1);
        QCOMPARE(edges.takeFirst().at(0).toBool(), false);

        // A row that already shows the state: no dataChanged, the list still follows.
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        model->onAppEnabledChanged(fixture->app(2));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model->hasEnabledApps(), false);
    }

    void theRegistryGoingLetsGoOfEveryApp() {
        fixture->load({{1, "A", "Game", "", true}});
        connectApps();
        model->setApps(fixture->registry.get());
        QSignalSpy edges(model.get(), &AppsModel::hasEnabledAppsChanged);
        // Handing over no registry empties the rows and, as app 1 was enabled, also counts as an
        // edge to false.
        model->setApps(nullptr);
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(edges.count(), 1);
        QCOMPARE(model->hasEnabledApps(), false);

        // A new login without app 1: its enabled entry went with the old rows.
        fixture->load({{3, "C"}, {4, "D"}});
        // The new apps are other objects and need connections of their own.
        connectApps();
        model->setApps(fixture->registry.get());
        // A leftover entry for app 1 would make this true although neither new app is enabled.
        QCOMPARE(model->hasEnabledApps(), false);
        fixture->app(4)->enable();
        QCOMPARE(model->hasEnabledApps(), true);
        QCOMPARE(model->index(rowOf(*model, 4), 0).data(AppsModel::Enabled).toBool(), true);
        fixture->app(4)->disable();
        // Back to false with a single disable, so app 4 was the only entry in the list.
        QCOMPARE(model->hasEnabledApps(), false);
    }

    // The service the application object gets from the program's factory:
    // what the connections page and AppController read through it follows
    // the model, value and edges.
    void theProgramsServiceReportsTheModelsEnabledApps() {
        fixture->load({{1, "A"}, {2, "B", "Game", "", true}});
        AppsModelHolder holder(nullptr);
        // Loading and reading go through the service interface, while the app signals are fed to
        // the holder.
        AppsModelService& service = holder;
        // Wired by hand because connectApps forwards to the test's own model. With the holder as
        // context object, the connections end when it is destroyed.
        for (const auto& entry : fixture->registry->apps) {
            App* app = entry.second;
            connect(app, &App::enabled, &holder, [&holder, app] { holder.onAppEnabledChanged(app); });
            connect(app, &App::disabled, &holder, [&holder, app] { holder.onAppEnabledChanged(app); });
        }
        QSignalSpy edges(&service, &AppsModelService::hasEnabledAppsChanged);
        QVERIFY(!service.hasEnabledApps());
        service.setApps(fixture->registry.get());
        QVERIFY(service.hasEnabledApps());
        fixture->app(2)->disable();
        QVERIFY(!service.hasEnabledApps());
        fixture->app(1)->enable();
        QVERIFY(service.hasEnabledApps());
        // The load with app 2 enabled gives true, disabling it gives false, and enabling app 1
        // gives true again.
        QCOMPARE(edges.count(), 3);
        QCOMPARE(edges.at(0).at(0).toBool(), true);
        QCOMPARE(edges.at(1).at(0).toBool(), false);
        QCOMPARE(edges.at(2).at(0).toBool(), true);
        QCOMPARE(holder.model()->rowCount(), 2);
    }

    // The column names and types have to agree with the QFETCH lines of the test, which look them
    // up by name at run time.
    void filterSortAndIndexTable_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("searchTags");
        QTest::addColumn<bool>("pingOnly");
        QTest::addColumn<int>("sortRole");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("expected");

        const int name = AppsModel::Name;
        const int enabled = AppsModel::Enabled;
        // Collation puts the digit first and ignores case at this level, so apex comes before
        // Forza; a comparison by character code would put it last.
        QTest::newRow("everything by name") << "" << "" << true << false << name << true
                                            << QStringList{"2Fast", "apex", "Forza", "Minigolf", "Zed"};
        // Forza is tagged racing cars and 2Fast is tagged Racing, so the tag search ignores case.
        QTest::newRow("tag search") << "racing" << "" << true << false << name << true
                                    << QStringList{"2Fast", "Forza"};
        // Forza's category is Racing games, yet the row is not found: the search text looks at
        // names and tags, not at categories.
        QTest::newRow("tags off") << "racing" << "" << false << false << name << true << QStringList{};
        QTest::newRow("upper-case search") << "FOR" << "" << true << false << name << true << QStringList{"Forza"};
        // The text game occurs in Game, Racing games and Minigames, but not in Browser or
        // Emulator.
        QTest::newRow("category substring") << "" << "game" << true << false << name << true
                                            << QStringList{"apex", "Forza", "Minigolf"};
        // Just these two apps are loaded with both data centres and the ping flag.
        QTest::newRow("ping only") << "" << "" << true << true << name << true << QStringList{"apex", "Zed"};
        // Ascending means enabled before disabled here, and names decide inside each group.
        QTest::newRow("enabled first") << "" << "" << true << false << enabled << true
                                       << QStringList{"apex", "Zed", "2Fast", "Forza", "Minigolf"};
        // The exact mirror of the row above: descending turns the names inside the groups around
        // as well.
        QTest::newRow("enabled first descending") << "" << "" << true << false << enabled << false
                                                  << QStringList{"Minigolf", "Forza", "2Fast", "Zed", "apex"};
        // Creation times compare as decimal texts: apex's three digits order
        // after every ten-digit time.
        const int createdAt = AppsModel::CreatedAt;
        // As texts, 999 is above 1700000000 because 9 is above 1, and 2Fast's 0 is below
        // everything else.
        QTest::newRow("newest first") << "" << "" << true << false << createdAt << false
                                      << QStringList{"apex", "Forza", "Minigolf", "Zed", "2Fast"};
        // The category leaves three apps, with the times 1650000000, 1700000000 and 999 in text
        // order.
        QTest::newRow("oldest first, filtered") << "" << "game" << true << false << createdAt << true
                                                << QStringList{"Minigolf", "Forza", "apex"};
    }

    void filterSortAndIndexTable() {
        QFETCH(QString, filter);
        QFETCH(QString, category);
        QFETCH(bool, searchTags);
        QFETCH(bool, pingOnly);
        QFETCH(int, sortRole);
        QFETCH(bool, ascending);
        QFETCH(QStringList, expected);

        // Name order depends on the default locale, so it is fixed before the proxy sorts
        // anything.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        loadLibrary();
        AppsFilterModel proxy;
        // Declared after the proxy, so it is destroyed first.
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // The source is already filled, so each setter works on live rows and the tester also
        // checks the states in between.
        proxy.setFilterSearchTags(searchTags);
        proxy.setGamePingOnly(pingOnly);
        proxy.setCategory(category);
        proxy.setFilter(filter);
        proxy.setSortRole(sortRole);
        proxy.setSortAscending(ascending);
        QCOMPARE(names(proxy), expected);
        QCOMPARE(proxy.sortAscending(), ascending);
    }

    // The sort's shortcut for texts of digits alone gives what the
    // collation gives, in locales with their own collation rules.
    void digitTextsCompareAsTheCollationDoes() {
        // Covers leading zeros, equal lengths, a text that begins another one (17 and 170) and
        // different lengths, then three texts that are not digits alone: a sign, a trailing letter
        // and the empty text.
        const QStringList texts{"0", "00", "7", "17", "170", "18", "999", "1000", "1600000000", "1700000000",
                                "-5", "12a", ""};
        for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale(QLocale::Swedish, QLocale::Sweden),
                                      QLocale(QLocale::Arabic, QLocale::Egypt)}) {
            QLocale::setDefault(locale);
            // Every ordered pair is tried, 13 times 13 per locale, so equal texts and swapped
            // arguments are included.
            for (const QString& left : texts) {
                for (const QString& right : texts) {
                    const int expected = QString::localeAwareCompare(left, right);
                    const int actual = AppsFilterModel::compareAsText(left, right);
                    // Only the sign is compared, because localeAwareCompare promises no particular
                    // size for its result.
                    QVERIFY2((expected < 0) == (actual < 0) && (expected > 0) == (actual > 0),
                             qPrintable(QStringLiteral("%1: %2 vs %3").arg(locale.name(), left, right)));
                }
            }
        }
        // The default locale belongs to the process, and later tests sort by it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void freshProxyAndItsSignals() {
        loadLibrary();
        AppsFilterModel proxy;
        QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(proxy.sortAscending(), true);
        QCOMPARE(proxy.filterSearchTags(), true);
        QCOMPARE(proxy.gamePingOnly(), false);
        QVERIFY(proxy.filter().isEmpty() && proxy.category().isEmpty());

        QSignalSpy filterSpy(&proxy, &AppsFilterModel::filterChanged);
        proxy.setFilter("x");
        proxy.setFilter("x");
        // The filter announces every assignment, even of the same text, unlike the tag switch
        // below, which signals only a real change.
        QCOMPARE(filterSpy.count(), 2);

        QSignalSpy tagsSpy(&proxy, &AppsFilterModel::filterSearchTagsChanged);
        proxy.resetFilterSearchTags();  // already true: nothing
        QCOMPARE(tagsSpy.count(), 0);
        proxy.setFilterSearchTags(false);
        proxy.resetFilterSearchTags();
        // One signal for switching off and one for the reset that switches on again.
        QCOMPARE(tagsSpy.count(), 2);
        QCOMPARE(proxy.filterSearchTags(), true);

        // Rows follow the source: a new login's reset refilters.
        proxy.setFilter("");
        fixture->load({{1, "Solo"}});
        // The proxy already exists, so this reset of the source is what brings its row in. The
        // filter x had to go first, as Solo does not contain it.
        model->setApps(fixture->registry.get());
        QCOMPARE(names(proxy), QStringList{"Solo"});
    }

    // A letter names its first row in the view's own order (enabled apps
    // first, each group in locale order), among the apps that are not
    // enabled, else among the enabled ones.
    void alphabeticalIndex_data() {
        QTest::addColumn<std::vector<AppSpec>>("apps");
        QTest::addColumn<int>("sortRole");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("positions");

        const int name = AppsModel::Name;
        const int enabled = AppsModel::Enabled;
        // The rows are the empty name, apex and Zed. A finds apex at 1 and Z finds Zed at 2, while
        // the lower-case a and # have no entry and give 0.
        QTest::newRow("locale order, lower-case names") << std::vector<AppSpec>{{1, "apex"}, {2, "Zed"}, {3, ""}}
                                                        << name << "AZa#" << QList<int>{1, 2, 0, 0};
        // Enabled: apex, Bravo, Zulu; then 1up, Alpha, beta, Éclair.
        QTest::newRow("enabled first")
            << std::vector<AppSpec>{{1, "apex", "Game", "", true}, {2, "Alpha"}, {3, "beta"},
                                                 {4, "Bravo", "Game", "", true}, {5, "Zulu", "Game", "", true},
                                                 {6, "1up"}, {7, QString::fromUtf8("\xc3\x89" "clair")}}
            << enabled << QString::fromUtf8("ABZ1\xc3\x89#Q") << QList<int>{4, 5, 2, 3, 6, 0, 0};
    }

    void alphabeticalIndex() {
        QFETCH(std::vector<AppSpec>, apps);
        QFETCH(int, sortRole);
        QFETCH(QString, letters);
        QFETCH(QList<int>, positions);

        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        fixture->load(apps);
        connectApps();
        model->setApps(fixture->registry.get());
        AppsFilterModel proxy;
        proxy.setSortRole(sortRole);
        // Called after the sort role is set, because the table records the rows as they stand at
        // this moment.
        proxy.updateAlphabeticalIndexes();
        for (int i = 0; i < letters.size(); ++i) {
            // With enabled apps first the rows are apex, Bravo, Zulu, 1up, Alpha, beta, Éclair. A
            // gives 4 and not 0, because the disabled Alpha wins over the enabled apex; B gives 5
            // for the same reason. Z has only the enabled Zulu and gives 2, and Q has no app and
            // gives 0.
            QCOMPARE(proxy.getAlphabeticalIndex(letters[i]), positions[i]);
        }
        // Each named row is the first of its letter among the rows shown.
        for (int i = 0; i < letters.size(); ++i) {
            const int row = positions[i];
            const QString shown = proxy.index(row, 0).data(AppsModel::Name).toString();
            // Row 0 is also the answer for a letter without an entry, so it proves nothing about
            // the name there; in the first data set that name is empty and has no front character.
            if (letters[i] != QLatin1Char('#') && row > 0) {
                // The name is raised to upper case because apex is listed under A.
                QCOMPARE(shown.front().toUpper(), letters[i]);
            }
        }
    }

    // The table changes only through the call: a stale index until the next.
    void alphabeticalIndexIsRebuiltOnlyOnRequest() {
        fixture->load({{1, "apex"}, {2, "Zed"}, {3, "Bravo", "Game", "", true}});
        connectApps();
        model->setApps(fixture->registry.get());
        AppsFilterModel proxy;
        proxy.setSortRole(AppsModel::Enabled);
        proxy.updateAlphabeticalIndexes();
        // The rows are Bravo, apex and Zed, which puts Z at 2 and B, found only among the enabled
        // apps, at 0.
        QCOMPARE(proxy.getAlphabeticalIndex('Z'), 2);
        QCOMPARE(proxy.getAlphabeticalIndex('B'), 0);
        proxy.setFilter("apex");
        // Only apex is left in the proxy, so 2 is now past its last row; a caller has to rebuild
        // before using the number as a row.
        QCOMPARE(proxy.getAlphabeticalIndex('Z'), 2);
        proxy.updateAlphabeticalIndexes();
        // Zed is filtered out and 0 means not found here, while the 0 for A below is apex's real
        // row.
        QCOMPARE(proxy.getAlphabeticalIndex('Z'), 0);
        QCOMPARE(proxy.getAlphabeticalIndex('A'), 0);
        // An enable that moves a row waits for the next rebuild as well.
        proxy.setFilter("");
        proxy.updateAlphabeticalIndexes();
        QCOMPARE(proxy.getAlphabeticalIndex('A'), 1);
        fixture->app(1)->enable();
        // Apex has moved to the top by now, but the table still holds its former row.
        QCOMPARE(proxy.getAlphabeticalIndex('A'), 1);
        proxy.updateAlphabeticalIndexes();
        // The rows are now apex, Bravo and Zed. No disabled app begins with A any more, so the
        // enabled apex is used.
        QCOMPARE(proxy.getAlphabeticalIndex('A'), 0);
        QCOMPARE(proxy.getAlphabeticalIndex('Z'), 2);
    }

private:
    // Passes each app's switch signals on to the model, which otherwise would not learn of them.
    // Needed again after each load whose apps a test switches. The model is the context object, so
    // no call arrives after it is gone.
    void connectApps() {
        for (const auto& entry : fixture->registry->apps) {
            App* app = entry.second;
            connect(app, &App::enabled, model.get(), [this, app] { model->onAppEnabledChanged(app); });
            connect(app, &App::disabled, model.get(), [this, app] { model->onAppEnabledChanged(app); });
        }
    }

    // The library behind the filter table: five apps with mixed case, a leading digit, two enabled
    // apps with ping, and the search text spread over a category and two tag fields.
    void loadLibrary() {
        std::vector<AppSpec> specs{{1, "Forza", "Racing games", "racing cars"},
                                   {2, "apex", "Game", "shooter", true, true, true, true},
                                   {3, "Zed", "Browser", "", true, true, true, true},
                                   {4, "2Fast", "Emulator", "Racing"},
                                   {5, "Minigolf", "Minigames", ""}};
        // In the order of the specs above, matched by position; both lists must keep the same
        // length and order.
        const std::int64_t createdAt[] = {1700000000, 999, 1600000000, 0, 1650000000};
        for (std::size_t i = 0; i < specs.size(); ++i) {
            specs[i].created_at = createdAt[i];
        }
        fixture->load(specs);
        connectApps();
        model->setApps(fixture->registry.get());
    }

    std::unique_ptr<Fixture> fixture;
    std::unique_ptr<AppsModel> model;
    // Declared last, so it would also be destroyed before the model it watches.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Runs with a QCoreApplication alone, so the test needs no display.
QTEST_GUILESS_MAIN(AppsModelTest)
#include "apps_model_test.moc"
