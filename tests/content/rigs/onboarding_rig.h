#pragma once
// The real OnBoardingController for the tutorial's tests, over the harness
// application's settings store (Catalogue.load() makes it). restart() puts
// a new controller at the engine's root context under the controller's
// name, read from the same stored entry: what a restart of the program
// gives the interface.
//
// Threads: GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>

class QQmlEngine;

namespace corvane {
class OnBoardingController;
}

namespace corvane::harness {

class OnBoardingRig : public QObject {
    Q_OBJECT

public:
    explicit OnBoardingRig(QQmlEngine* engine);

    // A new controller over the stored entry, in place of the one the
    // interface reads now; returns it.
    Q_INVOKABLE QObject* restart();
    // Removes the stored entry (the next restart() reads the defaults).
    Q_INVOKABLE void erase();
    // The stored entry as the controller wrote it, "" when there is none.
    Q_INVOKABLE QString stored() const;

private:
    QQmlEngine* engine_;
    QPointer<OnBoardingController> current_;
};

}  // namespace corvane::harness
