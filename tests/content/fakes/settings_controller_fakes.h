#pragma once
// The settings, onboarding and profile controllers as the interface sees
// them: plain properties the test sets, requests recorded.

#include <QMetaProperty>
#include <QStringList>

#include "async_controller_fake.h"

namespace corvane::harness {

// Setters here store and announce but do not record, so a test checks a setting by its property or
// its signal and finds only the two network-reset requests among the calls. Each setting needs a
// RESET function beside its setter, because resetAll() finds the settings through the meta-object
// and not by a list. A setting added without RESET would carry its value over into the next test.
class GeneralSettingsControllerFake : public AsyncControllerFake {
    Q_OBJECT
    // The settings the pages show, each with the real controller's reset
    // value; a write stores the value as given (the real controller's
    // checks are its own tests'). The usage settings:
    Q_PROPERTY(bool startAutomatically READ startAutomatically WRITE setStartAutomatically RESET
                   resetStartAutomatically NOTIFY startAutomaticallyChanged)
    Q_PROPERTY(bool activateWhenStart READ activateWhenStart WRITE setActivateWhenStart RESET resetActivateWhenStart
                   NOTIFY activateWhenStartChanged)
    Q_PROPERTY(bool minimizeCorvane READ minimizeCorvane WRITE setMinimizeCorvane RESET resetMinimizeCorvane NOTIFY
                   minimizeCorvaneChanged)
    Q_PROPERTY(bool displayNotification READ displayNotification WRITE setDisplayNotification RESET
                   resetDisplayNotification NOTIFY displayNotificationChanged)
    Q_PROPERTY(bool quickKeys READ quickKeys WRITE setQuickKeys RESET resetQuickKeys NOTIFY quickKeysChanged)
    Q_PROPERTY(bool hotkeyToStop READ hotkeyToStop WRITE setHotkeyToStop RESET resetHotkeyToStop NOTIFY
                   hotkeyToStopChanged)
    Q_PROPERTY(int hotkeyToStopAllConnections READ hotkeyToStopAllConnections WRITE setHotkeyToStopAllConnections
                   RESET resetHotkeyToStopAllConnections NOTIFY hotkeyToStopAllConnectionsChanged)
    // The route settings:
    Q_PROPERTY(bool realTimeOptimization READ realTimeOptimization WRITE setRealTimeOptimization RESET
                   resetRealTimeOptimization NOTIFY realTimeOptimizationChanged)
    Q_PROPERTY(bool smartOptimization READ smartOptimization WRITE setSmartOptimization RESET resetSmartOptimization
                   NOTIFY smartOptimizationChanged)
    Q_PROPERTY(bool enableHighPriorityQoS READ enableHighPriorityQoS WRITE setEnableHighPriorityQoS RESET
                   resetEnableHighPriorityQoS NOTIFY enableHighPriorityQoSChanged)
    Q_PROPERTY(bool allowDualRoutes READ allowDualRoutes WRITE setAllowDualRoutes RESET resetAllowDualRoutes NOTIFY
                   allowDualRoutesChanged)
    Q_PROPERTY(bool enableHighUdpPorts READ enableHighUdpPorts WRITE setEnableHighUdpPorts RESET
                   resetEnableHighUdpPorts NOTIFY enableHighUdpPortsChanged)
    Q_PROPERTY(QString accuracyInRoute READ accuracyInRoute WRITE setAccuracyInRoute RESET resetAccuracyInRoute
                   NOTIFY accuracyInRouteChanged)
    Q_PROPERTY(QString upperProtocolForRoutes READ upperProtocolForRoutes WRITE setUpperProtocolForRoutes RESET
                   resetUpperProtocolForRoutes NOTIFY upperProtocolForRoutesChanged)
    Q_PROPERTY(QString lowerProtocolForRoutes READ lowerProtocolForRoutes WRITE setLowerProtocolForRoutes RESET
                   resetLowerProtocolForRoutes NOTIFY lowerProtocolForRoutesChanged)
    Q_PROPERTY(QString packetRedirectionMethod READ packetRedirectionMethod WRITE setPacketRedirectionMethod RESET
                   resetPacketRedirectionMethod NOTIFY packetRedirectionMethodChanged)
    // Methods whose driver is not there: a write of one keeps the method and
    // announces it later, as the real controller does after its error.
    Q_PROPERTY(QStringList unavailableMethods MEMBER unavailableMethods_)

public:
    using AsyncControllerFake::AsyncControllerFake;

