#pragma once
// The QML image provider "cache": remote pictures ("image://cache/<https
// URL>") come from a disk cache in the user's temporary-files folder when
// they are there, otherwise they are downloaded, stored and delivered; "qrc:"
// ids read the program's resources. The cache stays below a limit that
// follows the free disk space, trimmed a few seconds after new files came.
// Only https and qrc ids are served; the folder is private (0700) and used
// only when it is a real folder owned by the user. The pictures served last
// are also kept decoded, at the size they were asked for, within a memory
// budget, so that a page made again (the home page's banners on each visit)
// neither reads nor decodes them again.
//
// Threads: responses live on the engine's image-loading thread; the trim
// runs on the provider's thread (the GUI thread).

#include <QCache>
#include <QDir>
#include <QImage>
#include <QQuickAsyncImageProvider>
#include <QString>

#include <chrono>
#include <functional>
#include <mutex>

class QNetworkReply;

namespace corvane {

class CachedImageProvider;

class CachedImageResponse : public QQuickImageResponse {
    Q_OBJECT
public:
    CachedImageResponse(CachedImageProvider* provider, const QString& id, const QSize& requested_size);

    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override { return error_; }

private slots:
    void onRequestFinished();
    void signalImage();

private:
    CachedImageProvider* provider_;
    QNetworkReply* reply_ = nullptr;
    QSize requested_size_;
    QImage image_;
    QString url_;
    QString error_;
    bool remembered_ = false;  // served from memory, already at the requested size
};

class CachedImageProvider : public QQuickAsyncImageProvider {
    Q_OBJECT
public:
    struct Settings {
        // The cache folder; the user's temporary location by default.
        QString cache_dir;
        qint64 max_cache_size = 134217728;
        std::chrono::milliseconds trim_delay{3000};
        // Bytes of decoded pictures kept in memory; 0 keeps none.
        qint64 memory_cache_size = 32 * 1024 * 1024;
        // Bytes free for the user on the cache's volume.
        std::function<qint64(const QString& dir)> free_space;
    };
    static Settings default_settings();

    explicit CachedImageProvider(Settings settings = default_settings());
    ~CachedImageProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requested_size) override;

    QImage load_from_cache(const QString& url) const;
    // A picture served before for the id at this requested size; null when
    // none is kept. remember() keeps one, dropping the least recently
    // served beyond the budget.
    QImage recent(const QString& id, const QSize& requested_size);
    void remember(const QString& id, const QSize& requested_size, const QImage& image);
    void save_to_cache(const QString& url, const QImage& image);
    QString cache_file_path(const QString& url) const;
    void trim_cache();
    qint64 cache_size() const;
    // False when the folder is not a private, real folder of this user.
    bool cache_usable() const { return usable_; }

private:
    Settings settings_;
    std::mutex mutex_;
    QDir cache_dir_;
    bool usable_ = false;
    bool trim_scheduled_ = false;
    // Cost in KiB, under `mutex_`.
    QCache<QString, QImage> recent_;
};

// "1.5 KB", "128 MB", "1023 B" for the log lines.
QString format_size(quint64 bytes);

// Whether a folder may hold the client's cache: a real folder (no link) of
// this user with no access for others; created 0700 when missing.
bool prepare_private_folder(const QString& path);

// `name` in this user's cache folder (~/.cache): the temporary folder is
// the user's own on Windows but shared on Linux, where a folder another
// user made first would leave this one without a cache (and a user id in
// the name would not tell apart two users who are both root in their own
// user namespace, as in the demo).
QString private_cache_path(const QString& name);

}  // namespace corvane
