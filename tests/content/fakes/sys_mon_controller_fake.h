/*
 * Monitoring values sit in members that a test writes as properties, and each change signal makes
 * the page or the overlay read them again. Only the on/off choice has a hand-written setter, which
 * records, stores and then announces every write. Starting and stopping are recorded and change no
 * value, so the figures move only when a test moves them.
 */
#pragma once
// SysMonController as the pages see it: the settings page's monitoring
// choice, each write recorded; for the in-game HUD the figures and the
// monitor origin set by the test, showOverlay and hideOverlay emitted by the
// test; start and stop recorded.

#include "call_recorder.h"

namespace corvane::harness {

// The hardware names, frequencies and memory figures share figuresChanged: changing one, such as
// ramUsed, makes bindings to all eight evaluate again. The values are not linked to each other:
// writing fps leaves fpsReported false, and ramUsage is not worked out from ramUsed and ramTotal.
class SysMonControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool available MEMBER available_ NOTIFY availableChanged)
    Q_PROPERTY(int fps MEMBER fps_ NOTIFY fpsChanged)
    Q_PROPERTY(bool fpsReported MEMBER fpsReported_ NOTIFY fpsReportedChanged)
    Q_PROPERTY(int overlayPing MEMBER overlayPing_ NOTIFY overlayPingChanged)
    Q_PROPERTY(int gpuUsage MEMBER gpuUsage_ NOTIFY gpuUsageChanged)
    Q_PROPERTY(int cpuUsage MEMBER cpuUsage_ NOTIFY cpuUsageChanged)
    Q_PROPERTY(QString cpuName MEMBER cpuName_ NOTIFY figuresChanged)
    Q_PROPERTY(int cpuFreq MEMBER cpuFreq_ NOTIFY figuresChanged)
    Q_PROPERTY(QString gpuName MEMBER gpuName_ NOTIFY figuresChanged)
    Q_PROPERTY(int gpuFreq MEMBER gpuFreq_ NOTIFY figuresChanged)
    Q_PROPERTY(QString ramName MEMBER ramName_ NOTIFY figuresChanged)
    Q_PROPERTY(int ramUsage MEMBER ramUsage_ NOTIFY figuresChanged)
    Q_PROPERTY(int ramTotal MEMBER ramTotal_ NOTIFY figuresChanged)
    Q_PROPERTY(int ramUsed MEMBER ramUsed_ NOTIFY figuresChanged)
    Q_PROPERTY(int overlayScreenX MEMBER overlayScreenX_ NOTIFY overlayScreenXChanged)
    Q_PROPERTY(int overlayScreenY MEMBER overlayScreenY_ NOTIFY overlayScreenYChanged)

public:
    using CallRecorder::CallRecorder;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value) {
        record(QStringLiteral("setEnabled"), {value});
        enabled_ = value;
        emit enabledChanged(value);
    }
    void resetEnabled() {
        // Writes only when monitoring is off. From false this leaves one recorded setEnabled(true)
        // and one signal; from true it leaves neither, unlike a direct setEnabled(true).
        if (!enabled_) {
            setEnabled(true);
        }
    }

    Q_INVOKABLE void start() { record(QStringLiteral("start")); }
    Q_INVOKABLE void stop() { record(QStringLiteral("stop")); }

signals:
    void enabledChanged(bool value);
    void availableChanged();
    void fpsChanged();
    void fpsReportedChanged();
    void overlayPingChanged();
    void gpuUsageChanged();
    void cpuUsageChanged();
    void overlayScreenXChanged();
    void overlayScreenYChanged();
    void figuresChanged();
    // No method of this class emits these two, so start() and stop() neither show nor hide the
    // overlay.
    void showOverlay();
    void hideOverlay();

private:
    bool enabled_ = true;
    bool available_ = true;
    int fps_ = 0;
    bool fpsReported_ = false;
    int overlayPing_ = 0;
    int gpuUsage_ = 0;
    int cpuUsage_ = 0;
    QString cpuName_;
    int cpuFreq_ = 0;
    QString gpuName_;
    int gpuFreq_ = 0;
    QString ramName_;
    int ramUsage_ = 0;
    int ramTotal_ = 0;
    int ramUsed_ = 0;
    int overlayScreenX_ = 0;
    int overlayScreenY_ = 0;
};

}  // namespace corvane::harness
