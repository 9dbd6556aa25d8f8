#include "client/controllers/games_ping_controller.h"

#include <QJsonDocument>
#include <QtEndian>
#include <QTimer>

#include <boost/format.hpp>

#include <algorithm>
#include <bit>
#include <set>
#include <unordered_set>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/datacenter.h"
#include "client/core/disk_storage.h"
#include "client/core/initial_data.h"
#include "client/core/pinger.h"
#include "client/core/qml_singletons.h"
#include "client/log/log.h"
#include "client/network/icmp_pinger.h"
#include "client/network/tcp_pinger.h"
#include "client/network/udp_pinger.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace {

constexpr const char* kAliases[6] = {"NA", "SA", "EU", "AS", "AF", "OC"};
constexpr int kBatch = 5;
constexpr int kRounds = 5;

const CityEntry* city_of(const Datacenter& dc) {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? app->findCity(dc.city_id) : nullptr;
}

// The set of a continent flag: its trailing zero bits, at most 5.
int continent_index(std::uint8_t flag) {
    return std::min(std::countr_zero(flag), 5);
}

QString alias_of(std::uint8_t continent) {
    return QString::fromStdString(continent_to_alias(continent));
}

AppsRegistry* registry() {
    auto* app = CorvaneApp::instance();
    return app != nullptr ? app->appsRegistry() : nullptr;
}

}  // namespace

GamesPingController::Environment GamesPingController::Environment::defaults() {
    Environment env;
    env.pinger = [](std::uint32_t protocol, std::uint16_t port, const QByteArray& payload,
                    QObject* parent) -> Pinger* {
        switch (protocol) {
        case 1: return new IcmpPinger(parent);
        case 2: {
            auto* pinger = new TcpPinger(0, parent);
            pinger->setPort(port);
            return pinger;
        }
        case 3: {
            auto* pinger = new UdpPinger(port, parent);
            pinger->payload = payload;
            return pinger;
        }
        default: return nullptr;
        }
    };
    return env;
}

GamesPingController::GamesPingController(QObject* parent) : GamesPingController(Environment::defaults(), parent) {}

GamesPingController::GamesPingController(Environment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)) {}

GamesPingController::~GamesPingController() = default;

GamesPingController* GamesPingController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<GamesPingController>();
}

App* GamesPingController::qualifying_app(int app_id) const {
    auto* apps = registry();
    App* app = apps != nullptr ? apps->find_app(app_id) : nullptr;
    if (app == nullptr || app->datacenters.empty() || !app->catalogue_app ||
        !app->catalogue_app->use_datacenter_ip_to_measure_ping) {
        return nullptr;
    }
    return app;
}

bool GamesPingController::hasCustomRegions(int app_id) const {
    auto* apps = registry();
    App* app = apps != nullptr ? apps->find_app(app_id) : nullptr;
    return app != nullptr && !app->regions.empty();
}

QJsonArray GamesPingController::getContinents(int app_id) const {
    QJsonArray answer;
    App* app = qualifying_app(app_id);
    if (app == nullptr) {
        return answer;
    }
    std::set<QString> cities[6];
    std::uint8_t mask = 0;
    for (const auto& dc : app->datacenters) {
        const CityEntry* city = dc && can_probe(*dc) ? city_of(*dc) : nullptr;
        if (city == nullptr) {
            continue;
        }
        cities[continent_index(city->continent)].insert(city->name);
        mask |= city->continent;
    }
    for (int i = 0; i < 6; ++i) {
        if ((mask & (1u << i)) == 0) {
            continue;
        }
        QJsonArray names;
        for (const auto& name : cities[i]) names.append(name);
        answer.append(QJsonObject{{"continent", QString::fromLatin1(kAliases[i])}, {"cities", names}});
    }
    return answer;
}

QJsonArray GamesPingController::getCustomRegions(int app_id) const {
    QJsonArray answer;
    App* app = qualifying_app(app_id);
    if (app == nullptr) {
        return answer;
    }
    for (const auto& region : app->regions) {
        if (!region.pingable) {
            continue;
        }
        QJsonArray names;
        std::set<QString> seen;
        for (const auto& dc : region.datacenters) {
            const CityEntry* city = dc && can_probe(*dc) ? city_of(*dc) : nullptr;
            if (city != nullptr && seen.insert(city->name).second) {
                names.append(city->name);
            }
        }
        answer.append(QJsonObject{{"id", static_cast<qint64>(region.id.value_or(0))},
                                  {"name", region.name},
                                  {"continent", alias_of(region.continent)},
                                  {"cities", names}});
    }
    return answer;
}

