// The apps registry: the rows it writes for each change of an app, loading
// apps and community servers from initial data, and restoring the stored
// choices from a pre-filled table.

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>
#include <mutex>

#include "client/apps/app.h"
#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/apps/overwatch.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "libcorvane/catalog/final_server.h"
#include "tests/client/apps/apps_test_support.h"
#include "tests/client/apps/test_datacenters.h"

using namespace corvane;

using namespace apps_test;
using Rows = std::vector<std::string>;

namespace {

// The rules stay plain text in the record and are parsed during the load, so a test can pass in a
// broken text and watch the registry deal with it.
std::shared_ptr<libcorvane::CommunityServer> server_record(std::uint32_t id, std::uint32_t app_id,
                                                           const std::string& name, const std::string& rules = "") {
    auto record = std::make_shared<libcorvane::CommunityServer>();
    record->id = libcorvane::CommunityServerID{id};
    record->original_app_id = libcorvane::AppID{app_id};
    record->name = name;
    record->proxy_rules = rules;
    return record;
}

// The store and the initial data outlive the registry. A test can therefore drop the registry and
// call load() again to act out a restart of the client on the same database.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = LogCapture::install();
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(store.open(QDir(dir.path()), error)) << error.toStdString();
        // save_property and reset_app are static and take no store, so the store has to be made
        // known through the host before the first change is saved.
        host.store = &store;
        // Servers 7 and 8 share a group, which lets a stored group match more than one server. The
        // last number is the continent's bit: 4 for EU, 8 for AS and 32 for OC.
        host.map->add(7, "Frankfurt #1", "de-fra-1", "eu-central", "DE", 4)
            .add(8, "Frankfurt #2", "de-fra-2", "eu-central", "DE", 4)
            .add(9, "Tokyo #1", "jp-tyo-1", "asia-east", "JP", 8)
            .add(10, "Sydney #1", "au-syd-1", "oceania", "AU", 32);
        data.datacenters = make_datacenters({});
    }
    void TearDown() override {
        // The registry goes first, while the store and the captured log are still in place.
        registry.reset();
        Log::reset_for_tests();
    }

    // Builds a registry and loads the initial data into it.
    AppsRegistry& load() {
        // An assignment builds the new registry before it destroys the old one. Tests that act out
        // a restart therefore call registry.reset() first, so that the old one is gone before the
        // new one reads the rows.
        registry = std::make_unique<AppsRegistry>(nullptr);
        host.registry = registry.get();
        // The connections are made before load_apps because these signals come during the load
        // itself. Connecting afterwards would miss them.
        QObject::connect(registry.get(), &AppsRegistry::error_occurred,
                         [this](const QString& text) { notices.push_back("error:" + text.toStdString()); });
        QObject::connect(registry.get(), &AppsRegistry::app_region_not_found,
                         [this](App* app, const std::string& name, const std::string& country) {
                             notices.push_back("region:" + std::to_string(app->id.value) + ":" + name + ":" + country);
                         });
        QObject::connect(registry.get(), &AppsRegistry::app_community_server_not_found,
                         [this](App* app, const std::string& name) {
                             notices.push_back("cs:" + std::to_string(app->id.value) + ":" + name);
                         });
        QObject::connect(registry.get(), &AppsRegistry::app_asia_automatic_fs_continent,
                         [this] { notices.push_back("asia"); });
        registry->load_apps(AppFactory(), data);
        return *registry;
    }

    // The id is the registry's key. For tool apps that is a number from 10000 up and differs from
    // the app's own id.value.
    App& app(int id) {
        App* found = registry->find_app(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    void sql(const QString& statement) {
        // The lock is declared before the query, so the query is destroyed first and the
        // connection is not used once the mutex is free.
        std::lock_guard lock(store.database_mutex());
        QSqlQuery query(store.connection());
        ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }

    // A plain insert without a check for an older row; the table has to exist already. Booleans
    // read back as "1" or "0", so true here matches "=1" in the expected rows.
    void put(std::uint32_t id, const char* name, const QVariant& value) {
        std::lock_guard lock(store.database_mutex());
        QSqlQuery query(store.connection());
        query.prepare("INSERT INTO apps (id, property_name, property_value) VALUES (?, ?, ?)");
        query.addBindValue(static_cast<int>(id));
        query.addBindValue(QString::fromLatin1(name));
        query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }

    // For tests that need rows in place before load(): the layout of one row per app and property,
    // which the registry takes as its own and keeps.
    void create_table() { sql("CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)"); }

    // "name=value" of the app's rows, in the order they were inserted.
    Rows rows(std::uint32_t id) {
        Rows out;
        std::lock_guard lock(store.database_mutex());
        QSqlQuery query(store.connection());
        // Without the ORDER BY, SQL promises no order, and the tests compare whole lists.
        EXPECT_TRUE(query.exec(QString("SELECT property_name, property_value FROM apps WHERE id=%1 ORDER BY rowid")
                                   .arg(id)));
        while (query.next()) {
            out.push_back(query.value(0).toString().toStdString() + "=" + query.value(1).toString().toStdString());
        }
        return out;
    }

    // The list is emptied as it is read, so a check after a second load sees the notices of that
    // load alone.
    std::vector<std::string> take_notices() { return std::exchange(notices, {}); }

    FakeHost host;
    std::shared_ptr<LogCapture> log;
    QTemporaryDir dir;
    DiskStorage store;
    InitialData data;
    std::unique_ptr<AppsRegistry> registry;
    std::vector<std::string> notices;
};

TEST(ContinentAliases, ExactlyOneBitAndExactlyTheAlias) {
    const std::pair<CORVANE_CONTINENT, const char*> aliases[] = {{1, "NA"}, {2, "SA"}, {4, "EU"},
                                                                 {8, "AS"}, {16, "AF"}, {32, "OC"}};
    for (const auto& [bit, alias] : aliases) {
        EXPECT_EQ(continent_to_alias(bit), alias);
        EXPECT_EQ(continent_from_alias(alias), bit);
    }
    // Neither no bit (0), nor several bits (3 is NA with SA, 12 is EU with AF's lower neighbour
    // AS), nor a bit beyond 32 has an alias.
    for (CORVANE_CONTINENT other : {0, 3, 12, 64, 128, 255}) EXPECT_EQ(continent_to_alias(other), "");
    // The match is exact in case, length and blanks. Failure gives 0, which is also the choice of
    // any continent, so a bad stored alias ends up as that choice.
    for (const char* other : {"na", "EUR", "", "E", "OC ", "XX"}) EXPECT_EQ(continent_from_alias(other), 0);
}

TEST_F(RegistryTest, SavingKeepsOneRowPerAppAndName) {
    load();
    // There is no app 1 or 2 here: saving and resetting go by the id alone. The pair of id and
    // name is the key, so both ids can hold an "overlay" row of their own.
    AppsRegistry::save_property(1, "overlay", true);
    AppsRegistry::save_property(2, "overlay", false);
    EXPECT_EQ(rows(1), Rows{"overlay=1"});
    AppsRegistry::save_property(1, "overlay", false);
    // Saving the same value twice must not leave a second row, since a restore would then find two
    // answers for one property.
    AppsRegistry::save_property(1, "overlay", false);
    AppsRegistry::save_property(1, "fs_name", QString("Frankfurt #1"));
    EXPECT_EQ(rows(1), (Rows{"overlay=0", "fs_name=Frankfurt #1"}));
    EXPECT_EQ(rows(2), Rows{"overlay=0"});
    AppsRegistry::reset_app(1);
    EXPECT_EQ(rows(1), Rows{});
    EXPECT_EQ(rows(2), Rows{"overlay=0"});
    EXPECT_TRUE(log->lines_up_to(Log::Error).empty());
}

// The registry turns the apps' signals into rows. The test drives the apps through their setters
// and reads the table, so it covers the connections as well as the saving.
TEST_F(RegistryTest, EachChangeWritesItsRows) {
    data.apps = {AppBuilder(1, "One").fs({7, 8}).rules("[launcher] pass { file: l.exe; }").build(),
                 AppBuilder(2, "Two").fs({7}).region(11, "Frankfurt", 4, {7}).build()};
    data.community_servers = {server_record(5, 1, "Five")};
    load();
    // A region without an id is saved as id 0 with an empty name, which writes over what an
    // earlier region choice left in those rows.
    Region no_id;
    struct Case {
        const char* name;
        int app;
        std::function<void(App&)> change;
        Rows expected;
    };
    // The cases share two apps and depend on their order. "disable" needs the "enable" before it,
    // because an app that is off emits nothing, and the static choice after the community server
    // also writes the release of server 5. A new case in between changes the state that later ones
    // start from.
    const Case cases[] = {
        {"static", 1, [](App& a) { a.set_static_fs(7); },
         {"automatic_fs=0", "fs_group=eu-central", "fs_alias=de-fra-1", "fs_name=Frankfurt #1", "fs_country=DE"}},
        {"enable", 1, [](App& a) { a.enable(); }, {"enabled=1"}},
        {"disable", 1, [](App& a) { a.disable(); }, {"enabled=0"}},
        {"unknown static", 1, [](App& a) { a.set_static_fs(99); }, {"automatic_fs=0"}},
        {"tcp routes", 1, [](App& a) { a.set_tcp_connection_routes(2, 1); },
         {"tcp_connection__tcp_routes=2", "tcp_connection__udp_routes=1"}},
        {"udp routes", 1, [](App& a) { a.set_udp_connection_routes(1, 3); },
         {"udp_connection__tcp_routes=1", "udp_connection__udp_routes=3"}},
        {"icmp", 1, [](App& a) { emit a.icmp_bridges_number_changed(3); }, {"icmp_bridges=3"}},
        {"preferences", 1,
         [](App& a) {
             // Each value differs from the app's present one, as a setter that changes nothing
             // emits nothing and so writes nothing. The launcher's setter works here because app 1
             // has a launcher rule.
             a.set_prefer_local_bridges(true);
             a.set_prefer_ipv6_routes(true);
             a.set_enable_overlay(true);
             a.set_proxify_launcher(true);
         },
         {"prefer_local_bridges=1", "prefer_ipv6_routes=1", "overlay=1", "proxify_launcher=1"}},
        {"continent", 1, [](App& a) { a.set_dynamic_fs_continent(32); },
         {"automatic_fs=1", "automatic_fs_continent=OC"}},
        {"any continent", 1, [](App& a) { a.set_dynamic_fs_continent(0); }, {"automatic_fs=1", "automatic_fs_continent="}},
        {"community server", 1, [](App& a) { a.set_community_server(libcorvane::CommunityServerID{5}); },
         {"community_server_id=5", "community_server_name=Five"}},
        {"static after community server", 1, [](App& a) { a.set_static_fs(8); },
         {"automatic_fs=0", "fs_group=eu-central", "fs_alias=de-fra-2", "fs_name=Frankfurt #2", "fs_country=DE",
          "community_server_id=0", "community_server_name="}},
        {"cdn", 1, [](App& a) { a.set_download_from_cdn(false); }, {"download_from_corvane_cdn=0"}},
        {"region", 2, [](App& a) { a.set_dynamic_fs_region_by_id(11); },
         {"automatic_fs=1", "automatic_fs_region_id=11", "automatic_fs_region_name=Frankfurt"}},
        {"region without id", 2, [&](App& a) { a.set_dynamic_fs_region(no_id); },
         {"automatic_fs=1", "automatic_fs_region_id=0", "automatic_fs_region_name="}},
        {"reset", 2,
         [](App& a) {
             // The preference first puts a row in the table, so the empty result shows that the
             // reset removed it and that the signals sent during the reset left no rows behind.
             a.set_prefer_local_bridges(true);
             a.reset();
         },
         {}},
    };
    for (const auto& c : cases) {
        // The table is cleared but the apps are not, so the rows read back are those of this one
        // change.
        sql("DELETE FROM apps");
        c.change(app(c.app));
        EXPECT_EQ(rows(c.app), c.expected) << c.name;
    }
    EXPECT_TRUE(log->lines_up_to(Log::Error).empty());
}

TEST_F(RegistryTest, AppsWithoutRowsOrWithoutServersKeepTheirDefaults) {
    // App 1 has a server but no stored rows, app 2 has rows but no server. The first keeps its
    // defaults throughout, the second takes over just a part of what is stored.
    data.apps = {AppBuilder(1).fs({7}).rules("default { tcp_bridges: 3; }").build(),
                 AppBuilder(2).rules("default { tcp_bridges: 2; }").build()};
    create_table();
    // For an app without servers the stored choice, the enabled flag and the route numbers are
    // passed over, so the rules' 2 stays instead of the stored 1. The bridge preference, the
    // overlay and the ICMP number are still restored.
    for (const auto& [name, value] : std::vector<std::pair<const char*, QVariant>>{
             {"enabled", 1}, {"automatic_fs", 1}, {"tcp_connection__tcp_routes", 1},
             {"prefer_local_bridges", 1}, {"overlay", 1}, {"icmp_bridges", 2}}) {
        put(2, name, value);
    }
    load();
    EXPECT_FALSE(app(1).is_enabled());
    EXPECT_EQ(app(1).route_selection_method(), RouteSelectionMethod::undefined);
    EXPECT_EQ(app(1).tcp_routes_for_tcp_connection(), 3);

    App& serverless = app(2);
    EXPECT_FALSE(serverless.is_enabled());
    EXPECT_FALSE(serverless.has_fs());
    EXPECT_EQ(serverless.tcp_routes_for_tcp_connection(), 2);
    EXPECT_TRUE(serverless.prefers_local_bridges());
    EXPECT_TRUE(serverless.overlay_enabled);
    EXPECT_EQ(serverless.property("icmp_bridges").toInt(), 2);
    // Restoring wrote nothing back.
    EXPECT_EQ(rows(2).size(), 6u);
    EXPECT_EQ(rows(1), Rows{});
}

// A stored community server is looked at first, then the automatic choice with its region or
// continent, then a single server by group or alias. A choice that can't be restored leaves the
// app undefined and disabled; it does not move on to the next kind.
TEST_F(RegistryTest, StoredChoicesAreRestoredByPrecedence) {
    data.apps = {
        AppBuilder(1).fs({7, 8}).build(),                               // community server wins
        AppBuilder(2).fs({7, 8}).build(),                               // its community server is gone
        AppBuilder(3).fs({7}).region(11, "Frankfurt", 4, {7}).build(),  // region
        AppBuilder(4).fs({7}).region(11, "Frankfurt", 4, {7}).build(),  // region that is gone
        AppBuilder(5).fs({7, 9}).build(),                               // continent
        AppBuilder(6).fs({7}).build(),                                  // bad continent alias
        AppBuilder(7).fs({9, 8, 7}).build(),                            // group: first of the app's order
        AppBuilder(8).fs({7}).build(),                                  // disabled, alias outside the list
        AppBuilder(9).fs({7}).build(),                                  // enabled, alias outside the list
        AppBuilder(10).fs({7}).build(),                                 // enabled, nothing found
        AppBuilder(11).fs({7, 8}).build(),                              // older name of automatic
    };
    data.community_servers = {server_record(5, 1, "Five"), server_record(6, 2, "Six")};
    create_table();
    put(1, "community_server_id", 5);
    put(1, "automatic_fs", true);
    put(1, "enabled", true);
    // Server 9 is not among those loaded. The automatic_fs row does not step in for it: the app
    // ends without a choice, and the notice carries the stored name.
    put(2, "community_server_id", 9);
    put(2, "community_server_name", "Nine");
    put(2, "automatic_fs", true);
    put(2, "enabled", true);
    put(3, "automatic_fs", true);
    put(3, "automatic_fs_region_id", 11);
    put(3, "enabled", true);
    put(4, "automatic_fs", true);
    // Region 12 is unknown to the app. The notice gives the stored name "Paris" and an empty
    // country, since no country row exists.
    put(4, "automatic_fs_region_id", 12);
    put(4, "automatic_fs_region_name", "Paris");
    put(5, "automatic_fs", true);
    put(5, "automatic_fs_continent", "EU");
    // The alias is a leftover beside an automatic choice and must not win over it.
    put(5, "fs_alias", "de-fra-1");
    put(6, "automatic_fs", true);
    put(6, "automatic_fs_continent", "XX");
    // The group comes before the alias, which alone would have led to server 9. Servers 7 and 8
    // are both in the group, and the app's own order 9, 8, 7 makes 8 the first match.
    put(7, "fs_group", "eu-central");
    put(7, "fs_alias", "jp-tyo-1");
    // Apps 8 and 9 store the same alias, of server 10, which is in neither one's list. The
    // disabled app keeps it as its choice. The enabled one loses it, is switched off and is
    // reported with the name and country of the server that was found.
    put(8, "fs_alias", "au-syd-1");
    put(9, "fs_alias", "au-syd-1");
    put(9, "enabled", true);
    // No server has this alias, so the notice has to rely on the stored name and country.
    put(10, "fs_alias", "gone");
    put(10, "fs_name", "Gone #1");
    put(10, "fs_country", "XX");
    put(10, "enabled", true);
    // The old property name is read in the same way as automatic_fs.
    put(11, "use_dynamic_fs", true);

    load();
    EXPECT_EQ(app(1).community_server_id()->value, 5u);
    EXPECT_TRUE(app(1).is_enabled());
    EXPECT_EQ(app(2).route_selection_method(), RouteSelectionMethod::undefined);
    EXPECT_FALSE(app(2).is_enabled());
    EXPECT_EQ(app(3).dynamic_fs_region(), 11u);
    EXPECT_TRUE(app(3).is_enabled());
    EXPECT_EQ(app(4).route_selection_method(), RouteSelectionMethod::undefined);
    EXPECT_EQ(app(5).dynamic_fs_continent(), 4);
    EXPECT_TRUE(app(6).dynamic_fs());
    EXPECT_EQ(app(6).dynamic_fs_continent(), 0);
    EXPECT_EQ(app(7).static_fs(), 8u);
    EXPECT_EQ(app(8).static_fs(), 10u);
    EXPECT_EQ(app(9).route_selection_method(), RouteSelectionMethod::undefined);
    EXPECT_FALSE(app(9).is_enabled());
    EXPECT_EQ(app(10).route_selection_method(), RouteSelectionMethod::undefined);
    EXPECT_TRUE(app(11).dynamic_fs());

    auto found = take_notices();
    // Sorting keeps the check free of the order in which the apps are restored.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{"cs:2:Nine", "region:10:Gone #1:XX", "region:4:Paris:",
                                               "region:9:Sydney #1:AU"}));
    EXPECT_TRUE(log->contains("4:[App #5] Use automatic FS continent EU"));
    EXPECT_TRUE(log->contains("0:[App #6] Cannot parse FS continent alias \"XX\""));
    EXPECT_TRUE(log->contains("4:App is enabled: Game (1)"));
    EXPECT_TRUE(log->contains("1:No FS \"gone\" for app #10"));
    // Nothing written back while restoring.
    EXPECT_EQ(rows(1), (Rows{"community_server_id=5", "automatic_fs=1", "enabled=1"}));
}

