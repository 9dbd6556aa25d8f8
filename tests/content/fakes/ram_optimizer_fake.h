#pragma once
// RamOptimizer as the RAM cleaner tab, its status cards and the add-app
// drawer see it: figures and the allow list set by the test, every call
// recorded. addExceptions and removeExceptions change the list as the real
// controller does (exact, case-sensitive paths; the name falls back to the
// file name); the end of a clean-up is emitted by the test.

#include <QJsonArray>
#include <QStringList>
#include <QVariantList>

#include "call_recorder.h"

namespace corvane::harness {

class RamOptimizerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int ramUsed MEMBER ramUsed_ NOTIFY ramUsedChanged)
    Q_PROPERTY(int ramTotal MEMBER ramTotal_ NOTIFY ramTotalChanged)
    Q_PROPERTY(bool ramOptimizationNeeded MEMBER ramOptimizationNeeded_ NOTIFY ramOptimizationNeededChanged)
    Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)
    // Test knob: the answer of isAvailable().
    Q_PROPERTY(bool available MEMBER available_)

public:
    using CallRecorder::CallRecorder;

    QJsonArray exceptions() const;

    Q_INVOKABLE bool isAvailable() const { return available_; }
    Q_INVOKABLE void updateStats() { record(QStringLiteral("updateStats")); }
    Q_INVOKABLE bool optimizeRam() {
        record(QStringLiteral("optimizeRam"));
        return true;
    }
    Q_INVOKABLE void abortOptimization() { record(QStringLiteral("abortOptimization")); }
    Q_INVOKABLE bool addExceptions(const QStringList& paths);
    Q_INVOKABLE bool removeExceptions(const QStringList& paths);
    // The list as stored: objects with "path" and "name" (may be empty).
    Q_INVOKABLE void setEntries(const QVariantList& entries);

signals:
    void ramUsedChanged(int value);
    void ramTotalChanged(int value);
    void ramOptimizationNeededChanged(bool value);
    void exceptionsChanged(QJsonArray exceptions);
    void ramOptimizationDone(bool success, int mbSaved);

private:
    struct Entry {
        QString path;
        QString name;
    };
    std::vector<Entry> entries_;
    int ramUsed_ = 0;
    int ramTotal_ = 0;
    bool ramOptimizationNeeded_ = false;
    bool available_ = true;
};

}  // namespace corvane::harness
