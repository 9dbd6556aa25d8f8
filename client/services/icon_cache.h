#pragma once
// Every app's icon on disk: downloaded once per icon (at most 10 at a time,
// the most recently queued first) into a private folder of temporary files,
// with the `icons` table of the settings store naming which file belongs to
// which app, URL and MD5 text. Only https icons are fetched. A download
// replaces the app's file only when whole; one that fails leaves neither
// file nor row, so that the next start fetches the icon again, as it does
// an icon whose file does not show its format. Every download ends, and so
// reports, within its stall time-out and its deadline, so that a quit
// waiting for the last one is never held by a silent server.
//
// Threads: GUI thread.

#include <QDir>
#include <QHash>
#include <QImage>
#include <QMultiMap>
#include <QSet>

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

#include "client/app/app_services.h"

class QQuickImageProvider;

namespace corvane {

class DiskStorage;

class IconCache : public IconCacheService {
    Q_OBJECT
public:
    static constexpr int kMaxDownloads = 10;

    struct Timings {
        // Without a byte received for this long, a download fails.
        std::chrono::milliseconds stall_timeout{30000};
        // An icon is a few kilobytes: a download still running now fails.
        std::chrono::milliseconds deadline{60000};
    };
    // Process-wide; tests shorten them.
    static void set_timings(const Timings& timings);
    static Timings timings();

    // `icons_dir` empty: the user's temporary location.
    IconCache(QObject* parent, DiskStorage* storage = nullptr, QString icons_dir = {});

    void open_database(QSharedPointer<InitialData> initial_data) override;
    int pending_downloads() const override { return active_downloads_.load(); }

    bool is_cached(libcorvane::AppID app) override;
    IconCacheRequestTracker* request_icon(libcorvane::AppID app) override;
    QImage load_icon(libcorvane::AppID app);

private:
    struct IconInfo {
        QString file_hash;
        QString remote_path;
    };
    struct PendingDownload {
        quint32 app;
        std::function<void()> start;
    };

    void download_icon(quint32 app, const QString& file_hash, const QString& remote_path);
    QString cached_icon_path(quint32 app);
    // The icon's file when it is cached, else empty.
    QString cached_file(quint32 app);
    void start_download(quint32 app, const QString& file_hash, const QString& remote_path);
    void on_download_completed(quint32 app, const QString& error);
    // Takes a failed download's row away.
    void forget_icon(quint32 app);
    void report_later(IconCacheRequestTracker* tracker, quint32 app, bool success);

    DiskStorage* storage_;
    QString icons_path_;
    QDir icons_dir_;
    QHash<quint32, IconInfo> icon_infos_;
    std::vector<PendingDownload> pending_;
    std::atomic<int> active_downloads_{0};
    QSet<quint32> downloads_in_progress_;
    QSet<quint32> rerequested_icons_;
    // Apps already warned about having no icon: every card asks again.
    QSet<quint32> unknown_icons_logged_;
    QMultiMap<quint32, IconCacheRequestTracker*> trackers_;
};

// The "appicon" provider: "image://appicon/42" is app 42's icon.
QQuickImageProvider* make_app_icon_image_provider();

}  // namespace corvane
