// Connection reports posted to the event-service stand-in by an application
// object whose core library runs: the body's keys, the routes' pings from
// the core library's lookups (on its I/O thread), the direct probes (TCP to
// loopback listeners, ICMP as root, a scripted pinger for the arithmetic)
// and the paths that end without a post.

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <map>
#include <thread>

#include "client/app/account.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/app/socket_record.h"
#include "client/apps/app.h"
#include "client/core/pinger.h"
#include "client/network/icmp_pinger.h"
#include "client/services/connection_report.h"
#include "libcorvane/catalog/app.h"
#include "libcorvane/tunnel/bridge_pool_socket.h"
#include "tests/client/services/services_fixture.h"

using namespace corvane;
using corvane::app_test::LogRecorder;

namespace {

const std::string kPath = ConnectionReport::kPath;

int integer(const QJsonObject& body, const char* key) {
    return static_cast<int>(body.value(QLatin1String(key)).toInteger(-1));
}

// Answers each ping with the next scripted result (a value, or none for a
// failure) from the event loop, and remembers the addresses asked for.
class ScriptedPinger : public Pinger {
public:
    static inline std::deque<std::optional<int>> script;
    static inline std::vector<QHostAddress> asked;

    using Pinger::Pinger;
    void ping(const QHostAddress& host, std::chrono::milliseconds) override {
        asked.push_back(host);
        const auto next = script.empty() ? std::optional<int>() : script.front();
        if (!script.empty()) script.pop_front();
        QTimer::singleShot(0, this, [this, next] {
            if (next) {
                emit success(*next);
            } else {
                emit failed(QAbstractSocket::SocketTimeoutError);
            }
        });
    }
};

struct SocketSpec {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::uint32_t protocol = Connection::kUdp;
    std::uint32_t interface_id = 3;
};

// A key nobody dereferences: the record only compares it.
const libcorvane::BridgePoolSocket* fake_key() {
    static std::uintptr_t next = 0x1000;
    next += 0x10;
    return reinterpret_cast<const libcorvane::BridgePoolSocket*>(next);
}

}  // namespace

class ConnectionReportTest : public QObject {
    Q_OBJECT
public:
    ConnectionReportTest(std::shared_ptr<LogRecorder> log, services_test::EventServiceStandin& events)
        : log_(std::move(log)), events_(events) {}

private:
    CorvaneApp* app() { return CorvaneApp::instance(); }

    std::unique_ptr<App> make_app(std::optional<bool> direct_rtt) {
        AppInfo info = app_test::game_app_info(77, QStringLiteral("Game 77"));
        if (direct_rtt) {
            auto record = std::make_shared<libcorvane::App>(*info.catalogue_app);
            record->send_direct_rtt = *direct_rtt;
            info.catalogue_app = record;
        } else {
            info.catalogue_app.reset();
        }
        return std::make_unique<App>(info, nullptr, nullptr);
    }

    std::shared_ptr<Connection> make_connection(App* game, std::uint32_t protocol, const std::string& address,
                                                std::uint16_t port, std::uint32_t community = 0) {
        libcorvane::CreateConnectionArgs args;
        args.protocol = protocol;
        args.fs_mode = libcorvane::kFinalServerStatic;
        if (community != 0) {
            args.target = libcorvane::CommunityServerID{community};
        } else {
            args.target = libcorvane::AppID{77};
        }
        libcorvane::BridgePoolStartupInfo info;
        info.descriptor = ++descriptor_;
        info.final_server_id = libcorvane::FinalServerID{10};
        const std::string gid = "conn-" + std::to_string(descriptor_);
        std::copy(gid.begin(), gid.end(), info.global_connection_id);
        auto connection = std::make_shared<Connection>(args, info, game, nullptr, false, false, std::nullopt);
        connection->dst_addr = boost::asio::ip::make_address(address);
        connection->dst_port = port;
        return connection;
    }

    void add_sockets(const Connection& connection, const std::vector<SocketSpec>& specs) {
        for (const auto& spec : specs) {
            libcorvane::BridgePoolSocketStartupInfo info;
            info.descriptor = connection.descriptor;
            info.route.first_bridge = libcorvane::BridgeServerID{spec.first};
            info.route.second_bridge = libcorvane::BridgeServerID{spec.second};
            info.protocol = spec.protocol;
            info.network_interface_id = libcorvane::NetworkInterfaceID{spec.interface_id};
            app()->onSocketCreated(info, fake_key());
        }
    }