    bool startAutomatically() const { return startAutomatically_; }
    bool activateWhenStart() const { return activateWhenStart_; }
    bool minimizeCorvane() const { return minimizeCorvane_; }
    bool displayNotification() const { return displayNotification_; }
    bool quickKeys() const { return quickKeys_; }
    bool hotkeyToStop() const { return hotkeyToStop_; }
    int hotkeyToStopAllConnections() const { return hotkeyToStopAllConnections_; }
    bool realTimeOptimization() const { return realTimeOptimization_; }
    bool smartOptimization() const { return smartOptimization_; }
    bool enableHighPriorityQoS() const { return enableHighPriorityQoS_; }
    bool allowDualRoutes() const { return allowDualRoutes_; }
    bool enableHighUdpPorts() const { return enableHighUdpPorts_; }
    QString accuracyInRoute() const { return accuracyInRoute_; }
    QString upperProtocolForRoutes() const { return upperProtocolForRoutes_; }
    QString lowerProtocolForRoutes() const { return lowerProtocolForRoutes_; }
    QString packetRedirectionMethod() const { return packetRedirectionMethod_; }

    // Nearly all setters are a bare call to write(), so a write of the value already held is
    // announced too: with startAutomatically false, setStartAutomatically(false) still emits
    // startAutomaticallyChanged(false). A handler that writes the property back must compare
    // first, or it can call itself without end.
    void setStartAutomatically(bool v) { write(startAutomatically_, v, &GeneralSettingsControllerFake::startAutomaticallyChanged); }
    void setActivateWhenStart(bool v) { write(activateWhenStart_, v, &GeneralSettingsControllerFake::activateWhenStartChanged); }
    void setMinimizeCorvane(bool v) { write(minimizeCorvane_, v, &GeneralSettingsControllerFake::minimizeCorvaneChanged); }
    void setDisplayNotification(bool v) { write(displayNotification_, v, &GeneralSettingsControllerFake::displayNotificationChanged); }
    void setQuickKeys(bool v) { write(quickKeys_, v, &GeneralSettingsControllerFake::quickKeysChanged); }
    void setHotkeyToStop(bool v) { write(hotkeyToStop_, v, &GeneralSettingsControllerFake::hotkeyToStopChanged); }
    void setHotkeyToStopAllConnections(int v) {
        write(hotkeyToStopAllConnections_, v, &GeneralSettingsControllerFake::hotkeyToStopAllConnectionsChanged);
    }
    void setRealTimeOptimization(bool v) { write(realTimeOptimization_, v, &GeneralSettingsControllerFake::realTimeOptimizationChanged); }
    void setSmartOptimization(bool v) { write(smartOptimization_, v, &GeneralSettingsControllerFake::smartOptimizationChanged); }
    void setEnableHighPriorityQoS(bool v) { write(enableHighPriorityQoS_, v, &GeneralSettingsControllerFake::enableHighPriorityQoSChanged); }
    void setAllowDualRoutes(bool v) { write(allowDualRoutes_, v, &GeneralSettingsControllerFake::allowDualRoutesChanged); }
    void setEnableHighUdpPorts(bool v) { write(enableHighUdpPorts_, v, &GeneralSettingsControllerFake::enableHighUdpPortsChanged); }
    void setAccuracyInRoute(const QString& v) { write(accuracyInRoute_, v, &GeneralSettingsControllerFake::accuracyInRouteChanged); }
    void setUpperProtocolForRoutes(const QString& v) {
        write(upperProtocolForRoutes_, v, &GeneralSettingsControllerFake::upperProtocolForRoutesChanged);
    }
    void setLowerProtocolForRoutes(const QString& v) {
        write(lowerProtocolForRoutes_, v, &GeneralSettingsControllerFake::lowerProtocolForRoutesChanged);
    }
    // The one setter that can refuse. With "auto" stored and "x" listed in unavailableMethods,
    // writing "x" leaves "auto" in place, and packetRedirectionMethodChanged("auto") follows from
    // the event loop. With "x" not listed, the value is stored and announced before the setter
    // returns.
    void setPacketRedirectionMethod(const QString& v) {
        if (unavailableMethods_.contains(v)) {
            // Queued, so the caller gets control back before any signal arrives, and a test has to
            // let the event loop run before it looks for the announcement. The lambda reads the
            // member when it runs, not when it is queued: if another method is accepted in
            // between, the late signal carries that newer one. Passing this as the context drops
            // the call if the object is destroyed first.
            QMetaObject::invokeMethod(
                this, [this] { emit packetRedirectionMethodChanged(packetRedirectionMethod_); }, Qt::QueuedConnection);
            // Leaving here keeps the refused value out of the member; falling through to write()
            // would store it and announce it at once.
            return;
        }
        write(packetRedirectionMethod_, v, &GeneralSettingsControllerFake::packetRedirectionMethodChanged);
    }

