// A whole login cycle of the program's own core library (the shared one):
// the application object starts it, a sign-in runs on its core I/O thread
// against the web-service stand-in (a separate process, trusted through a
// CA made at run time), the after-login step and the network-map start
// bring the status to running, and the sign-out starts the core afresh.

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/corvane_app.h"
#include "client/app/log_setup.h"
#include "client/apps/apps_registry.h"
#include "client/core/initial_data.h"
#include "client/platform/model/system_model.h"
#include "libcorvane/api/start.h"
#include "libcorvane/catalog/app.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;

using namespace app_test;

namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";

// What the sign-in's callbacks collect on the core I/O thread.
struct SignIn {
    std::uint32_t user_id = 0;
    std::string session_id;
    std::vector<std::shared_ptr<libcorvane::App>> apps;
};

QStringList statuses(const QSignalSpy& spy) {
    QStringList names;
    for (const auto& args : spy) names << app_status_name(args.at(0).value<AppStatus>());
    return names;
}

}  // namespace

class SignInTest : public QObject {
    Q_OBJECT
public:
    SignInTest(std::shared_ptr<TestServices> services, DiskStorage& storage, std::shared_ptr<LogRecorder> log)
        : services_(std::move(services)), storage_(storage), log_(std::move(log)) {}

private slots:
    void aSignInThroughTheCoreReachesRunningAndTheSignOutRestartsIt() {
        app()->init(&storage_);
        QTRY_VERIFY(app()->coreStarted());
        const auto first_base = app()->clientBase();

        // The login controller's part: the start on the core I/O thread.
        auto collected = std::make_shared<SignIn>();
        std::optional<std::string> result;
        std::thread::id completed_on;
        auto options = std::make_shared<libcorvane::StartupOptions>(first_base->io_context());
        options->email = kEmail;
        options->credential.emplace<libcorvane::kPlainPassword>(kPassword);
        options->language = "en_US";
        options->client_version = "5.16.0";
        options->os_version = "Debian 12";
        options->user_data.pointer = collected.get();
        options->on_authentication_info = [](const libcorvane::AuthenticationInfo* info, CORVANE_USER_DATA u) {
            auto* in = static_cast<SignIn*>(u.pointer);
            in->user_id = info->user_id;
            in->session_id.assign(info->session_id, info->session_id_length);
        };
        options->on_app = [](const std::shared_ptr<libcorvane::App>& app, CORVANE_USER_DATA u) {
            static_cast<SignIn*>(u.pointer)->apps.push_back(app);
        };
        static auto* outcome = &result;
        static auto* thread = &completed_on;
        options->on_completed = [](const libcorvane::Error& e, CORVANE_USER_DATA) {
            const std::string text = e ? std::string(e.message()) : std::string();
            const auto id = std::this_thread::get_id();
            CorvaneApp::postToMainThread(CorvaneApp::instance(), [text, id] {
                *outcome = text;
                *thread = id;
            });
        };
        libcorvane::Error immediate;
        std::thread::id io_thread;
        first_base->post_and_wait([&] {
            io_thread = std::this_thread::get_id();
            immediate = corvane_start(options);
        });
        QVERIFY2(!immediate, immediate.message());
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000);
        if (!result->empty()) {
            for (const auto& line : log_->lines()) qWarning("%s", line.c_str());
        }
        QVERIFY2(result->empty(), result->c_str());
        QCOMPARE(completed_on, io_thread);
        QVERIFY(collected->user_id != 0);
        QCOMPARE(collected->apps.size(), 2u);

        // Then the application object's part.
        QSignalSpy changes(app(), &CorvaneApp::statusChanged);
        app()->setAccount(std::make_shared<Account>(
            Account{collected->user_id, QStringLiteral("token"), kEmail, QStringLiteral("Germany")}));
        app()->afterLogin(QString::fromStdString(collected->session_id));
        auto data = QSharedPointer<InitialData>::create();
        for (const auto& record : collected->apps) {
            AppInfo info;
            info.catalogue_app = record;
            info.id = record->id;
            info.name = QString::fromStdString(record->name);
            info.allowed_fs_ids = {10};
            data->apps.append(info);
        }
        connect(app(), &CorvaneApp::startNetworkMapAfterLogin, app(),
                [] { QTimer::singleShot(0, [] { CorvaneApp::instance()->onInitialNetworkMapDone(); }); });
        QVERIFY(app()->startNetworkMap(data));
        QTRY_COMPARE(app()->status(), AppStatus::waiting_remote_config);
        services_->remote_config->answer(true);
        QTRY_COMPARE(app()->status(), AppStatus::running);
        QCOMPARE(statuses(changes), (QStringList{"loading_apps", "waiting_remote_config", "network_map", "running"}));
        QCOMPARE(app()->appsRegistry()->apps.size(), 2u);

        // The sign-out stops the signed-in library on its thread and starts a new one.
        QSignalSpy logged_out(app(), &CorvaneApp::loggedOut);
        app()->logoutUser(false);
        QCOMPARE(logged_out.size(), 1);
        QCOMPARE(statuses(changes).mid(4), (QStringList{"do_logout", "logout", "started"}));
        QVERIFY(first_base->stopping());
        QVERIFY(app()->clientBase() && app()->clientBase() != first_base);
        bool runs = false;
        app()->clientBase()->post_and_wait([&] { runs = true; });
        QVERIFY(runs);
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }
    std::shared_ptr<TestServices> services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
};

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    install_library_log_hooks();
    // The service, in a process of its own.
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER),
        {QStringLiteral(CORVANE_WS_PONG_TOKEN), kEmail, kPassword});
    if (!started) return 1;
    const QString port = started->port;

    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    const std::string ws = "--ws=localhost:" + port.toStdString();
    auto cli = parse_command_line({"--skip-update", ws.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        TempStorage store;
        auto services = std::make_shared<TestServices>();
        app.setServices(services);
        SignInTest test(services, store.storage, log);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    return corvane::standins::finish_standin_server(server, result);
}

#include "sign_in_test.moc"
