/*
 * Keeps fake connections in flows_ and fake bridge sockets in sockets_, both keyed by the ids that
 * QML gets back. Test calls change the records directly, and the model and the details objects
 * read them through the callbacks of their environments. Connections are announced by calls on the
 * model, sockets by signals. The connection's descriptor ties the two sides together: it carries
 * the id under which every callback looks up the flow. Apps have to be loaded with setApps()
 * before openConnection() can find one.
 */
#include "rigs/connections_rig.h"

#include <boost/asio/ip/address.hpp>

#include <QtQml>

#include <algorithm>
#include <chrono>

#include "client/app/connection.h"
#include "client/app/socket_record.h"
#include "client/apps/apps_host.h"
#include "client/core/initial_data.h"
#include "client/models/apps_model.h"
#include "client/models/connections_model.h"
#include "client/routes/network_map.h"
#include "client/routes/rtt_samples.h"
#include "libcorvane/api/connection_exports.h"
#include "libcorvane/api/steady_clock.h"
#include "libcorvane/tunnel/bridge_pool_socket.h"
#include "tests/client/models/models_fixture.h"

namespace corvane::harness {

namespace {

// The rig built last. A rig clears it only while it still points to itself, so destroying an older
// rig leaves a newer one current.
ConnectionsRig* g_current = nullptr;

std::shared_ptr<NetworkMap> make_map() {
    InitialData data;
    const char* names[] = {"Frankfurt relay", "Paris relay", "Amsterdam relay"};
    for (int id = 1; id <= 3; ++id) {
        BridgeServerEntry bridge;
        bridge.id = static_cast<std::uint32_t>(id);
        bridge.name = QString::fromLatin1(names[id - 1]);
        bridge.ipv4.family = 4;
        bridge.ipv4.ipv4 = 0xC0000200u + static_cast<std::uint32_t>(id);
        data.bridges.append(bridge);
    }
    FinalServer fs;
    // The same number as openConnection()'s default fsId, so a connection opened without options
    // finds its server in this map.
    fs.id = 7;
    fs.name = QStringLiteral("Frankfurt #1");
    fs.alias = "de-fra-1";
    data.final_servers.append(fs);
    auto map = std::make_shared<NetworkMap>(nullptr);
    map->fill(data);
    return map;
}

}  // namespace

// previousHost_ is declared before fixture_ and therefore read first; the other way round it would
// hold the fixture's host and there would be nothing to go back to.
ConnectionsRig::ConnectionsRig(QObject* parent)
    : QObject(parent),
      previousHost_(AppsHost::instance()),
      fixture_(std::make_unique<models_test::Fixture>()),
      map_(make_map()) {
    fixture_->load({});
    AppsHost::set_instance(previousHost_);
    apps_ = new AppsModel(this);
    apps_->setApps(fixture_->registry.get());

    ConnectionsModel::Environment env;
    env.now = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    env.hasClientBase = [] { return true; };
    // An id without a flow gives an empty text, not nullopt. Capturing the bare this is sound
    // because the destructor deletes the model while flows_ still exists.
    env.location = [this](const Connection& connection) -> std::optional<QString> {
        const auto found = flows_.find(static_cast<int>(connection.descriptor));
        return found == flows_.end() ? QString() : found->second.location;
    };
    env.dontShowCsat = [] { return true; };
    env.rates = [this](const Connection& connection) {
        const auto found = flows_.find(static_cast<int>(connection.descriptor));
        return found == flows_.end() ? std::make_pair(0u, 0u)
                                     : std::make_pair(found->second.sentPerSecond, found->second.receivedPerSecond);
    };
    env.showCsat = [](const QString&, const QString&, const QString&) {};
    // The rating prompt belongs to the model's own tests.
    env.csatInterval = std::chrono::hours(24);
    model_ = new ConnectionsModel(env, this);
    g_current = this;
}

ConnectionsRig::~ConnectionsRig() {
    if (g_current == this) {
        g_current = nullptr;
    }
    // The order matters. The model goes first because its callbacks read flows_, then the apps
    // list lets go of the registry, which belongs to the fixture, and only then is the fixture
    // freed. apps_ itself is a child object and outlives this body. If the model is already gone,
    // the QPointer is null and the delete does nothing.
    delete model_.data();
    apps_->setApps(nullptr);
    fixture_.reset();
    AppsHost::set_instance(previousHost_);
}

void ConnectionsRig::useOwnHost() {
    AppsHost::set_instance(&fixture_->host);
}

ConnectionsRig* ConnectionsRig::current() {
    return g_current;
}

QObject* ConnectionsRig::model() const {
    return model_.data();
}

// Details objects may outlive the rig, so the callbacks that need it hold a QPointer and answer
// null, nothing or zeros once it is gone. The map is shared instead and stays usable.
ConnectionDetails::Environment ConnectionsRig::detailsEnvironment() const {
    ConnectionDetails::Environment env;
    QPointer<const ConnectionsRig> self(this);
    env.findConnection = [self](std::int32_t id) -> std::shared_ptr<Connection> {
        if (!self) {
            return nullptr;
        }
        const auto found = self->flows_.find(id);
        // A closed connection counts as not found here, although its flow stays until reset().
        // After closeConnection(1001) this gives null, while the location and the rates of 1001
        // can still be read.
        return found == self->flows_.end() || found->second.connection->closed ? nullptr : found->second.connection;
    };
    env.networkMap = [map = map_]() -> std::shared_ptr<const NetworkMap> { return map; };
    env.location = [self](const Connection& connection) -> std::optional<QString> {
        if (!self) {
            // nullopt means that the rig is gone; an unknown connection gives an empty text.
            return std::nullopt;
        }
        const auto found = self->flows_.find(static_cast<int>(connection.descriptor));
        return found == self->flows_.end() ? QString() : found->second.location;
    };
    env.socketsOfConnection = [self](std::uint64_t id) {
        std::vector<std::shared_ptr<Socket>> sockets;
        if (self) {
            for (const auto& [key, entry] : self->sockets_) {
                if (entry.socket->connection_id == id && !entry.socket->closed) {
                    sockets.push_back(entry.socket);
                }
            }
        }
        return sockets;
    };
    env.rates = [self](const Connection& connection) {
        if (!self) {
            return std::make_pair(0u, 0u);
        }
        const auto found = self->flows_.find(static_cast<int>(connection.descriptor));
        return found == self->flows_.end() ? std::make_pair(0u, 0u)
                                           : std::make_pair(found->second.sentPerSecond,
                                                            found->second.receivedPerSecond);
    };
    env.now = [] { return std::chrono::steady_clock::now(); };
    return env;
}

void ConnectionsRig::setApps(const QVariantList& apps) {
    useOwnHost();
    // Ends the old connections first, because their records were made with pointers to the apps
    // that the load below replaces.
    reset();
    std::vector<models_test::AppSpec> specs;
    for (const QVariant& value : apps) {
        const QVariantMap app = value.toMap();
        models_test::AppSpec spec;
        spec.id = app.value(QStringLiteral("id")).toUInt();
        spec.name = app.value(QStringLiteral("name")).toString();
        spec.category = app.value(QStringLiteral("category"), QStringLiteral("Game")).toString();
        spec.tags = app.value(QStringLiteral("tags")).toString();
        spec.enabled = app.value(QStringLiteral("enabled"), false).toBool();
        specs.push_back(spec);
    }
    // The list holds no registry during the load and then takes the pointer the fixture has
    // afterwards.
    apps_->setApps(nullptr);
    fixture_->load(specs);
    apps_->setApps(fixture_->registry.get());
}

// An unknown app gives a warning and -1 and uses up no id. Otherwise ids count up from 1001.
int ConnectionsRig::openConnection(int appId, const QVariantMap& options) {
    useOwnHost();
    App* app = fixture_->app(appId);
    if (app == nullptr) {
        qWarning("openConnection: no app %d", appId);
        return -1;
    }
    const int id = nextId_++;
    libcorvane::CreateConnectionArgs args;
    args.protocol = options.value(QStringLiteral("udp"), false).toBool() ? Connection::kUdp : Connection::kTcp;
    libcorvane::BridgePoolStartupInfo info;
    info.descriptor = static_cast<std::uint64_t>(id);
    info.final_server_id = libcorvane::FinalServerID{options.value(QStringLiteral("fsId"), 7).toUInt()};
    auto owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{100, {}, {}});
    auto connection = std::make_shared<Connection>(args, info, app, owner, false, false, std::nullopt,
                                                   options.value(QStringLiteral("multiInternet"), false).toBool());
    // make_address throws on text that is not an IP address, so host names cannot be used.
    connection->dst_addr = boost::asio::ip::make_address(
        options.value(QStringLiteral("address"), QStringLiteral("203.0.113.5")).toString().toStdString());
    // Ports above 65535 wrap: 70000 becomes 4464.
    connection->dst_port = static_cast<std::uint16_t>(options.value(QStringLiteral("port"), 27015).toUInt());
    Flow flow;
    flow.connection = connection;
    flow.location = options.value(QStringLiteral("location"), QStringLiteral("DE Frankfurt")).toString();
    // Stored before the model hears of the connection, so that a callback made during
    // addConnection() already finds its location and rates.
    flows_[id] = flow;
    model_->addConnection(connection);
    return id;
}

