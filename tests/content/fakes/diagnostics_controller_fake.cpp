/*
 * Keeps the monitored servers, the enabled flag, the cloud endpoint and the log that the interface
 * drives. Calls from the interface are recorded before their effect is decided, so refused or
 * repeated ones show up in the record too. The host acts as the key for finding a server, and the
 * enabled flag decides whether addServer starts a new one. Servers and log lines are created as
 * children of the controller.
 */
#include "diagnostics_controller_fake.h"

#include <QDateTime>
#include <QVariantMap>

namespace corvane::harness {

void DiagnosticsControllerFake::setEnabled(bool value) {
    record(QStringLiteral("setEnabled"), {value});
    if (value == enabled_) {
        return;
    }
    enabled_ = value;
    emit enabledChanged(value);
    appendLog(value ? QStringLiteral("Monitoring started") : QStringLiteral("Monitoring stopped"), QString(),
              QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss")));
    for (auto* server : servers_) {
        if (value) server->start(); else server->stop();
    }
}

void DiagnosticsControllerFake::setAwsEndpoint(const QString& value) {
    record(QStringLiteral("setAwsEndpoint"), {value});
    if (value == awsEndpoint_) {
        return;
    }
    awsEndpoint_ = value;
    emit awsEndpointChanged(value);
}

QList<QObject*> DiagnosticsControllerFake::log() const {
    // Built from iterators because a list of derived pointers does not convert to a list of
    // QObject pointers.
    return {log_.cbegin(), log_.cend()};
}

QVariantList DiagnosticsControllerFake::savedCustomServers() const {
    QVariantList saved;
    for (const auto* server : servers_) {
        if (server->isCustom()) {
            saved.append(QVariantMap{{"host", server->host()}, {"method", server->pingMethod()}});
        }
    }
    return saved;
}

QList<QObject*> DiagnosticsControllerFake::getServers() const {
    return {servers_.cbegin(), servers_.cend()};
}

DiagnosticServerFake* DiagnosticsControllerFake::find(const QString& host) const {
    for (auto* server : servers_) {
        if (server->host() == host) {
            return server;
        }
    }
    return nullptr;
}

QObject* DiagnosticsControllerFake::server(const QString& host) const {
    return find(host);
}

QObject* DiagnosticsControllerFake::addServer(const QString& host, const QString& ping_method, bool is_custom) {
    record(QStringLiteral("addServer"), {host, ping_method, is_custom});
    // A known host returns its existing server, whose ping method and custom flag stay as they
    // were.
    if (auto* known = find(host)) {
        return known;
    }
    auto* server = new DiagnosticServerFake(host, ping_method, is_custom, this);
    connect(server, &DiagnosticServerFake::logMessage, this,
            [this, server](const QString& message) {
                appendLog(message, server->host(),
                          QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss")));
            });
    servers_.append(server);
    if (enabled_) {
        server->start();
    }
    return server;
}

// Leaves no record and does not start the server.
QObject* DiagnosticsControllerFake::restoreCustomServer(const QString& host, const QString& ping_method) {
    auto* server = new DiagnosticServerFake(host, ping_method, true, this);
    servers_.append(server);
    return server;
}

bool DiagnosticsControllerFake::removeServer(const QString& host) {
    record(QStringLiteral("removeServer"), {host});
    auto* server = find(host);
    if (server == nullptr) {
        return false;
    }
    server->stop();
    servers_.removeOne(server);
    // Deletion waits for the event loop, so code still running with this pointer can finish first.
    server->deleteLater();
    return true;
}

void DiagnosticsControllerFake::removeAllServers() {
    record(QStringLiteral("removeAllServers"));
    for (auto* server : servers_) {
        server->stop();
    }
    servers_.clear();
}

bool DiagnosticsControllerFake::changeServerHost(const QString& host, const QString& new_host) {
    record(QStringLiteral("changeServerHost"), {host, new_host});
    auto* server = find(host);
    // With servers a and b, renaming a to b is refused, since find would then reach only the first
    // of the two.
    if (host == new_host || server == nullptr || find(new_host) != nullptr) {
        return false;
    }
    server->changeHost(new_host);
    return true;
}

void DiagnosticsControllerFake::appendLog(const QString& message, const QString& server, const QString& time) {
    auto* line = new DiagnosticsLogLineFake(message, server, time, this);
    // Sent before the append, so a directly connected slot reading log() does not find the line
    // yet; logChanged follows once it is there.
    emit logMessage(QVariant::fromValue(static_cast<QObject*>(line)));
    log_.append(line);
    emit logChanged();
}

// All fields are cleared before the first signal, so directly connected slots see the finished
// state. The signals go out even when the values were already at their defaults, and clearing the
// record emits nothing.
void DiagnosticsControllerFake::reset() {
    enabled_ = false;
    awsEndpoint_.clear();
    for (auto* server : servers_) {
        server->deleteLater();
    }
    servers_.clear();
    qDeleteAll(log_);
    log_.clear();
    clearCalls();
    emit enabledChanged(false);
    emit awsEndpointChanged(QString());
    emit logChanged();
}

}  // namespace corvane::harness
