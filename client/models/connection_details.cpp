/*
 * Turns a connection id into figures that QML can bind to. Setting the id looks the connection up
 * once; startTracking then copies the values that stay fixed, starts the timer and replays the
 * sockets that already exist. From then on the timer drives refresh, which copies the live
 * counters, while the application's socket signals feed the routes model. What the object needs
 * from outside comes through env_, except for the two socket signals, which it connects to
 * CorvaneApp directly.
 */
#include "client/models/connection_details.h"

#include <boost/format.hpp>

#include <exception>

#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/socket_record.h"
#include "client/apps/app.h"
#include "client/log/log.h"
#include "client/models/language_watch.h"
#include "client/models/session_duration.h"
#include "client/routes/network_map.h"

namespace corvane {

namespace {

// Stores before it emits, so a handler that reads the property already gets the new value. An
// equal value emits nothing, which keeps bindings quiet on ticks that change nothing.
template <typename T, typename Signal>
void assign(ConnectionDetails* object, T& member, const T& value, Signal signal) {
    if (member != value) {
        member = value;
        emit(object->*signal)(value);
    }
}

}  // namespace

// Each function looks the application object up when it is called and captures nothing, so an
// Environment may be made before that object exists. Without it the lookups give null, nullopt or
// an empty list.
ConnectionDetails::Environment ConnectionDetails::Environment::application() {
    Environment env;
    env.findConnection = [](std::int32_t id) -> std::shared_ptr<Connection> {
        auto* app = CorvaneApp::instance();
        return app != nullptr ? app->findConnection(id) : nullptr;
    };
    env.networkMap = []() -> std::shared_ptr<const NetworkMap> {
        auto* app = CorvaneApp::instance();
        // The cast gives null for a map of another type, which callers treat like having no map.
        return app != nullptr ? std::dynamic_pointer_cast<const NetworkMap>(app->networkMap()) : nullptr;
    };
    env.location = [](const Connection& connection) -> std::optional<QString> {
        auto* app = CorvaneApp::instance();
        auto base = app != nullptr ? app->clientBase() : nullptr;
        if (!base) {
            return std::nullopt;
        }
        return connection.destinationLocation(base.get());
    };
    env.socketsOfConnection = [](std::uint64_t id) {
        auto* app = CorvaneApp::instance();
        return app != nullptr ? app->socketsOfConnection(id) : std::vector<std::shared_ptr<Socket>>{};
    };
    env.rates = [](const Connection& connection) {
        return std::make_pair(connection.upstream_rate.rate(), connection.downstream_rate.rate());
    };
    env.now = [] { return std::chrono::steady_clock::now(); };
    return env;
}

ConnectionDetails::ConnectionDetails(QObject* parent) : ConnectionDetails(Environment::application(), parent) {}

ConnectionDetails::ConnectionDetails(Environment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)), routes_(new RoutesDetailsModel(this)) {
    // The text may contain the translated word for an unknown location, so it has to be built
    // again when the language changes.
    new LanguageWatch(this, [this] { makeGameServerText(); });
}

void ConnectionDetails::makeGameServerText() {
    // Without an address there is nothing to show yet; a language change before tracking starts
    // ends here.
    if (gameServerAddress_.isEmpty()) {
        return;
    }
    const QString location = gameServerLocation_.isEmpty() ? tr("Unknown") : gameServerLocation_;
    assign(this, gameServer_, QStringLiteral("%1 (%2)").arg(gameServerAddress_, location),
           &ConnectionDetails::gameServerChanged);
}

void ConnectionDetails::setConnectionId(int val) {
    // The object follows one connection only. A failed lookup leaves connection_ null, so another
    // id can still be set afterwards.
    if (connection_) {
        Log::error("Cannot change connection ID");
        return;
    }
    connection_ = env_.findConnection ? env_.findConnection(val) : nullptr;
    if (!connection_) {
        if (Log::enabled()) {
            Log::warning(boost::format("Connection #%1% not found") % val);
        }
        return;
    }
    if (Log::enabled()) {
        Log::info(boost::format("Tracking stats for connection #%1%") % val);
    }
    // Must be set before startTracking, because the sockets replayed there are matched against
    // this id.
    connectionId_ = val;
    emit connectionIdChanged(val);
    startTracking();
}

void ConnectionDetails::resetConnectionId() {
    if (connectionId_ != -1) {
        setProperty("connectionId", -1);
    }
}

bool ConnectionDetails::ofThisConnection(const Socket& socket) const {
    // The id is widened with its sign: 7 compares as 7, while the initial -1 becomes
    // 18446744073709551615.
    return socket.connection_id == static_cast<std::uint64_t>(static_cast<std::int64_t>(connectionId_));
}

