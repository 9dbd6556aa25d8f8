// The connection details and its routes table over real connection and
// socket records: elapsed-time texts, the game server of an IPv4-mapped
// destination, the packet loss before and after the close, the route
// figures from three round trips, a closed route, and a socket whose bridge
// the network map does not know.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <boost/asio/ip/address.hpp>

#include "client/app/connection.h"
#include "client/app/socket_record.h"
#include "client/core/initial_data.h"
#include "client/models/connection_details.h"
#include "client/models/routes_details_model.h"
#include "client/routes/network_map.h"
#include "libcorvane/tunnel/bridge_pool_socket.h"
#include "tests/client/models/models_fixture.h"
#include "tests/client/models/test_translator.h"

using namespace corvane;
using namespace corvane::models_test;

namespace {

// The descriptor carries the number of the owning connection, by which the details tell their own
// sockets from others.
std::shared_ptr<Socket> socket(std::uint64_t connection, std::uint32_t bridge, std::uint32_t protocol,
                               std::uint8_t ipVersion) {
    libcorvane::BridgePoolSocketStartupInfo info;
    info.descriptor = connection;
    info.route.first_bridge = libcorvane::BridgeServerID{bridge};
    info.protocol = protocol;
    info.ip_version = ipVersion;
    // Any fixed value will do: the elapsed time shown in the table comes from the replacement
    // installed in make.
    info.created_at = 1'000'000'000;
    return std::make_shared<Socket>(info);
}

// Records one round trip in all the fields the routes table reads, keeping the last, lowest and
// highest value, the count and the sum in step, so that sum divided by count is the average.
void rtt(Socket& s, std::int32_t value) {
    s.last_rtt = value;
    s.min_rtt = std::min(s.min_rtt, value);
    s.max_rtt = std::max(s.max_rtt, value);
    ++s.rtt_count;
    s.rtt_sum += value;
}

}  // namespace

