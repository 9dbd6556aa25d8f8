#include "client/services/icon_cache.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQuickImageProvider>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <boost/format.hpp>

#include <mutex>

#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/log/log.h"
#include "client/services/cached_image_provider.h"
#include "client/services/file_downloader.h"

namespace corvane {

namespace {

std::mutex g_timings_mutex;
IconCache::Timings g_timings;

}  // namespace

void IconCache::set_timings(const Timings& timings) {
    std::lock_guard lock(g_timings_mutex);
    g_timings = timings;
}

IconCache::Timings IconCache::timings() {
    std::lock_guard lock(g_timings_mutex);
    return g_timings;
}

IconCache::IconCache(QObject* parent, DiskStorage* storage, QString icons_dir)
    : IconCacheService(parent), storage_(storage), icons_path_(std::move(icons_dir)) {
    if (storage_ == nullptr && CorvaneApp::instance() != nullptr) {
        storage_ = CorvaneApp::instance()->storage();
    }
    if (icons_path_.isEmpty()) {
        icons_path_ = private_cache_path(QStringLiteral("corvane_client_base_icons"));
    }
}

void IconCache::open_database(QSharedPointer<InitialData> initial_data) {
    // Files go only into a private folder of this user; otherwise every
    // download fails in the downloader.
    icons_dir_ = QDir(prepare_private_folder(icons_path_) ? icons_path_ : QString());
    if (storage_ != nullptr) {
        std::lock_guard lock(storage_->database_mutex());
        QSqlQuery query(storage_->connection());
        if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS icons (app_id INTEGER PRIMARY KEY, file_hash TEXT, "
                                       "remote_path TEXT, local_path TEXT)"))) {
            Log::error("Cannot create table to store icons");
        }
    }
    if (!initial_data) {
        return;
    }
    for (const AppInfo& info : initial_data->apps) {
        if (info.icon_md5.isEmpty() || info.icon_url.isEmpty()) {
            continue;
        }
        icon_infos_.insert(info.id.value, {info.icon_md5, info.icon_url});
        const QString cached = cached_file(info.id.value);
        // Once a sign-in the header is read as well (is_cached, asked by
        // every icon on every page, stays a look-up): a download that an
        // earlier version cut short may have left an empty file or one too
        // short to name its format. One cut further on is fetched again
        // when load_icon finds it corrupted.
        if (cached.isEmpty() || !QImageReader(cached).canRead()) {
            download_icon(info.id.value, info.icon_md5, info.icon_url);
        }
    }
}

QString IconCache::cached_icon_path(quint32 app) {
    const auto it = icon_infos_.find(app);
    if (it == icon_infos_.end() || storage_ == nullptr) {
        return {};
    }
    std::lock_guard lock(storage_->database_mutex());
    QSqlDatabase db = storage_->connection();
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT local_path FROM icons WHERE app_id=? AND file_hash=? AND remote_path=?"));
    query.addBindValue(static_cast<qint64>(app));
    query.addBindValue(it->file_hash);
    query.addBindValue(it->remote_path);
    if (!query.exec()) {
        Log::error("Cannot prefetch icon: " + db.lastError().text().toStdString());
        return {};
    }
    return query.next() ? query.value(0).toString() : QString();
}

