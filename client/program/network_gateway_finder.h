#pragma once
// The ping monitor's gateway finder over the network tools' GatewayFinder:
// the finder is a child, its answers are passed on as they come.
//
// Threads: GUI thread only.

#include "client/routes/ping_monitor.h"

namespace corvane {

class GatewayFinder;

class NetworkGatewayFinder final : public GatewayFinderService {
    Q_OBJECT
public:
    explicit NetworkGatewayFinder(QObject* parent = nullptr);

    void find_default(const QString& host, std::uint16_t port, bool allow_ipv6) override;

private:
    GatewayFinder* finder_;
};

}  // namespace corvane