// Each kind of connection has a leading number, TCP routes for TCP and UDP routes for UDP. It is
// brought into 1 to 4 first, and the other number gets at most what is left of 4. So 9+3 becomes
// 4+0, 3+3 becomes 3+1 for TCP and 1+3 for UDP, and 0+2 becomes 1+2. The pair 0+0 stays as it is,
// and a negative second number refuses the whole pair.
TEST_F(RegistryTest, StoredRouteNumbersAreClampedOrRefused) {
    struct Case {
        int tcp_tcp, tcp_udp, udp_tcp, udp_udp;
        // In both pairs the TCP routes come first and the UDP routes second, whichever of them
        // leads.
        int tcp_pair[2], udp_pair[2];
        bool error;
    };
    const Case cases[] = {
        {0, 2, 0, 0, {1, 2}, {0, 0}, false},  {9, 3, 0, 0, {4, 0}, {0, 0}, false},
        {3, 3, 0, 0, {3, 1}, {0, 0}, false},  {0, 0, 0, 0, {0, 0}, {0, 0}, false},
        {2, -1, 0, 0, {0, 0}, {0, 0}, true},  {0, 0, 3, 3, {0, 0}, {1, 3}, false},
        {0, 0, 2, 0, {0, 0}, {2, 1}, false},  {0, 0, -2, 0, {0, 0}, {0, 0}, true},
    };
    // Ids count up with the cases, so the fifth case is app #5 and the eighth is app #8 in the log
    // lines below. The second loop has to start from 1 again to match.
    std::uint32_t id = 1;
    create_table();
    for (const auto& c : cases) {
        data.apps.push_back(AppBuilder(id).fs({7}).build());
        put(id, "tcp_connection__tcp_routes", c.tcp_tcp);
        put(id, "tcp_connection__udp_routes", c.tcp_udp);
        put(id, "udp_connection__tcp_routes", c.udp_tcp);
        put(id, "udp_connection__udp_routes", c.udp_udp);
        ++id;
    }
    // The stored pair 2+2 would be accepted for any of the apps above. Only the first flag, which
    // makes route numbers not configurable, keeps it from being used.
    data.apps.push_back(AppBuilder(id).fs({7}).flags(false, true, true).build());
    put(id, "tcp_connection__tcp_routes", 2);
    put(id, "tcp_connection__udp_routes", 2);
    load();
    id = 1;
    for (const auto& c : cases) {
        const App& a = app(static_cast<int>(id));
        EXPECT_EQ(a.tcp_routes_for_tcp_connection(), c.tcp_pair[0]) << id;
        EXPECT_EQ(a.udp_routes_for_tcp_connection(), c.tcp_pair[1]) << id;
        EXPECT_EQ(a.tcp_routes_for_udp_connection(), c.udp_pair[0]) << id;
        EXPECT_EQ(a.udp_routes_for_udp_connection(), c.udp_pair[1]) << id;
        ++id;
    }
    EXPECT_TRUE(log->contains("0:[App #5] Bad TCP-connection routes number in user preferences (2+-1), use default"));
    // The text shows 1 where 0 was stored: the leading UDP number had already been raised when the
    // -2 was refused.
    EXPECT_TRUE(log->contains("0:[App #8] Bad UDP-connection routes number in user preferences (-2+1), use default"));
    // Not a game: route numbers are not the user's to choose.
    EXPECT_EQ(app(static_cast<int>(id)).tcp_routes_for_tcp_connection(), 0);
}

