#include "portal_standin.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QVariantMap>

namespace corvane::standins {

PortalStandin::PortalStandin(const QByteArray& certificatePem, const QByteArray& privateKeyPem, QObject* parent)
    : QtHttpsServer(certificatePem, privateKeyPem, parent) {}

void PortalStandin::onReadable(QSslSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    QVariantMap headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            headers.insert(QString::fromLatin1(lines[i].left(colon).trimmed().toLower()),
                           QString::fromLatin1(lines[i].mid(colon + 1).trimmed()));
        }
    }
    socket->setProperty("buffer", QByteArray());
    requests_.append(QVariantMap{{QStringLiteral("method"), QString::fromLatin1(requestLine.value(0))},
                                 {QStringLiteral("path"), QString::fromLatin1(requestLine.value(1))},
                                 {QStringLiteral("headers"), headers}});
    emit requestReceived();
    answer(socket);
}

void PortalStandin::answer(QSslSocket* socket) {
    QByteArray status = "200 OK";
    QByteArray type = "application/json";
    QByteArray body;
    if (mode_ == QLatin1String("silent")) {
        silent_.append(socket);
        return;
    }
    if (mode_ == QLatin1String("url")) {
        body = QJsonDocument(QJsonObject{{QStringLiteral("url"), replyUrl_}}).toJson(QJsonDocument::Compact);
    } else if (mode_ == QLatin1String("text")) {
        type = "text/html";
        body = "<html>sign in again</html>";
    } else {
        status = "500 Internal Server Error";
        body = "{}";
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

}  // namespace corvane::standins
