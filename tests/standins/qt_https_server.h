#pragma once
// A loopback HTTPS server on Qt's event loop, for the stand-ins the QML and
// Qt tests talk to through the program's own network stack. It listens on
// 127.0.0.1 at a free port with a certificate from a test CA the caller
// trusts, runs the TLS handshake for each connection and hands every chunk
// of decrypted bytes to the subclass. Lives on the thread that created it.

#include <QByteArray>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

class QSslSocket;

namespace corvane::standins {

class QtHttpsServer : public QTcpServer {
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl CONSTANT)

public:
    // The private key may be RSA or EC.
    QtHttpsServer(const QByteArray& certificatePem, const QByteArray& privateKeyPem, QObject* parent = nullptr);

    // "https://localhost:<port>" once listening.
    QString baseUrl() const;

protected:
    // More bytes of a request arrived on `socket`; the socket's "buffer"
    // property is free for the subclass to keep a partial request in.
    virtual void onReadable(QSslSocket* socket) = 0;

private:
    void incomingConnection(qintptr descriptor) override;

    QSslCertificate certificate_;
    QSslKey key_;
};

}  // namespace corvane::standins
