#pragma once
// Usage events of one login, sent in batches (50 events, or those of 10
// seconds) as one JSON document to the event-service host with the login's
// token and session id; a failed batch is retried with a doubling wait and
// dropped after the wait would reach two minutes. `events_send_completed`
// tells when nothing is left to send, or when the deadline a sender asked
// for has passed, so that quitting can wait for the last batch. While that
// deadline runs, events tracked meanwhile go out at once, so that the wait
// ends with the host's answer; whatever the host does, it ends at the
// deadline.
//
// Outside a login, `send_direct` posts one event straight to the analytics
// ingestion address, only to a server whose certificate chain holds a
// pinned certificate, and waits for the answer for at most 3 seconds.
//
// Threads: GUI thread (send_direct: any thread with an event loop).

#include <QByteArray>
#include <QJsonArray>
#include <QString>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/app/app_services.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace corvane {

class App;

using EventProps = std::vector<std::pair<std::string, std::string>>;

// Appends "app_id", "app_name" and "app_category" of the app; a null app
// leaves the list as it is.
void add_app_event_props(EventProps& props, const App* app);

class MixpanelClient : public AnalyticsService {
    Q_OBJECT
public:
    // Where and how events go; the program's values are masked literals.
    struct Settings {
        QString batch_path;
        QString login_key;
        QString token_key;
        QString session_key;
        QByteArray content_type;
        QString direct_url;
        QString project_token;
        // SHA-256 digests of certificates, one of which the direct send's
        // verified chain must hold.
        std::vector<QByteArray> direct_pins;
        // Follows "error-" in the direct send's distinct id.
        QString device_id;
    };
    struct Timings {
        std::chrono::milliseconds batch_interval{10000};
        std::chrono::milliseconds first_retry{2000};
        // A batch whose next wait would reach this is dropped.
        std::chrono::milliseconds retry_limit{120000};
        std::chrono::milliseconds direct_timeout{3000};
        // One second of a sender's deadline.
        std::chrono::milliseconds deadline_unit{1000};
    };

    static Settings default_settings();
    // Process-wide; tests point them at their stand-ins.
    static void set_settings(const Settings& settings);
    static Settings settings();
    static void set_timings(const Timings& timings);
    static Timings timings();

    explicit MixpanelClient(QObject* parent);
    ~MixpanelClient() override;

    // The service answers "1" or a short error: the rest is only logged.
    static constexpr qint64 kReplyLimit = 64 * 1024;

    void add_common_prop(const std::string& key, const std::string& value) override;
    void track(const std::string& event, const EventProps& props) override;
    void send_events(int deadline_seconds) override;
    void send_events() { send_events(0); }
    bool has_pending_events() const override;
    bool send_deadline_reached() const override { return deadline_reached_; }
    int sends_in_flight() const { return sends_in_flight_; }

    // Blocks (running a local event loop) until the send has an outcome;
    // true when the service answered 200 with a body beginning with "1".
    static bool send_direct(const std::string& event, const EventProps& props);

private:
    void post_events(std::shared_ptr<const QByteArray> body, std::chrono::milliseconds retry_delay);
    void on_reply_finished(QNetworkReply* reply, std::shared_ptr<const QByteArray> body,
                           std::chrono::milliseconds retry_delay);
    void schedule_retry(std::shared_ptr<const QByteArray> body, std::chrono::milliseconds delay);
    void finish_send();
    void pipeline_ran_empty();
    void on_deadline();
    void stop_batch_timer();
    // A sender's deadline runs and the pipeline has not run empty since.
    bool awaiting_deadline() const;
    QString batch_url() const;

    QNetworkAccessManager* network_manager_ = nullptr;
    QTimer* batch_timer_ = nullptr;
    EventProps common_props_;
    std::unique_ptr<QJsonArray> pending_events_;
    int sends_in_flight_ = 0;
    QTimer* deadline_timer_ = nullptr;
    bool deadline_reached_ = false;
};

}  // namespace corvane