    // The resets go through the public setters, so each one announces its value even when nothing
    // changes. They run when QML assigns undefined to the property and when resetAll() walks the
    // properties.
    void resetStartAutomatically() { setStartAutomatically(false); }
    void resetActivateWhenStart() { setActivateWhenStart(true); }
    void resetMinimizeCorvane() { setMinimizeCorvane(false); }
    void resetDisplayNotification() { setDisplayNotification(true); }
    void resetQuickKeys() { setQuickKeys(false); }
    void resetHotkeyToStop() { setHotkeyToStop(false); }
    // Resetting this property alone leaves 0, which differs from the value a new object starts
    // with; resetAll() writes the starting hot key again after its loop.
    void resetHotkeyToStopAllConnections() { setHotkeyToStopAllConnections(0); }
    void resetRealTimeOptimization() { setRealTimeOptimization(false); }
    void resetSmartOptimization() { setSmartOptimization(true); }
    void resetEnableHighPriorityQoS() { setEnableHighPriorityQoS(true); }
    void resetAllowDualRoutes() { setAllowDualRoutes(true); }
    void resetEnableHighUdpPorts() { setEnableHighUdpPorts(true); }
    void resetAccuracyInRoute() { setAccuracyInRoute(QStringLiteral("high")); }
    void resetUpperProtocolForRoutes() { setUpperProtocolForRoutes(QStringLiteral("auto")); }
    void resetLowerProtocolForRoutes() { setLowerProtocolForRoutes(QStringLiteral("auto")); }
    void resetPacketRedirectionMethod() { setPacketRedirectionMethod(QStringLiteral("auto")); }

    // Every setting back to its reset value, the hot key to Ctrl+Shift+Q,
    // no calls recorded: a test's starting point.
    Q_INVOKABLE void resetAll() {
        // propertyOffset() is the index of the first property this class adds, so inherited ones
        // such as objectName are left alone. If the bases bring one property, the loop starts at 1
        // and ends at propertyCount() - 1. metaObject() is virtual: in a subclass with its own
        // Q_OBJECT the offset moves up to that subclass's properties, and the settings declared
        // here would be passed over.
        for (int i = metaObject()->propertyOffset(); i < metaObject()->propertyCount(); ++i) {
            metaObject()->property(i).reset(this);
        }
        // Must come after the loop, which has just set the hot key to 0. The number is Qt's Ctrl
        // modifier 0x04000000 plus Shift 0x02000000 plus the key code of Q, 0x51, giving
        // 0x06000051.
        setHotkeyToStopAllConnections(0x06000051);
        // This property has no RESET, so reset() in the loop does nothing for it and the list has
        // to be emptied by hand.
        unavailableMethods_.clear();
        // Comes last because the writes above emit signals, and a page that is still open may
        // answer one with a request that gets recorded.
        clearCalls();
    }

    // The two requests only leave a record: no progress, success or error follows by itself. A
    // test that wants the page to move on emits the networkReset signals.
    Q_INVOKABLE void resetNetwork() { record(QStringLiteral("resetNetwork")); }
    Q_INVOKABLE void stopResetNetwork() { record(QStringLiteral("stopResetNetwork")); }

signals:
    void startAutomaticallyChanged(bool value);
    void activateWhenStartChanged(bool value);
    void minimizeCorvaneChanged(bool value);
    void displayNotificationChanged(bool value);
    void quickKeysChanged(bool value);
    void hotkeyToStopChanged(bool value);
    void hotkeyToStopAllConnectionsChanged(int value);
    void realTimeOptimizationChanged(bool value);
    void smartOptimizationChanged(bool value);
    void enableHighPriorityQoSChanged(bool value);
    void allowDualRoutesChanged(bool value);
    void enableHighUdpPortsChanged(bool value);
    void accuracyInRouteChanged(QString value);
    void upperProtocolForRoutesChanged(QString value);
    void lowerProtocolForRoutesChanged(QString value);
    void packetRedirectionMethodChanged(QString value);
    // No method of this class emits these three. The test plays the course of a network reset with
    // them, in whatever order and with whatever steps it needs.
    void networkResetProgress(int step);
    void networkResetSuccess();
    void networkResetError(QString error);

private:
    // Stores and signals, as the real setters do after every write.
    template <typename T, typename Signal>
    void write(T& member, const T& value, Signal signal) {
        // Stored before the signal, since bindings and handlers run inside the emit and read the
        // getter there; the other way round they would pick up the old value. T is deduced from
        // both the member and the value, so the two must have exactly the same type.
        member = value;
        // The signal arrives as a pointer to a member function, with a type parameter of its own,
        // which lets one template serve the bool, int and QString signals. Each signal passed in
        // must take the value as its single argument.
        emit(this->*signal)(value);
    }

