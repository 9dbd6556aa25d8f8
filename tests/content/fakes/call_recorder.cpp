/*
 * Keeps each call as a map of name and arguments, in call order, and answers queries by scanning
 * that list.
 */
#include "call_recorder.h"

namespace corvane::harness {

int CallRecorder::callCount(const QString& name) const {
    int count = 0;
    for (const QVariant& call : calls_) {
        count += call.toMap().value(QStringLiteral("name")).toString() == name ? 1 : 0;
    }
    return count;
}

QVariantList CallRecorder::lastArgs(const QString& name) const {
    // Walks back from the newest call, so the first match is the latest.
    for (auto it = calls_.crbegin(); it != calls_.crend(); ++it) {
        const QVariantMap call = it->toMap();
        if (call.value(QStringLiteral("name")).toString() == name) {
            return call.value(QStringLiteral("args")).toList();
        }
    }
    return {};
}

void CallRecorder::record(const QString& name, const QVariantList& args) {
    calls_.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("args"), args}});
    // Emitted after the append, so a directly connected slot already finds this call in calls().
    emit called(name, args);
}

}  // namespace corvane::harness
