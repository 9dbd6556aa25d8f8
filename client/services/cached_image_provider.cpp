#include "client/services/cached_image_provider.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

#include <boost/format.hpp>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "client/app/corvane_app.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"

namespace corvane {

namespace {

bool debug_banners() {
    CorvaneApp* app = CorvaneApp::instance();
    return app != nullptr && app->debugBannersEnabled();
}

// The ids the provider serves: the program's resources and https pictures.
bool allowed_id(const QString& id) {
    return id.startsWith(QLatin1String("qrc:")) || QUrl(id, QUrl::TolerantMode).scheme() == QLatin1String("https");
}

}  // namespace

bool prepare_private_folder(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) {
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || ::mkdir(native.constData(), 0700) != 0) {
            return false;
        }
        if (::lstat(native.constData(), &info) != 0) {
            return false;
        }
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        return false;
    }
    return true;
}

QString private_cache_path(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QDir::separator() + name;
}

QString format_size(quint64 bytes) {
    if (bytes < 1024) {
        return QStringLiteral("%1 B").arg(bytes);
    }
    const char* unit = "TB";
    float factor = 1.0f / 1099511627776.0f;
    if (bytes < 1048576ull) {
        unit = "KB";
        factor = 1.0f / 1024.0f;
    } else if (bytes < 1073741824ull) {
        unit = "MB";
        factor = 1.0f / 1048576.0f;
    } else if (bytes < 1099511627776ull) {
        unit = "GB";
        factor = 1.0f / 1073741824.0f;
    }
    const float value = static_cast<float>(bytes) * factor;
    QString text = QString::number(value, 'g', 3);
    if (text.contains(QLatin1Char('e'))) {
        text = QString::number(static_cast<qint64>(value));
    }
    return text + QLatin1Char(' ') + QLatin1String(unit);
}

CachedImageProvider::Settings CachedImageProvider::default_settings() {
    Settings s;
    s.cache_dir = private_cache_path(QStringLiteral("corvane_images_cache"));
    s.free_space = [](const QString& dir) { return QStorageInfo(dir).bytesAvailable(); };
    return s;
}

CachedImageProvider::CachedImageProvider(Settings settings) : settings_(std::move(settings)) {
    recent_.setMaxCost(static_cast<qsizetype>(std::max<qint64>(0, settings_.memory_cache_size / 1024)));
    cache_dir_ = QDir(settings_.cache_dir);
    usable_ = prepare_private_folder(settings_.cache_dir);
    if (!usable_) {
        Log::warning("[ImagesCache] Not using " + settings_.cache_dir.toStdString() +
                     ": not a private folder of this user");
    }
}

CachedImageProvider::~CachedImageProvider() = default;

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id, const QSize& requested_size) {
    return new CachedImageResponse(this, id, requested_size);
}

QString CachedImageProvider::cache_file_path(const QString& url) const {
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5).toHex());
    const QString name = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyDecoded).section(QLatin1Char('/'), -1);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
    return cache_dir_.filePath(QStringLiteral("%1.%2").arg(digest, suffix));
}

QImage CachedImageProvider::load_from_cache(const QString& url) const {
    if (debug_banners() || !usable_) {
        return {};
    }
    const QString path = cache_file_path(url);
    return QFileInfo::exists(path) ? QImage(path) : QImage();
}

namespace {

QString recent_key(const QString& id, const QSize& requested_size) {
    return QStringLiteral("%1x%2 %3").arg(requested_size.width()).arg(requested_size.height()).arg(id);
}

}  // namespace

QImage CachedImageProvider::recent(const QString& id, const QSize& requested_size) {
    if (debug_banners()) {
        return {};
    }
    std::lock_guard lock(mutex_);
    const QImage* image = recent_.object(recent_key(id, requested_size));
    return image != nullptr ? *image : QImage();
}

void CachedImageProvider::remember(const QString& id, const QSize& requested_size, const QImage& image) {
    if (image.isNull() || debug_banners()) {
        return;
    }
    const qint64 cost = std::max<qint64>(1, image.sizeInBytes() / 1024);
    std::lock_guard lock(mutex_);
    // A picture beyond the whole budget is not kept (QCache refuses it).
    recent_.insert(recent_key(id, requested_size), new QImage(image), static_cast<qsizetype>(cost));
}

