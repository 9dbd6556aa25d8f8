#pragma once
// The scanner's latency test: for the length of the test, one ICMP echo, one
// TCP connect to port 443 and one DNS query to port 53 of one host every
// 100 ms, each given 1000 ms; probing stops 1000 ms before the time limit
// so the last probes can still be answered. The result holds, per kind,
// the probes sent and answered, their round-trip times in arrival order
// (-1 for a lost probe), average, jitter and loss.
//
// Threads: GUI thread.

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "client/diagnostics/diagnostic_test.h"

namespace corvane {

class Pinger;

class PingTest : public DiagnosticTest {
    Q_OBJECT
public:
    struct ProtocolStats {
        std::uint32_t sent = 0;
        std::uint32_t received = 0;
        QList<std::int32_t> samples;
        std::uint32_t rttSum = 0;
        std::uint32_t jitterSum = 0;

        // Records an answer's RTT (received is counted by the caller).
        void addSample(int rtt);
        std::uint32_t averageRtt() const;
        float jitter() const;
        std::uint32_t packetLossPerc() const;
        QJsonObject toJson() const;

    private:
        std::int32_t lastAnswer = -1;
    };

    struct Result final : DiagnosticTest::Result {
        ProtocolStats icmp;
        ProtocolStats tcp;
        ProtocolStats udp;
        QJsonObject toJson() const override;
    };

    // The three probers, children of the test.
    struct Probers {
        Pinger* icmp = nullptr;
        Pinger* tcp = nullptr;
        Pinger* dns = nullptr;
    };
    using ProberFactory = std::function<Probers(QObject* parent)>;

    // `probers` is for tests; by default the network's ICMP, TCP (port 443)
    // and DNS probers.
    PingTest(const QString& host, int durationMs, QObject* parent = nullptr, const ProberFactory& probers = {});
    ~PingTest() override;

    DiagnosticTest::Result* result() override;

protected:
    void onStart() override;

private:
    void onHostResolved(const QHostAddress& address);
    void sendPings();
    void onPingSuccess(ProtocolStats Result::*stats, int rtt);
    void onPingFailed(ProtocolStats Result::*stats);

    Pinger* icmpPinger = nullptr;
    Pinger* tcpPinger = nullptr;
    Pinger* dnsPinger = nullptr;
    QString host;
    std::unique_ptr<Result> resultRecord;
    QHostAddress target;
};

}  // namespace corvane
