#pragma once
// The PC-boost page's controller: the two process-priority switches (kept
// in the settings store and carried out by its ProcessTweaker), seven
// Windows tweaks whose state lives in the system (read back on the global
// thread pool and cached), the performance power plan (read on every read),
// the energy-efficient Ethernet support flag, and a restart of the computer
// (which the page does not offer on Linux). Failures are shown in error dialogs.
//
// Each Windows tweak has five slots: switch (does it in the system), WRITE
// (caches, then switches), READ (answers the cache, starts a query), RESET
// (queries at once; when in effect, writes false) and compare.
//
// Threads: lives on the GUI thread. Property writes made through
// asyncSetProperty run on pool threads, together with the switches behind
// them; the caches are atomic. Query results come back by queued calls and
// are dropped once the controller has gone.

#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>

#include "client/controllers/async_controller.h"

namespace corvane {

class CorvaneApp;
class DiskStorage;
class ProcessTweaker;

class FpsBoostController : public AsyncController {
    Q_OBJECT
    Q_PROPERTY(bool maxGamesPriority READ maxGamesPriority WRITE setMaxGamesPriority RESET resetMaxGamesPriority
                   NOTIFY maxGamesPriorityChanged)
    Q_PROPERTY(bool minSystemPriority READ minSystemPriority WRITE setMinSystemPriority RESET resetMinSystemPriority
                   NOTIFY minSystemPriorityChanged)
    Q_PROPERTY(bool disableEnergyEffEthernet READ getElDisableEnergyEffEthernet WRITE _setDisableEnergyEffEthernet
                   RESET resetDisableEnergyEffEthernet NOTIFY disableEnergyEffEthernetChanged)
    Q_PROPERTY(bool disableGameBar READ getElDisableGameBar WRITE _setDisableGameBar RESET resetDisableGameBar
                   NOTIFY disableGameBarChanged)
    Q_PROPERTY(bool disableCoreParking READ getElDisableCoreParking WRITE _setDisableCoreParking
                   RESET resetDisableCoreParking NOTIFY disableCoreParkingChanged)
    Q_PROPERTY(bool disableNtfsLastAccess READ getElDisableNtfsLastAccess WRITE _setDisableNtfsLastAccess
                   RESET resetDisableNtfsLastAccess NOTIFY disableNtfsLastAccessChanged)
    Q_PROPERTY(bool disableWinPerfCounters READ getElDisableWinPerfCounters WRITE _setDisableWinPerfCounters
                   RESET resetDisableWinPerfCounters NOTIFY disableWinPerfCountersChanged)
    Q_PROPERTY(bool disableSuperFetch READ getElDisableSuperFetch WRITE _setDisableSuperFetch
                   RESET resetDisableSuperFetch NOTIFY disableSuperFetchChanged)
    Q_PROPERTY(bool disableWindowsSearch READ getElDisableWindowsSearch WRITE _setDisableWindowsSearch
                   RESET resetDisableWindowsSearch NOTIFY disableWindowsSearchChanged)
    Q_PROPERTY(bool enableUltimatePerfPlan READ enableUltimatePerfPlan WRITE setEnableUltimatePerfPlan
                   RESET resetEnableUltimatePerfPlan NOTIFY enableUltimatePerfPlanChanged)
    Q_PROPERTY(bool energyEffEthernetSupported READ energyEffEthernetSupported
                   NOTIFY energyEffEthernetSupportedChanged)

public:
    // The tweaks, in the order of their caches.
    enum Tweak { Eee, GameBar, CoreParking, NtfsLastAccess, PerfCounters, SuperFetch, WindowsSearch, kTweakCount };

    struct TweakCache {
        std::atomic<bool> value{false};
        std::atomic<bool> queryPending{false};
        std::atomic<bool> setDuringQuery{false};
    };

    explicit FpsBoostController(CorvaneApp* app, QObject* parent = nullptr);
    ~FpsBoostController() override;

