/*
 * Keeps ten on/off switches in one hash keyed by property name and logs what the page does to
 * them. A getter reads the hash through value(), a setter hands its name and change signal to
 * write(), and a resetter passes its name to reset(). The availability checks log themselves and
 * then return a flag that a test can set. The string in an accessor ties property, log entry and
 * stored value together, so it has to be spelled the same in getter, setter and resetter. The
 * tweaks start off, and the availability flags start true.
 */
#pragma once
// FpsBoostController as the PC-boost page sees it: the ten tweak switches
// with their resetters, the availability answers and the Ethernet support
// flag as knobs. A direct write (the profiles') is recorded as "write" and
// a resetter call as "reset", both with the property's name, in call order;
// the switches' asynchronous writes stay queued until completeWrite().

#include <QHash>
#include <QString>

#include "async_controller_fake.h"

namespace corvane::harness {

// RESET lets QML run a resetter by assigning undefined to the property; since the resetters are
// slots too, QML can also call them by name. The three availability knobs have no NOTIFY, so
// bindings do not follow them.
class FpsBoostControllerFake : public AsyncControllerFake {
    Q_OBJECT
    Q_PROPERTY(bool maxGamesPriority READ maxGamesPriority WRITE setMaxGamesPriority RESET resetMaxGamesPriority
                   NOTIFY maxGamesPriorityChanged)
    Q_PROPERTY(bool minSystemPriority READ minSystemPriority WRITE setMinSystemPriority RESET resetMinSystemPriority
                   NOTIFY minSystemPriorityChanged)
    Q_PROPERTY(bool disableEnergyEffEthernet READ disableEnergyEffEthernet WRITE setDisableEnergyEffEthernet RESET
                   resetDisableEnergyEffEthernet NOTIFY disableEnergyEffEthernetChanged)
    Q_PROPERTY(bool disableGameBar READ disableGameBar WRITE setDisableGameBar RESET resetDisableGameBar NOTIFY
                   disableGameBarChanged)
    Q_PROPERTY(bool disableCoreParking READ disableCoreParking WRITE setDisableCoreParking RESET
                   resetDisableCoreParking NOTIFY disableCoreParkingChanged)
    Q_PROPERTY(bool disableNtfsLastAccess READ disableNtfsLastAccess WRITE setDisableNtfsLastAccess RESET
                   resetDisableNtfsLastAccess NOTIFY disableNtfsLastAccessChanged)
    Q_PROPERTY(bool disableWinPerfCounters READ disableWinPerfCounters WRITE setDisableWinPerfCounters RESET
                   resetDisableWinPerfCounters NOTIFY disableWinPerfCountersChanged)
    Q_PROPERTY(bool disableSuperFetch READ disableSuperFetch WRITE setDisableSuperFetch RESET resetDisableSuperFetch
                   NOTIFY disableSuperFetchChanged)
    Q_PROPERTY(bool disableWindowsSearch READ disableWindowsSearch WRITE setDisableWindowsSearch RESET
                   resetDisableWindowsSearch NOTIFY disableWindowsSearchChanged)
    Q_PROPERTY(bool enableUltimatePerfPlan READ enableUltimatePerfPlan WRITE setEnableUltimatePerfPlan RESET
                   resetEnableUltimatePerfPlan NOTIFY enableUltimatePerfPlanChanged)
    Q_PROPERTY(bool energyEffEthernetSupported MEMBER energyEffEthernetSupported_ NOTIFY
                   energyEffEthernetSupportedChanged)
    // Test knobs: the answers of the availability checks.
    Q_PROPERTY(bool gameBarAvailable MEMBER gameBarAvailable_)
    Q_PROPERTY(bool superFetchAvailable MEMBER superFetchAvailable_)
    Q_PROPERTY(bool powerConfigAvailable MEMBER powerConfigAvailable_)

public:
    using AsyncControllerFake::AsyncControllerFake;

    // A name not yet in the hash reads as false, so a fresh fake shows the ten switches off
    // without any setup. The compiler does not check the string: a misspelt name would compile and
    // read as false whatever was stored under the right one.
    bool maxGamesPriority() const { return value("maxGamesPriority"); }
    bool minSystemPriority() const { return value("minSystemPriority"); }
    bool disableEnergyEffEthernet() const { return value("disableEnergyEffEthernet"); }
    bool disableGameBar() const { return value("disableGameBar"); }
    bool disableCoreParking() const { return value("disableCoreParking"); }
    bool disableNtfsLastAccess() const { return value("disableNtfsLastAccess"); }
    bool disableWinPerfCounters() const { return value("disableWinPerfCounters"); }
    bool disableSuperFetch() const { return value("disableSuperFetch"); }
    bool disableWindowsSearch() const { return value("disableWindowsSearch"); }
    bool enableUltimatePerfPlan() const { return value("enableUltimatePerfPlan"); }

