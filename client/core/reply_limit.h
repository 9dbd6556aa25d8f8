#pragma once
// Bounds what one reply's body may take in memory. Once attached, the body
// is taken from the reply as it arrives (the reply's own buffer is held to
// one chunk), and the reply is aborted as soon as more than the limit came,
// or its Content-Length says more will come. Readers then take the body and
// the outcome from read_reply_body(), not from the reply.
//
// Threads: the reply's thread (the GUI thread for every fetch of ours).

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkReply;

namespace corvane {

class ReplyLimit : public QObject {
    Q_OBJECT
public:
    // What the reply may buffer between two reads.
    static constexpr qint64 kChunk = 64 * 1024;

    // Attach right after the reply is made, before the event loop runs.
    // The limit is a child of the reply and goes with it.
    static ReplyLimit* attach(QNetworkReply* reply, qint64 limit);
    // The limit attached to `reply`, or null.
    static ReplyLimit* of(const QNetworkReply* reply);

    qint64 limit() const { return limit_; }
    bool exceeded() const { return exceeded_; }
    // Bytes taken from the reply: at most the limit and one chunk.
    qint64 bytes_read() const { return bytes_read_; }
    // The body so far (empty once the limit was exceeded).
    const QByteArray& body() const { return body_; }
    // Takes what the reply still holds (finished replies included).
    void drain();

    // "The reply is larger than <limit> bytes".
    static QString too_large_text(qint64 limit);

private:
    ReplyLimit(QNetworkReply* reply, qint64 limit);
    void refuse();

    QNetworkReply* reply_;
    qint64 limit_;
    qint64 bytes_read_ = 0;
    bool exceeded_ = false;
    QByteArray body_;
};

// A finished reply's body (what came, also of a failed reply) and the
// error (empty on success).
struct ReplyBody {
    QByteArray body;
    QString error;
    bool too_large = false;
    bool ok() const { return error.isEmpty(); }
};

// The body of a finished reply, at most `limit` bytes: through the limit
// attached to it, else read here (then the reply held the whole body). A
// reply over the limit gives ReplyLimit::too_large_text(), whatever else
// happened; a failed one its error string.
ReplyBody read_reply_body(QNetworkReply* reply, qint64 limit);

// Cancels a reply that is still under way. A reply whose connection already
// failed has its error and its finished() on the way and is left to them:
// Qt takes one error per reply and warns of a second one, which abort()
// would be. finished() may be emitted before this returns, or after.
void abort_running(QNetworkReply* reply);

}  // namespace corvane