TEST_F(RegistryTest, ChangesAfterLoadingAreStored) {
    data.apps = {AppBuilder(1).fs({7}).build()};
    load();
    app(1).set_static_fs(7);
    app(1).enable();
    EXPECT_EQ(rows(1).back(), "enabled=1");
    // Destroying the registry and loading again leaves the database as the one link between the
    // two halves of the test.
    registry.reset();
    load();
    EXPECT_TRUE(app(1).is_enabled());
    EXPECT_EQ(app(1).static_fs(), 7u);
}

// The pinned server is kept by its alias and not by its index, so the choice does not depend on
// the order of the rules at the next start.
TEST_F(RegistryTest, PinnedVoiceChatChoiceSurvivesARestart) {
    data.apps = {AppBuilder(33, "Overwatch")
                     .fs({7})
                     .rules("forceregion udp { name: a; alias: euw; remote_ip: 192.0.2.0/24; }\n"
                            "forceregion udp { name: b; alias: use; remote_ip: 198.51.100.0/24; }")
                     .build()};
    load();
    auto* overwatch = dynamic_cast<Overwatch*>(&app(33));
    ASSERT_NE(overwatch, nullptr);
    // The index counts from 0, so 1 picks the second forceregion rule, whose alias is "use".
    ASSERT_TRUE(overwatch->select_destination_server(1));
    EXPECT_EQ(rows(33), (Rows{"specific_ds_alias=use", "use_specific_ds=1"}));
    registry.reset();
    load();
    overwatch = dynamic_cast<Overwatch*>(&app(33));
    EXPECT_TRUE(overwatch->uses_specific_ds());
    EXPECT_EQ(overwatch->specific_ds_alias(), "use");
    // Nothing is blocked until the game page chooses again.
    EXPECT_FALSE(overwatch->owns_endpoint(boost::asio::ip::make_address("192.0.2.1"), 17));
    // Letting go of the pin clears the flag and keeps the alias row, so the alias alone does not
    // mean that a server is pinned.
    overwatch->reset_destination_server();
    EXPECT_EQ(rows(33), (Rows{"specific_ds_alias=use", "use_specific_ds=0"}));
}

