#include "client/services/alerts_receiver.h"

#include <QJSEngine>
#include <QJSValue>
#include <QStringList>

#include <boost/format.hpp>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/app/error_interface.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"
#include "libcorvane/webservice/server_events.h"

namespace corvane {

namespace {

struct PendingAlert {
    qint64 timestamp;
    QString script;
};

// Alerts that came while no receiver was ready; GUI thread only. Outlives
// every receiver.
std::vector<PendingAlert>& pending_alerts() {
    static std::vector<PendingAlert> alerts;
    return alerts;
}

std::atomic<AlertsReceiver::MarkAsRead> g_mark_as_read{&corvane_webservice_mark_alert_as_read};
std::atomic<std::int64_t> g_time_limit_ms{1000};

// Interrupts the engine unless stopped before the limit.
class Watchdog {
public:
    Watchdog(QJSEngine& engine, std::chrono::milliseconds limit)
        : thread_([this, &engine, limit] {
              std::unique_lock lock(mutex_);
              if (!stop_.wait_for(lock, limit, [this] { return stopped_; })) {
                  fired_ = true;
                  engine.setInterrupted(true);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_all();
        thread_.join();
    }
    bool fired() {
        std::lock_guard lock(mutex_);
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    bool fired_ = false;
    std::thread thread_;
};

// The line of a thrown value: an Error object's own, else that of the
// innermost frame of the trace ("function:line:column:file").
int thrown_line(const QJSValue& thrown, const QStringList& trace) {
    if (thrown.isError() || trace.isEmpty()) {
        return thrown.property(QStringLiteral("lineNumber")).toInt();
    }
    return trace.first().section(QLatin1Char(':'), 1, 1).toInt();
}

QString member_text(const QJSValue& value) {
    return value.isUndefined() ? QString() : value.toString();
}

}  // namespace

AlertsReceiver::AlertsReceiver(QObject* parent) : QObject(parent) {
    if (CorvaneApp* app = CorvaneApp::instance()) {
        connect(app, &CorvaneApp::mainScreenShown, this, &AlertsReceiver::on_main_screen_shown);
    }
}

void AlertsReceiver::set_mark_as_read(MarkAsRead mark) {
    g_mark_as_read.store(mark);
}

void AlertsReceiver::set_script_time_limit(std::chrono::milliseconds limit) {
    g_time_limit_ms.store(limit.count());
}

void AlertsReceiver::on_alert_received(std::int64_t timestamp, const char* text, std::size_t length) {
    const QString script = QString::fromUtf8(text, static_cast<qsizetype>(length));
    CorvaneApp* app = CorvaneApp::instance();
    if (app == nullptr) {
        return;
    }
    CorvaneApp::postToMainThread(app, [timestamp, script] {
        CorvaneApp* gui_app = CorvaneApp::instance();
        auto* receiver = gui_app != nullptr ? qobject_cast<AlertsReceiver*>(gui_app->alertsReceiver()) : nullptr;
        if (receiver != nullptr && receiver->main_screen_shown_) {
            receiver->process_alert(script, timestamp);
        } else {
            pending_alerts().push_back({timestamp, script});
        }
    });
}

void AlertsReceiver::on_main_screen_shown() {
    if (MarkAsRead mark = g_mark_as_read.load()) {
        mark(last_alert_time_.isValid() ? last_alert_time_.toSecsSinceEpoch() : 0);
    }
    const std::vector<PendingAlert> waiting = std::move(pending_alerts());
    pending_alerts().clear();
    for (const PendingAlert& alert : waiting) {
        process_alert(alert.script, alert.timestamp);
    }
    main_screen_shown_ = true;
}

void AlertsReceiver::process_alert(const QString& script, qint64 timestamp) {
    if (script.isEmpty()) {
        return;
    }
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(timestamp * 1000);
    if (last_alert_time_.isValid() && time <= last_alert_time_) {
        if (Log::enabled()) {
            Log::debug(boost::format("Ignore alert due to timestamp: (%1%)") % time.toString(Qt::TextDate).toStdString());
        }
        return;
    }
    last_alert_time_ = time;
    if (Log::enabled()) {
        Log::debug(boost::format("Received new alert (%1%)") % time.toString(Qt::TextDate).toStdString());
    }
    const AlertEvaluation result = evaluate_alert(script);
    if (!result.error.isEmpty()) {
        Log::error(QStringLiteral("Cannot evaluate alert: %1").arg(result.error).toStdString());
        return;
    }
    if (!result.content.isEmpty()) {
        emit ErrorInterface::instance()->displayToast(result.title, result.content, ErrorInterface::severityName(1));
    }
}

AlertEvaluation AlertsReceiver::evaluate_alert(const QString& script) const {
    CorvaneApp* app = CorvaneApp::instance();
    const auto account = app != nullptr ? app->account() : nullptr;
    if (!account) {
        return {};
    }
    // No extensions: a script sees "user" and "alert" and the language itself.
    QJSEngine engine;
    QJSValue user = engine.newObject();
    user.setProperty("email", account->email);
    user.setProperty("id", service_user_id(*account));
    user.setProperty("region", account->region);
    user.setProperty("country_code", account->country_code);
    user.setProperty("city", account->city);
    user.setProperty("asn", account->asn);
    user.setProperty("isp", account->isp);
    user.setProperty("client_language",
                     app->storage() != nullptr ? app->storage()->language().client_language : QStringLiteral("en"));
    user.setProperty("has_isp_contract", account->has_isp_contract);
    QJSValue alert = engine.newObject();
    engine.globalObject().setProperty("user", user);
    engine.globalObject().setProperty("alert", alert);

    // Calls a completion value and tells a throw of any value (not only an
    // Error object) from a return: a throw comes back wrapped in an array.
    // Made before the script runs, so nothing the script defines reaches it.
    const QJSValue guarded_call =
        engine.evaluate(QStringLiteral("(function (f) { try { f(); } catch (e) { return [e]; } })"));

    Watchdog watchdog(engine, std::chrono::milliseconds(g_time_limit_ms.load()));
    QStringList trace;
    const QJSValue completion = engine.evaluate(script, QString(), 1, &trace);
    if (watchdog.fired() || engine.isInterrupted()) {
        return {QStringLiteral("Script interrupted after running too long"), {}, {}};
    }
    // A non-empty trace tells a throw from a completion value: "throw 'x'"
    // completes with the bare text, not an Error object.
    if (completion.isError() || !trace.isEmpty()) {
        return {QStringLiteral("Line %1: %2)").arg(thrown_line(completion, trace)).arg(completion.toString()), {}, {}};
    }
    if (completion.isCallable()) {
        const QJSValue outcome = guarded_call.call({completion});
        if (watchdog.fired() || engine.isInterrupted()) {
            return {QStringLiteral("Script interrupted after running too long"), {}, {}};
        }
        if (outcome.isArray()) {
            return {QStringLiteral("Bad call result: ") + outcome.property(0).toString(), {}, {}};
        }
    }
    AlertEvaluation out{{}, member_text(alert.property("content")), member_text(alert.property("title"))};
    Log::debug(("alert: " + out.title + " - " + out.content).toStdString());
    return out;
}

}  // namespace corvane
