#pragma once
// One host under continuous latency monitoring: while started it finds the
// address to probe (a host lookup, or for the host "gateway" a discovery of
// the default gateway), probes it once a second with the transport its ping
// method names ("ICMP", "TCP", "UDP"), and keeps live figures for QML:
// minimum, maximum, average and last round-trip time, jitter, lost packets
// and their share, and latency spikes. It is itself the round-trip series of
// its chart and feeds a jitter and a packet-loss series beside it; events
// are reported as short texts through logMessage.
//
// Threads: GUI thread. The three series have their own locks because charts
// read them; the server holds none.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

#include <boost/accumulators/accumulators.hpp>
#include <boost/accumulators/statistics/count.hpp>
#include <boost/accumulators/statistics/max.hpp>
#include <boost/accumulators/statistics/min.hpp>
#include <boost/accumulators/statistics/stats.hpp>
#include <boost/accumulators/statistics/sum.hpp>
#include <boost/circular_buffer.hpp>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "client/diagnostics/host_lookup.h"
#include "client/routes/rtt_samples.h"

class QHostInfo;
class QTimer;

namespace corvane {

class GatewayFinder;
class Pinger;

// What a monitored server depends on; tests replace the parts they drive.
struct DiagnosticServerOptions {
    using Clock = std::chrono::steady_clock;
    using PingerFactory = std::function<Pinger*(const QString& method, QObject* parent)>;

    std::shared_ptr<HostLookup> lookup;   // null: QHostInfo
    PingerFactory pingerFactory;          // null: DiagnosticServer::createPinger
    std::function<Clock::time_point()> clock;  // null: the steady clock
    int pingIntervalMs = 1000;
    int pingTimeoutMs = 1000;
    std::chrono::seconds lossReportInterval{30};
    int gatewayRetryMs = 3000;
    QString gatewayProbeHost;  // empty: the build's setting
    std::uint16_t gatewayProbePort = 443;
};

class DiagnosticServer : public RTT_SamplesGenerator {
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHostProperty NOTIFY hostChanged)
    Q_PROPERTY(QString pingMethod READ pingMethod CONSTANT)
    Q_PROPERTY(corvane::RTT_SamplesGenerator* jitterSource READ jitterSource CONSTANT)
    Q_PROPERTY(corvane::RTT_SamplesGenerator* packetLossSource READ packetLossSource CONSTANT)
    Q_PROPERTY(QString resolvedIp READ resolvedIp NOTIFY resolvedIpChanged)
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int lastPing READ lastPing NOTIFY lastPingChanged)
    Q_PROPERTY(int lostPackets READ lostPackets NOTIFY lostPacketsChanged)
    Q_PROPERTY(float packetLossPerc READ packetLossPerc NOTIFY packetLossPercChanged)
    Q_PROPERTY(int minJitter READ minJitter NOTIFY minJitterChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int maxJitter READ maxJitter NOTIFY maxJitterChanged)
    Q_PROPERTY(int spikes READ spikes NOTIFY spikesChanged)
    // Answers of the run so far: the figures of a server that answers in
    // 0 ms (on the local network) are those of one that never answered.
    Q_PROPERTY(int replies READ replies NOTIFY repliesChanged)
    // The run has told unreacheable and no probe has answered since: its
    // host has nothing to show but a total loss, whether probes could be
    // sent to it (all lost) or not (no address, no gateway).
    Q_PROPERTY(bool unreachable READ unreachable NOTIFY unreachableChanged)
