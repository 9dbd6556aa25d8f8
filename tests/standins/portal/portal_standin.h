#pragma once
// The web portal's API on loopback HTTPS, for the interface's authenticated
// links: it answers every POST in the way its `mode` says and records what
// it received. Its certificate comes from a test CA the caller trusts.
// Lives on the thread that created it (the tests' GUI thread).
//
// Modes: "url" answers 200 with {"url": <replyUrl>}; "text" answers 200
// with a body that is not JSON; "error" answers 500; "silent" reads the
// request and never answers.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QVariantList>

class QSslSocket;

namespace corvane::standins {

class PortalStandin : public QTcpServer {
    Q_OBJECT
    Q_PROPERTY(QString mode MEMBER mode_)
    Q_PROPERTY(QString replyUrl MEMBER replyUrl_)
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)
    Q_PROPERTY(QVariantList requests READ requests NOTIFY requestReceived)

public:
    PortalStandin(const QByteArray& certificatePem, const QByteArray& privateKeyPem, QObject* parent = nullptr);

    // "https://localhost:<port>" once listening.
    QString baseUrl() const;
    QVariantList requests() const { return requests_; }
    Q_INVOKABLE void clearRequests() { requests_.clear(); }

signals:
    // One per complete request: method, path, headers (lower-case names).
    void requestReceived();

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void onReadable(QSslSocket* socket);
    void answer(QSslSocket* socket);

    QSslCertificate certificate_;
    QSslKey key_;
    QString mode_ = QStringLiteral("url");
    QString replyUrl_;
    QVariantList requests_;
    QList<QPointer<QSslSocket>> silent_;
};

}  // namespace corvane::standins