// Unknown and already closed ids are ignored, so the model is told of each end once. The record is
// marked closed and given its end time before the model sees it.
void ConnectionsRig::closeConnection(int id) {
    const auto found = flows_.find(id);
    if (found == flows_.end() || found->second.connection->closed) {
        return;
    }
    auto connection = found->second.connection;
    connection->closed = true;
    connection->end_time = std::chrono::steady_clock::now();
    model_->removeConnection(connection);
}

// Replaces the totals instead of adding to them. The values must not be negative, since converting
// a negative double to an unsigned type is undefined. The model is not notified; it sees the
// numbers when it next asks.
void ConnectionsRig::setTraffic(int id, double sent, double received, int sentPerSecond, int receivedPerSecond) {
    const auto found = flows_.find(id);
    if (found == flows_.end()) {
        return;
    }
    found->second.connection->upstream_bytes = static_cast<std::uint64_t>(sent);
    found->second.connection->downstream_bytes = static_cast<std::uint64_t>(received);
    found->second.sentPerSecond = static_cast<std::uint32_t>(sentPerSecond);
    found->second.receivedPerSecond = static_cast<std::uint32_t>(receivedPerSecond);
}

void ConnectionsRig::addPing(int id, int rtt) {
    const auto found = flows_.find(id);
    if (found != flows_.end()) {
        found->second.connection->addPingSample(rtt);
    }
}

