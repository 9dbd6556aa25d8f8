#include "client/core/custom_network_access_manager_factory.h"

namespace corvane {

QNetworkReply* CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::createRequest(
    Operation op, const QNetworkRequest& request, QIODevice* outgoingData) {
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return QNetworkAccessManager::createRequest(op, copy, outgoingData);
}

QNetworkAccessManager* CustomNetworkAccessManagerFactory::create(QObject* parent) {
    return new CustomNetworkAccessManager(parent);
}

}  // namespace corvane
