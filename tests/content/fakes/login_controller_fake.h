#pragma once
// LoginController as the interface sees it: start options and developer
// mode are test knobs, requests are recorded.

#include "call_recorder.h"

namespace corvane::harness {

class LoginControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool startMinimized MEMBER startMinimized_)
    Q_PROPERTY(bool devMode MEMBER devMode_)
    Q_PROPERTY(bool savedCredentials MEMBER savedCredentials_)
    Q_PROPERTY(bool autoLoginStarts MEMBER autoLoginStarts_)

public:
    using CallRecorder::CallRecorder;

    Q_INVOKABLE bool shouldStartMinimized() const { return startMinimized_; }
    Q_INVOKABLE bool isDevMode() const { return devMode_; }
    Q_INVOKABLE void mainScreenShown() { record(QStringLiteral("mainScreenShown")); }
    Q_INVOKABLE void onCloseRequested() { record(QStringLiteral("onCloseRequested")); }
    Q_INVOKABLE bool hasSavedCredentials() const { return savedCredentials_; }
    Q_INVOKABLE bool startAutoLogin() {
        record(QStringLiteral("startAutoLogin"));
        return autoLoginStarts_;
    }

signals:
    void appStarted();
    void checkUpdates(bool done);
    void loggedOut(bool creds_flushed, bool about_to_quit);

private:
    bool startMinimized_ = false;
    bool devMode_ = false;
    bool savedCredentials_ = false;
    bool autoLoginStarts_ = false;
};

}  // namespace corvane::harness
