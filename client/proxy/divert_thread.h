#pragma once
// The packet-diversion object of one proxy run as the proxy drives it: it
// learns the local server's ports, starts, and stops (synchronously when the
// proxy is being destroyed); it reports its end and its errors by signals.
// The packet-diversion subsystem builds the real one; the proxy makes it
// through a factory.
//
// Threads: made, started and stopped on the GUI thread; the signals may
// come from its own threads.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "client/app/app_services.h"
#include "client/app/divert_driver.h"

namespace corvane {

class ProtocolControlBlocks;

class DivertThread : public QObject, public DivertThreadService {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void set_local_tcp_server_ports(std::uint16_t ipv4, std::uint16_t ipv6) = 0;
    virtual void set_local_udp_server_port(std::uint16_t port) = 0;
    // False when diversion could not start; the reason comes by the error signals.
    virtual bool start() = 0;
    // `stopped` follows when the work has ended.
    virtual void stop(bool synchronous) = 0;

signals:
    void stopped();
    void generic_error_occurred(QString text);
    void specific_error_occurred(ProxyErrorCode code);
};

using DivertThreadFactory =
    std::function<std::shared_ptr<DivertThread>(DivertDriver, std::shared_ptr<ProtocolControlBlocks>)>;

}  // namespace corvane
