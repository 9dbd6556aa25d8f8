#include "client/controllers/process_picker.h"

#include <QFileInfo>
#include <QTimer>

#include <boost/format.hpp>

#include <unistd.h>

#include "client/core/qml_singletons.h"
#include "client/log/log.h"
#include "client/models/process_picker_model.h"
#include "client/platform/base/last_error.h"
#include "client/platform/process/process_list.h"

namespace corvane {

namespace {

// The first buffer for a path, in characters; longer paths grow it.
constexpr std::size_t kPathBufferChars = 520;

}  // namespace

std::wstring get_process_module_path(std::uint32_t pid) {
    auto path = read_process_image_path(pid, kPathBufferChars, nullptr);
    if (!path || path->empty()) {
        if (Log::enabled()) {
            Log::debug(boost::format("[Processes] GetModuleFileNameEx failed (%1%)") % last_error());
        }
        return {};
    }
    return std::move(*path);
}

ProcessPicker::ProcessPicker(QObject* parent) : QObject(parent), model_(new ProcessPickerModel(this)) {
    connect(model_, &ProcessPickerModel::numSelectedProcessesChanged, this,
            &ProcessPicker::numSelectedProcessesChanged);
}

ProcessPicker* ProcessPicker::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<ProcessPicker>();
}

QObject* ProcessPicker::model() const {
    return model_;
}

uint ProcessPicker::numSelected() const {
    return model_->numSelected();
}

void ProcessPicker::startMonitor(QStringList ignoreList) {
    if (timer_ != nullptr) {
        return;
    }
    ignored_.clear();
    for (const QString& path : ignoreList) {
        ignored_.insert(path.toStdWString());
    }
    model_->clear();
    seen_.clear();
    scanProcesses();
    timer_ = new QTimer(this);
    timer_->setInterval(kScanIntervalMs);
    connect(timer_, &QTimer::timeout, this, &ProcessPicker::scanProcesses);
    timer_->start();
}

void ProcessPicker::stopMonitor() {
    if (timer_ == nullptr) {
        return;
    }
    timer_->stop();
    timer_->deleteLater();
    timer_ = nullptr;
}

QStringList ProcessPicker::getSelectedProcesses() const {
    QStringList selected;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row);
        if (model_->data(index, Qt::CheckStateRole).toBool()) {
            selected.append(model_->data(index, ProcessPickerModel::ExePath).toString());
        }
    }
    return selected;
}

void ProcessPicker::clear() {
    model_->clear();
}

QString ProcessPicker::executablePath(const QUrl& url) const {
    if (!url.isLocalFile()) {
        return {};
    }
    const QString canonical = QFileInfo(url.toLocalFile()).canonicalFilePath();
    const QFileInfo file(canonical);
    if (canonical.isEmpty() || !file.isFile()) {
        return {};
    }
    const bool windows_program = file.suffix().compare(QStringLiteral("exe"), Qt::CaseInsensitive) == 0;
    return file.isExecutable() || windows_program ? canonical : QString();
}

void ProcessPicker::scanProcesses() {
    const auto snapshot = take_process_snapshot();
    if (!snapshot) {
        Log::error(boost::format("[Processes] Getting running processes failed: %1%") % last_error());
        return;
    }
    const auto own_pid = static_cast<std::uint32_t>(::getpid());
    for (const ProcessEntry& process : *snapshot) {
        if (process.pid == own_pid || !seen_.insert(process.pid).second) {
            continue;
        }
        const std::wstring path = get_process_module_path(process.pid);
        if (path.empty()) {
            if (Log::enabled()) {
                Log::debug(boost::format("[Processes] Ignoring process %1% because path is unknown") % process.pid);
            }
            continue;
        }
        if (ignored_.contains(path)) {
            continue;
        }
        model_->addProcess(process.pid, path);
    }
}

}  // namespace corvane