public:
    using Clock = DiagnosticServerOptions::Clock;
    using PingerFactory = DiagnosticServerOptions::PingerFactory;

    using Options = DiagnosticServerOptions;

    DiagnosticServer(const QString& host, const QString& pingMethod, bool isCustom, QObject* parent = nullptr,
                     Options options = {});
    ~DiagnosticServer() override;

    void start();
    void stop();
    // Stops, sets the host and starts again when it ran.
    void changeHost(const QString& host);
    void setEnabled(bool value);
    bool isEnabled() const { return enabled; }
    bool isCustom() const { return custom; }
    bool isStarted() const { return started; }

    // The probe of a ping method; an unknown method probes with ICMP.
    static Pinger* createPinger(const QString& method, QObject* parent);

    const QString& host() const { return host_; }
    const QString& pingMethod() const { return pingMethod_; }
    RTT_SamplesGenerator* jitterSource() const { return jitterSeries; }
    RTT_SamplesGenerator* packetLossSource() const { return packetLossSeries; }
    QString resolvedIp() const { return resolvedIp_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int lastPing() const { return lastPing_; }
    int lostPackets() const { return lostPackets_; }
    float packetLossPerc() const { return packetLossPerc_; }
    int minJitter() const { return minJitter_; }
    int avgJitter() const { return avgJitter_; }
    int maxJitter() const { return maxJitter_; }
    int spikes() const { return spikes_; }
    int replies() const { return replies_; }
    bool unreachable() const { return unreachable_; }

signals:
    void resolvedIpChanged(QString value);
    void enabledChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void lastPingChanged(int value);
    void lostPacketsChanged(int value);
    void packetLossPercChanged(float value);
    void minJitterChanged(int value);
    void avgJitterChanged(int value);
    void maxJitterChanged(int value);
    void spikesChanged(int value);
    void repliesChanged(int value);
    void unreachableChanged(bool value);
    void rttMeasured(int rtt);
    void logMessage(QString msg);
    void hostChanged(QString host);
    void unreacheable();

private:
    // The record of one monitoring run. Sums are 64-bit: a month of 1 s
    // round trips overflows 32 bits.
    struct Statistics {
        // Declared, so that clang can tell the type is default-constructible
        // (std::optional asks) before this class is complete.
        Statistics() {}

        using RttSet = boost::accumulators::accumulator_set<
            std::int64_t, boost::accumulators::stats<boost::accumulators::tag::min, boost::accumulators::tag::max,
                                                     boost::accumulators::tag::count, boost::accumulators::tag::sum>>;
        using DiffSet = boost::accumulators::accumulator_set<
            std::int64_t, boost::accumulators::stats<boost::accumulators::tag::count, boost::accumulators::tag::sum>>;

        std::optional<int> previousRtt;
        RttSet rtt;
        DiffSet differences;
        // The running mean of the differences, kept as whole numbers.
        int jitterMin = std::numeric_limits<int>::max();
        int jitterMax = std::numeric_limits<int>::min();
        std::uint64_t jitterCount = 0;
        std::int64_t jitterSum = 0;
        std::uint64_t replies = 0;
        std::uint64_t losses = 0;
        std::uint64_t spikeCount = 0;
        boost::circular_buffer<int> spikeWindow{10};
    };

    void setHostProperty(const QString& host);
    void onHostResolved(int lookupId, const QHostInfo& info);
    void startPinging(const QHostAddress& address);
    void restartGatewayFinder();
    void onPingSucceeded(int rtt);
    void onPingFailed();
    void updatePacketLoss();
    void resetSeries();
    Clock::time_point now() const;

    void setMinPing(int value);
    void setMaxPing(int value);
    void setAvgPing(int value);
    void setLastPing(int value);
    void setLostPackets(int value);
    void setPacketLossPerc(float value);
    void setMinJitter(int value);
    void setAvgJitter(int value);
    void setMaxJitter(int value);
    void setSpikes(int value);
    void setReplies(int value);
    void setUnreachable(bool value);
    void reportUnreachable();

    Options options_;
    Pinger* pinger;
    RTT_SamplesGenerator* jitterSeries;
    RTT_SamplesGenerator* packetLossSeries;
    QString host_;
    QString pingMethod_;
    bool gatewayMode;
    bool custom;
    QTimer* pingTimer = nullptr;
    bool started = false;
    GatewayFinder* gatewayFinder = nullptr;
    Clock::time_point lastLossReport{};
    std::optional<Statistics> statistics;
    QString resolvedIp_;
    bool enabled = true;
    int lookupId = -1;  // the lookup of the current run

    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int lastPing_ = 0;
    int lostPackets_ = 0;
    float packetLossPerc_ = 0;
    int minJitter_ = 0;
    int avgJitter_ = 0;
    int maxJitter_ = 0;
    int spikes_ = 0;
    int replies_ = 0;
    bool unreachable_ = false;
};

}  // namespace corvane
