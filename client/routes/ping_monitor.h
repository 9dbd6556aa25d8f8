#pragma once
// Optional measuring of every proxied game connection: a target near the
// game server is pinged directly once a second, the tunnel's RTT of the same
// connection is sampled with it, and the default gateway is pinged on its
// own; after every direct ping one JSON report goes to the service. Which
// target a connection gets is found by ping-method detection: the service's
// probe endpoint for the game server's datacenter, else ICMP to the game
// server when it answers, else nothing after three tries.
//
// The pingers, the gateway finder, the HTTP access, the clock, the intervals
// and the view of a connection come from Environment, so tests script them.
//
// Threads: GUI thread only.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "client/app/app_services.h"
#include "client/routes/ping_figures.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace corvane {

struct Connection;
class Pinger;

// Finds the default gateway: the adapter that holds the local address of a
// connection to `host`.
class GatewayFinderService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void find_default(const QString& host, std::uint16_t port, bool allow_ipv6) = 0;

signals:
    void found(QString address);
    void failed(QString error);
};

struct PingTarget {
    QHostAddress address;
    int protocol = 1;  // 1 ICMP, 6 TCP, 17 UDP
    std::uint16_t port = 0;
};

class DetectionAttempt;

class PingMonitor : public PingMonitorService {
    Q_OBJECT
public:
    struct Intervals {
        std::chrono::milliseconds ping_period{1000};
        std::chrono::milliseconds ping_timeout{500};
        std::chrono::milliseconds gateway_retry{5000};
        std::chrono::milliseconds upload_retry{500};
        std::chrono::milliseconds detection_delay{1000};
        std::chrono::milliseconds attempt_limit{5000};
    };

    struct Environment {
        // ICMP (1), TCP (6) or the bridge pinger (17) for a port; null when
        // the build has none.
        std::function<Pinger*(int protocol, std::uint16_t port, QObject* parent)> pinger;
        std::function<GatewayFinderService*(QObject* parent)> gateway_finder;
        std::function<QNetworkAccessManager*(QObject* parent)> network;
        // What the monitor reads of a connection: its game server (IPv4 form
        // of a mapped address) and the tunnel's last RTT.
        std::function<QHostAddress(const Connection&)> destination;
        std::function<std::optional<std::int32_t>(const Connection&)> last_ping;
        // System time in 100 ns ticks since 1970.
        std::function<std::int64_t()> now_ticks;
        Intervals intervals;
        QString ipfix_url_template;  // one placeholder: the web-service base URL
        QString report_url;
        QString public_host;
        QByteArray token_header;
        QByteArray token_prefix;

        // The build's settings and real HTTP access; no pinger, gateway
        // finder or connection view (the program adds them).
        static Environment defaults();
    };

    PingMonitor(QObject* parent, Environment environment);
    ~PingMonitor() override;

    void onConnectionCreated(std::shared_ptr<Connection> connection) override;
    void onConnectionClosed(std::shared_ptr<Connection> connection) override;
    bool startMonitoring(const std::shared_ptr<Connection>& connection, const PingTarget& target);

    const PingFigures& gatewayFigures() const { return gatewayStatistics_; }
    QHostAddress gatewayAddress() const { return gatewayAddress_; }
    bool monitors(std::uint64_t id) const { return monitors_.count(id) != 0; }
    QUrl ipfixUrl() const { return ipfixUrl_; }

private:
    struct MonitoredConnection {
        std::weak_ptr<Connection> connection;
        QHostAddress target;
        int protocol = 0;
        std::uint16_t port = 0;
        QTimer* timer = nullptr;
        Pinger* pinger = nullptr;
        std::int64_t sent_at = 0;
        PingFigures direct;
        PingFigures proxy;
    };

    void detectGateway();
    void onGatewayFound(const QString& address);
    void onGatewayFailed(const QString& error);
    void pingGateway();
    void onGatewayPing(int rtt);
    void sendPing(std::uint64_t id);
    void onPingResult(std::uint64_t id, int rtt);
    void uploadReport(std::uint64_t id, const QByteArray& body, int attempt);
    void onUploadFinished(QNetworkReply* reply, std::uint64_t id, const QByteArray& body, int attempt);
    void remove(std::uint64_t id);

    // Detection.
    void startDetection(const std::shared_ptr<Connection>& connection, int attempt);
    void onIcmpReply(DetectionAttempt* attempt);
    void onLookupReply(DetectionAttempt* attempt);
    bool parseLookupReply(QNetworkReply* reply, const std::shared_ptr<Connection>& connection);
    void onDetectionTimeout(DetectionAttempt* attempt);
    void useFallbackIcmp(DetectionAttempt* attempt);

    Environment env_;
    QUrl ipfixUrl_;
    QUrl reportUrl_;
    QNetworkAccessManager* network_ = nullptr;
    Pinger* gatewayPinger_ = nullptr;
    std::unordered_map<std::uint64_t, MonitoredConnection> monitors_;
    QHostAddress gatewayAddress_;
    PingFigures gatewayStatistics_;
    QTimer* gatewayTimer_ = nullptr;
    int gatewayFailures_ = 0;
    bool gatewayDetectionRunning_ = false;
};

}  // namespace corvane
