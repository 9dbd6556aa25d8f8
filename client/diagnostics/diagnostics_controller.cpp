/*
 * Keeps a list of monitored servers in step with the settings store and runs them all from one
 * switch. The constructor restores the stored servers while the switch is still off, so none of
 * them starts until monitoring is turned on. Later changes that touch custom servers write the
 * whole custom list back. What the servers report goes through one log function, which wraps each
 * message in a line object, announces it and appends it to the log.
 */
#include "client/diagnostics/diagnostics_controller.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "client/core/disk_storage.h"
#include "client/log/log.h"

namespace corvane {

// Lets these pointer and list types travel through QVariant, invokable calls and queued signals.
// Registering a type again just returns the same id, so running this for each controller is fine.
void DiagnosticsController::registerMetaTypes() {
    qRegisterMetaType<DiagnosticsLogLine*>();
    qRegisterMetaType<QList<DiagnosticsLogLine*>>();
    qRegisterMetaType<DiagnosticServer*>();
    qRegisterMetaType<QList<DiagnosticServer*>>();
    qRegisterMetaType<RTT_SamplesGenerator*>();
}

DiagnosticsController::DiagnosticsController(DiskStorage* storage, QObject* parent,
                                             DiagnosticServer::Options serverOptions)
    : QObject(parent), storage(storage), serverOptions_(std::move(serverOptions)) {
    registerMetaTypes();
    loadServers();
    if (storage != nullptr) {
        // Assigned directly, not through setAwsEndpoint, so loading neither writes the value back
        // nor emits a change.
        awsEndpoint_ = storage->diagnostic_aws_endpoint.value().toString();
    }
}

DiagnosticsController::~DiagnosticsController() = default;

void DiagnosticsController::loadServers() {
    if (storage == nullptr) {
        return;
    }
    const QString text = storage->diagnostic_custom_servers.value().toString();
    if (text.isEmpty()) {
        return;
    }
    // Text that does not parse, or is not an array, gives an empty array and so no servers.
    const QJsonArray stored = QJsonDocument::fromJson(text.toUtf8()).array();
    bool skipped = false;
    for (const QJsonValue& element : stored) {
        const QJsonObject entry = element.toObject();
        const QString host = entry.value(QStringLiteral("host")).toString();
        if (host.isEmpty()) {
            skipped = true;
            continue;
        }
        const QJsonValue method = entry.value(QStringLiteral("method"));
        // An entry with only a host is monitored by ICMP. This calls createServer and not
        // addServer, which would rewrite the store while it is still being read.
        DiagnosticServer* server =
            createServer(host, method.isString() ? method.toString() : QStringLiteral("ICMP"), true);
        server->setEnabled(true);
        servers.append(server);
    }
    if (skipped) {
        Log::warning("[Diagnostics] Invalid JSON: " + text.toStdString());
    }
}

// Rewrites the complete list from the current servers, so call it after the list has changed.
// Without custom servers it stores an empty array, which loads as no servers.
void DiagnosticsController::saveServers() {
    if (storage == nullptr) {
        return;
    }
    QJsonArray list;
    for (const DiagnosticServer* server : servers) {
        if (server->isCustom()) {
            list.append(QJsonObject{{QStringLiteral("host"), server->host()},
                                    {QStringLiteral("method"), server->pingMethod()}});
        }
    }
    storage->diagnostic_custom_servers.set_value(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

DiagnosticServer* DiagnosticsController::serverByHost(const QString& host) const {
    for (DiagnosticServer* server : servers) {
        if (server->host() == host) {
            return server;
        }
    }
    return nullptr;
}

DiagnosticServer* DiagnosticsController::createServer(const QString& host, const QString& method, bool isCustom) {
    auto* server = new DiagnosticServer(host, method, isCustom, this, serverOptions_);
    // The host is read when a message arrives, not captured here, so lines logged after
    // changeServerHost carry the new host.
    connect(server, &DiagnosticServer::logMessage, this,
            [this, server](const QString& message) { appendLog(message, server->host()); });
    return server;
}

DiagnosticServer* DiagnosticsController::addServer(const QString& host, const QString& ping_method, bool is_custom) {
    // A known host returns its existing server as it is; the method and custom flag passed in are
    // then ignored.
    if (DiagnosticServer* known = serverByHost(host)) {
        return known;
    }
    DiagnosticServer* server = createServer(host, ping_method, is_custom);
    servers.append(server);
    if (is_custom) {
        saveServers();
    }
    // startMonitoring runs only when the switch changes, so a server added while monitoring is on
    // has to be started here.
    if (enabled && server->isEnabled()) {
        server->start();
    }
    return server;
}

bool DiagnosticsController::removeServer(const QString& host) {
    DiagnosticServer* server = serverByHost(host);
    if (server == nullptr) {
        return false;
    }
    const bool wasCustom = server->isCustom();
    server->stop();
    // Deletion waits for the event loop, so pointers held further up the call stack stay valid
    // until this call has returned.
    server->deleteLater();
    servers.removeOne(server);
    if (wasCustom) {
        saveServers();
    }
    return true;
}

void DiagnosticsController::removeAllServers() {
    // The member is emptied before the first stop, so code reached from the loop sees no servers
    // and cannot disturb the iteration.
    for (DiagnosticServer* server : std::exchange(servers, {})) {
        server->stop();
        server->deleteLater();
    }
    saveServers();
}

bool DiagnosticsController::changeServerHost(const QString& host, const QString& new_host) {
    // A new host that another server already has is refused, which keeps hosts unique for
    // serverByHost.
    if (host == new_host || serverByHost(new_host) != nullptr) {
        return false;
    }
    DiagnosticServer* server = serverByHost(host);
    if (server == nullptr) {
        return false;
    }
    server->changeHost(new_host);
    if (server->isCustom()) {
        saveServers();
    }
    return true;
}

void DiagnosticsController::setEnabled(bool val) {
    if (val == enabled) {
        return;
    }
    // The flag changes before the signal and before any server starts, so both see the new state.
    enabled = val;
    emit enabledChanged(val);
    if (val) {
        startMonitoring();
    } else {
        stopMonitoring();
    }
}

void DiagnosticsController::resetEnabled() {
    if (enabled) {
        // Going through the property ends in setEnabled, so the signal and the stopping of servers
        // happen as for a normal switch.
        setProperty("enabled", false);
    }
}

void DiagnosticsController::setAwsEndpoint(const QString& val) {
    if (val == awsEndpoint_) {
        return;
    }
    if (storage != nullptr) {
        storage->diagnostic_aws_endpoint.set_value(val);
    }
    awsEndpoint_ = val;
    emit awsEndpointChanged(val);
}

void DiagnosticsController::resetAwsEndpoint() {
    if (!awsEndpoint_.isEmpty()) {
        setProperty("awsEndpoint", QString());
    }
}

void DiagnosticsController::startMonitoring() {
    appendLog(QCoreApplication::translate("DiagnosticsController", "Monitoring started"), QString());
    for (DiagnosticServer* server : servers) {
        if (server->isEnabled()) {
            server->start();
        }
    }
}

void DiagnosticsController::stopMonitoring() {
    appendLog(QCoreApplication::translate("DiagnosticsController", "Monitoring stopped"), QString());
    for (DiagnosticServer* server : servers) {
        if (server->isEnabled()) {
            server->stop();
        }
    }
}

void DiagnosticsController::appendLog(const QString& message, const QString& server) {
    if (Log::enabled()) {
        Log::debug("[Diagnostics] " + message.toStdString());
    }
    // The line is a child of the controller and is freed with it. logMessage goes out before the
    // line joins the log; logChanged then carries the list that includes it.
    auto* line = new DiagnosticsLogLine(message, server, this);
    emit logMessage(line);
    log_.append(line);
    emit logChanged(log_);
}

}  // namespace corvane