TEST_F(RegistryTest, AsiaIsOfferedOnceAndMigratedOnRequest) {
    data.apps = {AppBuilder(1).fs({9}).build(), AppBuilder(2).fs({9}).build(), AppBuilder(3).fs({9}).build()};
    create_table();
    // Apps 1 and 2 are on Asia and just the second is enabled, which matters for the ping run
    // later. App 3 is on Europe and has to come through the migration untouched.
    for (std::uint32_t id : {1u, 2u}) {
        put(id, "automatic_fs", true);
        put(id, "automatic_fs_continent", "AS");
    }
    put(2, "enabled", true);
    put(3, "automatic_fs", true);
    put(3, "automatic_fs_continent", "EU");
    load();
    // Two apps qualify, but the notice comes once for the whole load; the apps themselves are
    // listed in asia_apps.
    EXPECT_EQ(take_notices(), std::vector<std::string>{"asia"});
    auto listed = registry->asia_apps;
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::uint32_t>{1, 2}));
    // The mark is set when the offer is made, before migrate_asia_to_oceania runs. An offer that
    // is not taken up is therefore not repeated at the next start.
    EXPECT_TRUE(store.oceania_migration_done.value().toBool());

    registry->migrate_asia_to_oceania();
    EXPECT_EQ(app(1).dynamic_fs_continent(), 32);
    EXPECT_EQ(app(2).dynamic_fs_continent(), 32);
    EXPECT_EQ(app(3).dynamic_fs_continent(), 4);
    EXPECT_EQ(rows(1), (Rows{"automatic_fs=1", "automatic_fs_continent=OC"}));
    EXPECT_EQ(host.ping_requests, std::vector<std::string>{"0/0/1"});
    EXPECT_TRUE(log->contains("3:[AppsRegistry] Migrating semi-auto apps from Asia to Oceania"));
    // A second call finds nothing left to move and must not ask for another ping run.
    registry->migrate_asia_to_oceania();
    EXPECT_EQ(host.ping_requests.size(), 1u);

    // Only disabled apps: no ping run. A later load offers nothing.
    sql("UPDATE apps SET property_value='AS' WHERE property_name='automatic_fs_continent'");
    sql("DELETE FROM apps WHERE id=2");
    store.oceania_migration_done.set_value(false);
    registry.reset();
    load();
    EXPECT_EQ(take_notices(), std::vector<std::string>{"asia"});
    registry->migrate_asia_to_oceania();
    EXPECT_EQ(host.ping_requests.size(), 1u);
    registry.reset();
    load();
    EXPECT_TRUE(take_notices().empty());
    EXPECT_TRUE(registry->asia_apps.empty());
}

