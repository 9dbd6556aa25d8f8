#pragma once
// Asks the service, over TLS, which public address and provider a
// connection from a given local address has. One object serves one lookup:
// `connected` when the TCP connection is up (the address reaches the
// Internet), `finished(success)` when the answer is in or the lookup ended
// without one. The request is written by hand; the response (Content-Length
// or chunked, at most 64 KiB) is read by hand. GUI thread only.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <optional>

class QSslSocket;

namespace corvane {

class IpInfo : public QObject {
    Q_OBJECT
public:
    struct Server {
        QString host;
        int port = 443;
    };

    // The largest response (header and body) read.
    static constexpr qsizetype kMaxResponse = 64 * 1024;

    // Binds to `local` when given and starts; null (and the object deleted
    // later) when the bind fails. The server is the web service's host.
    static IpInfo* create(QObject* parent, std::optional<QHostAddress> local = std::nullopt);
    static IpInfo* create(QObject* parent, std::optional<QHostAddress> local, const Server& server);

    // The host and port of the client's web-service base URL.
    static Server webServiceServer();

    bool ipv6 = false;
    QString ip;
    QString region;
    QString countryCode;
    QString country;
    QString city;
    QString asn;
    QString isp;

signals:
    void finished(bool success);
    void connected();

private:
    IpInfo(QObject* parent, const Server& server);

    void start();
    void onConnected();
    void sendRequest();
    void onReadyRead();
    void parseResponse(const QByteArray& body);
    void finish();
    void onSocketError();
    void stop(const char* reason);

    QSslSocket* socket_;
    Server server_;
    QByteArray tag_ = "*";
    int protocol_;
    QByteArray received_;
    QByteArray body_;
    qint64 content_length_ = 0;
    bool chunked_ = false;
    qsizetype total_ = 0;
    bool done_ = false;
};

}  // namespace corvane
