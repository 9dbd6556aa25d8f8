// The game-server ping check over an application object with loaded apps:
// the queries, the batches and their progress, the reply accounting, the
// history in the settings store, and a check with the network tools' own
// TCP and UDP pingers against loopback listeners.

#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include <map>
#include <set>

#include "client/controllers/games_ping_controller.h"
#include "client/core/pinger.h"
#include "client/platform/model/system_model.h"
#include "libcorvane/catalog/app.h"
#include "tests/client/controllers/loaded_app_fixture.h"

using namespace corvane;
using namespace corvane::app_test;

namespace {

constexpr std::uint32_t kNA = 1, kEU = 4, kOC = 32;
constexpr std::uint32_t kChecked = 10, kNoFlag = 11, kUnpingableRegions = 12, kReal = 13;

// What one probe was asked, kept beyond its life.
struct Probes {
    std::size_t count = 0;
    std::vector<QHostAddress> hosts;
    std::vector<std::chrono::milliseconds> timeouts;
};

// A probe that answers from its script, one entry per probe (empty: fails).
class ScriptedPinger : public Pinger {
public:
    ScriptedPinger(std::vector<std::optional<int>> answers, std::shared_ptr<Probes> probes, QObject* parent)
        : Pinger(parent), answers_(std::move(answers)), probes_(std::move(probes)) {}
    void ping(const QHostAddress& host, std::chrono::milliseconds timeout) override {
        probes_->hosts.push_back(host);
        probes_->timeouts.push_back(timeout);
        const auto answer = probes_->count < answers_.size() ? answers_[probes_->count] : std::nullopt;
        ++probes_->count;
        QTimer::singleShot(0, this, [this, answer] {
            if (answer) emit success(*answer); else emit failed(QAbstractSocket::SocketTimeoutError);
        });
    }

private:
    std::vector<std::optional<int>> answers_;
    std::shared_ptr<Probes> probes_;
};

struct Made {
    std::uint32_t protocol;
    std::uint16_t port;
    QByteArray payload;
    QPointer<ScriptedPinger> pinger;
    std::shared_ptr<Probes> probes;
};

std::shared_ptr<Datacenter> dc(std::uint32_t id, std::uint32_t city, const char* address, std::uint32_t protocol,
                               std::uint16_t port = 0, std::vector<std::uint8_t> payload = {}) {
    auto d = std::make_shared<Datacenter>();
    d->id = libcorvane::DatacenterID{id};
    d->city_id = city;
    d->address = qToBigEndian(QHostAddress(QString::fromLatin1(address)).toIPv4Address());
    d->protocol = protocol;
    d->port = port;
    d->payload = std::move(payload);
    d->alias = "dc-" + std::to_string(id);
    return d;
}

AppInfo app_info(std::uint32_t id, const char* name, bool measured) {
    AppInfo info = game_app_info(id, QString::fromLatin1(name));
    auto record = std::make_shared<libcorvane::App>(*info.catalogue_app);
    record->use_datacenter_ip_to_measure_ping = measured;
    info.catalogue_app = record;
    return info;
}

}  // namespace

class GamesPingControllerTest : public QObject {
    Q_OBJECT
public:
    GamesPingControllerTest(TestServices& services, DiskStorage& storage, std::shared_ptr<LogRecorder> log)
        : services_(services), storage_(storage), log_(std::move(log)) {}

private:
    static CorvaneApp* app() { return CorvaneApp::instance(); }

