#include "picture_standin.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QSslSocket>

namespace corvane::standins {

namespace {

QByteArray png(int width, int height, const QColor& color) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

PictureStandin::PictureStandin(const QByteArray& certificatePem, const QByteArray& privateKeyPem, QObject* parent)
    : QtHttpsServer(certificatePem, privateKeyPem, parent) {}

void PictureStandin::onReadable(QSslSocket* socket) {
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    socket->setProperty("buffer", buffer.mid(end + 4));
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf('\n')).trimmed().split(' ');
    const QString path = QString::fromLatin1(requestLine.value(1));
    requests_.append(path);
    emit requestReceived();
    answer(socket, path);
}

void PictureStandin::answer(QSslSocket* socket, const QString& path) {
    if (path == QLatin1String("/stall.png")) {
        stalled_.append(socket);
        return;
    }
    QByteArray status = "200 OK";
    QByteArray type = "image/png";
    QByteArray body;
    if (path == QLatin1String("/landscape.png")) {
        body = png(1600, 900, QColor(0x40, 0x83, 0xff));
    } else if (path == QLatin1String("/portrait.png")) {
        body = png(600, 900, QColor(0x22, 0xeb, 0xa3));
    } else if (path == QLatin1String("/square.png")) {
        body = png(500, 500, QColor(0xec, 0x40, 0x46));
    } else {
        status = "404 Not Found";
        type = "text/plain";
        body = "not found";
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

}  // namespace corvane::standins
