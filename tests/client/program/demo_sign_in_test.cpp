// The program's sign-in controller against the web-service stand-in started
// as scripts/run starts it: the demo accounts, the service's key and the
// issued tokens come from files, and no password is on its command line.
// A wrong password or an unknown address reads as a bad credential; the
// ping-rule monitor of a sign-in asks the service again when the network
// comes online and applies the changed rule; and once the stand-in has
// started again (a second scripts/run), the saved password and a kept token
// each sign in by themselves (this executable started again on the store,
// as the program is).

#include <QDir>
#include <QFile>
#include <QNetworkInformation>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/log_setup.h"
#include "client/controllers/login_controller.h"
#include "client/core/disk_storage.h"
#include "client/platform/model/system_model.h"
#include "client/program/qml_engine_setup.h"
#include "client/routes/ping_rule_monitor.h"
#include "libcorvane/api/ping_protocols.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;
using namespace app_test;

namespace {

using Reason = LoginController::LoginFailureReason;
using Upper = libcorvane::UpperPingProtocols;
using Lower = libcorvane::LowerPingProtocols;

constexpr const char* kDemoEmail = "demo@corvane.test";

// The stand-in as scripts/run starts it, keeping its key and tokens in `dir`.
QStringList demo_arguments(const QString& dir) {
    return {QStringLiteral(CORVANE_WS_PONG_TOKEN), QStringLiteral("accounts=" CORVANE_DEMO_ACCOUNTS),
            QStringLiteral("key=%1/ws-key.pem").arg(dir), QStringLiteral("sessions=%1/ws-sessions.txt").arg(dir)};
}

// Every password of the demo accounts file.
std::vector<std::string> demo_passwords() {
    std::vector<std::string> out;
    std::ifstream file(CORVANE_DEMO_ACCOUNTS);
    for (std::string line; std::getline(file, line);) {
        line.erase(std::min(line.find('#'), line.size()));
        std::istringstream fields(line);
        std::string email, password;
        if (fields >> email >> password) out.push_back(password);
    }
    return out;
}

QByteArray command_line_of(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

unsigned mode_of(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// The second process: the program started again on the same store, signing
// in with what it kept. Prints "signed-in <e-mail>" on success.
int auto_login_process(const QString& store_dir, const std::string& ws) {
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--skip-update", ws.c_str()});
    int argc = 1;
    char name[] = "Corvane";
    char* argv[] = {name, nullptr};
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    auto services = std::make_shared<TestServices>();
    app.setServices(services);
    DiskStorage storage;
    QString error;
    if (!storage.open(QDir(store_dir), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    app.init(&storage);
    int result = 5;  // nothing came in time
    {
        LoginController* controller = create_login_controller(&app);
        QObject::connect(controller, &LoginController::loginSuccessful, &app, [&result] {
            std::printf("signed-in %s\n", qPrintable(CorvaneApp::instance()->account()->email));
            std::fflush(stdout);
            result = 0;
            QCoreApplication::exit(0);
        });
        QObject::connect(controller, &LoginController::loginFailed, &app, [&result](Reason, const QString& text) {
            std::fprintf(stderr, "refused: %s\n", qPrintable(text));
            result = 4;
            QCoreApplication::exit(0);
        });
        QObject::connect(&app, &CorvaneApp::started, &app, [controller, &result] {
            if (!controller->startAutoLogin()) {
                result = 3;
                QCoreApplication::exit(0);
            }
        });
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(0); });
        app.exec();
        delete controller;
    }
    CorvaneApp::set_instance(nullptr);
    return result;
}

}  // namespace

class DemoSignInTest : public QObject {
    Q_OBJECT
public:
    DemoSignInTest(std::shared_ptr<TestServices> services, TempStorage& store, std::shared_ptr<LogRecorder> log,
                   standins::StandinProcess& server, QString standin_dir)
        : services_(std::move(services)), store_(store), log_(std::move(log)), server_(server),
          standin_dir_(std::move(standin_dir)) {}

    // The token the sign-in kept in the stand-in's sessions file.
    QString session_token;

private slots:
    void initTestCase() {
        app()->init(&store_.storage);
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 10000);
        controller_ = create_login_controller(app());
        controller_->set_progress_interval(5);
        // The network-map controller's part after a sign-in.
        connect(controller_, &LoginController::loginSuccessful, app(), [](QSharedPointer<InitialData> data) {
            CorvaneApp::instance()->startNetworkMap(data);
        });
        connect(app(), &CorvaneApp::startNetworkMapAfterLogin, app(),
                [] { QTimer::singleShot(0, [] { CorvaneApp::instance()->onInitialNetworkMapDone(); }); });
    }

    void noPasswordIsOnTheStandinsCommandLine() {
        const QByteArray command_line = command_line_of(server_.processId());
        QVERIFY(command_line.contains("accounts="));
        for (const std::string& password : demo_passwords()) {
            QVERIFY2(!command_line.contains(QByteArray::fromStdString(password)), password.c_str());
        }
    }

    void aBadCredentialReadsAsInvalidEmailOrPassword_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << QString::fromLatin1(kDemoEmail) << QStringLiteral("wrong");
        QTest::newRow("unknown address") << QStringLiteral("nobody@corvane.test") << QStringLiteral("corvane-demo");
    }