void CachedImageProvider::save_to_cache(const QString& url, const QImage& image) {
    if (url.startsWith(QLatin1String("qrc:")) || debug_banners() || !usable_) {
        return;
    }
    image.save(cache_file_path(url));
    std::lock_guard lock(mutex_);
    if (!trim_scheduled_) {
        trim_scheduled_ = true;
        // Runs on the provider's thread.
        post_queued(this, [this] { QTimer::singleShot(settings_.trim_delay, this, [this] { trim_cache(); }); });
    }
}

qint64 CachedImageProvider::cache_size() const {
    qint64 size = 0;
    for (const QFileInfo& entry : cache_dir_.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        size += entry.size();
    }
    return size;
}

void CachedImageProvider::trim_cache() {
    const qint64 free = settings_.free_space(cache_dir_.absolutePath());
    qint64 size = cache_size();
    qint64 limit = (size + free) / 2;
    if (settings_.max_cache_size < limit) {
        limit = settings_.max_cache_size;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[ImagesCache] Size: %1%, free disk space: %2%, limit: %3%") %
                   format_size(size).toStdString() % format_size(free).toStdString() %
                   format_size(limit).toStdString());
    }
    if (size >= limit) {
        Log::debug("[ImagesCache] Trimming cache");
        const auto entries =
            cache_dir_.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
        for (const QFileInfo& entry : entries) {
            if (size <= limit / 2) break;
            QFile::remove(entry.absoluteFilePath());
            size -= entry.size();
        }
        if (Log::enabled()) {
            Log::debug(boost::format("[ImagesCache] Cache size after cleanup: %1%") % format_size(size).toStdString());
        }
    }
    std::lock_guard lock(mutex_);
    trim_scheduled_ = false;
}

CachedImageResponse::CachedImageResponse(CachedImageProvider* provider, const QString& id, const QSize& requested_size)
    : provider_(provider), requested_size_(requested_size), url_(id) {
    if (!allowed_id(id)) {
        error_ = QStringLiteral("Only https and qrc pictures are served: \"%1\"").arg(id);
    } else if (image_ = provider_->recent(id, requested_size); !image_.isNull()) {
        remembered_ = true;
    } else if (id.startsWith(QLatin1String("qrc:"))) {
        image_ = QImage(id.mid(3));
        if (image_.isNull()) {
            error_ = QStringLiteral("Loading the \"%1\" image failed").arg(id);
        }
    } else if (image_ = provider_->load_from_cache(id); image_.isNull()) {
        if (Log::enabled()) {
            Log::debug(boost::format("[ImagesCache] Download %1%") % id.toStdString());
        }
        auto* manager = new QNetworkAccessManager(this);
        reply_ = manager->get(QNetworkRequest(QUrl(id, QUrl::TolerantMode)));
        connect(reply_, &QNetworkReply::finished, this, &CachedImageResponse::onRequestFinished);
        return;
    }
    QTimer::singleShot(0, this, &CachedImageResponse::signalImage);
}

QQuickTextureFactory* CachedImageResponse::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(image_);
}

void CachedImageResponse::onRequestFinished() {
    if (reply_->error() != QNetworkReply::NoError) {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        error_ = reply_->errorString();
        if (Log::enabled()) {
            Log::warning(boost::format("[ImagesCache] Download of %1% failed[%2%]: %3% (%4%)") % url_.toStdString() %
                         int(reply_->error()) % error_.toStdString() % status);
        }
    } else {
        image_ = QImage::fromData(reply_->readAll());
        if (!image_.isNull()) {
            if (Log::enabled()) {
                Log::debug(boost::format("[ImagesCache] Success %1%") % url_.toStdString());
            }
            provider_->save_to_cache(url_, image_);
        }
    }
    reply_->deleteLater();
    signalImage();
}

void CachedImageResponse::signalImage() {
    if (!remembered_ && !image_.isNull()) {
        if (requested_size_.width() > 0 && requested_size_.height() > 0) {
            image_ = image_.scaled(requested_size_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        provider_->remember(url_, requested_size_, image_);
    }
    emit finished();
}

}  // namespace corvane
