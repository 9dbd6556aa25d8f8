// The connection models fed the way the program feeds them: the user signs
// in through the login controller on the application object's own core (the
// program's shared library) against the web-service stand-in, a separate
// process whose bridges are relay stand-ins on loopback; the first network
// map pings them for real; then the application object starts the real
// proxy, whose local server carries two TCP flows of a game across the
// relay to its echo server. The test plays only the packet diversion: it
// records the flows in the proxy's control blocks and connects from the
// game's own ports. Rows, byte counters, the library's location text and
// the bridge sockets reach the models through the application object's
// signals.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/log_setup.h"
#include "client/app/proxy_conn_owner.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/apps/proxy_rule.h"
#include "client/controllers/login_controller.h"
#include "client/controllers/network_map_controller.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/models/app_connections_model.h"
#include "client/models/connection_details.h"
#include "client/models/connections_model.h"
#include "client/models/last_session_data.h"
#include "client/models/routes_details_model.h"
#include "client/platform/model/system_model.h"
#include "client/proxy/protocol_control_blocks.h"
#include "client/proxy/proxy.h"
#include "client/routes/network_map.h"
#include "tests/client/app/app_services_double.h"
#include "tests/standins/relay/echo_servers.h"
#include "tests/standins/relay/relay_standin.h"
#include "tests/standins/webservice/standin_server_process.h"

using namespace corvane;
using namespace corvane::app_test;
namespace ip = boost::asio::ip;

namespace {

constexpr const char* kEmail = "player@example.test";
constexpr const char* kPassword = "correct horse battery staple";
// The stand-in's catalogue: "Game 1" and "Game 2", both on final server 10.
constexpr int kGame = 1;
constexpr std::uint32_t kFinalServer = 10;
constexpr std::uint32_t kGamePid = 4242;

// The diversion side of a proxy run: it learns the local server's ports and
// otherwise leaves the flows to the test.
class LoopbackDivertThread : public DivertThread {
public:
    void set_local_tcp_server_ports(std::uint16_t ipv4, std::uint16_t) override { tcp4 = ipv4; }
    void set_local_udp_server_port(std::uint16_t) override {}
    bool start() override { return true; }
    void stop(bool synchronous) override {
        if (synchronous) {
            emit stopped();
        } else {
            QMetaObject::invokeMethod(this, [this] { emit stopped(); }, Qt::QueuedConnection);
        }
    }
    void on_app_status_changed(App*) override {}

    std::uint16_t tcp4 = 0;
};

// The doubles of the neighbours, but the real proxy, network map and
// network-map controller.
class Services : public TestServices {
public:
    std::shared_ptr<ProxyService> createProxy(QObject*) override {
        auto proxy = std::make_shared<Proxy>([this](DivertDriver, std::shared_ptr<ProtocolControlBlocks> blocks) {
            pcbs = std::move(blocks);
            divert = std::make_shared<LoopbackDivertThread>();
            return divert;
        });
        real_proxy = proxy;
        return proxy;
    }
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override {
        return std::make_shared<NetworkMap>(CorvaneApp::instance()->clientBase(), CoreRouteQueries::real(),
                                            [] { return std::optional<std::uint8_t>(0x3F); });
    }
    NetworkMapControllerService* networkMapController() override { return NetworkMapController::instance(); }
    // The home page's card, as the program makes it.
    LastSessionService* createLastSessionData(QObject* parent) override { return new LastSessionData(parent); }

    std::shared_ptr<ProtocolControlBlocks> pcbs;
    std::shared_ptr<LoopbackDivertThread> divert;
    std::weak_ptr<Proxy> real_proxy;
};

// One game flow over a blocking socket on a thread of its own: it writes
// `bytes`, reads them back, then waits for `finish` to close.
class GameFlow {
public:
    GameFlow() : socket_(io_) {
        socket_.open(ip::tcp::v4());
        socket_.bind({ip::make_address("127.0.0.1"), 0});
    }
    ~GameFlow() { close(); }

