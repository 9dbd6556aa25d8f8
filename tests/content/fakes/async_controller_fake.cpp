/*
 * Holds property writes in a queue and applies one per completeWrite call, oldest first. Each
 * request also puts its item in waiting_, and those items are released together only when the
 * queue runs empty: after two requests, the first completion writes its value but enables nothing.
 */
#include "async_controller_fake.h"

#include <QMetaProperty>

namespace corvane::harness {

void AsyncControllerFake::asyncSetProperty(const QString& property, const QVariant& value, QObject* item) {
    record(QStringLiteral("asyncSetProperty"), {property, value});
    pending_.push_back({property, value, item});
    waiting_.emplace_back(item);
    emit pendingWritesChanged();
}

bool AsyncControllerFake::completeWrite() {
    if (pending_.empty()) {
        return false;
    }
    Write write = pending_.front();
    pending_.pop_front();
    const QMetaObject* meta = metaObject();
    const int index = meta->indexOfProperty(write.property.toUtf8().constData());
    // An unknown property name gives -1: nothing is written, but the write still counts as
    // completed.
    if (index >= 0) {
        const QMetaProperty property = meta->property(index);
        if (!write.value.isValid() && property.isResettable()) {
            property.reset(this);
        } else {
            property.write(this, write.value);
        }
    }
    if (pending_.empty()) {
        // Moved to a local first, so a request made from a handler during this loop goes into the
        // emptied waiting_ and not into the vector being iterated.
        const auto items = std::move(waiting_);
        waiting_.clear();
        for (const QPointer<QObject>& item : items) {
            if (!item) {
                continue;
            }
            item->setProperty("enabled", true);
            if (auto* handler = item->findChild<QObject*>(QStringLiteral("AsyncChangeHandler"))) {
                if (auto* indicator = handler->property("loadIndicator").value<QObject*>()) {
                    indicator->setProperty("visible", false);
                }
            }
        }
    }
    emit pendingWritesChanged();
    return true;
}

}  // namespace corvane::harness
