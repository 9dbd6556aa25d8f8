#include "client/tuning/process_tweaker.h"

#include "client/app/connection.h"
#include "client/apps/app.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"
#include "client/log/log_format.h"
#include "client/platform/base/wide_text.h"
#include "client/platform/base/win_api_error.h"
#include "client/platform/base/win_constants.h"
#include "client/platform/process/process_handle.h"
#include "client/platform/process/process_list.h"
#include "libcorvane/catalog/app.h"

#include <QTimer>

#include <exception>
#include <locale>

namespace corvane {

namespace {

bool is_game(const App* app) {
    return app != nullptr && app->catalogue_app != nullptr && app->catalogue_app->is_game;
}

std::wstring lower_case(const std::wstring& name) {
    std::wstring lowered = name;
    const std::locale locale;
    for (auto& c : lowered) {
        c = std::tolower(c, locale);
    }
    return lowered;
}

}  // namespace

ProcessTweaker::ProcessTweaker(DiskStorage* storage, QObject* parent) : QObject(parent), storage_(storage) {}

const std::unordered_set<std::wstring>& ProcessTweaker::system_services() {
    static const std::unordered_set<std::wstring> names = {
        L"backgroundtransferhost.exe", L"core.exe",          L"tiworker.exe", L"trustedinstaller.exe",
        L"compattelrunner.exe",        L"searchindexer.exe", L"msmpeng.exe",  L"onedrive.exe",
    };
    return names;
}

void ProcessTweaker::start() {
    if (started_) {
        return;
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ProcessTweaker::decrease_system_services_priorities);
    timer->start(kPassInterval);
    started_ = true;
}

void ProcessTweaker::on_first_app_connection_created(const std::shared_ptr<Connection>& connection) {
    try {
        if (!connection) {
            return;
        }
        const ProcessID pid = connection->process_id();
        // A connection without an App is not a game's.
        if (!is_game(connection->app)) {
            if (Log::enabled()) {
                Log::debug(make_log_format("Process %1% is not a game, so priority won't be changed") % pid);
            }
            return;
        }
        if (storage_ == nullptr || !storage_->prioritize_games.value().toBool()) {
            return;
        }
        raise_priority(std::make_shared<ProcessHandle>(pid, win::kProcessQueryInformation | win::kProcessSetInformation));
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
}

void ProcessTweaker::raise_priority(std::shared_ptr<ProcessHandle> process) {
    const auto pid = process->pid();
    const auto current = process->priority_class();
    switch (current) {
    case 0:
        Log::error(make_log_format("Cannot get priority class of process %1%") % pid);
        return;
    case win::kHighPriorityClass:
    case win::kRealtimePriorityClass:
        Log::debug(make_log_format("Priority of process %1% is already high") % pid);
        return;
    case win::kIdlePriorityClass:
    case win::kBelowNormalPriorityClass:
    case win::kNormalPriorityClass:
    case win::kAboveNormalPriorityClass:
        if (process->set_priority_class(win::kHighPriorityClass)) {
            saved_priorities_[pid] = Saved{current, std::move(process)};
            Log::info(make_log_format("Priority of process %1% is set to high") % pid);
        } else {
            Log::error(make_log_format("Cannot set priority class of process %1%") % pid);
        }
        return;
    default:
        return;
    }
}

void ProcessTweaker::on_last_app_connection_closed(ProcessID pid) {
    try {
        const auto it = saved_priorities_.find(pid);
        if (it == saved_priorities_.end()) {
            return;
        }
        const auto saved = std::move(it->second);
        saved_priorities_.erase(it);
        // The handle of the raised process itself: when that process has
        // gone, the id may name another one now, which is left alone.
        if (!saved.process->alive()) {
            throw ProcessHandle::open_error(pid, win::kProcessSetInformation, win::kErrorInvalidParameter);
        }
        if (saved.process->set_priority_class(saved.priority_class)) {
            Log::info(make_log_format("Priority of process %1% was reverted to original value") % pid);
        } else {
            Log::error(make_log_format("Cannot set priority class of process %1%") % pid);
        }
    } catch (const std::exception& error) {
        Log::error(error.what());
    }
}

void ProcessTweaker::decrease_system_services_priorities() {
    try {
        if (storage_ == nullptr || !storage_->deprioritize_system.value().toBool()) {
            return;
        }
        const auto snapshot = take_process_snapshot(false);
        if (!snapshot) {
            throw WinApiError("Call ::CreateToolhelp32Snapshot() failed");
        }
        for (const auto& entry : *snapshot) {
            if (access_denied_pids_.count(entry.pid) != 0) {
                continue;
            }
            const auto name = lower_case(entry.exe_file);
            if (system_services().count(name) == 0) {
                continue;
            }
            const auto narrow = low_bytes(name);
            try {
                ProcessHandle process(entry.pid, win::kProcessQueryInformation | win::kProcessSetInformation);
                if (process.priority_class() != win::kIdlePriorityClass) {
                    if (process.set_priority_class(win::kIdlePriorityClass)) {
                        Log::info(make_log_format("Priority of process %1% (%2%) has been decreased to IDLE") %
                                  entry.pid % narrow);
                    } else {
                        Log::error(make_log_format("Cannot set priority class of process %1%") % entry.pid);
                    }
                }
            } catch (const WinApiError& error) {
                if (error.code() == win::kErrorAccessDenied) {
                    access_denied_pids_.insert(entry.pid);
                    Log::error(make_log_format("Access to process %1% (%2%) is denied") % entry.pid % narrow);
                } else {
                    Log::error(make_log_format("Failed to change priority of process %1% (%2%): %3%") % entry.pid %
                               narrow % error.what());
                }
            } catch (const std::exception& error) {
                Log::error(make_log_format("Failed to change priority of process %1% (%2%): %3%") % entry.pid % narrow %
                           error.what());
            }
        }
    } catch (const std::exception& error) {
        Log::error(std::string("Error on decreasing priorities of system services: ") + error.what());
    }
}

}  // namespace corvane
