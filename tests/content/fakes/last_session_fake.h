/*
 * Holds one session's figures as properties that share a single change signal. Writing a new value
 * to a property emits that signal by itself, while clear() puts the whole record back to its
 * initial values and emits it once. A write to one figure therefore makes bindings on the others
 * re-evaluate too.
 */
#pragma once
// The last-session record as the home page's card reads it; every figure
// is written by the test.

#include <QObject>
#include <QString>

namespace corvane::harness {

class LastSessionFake : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available MEMBER available_ NOTIFY changed)
    Q_PROPERTY(QString appName MEMBER appName_ NOTIFY changed)
    Q_PROPERTY(QString appIcon MEMBER appIcon_ NOTIFY changed)
    Q_PROPERTY(QString duration MEMBER duration_ NOTIFY changed)
    Q_PROPERTY(QString connectionId MEMBER connectionId_ NOTIFY changed)
    Q_PROPERTY(bool isGame MEMBER isGame_ NOTIFY changed)
    Q_PROPERTY(int minPing MEMBER minPing_ NOTIFY changed)
    Q_PROPERTY(int maxPing MEMBER maxPing_ NOTIFY changed)
    Q_PROPERTY(int avgPing MEMBER avgPing_ NOTIFY changed)
    Q_PROPERTY(int avgJitter MEMBER avgJitter_ NOTIFY changed)
    Q_PROPERTY(int pktLossPerc MEMBER pktLossPerc_ NOTIFY changed)

public:
    using QObject::QObject;

    Q_INVOKABLE void clear() {
        available_ = isGame_ = false;
        appName_ = appIcon_ = duration_ = connectionId_ = QString();
        minPing_ = maxPing_ = avgPing_ = avgJitter_ = pktLossPerc_ = 0;
        // Emitted by hand because clear() writes the members directly, past the property setters;
        // it comes last so that a handler reads the emptied record.
        emit changed();
    }

signals:
    void changed();

private:
    bool available_ = false;
    QString appName_;
    QString appIcon_;
    QString duration_;
    QString connectionId_;
    bool isGame_ = false;
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int avgJitter_ = 0;
    int pktLossPerc_ = 0;
};

}  // namespace corvane::harness
