#pragma once
// LoginController as the interface sees it: start options and developer
// mode are test knobs, requests are recorded.

#include <QVariant>

#include "call_recorder.h"

namespace corvane::harness {

class LoginControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(bool startMinimized MEMBER startMinimized_)
    Q_PROPERTY(bool devMode MEMBER devMode_)
    Q_PROPERTY(bool savedCredentials MEMBER savedCredentials_)
    Q_PROPERTY(bool autoLoginStarts MEMBER autoLoginStarts_)
    Q_PROPERTY(int loginProgress MEMBER loginProgress_ NOTIFY loginProgressChanged)
    Q_PROPERTY(QString loginStatus MEMBER loginStatus_ NOTIFY loginStatusChanged)
    // Whether startLogin accepts (and announces loginStarted, as the real
    // controller does before returning).
    Q_PROPERTY(bool loginAccepted MEMBER loginAccepted_)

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
    Q_INVOKABLE bool startLogin(const QString& email, const QString& password, bool save_credentials) {
        record(QStringLiteral("startLogin"), {email, password, save_credentials});
        if (loginAccepted_) {
            emit loginStarted();
        }
        return loginAccepted_;
    }
    Q_INVOKABLE bool startDiscordAuth() {
        record(QStringLiteral("startDiscordAuth"));
        return true;
    }
    // Recorded; the test emits loggedOut when the sign-out "completes".
    Q_INVOKABLE void logout(bool flush_credentials) { record(QStringLiteral("logout"), {flush_credentials}); }
    Q_INVOKABLE void updateCredentials(const QString& email, const QString& password, bool save_credentials) {
        record(QStringLiteral("updateCredentials"), {email, password, save_credentials});
    }

signals:
    void appStarted();
    void checkUpdates(bool done);
    void loggedOut(bool creds_flushed, bool about_to_quit);
    void loginProgressChanged();
    void loginStatusChanged();
    void loginStarted();
    // The initial data is opaque to the interface: the test hands any value.
    void loginSuccessful(const QVariant& initialData);
    void loginFailed(int reason, const QString& message);
    void startNetworkMapAfterLogin();

private:
    bool startMinimized_ = false;
    bool devMode_ = false;
    bool savedCredentials_ = false;
    bool autoLoginStarts_ = false;
    int loginProgress_ = 0;
    QString loginStatus_;
    bool loginAccepted_ = true;
};

}  // namespace corvane::harness
