#include "async_controller_fake.h"

#include <QMetaProperty>

namespace corvane::harness {

void AsyncControllerFake::asyncSetProperty(const QString& property, const QVariant& value, QObject* item) {
    record(QStringLiteral("asyncSetProperty"), {property, value});
    ++running_;
    pending_.push_back({property, value, item});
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
    if (index >= 0) {
        const QMetaProperty property = meta->property(index);
        if (!write.value.isValid() && property.isResettable()) {
            property.reset(this);
        } else {
            property.write(this, write.value);
        }
    }
    if (write.item) {
        if (--running_ == 0) {
            write.item->setProperty("enabled", true);
            if (auto* handler = write.item->findChild<QObject*>(QStringLiteral("AsyncChangeHandler"))) {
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
