#pragma once
// MultiInternetController as the multi-internet page sees it: the switch,
// the interface list and the end of a discovery run are the test's; every
// call is recorded (in `recorder`). Switching an interface publishes the
// changed list at once, as the real controller does; a save answers as the
// test chose and, when accepted, announces inside the call whether the
// addresses must be renewed.

#include <QJsonArray>
#include <QStringList>
#include <QVariantMap>

#include "client/controllers/multi_internet_controller.h"
#include "call_recorder.h"

namespace corvane::harness {

// A recorder the fakes that cannot derive from CallRecorder hold.
class RecordedCalls : public CallRecorder {
    Q_OBJECT

public:
    using CallRecorder::CallRecorder;
    using CallRecorder::record;
};

class MultiInternetControllerFake : public MultiInternetController {
    Q_OBJECT
    // Each is announced by the real controller's signal too.
    Q_PROPERTY(bool enableMultiInternet READ switchedOn WRITE switchOn NOTIFY switchChanged)
    Q_PROPERTY(QJsonArray networkInterfacesModel READ list NOTIFY listChanged)
    Q_PROPERTY(QObject* recorder READ recorder CONSTANT)
    // What setNetworkInterfacesPriorities answers, and whether an accepted
    // save asks for new addresses.
    Q_PROPERTY(bool prioritiesAccepted MEMBER prioritiesAccepted_)
    Q_PROPERTY(bool renewalNeededOnSave MEMBER renewalNeededOnSave_)

public:
    MultiInternetControllerFake();

    bool switchedOn() const { return on_; }
    void switchOn(bool value);
    QJsonArray list() const { return list_; }
    QObject* recorder() { return &log_; }

    Q_INVOKABLE void enableNetworkInterface(QString hardware_address, bool enable);
    Q_INVOKABLE bool setNetworkInterfacesPriorities(QVariantMap priorities);
    Q_INVOKABLE void renewIpAddresses();
    Q_INVOKABLE void restartInterfacesDiscovery();
    Q_INVOKABLE void stopInterfacesDiscovery();
    // The game page's interface list: "All" first, then the interfaces.
    Q_INVOKABLE void setGamePageInterfaces(const QStringList& names);

    // Test controls: report a list as a discovery would; back to the start.
    Q_INVOKABLE void publish(const QJsonArray& list);
    Q_INVOKABLE void reset();

signals:
    void switchChanged();
    void listChanged();

private:
    void announceList();

    RecordedCalls log_;
    bool on_ = false;
    QJsonArray list_;
    bool prioritiesAccepted_ = true;
    bool renewalNeededOnSave_ = false;
};

}  // namespace corvane::harness
