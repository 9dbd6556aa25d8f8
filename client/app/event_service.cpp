#include "client/app/event_service.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <boost/format.hpp>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/core/build_literals.h"
#include "client/core/command_line_interface.h"
#include "client/log/log.h"

namespace corvane {

EventService::EventService(const Account* account, const QString& sessionId, QObject* parent)
    : QObject(parent), host_(build_literals::event_service_host()) {
    if (auto* app = CorvaneApp::instance(); app != nullptr && !app->cli().eventservice.empty()) {
        host_ = QString::fromStdString(app->cli().eventservice);
        Log::debug(boost::format("[EventService] Use address from CLI: %1%") % app->cli().eventservice);
    }
    if (account != nullptr) {
        session_.insert(QStringLiteral("user_id"), service_user_id(*account));
        session_.insert(QStringLiteral("authentication_token"), account->authentication_token);
        session_.insert(QStringLiteral("authentication_session_id"), sessionId);
    } else {
        Log::error("[EventService] Account is not defined");
    }
}

void EventService::post(const QString& path, const QByteArray& body) {
    QNetworkRequest request(QUrl(QStringLiteral("https://%1%2").arg(host_, path)));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    // A silent peer must not keep a request (and its manager) forever.
    request.setTransferTimeout(static_cast<int>(transferTimeout_.count()));

    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, [manager](QNetworkReply* reply) {
        manager->deleteLater();
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            Log::error("[EventService] Cannot send request: " + reply->errorString().toStdString());
            // The start of the body only: a peer decides how long it is.
            const qint64 size = reply->bytesAvailable();
            std::string content = QString::fromUtf8(reply->read(64)).toStdString();
            if (size > 64) {
                content += "... (" + std::to_string(size) + " bytes)";
            }
            Log::debug("[EventService] HTTP content: " + content);
            return;
        }
        if (Log::enabled()) {
            Log::debug(boost::format("[EventService] Received HTTP %1%: Content-Type=%2%, Content-Length=%3%") %
                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() %
                       reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString() %
                       reply->header(QNetworkRequest::ContentLengthHeader).toULongLong());
        }
    });
    manager->post(request, body);
}

void EventService::postJson(const QString& path, const QJsonObject& object) {
    post(path, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void EventService::sendError(const QString& message) {
    if (Log::enabled()) {
        Log::debug("[EventService] Send error...");
    }
    postJson(QStringLiteral("/event.v1.EventService/Error"),
             QJsonObject{{QStringLiteral("message"), message}, {QStringLiteral("session"), session_}});
}

}  // namespace corvane
