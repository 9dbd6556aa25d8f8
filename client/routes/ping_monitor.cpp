#include "client/routes/ping_monitor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <boost/format.hpp>

#include <chrono>
#include <utility>

#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/core/pinger.h"
#include "client/log/log.h"

#ifndef CORVANE_IPFIX_URL_TEMPLATE
#define CORVANE_IPFIX_URL_TEMPLATE "%1/v1/ipfix"
#endif
#ifndef CORVANE_PING_MONITOR_REPORT_URL
#define CORVANE_PING_MONITOR_REPORT_URL "https://monitor.corvane.invalid/v1/report"
#endif
#ifndef CORVANE_GATEWAY_PROBE_HOST
#define CORVANE_GATEWAY_PROBE_HOST "one.one.one.one"
#endif
#ifndef CORVANE_IPFIX_TOKEN_HEADER
#define CORVANE_IPFIX_TOKEN_HEADER "X-Corvane-Token"
#endif
#ifndef CORVANE_IPFIX_TOKEN_PREFIX
#define CORVANE_IPFIX_TOKEN_PREFIX "Bearer "
#endif

namespace corvane {

PingMonitor::Environment PingMonitor::Environment::defaults() {
    Environment e;
    e.network = [](QObject* parent) { return new QNetworkAccessManager(parent); };
    e.now_ticks = [] {
        return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    e.ipfix_url_template = QStringLiteral(CORVANE_IPFIX_URL_TEMPLATE);
    e.report_url = QStringLiteral(CORVANE_PING_MONITOR_REPORT_URL);
    e.public_host = QStringLiteral(CORVANE_GATEWAY_PROBE_HOST);
    e.token_header = QByteArrayLiteral(CORVANE_IPFIX_TOKEN_HEADER);
    e.token_prefix = QByteArrayLiteral(CORVANE_IPFIX_TOKEN_PREFIX);
    return e;
}

PingMonitor::PingMonitor(QObject* parent, Environment environment)
    : PingMonitorService(parent), env_(std::move(environment)) {
    auto* app = CorvaneApp::instance();
    ipfixUrl_ = QUrl(env_.ipfix_url_template.arg(app != nullptr ? app->webServiceUrl() : QString()));
    reportUrl_ = QUrl(env_.report_url);
    network_ = env_.network ? env_.network(this) : new QNetworkAccessManager(this);
    gatewayPinger_ = env_.pinger ? env_.pinger(1, 0, this) : nullptr;
    if (gatewayPinger_ != nullptr) {
        connect(gatewayPinger_, &Pinger::success, this, [this](int rtt) { onGatewayPing(rtt); });
        connect(gatewayPinger_, &Pinger::failed, this, [this] { onGatewayPing(-1); });
    }
    detectGateway();
}

PingMonitor::~PingMonitor() = default;

// ---- Gateway ----

void PingMonitor::detectGateway() {
    if (gatewayDetectionRunning_) {
        return;
    }
    Log::debug("[PingMonitor] Detecting gateway...");
    GatewayFinderService* finder = env_.gateway_finder ? env_.gateway_finder(this) : nullptr;
    if (finder == nullptr) {
        return;  // the build has no way to find it
    }
    gatewayDetectionRunning_ = true;
    gatewayFailures_ = 0;
    connect(finder, &GatewayFinderService::found, this, [this, finder](const QString& address) {
        finder->deleteLater();
        onGatewayFound(address);
    });
    connect(finder, &GatewayFinderService::failed, this, [this, finder](const QString& error) {
        finder->deleteLater();
        onGatewayFailed(error);
    });
    finder->find_default(env_.public_host, 443, false);
}

void PingMonitor::onGatewayFound(const QString& address) {
    gatewayDetectionRunning_ = false;
    Log::debug(boost::format("[PingMonitor] Gateway: %1%") % address.toStdString());
    gatewayAddress_ = QHostAddress(address);
    if (gatewayTimer_ == nullptr) {
        gatewayTimer_ = new QTimer(this);
        connect(gatewayTimer_, &QTimer::timeout, this, &PingMonitor::pingGateway);
        gatewayTimer_->start(env_.intervals.ping_period);
        pingGateway();
    }
}

void PingMonitor::onGatewayFailed(const QString& error) {
    gatewayDetectionRunning_ = false;
    Log::debug(boost::format("[PingMonitor] Detecting gateway failed: %1%") % error.toStdString());
    if (gatewayTimer_ == nullptr) {
        QTimer::singleShot(env_.intervals.gateway_retry, this, &PingMonitor::detectGateway);
    }
}

void PingMonitor::pingGateway() {
    if (gatewayAddress_.isNull() || gatewayPinger_ == nullptr) {
        return;
    }
    gatewayPinger_->ping(gatewayAddress_, env_.intervals.ping_timeout);
}

void PingMonitor::onGatewayPing(int rtt) {
    gatewayStatistics_.add(rtt);
    if (rtt >= 0) {
        gatewayFailures_ = 0;
        return;
    }
    if (gatewayDetectionRunning_) {
        return;
    }
    if (++gatewayFailures_ < 5) {
        return;
    }
    Log::debug("[PingMonitor] The gateway is not repling to pings");
    detectGateway();
}

// ---- Monitored connections ----

bool PingMonitor::startMonitoring(const std::shared_ptr<Connection>& connection, const PingTarget& target) {
    const std::uint64_t id = connection->descriptor;
    if (target.protocol != 1 && target.port == 0) {
        Log::error(boost::format("[PingMonitor #%1%] Port missing") % id);
        return false;
    }
    if (target.protocol != 1 && target.protocol != 6 && target.protocol != 17) {
        Log::error(boost::format("[PingMonitor #%1%] Unknown protocol %2%") % id % target.protocol);
        return false;
    }
    Pinger* pinger = env_.pinger ? env_.pinger(target.protocol, target.port, this) : nullptr;
    if (pinger == nullptr) {
        Log::error(boost::format("[PingMonitor #%1%] Unknown protocol %2%") % id % target.protocol);
        return false;
    }
    connect(pinger, &Pinger::success, this, [this, id](int rtt) { onPingResult(id, rtt); });
    connect(pinger, &Pinger::failed, this, [this, id] { onPingResult(id, -1); });

    auto& entry = monitors_[id];
    // A second start replaces the pinger and the clock: the old ones must
    // neither ping nor report again.
    if (entry.timer != nullptr) {
        entry.timer->stop();
        entry.timer->deleteLater();
    }
    if (entry.pinger != nullptr) {
        entry.pinger->disconnect(this);
        entry.pinger->deleteLater();
    }
    entry.connection = connection;
    entry.target = target.address;
    entry.protocol = target.protocol;
    entry.port = target.port;
    entry.pinger = pinger;
    entry.timer = new QTimer(this);
    entry.timer->setInterval(env_.intervals.ping_period);
    connect(entry.timer, &QTimer::timeout, this, [this, id] { sendPing(id); });
    entry.timer->start();
    Log::debug(boost::format("[PingMonitor #%1%] Start monitoring") % id);
    sendPing(id);
    return true;
}

void PingMonitor::remove(std::uint64_t id) {
    const auto found = monitors_.find(id);
    if (found == monitors_.end()) {
        return;
    }
    found->second.timer->stop();
    found->second.timer->deleteLater();
    found->second.pinger->disconnect(this);
    found->second.pinger->deleteLater();
    monitors_.erase(found);
}

void PingMonitor::onConnectionClosed(std::shared_ptr<Connection> connection) {
    if (!connection || monitors_.count(connection->descriptor) == 0) {
        return;
    }
    Log::debug(boost::format("[PingMonitor #%1%] Connection closed, stop monitoring") % connection->descriptor);
    remove(connection->descriptor);
}

void PingMonitor::sendPing(std::uint64_t id) {
    const auto found = monitors_.find(id);
    if (found == monitors_.end()) {
        return;
    }
    if (found->second.connection.expired()) {
        remove(id);
        return;
    }
    found->second.sent_at = env_.now_ticks();
    found->second.pinger->ping(found->second.target, env_.intervals.ping_timeout);
}

void PingMonitor::onPingResult(std::uint64_t id, int rtt) {
    const auto found = monitors_.find(id);
    if (found == monitors_.end()) {
        return;
    }
    const auto connection = found->second.connection.lock();
    if (!connection) {
        return;
    }
    const std::optional<std::int32_t> tunnel = env_.last_ping ? env_.last_ping(*connection) : std::nullopt;
    const int proxy_sample = tunnel ? *tunnel : -1;
    auto& entry = found->second;
    entry.direct.add(rtt);
    entry.proxy.add(proxy_sample);

    QJsonObject report{
        {"timestamp", static_cast<qint64>(entry.sent_at / 10'000'000)},
        {"direct_packet_loss", entry.direct.lost},
        {"direct_jitter", entry.direct.jitter()},
        {"direct_avg", entry.direct.average()},
        {"direct_spiked", entry.direct.spiked},
        {"proxy_packet_loss", entry.proxy.lost},
        {"proxy_jitter", entry.proxy.jitter()},
        {"proxy_avg", entry.proxy.average()},
        {"proxy_spiked", entry.proxy.spiked},
        {"gateway_packet_loss", gatewayStatistics_.lost},
        {"gateway_jitter", gatewayStatistics_.jitter()},
        {"gateway_spiked", gatewayStatistics_.spiked},
    };
    if (rtt > 0) report.insert("direct_rtt", rtt);
    if (proxy_sample > 0) report.insert("proxy_rtt", proxy_sample);
    if (gatewayStatistics_.last > 0) report.insert("gateway_rtt", gatewayStatistics_.last);
    uploadReport(id, QJsonDocument(report).toJson(QJsonDocument::Compact), 0);
}

void PingMonitor::uploadReport(std::uint64_t id, const QByteArray& body, int attempt) {
    QNetworkRequest request(reportUrl_);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = network_->post(request, body);
    connect(reply, &QNetworkReply::finished, reply,
            [this, reply, id, body, attempt] { onUploadFinished(reply, id, body, attempt); });
}

void PingMonitor::onUploadFinished(QNetworkReply* reply, std::uint64_t id, const QByteArray& body, int attempt) {
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        Log::warning(boost::format("[PingMonitor #%1%] Report upload failed[%2%]: %3% - attempt %4%") % id % status %
                     reply->errorString().toStdString() % attempt);
        const int next = attempt + 1;
        if (next >= 3) {
            Log::error(boost::format("[PingMonitor #%1%] Abort report upload") % id);
            return;
        }
        QTimer::singleShot(env_.intervals.upload_retry, this,
                           [this, id, body, next] { uploadReport(id, body, next); });
        return;
    }
    Log::debug(boost::format("[PingMonitor #%1%] Report upload success") % id);
}

}  // namespace corvane
