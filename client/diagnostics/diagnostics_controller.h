#pragma once
// The real-time monitor behind its page: owns the monitored servers (one
// DiagnosticServer per host), switches monitoring on and off for all of
// them, keeps the user's own servers and the chosen cloud endpoint in the
// settings store, and keeps a log of monitoring events (every message of a
// server, and a line each time monitoring is switched). The log has no
// limit: lines live as long as the controller.
//
// Given to QML by name at the root context. Threads: GUI thread.

#include <QList>
#include <QObject>
#include <QString>

#include "client/diagnostics/diagnostic_server.h"
#include "client/diagnostics/diagnostics_log_line.h"

namespace corvane {

class DiskStorage;

class DiagnosticsController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString awsEndpoint READ awsEndpoint WRITE setAwsEndpoint RESET resetAwsEndpoint NOTIFY
                   awsEndpointChanged)
    Q_PROPERTY(QList<corvane::DiagnosticsLogLine*> log READ log NOTIFY logChanged)
public:
    // `serverOptions` go to every server made (tests); `storage` may be null
    // (nothing is kept then).
    explicit DiagnosticsController(DiskStorage* storage, QObject* parent = nullptr,
                                   DiagnosticServer::Options serverOptions = {});
    ~DiagnosticsController() override;

    bool isEnabled() const { return enabled; }
    const QString& awsEndpoint() const { return awsEndpoint_; }
    QList<DiagnosticsLogLine*> log() const { return log_; }

    Q_INVOKABLE QList<corvane::DiagnosticServer*> getServers() const { return servers; }
    Q_INVOKABLE corvane::DiagnosticServer* addServer(const QString& host, const QString& ping_method, bool is_custom);
    Q_INVOKABLE bool removeServer(const QString& host);
    Q_INVOKABLE void removeAllServers();
    Q_INVOKABLE bool changeServerHost(const QString& host, const QString& new_host);

    static void registerMetaTypes();

signals:
    void enabledChanged(bool value);
    void awsEndpointChanged(QString value);
    void logChanged(QList<corvane::DiagnosticsLogLine*> value);
    void logMessage(const corvane::DiagnosticsLogLine* line);

public slots:
    void setEnabled(bool val);
    void resetEnabled();
    void setAwsEndpoint(const QString& val);
    void resetAwsEndpoint();

private:
    void loadServers();
    void saveServers();
    DiagnosticServer* serverByHost(const QString& host) const;
    DiagnosticServer* createServer(const QString& host, const QString& method, bool isCustom);
    void appendLog(const QString& message, const QString& server);
    void startMonitoring();
    void stopMonitoring();

    DiskStorage* storage;
    QList<DiagnosticServer*> servers;
    bool enabled = false;
    QString awsEndpoint_;
    QList<DiagnosticsLogLine*> log_;
    DiagnosticServer::Options serverOptions_;
};

}  // namespace corvane
