// Signing in through LoginController on the application object's own core
// (the shared library) against the web-service stand-in, which runs as a
// separate process trusted through a CA made at run time: the password,
// saved-password and token sign-ins, the saved credentials in the store, the
// refusals and the start's failures. The saved credentials are also opened
// by the same program started again on the store (this executable in a
// mode of its own).

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QOAuthHttpServerReplyHandler>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/controllers/login_controller.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/core/secret_box.h"
#include "client/platform/base/prompt.h"
#include "client/platform/model/system_model.h"
#include "libcorvane/api/errors.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/oauth/oauth_provider_standin.h"
#include "tests/standins/test_ca.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;
using namespace app_test;

namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";
constexpr const char* kSavedToken = "saved-token-1";
constexpr const char* kTokenEmail = "token-user@example.test";
constexpr const char* kDiscordToken = "discord-access-1";
constexpr const char* kDiscordEmail = "discord-user@example.test";

// The user's browser: opens the provider's page, which redirects at once,
// and follows the redirect to the client's listener.
class Browser : public QObject {
    Q_OBJECT
public:
    bool follow = true;
    QList<QUrl> opened;
    int delivered = 0;

public slots:
    void open(const QUrl& url) {
        opened << url;
        if (!follow) return;
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* page = network_.get(request);
        connect(page, &QNetworkReply::finished, this, [this, page] {
            page->deleteLater();
            const QUrl next = page->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (!next.isValid()) return;
            QNetworkReply* callback = network_.get(QNetworkRequest(next));
            connect(callback, &QNetworkReply::finished, this, [this, callback] {
                callback->deleteLater();
                if (callback->error() == QNetworkReply::NoError) ++delivered;
            });
        });
    }

private:
    QNetworkAccessManager network_;
};

bool port_answers(const QHostAddress& address, quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(address, port);
    return socket.waitForConnected(2000);
}

using Reason = LoginController::LoginFailureReason;

class RecordingPrompt : public Prompt {
public:
    MessageBoxAnswer message_box(const MessageBoxRequest& request) override {
        boxes.push_back(request);
        return MessageBoxAnswer::Ok;
    }
    void show_error(const QString&, const QString&) override {}
    std::vector<MessageBoxRequest> boxes;
};

// The stored row of a setting, as another process would read the file.
QByteArray stored_row(DiskStorage& storage, const QString& table, const QString& key) {
    std::lock_guard lock(storage.database_mutex());
    QSqlQuery query(storage.connection());
    query.prepare(QStringLiteral("SELECT value FROM %1 WHERE name = ?").arg(table));
    query.addBindValue(key);
    if (!query.exec() || !query.next()) {
        return {};
    }
    return query.value(0).toByteArray();
}

// The second process of the saved-credentials case: the program started
// again on the same store and key file, signing in with startAutoLogin.
// Prints "signed-in <e-mail>" on success; the exit code tells the failure.
int auto_login_process(const QString& store_dir, const std::string& ws) {
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--skip-update", ws.c_str()});
    int argc = 1;
    char name[] = "Corvane";
    char* argv[] = {name, nullptr};
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    app.setServices(std::make_shared<TestServices>());
    DiskStorage storage;
    QString error;
    if (!storage.open(QDir(store_dir), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    app.init(&storage);
    int result = 5;  // nothing came in time
    {
        LoginController controller(&app);
        QObject::connect(&controller, &LoginController::loginSuccessful, &app, [&result] {
            std::printf("signed-in %s\n", qPrintable(CorvaneApp::instance()->account()->email));
            std::fflush(stdout);
            result = 0;
            QCoreApplication::exit(0);
        });
        QObject::connect(&controller, &LoginController::loginFailed, &app, [&result] {
            result = 4;
            QCoreApplication::exit(0);
        });
        QObject::connect(&app, &CorvaneApp::started, &app, [&controller, &result] {
            if (!controller.startAutoLogin()) {
                result = 3;
                QCoreApplication::exit(0);
            }
        });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(0); });
        app.exec();
    }
    CorvaneApp::set_instance(nullptr);
    return result;
}

}  // namespace

