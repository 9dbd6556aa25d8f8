#include "client/services/mixpanel_client.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <boost/format.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <atomic>
#include <mutex>

#include "client/app/corvane_app.h"
#include "client/core/command_line_interface.h"
#include "client/apps/app.h"
#include "client/core/build_literals.h"
#include "client/core/reply_limit.h"
#include "client/core/thread_handoff.h"
#include "client/log/log.h"
#include "client/services/service_literals.h"

namespace corvane {

namespace {

std::mutex g_config_mutex;
std::unique_ptr<MixpanelClient::Settings> g_settings;
MixpanelClient::Timings g_timings;
std::atomic<int> g_insert_counter{0};

qint64 now_ms() {
    return QDateTime::currentMSecsSinceEpoch();
}

QJsonObject to_object(const EventProps& props) {
    QJsonObject out;
    for (const auto& [key, value] : props) {
        out.insert(QString::fromStdString(key), QString::fromStdString(value));
    }
    return out;
}

int status_of(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

}  // namespace

void add_app_event_props(EventProps& props, const App* app) {
    if (app == nullptr) {
        return;
    }
    props.emplace_back("app_id", std::to_string(app->id.value));
    props.emplace_back("app_name", app->name.toStdString());
    props.emplace_back("app_category", app->category.toStdString());
}

MixpanelClient::Settings MixpanelClient::default_settings() {
    Settings s;
    s.batch_path = QString::fromUtf8(masked::analytics_batch_path());
    s.login_key = QString::fromUtf8(masked::analytics_login_key());
    s.token_key = QString::fromUtf8(masked::analytics_token_key());
    s.session_key = QString::fromUtf8(masked::analytics_session_key());
    s.content_type = QByteArray(masked::analytics_content_type());
    s.direct_url = QString::fromUtf8(masked::analytics_direct_url());
    s.project_token = QString::fromUtf8(masked::analytics_project_token());
    for (const QByteArray& pin : QByteArray(masked::analytics_direct_pins()).split(',')) {
        if (!pin.trimmed().isEmpty()) {
            s.direct_pins.push_back(QByteArray::fromHex(pin.trimmed()));
        }
    }
    return s;
}

void MixpanelClient::set_settings(const Settings& settings) {
    std::lock_guard lock(g_config_mutex);
    g_settings = std::make_unique<Settings>(settings);
}

MixpanelClient::Settings MixpanelClient::settings() {
    std::lock_guard lock(g_config_mutex);
    if (!g_settings) {
        g_settings = std::make_unique<Settings>(default_settings());
    }
    return *g_settings;
}

void MixpanelClient::set_timings(const Timings& timings) {
    std::lock_guard lock(g_config_mutex);
    g_timings = timings;
}

MixpanelClient::Timings MixpanelClient::timings() {
    std::lock_guard lock(g_config_mutex);
    return g_timings;
}

MixpanelClient::MixpanelClient(QObject* parent) : AnalyticsService(parent) {}

MixpanelClient::~MixpanelClient() = default;

void MixpanelClient::add_common_prop(const std::string& key, const std::string& value) {
    common_props_.emplace_back(key, value);
}

void MixpanelClient::track(const std::string& event, const EventProps& props) {
    QJsonObject record;
    record.insert(QStringLiteral("name"), QString::fromStdString(event));
    record.insert(QStringLiteral("timestamp"), now_ms());
    record.insert(QStringLiteral("props"), to_object(props));
    if (!pending_events_) {
        pending_events_ = std::make_unique<QJsonArray>();
        batch_timer_ = new QTimer(this);
        batch_timer_->setSingleShot(true);
        connect(batch_timer_, &QTimer::timeout, this, [this] { send_events(0); });
        batch_timer_->start(timings().batch_interval);
    }
    pending_events_->append(record);
    if (pending_events_->size() >= 50) {
        send_events(0);
        return;
    }
    // A sender waits for the last batches: what is tracked meanwhile goes
    // out now rather than after the batch interval, or the wait would last
    // that long. Through the event loop, so that the waiter never resumes
    // inside its caller's track().
    if (awaiting_deadline() && sends_in_flight_ == 0) {
        batch_timer_->start(0);
    }
}

bool MixpanelClient::awaiting_deadline() const {
    return deadline_timer_ != nullptr && deadline_timer_->isActive();
}

void MixpanelClient::send_events(int deadline_seconds) {
    // A deadline bounds the wait for whatever is or comes into the pipeline,
    // also for batches already in flight when nothing is queued now.
    if (deadline_seconds > 0) {
        deadline_reached_ = false;
        if (deadline_timer_ == nullptr) {
            deadline_timer_ = new QTimer(this);
            deadline_timer_->setSingleShot(true);
            connect(deadline_timer_, &QTimer::timeout, this, &MixpanelClient::on_deadline);
        }
        deadline_timer_->start(deadline_seconds * timings().deadline_unit);
    }
    if (!pending_events_ || pending_events_->isEmpty()) {
        return;
    }
    CorvaneApp* app = CorvaneApp::instance();
    const QString token = app != nullptr ? app->authenticationToken() : QString();
    const QString session = app != nullptr ? app->sessionId() : QString();
    if (token.isEmpty() || session.isEmpty()) {
        Log::error("[Analytics] missing login data");
        pending_events_.reset();
        stop_batch_timer();
        // Dropping the queue may have emptied the pipeline: say so, as a
        // finished batch would, from the event loop.
        post_queued(this, [this] {
            if (!has_pending_events()) {
                pipeline_ran_empty();
            }
        });
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[Analytics] sending %1% events") % pending_events_->size());
    }
    const Settings s = settings();
    QJsonObject login;
    login.insert(s.token_key, token);
    login.insert(s.session_key, session);
    QJsonObject batch;
    batch.insert(s.login_key, login);
    batch.insert(QStringLiteral("app_events"), *pending_events_);
    batch.insert(QStringLiteral("app_events_common_props"), to_object(common_props_));
    auto body = std::make_shared<const QByteArray>(QJsonDocument(batch).toJson(QJsonDocument::Compact));
    post_events(body, timings().first_retry);
    ++sends_in_flight_;
    stop_batch_timer();
    pending_events_.reset();
}

void MixpanelClient::stop_batch_timer() {
    if (batch_timer_ != nullptr) {
        batch_timer_->stop();
        batch_timer_->deleteLater();
        batch_timer_ = nullptr;
    }
}

bool MixpanelClient::has_pending_events() const {
    return sends_in_flight_ > 0 || (pending_events_ && !pending_events_->isEmpty());
}

QString MixpanelClient::batch_url() const {
    QString host = build_literals::event_service_host();
    if (CorvaneApp* app = CorvaneApp::instance(); app != nullptr && !app->cli().eventservice.empty()) {
        host = QString::fromStdString(app->cli().eventservice);
    }
    return QStringLiteral("https://") + host + settings().batch_path;
}

void MixpanelClient::post_events(std::shared_ptr<const QByteArray> body, std::chrono::milliseconds retry_delay) {
    QNetworkRequest request{QUrl(batch_url())};
    request.setRawHeader("Content-Type", settings().content_type);
    // The body carries the login: it goes to the event host and nowhere else.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (network_manager_ == nullptr) {
        network_manager_ = new QNetworkAccessManager(this);
    }
    QNetworkReply* reply = network_manager_->post(request, *body);
    ReplyLimit::attach(reply, kReplyLimit);
    connect(reply, &QNetworkReply::sslErrors, this, [] { Log::warning("[Analytics] SSL error"); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, retry_delay] {
        on_reply_finished(reply, body, retry_delay);
        reply->deleteLater();
    });
}

void MixpanelClient::on_reply_finished(QNetworkReply* reply, std::shared_ptr<const QByteArray> body,
                                       std::chrono::milliseconds retry_delay) {
    const int status = status_of(reply);
    const QNetworkReply::NetworkError error = reply->error();
    const ReplyBody answer = read_reply_body(reply, kReplyLimit);
    if (answer.too_large) {
        // The events arrived or not, the answer cannot say which; a retry
        // would only draw the same answer.
        Log::warning(boost::format("[Analytics] request failed: code=%1% response=%2%") % status %
                     answer.error.toStdString());
        finish_send();
        return;
    }
    if (error == QNetworkReply::NoError) {
        if (status >= 200 && status < 300) {
            Log::debug("[Analytics] send ok");
        } else if (Log::enabled()) {
            // Not an error of the network and not a success: logged and
            // finished, so that no quit waits for it.
            Log::warning(boost::format("[Analytics] request failed: code=%1% response=%2%") % status %
                         QString::fromUtf8(answer.body).toStdString());
        }
        finish_send();
        return;
    }
    if (status == 429) {
        Log::debug("[Analytics] rate limiting hit");
        finish_send();
        return;
    }
    if (error == QNetworkReply::OperationCanceledError) {
        finish_send();
        return;
    }
    if (Log::enabled()) {
        Log::warning(boost::format("[Analytics] request failed[%1% - %2%]: %3%") % status % int(error) %
                     reply->errorString().toStdString());
        if (status != 0) {
            Log::warning(boost::format("[Analytics] request failed: code=%1% response=%2%") % status %
                         QString::fromUtf8(answer.body).toStdString());
        }
    }
    schedule_retry(std::move(body), retry_delay);
}

void MixpanelClient::schedule_retry(std::shared_ptr<const QByteArray> body, std::chrono::milliseconds delay) {
    const Timings t = timings();
    // The waits run 2, 4, ... 64 seconds; the next would reach the limit.
    if (delay < t.retry_limit) {
        if (Log::enabled()) {
            Log::debug(boost::format("[Analytics] retry send in %1% seconds") %
                       (delay.count() * 2 / t.first_retry.count()));
        }
        QTimer::singleShot(delay, this, [this, body, delay] { post_events(body, 2 * delay); });
        return;
    }
    Log::warning("[Analytics] retry timeout expired, discarding events");
    finish_send();
}

void MixpanelClient::finish_send() {
    if (sends_in_flight_ == 0) {
        return;
    }
    --sends_in_flight_;
    if (sends_in_flight_ > 0) {
        return;
    }
    if (pending_events_ && !pending_events_->isEmpty()) {
        // Tracked after the last batch went out; a waiting sender needs
        // them sent now, the others go with their batch timer.
        if (awaiting_deadline()) {
            send_events(0);
        }
        return;
    }
    pipeline_ran_empty();
}

void MixpanelClient::pipeline_ran_empty() {
    if (deadline_timer_ != nullptr) {
        deadline_timer_->stop();
    }
    if (deadline_reached_) {
        Log::debug("[Analytics] events send completed after deadline");
        return;
    }
    emit events_send_completed();
    Log::debug("[Analytics] events send completed");
}

void MixpanelClient::on_deadline() {
    // Kept until a sender asks for a new deadline, so that a waiter that
    // looks later still sees it passed.
    deadline_reached_ = true;
    if (!has_pending_events()) {
        return;  // nobody waits for an empty pipeline
    }
    emit events_send_completed();
    Log::debug("[Analytics] send deadline reached");
}

bool MixpanelClient::send_direct(const std::string& event, const EventProps& props) {
    const Settings s = settings();
    const qint64 time = now_ms();
    QJsonObject properties = to_object(props);
    properties.insert(QStringLiteral("token"), s.project_token);
    properties.insert(QStringLiteral("time"), time);
    properties.insert(QStringLiteral("distinct_id"), QStringLiteral("error-") + s.device_id);
    boost::uuids::random_generator generate;
    properties.insert(QStringLiteral("session_id"), QString::fromStdString(boost::uuids::to_string(generate())));
    properties.insert(QStringLiteral("$insert_id"),
                      QStringLiteral("%1-%2").arg(g_insert_counter.fetch_add(1)).arg(time));
    QJsonObject record;
    record.insert(QStringLiteral("event"), QString::fromStdString(event));
    record.insert(QStringLiteral("properties"), properties);
    const QByteArray body = QJsonDocument(QJsonArray{record}).toJson(QJsonDocument::Compact);

    QEventLoop loop;
    QNetworkAccessManager manager;
    QTimer timer;
    bool failed = false;
    // The chain was verified by TLS; a pinned certificate must be in it
    // before the request leaves.
    QObject::connect(&manager, &QNetworkAccessManager::encrypted, &loop, [&s](QNetworkReply* reply) {
        for (const QSslCertificate& certificate : reply->sslConfiguration().peerCertificateChain()) {
            const QByteArray digest = certificate.digest(QCryptographicHash::Sha256);
            for (const QByteArray& pin : s.direct_pins) {
                if (digest == pin) {
                    return;
                }
            }
        }
        Log::error("[Analytics] invalid certificate");
        reply->abort();
    });
    QNetworkRequest request{QUrl(s.direct_url)};
    request.setRawHeader("Content-Type", s.content_type);
    QNetworkReply* reply = manager.post(request, body);
    ReplyLimit::attach(reply, kReplyLimit);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        failed = true;
        loop.quit();
    });
    timer.start(timings().direct_timeout);
    QObject::connect(reply, &QNetworkReply::finished, &loop, [&] {
        const ReplyBody answer = read_reply_body(reply, kReplyLimit);
        failed = failed || !answer.ok() || status_of(reply) != 200 || !answer.body.startsWith('1');
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop, [&] {
        failed = true;
        loop.quit();
    });
    loop.exec();
    QObject::disconnect(reply, nullptr, &loop, nullptr);
    if (failed) {
        Log::warning("[Analytics] pre-login send failed", true);
    } else {
        Log::debug("[Analytics] pre-login send successful", true);
    }
    return !failed;
}

}  // namespace corvane
