#pragma once
// The asynchronous property write of the settings controllers, held until
// the test completes it: `asyncSetProperty` only queues the write;
// `completeWrite()` performs the oldest one as the real controller's pool
// task would end: write, count down whether or not the item still exists,
// and when the count reaches zero re-enable every item that asked since it
// was last zero and hide its load indicator (an item destroyed meanwhile is
// skipped).

#include <QPointer>
#include <QVariant>

#include <deque>
#include <vector>

#include "call_recorder.h"

namespace corvane::harness {

class AsyncControllerFake : public CallRecorder {
    Q_OBJECT
    Q_PROPERTY(int pendingWrites READ pendingWrites NOTIFY pendingWritesChanged)
    // A setting of any type for the controls' tests; undefined until set,
    // and reset to undefined.
    Q_PROPERTY(QVariant testValue MEMBER testValue_ RESET resetTestValue NOTIFY testValueChanged)

public:
    using CallRecorder::CallRecorder;

    int pendingWrites() const { return static_cast<int>(pending_.size()); }

    Q_INVOKABLE void asyncSetProperty(const QString& property, const QVariant& value, QObject* item);
    // Completes the oldest queued write; false when none is queued.
    Q_INVOKABLE bool completeWrite();
    Q_INVOKABLE void resetTestValue() {
        testValue_ = QVariant();
        emit testValueChanged();
    }

signals:
    void pendingWritesChanged();
    void testValueChanged();

private:
    struct Write {
        QString property;
        QVariant value;
        QPointer<QObject> item;
    };
    QVariant testValue_;
    std::deque<Write> pending_;
    // Items of the writes since the count was last zero.
    std::vector<QPointer<QObject>> waiting_;
};

}  // namespace corvane::harness
