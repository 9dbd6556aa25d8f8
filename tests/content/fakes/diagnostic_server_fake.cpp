/*
 * Plays a monitored server whose probes come from the test. answer and lose add samples to the
 * series, then pass the new figures to setFigures, which writes them as Qt properties so that each
 * changed one emits its own signal. start empties the series and figures for a new run, while stop
 * leaves them readable.
 */
#include "diagnostic_server_fake.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace corvane::harness {

DiagnosticServerFake::DiagnosticServerFake(const QString& host, const QString& pingMethod, bool custom,
                                           QObject* parent)
    : RTT_SamplesGenerator(parent), host_(host), pingMethod_(pingMethod), custom_(custom) {}

void DiagnosticServerFake::setHost(const QString& host) {
    if (host_ != host) {
        host_ = host;
        emit hostChanged(host_);
    }
}

void DiagnosticServerFake::start() {
    if (started_) {
        return;
    }
    samples.clear();
    jitter_.samples.clear();
    packetLoss_.samples.clear();
    sum_ = 0;
    // Going through the properties means only figures that differ from zero emit. sum_ has no
    // property and is cleared directly. startedChanged comes last, so its listeners see the
    // emptied state.
    setFigures({{"unreachable", false}, {"replies", 0}, {"minPing", 0}, {"maxPing", 0}, {"avgPing", 0}, {"lastPing", 0}, {"lostPackets", 0},
                {"packetLossPerc", 0}, {"minJitter", 0}, {"avgJitter", 0}, {"maxJitter", 0}, {"spikes", 0}});
    started_ = true;
    emit startedChanged();
}

void DiagnosticServerFake::stop() {
    if (started_) {
        started_ = false;
        emit startedChanged();
    }
}

// A running server is stopped and started again, so the new host begins with empty series and
// figures; a stopped one keeps what it had.
void DiagnosticServerFake::changeHost(const QString& host) {
    const bool was = started_;
    stop();
    host_ = host;
    emit hostChanged(host_);
    if (was) {
        start();
    }
}

void DiagnosticServerFake::store(RTT_SamplesGenerator& series, int value, double msecs) {
    if (msecs <= 0) {
        series.addSample(static_cast<std::uint16_t>(value));
        return;
    }
    // The time is an offset from the epoch of time_point in whole milliseconds; the cast drops any
    // fraction.
    std::optional<time_point> at = time_point(std::chrono::duration_cast<RttTicks>(
        std::chrono::milliseconds(static_cast<qint64>(msecs))));
    series.samples.addSample(static_cast<std::uint16_t>(value), at);
}

void DiagnosticServerFake::answer(int rtt, double msecs) {
    store(*this, rtt, msecs);
    // Saved before the second setFigures call overwrites lastPing_, since jitter is the distance
    // between two successive answers.
    const int previous = lastPing_;
    // The count must rise first: the code below reads replies_ as including this answer, which
    // also keeps the average from dividing by zero.
    setFigures({{"replies", replies_ + 1}, {"unreachable", false}});
    sum_ += rtt;
    // The first answer is taken as the minimum outright, because the initial 0 would otherwise
    // win. Answers of 20 and then 31 give minimum 20, maximum 31, average 51 / 2 = 25 by integer
    // division, and jitter 11.
    QVariantMap figures{{"minPing", replies_ == 1 ? rtt : std::min(minPing_, rtt)},
                        {"maxPing", std::max(maxPing_, rtt)},
                        {"avgPing", static_cast<int>(sum_ / replies_)},
                        {"lastPing", rtt}};
    if (replies_ > 1) {
        const int jitter = std::abs(rtt - previous);
        store(jitter_, jitter, msecs);
        figures.insert("minJitter", replies_ == 2 ? jitter : std::min(minJitter_, jitter));
        figures.insert("maxJitter", std::max(maxJitter_, jitter));
        figures.insert("avgJitter", jitter);
    }
    setFigures(figures);
    updateLoss();
    emit rttMeasured(rtt);
}

void DiagnosticServerFake::lose(double msecs) {
    store(packetLoss_, 0, msecs);
    store(*this, 0, msecs);
    setFigures({{"lostPackets", lostPackets_ + 1}});
    // Testing for exactly three means a fourth loss in a row does not report again.
    if (lostPackets_ == 3 && replies_ == 0) {
        emitUnreacheable();
    }
    updateLoss();
}

void DiagnosticServerFake::emitUnreacheable() {
    setFigures({{"unreachable", true}});
    emit unreacheable();
}

void DiagnosticServerFake::updateLoss() {
    const int probes = lostPackets_ + replies_;
    // One loss and three answers give 1 / 4 * 100 = 25; with no probes yet the result is 0.
    setFigures({{"packetLossPerc", probes == 0 ? 0.0f : float(lostPackets_) / float(probes) * 100.0f}});
}

void DiagnosticServerFake::setFigures(const QVariantMap& figures) {
    // The map iterates in key order, so the signals come alphabetically however the caller wrote
    // the entries: avgPing changes before lastPing.
    for (auto it = figures.cbegin(); it != figures.cend(); ++it) {
        const QByteArray name = it.key().toLatin1();
        if (property(name.constData()) != it.value()) {
            setProperty(name.constData(), it.value());
        }
    }
}

// Any name other than the two tested goes to the latency series, a misspelt one included.
void DiagnosticServerFake::addSample(const QString& series, int value, double msecs) {
    if (series == QLatin1String("jitter")) {
        store(jitter_, value, msecs);
    } else if (series == QLatin1String("packetLoss")) {
        store(packetLoss_, value, msecs);
    } else {
        store(*this, value, msecs);
    }
}

int DiagnosticServerFake::connectionCount() const {
    return receivers(SIGNAL(rttMeasured(int))) + receivers(SIGNAL(packetLossPercChanged(float))) +
           receivers(SIGNAL(lostPacketsChanged(int))) + receivers(SIGNAL(repliesChanged(int))) +
           receivers(SIGNAL(unreachableChanged(bool))) +
           receivers(SIGNAL(unreacheable()));
}

}  // namespace corvane::harness
