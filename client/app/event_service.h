#pragma once
// Posts the client's events (driver errors, connection and ping reports) as
// compact JSON over HTTPS to the event service, with the signed-in session
// in every body. One per login, made by CorvaneApp::afterLogin and released
// at sign-out; requests still in flight are abandoned with it.
//
// Threads: GUI thread.

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <chrono>

namespace corvane {

struct Account;

class EventService : public QObject {
    Q_OBJECT
public:
    // Without an account the session object stays empty (logged).
    EventService(const Account* account, const QString& sessionId, QObject* parent);

    // POST of `body` to https://<host><path>; the outcome is only logged.
    void post(const QString& path, const QByteArray& body);
    void postJson(const QString& path, const QJsonObject& object);
    void sendError(const QString& message);

    QJsonObject session() const { return session_; }
    QString host() const { return host_; }

    // A request that has not finished after this long is aborted.
    void setTransferTimeout(std::chrono::milliseconds timeout) { transferTimeout_ = timeout; }

private:
    QJsonObject session_;
    QString host_;
    std::chrono::milliseconds transferTimeout_{30000};
};

}  // namespace corvane
