#include "client/services/connection_report.h"

#include <QJsonArray>
#include <QTcpSocket>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <boost/asio/ip/address.hpp>
#include <boost/format.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>

#include "client/app/account.h"
#include "client/app/client_base.h"
#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/app/socket_record.h"
#include "client/apps/app.h"
#include "client/log/log.h"
#include "client/network/address_conversion.h"
#include "client/network/icmp_pinger.h"
#include "libcorvane/api/route_queries.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace {

constexpr std::chrono::milliseconds kProbeTimeout{1000};
constexpr std::uint64_t kMaxProbes = 3;

std::mutex g_config_mutex;
ConnectionReport::PingLookups g_lookups = ConnectionReport::PingLookups::real();
ConnectionReport::PingerFactory g_pinger_factory = [](QObject* parent) -> Pinger* { return new IcmpPinger(parent); };

ConnectionReport::PingLookups lookups() {
    std::lock_guard lock(g_config_mutex);
    return g_lookups;
}

// Text of the game server's address; an IPv4-mapped IPv6 address is
// written as the plain IPv4 address.
QString address_text(const boost::asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return QString::fromStdString(
            boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string());
    }
    return QString::fromStdString(address.to_string());
}

std::optional<QString> protocol_name(std::uint32_t protocol) {
    if (protocol == Connection::kTcp) return QStringLiteral("tcp");
    if (protocol == Connection::kUdp) return QStringLiteral("udp");
    return std::nullopt;
}

// The route-ping task: each route's client-to-bridge ping (the smaller of
// the IPv4 and IPv6 values) plus, for two bridges, the bridge-to-bridge
// ping. A named type, so that the wait's log line says what it waits for.
struct RoutePingTask {
    std::shared_ptr<std::vector<ConnectionReport::Route>> routes;
    ConnectionReport::PingLookups lookups;
    std::shared_ptr<std::atomic<bool>> done;

    void operator()() const {
        for (auto& route : *routes) {
            const auto& socket = *route.socket;
            if (socket.route.first_bridge.value == 0) {
                continue;
            }
            libcorvane::DualStackPing dual;
            if (lookups.client_to_bridge(socket.interface_id, socket.route.first_bridge, dual)) {
                continue;
            }
            std::optional<std::int32_t> to_bridge;
            if (dual.ipv4 && dual.ipv6) {
                to_bridge = std::min(*dual.ipv4, *dual.ipv6);
            } else if (dual.ipv4) {
                to_bridge = dual.ipv4;
            } else if (dual.ipv6) {
                to_bridge = dual.ipv6;
            }
            if (!to_bridge) {
                continue;
            }
            if (socket.route.second_bridge.value == 0) {
                route.ping = to_bridge;
                continue;
            }
            std::optional<libcorvane::Ping> between;
            if (lookups.bridge_to_bridge(socket.route.first_bridge, socket.route.second_bridge, between) ||
                !between) {
                continue;
            }
            route.ping = static_cast<std::int32_t>(static_cast<std::uint32_t>(*to_bridge) +
                                                   static_cast<std::uint32_t>(*between));
        }
        done->store(true);
    }
};

}  // namespace

ConnectionReport::PingLookups ConnectionReport::PingLookups::real() {
    PingLookups out;
    out.client_to_bridge = [](libcorvane::NetworkInterfaceID interface, libcorvane::BridgeServerID bridge,
                              libcorvane::DualStackPing& ping) {
        return libcorvane::get_ping_from_client_to_bridge(interface, bridge, ping);
    };
    out.bridge_to_bridge = [](libcorvane::BridgeServerID a, libcorvane::BridgeServerID b,
                              std::optional<libcorvane::Ping>& ping) {
        return libcorvane::get_ping_from_bridge_to_bridge(a, b, ping);
    };
    return out;
}

void ConnectionReport::set_ping_lookups(PingLookups lookups) {
    std::lock_guard lock(g_config_mutex);
    g_lookups = std::move(lookups);
}

void ConnectionReport::set_pinger_factory(PingerFactory factory) {
    std::lock_guard lock(g_config_mutex);
    g_pinger_factory = std::move(factory);
}

ConnectionReport::ConnectionReport(EventService* events, int kind, QObject* parent)
    : ConnectionReportService(parent), events_(events), kind_(kind) {}

ConnectionReport::~ConnectionReport() {
    if (background_.isValid() && !background_.isFinished()) {
        Log::error("[ConnectionReport] Background task is still in progress, wait for finished...");
        background_.waitForFinished();
    }
}

void ConnectionReport::create_and_send(Connection* connection) {
    try {
        if (!initiate(connection)) {
            emit finished();
        }
    } catch (const std::exception& error) {
        Log::error(std::string("[ConnectionReport] ") + error.what());
        emit finished();
    }
}