    // 12 TCP servers on ports 1..12: 1-4 in Ashburn (NA, region 1), 5-12 in
    // Frankfurt and Paris (EU, region 2); one more in an unknown city; one
    // UDP without payload (not pingable).
    QSharedPointer<InitialData> data() {
        auto data = QSharedPointer<InitialData>::create();
        data->cities[1] = CityEntry{1, QStringLiteral("Ashburn"), QStringLiteral("US"), kNA};
        data->cities[2] = CityEntry{2, QStringLiteral("Frankfurt"), QStringLiteral("DE"), kEU};
        data->cities[3] = CityEntry{3, QStringLiteral("Paris"), QStringLiteral("FR"), kEU};
        data->cities[4] = CityEntry{4, QStringLiteral("Sydney"), QStringLiteral("AU"), kOC};
        RegionInfo na{1, QStringLiteral("US East"), kNA, {}, {}};
        RegionInfo eu{2, QStringLiteral("Europe"), kEU, {}, {}};
        for (std::uint32_t i = 1; i <= 12; ++i) {
            const std::uint32_t city = i <= 4 ? 1 : (i % 2 == 0 ? 2 : 3);
            data->datacenters->map[libcorvane::DatacenterID{i}] = dc(i, city, "127.0.0.1", 2, std::uint16_t(i));
            (i <= 4 ? na : eu).datacenter_ids.push_back(i);
        }
        data->datacenters->map[libcorvane::DatacenterID{20}] = dc(20, 99, "127.0.0.1", 1);
        data->datacenters->map[libcorvane::DatacenterID{21}] = dc(21, 4, "127.0.0.1", 3, 9000);
        eu.datacenter_ids.push_back(20);
        eu.datacenter_ids.push_back(21);
        RegionInfo oc{3, QStringLiteral("Oceania"), kOC, {}, {21}};

        AppInfo checked = app_info(kChecked, "Checked", true);
        checked.regions = {na, eu, oc};
        AppInfo no_flag = app_info(kNoFlag, "No flag", false);
        no_flag.regions = {na};
        AppInfo unpingable = app_info(kUnpingableRegions, "Unpingable", true);
        unpingable.regions = {oc};

        // Real probes: TCP to a listener, UDP to an echo.
        data->datacenters->map[libcorvane::DatacenterID{30}] = dc(30, 1, "127.0.0.2", 2, tcp_.serverPort());
        data->datacenters->map[libcorvane::DatacenterID{31}] =
            dc(31, 2, "127.0.0.3", 3, udp_.localPort(), {'p', 'i', 'n', 'g'});
        AppInfo real = app_info(kReal, "Real", true);
        real.regions = {RegionInfo{5, QStringLiteral("Loopback"), kNA, {}, {30, 31}}};
        data->apps = {checked, no_flag, unpingable, real};
        return data;
    }

    GamesPingController::Environment scripted() {
        GamesPingController::Environment env;
        env.round = std::chrono::milliseconds(2);
        env.finalWait = std::chrono::milliseconds(20);
        env.pinger = [this](std::uint32_t protocol, std::uint16_t port, const QByteArray& payload,
                            QObject* parent) -> Pinger* {
            auto probes = std::make_shared<Probes>();
            auto* pinger = new ScriptedPinger(answers_[port], probes, parent);
            made_.push_back(Made{protocol, port, payload, pinger, probes});
            return pinger;
        };
        return env;
    }

