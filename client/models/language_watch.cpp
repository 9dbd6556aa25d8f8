/*
 * Filters the application object's events and runs the stored callback when one of them is a
 * LanguageChange.
 */
#include "client/models/language_watch.h"

#include <QCoreApplication>
#include <QEvent>

namespace corvane {

LanguageWatch::LanguageWatch(QObject* owner, std::function<void()> changed)
    : QObject(owner), changed_(std::move(changed)) {
    if (auto* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

bool LanguageWatch::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of other objects too; comparing the receiver
    // avoids repeated calls for one switch.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && changed_) {
        changed_();
    }
    return false;
}

}  // namespace corvane
