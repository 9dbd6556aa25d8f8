#pragma once
// SysMonController as the settings page sees it: the monitoring choice,
// each write recorded; start and stop recorded.

#include "call_recorder.h"

namespace corvane::harness {

class SysMonControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)

public:
    using CallRecorder::CallRecorder;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value) {
        record(QStringLiteral("setEnabled"), {value});
        enabled_ = value;
        emit enabledChanged(value);
    }
    void resetEnabled() {
        if (!enabled_) {
            setEnabled(true);
        }
    }

    Q_INVOKABLE void start() { record(QStringLiteral("start")); }
    Q_INVOKABLE void stop() { record(QStringLiteral("stop")); }

signals:
    void enabledChanged(bool value);

private:
    bool enabled_ = true;
};

}  // namespace corvane::harness
