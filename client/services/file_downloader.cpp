#include "client/services/file_downloader.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "client/app/corvane_app.h"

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
    file_ = new QFile(file_path, this);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit completed(QStringLiteral("File \"%1\" is not writable").arg(file_path));
        return;
    }
    QNetworkAccessManager* manager = manager_;
    if (manager == nullptr && CorvaneApp::instance() != nullptr) {
        manager = CorvaneApp::instance()->networkAccessManager();
    }
    if (manager == nullptr) {
        file_->close();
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
            reply_->abort();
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
    if (!write_failed_ && !file_->flush()) {
        write_failed_ = true;
    }
    file_->close();
    if (write_failed_) {
        emit completed(QStringLiteral("File \"%1\" is not writable").arg(file_path_));
        return;
    }
    if (redirect_refused_) {
        emit completed(tr("Network error %1: %2")
                           .arg(int(QNetworkReply::InsecureRedirectError))
                           .arg(QStringLiteral("Redirect refused")));
        return;
    }
    if (deadline_passed_) {
        emit completed(tr("Network error %1: %2")
                           .arg(int(QNetworkReply::TimeoutError))
                           .arg(QStringLiteral("Download not finished within %1 ms").arg(deadline_.count())));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit completed(tr("Network error %1: %2").arg(int(reply->error())).arg(reply->errorString()));
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != written_) {
        emit completed(tr("Network error %1: %2")
                           .arg(int(QNetworkReply::RemoteHostClosedError))
                           .arg(QStringLiteral("Incomplete download: %1 of %2 bytes")
                                    .arg(written_)
                                    .arg(length.toLongLong())));
        return;
    }
    emit completed();
}

}  // namespace corvane
