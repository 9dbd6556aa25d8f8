/*
 * Keeps a list of servers keyed by host; addServer and changeServerHost refuse duplicates, so find
 * can stop at the first match. The controller is the parent of the servers it creates, and removal
 * unlists one at once but destroys it later, from the event loop.
 */
#include "diagnostics_controller_standin.h"

namespace corvane {

DiagnosticServerStandin::DiagnosticServerStandin(const QString& host, const QString& ping_method, bool custom,
                                                 QObject* parent)
    : RTT_SamplesGenerator(parent), host_(host), pingMethod_(ping_method), custom_(custom) {}

// Emits even when the host is unchanged and checks no duplicates; changeServerHost rules out both
// before calling.
void DiagnosticServerStandin::setHost(const QString& host) {
    host_ = host;
    emit hostChanged(host_);
}

void DiagnosticsControllerStandin::setEnabled(bool value) {
    if (value != enabled_) {
        enabled_ = value;
        emit enabledChanged(value);
    }
}

void DiagnosticsControllerStandin::setAwsEndpoint(const QString& value) {
    if (value != awsEndpoint_) {
        awsEndpoint_ = value;
        emit awsEndpointChanged(value);
    }
}

DiagnosticServerStandin* DiagnosticsControllerStandin::find(const QString& host) const {
    for (auto* server : servers_) {
        if (server->host() == host) {
            return server;
        }
    }
    return nullptr;
}

QList<QObject*> DiagnosticsControllerStandin::getServers() const {
    return {servers_.cbegin(), servers_.cend()};
}

QObject* DiagnosticsControllerStandin::addServer(const QString& host, const QString& ping_method, bool is_custom) {
    // A known host keeps its first ping method and custom flag; the new arguments are ignored.
    if (auto* known = find(host)) {
        return known;
    }
    servers_.append(new DiagnosticServerStandin(host, ping_method, is_custom, this));
    return servers_.back();
}

bool DiagnosticsControllerStandin::removeServer(const QString& host) {
    auto* server = find(host);
    if (server == nullptr) {
        return false;
    }
    servers_.removeOne(server);
    // Deferred, so code still using the pointer can finish its current call.
    server->deleteLater();
    return true;
}

void DiagnosticsControllerStandin::removeAllServers() {
    for (auto* server : servers_) {
        server->deleteLater();
    }
    servers_.clear();
}

bool DiagnosticsControllerStandin::changeServerHost(const QString& host, const QString& new_host) {
    auto* server = find(host);
    // With "a" and "b" listed, renaming "a" to "b" returns false and changes neither.
    if (host == new_host || server == nullptr || find(new_host) != nullptr) {
        return false;
    }
    server->setHost(new_host);
    return true;
}

}  // namespace corvane
