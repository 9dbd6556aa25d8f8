/*
 * Exercises the settings store on real SQLite files in temporary folders. Tests change settings
 * through the store and look at the file through raw(), which uses a connection of its own and so
 * sees what was really written and not the copy the store keeps in memory. Much of the code breaks
 * the file on purpose, by triggers, locks, lost tables or damaged pages, and checks what is
 * reported, which value the running client goes on with and what a reopened store finds. The last
 * tests cover the box that seals secret values with a key file.
 */
#include "client/core/disk_storage.h"
#include "client/core/secret_box.h"
#include "client/log/log.h"

#include <gtest/gtest.h>

#include "tests/client/qt_core_environment.h"
#include "tests/resident_memory.h"
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

using namespace corvane;

namespace {

// Listed in the order in which the store creates them, which the first test compares with the
// file. A new table has to be entered at its place in that order.
const char* const kTables[] = {
    "user_text", "user_blob", "general__integer", "routes__text", "routes__integer", "tunnel_kick_integer",
    "fps_boost__integer", "packet_redirection__text", "state__text", "skip_diagnostics_onboarding__integer",
    "state__integer", "traffic_shaper__integer", "traffic_shaper__text", "ram_optimizer__text",
    "replication__integer", "replication__text", "sys_monitor__integer", "internet_diagnostic__text",
    "isp_contract__text", "community_servers__text"};

// Keeps each log line as its level number, a space and the message, as in "0 Cannot unseal ...".
// The lock is there because lines may be written from several threads.
struct Recorder : Log::Writer {
    std::mutex mutex;
    std::vector<std::string> lines;
    void write(int level, const std::string& message) override {
        std::lock_guard lock(mutex);
        lines.push_back(std::to_string(level) + " " + message);
    }
};

// Gives each test an open store on a fresh file. The store is declared after the folder and is
// therefore closed before the folder is deleted.
class DiskStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<DiskStorage>();
        QString error;
        ASSERT_TRUE(store->open(QDir(dir.path()), error)) << error.toStdString();
    }
    // Detaches the recorders, so that a later test does not write to the log of this one.
    void TearDown() override { Log::reset_for_tests(); }

    void drop_every_table() {
        // The names are put in unquoted, which works because they are plain identifiers.
        for (const char* table : kTables) raw(QStringLiteral("DROP TABLE %1").arg(table));
    }

    // Runs SQL on a separate connection, as the sqlite3 tool would.
    QList<QVariantList> raw(const QString& sql) {
        QList<QVariantList> rows;
        {
            // The connection and the query have to be gone before removeDatabase(), which
            // otherwise complains that the connection is still in use; the inner block sees to
            // that.
            auto db = QSqlDatabase::addDatabase("QSQLITE", "raw");
            db.setDatabaseName(dir.filePath("storage.db"));
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
            while (query.next()) {
                QVariantList row;
                // Statements that return no rows, such as DROP or INSERT, never get here and give
                // an empty list.
                for (int i = 0; i < query.record().count(); ++i) row << query.value(i);
                rows << row;
            }
        }
        QSqlDatabase::removeDatabase("raw");
        return rows;
    }

    std::shared_ptr<Recorder> record_log() {
        auto recorder = std::make_shared<Recorder>();
        // The log and the caller share the recorder, so its lines can still be read after the log
        // has been reset. What the store logged before this call is not in it.
        Log::create()->add_writer(recorder);
        return recorder;
    }

    QTemporaryDir dir;
    std::unique_ptr<DiskStorage> store;
    // Set by a test that breaks the store, so that it can mend it again.
    QSqlDatabase locker;
    // Where the settings file was moved to, or empty if it is in its place.
    QString moved;
};

TEST_F(DiskStorageTest, FreshFileGetsEveryTableInOrderAndReopeningKeepsRows) {
    QStringList expected;
    for (const char* table : kTables) expected << table;
    QStringList tables;
    // Rows enter sqlite_master as the tables are made, so the rowid gives the order of creation.
    for (const auto& row : raw("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid")) {
        tables << row[0].toString();
    }
    EXPECT_EQ(tables, expected);
    EXPECT_EQ(raw("SELECT sql FROM sqlite_master WHERE name='tunnel_kick_integer'")[0][0].toString(),
              "CREATE TABLE tunnel_kick_integer (name TEXT, value INTEGER)");

    store->email.set_value("a@b.c");
    // The assignment destroys the first store, so open() below meets a file that nobody else
    // holds, and the address can come only from the file.
    store = std::make_unique<DiskStorage>();
    QString error;
    ASSERT_TRUE(store->open(QDir(dir.path()), error));
    EXPECT_EQ(store->email.value().toString(), "a@b.c");
}

