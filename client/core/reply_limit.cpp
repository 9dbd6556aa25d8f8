/*
 * Collects a reply's body chunk by chunk and aborts the reply once the limit is passed. attach()
 * hangs a ReplyLimit on the reply as a named child, which of() finds again; the reply's signals
 * then drive drain() and refuse(). read_reply_body() drains the rest and turns the state into a
 * body or an error.
 */
#include "client/core/reply_limit.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace corvane {

ReplyLimit::ReplyLimit(QNetworkReply* reply, qint64 limit) : QObject(reply), reply_(reply), limit_(limit) {
    setObjectName(QStringLiteral("corvane_reply_limit"));
    // Qt stops reading the socket while its buffer is full, so the rest of
    // an oversized body waits in the kernel until the abort drops it.
    reply->setReadBufferSize(kChunk);
    // A declared length over the limit refuses the reply early; without the header only the count
    // in drain() decides.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (!exceeded_ && length.isValid() && length.toLongLong() > limit_) {
            refuse();
        }
    });
    connect(reply, &QIODevice::readyRead, this, &ReplyLimit::drain);
}

ReplyLimit* ReplyLimit::attach(QNetworkReply* reply, qint64 limit) {
    if (ReplyLimit* existing = of(reply)) {
        return existing;
    }
    return new ReplyLimit(reply, limit);
}

ReplyLimit* ReplyLimit::of(const QNetworkReply* reply) {
    if (reply == nullptr) {
        return nullptr;
    }
    return reply->findChild<ReplyLimit*>(QStringLiteral("corvane_reply_limit"), Qt::FindDirectChildrenOnly);
}

void ReplyLimit::drain() {
    while (!exceeded_ && reply_->bytesAvailable() > 0) {
        const QByteArray chunk = reply_->read(std::min<qint64>(reply_->bytesAvailable(), kChunk));
        if (chunk.isEmpty()) {
            return;
        }
        bytes_read_ += chunk.size();
        // Checked before the append, so body_ never exceeds the limit. With a limit of 100000, a
        // first chunk of 65536 is kept; a second would make 131072 and is refused.
        if (body_.size() + chunk.size() > limit_) {
            refuse();
            return;
        }
        body_.append(chunk);
    }
}

void ReplyLimit::refuse() {
    // Set before the abort, so receivers that run inside it find the reply already refused.
    exceeded_ = true;
    body_ = QByteArray();
    // abort() may finish the reply (and run its receivers) before it
    // returns; nothing of the reply is touched after it.
    abort_running(reply_);
}

QString ReplyLimit::too_large_text(qint64 limit) {
    return QStringLiteral("The reply is larger than %1 bytes").arg(limit);
}

ReplyBody read_reply_body(QNetworkReply* reply, qint64 limit) {
    ReplyBody out;
    if (ReplyLimit* attached = ReplyLimit::of(reply)) {
        attached->drain();
        out.too_large = attached->exceeded();
        limit = attached->limit();
        out.body = attached->body();
    } else if (reply->isOpen()) {
        // One byte past the limit tells too large from exact: with limit 10, an 11-byte body reads
        // as 11.
        out.body = reply->read(limit + 1);
        out.too_large = out.body.size() > limit || reply->bytesAvailable() > 0;
    }
    if (out.too_large) {
        out.body = QByteArray();
        out.error = ReplyLimit::too_large_text(limit);
    } else if (reply->error() != QNetworkReply::NoError) {
        out.error = reply->errorString();
    }
    return out;
}

void abort_running(QNetworkReply* reply) {
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError) {
        reply->abort();
    }
}

}  // namespace corvane
