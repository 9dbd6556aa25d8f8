#pragma once
// DiagnosticsController as the network analyzer's real-time tab uses it:
// monitoring on and off, the chosen cloud region's probe address, the
// monitored servers (DiagnosticServerFake, owned here) and the monitoring
// log, with the real controller's rules (a known host answers its server,
// writing the same value changes nothing, log lines are announced before
// they join the log). What it would store is kept in `savedCustomServers`.
// Every call is recorded.

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include "call_recorder.h"
#include "diagnostic_server_fake.h"

namespace corvane::harness {

class DiagnosticsControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint RESET resetAwsEndpoint NOTIFY
                   awsEndpointChanged)
    Q_PROPERTY(QList<QObject*> log READ log NOTIFY logChanged)
    // The custom servers as the real controller would store them: a list of
    // { host, method }.
    Q_PROPERTY(QVariantList savedCustomServers READ savedCustomServers)

public:
    using CallRecorder::CallRecorder;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    void resetEnabled() { setEnabled(false); }
    QString awsEndpoint() const { return awsEndpoint_; }
    void setAwsEndpoint(const QString& value);
    void resetAwsEndpoint() { setAwsEndpoint(QString()); }
    QList<QObject*> log() const;
    QVariantList savedCustomServers() const;

    Q_INVOKABLE QList<QObject*> getServers() const;
    Q_INVOKABLE QObject* addServer(const QString& host, const QString& ping_method, bool is_custom);
    Q_INVOKABLE bool removeServer(const QString& host);
    Q_INVOKABLE void removeAllServers();
    Q_INVOKABLE bool changeServerHost(const QString& host, const QString& new_host);

    // Test controls.
    // The server monitoring `host`, or null.
    Q_INVOKABLE QObject* server(const QString& host) const;
    // A custom server as the real controller restores it at construction.
    Q_INVOKABLE QObject* restoreCustomServer(const QString& host, const QString& ping_method);
    // A log line of `server` (empty: the controller's own) at `time`.
    Q_INVOKABLE void appendLog(const QString& message, const QString& server, const QString& time);
    // Announces `line` as a new line without adding it to the log.
    Q_INVOKABLE void announce(const QVariant& line) { emit logMessage(line); }
    // Back to the state of a new controller: no server, no line, off.
    Q_INVOKABLE void reset();

signals:
    void enabledChanged(bool value);
    void awsEndpointChanged(const QString& value);
    void logChanged();
    void logMessage(const QVariant& line);

private:
    DiagnosticServerFake* find(const QString& host) const;

    bool enabled_ = false;
    QString awsEndpoint_;
    QList<DiagnosticServerFake*> servers_;
    QList<DiagnosticsLogLineFake*> log_;
};

}  // namespace corvane::harness
