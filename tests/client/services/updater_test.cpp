// The update check and the package's launch against the loopback stand-in,
// with the environment (ranking, launch, quit, the service's domain) given by
// the test: no endpoint, no update, the refusals that let the start go on,
// an update that runs its package with "/SILENT" from a private folder, the
// failures that run nothing, and the certificate-name exception.

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "client/app/blur_interface.h"
#include "client/services/app_updater.h"
#include "client/services/service_literals.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using namespace services_test;
using corvane::app_test::LogRecorder;

namespace {

void offer(EventServiceStandin& host, const std::string& version, const std::string& url) {
    host.set_path_reply("/check_update", content(200, encode_update_response(version, url)));
}

struct Launches {
    QStringList files;
    QStringList parameters;
    bool result = true;
    int quits = 0;
};

}  // namespace

class UpdaterTest : public QObject {
    Q_OBJECT
public:
    UpdaterTest(std::shared_ptr<LogRecorder> log, TestCa& ca) : log_(std::move(log)), ca_(ca) {}

private slots:
    void init() {
        log_->clear();
        launches_ = Launches{};
        temp_ = std::make_unique<QTemporaryDir>();
    }

    void withoutEndpointsTheCheckEndsEmpty() {
        auto env = environment(0);
        env.rank_endpoints = [] { return std::vector<std::pair<std::string, std::uint16_t>>{}; };
        AppUpdater updater(nullptr, env);
        QSignalSpy checked(&updater, &AppUpdaterService::updates_checked);
        updater.check_for_updates();
        QTRY_COMPARE(checked.size(), 1);
        QVERIFY(!checked.at(0).at(0).value<std::optional<AppUpdate>>());
        QVERIFY(log_->contains("0 [AppUpdater] No default endpoints"));
        QVERIFY(log_->contains("3 [AppUpdater] Pinged 0 WS endpoints"));
    }

    void theCheckAsksTheBestEndpointOnceWithTheHeader() {
        Endpoints eps(ca_, 2);
        offer(*eps.list[0], "5.17.0", "");
        offer(*eps.list[1], "5.17.0", "");
        auto env = environment(eps.port(0));
        env.rank_endpoints = [&] {
            return std::vector<std::pair<std::string, std::uint16_t>>{
                {"localhost", static_cast<std::uint16_t>(eps.port(1))},
                {"localhost", static_cast<std::uint16_t>(eps.port(0))}};
        };
        AppUpdater updater(nullptr, env);
        QSignalSpy checked(&updater, &AppUpdaterService::updates_checked);
        updater.check_for_updates();
        QTRY_COMPARE(checked.size(), 1);
        QVERIFY(!checked.at(0).at(0).value<std::optional<AppUpdate>>());
        QVERIFY(log_->contains("4 [AppUpdater] No update available"));
        QCOMPARE(eps.list[0]->requests().size(), std::size_t(0));
        const auto requests = eps.list[1]->requests_to("/check_update");
        QCOMPARE(requests.size(), std::size_t(1));
        QVERIFY(requests[0].target.rfind("/check_update?os=windows&version=5.16.0&nocache=", 0) == 0);
        const std::string nocache = requests[0].target.substr(requests[0].target.rfind('=') + 1);
        QVERIFY(!nocache.empty() && std::stoull(nocache) <= 4294967295ULL);
        QCOMPARE(requests[0].header(masked::update_header_name()),
                 std::optional<std::string>(masked::update_header_value()));
    }

    void aFailedCheckLetsTheStartGoOn() {
        Endpoints eps(ca_, 2);
        offer(*eps.list[1], "5.17.0", "https://localhost/pkg/setup.exe");
        eps.kill(0);
        auto env = environment(eps.port(0));
        env.rank_endpoints = [&] {
            return std::vector<std::pair<std::string, std::uint16_t>>{
                {"localhost", static_cast<std::uint16_t>(eps.port(0))},
                {"localhost", static_cast<std::uint16_t>(eps.port(1))}};
        };
        AppUpdater updater(nullptr, env);
        QSignalSpy checked(&updater, &AppUpdaterService::updates_checked);
        updater.check_for_updates();
        QTRY_COMPARE(checked.size(), 1);
        QVERIFY(!checked.at(0).at(0).value<std::optional<AppUpdate>>());
        QVERIFY(log_->contains("0 [AppUpdater] Cannot check updates: "));
        QCOMPARE(eps.list[1]->requests().size(), std::size_t(0));  // the second endpoint is not asked
    }

