#include "client/controllers/ram_optimizer.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <climits>

#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/last_error.h"
#include "client/platform/process/process_memory.h"
#include "client/platform/system/file_version.h"
#include "client/tuning/ram_cleanup.h"

namespace corvane {

namespace {

template <typename T>
void assign(RamOptimizer* owner, T& member, T value, void (RamOptimizer::*signal)(T)) {
    if (member != value) {
        member = value;
        emit(owner->*signal)(value);
    }
}

}  // namespace

RamOptimizer::RamOptimizer(DiskStorage* storage, QObject* parent) : QObject(parent), storage_(storage) {
    load();
}

RamOptimizer::~RamOptimizer() {
    // The task reads the engine, the exception set and the flag.
    abortRequested_.exchange(true);
    task_.waitForFinished();
}

RamCleanup& RamOptimizer::engine() {
    if (!cleanup_) {
        cleanup_ = std::make_unique<RamCleanup>();
    }
    return *cleanup_;
}

bool RamOptimizer::isAvailable() {
    return engine().available();
}

void RamOptimizer::updateStats() {
    MemoryStatus status;
    if (!global_memory_status(&status)) {
        Log::error(make_log_format("[RamCleanup] Could not get RAM usage: %1%") % last_error());
        return;
    }
    if (!engine().available()) {
        Log::error("[RamCleanup] Unavailable");
        return;
    }
    const std::uint64_t installed = status.total_phys;
    const std::uint64_t used = installed - status.avail_phys;
    assign(this, ramUsed_, static_cast<int>(used >> 20), &RamOptimizer::ramUsedChanged);
    assign(this, ramTotal_, static_cast<int>(installed >> 20), &RamOptimizer::ramTotalChanged);
    assign(this, ramUsagePerc_, installed > 0 ? static_cast<int>(used * 100 / installed) : 0,
           &RamOptimizer::ramUsagePercChanged);
    const std::uint64_t working_sets = engine().processes_working_set_size();
    assign(this, workingSetSize_, static_cast<int>(working_sets >> 20), &RamOptimizer::workingSetSizeChanged);
    const std::uint64_t percent = installed > 0 ? std::min<std::uint64_t>(working_sets * 100 / installed, 100) : 0;
    assign(this, workingSetSizePerc_, static_cast<int>(percent), &RamOptimizer::workingSetSizePercChanged);
    assign(this, ramOptimizationNeeded_, workingSetSizePerc_ >= 45, &RamOptimizer::ramOptimizationNeededChanged);
}

bool RamOptimizer::optimizeRam() {
    if (!engine().available()) {
        return false;
    }
    if (optimizationRunning_) {
        Log::warning("[RamCleanup] Already in progress");
        return false;
    }
    optimizationRunning_ = true;
    emit optimizationRunningChanged(true);
    Log::info("[RamCleanup] Starting");
    abortRequested_.exchange(false);
    RamCleanup* cleanup = cleanup_.get();
    task_ = QtConcurrent::run(QThreadPool::globalInstance(),
                              [this, cleanup] {
                                  std::unordered_set<std::wstring> exceptions;
                                  {
                                      std::lock_guard lock(exceptionPathsMutex_);
                                      exceptions = exceptionPaths_;
                                  }
                                  Outcome outcome;
                                  outcome.success =
                                      cleanup->optimize_processes_working_set(exceptions, &abortRequested_);
                                  for (auto step : {&RamCleanup::optimize_system_working_set,
                                                    &RamCleanup::flush_modified_list, &RamCleanup::combine_pages}) {
                                      if (abortRequested_.load()) {
                                          break;
                                      }
                                      (cleanup->*step)();
                                  }
                                  if (abortRequested_.load()) {
                                      outcome.success = false;
                                  }
                                  outcome.freed = cleanup->freed_bytes();
                                  // Posted by the task itself: a continuation attached with then()
                                  // may run twice when the task ends while it is being attached (Qt 6.4).
                                  CorvaneApp::postToMainThread(this, [this, outcome] { finalize(outcome); });
                              });
    return true;
}

void RamOptimizer::finalize(Outcome outcome) {
    Log::debug("[RamCleanup] Finalizing");
    QTimer::singleShot(finalizeDelay_, this, [this, outcome] {
        optimizationRunning_ = false;
        emit optimizationRunningChanged(false);
        if (abortRequested_.load()) {
            return;
        }
        // The saving is what the clean-up itself freed, not the drift of the
        // machine's memory in use meanwhile; one that freed nothing (no
        // swap for anonymous pages, processes out of reach) did not succeed.
        const int mb_saved = static_cast<int>(std::min<std::uint64_t>(outcome.freed >> 20, INT_MAX));
        const bool success = outcome.success && outcome.freed > 0;
        Log::debug(make_log_format("[RamCleanup] Completed: success=%1%, %2% MB saved") % (success ? 1 : 0) %
                   mb_saved);
        emit ramOptimizationDone(success, mb_saved);
    });
}

void RamOptimizer::abortOptimization() {
    if (!optimizationRunning_ || abortRequested_.load()) {
        return;
    }
    abortRequested_.exchange(true);
    Log::debug("[RamCleanup] Stop the running optimization");
}

// ---- The exception list ----

void RamOptimizer::publish() {
    QJsonArray published;
    for (const auto& entry : exceptionEntries_) {
        const QString name = entry.name.isEmpty() ? QFileInfo(entry.path).fileName() : entry.name;
        published.append(QJsonObject{{QStringLiteral("path"), entry.path},
                                     {QStringLiteral("name"), name},
                                     {QStringLiteral("icon"), QStringLiteral("image://icon/%1").arg(entry.path)}});
    }
    exceptions_ = published;
    emit exceptionsChanged(exceptions_);
}

void RamOptimizer::load() {
    {
        std::lock_guard lock(exceptionPathsMutex_);
        exceptionPaths_.clear();
        exceptionEntries_.clear();
    }
    publish();
    const QString text = storage_ != nullptr ? storage_->ram_optimizer_exceptions_json.value().toString() : QString();
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isArray()) {
        for (const auto& element : document.array()) {
            if (!element.isObject()) {
                continue;
            }
            const auto object = element.toObject();
            const QString path = object.value(QStringLiteral("path")).toString();
            if (path.isEmpty()) {
                continue;
            }
            std::lock_guard lock(exceptionPathsMutex_);
            exceptionEntries_.push_back(ExceptionEntry{path, object.value(QStringLiteral("name")).toString()});
            exceptionPaths_.insert(path.toStdWString());
        }
        publish();
    } else if (!document.isEmpty() && !document.isNull()) {
        Log::warning("[RamCleanup] invalid exceptions data");
    }
}

