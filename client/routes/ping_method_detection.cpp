// Ping-method detection of the ping monitor: the service's probe endpoint
// for the game server's datacenter, or ICMP to the game server itself.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

#include <boost/format.hpp>

#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/core/pinger.h"
#include "client/core/reply_limit.h"
#include "client/log/log.h"
#include "client/routes/ping_monitor.h"

namespace corvane {

// One try of detection; a child of the monitor.
class DetectionAttempt : public QObject {
public:
    DetectionAttempt(std::uint64_t id, std::weak_ptr<Connection> connection, int attempt, QObject* parent)
        : QObject(parent), connection_id(id), connection(std::move(connection)), attempt(attempt) {}

    void finish() {
        finished = true;
        deleteLater();
        if (timer != nullptr) timer->stop();
        if (reply != nullptr) abort_running(reply);
    }

    const std::uint64_t connection_id;
    const std::weak_ptr<Connection> connection;
    const int attempt;
    bool icmp_replied = false;
    bool ipfix_failed = false;
    QTimer* timer = nullptr;
    QNetworkReply* reply = nullptr;
    Pinger* pinger = nullptr;
    bool finished = false;
};

void PingMonitor::onConnectionCreated(std::shared_ptr<Connection> connection) {
    std::weak_ptr<Connection> weak = connection;
    QTimer::singleShot(env_.intervals.detection_delay, this, [this, weak] {
        if (auto alive = weak.lock()) startDetection(alive, 0);
    });
}

void PingMonitor::startDetection(const std::shared_ptr<Connection>& connection, int number) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || !app->account()) {
        return;
    }
    const std::uint64_t id = connection->descriptor;
    auto* attempt = new DetectionAttempt(id, connection, number, this);
    const QHostAddress destination = env_.destination ? env_.destination(*connection) : QHostAddress();
    attempt->pinger = env_.pinger ? env_.pinger(1, 0, attempt) : nullptr;
    if (attempt->pinger != nullptr) {
        // Only an answer matters; a silent server shows through the timer.
        connect(attempt->pinger, &Pinger::success, this, [this, attempt] { onIcmpReply(attempt); });
        attempt->pinger->ping(destination, env_.intervals.attempt_limit);
    }
    Log::debug(boost::format("[PingMonitor #%1%] Detecting ping method - attempt %2%") % id % number);

    QUrl url = ipfixUrl_;
    url.setQuery(QStringLiteral("ip=%1").arg(destination.toString()), QUrl::TolerantMode);
    QNetworkRequest request(url);
    request.setRawHeader(env_.token_header, env_.token_prefix + app->authenticationToken().toUtf8());
    request.setRawHeader("Accept", "application/json");
    attempt->reply = network_->get(request);
    attempt->reply->setParent(attempt);
    connect(attempt->reply, &QNetworkReply::finished, this, [this, attempt] { onLookupReply(attempt); });

    attempt->timer = new QTimer(attempt);
    attempt->timer->setSingleShot(true);
    connect(attempt->timer, &QTimer::timeout, this, [this, attempt] { onDetectionTimeout(attempt); });
    attempt->timer->start(env_.intervals.attempt_limit);
}

void PingMonitor::onIcmpReply(DetectionAttempt* attempt) {
    if (attempt->finished) {
        return;  // a late answer starts no second monitoring
    }
    attempt->icmp_replied = true;
    if (attempt->ipfix_failed) {
        useFallbackIcmp(attempt);
    }
}

void PingMonitor::onLookupReply(DetectionAttempt* attempt) {
    if (attempt->finished) {
        return;
    }
    const auto connection = attempt->connection.lock();
    if (!connection) {
        attempt->finish();
        return;
    }
    if (parseLookupReply(attempt->reply, connection)) {
        attempt->finish();
    } else if (attempt->icmp_replied) {
        useFallbackIcmp(attempt);
    } else {
        attempt->ipfix_failed = true;
    }
}

bool PingMonitor::parseLookupReply(QNetworkReply* reply, const std::shared_ptr<Connection>& connection) {
    const std::uint64_t id = connection->descriptor;
    if (reply->error() != QNetworkReply::NoError) {
        Log::debug(boost::format("[PingMonitor #%1%] Getting ipfix failed[%2%]: %3%") % id %
                   reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() %
                   reply->errorString().toStdString());
        return false;
    }
    Log::debug(boost::format("[PingMonitor #%1%] Ipfix reply received") % id);
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    const std::string indented = document.toJson(QJsonDocument::Indented).toStdString();
    if (!document.isArray()) {
        Log::warning(boost::format("[PingMonitor #%1%] Invalid ipfix JSON: %2%") % id % indented);
        return false;
    }
    const QJsonArray array = document.array();
    if (array.isEmpty()) {
        Log::debug(boost::format("[PingMonitor #%1%] No ipfix in reply") % id);
        return false;
    }
    const QJsonObject datacenter = array.first().toObject().value(QLatin1String("datacenter")).toObject();
    if (datacenter.isEmpty()) {
        Log::warning(boost::format("[PingMonitor #%1%] Invalid ipfix reply: %2%") % id % indented);
        return false;
    }
    const QHostAddress address(datacenter.value(QLatin1String("ipfix")).toString());
    const auto port = static_cast<std::uint16_t>(datacenter.value(QLatin1String("port")).toInt(0));
    const QString protocol_text = datacenter.value(QLatin1String("protocol")).toString();
    int protocol = 0;
    if (protocol_text == QLatin1String("ICMP")) {
        protocol = 1;
    } else if (protocol_text == QLatin1String("UDP")) {
        protocol = 17;
    } else if (protocol_text == QLatin1String("TCP")) {
        protocol = 6;
    } else {
        Log::warning(boost::format("[PingMonitor #%1%] Invalid ipfix protocol: %2%") % id % protocol_text.toStdString());
        return false;
    }
    if (address.isNull() || (protocol != 1 && port == 0)) {
        Log::warning(boost::format("[PingMonitor #%1%] Invalid ipfix IP/port: %2%") % id % indented);
        return false;
    }
    startMonitoring(connection, PingTarget{address, protocol, port});
    return true;
}

void PingMonitor::onDetectionTimeout(DetectionAttempt* attempt) {
    if (attempt->icmp_replied) {
        useFallbackIcmp(attempt);
        return;
    }
    attempt->finish();
    const int next = attempt->attempt + 1;
    if (next >= 3) {
        Log::warning(boost::format("[PingMonitor #%1%] No ping method available") % attempt->connection_id);
        return;
    }
    std::weak_ptr<Connection> weak = attempt->connection;
    QTimer::singleShot(env_.intervals.detection_delay, this, [this, weak, next] {
        if (auto alive = weak.lock()) startDetection(alive, next);
    });
}

void PingMonitor::useFallbackIcmp(DetectionAttempt* attempt) {
    attempt->finish();
    const auto connection = attempt->connection.lock();
    if (!connection) {
        return;
    }
    Log::debug(boost::format("[PingMonitor #%1%] Using fallback ICMP method") % attempt->connection_id);
    const QHostAddress destination = env_.destination ? env_.destination(*connection) : QHostAddress();
    startMonitoring(connection, PingTarget{destination, 1, 0});
}

}  // namespace corvane