TEST_F(DiskStorageTest, UnwrittenSettingsGiveTheirDefaults) {
    // Compared as QVariant, so the type of the default counts as well as its value.
    EXPECT_EQ(store->window_size.value(), QVariant(-1));
    EXPECT_EQ(store->optimization_accuracy.value().toInt(), 100);
    EXPECT_TRUE(store->smart_optimization2.value().toBool());
    EXPECT_FALSE(store->quick_keys.value().toBool());
    EXPECT_EQ(store->tunnel_kick_key_code.value().toInt(), 0x06000051);
    EXPECT_EQ(store->packet_redirection_method2.value().toString(), "auto");
    // A default that is an empty string is still a default: the value is valid, unlike that of
    // `email` below, which has none.
    EXPECT_EQ(store->remote_banners.value(), QVariant(QString("")));
    // No default: an empty value every time, and the file is asked every time.
    EXPECT_FALSE(store->email.value().isValid());
    // Written behind the store's back. It is seen because the miss just before was not remembered.
    raw("INSERT INTO user_text (name, value) VALUES ('email', 'later@x.y')");
    EXPECT_EQ(store->email.value().toString(), "later@x.y");
}

TEST_F(DiskStorageTest, SetTwiceLeavesOneRowAndEraseRestoresTheDefault) {
    store->window_size.set_value(2);
    store->window_size.set_value(3);
    // The setter first counts the rows of that name and then updates or inserts. The second write
    // must therefore change the row and not add another.
    const auto rows = raw("SELECT value FROM general__integer WHERE name='window_size'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0].toInt(), 3);
    EXPECT_EQ(store->window_size.value().toInt(), 3);

    store->window_size.erase();
    EXPECT_TRUE(raw("SELECT value FROM general__integer WHERE name='window_size'").isEmpty());
    // Erasing also drops the copy in memory; otherwise the 3 would still be returned here.
    EXPECT_EQ(store->window_size.value().toInt(), -1);
}

TEST_F(DiskStorageTest, FlagInTextTableIsStoredAsZeroText) {
    store->dont_show_csat.set_value(false);
    // The column is of type TEXT, so the flag arrives as "0" and not as a number or as "false".
    EXPECT_EQ(raw("SELECT typeof(value), value FROM state__text WHERE name='dont_show_csat'")[0],
              (QVariantList{"text", "0"}));
    // Makes the next read go to the file. The text "0" has to turn back into false there, although
    // it is a non-empty string.
    store->dont_show_csat.set_cached(false);
    EXPECT_FALSE(store->dont_show_csat.value().toBool());
    store->dont_show_csat.set_value(true);
    EXPECT_TRUE(store->dont_show_csat.value().toBool());
}

// A value far larger than any the client writes (a damaged or tampered file)
// is not loaded at all: the setting reads as its default, a warning names it,
// and the row stays in the file untouched.
TEST_F(DiskStorageTest, OversizedValuesAreIgnoredWithALogLineAndTheirRowsKept) {
    const std::int64_t limit = Setting::max_value_size();
    ASSERT_EQ(limit, 1 << 20);
    // Text is measured in characters, binary values in bytes; just at the
    // limit a value still loads.
    raw(QStringLiteral("INSERT INTO user_text (name, value) VALUES ('email', substr(hex(zeroblob(%1)), 1, %2))")
            .arg(limit).arg(limit + 1));
    // hex(zeroblob(n)) gives 2n characters, which substr() cuts to the length wanted: exactly
    // 1048576 here, and one more for `email` above.
    raw(QStringLiteral("INSERT INTO user_text (name, value) VALUES ('language', substr(hex(zeroblob(%1)), 1, %1))")
            .arg(limit));
    // 24 << 20 is 25165824 bytes, large enough for a load into memory to stand out in the
    // measurement below.
    raw(QStringLiteral("INSERT INTO user_blob (name, value) VALUES ('auth_token_enc2', zeroblob(%1))").arg(24 << 20));
    const auto log = record_log();

    const std::size_t before = corvane_tests::resident_bytes();
    EXPECT_FALSE(store->auth_token_enc2.value().isValid());
    const std::size_t after = corvane_tests::resident_bytes();
    if (!corvane_tests::kFreedMemoryStaysResident) {
        // Resident memory can also shrink between the two readings. Taking the smaller one as the
        // base gives 0 in that case, where a plain after - before would wrap around to a huge
        // number. The bound of 4 MiB lies far below the 24 MiB that loading the value would take.
        EXPECT_LT(after - std::min(before, after), std::size_t{4} << 20);
    }
    EXPECT_FALSE(store->email.value().isValid());
    EXPECT_EQ(store->language_code.value().toString().size(), limit);

    // The lines come in the order of the reads, and there is none for `language`, whose length is
    // just within the limit.
    EXPECT_EQ(log->lines,
              (std::vector<std::string>{"1 Ignore the stored value of `user_blob::auth_token_enc2`: its length 25165824 "
                                        "is above the limit of 1048576",
                                        "1 Ignore the stored value of `user_text::email`: its length 1048577 is above "
                                        "the limit of 1048576"}));
    EXPECT_EQ(raw("SELECT length(value) FROM user_blob WHERE name='auth_token_enc2'")[0][0].toLongLong(), 24 << 20);
    EXPECT_EQ(raw("SELECT length(value) FROM user_text WHERE name='email'")[0][0].toLongLong(), limit + 1);
}

TEST_F(DiskStorageTest, FailedWriteIsLoggedAndTheCopyKeepsTheNewValue) {
    auto log = record_log();
    // The setting has no row yet, so the write is an insert and meets the trigger.
    raw("CREATE TRIGGER no_insert BEFORE INSERT ON general__integer BEGIN SELECT RAISE(ABORT, 'refused'); END");
    store->minimize_on_close.set_value(true);
    EXPECT_TRUE(store->minimize_on_close.value().toBool());
    ASSERT_EQ(log->lines.size(), 1u);
    // Only the part the store writes is compared; the text after it comes from the database.
    EXPECT_EQ(log->lines[0].rfind("0 Cannot write `general__integer::minimize_on_close`: ", 0), 0u) << log->lines[0];
    EXPECT_TRUE(raw("SELECT value FROM general__integer WHERE name='minimize_on_close'").isEmpty());
}

TEST_F(DiskStorageTest, FailedCountWritesNothingAndTheCopyKeepsTheNewValue) {
    auto log = record_log();
    // With the table gone, the count that precedes each write fails already. No write is then
    // attempted, hence one line in the log and not two.
    raw("DROP TABLE routes__integer");
    store->high_qos.set_value(false);
    EXPECT_FALSE(store->high_qos.value().toBool());  // what the user chose, for this run
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0].rfind("0 Cannot get quantity of `routes__integer::high_qos`: ", 0), 0u);
}

