#pragma once
// The QML engine's network access managers: every request the engine makes
// (images, XMLHttpRequest) goes out with HTTP/2 not allowed. Stateless, so
// the engine may call it from any of its threads.

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

namespace corvane {

class CustomNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    class CustomNetworkAccessManager : public QNetworkAccessManager {
    public:
        using QNetworkAccessManager::QNetworkAccessManager;

    protected:
        QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
    };

    QNetworkAccessManager* create(QObject* parent) override;
};

}  // namespace corvane
