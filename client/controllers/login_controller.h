#pragma once
// The login and loading pages' face of the sign-in: one sign-in at a time
// (typed e-mail and password, saved credentials, a Discord grant), run by the
// core library on the current ClientBase's I/O thread, followed by the start
// progress it reports, and ended on the GUI thread with loginFailed or, after
// the application object's after-login step, loginSuccessful. Keeps what an
// automatic sign-in needs in the settings store.
//
// Threads: GUI thread, except the static callbacks of the core library
// (login_start_callbacks.cpp), which only post here.

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "client/core/initial_data.h"
#include "client/routes/ping_rule_monitor.h"

class QJSEngine;
class QQmlEngine;
class QTimer;
class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

namespace libcorvane {
class Error;
class RsaPublicKey;
}  // namespace libcorvane

namespace corvane {

struct Account;
class ClientBase;

// The credential an entry point hands to the start task; at most one is set.
struct LoginCredentials {
    std::string password;
    std::string encrypted_password;
    std::string discord_access_token;
    std::string authentication_token;
};

// One start-progress query's result.
struct LoginProgressReading {
    int progress = 0;  // capped at 79
    QString text;
};

class LoginController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString loginStatus READ loginStatus NOTIFY loginStatusChanged)
    Q_PROPERTY(int loginProgress READ loginProgress NOTIFY loginProgressChanged)

public:
    enum class LoginFailureReason {
        TokenNotFound = 0,
        EmailNotApproved = 2,
        EmailConfirmationRequired = 3,
        SocialAccountEmailRequired = 4,
        CbtNotAllowed = 5,
        InternalError = 6,
        Other = 7,
    };
    Q_ENUM(LoginFailureReason)

    // Where the Discord sign-in's browser redirect is received (loopback only).
    static constexpr quint16 kDiscordReplyPort = 17860;

    explicit LoginController(QObject* parent = nullptr);
    ~LoginController() override;
    // The instance QML gets once the class is a singleton of the module (QmlSingletons).
    static LoginController* create(QQmlEngine*, QJSEngine*);

    QString loginStatus() const { return login_status_; }
    int loginProgress() const { return login_progress_; }

    Q_INVOKABLE void onCloseRequested();
    Q_INVOKABLE bool startLogin(const QString& email, const QString& password, bool save_credentials);
    Q_INVOKABLE bool startAutoLogin();
    Q_INVOKABLE bool startDiscordAuth();
    Q_INVOKABLE bool hasSavedCredentials() const;
    Q_INVOKABLE void logout(bool flush_credentials);
    Q_INVOKABLE void updateCredentials(const QString& email, const QString& password, bool save_credentials);
    Q_INVOKABLE bool shouldStartMinimized() const;
    Q_INVOKABLE bool isDevMode() const { return false; }
    Q_INVOKABLE void mainScreenShown();
    Q_INVOKABLE bool isLoginInProgress() const { return progress_timer_ != nullptr; }

    // The common start of every sign-in (GUI thread).
    bool begin_login(const QString& email, const LoginCredentials& credentials);
    // The start task (core I/O thread), with the client base and account the
    // GUI thread read for it: a sign-out may reset the app's account while
    // the task runs, so the task never reads the app's own copies.
    void start_libcorvane(const LoginCredentials& credentials, bool metered, std::shared_ptr<ClientBase> base,
                          std::shared_ptr<const Account> account);
    // The end of a start (GUI thread), posted by the completion callback.
    void handle_start_result(QSharedPointer<InitialData> initial_data, const libcorvane::Error& error);
    static void update_isp_contract(const InitialData* initial_data, Account& account);
    // What the user reads for a sign-in the core library failed on a
    // refused certificate of the service (its message names the cause);
    // empty for any other failure.
    static QString certificate_fault_text(const QString& library_message);

    // Interval of the start-progress polling; tests may shorten it.
    void set_progress_interval(int milliseconds) { progress_interval_ = milliseconds; }

    // Called by the core library's callbacks through their posts.
    void set_public_key(std::shared_ptr<libcorvane::RsaPublicKey> key) { public_key_ = std::move(key); }
    void set_encrypted_password(std::string bytes) { encrypted_password_ = std::move(bytes); }
    // Ends a sign-in that never reached the core library.
    void fail_start(const QString& message);

    // What the ping-rule monitor of each sign-in reaches (the machine's
    // network state, the service's web endpoints); the application
    // object's by default, which post nothing. The program gives its own.
    void set_ping_rule_neighbours(PingRuleMonitor::Neighbours neighbours) {
        ping_rule_neighbours_ = std::move(neighbours);
    }

    // Points the Discord sign-in at another provider (tests); empty texts
    // keep the build's endpoints.
    void set_discord_provider(const QString& authorization_url, const QString& token_url) {
        discord_authorization_url_ = authorization_url;
        discord_token_url_ = token_url;
    }
    // The Discord flow's listener while a flow waits for the browser.
    QOAuthHttpServerReplyHandler* discordReplyHandler() const { return discord_reply_handler_; }

signals:
    void loginStatusChanged(QString value);
    void loginProgressChanged(int value);
    void appStarted();
    void checkUpdates(bool done);
    void loginStarted();
    void loginSuccessful(QSharedPointer<InitialData> initial_data);
    void loginFailed(LoginController::LoginFailureReason reason, QString message);
    void loggedOut(bool creds_flushed, bool about_to_quit);
    void startNetworkMapAfterLogin();

private:
    void set_login_status(const QString& text);
    void set_login_progress(int value);
    void restart_progress_updater();
    void stop_progress_updater();
    void progress_tick();
    void apply_progress(const std::optional<LoginProgressReading>& reading);
    void on_app_status(int status);
    void on_logout();
    void cancel_progress_task();

    void store_encrypted_password(const std::string& bytes);
    std::string load_encrypted_password();
    void show_protection_error();

    void setup_oauth2_flow();
    void stop_oauth2_flow();
    void login_with_oauth2_token(const QString& token);
    void on_oauth2_error(const QString& error, const QString& description, const QUrl& uri);

    QString login_status_;
    int login_progress_ = 0;
    QTimer* progress_timer_ = nullptr;
    int progress_interval_ = 100;
    QString last_stage_text_;
    bool save_on_success_ = false;
    bool forget_on_success_ = false;
    bool save_token_ = false;
    QFuture<void> progress_future_;
    // The running query's cancellation, shared with the pool task.
    std::shared_ptr<std::atomic<bool>> progress_canceled_;
    std::string encrypted_password_;
    std::shared_ptr<libcorvane::RsaPublicKey> public_key_;
    QString discord_authorization_url_;
    QString discord_token_url_;
    QOAuth2AuthorizationCodeFlow* discord_flow_ = nullptr;
    QOAuthHttpServerReplyHandler* discord_reply_handler_ = nullptr;
    PingRuleMonitor::Neighbours ping_rule_neighbours_ = PingRuleMonitor::Neighbours::fromApp();
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::LoginController::LoginFailureReason)
