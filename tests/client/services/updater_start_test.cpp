// The update check as the application object's start runs it, against a
// loopback HTTPS host, one scenario per process (the application object
// initialises once):
//   no-update: the check finds nothing and the core start follows;
//   update:    the package lands in a private folder, runs with exactly
//              "/SILENT" (a test installer records its arguments) and the
//              client quits by itself, without starting the core;
//   ws-option: the program's own environment asks the address of the "ws"
//              option, and nothing else, for the update.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "client/app/corvane_app.h"
#include "client/services/app_updater.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what);
    failures += ok ? 0 : 1;
}

class UpdaterServices : public app_test::TestServices {
public:
    explicit UpdaterServices(AppUpdater::Environment env) : env_(std::move(env)) {}
    AppUpdaterService* createAppUpdater(QObject* parent) override { return new AppUpdater(parent, env_); }

private:
    AppUpdater::Environment env_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool with_update = argc > 1 && std::strcmp(argv[1], "update") == 0;
    const bool ws_option = argc > 1 && std::strcmp(argv[1], "ws-option") == 0;
    auto log = app_test::LogRecorder::install();
    TestCa ca;
    EventServiceStandin host(ca);
    QTemporaryDir temp;
    const QString record = temp.filePath("installer-arguments.txt");
    const std::string url = "https://localhost:" + std::to_string(host.port()) + "/pkg/corvane-setup.sh";
    host.set_path_reply("/check_update",
                        content(200, encode_update_response("5.17.0", with_update ? url : std::string())));
    host.set_path_reply("/pkg/corvane-setup.sh",
                        content(200, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toStdString() + "'\n"));

    app_test::TempStorage storage;
    const std::string ws = "--ws=localhost:" + std::to_string(host.port());
    auto cli = ws_option ? app_test::parse_command_line({ws.c_str()}) : app_test::parse_command_line({});
    CorvaneApp app(argc, argv, *cli);
    CorvaneApp::set_instance(&app);
    trust(ca);

    AppUpdater::Environment env = AppUpdater::default_environment();
    if (!ws_option) {
        env.rank_endpoints = [port = host.port()] {
            return std::vector<std::pair<std::string, std::uint16_t>>{{"localhost", port}};
        };
    } else {
        const auto ranked = env.rank_endpoints();
        check(ranked == std::vector<std::pair<std::string, std::uint16_t>>{{"localhost", host.port()}},
              "ws-option: the option's address is the only endpoint");
    }
    env.service_domain = QStringLiteral("localhost");
    env.current_version = QStringLiteral("5.16.0");
    env.temp_root = temp.path();
    app.setServices(std::make_shared<UpdaterServices>(env));

    QSignalSpy started(&app, &CorvaneApp::started);
    QSignalSpy updates(&app, &CorvaneApp::checkUpdates);
    app.init(&storage.storage);

    if (!with_update) {
        QElapsedTimer clock;
        clock.start();
        while (started.isEmpty() && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        check(started.size() == 1, "no update: the core start follows the check");
        check(updates.size() == 2 && !updates.at(0).at(0).toBool() && updates.at(1).at(0).toBool(),
              "checkUpdates(false), then checkUpdates(true)");
        check(log->contains("4 [AppUpdater] No update available"), "the check found nothing");
        check(host.requests_to("/check_update").size() == 1, "one check");
    } else {
        bool timed_out = false;
        QTimer::singleShot(20000, &app, [&] {
            timed_out = true;
            QCoreApplication::exit(3);
        });
        const int code = QCoreApplication::exec();
        check(!timed_out && code == 0, "the client quits by itself after starting the installer");
        check(started.isEmpty(), "the core start does not run");
        QElapsedTimer clock;
        clock.start();
        QByteArray arguments;
        while (clock.elapsed() < 5000) {
            QFile file(record);
            if (file.open(QIODevice::ReadOnly) && (arguments = file.readAll()).endsWith('\n')) break;
            QThread::msleep(20);
        }
        check(arguments == "/SILENT\n", "the installer ran with exactly \"/SILENT\"");
        const QStringList folders = QDir(temp.path()).entryList({"corvane-update-*"}, QDir::Dirs);
        check(folders.size() == 1 && QFile::exists(temp.filePath(folders.value(0) + "/corvane-setup.sh")),
              "the package stays in its private folder for the installer");
        check(log->contains("3 [AppUpdater] Launching installer: "), "the launch is logged");
    }
    CorvaneApp::set_instance(nullptr);
    std::printf("%d passed, %d failed\n", (with_update ? 5 : ws_option ? 5 : 4) - failures, failures);
    return failures == 0 ? 0 : 1;
}
