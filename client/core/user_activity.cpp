/*
 * Tracks whether the user has given input lately and whether a window of the program is on screen,
 * and signals changes of either. An application-wide event filter feeds both: input restarts the
 * idle clock, while window events queue a fresh look at all top-level windows. A single-shot timer
 * ends the active period. Every later change of the two states goes through update(), which sends
 * the signals.
 */
#include "client/core/user_activity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#include "client/core/thread_handoff.h"

namespace corvane {

UserActivity::UserActivity(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &UserActivity::expire);
    // A program just started counts as used: what it shows first may move.
    sinceInput_.start();
    timer_.start(idleAfter_);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            watch(window);
        }
    }
    // Set directly, without a signal: nothing can be connected to this object yet.
    shown_ = anyWindowShown();
    if (auto* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

UserActivity::~UserActivity() {
    if (auto* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void UserActivity::setIdleAfter(int ms) {
    ms = std::max(ms, 1);
    if (ms == idleAfter_) {
        return;
    }
    idleAfter_ = ms;
    emit idleAfterChanged(ms);
    // expire() applies the new limit to the time already passed. With 15000 ms since the last
    // input, a limit of 10000 means idle at once, and 20000 restarts the timer for 5000. An idle
    // state stays until the next input.
    if (!idle_) {
        expire();
    }
}

bool UserActivity::isInput(int eventType) {
    switch (eventType) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

bool UserActivity::anyWindowShown() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWindow* window) {
        const Qt::WindowType type = window->type();
        // Popups, tooltips and splash screens do not count as the program being shown.
        const bool ownWindow = type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
        return ownWindow && window->isVisible() && !(window->windowStates() & Qt::WindowMinimized);
    });
}

// Returns false on every path, so the filter only observes and events still reach their targets.
bool UserActivity::eventFilter(QObject* watched, QEvent* event) {
    // Windows get the input first and hand it to their items: counting it
    // at the window counts each event once.
    if (!watched->isWindowType()) {
        return false;
    }
    const int type = event->type();
    if (isInput(type)) {
        poke();
    } else if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange ||
               type == QEvent::Expose) {
        watch(static_cast<QWindow*>(watched));
        refreshSoon();
    }
    return false;
}

void UserActivity::watch(QWindow* window) {
    if (watched_.contains(window)) {
        return;
    }
    watched_.insert(window);
    connect(window, &QWindow::visibilityChanged, this, &UserActivity::refreshSoon);
    // The pointer serves only as a key here, since the window is already being destroyed. Removing
    // it lets a new window at the same address be watched.
    connect(window, &QObject::destroyed, this, [this, window] {
        watched_.remove(window);
        refreshSoon();
    });
}

// A window's state is settled only after the event or signal that tells of
// its change: look once the event loop runs again.
void UserActivity::refreshSoon() {
    if (refreshQueued_) {
        return;
    }
    refreshQueued_ = true;
    post_queued(this, [this] {
        // Cleared before update(), so a change made by a slot of its signals can queue another
        // look.
        refreshQueued_ = false;
        update(idle_, anyWindowShown());
    });
}

void UserActivity::poke() {
    sinceInput_.restart();
    if (!timer_.isActive()) {
        timer_.start(idleAfter_);
    }
    update(false, shown_);
}

// The timer is not restarted at every pointer move: when it ends early, it
// waits for what is left.
void UserActivity::expire() {
    // Example: with a limit of 60000 and the last input at 45000, the timer ends at 60000, finds
    // 15000 elapsed and starts again for 45000.
    const qint64 left = idleAfter_ - sinceInput_.elapsed();
    if (left > 0) {
        timer_.start(static_cast<int>(left));
        return;
    }
    timer_.stop();
    update(true, shown_);
}

// Both fields are set before the first signal, so slots see the new pair. attended() is sampled
// beforehand to tell whether its answer changed.
void UserActivity::update(bool idle, bool shown) {
    const bool wasAttended = attended();
    const bool idleChanges = idle != idle_;
    const bool shownChanges = shown != shown_;
    idle_ = idle;
    shown_ = shown;
    if (idleChanges) {
        emit idleChanged(idle_);
    }
    if (shownChanges) {
        emit shownChanged(shown_);
    }
    if (attended() != wasAttended) {
        emit attendedChanged(attended());
    }
}

}  // namespace corvane