    void aBadCredentialReadsAsInvalidEmailOrPassword() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(email, password, true));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 30000);
        // The reason the sign-in card shows as "Invalid email or password".
        QCOMPARE(failed.first().at(0).value<Reason>(), Reason::TokenNotFound);
    }

    void theDemoAccountSignsInAndKeepsItsPassword() {
        QSignalSpy succeeded(controller_, &LoginController::loginSuccessful);
        QSignalSpy failed(controller_, &LoginController::loginFailed);
        QVERIFY(controller_->startLogin(QString::fromLatin1(kDemoEmail), QStringLiteral("corvane-demo"), true));
        QTRY_VERIFY_WITH_TIMEOUT(succeeded.size() == 1 || failed.size() > 0, 30000);
        QVERIFY2(failed.isEmpty(), failed.isEmpty() ? "" : qPrintable(failed.first().at(1).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::waiting_remote_config, 10000);
        services_->remote_config->answer(true);
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 10000);
        QCOMPARE(store_.storage.email.value().toString(), QString::fromLatin1(kDemoEmail));
        QVERIFY(!store_.storage.auth_token_enc2.value().toByteArray().isEmpty());

        // The stand-in kept the key the password was encrypted for, and the
        // issued token, in files of the user's alone.
        QCOMPARE(mode_of(standin_dir_ + "/ws-key.pem"), 0600u);
        QCOMPARE(mode_of(standin_dir_ + "/ws-sessions.txt"), 0600u);
        QFile sessions(standin_dir_ + "/ws-sessions.txt");
        QVERIFY(sessions.open(QIODevice::ReadOnly));
        const QString token = app()->account()->authentication_token;
        QVERIFY(!token.isEmpty());
        QVERIFY(QString::fromUtf8(sessions.readAll()).split('\n').contains(token + " " + kDemoEmail));
        session_token = token;
    }

    // The rule of the sign-in answer first, then the one the service gives
    // when the network comes online.
    void theRuleIsAskedForAgainWhenTheNetworkComesOnline() {
        auto* monitor = qobject_cast<PingRuleMonitor*>(CorvaneApp::pingRuleMonitor());
        QVERIFY(monitor != nullptr);
        QCOMPARE(monitor->rateLimit(), std::optional<std::int32_t>(40));
        QCOMPARE(Upper::m_remote_protocols.load(), Upper::Code(1));  // ICMP

        // NetworkManager's backend where it runs, else GLib's.
        QNetworkInformation* network = app()->networkInformation();
        QVERIFY(network != nullptr);
        QTemporaryDir dir;
        const QString file = dir.filePath("rule.json");
        QFile rule(file);
        QVERIFY(rule.open(QIODevice::WriteOnly));
        rule.write(R"({"pingRule":{"useTcp":true,"useUdp":true,"useIpv4":true,"rateLimit":25,)"
                   R"("threadsMin":5,"threadsMax":15}})");
        rule.close();
        QVERIFY(command(QStringLiteral("content %1 %2").arg(QStringLiteral(CORVANE_PING_RULE_PATH), file)));

        log_->clear();
        emit network->reachabilityChanged(QNetworkInformation::Reachability::Online);
        QTRY_COMPARE_WITH_TIMEOUT(monitor->rateLimit(), std::optional<std::int32_t>(25), 30000);
        QCOMPARE(monitor->threadsMin(), std::optional<std::int32_t>(5));
        QCOMPARE(monitor->threadsMax(), std::optional<std::int32_t>(15));
        QCOMPARE(Upper::m_remote_protocols.load(), Upper::Code(4));  // TCP and UDP
        QCOMPARE(Lower::m_remote_protocols.load(), Lower::Code(1));  // IPv4
        QVERIFY(!log_->contains("0 Cannot request new ping rule"));
        QVERIFY(log_->contains("4 Applied new ping rule: TCP/UDP/IPv4, rate limit is 25%, threads is 5..15"));
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // One command to the stand-in, answered with "ok".
    bool command(const QString& line) { return standins::standin_command(server_, line); }

    std::shared_ptr<TestServices> services_;
    TempStorage& store_;
    std::shared_ptr<LogRecorder> log_;
    standins::StandinProcess& server_;
    const QString standin_dir_;
    LoginController* controller_ = nullptr;
};

