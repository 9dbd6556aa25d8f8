// The demo's main road, as scripts/run sets it up and a user walks it: the
// process in a private network namespace (and user namespace when not
// root), the NetFilter driver's device entry in its data directory, the
// stand-in game's server behind a veth link, the relay stand-in allowed to
// reach it and the web-service stand-in with the demo account and the full
// catalogue. The application object is the program's, with the program's
// services over the shared core library; the controllers and models are
// the ones the pages use. Signed in, "Stand-in Arena" gets its routes
// applied and the stand-in game plays: the connections page's model lists
// the game's connections live (route, server, growing bytes, the details'
// ping series), the rating is asked for once the session has run long
// enough, and when the game stops its connections close and the home
// page's last session is the game's; scripts/demo-game's stop and start,
// back to back, leave one game playing, carried. Every game of the
// catalogue has the icon the stand-in serves, cached on disk for the pages.
// The namespace's resolver is a DNS stand-in, as in the demo, and a default
// scan of the network analyzer gets every figure its cards show. Multi
// internet finds the demo's link, with the provider the web service names.

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/app/log_setup.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/controllers/app_controller.h"
#include "client/controllers/game_page_controller.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/network_map_controller.h"
#include "client/diagnostics/diagnostic_server.h"
#include "client/diagnostics/scanner_controller.h"
#include "client/divert/netfilter_driver_setup.h"
#include "client/models/connection_details.h"
#include "client/models/connections_model.h"
#include "client/models/last_session_data.h"
#include "client/network/network_interfaces_model.h"
#include "client/platform/model/system_model.h"
#include "client/program/program_services.h"
#include "client/program/qml_engine_setup.h"
#include "client/routes/rtt_samples.h"
#include "client/services/icon_cache.h"
#include "compat/systemtools/system_tool.h"
#include "tests/client/app/app_services_double.h"
#include "tests/netns/netns_harness.h"
#include "tests/netns/private_netns.h"
#include "tests/standins/dns/dns_server.h"
#include "tests/standins/webservice/standin_server_process.h"
#include "tests/verdict/qt_test_verdict.h"

using namespace corvane;
using namespace app_test;
using corvane::standins::StandinProcess;

namespace {

constexpr int kArena = 3;  // "Stand-in Arena" of the full catalogue
constexpr int kEuropeWest = 31;
const QString kArenaName = QStringLiteral("Stand-in Arena");

// The first line of `process` that starts with `word`; empty after 10 s.
QString await_line(StandinProcess& process, const QString& word, QStringList* seen = nullptr) {
    do {
        while (process.canReadLine()) {
            const QString line = QString::fromUtf8(process.readLine()).trimmed();
            if (seen != nullptr) *seen << line;
            if (line.startsWith(word)) return line;
        }
    } while (process.waitForReadyRead(10000));
    return {};
}

// The MD5 text of a file's bytes; empty when it cannot be read.
QString md5_of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
}

// The top-level row of an app in the connections model; invalid when none.
QModelIndex group_of(const ConnectionsModel& model, int app_id) {
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (model.data(index, ConnectionsModel::AppId).toInt() == app_id) return index;
    }
    return {};
}

// The group's row and its child rows, in one column.
QModelIndexList rows_of(const ConnectionsModel& model, const QModelIndex& group, int column) {
    QModelIndexList rows{model.index(group.row(), column)};
    for (int child = 0; child < model.rowCount(group); ++child) rows << model.index(child, column, group);
    return rows;
}

// Bytes (the first number of a byte column's [total, per second]).
quint64 bytes_in(const QModelIndex& index) {
    return index.data().toList().value(0).toULongLong();
}

// The names the client looks up in the demo, as scripts/run lists them:
// all the game server's address.
QStringList demo_names() {
    QStringList names{QStringLiteral("example.com")};
    for (const char* name : {CORVANE_SCANNER_DNS_TEST_DOMAIN, CORVANE_SCANNER_TEST_HOST, CORVANE_GATEWAY_PROBE_HOST,
                             CORVANE_INTERNET_PROBE_HOST}) {
        if (!names.contains(QString::fromLatin1(name))) names << QString::fromLatin1(name);
    }
    return names;
}

// The demo's resolver configuration, naming the loopback DNS stand-in, bound
// over the machine's (over the file a symbolic link leads to) in a mount
// namespace of the process's own, as scripts/run binds it. Call it before
// any thread starts. Empty, or the reason it could not.
std::string bind_demo_resolver(const QString& dir) {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("the mounts could not be made private: ") + std::strerror(errno);
    }
    const QString config = QDir(dir).filePath("resolv.conf");
    std::ofstream(config.toStdString()) << "nameserver 127.0.0.1\noptions timeout:1 attempts:2\n";
    std::error_code error;
    const auto target = std::filesystem::canonical("/etc/resolv.conf", error);
    if (error) return "/etc/resolv.conf: " + error.message();
    if (::mount(config.toStdString().c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        return "cannot bind over " + target.string() + ": " + std::strerror(errno);
    }
    return {};
}

// The state letter of process `pid` (R, S, Z, ...); 0 once it is gone.
char state_of(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (QByteArray line; !(line = status.readLine()).isEmpty();) {
        if (!line.startsWith("State:")) continue;
        const QByteArray state = line.mid(6).trimmed();
        return state.isEmpty() ? '?' : state.at(0);
    }
    return 0;
}

