/*
 * Runs a scan as a queue that the test code steps through. start() fills queue_ and takes the
 * first entry, completeTest() stores a result and moves on, and stop() turns results_ into a
 * report, keeps it in history_ and emits finished. A run that ends by itself or fails also goes
 * through stop(), so it leaves a recorded stop call as well.
 */
#include "fakes/scanner_controller_fake.h"

#include <QDateTime>

namespace corvane::harness {

namespace {

constexpr int kHistoryLength = 20;

}  // namespace

ScannerControllerFake::ScannerControllerFake(QObject* parent) : CallRecorder(parent) {
    reset();
}

QString ScannerControllerFake::testName(int test) {
    switch (test) {
    case Dns: return QStringLiteral("dns");
    case Ping: return QStringLiteral("ping");
    case Speedtest: return QStringLiteral("speedtest");
    case Mtr: return QStringLiteral("mtr");
    default: return QStringLiteral("no-test");
    }
}

void ScannerControllerFake::reset() {
    clearCalls();
    queue_.clear();
    results_ = QJsonArray();
    error_.clear();
    history_ = QJsonArray();
    identity_ = QJsonObject{{QStringLiteral("isp"), QStringLiteral("Test ISP")},
                            {QStringLiteral("ip"), QStringLiteral("1.2.3.4")},
                            {QStringLiteral("city"), QStringLiteral("Test city")},
                            {QStringLiteral("country"), QStringLiteral("Test country")}};
    // With 0 the next report takes the current time, in seconds since the epoch.
    timestamp_ = 0;
    speedtestState_ = 0;
    // Assigned directly and not through setCurrent(), so a reset in the middle of a run emits no
    // currentTestChanged.
    current_ = NoTest;
}

void ScannerControllerFake::setCurrent(int test) {
    if (current_ != test) {
        current_ = test;
        emit currentTestChanged(test);
    }
}

bool ScannerControllerFake::start(bool dns, bool ping, bool speedtest, bool mtr) {
    record(QStringLiteral("start"), {dns, ping, speedtest, mtr});
    if ((!dns && !ping && !speedtest && !mtr) || current_ != NoTest) {
        return false;
    }
    queue_.clear();
    // The order is fixed, whatever the caller wants: with dns and speedtest set the queue becomes
    // 1, 3; then 1 starts at once and 3 waits.
    for (const auto& [wanted, test] : {std::pair{dns, Dns}, {ping, Ping}, {speedtest, Speedtest}, {mtr, Mtr}}) {
        if (wanted) {
            queue_.append(test);
        }
    }
    results_ = QJsonArray();
    error_.clear();
    setCurrent(queue_.takeFirst());
    return true;
}

void ScannerControllerFake::recordResult(const QJsonObject& result) {
    const QJsonObject entry{{QStringLiteral("test"), testName(current_)},
                            {QStringLiteral("result"), result},
                            {QStringLiteral("duration"), 1500}};
    // current_ still holds the ending test here, so a start() called from a handler is refused.
    emit testDone(current_, entry);
    results_.append(entry);
}

void ScannerControllerFake::advance() {
    if (queue_.isEmpty()) {
        stop();
        return;
    }
    setCurrent(queue_.takeFirst());
}

void ScannerControllerFake::completeTest(const QJsonObject& result) {
    if (current_ == NoTest) {
        return;
    }
    recordResult(result);
    // An empty result ends the run even if more tests are queued.
    if (result.isEmpty()) {
        stop();
        return;
    }
    advance();
}

void ScannerControllerFake::failTest(const QString& error) {
    if (current_ == NoTest) {
        return;
    }
    // Copied because stop() sets current_ back to NoTest before errorOccurred is emitted.
    const int test = current_;
    recordResult(QJsonObject());
    error_ = error;
    stop();
    emit errorOccurred(test, error);
}

void ScannerControllerFake::stop() {
    record(QStringLiteral("stop"));
    if (current_ == NoTest) {
        return;
    }
    QJsonObject report = identity_;
    report.insert(QStringLiteral("timestamp"),
                  timestamp_ != 0 ? timestamp_ : QDateTime::currentSecsSinceEpoch());
    // Each result counts 1500, so two give 3000; this has to be read before results_ is emptied
    // below.
    report.insert(QStringLiteral("duration"), 1500 * results_.size());
    report.insert(QStringLiteral("tests"), results_);
    report.insert(QStringLiteral("error"), error_);
    queue_.clear();
    results_ = QJsonArray();
    error_.clear();
    setCurrent(NoTest);
    // Once 20 reports are stored, the oldest makes room for the new one.
    if (history_.size() >= kHistoryLength) {
        history_.removeFirst();
    }
    history_.append(report);
    emit finished(report);
}

void ScannerControllerFake::reportSpeedtestState(int state) {
    if (state != speedtestState_) {
        speedtestState_ = state;
        emit speedtestStateChanged(state);
    }
}

}  // namespace corvane::harness