    bool startAutomatically_ = false;
    bool activateWhenStart_ = false;
    bool minimizeCorvane_ = false;
    bool displayNotification_ = true;
    bool quickKeys_ = false;
    bool hotkeyToStop_ = false;
    int hotkeyToStopAllConnections_ = 0x06000051;
    bool realTimeOptimization_ = false;
    bool smartOptimization_ = true;
    bool enableHighPriorityQoS_ = true;
    bool allowDualRoutes_ = true;
    bool enableHighUdpPorts_ = true;
    QString accuracyInRoute_ = QStringLiteral("high");
    QString upperProtocolForRoutes_ = QStringLiteral("auto");
    QString lowerProtocolForRoutes_ = QStringLiteral("auto");
    QString packetRedirectionMethod_ = QStringLiteral("auto");
    // Empty at the start, so every method is accepted until a test lists some. The property has no
    // NOTIFY signal, so a binding to it is not evaluated again when the list changes.
    QStringList unavailableMethods_;
};

// The step and the two progress flags are independent: setting step does not touch
// isOnboardingInProgress or isOnboardingCompleted, so a test sets every value its page looks at.
// There is no reset method, so a test that reuses the object puts changed values back itself.
class OnBoardingControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int step MEMBER step_ NOTIFY stepChanged)
    Q_PROPERTY(bool isOnboardingInProgress MEMBER inProgress_ NOTIFY isOnboardingInProgressChanged)
    Q_PROPERTY(bool isOnboardingCompleted MEMBER completed_ NOTIFY isOnboardingCompletedChanged)
    // Each write is recorded, also one that keeps the value.
    Q_PROPERTY(bool firstOnboardingCarouselUsage READ firstOnboardingCarouselUsage WRITE
                   setfirstOnboardingCarouselUsage NOTIFY firstOnboardingCarouselUsageChanged)
    // Each write is recorded and announced, also one that keeps the value.
    Q_PROPERTY(bool skipShowOnboardingCarousel READ skipShowOnboardingCarousel WRITE setSkipShowOnboardingCarousel
                   NOTIFY skipShowOnboardingCarouselChanged)
    // In memory for one run; each write is recorded.
    Q_PROPERTY(bool diagnosticsOnboardingShown READ diagnosticsOnboardingShown WRITE setDiagnosticsOnboardingShown
                   NOTIFY diagnosticsOnboardingShownChanged)

public:
    using CallRecorder::CallRecorder;

    bool skipShowOnboardingCarousel() const { return skipCarousel_; }
    void setSkipShowOnboardingCarousel(bool value) {
        // Recorded before the signal goes out, so a handler that looks at the calls while the
        // signal is delivered already finds this write.
        record(QStringLiteral("setSkipShowOnboardingCarousel"), {value});
        skipCarousel_ = value;
        emit skipShowOnboardingCarouselChanged(value);
    }
    bool diagnosticsOnboardingShown() const { return diagnosticsShown_; }
    void setDiagnosticsOnboardingShown(bool value) {
        record(QStringLiteral("setDiagnosticsOnboardingShown"), {value});
        diagnosticsShown_ = value;
    }

    bool firstOnboardingCarouselUsage() const { return firstCarouselUsage_; }
    void setfirstOnboardingCarouselUsage(bool value) {
        // The recorded name keeps the setter's spelling with a small f; a test that looks for the
        // call has to use the same spelling.
        record(QStringLiteral("setfirstOnboardingCarouselUsage"), {value});
        firstCarouselUsage_ = value;
        emit firstOnboardingCarouselUsageChanged();
    }