    std::uint16_t port() const { return socket_.local_endpoint().port(); }

    void run(std::uint16_t local_server_port, std::size_t bytes) {
        thread_ = std::thread([this, local_server_port, bytes] {
            boost::system::error_code error;
            socket_.connect({ip::make_address("127.0.0.1"), local_server_port}, error);
            const std::string data(bytes, 'g');
            std::string back(bytes, '\0');
            if (!error) boost::asio::write(socket_, boost::asio::buffer(data), error);
            if (!error) boost::asio::read(socket_, boost::asio::buffer(back), error);
            echoed = !error && back == data;
            done = true;
        });
    }

    // The game's FIN; the echo server's comes back as the end of the stream.
    void close() {
        if (thread_.joinable()) thread_.join();
        if (!socket_.is_open()) return;
        boost::system::error_code error;
        socket_.shutdown(ip::tcp::socket::shutdown_send, error);
        char byte;
        socket_.read_some(boost::asio::buffer(&byte, 1), error);
        socket_.close(error);
    }

    std::atomic<bool> done{false};
    std::atomic<bool> echoed{false};

private:
    boost::asio::io_context io_;
    ip::tcp::socket socket_;
    std::thread thread_;
};

// A server that answers a request with a download: it reads the request to
// the game's FIN, waits `hold`, sends `bytes` and closes.
class DownloadServer {
public:
    DownloadServer(std::size_t bytes, std::chrono::milliseconds hold)
        : acceptor_(io_, {ip::make_address("127.0.0.1"), 0}) {
        thread_ = std::thread([this, bytes, hold] {
            ip::tcp::socket socket(io_);
            boost::system::error_code error;
            acceptor_.accept(socket, error);
            std::string request;
            if (!error) boost::asio::read(socket, boost::asio::dynamic_buffer(request), error);
            std::this_thread::sleep_for(hold);
            const std::string body(bytes, 'd');
            boost::asio::write(socket, boost::asio::buffer(body), error);
            socket.shutdown(ip::tcp::socket::shutdown_send, error);
        });
    }
    ~DownloadServer() {
        if (thread_.joinable()) thread_.join();
    }
    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }

private:
    boost::asio::io_context io_;
    ip::tcp::acceptor acceptor_;
    std::thread thread_;
};

// The game's side of a download: a short request, its FIN at once (the
// connection half-closed), then it reads to the server's end.
class GameDownload {
public:
    GameDownload() : socket_(io_) {
        socket_.open(ip::tcp::v4());
        socket_.bind({ip::make_address("127.0.0.1"), 0});
    }
    ~GameDownload() {
        if (thread_.joinable()) thread_.join();
    }
    std::uint16_t port() const { return socket_.local_endpoint().port(); }

    void run(std::uint16_t local_server_port) {
        thread_ = std::thread([this, local_server_port] {
            boost::system::error_code error;
            socket_.connect({ip::make_address("127.0.0.1"), local_server_port}, error);
            if (!error) boost::asio::write(socket_, boost::asio::buffer(std::string("GET /patch")), error);
            if (!error) socket_.shutdown(ip::tcp::socket::shutdown_send, error);
            std::string body;
            if (!error) boost::asio::read(socket_, boost::asio::dynamic_buffer(body), error);
            received = body.size();
            socket_.close(error);
            done = true;
        });
    }

    std::atomic<bool> done{false};
    std::atomic<std::size_t> received{0};

private:
    boost::asio::io_context io_;
    ip::tcp::socket socket_;
    std::thread thread_;
};

quint64 counter(const QAbstractItemModel& model, const QModelIndex& index, int column) {
    return model.data(index.siblingAtColumn(column)).toList().value(0).toULongLong();
}

}  // namespace

