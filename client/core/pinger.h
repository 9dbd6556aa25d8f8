#pragma once
// The base of the client's latency probes (ICMP, TCP, UDP, bridge, DNS).
// ping() starts one measurement; exactly one of success(rtt) or failed(ec)
// follows, from the event loop or at once when the probe cannot be sent.
// No answer within the timeout is failed(SocketTimeoutError); rtt is whole
// milliseconds, truncated. A pinger lives on, and is used from, one thread.

#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>

#include <chrono>

namespace corvane {

class Pinger : public QObject {
    Q_OBJECT
public:
    explicit Pinger(QObject* parent = nullptr);

    virtual void ping(const QHostAddress& host, std::chrono::milliseconds timeout) = 0;

signals:
    void failed(QAbstractSocket::SocketError ec);
    void success(int rtt);
};

}  // namespace corvane