    // Runs one report to its end; the body it posted, or none.
    std::optional<QJsonObject> run(Connection* connection, int kind, EventService* events = nullptr,
                                   int timeout_ms = 10000) {
        const std::size_t before = events_.requests_to(kPath).size();
        log_->clear();
        auto* report = new ConnectionReport(events != nullptr ? events : events_service_, kind, nullptr);
        QSignalSpy finished(report, &ConnectionReportService::finished);
        report->create_and_send(connection);
        if (!finished.wait(timeout_ms) && finished.isEmpty()) {
            qWarning("the report did not finish");
            delete report;
            return std::nullopt;
        }
        delete report;
        if (!log_->contains("[ConnectionReport] Send report")) {
            return std::nullopt;
        }
        if (events == nullptr || events == events_service_) {
            if (!QTest::qWaitFor([&] { return events_.requests_to(kPath).size() > before; }, 10000)) {
                return std::nullopt;
            }
            const auto requests = events_.requests_to(kPath);
            return QJsonDocument::fromJson(QByteArray::fromStdString(requests.back().body)).object();
        }
        return QJsonObject();
    }

    static QStringList sorted_routes(const QJsonObject& body) {
        QStringList out;
        for (const auto& route : body.value("routes").toArray()) {
            out << QString::fromUtf8(QJsonDocument(route.toObject()).toJson(QJsonDocument::Compact));
        }
        out.sort();
        return out;
    }

private slots:
    void initTestCase() {
        account_ = std::make_shared<Account>();
        account_->user_id = 42;
        account_->authentication_token = QStringLiteral("token-42");
        account_->country_name = QStringLiteral("Brazil");
        app()->setAccount(account_);
        events_service_ = new EventService(account_.get(), QStringLiteral("session-7"), this);
        QVERIFY(app()->clientBase());
    }

    void cleanup() {
        ConnectionReport::set_ping_lookups(ConnectionReport::PingLookups::real());
        ConnectionReport::set_pinger_factory([](QObject* parent) -> Pinger* { return new IcmpPinger(parent); });
    }

