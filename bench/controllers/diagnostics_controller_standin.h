#pragma once
// A do-nothing real-time monitoring controller for the tab's benchmark, so
// that the frames it times are the tab's own: the network analyzer's
// real-time tab finds every name it reads under "DiagnosticsController". It keeps what the tab gives it
// (the switch, the cloud address, the servers the cards register) for this
// run only and measures nothing: every figure stays 0 and the log empty.
//
// Threads: GUI thread only.

#include <QList>
#include <QObject>
#include <QString>

#include "client/routes/rtt_samples.h"

namespace corvane {

// One registered host: a sample series that never receives a sample.
class DiagnosticServerStandin : public RTT_SamplesGenerator {
    Q_OBJECT
    Q_PROPERTY(QString host READ host NOTIFY hostChanged)
    Q_PROPERTY(QString pingMethod READ pingMethod CONSTANT)
    Q_PROPERTY(corvane::RTT_SamplesGenerator* jitterSource READ jitterSource CONSTANT)
    Q_PROPERTY(corvane::RTT_SamplesGenerator* packetLossSource READ packetLossSource CONSTANT)
    Q_PROPERTY(int minPing READ zero CONSTANT)
    Q_PROPERTY(int maxPing READ zero CONSTANT)
    Q_PROPERTY(int avgPing READ zero CONSTANT)
    Q_PROPERTY(int lostPackets READ zero CONSTANT)
    Q_PROPERTY(float packetLossPerc READ zeroPercent CONSTANT)
    Q_PROPERTY(int minJitter READ zero CONSTANT)
    Q_PROPERTY(int avgJitter READ zero CONSTANT)
    Q_PROPERTY(int maxJitter READ zero CONSTANT)
    Q_PROPERTY(int spikes READ zero CONSTANT)
    Q_PROPERTY(int replies READ zero CONSTANT)
    Q_PROPERTY(bool unreachable READ no CONSTANT)

public:
    DiagnosticServerStandin(const QString& host, const QString& ping_method, bool custom, QObject* parent);

    QString host() const { return host_; }
    void setHost(const QString& host);
    QString pingMethod() const { return pingMethod_; }
    bool isCustom() const { return custom_; }
    RTT_SamplesGenerator* jitterSource() { return &jitter_; }
    RTT_SamplesGenerator* packetLossSource() { return &packetLoss_; }
    int zero() const { return 0; }
    float zeroPercent() const { return 0; }
    bool no() const { return false; }

signals:
    void hostChanged(const QString& host);
    void rttMeasured(int rtt);
    void packetLossPercChanged(float value);
    // Never emitted: the card connects to them as to the real server's.
    void lostPacketsChanged(int value);
    void repliesChanged(int value);
    void unreachableChanged(bool value);
    void unreacheable();

private:
    QString host_;
    QString pingMethod_;
    bool custom_;
    RTT_SamplesGenerator jitter_;
    RTT_SamplesGenerator packetLoss_;
};

class DiagnosticsControllerStandin : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint NOTIFY awsEndpointChanged)
    Q_PROPERTY(QList<QObject*> log READ log NOTIFY logChanged)

public:
    using QObject::QObject;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    QString awsEndpoint() const { return awsEndpoint_; }
    void setAwsEndpoint(const QString& value);
    QList<QObject*> log() const { return {}; }

    Q_INVOKABLE QList<QObject*> getServers() const;
    Q_INVOKABLE QObject* addServer(const QString& host, const QString& ping_method, bool is_custom);
    Q_INVOKABLE bool removeServer(const QString& host);
    Q_INVOKABLE void removeAllServers();
    Q_INVOKABLE bool changeServerHost(const QString& host, const QString& new_host);

signals:
    void enabledChanged(bool value);
    void awsEndpointChanged(const QString& value);
    void logChanged();
    void logMessage(QObject* line);

private:
    DiagnosticServerStandin* find(const QString& host) const;

    bool enabled_ = false;
    QString awsEndpoint_;
    QList<DiagnosticServerStandin*> servers_;
};

}  // namespace corvane