bool ConnectionReport::initiate(Connection* connection) {
    if (Log::enabled()) {
        Log::debug(boost::format("[ConnectionReport] Initiate report for connection #%1%...") %
                   (connection != nullptr ? connection->descriptor : 0));
    }
    if (!report_.isEmpty()) {
        Log::error("[ConnectionReport] Already initiated");
        return false;
    }
    if (connection == nullptr) {
        Log::error("[ConnectionReport] Connection is not defined");
        return false;
    }
    report_.insert(QStringLiteral("session"), events_ ? events_->session() : QJsonObject());
    report_.insert(QStringLiteral("connection_id"), connection->id);
    report_.insert(QStringLiteral("is_conn_end"), kind_ == 1);

    auto* app = CorvaneApp::instance();
    if (app == nullptr) {
        Log::error("[ConnectionReport] Core application is not defined");
        return false;
    }
    client_base_ = app->clientBase();
    if (!client_base_) {
        Log::error("[ConnectionReport] Client Base is not defined");
        return false;
    }
    if (connection->app == nullptr) {
        Log::error("[Connection] Application is not defined");
        return false;
    }

    report_.insert(QStringLiteral("app_id"), static_cast<qint64>(connection->app->id.value));
    if (const auto account = app->account()) {
        report_.insert(QStringLiteral("user_country_name"), account->country_name);
    }
    report_.insert(QStringLiteral("fs_id"), static_cast<qint64>(connection->fs_id));
    if (connection->fs_selection_mode >= 1 && connection->fs_selection_mode <= 4) {
        report_.insert(QStringLiteral("fs_selection_mode"), static_cast<qint64>(connection->fs_selection_mode));
    } else {
        Log::warning("[ConnectionReport] FS selection mode is undefined");
    }
    if (connection->community_server_id != 0) {
        report_.insert(QStringLiteral("community_server_id"), static_cast<qint64>(connection->community_server_id));
    }
    report_.insert(QStringLiteral("ds_ip"), address_text(connection->dst_addr));
    report_.insert(QStringLiteral("ds_port"), static_cast<qint64>(connection->dst_port));
    if (const auto name = protocol_name(connection->protocol)) {
        report_.insert(QStringLiteral("ds_proto"), *name);
    } else {
        Log::warning("[ConnectionReport] DS protocol is undefined");
    }

    if (kind_ == 1) {
        const auto lifetime = std::chrono::steady_clock::now() - connection->start_time;
        report_.insert(QStringLiteral("conn_lifetime_seconds"),
                       static_cast<qint64>(std::chrono::duration_cast<std::chrono::nanoseconds>(lifetime).count() /
                                           1000000000));
        report_.insert(QStringLiteral("bytes_sent"), static_cast<qint64>(connection->upstream_bytes.load()));
        report_.insert(QStringLiteral("bytes_received"), static_cast<qint64>(connection->downstream_bytes.load()));
        std::int32_t min = 0;
        std::int32_t max = 0;
        std::int32_t avg = 0;
        if (connection->pingStats(min, max, avg)) {
            report_.insert(QStringLiteral("prox_min_rtt"), min);
            report_.insert(QStringLiteral("prox_max_rtt"), max);
            report_.insert(QStringLiteral("prox_avg_rtt"), avg);
        }
    }

    protocol_ = static_cast<std::int32_t>(connection->protocol);
    destination_address_ = to_qhostaddress(connection->dst_addr);
    destination_port_ = connection->dst_port;
    if (connection->app->catalogue_app) {
        send_direct_rtt_ = connection->app->catalogue_app->send_direct_rtt;
    }

    auto routes = std::make_shared<std::vector<Route>>();
    routes->reserve(4);
    for (const auto& socket : app->socketsOfConnection(connection->descriptor)) {
        routes->push_back(Route{socket, std::nullopt});
    }

    connect(this, &ConnectionReport::routes_defined, this, &ConnectionReport::on_routes_defined, Qt::QueuedConnection);
    background_ = QtConcurrent::run(QThreadPool::globalInstance(), [this, routes] { run_background(routes); });
    state_ = kInitiated;
    return true;
}

// On a pool thread. When the wait is given up (the client base stops), the
// task may still run later and write into the shared list; the report then
// takes the routes without their pings and leaves that list to the task.
void ConnectionReport::run_background(std::shared_ptr<std::vector<Route>> routes) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    try {
        client_base_->post_and_wait(RoutePingTask{routes, lookups(), done});
    } catch (const std::exception& error) {
        Log::error(std::string("[ConnectionReport] Route pings failed: ") + error.what());
    }
    {
        std::lock_guard lock(routes_mutex_);
        if (done->load()) {
            routes_.swap(*routes);
        } else {
            routes_.clear();
            for (const auto& route : *routes) {
                routes_.push_back(Route{route.socket, std::nullopt});
            }
        }
    }
    emit routes_defined();
}

