#pragma once
// The event service for the QML tests: the HTTPS stand-in with a
// certificate of the harness's test CA, its answer and stalls set by the
// test, what it received, and an address where nothing listens.
//
// Threads: GUI thread (the stand-in runs its own).

#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>

namespace corvane::standins {
class EventServiceStandin;
}

namespace corvane::harness {

class EventServiceRig : public QObject {
    Q_OBJECT
    // "127.0.0.1:<port>", the host part of the service's address.
    Q_PROPERTY(QString address READ address CONSTANT)

public:
    explicit EventServiceRig(QObject* parent = nullptr);
    ~EventServiceRig() override;

    QString address() const;

    // Later requests get this status (with "{}") and are answered at once.
    Q_INVOKABLE void reply(int status);
    // Later requests get this status after `milliseconds`.
    Q_INVOKABLE void replyAfter(int status, int milliseconds);
    // Requests are read but never answered.
    Q_INVOKABLE void stall();
    // {method, target, contentType, body} of each request, oldest first.
    Q_INVOKABLE QVariantList requests() const;
    // An address on loopback that refuses connections.
    Q_INVOKABLE QString refusingAddress() const;

private:
    std::unique_ptr<standins::EventServiceStandin> standin_;
};

}  // namespace corvane::harness