signals:
    void firstOnboardingCarouselUsageChanged();
    void stepChanged();
    void isOnboardingInProgressChanged();
    void isOnboardingCompletedChanged();
    void skipShowOnboardingCarouselChanged(bool value);
    void diagnosticsOnboardingShownChanged(bool value);

private:
    int step_ = 0;
    bool inProgress_ = false;
    bool completed_ = false;
    bool firstCarouselUsage_ = true;
    bool skipCarousel_ = false;
    bool diagnosticsShown_ = false;
};

// Most properties are plain members that a test writes directly, and writing an equal value to one
// of those emits nothing. ispContractUpdated has its own setter because a test needs to see that
// the page wrote it, even when the value stays the same.
class ProfileControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(QString ispContractName MEMBER ispContractName_ NOTIFY ispContractNameChanged)
    Q_PROPERTY(QString authToken MEMBER authToken_ NOTIFY authTokenChanged)
    Q_PROPERTY(bool passwordChangeRequired MEMBER passwordChangeRequired_ NOTIFY passwordChangeRequiredChanged)
    Q_PROPERTY(QString email MEMBER email_ NOTIFY emailChanged)
    Q_PROPERTY(QString affiliateId MEMBER affiliateId_ NOTIFY affiliateIdChanged)
    // Read once by a binding, as the real controller declares them; a test
    // sets them with setAccount().
    Q_PROPERTY(QString internetProvider READ internetProvider CONSTANT)
    Q_PROPERTY(QString country READ country CONSTANT)
    Q_PROPERTY(QString countryName READ countryName CONSTANT)
    Q_PROPERTY(QString ipAddress MEMBER ipAddress_ NOTIFY ipAddressChanged)
    Q_PROPERTY(QString userId MEMBER userId_ NOTIFY userIdChanged)
    Q_PROPERTY(QString sessionId MEMBER sessionId_ NOTIFY sessionIdChanged)
    Q_PROPERTY(QString ispContractImageUrl MEMBER ispContractImageUrl_ NOTIFY ispContractImageUrlChanged)
    // Each write is recorded, also one that keeps the value.
    Q_PROPERTY(bool ispContractUpdated READ ispContractUpdated WRITE setIspContractUpdated NOTIFY
                   ispContractUpdatedChanged)

public:
    using CallRecorder::CallRecorder;

    QString internetProvider() const { return internetProvider_; }
    QString country() const { return country_; }
    QString countryName() const { return countryName_; }

    // The account the next page reads: provider, country code and name.
    Q_INVOKABLE void setAccount(const QString& internetProvider, const QString& country, const QString& countryName) {
        // No signal is sent, because the three properties are CONSTANT. A binding that has already
        // read country as "DE" keeps showing it after this call, so set the account before the
        // page is created.
        internetProvider_ = internetProvider;
        country_ = country;
        countryName_ = countryName;
    }
    bool ispContractUpdated() const { return ispContractUpdated_; }
    void setIspContractUpdated(bool value) {
        record(QStringLiteral("setIspContractUpdated"), {value});
        // Stored before the signal, so a handler that reads the property gets the new value. The
        // signal goes out on equal writes too: writing false over false still calls every handler.
        ispContractUpdated_ = value;
        emit ispContractUpdatedChanged(value);
    }

signals:
    void ispContractNameChanged();
    void authTokenChanged();
    void passwordChangeRequiredChanged();
    // Some change signals carry the value and some do not. For a MEMBER property moc passes the
    // stored member to a signal with a parameter, so both forms work without a setter here.
    void emailChanged(QString value);
    void affiliateIdChanged(QString value);
    void ipAddressChanged();
    void userIdChanged();
    void sessionIdChanged();
    void ispContractImageUrlChanged();
    void ispContractUpdatedChanged(bool value);

private:
    QString ispContractName_;
    QString authToken_;
    bool passwordChangeRequired_ = false;
    QString email_;
    // Starts as the text "0", while the other strings start empty, so a test for an empty
    // affiliate id has to set it.
    QString affiliateId_ = QStringLiteral("0");
    QString internetProvider_;
    QString country_;
    QString ipAddress_;
    QString countryName_;
    QString userId_;
    QString sessionId_;
    QString ispContractImageUrl_;
    bool ispContractUpdated_ = false;
};

}  // namespace corvane::harness
