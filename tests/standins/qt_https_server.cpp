#include "tests/standins/qt_https_server.h"

#include <QHostAddress>
#include <QSslSocket>

namespace corvane::standins {

QtHttpsServer::QtHttpsServer(const QByteArray& certificatePem, const QByteArray& privateKeyPem, QObject* parent)
    : QTcpServer(parent), certificate_(certificatePem, QSsl::Pem), key_(privateKeyPem, QSsl::Rsa, QSsl::Pem) {
    if (key_.isNull()) {
        key_ = QSslKey(privateKeyPem, QSsl::Ec, QSsl::Pem);
    }
    listen(QHostAddress::LocalHost, 0);
}

QString QtHttpsServer::baseUrl() const {
    return QStringLiteral("https://localhost:%1").arg(serverPort());
}

void QtHttpsServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(certificate_);
    socket->setPrivateKey(key_);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);  // clients present no certificate
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

}  // namespace corvane::standins
