#pragma once
// The signed-in user's service messages, kept in step with the service:
// fetched every five minutes and whenever the main screen is shown; new,
// changed and gone messages announced; a message removed when it expires;
// the service told which messages arrived and which were shown; and the
// messages the user asked not to see again remembered across sign-ins.
//
// Threads: GUI thread.

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <chrono>
#include <functional>

#include "client/app/app_services.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace corvane {

class WsNetworkAccessManager;

class UserMessagesReceiver : public UserMessagesService {
    Q_OBJECT
public:
    struct Timings {
        std::chrono::milliseconds poll{300000};
        std::chrono::milliseconds shown_batch{10000};
        // Now, in 100-nanosecond ticks since 1970.
        std::function<qint64()> now_ticks;
    };
    static void set_timings(const Timings& timings);

    explicit UserMessagesReceiver(QObject* parent);

    // Far more messages than a user is ever sent at once.
    static constexpr qint64 kReplyLimit = 1024 * 1024;

    void mark_shown(qint64 msg_id) override;
    void mark_seen(qint64 msg_id) override;
    void fetch_messages();
    WsNetworkAccessManager* manager() const { return ws_manager_; }
    bool holds(qint64 msg_id) const { return messages_.contains(msg_id); }
    bool has_expiry_timer(qint64 msg_id) const;
    // Takes the messages of a fetch's body (at most kReplyLimit bytes).
    void process_reply(const QByteArray& body);

private:
    struct MessageEntry {
        qint64 timestamp = 0;
        qint64 expiration = -1;
        QTimer* expiry_timer = nullptr;
    };

    void on_reply_finished(QNetworkReply* reply);
    void on_message_expired(qint64 msg_id);
    void notify(const QString& path, const QJsonArray& items);
    void notify_received(const QJsonArray& items);
    void notify_shown();
    void load_seen_ids();
    void save_seen_ids();
    static void drop_timer(MessageEntry& entry);

    WsNetworkAccessManager* ws_manager_;
    QNetworkAccessManager* notify_manager_;
    QTimer* poll_timer_;
    QHash<qint64, MessageEntry> messages_;
    QHash<qint64, qint64> shown_batch_;
    QSet<qint64> seen_ids_;
    Timings timings_;
};

}  // namespace corvane
