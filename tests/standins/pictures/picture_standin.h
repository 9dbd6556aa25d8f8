#pragma once
// The host of the service messages' pictures on loopback HTTPS. GET
// "/landscape.png" answers a 1600 x 900 PNG, "/portrait.png" 600 x 900 and
// "/square.png" 500 x 500; "/stall.png" is read and never answered; every
// other path is 404. It counts the requests per path. Its certificate comes
// from a test CA the caller trusts. Lives on the thread that created it (the
// tests' GUI thread).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "tests/standins/qt_https_server.h"

class QSslSocket;

namespace corvane::standins {

class PictureStandin : public QtHttpsServer {
    Q_OBJECT
    Q_PROPERTY(QStringList requests READ requests NOTIFY requestReceived)

public:
    PictureStandin(const QByteArray& certificatePem, const QByteArray& privateKeyPem, QObject* parent = nullptr);

    // The paths asked for, oldest first.
    QStringList requests() const { return requests_; }
    Q_INVOKABLE void clearRequests() { requests_.clear(); }

signals:
    void requestReceived();

private:
    void onReadable(QSslSocket* socket) override;
    void answer(QSslSocket* socket, const QString& path);

    QStringList requests_;
    QList<QPointer<QSslSocket>> stalled_;
};

}  // namespace corvane::standins
