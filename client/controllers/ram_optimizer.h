#pragma once
// The RAM cleaner's controller: memory figures for the page, a clean-up on
// the global thread pool (abortable) with what it freed in MB, and the user's
// exception list ("allow list"), kept as JSON in the settings store.
//
// Threads: GUI thread; a clean-up runs on a pool thread and reports back by
// a posted call. Destruction aborts a running clean-up and waits for it.

#include <QFuture>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace corvane {

class DiskStorage;
class RamCleanup;

class RamOptimizer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
    Q_PROPERTY(int ramUsagePerc READ ramUsagePerc NOTIFY ramUsagePercChanged)
    Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
    Q_PROPERTY(int workingSetSize READ workingSetSize NOTIFY workingSetSizeChanged)
    Q_PROPERTY(int workingSetSizePerc READ workingSetSizePerc NOTIFY workingSetSizePercChanged)
    Q_PROPERTY(bool ramOptimizationNeeded READ ramOptimizationNeeded NOTIFY ramOptimizationNeededChanged)
    Q_PROPERTY(bool optimizationRunning READ optimizationRunning NOTIFY optimizationRunningChanged)
    Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)

public:
    struct ExceptionEntry {
        QString path;
        QString name;
    };

    explicit RamOptimizer(DiskStorage* storage, QObject* parent = nullptr);
    ~RamOptimizer() override;

    int ramUsed() const { return ramUsed_; }
    int ramUsagePerc() const { return ramUsagePerc_; }
    int ramTotal() const { return ramTotal_; }
    int workingSetSize() const { return workingSetSize_; }
    int workingSetSizePerc() const { return workingSetSizePerc_; }
    bool ramOptimizationNeeded() const { return ramOptimizationNeeded_; }
    bool optimizationRunning() const { return optimizationRunning_; }
    QJsonArray exceptions() const { return exceptions_; }

    Q_INVOKABLE bool isAvailable();
    Q_INVOKABLE bool optimizeRam();
    Q_INVOKABLE void abortOptimization();
    Q_INVOKABLE void updateStats();
    Q_INVOKABLE bool addExceptions(const QStringList& exePaths);
    Q_INVOKABLE bool removeExceptions(const QStringList& exePaths);
    Q_INVOKABLE void clearExceptions();

    // How long the completion waits before it reports (tests shorten it).
    void setFinalizeDelay(std::chrono::milliseconds delay) { finalizeDelay_ = delay; }

signals:
    void ramUsedChanged(int value);
    void ramUsagePercChanged(int value);
    void ramTotalChanged(int value);
    void workingSetSizeChanged(int value);
    void workingSetSizePercChanged(int value);
    void ramOptimizationNeededChanged(bool value);
    void ramOptimizationDone(bool success, int mbSaved);
    void exceptionsChanged(QJsonArray exceptions);
    void optimizationRunningChanged(bool val);

private:
    // A clean-up's result: whether a process was emptied (and nothing
    // aborted), and the bytes the engine freed.
    struct Outcome {
        bool success = false;
        std::uint64_t freed = 0;
    };

    RamCleanup& engine();
    void finalize(Outcome outcome);
    void publish();
    void load();
    void save();

    DiskStorage* storage_;
    int ramUsed_ = 0;
    int ramUsagePerc_ = 0;
    int ramTotal_ = 0;
    int workingSetSize_ = 0;
    int workingSetSizePerc_ = 0;
    bool ramOptimizationNeeded_ = false;
    std::unique_ptr<RamCleanup> cleanup_;
    bool optimizationRunning_ = false;
    std::atomic<bool> abortRequested_{false};
    QJsonArray exceptions_;
    std::mutex exceptionPathsMutex_;
    std::unordered_set<std::wstring> exceptionPaths_;
    std::vector<ExceptionEntry> exceptionEntries_;
    QFuture<void> task_;
    std::chrono::milliseconds finalizeDelay_{1000};
};

}  // namespace corvane
