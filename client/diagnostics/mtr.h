#pragma once
// The scanner's route test. For the length of the test it sends an ICMP
// echo request every 50 ms with the time-to-live cycling 1, 2, 3, ... (up
// to 30 until the target answers, then up to the target's TTL), learns
// which node answers at each TTL, keeps per-hop round-trip statistics,
// looks up each node's name by reverse DNS, and at the end hands over the
// hops from TTL 1 up to the target. Probing stops 1000 ms before the time
// limit; each probe waits up to 1000 ms.
//
// An uncreatable QML type of the module "Mtr" 1.0, for its Error values.
//
// Threads: GUI thread. Answers are handled inside the prober's signal,
// whose reply buffer lives only that long.

#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/diagnostics/diagnostic_test.h"

class QHostInfo;

namespace corvane {

class EchoProber;

class Mtr : public DiagnosticTest {
    Q_OBJECT
public:
    enum class Error : std::int32_t { NoError = 0, WaitingReply = 1, NoReply = 2, Unreacheable = 3 };
    Q_ENUM(Error)

    struct Hop {
        QHostAddress address;
        QString host;
        Error error = Error::WaitingReply;
        std::uint32_t sent = 0;
        std::uint32_t recv = 0;
        std::uint32_t rttSum = 0;
        std::int32_t minRtt = 0;  // of the answers received (recv)
        std::int32_t maxRtt = 0;
        std::int32_t lastRtt = 0;
        bool lastFailed = false;

        std::uint32_t averageRtt() const { return recv == 0 ? 0 : rttSum / recv; }
    };

    struct Result final : DiagnosticTest::Result {
        // Indexed by TTL while the test runs (index 0 unused); from TTL 1 up
        // to the target once finalized.
        std::vector<Hop> hops;
        QJsonObject toJson() const override;
    };

    static constexpr int maxTtl = 30;

    // `prober` is for tests (the test takes it as a child); by default the
    // network's ICMP pinger.
    Mtr(const QString& host, int durationMs, QObject* parent = nullptr, EchoProber* prober = nullptr);
    ~Mtr() override;

    DiagnosticTest::Result* result() override;

protected:
    void onStart() override;

private:
    void onHostResolved(const QHostAddress& address);
    void sendProbe();
    void onEchoSendCompleted(std::uint8_t reqTtl, void* data, uint size);
    void onReverseLookupFinished(int lookupId, const QHostAddress& address, const QHostInfo& info);
    void startReverseLookup(const QHostAddress& address);
    void finalizeHops();
    Hop& hopAt(int ttl);
    // The TTL of the first hop with that address; 0 when none.
    int findHop(const QHostAddress& address) const;
    void abortReverseLookups();

    EchoProber* prober;
    QString host;
    std::unique_ptr<Result> resultRecord;
    QHash<QHostAddress, QString> nameCache;
    QHostAddress target;
    QList<int> reverseLookups;
    int nextTtl = 1;
    int serverTtl = 0;
    bool finalized = false;
};

}  // namespace corvane
