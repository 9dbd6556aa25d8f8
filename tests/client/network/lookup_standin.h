#pragma once
// The public-address lookup's far end in the namespace harness: answers
// every lookup over TLS on port 443 with the address it sees and an ISP per
// uplink subnet ("ISP One" for 10.71.1.0/24 and fd71:1::/64, else "ISP Two").
// Its certificate names the far host (10.71.3.2, fd71:3::2).

#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <memory>

#include "tests/standins/test_ca.h"

namespace corvane_test {

// Answers every lookup with the address it sees and the ISP of its subnet.
class LookupStandin : public QTcpServer {
public:
    explicit LookupStandin(const corvane::standins::TestCa& ca) {
        const auto issued = ca.issue({}, {"10.71.3.2", "fd71:3::2"});
        certificate_ = QSslCertificate(QByteArray::fromStdString(issued.certificate_pem));
        key_ = QSslKey(QByteArray::fromStdString(issued.private_key_pem), QSsl::Rsa);
        if (key_.isNull()) {
            key_ = QSslKey(QByteArray::fromStdString(issued.private_key_pem), QSsl::Ec);
        }
        listen(QHostAddress::Any, 443);
    }

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate_);
        socket->setPrivateKey(key_);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [socket, request] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n")) {
                return;
            }
            QHostAddress peer = socket->peerAddress();
            bool mapped = false;
            const QHostAddress v4(peer.toIPv4Address(&mapped));
            if (mapped) {
                peer = v4;
            }
            const QString text = peer.toString();
            const QString isp = text.startsWith("10.71.1.") || text.startsWith("fd71:1:") ? "ISP One" : "ISP Two";
            const QByteArray body = QStringLiteral(R"({"ip":"%1","isp":"%2"})").arg(text, isp).toUtf8();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }

private:
    QSslCertificate certificate_;
    QSslKey key_;
};

}  // namespace corvane_test
