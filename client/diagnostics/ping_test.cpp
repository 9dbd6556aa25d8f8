/*
 * Measures latency to one host over three protocols side by side and keeps separate statistics for
 * each. After the host is resolved, every cycle sends one probe per protocol, and the probers'
 * success and failure signals update the statistics they were bound to at construction. The shared
 * record is created only after resolution, so the handlers check for it and also ignore signals
 * that arrive after the test has stopped.
 */
#include "client/diagnostics/ping_test.h"

#include <QJsonArray>

#include <chrono>
#include <cstdlib>

#include "client/log/log.h"
#include "client/network/dns_pinger.h"
#include "client/network/icmp_pinger.h"
#include "client/network/tcp_pinger.h"

namespace corvane {

namespace {

constexpr std::chrono::milliseconds kProbeTimeout{1000};
constexpr int kCycleMs = 100;

PingTest::Probers networkProbers(QObject* parent) {
    return {new IcmpPinger(parent), new TcpPinger(443, parent), new DnsPinger(parent)};
}

}  // namespace

// Answers of 20, 30 and 25 ms add 10 and 5, giving a jitterSum of 15. Lost probes don't pass
// through here, so the difference is taken between the answers on either side of a gap.
void PingTest::ProtocolStats::addSample(int rtt) {
    if (lastAnswer >= 0) {
        jitterSum += static_cast<std::uint32_t>(std::abs(lastAnswer - rtt));
    }
    lastAnswer = rtt;
    samples.append(rtt);
    rttSum += static_cast<std::uint32_t>(rtt);
}

std::uint32_t PingTest::ProtocolStats::averageRtt() const {
    return received == 0 ? 0 : rttSum / received;
}

float PingTest::ProtocolStats::jitter() const {
    return received < 2 ? 0.0f : static_cast<float>(jitterSum) / static_cast<float>(received);
}

std::uint32_t PingTest::ProtocolStats::packetLossPerc() const {
    // The zero check also avoids dividing by sent before any probe has gone out. The division
    // rounds down, so the loss rounds up: 2 answers of 3 give 100 - 66 = 34.
    return received == 0 ? 100 : 100 - received * 100 / sent;
}

QJsonObject PingTest::ProtocolStats::toJson() const {
    QJsonArray list;
    for (const auto sample : samples) {
        list.append(sample);
    }
    return {
        {QStringLiteral("sent"), static_cast<qint64>(sent)},
        {QStringLiteral("received"), static_cast<qint64>(received)},
        {QStringLiteral("rtt"), static_cast<qint64>(averageRtt())},
        {QStringLiteral("jitter"), static_cast<double>(jitter())},
        {QStringLiteral("packetLossPerc"), static_cast<qint64>(packetLossPerc())},
        {QStringLiteral("samples"), list},
    };
}

QJsonObject PingTest::Result::toJson() const {
    return {
        {QStringLiteral("icmp"), icmp.toJson()},
        {QStringLiteral("tcp"), tcp.toJson()},
        {QStringLiteral("udp"), udp.toJson()},
    };
}

PingTest::PingTest(const QString& host, int durationMs, QObject* parent, const ProberFactory& probers)
    : DiagnosticTest(parent), host(host) {
    const Probers made = probers ? probers(this) : networkProbers(this);
    icmpPinger = made.icmp;
    tcpPinger = made.tcp;
    dnsPinger = made.dns;
    setDuration(durationMs);
    // Pointers to members are bound instead of references, because no record exists yet when the
    // signals are connected.
    const std::pair<Pinger*, ProtocolStats Result::*> kinds[] = {
        {icmpPinger, &Result::icmp}, {tcpPinger, &Result::tcp}, {dnsPinger, &Result::udp}};
    for (const auto& [pinger, stats] : kinds) {
        // The init-capture makes a plain copy, since C++17 lambdas can't capture a structured
        // binding directly.
        connect(pinger, &Pinger::success, this, [this, stats = stats](int rtt) { onPingSuccess(stats, rtt); });
    }
    for (const auto& [pinger, stats] : kinds) {
        connect(pinger, &Pinger::failed, this, [this, stats = stats](QAbstractSocket::SocketError) {
            onPingFailed(stats);
        });
    }
}

PingTest::~PingTest() = default;

void PingTest::onStart() {
    Log::info("Start Ping test (host: " + host.toStdString() + ")");
    const QHostAddress literal(host);
    if (!literal.isNull()) {
        onHostResolved(literal);
        return;
    }
    resolveHost(host, [this](const QHostAddress& address) { onHostResolved(address); }, true);
}

void PingTest::onHostResolved(const QHostAddress& address) {
    target = address;
    startProbeCycle(kCycleMs, "Waiting for remaining ping replies...", [this] { sendPings(); });
    // Needed before sendPings(), which increments its counters unchecked.
    resultRecord = std::make_unique<Result>();
    sendPings();
}

// With a round every 100 ms and a timeout of 1000 ms, about ten probes per protocol can be pending
// at once, so a sample's position doesn't tell which round it came from.
void PingTest::sendPings() {
    icmpPinger->ping(target, kProbeTimeout);
    ++resultRecord->icmp.sent;
    tcpPinger->ping(target, kProbeTimeout);
    ++resultRecord->tcp.sent;
    dnsPinger->ping(target, kProbeTimeout);
    ++resultRecord->udp.sent;
}

void PingTest::onPingSuccess(ProtocolStats Result::*stats, int rtt) {
    if (isStopped() || !resultRecord) {
        return;
    }
    ProtocolStats& s = (*resultRecord).*stats;
    ++s.received;
    s.addSample(rtt);
}

void PingTest::onPingFailed(ProtocolStats Result::*stats) {
    if (isStopped() || !resultRecord) {
        return;
    }
    ((*resultRecord).*stats).samples.append(-1);
}

// Null only if the host was never resolved; a run in which every probe was lost still yields a
// result with 100 percent loss. The test keeps ownership.
DiagnosticTest::Result* PingTest::result() {
    return resultRecord.get();
}

}  // namespace corvane
