#include "client/diagnostics/diagnostic_server.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QTimer>

#include <boost/accumulators/statistics/mean.hpp>
#include <boost/accumulators/statistics/variance.hpp>

#include <algorithm>
#include <cmath>

#include "client/log/log.h"
#include "client/network/dns_pinger.h"
#include "client/network/gateway_finder.h"
#include "client/network/icmp_pinger.h"
#include "client/network/tcp_pinger.h"

namespace corvane {

namespace acc = boost::accumulators;

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("DiagnosticServer", text);
}

std::uint16_t seriesValue(int ms) {
    return static_cast<std::uint16_t>(std::clamp(ms, 0, 65535));
}

}  // namespace

Pinger* DiagnosticServer::createPinger(const QString& method, QObject* parent) {
    if (method == QLatin1String("TCP")) {
        return new TcpPinger(0, parent);
    }
    if (method == QLatin1String("UDP")) {
        return new DnsPinger(parent);
    }
    if (method != QLatin1String("ICMP")) {
        Log::error("Unknown ping method: " + method.toStdString());
    }
    return new IcmpPinger(parent);
}

DiagnosticServer::DiagnosticServer(const QString& host, const QString& pingMethod, bool isCustom, QObject* parent,
                                   Options options)
    : RTT_SamplesGenerator(parent, 0, false),
      options_(std::move(options)),
      pinger(options_.pingerFactory ? options_.pingerFactory(pingMethod, this) : createPinger(pingMethod, this)),
      jitterSeries(new RTT_SamplesGenerator(this, 0, false)),
      packetLossSeries(new RTT_SamplesGenerator(this, 0, false)),
      host_(host),
      pingMethod_(pingMethod),
      gatewayMode(host == QLatin1String("gateway")),
      custom(isCustom) {
    if (!options_.lookup) {
        options_.lookup = HostLookup::system();
    }
    if (options_.gatewayProbeHost.isEmpty()) {
        options_.gatewayProbeHost = QStringLiteral(CORVANE_GATEWAY_PROBE_HOST);
    }
    connect(pinger, &Pinger::failed, this, [this](QAbstractSocket::SocketError) { onPingFailed(); });
    connect(pinger, &Pinger::success, this, &DiagnosticServer::onPingSucceeded);
    connect(this, &RTT_SamplesGenerator::samplesCleared, this, &DiagnosticServer::resetSeries, Qt::DirectConnection);
}

DiagnosticServer::~DiagnosticServer() {
    if (lookupId >= 0) {
        options_.lookup->abort(lookupId);
    }
}

DiagnosticServer::Clock::time_point DiagnosticServer::now() const {
    return options_.clock ? options_.clock() : Clock::now();
}

void DiagnosticServer::start() {
    if (started) {
        return;
    }
    // Announced synchronously: resetSeries empties the other two series.
    samples.clear();
    statistics.emplace();
    setMinPing(0);
    setMaxPing(0);
    setAvgPing(0);
    setLastPing(0);
    setLostPackets(0);
    setPacketLossPerc(0);
    setMinJitter(0);
    setAvgJitter(0);
    setMaxJitter(0);
    setSpikes(0);
    setReplies(0);
    setUnreachable(false);
    if (gatewayMode) {
        restartGatewayFinder();
    } else {
        // A lookup of an earlier run that is still in flight is superseded:
        // its address belongs to that run's host.
        if (lookupId >= 0) {
            options_.lookup->abort(lookupId);
        }
        auto id = std::make_shared<int>(-1);
        *id = options_.lookup->lookup(host_, this, [this, id](const QHostInfo& info) { onHostResolved(*id, info); });
        lookupId = *id;
    }
    started = true;
}

void DiagnosticServer::resetSeries() {
    // Runs under the own series' lock: only the other two are touched.
    jitterSeries->samples.clear();
    packetLossSeries->samples.clear();
    statistics.reset();
    if (started) {
        statistics.emplace();
    }
}

void DiagnosticServer::onHostResolved(int id, const QHostInfo& info) {
    if (id != lookupId) {
        return;
    }
    lookupId = -1;
    if (info.error() != QHostInfo::NoError) {
        reportUnreachable();
        emit logMessage(QStringLiteral("Cannot resolve %1: %2").arg(host_, info.errorString()));
        return;
    }
    if (info.addresses().isEmpty()) {
        reportUnreachable();
        emit logMessage(QStringLiteral("No IP found for %1").arg(host_));
        return;
    }
    const QHostAddress address = info.addresses().first();
    if (Log::enabled()) {
        Log::debug("[Diagnostic] Resolved: " + host_.toStdString() + " -> " + address.toString().toStdString());
    }
    startPinging(address);
}