class ModelsTunnelTest : public QObject {
    Q_OBJECT
public:
    ModelsTunnelTest(Services& services, DiskStorage& storage, relay_standin::RelayStandin& relay,
                     relay_standin::EchoStandin& echo)
        : services_(services), storage_(storage), relay_(relay), echo_(echo) {}

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // Records a flow of the game to the echo server (or the server on
    // `server_port`), as diversion does for a SYN.
    void record(std::uint16_t game_port, std::uint16_t server_port = 0) {
        TcpControlBlock block;
        block.app = game_;
        block.conn = ProxyConn(6, game_port, server_port != 0 ? server_port : echo_.tcp_port(),
                               ip::make_address("127.0.0.1"),
                               ip::make_address("127.0.0.1"));
        block.owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{kGamePid, L"game.exe", {}});
        block.rule = rule_;
        std::unique_lock lock(services_.pcbs->tcp_lock);
        services_.pcbs->tcp_blocks[{1, game_port}] = block;
    }

private slots:
    void initTestCase() {
        map_ = new NetworkMapController(this);
        app()->init(&storage_);
        QTRY_VERIFY_WITH_TIMEOUT(app()->coreStarted(), 10000);
        login_ = new LoginController(app());
        // As the pages do: the map starts once the sign-in has succeeded.
        connect(login_, &LoginController::loginSuccessful, map_,
                [this](QSharedPointer<InitialData> data) { map_->startNetworkMap(false, data); });
        // Every continent is pinged, so the library knows a route to final server 10.
        storage_.smart_optimization2.set_value(false);
        rule_ = std::make_shared<ProxyRule>();
        rule_->type = RuleType::Proxify;
    }

    void signInAndMapTheBridges() {
        QSignalSpy succeeded(login_, &LoginController::loginSuccessful);
        QSignalSpy failed(login_, &LoginController::loginFailed);
        QSignalSpy completed(map_, &NetworkMapController::networkMapCompleted);
        QVERIFY(login_->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
        QTRY_VERIFY_WITH_TIMEOUT(succeeded.size() + failed.size() > 0, 30000);
        QCOMPARE(failed.size(), 0);
        QTRY_VERIFY(services_.remote_config != nullptr);
        services_.remote_config->answer(false);
        QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 60000);
        QCOMPARE(completed.first().first().toBool(), true);
        QTRY_COMPARE(app()->status(), AppStatus::running);

        game_ = app()->appsRegistry()->find_app(kGame);
        QVERIFY(game_ != nullptr);
        game_->set_static_fs(kFinalServer);
        QVERIFY(game_->set_tcp_connection_routes(1, 0));
        game_->enable();
        QVERIFY(game_->is_enabled());
    }

    void twoFlowsOfAGameReachTheModels() {
        ConnectionsModel connections;
        QAbstractItemModelTester connectionsTester(&connections, QAbstractItemModelTester::FailureReportingMode::Fatal);
        AppConnectionsModel further;
        further.setConnectionsModel(&connections);
        further.setAppId(kGame);
        QAbstractItemModelTester furtherTester(&further, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy created(app(), &CorvaneApp::connection_created);
        QSignalSpy sockets(app(), &CorvaneApp::socket_created);

        QVERIFY(app()->startProxy());
        QVERIFY(services_.divert && services_.divert->tcp4 != 0);

        // The busier flow first: it stays the group's current connection.
        GameFlow busy, quiet;
        record(busy.port());
        record(quiet.port());
        busy.run(services_.divert->tcp4, 256 * 1024);
        QTRY_VERIFY_WITH_TIMEOUT(busy.done, 20000);
        QVERIFY(busy.echoed);
        quiet.run(services_.divert->tcp4, 1000);
        QTRY_VERIFY_WITH_TIMEOUT(quiet.done, 20000);
        QVERIFY(quiet.echoed);
        QTRY_COMPARE(created.size(), 2);
        QVERIFY(!sockets.isEmpty());

        // The relay sees both open flows as the game's process (it forgets
        // a session some time after its flow closed).
        const auto snapshot = relay_.snapshot();
        QCOMPARE(snapshot.sessions.size(), std::size_t(2));
        for (const auto& session : snapshot.sessions) {
            QCOMPARE(session.process.name, std::string("game.exe"));
            QCOMPARE(session.process.app_id, std::uint32_t(kGame));
            QCOMPARE(session.process.pid, kGamePid);
        }

        // One group for the game, its other flow as the child row.
        QTRY_COMPARE(connections.rowCount(), 1);
        QVERIFY(!connections.connectionsModelEmpty());
        const QModelIndex group = connections.index(0, 0);
        QCOMPARE(group.data(ConnectionsModel::GameName).toString(), QStringLiteral("Game 1"));
        QCOMPARE(group.data(ConnectionsModel::AppId).toInt(), kGame);
        QTRY_COMPARE(connections.rowCount(group), 1);
        QCOMPARE(connections.data(group.siblingAtColumn(0)).toString(), QStringLiteral("Game 1"));
        QCOMPARE(connections.data(group.siblingAtColumn(3)).toString(), QStringLiteral("TCP"));
        // The library places loopback in the stand-in's Berlin datacenter.
        const auto busyConnection = created.at(0).at(0).value<std::shared_ptr<Connection>>();
        QCOMPARE(connections.data(group.siblingAtColumn(2)).toString(),
                 QStringLiteral("DE Berlin\n127.0.0.1:%1").arg(echo_.tcp_port()));
        // Counters arrive with the model's once-a-second statistics.
        QTRY_COMPARE_WITH_TIMEOUT(counter(connections, group, 4), quint64(256 * 1024), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(counter(connections, group, 5), quint64(256 * 1024), 5000);
        QCOMPARE(group.data(ConnectionsModel::Id).toULongLong(), busyConnection->descriptor);
        const QModelIndex child = connections.index(0, 0, group);
        QTRY_COMPARE_WITH_TIMEOUT(counter(connections, child, 4), quint64(1000), 5000);
        QCOMPARE(child.data(ConnectionsModel::Id).toULongLong(), created.at(1).at(0).value<std::shared_ptr<Connection>>()->descriptor);

        // The game page's table of the game's further connections.
        QCOMPARE(further.rowCount(), 1);
        QCOMPARE(further.data(further.index(0, 0), ConnectionsModel::Id).toULongLong(),
                 child.data(ConnectionsModel::Id).toULongLong());

        // The details page of the busy flow: its game server, counters and
        // the bridge sockets the library opened for it, named from the map.
        ConnectionDetails details;
        QAbstractItemModelTester routesTester(details.routes(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        details.setConnectionId(static_cast<int>(busyConnection->descriptor));
        QCOMPARE(details.protocol(), QStringLiteral("TCP"));
        QCOMPARE(details.port(), int(echo_.tcp_port()));
        QCOMPARE(details.gameServer(), QStringLiteral("127.0.0.1 (DE Berlin)"));
        QCOMPARE(details.corvaneServer(), connections.data(group.siblingAtColumn(1)).toString());
        QVERIFY(!details.corvaneServer().isEmpty());
        QCOMPARE(details.bytesSent(), qint64(256 * 1024));
        QCOMPARE(details.bytesReceived(), qint64(256 * 1024));
        QVERIFY(details.routes()->rowCount() >= 1);
        QStringList bridgeNames;
        for (const auto& b : relay_.bridges()) bridgeNames << QStringLiteral("standin-%1").arg(b.id);
        const QModelIndex route = details.routes()->index(0, 0);
        QVERIFY2(bridgeNames.contains(route.data().toString()), qPrintable(route.data().toString()));
        QVERIFY(route.data(RoutesDetailsModel::Established).toBool());
        QVERIFY(details.routes()->getSamplesGenerator(0) != nullptr);

        // The quiet flow ends: the child row goes, the group stays.
        QSignalSpy closed(app(), &CorvaneApp::connection_closed);
        quiet.close();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 20000);
        QCOMPARE(connections.rowCount(), 1);
        QCOMPARE(connections.rowCount(connections.index(0, 0)), 0);
        QCOMPARE(further.rowCount(), 0);

        // The busy one ends: the model is empty.
        busy.close();
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 2, 20000);
        QCOMPARE(connections.rowCount(), 0);
        QVERIFY(connections.connectionsModelEmpty());

        app()->stopProxy(false);
        QTRY_VERIFY(!app()->proxy());
    }

    // A session whose only connection is a download (the game's request and
    // FIN, then the server's bytes) is the last session once the game is
    // switched off. Over loopback its one round trip reads 0 ms; a quick one
    // also ends before the model's once-a-second figures.
    void aDownloadAloneIsTheLastSession_data() {
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<int>("bytes");
        QTest::newRow("a download that lasts") << 2500 << 4 * 1024 * 1024;
        QTest::newRow("a quick one") << 0 << 64 * 1024;
    }

    void aDownloadAloneIsTheLastSession() {
        QFETCH(int, holdMs);
        QFETCH(int, bytes);
        ConnectionsModel connections;
        auto* last = qobject_cast<LastSessionData*>(app()->lastSessionData());
        QVERIFY(last != nullptr);
        QSignalSpy created(app(), &CorvaneApp::connection_created);
        QSignalSpy closed(app(), &CorvaneApp::connection_closed);
        QVERIFY(app()->startProxy());
        QVERIFY(services_.divert && services_.divert->tcp4 != 0);
        game_->enable();

        DownloadServer server(static_cast<std::size_t>(bytes), std::chrono::milliseconds(holdMs));
        GameDownload game;
        record(game.port(), server.port());
        game.run(services_.divert->tcp4);
        QTRY_VERIFY_WITH_TIMEOUT(game.done, 20000);
        QCOMPARE(game.received.load(), std::size_t(bytes));
        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 20000);
        QCOMPARE(created.size(), 1);
        const auto download = created.at(0).at(0).value<std::shared_ptr<Connection>>();

        // Switched off: the session ends at once and hands itself over.
        game_->disable();
        QTRY_COMPARE_WITH_TIMEOUT(last->connectionId(), download->id, 5000);
        QVERIFY(last->available());
        QCOMPARE(last->appId(), kGame);
        QVERIFY2(last->duration() >= QStringLiteral("00:0%1").arg(holdMs / 1000), qPrintable(last->duration()));
    }

    // A case that failed leaves no proxy running for the next.
    void cleanup() {
        if (app()->proxy()) app()->stopProxy(false);
        QTRY_VERIFY(!app()->proxy());
    }

private:
    Services& services_;
    DiskStorage& storage_;
    relay_standin::RelayStandin& relay_;
    relay_standin::EchoStandin& echo_;
    NetworkMapController* map_ = nullptr;
    LoginController* login_ = nullptr;
    App* game_ = nullptr;
    std::shared_ptr<ProxyRule> rule_;
};

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    install_library_log_hooks();
    relay_standin::RelayConfig relay_config;
    relay_config.bridges = relay_standin::make_bridges(2);
    relay_config.expected_email = kEmail;
    relay_standin::RelayStandin relay(relay_config);
    relay_standin::EchoStandin echo;

    QStringList arguments{QStringLiteral(CORVANE_WS_PONG_TOKEN), kEmail, kPassword,
                          QStringLiteral("datacenter=100,127.0.0.0/8")};
    arguments << corvane::standins::bridge_arguments(relay.bridges());
    corvane::standins::StandinProcess server;
    const auto started = corvane::standins::start_trusted_standin_server(
        server, QStringLiteral(CORVANE_WEBSERVICE_STANDIN_SERVER), arguments);
    if (!started) return 1;

    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    const std::string ws = "--ws=localhost:" + started->port.toStdString();
    auto cli = parse_command_line({"--skip-update", ws.c_str()});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        auto services = std::make_shared<Services>();
        app.setServices(services);
        TempStorage store;
        ModelsTunnelTest test(*services, store.storage, relay, echo);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    return corvane::standins::finish_standin_server(server, result);
}

#include "models_tunnel_test.moc"