void ConnectionDetails::startTracking() {
    const Connection& c = *connection_;
    const auto map = env_.networkMap ? env_.networkMap() : nullptr;
    if (map) {
        if (auto fs = map->get_final_server(c.fs_id)) {
            assign(this, corvaneServer_, fs->name, &ConnectionDetails::corvaneServerChanged);
        }
    }
    // Nullopt leaves the address empty and the game server text unset. An empty location is a
    // valid answer and is shown as unknown.
    if (const std::optional<QString> where = env_.location ? env_.location(c) : std::nullopt) {
        // The IPv4 destination is preferred when it is set; a default or unspecified one falls
        // back to dst_addr.
        const bool mapped = !c.dst_addr_v4.is_unspecified() && c.dst_addr_v4.is_v4();
        gameServerAddress_ = QString::fromStdString((mapped ? c.dst_addr_v4 : c.dst_addr).to_string());
        gameServerLocation_ = *where;
        makeGameServerText();
    }
    assign(this, protocol_, c.protocol == Connection::kTcp ? QStringLiteral("TCP") : QStringLiteral("UDP"),
           &ConnectionDetails::protocolChanged);
    assign(this, port_, static_cast<int>(c.dst_port), &ConnectionDetails::portChanged);

    if (timer_ == nullptr) {
        timer_ = new QTimer(this);
        connect(timer_, &QTimer::timeout, this, &ConnectionDetails::refresh);
    }
    timer_->start(env_.refreshInterval);
    // The signals are connected before the existing sockets are read, so a socket made in between
    // is not missed.
    if (auto* app = CorvaneApp::instance()) {
        connect(app, &CorvaneApp::socket_created, this, &ConnectionDetails::onSocketCreated);
        connect(app, &CorvaneApp::socket_closed, this, &ConnectionDetails::onSocketClosed);
    }
    if (env_.socketsOfConnection) {
        for (const auto& socket : env_.socketsOfConnection(c.descriptor)) {
            onSocketCreated(socket);
        }
    }
    // Fills in the live figures at once instead of after the first timer interval.
    refresh();
}

void ConnectionDetails::refresh() {
    // A reference of its own keeps the connection alive while the handlers of the change signals
    // run.
    const std::shared_ptr<Connection> held = connection_;
    if (!held) {
        return;
    }
    try {
        const Connection& c = *held;
        const PingSummary ping = c.pingSummary();
        // The figures also go to the app's statistics, here with nullopt in the place where
        // ConnectionsModel passes the id of the app's current connection.
        if (c.app != nullptr) {
            c.app->add_connection_stats(ConnectionPingStats{ping.min, ping.avg, ping.max, ping.jitter, ping.measured},
                                        std::nullopt);
        }
        // Once end_time is set it replaces the clock, which freezes the duration. The cast drops
        // fractions: 65.9 seconds count as 65.
        const auto end = c.end_time ? *c.end_time : env_.now();
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(end - c.start_time).count();
        assign(this, duration_, formatElapsed(seconds), &ConnectionDetails::durationChanged);
        assign(this, minPing_, static_cast<int>(ping.min), &ConnectionDetails::minPingChanged);
        assign(this, maxPing_, static_cast<int>(ping.max), &ConnectionDetails::maxPingChanged);
        assign(this, avgPing_, static_cast<int>(ping.avg), &ConnectionDetails::avgPingChanged);
        assign(this, lastPing_, static_cast<int>(ping.last), &ConnectionDetails::lastPingChanged);
        assign(this, jitter_, static_cast<int>(ping.jitter), &ConnectionDetails::jitterChanged);
        if (!packetLossFinal_) {
            // The core library sets the last counts before it reports the
            // close, so the first tick after it has the final figure.
            packetLossFinal_ = c.end_time.has_value();
            // The flag above is set before this read, so the tick that first sees end_time still
            // stores the loss once; later ticks skip the block.
            assign(this, packetLoss_, c.packetCounts().loss_percent(), &ConnectionDetails::packetLossChanged);
        }
        // A closed connection moves no bytes, whatever its meters last held.
        const bool ended = c.closed.load() || c.end_time.has_value();
        const auto [sentRate, receivedRate] = !ended && env_.rates ? env_.rates(c) : std::make_pair(0u, 0u);
        assign(this, bytesSent_, static_cast<qint64>(c.upstream_bytes.load()), &ConnectionDetails::bytesSentChanged);
        assign(this, bytesSentPerSecond_, static_cast<qint64>(sentRate), &ConnectionDetails::bytesSentPerSecondChanged);
        assign(this, bytesReceived_, static_cast<qint64>(c.downstream_bytes.load()),
               &ConnectionDetails::bytesReceivedChanged);
        assign(this, bytesReceivedPerSecond_, static_cast<qint64>(receivedRate),
               &ConnectionDetails::bytesReceivedPerSecondChanged);
        routes_->refresh();
    } catch (const std::exception& e) {
        if (Log::enabled()) {
            Log::error(std::string("Cannot update proxified connection info: ") + e.what());
        }
    }
}

// Serves both the application's signal, which reports sockets of other connections too, and the
// replay in startTracking.
void ConnectionDetails::onSocketCreated(std::shared_ptr<Socket> socket) {
    if (!socket || !ofThisConnection(*socket)) {
        return;
    }
    // The result is stored in the shared socket, so a socket that already has its bridge server is
    // not looked up again. When the lookup fails the socket is still added, without one.
    if (!socket->bridge_server) {
        if (const auto map = env_.networkMap ? env_.networkMap() : nullptr) {
            socket->bridge_server = map->get_bridge_server(socket->route.first_bridge);
            if (!socket->bridge_server && Log::enabled()) {
                Log::error(boost::format("BS #%1% not found") % socket->route.first_bridge.value);
            }
        }
    }
    routes_->addSocket(std::move(socket));
}

// A closed socket is passed on as an update, not taken out of the routes here.
void ConnectionDetails::onSocketClosed(std::shared_ptr<Socket> socket) {
    if (socket && ofThisConnection(*socket)) {
        routes_->updateSocket(socket);
    }
}

}  // namespace corvane
