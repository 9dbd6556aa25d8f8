#pragma once
// A monitored server and a monitoring log line as the real-time tab reads
// them from DiagnosticsController. The server is a round-trip-time series
// itself, with its jitter and packet-loss series beside it, as the real
// one; its figures and signals are the test's: `answer` and `lose` play
// one probe each, `setFigures` sets any figure.

#include <QObject>
#include <QString>
#include <QVariantMap>

#include "client/routes/rtt_samples.h"

namespace corvane::harness {

class DiagnosticServerFake : public RTT_SamplesGenerator {
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString pingMethod READ pingMethod CONSTANT)
    Q_PROPERTY(corvane::RTT_SamplesGenerator* jitterSource READ jitterSource CONSTANT)
    Q_PROPERTY(corvane::RTT_SamplesGenerator* packetLossSource READ packetLossSource CONSTANT)
    Q_PROPERTY(bool enabled READ enabled CONSTANT)
    Q_PROPERTY(int minPing MEMBER minPing_ NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing MEMBER maxPing_ NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing MEMBER avgPing_ NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing MEMBER lastPing_ NOTIFY lastPingChanged)
    Q_PROPERTY(int lostPackets MEMBER lostPackets_ NOTIFY lostPacketsChanged)
    Q_PROPERTY(float packetLossPerc MEMBER packetLossPerc_ NOTIFY packetLossPercChanged)
    Q_PROPERTY(int minJitter MEMBER minJitter_ NOTIFY minJitterChanged)
    Q_PROPERTY(int avgJitter MEMBER avgJitter_ NOTIFY avgJitterChanged)
    Q_PROPERTY(int maxJitter MEMBER maxJitter_ NOTIFY maxJitterChanged)
    Q_PROPERTY(int spikes MEMBER spikes_ NOTIFY spikesChanged)
    Q_PROPERTY(int replies MEMBER replies_ NOTIFY repliesChanged)
    Q_PROPERTY(bool unreachable MEMBER unreachable_ NOTIFY unreachableChanged)
    // Test facts: the custom flag given, whether monitoring runs it.
    Q_PROPERTY(bool custom READ isCustom CONSTANT)
    Q_PROPERTY(bool started READ started NOTIFY startedChanged)

public:
    DiagnosticServerFake(const QString& host, const QString& pingMethod, bool custom, QObject* parent);

    QString host() const { return host_; }
    void setHost(const QString& host);
    QString pingMethod() const { return pingMethod_; }
    RTT_SamplesGenerator* jitterSource() { return &jitter_; }
    RTT_SamplesGenerator* packetLossSource() { return &packetLoss_; }
    bool enabled() const { return true; }
    bool isCustom() const { return custom_; }
    bool started() const { return started_; }

    // What the controller does to it.
    void start();
    void stop();
    void changeHost(const QString& host);

    // One answered probe of `rtt` ms at `msecs` (0: now): the figures follow
    // as the real server keeps them, then rttMeasured.
    Q_INVOKABLE void answer(int rtt, double msecs = 0);
    // One lost probe at `msecs`: zeros in the own and packet-loss series,
    // the loss figures, unreachable and unreacheable at the third loss of a
    // run without an answer.
    Q_INVOKABLE void lose(double msecs = 0);
    // Sets the figures named in `figures` (the property names), each with
    // its change signal; no probe signal.
    Q_INVOKABLE void setFigures(const QVariantMap& figures);
    // A sample in one of the three series ("latency", "jitter",
    // "packetLoss") at `msecs`, with no figure or signal.
    Q_INVOKABLE void addSample(const QString& series, int value, double msecs);
    // What a failed lookup or gateway discovery tells.
    Q_INVOKABLE void emitUnreacheable();
    // How many connections the signals the cards follow have, together.
    Q_INVOKABLE int connectionCount() const;

signals:
    void hostChanged(const QString& host);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void lostPacketsChanged(int value);
    void packetLossPercChanged(float value);
    void minJitterChanged(int value);
    void avgJitterChanged(int value);
    void maxJitterChanged(int value);
    void spikesChanged(int value);
    void repliesChanged(int value);
    void unreachableChanged(bool value);
    void rttMeasured(int rtt);
    void unreacheable();
    void logMessage(const QString& message);
    void startedChanged();

private:
    void store(RTT_SamplesGenerator& series, int value, double msecs);
    void updateLoss();

    QString host_;
    QString pingMethod_;
    bool custom_;
    bool started_ = false;
    RTT_SamplesGenerator jitter_;
    RTT_SamplesGenerator packetLoss_;
    int minPing_ = 0, maxPing_ = 0, avgPing_ = 0, lastPing_ = 0, lostPackets_ = 0;
    float packetLossPerc_ = 0;
    int minJitter_ = 0, avgJitter_ = 0, maxJitter_ = 0, spikes_ = 0;
    int replies_ = 0;
    bool unreachable_ = false;
    long long sum_ = 0;
};

// One line of the monitoring log.
class DiagnosticsLogLineFake : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString time MEMBER time_ NOTIFY timeChanged)
    Q_PROPERTY(QString server MEMBER server_ NOTIFY serverChanged)
    Q_PROPERTY(QString message MEMBER message_ NOTIFY messageChanged)

public:
    DiagnosticsLogLineFake(const QString& message, const QString& server, const QString& time, QObject* parent)
        : QObject(parent), time_(time), server_(server), message_(message) {}

signals:
    void timeChanged(const QString& value);
    void serverChanged(const QString& value);
    void messageChanged(const QString& value);

private:
    QString time_;
    QString server_;
    QString message_;
};

}  // namespace corvane::harness