    // A new tweak needs one name shared by its getter, setter and resetter, plus its own signal.
    // Passing another tweak's signal here would still compile, as they all have the same type.
    void setMaxGamesPriority(bool v) { write("maxGamesPriority", v, &FpsBoostControllerFake::maxGamesPriorityChanged); }
    void setMinSystemPriority(bool v) {
        write("minSystemPriority", v, &FpsBoostControllerFake::minSystemPriorityChanged);
    }
    void setDisableEnergyEffEthernet(bool v) {
        write("disableEnergyEffEthernet", v, &FpsBoostControllerFake::disableEnergyEffEthernetChanged);
    }
    void setDisableGameBar(bool v) { write("disableGameBar", v, &FpsBoostControllerFake::disableGameBarChanged); }
    void setDisableCoreParking(bool v) {
        write("disableCoreParking", v, &FpsBoostControllerFake::disableCoreParkingChanged);
    }
    void setDisableNtfsLastAccess(bool v) {
        write("disableNtfsLastAccess", v, &FpsBoostControllerFake::disableNtfsLastAccessChanged);
    }
    void setDisableWinPerfCounters(bool v) {
        write("disableWinPerfCounters", v, &FpsBoostControllerFake::disableWinPerfCountersChanged);
    }
    void setDisableSuperFetch(bool v) {
        write("disableSuperFetch", v, &FpsBoostControllerFake::disableSuperFetchChanged);
    }
    void setDisableWindowsSearch(bool v) {
        write("disableWindowsSearch", v, &FpsBoostControllerFake::disableWindowsSearchChanged);
    }
    void setEnableUltimatePerfPlan(bool v) {
        write("enableUltimatePerfPlan", v, &FpsBoostControllerFake::enableUltimatePerfPlanChanged);
    }

    // The question is logged as well as answered, so a test that compares the whole call list has
    // to expect an entry for each time the page asks.
    Q_INVOKABLE bool canDisableGameBar() {
        record(QStringLiteral("canDisableGameBar"));
        return gameBarAvailable_;
    }
    Q_INVOKABLE bool canDisableSuperFetch() {
        record(QStringLiteral("canDisableSuperFetch"));
        return superFetchAvailable_;
    }
    Q_INVOKABLE bool isPowerConfigAvailable() {
        record(QStringLiteral("isPowerConfigAvailable"));
        return powerConfigAvailable_;
    }
    // Leaves energyEffEthernetSupported as it was; a test that wants the check to change the
    // answer sets that property itself.
    Q_INVOKABLE void checkEnergyEfficientEthernet() { record(QStringLiteral("checkEnergyEfficientEthernet")); }
    // Adds a log entry and nothing more; no restart is asked of the system here.
    Q_INVOKABLE void restartComputer() { record(QStringLiteral("restartComputer")); }
    // Sets a tweak as Windows would report it: no "write" recorded.
    Q_INVOKABLE void preset(const QString& name, bool v);

public slots:
    // Passes no signal, unlike the setters: the name is all that reset() gets to work with.
    void resetMaxGamesPriority() { reset("maxGamesPriority"); }
    void resetMinSystemPriority() { reset("minSystemPriority"); }
    void resetDisableEnergyEffEthernet() { reset("disableEnergyEffEthernet"); }
    void resetDisableGameBar() { reset("disableGameBar"); }
    void resetDisableCoreParking() { reset("disableCoreParking"); }
    void resetDisableNtfsLastAccess() { reset("disableNtfsLastAccess"); }
    void resetDisableWinPerfCounters() { reset("disableWinPerfCounters"); }
    void resetDisableSuperFetch() { reset("disableSuperFetch"); }
    void resetDisableWindowsSearch() { reset("disableWindowsSearch"); }
    void resetEnableUltimatePerfPlan() { reset("enableUltimatePerfPlan"); }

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
    // Not tied to the hash: Qt's property code emits it when energyEffEthernetSupported is set to
    // a different value.
    void energyEffEthernetSupportedChanged(bool value);

private:
    using Signal = void (FpsBoostControllerFake::*)(bool);

    // QHash::value() does not insert the missing key, so reading a tweak leaves the hash
    // unchanged.
    bool value(const char* name) const { return values_.value(QLatin1String(name), false); }
    void write(const char* name, bool v, Signal changed);
    // Turns the tweak off when it is on, as the real resetters do.
    void reset(const char* name);
    void store(const QString& name, bool v);

    // A missing key and a stored false read the same, so tweaks need no entry to begin with.
    QHash<QString, bool> values_;
    // The flags start as on a machine that supports everything. A test clears one of the three
    // below before the page asks, because a later change to them sends no signal.
    bool energyEffEthernetSupported_ = true;
    bool gameBarAvailable_ = true;
    bool superFetchAvailable_ = true;
    bool powerConfigAvailable_ = true;
};

}  // namespace corvane::harness
