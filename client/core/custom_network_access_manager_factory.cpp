#include "client/app/custom_network_access_manager_factory.h"

QNetworkReply* CustomNetworkAccessManagerFactory::CustomNetworkAccessManager::createRequest(
    Operation op, const QNetworkRequest& request, QIODevice* outgoingData) {
    QNetworkRequest copy(request);
    copy.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return QNetworkAccessManager::createRequest(op, copy, outgoingData);
}

QNetworkAccessManager* CustomNetworkAccessManagerFactory::create(QObject* parent) {
    return new CustomNetworkAccessManager(parent);
}