    QJsonObject server(const QJsonObject& result, int dc_id) {
        for (const auto& s : result.value("servers").toArray()) {
            if (s.toObject().value("dcId").toInt() == dc_id) return s.toObject();
        }
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(tcp_.listen(QHostAddress(QStringLiteral("127.0.0.2"))));
        connect(&tcp_, &QTcpServer::newConnection, this, [this] {
            while (auto* socket = tcp_.nextPendingConnection()) {
                ++tcpConnections_;
                socket->deleteLater();
            }
        });
        QVERIFY(udp_.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
        connect(&udp_, &QUdpSocket::readyRead, this, [this] {
            while (udp_.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = udp_.receiveDatagram();
                udpPayloads_ << datagram.data();
                // Answered 5 ms later, so that a reply shows as a round trip above 0.
                QTimer::singleShot(5, this, [this, datagram] { udp_.writeDatagram(datagram.makeReply(datagram.data())); });
            }
        });
    }

    void beforeTheNetworkMapEverythingIsEmpty() {
        GamesPingController controller(scripted(), nullptr);
        QVERIFY(!controller.hasCustomRegions(kChecked));
        QVERIFY(controller.getContinents(kChecked).isEmpty());
        QVERIFY(controller.getCustomRegions(kChecked).isEmpty());
        QVERIFY(!controller.pingContinents(kChecked, {"NA"}));
        QVERIFY(!controller.pingCustomRegions(kChecked, {1}));
        QVERIFY(controller.getHistory().isEmpty());
        controller.stop();  // idle: nothing
        QVERIFY(!controller.isRunning());
    }

    void loadApps() { controllers_test::load_apps(services_, storage_, data()); }

    void queries() {
        GamesPingController controller(scripted(), nullptr);
        QVERIFY(controller.hasCustomRegions(kChecked));
        QVERIFY(controller.hasCustomRegions(kNoFlag));
        QVERIFY(!controller.hasCustomRegions(999));

        std::map<QString, std::set<QString>> continents;
        QStringList order;
        for (const auto& c : controller.getContinents(kChecked)) {
            const auto o = c.toObject();
            order << o.value("continent").toString();
            for (const auto& city : o.value("cities").toArray()) continents[order.back()].insert(city.toString());
        }
        QCOMPARE(order, (QStringList{"NA", "EU"}));  // unknown city and unpingable UDP left out
        QCOMPARE(continents["NA"], (std::set<QString>{"Ashburn"}));
        QCOMPARE(continents["EU"], (std::set<QString>{"Frankfurt", "Paris"}));

        const QJsonArray regions = controller.getCustomRegions(kChecked);
        QCOMPARE(regions.size(), 2);  // Oceania has no pingable datacenter
        QCOMPARE(regions[0].toObject().value("id").toInt(), 1);
        QCOMPARE(regions[0].toObject().value("name").toString(), QStringLiteral("US East"));
        QCOMPARE(regions[0].toObject().value("continent").toString(), QStringLiteral("NA"));
        QCOMPARE(regions[0].toObject().value("cities").toArray(), QJsonArray{"Ashburn"});
        QCOMPARE(regions[1].toObject().value("cities").toArray().size(), 2);

        // Without the catalog's flag, or without pingable regions.
        QVERIFY(controller.getContinents(kNoFlag).isEmpty());
        QVERIFY(!controller.pingContinents(kNoFlag, {"NA"}));
        QVERIFY(controller.hasCustomRegions(kUnpingableRegions));
        QVERIFY(controller.getCustomRegions(kUnpingableRegions).isEmpty());
    }

    void nothingToPing_data() {
        QTest::addColumn<QStringList>("continents");
        QTest::addColumn<QList<int>>("regions");
        QTest::newRow("no continent") << QStringList{} << QList<int>{};
        QTest::newRow("unknown aliases") << QStringList{"XX", "na"} << QList<int>{3, 77};
    }
    void nothingToPing() {
        QFETCH(QStringList, continents);
        QFETCH(QList<int>, regions);
        GamesPingController controller(scripted(), nullptr);
        log_->clear();
        QVERIFY(!controller.pingContinents(kChecked, continents));
        QVERIFY(log_->contains("0 [GamesPing] No servers to ping (continent filter)"));
        QVERIFY(!controller.pingCustomRegions(kChecked, regions));
        QVERIFY(log_->contains("0 [GamesPing] No servers to ping (custom regions filter)"));
        QVERIFY(!controller.isRunning());
    }

    // 12 servers in batches of 5, 5 and 2, five rounds each.
    void twelveServers() {
        storage_.diagnostic_games_ping.set_value(QString());
        made_.clear();
        answers_.clear();
        answers_[1] = {20, std::nullopt, 30, 41, std::nullopt};
        answers_[2] = {0, 0, 0, 0, 0};
        GamesPingController controller(scripted(), nullptr);
        QSignalSpy progress(&controller, &GamesPingController::progressChanged);
        QSignalSpy servers(&controller, &GamesPingController::numServersChanged);
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingContinents(kChecked, {"EU", "NA"}));
        QVERIFY(controller.isRunning());
        QVERIFY(!controller.pingContinents(kChecked, {"EU"}));  // one check at a time
        QCOMPARE(controller.numServers(), 12);
        QCOMPARE(servers.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QList<int> steps;
        for (const auto& p : progress) steps << p.at(0).toInt();
        QCOMPARE(steps, (QList<int>{8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100}));
        QVERIFY(log_->contains("3 [GamesPing] Start - 12 servers to ping"));
        QVERIFY(log_->contains("4 [GamesPing] Ping servers 10..12 (5 / 5)"));
        QVERIFY(log_->contains("4 [GamesPing] Waiting for the remaining pings."));

        // One pinger per server, five probes each with a 1000 ms timeout.
        QCOMPARE(made_.size(), std::size_t(12));
        for (const auto& m : made_) {
            QCOMPARE(m.protocol, 2u);
            QCOMPARE(m.probes->count, std::size_t(5));
        }
        QCOMPARE(made_[0].probes->timeouts.front(), std::chrono::milliseconds(1000));
        QCOMPARE(made_[0].probes->hosts.front(), QHostAddress(QStringLiteral("127.0.0.1")));

        const QJsonObject result = finished.at(0).at(0).toJsonObject();
        QCOMPARE(result.value("appId").toInt(), int(kChecked));
        QCOMPARE(result.value("appName").toString(), QStringLiteral("Checked"));
        QCOMPARE(result.value("servers").toArray().size(), 12);
        QCOMPARE(result.value("servers").toArray().at(0).toObject().value("dcId").toInt(), 1);  // catalog order
        const QJsonObject first = server(result, 1);
        QCOMPARE(first.value("minPing").toInt(), 20);
        QCOMPARE(first.value("maxPing").toInt(), 41);
        QCOMPARE(first.value("avgPing").toInt(), 30);
        QCOMPARE(first.value("city").toString(), QStringLiteral("Ashburn"));
        QCOMPARE(first.value("country").toString(), QStringLiteral("US"));
        QCOMPARE(first.value("region").toString(), QString());
        QCOMPARE(first.value("alias").toString(), QStringLiteral("dc-1"));
        QCOMPARE(first.value("replied").toBool(), true);
        // Answers of 0 ms and none at all: the same figures, told apart.
        QCOMPARE(server(result, 2).value("maxPing").toInt(), 0);
        QCOMPARE(server(result, 2).value("replied").toBool(), true);
        QCOMPARE(server(result, 3).value("maxPing").toInt(), 0);  // never answered
        QCOMPARE(server(result, 3).value("replied").toBool(), false);
        QVERIFY(result.value("duration").toInt() >= 15 * 2 + 20);
        QTRY_VERIFY(!made_[0].pinger);  // released together at the end

        QCOMPARE(controller.getHistory().size(), 1);
        QCOMPARE(controller.getHistory().at(0).toObject(), result);
    }

    void oneServerAndAnEarlyStop() {
        made_.clear();
        answers_.clear();
        GamesPingController::Environment env = scripted();
        env.round = std::chrono::milliseconds(50);
        GamesPingController controller(env, nullptr);
        QSignalSpy progress(&controller, &GamesPingController::progressChanged);
        QSignalSpy finished(&controller, &GamesPingController::finished);
        // Region ids: 2 of this app's pingable regions; 77 matches none.
        QVERIFY(controller.pingCustomRegions(kChecked, {1, 77}));
        QCOMPARE(controller.numServers(), 4);
        QTRY_COMPARE(made_.size(), std::size_t(4));
        controller.stop();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!controller.isRunning());
        const QJsonObject result = finished.at(0).at(0).toJsonObject();
        QCOMPARE(result.value("servers").toArray().size(), 4);
        QCOMPARE(server(result, 1).value("region").toString(), QStringLiteral("US East"));
        QCOMPARE(server(result, 1).value("minPing").toInt(), 0);
        controller.stop();  // idle again: nothing
        QCOMPARE(finished.count(), 1);
        QCOMPARE(controller.numServers(), 4);  // kept
    }

