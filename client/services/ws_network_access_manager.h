#pragma once
// HTTPS requests to the service's web endpoints when any of several
// equivalent endpoints may answer. A request goes to the first endpoint; a
// failed attempt moves on to the next at once, or, before the last endpoint
// of the list, after a back-off of 1, 2, 4, then 8 seconds, until an attempt
// succeeds or the request's deadline (30 s) passes; an answer over the
// reply_limit ends the request at once. `replyCreated` tells of
// every attempt, `finished` of the end of a request, exactly once.
//
// Threads: GUI thread only (the manager, its replies and timers live there).

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QHash>
#include <QSet>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

#include "client/app/app_services.h"

class QTimer;

namespace corvane {

class WsNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    // The intervals of the fail-over; tests shorten them.
    struct Timings {
        // From the request to giving it up.
        std::chrono::milliseconds deadline{30000};
        // One second of the back-off (waits are 1, 2, 4, 8 of them).
        std::chrono::milliseconds back_off_unit{1000};
        // An attempt with no bytes moving this long fails.
        std::chrono::milliseconds transfer_timeout{5000};
    };

    // A request given up while no attempt was on the wire.
    class ErrorNetworkReply : public QNetworkReply {
    public:
        ErrorNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                          QNetworkReply::NetworkError error, const QString& text, QObject* parent);
        ~ErrorNetworkReply() override;
        void abort() override {}

    protected:
        qint64 readData(char*, qint64) override { return -1; }
        qint64 writeData(const char*, qint64) override { return -1; }
    };

    // What new managers start with; tests shorten them process-wide.
    static void set_default_timings(const Timings& timings);
    static Timings default_timings();

    // `request_name` stands in every log line and must outlive the manager.
    // The endpoints are the application object's list at this moment.
    WsNetworkAccessManager(const char* request_name, QObject* parent);
    ~WsNetworkAccessManager() override;

    // Both throw std::logic_error "WS Endpoints not defined" without endpoints.
    void get(const QNetworkRequest& request, const QString& path);
    void post(const QNetworkRequest& request, const QString& path, const QByteArray& body);

    // Every reply passed on as it comes: no fail-over, no retry.
    bool no_retry = false;
    // Above zero: each attempt's body is capped so (ReplyLimit); read it
    // with read_reply_body(). An attempt over the cap ends the request.
    qint64 reply_limit = 0;
    // Base URLs ("https://host:port", no trailing slash), tried in turn.
    std::vector<QString> endpoints;
    Timings timings;

signals:
    // The reply that ends a request; the receiver deletes it (deleteLater).
    void finished(QNetworkReply* reply);
    // Every attempt's reply, before anything else happens to it.
    void replyCreated(QNetworkReply* reply);

private:
    struct PendingRequest {
        QNetworkRequest request;
        QNetworkReply* reply = nullptr;
        QString path;
        int endpoint_index = 0;
        int retry_delay = 1;
        std::unique_ptr<QByteArray> body;
        QTimer* deadline_timer = nullptr;
        QTimer* retry_timer = nullptr;
        bool expired = false;
    };

    void start(const QNetworkRequest& request, const QString& path, std::unique_ptr<QByteArray> body);
    void check_endpoints() const;
    void send(PendingRequest* record);
    void on_finished(QNetworkReply* reply);
    void on_deadline(PendingRequest* record);
    void release_request(PendingRequest* record);

    const char* request_name_;
    QSet<PendingRequest*> pending_;
    QHash<QNetworkReply*, PendingRequest*> in_flight_;
};

// The manager behind the application object's WebServiceGetter seam.
class WsWebServiceGetter : public WebServiceGetter {
    Q_OBJECT
public:
    WsWebServiceGetter(const QString& name, QObject* parent);
    ~WsWebServiceGetter() override;

    // A request that cannot start (no endpoints) ends at once, on a later
    // turn of the event loop, with a failed reply.
    void get(const QNetworkRequest& request, const QString& path) override;
    WsNetworkAccessManager* manager() const { return manager_; }

private:
    const QByteArray name_;  // the manager keeps a pointer into it
    WsNetworkAccessManager* manager_;
};

}  // namespace corvane