namespace {

GamesPingController::Server make_server(const std::shared_ptr<Datacenter>& dc, const CityEntry* city,
                                        const QString& region) {
    GamesPingController::Server server;
    server.datacenter = dc;
    server.address = QHostAddress(qFromBigEndian(dc->address));
    server.city = city;
    server.region = region;
    return server;
}

}  // namespace

bool GamesPingController::pingContinents(int app_id, const QStringList& continents) {
    if (isRunning()) {
        return false;
    }
    App* app = qualifying_app(app_id);
    if (app == nullptr) {
        return false;
    }
    std::uint8_t mask = 0;
    for (const auto& alias : continents) {
        mask |= continent_from_alias(alias.toStdString());
    }
    std::vector<Server> servers;
    for (const auto& dc : app->datacenters) {
        const CityEntry* city = dc && can_probe(*dc) ? city_of(*dc) : nullptr;
        if (city != nullptr && (city->continent & mask) != 0) {
            servers.push_back(make_server(dc, city, QString()));
        }
    }
    if (servers.empty()) {
        Log::error("[GamesPing] No servers to ping (continent filter)");
        return false;
    }
    start(app, std::move(servers));
    return true;
}

bool GamesPingController::pingCustomRegions(int app_id, const QList<int>& regions) {
    if (isRunning()) {
        return false;
    }
    App* app = qualifying_app(app_id);
    if (app == nullptr) {
        return false;
    }
    const std::unordered_set<std::int64_t> chosen(regions.begin(), regions.end());
    std::vector<Server> servers;
    for (const auto& region : app->regions) {
        if (!region.pingable || !region.id || chosen.count(static_cast<std::int64_t>(*region.id)) == 0) {
            continue;
        }
        for (const auto& dc : region.datacenters) {
            const CityEntry* city = dc && can_probe(*dc) ? city_of(*dc) : nullptr;
            if (city != nullptr) {
                servers.push_back(make_server(dc, city, region.name));
            }
        }
    }
    if (servers.empty()) {
        Log::error("[GamesPing] No servers to ping (custom regions filter)");
        return false;
    }
    start(app, std::move(servers));
    return true;
}

void GamesPingController::start(App* app, std::vector<Server> servers) {
    servers_ = std::move(servers);
    setNumServers(static_cast<int>(servers_.size()));
    setProgress(0);
    if (Log::enabled()) {
        Log::info(boost::format("[GamesPing] Start - %1% servers to ping") % servers_.size());
    }
    startedAt_ = std::chrono::steady_clock::now();
    result_ = std::make_unique<QJsonObject>();
    batchStart_ = 0;
    tickCount_ = 0;
    finishing_ = false;

    auto* corvane = CorvaneApp::instance();
    const auto account = corvane != nullptr ? corvane->account() : nullptr;
    result_->insert("timestamp", static_cast<qint64>(std::chrono::duration_cast<std::chrono::seconds>(
                                                         std::chrono::system_clock::now().time_since_epoch())
                                                         .count()));
    result_->insert("appId", static_cast<qint64>(app->id.value));
    result_->insert("appName", app->name);
    result_->insert("isp", account ? account->isp : QString());

    tick_ = new QTimer(this);
    tick_->setSingleShot(true);
    connect(tick_, &QTimer::timeout, this, &GamesPingController::onTick);
    tick_->start(0);
}