// A bad record costs that record alone. The good server 8 stands last, behind a duplicate, an
// orphan and one with broken rules, so it loads only if the loop goes on past all three.
TEST_F(RegistryTest, CommunityServersLoadPastBadRecords) {
    data.apps = {AppBuilder(1, "One").fs({7}).build(), AppBuilder(2, "Two").fs({7}).build()};
    data.community_servers = {
        server_record(5, 1, "Five", "proxify { file: five.exe; }"),
        server_record(5, 2, "Five again"),
        server_record(6, 3, "Orphan"),
        server_record(7, 2, "Broken", "proxify via 2 quic {}"),
        server_record(8, 2, "Eight", "proxify { file: eight.exe; }"),
    };
    load();
    EXPECT_EQ(registry->community_servers.size(), 2u);
    const auto five = registry->find_community_server(libcorvane::CommunityServerID{5});
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->app, &app(1));
    // For community servers the first record of an id wins and the later one is ignored. App
    // records do the opposite.
    EXPECT_EQ(five->record.name, "Five");
    ASSERT_NE(five->rules, nullptr);
    EXPECT_EQ(five->rules->rules->size(), 1u);
    EXPECT_EQ(registry->find_community_server(libcorvane::CommunityServerID{7}), nullptr);
    EXPECT_EQ(registry->find_community_server(libcorvane::CommunityServerID{8})->app, &app(2));
    // Server 8 is the only one left to app 2: "Five again" lost to the earlier id and "Broken" did
    // not parse.
    EXPECT_EQ(app(2).community_servers.size(), 1u);
    // The file masks of a community server's rules are added to those of its app, which has no
    // rules of its own here.
    EXPECT_TRUE(app(2).file_masks.count(u"eight.exe"));

    // A lower level is more serious, so this takes in errors (0) and warnings (1). The exact count
    // shows that the good records caused no complaint.
    const auto problems = log->lines_up_to(Log::Warning);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "1:[AppsRegistry] Ignoring duplicate community server #5");
    EXPECT_EQ(problems[1], "1:[AppsRegistry] Ignoring community server #6 due to unknown app #3");
    // rfind with position 0 tests for a prefix. What follows is the parser's own wording, which
    // this test leaves open.
    EXPECT_EQ(problems[2].rfind("0:[AppsRegistry] Invalid community server 7 rules: ", 0), 0u);
    EXPECT_TRUE(log->contains("4:[AppsRegistry] Loading community server: #8 (Eight) - app 2 (Two)"));
    EXPECT_TRUE(log->contains("4:[AppsRegistry] Loading community servers done"));
}

