#include "client/diagnostics/echo_prober.h"

#include "client/network/icmp_pinger.h"

namespace corvane {

IcmpEchoProber::IcmpEchoProber(QObject* parent) : EchoProber(parent), pinger_(new IcmpPinger(this)) {
    // Direct: the buffer lives only while the pinger's signal runs.
    connect(pinger_, &IcmpPinger::echoSendCompleted, this, &EchoProber::echoSendCompleted, Qt::DirectConnection);
}

void IcmpEchoProber::setTtl(std::uint8_t ttl) {
    pinger_->ttl = ttl;
}

void IcmpEchoProber::ping(const QHostAddress& address, std::chrono::milliseconds timeout) {
    pinger_->ping(address, timeout);
}

}  // namespace corvane