// Each way the file can refuse a write: the setter says so, the store counts
// it and signals it once with the setting's name, the copy keeps the new
// value, and a store opened afresh on the file has the old one.
TEST_F(DiskStorageTest, RefusedWriteIsReportedAndNotKept) {
    struct Case {
        // Shown by SCOPED_TRACE when a check fails.
        const char* name;
        std::function<void()> break_store;
    };
    // These run after 100 has been stored, each against the open store. They capture the fixture
    // because what they set up, the lock or the moved file, has to last until the end of the loop
    // body.
    const Case cases[] = {
        {"a trigger refuses the row",
         [this] {
             raw("CREATE TRIGGER no_update BEFORE UPDATE ON traffic_shaper__integer "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
         }},
        {"the table is gone", [this] { raw("DROP TABLE traffic_shaper__integer"); }},
        // The client's file removed from under it: SQLite refuses to write
        // to a file that is no longer in the folder.
        {"the file was removed",
         [this] {
             // The store still has the file open under its old name, so only the path changes and
             // not the connection.
             moved = dir.filePath("storage.db.kept");
             ASSERT_TRUE(QFile::rename(dir.filePath("storage.db"), moved));
         }},
        // Another process holding the write lock until the driver gives up.
        {"another connection holds an exclusive lock",
         [this] {
             // Kept in a member: the lock is held by this connection and would end with it if it
             // were local to the lambda.
             locker = QSqlDatabase::addDatabase("QSQLITE", "locker");
             locker.setDatabaseName(dir.filePath("storage.db"));
             locker.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
             ASSERT_TRUE(locker.open());
             QSqlQuery query(locker);
             // An exclusive transaction keeps other connections from reading as well as writing,
             // so the store's write cannot get through before its wait runs out.
             ASSERT_TRUE(query.exec("BEGIN EXCLUSIVE")) << query.lastError().text().toStdString();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure a row exists. The write of 200 is then an update, which is what the first
        // case's trigger refuses; an insert would pass it.
        ASSERT_TRUE(store->traffic_shaper_downstream_limit.set_value(100));
        EXPECT_EQ(store->unsaved_writes(), 0u);
        std::vector<QString> signalled;
        // The connection ends with the store, which is destroyed within this loop body while
        // `signalled` still exists.
        QObject::connect(store.get(), &DiskStorage::settingNotSaved,
                         [&signalled](const QString& name) { signalled.push_back(name); });
        auto log = record_log();

        c.break_store();
        EXPECT_FALSE(store->traffic_shaper_downstream_limit.set_value(200));
        EXPECT_EQ(store->unsaved_writes(), 1u);
        EXPECT_EQ(signalled, std::vector<QString>{"`traffic_shaper__integer::downstream_limit`"});
        // The running client goes on with the value the user chose, although it will be lost at
        // the next start.
        EXPECT_EQ(store->traffic_shaper_downstream_limit.value().toInt(), 200);
        EXPECT_EQ(log->lines.size(), 1u);

        // Back to a sound file: the next write is stored and nothing more is reported.
        store.reset();
        // Valid only after the lock case. The member is emptied before removeDatabase(), since a
        // remaining handle would count as a use of the connection.
        if (locker.isValid()) {
            locker.rollback();
            locker.close();
            locker = QSqlDatabase();
            QSqlDatabase::removeDatabase("locker");
        }
        if (!moved.isEmpty()) {
            // QFile::rename() does not overwrite, so a file that has appeared under the old name
            // has to go first.
            QFile::remove(dir.filePath("storage.db"));
            ASSERT_TRUE(QFile::rename(moved, dir.filePath("storage.db")));
            moved.clear();
        }
        store = std::make_unique<DiskStorage>();
        QString error;
        ASSERT_TRUE(store->open(QDir(dir.path()), error)) << error.toStdString();
        // Read from the reopened file, so 200 would mean that the refused write got through after
        // all.
        const int kept = store->traffic_shaper_downstream_limit.value().toInt();
        EXPECT_TRUE(kept == 100 || kept == 0) << kept;  // 0 where the table was dropped and made anew
        // The trigger is part of the file and survives reopening; left in place it would refuse
        // the update to 300.
        raw("DROP TRIGGER IF EXISTS no_update");
        EXPECT_TRUE(store->traffic_shaper_downstream_limit.set_value(300));
        EXPECT_EQ(store->unsaved_writes(), 0u);
        // The next case attaches a recorder of its own, and this one should not stay attached
        // beside it.
        Log::reset_for_tests();
    }
}

// The result is a number: 0 for "winpkf", 1 for "nfsdk". A stored driver name wins over the remote
// one, "auto" follows the remote one, and a name that is not known gives 1.
TEST_F(DiskStorageTest, PacketRedirectionMethod) {
    struct Case {
        QVariant stored;
        QString remote;
        int expected;
    } cases[] = {
        {QVariant(), "", 1},             // "auto" before any remote configuration
        {"auto", "winpkf", 0},
        {"auto", "nfsdk", 1},
        {"auto", "other", 1},
        {"winpkf", "nfsdk", 0},
        {"nfsdk", "winpkf", 1},
        {"AUTO", "winpkf", 1},           // case matters: names no driver
    };
    for (const auto& c : cases) {
        // An invalid value means that nothing is stored yet. That row has to come first, because
        // the ones after it leave their value in the store.
        if (c.stored.isValid()) store->packet_redirection_method2.set_value(c.stored);
        // The remote name is copied into the callback, which the store keeps beyond this turn of
        // the loop.
        store->set_remote_default_method([remote = c.remote] { return remote; });
        EXPECT_EQ(store->packet_redirection_method(), c.expected) << c.stored.toString().toStdString() << "/"
                                                                  << c.remote.toStdString();
    }
}

TEST_F(DiskStorageTest, LanguageFollowsTheStoredCode) {
    store->language_code.set_value("ko_KR");
    // The language is taken from the part of the code before the underscore.
    EXPECT_EQ(store->language().client_language, "ko");
}

TEST_F(DiskStorageTest, SessionTokenIsStoredSealedAndReadBackPlain) {
    const QString token = "eyJhbGciOiJIUzI1NiJ9.secret-payload.sig";
    store->jwt_token.set_value(token);
    // Read past the store, since the store itself would hand the token back unsealed.
    const QString stored = raw("SELECT value FROM user_text WHERE name='jwt_token'")[0][0].toString();
    EXPECT_TRUE(stored.startsWith("sealed:v1:"));
    EXPECT_FALSE(stored.contains("secret-payload"));

    // Without this the plain copy in memory would answer, and nothing would be unsealed.
    store->jwt_token.set_cached(false);
    EXPECT_EQ(store->jwt_token.value().toString(), token);

    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dir.filePath("user.key")).constData(), &st), 0);
    // The mask leaves the permission bits only. The key must be readable by its owner alone, for
    // anyone with both files could otherwise try to open the token.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(DiskStorageTest, LegacyPlainTokenIsReadOnceThenSealed) {
    raw("INSERT INTO user_text (name, value) VALUES ('jwt_token', 'plain-token')");
    // Has each of the reads below go to the file: the first finds plain text, the last the sealed
    // form.
    store->jwt_token.set_cached(false);
    EXPECT_EQ(store->jwt_token.value().toString(), "plain-token");
    // The read itself replaced the row: a value without the "sealed:v1:" prefix is returned as it
    // is and written back sealed.
    const QString stored = raw("SELECT value FROM user_text WHERE name='jwt_token'")[0][0].toString();
    EXPECT_TRUE(stored.startsWith("sealed:v1:"));
    EXPECT_EQ(store->jwt_token.value().toString(), "plain-token");
}