    // The start report of a TCP connection with six routes; the pings come
    // from the lookups the core I/O thread runs.
    void startReportCarriesTheConnectionAndTheRoutesPings() {
        std::thread::id lookup_thread;
        ConnectionReport::PingLookups lookups;
        lookups.client_to_bridge = [&lookup_thread](libcorvane::NetworkInterfaceID interface,
                                                    libcorvane::BridgeServerID bridge, libcorvane::DualStackPing& out) {
            lookup_thread = std::this_thread::get_id();
            if (interface.value != 3) return libcorvane::Error("No ping for specified network interface");
            if (bridge.value == 5) out = {30, 25};
            else if (bridge.value == 6) out = {40, std::nullopt};
            else if (bridge.value == 4) out = {std::nullopt, std::nullopt};
            else return libcorvane::Error("Bridge not found");
            return libcorvane::Error();
        };
        lookups.bridge_to_bridge = [](libcorvane::BridgeServerID, libcorvane::BridgeServerID b,
                                      std::optional<libcorvane::Ping>& out) {
            if (b.value == 8) out = 12;
            else if (b.value == 9) out.reset();
            else return libcorvane::Error("Not found");
            return libcorvane::Error();
        };
        ConnectionReport::set_ping_lookups(lookups);

        auto game = make_app(false);
        auto connection = make_connection(game.get(), Connection::kTcp, "::ffff:10.1.2.3", 27015);
        connection->addPingSample(20);  // tunnel pings stay out of a start report
        add_sockets(*connection, {{0, 0, Connection::kUdp},
                                  {5, 0, Connection::kTcp},
                                  {5, 8, Connection::kUdp},
                                  {5, 9, Connection::kUdp},
                                  {7, 0, Connection::kUdp},
                                  {6, 0, 3},
                                  {4, 0, Connection::kTcp},
                                  {5, 0, Connection::kTcp, 9}});
        const auto body = run(connection.get(), 0);
        QVERIFY(body);

        QVERIFY(body->value("session").toObject() == events_service_->session());
        QCOMPARE(body->value("connection_id").toString(), connection->id);
        QCOMPARE(body->value("is_conn_end").toBool(true), false);
        QCOMPARE(integer(*body, "app_id"), 77);
        QCOMPARE(body->value("user_country_name").toString(), QStringLiteral("Brazil"));
        QCOMPARE(integer(*body, "fs_id"), 10);
        QCOMPARE(integer(*body, "fs_selection_mode"), 1);
        QCOMPARE(body->value("ds_ip").toString(), QStringLiteral("10.1.2.3"));
        QCOMPARE(integer(*body, "ds_port"), 27015);
        QCOMPARE(body->value("ds_proto").toString(), QStringLiteral("tcp"));
        for (const char* key : {"community_server_id", "conn_lifetime_seconds", "bytes_sent", "bytes_received",
                                "prox_min_rtt", "prox_max_rtt", "prox_avg_rtt", "orig_min_rtt", "orig_max_rtt",
                                "orig_avg_rtt"}) {
            QVERIFY2(!body->contains(key), key);
        }
        QStringList expected{
            R"({"protocol":"udp"})",                          // no first bridge
            R"({"bridges_id":[5],"ping":25,"protocol":"tcp"})",  // the smaller of 30 and 25
            R"({"bridges_id":[5,8],"ping":37,"protocol":"udp"})",  // plus 12 between the bridges
            R"({"bridges_id":[5,9],"protocol":"udp"})",       // no ping between the bridges
            R"({"bridges_id":[7],"protocol":"udp"})",         // the lookup failed
            R"({"bridges_id":[6],"ping":40})",                // another socket protocol
            R"({"bridges_id":[4],"protocol":"tcp"})",         // neither address family measured
            R"({"bridges_id":[5],"protocol":"tcp"})",         // another interface
        };
        expected.sort();
        QCOMPARE(sorted_routes(*body), expected);
        QVERIFY(lookup_thread != std::thread::id());
        QVERIFY(lookup_thread != std::this_thread::get_id());
        QCOMPARE(log_->count("[ConnectionReport] Route ping is undefined"), std::size_t(5));
        QCOMPARE(log_->count("[ConnectionReport] Route protocol is undefined"), std::size_t(1));
    }

    // The core library's own lookups: without a network map there are no
    // pings; a connection without live sockets has an empty route list.
    void theLibrarysLookupsAndAConnectionWithoutSockets() {
        auto game = make_app(false);
        auto with_socket = make_connection(game.get(), Connection::kUdp, "10.0.0.9", 3074);
        add_sockets(*with_socket, {{5, 0, Connection::kUdp}});
        auto body = run(with_socket.get(), 0);
        QVERIFY(body);
        QCOMPARE(sorted_routes(*body), QStringList{R"({"bridges_id":[5],"protocol":"udp"})"});
        QCOMPARE(body->value("ds_proto").toString(), QStringLiteral("udp"));

        auto bare = make_connection(game.get(), Connection::kUdp, "10.0.0.9", 3074);
        body = run(bare.get(), 0);
        QVERIFY(body);
        QVERIFY(body->value("routes").isArray());
        QCOMPARE(body->value("routes").toArray().size(), 0);
    }

    void endReportCarriesLifetimeBytesAndTunnelPings_data() {
        QTest::addColumn<QList<int>>("tunnel");
        QTest::addColumn<int>("community");
        QTest::newRow("tunnel pings") << QList<int>{20, 30, 31} << 0;
        QTest::newRow("no tunnel pings, community server") << QList<int>{} << 555;
    }
    void endReportCarriesLifetimeBytesAndTunnelPings() {
        QFETCH(QList<int>, tunnel);
        QFETCH(int, community);
        auto game = make_app(false);
        auto connection = make_connection(game.get(), Connection::kUdp, "192.0.2.7", 3478, community);
        for (int rtt : tunnel) connection->addPingSample(rtt);
        connection->upstream_bytes = 5000000000ULL;
        connection->downstream_bytes = 1234;
        const auto body = run(connection.get(), 1);
        QVERIFY(body);
        QCOMPARE(body->value("is_conn_end").toBool(), true);
        QCOMPARE(integer(*body, "conn_lifetime_seconds"), 0);
        QCOMPARE(body->value("bytes_sent").toInteger(), Q_INT64_C(5000000000));
        QCOMPARE(integer(*body, "bytes_received"), 1234);
        std::int32_t min = 0, max = 0, avg = 0;
        if (connection->pingStats(min, max, avg)) {
            QCOMPARE(integer(*body, "prox_min_rtt"), min);
            QCOMPARE(integer(*body, "prox_max_rtt"), max);
            QCOMPARE(integer(*body, "prox_avg_rtt"), avg);
        } else {
            QVERIFY(!body->contains("prox_min_rtt") && !body->contains("prox_avg_rtt"));
        }
        if (community != 0) {
            QCOMPARE(integer(*body, "community_server_id"), community);
        } else {
            QVERIFY(!body->contains("community_server_id"));
        }
    }

