#pragma once
// What the ping-rule monitor needs of its neighbours: the machine's network
// state, and a POST to the service's web endpoints with fail-over. Tests and
// machines without a network-information backend put in their own.
//
// Threads: GUI thread.

#include <QByteArray>
#include <QNetworkInformation>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkReply;

namespace corvane {

// A POST of a web-service path with endpoint fail-over; `finished` comes
// once per request, and its receiver owns the reply.
class WebServicePoster : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void post(const QNetworkRequest& request, const QString& path, const QByteArray& body) = 0;

signals:
    void finished(QNetworkReply* reply);
};

// Reachability and metering of the machine's network.
class NetworkStateSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isMetered() const = 0;

signals:
    void reachabilityChanged(QNetworkInformation::Reachability reachability);
};

// Over the application object's network information; made only when it has
// one.
class NetworkInformationSource final : public NetworkStateSource {
    Q_OBJECT
public:
    NetworkInformationSource(QNetworkInformation* information, QObject* parent);
    bool isMetered() const override;

private:
    QPointer<QNetworkInformation> information_;
};

}  // namespace corvane