// Gone, or a zombie its parent has not reaped yet: it runs no more.
bool has_ended(qint64 pid) {
    const char state = state_of(pid);
    return state == 0 || state == 'Z' || state == 'X';
}

// The namespace of `kind` that process `pid` ("self" for this one) is in;
// empty when it is not to be read.
QString ns_of(const QString& pid, const char* kind) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/proc/" + pid.toStdString() + "/ns/" + kind, error);
    return error ? QString() : QString::fromStdString(target.string());
}

// The stand-in games that play in this process's network namespace, the
// demo's: none of another test's.
QList<qint64> games_playing_here() {
    const QString here = ns_of(QStringLiteral("self"), "net");
    QList<qint64> games;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (!number || ns_of(name, "net") != here) continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(name));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "arena.exe" && !has_ended(pid)) games << pid;
    }
    return games;
}

// What a run of a script printed (its standard output and error) and its
// exit status; -1 when it did not end in 30 s.
struct ScriptRun {
    int status = -1;
    QString output;
};

ScriptRun run_script(const QString& script, const QStringList& arguments) {
    StandinProcess process;
    ScriptRun run;
    if (!process.start(QStringLiteral("/bin/sh"), QStringList{"-c", "exec \"$0\" \"$@\" 2>&1", script} + arguments)) {
        return run;
    }
    if (process.waitForFinished(30000)) run.status = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return run;
}

int sample_count(const RoutesDetailsModel& routes, int row) {
    auto* generator = qobject_cast<RTT_SamplesGenerator*>(routes.getSamplesGenerator(row));
    int count = 0;
    if (generator != nullptr) {
        generator->samples.forEachSample([&count](const RTT_Sample&) {
            ++count;
            return true;
        });
    }
    return count;
}

}  // namespace

