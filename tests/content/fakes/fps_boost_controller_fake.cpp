/*
 * Stores named boolean settings and announces them by signal. write and reset leave a record,
 * while preset goes straight to store and leaves none.
 */
#include "fps_boost_controller_fake.h"

#include <QMetaMethod>

namespace corvane::harness {

void FpsBoostControllerFake::write(const char* name, bool v, Signal changed) {
    record(QStringLiteral("write"), {QString::fromLatin1(name), v});
    values_[QString::fromLatin1(name)] = v;
    emit(this->*changed)(v);
}

void FpsBoostControllerFake::reset(const char* name) {
    record(QStringLiteral("reset"), {QString::fromLatin1(name)});
    // A setting that reads false is recorded as reset but emits nothing.
    if (value(name)) {
        store(QString::fromLatin1(name), false);
    }
}

void FpsBoostControllerFake::preset(const QString& name, bool v) { store(name, v); }

void FpsBoostControllerFake::store(const QString& name, bool v) {
    values_[name] = v;
    // The signal is looked up by name: "x" needs xChanged(bool). Without a match the value is
    // stored silently.
    const QByteArray signature = name.toLatin1() + "Changed(bool)";
    const int index = metaObject()->indexOfSignal(signature.constData());
    if (index >= 0) {
        metaObject()->method(index).invoke(this, Qt::DirectConnection, Q_ARG(bool, v));
    }
}

}  // namespace corvane::harness
