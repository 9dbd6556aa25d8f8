#pragma once
// The traffic shaper page's face of the shaper: the switch, the
// only-on-slow-proxy mode and the two limits in whole MB/s, and the list of
// excepted applications, stored as JSON and handed to every new shaper as
// the set of their process names. It never keeps a shaper: each call asks
// for the current one and does nothing without it.
//
// Threads: GUI thread only.

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QJSEngine;
class QQmlEngine;

namespace corvane {

class DiskStorage;
class TrafficShaper;

class TrafficShaperController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool throttleOnSlow READ throttleOnSlow WRITE setThrottleOnSlow RESET resetThrottleOnSlow NOTIFY
                   throttleOnSlowChanged)
    Q_PROPERTY(int downloadSpeed READ downloadSpeed WRITE setDownloadSpeed RESET resetDownloadSpeed NOTIFY
                   downloadSpeedChanged)
    Q_PROPERTY(int uploadSpeed READ uploadSpeed WRITE setUploadSpeed RESET resetUploadSpeed NOTIFY uploadSpeedChanged)
    Q_PROPERTY(QJsonArray exceptions READ exceptions NOTIFY exceptionsChanged)

public:
    using ShaperSource = std::function<std::shared_ptr<TrafficShaper>()>;
    // MB/s the page may set; more does not fit the shaper's 32-bit limits.
    static constexpr int kMaxSpeed = 4095;

    // Loads the stored list. `shaper` answers the current shaper (or null).
    TrafficShaperController(ShaperSource shaper, DiskStorage* storage, QObject* parent = nullptr);
    // The instance QML gets (QmlSingletons).
    static TrafficShaperController* create(QQmlEngine*, QJSEngine*);

    bool enabled() const;
    bool throttleOnSlow() const;
    int downloadSpeed() const;
    int uploadSpeed() const;
    QJsonArray exceptions() const;

    Q_INVOKABLE void addException(QJsonObject exception);
    Q_INVOKABLE void removeException(int index);
    Q_INVOKABLE void clearExceptions();

signals:
    void enabledChanged(bool value);
    void throttleOnSlowChanged(bool value);
    void downloadSpeedChanged(int value);
    void uploadSpeedChanged(int value);
    void exceptionsChanged(QJsonArray exceptions);

public slots:
    void setEnabled(bool val);
    void resetEnabled();
    void setThrottleOnSlow(bool val);
    void resetThrottleOnSlow();
    void setDownloadSpeed(int val);
    void resetDownloadSpeed();
    void setUploadSpeed(int val);
    void resetUploadSpeed();
    // Hands the current list to the current shaper; connected to the
    // application object's announcement of a new shaper.
    void apply_exceptions();

private:
    void load_exceptions();
    void save_exceptions();
    void changed();

    ShaperSource shaper_;
    DiskStorage* storage_;
    QJsonArray list_;
};

}  // namespace corvane