class DemoGameTest : public QObject {
    Q_OBJECT
public:
    DemoGameTest(QString skip, DiskStorage& storage, std::shared_ptr<LogRecorder> log)
        : skip_(std::move(skip)), storage_(storage), log_(std::move(log)) {}

private slots:
    void initTestCase() {
        if (!skip_.isEmpty()) QSKIP(qPrintable(skip_));
        app()->init(&storage_);
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 30000);
        // What the program's start-up makes for the pages (load_qml_root).
        connections_ = new ConnectionsModel(app());
        network_map_ = new NetworkMapController;
        app_controller_ = new AppController(app());
        login_ = create_login_controller(app());
        auto options = GamePageController::defaultOptions();
        options.ipv6TestHost = QStringLiteral("::1");
        game_page_ = new GamePageController(app(), options);
        // What the sign-in page does once the service accepts the user, and
        // the loading screen once the network map is done.
        connect(login_, &LoginController::loginSuccessful, app(), [](QSharedPointer<InitialData> data) {
            NetworkMapController::instance()->startNetworkMap(true, data);
        });
        connect(network_map_, &NetworkMapController::networkMapCompleted, app_controller_, [this] {
            if (storage_.activate_when_start.value().toBool()) app_controller_->startProxy();
        });
    }

    void cleanupTestCase() {
        stopGame();
        // What scripts/demo-game started and did not stop.
        for (const qint64 pid : games_playing_here()) ::kill(static_cast<pid_t>(pid), SIGKILL);
        if (namespace_ != nullptr) {
            namespace_->kill();
            namespace_->waitForFinished(10000);
        }
        delete game_;
        delete game_page_;
        delete login_;
        delete app_controller_;
        delete connections_;
        delete network_map_;
    }

    // The demo account signs in, the network map is built over the relay
    // stand-ins and, as "optimize on start" is on where a driver exists,
    // the proxy runs on the NetFilter driver model.
    void signsInAndOptimizesOnStart() {
        QVERIFY(login_->startLogin(QStringLiteral("demo@corvane.test"), QStringLiteral("corvane-demo"), false));
        QTRY_COMPARE_WITH_TIMEOUT(app()->status(), AppStatus::running, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(app_controller_->proxyRunning(), 30000);
        QVERIFY(log_->contains("[Proxy] NetFilter driver model installed: queues 7430 and 7431, flow control on "
                               "queue 7432, log group 7430"));
    }

    // The real-time "Gateway" card, as on a user's machine: the discovery's
    // TCP probe (port 443 of the host it is given; in the demo the probe
    // host's name resolves to the game server) finds the default gateway,
    // the game server's side of the link, and the gateway answers pings.
    void theGatewayCardFindsTheGatewayAndItAnswers() {
        DiagnosticServer::Options options;
        options.gatewayProbeHost = QStringLiteral("192.168.77.2");
        DiagnosticServer gateway(QStringLiteral("gateway"), QStringLiteral("ICMP"), false, nullptr, options);
        QStringList events;
        connect(&gateway, &DiagnosticServer::logMessage, this, [&events](const QString& text) { events << text; });
        gateway.start();
        QTRY_VERIFY_WITH_TIMEOUT(gateway.replies() >= 2, 15000);
        QVERIFY2(events.contains(QStringLiteral("Gateway: 192.168.77.2")), qPrintable(events.join(" | ")));
        QVERIFY(!gateway.unreachable());
        QCOMPARE(gateway.lostPackets(), 0);
        gateway.stop();
    }

    // The analyzer's default scan (DNS, protocol latency, connection
    // performance) as the program makes it, against the demo's network: the
    // resolver stand-in as the system's DNS, the test host resolving to the
    // game server, which answers the ICMP, TCP and UDP (DNS) probes, and the
    // speed-test stand-in. Every card gets its figures: no test ends empty
    // and no protocol loses every probe.
    void aDefaultScanGetsEveryCardsFigures() {
        ScannerController scanner({[this] { return &storage_; }, [] { return app()->account(); }});
        QSignalSpy finished(&scanner, &ScannerController::finished);
        QVERIFY(scanner.start(true, true, true, false));
        QVERIFY(finished.wait(120000));
        const QJsonObject report = finished.first().at(0).toJsonObject();
        QCOMPARE(report.value("error").toString(), QString());
        QMap<QString, QJsonObject> results;
        for (const QJsonValue& entry : report.value("tests").toArray()) {
            results[entry["test"].toString()] = entry["result"].toObject();
        }
        QCOMPARE(results.keys(), (QStringList{"dns", "ping", "speedtest"}));

        const QJsonObject dns = results["dns"];
        const QJsonArray servers = dns["servers"].toArray();
        const int index = dns["systemDnsIndex"].toInt(-1);
        QVERIFY2(index >= 0 && index < servers.size(), qPrintable(QJsonDocument(dns).toJson()));
        const QJsonObject system = servers.at(index).toObject();
        QCOMPARE(system["address"].toString(), QStringLiteral("127.0.0.1"));
        QVERIFY2(system["queriesSuccess"].toInt() > 0, qPrintable(QJsonDocument(dns).toJson()));
        QVERIFY(dns["systemDnsSpeedPerc"].toInt() > 0);

        for (const char* protocol : {"udp", "tcp", "icmp"}) {
            const QJsonObject record = results["ping"][protocol].toObject();
            const QString text = QString::fromLatin1(protocol) + ": " + QJsonDocument(record).toJson(QJsonDocument::Compact);
            QVERIFY2(record["sent"].toInt() > 0, qPrintable(text));
            QVERIFY2(record["received"].toInt() > 0, qPrintable(text));
            QVERIFY2(record["packetLossPerc"].toInt() < 100, qPrintable(text));
        }

        const QJsonObject speed = results["speedtest"];
        const QJsonObject bufferbloat = speed["bufferbloat"].toObject();
        const QString text = QJsonDocument(speed).toJson(QJsonDocument::Compact);
        QVERIFY2(speed["downloadSpeed"].toDouble() > 0 && speed["uploadSpeed"].toDouble() > 0, qPrintable(text));
        QVERIFY2(!bufferbloat["grade"].toString().isEmpty(), qPrintable(text));
        for (const char* key : {"noloadRtt", "downloadRtt", "uploadRtt"}) QVERIFY2(bufferbloat.contains(key), key);
    }

    // Every game of the catalogue has its icon from the stand-in, fetched
    // and cached at sign-in: the file on disk has the MD5 the catalogue
    // gave, the pages' icon provider draws the stand-in's picture (not the
    // default icon), and no page's request warns of an unknown icon.
    void theCatalogueGamesIconsAreCached() {
        auto* cache = qobject_cast<IconCache*>(app()->iconCache());
        QVERIFY(cache != nullptr);
        std::unique_ptr<QQuickImageProvider> provider(make_app_icon_image_provider());
        for (quint32 id = 1; id <= 4; ++id) {
            QTRY_VERIFY2_WITH_TIMEOUT(cache->is_cached({id}), qPrintable(QStringLiteral("app %1").arg(id)), 10000);
            QSignalSpy result(cache->request_icon({id}), &IconCacheRequestTracker::icon_result);
            QTRY_COMPARE(result.size(), 1);
            QCOMPARE(result.first().at(1).toBool(), true);

            QString hash, local;
            {
                std::lock_guard lock(storage_.database_mutex());
                QSqlQuery query(storage_.connection());
                query.prepare(QStringLiteral("SELECT file_hash, local_path FROM icons WHERE app_id=?"));
                query.addBindValue(static_cast<qint64>(id));
                QVERIFY(query.exec() && query.next());
                hash = query.value(0).toString();
                local = query.value(1).toString();
            }
            const QString painted = QStringLiteral(CORVANE_DEMO_PICTURES "/icons/app-%1.png").arg(id);
            QCOMPARE(md5_of(local), md5_of(painted));
            QCOMPARE(hash, md5_of(painted));

            QSize size;
            const QImage shown = provider->requestImage(QString::number(id), &size, {});
            QCOMPARE(size, QSize(128, 128));
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     QImage(painted).convertToFormat(QImage::Format_ARGB32));
        }
        QCOMPARE(log_->count("Unknown app icon"), std::size_t{0});
        QCOMPARE(log_->count("Cannot download icon"), std::size_t{0});
    }

    // "Apply routes" on the arena's game page with its Europe West region:
    // the app is enabled, so the connections page leaves its empty state
    // for the waiting one while no game plays.
    void applyingRoutesEnablesTheArena() {
        QSignalSpy enabled(app_controller_, &AppController::hasEnabledAppsChanged);
        QVERIFY(!app_controller_->hasEnabledApps());
        game_page_->setAppId(kArena);
        game_page_->setAutomaticFs(true);
        game_page_->setAutoFsRegion(kEuropeWest);
        QVERIFY(game_page_->applyRoutes());
        QVERIFY(game_page_->appEnabled());
        QVERIFY(app_controller_->hasEnabledApps());
        QCOMPARE(enabled.size(), 1);
        QVERIFY(connections_->connectionsModelEmpty());
    }

    // Within 10 s of the game's start the page has the arena's group with
    // its UDP and TCP connections to the game server, carried through a
    // final server of Europe West; their bytes grow both ways.
    void theGamesConnectionsAreListedLive() {
        game_ = new StandinProcess;
        QVERIFY(game_->start(QStringLiteral(CORVANE_ARENA_GAME), {}));
        QTRY_VERIFY_WITH_TIMEOUT(!connections_->connectionsModelEmpty(), 10000);
        QModelIndex group = group_of(*connections_, kArena);
        QVERIFY(group.isValid());
        QCOMPARE(group.data(ConnectionsModel::GameName).toString(), kArenaName);
        QCOMPARE(group.data(ConnectionsModel::AppIcon).toString(), QStringLiteral("image://appicon/3"));
        QTRY_COMPARE_WITH_TIMEOUT(connections_->rowCount(group), 1, 10000);  // two connections: one a child row

        std::set<QString> protocols;
        const std::set<QString> europe_west{"fs-10", "Paris 1", "Amsterdam 1", "London 1"};
        for (const QModelIndex& row : rows_of(*connections_, group, 3)) protocols.insert(row.data().toString());
        QCOMPARE(protocols, (std::set<QString>{"TCP", "UDP"}));
        for (const QModelIndex& row : rows_of(*connections_, group, 1)) {
            QVERIFY2(europe_west.count(row.data().toString()) == 1, qPrintable(row.data().toString()));
        }
        for (const QModelIndex& row : rows_of(*connections_, group, 2)) {
            QVERIFY2(row.data().toString().endsWith("192.168.77.2:27960"), qPrintable(row.data().toString()));
        }
        // The UDP ticks run at 30 a second: the current (busiest) row grows
        // at every statistics tick.
        const quint64 sent = bytes_in(connections_->index(group.row(), 4));
        const quint64 received = bytes_in(connections_->index(group.row(), 5));
        QTRY_VERIFY_WITH_TIMEOUT(bytes_in(connections_->index(group.row(), 4)) > sent + 3000, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(bytes_in(connections_->index(group.row(), 5)) > received + 3000, 10000);
        current_id_ = group.data(ConnectionsModel::Id).toULongLong();
        const auto current = app()->findConnection(static_cast<std::int32_t>(current_id_));
        QVERIFY(current != nullptr);
        QVERIFY(log_->contains("Created the first bridge for process " + std::to_string(game_->processId()) +
                               " (Stand-in Arena) at FS #" + std::to_string(current->fs_id)));
    }

    // The relays reach the game server as relays on the network do: their
    // side of the carried game is none of the flows the client's driver
    // judges, so the traffic shaper, which limits what the driver passes,
    // never holds it.
    void theRelaysSideOfTheCarriedGameIsNotTheDriversToJudge() {
        QVERIFY(current_id_ != 0);
        QCOMPARE(log_->count("corvane-relay-standin"), std::size_t{0});
    }

    // The details page of the busiest connection: the bridge that carries
    // it, the game server, and its routes with their ping series.
    void theDetailsShowRoutesAndTheirPings() {
        details_ = new ConnectionDetails(app());
        details_->setConnectionId(static_cast<int>(current_id_));
        QTRY_VERIFY_WITH_TIMEOUT(!details_->corvaneServer().isEmpty(), 5000);
        QVERIFY2(details_->gameServer().contains("192.168.77.2"), qPrintable(details_->gameServer()));
        QCOMPARE(details_->port(), 27960);
        QVERIFY(details_->bytesSent() > 0);
        RoutesDetailsModel* routes = details_->routes();
        QTRY_VERIFY_WITH_TIMEOUT(routes->rowCount() >= 1, 10000);
        for (int row = 0; row < routes->rowCount(); ++row) {
            QVERIFY(routes->isRouteActive(row));
            QVERIFY(routes->getRouteName(row).startsWith("standin-"));
            QVERIFY(routes->data(routes->index(row, 0), RoutesDetailsModel::Established).toBool());
        }
        // The routes carry the game's bytes both ways.
        const auto carried = [routes](int column) {
            quint64 sum = 0;
            for (int row = 0; row < routes->rowCount(); ++row) {
                sum += routes->data(routes->index(row, column)).toULongLong();
            }
            return sum;
        };
        QTRY_VERIFY_WITH_TIMEOUT(carried(4) > 1000 && carried(5) > 1000, 10000);
        // The chart's series: samples once the warm-up is over.
        QTRY_VERIFY_WITH_TIMEOUT(sample_count(*routes, 0) > 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(details_->lastPing() > 0, 10000);
        // The tunnel counts the game's data packets: the clean link loses none.
        const auto connection = app()->findConnection(static_cast<std::int32_t>(current_id_));
        QVERIFY(connection != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(connection->packetCounts().packets > 0, 5000);
        QCOMPARE(connection->packetCounts().lost, 0u);
    }

    // The rating is asked for once the arena's session has been optimized
    // for 180 s, and only once: not before, not again at the next check.
    void theRatingIsAskedForAfterThreeMinutes() {
        QSignalSpy asked(ErrorInterface::instance(), &ErrorInterface::displayCsat);
        QVERIFY(!app_controller_->dontShowCsat());
        QTest::qWait(3500);  // one check of the model's (every 3 s)
        QCOMPARE(asked.size(), 0);
        App* arena = app()->appsRegistry()->find_app(kArena);
        QVERIFY(arena != nullptr && arena->session_active());
        arena->set_clock([] { return std::chrono::steady_clock::now() + std::chrono::seconds(181); });
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 10000);
        const auto connection = app()->findConnection(static_cast<std::int32_t>(current_id_));
        QVERIFY(connection != nullptr);
        rated_id_ = asked.first().at(0).toString();
        QCOMPARE(rated_id_, connection->id);
        QCOMPARE(asked.first().at(1).toString(), kArenaName);
        QCOMPARE(asked.first().at(2).toString(), QStringLiteral("image://appicon/3"));
        QTest::qWait(3500);
        QCOMPARE(asked.size(), 1);
    }

    // The game stops: its connections close (the page waits again, as the
    // arena stays enabled), the details keep their last figures with their
    // routes lost, and once the session has ended the home page's last
    // session is the arena's. The link is clean: no packet was lost.
    void whenTheGameStopsTheSessionIsTheLastOne() {
        auto* last = qobject_cast<LastSessionData*>(app()->lastSessionData());
        QVERIFY(last != nullptr);
        QVERIFY(!last->available());
        stopGame();
        QVERIFY(game_->waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(connections_->connectionsModelEmpty(), 15000);
        QVERIFY(app_controller_->hasEnabledApps());
        QVERIFY(app()->connections().empty());
        QTRY_VERIFY_WITH_TIMEOUT(!details_->routes()->isRouteActive(0), 15000);
        QVERIFY(!details_->routes()->data(details_->routes()->index(0, 1), RoutesDetailsModel::Established).toBool());
        QVERIFY(details_->bytesReceived() > 0);
        QCOMPARE(details_->packetLoss(), 0);

        // The session pauses with the last connection and ends 20 s later.
        QTRY_VERIFY_WITH_TIMEOUT(last->available(), 40000);
        QCOMPARE(last->appName(), kArenaName);
        QCOMPARE(last->appIcon(), QStringLiteral("image://appicon/3"));
        QVERIFY(last->isGame());
        QCOMPARE(last->connectionId(), rated_id_);
        QVERIFY2(last->duration().startsWith("03:"), qPrintable(last->duration()));
        QVERIFY(last->minPing() > 0);
        QVERIFY(last->maxPing() >= last->minPing());
        QVERIFY(last->avgPing() >= last->minPing() && last->avgPing() <= last->maxPing());
        QCOMPARE(last->pktLossPerc(), 0);
        const QString saved = storage_.last_session_data.value().toString();
        QVERIFY2(saved.contains("\"appId\":3"), qPrintable(saved));
        QVERIFY2(saved.contains("\"pktLossPerc\":0"), qPrintable(saved));
    }

    // scripts/demo-game as a user runs it from another terminal, outside the
    // demo's user namespace: a stop and a start right after it leave one
    // game playing, and the client carries it. The games take a second to
    // close, and those the script starts are left to whatever adopts
    // orphans, which reaps them late on some machines, so a game that has
    // ended may still be listed.
    void demoGameStopThenStartLeavesOneGameCarried() {
        const QString script = demoGame();
        QVERIFY(!script.isEmpty());
        setLinger(1000);
        const QString stopped = QStringLiteral("The stand-in game stopped.");
        const QString plays = QStringLiteral("The stand-in game plays again.");

        ScriptRun run = run_script(script, {"start"});
        QCOMPARE(run.output, plays);
        QCOMPARE(run.status, 0);
        const qint64 first = scriptGame();
        QVERIFY(first > 0);
        QTRY_VERIFY_WITH_TIMEOUT(carried(first), 15000);

        const ScriptRun stop = run_script(script, {"stop"});
        const bool first_ended = has_ended(first);
        const ScriptRun start = run_script(script, {"start"});
        QCOMPARE(stop.output, stopped);
        QCOMPARE(stop.status, 0);
        QCOMPARE(start.output, plays);
        QCOMPARE(start.status, 0);
        QVERIFY2(first_ended, "the stop returned while its game still ran");
        const qint64 second = scriptGame();
        QVERIFY(second > 0 && second != first);
        QCOMPARE(games_playing_here(), QList<qint64>{second});
        QCOMPARE(run_script(script, {"status"}).output, QStringLiteral("The stand-in game plays."));
        QTRY_VERIFY_WITH_TIMEOUT(carried(second), 15000);

        // The last stop leaves no game, and its connections close.
        run = run_script(script, {"stop"});
        QCOMPARE(run.output, stopped);
        QCOMPARE(run.status, 0);
        QVERIFY(has_ended(second));
        QVERIFY(games_playing_here().isEmpty());
        QCOMPARE(run_script(script, {"stop"}).output, QStringLiteral("The stand-in game does not play."));
        QTRY_VERIFY_WITH_TIMEOUT(connections_->connectionsModelEmpty(), 15000);
    }

    // Two starts at once, as from two terminals or a start typed twice: one
    // game plays, the one the run folder names (which a stop and the
    // demo's end signal), whatever each start says.
    void demoGameTwoStartsAtOnceLeaveOneGame() {
        const QString script = demoGame();
        QVERIFY(!script.isEmpty());
        setLinger(0);
        for (int round = 0; round < 5; ++round) {
            StandinProcess starts[2];
            for (auto& start : starts) {
                QVERIFY(start.start(QStringLiteral("/bin/sh"),
                                    QStringList{"-c", "exec \"$0\" \"$@\" 2>&1", script, "start"}));
            }
            QStringList said;
            for (auto& start : starts) {
                QVERIFY(start.waitForFinished(30000));
                said << QString::fromUtf8(start.readAllStandardOutput()).trimmed();
            }
            const QList<qint64> games = games_playing_here();
            const QString shown = QStringLiteral("round %1: %2; games %3")
                                      .arg(round)
                                      .arg(said.join(QStringLiteral(" / ")))
                                      .arg(games.size());
            // Every game ends before the round is judged, so that none plays
            // on into the next test: one the run folder does not name by a
            // kill, the one it names by a stop.
            const qint64 named = scriptGame();
            for (const qint64 game : games) {
                if (game != named) ::kill(static_cast<pid_t>(game), SIGKILL);
            }
            const ScriptRun stop = run_script(script, {"stop"});
            QTRY_VERIFY(games_playing_here().isEmpty());
            QVERIFY2(games.size() == 1, qPrintable(shown));
            QVERIFY2(games.first() == named, qPrintable(shown));
            QCOMPARE(stop.output, QStringLiteral("The stand-in game stopped."));
        }
    }

    // A game that does not close within the stop's 10 s: the stop says so,
    // with the way to end it, and fails; the game still counts as playing
    // until it has ended.
    void demoGameStopSaysWhenTheGameDoesNotEnd() {
        const QString script = demoGame();
        QVERIFY(!script.isEmpty());
        setLinger(600000);
        const ScriptRun start = run_script(script, {"start"});
        QCOMPARE(start.output, QStringLiteral("The stand-in game plays again."));
        QCOMPARE(start.status, 0);
        const qint64 game = scriptGame();
        QVERIFY(game > 0);

        const ScriptRun stop = run_script(script, {"stop"});
        QCOMPARE(stop.output, QStringLiteral("The stand-in game (pid %1) did not end within 10 s of the signal; "
                                             "kill -KILL %1 ends it.")
                                  .arg(game));
        QCOMPARE(stop.status, 1);
        QCOMPARE(games_playing_here(), QList<qint64>{game});
        QCOMPARE(scriptGame(), game);
        QCOMPARE(run_script(script, {"status"}).output, QStringLiteral("The stand-in game plays."));
        QCOMPARE(run_script(script, {"start"}).output, QStringLiteral("The stand-in game plays already."));

        QCOMPARE(::kill(static_cast<pid_t>(game), SIGKILL), 0);
        QTRY_VERIFY(has_ended(game));
        QCOMPARE(run_script(script, {"stop"}).output, QStringLiteral("The stand-in game does not play."));
    }

    // Multi internet in the demo: the discovery lists the link to the game
    // server under the namespace's own name for it (this process still sees
    // the machine's /sys, whose interface of that index has another name),
    // with the address and provider the web service's public-address lookup
    // answers; turned off, the list is empty again.
    void multiInternetListsTheDemosLinkWithItsProvider() {
        auto* model = qobject_cast<NetworkInterfacesModel*>(app()->networkInterfacesModel());
        QVERIFY(model != nullptr);
        QSignalSpy finished(model, &NetworkInterfacesService::finished);
        QVERIFY(app()->setMultiInternetEnabled(true));
        QVERIFY(finished.wait(20000));
        QStringList found;
        std::shared_ptr<NetworkInterface> link;
        for (const auto& iface : model->interfaces()) {
            found << iface->name + "/" + iface->device;
            if (iface->name == QStringLiteral("arena0")) link = iface;
        }
        QVERIFY2(link != nullptr, qPrintable(found.join(' ')));
        QCOMPARE(link->device, QStringLiteral("arena0"));
        QCOMPARE(link->isp, QStringLiteral("Stand-in Broadband"));
        QCOMPARE(link->publicIPv4, QStringLiteral("192.168.77.1"));
        QCOMPARE(log_->count("Invalid response"), std::size_t{0});
        QVERIFY(app()->setMultiInternetEnabled(false));
        QVERIFY(model->interfaces().empty());
    }

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // The game ends as a game closed by its player does.
    void stopGame() {
        if (game_ != nullptr && game_->processId() > 0) ::kill(static_cast<pid_t>(game_->processId()), SIGTERM);
    }

    // A checkout of the test's own for scripts/demo-game, made at the first
    // call: its scripts/ holds the real script, its build/ a game that runs
    // this build's with the linger of setLinger, and the run folder
    // (CORVANE_RUN_DIR) names as the demo's namespace a process in a user
    // namespace of its own and in this network namespace, as scripts/run's
    // `unshare -Urnm` is. The script's path; empty when it could not be made.
    QString demoGame() {
        if (!demo_script_.isEmpty()) return demo_script_;
        const QDir root(demo_dir_.path());
        const QString script = root.filePath("checkout/scripts/demo-game");
        const QString game = root.filePath("checkout/build/tests/standins/game/arena.exe");
        if (!demo_dir_.isValid() || !root.mkpath("checkout/scripts") ||
            !root.mkpath("checkout/build/tests/standins/game") || !root.mkpath("run/standins") ||
            !QFile::link(QStringLiteral(CORVANE_SOURCE_DIR "/scripts/demo-game"), script)) {
            return {};
        }
        // A shell script by the game's file name, which a process is named
        // after, that becomes this build's game.
        std::ofstream(game.toStdString()) << "#!/bin/sh\nexec '" CORVANE_ARENA_GAME "' --linger-ms \"$(cat '"
                                          << root.filePath("linger-ms").toStdString() << "')\"\n";
        if (!QFile::setPermissions(game, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther)) {
            return {};
        }
        namespace_ = std::make_unique<StandinProcess>();
        const auto unshare = QString::fromStdString(corvane::system_tools::find_system_tool("unshare"));
        if (!namespace_->start(unshare, {"--user", "--map-root-user", "sleep", "infinity"})) return {};
        // In its namespace once unshare has become sleep.
        const QString pid = QString::number(namespace_->processId());
        const auto entered = [&pid] {
            QFile comm("/proc/" + pid + "/comm");
            return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "sleep" &&
                   ns_of(pid, "user") != ns_of(QStringLiteral("self"), "user");
        };
        if (!QTest::qWaitFor(entered, 10000)) return {};
        standins_ = root.filePath("run/standins");
        std::ofstream(QDir(standins_).filePath("namespace.pid").toStdString()) << pid.toStdString() << '\n';
        qputenv("CORVANE_RUN_DIR", root.filePath("run").toUtf8());
        demo_script_ = script;
        return script;
    }

    // How long the games scripts/demo-game starts from now on play on after
    // the signal to end.
    void setLinger(int ms) {
        std::ofstream(QDir(demo_dir_.path()).filePath("linger-ms").toStdString()) << ms << '\n';
    }

    // The game scripts/demo-game last started; 0 when it names none.
    qint64 scriptGame() const {
        QFile file(QDir(standins_).filePath("arena.pid"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

    // A connection of the game's process carries bytes both ways.
    static bool carried(qint64 pid) {
        for (const auto& connection : app()->connections()) {
            if (connection->process_id() == pid && !connection->closed && connection->app->name == kArenaName &&
                connection->upstream_bytes > 0 && connection->downstream_bytes > 0) {
                return true;
            }
        }
        return false;
    }

    QString skip_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    ConnectionsModel* connections_ = nullptr;
    NetworkMapController* network_map_ = nullptr;
    AppController* app_controller_ = nullptr;
    LoginController* login_ = nullptr;
    GamePageController* game_page_ = nullptr;
    ConnectionDetails* details_ = nullptr;
    StandinProcess* game_ = nullptr;
    quint64 current_id_ = 0;
    QString rated_id_;
    QTemporaryDir demo_dir_;
    QString demo_script_;
    QString standins_;
    std::unique_ptr<StandinProcess> namespace_;
};

namespace {

// The stand-ins as scripts/run starts them in its namespace; false with the
// reason in `failure`.
struct Standins {
    StandinProcess game_server;
    StandinProcess relay;
    StandinProcess service;
    StandinProcess speedtest;
    std::unique_ptr<dns_standin::DnsServer> resolver;
    std::optional<corvane::standins::StandinServerAddress> address;
    QString failure;

    bool start(const QString& content_dir) {
        QStringList seen;
        // The game server answers DNS too, as the network's router.
        QStringList server_options{"--own-netns", "--default-route", "--tcp-port", "443"};
        for (const QString& name : demo_names()) server_options << "--dns-answer" << name + "=192.168.77.2";
        if (!game_server.start(QStringLiteral(CORVANE_ARENA_SERVER), server_options) ||
            await_line(game_server, QStringLiteral("ready"), &seen).isEmpty()) {
            failure = "the game server did not start: " + seen.join(' ');
            return false;
        }
        // The namespace's own resolver, which the bound resolv.conf names.
        try {
            resolver = std::make_unique<dns_standin::DnsServer>("127.0.0.1", 53);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            return false;
        }
        for (const QString& name : demo_names()) resolver->set_address(name.toStdString(), "192.168.77.2");
        // The speed-test service with two test servers on loopback; the
        // client reads its documents there, as under scripts/run.
        QString listening;
        if (!speedtest.start(QStringLiteral(CORVANE_SPEEDTEST_STANDIN),
                             {"--address", "127.0.0.1", "--address", "127.0.0.2", "--port", "0", "--servers", "2"}) ||
            (listening = await_line(speedtest, QStringLiteral("listening"), &seen)).isEmpty()) {
            failure = "the speed-test stand-in did not start: " + seen.join(' ');
            return false;
        }
        const QString url = listening.section(' ', 1);
        qputenv("CORVANE_SPEEDTEST_CONFIG_URL", (url + "/config.xml").toUtf8());
        qputenv("CORVANE_SPEEDTEST_SERVER_LIST_URL1", (url + "/servers.xml").toUtf8());
        qputenv("CORVANE_SPEEDTEST_SERVER_LIST_URL2", (url + "/servers-extra.xml").toUtf8());
        // The relays reach the game server from its namespace (the server
        // runs in a child of the process started), as scripts/run has them.
        QStringList relay_options{"--bridges", "3", "--distinct-ipv4", "--echo", "--delay-ms", "20",
                                  "--allow-destination", "192.168.77.0/24"};
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(game_server.processId()));
        const QString child =
            children.open(QIODevice::ReadOnly) ? QString::fromLatin1(children.readAll()).section(' ', 0, 0) : QString();
        if (!child.isEmpty()) relay_options << "--destination-netns" << QStringLiteral("/proc/%1/ns/net").arg(child);
        if (!relay.start(QStringLiteral(CORVANE_RELAY_STANDIN), relay_options)) {
            failure = "the relay stand-in did not start";
            return false;
        }
        QStringList bridges;
        for (QString line; !(line = await_line(relay, QString(), &seen)).isEmpty() && line != "ready";) {
            if (!line.startsWith("bridge ")) continue;
            QMap<QString, QString> fields;
            for (const QString& field : line.split(' ').mid(1)) fields[field.section('=', 0, 0)] = field.section('=', 1);
            bridges << QStringLiteral("bridge=%1,%2,%3,%4")
                           .arg(fields["id"], fields["ipv4"], fields["tcp"], fields["udp"]);
        }
        if (bridges.size() != 3) {
            failure = "the relay stand-in did not list its bridges: " + seen.join(' ');
            return false;
        }
        // The web service as scripts/run starts it: the demo accounts, the
        // full catalogue, the client's events acknowledged, its remote
        // configuration, statistics and messages.
        QStringList arguments{QStringLiteral(CORVANE_WS_PONG_TOKEN), QStringLiteral("accounts=" CORVANE_DEMO_ACCOUNTS),
                              QStringLiteral("catalogue=full")};
        arguments << bridges;
        for (const char* path : {CORVANE_ANALYTICS_BATCH_PATH, CORVANE_MESSAGES_RECEIVED_PATH,
                                 CORVANE_MESSAGES_SHOWN_PATH}) {
            const QString folder = QString::fromLatin1(path).section('/', 0, -2) + '/';
            if (!arguments.contains("events=" + folder)) arguments << "events=" + folder;
        }
        std::ofstream(QDir(content_dir).filePath("messages.json").toStdString()) << R"({"data":[]})";
        arguments << QStringLiteral("content=%1,%2").arg(CORVANE_REMOTE_CONFIG_PATH, CORVANE_DEMO_CONTENT "/remote-config.json")
                  << QStringLiteral("content=%1,%2").arg(CORVANE_STATS_PATH, CORVANE_DEMO_CONTENT "/stats.json")
                  << QStringLiteral("pictures=" CORVANE_DEMO_PICTURES) << QStringLiteral("ip-info=" CORVANE_IP_INFO_PATH)
                  << QStringLiteral("content=%1,%2").arg(CORVANE_MESSAGES_FETCH_PATH,
                                                         QDir(content_dir).filePath("messages.json"));
        address = corvane::standins::start_trusted_standin_server(
            service, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), arguments);
        if (!address) {
            failure = "the web-service stand-in did not start";
            return false;
        }
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // A namespace of the process's own, before any thread: what the test
    // adds to it (firewall chains, the link) goes with it.
    corvane_test::PrivateNetns netns;
    QString skip;
    if (!netns.entered()) {
        skip = QString::fromStdString("no private namespace: " + netns.why());
    } else if (!corvane_test::have_tool("ip") || !corvane_test::have_tool("iptables") ||
               !corvane_test::have_tool("ip6tables")) {
        skip = QStringLiteral("needs ip, iptables and ip6tables");
    }
    QTemporaryDir data;
    if (skip.isEmpty()) {
        const std::string why = bind_demo_resolver(data.path());
        if (!why.empty()) skip = QString::fromStdString("no resolver of the demo's: " + why);
    }
    auto log = LogRecorder::install();
    Standins standins;
    if (skip.isEmpty() && !standins.start(data.path())) {
        std::fprintf(stderr, "%s\n", qPrintable(standins.failure));
        return 1;
    }
    // The client's data directory, with the driver's device entry that
    // scripts/run writes in its namespace; the model goes in place at
    // start-up, as in main.
    SystemModel::set_root(QDir(data.path()).filePath("system").toStdString());
    std::optional<NetFilterDriverSetup> netfilter;
    if (skip.isEmpty()) {
        const auto entry = NetFilterDriverSetup::default_device_entry();
        std::filesystem::create_directories(entry.parent_path());
        std::ofstream(entry) << "# the test's namespace\n";
    }
    const std::string ws = "--ws=localhost:" + (standins.address ? standins.address->port.toStdString() : "1");
    const std::string events = "--eventservice=localhost:" + (standins.address ? standins.address->port.toStdString() : "1");
    auto cli = parse_command_line({"--skip-update", "--logging", "--dont-ignore-19216800", ws.c_str(), events.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        install_library_log_hooks();
        if (skip.isEmpty()) {
            netfilter.emplace();
            if (!netfilter->start()) {
                std::fprintf(stderr, "the NetFilter driver model was not installed\n");
                return 1;
            }
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.addCaCertificates(QSslCertificate::fromPath(standins.address->ca_file));
            QSslConfiguration::setDefaultConfiguration(tls);
        }
        app.setServices(std::make_shared<ProgramServices>());
        // A demo data directory as scripts/run makes it: every continent measured.
        TempStorage store;
        store.storage.smart_optimization2.set_value(false);
        DemoGameTest test(skip, store.storage, log);
        result = corvane_tests::exec_qt_test(&test, argc, argv);
        // The proxy goes before the driver model, as at the program's end.
        if (app.proxy()) app.stopProxy(false);
        for (int i = 0; i < 100 && app.proxy(); ++i) QTest::qWait(100);
        netfilter.reset();
        if (result != 0 && result != corvane_tests::kSkippedWhole) {
            for (const auto& line : log->lines()) std::fprintf(stderr, "log: %s\n", line.c_str());
        }
        CorvaneApp::set_instance(nullptr);
    }
    return skip.isEmpty() ? corvane::standins::finish_standin_server(standins.service, result) : result;
}

#include "demo_game_test.moc"