    void refusedOffersFetchNothing_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");  // %1: the endpoint's port
        QTest::addColumn<QString>("why");
        QTest::newRow("http") << "5.17.0" << "http://localhost:%1/pkg/setup.exe" << "not https";
        QTest::newRow("other host") << "5.17.0" << "https://127.0.0.1:%1/pkg/setup.exe" << "not on the service's domain";
        QTest::newRow("look-alike host") << "5.17.0" << "https://evillocalhost:%1/pkg/setup.exe"
                                         << "not on the service's domain";
        QTest::newRow("same version") << "5.16.0" << "https://localhost:%1/pkg/setup.exe" << "is not newer";
        QTest::newRow("older version") << "5.9.30" << "https://localhost:%1/pkg/setup.exe" << "is not newer";
        QTest::newRow("no version") << "" << "https://localhost:%1/pkg/setup.exe" << "no version offered";
    }

    void refusedOffersFetchNothing() {
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(QString, why);
        Endpoints eps(ca_, 1);
        const int port = eps.port(0);
        offer(*eps.list[0], version.toStdString(), url.arg(port).toStdString());
        eps.list[0]->set_path_reply("/pkg/setup.exe", content(200, "#!/bin/sh\n"));
        AppUpdater updater(nullptr, environment(port));
        QSignalSpy checked(&updater, &AppUpdaterService::updates_checked);
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        updater.check_for_updates();
        QTRY_COMPARE(checked.size(), 1);
        QVERIFY(!checked.at(0).at(0).value<std::optional<AppUpdate>>());
        QVERIFY2(log_->contains("0 [AppUpdater] Update refused: "), qPrintable(why));
        QCOMPARE(log_->count(why.toStdString()), std::size_t(1));
        QTest::qWait(50);
        QCOMPARE(eps.requests_to("/pkg/setup.exe"), std::size_t(0));
        QCOMPARE(blur.size(), 0);
        QVERIFY(launches_.files.isEmpty());
    }

    void anUpdateRunsItsPackageSilentlyAndQuits() {
        Endpoints eps(ca_, 1);
        const int port = eps.port(0);
        const std::string package = "#!/bin/sh\nexit 0\n" + std::string(30000, '#');
        offer(*eps.list[0], "5.17.0", "https://localhost:" + std::to_string(port) + "/pkg/corvane-setup.sh");
        eps.list[0]->set_path_reply("/pkg/corvane-setup.sh", content(200, package));
        AppUpdater updater(nullptr, environment(port));
        QSignalSpy checked(&updater, &AppUpdaterService::updates_checked);
        QSignalSpy finished(&updater, &AppUpdater::package_download_finished);
        QSignalSpy blur(BlurInterface::instance(), &BlurInterface::displayBlur);
        QSignalSpy progress(BlurInterface::instance(), &BlurInterface::updateProgress);
        QSignalSpy hidden(BlurInterface::instance(), &BlurInterface::hideBlur);
        updater.check_for_updates();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        const auto update = checked.at(0).at(0).value<std::optional<AppUpdate>>();
        QVERIFY(update);
        QCOMPARE(update->version, QStringLiteral("5.17.0"));
        QCOMPARE(blur.at(0).at(0).toString(), QStringLiteral("Updating to 5.17.0"));
        QCOMPARE(progress.last().at(0).toString(), QStringLiteral("%1 / %1").arg(package.size()));
        QCOMPARE(progress.last().at(1).toBool(), true);

        QCOMPARE(launches_.parameters, QStringList{"/SILENT"});
        const QFileInfo launched(launches_.files.value(0));
        QCOMPARE(launched.fileName(), QStringLiteral("corvane-setup.sh"));
        QCOMPARE(launched.dir().dirName().left(15), QStringLiteral("corvane-update-"));
        QCOMPARE(QFileInfo(launched.dir().path()).dir().path(), temp_->path());
        QCOMPARE(QFileInfo(launched.dir().path()).permissions() & (QFile::ReadGroup | QFile::ReadOther |
                                                                    QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        QFile file(launched.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toStdString(), package);
        QVERIFY(log_->contains("3 [AppUpdater] Launching installer: " + launched.filePath().toStdString() + " ..."));

        QCOMPARE(launches_.quits, 0);
        QTRY_COMPARE(launches_.quits, 1);
        QCOMPARE(hidden.size(), 0);
        // The launched package's folder stays for the installer.
        updater.deleteLater();
        QVERIFY(QFileInfo::exists(launched.filePath()));
    }

    void failedUpdatesRunNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("untrusted certificate") << "stranger" << "Network error ";
        QTest::newRow("redirect off the domain") << "redirect" << "Network error ";
        QTest::newRow("truncated package") << "truncated" << "Network error ";
        QTest::newRow("name is ..") << "dotdot" << "is not writable";
        QTest::newRow("name holds a slash") << "slash" << "is not writable";
        QTest::newRow("no file name") << "folder" << "is not writable";
        QTest::newRow("launch fails") << "nolaunch" << "Failed to launch ";
    }

    void failedUpdatesRunNothing() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        Endpoints eps(ca_, 1);
        TestCa stranger("Another CA");
        EventServiceStandin untrusted(stranger);
        const std::string base = "https://localhost:" + std::to_string(eps.port(0));
        std::string path = "/pkg/setup.sh";
        PathReply package = content(200, "#!/bin/sh\nexit 0\n");
        untrusted.set_path_reply(path, package);
        std::string url = base + path;
        if (kind == "stranger") url = "https://localhost:" + std::to_string(untrusted.port()) + path;
        if (kind == "redirect") {
            package = content(302, "");
            package.headers = {{"Location", "https://127.0.0.1:" + std::to_string(eps.port(0)) + "/pkg/x"}};
            eps.list[0]->set_path_reply("/pkg/x", content(200, "#!/bin/sh\n"));
        }
        if (kind == "truncated") package.truncate_after = 5;
        if (kind == "dotdot") url = base + "/pkg/%2E%2E";
        if (kind == "slash") url = base + "/pkg/a%2Fsetup.sh";
        if (kind == "folder") url = base + "/pkg/";
        if (kind == "nolaunch") launches_.result = false;
        eps.list[0]->set_path_reply(path, package);
        offer(*eps.list[0], "5.17.0", url);

        AppUpdater updater(nullptr, environment(eps.port(0)));
        QSignalSpy finished(&updater, &AppUpdater::package_download_finished);
        QSignalSpy hidden(BlurInterface::instance(), &BlurInterface::hideBlur);
        updater.check_for_updates();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(hidden.size(), 1);
        QVERIFY2(log_->count("0 Error: Update failed - ") == 1, qPrintable(kind));
        QVERIFY2(log_->count(reason.toStdString()) >= 1, qPrintable(reason));
        if (kind != "nolaunch") {
            QVERIFY(launches_.files.isEmpty());
        }
        QTest::qWait(30);
        QCOMPARE(launches_.quits, 0);
        // Nothing is left behind in the private folder's place.
        QCOMPARE(QDir(temp_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        if (kind == "redirect") {
            QCOMPARE(eps.requests_to("/pkg/x"), std::size_t(0));
        }
    }

    void aHostNameMismatchPassesOnlyForTheServiceDomain_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("passes");
        QTest::newRow("the service's domain") << "updates.service.test" << true;
        QTest::newRow("another name") << "elsewhere.test" << false;
    }

    void aHostNameMismatchPassesOnlyForTheServiceDomain() {
        QFETCH(QString, subject);
        QFETCH(bool, passes);
        EventServiceStandin endpoint(ca_.issue({subject.toStdString()}, {}));
        offer(endpoint, "5.17.0", "");
        auto env = environment(endpoint.port());
        env.service_domain = QStringLiteral("updates.service.test");
        AppUpdater updater(nullptr, env);
        QSignalSpy checked(&updater, &AppUpdaterService::updates_checked);
        updater.check_for_updates();
        QTRY_COMPARE(checked.size(), 1);
        const bool warned = log_->contains(
            "1 [AppUpdater] Ignoring SSL error probably caused by invalid wildcard handling.");
        QCOMPARE(warned, passes);
        QCOMPARE(log_->contains("4 [AppUpdater] No update available"), passes);
        QCOMPARE(log_->contains("0 [AppUpdater] Cannot check updates: "), !passes);
    }

private:
    AppUpdater::Environment environment(int port) {
        AppUpdater::Environment env;
        env.rank_endpoints = [port] {
            return std::vector<std::pair<std::string, std::uint16_t>>{{"localhost", static_cast<std::uint16_t>(port)}};
        };
        env.launch = [this](const QString& file, const QString& parameters) {
            launches_.files << file;
            launches_.parameters << parameters;
            return launches_.result;
        };
        env.quit = [this] { ++launches_.quits; };
        env.service_domain = QStringLiteral("localhost");
        env.current_version = QStringLiteral("5.16.0");
        env.temp_root = temp_->path();
        env.quit_delay = std::chrono::milliseconds(100);
        return env;
    }

    std::shared_ptr<LogRecorder> log_;
    TestCa& ca_;
    Launches launches_;
    std::unique_ptr<QTemporaryDir> temp_;
};

int run_updater_tests(std::shared_ptr<LogRecorder> log, TestCa& ca, int argc, char** argv) {
    (void)log;
    UpdaterTest test(log, ca);
    return QTest::qExec(&test, argc, argv);
}

#include "updater_test.moc"