    // The direct measurement's arithmetic, over a scripted pinger for a UDP
    // flow; the probe targets the address as the connection holds it.
    void directProbesOfAUdpFlow_data() {
        QTest::addColumn<QList<int>>("script");  // -1 fails
        QTest::addColumn<int>("probes");
        QTest::addColumn<QList<int>>("expected");  // min, max, avg; empty: no keys
        QTest::newRow("40, 50, failure") << QList<int>{40, 50, -1} << 3 << QList<int>{40, 50, 45};
        QTest::newRow("10, 11, 11") << QList<int>{10, 11, 11} << 3 << QList<int>{10, 11, 10};
        QTest::newRow("first fails") << QList<int>{-1, 10} << 1 << QList<int>{};
    }
    void directProbesOfAUdpFlow() {
        QFETCH(QList<int>, script);
        QFETCH(int, probes);
        QFETCH(QList<int>, expected);
        ScriptedPinger::script.clear();
        ScriptedPinger::asked.clear();
        for (int value : script) ScriptedPinger::script.push_back(value < 0 ? std::nullopt : std::optional<int>(value));
        ConnectionReport::set_pinger_factory([](QObject* parent) -> Pinger* { return new ScriptedPinger(parent); });

        auto game = make_app(true);
        auto connection = make_connection(game.get(), Connection::kUdp, "::ffff:127.0.0.1", 9);
        const auto body = run(connection.get(), 0);
        QVERIFY(body);
        QCOMPARE(static_cast<int>(ScriptedPinger::asked.size()), probes);
        QCOMPARE(ScriptedPinger::asked.front().protocol(), QAbstractSocket::IPv6Protocol);
        QCOMPARE(body->value("ds_ip").toString(), QStringLiteral("127.0.0.1"));
        if (expected.isEmpty()) {
            QVERIFY(!body->contains("orig_min_rtt") && !body->contains("orig_avg_rtt"));
        } else {
            QCOMPARE(integer(*body, "orig_min_rtt"), expected[0]);
            QCOMPARE(integer(*body, "orig_max_rtt"), expected[1]);
            QCOMPARE(integer(*body, "orig_avg_rtt"), expected[2]);
        }
    }

