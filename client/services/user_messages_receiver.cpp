#include "client/services/user_messages_receiver.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <boost/format.hpp>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/event_service.h"
#include "client/core/disk_storage.h"
#include "client/core/reply_limit.h"
#include "client/log/log.h"
#include "client/services/service_literals.h"
#include "client/services/ws_network_access_manager.h"

namespace corvane {

namespace {

UserMessagesReceiver::Timings g_timings;

qint64 system_ticks() {
    return QDateTime::currentMSecsSinceEpoch() * 10000;
}

// An integral JSON number, or -1.
qint64 integer_of(const QJsonValue& value) {
    if (!value.isDouble()) {
        return -1;
    }
    const double number = value.toDouble();
    const auto integer = static_cast<qint64>(number);
    return static_cast<double>(integer) == number ? integer : -1;
}

QString compact(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace

void UserMessagesReceiver::set_timings(const Timings& timings) {
    g_timings = timings;
}

UserMessagesReceiver::UserMessagesReceiver(QObject* parent)
    : UserMessagesService(parent),
      ws_manager_(new WsNetworkAccessManager("UserMessage", this)),
      notify_manager_(new QNetworkAccessManager(this)),
      poll_timer_(new QTimer(this)),
      timings_(g_timings) {
    if (!timings_.now_ticks) {
        timings_.now_ticks = &system_ticks;
    }
    poll_timer_->setSingleShot(true);
    poll_timer_->setInterval(timings_.poll);
    ws_manager_->reply_limit = kReplyLimit;
    connect(ws_manager_, &WsNetworkAccessManager::finished, this, &UserMessagesReceiver::on_reply_finished);
    connect(poll_timer_, &QTimer::timeout, this, &UserMessagesReceiver::fetch_messages);
    if (CorvaneApp* app = CorvaneApp::instance()) {
        connect(app, &CorvaneApp::mainScreenShown, this, &UserMessagesReceiver::fetch_messages);
    }
    load_seen_ids();
}

void UserMessagesReceiver::fetch_messages() {
    poll_timer_->stop();
    CorvaneApp* app = CorvaneApp::instance();
    QString language = QStringLiteral("en-US");
    if (app != nullptr && app->storage() != nullptr) {
        language = app->storage()->language().locale;
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
    }
    const auto account = app != nullptr ? app->account() : nullptr;
    if (!account) {
        return;
    }
    QNetworkRequest request;
    request.setRawHeader(QByteArray(masked::messages_token_header()),
                         QByteArray(masked::messages_token_prefix()) + account->authentication_token.toUtf8());
    request.setRawHeader(QByteArray(masked::messages_fixed_header()), QByteArray(masked::messages_fixed_value()));
    try {
        ws_manager_->get(request, QString::fromUtf8(masked::messages_fetch_path()) + language);
    } catch (const std::logic_error& e) {
        // No endpoints: a failed fetch; try again later.
        Log::debug(std::string("[UserMessage] ") + e.what());
        poll_timer_->start();
        return;
    }
    Log::debug(masked::messages_fetch_log());
}

void UserMessagesReceiver::on_reply_finished(QNetworkReply* reply) {
    reply->deleteLater();
    const ReplyBody body = read_reply_body(reply, kReplyLimit);
    if (!body.ok()) {
        if (Log::enabled()) {
            Log::debug(boost::format(masked::messages_failed_log()) % body.error.toStdString());
        }
    } else {
        process_reply(body.body);
    }
    poll_timer_->start();
}

void UserMessagesReceiver::drop_timer(MessageEntry& entry) {
    if (entry.expiry_timer != nullptr) {
        entry.expiry_timer->stop();
        entry.expiry_timer->deleteLater();
        entry.expiry_timer = nullptr;
    }
}

void UserMessagesReceiver::process_reply(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        Log::warning("[UserMessage] Invalid reply");
        return;
    }
    const QJsonValue data_value = document.object().value(QStringLiteral("data"));
    if (!data_value.isArray()) {
        Log::warning("[UserMessage] Invalid reply format");
        return;
    }
    const QJsonArray data = data_value.toArray();
    QHash<qint64, MessageEntry> old = std::move(messages_);
    messages_.clear();
    const qint64 now = timings_.now_ticks();
    if (Log::enabled()) {
        Log::debug(boost::format("[UserMessage] Received %1% messages") % data.size());
    }
    QJsonArray items;
    QList<QPair<qint64, QJsonObject>> added;
    QList<QPair<qint64, QJsonObject>> updated;
    for (const QJsonValue& element : data) {
        if (!element.isObject()) {
            continue;
        }
        const QJsonObject message = element.toObject();
        const qint64 id = integer_of(message.value(QStringLiteral("id")));
        const qint64 timestamp = integer_of(message.value(QStringLiteral("timestamp")));
        if (id < 0 || timestamp < 0) {
            Log::warning(boost::format("[UserMessage] Invalid message: %1%") % compact(message).toStdString());
            continue;
        }
        items.append(QJsonObject{{"message_id", message.value(QStringLiteral("id"))},
                                 {"timestamp", message.value(QStringLiteral("timestamp"))}});
        auto previous = old.find(id);
        const bool was_held = previous != old.end();
        const qint64 expiration = integer_of(message.value(QStringLiteral("expiration_timestamp")));
        MessageEntry entry{timestamp, expiration, nullptr};
        if (expiration < 0) {
            if (was_held) drop_timer(*previous);
        } else if (now >= expiration * 10000000) {
            Log::warning(boost::format("[UserMessage] Ignore expired message: %1%") % compact(message).toStdString());
            continue;
        } else if (was_held && previous->expiry_timer != nullptr && previous->expiration == expiration) {
            entry.expiry_timer = previous->expiry_timer;
            previous->expiry_timer = nullptr;
        } else {
            if (was_held) drop_timer(*previous);
            const qint64 remaining = (expiration * 10000000 - now) / 10000;
            if (remaining > 2147483647) {
                Log::info(boost::format("[UserMessage] Not setting an expiration timer for message #%1%, interval too "
                                        "large") %
                          id);
            } else {
                entry.expiry_timer = new QTimer(this);
                entry.expiry_timer->setSingleShot(true);
                connect(entry.expiry_timer, &QTimer::timeout, this, [this, id] { on_message_expired(id); });
                entry.expiry_timer->start(static_cast<int>(remaining));
            }
        }
        if (was_held) {
            if (previous->timestamp != timestamp || previous->expiration != expiration) {
                updated.append({id, message});
            }
        } else if (!seen_ids_.contains(id)) {
            added.append({id, message});
        }
        if (!messages_.contains(id)) {
            messages_.insert(id, entry);
        } else if (entry.expiry_timer != nullptr && entry.expiry_timer != messages_[id].expiry_timer) {
            drop_timer(entry);  // a repeated id: the first occurrence stays
        }
    }
    notify_received(items);
    for (const auto& [id, message] : added) emit messageAdded(id, message);
    for (const auto& [id, message] : updated) emit messageUpdated(id, message);
    for (auto it = old.begin(); it != old.end(); ++it) {
        if (!messages_.contains(it.key())) {
            drop_timer(it.value());
            emit messageRemoved(it.key());
        } else if (it->expiry_timer != nullptr && it->expiry_timer != messages_[it.key()].expiry_timer) {
            drop_timer(it.value());
        }
    }
}

bool UserMessagesReceiver::has_expiry_timer(qint64 msg_id) const {
    const auto it = messages_.find(msg_id);
    return it != messages_.end() && it->expiry_timer != nullptr;
}

void UserMessagesReceiver::on_message_expired(qint64 msg_id) {
    auto it = messages_.find(msg_id);
    if (it == messages_.end()) {
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[UserMessage] Message expired: #%1%") % msg_id);
    }
    emit messageRemoved(msg_id);
    drop_timer(*it);
    messages_.erase(it);
}

void UserMessagesReceiver::notify(const QString& path, const QJsonArray& items) {
    CorvaneApp* app = CorvaneApp::instance();
    const auto account = app != nullptr ? app->account() : nullptr;
    EventService* events = CorvaneApp::eventService();
    if (!account || events == nullptr) {
        return;
    }
    QNetworkRequest request{QUrl(QStringLiteral("https://") + events->host() + path)};
    request.setRawHeader(QByteArray(masked::messages_fixed_header()), QByteArray(masked::messages_fixed_value()));
    request.setRawHeader(QByteArray(masked::messages_notify_header()), QByteArray(masked::messages_fixed_value()));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QJsonObject body{{"session", QJsonObject{{QString::fromUtf8(masked::messages_token_key()),
                                                    account->authentication_token}}},
                           {"items", items}};
    QNetworkReply* reply = notify_manager_->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void UserMessagesReceiver::notify_received(const QJsonArray& items) {
    notify(QString::fromUtf8(masked::messages_received_path()), items);
}

void UserMessagesReceiver::mark_shown(qint64 msg_id) {
    const auto it = messages_.find(msg_id);
    if (it == messages_.end()) {
        return;
    }
    const bool first = shown_batch_.isEmpty();
    shown_batch_.insert(msg_id, it->timestamp);
    if (first) {
        QTimer::singleShot(timings_.shown_batch, this, &UserMessagesReceiver::notify_shown);
    }
}

void UserMessagesReceiver::notify_shown() {
    CorvaneApp* app = CorvaneApp::instance();
    if (app == nullptr || !app->account() || CorvaneApp::eventService() == nullptr) {
        return;
    }
    if (Log::enabled()) {
        Log::debug(boost::format("[UserMessage] Notify %1% messages shown") % shown_batch_.size());
    }
    QJsonArray items;
    for (auto it = shown_batch_.begin(); it != shown_batch_.end(); ++it) {
        items.append(QJsonObject{{"message_id", it.key()}, {"timestamp", it.value()}});
    }
    shown_batch_.clear();
    notify(QString::fromUtf8(masked::messages_shown_path()), items);
}

void UserMessagesReceiver::mark_seen(qint64 msg_id) {
    if (seen_ids_.contains(msg_id)) {
        return;
    }
    seen_ids_.insert(msg_id);
    save_seen_ids();
}

void UserMessagesReceiver::save_seen_ids() {
    CorvaneApp* app = CorvaneApp::instance();
    if (app == nullptr || app->storage() == nullptr) {
        return;
    }
    QJsonArray ids;
    for (qint64 id : std::as_const(seen_ids_)) {
        if (messages_.contains(id)) ids.append(id);
    }
    app->storage()->seen_user_message_ids.set_value(QJsonDocument(ids).toJson(QJsonDocument::Compact));
}

void UserMessagesReceiver::load_seen_ids() {
    seen_ids_.clear();
    CorvaneApp* app = CorvaneApp::instance();
    if (app == nullptr || app->storage() == nullptr) {
        return;
    }
    const QString text = app->storage()->seen_user_message_ids.value().toString();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (text.isEmpty() || !document.isArray()) {
        return;
    }
    for (const QJsonValue& value : document.array()) {
        const qint64 id = integer_of(value);
        if (id >= 0) seen_ids_.insert(id);
    }
}

}  // namespace corvane
