#pragma once
// SysMonController as the game page's overlay switch sees it: whether the
// system monitor can work on this machine, set by the test.

#include <QObject>

namespace corvane::harness {

class SysMonControllerFake : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available MEMBER available_ NOTIFY availableChanged)

public:
    using QObject::QObject;

signals:
    void availableChanged();

private:
    bool available_ = true;
};

}  // namespace corvane::harness