void DiagnosticServer::startPinging(const QHostAddress& address) {
    if (!started) {
        return;
    }
    if (pingTimer != nullptr) {
        pingTimer->stop();
        pingTimer->deleteLater();
    }
    pingTimer = new QTimer(this);
    const std::chrono::milliseconds timeout(options_.pingTimeoutMs);
    connect(pingTimer, &QTimer::timeout, this, [this, address, timeout] { pinger->ping(address, timeout); });
    pingTimer->start(options_.pingIntervalMs);
}

void DiagnosticServer::restartGatewayFinder() {
    if (gatewayFinder != nullptr) {
        return;  // still working
    }
    auto* finder = new GatewayFinder(this);
    gatewayFinder = finder;
    // A finder that stop() or a newer discovery dropped may still signal
    // before its deletion: only the current one counts.
    connect(finder, &GatewayFinder::found, this, [this, finder](const QString& address) {
        if (finder != gatewayFinder) {
            return;
        }
        emit logMessage(translated(QT_TRANSLATE_NOOP("DiagnosticServer", "Gateway: %1")).arg(address));
        startPinging(QHostAddress(address));
        finder->deleteLater();
        gatewayFinder = nullptr;
    });
    connect(finder, &GatewayFinder::failed, this, [this, finder](const QString& error) {
        if (finder != gatewayFinder) {
            return;
        }
        emit logMessage(translated(QT_TRANSLATE_NOOP("DiagnosticServer", "Cannot find gateway: %1")).arg(error));
        reportUnreachable();
        QTimer::singleShot(options_.gatewayRetryMs, this, [this] {
            if (started) {
                Log::debug("Restart gateway finder");
                restartGatewayFinder();
            }
        });
        finder->deleteLater();
        gatewayFinder = nullptr;
    });
    finder->find_default(options_.gatewayProbeHost, options_.gatewayProbePort, GatewayFinder::no);
}

void DiagnosticServer::onPingSucceeded(int r) {
    if (!started || !statistics) {
        return;
    }
    Statistics& s = *statistics;
    samples.addSample(seriesValue(r));
    s.rtt(r);
    if (s.previousRtt) {
        s.differences(std::abs(*s.previousRtt - r));
        const double jitter = static_cast<double>(acc::sum(s.differences)) / static_cast<double>(acc::count(s.differences));
        jitterSeries->samples.addSample(seriesValue(static_cast<int>(jitter)));
        if (jitter < s.jitterMin) {
            s.jitterMin = static_cast<int>(jitter);
        }
        if (jitter > s.jitterMax) {
            s.jitterMax = static_cast<int>(jitter);
        }
        ++s.jitterCount;
        s.jitterSum = static_cast<std::int64_t>(static_cast<double>(s.jitterSum) + jitter);
        setMinJitter(s.jitterMin);
        setMaxJitter(s.jitterMax);
        setAvgJitter(static_cast<int>(s.jitterSum / static_cast<std::int64_t>(s.jitterCount)));
    }
    setMinPing(static_cast<int>(acc::min(s.rtt)));
    setMaxPing(static_cast<int>(acc::max(s.rtt)));
    setAvgPing(static_cast<int>(acc::sum(s.rtt) / static_cast<std::int64_t>(acc::count(s.rtt))));
    setLastPing(r);
    ++s.replies;
    setReplies(replies_ + 1);
    setUnreachable(false);
    updatePacketLoss();
    if (s.spikeWindow.size() >= 3) {
        acc::accumulator_set<double, acc::stats<acc::tag::mean, acc::tag::variance>> window;
        for (const int value : s.spikeWindow) {
            window(static_cast<double>(value));
        }
        const double limit = acc::mean(window) + 3.0 * std::sqrt(acc::variance(window)) + 3.0;
        if (static_cast<double>(r) > limit) {
            ++s.spikeCount;
            setSpikes(static_cast<int>(s.spikeCount));
            emit logMessage(translated(QT_TRANSLATE_NOOP("DiagnosticServer", "Spike detected (%1 ms)")).arg(r));
        }
    }
    s.spikeWindow.push_back(r);
    s.previousRtt = r;
    emit rttMeasured(r);
}

