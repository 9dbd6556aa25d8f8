// The final-server list: its roles for pings 0, -1 and 57, partial measured
// pings, and the estimates through the client network map over scripted core
// lookups (exact legs), with and without a map.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <map>

#include "client/app/client_base.h"
#include "client/core/initial_data.h"
#include "client/models/fs_list_model.h"
#include "client/routes/network_map.h"
#include "tests/client/models/models_fixture.h"

using namespace corvane;
using namespace corvane::models_test;
using libcorvane::BridgeServerID;
using libcorvane::FinalServerID;

namespace {

// The European rows, the bridge in makeMap and the map's continent callback all use this value;
// Tokyo's row has 8 instead.
constexpr std::uint8_t kEurope = 4;

// Fills only the four fields given; everything else keeps the FinalServer defaults. The name must
// be Latin-1.
std::shared_ptr<const FinalServer> server(std::int32_t id, const char* name, const char* country,
                                          std::uint8_t continent) {
    auto fs = std::make_shared<FinalServer>();
    fs->id = id;
    fs->name = QString::fromLatin1(name);
    fs->country_code = country;
    fs->continent = continent;
    return fs;
}

// The model reads this through the source lambda set in init, at call time, so a test can install
// a map after the model is built. Null stands for having no map.
std::shared_ptr<const NetworkMap> g_map;

}  // namespace

