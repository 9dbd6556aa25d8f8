/*
 * Builds the fixed world a QML test can load: tables of final servers, bridges and apps, and
 * lookups that answer pings from those tables. The HarnessApplication constructor grows the server
 * table and publishes itself through g_application; load() then turns the tables into initial data
 * for the real registry. Catalogue forwards load() and packets through that pointer, while its id
 * and count queries read the tables directly and so work before anything is loaded. The server
 * table is one static vector that initial data and ping lookups share, so it must have its final
 * size before load().
 */
#include "catalogue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/ip/address.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "client/app/corvane_app.h"
#include "client/app/proxy_conn_owner.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/controllers/game_request_controller.h"
#include "client/models/apps_model.h"
#include "client/models/game_request_model.h"
#include "client/platform/model/system_model.h"
#include "client/platform/net/proxy_conn.h"
#include "client/routes/network_map.h"
#include "libcorvane/catalog/app.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/controllers/loaded_app_fixture.h"

namespace corvane::harness {

namespace {

// One bit per continent, so a set of them fits in a byte: all six together make 63, or 0x3F, the
// value createNetworkMap() hands to the network map.
constexpr std::uint8_t kNA = 1, kSA = 2, kEU = 4, kAS = 8, kAF = 16, kOC = 32;
// The catalogue's bridges by continent: Frankfurt, New York, Tokyo.
constexpr std::uint32_t kBridgeEU = 1, kBridgeNA = 4, kBridgeAS = 6;

// Not owned. Set as the last step of the HarnessApplication constructor and cleared first in its
// destructor, so the Catalogue methods that use it test it for null.
HarnessApplication* g_application = nullptr;

struct FinalServerSpec {
    std::uint32_t id;
    std::string name;
    const char* country;
    std::uint8_t continent;
    // The bridge the service measured it from and that leg's ping; none: no
    // estimate, the row offers "Update ping".
    std::optional<std::pair<std::uint32_t, int>> leg;
};

// Returns the table itself, not a copy, so rows added by addFinalServers() are seen by every later
// reader. The first row matters too: its server, id 100, is the one that enabled apps are given.
std::vector<FinalServerSpec>& finalServers() {
    static std::vector<FinalServerSpec> servers{
        {100, "Frankfurt 1", "DE", kEU, {{kBridgeEU, 5}}},
        {101, "Paris 2", "FR", kEU, {{kBridgeEU, 12}}},
        {102, "Amsterdam 3", "NL", kEU, {{kBridgeEU, 8}}},
        {103, "Warsaw 4", "PL", kEU, {{kBridgeEU, 20}}},
        {104, "Milan 5", "IT", kEU, {{kBridgeEU, 15}}},
        {105, "Madrid 6", "ES", kEU, {{kBridgeEU, 25}}},
        {106, "London 7", "GB", kEU, {{kBridgeEU, 3}}},
        {160, "<b>Bold</b> Relay", "DE", kEU, {{kBridgeEU, 30}}},
        {161, "Nowhere 9", "XX", kEU, std::nullopt},
        {110, "New York 1", "US", kNA, {{kBridgeNA, 40}}},
        {111, "Dallas 2", "US", kNA, {{kBridgeNA, 55}}},
        {112, "Toronto 3", "CA", kNA, {{kBridgeNA, 35}}},
        {120, "Sao Paulo 1", "BR", kSA, {{kBridgeNA, 90}}},
        {121, "Santiago 2", "CL", kSA, std::nullopt},
        {130, "Tokyo 1", "JP", kAS, {{kBridgeAS, 60}}},
        {131, "Singapore 2", "SG", kAS, {{kBridgeAS, 80}}},
        {132, "Seoul 3", "KR", kAS, std::nullopt},
        {140, "Johannesburg 1", "ZA", kAF, std::nullopt},
        {150, "Sydney 1", "AU", kOC, {{kBridgeAS, 110}}},
    };
    return servers;
}

// More servers up to `total`, without routes, on every continent in turn.
void addFinalServers(int total) {
    static const std::vector<std::tuple<const char*, const char*, std::uint8_t>> places{
        {"Frankfurt", "DE", kEU}, {"Chicago", "US", kNA}, {"Lima", "PE", kSA},
        {"Mumbai", "IN", kAS},    {"Cairo", "EG", kAF},   {"Auckland", "NZ", kOC}};
    auto& servers = finalServers();
    // A total at or below the current size adds nothing, so the default of 0 keeps the 19 rows
    // above. A total of 21 adds 2000 "Frankfurt relay 0" and 2001 "Chicago relay 1"; ids from 2000
    // stay clear of the rows above.
    for (std::uint32_t i = 0; static_cast<int>(servers.size()) < total; ++i) {
        const auto& [city, country, continent] = places[i % places.size()];
        servers.push_back({2000 + i, std::string(city) + " relay " + std::to_string(i), country, continent,
                           std::nullopt});
    }
}

// The estimates: client to bridge, then the bridge's leg to the server.
CoreRouteQueries scriptedQueries() {
    CoreRouteQueries q;
    q.client_to_bridge = [](libcorvane::NetworkInterfaceID, libcorvane::BridgeServerID bridge,
                            libcorvane::DualStackPing& out) {
        static const std::map<std::uint32_t, int> pings{{kBridgeEU, 10}, {kBridgeNA, 20}, {kBridgeAS, 30}};
        const auto found = pings.find(bridge.value);
        // Cleared first, so a bridge missing from the map yields an empty ping together with a
        // successful result, not a value left over from the caller.
        out = libcorvane::DualStackPing{};
        if (found != pings.end()) {
            out.ipv4 = found->second;
        }
        return libcorvane::Error{};
    };
    q.bridge_to_bridge = [](libcorvane::BridgeServerID, libcorvane::BridgeServerID,
                            std::optional<libcorvane::Ping>& out) {
        out.reset();
        return libcorvane::Error{};
    };
    // Only the bridge named in a server's row has a leg to it. Frankfurt 1 answers 5 from bridge
    // 1, which with the client's 10 to that bridge comes to 15; from bridge 4 it answers nothing.
    // The table is read at call time, so added servers are found too, without a leg.
    q.bridge_to_final = [](libcorvane::BridgeServerID bridge, libcorvane::FinalServerID fs,
                           std::optional<libcorvane::Ping>& out) {
        out.reset();
        for (const auto& spec : finalServers()) {
            if (spec.id == fs.value && spec.leg && spec.leg->first == bridge.value) {
                out = spec.leg->second;
            }
        }
        return libcorvane::Error{};
    };
    // Offers the same three candidates for every target and server, each with one bridge and 0 as
    // the second bridge id. Which of them gets an estimate is therefore decided by the ping
    // lookups above.
    q.best_initial_routes = [](const CoreRouteQueries::Target&, libcorvane::FinalServerID, libcorvane::Port,
                               libcorvane::GetBestInitialRoutesFlags, std::size_t,
                               libcorvane::BestInitialRoutesMap& out) {
        libcorvane::BestInitialRoutes best;
        for (const std::uint32_t first : {kBridgeEU, kBridgeNA, kBridgeAS}) {
            best.routes[best.count++] =
                libcorvane::InitialRoute{libcorvane::BridgeServerID{first}, libcorvane::BridgeServerID{0}, 0, 0};
        }
        out[libcorvane::NetworkInterfaceID{0}] = best;
        return libcorvane::Error{};
    };
    return q;
}

struct AppSpec {
    std::uint32_t id;
    QString name;
    QString category;
    QString tags;
    bool enabled;
};

// 1,500 apps: a few of their own, the rest made of two words. No name
// begins with Q or X.
std::vector<AppSpec> appSpecs() {
    std::vector<AppSpec> specs{
        {1, QStringLiteral("<b>Bold</b> Racer"), QStringLiteral("Game"), QStringLiteral("racing"), false},
        {2, QStringLiteral("Hush Voice"), QStringLiteral("Voice"), QStringLiteral("chat talk"), false},
        {3, QStringLiteral("Pixel Toolkit"), QStringLiteral("Utility"), QString(), false},
        {4, QStringLiteral("Marsh Runner"), QStringLiteral("Game"), QStringLiteral("airboat swamp"), false},
    };
    // The accented names are split into two literals because a hex escape takes in every hex digit
    // that follows: without the split, the "c" of "clair" would become part of the escape.
    const QStringList first{
        "Astral", "Blaze", "Crimson", "Dune", "Ember", "Frost", "Granite", "Harbor", "Iron", "Jade",
        "Kinetic", "Lunar", "Mystic", "Nova", "Onyx", "Phantom", "Rogue", "Shadow", "Titan", "Umbra",
        "Vortex", "Wild", "Yonder", "Zenith", "apex", "bright", "cyber", "delta", "echo", "fusion",
        "glitch", "hyper", "indigo", "jolly", "karma", "lucky", "mega", "neon", "omega", "pixel",
        "1st", "2nd", "3rd", "8bit", "99", QString::fromUtf8("\xc3\x89" "clair"), QString::fromUtf8("\xc3\x85" "sgard"),
        "Bravo", "Copper", "Summit"};
    const QStringList second{"Arena", "Battle", "Chronicles", "Drift", "Empire", "Frontier", "Garden", "Heroes",
                             "Islands", "Journey", "Kingdom", "Legends", "Masters", "Nexus", "Odyssey", "Pioneers",
                             "Quest", "Racers", "Saga", "Tactics", "Uprising", "Valor", "Warfare", "Yard",
                             "Zone", "Rally", "Siege", "Tycoon", "Outpost", "Circuit"};
    const QStringList themes{"racing cars", "shooter", "strategy", "puzzle", "survival craft",
                             "fantasy", "sports", "horror", "music rhythm", "sandbox"};
    const QStringList categories{"Voice", "Browser", "Launcher", "Streaming", "Emulator"};
    std::uint32_t index = 0;
    for (const QString& a : first) {
        for (const QString& b : second) {
            // The 50 first and 30 second words give 1,500 pairs, but the four apps above take up
            // places, so the last four pairs are left out. Generated ids run from 1000 "Astral
            // Arena" to 2495 "Summit Rally".
            if (specs.size() == 1500) break;
            // In each run of 25, the first five apps take the five listed categories in order and
            // the other 20 are games.
            QString category = index % 25 < 5 ? categories[static_cast<int>(index % 25)] : QStringLiteral("Game");
            // Replaces only games: 250 is a multiple of 25, so such an index always has remainder
            // 7 in its run of 25, past the five special places. The first is index 7, "Astral
            // Heroes".
            if (index % 250 == 7) category = QStringLiteral("Utility");
            // Enabled are indexes 11, 161 and so on up to 1361, ten apps in all. As 150 is five
            // full rounds of the second words, each of them is a "Legends", from "Astral Legends"
            // (id 1011) on.
            specs.push_back({1000 + index, a + QLatin1Char(' ') + b, category, themes[static_cast<int>(index % 10)],
                             index % 150 == 11});
            ++index;
        }
    }
    return specs;
}

QSharedPointer<InitialData> initialData() {
    auto data = QSharedPointer<InitialData>::create();
    data->bridges = {app_test::loopback_bridge(kBridgeEU, kEU, "DE"), app_test::loopback_bridge(kBridgeNA, kNA, "US"),
                     app_test::loopback_bridge(kBridgeAS, kAS, "JP")};
    // Collected in full before the apps are built, since every app is allowed on every final
    // server.
    std::vector<std::uint32_t> ids;
    for (const auto& spec : finalServers()) {
        FinalServer fs;
        fs.id = static_cast<std::int32_t>(spec.id);
        fs.name = QString::fromStdString(spec.name);
        fs.alias = "fs-" + std::to_string(spec.id);
        fs.country_code = spec.country;
        fs.continent = spec.continent;
        data->final_servers.append(fs);
        ids.push_back(spec.id);
    }
    for (const AppSpec& spec : appSpecs()) {
        AppInfo info = app_test::game_app_info(spec.id, spec.name);
        info.category = spec.category;
        info.tag = spec.tags;
        info.allowed_fs_ids = ids;
        data->apps.append(info);
    }
    return data;
}

}  // namespace

// The doubles, but the real apps model and the scripted client network map.
class CatalogueServices : public app_test::TestServices {
public:
    AppsModelService* createAppsModel(QObject* parent) override { return new AppsModelHolder(parent); }
    // Needs CorvaneApp::instance() to be set already, which is why the HarnessApplication
    // constructor sets the instance before it hands over the services.
    std::shared_ptr<ClientNetworkMap> createNetworkMap() override {
        return std::make_shared<NetworkMap>(CorvaneApp::instance()->clientBase(), scriptedQueries(),
                                            [] { return std::optional<std::uint8_t>(0x3F); });
    }
};

// The initializers run in the order the members are declared: the command line must exist before
// the application that is built from it, and it is also destroyed after it.
HarnessApplication::HarnessApplication(int& argc, char** argv, int finalServerCount)
    : cli_(app_test::parse_command_line({"--skip-update"})),
      app_(std::make_unique<CorvaneApp>(argc, argv, *cli_)),
      services_(std::make_shared<CatalogueServices>()) {
    addFinalServers(finalServerCount);
    // Static, so the folder outlasts this object and is removed only at the end of the process;
    // SystemModel's root is set to its path and is not reset by the destructor.
    static QTemporaryDir systemModel;
    SystemModel::set_root(systemModel.path().toStdString());
    CorvaneApp::set_instance(app_.get());
    app_->setServices(services_);
    GameRequestController::Environment env;
    // The sink is looked up when an error is shown, not here, so one set after construction still
    // gets the messages. The lambda holds `this`, which ties the controller to this object's
    // lifetime.
    env.show_error = [this](const QString& title, const QString& text) {
        qInfo("game request: %s: %s", qPrintable(title), qPrintable(text));
        if (gameRequestErrorSink_) {
            gameRequestErrorSink_(title, text);
        }
    };
    gameRequests_ = new GameRequestController(std::move(env), app_.get());
    g_application = this;
}

HarnessApplication::~HarnessApplication() {
    g_application = nullptr;
    // Released by hand while the application instance is still set; left to the member order, it
    // would go only after the instance had been cleared.
    storage_.reset();
    CorvaneApp::set_instance(nullptr);
}

HarnessApplication* HarnessApplication::instance() {
    return g_application;
}

bool HarnessApplication::load() {
    if (loaded_) {
        return true;
    }
    storage_ = std::make_unique<app_test::TempStorage>();
    controllers_test::load_apps(*services_, storage_->storage, initialData());
    // load_apps() returns no result, so its failure is read from Qt Test. A test that had failed
    // before this call gives false as well. loaded_ then stays false, and the next call starts
    // again with a new storage.
    if (QTest::currentTestFailed()) {
        return false;
    }
    for (const AppSpec& spec : appSpecs()) {
        if (spec.enabled) {
            // The lookup is not checked for null: it relies on load_apps() having registered every
            // app of the catalogue. The server is chosen before the app is enabled, as in
            // setAppEnabled().
            App* app = app_->appsRegistry()->find_app(static_cast<int>(spec.id));
            app->set_static_fs(finalServers().front().id);
            app->enable();
        }
    }
    loaded_ = true;
    return true;
}

bool Catalogue::loaded() const {
    return g_application != nullptr && g_application->loaded();
}

QVariantList Catalogue::finalServerIds() const {
    QVariantList ids;
    for (const auto& spec : finalServers()) {
        ids.append(spec.id);
    }
    return ids;
}

int Catalogue::appCount() const {
    return static_cast<int>(appSpecs().size());
}

// The signal follows a real change only: a second call returns true without emitting, and a failed
// one returns false without emitting. Without a HarnessApplication the result is false.
bool Catalogue::load() {
    const bool was = loaded();
    const bool ok = g_application != nullptr && g_application->load();
    if (loaded() != was) {
        emit loadedChanged();
    }
    return ok;
}

// Matches the whole name with case, so "Astral Arena" gives 1000 and "astral arena" gives -1. It
// searches the table, not the registry, so an id is no proof that the app is loaded.
int Catalogue::appId(const QString& name) const {
    for (const AppSpec& spec : appSpecs()) {
        if (spec.name == name) {
            return static_cast<int>(spec.id);
        }
    }
    return -1;
}

bool Catalogue::setAppEnabled(int appId, bool enabled) const {
    auto* app = CorvaneApp::instance();
    App* game = app != nullptr && app->appsRegistry() != nullptr ? app->appsRegistry()->find_app(appId) : nullptr;
    if (game == nullptr) {
        return false;
    }
    if (enabled) {
        game->set_static_fs(finalServers().front().id);
        game->enable();
    } else {
        game->disable();
    }
    // Answers whether the app ended up in the wanted state, not merely that the call was made.
    return game->is_enabled() == enabled;
}

void Catalogue::sendPackets(const QString& processName, int pid, int protocol, int localPort, int remotePort,
                            bool outbound, int count) const {
    if (g_application == nullptr) {
        return;
    }
    GameRequestModel* table = g_application->gameRequests()->requests();
    // The casts keep only the low 8 or 16 bits, so callers must pass a protocol of 0 to 255 and
    // ports of 0 to 65535.
    const ProxyConn flow(static_cast<std::uint8_t>(protocol), static_cast<std::uint16_t>(localPort),
                         static_cast<std::uint16_t>(remotePort), boost::asio::ip::make_address("127.0.0.1"),
                         boost::asio::ip::make_address("127.0.0.2"));
    auto owner = std::make_shared<ProxyConnOwner>(
        ProxyConnOwner{static_cast<std::uint32_t>(pid), processName.toStdWString(), {}});
    std::thread sender([table, flow, owner, outbound, count] {
        for (int i = 0; i < count; ++i) {
            // Queued with the table as context, so the handler runs in the table's own thread, in
            // posting order. The flow and the shared owner are captured by value because the
            // handler runs after this function's locals may be gone.
            QMetaObject::invokeMethod(
                table,
                [table, flow, owner, outbound] {
                    if (outbound) {
                        table->onOutboundPacket(flow, owner, 100);
                    } else {
                        table->onInboundPacket(flow, owner, 100);
                    }
                },
                Qt::QueuedConnection);
        }
    });
    // Waits until all packets are posted, not until they are handled: the table changes only once
    // its event loop runs, so a test has to wait for the result. A count of 0 or less posts
    // nothing.
    sender.join();
}

}  // namespace corvane::harness
