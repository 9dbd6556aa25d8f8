#include "client/controllers/app_icons_controller.h"

#include <QQmlEngine>

#include <boost/format.hpp>

#include "client/app/corvane_app.h"
#include "client/log/log.h"

namespace corvane {

namespace {

const QString kPrefix = QStringLiteral("image://appicon/");

}  // namespace

AppIconsController::AppIconsController(QObject* parent) : QObject(parent) {}

bool AppIconsController::isLocalAddress(const QString& source) {
    return source.startsWith(QLatin1String("qrc:/")) || source.startsWith(QLatin1String(":/")) ||
           source.startsWith(QLatin1String("file:/"));
}

void AppIconsController::forget(QObject* icon) {
    requests_.remove(icon);
}

void AppIconsController::setIconSource(const QString& source, QObject* item) {
    if (item != nullptr && qmlEngine(item) != nullptr) {
        item->setProperty("source", QVariant(source));
    }
}

void AppIconsController::load(const QString& source, QObject* icon) {
    if (!source.startsWith(kPrefix)) {
        // A fetch this item still waits for no longer sets it.
        forget(icon);
        // No address: the item keeps the picture it shows (its default).
        if (source.isEmpty()) {
            return;
        }
        // The module's own pictures and local files are shown as they are.
        if (!isLocalAddress(source)) {
            Log::debug("[AppIconsController] Unsupported icon source: " + source.toStdString());
        }
        setIconSource(source, icon);
        return;
    }
    bool ok = false;
    const int app_id = source.mid(kPrefix.size()).toInt(&ok, 10);
    if (!ok) {
        forget(icon);
        Log::debug("[AppIconsController] Invalid icon source: " + source.toStdString());
        setIconSource(source, icon);
        return;
    }
    auto* app = CorvaneApp::instance();
    IconCacheService* cache = app != nullptr ? app->iconCache() : nullptr;
    if (cache == nullptr) {
        Log::error("[AppIconsController] Icon cache is not available");
        return;
    }

    const auto found = requests_.find(icon);
    if (found != requests_.end()) {
        if (found->item) {
            if (found->source == source) {
                Log::debug("[AppIconsController] Source not changed");
                return;
            }
            found->item.clear();  // the earlier request sets nothing any more
        } else {
            Log::debug("[AppIconsController] Image address reused");
            requests_.erase(found);
        }
    }

    const libcorvane::AppID id{static_cast<std::uint32_t>(app_id)};
    if (cache->is_cached(id)) {
        setIconSource(source, icon);
        return;
    }
    requests_.insert(icon, IconRequest{source, QPointer<QObject>(icon), app_id});

    const auto waiting = pending_.find(app_id);
    if (waiting != pending_.end()) {
        if (Log::enabled()) {
            Log::debug(boost::format("[AppIconsController] Icon %1% already loading") % app_id);
        }
        waiting->append(icon);
        return;
    }
    pending_.insert(app_id, QList<QObject*>{icon});
    if (Log::enabled()) {
        Log::debug(boost::format("[AppIconsController] Icon %1% started loading") % app_id);
    }
    auto* tracker = cache->request_icon(id);
    connect(tracker, &IconCacheRequestTracker::icon_result, this, &AppIconsController::onIconLoaded);
}

void AppIconsController::onIconLoaded(quint32 app_id, bool success) {
    if (Log::enabled()) {
        Log::debug(boost::format("[AppIconsController] Icon loaded: %1%: success=%2%") % app_id % (success ? 1 : 0));
    }
    const auto waiting = pending_.find(static_cast<int>(app_id));
    if (waiting == pending_.end()) {
        return;
    }
    const QList<QObject*> items = *waiting;
    pending_.erase(waiting);
    for (QObject* key : items) {
        const auto found = requests_.find(key);
        if (found == requests_.end()) {
            continue;
        }
        if (found->app_id != static_cast<int>(app_id)) {
            continue;  // the item asked for another icon since: that fetch sets it
        }
        if (success && found->item) {
            setIconSource(found->source, found->item.data());
        }
        requests_.erase(found);
    }
}

}  // namespace corvane
