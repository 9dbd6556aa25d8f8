#pragma once
// Alerts the service pushes: a time and a short script that decides, from
// facts about the signed-in user, whether a toast is shown and what it
// says. Held back until the main screen is shown, dropped unless newer than
// the last one processed, and run in a fresh JavaScript engine each, with no
// engine extensions and a watchdog that cuts a script running too long.
//
// Threads: on_alert_received on the core I/O thread (it only posts); the
// rest on the GUI thread.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace corvane {

struct AlertEvaluation {
    QString error;  // empty on success
    QString content;
    QString title;
};

class AlertsReceiver : public QObject {
    Q_OBJECT
public:
    explicit AlertsReceiver(QObject* parent);

    // The core library's alert callback.
    static void on_alert_received(std::int64_t timestamp, const char* text, std::size_t length);

    // What reports the last processed alert's time to the core library; tests
    // replace it. Returns the library's code.
    using MarkAsRead = int (*)(std::int64_t timestamp);
    static void set_mark_as_read(MarkAsRead mark);
    // How long a script may run before it is interrupted (1 s).
    static void set_script_time_limit(std::chrono::milliseconds limit);

    AlertEvaluation evaluate_alert(const QString& script) const;
    void process_alert(const QString& script, qint64 timestamp);
    QDateTime last_alert_time() const { return last_alert_time_; }

private:
    void on_main_screen_shown();

    QDateTime last_alert_time_;
    bool main_screen_shown_ = false;
};

}  // namespace corvane