namespace {

// Starts this executable (`self`) again on `store_dir` against the stand-in
// at `port`; true when it signed in the demo account by itself.
bool signs_in_by_itself(const QString& self, const QString& store_dir, const QString& port, const char* what) {
    QProcess again;
    again.start(self,
                {QStringLiteral("--auto-login-in"), store_dir, QStringLiteral("--ws=localhost:") + port});
    const bool finished = again.waitForFinished(60000);
    const QString out = QString::fromUtf8(again.readAllStandardOutput()).trimmed();
    const bool ok = finished && again.exitCode() == 0 && out == QStringLiteral("signed-in %1").arg(kDemoEmail);
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    if (!ok) {
        std::printf("  exit %d, out: %s, err: %s\n", again.exitCode(), qPrintable(out),
                    again.readAllStandardError().constData());
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--auto-login-in") {
        return auto_login_process(QString::fromLocal8Bit(argv[2]), argv[3]);
    }
    auto log = LogRecorder::install();
    install_library_log_hooks();
    QTemporaryDir standin_dir;  // what scripts/run keeps in build/run/
    standins::StandinProcess server;
    const auto started = standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), demo_arguments(standin_dir.path()));
    if (!started) return 1;

    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    const std::string ws = "--ws=localhost:" + started->port.toStdString();
    auto cli = parse_command_line({"--skip-update", "--logging", ws.c_str()});
    int result = 0;
    TempStorage store;
    TempStorage token_store;  // holds only a kept token
    QString token;
    QString self;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        // The program's own requests (the rule among them) trust the
        // stand-in's CA as --trust-store makes them.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(started->ca_file));
        QSslConfiguration::setDefaultConfiguration(tls);
        auto services = std::make_shared<TestServices>();
        app.setServices(services);
        DemoSignInTest test(services, store, log, server, standin_dir.path());
        result = QTest::qExec(&test, argc, argv);
        token = test.session_token;
        self = QCoreApplication::applicationFilePath();
        CorvaneApp::set_instance(nullptr);
    }
    result = standins::finish_standin_server(server, result);
    if (result != 0) return result;

    // A second scripts/run: a new stand-in on the same files, a new program
    // on the same store.
    standins::StandinProcess again;
    const auto restarted = standins::start_trusted_standin_server(
        again, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), demo_arguments(standin_dir.path()));
    if (!restarted) return 1;
    int failures = 0;
    failures += signs_in_by_itself(self, store.dir.path(), restarted->port, "the saved password signs in after a restart")
                    ? 0
                    : 1;
    token_store.storage.jwt_token.set_value(token);
    failures += signs_in_by_itself(self, token_store.dir.path(), restarted->port, "a kept token signs in after a restart")
                    ? 0
                    : 1;
    return standins::finish_standin_server(again, failures);
}

#include "demo_sign_in_test.moc"