void DiagnosticServer::onPingFailed() {
    if (!started || !statistics) {
        return;
    }
    Statistics& s = *statistics;
    const std::uint64_t losses = ++s.losses;
    if (losses == 3 && s.replies == 0) {
        reportUnreachable();
    }
    packetLossSeries->samples.addSample(0);
    samples.addSample(0);
    setLostPackets(static_cast<int>(losses));
    updatePacketLoss();
    const Clock::time_point at = now();
    if (at - lastLossReport >= options_.lossReportInterval) {
        emit logMessage(translated(QT_TRANSLATE_NOOP("DiagnosticServer", "Packet loss detected")));
        lastLossReport = at;
    }
    if (gatewayMode && losses % 5 == 0) {
        Log::debug("Restart gateway finder");
        restartGatewayFinder();
    }
}

void DiagnosticServer::updatePacketLoss() {
    const auto losses = static_cast<float>(statistics->losses);
    const auto replies = static_cast<float>(statistics->replies);
    setPacketLossPerc(losses + replies == 0 ? 0.0f : losses / (losses + replies) * 100.0f);
}

void DiagnosticServer::stop() {
    if (!started) {
        return;
    }
    if (pingTimer != nullptr) {
        pingTimer->stop();
        pingTimer->deleteLater();
        pingTimer = nullptr;
    }
    if (gatewayFinder != nullptr) {
        gatewayFinder->deleteLater();
        gatewayFinder = nullptr;
    }
    started = false;
}

void DiagnosticServer::changeHost(const QString& host) {
    const bool wasStarted = started;
    if (wasStarted) {
        stop();
    }
    host_ = host;
    emit hostChanged(host_);
    if (wasStarted) {
        start();
    }
}

void DiagnosticServer::setHostProperty(const QString& host) {
    if (host_ != host) {
        host_ = host;
        emit hostChanged(host_);
    }
}

void DiagnosticServer::setEnabled(bool value) {
    if (enabled != value) {
        enabled = value;
        emit enabledChanged(value);
    }
}

void DiagnosticServer::setMinPing(int value) {
    if (minPing_ != value) {
        minPing_ = value;
        emit minPingChanged(value);
    }
}

void DiagnosticServer::setMaxPing(int value) {
    if (maxPing_ != value) {
        maxPing_ = value;
        emit maxPingChanged(value);
    }
}

void DiagnosticServer::setAvgPing(int value) {
    if (avgPing_ != value) {
        avgPing_ = value;
        emit avgPingChanged(value);
    }
}

void DiagnosticServer::setLastPing(int value) {
    if (lastPing_ != value) {
        lastPing_ = value;
        emit lastPingChanged(value);
    }
}

void DiagnosticServer::setLostPackets(int value) {
    if (lostPackets_ != value) {
        lostPackets_ = value;
        emit lostPacketsChanged(value);
    }
}

void DiagnosticServer::setPacketLossPerc(float value) {
    if (packetLossPerc_ != value) {
        packetLossPerc_ = value;
        emit packetLossPercChanged(value);
    }
}

void DiagnosticServer::setMinJitter(int value) {
    if (minJitter_ != value) {
        minJitter_ = value;
        emit minJitterChanged(value);
    }
}

void DiagnosticServer::setAvgJitter(int value) {
    if (avgJitter_ != value) {
        avgJitter_ = value;
        emit avgJitterChanged(value);
    }
}

void DiagnosticServer::setMaxJitter(int value) {
    if (maxJitter_ != value) {
        maxJitter_ = value;
        emit maxJitterChanged(value);
    }
}

void DiagnosticServer::reportUnreachable() {
    setUnreachable(true);
    emit unreacheable();
}

void DiagnosticServer::setUnreachable(bool value) {
    if (unreachable_ != value) {
        unreachable_ = value;
        emit unreachableChanged(value);
    }
}

void DiagnosticServer::setReplies(int value) {
    if (replies_ != value) {
        replies_ = value;
        emit repliesChanged(value);
    }
}

void DiagnosticServer::setSpikes(int value) {
    if (spikes_ != value) {
        spikes_ = value;
        emit spikesChanged(value);
    }
}

}  // namespace corvane