    bool maxGamesPriority() const;
    bool minSystemPriority() const;
    bool enableUltimatePerfPlan() const;
    bool energyEffEthernetSupported() const { return energyEffEthernetSupported_; }

    // For tests.
    const TweakCache& cache(Tweak tweak) const { return caches_[tweak]; }
    ProcessTweaker* tweaker() const { return tweaker_; }

signals:
    void maxGamesPriorityChanged(bool value);
    void minSystemPriorityChanged(bool value);
    void disableEnergyEffEthernetChanged(bool value);
    void disableGameBarChanged(bool value);
    void disableCoreParkingChanged(bool value);
    void disableNtfsLastAccessChanged(bool value);
    void disableWinPerfCountersChanged(bool value);
    void disableSuperFetchChanged(bool value);
    void disableWindowsSearchChanged(bool value);
    void enableUltimatePerfPlanChanged(bool value);
    void energyEffEthernetSupportedChanged(bool value);

public slots:
    void setMaxGamesPriority(bool val);
    void resetMaxGamesPriority();
    void setMinSystemPriority(bool val);
    void resetMinSystemPriority();

    void setDisableEnergyEffEthernet(bool val);
    void _setDisableEnergyEffEthernet(bool val);
    bool getElDisableEnergyEffEthernet();
    void resetDisableEnergyEffEthernet();
    bool hasDisableEnergyEffEthernetChanged(bool newValue);

    void setDisableGameBar(bool val);
    void _setDisableGameBar(bool val);
    bool getElDisableGameBar();
    void resetDisableGameBar();
    bool hasDisableGameBarChanged(bool newValue);

    void setDisableCoreParking(bool val);
    void _setDisableCoreParking(bool val);
    bool getElDisableCoreParking();
    void resetDisableCoreParking();
    bool hasDisableCoreParkingChanged(bool newValue);

    void setDisableNtfsLastAccess(bool val);
    void _setDisableNtfsLastAccess(bool val);
    bool getElDisableNtfsLastAccess();
    void resetDisableNtfsLastAccess();
    bool hasDisableNtfsLastAccessChanged(bool newValue);

    void setDisableWinPerfCounters(bool val);
    void _setDisableWinPerfCounters(bool val);
    bool getElDisableWinPerfCounters();
    void resetDisableWinPerfCounters();
    bool hasDisableWinPerfCountersChanged(bool newValue);

    void setDisableSuperFetch(bool val);
    void _setDisableSuperFetch(bool val);
    bool getElDisableSuperFetch();
    void resetDisableSuperFetch();
    bool hasDisableSuperFetchChanged(bool newValue);

    void setDisableWindowsSearch(bool val);
    void _setDisableWindowsSearch(bool val);
    bool getElDisableWindowsSearch();
    void resetDisableWindowsSearch();
    bool hasDisableWindowsSearchChanged(bool newValue);

    void setEnableUltimatePerfPlan(bool val);
    void resetEnableUltimatePerfPlan();

public:
    Q_INVOKABLE bool isPowerConfigAvailable();
    Q_INVOKABLE bool canDisableGameBar();
    Q_INVOKABLE bool canDisableSuperFetch();
    Q_INVOKABLE void restartComputer();
    Q_INVOKABLE void checkEnergyEfficientEthernet();

private:
    // Lets queued results find the controller while it lives.
    class Guard;

    bool read_tweak(Tweak tweak);
    void write_tweak(Tweak tweak, bool val);
    void switch_tweak(Tweak tweak, bool val);
    void reset_tweak(Tweak tweak);
    void on_query_result(Tweak tweak, bool result);
    void on_eee_check(bool supported);
    void emit_changed(Tweak tweak, bool value);
    void show_error(const QString& text);

    CorvaneApp* app_;
    DiskStorage* storage_;
    bool eeeCheckStarted_ = false;
    TweakCache caches_[kTweakCount];
    bool energyEffEthernetSupported_ = true;
    ProcessTweaker* tweaker_ = nullptr;
    std::shared_ptr<Guard> guard_;
};

}  // namespace corvane