TEST_F(RegistryTest, AppsThatCannotBeBuiltAreReportedAndSkipped) {
    // The third record repeats id 1 and replaces the app built from the first. The second fails on
    // its rules and is left out, without stopping the load before the third.
    data.apps = {AppBuilder(1, "Good").fs({7}).build(), AppBuilder(2, "Bad").rules("proxify via 2 quic {}").build(),
                 AppBuilder(1, "Good again").fs({7}).build()};
    load();
    EXPECT_EQ(registry->apps.size(), 1u);
    EXPECT_EQ(app(1).name, "Good again");
    EXPECT_EQ(registry->find_app(2), nullptr);
    EXPECT_TRUE(log->contains("0:Cannot construct application #2 (Bad)"));
    // The failure is logged and also shown to the user, once for the one app that failed.
    ASSERT_EQ(host.errors_shown.size(), 1u);
    EXPECT_EQ(host.errors_shown[0].first, "Apps registry error");
    EXPECT_EQ(host.errors_shown[0].second, "Cannot construct application #2 (Bad)");
}

TEST_F(RegistryTest, ToolAppsBorrowChrome) {
    // Two apps carry the name that is searched for, and the first in the list is the one that gets
    // borrowed.
    data.apps = {AppBuilder(1, "Chrome").fs({7}).build(), AppBuilder(2, "Chrome").fs({7}).build()};
    host.tools_fs = "Tokyo #1";
    create_table();
    // Tool apps restore the borrowed app's rows: here they agree with the tools' server.
    put(1, "fs_alias", "jp-tyo-1");
    put(1, "enabled", true);
    load();
    EXPECT_EQ(registry->chrome_app, &app(1));
    // The two loaded apps and six tool apps. The tool apps take the keys 10000 to 10005, so the
    // next free key is 10006.
    EXPECT_EQ(registry->apps.size(), 8u);
    EXPECT_EQ(registry->next_tool_app_key, 10006);
    const char* names[] = {"iperf", "iperf3", "curl", "dig", "UDPping", "Corvane rpm"};
    for (int i = 0; i < 6; ++i) {
        App& tool = app(10000 + i);
        EXPECT_EQ(tool.name, names[i]);
        // A tool app has a key of its own but carries the borrowed app's id. That is also why it
        // restores the rows stored under id 1.
        EXPECT_EQ(tool.id.value, 1u);
        EXPECT_EQ(tool.static_fs(), 9u);
        EXPECT_TRUE(tool.is_enabled());
        ASSERT_EQ(tool.rules->size(), 1u);
    }
    EXPECT_EQ(app(10001).file_masks, std::set<std::u16string>{u"iperf3.exe"});
}