void ConnectionReport::on_routes_defined() {
    try {
        state_ = kRoutesDefined;
        std::vector<Route> routes;
        {
            std::lock_guard lock(routes_mutex_);
            routes.swap(routes_);
        }
        QJsonArray list;
        for (const auto& route : routes) {
            QJsonObject object;
            const auto& socket = *route.socket;
            if (socket.route.first_bridge.value != 0) {
                QJsonArray bridges{static_cast<qint64>(socket.route.first_bridge.value)};
                if (socket.route.second_bridge.value != 0) {
                    bridges.append(static_cast<qint64>(socket.route.second_bridge.value));
                }
                object.insert(QStringLiteral("bridges_id"), bridges);
            }
            if (route.ping) {
                object.insert(QStringLiteral("ping"), *route.ping);
            } else {
                Log::warning("[ConnectionReport] Route ping is undefined");
            }
            if (const auto name = protocol_name(socket.protocol)) {
                object.insert(QStringLiteral("protocol"), *name);
            } else {
                Log::warning("[ConnectionReport] Route protocol is undefined");
            }
            list.append(object);
        }
        report_.insert(QStringLiteral("routes"), list);

        if (!send_direct_rtt_) {
            Log::warning("[ConnectionReport] Flag to send direct RTT is underfined");
            send();
        } else if (*send_direct_rtt_) {
            measure_direct_ping();
        } else {
            send();
        }
    } catch (const std::exception& error) {
        Log::error(std::string("[ConnectionReport] ") + error.what());
        emit finished();
    }
}

void ConnectionReport::measure_direct_ping() {
    try {
        state_ = kMeasuring;
        ++probes_started_;
        if (!protocol_ || !destination_address_ || !destination_port_) {
            Log::warning("[ConnectionReport] One or more connection fields is undefined to measure direct ping");
            emit finished();
            return;
        }
        if (*protocol_ == static_cast<std::int32_t>(Connection::kTcp)) {
            auto* socket = new QTcpSocket(this);
            auto* timer = new QTimer(socket);
            timer->setSingleShot(true);
            const auto started = std::chrono::steady_clock::now();
            // The first outcome is the probe's result; the socket (and its
            // timer) go away with it and say nothing more.
            auto report = [this, socket, timer](std::optional<std::int32_t> rtt) {
                socket->disconnect();
                timer->disconnect();
                timer->stop();
                socket->deleteLater();
                on_direct_ping_result(rtt);
            };
            connect(socket, &QTcpSocket::connected, socket, [report, started] {
                const auto elapsed = std::chrono::steady_clock::now() - started;
                report(static_cast<std::int32_t>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000));
            });
            connect(socket, &QTcpSocket::errorOccurred, socket, [report] { report(std::nullopt); });
            connect(timer, &QTimer::timeout, socket, [report] { report(std::nullopt); });
            timer->start(kProbeTimeout);
            socket->connectToHost(*destination_address_, *destination_port_, QIODevice::ReadWrite);
        } else if (*protocol_ == static_cast<std::int32_t>(Connection::kUdp)) {
            PingerFactory factory;
            {
                std::lock_guard lock(g_config_mutex);
                factory = g_pinger_factory;
            }
            Pinger* pinger = factory(this);
            auto report = [this, pinger](std::optional<std::int32_t> rtt) {
                pinger->disconnect(this);
                pinger->deleteLater();
                on_direct_ping_result(rtt);
            };
            connect(pinger, &Pinger::success, this, [report](int rtt) { report(rtt); });
            connect(pinger, &Pinger::failed, this, [report] { report(std::nullopt); });
            pinger->ping(*destination_address_, kProbeTimeout);
        } else {
            Log::error("[ConnectionReport] Unknown connection protocol");
            emit finished();
        }
    } catch (const std::exception& error) {
        Log::error(std::string("[ConnectionReport] ") + error.what());
        emit finished();
    }
}

void ConnectionReport::on_direct_ping_result(std::optional<std::int32_t> rtt) {
    if (!rtt) {
        send();
        return;
    }
    direct_rtt_.min = std::min(direct_rtt_.min, *rtt);
    direct_rtt_.max = std::max(direct_rtt_.max, *rtt);
    ++direct_rtt_.count;
    direct_rtt_.sum += *rtt;
    if (probes_started_ < kMaxProbes) {
        measure_direct_ping();
    } else {
        send();
    }
}

void ConnectionReport::send() {
    if (state_ == kSent) {
        Log::error("[ConnectionReport] Already sent");
        return;
    }
    state_ = kSent;
    if (direct_rtt_.has_samples()) {
        report_.insert(QStringLiteral("orig_min_rtt"), direct_rtt_.min);
        report_.insert(QStringLiteral("orig_max_rtt"), direct_rtt_.max);
        report_.insert(QStringLiteral("orig_avg_rtt"),
                       static_cast<qint64>(static_cast<double>(direct_rtt_.sum) /
                                           static_cast<double>(direct_rtt_.count)));
    }
    Log::debug("[ConnectionReport] Send report");
    if (events_) {
        events_->postJson(QString::fromLatin1(kPath), report_);
    }
    emit finished();
}

}  // namespace corvane