// Real connection and socket records sit behind an environment of lambdas that read this object's
// members. A test changes a member or a record, calls refresh and looks at the properties.
class ConnectionDetailsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The same test object serves every slot, so rates set by an earlier test would otherwise
        // carry over.
        rates = {0, 0};
        fixture = std::make_unique<Fixture>();
        fixture->load({{1, "Arena", "Game", "", true}});
        libcorvane::CreateConnectionArgs args;
        args.protocol = Connection::kUdp;
        libcorvane::BridgePoolStartupInfo info;
        info.descriptor = 77;
        // The same number as the final server entry below, which is how its name reaches the
        // details.
        info.final_server_id = libcorvane::FinalServerID{7};
        connection = std::make_shared<Connection>(args, info, fixture->app(1),
                                                  std::make_shared<ProxyConnOwner>(), false, false, std::nullopt);
        // The destination is stored in its mapped form along with the plain IPv4 form, and the
        // plain form is the one the game server text shows.
        connection->dst_addr = boost::asio::ip::make_address("::ffff:203.0.113.5");
        connection->dst_addr_v4 = boost::asio::ip::make_address("203.0.113.5");
        connection->dst_port = 3074;
        // The clock stands still at 59 seconds after the start, so durations are exact.
        now = connection->start_time + std::chrono::seconds(59);
        where = QStringLiteral("DE Frankfurt");

        InitialData data;
        BridgeServerEntry bridge;
        bridge.id = 1;
        bridge.name = QStringLiteral("Frankfurt relay");
        bridge.ipv4.family = 4;
        bridge.ipv4.ipv4 = 0xC0000201;
        data.bridges.append(bridge);
        FinalServer fs;
        fs.id = 7;
        fs.name = QStringLiteral("Frankfurt #1");
        fs.alias = "de-fra-1";
        data.final_servers.append(fs);
        // Filled while it can still be changed, then kept as a pointer to const.
        auto fresh = std::make_shared<NetworkMap>(nullptr);
        fresh->fill(data);
        map = fresh;
    }
    void cleanup() {
        // Released first, because the connection was built with an app that belongs to the
        // fixture.
        connection.reset();
        fixture.reset();
    }

    void trackingAConnection() {
        auto details = make();
        QAbstractItemModelTester tester(details->routes(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        details->setConnectionId(5);  // no such connection
        // A failed lookup does not use up the one chance to set the id, so 77 is still accepted
        // below.
        QCOMPARE(details->connectionId(), -1);
        QVERIFY(fixture->log->contains("1:Connection #5 not found"));

        QSignalSpy id(details.get(), &ConnectionDetails::connectionIdChanged);
        details->setConnectionId(77);
        QCOMPARE(id.count(), 1);
        QCOMPARE(details->corvaneServer(), QString("Frankfurt #1"));
        QCOMPARE(details->gameServer(), QString("203.0.113.5 (DE Frankfurt)"));
        QCOMPARE(details->protocol(), QString("UDP"));
        QCOMPARE(details->port(), 3074);
        QCOMPARE(details->duration(), QString("00:00:59"));
        QCOMPARE(details->minPing(), 0);
        QCOMPARE(details->jitter(), 0);

        details->setConnectionId(77);  // once only
        // Even the same id is refused once a connection is tracked, and the reset leaves it in
        // place as well.
        QVERIFY(fixture->log->contains("0:Cannot change connection ID"));
        details->resetConnectionId();
        QCOMPARE(details->connectionId(), 77);

        // Exactly 24 hours is where the day count appears and the clock part starts again from
        // zero.
        now = connection->start_time + std::chrono::hours(24);
        details->refresh();
        QCOMPARE(details->duration(), QString("1 days, 00:00:00"));
        connection->addPingSample(20);
        connection->addPingSample(40);
        details->refresh();
        // The samples 20 and 40 give the average 30, and their distance of 20 is the jitter.
        QCOMPARE(details->avgPing(), 30);
        QCOMPARE(details->jitter(), 20);
        QCOMPARE(details->lastPing(), 40);
    }

    // The loss follows the tunnel's counts tick by tick; a closed
    // connection keeps the figure of its final counts.
    void packetLossFollowsTheCountsUntilTheClose() {
        auto details = make();
        details->setConnectionId(77);
        // Without packets there is nothing to divide by, and the loss reads 0.
        QCOMPARE(details->packetLoss(), 0);  // no data packet yet
        QSignalSpy loss(details.get(), &ConnectionDetails::packetLossChanged);
        // The counts are the total and then the lost packets, and halves round up: 3 of 200 is 1.5
        // and shows 2, 10 of 400 is 2.5 and shows 3.
        const struct {
            PacketCounts counts;
            int percent;
        } ticks[] = {
            {{200, 3}, 2},
            {{200, 3}, 2},  // unchanged: no signal
            {{200, 1}, 1},  // half a percent rounds up
            {{0, 0}, 0},
            {{400, 10}, 3},
        };
        for (const auto& tick : ticks) {
            connection->setPacketCounts(tick.counts);
            details->refresh();
            QCOMPARE(details->packetLoss(), tick.percent);
        }
        QList<int> announced;
        for (const auto& signal : loss) announced.append(signal.at(0).toInt());
        // Five ticks give four signals, since the repeated counts change nothing.
        QCOMPARE(announced, (QList<int>{2, 1, 0, 3}));

        // The library's last counts come before the close is handled.
        connection->setPacketCounts({400, 28});
        connection->end_time = now;
        details->refresh();
        // 28 of 400 is 7 percent, taken by the first refresh after the end time was set.
        QCOMPARE(details->packetLoss(), 7);
        loss.clear();
        // These counts would read 50 percent; arriving after the close, they must change neither
        // the figure nor raise a signal.
        connection->setPacketCounts({400, 200});
        details->refresh();
        details->refresh();
        QCOMPARE(details->packetLoss(), 7);
        QCOMPARE(loss.count(), 0);
    }

    // The meters still hold the last seconds' bytes for a while after the
    // close; a closed connection moves none. The core I/O thread's mark
    // comes before the application object's end time.
    void ratesReadZeroOnceTheConnectionClosed() {
        // The lambda goes on returning these numbers through the whole test, so the zeros below
        // can come only from the closed state.
        rates = {3256, 1200};
        auto details = make();
        details->setConnectionId(77);
        QCOMPARE(details->bytesSentPerSecond(), 3256);
        QCOMPARE(details->bytesReceivedPerSecond(), 1200);
        QSignalSpy sent(details.get(), &ConnectionDetails::bytesSentPerSecondChanged);
        QSignalSpy received(details.get(), &ConnectionDetails::bytesReceivedPerSecondChanged);
        // The mark alone is enough, while end_time is still unset.
        connection->closed = true;
        details->refresh();
        QCOMPARE(details->bytesSentPerSecond(), 0);
        QCOMPARE(details->bytesReceivedPerSecond(), 0);
        connection->end_time = now;
        details->refresh();
        QCOMPARE(details->bytesSentPerSecond(), 0);
        // The second refresh finds zero again and stays silent.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(received.count(), 1);
    }

    void routesOfTheConnection() {
        auto details = make();
        RoutesDetailsModel* routes = details->routes();
        QAbstractItemModelTester tester(routes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        // Columns 0 to 10; column 11, used further down, is the first invalid one.
        QCOMPARE(routes->columnCount(), 11);
        auto first = socket(77, 1, 2, 6);
        // Set before the id, because tracking starts by taking over the sockets that already
        // exist.
        live = {first};
        details->setConnectionId(77);
        QCOMPARE(routes->rowCount(), 1);
        QCOMPARE(routes->getRouteName(0), QString("Frankfurt relay"));
        // Protocol 2 with IP version 6 reads TCP6, while protocol 1 with version 4 reads ICMP
        // without a digit.
        QCOMPARE(routes->index(0, 2).data().toString(), QString("TCP6"));
        QCOMPARE(routes->index(0, 3).data().toString(), QString("00:00:59"));

        details->onSocketCreated(socket(78, 1, 4, 4));  // another connection's
        QCOMPARE(routes->rowCount(), 1);

        // A bridge the map does not know: logged, and the row is kept.
        auto unknown = socket(77, 9, 1, 4);
        details->onSocketCreated(unknown);
        QVERIFY(fixture->log->contains("0:BS #9 not found"));
        QCOMPARE(routes->rowCount(), 2);
        QCOMPARE(routes->getRouteName(1), QString());
        QCOMPARE(routes->index(1, 2).data().toString(), QString("ICMP"));

        // The samples 20, 30 and 40 sum to 90 over three, which gives the average 30 in column 7.
        // Columns 8 to 10 are lowest, highest and last, and column 6 is the jitter, 10 as in each
        // step.
        for (int value : {20, 30, 40}) rtt(*first, value);
        routes->refresh();
        QCOMPARE(routes->index(0, 7).data().toInt(), 30);
        QCOMPARE(routes->index(0, 8).data().toInt(), 20);
        QCOMPARE(routes->index(0, 9).data().toInt(), 40);
        QCOMPARE(routes->index(0, 10).data().toInt(), 40);
        QCOMPARE(routes->index(0, 6).data().toInt(), 10);
        QCOMPARE(routes->index(0, 1).data().toString(), QString("Established"));
        QVERIFY(routes->isRouteActive(0));

        // The record is marked before the details are told.
        first->closed = true;
        details->onSocketClosed(first);
        QCOMPARE(routes->index(0, 1).data().toString(), QString("Lost"));
        QCOMPARE(routes->index(0, 0).data(RoutesDetailsModel::Established).toBool(), false);
        QVERIFY(!routes->isRouteActive(0));
        QCOMPARE(routes->getSamplesGenerator(0), nullptr);
        // A late sample on the closed record; taking it in would turn the last value in column 10
        // into 90.
        rtt(*first, 90);
        routes->refresh();
        QCOMPARE(routes->index(0, 10).data().toInt(), 40);  // figures stay

        QVERIFY(!routes->index(0, 11).data().isValid());
        QVERIFY(!routes->index(0, 1).data(Qt::DecorationRole).isValid());
        QVERIFY(!routes->isRouteActive(-1));
        // The row count itself is the first row past the end; it gives an empty name, as the
        // negative row above gives inactive.
        QCOMPARE(routes->getRouteName(routes->rowCount()), QString());
    }

    // The texts made here follow a language switch: the game server's
    // "Unknown" place and the routes' status column.
    void textsFollowTheLanguage() {
        where.clear();
        auto details = make();
        RoutesDetailsModel* routes = details->routes();
        QAbstractItemModelTester tester(routes, QAbstractItemModelTester::FailureReportingMode::Fatal);
        live = {socket(77, 1, 2, 4)};
        details->setConnectionId(77);
        // The environment does return a place, but an empty one, and that is shown as Unknown.
        QCOMPARE(details->gameServer(), QString("203.0.113.5 (Unknown)"));
        QCOMPARE(routes->index(0, 1).data().toString(), QString("Established"));

        QSignalSpy server(details.get(), &ConnectionDetails::gameServerChanged);
        QSignalSpy cells(routes, &QAbstractItemModel::dataChanged);
        // Entries are found by context and source text; the context is the class name with its
        // namespace.
        TestTranslator russian({{{"corvane::ConnectionDetails", "Unknown"}, QStringLiteral("Неизвестно")},
                                {{"corvane::RoutesDetailsModel", "Established"}, QStringLiteral("Установлено")}});
        // Qt tells the application of the language change within this call, so the texts can be
        // checked at once. The translator is declared after the details, so it goes first and
        // takes its texts with it.
        QCoreApplication::installTranslator(&russian);
        QCOMPARE(details->gameServer(), QString("203.0.113.5 (Неизвестно)"));
        QCOMPARE(server.count(), 1);
        QCOMPARE(server.at(0).at(0).toString(), QString("203.0.113.5 (Неизвестно)"));
        QCOMPARE(routes->index(0, 1).data().toString(), QString("Установлено"));
        QVERIFY(!cells.isEmpty());
        // The first announced cell is the status column of the only route.
        QCOMPARE(cells.at(0).at(0).toModelIndex(), routes->index(0, 1));
    }

    void knownPlaceIsKeptOnSwitch() {
        auto details = make();
        details->setConnectionId(77);
        QSignalSpy server(details.get(), &ConnectionDetails::gameServerChanged);
        TestTranslator russian({{{"corvane::ConnectionDetails", "Unknown"}, QStringLiteral("Неизвестно")}});
        QCoreApplication::installTranslator(&russian);
        QCOMPARE(details->gameServer(), QString("203.0.113.5 (DE Frankfurt)"));
        // The place comes from the environment and holds nothing to translate, so the text is
        // equal and no signal is due.
        QCOMPARE(server.count(), 0);
    }

private:
    // The lambdas read the members when they are called, so a test can change the clock, the rates
    // or the place after construction. They capture this object, which therefore has to outlive
    // the details.
    std::unique_ptr<ConnectionDetails> make() {
        ConnectionDetails::Environment env;
        env.findConnection = [this](std::int32_t id) {
            return id == 77 ? connection : std::shared_ptr<Connection>();
        };
        env.networkMap = [this] { return map; };
        env.location = [this](const Connection&) { return std::optional<QString>(where); };
        // Returns the list whatever the number; sorting out foreign sockets is tested through
        // onSocketCreated instead.
        env.socketsOfConnection = [this](std::uint64_t) { return live; };
        env.rates = [this](const Connection&) { return rates; };
        env.now = [this] { return now; };
        // Long enough that the details' own timer stays out of the way and only explicit refreshes
        // count.
        env.refreshInterval = std::chrono::hours(1);
        auto details = std::make_unique<ConnectionDetails>(env, nullptr);
        // One millisecond short of a minute still reads 00:00:59, so elapsed time is cut off and
        // not rounded.
        details->routes()->setElapsedMsForTests([](std::int64_t) { return std::int64_t{59'999}; });
        return details;
    }

    // Declared before the connection, so that it is also destroyed after it.
    std::unique_ptr<Fixture> fixture;
    std::shared_ptr<Connection> connection;
    std::shared_ptr<const NetworkMap> map;
    std::vector<std::shared_ptr<Socket>> live;
    std::chrono::steady_clock::time_point now;
    QString where;
    std::pair<std::uint32_t, std::uint32_t> rates{0, 0};
};

// The language change needs an application object, and a QCoreApplication without a display is
// enough for it.
QTEST_GUILESS_MAIN(ConnectionDetailsTest)
#include "connection_details_test.moc"
