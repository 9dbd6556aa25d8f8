#pragma once
// The web portal's API on loopback HTTPS, for the interface's authenticated
// links: it answers every POST in the way its `mode` says and records what
// it received. Its certificate comes from a test CA the caller trusts.
// Lives on the thread that created it (the tests' GUI thread).
//
// Modes: "url" answers 200 with {"url": <replyUrl>}; "text" answers 200
// with a body that is not JSON; "error" answers 500; "silent" reads the
// request and never answers.
//
// POST /auth/change-password (under any API prefix) answers 201 when the
// bearer token is `accountToken` and the JSON body's "oldPassword" is
// `accountPassword` (the new password then replaces it), else 400; the
// modes "ok200", "error" and "silent" answer 200, 500 or never instead.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include "tests/standins/qt_https_server.h"

class QSslSocket;

namespace corvane::standins {

class PortalStandin : public QtHttpsServer {
    Q_OBJECT
    Q_PROPERTY(QString mode MEMBER mode_)
    Q_PROPERTY(QString replyUrl MEMBER replyUrl_)
    Q_PROPERTY(QString accountToken MEMBER accountToken_)
    Q_PROPERTY(QString accountPassword MEMBER accountPassword_)
    // Each request: {method, path, headers, body}.
    Q_PROPERTY(QVariantList requests READ requests NOTIFY requestReceived)

public:
    PortalStandin(const QByteArray& certificatePem, const QByteArray& privateKeyPem, QObject* parent = nullptr);

    QVariantList requests() const { return requests_; }
    Q_INVOKABLE void clearRequests() { requests_.clear(); }

signals:
    // One per complete request: method, path, headers (lower-case names).
    void requestReceived();

private:
    void onReadable(QSslSocket* socket) override;
    void answer(QSslSocket* socket);
    void answerPasswordChange(QSslSocket* socket, const QVariantMap& headers, const QByteArray& body);

    QString mode_ = QStringLiteral("url");
    QString replyUrl_;
    QString accountToken_;
    QString accountPassword_;
    QVariantList requests_;
    QList<QPointer<QSslSocket>> silent_;
};

}  // namespace corvane::standins