// Each test gets a fresh three-row model from init. Those that need estimates call makeMap and
// then script the legs in `client` and `finals`.
class FsListModelTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        FsListModel::setNetworkMapSourceForTests([] { return g_map; });
        client.clear();
        finals.clear();
        routeQueries = 0;
        // One row for each kind of ping: 0 is not measured yet and can be estimated, -1 has no
        // value but must not be estimated, 57 is a real measurement.
        model = std::make_unique<FsListModel>(std::vector<FsListModel::Row>{
            {server(10, "Frankfurt", "DE", kEurope), 0},
            {server(11, "Tokyo", "JP", 8), -1},
            {server(12, "Paris", "FR", kEurope), 57}});
        // Watches every signal the model sends and aborts the run when one breaks the item model
        // contract, so the tests below also check consistency they never mention.
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The tester goes before the model it watches. The test's reference to the map goes before the
    // base it was built on, and the base is joined before it is released; only tests that ran
    // makeMap have one.
    void cleanup() {
        tester.reset();
        model.reset();
        g_map.reset();
        if (base) {
            base->join();
            base.reset();
        }
        // The source is set through a static function, not on the model, so without this it would
        // carry over past the test.
        FsListModel::setNetworkMapSourceForTests(nullptr);
    }

    void rolesFollowThePing() {
        // The numbers are written out rather than taken from the enum, so renumbering a role fails
        // here. They start at Qt::UserRole, 256.
        const QHash<int, QByteArray> names{{0, "display"},     {256, "id"},      {257, "ping"},
                                           {258, "countryCode"}, {259, "rawPing"}, {260, "rawContinent"},
                                           {261, "isUpdatePingButton"}};
        QCOMPARE(model->roleNames(), names);
        struct Expected {
            QString ping;
            int raw;
            bool button;
        };
        // Pings 0 and -1 look the same as text; only the raw ping and the button tell them apart.
        const Expected expected[] = {{"-", 0, true}, {"-", -1, false}, {"57", 57, false}};
        for (int row = 0; row < 3; ++row) {
            const QModelIndex i = model->index(row, 0);
            QCOMPARE(i.data(FsListModel::Ping).toString(), expected[row].ping);
            QCOMPARE(i.data(FsListModel::RawPing).toInt(), expected[row].raw);
            QCOMPARE(i.data(FsListModel::IsUpdatePingButton).toBool(), expected[row].button);
        }
        const QModelIndex first = model->index(0, 0);
        QCOMPARE(first.data(Qt::DisplayRole).toString(), QString("Frankfurt"));
        QCOMPARE(first.data(FsListModel::Id).toInt(), 10);
        QCOMPARE(first.data(FsListModel::CountryCode).toString(), QString("DE"));
        QCOMPARE(first.data(FsListModel::RawContinent).toInt(), int(kEurope));
        // 262 is one past the last role and row 3 one past the last row; neither may yield
        // anything valid.
        QVERIFY(!first.data(262).isValid());
        QVERIFY(!model->index(3, 0).isValid());
    }

    void measuredPingsChangeOnlyTheirRowsAndAnnounceTheButton() {
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // An empty update still sends one dataChanged.
        model->updatePings({});
        QCOMPARE(changed.count(), 1);
        // Server 99 is not in the list: its ping is dropped without a signal or row of its own, so
        // the count rises by one only.
        model->updatePings({{FinalServerID{10}, 33}, {FinalServerID{99}, 5}});
        QCOMPARE(changed.count(), 2);
        const auto args = changed.at(1);
        // The announced range spans the whole list, rows 0 to 2, though only row 0 has a new
        // value.
        QCOMPARE(args.at(0).toModelIndex().row(), 0);
        QCOMPARE(args.at(1).toModelIndex().row(), 2);
        const auto roles = args.at(2).value<QList<int>>();
        // Text, raw ping and button all derive from the ping. Row 0 going from 0 to 33 changes all
        // three, so a view that is not told about 261 would keep a stale button.
        for (int role : {257, 259, 261}) QVERIFY(roles.contains(role));
        QCOMPARE(model->index(0, 0).data(FsListModel::RawPing).toInt(), 33);
        QCOMPARE(model->index(0, 0).data(FsListModel::IsUpdatePingButton).toBool(), false);
        QCOMPARE(model->index(1, 0).data(FsListModel::RawPing).toInt(), -1);
        QCOMPARE(model->index(2, 0).data(FsListModel::RawPing).toInt(), 57);
    }

    // App 1 is loaded, so the second call differs from the first in having a real app and lacks
    // only the map. Each absence alone must leave the rows alone, without a reset.
    void estimatesWithoutAMapOrAppChangeNothing() {
        Fixture fixture;
        fixture.load({{1, "Arena"}});
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        model->updateEstimatedPings(nullptr);
        model->updateEstimatedPings(fixture.app(1));  // no map
        QCOMPARE(reset.count(), 0);
        QCOMPARE(model->index(0, 0).data(FsListModel::RawPing).toInt(), 0);
    }

    void estimatesFillTheRowsStillAtZero() {
        Fixture fixture;
        fixture.load({{1, "Arena"}});
        makeMap();
        // Frankfurt: client 20 ms to bridge 1, bridge 1 to the server 7 ms.
        client[1] = 20;
        // The key is bridge id, then final server id.
        finals[{1, 10}] = 7;
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        model->updateEstimatedPings(fixture.app(1));
        QCOMPARE(reset.count(), 1);
        // 20 ms to bridge 1 plus 7 ms from there to server 10 gives 27.
        QCOMPARE(model->index(0, 0).data(FsListModel::RawPing).toInt(), 27);
        QCOMPARE(model->index(1, 0).data(FsListModel::RawPing).toInt(), -1);
        QCOMPARE(model->index(2, 0).data(FsListModel::RawPing).toInt(), 57);
        // One lookup for three rows: those at -1 and 57 are not asked about.
        QCOMPARE(routeQueries, 1);
        QCOMPARE(lastPort, 50000);

        // Every row has a ping now: nothing asked, no reset.
        model->updateEstimatedPings(fixture.app(1));
        QCOMPARE(routeQueries, 1);
        QCOMPARE(reset.count(), 1);
    }

    void aMissingEstimateKeepsTheButton() {
        Fixture fixture;
        fixture.load({{1, "Arena"}});
        makeMap();  // no legs known
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        model->updateEstimatedPings(fixture.app(1));
        // The scripted lookup still offers bridge 1, but both of its legs answer with an error.
        // The reset comes because a row at 0 was tried, not because an estimate was found; the row
        // stays at 0 and can be tried again.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model->index(0, 0).data(FsListModel::IsUpdatePingButton).toBool(), true);
    }