TEST_F(DiskStorageTest, TokenSealedUnderAnotherKeyReadsAsEmpty) {
    store->jwt_token.set_value("t1");
    store.reset();
    // The sealed row stays while its key goes, as when only the settings file is carried over to
    // another place.
    ASSERT_TRUE(QFile::remove(dir.filePath("user.key")));
    auto log = record_log();
    store = std::make_unique<DiskStorage>();
    QString error;
    ASSERT_TRUE(store->open(QDir(dir.path()), error));
    // The user has to sign in again, but opening the store succeeds. A token that cannot be
    // unsealed is treated as absent and never handed out in its sealed form.
    EXPECT_FALSE(store->jwt_token.value().isValid());
    // The recorder was attached before the store was reopened, so a single line also means that
    // the opening logged nothing.
    ASSERT_EQ(log->lines.size(), 1u);
    EXPECT_EQ(log->lines[0], "0 Cannot unseal `user_text::jwt_token`");
}

TEST_F(DiskStorageTest, ManyThreadsReadAndWriteTheirOwnSettingsConsistently) {
    // Threads 0 to 3 each write one of these, and threads 4 to 7 read the same four: thread 6, for
    // instance, reads the setting thread 2 writes.
    Setting* settings[] = {&store->window_size, &store->start_count, &store->general_onboarding_state,
                           &store->traffic_shaper_upstream_limit};
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            Setting& own = *settings[t % 4];
            for (int i = 0; i < 100; ++i) {
                if (t < 4) {
                    own.set_value(t * 1000 + i);
                    // Each setting has just one writer, so that thread must read back exactly what
                    // it wrote, whatever the others do.
                    if (own.value().toInt() != t * 1000 + i) ++mismatches;
                } else {
                    // Readers of other threads' settings, some uncached.
                    own.value();
                    // This setting has neither a value nor a default, so each read queries the
                    // file while other threads are writing to it.
                    store->email.value();
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    for (int t = 0; t < 4; ++t) {
        // The last number written, for example 2 * 1000 + 99 = 2099 for thread 2. It is checked
        // twice, first in the copy and then, with caching off, in the file.
        EXPECT_EQ(settings[t]->value().toInt(), t * 1000 + 99);
        settings[t]->set_cached(false);
        EXPECT_EQ(settings[t]->value().toInt(), t * 1000 + 99);
    }
}

TEST(DiskStorageOpen, UncreatableFileGivesItsPathInBackquotes) {
    DiskStorage store;
    QString error;
    // The folder does not exist, and open() reports this instead of creating it.
    EXPECT_FALSE(store.open(QDir("/nonexistent-corvane-dir"), error));
    EXPECT_TRUE(error.startsWith("Cannot open `/nonexistent-corvane-dir/storage.db`: ")) << error.toStdString();
}

// A table that cannot be made once the file passed its checks: here the
// file's format version lets SQLite read it but not write it.
TEST(DiskStorageOpen, TableThatCannotBeMadeStopsTheAttaching) {
    QTemporaryDir dir;
    const QString path = dir.filePath("storage.db");
    {
        // The block closes the store, so that the file can be changed from outside.
        DiskStorage first;
        QString error;
        ASSERT_TRUE(first.open(QDir(dir.path()), error)) << error.toStdString();
        first.email.set_value("kept@x.y");
    }
    {
        auto db = QSqlDatabase::addDatabase("QSQLITE", "prepare");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // With this table missing, the next open has to create it, and that needs a write.
        ASSERT_TRUE(QSqlQuery(db).exec("DROP TABLE user_blob"));
    }
    QSqlDatabase::removeDatabase("prepare");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(18));  // the write version of the format
        // SQLite knows the write versions 1 and 2 and treats a file with a higher one as
        // read-only. The read version in the byte after it is left alone, so the existing tables
        // can still be read.
        ASSERT_EQ(file.write("\x03", 1), 1);
    }
    DiskStorage store;
    QString error;
    EXPECT_FALSE(store.open(QDir(dir.path()), error));
    EXPECT_TRUE(error.startsWith("Cannot init setting `user_blob::auth_token_enc2`: ")) << error.toStdString();
    EXPECT_EQ(store.email.value().toString(), "kept@x.y");  // attached before the failure
    // Settings are attached one after the other and this one comes later than the one that failed,
    // so it has no storage behind it.
    EXPECT_THROW(store.window_size.value(), std::logic_error);
}

