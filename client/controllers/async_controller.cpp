#include "client/controllers/async_controller.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <string>

#include "client/log/log.h"

namespace corvane {

namespace {

// Enables the control and hides the busy indicator of its AsyncChangeHandler.
void release_item(QQuickItem* item) {
    item->setEnabled(true);
    auto* handler = item->findChild<QQuickItem*>(QStringLiteral("AsyncChangeHandler"), Qt::FindChildrenRecursively);
    if (handler == nullptr) {
        return;
    }
    auto* indicator = handler->property("loadIndicator").value<QObject*>();
    if (indicator != nullptr) {
        indicator->setProperty("visible", false);
    }
}

}  // namespace

AsyncController::AsyncController(QObject* parent) : QObject(parent) {
    qRegisterMetaType<AsyncController*>("AsyncController*");
}

void AsyncController::asyncSetProperty(const QString& property, const QVariant& value, QQuickItem* item) {
    auto* watcher = new QFutureWatcher<void>;
    waiting_items_.emplace_back(item);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, property] {
        finish(property);
        watcher->deleteLater();
    });
    const QByteArray name = property.toUtf8();
    ++pending_;
    // Only a declared property is written on the pool: for any other name
    // setProperty would add a dynamic property to this object from there.
    if (metaObject()->indexOfProperty(name.constData()) < 0) {
        Log::warning("[AsyncController] " + std::string(metaObject()->className()) + " has no property " +
                     name.toStdString());
        watcher->setFuture(QtFuture::makeReadyFuture());
        return;
    }
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [this, name, value] {
        setProperty(name.constData(), value);
    }));
}

void AsyncController::finish(const QString& property) {
    --pending_;
    if (pending_ == 0) {
        // Every control whose change was pending comes back, not only the last one.
        for (const auto& item : waiting_items_) {
            if (item) {
                release_item(item);
            }
        }
        waiting_items_.clear();
    }
    emit asyncChangeFinished(property);
}

}  // namespace corvane