    void historyKeepsOneRecordPerAppLastAtTheEnd() {
        GamesPingController controller(scripted(), nullptr);
        storage_.diagnostic_games_ping.set_value(QStringLiteral(R"([{"appId":13,"x":1},7,{"appId":10,"old":true}])"));
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingCustomRegions(kChecked, {1}));
        controller.stop();
        const QJsonArray history = controller.getHistory();
        QCOMPARE(history.size(), 3);
        QCOMPARE(history.at(0).toObject().value("appId").toInt(), 13);
        QCOMPARE(history.at(1).toInt(), 7);  // not an object: stays
        QCOMPARE(history.at(2).toObject(), finished.at(0).at(0).toJsonObject());

        storage_.diagnostic_games_ping.set_value(QStringLiteral("{broken"));
        log_->clear();
        QVERIFY(controller.getHistory().isEmpty());
        QVERIFY(log_->contains("1 [GamesPing] Invalid history data"));
        QVERIFY(controller.pingCustomRegions(kChecked, {1}));
        controller.stop();
        QCOMPARE(controller.getHistory().size(), 1);
    }

    // The network tools' pingers: a TCP connect to a listener and a UDP
    // payload to an echo.
    void realProbes() {
        auto env = GamesPingController::Environment::defaults();
        env.round = std::chrono::milliseconds(10);
        env.finalWait = std::chrono::milliseconds(300);
        GamesPingController controller(env, nullptr);
        QSignalSpy finished(&controller, &GamesPingController::finished);
        QVERIFY(controller.pingCustomRegions(kReal, {5}));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QTRY_COMPARE(tcpConnections_, 5);
        QCOMPARE(udpPayloads_.size(), 5);
        QCOMPARE(udpPayloads_.front(), QByteArray("ping"));
        const QJsonObject result = finished.at(0).at(0).toJsonObject();
        const QJsonObject udp = server(result, 31);
        QVERIFY2(udp.value("minPing").toInt() >= 5, qPrintable(QJsonDocument(udp).toJson()));
        QVERIFY(udp.value("maxPing").toInt() >= udp.value("avgPing").toInt());
    }

    void cleanupTestCase() { app()->logoutUser(false); }

private:
    TestServices& services_;
    DiskStorage& storage_;
    std::shared_ptr<LogRecorder> log_;
    std::map<std::uint16_t, std::vector<std::optional<int>>> answers_;
    std::vector<Made> made_;
    QTcpServer tcp_;
    QUdpSocket udp_;
    int tcpConnections_ = 0;
    QList<QByteArray> udpPayloads_;
};

int main(int argc, char** argv) {
    auto log = LogRecorder::install();
    QTemporaryDir model;
    SystemModel::set_root(model.path().toStdString());
    auto cli = parse_command_line({"--skip-update"});
    int result = 0;
    {
        CorvaneApp app(argc, argv, *cli);
        CorvaneApp::set_instance(&app);
        TempStorage store;
        auto services = std::make_shared<TestServices>();
        app.setServices(services);
        GamesPingControllerTest test(*services, store.storage, log);
        result = QTest::qExec(&test, argc, argv);
        CorvaneApp::set_instance(nullptr);
    }
    return result;
}

#include "games_ping_controller_test.moc"
