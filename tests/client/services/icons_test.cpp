// The icon cache against a loopback content host: at most ten downloads at
// once and the most recently queued first, the `icons` rows, requests for
// cached, unknown and refused icons answered on a later turn, a corrupted
// file re-requested once, downloads that fail or go quiet midway still
// completing and leaving neither file nor row, so that the next start
// fetches them again, as it does the broken files an earlier version left;
// and the "appicon" provider without a cache.

#include <QBuffer>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/services/icon_cache.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

using namespace std::chrono_literals;

std::string png() {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

void write_file(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

AppInfo app_info(quint32 id, const QString& url, const QString& md5 = QStringLiteral("0123abcd")) {
    AppInfo info;
    info.id = {id};
    info.name = QStringLiteral("App %1").arg(id);
    info.icon_url = url;
    info.icon_md5 = md5;
    return info;
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT
public:
    IconsTest(std::shared_ptr<LogRecorder> log, TestCa& ca) : log_(std::move(log)), ca_(ca) {}

private slots:
    void init() {
        log_->clear();
        dir_ = std::make_unique<QTemporaryDir>();
        storage_ = std::make_unique<app_test::TempStorage>();
    }

    void tenAtOnceAndTheLastQueuedFirst() {
        EventServiceStandin host(ca_);
        auto data = QSharedPointer<InitialData>::create();
        for (quint32 id = 1; id <= 15; ++id) {
            PathReply reply = content(200, png());
            reply.latency = 200ms;
            host.set_path_reply("/icons/" + std::to_string(id) + ".png", reply);
            data->apps.append(app_info(id, QStringLiteral("https://localhost:%1/icons/%2.png").arg(host.port()).arg(id)));
        }
        data->apps.append(app_info(42, QStringLiteral("https://localhost:%1/icons/42.png").arg(host.port()), {}));
        IconCache cache(nullptr, &storage_->storage, dir_->filePath("icons"));
        QSignalSpy completed(&cache, &IconCacheService::icon_cache_completed);
        cache.open_database(data);
        QCOMPARE(cache.pending_downloads(), 10);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        QCOMPARE(cache.pending_downloads(), 0);
        QVERIFY(host.max_concurrent_requests() <= 10);
        std::vector<std::string> order;
        for (const auto& r : host.requests()) order.push_back(r.target);
        QCOMPARE(order.size(), std::size_t(15));
        const std::vector<std::string> tail(order.end() - 5, order.end());
        QCOMPARE(tail, (std::vector<std::string>{"/icons/15.png", "/icons/14.png", "/icons/13.png", "/icons/12.png",
                                                 "/icons/11.png"}));
        for (quint32 id = 1; id <= 15; ++id) QVERIFY(cache.is_cached({id}));
        QCOMPARE(QFileInfo(dir_->filePath("icons")).permissions() & QFile::ReadOther, QFile::Permissions());
        {
            std::lock_guard lock(storage_->storage.database_mutex());
            QSqlQuery rows(storage_->storage.connection());
            QVERIFY(rows.exec("SELECT app_id, file_hash, local_path FROM icons WHERE app_id=7"));
            QVERIFY(rows.next());
            QCOMPARE(rows.value(1).toString(), QStringLiteral("0123abcd"));
            QCOMPARE(rows.value(2).toString(), dir_->filePath("icons/app7.png"));
        }
        QCOMPARE(cache.load_icon({7}).size(), QSize(8, 8));

        // A cached icon is answered, but never before request_icon returned.
        auto* tracker = cache.request_icon({7});
        QSignalSpy result(tracker, &IconCacheRequestTracker::icon_result);
        QCOMPARE(result.size(), 0);
        QTRY_COMPARE(result.size(), 1);
        QCOMPARE(result.at(0).at(1).toBool(), true);

        // An app without icon information: warned, answered false later.
        auto* unknown = cache.request_icon({42});
        QSignalSpy unknown_result(unknown, &IconCacheRequestTracker::icon_result);
        QVERIFY(log_->contains("1 [IconCache] Unknown app icon: 42"));
        QTRY_COMPARE(unknown_result.size(), 1);
        QCOMPARE(unknown_result.at(0).at(1).toBool(), false);

        // Asked again (another card, another page): answered, warned once.
        auto* again = cache.request_icon({42});
        QSignalSpy again_result(again, &IconCacheRequestTracker::icon_result);
        QTRY_COMPARE(again_result.size(), 1);
        QCOMPARE(again_result.at(0).at(1).toBool(), false);
        QCOMPARE(log_->count("[IconCache] Unknown app icon: 42"), std::size_t{1});
    }

    void aCorruptedFileIsRequestedAgainOnce() {
        EventServiceStandin host(ca_);
        host.set_path_reply("/icons/5.png", content(200, "not a picture"));
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(app_info(5, QStringLiteral("https://localhost:%1/icons/5.png").arg(host.port())));
        IconCache cache(nullptr, &storage_->storage, dir_->filePath("icons"));
        QSignalSpy completed(&cache, &IconCacheService::icon_cache_completed);
        cache.open_database(data);
        QTRY_COMPARE(completed.size(), 1);
        QVERIFY(cache.is_cached({5}));
        QVERIFY(cache.load_icon({5}).isNull());
        QVERIFY(log_->contains("1 Icon is corrupted: "));
        QTRY_COMPARE(completed.size(), 2);  // the one new download
        QCOMPARE(host.requests().size(), std::size_t(2));
        QVERIFY(cache.load_icon({5}).isNull());
        QTest::qWait(100);
        QCOMPARE(host.requests().size(), std::size_t(2));  // nothing more while this cache lives
    }

    void twoRequestsForOneIconBothHearOfIt_data() {
        QTest::addColumn<QString>("url");  // %1: the host's port
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("hostRequests");
        QTest::newRow("https") << "https://localhost:%1/icons/9.png" << true << 1;
        QTest::newRow("http is refused") << "http://localhost:%1/icons/9.png" << false << 0;
        QTest::newRow("not found") << "https://localhost:%1/icons/none.png" << false << 1;
    }

    void twoRequestsForOneIconBothHearOfIt() {
        QFETCH(QString, url);
        QFETCH(bool, success);
        QFETCH(int, hostRequests);
        EventServiceStandin host(ca_);
        host.set_path_reply("/icons/9.png", content(200, png()));
        host.set_path_reply("/icons/none.png", content(404, ""));
        auto data = QSharedPointer<InitialData>::create();
        IconCache cache(nullptr, &storage_->storage, dir_->filePath("icons"));
        cache.open_database(data);
        // Known only now: requests start the download.
        data->apps.append(app_info(9, url.arg(host.port())));
        cache.open_database(data);
        QSignalSpy completed(&cache, &IconCacheService::icon_cache_completed);
        auto* first = cache.request_icon({9});
        auto* second = cache.request_icon({9});
        QList<int> order;
        connect(first, &IconCacheRequestTracker::icon_result, this, [&](quint32, bool ok) { order << (ok ? 1 : -1); });
        connect(second, &IconCacheRequestTracker::icon_result, this, [&](quint32, bool ok) { order << (ok ? 2 : -2); });
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, success ? (QList<int>{1, 2}) : (QList<int>{-1, -2}));
        QCOMPARE(int(host.requests().size()), hostRequests);
        QTRY_VERIFY(completed.size() >= 1);
    }

    // Whatever the server does, every download completes, its requester
    // hears of it and the cache reports that none is left.
    void everyDownloadCompletes_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("never answered") << "stall";
        QTest::newRow("closed after half the body") << "closed";
        QTest::newRow("silent after half the body") << "silent";
        QTest::newRow("a byte every 50 ms") << "drip";
    }

    // A failed download leaves neither file nor row, and an older icon of
    // the app, cached under its earlier MD5 text, goes with them: the next
    // start fetches the icon again.
    void everyDownloadCompletes() {
        QFETCH(QString, kind);
        const IconCache::Timings kept = IconCache::timings();
        IconCache::set_timings({300ms, 1500ms});
        EventServiceStandin host(ca_);
        PathReply reply = content(200, png() + std::string(20000, '\0'));
        if (kind == "stall") reply.stall = true;
        if (kind == "closed" || kind == "silent") reply.truncate_after = reply.body.size() / 2;
        if (kind == "silent") reply.silent_after_truncate = true;
        if (kind == "drip") reply.drip = 50ms;
        host.set_path_reply("/icons/3.png", reply);
        // Its own host: Qt may queue a request behind one on a connection
        // the host then closes, and fail it with that one.
        EventServiceStandin other_host(ca_);
        other_host.set_path_reply("/icons/4.png", content(200, png()));
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(app_info(3, QStringLiteral("https://localhost:%1/icons/3.png").arg(host.port())));
        data->apps.append(app_info(4, QStringLiteral("https://localhost:%1/icons/4.png").arg(other_host.port())));
        const QString icon_3 = dir_->filePath("icons/app3.png");
        {
            IconCache earlier(nullptr, &storage_->storage, dir_->filePath("icons"));
            earlier.open_database({});
            write_file(icon_3, QByteArray::fromStdString(png()));
            add_row(3, "an older md5", data->apps[0].icon_url, icon_3);
        }
        IconCache cache(nullptr, &storage_->storage, dir_->filePath("icons"));
        QSignalSpy completed(&cache, &IconCacheService::icon_cache_completed);
        cache.open_database(data);
        auto* tracker = cache.request_icon({3});
        QSignalSpy result(tracker, &IconCacheRequestTracker::icon_result);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 20000);
        IconCache::set_timings(kept);
        QCOMPARE(cache.pending_downloads(), 0);
        QCOMPARE(result.size(), 1);
        QCOMPARE(result.at(0).at(1).toBool(), false);
        // The drip reaches the body only after the stall time-out, which
        // only the body's bytes hold off.
        QVERIFY(log_->contains(kind == "closed" ? "[IconCache] Cannot download icon: Network error "
                                                : "[IconCache] Cannot download icon: Network error 4: Download stalled: "
                                                  "no progress for 300 ms"));
        QVERIFY(cache.is_cached({4}));
        QVERIFY(!QFileInfo::exists(icon_3));
        QCOMPARE(row_count(3), 0);
        QCOMPARE(QDir(dir_->filePath("icons")).entryList(QDir::Files | QDir::Hidden), QStringList{"app4.png"});

        // The next start, the host now whole.
        host.set_path_reply("/icons/3.png", content(200, png()));
        const std::size_t asked = host.requests_to("/icons/3.png").size();
        IconCache next(nullptr, &storage_->storage, dir_->filePath("icons"));
        QSignalSpy next_completed(&next, &IconCacheService::icon_cache_completed);
        next.open_database(data);
        QTRY_COMPARE_WITH_TIMEOUT(next_completed.size(), 1, 10000);
        QCOMPARE(host.requests_to("/icons/3.png").size(), asked + 1);
        QVERIFY(next.is_cached({3}));
        QCOMPARE(next.load_icon({3}).size(), QSize(8, 8));
    }

    // The program ends during a download that would replace an older icon
    // of the app: the next start does not take the older file for this one.
    void aDownloadCutByTheEndIsFetchedAtTheNextStart() {
        EventServiceStandin host(ca_);
        PathReply stalled = content(200, png());
        stalled.stall = true;
        host.set_path_reply("/icons/6.png", stalled);
        auto data = QSharedPointer<InitialData>::create();
        data->apps.append(app_info(6, QStringLiteral("https://localhost:%1/icons/6.png").arg(host.port())));
        const QString path = dir_->filePath("icons/app6.png");
        {
            IconCache earlier(nullptr, &storage_->storage, dir_->filePath("icons"));
            earlier.open_database({});
            write_file(path, QByteArray::fromStdString(png()));
            add_row(6, "an older md5", data->apps[0].icon_url, path);
        }
        {
            IconCache cache(nullptr, &storage_->storage, dir_->filePath("icons"));
            cache.open_database(data);
            QTRY_COMPARE(host.requests_to("/icons/6.png").size(), std::size_t(1));
        }
        host.set_path_reply("/icons/6.png", content(200, png()));
        IconCache next(nullptr, &storage_->storage, dir_->filePath("icons"));
        QSignalSpy completed(&next, &IconCacheService::icon_cache_completed);
        next.open_database(data);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        QCOMPARE(host.requests_to("/icons/6.png").size(), std::size_t(2));
        QVERIFY(next.is_cached({6}));
    }

    // Left with their rows by a version that wrote icons in place: an empty
    // file and one cut before its format shows are fetched again at the
    // start, a whole icon is not. (A file cut further on is fetched again
    // when a page first asks for it: aCorruptedFileIsRequestedAgainOnce.)
    void brokenFilesOfAnEarlierVersionAreFetchedAgain() {
        EventServiceStandin host(ca_);
        auto data = QSharedPointer<InitialData>::create();
        {
            IconCache earlier(nullptr, &storage_->storage, dir_->filePath("icons"));
            earlier.open_database({});
        }
        const QByteArray whole = QByteArray::fromStdString(png());
        const std::pair<quint32, QByteArray> files[] = {{1, {}}, {2, whole.left(5)}, {3, whole}};
        for (const auto& [id, bytes] : files) {
            const QString url = QStringLiteral("https://localhost:%1/icons/%2.png").arg(host.port()).arg(id);
            host.set_path_reply("/icons/" + std::to_string(id) + ".png", content(200, png()));
            data->apps.append(app_info(id, url));
            const QString path = dir_->filePath(QStringLiteral("icons/app%1.png").arg(id));
            write_file(path, bytes);
            add_row(id, "0123abcd", url, path);
        }
        IconCache cache(nullptr, &storage_->storage, dir_->filePath("icons"));
        QSignalSpy completed(&cache, &IconCacheService::icon_cache_completed);
        cache.open_database(data);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 10000);
        QCOMPARE(host.requests_to("/icons/1.png").size(), std::size_t(1));
        QCOMPARE(host.requests_to("/icons/2.png").size(), std::size_t(1));
        QCOMPARE(host.requests_to("/icons/3.png").size(), std::size_t(0));
        for (quint32 id : {1u, 2u, 3u}) {
            QVERIFY(cache.is_cached({id}));
            QCOMPARE(cache.load_icon({id}).size(), QSize(8, 8));
        }
    }

    void theProviderWithoutACache() {
        std::unique_ptr<QQuickImageProvider> provider(make_app_icon_image_provider());
        QSize size(7, 7);
        QVERIFY(provider->requestImage(QStringLiteral("42"), &size, {}).isNull());
        QCOMPARE(size, QSize(7, 7));
        QVERIFY(log_->contains("0 App icons not available yet"));
    }

private:
    void add_row(quint32 app, const QString& md5, const QString& url, const QString& path) {
        std::lock_guard lock(storage_->storage.database_mutex());
        QSqlQuery insert(storage_->storage.connection());
        insert.prepare("INSERT INTO icons (app_id, file_hash, remote_path, local_path) VALUES (?, ?, ?, ?)");
        insert.addBindValue(qint64(app));
        insert.addBindValue(md5);
        insert.addBindValue(url);
        insert.addBindValue(path);
        QVERIFY(insert.exec());
    }

    int row_count(quint32 app) {
        std::lock_guard lock(storage_->storage.database_mutex());
        QSqlQuery rows(storage_->storage.connection());
        rows.prepare("SELECT count(*) FROM icons WHERE app_id=?");
        rows.addBindValue(qint64(app));
        return rows.exec() && rows.next() ? rows.value(0).toInt() : -1;
    }

    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<app_test::TempStorage> storage_;
};

int run_icons_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv) {
    IconsTest test(std::move(log), ca);
    return QTest::qExec(&test, argc, argv);
}

#include "icons_test.moc"
