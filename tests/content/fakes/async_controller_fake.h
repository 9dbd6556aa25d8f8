#pragma once
// The asynchronous property write of the settings controllers, held until
// the test completes it: `asyncSetProperty` only queues the write;
// `completeWrite()` performs the oldest one as the real controller's pool
// task would end (write, count down, re-enable the item and hide its load
// indicator when the count reaches zero).

#include <QPointer>
#include <QVariant>

#include <deque>

#include "call_recorder.h"

namespace corvane::harness {

class AsyncControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int pendingWrites READ pendingWrites NOTIFY pendingWritesChanged)

public:
    using CallRecorder::CallRecorder;

    int pendingWrites() const { return static_cast<int>(pending_.size()); }

    Q_INVOKABLE void asyncSetProperty(const QString& property, const QVariant& value, QObject* item);
    // Completes the oldest queued write; false when none is queued.
    Q_INVOKABLE bool completeWrite();

signals:
    void pendingWritesChanged();

private:
    struct Write {
        QString property;
        QVariant value;
        QPointer<QObject> item;
    };
    std::deque<Write> pending_;
    int running_ = 0;
};

}  // namespace corvane::harness
