#pragma once
// ScannerController as the scanner pages see it, by name at the root
// context: the test drives the run and the fake emits what the back end
// emits, in the back end's order. A test that ends with a result emits
// testDone and the next test starts (after the last one the run ends); a
// test that ends without one emits testDone with an empty result and ends
// the run; a test that fails emits testDone with an empty result, then
// finished with the error in the report, then errorOccurred. Every finished
// run is stored (at most 20, oldest first), as getHistory gives it back.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include "call_recorder.h"

namespace corvane::harness {

class ScannerControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int currentTest READ currentTest NOTIFY currentTestChanged)
    Q_PROPERTY(int speedtestState READ speedtestState NOTIFY speedtestStateChanged)
    // Test knobs: the stored reports (oldest first) and the identity and
    // time that the next reports carry.
    Q_PROPERTY(QJsonArray history MEMBER history_)
    Q_PROPERTY(QJsonObject identity MEMBER identity_)
    Q_PROPERTY(qint64 timestamp MEMBER timestamp_)

public:
    // The back end's values of ScannerController.Test.
    enum Test { NoTest = 0, Dns = 1, Ping = 2, Speedtest = 3, Mtr = 4 };

    explicit ScannerControllerFake(QObject* parent = nullptr);

    int currentTest() const { return current_; }
    int speedtestState() const { return speedtestState_; }

    Q_INVOKABLE QJsonArray getHistory() const { return history_; }
    Q_INVOKABLE bool start(bool dns, bool ping, bool speedtest, bool mtr);
    Q_INVOKABLE void stop();

    // The running test ends with `result` (empty: without a result).
    Q_INVOKABLE void completeTest(const QJsonObject& result);
    // The running test fails with `error`.
    Q_INVOKABLE void failTest(const QString& error);
    // The speed test reports a phase (Speedtest.State); only a change is
    // passed on.
    Q_INVOKABLE void reportSpeedtestState(int state);
    // Back to a fresh controller: no run, no history, no calls.
    Q_INVOKABLE void reset();

    static QString testName(int test);

signals:
    void currentTestChanged(int value);
    void speedtestStateChanged(int value);
    void testDone(int test, QJsonObject result);
    void errorOccurred(int test, QString error);
    void finished(QJsonObject report);

private:
    void setCurrent(int test);
    void recordResult(const QJsonObject& result);
    void advance();

    int current_ = NoTest;
    int speedtestState_ = 0;
    QList<int> queue_;
    QJsonArray results_;
    QString error_;
    QJsonArray history_;
    QJsonObject identity_;
    qint64 timestamp_ = 0;
};

}  // namespace corvane::harness