// Tool apps need both an app named "Chrome" and a known server for the tools. Each half of the
// test takes one of them away; the load logs a warning and keeps the ordinary apps.
TEST_F(RegistryTest, ToolAppsWithoutChromeOrServerAreLeftOut) {
    data.apps = {AppBuilder(1, "Firefox").fs({7}).build()};
    host.tools_fs = "Tokyo #1";
    load();
    EXPECT_EQ(registry->apps.size(), 1u);
    EXPECT_TRUE(log->contains("1:[AppsRegistry] No app named \"Chrome\" is loaded, tool apps are not created"));

    data.apps = {AppBuilder(1, "Chrome").fs({7}).build()};
    host.tools_fs = "Nowhere";
    load();
    EXPECT_EQ(registry->apps.size(), 1u);
    EXPECT_TRUE(log->contains("1:Could not find FS: Nowhere"));
}

TEST_F(RegistryTest, OldLayoutTableIsDropped) {
    // This layout has one column per setting and no property_name column, so the registry's
    // queries could not work on it.
    sql("CREATE TABLE apps (id INTEGER, enabled INTEGER, tcp_bridges INTEGER, udp_bridges INTEGER, "
        "use_dynamic_fs INTEGER, fs_group TEXT, fs_alias TEXT, prefer_local_bridges INTEGER, "
        "download_from_corvane_cdn INTEGER, proxify_launcher INTEGER, ds_id INTEGER, use_this_ds INTEGER)");
    sql("INSERT INTO apps (id, enabled) VALUES (1, 1)");
    data.apps = {AppBuilder(1).fs({7}).build()};
    load();
    EXPECT_TRUE(log->contains("4:[AppsRegistry] Found old-format table \"apps\", erase..."));
    // The old values are thrown away and not carried over: the row said enabled, and the app
    // starts out disabled.
    EXPECT_EQ(rows(1), Rows{});
    EXPECT_FALSE(app(1).is_enabled());
    // A save that can be read back shows that a table of the present layout took the old one's
    // place.
    AppsRegistry::save_property(1, "overlay", true);
    EXPECT_EQ(rows(1), Rows{"overlay=1"});
}

