// Whether anyone looks at the program: the user's input to its windows keeps
// it busy for the idle interval, and only shown, unminimized windows count
// as on screen.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

#include "client/core/user_activity.h"

using namespace corvane;

class UserActivityTest : public QObject {
    Q_OBJECT

private slots:
    // Idle once the interval passes without input; a key or pointer event
    // to a window makes it busy again, one change signal each way.
    void inputToAWindowEndsTheIdle() {
        QWindow window;
        UserActivity activity;
        activity.setIdleAfter(50);
        QSignalSpy idle(&activity, &UserActivity::idleChanged);
        QTRY_VERIFY_WITH_TIMEOUT(activity.idle(), 10000);
        QCOMPARE(idle.count(), 1);

        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&window, &key);
        QVERIFY(!activity.idle());
        QCOMPARE(idle.count(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(activity.idle(), 10000);

        QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        QVERIFY(!activity.idle());
    }

    // What does not count: an event that is no input, and input sent to
    // something other than a window (the window already counted it).
    void onlyInputToWindowsCounts() {
        QWindow window;
        QObject other;
        UserActivity activity;
        activity.setIdleAfter(50);
        QTRY_VERIFY_WITH_TIMEOUT(activity.idle(), 10000);

        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &update);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&other, &key);
        QVERIFY(activity.idle());
    }

    // A longer interval set while busy counts from the last input.
    void aLongerIntervalKeepsItBusy() {
        UserActivity activity;
        activity.setIdleAfter(60 * 60 * 1000);
        QTest::qWait(100);
        QVERIFY(!activity.idle());
        activity.setIdleAfter(1);
        QTRY_VERIFY_WITH_TIMEOUT(activity.idle(), 10000);
    }

    // On screen while a window is shown and not minimized; attended while
    // on screen and not idle.
    void shownFollowsTheWindows() {
        UserActivity activity;
        activity.setIdleAfter(60 * 60 * 1000);
        QVERIFY(!activity.shown());
        QVERIFY(!activity.attended());
        QSignalSpy attended(&activity, &UserActivity::attendedChanged);

        auto window = std::make_unique<QWindow>();
        window->resize(100, 100);
        window->show();
        QTRY_VERIFY(activity.shown());
        QVERIFY(activity.attended());
        QCOMPARE(attended.count(), 1);

        window->showMinimized();
        QTRY_VERIFY(!activity.shown());
        QVERIFY(!activity.attended());
        window->showNormal();
        QTRY_VERIFY(activity.shown());
        window->hide();
        QTRY_VERIFY(!activity.shown());
        window->show();
        QTRY_VERIFY(activity.shown());
        window.reset();
        QTRY_VERIFY(!activity.shown());

        // A window made after the watcher counts too.
        QWindow later;
        later.resize(100, 100);
        later.show();
        QTRY_VERIFY(activity.shown());
        // Pop-ups and tool tips are not the program's windows.
        later.hide();
        QWindow tip;
        tip.setFlags(Qt::ToolTip);
        tip.resize(10, 10);
        tip.show();
        QTest::qWait(50);
        QVERIFY(!activity.shown());
    }
};

QTEST_MAIN(UserActivityTest)
#include "user_activity_test.moc"
