#pragma once
// Whether anyone is looking at the program: `idle` turns true once no key,
// pointer, wheel or touch event has reached any of its windows for
// `idleAfter` milliseconds, and false again at the next one; `shown` is
// true while one of its windows is on screen (visible, not minimized).
// Decorative animations that would loop without end run only while the
// program is `attended` (both), so that a program left alone or hidden in
// the tray draws no frames.
//
// One instance per QML engine (a QML singleton the engine makes); it
// watches the whole application's input and windows through an event
// filter.
//
// Threads: GUI thread only.

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QWindow;

namespace corvane {

class UserActivity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool idle READ idle NOTIFY idleChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool attended READ attended NOTIFY attendedChanged)
    // How long without input makes the program idle; tests shorten it.
    Q_PROPERTY(int idleAfter READ idleAfter WRITE setIdleAfter NOTIFY idleAfterChanged)

public:
    static constexpr int kDefaultIdleAfterMs = 5000;

    explicit UserActivity(QObject* parent = nullptr);
    ~UserActivity() override;

    bool idle() const { return idle_; }
    bool shown() const { return shown_; }
    bool attended() const { return shown_ && !idle_; }
    int idleAfter() const { return idleAfter_; }
    void setIdleAfter(int ms);

    // Counts as input now, as a key press would.
    Q_INVOKABLE void poke();

    // True for the events that count as the user's input.
    static bool isInput(int eventType);
    // Whether one of the application's windows is shown and not minimized.
    static bool anyWindowShown();

signals:
    void idleChanged(bool idle);
    void shownChanged(bool shown);
    void attendedChanged(bool attended);
    void idleAfterChanged(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void expire();
    void update(bool idle, bool shown);
    void watch(QWindow* window);
    void refreshSoon();

    QSet<QWindow*> watched_;
    bool refreshQueued_ = false;

    QElapsedTimer sinceInput_;
    QTimer timer_;
    int idleAfter_ = kDefaultIdleAfterMs;
    bool idle_ = false;
    bool shown_ = false;
};

}  // namespace corvane