TEST_F(RegistryTest, TableThatCannotBeMadeStopsTheLoad) {
    // SQLite keeps tables and indexes in one set of names. An index called "apps" therefore makes
    // creating the table fail, while the database itself stays usable.
    sql("CREATE TABLE other (x INTEGER)");
    sql("CREATE INDEX apps ON other (x)");
    data.apps = {AppBuilder(1).fs({7}).build()};
    load();
    const auto found = take_notices();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rfind("error:Cannot create database scheme: ", 0), 0u);
    // The database's own reason is passed on after the fixed prefix, and here it mentions the
    // index.
    EXPECT_NE(found[0].find("index"), std::string::npos);
    // The load ends before the first app is built, as no choice could be restored or saved without
    // the table.
    EXPECT_TRUE(registry->apps.empty());
}

TEST_F(RegistryTest, InterruptedLoadKeepsWhatWasBuiltUnconnected) {
    data.apps = {AppBuilder(1, "Chrome").fs({7}).build(), AppBuilder(2).fs({7}).build()};
    data.community_servers = {server_record(5, 1, "Five")};
    host.tools_fs = "Tokyo #1";
    // The load asks the host again and again whether to stop. A yes at the second check lets the
    // first app through and ends the load before the second.
    host.interrupt_at_check = 2;
    load();
    EXPECT_TRUE(log->contains("4:[AppsRegistry] Loading apps interrupted"));
    // A Chrome app and a known tools' server are both present, so the count of 1 shows that the
    // interruption also skipped the tool apps.
    EXPECT_EQ(registry->apps.size(), 1u);
    EXPECT_TRUE(registry->community_servers.empty());
    app(1).set_static_fs(7);
    // Saving is connected in a later step that the interruption never reached. The app can still
    // be used, but its changes write no rows.
    EXPECT_EQ(rows(1), Rows{});
}

}  // namespace
