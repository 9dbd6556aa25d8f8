#pragma once
// SysMonController as the in-game HUD sees it: the figures and the monitor
// origin set by the test, start and stop recorded, showOverlay and
// hideOverlay emitted by the test.

#include "call_recorder.h"

namespace corvane::harness {

class SysMonControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool available MEMBER available_ NOTIFY availableChanged)
    Q_PROPERTY(int fps MEMBER fps_ NOTIFY fpsChanged)
    Q_PROPERTY(int overlayPing MEMBER overlayPing_ NOTIFY overlayPingChanged)
    Q_PROPERTY(int gpuUsage MEMBER gpuUsage_ NOTIFY gpuUsageChanged)
    Q_PROPERTY(int cpuUsage MEMBER cpuUsage_ NOTIFY cpuUsageChanged)
    Q_PROPERTY(int overlayScreenX MEMBER overlayScreenX_ NOTIFY overlayScreenXChanged)
    Q_PROPERTY(int overlayScreenY MEMBER overlayScreenY_ NOTIFY overlayScreenYChanged)

public:
    using CallRecorder::CallRecorder;

    Q_INVOKABLE void start() { record(QStringLiteral("start")); }
    Q_INVOKABLE void stop() { record(QStringLiteral("stop")); }

signals:
    void availableChanged();
    void fpsChanged();
    void overlayPingChanged();
    void gpuUsageChanged();
    void cpuUsageChanged();
    void overlayScreenXChanged();
    void overlayScreenYChanged();
    void showOverlay();
    void hideOverlay();

private:
    bool available_ = true;
    int fps_ = 0;
    int overlayPing_ = 0;
    int gpuUsage_ = 0;
    int cpuUsage_ = 0;
    int overlayScreenX_ = 0;
    int overlayScreenY_ = 0;
};

}  // namespace corvane::harness