    // TCP probes: a loopback listener takes three connects; a closed port
    // and a listener that accepts nothing within 1000 ms end the measurement.
    void directProbesOfATcpConnection() {
        auto game = make_app(true);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        int accepted = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            while (auto* peer = server.nextPendingConnection()) {
                ++accepted;
                peer->deleteLater();
            }
        });
        auto connection = make_connection(game.get(), Connection::kTcp, "127.0.0.1", server.serverPort());
        auto body = run(connection.get(), 0);
        QVERIFY(body);
        QTRY_COMPARE(accepted, 3);
        QVERIFY(body->contains("orig_min_rtt"));
        QVERIFY(integer(*body, "orig_min_rtt") <= integer(*body, "orig_avg_rtt"));
        QVERIFY(integer(*body, "orig_avg_rtt") <= integer(*body, "orig_max_rtt"));

        // Nothing listens on a port that was just freed.
        const quint16 closed = server.serverPort();
        server.close();
        connection = make_connection(game.get(), Connection::kTcp, "127.0.0.1", closed);
        body = run(connection.get(), 0);
        QVERIFY(body);
        QVERIFY(!body->contains("orig_min_rtt"));

        // A listener whose accept queue is full drops further handshakes.
        const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 0), 0);
        QCOMPARE(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
        const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        QCOMPARE(::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        connection = make_connection(game.get(), Connection::kTcp, "127.0.0.1", ntohs(address.sin_port));
        const auto started = std::chrono::steady_clock::now();
        body = run(connection.get(), 0);
        const auto waited = std::chrono::steady_clock::now() - started;
        ::close(filler);
        ::close(listener);
        QVERIFY(body);
        QVERIFY(!body->contains("orig_min_rtt"));
        // The probe's own 1000 ms timer (a coarse timer may fire up to 5 % early).
        QVERIFY(waited >= std::chrono::milliseconds(900));
    }

    // ICMP echo to loopback through the network tools' pinger (root).
    void icmpProbesOfAUdpFlow() {
        if (qEnvironmentVariableIsEmpty("CORVANE_ICMP_PROBES")) QSKIP("run by the root-labelled test");
        if (::geteuid() != 0) QSKIP("needs root for ICMP sockets");
        auto game = make_app(true);
        auto connection = make_connection(game.get(), Connection::kUdp, "127.0.0.1", 9);
        const auto body = run(connection.get(), 0);
        QVERIFY(body);
        QVERIFY(body->contains("orig_min_rtt"));
        QVERIFY(integer(*body, "orig_max_rtt") >= integer(*body, "orig_min_rtt"));
    }

    // Paths that end with `finished` and post nothing, or post without the
    // direct measurement.
    void reportsThatEndWithoutAPost() {
        auto game = make_app(true);
        const std::size_t before = events_.requests_to(kPath).size();

        auto orphan = make_connection(nullptr, Connection::kTcp, "10.0.0.1", 1);
        QVERIFY(!run(orphan.get(), 0));
        QVERIFY(log_->contains("[Connection] Application is not defined"));

        auto other = make_connection(game.get(), 3, "10.0.0.1", 1);
        QVERIFY(!run(other.get(), 0));
        QVERIFY(log_->contains("[ConnectionReport] DS protocol is undefined"));
        QVERIFY(log_->contains("[ConnectionReport] Unknown connection protocol"));

        // Initiated once only.
        auto connection = make_connection(game.get(), Connection::kUdp, "10.0.0.1", 1);
        ScriptedPinger::script = {std::nullopt};
        ConnectionReport::set_pinger_factory([](QObject* parent) -> Pinger* { return new ScriptedPinger(parent); });
        {
            log_->clear();
            ConnectionReport report(events_service_, 0, nullptr);
            QSignalSpy finished(&report, &ConnectionReportService::finished);
            report.create_and_send(connection.get());
            report.create_and_send(connection.get());
            QCOMPARE(finished.size(), 1);
            QVERIFY(log_->contains("[ConnectionReport] Already initiated"));
            QVERIFY(finished.wait(5000));
            QTRY_COMPARE(events_.requests_to(kPath).size(), before + 1);
        }

        // The event service goes (sign-out) before the routes are in.
        {
            auto* gone = new EventService(account_.get(), QStringLiteral("session-8"), nullptr);
            log_->clear();
            auto* report = new ConnectionReport(gone, 0, nullptr);
            QSignalSpy finished(report, &ConnectionReportService::finished);
            report->create_and_send(make_connection(game.get(), Connection::kUdp, "10.0.0.1", 1).get());
            delete gone;
            QVERIFY(finished.wait(5000));
            delete report;
        }

        // Without the app's flag the report is sent without probes.
        auto unflagged = make_app(std::nullopt);
        ScriptedPinger::asked.clear();
        auto plain = make_connection(unflagged.get(), Connection::kUdp, "10.0.0.1", 1);
        QVERIFY(run(plain.get(), 0));
        QVERIFY(log_->contains("[ConnectionReport] Flag to send direct RTT is underfined"));
        QVERIFY(ScriptedPinger::asked.empty());
        // Two posts: the initiated-once report's and this one.
        QTRY_COMPARE(events_.requests_to(kPath).size(), before + 2);
    }

private:
    std::shared_ptr<LogRecorder> log_;
    services_test::EventServiceStandin& events_;
    std::shared_ptr<Account> account_;
    EventService* events_service_ = nullptr;
    std::uint64_t descriptor_ = 100;
};

int run_connection_report_tests(std::shared_ptr<LogRecorder> log, services_test::EventServiceStandin& events,
                                int argc, char** argv) {
    ConnectionReportTest test(std::move(log), events);
    return QTest::qExec(&test, argc, argv);
}

#include "connection_report_test.moc"
