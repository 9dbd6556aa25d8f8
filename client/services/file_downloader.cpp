#include "client/services/file_downloader.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include "client/app/corvane_app.h"
#include "client/core/reply_limit.h"

namespace corvane {

namespace {

bool not_less_safe(const QUrl& from, const QUrl& to) {
    return !(from.scheme() == QLatin1String("https") && to.scheme() != QLatin1String("https"));
}

}  // namespace

FileDownloader::FileDownloader(QObject* parent, QNetworkAccessManager* manager)
    : QObject(parent), manager_(manager), redirect_check_(&not_less_safe) {}

void FileDownloader::download(const QString& url, const QString& file_path) {
    file_path_ = file_path;
    const QFileInfo target(file_path);
    // QSaveFile would put a regular file in the place of a device or fail
    // only at the end on a folder.
    if (target.exists() && !target.isFile()) {
        emit completed(QStringLiteral("File \"%1\" is not writable").arg(file_path));
        return;
    }
    file_ = new QSaveFile(file_path, this);
    if (!file_->open(QIODevice::WriteOnly)) {
        delete file_;
        file_ = nullptr;
        emit completed(QStringLiteral("File \"%1\" is not writable").arg(file_path));
        return;
    }
    QNetworkAccessManager* manager = manager_;
    if (manager == nullptr && CorvaneApp::instance() != nullptr) {
        manager = CorvaneApp::instance()->networkAccessManager();
    }
    if (manager == nullptr) {
        delete file_;
        file_ = nullptr;
        emit completed(tr("Network error %1: %2").arg(int(QNetworkReply::UnknownNetworkError)).arg("No network"));
        return;
    }
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // Without it a peer that goes quiet holds the download, and whoever
    // waits for its report, for ever.
    request.setTransferTimeout(static_cast<int>(stall_timeout_.count()));
    reply_ = manager->get(request);
    reply_->setParent(this);
    if (deadline_.count() > 0) {
        deadline_timer_ = new QTimer(this);
        deadline_timer_->setSingleShot(true);
        connect(deadline_timer_, &QTimer::timeout, this, [this] {
            deadline_passed_ = true;
            abort_running(reply_);
        });
        deadline_timer_->start(deadline_);
    }
    connect(reply_, &QNetworkReply::redirected, this, [this](const QUrl& to) {
        if (redirect_check_(reply_->url(), to)) {
            emit reply_->redirectAllowed();
        } else {
            redirect_refused_ = true;
            reply_->abort();
        }
    });
    connect(reply_, &QNetworkReply::downloadProgress, this, &FileDownloader::progress_changed);
    connect(reply_, &QNetworkReply::readyRead, file_, [this] { on_ready_read(); });
    connect(reply_, &QNetworkReply::finished, this, &FileDownloader::on_finished);
}

void FileDownloader::on_ready_read() {
    const QByteArray chunk = reply_->readAll();
    if (write_failed_) {
        return;
    }
    if (file_->write(chunk) != chunk.size()) {
        // A full disk must not pass as a complete download.
        write_failed_ = true;
        reply_->abort();
        return;
    }
    written_ += chunk.size();
}

void FileDownloader::on_finished() {
    QNetworkReply* reply = reply_;
    reply->deleteLater();
    if (deadline_timer_ != nullptr) {
        deadline_timer_->stop();
    }
    if (!write_failed_ && reply->bytesAvailable() > 0) {
        on_ready_read();
    }
    QString error = failure(reply);
    if (error.isEmpty() && !file_->commit()) {
        // A full disk can show only when the last bytes are written out.
        error = QStringLiteral("File \"%1\" is not writable").arg(file_path_);
    }
    // Uncommitted, the temporary file goes with it and the target stays.
    delete file_;
    file_ = nullptr;
    emit completed(error);
}

QString FileDownloader::failure(QNetworkReply* reply) const {
    if (write_failed_) {
        return QStringLiteral("File \"%1\" is not writable").arg(file_path_);
    }
    if (redirect_refused_) {
        return tr("Network error %1: %2")
            .arg(int(QNetworkReply::InsecureRedirectError))
            .arg(QStringLiteral("Redirect refused"));
    }
    if (deadline_passed_) {
        return tr("Network error %1: %2")
            .arg(int(QNetworkReply::TimeoutError))
            .arg(QStringLiteral("Download not finished within %1 ms").arg(deadline_.count()));
    }
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Every abort of ours is told above: this is the transfer time-out,
        // for which Qt has only "Operation canceled".
        return tr("Network error %1: %2")
            .arg(int(QNetworkReply::TimeoutError))
            .arg(QStringLiteral("Download stalled: no progress for %1 ms").arg(stall_timeout_.count()));
    }
    if (reply->error() != QNetworkReply::NoError) {
        return tr("Network error %1: %2").arg(int(reply->error())).arg(reply->errorString());
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != written_) {
        return tr("Network error %1: %2")
            .arg(int(QNetworkReply::RemoteHostClosedError))
            .arg(QStringLiteral("Incomplete download: %1 of %2 bytes").arg(written_).arg(length.toLongLong()));
    }
    return {};
}

}  // namespace corvane
