#pragma once
// The base of the controllers whose settings take time to apply: a page
// changes one of their properties on a pool thread while the control that
// asked is disabled and shows its busy indicator (the QML AsyncChangeHandler
// inside it). When the last pending change of the controller has finished,
// every control that asked since the count was last zero is enabled again
// and its indicator hidden.
//
// Threads: asyncSetProperty and the completions on the GUI thread; the
// derived class's WRITE functions run on pool threads and must be safe there.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace corvane {

class AsyncController : public QObject {
    Q_OBJECT
public:
    explicit AsyncController(QObject* parent = nullptr);

    Q_INVOKABLE void asyncSetProperty(const QString& property, const QVariant& value, QQuickItem* item);

    // Changes whose task has not completed yet.
    int pendingChanges() const { return pending_; }

signals:
    // After each completion, on the GUI thread (for tests and pages alike).
    void asyncChangeFinished(QString property);

private:
    void finish(const QString& property);

    std::int16_t pending_ = 0;
    std::vector<QPointer<QQuickItem>> waiting_items_;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::AsyncController*)