class LoginControllerTest : public QObject {
    Q_OBJECT
public:
    LoginControllerTest(std::shared_ptr<TestServices> services, TempStorage& store, std::shared_ptr<LogRecorder> log,
                        standins::StandinProcess& server, standins::OAuthProviderStandin& provider, std::string ws)
        : services_(std::move(services)), store_(store), log_(std::move(log)), server_(server), provider_(provider),
          ws_(std::move(ws)) {}

private slots:
    void initTestCase() {
        prompt_ = std::make_shared<RecordingPrompt>();
        Prompt::install(prompt_);
        app()->init(&store_.storage);
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 10000);
        controller_ = new LoginController(app());
        controller_->set_progress_interval(5);
        controller_->set_discord_provider(provider_.authorization_url(), provider_.token_url());
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser_, "open");
        // The network-map controller's part after a sign-in.
        connect(controller_, &LoginController::loginSuccessful, app(), [](QSharedPointer<InitialData> data) {
            CorvaneApp::instance()->startNetworkMap(data);
        });
        connect(app(), &CorvaneApp::startNetworkMapAfterLogin, app(),
                [] { QTimer::singleShot(0, [] { CorvaneApp::instance()->onInitialNetworkMapDone(); }); });
    }

    void cleanup() {
        sign_out(false);
        prompt_->boxes.clear();
        browser_.follow = true;
        provider_.set_error(QString(), QString());
        provider_.set_access_token(QString::fromLatin1(kDiscordToken));
    }

    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QVERIFY2(provider_.violations().isEmpty(), qPrintable(provider_.violations().join(QLatin1Char('\n'))));
    }

    void discordSignsInThroughTheProviderAndKeepsTheServicesToken() {
        store_.storage.email.set_value(QString::fromLatin1(kEmail));
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startDiscordAuth());
        QVERIFY(port_answers(QHostAddress::LocalHost, LoginController::kDiscordReplyPort));
        // Nothing listens off loopback.
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (!address.isLoopback() && address.protocol() == QAbstractSocket::IPv4Protocol) {
                QVERIFY2(!port_answers(address, LoginController::kDiscordReplyPort), qPrintable(address.toString()));
            }
        }
        finish_sign_in(succeeded, failed);
        QCOMPARE(browser_.delivered, 1);
        QCOMPARE(app()->account()->email, QString::fromLatin1(kDiscordEmail));
        QVERIFY(store_.storage.jwt_token.value().toString().startsWith(QStringLiteral("standin-token-")));
        // A Discord sign-in forgets a saved password.
        QVERIFY(store_.storage.email.value().toString().isEmpty());
        // The listener closed before the sign-in started.
        QVERIFY(controller_->discordReplyHandler() == nullptr);
        QVERIFY(!port_answers(QHostAddress::LocalHost, LoginController::kDiscordReplyPort));
    }

    void aSecondStartClosesTheFirstListenerAndSignOutTheLast() {
        browser_.follow = false;
        QVERIFY(controller_->startDiscordAuth());
        QPointer<QOAuthHttpServerReplyHandler> first = controller_->discordReplyHandler();
        QVERIFY(first && first->isListening());
        QVERIFY(controller_->startDiscordAuth());
        QVERIFY(!first || !first->isListening());
        QVERIFY(controller_->discordReplyHandler()->isListening());
        QCOMPARE(browser_.opened.size() >= 2, true);
        emit app()->onLogout();
        QVERIFY(controller_->discordReplyHandler() == nullptr);
        QTRY_VERIFY(!port_answers(QHostAddress::LocalHost, LoginController::kDiscordReplyPort));
    }

    void anErrorRedirectShowsOneSnackbar() {
        provider_.set_error(QStringLiteral("access_denied"), QStringLiteral("The user said no"));
        QSignalSpy snackbars(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        QSignalSpy started(controller_, &LoginController::loginStarted);
        QVERIFY(controller_->startDiscordAuth());
        QTRY_COMPARE_WITH_TIMEOUT(snackbars.size(), 1, 10000);
        QCOMPARE(snackbars.first().at(1).toString(), QStringLiteral("access_denied"));
        QCOMPARE(snackbars.first().at(2).toString(), QStringLiteral("error"));
        QTRY_VERIFY(controller_->discordReplyHandler() == nullptr);
        QTest::qWait(50);
        QCOMPARE(snackbars.size(), 1);
        QCOMPARE(started.size(), 0);
    }

    void anEmptyTokenStopsSilently() {
        provider_.set_access_token(QString());
        const int issued = provider_.tokens_issued();
        QSignalSpy snackbars(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        QSignalSpy started(controller_, &LoginController::loginStarted);
        QVERIFY(controller_->startDiscordAuth());
        QTRY_COMPARE_WITH_TIMEOUT(provider_.tokens_issued(), issued + 1, 10000);
        QTRY_VERIFY(controller_->discordReplyHandler() == nullptr);
        QCOMPARE(started.size(), 0);
        QCOMPARE(snackbars.size(), 0);
    }

    void aTakenPortIsReportedAndNoBrowserOpens() {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, LoginController::kDiscordReplyPort));
        browser_.opened.clear();
        QSignalSpy snackbars(ErrorInterface::instance(), &ErrorInterface::displaySnackbar);
        QVERIFY(!controller_->startDiscordAuth());
        QCOMPARE(snackbars.size(), 1);
        QVERIFY(browser_.opened.isEmpty());
        QVERIFY(controller_->discordReplyHandler() == nullptr);
    }

    void discordDuringASignInIsRefused() {
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString(), true));
        QVERIFY(!controller_->startDiscordAuth());
        QTRY_COMPARE(failed.size(), 1);
    }

    void passwordSignInReportsProgressFillsTheAccountAndSealsThePassword() {
        store_.storage.jwt_token.set_value(QStringLiteral("stale"));
        QSignalSpy started(controller_, &LoginController::loginStarted);
        QSignalSpy progress(controller_, &LoginController::loginProgressChanged);
        QSignalSpy status(controller_, &LoginController::loginStatusChanged);
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(!controller_->isLoginInProgress());

        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), true));
        QVERIFY(controller_->isLoginInProgress());
        QCOMPARE(started.size(), 1);
        // Announced unless the previous, failed start left the same text.
        QCOMPARE(controller_->loginStatus(), QStringLiteral("Logging in"));
        QVERIFY(status.isEmpty() || status.first().at(0).toString() == QStringLiteral("Logging in"));
        // One sign-in at a time.
        QVERIFY(!controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), true));
        QCOMPARE(started.size(), 1);

        finish_sign_in(succeeded, failed);
        QVERIFY(!controller_->isLoginInProgress());

        // 80 and 90 come from the application's statuses after the hand-over.
        QList<int> values;
        for (const auto& args : progress) values << args.at(0).toInt();
        QVERIFY(values.size() >= 2);
        QCOMPARE(values.mid(values.size() - 2), (QList<int>{80, 90}));
        for (int v : values.mid(0, values.size() - 2)) QVERIFY2(v >= 0 && v <= 79, qPrintable(QString::number(v)));
        QCOMPARE(controller_->loginStatus(), QStringLiteral("Loading configuration"));

        const auto data = succeeded.first().at(0).value<QSharedPointer<InitialData>>();
        QVERIFY(data);
        QCOMPARE(data->cities.size(), 1u);
        QCOMPARE(data->cities.at(1).name, QStringLiteral("Berlin"));
        QCOMPARE(data->bridges.size(), 1);
        QCOMPARE(data->bridges.first().id, 7u);
        QCOMPARE(data->final_servers.size(), 1);
        QCOMPARE(data->final_servers.first().alias, std::string("fs-alias-10"));
        QCOMPARE(data->apps.size(), 2);
        QCOMPARE(data->apps.first().allowed_fs_ids, std::vector<std::uint32_t>{10});
        QVERIFY(data->community_servers.isEmpty());
        // The per-app map went to the application object.
        QVERIFY(app()->findAppData(libcorvane::AppID{1}) != nullptr);

        const auto account = app()->account();
        QVERIFY(account);
        QVERIFY(account->user_id != 0);
        QCOMPARE(account->email, QString::fromLatin1(kEmail));
        QCOMPARE(account->country_code, QStringLiteral("DE"));
        QCOMPARE(account->city, QStringLiteral("Berlin"));
        QCOMPARE(account->isp, QStringLiteral("Loopback ISP"));
        QCOMPARE(account->asn, QStringLiteral("AS64500"));
        QCOMPARE(account->affiliate_id, 7);
        QCOMPARE(account->client_id, 4242);
        QVERIFY(account->authentication_token.startsWith(QStringLiteral("standin-token-")));
        QVERIFY(!account->isp_contract);
        QVERIFY(CorvaneApp::pingRuleMonitor() != nullptr);

        // Saved: the e-mail, and the password sealed (never the service's RSA bytes); no token.
        QCOMPARE(store_.storage.email.value().toString(), QString::fromLatin1(kEmail));
        const QByteArray row = stored_row(store_.storage, QStringLiteral("user_blob"), QStringLiteral("auth_token_enc2"));
        QVERIFY(row.startsWith("sealed:v1:"));
        QVERIFY(stored_row(store_.storage, QStringLiteral("user_text"), QStringLiteral("jwt_token")).isEmpty());
        QVERIFY(controller_->hasSavedCredentials());
        // The program started again on the same store signs in with it.
        corvane::standins::StandinProcess again;
        again.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--auto-login-in"), store_.dir.path(), QString::fromStdString(ws_)});
        QVERIFY(again.waitForFinished(60000));
        QCOMPARE(again.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(again.readAllStandardOutput()).trimmed(),
                 QStringLiteral("signed-in %1").arg(QString::fromLatin1(kEmail)));
        // The sealed bytes are the service's RSA block, never stored as such.
        SecretBox box(store_.dir.filePath(QStringLiteral("user.key")));
        const auto rsa = box.open(QString::fromUtf8(row), QByteArrayLiteral("user_blob::auth_token_enc2"));
        QVERIFY(rsa.has_value());
        QCOMPARE(rsa->size(), 256);  // one RSA-2048 block
        QVERIFY(!row.contains(*rsa));
        saved_rsa_ = *rsa;
    }

    void autoLoginUsesTheSavedPasswordAndKeepsIt() {
        QVERIFY(!saved_rsa_.isEmpty());
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startAutoLogin());
        finish_sign_in(succeeded, failed);
        QCOMPARE(app()->account()->email, QString::fromLatin1(kEmail));
        // Untouched; no token kept.
        QCOMPARE(store_.storage.email.value().toString(), QString::fromLatin1(kEmail));
        QVERIFY(!store_.storage.auth_token_enc2.value().toByteArray().isEmpty());
        QVERIFY(store_.storage.jwt_token.value().toString().isEmpty());
        // No key from a saved-password sign-in: the stored password stays.
        const QByteArray before = store_.storage.auth_token_enc2.value().toByteArray();
        controller_->updateCredentials(QString::fromLatin1(kEmail), QStringLiteral("other"), true);
        QVERIFY(log_->contains("0 Cannot update the credentials: key is undefined"));
        QCOMPARE(store_.storage.auth_token_enc2.value().toByteArray(), before);
    }

    void updateCredentialsWithTheKeyOfAPasswordSignIn() {
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        finish_sign_in(succeeded, failed);
        // save_credentials false: e-mail and password erased.
        QVERIFY(store_.storage.email.value().toString().isEmpty());
        QVERIFY(store_.storage.auth_token_enc2.value().toByteArray().isEmpty());
        QVERIFY(!controller_->hasSavedCredentials());

        controller_->updateCredentials(QStringLiteral("new@example.test"), QString::fromLatin1(kPassword), true);
        QCOMPARE(store_.storage.email.value().toString(), QStringLiteral("new@example.test"));
        const QByteArray sealed = store_.storage.auth_token_enc2.value().toByteArray();
        QVERIFY(sealed.startsWith("sealed:v1:"));
        controller_->updateCredentials(QString(), QString(), false);
        QVERIFY(store_.storage.email.value().toString().isEmpty());
        QVERIFY(store_.storage.auth_token_enc2.value().toByteArray().isEmpty());

        // The key goes with the sign-out.
        sign_out(false);
        log_->clear();
        controller_->updateCredentials(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), true);
        QVERIFY(log_->contains("0 Cannot update the credentials: key is undefined"));
    }

    void aSavedTokenWinsAndIsReplacedByTheServicesToken() {
        store_.storage.email.set_value(QString::fromLatin1(kEmail));
        store_.storage.auth_token_enc2.set_value(QByteArray("not used"));
        store_.storage.jwt_token.set_value(QString::fromLatin1(kSavedToken));
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startAutoLogin());
        QVERIFY(app()->account()->email.isEmpty());  // started with the token alone
        finish_sign_in(succeeded, failed);
        QCOMPARE(app()->account()->email, QString::fromLatin1(kTokenEmail));
        const QString token = store_.storage.jwt_token.value().toString();
        QVERIFY(token.startsWith(QStringLiteral("standin-token-")));
        // Sealed in the file.
        QVERIFY(stored_row(store_.storage, QStringLiteral("user_text"), QStringLiteral("jwt_token"))
                    .startsWith("sealed:v1:"));

        // The kept token signs in again.
        sign_out(false);
        QSignalSpy again(controller_, &LoginController::loginSuccessful);
        QVERIFY(controller_->startAutoLogin());
        finish_sign_in(again, failed);
        QCOMPARE(app()->account()->email, QString::fromLatin1(kTokenEmail));
    }

    void refusalsAndFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        QTest::newRow("token not found") << 1 << int(Reason::TokenNotFound)
                                         << QStringLiteral("{0421372F-9B40-4D30-B169-C62D30E34E46}");
        QTest::newRow("e-mail not approved") << 3 << int(Reason::EmailNotApproved)
                                             << QStringLiteral("{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}");
        QTest::newRow("cbt is another refusal") << 5 << int(Reason::Other)
                                                << QStringLiteral("{64016CC4-2950-4AC1-BB76-2418671A2A18}");
    }

    void refusalsAndFailures() {
        QFETCH(int, status);
        QFETCH(int, reason);
        QFETCH(QString, message);
        store_.storage.email.set_value(QStringLiteral("kept@example.test"));
        QVERIFY(command(QStringLiteral("refuse %1").arg(status)));
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), true));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
        QVERIFY(command(QStringLiteral("accept")));
        QCOMPARE(int(failed.first().at(0).value<Reason>()), reason);
        QCOMPARE(failed.first().at(1).toString(), message);
        QVERIFY(!controller_->isLoginInProgress());
        // A failed sign-in writes nothing.
        QCOMPARE(store_.storage.email.value().toString(), QStringLiteral("kept@example.test"));
        store_.storage.email.erase();
    }

    // Refused as the service refuses a bad credential: the card's "Invalid
    // email or password".
    void aWrongPasswordIsRefused() {
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QStringLiteral("wrong"), true));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
        QCOMPARE(failed.first().at(0).value<Reason>(), Reason::TokenNotFound);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("{0421372F-9B40-4D30-B169-C62D30E34E46}"));
        QVERIFY(!controller_->isLoginInProgress());
    }

    // A service that answers a byte a second, on the initial data alone or
    // on every path: the sign-in ends with its failure within one exchange
    // deadline of the core (30 s) and a margin, each exchange that runs out
    // of time ending its request.
    void aDrippingServiceEndsTheSignInWithinOneDeadline_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("initial data alone") << QStringLiteral("/initial-data/");
        QTest::newRow("every path") << QStringLiteral("/");
    }

    void aDrippingServiceEndsTheSignInWithinOneDeadline() {
        QFETCH(QString, path);
        QVERIFY(command(QStringLiteral("drip %1").arg(path)));
        sign_in_ends_unanswered(QStringLiteral("undrip"));
    }

    // The service reads the password sign-in and never answers: a sign-in
    // sent twice might count twice against the account's attempts, so it
    // reaches the service once and ends with its failure within one deadline.
    void aSignInTheServiceNeverAnswersIsSentOnce() {
        const QString login = QStringLiteral("/v2/client/login");
        const int before = standins::standin_request_count(server_, login);
        QVERIFY(before >= 0);
        QVERIFY(command(QStringLiteral("stall %1").arg(login)));
        sign_in_ends_unanswered(QStringLiteral("unstall"));
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(standins::standin_request_count(server_, login), before + 1);
    }

    void anEmptyPasswordHasNoLoginMethod() {
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString(), true));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<Reason>(), Reason::InternalError);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("No login method available"));
        QVERIFY(log_->contains("0 [Login] No login method available"));
        QVERIFY(!controller_->isLoginInProgress());
    }

    void autoLoginWithoutSavedCredentials() {
        store_.storage.jwt_token.erase();
        store_.storage.email.erase();
        store_.storage.auth_token_enc2.erase();
        QSignalSpy status(controller_, &LoginController::loginStatusChanged);
        QVERIFY(!controller_->startAutoLogin());
        QVERIFY(log_->contains("4 cannot autologin: email not set"));
        store_.storage.email.set_value(QString::fromLatin1(kEmail));
        QVERIFY(!controller_->startAutoLogin());
        QVERIFY(log_->contains("4 cannot autologin: password not set"));
        QVERIFY(!controller_->hasSavedCredentials());
        QCOMPARE(status.size(), 0);
    }

    void aPasswordSealedUnderAnotherKeyShowsTheBox() {
        // Sealed by another user's key file.
        QTemporaryDir other;
        SecretBox foreign(other.filePath(QStringLiteral("user.key")));
        store_.storage.email.set_value(QString::fromLatin1(kEmail));
        store_.storage.auth_token_enc2.set_value(
            foreign.seal(QByteArray(256, 'x'), QByteArrayLiteral("user_blob::auth_token_enc2")).toUtf8());
        QVERIFY(controller_->hasSavedCredentials());  // nothing is opened there
        QVERIFY(!controller_->startAutoLogin());
        QCOMPARE(prompt_->boxes.size(), 1u);
        QCOMPARE(prompt_->boxes.front().icon, MessageBoxIcon::Error);
        QVERIFY(!prompt_->boxes.front().text.isEmpty());
        QVERIFY(log_->contains("4 cannot autologin: password not set"));
    }

    void logoutWithFlushForgetsEverything() {
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), true));
        finish_sign_in(succeeded, failed);
        QSignalSpy logged_out(controller_, &LoginController::loggedOut);
        controller_->logout(true);
        QCOMPARE(logged_out.size(), 1);
        QCOMPARE(logged_out.first().at(0).toBool(), true);
        QCOMPARE(logged_out.first().at(1).toBool(), false);
        log_->clear();
        QVERIFY(!controller_->startAutoLogin());
        QVERIFY(log_->contains("4 cannot autologin: email not set"));
    }

    void aLeftoverPingRuleMonitorIsReplacedAndDeleted() {
        QPointer<QObject> leftover = new QObject(app());
        app()->setPingRuleMonitor(leftover);
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.size(), 1, 30000);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<Reason>(), Reason::InternalError);
        QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Ping rule monitor has been already created"));
        // It would otherwise keep fetching rules and writing the remote codes.
        QTRY_VERIFY(leftover.isNull());
        QVERIFY(CorvaneApp::pingRuleMonitor() != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::waiting_remote_config, 10000);
        services_->remote_config->answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 10000);
    }

    // A sign-in given up before it ends (the initial data never comes, and
    // the user signs out) leaves nothing of the start behind; the next
    // sign-in runs as usual.
    void aSignInAbandonedBeforeItsEndLeavesNothingBehind() {
        QVERIFY(command(QStringLiteral("stall /initial-data/")));
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        log_->clear();
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        // The start is with the core library once its task runs.
        QTRY_VERIFY(log_->contains("4 Starting client base"));
        app()->logoutUser(false);
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 10000);
        QVERIFY(command(QStringLiteral("unstall")));
        QCOMPARE(succeeded.size(), 0);
        QVERIFY(!controller_->isLoginInProgress());

        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        finish_sign_in(succeeded, failed);
        QCOMPARE(app()->account()->email, QString::fromLatin1(kEmail));
    }

    void aControllerGoneBeforeTheCompletionEmitsNothing() {
        auto* doomed = new LoginController(app());
        QSignalSpy succeeded(doomed, &LoginController::loginSuccessful);
        QSignalSpy failed(doomed, &LoginController::loginFailed);
        log_->clear();
        QVERIFY(doomed->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        // Gone once the start runs on the core I/O thread.
        QTRY_VERIFY(log_->contains("4 Starting client base"));
        delete doomed;
        QTRY_VERIFY_WITH_TIMEOUT(log_->contains("0 Initiator of the start does not exist"), 30000);
        QTest::qWait(50);
        QCOMPARE(succeeded.size(), 0);
        QCOMPARE(failed.size(), 0);
    }

private:
    // Signs in against a service made to misbehave, lets it go with
    // `release` and checks that the sign-in failed as unanswered, within one
    // deadline.
    void sign_in_ends_unanswered(const QString& release) {
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QElapsedTimer since_start;
        since_start.start();
        QVERIFY(controller_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        // Long enough for a sign-in that waits two deadlines to end too.
        QTRY_VERIFY_WITH_TIMEOUT(succeeded.size() + failed.size() > 0, 120000);
        const qint64 took = since_start.elapsed();
        QVERIFY(command(release));
        QCOMPARE(succeeded.size(), 0);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<Reason>(), Reason::InternalError);
        const QString message = failed.first().at(1).toString();
        QVERIFY2(message.contains(QLatin1String("(The service did not answer in time)")), qPrintable(message));
        QVERIFY2(took < 40000, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY(!controller_->isLoginInProgress());
    }

    static CorvaneApp* app() { return CorvaneApp::instance(); }

    void finish_sign_in(QSignalSpy& succeeded, QSignalSpy& failed) {
        QTRY_VERIFY_WITH_TIMEOUT(succeeded.size() == 1 || failed.size() > 0, 30000);
        if (failed.size() > 0) {
            for (const auto& line : log_->lines()) qWarning("%s", line.c_str());
            QFAIL(qPrintable(failed.first().at(1).toString()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::waiting_remote_config, 10000);
        services_->remote_config->answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 10000);
    }

    void sign_out(bool forget) {
        if (app()->status() == AppStatus::running) {
            controller_->logout(forget);
            QTRY_VERIFY(app()->coreStarted());
        }
    }

    // One command to the stand-in, answered with "ok".
    bool command(const QString& line) { return standins::standin_command(server_, line); }

    std::shared_ptr<TestServices> services_;
    TempStorage& store_;
    std::shared_ptr<LogRecorder> log_;
    corvane::standins::StandinProcess& server_;
    standins::OAuthProviderStandin& provider_;
    Browser browser_;
    std::shared_ptr<RecordingPrompt> prompt_;
    LoginController* controller_ = nullptr;
    QByteArray saved_rsa_;
    const std::string ws_;  // the command-line option naming the stand-in
};

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--auto-login-in") {
        return auto_login_process(QString::fromLocal8Bit(argv[2]), argv[3]);
    }
    auto log = LogRecorder::install();
    install_library_log_hooks();
    corvane::standins::StandinProcess server;
    const QString token_account = QStringLiteral("token=%1,%2").arg(QString::fromLatin1(kSavedToken),
                                                                     QString::fromLatin1(kTokenEmail));
    const QString discord_account = QStringLiteral("discord=%1,%2").arg(QString::fromLatin1(kDiscordToken),
                                                                         QString::fromLatin1(kDiscordEmail));
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER),
        {QStringLiteral(CORVANE_WS_PONG_TOKEN), kEmail, kPassword, token_account, discord_account,
         QStringLiteral("bridge=7,127.0.0.1,40007,40008")});
    if (!started) return 1;

    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    const std::string ws = "--ws=localhost:" + started->port.toStdString();
    auto cli = parse_command_line({"--skip-update", "--logging", ws.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        TempStorage store;
        auto services = std::make_shared<TestServices>();
        app.setServices(services);
        // The OAuth provider, trusted by the flow's and the browser's network
        // access through the test CA only.
        standins::TestCa ca("Corvane OAuth Test CA");
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslCertificate::fromData(QByteArray::fromStdString(ca.certificate_pem())));
        QSslConfiguration::setDefaultConfiguration(tls);
        standins::OAuthProviderStandin provider(ca, QStringLiteral(CORVANE_DISCORD_CLIENT_ID));
        provider.set_access_token(QString::fromLatin1(kDiscordToken));
        LoginControllerTest test(services, store, log, server, provider, ws);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    return corvane::standins::finish_standin_server(server, result);
}

#include "login_controller_test.moc"
