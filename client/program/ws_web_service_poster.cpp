#include "client/program/ws_web_service_poster.h"

#include <QTimer>

#include <stdexcept>

#include "client/services/ws_network_access_manager.h"

namespace corvane {

WsWebServicePoster::WsWebServicePoster(const char* name, QObject* parent)
    : WebServicePoster(parent), name_(name), manager_(new WsNetworkAccessManager(name_.constData(), this)) {
    connect(manager_, &WsNetworkAccessManager::finished, this, &WebServicePoster::finished);
}

// The manager goes first: its log lines name it by name_.
WsWebServicePoster::~WsWebServicePoster() {
    delete manager_;
}

void WsWebServicePoster::post(const QNetworkRequest& request, const QString& path, const QByteArray& body) {
    try {
        manager_->post(request, path, body);
    } catch (const std::logic_error& e) {
        auto* reply = new WsNetworkAccessManager::ErrorNetworkReply(
            QNetworkAccessManager::PostOperation, request, QNetworkReply::ProtocolUnknownError,
            QString::fromUtf8(e.what()), manager_);
        QTimer::singleShot(0, this, [this, reply] { emit finished(reply); });
    }
}

}  // namespace corvane
