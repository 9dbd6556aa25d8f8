// Connections and bridge sockets as the application object follows them on
// the GUI thread: the list of open connections, the per-process counts, the
// start and end reports, the "connection_started" analytics event and one
// record per bridge socket. The hooks and callbacks that feed them run on
// the core I/O thread and only copy their arguments and post.

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <boost/format.hpp>

#include <algorithm>
#include <limits>

#include "client/app/connection.h"
#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/app/socket_record.h"
#include "client/apps/app.h"
#include "client/core/disk_storage.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "libcorvane/api/connection_exports.h"

namespace corvane {

namespace {

// The core library's text for a bridge saying that the final server in use is offline.
constexpr char kFinalServerOfflineToken[] = "{AFF60678-2B74-2CEC-D9AF-5EF4194E7B53}";

using std::chrono::system_clock;

bool younger_than_a_day(system_clock::time_point then, system_clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::hours>(now - then).count() < 24;
}

void on_socket_created(const libcorvane::BridgePoolSocketStartupInfo* info) {
    auto* app = CorvaneApp::instance();
    if (app == nullptr || info == nullptr) {
        return;
    }
    // A copy that does not keep the socket alive: the record keeps its
    // identity, and a weak reference for its byte counters.
    libcorvane::BridgePoolSocketStartupInfo copy = *info;
    const auto* key = info->socket.get();
    std::weak_ptr<libcorvane::BridgePoolSocket> library = info->socket;
    copy.socket.reset();
    app->sealSocketRtts();
    CorvaneApp::postToMainThread(app, [app, copy, key, library] {
        app->onSocketCreated(copy, key, library);
    });
}

void on_socket_rtt_measured(const std::shared_ptr<libcorvane::BridgePoolSocket>& socket, libcorvane::Ping rtt) {
    if (auto* app = CorvaneApp::instance()) {
        app->queueSocketRtt(socket.get(), rtt);
    }
}

void on_socket_closed(const std::shared_ptr<libcorvane::BridgePoolSocket>& socket) {
    if (auto* app = CorvaneApp::instance()) {
        const auto* key = socket.get();
        app->sealSocketRtts();
        CorvaneApp::postToMainThread(app, [app, key] { app->onSocketClosed(key); });
    }
}

}  // namespace

void CorvaneApp::installSocketCallbacks() {
    corvane_callback_connection_socket_created = &on_socket_created;
    corvane_callback_connection_socket_rtt_measured = &on_socket_rtt_measured;
    corvane_callback_connection_socket_closed = &on_socket_closed;
}

bool CorvaneApp::hasLiveConnections() {
    return Connection::live_count() > 0;
}

void CorvaneApp::hookLocalServer(std::shared_ptr<LocalServerHooks> localServer) {
    if (!localServer) {
        return;
    }
    // Each hook runs on the core I/O thread; the posted copy keeps the
    // connection alive until its handler has run. They are queued calls, the
    // hand-over the proxy's stop report takes too: the local server's last
    // closes, posted before the diversion ends, are handled before the stop
    // (and the clean-up of the connection list) that follows them.
    localServer->connection_created_hook = [this](std::shared_ptr<Connection> connection) {
        post_queued(this, [this, connection] { onConnectionCreated(connection); });
    };
    localServer->connection_close_initiated_hook = [this](std::shared_ptr<Connection> connection) {
        post_queued(this, [this, connection] { onConnectionCloseInitiated(connection); });
    };
    localServer->connection_closed_hook = [this](std::shared_ptr<Connection> connection) {
        post_queued(this, [this, connection] { onConnectionClosed(connection); });
    };
    localServer->connection_rejected_hook = [this](std::shared_ptr<Connection> connection, const char* reason) {
        post_queued(this, [this, connection, reason] { onConnectionRejected(connection, reason); });
    };
    localServer->high_rtt_hook = [this] {
        post_queued(this, [this] { trafficShaper_->enable_temporarily(); });
    };
}

void CorvaneApp::onConnectionCreated(const std::shared_ptr<Connection>& connection) {
    recentApps_->add(connection->app);
    connections_.push_back(connection);
    // The zombie closer goes with the proxy that made it.
    if (login_ && login_->zombieCloser) {
        login_->zombieCloser->add_connection(connection);
    }
    // The tunnel's counts, which the core I/O thread keeps on the connection.
    connection->app->on_connection_opened(libcorvane::CommunityServerID{connection->community_server_id},
                                          connection->descriptor, [weak = std::weak_ptr<Connection>(connection)] {
                                              const auto live = weak.lock();
                                              return live ? live->packetCounts() : PacketCounts{};
                                          });

    const std::uint64_t lifetime = static_cast<std::uint64_t>(connection->report_lifetime.value_or(60));
    if (Log::enabled()) {
        Log::debug(boost::format("[Connection #%1%] Required lifetime to send report is %2% seconds") % connection->descriptor %
                   lifetime);
    }
    QTimer::singleShot(timings_.reportSecond * static_cast<std::int64_t>(lifetime), this,
                       [this, weak = std::weak_ptr<Connection>(connection)] { sendConnectionStartReport(weak); });

    if (login_ && login_->pingMonitor != nullptr) {
        login_->pingMonitor->onConnectionCreated(connection);
    }
    ++totalConnections_;
    emit connection_created(connection);

    if (++bridgesPerProcess_[connection->process_id()] == 1) {
        onFirstAppConnection(connection);
    }
}

void CorvaneApp::onFirstAppConnection(const std::shared_ptr<Connection>& connection) {
    if (Log::enabled()) {
        Log::debug(boost::format("Created the first bridge for process %1% (%2%) at FS #%3%") %
                   connection->process_id() % connection->app->name.toStdString() % connection->fs_id);
    }
    emit first_app_connection_created(connection);
    if (storage_ != nullptr && storage_->display_notifications.value().toBool()) {
        // Titled with the product's name, as the window and the tray icon
        // are: a notice with an empty title reads as coming from nowhere.
        showNotification(QStringLiteral("Corvane"),
                         tr("Running: %1 (%2)").arg(connection->app->name).arg(connection->process_id()), 1);
    }
}

void CorvaneApp::sendConnectionStartReport(const std::weak_ptr<Connection>& weak) {
    const auto connection = weak.lock();
    if (!connection || connection->closed) {
        return;
    }
    if (!login_) {
        Log::error("Cannot send connection start report because event sender does not exist");
        return;
    }
    auto* report = services_->createConnectionReport(login_->eventService, 0, this);
    connect(report, &ConnectionReportService::finished, report, &QObject::deleteLater);
    report->create_and_send(connection.get());
    connection->start_report_sent = true;
}

void CorvaneApp::onConnectionCloseInitiated(const std::shared_ptr<Connection>& connection) {
    if (!connection->start_report_sent) {
        return;
    }
    if (!login_) {
        Log::error("Cannot send connection end report because event sender does not exist");
        return;
    }
    auto* report = services_->createConnectionReport(login_->eventService, 1, this);
    connect(report, &ConnectionReportService::finished, report, &QObject::deleteLater);
    report->create_and_send(connection.get());
}

void CorvaneApp::onConnectionClosed(const std::shared_ptr<Connection>& connection) {
    connection->end_time = std::chrono::steady_clock::now();
    const auto found = std::find_if(connections_.begin(), connections_.end(),
                                    [&](const auto& listed) { return listed->descriptor == connection->descriptor; });
    if (found == connections_.end()) {
        Log::warning(boost::format("[Connections] Closed connection %1% not found") % connection->descriptor);
        return;
    }
    connections_.erase(found);
    if (login_ && login_->pingMonitor != nullptr) {
        login_->pingMonitor->onConnectionClosed(connection);
    }
    emit connection_closed(connection);
    // The core library set the final counts before it reported the close.
    connection->app->on_connection_closed(connection->descriptor);

    const ProcessID process = connection->process_id();
    const auto count = bridgesPerProcess_.find(process);
    if (count == bridgesPerProcess_.end() || --count->second > 0) {
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("Deleted the last bridge for process %1%") % process);
    }
    bridgesPerProcess_.erase(count);
    emit last_app_connection_closed(process);
}