// A file SQLite can open but the settings cannot rely on is refused at the
// start with what is wrong with it, and left exactly as it was.
TEST_F(DiskStorageTest, UnsoundFilesAreRefusedWithWhatIsWrongAndKept) {
    // `error` is the beginning of the expected text, since what SQLite says about damage is not
    // fixed here. `read_only` is what the store must answer after the refusal.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string error;  // after "The settings file `<path>` "
        bool read_only;
    };
    const QString path = dir.filePath("storage.db");
    const Case cases[] = {
        {"damaged pages",
         [&] {
             // Rows enough for many pages, then the last page overwritten.
             for (int i = 0; i < 200; ++i) {
                 // 200 values of 1000 characters make some 200 KB, about fifty pages of 4096
                 // bytes.
                 raw(QStringLiteral("INSERT INTO state__text (name, value) VALUES ('row%1', '%2')")
                         .arg(i)
                         .arg(QString(1000, QLatin1Char('v'))));
             }
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Checks that the file has really grown, so that the last page belongs to these rows
             // and not to the list of tables at the start.
             ASSERT_GT(file.size(), 16 * 4096);
             file.seek(file.size() - 4096);
             file.write(QByteArray(4096, '\xA5'));
         },
         "is damaged: ", false},
        {"read-only file",
         [&] { ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)); },
         "is read-only: no change could be kept", true},
        {"a table of another layout",
         [&] {
             // Same table name, but the second column is called `setting`, which a check for the
             // table alone would not notice.
             raw("DROP TABLE routes__integer");
             raw("CREATE TABLE routes__integer (name TEXT, setting INTEGER)");
         },
         "has a wrong layout: its table `routes__integer` has no column `value`", false},
        // The tables the settings lack would be made before the refusal.
        {"another program's file with a table of a settings name",
         [&] {
             drop_every_table();
             raw("CREATE TABLE scores (player TEXT, points INTEGER)");
             // SQLite ignores case in table names, so this takes the place of `user_blob`; the
             // message uses the settings' own spelling.
             raw("CREATE TABLE USER_BLOB (name TEXT, data BLOB)");
         },
         "has a wrong layout: its table `user_blob` has no column `value`", false},
        {"an index in a table's place",
         [&] {
             drop_every_table();
             raw("CREATE TABLE other (x)");
             // Indexes and tables share one set of names, so a table `user_blob` could not be
             // created beside this index.
             raw("CREATE INDEX user_blob ON other (x)");
         },
         "has a wrong layout: its `user_blob` is an index, not a table", false},
        {"a view in a table's place",
         [&] {
             raw("DROP TABLE user_text");
             // The view has both columns the settings need, so only its kind gives it away. Values
             // could be read from it but not written.
             raw("CREATE VIEW user_text AS SELECT 'email' AS name, 'seen@x.y' AS value");
         },
         "has a wrong layout: its `user_text` is a view, not a table", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->email.set_value("kept@x.y");
        // The store lets go of the file before it is spoiled, so the changes do not meet an open
        // connection.
        store.reset();
        c.spoil();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Taken after the spoiling, so the comparison further down covers only what open() does.
        const QByteArray before = file.readAll();
        file.close();

        // Root writes to any file: the open runs as another user here
        // (the file-system identity of this thread only).
        const bool as_other_user = c.read_only && ::geteuid() == 0;
        if (as_other_user) {
            // A temporary folder is closed to other users. They need to enter and read it here,
            // but get no right to write in it.
            ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                              QFile::ExeOther));
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
        DiskStorage reopened;
        QString error;
        // The results are kept and checked later: a failing ASSERT here would leave the test
        // before the identity is put back.
        const bool opened = reopened.open(QDir(dir.path()), error);
        const bool read_only = reopened.read_only();
        if (as_other_user) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
        EXPECT_FALSE(opened);
        EXPECT_EQ(read_only, c.read_only);
        const std::string prefix = "The settings file `" + path.toStdString() + "` ";
        EXPECT_EQ(error.toStdString().rfind(prefix + c.error, 0), 0u) << error.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Compares all bytes, so a table created before the refusal would show up too.
        EXPECT_EQ(file.readAll(), before) << "the file was changed";
        file.close();

        // A fresh file for the next case.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // The spoiled file cannot be opened by the store, so it has to go before a new one is
        // made.
        ASSERT_TRUE(QFile::remove(path));
        store = std::make_unique<DiskStorage>();
        ASSERT_TRUE(store->open(QDir(dir.path()), error)) << error.toStdString();
    }
}