void ConnectionsRig::refresh() {
    model_->refreshStats();
}

// Marks the records closed for whoever still shares them, then empties the model in one go;
// socketClosed is not emitted. The counters run on, so after 1001 and 1002 the next connection is
// 1003.
void ConnectionsRig::reset() {
    for (auto& [key, entry] : sockets_) {
        entry.socket->closed = true;
    }
    sockets_.clear();
    for (auto& [id, flow] : flows_) {
        flow.connection->closed = true;
    }
    flows_.clear();
    model_->clear();
}

int ConnectionsRig::openSocket(int connectionId, int bridge, int protocol, int ipVersion) {
    useOwnHost();
    libcorvane::BridgePoolSocketStartupInfo info;
    info.descriptor = static_cast<std::uint64_t>(connectionId);
    info.route.first_bridge = libcorvane::BridgeServerID{static_cast<std::uint32_t>(bridge)};
    info.protocol = static_cast<std::uint32_t>(protocol);
    info.ip_version = static_cast<std::uint8_t>(ipVersion);
    info.created_at = corvane_steady_clock_now();
    const int key = nextSocket_++;
    BridgeSocket entry;
    entry.socket = std::make_shared<Socket>(info);
    // The rig owns the series as its parent. Neither closeSocket() nor reset() deletes it, so a
    // pointer from samplesOf() is good for as long as the rig lives.
    entry.samples = new RTT_SamplesGenerator(this);
    entry.socket->samples = entry.samples;
    // Stored before the signal, so a receiver that asks for the sockets finds the new one.
    sockets_[key] = entry;
    emit socketCreated(entry.socket);
    return key;
}

// The entry stays in the map, so samplesOf() still works for the key. The flag is set before the
// signal, so a receiver that asks again no longer gets this socket.
void ConnectionsRig::closeSocket(int key) {
    const auto found = sockets_.find(key);
    if (found == sockets_.end() || found->second.socket->closed) {
        return;
    }
    found->second.socket->closed = true;
    emit socketClosed(found->second.socket);
}

// Updates only the socket's running figures, not its series. After 40 and 60 the last value is 60,
// the count 2 and the sum 100, which makes a mean of 50.
void ConnectionsRig::addSocketRtt(int key, int rtt) {
    const auto found = sockets_.find(key);
    if (found == sockets_.end()) {
        return;
    }
    Socket& s = *found->second.socket;
    s.last_rtt = rtt;
    s.min_rtt = std::min(s.min_rtt, rtt);
    s.max_rtt = std::max(s.max_rtt, rtt);
    ++s.rtt_count;
    s.rtt_sum += rtt;
}

QObject* ConnectionsRig::samplesOf(int key) const {
    const auto found = sockets_.find(key);
    return found == sockets_.end() ? nullptr : found->second.samples;
}

// Binds to the rig that is current at construction, so the rig must exist first. Without one the
// environment is empty and no socket reports arrive.
RigConnectionDetails::RigConnectionDetails(QObject* parent)
    : ConnectionDetails(ConnectionsRig::current() != nullptr ? ConnectionsRig::current()->detailsEnvironment()
                                                             : Environment{},
                        parent) {
    if (auto* rig = ConnectionsRig::current()) {
        connect(rig, &ConnectionsRig::socketCreated, this, &ConnectionDetails::onSocketCreated);
        connect(rig, &ConnectionsRig::socketClosed, this, &ConnectionDetails::onSocketClosed);
    }
}

}  // namespace corvane::harness