private:
    // Publishes a map whose core lookups are the lambdas below. They search `client` and `finals`
    // when called, so a test may add legs after this returns.
    void makeMap() {
        ClientBase::LibraryCalls calls = ClientBase::LibraryCalls::real();
        // These stubs replace starting and stopping the real library, so init here and join in
        // cleanup work without it.
        calls.initialize = [](boost::asio::io_context&) { return 0; };
        calls.stop = [] { return 0; };
        calls.terminate = [] { return 0; };
        base = std::make_shared<ClientBase>(ClientBase::WebServiceCallbacks{}, calls);
        QVERIFY(base->init(std::string()));

        CoreRouteQueries q;
        q.client_to_bridge = [this](libcorvane::NetworkInterfaceID, BridgeServerID b,
                                    libcorvane::DualStackPing& out) {
            // A leg missing from the table is reported as an error, never as a ping of 0.
            const auto found = client.find(b.value);
            if (found == client.end()) return libcorvane::Error("No ping for specified network interface");
            out = {found->second, std::nullopt};
            return libcorvane::Error();
        };
        // No bridge reaches another, so an estimate can only come from a path through a single
        // bridge.
        q.bridge_to_bridge = [](BridgeServerID, BridgeServerID, std::optional<libcorvane::Ping>&) {
            return libcorvane::Error("Not found");
        };
        q.bridge_to_final = [this](BridgeServerID b, FinalServerID f, std::optional<libcorvane::Ping>& out) {
            const auto found = finals.find({b.value, f.value});
            if (found == finals.end()) return libcorvane::Error("Not found");
            out = found->second;
            return libcorvane::Error();
        };
        // Offers the same single route through bridge 1 whatever the target or server, and records
        // the call for the tests to check.
        q.best_initial_routes = [this](const CoreRouteQueries::Target&, FinalServerID, libcorvane::Port port,
                                       libcorvane::GetBestInitialRoutesFlags, std::size_t,
                                       libcorvane::BestInitialRoutesMap& out) {
            ++routeQueries;
            lastPort = port.value;
            libcorvane::BestInitialRoutes best;
            // The post-increment picks the slot and counts the route in one step.
            best.routes[best.count++] = libcorvane::InitialRoute{BridgeServerID{1}, BridgeServerID{0}, 0, 0};
            out[libcorvane::NetworkInterfaceID{1}] = best;
            return libcorvane::Error();
        };
        InitialData data;
        BridgeServerEntry bridge;
        bridge.id = 1;
        bridge.name = QStringLiteral("bs-1");
        bridge.ipv4.family = 4;
        bridge.ipv4.ipv4 = 0xC0000201;
        bridge.tcp_port = 443;
        bridge.udp_port = 4500;
        bridge.country_code = "DE";
        bridge.continent = kEurope;
        data.bridges.append(bridge);
        // Tokyo, server 11, is left out: its row is at -1, so no estimate is sought for it.
        for (const auto& fs : {server(10, "Frankfurt", "DE", kEurope), server(12, "Paris", "FR", kEurope)}) {
            data.final_servers.append(*fs);
        }
        auto map = std::make_shared<NetworkMap>(base, q, [] { return std::optional<std::uint8_t>(kEurope); });
        map->fill(data);
        // Published only after fill, so the model never sees an empty map.
        g_map = map;
    }

    std::unique_ptr<FsListModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::shared_ptr<ClientBase> base;
    // Ping in ms from the client, by bridge id.
    std::map<std::uint32_t, libcorvane::Ping> client;
    std::map<std::pair<std::uint32_t, std::uint32_t>, libcorvane::Ping> finals;
    int routeQueries = 0;
    int lastPort = 0;
};

// The model is read through data() alone, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(FsListModelTest)
#include "fs_list_model_test.moc"