TEST(DiskStorageOpen, UnattachedSettingThrows) {
    DiskStorage store;
    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and could not form one list.
    for (auto op : {+[](Setting& s) { s.value(); }, +[](Setting& s) { s.set_value(1); },
                    +[](Setting& s) { s.erase(); }}) {
        try {
            op(store.window_size);
            // Reached only if the call did not throw.
            ADD_FAILURE() << "expected std::logic_error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "The setting has not been attached to a storage");
        }
    }
}

TEST(SecretBox, SealedValueIsBoundToItsSettingAndMachine) {
    QTemporaryDir dir;
    const QString key = dir.filePath("k");
    // The key file does not exist yet; the box creates it, and the second box below uses the same
    // one.
    SecretBox box(key, QByteArray("machine-a"));
    const QString sealed = box.seal("tok", "`user_text::jwt_token`");
    EXPECT_EQ(box.open(sealed, "`user_text::jwt_token`"), QByteArray("tok"));
    // The setting's name is part of the seal, so a sealed value copied into another row cannot be
    // opened there.
    EXPECT_FALSE(box.open(sealed, "`user_text::email`"));
    // Key file and name are the same as above, so it is the machine alone that makes this fail.
    EXPECT_FALSE(SecretBox(key, QByteArray("machine-b")).open(sealed, "`user_text::jwt_token`"));
    // The right prefix is not enough: what follows has to be a complete sealed value.
    EXPECT_FALSE(box.open("sealed:v1:AAAA", "`user_text::jwt_token`"));
}

TEST(SecretBox, RefusesAKeyFileOthersCanRead) {
    QTemporaryDir dir;
    const QString key = dir.filePath("k");
    // Made for its key file, whose mode the next step loosens.
    SecretBox first(key, QByteArray("m"));
    ASSERT_EQ(::chmod(QFile::encodeName(key).constData(), 0644), 0);
    EXPECT_THROW(SecretBox(key, QByteArray("m")), std::runtime_error);
    ASSERT_TRUE(QFile::link(key, dir.filePath("link")));
    // The key itself is back to the mode that is accepted, so the refusal below is due to the link
    // alone.
    ASSERT_EQ(::chmod(QFile::encodeName(key).constData(), 0600), 0);
    EXPECT_THROW(SecretBox(dir.filePath("link"), QByteArray("m")), std::runtime_error);
}

// Registered while statics are initialised, hence before the tests start. GoogleTest owns the
// object and deletes it, so it must not be deleted here.
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new QtCoreEnvironment);

}  // namespace