void GamesPingController::onTick() {
    if (finishing_) {
        stop();
        return;
    }
    if (tickCount_ >= kRounds) {
        batchStart_ += kBatch;
        tickCount_ = 0;
    }
    const int count = static_cast<int>(servers_.size());
    const std::int64_t percent = static_cast<std::int64_t>(batchStart_ + tickCount_) * 500 / (kBatch * count);
    setProgress(static_cast<int>(std::min<std::int64_t>(percent, 100)));

    if (batchStart_ < count) {
        const int end = std::min(count, batchStart_ + kBatch);
        if (Log::enabled()) {
            Log::debug(boost::format("[GamesPing] Ping servers %1%..%2% (%3% / %4%)") % batchStart_ % end %
                       (tickCount_ + 1) % kRounds);
        }
        for (int i = batchStart_; i < end; ++i) {
            Server& server = servers_[i];
            if (tickCount_ == 0 && server.pinger == nullptr && env_.pinger) {
                const auto& dc = *server.datacenter;
                server.pinger = env_.pinger(dc.protocol, dc.port,
                                            QByteArray(reinterpret_cast<const char*>(dc.payload.data()),
                                                       static_cast<qsizetype>(dc.payload.size())),
                                            this);
                if (server.pinger != nullptr) {
                    const auto index = static_cast<std::size_t>(i);
                    connect(server.pinger, &Pinger::success, this, [this, index](int rtt) { onReply(index, rtt); });
                }
            }
        }
        for (int i = batchStart_; i < end; ++i) {
            if (servers_[i].pinger != nullptr) {
                servers_[i].pinger->ping(servers_[i].address, env_.probeTimeout);
            }
        }
        ++tickCount_;
        tick_->start(env_.round);
        return;
    }
    Log::debug("[GamesPing] Waiting for the remaining pings.");
    finishing_ = true;
    tick_->start(env_.finalWait);
}

void GamesPingController::onReply(std::size_t index, int rtt) {
    if (!isRunning() || index >= servers_.size()) {
        return;
    }
    Server& server = servers_[index];
    server.min = std::min(server.min, rtt);
    server.max = std::max(server.max, rtt);
    ++server.count;
    server.sum += rtt;
}

void GamesPingController::stop() {
    if (!isRunning()) {
        return;
    }
    Log::info("[GamesPing] Stop");
    tick_->stop();
    tick_->deleteLater();
    tick_ = nullptr;
    QJsonArray servers;
    for (auto& server : servers_) {
        if (server.pinger != nullptr) {
            server.pinger->disconnect(this);
            server.pinger->deleteLater();
            server.pinger = nullptr;
        }
        const bool replied = server.count > 0;
        servers.append(QJsonObject{
            {"dcId", static_cast<qint64>(server.datacenter->id.value)},
            {"country", server.city->country_code},
            {"region", server.region},
            {"city", server.city->name},
            {"minPing", replied ? server.min : 0},
            {"maxPing", replied ? server.max : 0},
            {"avgPing", replied ? static_cast<int>(static_cast<double>(server.sum) / static_cast<double>(server.count))
                                : 0},
            {"alias", QString::fromStdString(server.datacenter->alias)},
            // Apart from the figures: a server on the local network answers
            // in 0 ms.
            {"replied", replied},
        });
    }
    servers_.clear();
    const std::unique_ptr<QJsonObject> result = std::move(result_);
    result->insert("duration", static_cast<qint64>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::steady_clock::now() - startedAt_)
                                                        .count()));
    result->insert("servers", servers);
    saveHistory(*result);
    emit finished(*result);
}

void GamesPingController::saveHistory(const QJsonObject& result) {
    if (result.value("appId").toInt() <= 0) {
        Log::error("[GamesPing] Cannot save: invalid app id");
        return;
    }
    auto* app = CorvaneApp::instance();
    DiskStorage* storage = app != nullptr ? app->storage() : nullptr;
    if (storage == nullptr) {
        return;
    }
    QJsonArray history = getHistory();
    const int id = result.value("appId").toInt();
    for (qsizetype i = 0; i < history.size(); ++i) {
        if (history.at(i).isObject() && history.at(i).toObject().value("appId").toInt() == id) {
            Log::debug("[GamesPing] Overwriting existing history record");
            history.removeAt(i);
            break;
        }
    }
    history.append(result);
    storage->diagnostic_games_ping.set_value(
        QString::fromUtf8(QJsonDocument(history).toJson(QJsonDocument::Compact)));
}

QJsonArray GamesPingController::getHistory() const {
    auto* app = CorvaneApp::instance();
    DiskStorage* storage = app != nullptr ? app->storage() : nullptr;
    const QString text = storage != nullptr ? storage->diagnostic_games_ping.value().toString() : QString();
    if (text.isEmpty()) {
        return {};
    }
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray()) {
        Log::warning("[GamesPing] Invalid history data");
        return {};
    }
    return document.array();
}

void GamesPingController::setNumServers(int value) {
    if (numServers_ != value) {
        numServers_ = value;
        emit numServersChanged(value);
    }
}

void GamesPingController::setProgress(int value) {
    if (progress_ != value) {
        progress_ = value;
        emit progressChanged(value);
    }
}

}  // namespace corvane
