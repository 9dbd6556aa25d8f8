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
    // The body, when the request announces one: wait for all of it.
    const qsizetype length = headers.value(QStringLiteral("content-length")).toString().toLongLong();
    if (length < 0 || length > (1 << 20)) {
        socket->disconnectFromHost();
        return;
    }
    if (buffer.size() - (end + 4) < length) {
        socket->setProperty("buffer", buffer);
        return;
    }
    const QByteArray body = buffer.mid(end + 4, length);
    socket->setProperty("buffer", QByteArray());
    const QString method = QString::fromLatin1(requestLine.value(0));
    const QString path = QString::fromLatin1(requestLine.value(1));
    requests_.append(QVariantMap{{QStringLiteral("method"), method},
                                 {QStringLiteral("path"), path},
                                 {QStringLiteral("headers"), headers},
                                 {QStringLiteral("body"), QString::fromUtf8(body)}});
    emit requestReceived();
    if (method == QLatin1String("POST") && path.endsWith(QLatin1String("/auth/change-password"))) {
        answerPasswordChange(socket, headers, body);
        return;
    }
    answer(socket);
}

void PortalStandin::answerPasswordChange(QSslSocket* socket, const QVariantMap& headers, const QByteArray& body) {
    if (mode_ == QLatin1String("silent")) {
        silent_.append(socket);
        return;
    }
    QByteArray status;
    if (mode_ == QLatin1String("ok200")) {
        status = "200 OK";
    } else if (mode_ == QLatin1String("error")) {
        status = "500 Internal Server Error";
    } else {
        const QJsonObject request = QJsonDocument::fromJson(body).object();
        const bool authorized = !accountToken_.isEmpty() &&
                                headers.value(QStringLiteral("authorization")).toString() ==
                                    QStringLiteral("Bearer ") + accountToken_;
        const QJsonValue old_password = request.value(QStringLiteral("oldPassword"));
        const QJsonValue new_password = request.value(QStringLiteral("newPassword"));
        if (authorized && old_password.isString() && old_password.toString() == accountPassword_ &&
            new_password.isString() && !new_password.toString().isEmpty()) {
            accountPassword_ = new_password.toString();
            status = "201 Created";
        } else {
            status = "400 Bad Request";
        }
    }
    const QByteArray reply = status.startsWith("2") ? "{}" : R"({"message":"refused"})";
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                  QByteArray::number(reply.size()) + "\r\nConnection: close\r\n\r\n" + reply);
    socket->disconnectFromHost();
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
