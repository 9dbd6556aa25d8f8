#pragma once
// Base of the harness's fakes: every call a fake receives is recorded with
// its arguments, so a test can check what the interface asked for.

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace corvane::harness {

class CallRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY called)

public:
    using QObject::QObject;

    QVariantList calls() const { return calls_; }
    Q_INVOKABLE void clearCalls() { calls_.clear(); }
    // How often `name` was called.
    Q_INVOKABLE int callCount(const QString& name) const;
    // The arguments of the last call of `name`, or an empty list.
    Q_INVOKABLE QVariantList lastArgs(const QString& name) const;

signals:
    void called(const QString& name, const QVariantList& args);

protected:
    void record(const QString& name, const QVariantList& args = {});

private:
    QVariantList calls_;
};

}  // namespace corvane::harness