QString IconCache::cached_file(quint32 app) {
    if (downloads_in_progress_.contains(app)) {
        return {};
    }
    const QString path = cached_icon_path(app);
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

bool IconCache::is_cached(libcorvane::AppID app) {
    return !cached_file(app.value).isEmpty();
}

void IconCache::report_later(IconCacheRequestTracker* tracker, quint32 app, bool success) {
    QTimer::singleShot(0, tracker, [tracker, app, success] { emit tracker->icon_result(app, success); });
}

IconCacheRequestTracker* IconCache::request_icon(libcorvane::AppID app) {
    auto* tracker = new IconCacheRequestTracker(this);
    if (is_cached(app)) {
        report_later(tracker, app.value, true);
        return tracker;
    }
    const auto it = icon_infos_.find(app.value);
    if (it == icon_infos_.end()) {
        if (Log::enabled() && !unknown_icons_logged_.contains(app.value)) {
            unknown_icons_logged_.insert(app.value);
            Log::warning(boost::format("[IconCache] Unknown app icon: %1%") % app.value);
        }
        // Answered all the same, so that a requester never waits forever.
        report_later(tracker, app.value, false);
        return tracker;
    }
    // Registered first, so that a download ending at once still reaches it
    // (on a later turn: see on_download_completed).
    trackers_.insert(app.value, tracker);
    download_icon(app.value, it->file_hash, it->remote_path);
    return tracker;
}

void IconCache::download_icon(quint32 app, const QString& file_hash, const QString& remote_path) {
    if (downloads_in_progress_.contains(app)) {
        if (pending_.size() > 1) {
            for (std::size_t i = 0; i + 1 < pending_.size(); ++i) {
                if (pending_[i].app == app) {
                    PendingDownload moved = std::move(pending_[i]);
                    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
                    pending_.push_back(std::move(moved));
                    break;
                }
            }
        }
        Log::debug(QStringLiteral("[IconCache] Download %1 already in progress").arg(app).toStdString());
        return;
    }
    downloads_in_progress_.insert(app);
    if (active_downloads_.load() >= kMaxDownloads) {
        pending_.push_back({app, [this, app, file_hash, remote_path] { start_download(app, file_hash, remote_path); }});
        return;
    }
    ++active_downloads_;
    start_download(app, file_hash, remote_path);
}

void IconCache::start_download(quint32 app, const QString& file_hash, const QString& remote_path) {
    if (Log::enabled()) {
        Log::debug(QStringLiteral("[IconCache] Download: %1...").arg(remote_path).toStdString());
    }
    const QString name = QUrl(remote_path).path().section(QLatin1Char('/'), -1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString local_path =
        icons_dir_.path().isEmpty() || icons_dir_.path() == QLatin1String(".")
            ? QString()
            : icons_dir_.filePath(QStringLiteral("app%1.%2").arg(app).arg(dot < 0 ? QString() : name.mid(dot + 1)));
    // Whatever is at the path is not this icon, or it would be cached. It
    // goes before the row names the new icon, so that neither an older icon
    // nor a broken file passes as this one when the download fails or the
    // program ends during it.
    if (!local_path.isEmpty()) {
        QFile::remove(local_path);
    }
    bool saved = storage_ != nullptr;
    if (saved) {
        std::lock_guard lock(storage_->database_mutex());
        QSqlDatabase db = storage_->connection();
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE icons SET file_hash=?, remote_path=?, local_path=? WHERE app_id=%1").arg(app));
        update.addBindValue(file_hash);
        update.addBindValue(remote_path);
        update.addBindValue(local_path);
        saved = update.exec();
        if (saved && update.numRowsAffected() < 1) {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO icons (app_id, file_hash, remote_path, local_path) VALUES (?, ?, ?, ?)"));
            insert.addBindValue(static_cast<qint64>(app));
            insert.addBindValue(file_hash);
            insert.addBindValue(remote_path);
            insert.addBindValue(local_path);
            saved = insert.exec();
        }
        if (!saved) {
            Log::error("Cannot save icon due to internal database error: " + db.lastError().text().toStdString());
        }
    }
    if (!saved) {
        // Ends as a failed download, on a later turn like every result.
        QTimer::singleShot(0, this, [this, app] { on_download_completed(app, QStringLiteral("no database")); });
        return;
    }
    auto* downloader = new FileDownloader(this);
    const Timings bounds = timings();
    downloader->set_stall_timeout(bounds.stall_timeout);
    downloader->set_deadline(bounds.deadline);
    // Icons come over https only.
    downloader->set_redirect_check([](const QUrl&, const QUrl& to) { return to.scheme() == QLatin1String("https"); });
    connect(downloader, &FileDownloader::completed, this, [this, app](const QString& error) {
        // A download that fails at once still answers on a later turn.
        QTimer::singleShot(0, this, [this, app, error] { on_download_completed(app, error); });
    });
    connect(downloader, &FileDownloader::completed, downloader, &QObject::deleteLater);
    if (QUrl(remote_path).scheme() != QLatin1String("https")) {
        emit downloader->completed(QStringLiteral("Only https icons are fetched: %1").arg(remote_path));
        return;
    }
    downloader->download(remote_path, local_path);
}

void IconCache::on_download_completed(quint32 app, const QString& error) {
    const bool success = error.isEmpty();
    downloads_in_progress_.remove(app);
    if (success) {
        Log::debug("[IconCache] Downloaded: app " + std::to_string(app));
    } else {
        Log::error("[IconCache] Cannot download icon: " + error.toStdString());
        forget_icon(app);
    }
    // In the order they asked.
    QList<IconCacheRequestTracker*> waiting = trackers_.values(app);
    std::reverse(waiting.begin(), waiting.end());
    trackers_.remove(app);
    for (IconCacheRequestTracker* tracker : waiting) {
        emit tracker->icon_result(app, success);
    }
    CorvaneApp* corvane_app = CorvaneApp::instance();
    const bool quitting = corvane_app != nullptr && corvane_app->quitting();
    if (!pending_.empty() && !quitting) {
        PendingDownload next = std::move(pending_.back());
        pending_.pop_back();
        next.start();
    } else {
        --active_downloads_;
    }
    if (active_downloads_.load() == 0) {
        emit icon_cache_completed();
    }
}

void IconCache::forget_icon(quint32 app) {
    // The row was written for the new icon before its download began.
    if (storage_ == nullptr) {
        return;
    }
    std::lock_guard lock(storage_->database_mutex());
    QSqlDatabase db = storage_->connection();
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM icons WHERE app_id=?"));
    remove.addBindValue(static_cast<qint64>(app));
    if (!remove.exec()) {
        Log::error("Cannot forget icon due to internal database error: " + db.lastError().text().toStdString());
    }
}

QImage IconCache::load_icon(libcorvane::AppID app) {
    const QString path = cached_icon_path(app.value);
    if (path.isEmpty()) {
        return {};
    }
    QImage image(path);
    if (!image.isNull()) {
        return image;
    }
    if (Log::enabled()) {
        Log::warning(boost::format("Icon is corrupted: %1%") % path.toStdString());
    }
    QFile::remove(path);
    if (!rerequested_icons_.contains(app.value)) {
        request_icon(app);
        rerequested_icons_.insert(app.value);
    }
    return {};
}

namespace {

class AppIconImageProvider : public QQuickImageProvider {
    static QImage default_icon() {
        static const QImage icon(QStringLiteral(":/qt/qml/corvane/content/assets/images/default-game-icon.png"));
        return icon;
    }

public:
    AppIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        CorvaneApp* app = CorvaneApp::instance();
        auto* cache = app != nullptr ? qobject_cast<IconCache*>(app->iconCache()) : nullptr;
        if (cache == nullptr) {
            Log::error("App icons not available yet");
            return {};
        }
        bool ok = false;
        const quint32 number = id.toUInt(&ok, 10);
        if (!ok) {
            return {};
        }
        QImage image = cache->load_icon({number});
        if (image.isNull()) {
            // Not cached (yet, or the catalogue has no picture for the app):
            // the default game icon, as the icon items show until theirs
            // arrives, rather than an error on every view that asks.
            image = default_icon();
        }
        if (size != nullptr) {
            *size = image.size();
        }
        return image;
    }
};

}  // namespace

QQuickImageProvider* make_app_icon_image_provider() {
    return new AppIconImageProvider;
}

}  // namespace corvane
