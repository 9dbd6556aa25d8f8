// Fuzz target of the cap on a reply's body, the one reader in front of the
// update check, the remote configuration, the messages, the statistics and
// the analytics: a reply stand-in hands over the input's chunks (with or
// without a Content-Length, true or not) under a cap from the input. The
// cap holds whatever comes: a body over it is refused and never kept, one
// within it is kept whole, and no more than the cap and one chunk is taken.
//
// Input: two bytes of cap, one of flags (bit 0: a Content-Length is sent,
// bit 1: it tells the truth, else it says the cap plus one), then chunks,
// each a length byte and that many bytes.

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "client/core/reply_limit.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Serves what it is fed, as the network would.
class FedReply : public QNetworkReply {
public:
    FedReply() {
        open(QIODevice::ReadOnly);
        setFinished(false);
    }
    void announce(qint64 length) {
        setHeader(QNetworkRequest::ContentLengthHeader, length);
        emit metaDataChanged();
    }
    void feed(const QByteArray& chunk) {
        if (aborted) {
            return;
        }
        fed += chunk.size();
        pending.append(chunk);
        emit readyRead();
    }
    void end() {
        if (aborted) {
            return;
        }
        setFinished(true);
        emit finished();
    }
    void abort() override {
        aborted = true;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        emit finished();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return pending.size() + QIODevice::bytesAvailable(); }

    bool aborted = false;
    qint64 fed = 0;
    QByteArray pending;

protected:
    qint64 readData(char* data, qint64 max) override {
        const qint64 n = std::min<qint64>(max, pending.size());
        std::memcpy(data, pending.constData(), static_cast<std::size_t>(n));
        pending.remove(0, n);
        return n;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const qint64 cap = data[0] | (data[1] << 8);
    const std::uint8_t flags = data[2];
    std::size_t at = 3;
    QByteArray sent;
    std::vector<QByteArray> chunks;
    while (at < size) {
        const std::size_t n = std::min<std::size_t>(data[at], size - at - 1);
        chunks.emplace_back(reinterpret_cast<const char*>(data + at + 1), static_cast<qsizetype>(n));
        sent += chunks.back();
        at += n + 1;
    }

    auto* reply = new FedReply;
    corvane::ReplyLimit* limit = corvane::ReplyLimit::attach(reply, cap);
    require(corvane::ReplyLimit::of(reply) == limit);
    require(corvane::ReplyLimit::attach(reply, cap + 1) == limit);
    const bool announced = (flags & 1) != 0;
    if (announced) {
        reply->announce((flags & 2) != 0 ? sent.size() : cap + 1);
    }
    for (const QByteArray& chunk : chunks) {
        reply->feed(chunk);
    }
    reply->end();

    const corvane::ReplyBody body = corvane::read_reply_body(reply, cap);
    const bool over = sent.size() > cap || (announced && (flags & 2) == 0);
    require(body.too_large == over);
    require(limit->exceeded() == over);
    require(limit->bytes_read() <= cap + corvane::ReplyLimit::kChunk);
    if (over) {
        require(reply->aborted);
        require(body.body.isEmpty());
        require(body.error == corvane::ReplyLimit::too_large_text(cap));
    } else {
        require(body.ok());
        require(body.body == sent);
    }
    delete reply;
    return 0;
}
