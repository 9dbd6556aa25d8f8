#include "client/network/ip_info.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QUrl>

#include "client/app/corvane_app.h"
#include "client/core/build_literals.h"
#include "client/log/log.h"
#include "client/network/network_literals.h"

namespace corvane {
namespace {

QString text_of(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

}  // namespace

IpInfo::Server IpInfo::webServiceServer() {
    Server server;
    if (auto* app = CorvaneApp::instance()) {
        app->webServiceHostPort(server.host, server.port);
        return server;
    }
    const QUrl url(build_literals::default_webservice_url());
    server.host = url.host(QUrl::FullyDecoded);
    server.port = url.port(443);
    return server;
}

IpInfo::IpInfo(QObject* parent, const Server& server)
    : QObject(parent), socket_(new QSslSocket(this)), server_(server), protocol_(QAbstractSocket::AnyIPProtocol) {}

IpInfo* IpInfo::create(QObject* parent, std::optional<QHostAddress> local) {
    return create(parent, std::move(local), webServiceServer());
}

IpInfo* IpInfo::create(QObject* parent, std::optional<QHostAddress> local, const Server& server) {
    auto* info = new IpInfo(parent, server);
    if (local) {
        if (!info->socket_->bind(*local, 0)) {
            if (Log::enabled()) {
                Log::error(boost::format("[IpInfo] Socket bind to %1% failed") % local->toString().toStdString());
            }
            info->deleteLater();
            return nullptr;
        }
        info->protocol_ = local->protocol();
        info->tag_ = local->toString().toUtf8();
    }
    info->start();
    return info;
}

void IpInfo::start() {
    connect(socket_, &QSslSocket::connected, this, &IpInfo::onConnected);
    connect(socket_, &QSslSocket::encrypted, this, &IpInfo::sendRequest);
    connect(socket_, &QSslSocket::readyRead, this, &IpInfo::onReadyRead);
    connect(socket_, &QSslSocket::errorOccurred, this, &IpInfo::onSocketError);
    if (Log::enabled()) {
        Log::debug(boost::format("[IpInfo][%1%] Connecting...") % tag_.toStdString());
    }
    socket_->connectToHostEncrypted(server_.host, static_cast<quint16>(server_.port), QIODevice::ReadWrite,
                                    static_cast<QAbstractSocket::NetworkLayerProtocol>(protocol_));
}

void IpInfo::onConnected() {
    if (Log::enabled()) {
        Log::debug(boost::format("[IpInfo][%1%] Connected") % tag_.toStdString());
    }
    ipv6 = socket_->localAddress().protocol() == QAbstractSocket::IPv6Protocol;
    emit connected();
}

void IpInfo::sendRequest() {
    QByteArray request;
    request += masked::ip_info_request_line();
    request += "Host: " + server_.host.toUtf8() + "\r\n";
    request += masked::ip_info_request_header();
    request += "Accept: application/json\r\n";
    request += "Accept-Encoding: identity\r\n";
    request += "Connection: close\r\n";
    request += "\r\n";
    socket_->write(request);
}

// A response that cannot end well ends now, not when the server closes.
void IpInfo::stop(const char* reason) {
    if (Log::enabled()) {
        Log::error(boost::format("[IpInfo][%1%] %2%") % tag_.toStdString() % reason);
    }
    finish();
}

void IpInfo::onReadyRead() {
    if (done_) {
        return;
    }
    const QByteArray incoming = socket_->readAll();
    total_ += incoming.size();
    if (total_ > kMaxResponse) {
        stop("Response too large");
        return;
    }
    received_ += incoming;
    if (content_length_ == 0 && !chunked_) {
        const qsizetype end = received_.indexOf("\r\n\r\n");
        if (end <= 0) {
            return;
        }
        for (const QByteArray& raw : received_.left(end).split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.startsWith("Content-Length: ")) {
                bool ok = false;
                const qulonglong value = line.mid(16).toULongLong(&ok);
                content_length_ = ok ? static_cast<qint64>(value) : 0;
                if (Log::enabled()) {
                    Log::debug(boost::format("[IpInfo][%1%] Content length: %2%") % tag_.toStdString() %
                               content_length_);
                }
            } else if (line.compare("Transfer-Encoding: chunked", Qt::CaseInsensitive) == 0) {
                chunked_ = true;
                if (Log::enabled()) {
                    Log::debug(boost::format("[IpInfo][%1%] Chunked transfer") % tag_.toStdString());
                }
            }
        }
        if (content_length_ == 0 && !chunked_) {
            stop("Content length missing or 0");
            return;
        }
        received_.remove(0, end + 4);
    }
    if (chunked_) {
        for (;;) {
            const qsizetype line_end = received_.indexOf("\r\n");
            if (line_end < 0) {
                return;
            }
            bool ok = false;
            const qulonglong size = received_.left(line_end).toULongLong(&ok, 16);
            if (!ok) {
                stop("Invalid chunk size");
                return;
            }
            if (size > static_cast<qulonglong>(kMaxResponse)) {
                stop("Response too large");
                return;
            }
            const auto needed = line_end + static_cast<qsizetype>(size) + 4;
            if (received_.size() < needed) {
                return;
            }
            if (size == 0) {
                parseResponse(body_);
                finish();
                return;
            }
            body_ += received_.mid(line_end + 2, static_cast<qsizetype>(size));
            received_.remove(0, needed);
        }
    }
    if (received_.size() >= content_length_) {
        const QByteArray body = received_;
        received_.clear();
        parseResponse(body);
        finish();
    }
}

void IpInfo::parseResponse(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        if (Log::enabled()) {
            Log::error(boost::format("[IpInfo][%1%] Invalid response") % tag_.toStdString());
        }
        return;
    }
    const QJsonObject object = document.object();
    ip = text_of(object, "ip");
    region = text_of(object, "region");
    countryCode = text_of(object, "countryCode");
    country = text_of(object, "country");
    city = text_of(object, "city");
    asn = text_of(object, "asn");
    isp = text_of(object, "isp");
    if (Log::enabled()) {
        Log::debug(boost::format("[IpInfo][%1%] Parsed successfully") % tag_.toStdString());
    }
}

void IpInfo::finish() {
    if (done_) {
        return;
    }
    done_ = true;
    const bool success = !ip.isEmpty();
    if (Log::enabled()) {
        Log::debug(boost::format("[IpInfo][%1%] Done (success=%2%)") % tag_.toStdString() % (success ? 1 : 0));
    }
    socket_->close();
    emit finished(success);
}

void IpInfo::onSocketError() {
    if (done_) {
        return;
    }
    if (Log::enabled()) {
        Log::warning(boost::format("[IpInfo][%1%] socket error[%2%]: %3%") % tag_.toStdString() %
                     static_cast<int>(socket_->error()) % socket_->errorString().toStdString());
    }
    finish();
}

}  // namespace corvane
