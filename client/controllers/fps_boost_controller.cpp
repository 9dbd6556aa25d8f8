#include "client/controllers/fps_boost_controller.h"

#include <QThreadPool>

#include <exception>
#include <utility>

#include "client/app/corvane_app.h"
#include "client/core/disk_storage.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "client/platform/process/privileges.h"
#include "client/tuning/core_parking.h"
#include "client/tuning/energy_efficient_ethernet.h"
#include "client/tuning/game_bar.h"
#include "client/tuning/ntfs_last_access.h"
#include "client/tuning/performance_counters.h"
#include "client/tuning/power_config.h"
#include "client/tuning/process_tweaker.h"
#include "client/tuning/service_tweaks.h"

namespace corvane {

class FpsBoostController::Guard {
public:
    explicit Guard(FpsBoostController* controller) : controller_(controller) {}

    // Queues function(controller) on the controller's thread, unless the
    // controller has gone; one that goes before the call runs drops it.
    template <typename F>
    void post(F function) {
        std::lock_guard lock(mutex_);
        if (controller_ != nullptr) {
            post_queued(controller_,
                        [controller = controller_, function = std::move(function)] { function(controller); });
        }
    }

    void release() {
        std::lock_guard lock(mutex_);
        controller_ = nullptr;
    }

private:
    std::mutex mutex_;
    FpsBoostController* controller_;
};

namespace {

const QString kSwitchFailedTitle = QStringLiteral("Cannot switch state");

bool query_tweak(FpsBoostController::Tweak tweak) {
    switch (tweak) {
    case FpsBoostController::Eee: return !eee_enabled();
    case FpsBoostController::GameBar: return !game_bar_enabled();
    case FpsBoostController::CoreParking: return core_parking_disabled();
    case FpsBoostController::NtfsLastAccess: return ntfs_last_access_disabled();
    case FpsBoostController::PerfCounters: return performance_counters_disabled();
    case FpsBoostController::SuperFetch: return !superfetch_running();
    case FpsBoostController::WindowsSearch: return !windows_search_running();
    case FpsBoostController::kTweakCount: break;
    }
    return false;
}

const char* property_name(FpsBoostController::Tweak tweak) {
    switch (tweak) {
    case FpsBoostController::Eee: return "disableEnergyEffEthernet";
    case FpsBoostController::GameBar: return "disableGameBar";
    case FpsBoostController::CoreParking: return "disableCoreParking";
    case FpsBoostController::NtfsLastAccess: return "disableNtfsLastAccess";
    case FpsBoostController::PerfCounters: return "disableWinPerfCounters";
    case FpsBoostController::SuperFetch: return "disableSuperFetch";
    case FpsBoostController::WindowsSearch: return "disableWindowsSearch";
    case FpsBoostController::kTweakCount: break;
    }
    return "";
}

}  // namespace

FpsBoostController::FpsBoostController(CorvaneApp* app, QObject* parent)
    : AsyncController(parent),
      app_(app),
      storage_(app != nullptr ? app->storage() : nullptr),
      guard_(std::make_shared<Guard>(this)) {
    Log::debug("Starting ProcessTweaker");
    tweaker_ = new ProcessTweaker(storage_, this);
    if (app_ != nullptr) {
        connect(app_, &CorvaneApp::first_app_connection_created, tweaker_,
                &ProcessTweaker::on_first_app_connection_created);
        connect(app_, &CorvaneApp::last_app_connection_closed, tweaker_,
                &ProcessTweaker::on_last_app_connection_closed);
    }
    tweaker_->start();
}

FpsBoostController::~FpsBoostController() {
    guard_->release();
}

// ---- Priorities ----

bool FpsBoostController::maxGamesPriority() const {
    return storage_ != nullptr && storage_->prioritize_games.value().toBool();
}

bool FpsBoostController::minSystemPriority() const {
    return storage_ != nullptr && storage_->deprioritize_system.value().toBool();
}

void FpsBoostController::setMaxGamesPriority(bool val) {
    if (storage_ != nullptr) {
        storage_->prioritize_games.set_value(QVariant(val));
    }
    emit maxGamesPriorityChanged(val);
}

void FpsBoostController::resetMaxGamesPriority() {
    if (maxGamesPriority()) {
        setProperty("maxGamesPriority", false);
    }
}

void FpsBoostController::setMinSystemPriority(bool val) {
    if (storage_ != nullptr) {
        storage_->deprioritize_system.set_value(QVariant(val));
    }
    emit minSystemPriorityChanged(val);
}

void FpsBoostController::resetMinSystemPriority() {
    if (minSystemPriority()) {
        setProperty("minSystemPriority", false);
    }
}

// ---- The Windows tweaks ----

bool FpsBoostController::read_tweak(Tweak tweak) {
    auto& cache = caches_[tweak];
    if (!cache.queryPending.exchange(true)) {
        // The task posts its result itself: a continuation attached with
        // then() may run twice when the task ends while it is being
        // attached (Qt 6.4).
        QThreadPool::globalInstance()->start([guard = guard_, tweak] {
            const bool result = query_tweak(tweak);
            guard->post([tweak, result](FpsBoostController* controller) {
                controller->on_query_result(tweak, result);
            });
        });
    }
    return cache.value.load();
}

void FpsBoostController::on_query_result(Tweak tweak, bool result) {
    auto& cache = caches_[tweak];
    cache.queryPending = false;
    if (!cache.setDuringQuery.load() && result != cache.value.load()) {
        cache.value = result;
        emit_changed(tweak, result);
    }
    cache.setDuringQuery = false;
}

void FpsBoostController::write_tweak(Tweak tweak, bool val) {
    auto& cache = caches_[tweak];
    const bool pending = cache.queryPending.load();
    cache.value = val;
    if (pending) {
        cache.setDuringQuery = true;
    }
    switch_tweak(tweak, val);
}

void FpsBoostController::reset_tweak(Tweak tweak) {
    if (query_tweak(tweak)) {
        setProperty(property_name(tweak), false);
    }
}

void FpsBoostController::show_error(const QString& text) {
    if (app_ != nullptr) {
        app_->showError(kSwitchFailedTitle, text);
    } else {
        Log::error("Error: " + kSwitchFailedTitle.toStdString() + " - " + text.toStdString());
    }
}

void FpsBoostController::switch_tweak(Tweak tweak, bool val) {
    switch (tweak) {
    case Eee:
        try {
            set_eee_enabled(!val);
            emit_changed(tweak, val);
        } catch (const std::exception&) {
            show_error(QStringLiteral("Failed to switch Energy Efficient Ethernet state"));
        }
        return;
    case GameBar:
        try {
            set_game_bar_enabled(!val);
            emit_changed(tweak, val);
        } catch (const std::exception& error) {
            show_error(QString::fromLocal8Bit(error.what()));
        }
        return;
    case CoreParking:
        try {
            if (set_core_parking_enabled(!val)) {
                emit_changed(tweak, val);
                return;
            }
        } catch (const std::exception&) {
        }
        show_error(QStringLiteral("Failed to switch state of Core Parking"));
        return;
    case NtfsLastAccess:
        try {
            if (set_ntfs_last_access_disabled(val)) {
                emit_changed(tweak, val);
                return;
            }
        } catch (const std::exception&) {
        }
        show_error(QStringLiteral("Failed to switch state of NTFS Last Access Update"));
        return;
    case PerfCounters:
        try {
            if (set_performance_counters_disabled(val)) {
                emit_changed(tweak, val);
                return;
            }
        } catch (const std::exception&) {
        }
        show_error(QStringLiteral("Failed to switch state of Windows Performance Counters"));
        return;
    case SuperFetch:
        try {
            set_superfetch_disabled(val);
            emit_changed(tweak, !superfetch_running());
        } catch (const std::exception&) {
            show_error(QStringLiteral("Failed to switch SuperFetch state"));
        }
        return;
    case WindowsSearch:
        try {
            set_windows_search_disabled(val);
            emit_changed(tweak, !windows_search_running());
        } catch (const std::exception&) {
            show_error(QStringLiteral("Failed to switch Windows Search state"));
        }
        return;
    case kTweakCount:
        return;
    }
}

void FpsBoostController::emit_changed(Tweak tweak, bool value) {
    switch (tweak) {
    case Eee: emit disableEnergyEffEthernetChanged(value); return;
    case GameBar: emit disableGameBarChanged(value); return;
    case CoreParking: emit disableCoreParkingChanged(value); return;
    case NtfsLastAccess: emit disableNtfsLastAccessChanged(value); return;
    case PerfCounters: emit disableWinPerfCountersChanged(value); return;
    case SuperFetch: emit disableSuperFetchChanged(value); return;
    case WindowsSearch: emit disableWindowsSearchChanged(value); return;
    case kTweakCount: return;
    }
}

void FpsBoostController::setDisableEnergyEffEthernet(bool val) { switch_tweak(Eee, val); }
void FpsBoostController::_setDisableEnergyEffEthernet(bool val) { write_tweak(Eee, val); }
bool FpsBoostController::getElDisableEnergyEffEthernet() { return read_tweak(Eee); }
void FpsBoostController::resetDisableEnergyEffEthernet() { reset_tweak(Eee); }
bool FpsBoostController::hasDisableEnergyEffEthernetChanged(bool v) { return v != caches_[Eee].value.load(); }

void FpsBoostController::setDisableGameBar(bool val) { switch_tweak(GameBar, val); }
void FpsBoostController::_setDisableGameBar(bool val) { write_tweak(GameBar, val); }
bool FpsBoostController::getElDisableGameBar() { return read_tweak(GameBar); }
void FpsBoostController::resetDisableGameBar() { reset_tweak(GameBar); }
bool FpsBoostController::hasDisableGameBarChanged(bool v) { return v != caches_[GameBar].value.load(); }

void FpsBoostController::setDisableCoreParking(bool val) { switch_tweak(CoreParking, val); }
void FpsBoostController::_setDisableCoreParking(bool val) { write_tweak(CoreParking, val); }
bool FpsBoostController::getElDisableCoreParking() { return read_tweak(CoreParking); }
void FpsBoostController::resetDisableCoreParking() { reset_tweak(CoreParking); }
bool FpsBoostController::hasDisableCoreParkingChanged(bool v) { return v != caches_[CoreParking].value.load(); }

void FpsBoostController::setDisableNtfsLastAccess(bool val) { switch_tweak(NtfsLastAccess, val); }
void FpsBoostController::_setDisableNtfsLastAccess(bool val) { write_tweak(NtfsLastAccess, val); }
bool FpsBoostController::getElDisableNtfsLastAccess() { return read_tweak(NtfsLastAccess); }
void FpsBoostController::resetDisableNtfsLastAccess() { reset_tweak(NtfsLastAccess); }
bool FpsBoostController::hasDisableNtfsLastAccessChanged(bool v) { return v != caches_[NtfsLastAccess].value.load(); }

void FpsBoostController::setDisableWinPerfCounters(bool val) { switch_tweak(PerfCounters, val); }
void FpsBoostController::_setDisableWinPerfCounters(bool val) { write_tweak(PerfCounters, val); }
bool FpsBoostController::getElDisableWinPerfCounters() { return read_tweak(PerfCounters); }
void FpsBoostController::resetDisableWinPerfCounters() { reset_tweak(PerfCounters); }
bool FpsBoostController::hasDisableWinPerfCountersChanged(bool v) { return v != caches_[PerfCounters].value.load(); }

void FpsBoostController::setDisableSuperFetch(bool val) { switch_tweak(SuperFetch, val); }
void FpsBoostController::_setDisableSuperFetch(bool val) { write_tweak(SuperFetch, val); }
bool FpsBoostController::getElDisableSuperFetch() { return read_tweak(SuperFetch); }
void FpsBoostController::resetDisableSuperFetch() { reset_tweak(SuperFetch); }
bool FpsBoostController::hasDisableSuperFetchChanged(bool v) { return v != caches_[SuperFetch].value.load(); }

void FpsBoostController::setDisableWindowsSearch(bool val) { switch_tweak(WindowsSearch, val); }
void FpsBoostController::_setDisableWindowsSearch(bool val) { write_tweak(WindowsSearch, val); }
bool FpsBoostController::getElDisableWindowsSearch() { return read_tweak(WindowsSearch); }
void FpsBoostController::resetDisableWindowsSearch() { reset_tweak(WindowsSearch); }
bool FpsBoostController::hasDisableWindowsSearchChanged(bool v) { return v != caches_[WindowsSearch].value.load(); }

// ---- Power plan ----

bool FpsBoostController::enableUltimatePerfPlan() const {
    return PowerConfig::is_available() && PowerConfig::is_enabled();
}

void FpsBoostController::setEnableUltimatePerfPlan(bool val) {
    try {
        // Two writes on two pool threads do not interleave their steps.
        std::lock_guard lock(PowerConfig::mutex());
        if (val) {
            PowerConfig::save();
            PowerConfig::enable();
        } else {
            PowerConfig::restore();
        }
    } catch (const std::exception&) {
        show_error(QStringLiteral("Failed to optimize Power Plan"));
        return;
    }
    emit enableUltimatePerfPlanChanged(enableUltimatePerfPlan());
}

void FpsBoostController::resetEnableUltimatePerfPlan() {
    if (enableUltimatePerfPlan()) {
        setProperty("enableUltimatePerfPlan", false);
    }
}

// ---- Invokables ----

bool FpsBoostController::isPowerConfigAvailable() {
    return PowerConfig::is_available();
}

bool FpsBoostController::canDisableGameBar() {
    return is_windows10();
}

bool FpsBoostController::canDisableSuperFetch() {
    return is_windows8_or_later();
}

void FpsBoostController::restartComputer() {
    if (!restart_system()) {
        if (app_ != nullptr) {
            app_->showError(QStringLiteral("Failed"), QStringLiteral("Could not restart computer"));
        }
    }
}

void FpsBoostController::checkEnergyEfficientEthernet() {
    if (eeeCheckStarted_) {
        return;
    }
    eeeCheckStarted_ = true;
    QThreadPool::globalInstance()->start([guard = guard_] {
        const bool supported = eee_supported();
        guard->post([supported](FpsBoostController* controller) { controller->on_eee_check(supported); });
    });
}

// Only the support flag changes here. The page asks about the tweak when
// the user turns it on, where it is available; a question of its own on a
// visit would come unasked, also where the tweak is unavailable.
void FpsBoostController::on_eee_check(bool supported) {
    if (supported != energyEffEthernetSupported_) {
        energyEffEthernetSupported_ = supported;
        emit energyEffEthernetSupportedChanged(supported);
    }
}

}  // namespace corvane