void RamOptimizer::save() {
    if (storage_ == nullptr) {
        return;
    }
    QJsonArray stored;
    for (const auto& entry : exceptionEntries_) {
        stored.append(QJsonObject{{QStringLiteral("path"), entry.path}, {QStringLiteral("name"), entry.name}});
    }
    storage_->ram_optimizer_exceptions_json.set_value(
        QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

bool RamOptimizer::addExceptions(const QStringList& exePaths) {
    if (exePaths.isEmpty()) {
        return false;
    }
    bool added = false;
    for (const auto& path : exePaths) {
        bool fresh = false;
        {
            std::lock_guard lock(exceptionPathsMutex_);
            fresh = exceptionPaths_.insert(path.toStdWString()).second;
        }
        if (fresh) {
            exceptionEntries_.push_back(ExceptionEntry{path, get_file_product_name(path.toStdWString())});
            added = true;
        }
    }
    if (added) {
        publish();
        save();
    }
    return added;
}

bool RamOptimizer::removeExceptions(const QStringList& exePaths) {
    if (exePaths.isEmpty()) {
        return false;
    }
    bool removed = false;
    for (const auto& path : exePaths) {
        std::lock_guard lock(exceptionPathsMutex_);
        if (exceptionPaths_.erase(path.toStdWString()) == 0) {
            continue;
        }
        const auto it = std::find_if(exceptionEntries_.begin(), exceptionEntries_.end(),
                                     [&path](const ExceptionEntry& entry) { return entry.path == path; });
        if (it != exceptionEntries_.end()) {
            exceptionEntries_.erase(it);
        }
        removed = true;
    }
    if (removed) {
        publish();
        save();
    }
    return removed;
}

void RamOptimizer::clearExceptions() {
    if (exceptionEntries_.empty()) {
        return;
    }
    {
        std::lock_guard lock(exceptionPathsMutex_);
        exceptionPaths_.clear();
        exceptionEntries_.clear();
    }
    publish();
    save();
}

}  // namespace corvane
