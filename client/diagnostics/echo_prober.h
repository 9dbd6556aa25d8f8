#pragma once
// What the route test sends its probes through: ICMP echo requests with a
// chosen time-to-live, each completing once with its reply buffer (see
// parse_icmp_reply), valid only during echoSendCompleted. IcmpEchoProber
// is the network's ICMP pinger; tests script their own.
//
// Threads: GUI thread.

#include <QHostAddress>
#include <QObject>

#include <chrono>
#include <cstdint>

namespace corvane {

class IcmpPinger;

class EchoProber : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The time-to-live (hop limit) of the next request.
    virtual void setTtl(std::uint8_t ttl) = 0;
    virtual void ping(const QHostAddress& address, std::chrono::milliseconds timeout) = 0;

signals:
    void echoSendCompleted(std::uint8_t req_ttl, void* data, uint size);
};

class IcmpEchoProber final : public EchoProber {
    Q_OBJECT
public:
    explicit IcmpEchoProber(QObject* parent = nullptr);

    void setTtl(std::uint8_t ttl) override;
    void ping(const QHostAddress& address, std::chrono::milliseconds timeout) override;

private:
    IcmpPinger* pinger_;
};

}  // namespace corvane