void CorvaneApp::onConnectionRejected(const std::shared_ptr<Connection>&, const char* reason) {
    const QString text = QString::fromLatin1(reason != nullptr ? reason : "");
    if (text == QLatin1String(kFinalServerOfflineToken)) {
        Log::warning("BS notified that used FS is offline");
        return;
    }
    showNotification(QStringLiteral("Connected rejected"), text, 3);
}

std::shared_ptr<Connection> CorvaneApp::findConnection(std::int32_t id) const {
    const auto wanted = static_cast<std::uint64_t>(static_cast<std::int64_t>(id));
    for (const auto& connection : connections_) {
        if (connection->descriptor == wanted) {
            return connection;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<Socket>> CorvaneApp::socketsOfConnection(std::uint64_t id) const {
    std::vector<std::shared_ptr<Socket>> found;
    for (const auto& [key, socket] : sockets_) {
        if (socket->connection_id == id) {
            found.push_back(socket);
        }
    }
    return found;
}

void CorvaneApp::setLastSessionData(const AppSessionData& session) {
    lastSessionData_->set(session);
}

void CorvaneApp::sendConnectionStartedEvent(App* app, libcorvane::CommunityServerID communityServerId) {
    const auto now = timings_.wallClock();
    if (const auto last = connectionStartedEvents_.find(app->id);
        last != connectionStartedEvents_.end() && younger_than_a_day(last->second, now)) {
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("Send connection_started event for app #%1% - %2%") % app->id.value %
                   app->name.toStdString());
    }
    EventProperties props = {{"app_id", std::to_string(app->id.value)},
                             {"app_name", app->name.toStdString()},
                             {"app_category", app->category.toStdString()}};
    if (communityServerId.value != 0) {
        props.emplace_back("community_server_id", std::to_string(communityServerId.value));
    }
    if (login_) {
        login_->analytics->track("connection_started", props);
    }
    connectionStartedEvents_[app->id] = now;
    saveConnectionStartedEvents();
}

void CorvaneApp::saveConnectionStartedEvents() {
    if (storage_ == nullptr) {
        return;
    }
    const auto now = timings_.wallClock();
    QJsonArray events;
    for (const auto& [app, time] : connectionStartedEvents_) {
        if (younger_than_a_day(time, now)) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
            events.append(QJsonArray{static_cast<qint64>(app.value), static_cast<qint64>(seconds)});
        }
    }
    storage_->last_connection_started_events.set_value(
        QString::fromUtf8(QJsonDocument(events).toJson(QJsonDocument::Compact)));
}

void CorvaneApp::loadConnectionStartedEvents() {
    connectionStartedEvents_.clear();
    if (storage_ == nullptr) {
        return;
    }
    const QString text = storage_->last_connection_started_events.value().toString();
    if (text.isEmpty()) {
        return;
    }
    for (const auto& element : QJsonDocument::fromJson(text.toUtf8()).array()) {
        if (!element.isArray()) {
            continue;
        }
        const QJsonArray pair = element.toArray();
        const qint64 app = pair.at(0).toInteger();
        const qint64 seconds = pair.at(1).toInteger();
        if (app > 0 && seconds > 0 && app <= std::numeric_limits<std::uint32_t>::max()) {
            connectionStartedEvents_.try_emplace(libcorvane::AppID{static_cast<std::uint32_t>(app)},
                                                 system_clock::time_point(std::chrono::seconds(seconds)));
        }
    }
}

void CorvaneApp::onSocketCreated(const libcorvane::BridgePoolSocketStartupInfo& info,
                                     const libcorvane::BridgePoolSocket* key,
                                     std::weak_ptr<libcorvane::BridgePoolSocket> library) {
    deliverSocketRtts();  // those of the sockets before it, in their order
    auto socket = std::make_shared<Socket>(info);
    socket->key = key;
    socket->socket = std::move(library);
    socket->samples = services_->createRttSamples(this, 2, true);
    sockets_[key] = socket;
    emit socket_created(socket);
}

void CorvaneApp::queueSocketRtt(const libcorvane::BridgePoolSocket* key, libcorvane::Ping rtt) {
    std::shared_ptr<SocketRttBatch> posted;
    {
        std::lock_guard lock(socketRttMutex_);
        if (!openSocketRtts_) {
            openSocketRtts_ = posted = std::make_shared<SocketRttBatch>();
        }
        openSocketRtts_->samples.emplace_back(key, rtt);
    }
    if (posted) {
        postToMainThread(this, [this, posted] {
            postedSocketRtts_.push_back(posted);
            if (socketRttTimer_ == nullptr) {
                socketRttTimer_ = new QTimer(this);
                socketRttTimer_->setSingleShot(true);
                socketRttTimer_->setInterval(kSocketRttDelay);
                connect(socketRttTimer_, &QTimer::timeout, this, &CorvaneApp::deliverSocketRtts);
            }
            if (!socketRttTimer_->isActive()) {
                socketRttTimer_->start();
            }
        });
    }
}

void CorvaneApp::deliverSocketRtts() {
    auto batches = std::move(postedSocketRtts_);
    postedSocketRtts_.clear();
    for (const auto& batch : batches) {
        std::vector<std::pair<const libcorvane::BridgePoolSocket*, libcorvane::Ping>> samples;
        {
            std::lock_guard lock(socketRttMutex_);
            samples.swap(batch->samples);
            if (openSocketRtts_ == batch) {
                openSocketRtts_.reset();
            }
        }
        for (const auto& [socket, sample] : samples) {
            onSocketRttMeasured(socket, sample);
        }
    }
}

void CorvaneApp::sealSocketRtts() {
    std::lock_guard lock(socketRttMutex_);
    openSocketRtts_.reset();
}

void CorvaneApp::onSocketRttMeasured(const libcorvane::BridgePoolSocket* key, libcorvane::Ping rtt) {
    const auto found = sockets_.find(key);
    if (found == sockets_.end()) {
        return;
    }
    // The library's "no ping" is the smallest 32-bit value; its low 16 bits
    // would read as a 0 ms sample.
    if (rtt == std::numeric_limits<libcorvane::Ping>::min()) {
        return;
    }
    Socket& socket = *found->second;
    const std::uint16_t sample = static_cast<std::uint16_t>(rtt);
    const std::int32_t value = sample;
    socket.last_rtt = value;
    socket.min_rtt = std::min(socket.min_rtt, value);
    socket.max_rtt = std::max(socket.max_rtt, value);
    ++socket.rtt_count;
    socket.rtt_sum += value;
    socket.samples->addSample(sample);
}

void CorvaneApp::onSocketClosed(const libcorvane::BridgePoolSocket* key) {
    deliverSocketRtts();  // its last ones included
    const auto found = sockets_.find(key);
    if (found == sockets_.end()) {
        return;
    }
    const auto socket = found->second;
    socket->closed = true;
    emit socket_closed(socket);
    socket->samples->deleteLater();
    socket->samples = nullptr;
    sockets_.erase(found);
}

}  // namespace corvane
