// Out-of-line home of the seam's interfaces (and of their meta-objects).

#include "client/app/app_services.h"

#include <QTimer>

namespace corvane {

IconCacheRequestTracker::IconCacheRequestTracker(QObject* parent) : QObject(parent) {
    connect(this, &IconCacheRequestTracker::icon_result, this, &QObject::deleteLater);
}

bool IconCacheService::is_cached(libcorvane::AppID) {
    return false;
}

IconCacheRequestTracker* IconCacheService::request_icon(libcorvane::AppID app) {
    auto* tracker = new IconCacheRequestTracker(this);
    const quint32 id = app.value;
    QTimer::singleShot(0, tracker, [tracker, id] { emit tracker->icon_result(id, false); });
    return tracker;
}

}  // namespace corvane
