#include "client/controllers/recent_apps_controller.h"

#include <QJsonObject>

#include <boost/format.hpp>

#include "client/app/app_services.h"
#include "client/app/corvane_app.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/core/disk_storage.h"
#include "client/core/qml_singletons.h"
#include "client/log/log.h"
#include "client/models/recent_apps.h"

namespace corvane {

namespace {

QString route_selection_name(RouteSelectionMethod method) {
    switch (method) {
    case RouteSelectionMethod::dynamic_fs:
        return QStringLiteral("auto");
    case RouteSelectionMethod::static_fs:
        return QStringLiteral("manual");
    case RouteSelectionMethod::community_server:
        return QStringLiteral("community_server");
    default:
        return {};
    }
}

}  // namespace

RecentAppsController* RecentAppsController::forApplication(CorvaneApp* app, QObject* parent) {
    Environment env;
    env.registry = [app] { return app->appsRegistry(); };
    env.running = [app] { return app->status() == AppStatus::running; };
    env.network_map = [app] { return app->services().networkMapController(); };
    env.smart_optimization = [app] {
        DiskStorage* storage = app->storage();
        return storage == nullptr || storage->smart_optimization2.value().toBool();
    };
    return new RecentAppsController(qobject_cast<RecentApps*>(app->recentApps()), std::move(env), parent);
}

RecentAppsController::RecentAppsController(RecentApps* recent, Environment env, QObject* parent)
    : QObject(parent), recent_(recent), env_(std::move(env)) {
    refresh();
    if (recent_ != nullptr) {
        connect(recent_, &RecentApps::changed, this, &RecentAppsController::refresh);
    }
}

RecentAppsController* RecentAppsController::create(QQmlEngine*, QJSEngine*) {
    return QmlSingletons::take<RecentAppsController>();
}

void RecentAppsController::refresh() {
    if (context_ != nullptr) {
        context_->deleteLater();
    }
    context_ = new QObject(this);
    recentApps_ = QJsonArray();
    if (recent_ != nullptr) {
        recent_->forEach([this](App* app) {
            recentApps_.append(QJsonObject{
                {"id", static_cast<qint64>(app->id.value)},
                {"name", app->name},
                {"category", app->category},
                {"routeSelection", route_selection_name(app->route_selection_method())},
                {"icon", QStringLiteral("image://appicon/%1").arg(app->id.value)},
                {"enabled", app->is_enabled()},
            });
            connect(app, &App::route_selection_method_changed, context_, [this] {
                if (env_.running && env_.running()) {
                    refresh();
                }
            });
            return true;
        });
    }
    emit recentAppsChanged(recentApps_);
}

bool RecentAppsController::setAppEnabled(int app_id, bool enabled) {
    Log::debug(boost::format("Recent app %1%: enabled=%2%") % app_id % (enabled ? 1 : 0));
    App* app = nullptr;
    if (recent_ != nullptr) {
        recent_->forEach([&app, app_id](App* candidate) {
            if (static_cast<int>(candidate->id.value) == app_id) {
                app = candidate;
                return false;
            }
            return true;
        });
    }
    if (app == nullptr) {
        Log::error(boost::format("Recent app %1% not found") % app_id);
        return false;
    }
    if (enabled == app->is_enabled()) {
        return true;
    }
    if (!enabled) {
        app->disable();
        refresh();
        return true;
    }
    if (!app->has_fs()) {
        return false;
    }
    NetworkMapControllerService* map = env_.network_map ? env_.network_map() : nullptr;
    const std::uint8_t defined = map != nullptr ? map->definedContinents() : 0;
    const bool ping_first =
        defined != kMainContinentsMask || (env_.smart_optimization && env_.smart_optimization());
    if (ping_first && map == nullptr) {
        return false;  // no network map to run
    }
    if (ping_first) {
        auto* once = new QObject(this);
        QPointer<App> target(app);
        map->on_network_map_completed(once, [once, target](bool success) {
            if (success && target != nullptr) {
                target->enable();
            }
            once->deleteLater();
        });
        map->schedule_ping_for_app(kAppSelectionReason, app);
    } else {
        app->enable();
    }
    refresh();
    return true;
}

App* RecentAppsController::findKnownApp(int app_id) const {
    AppsRegistry* registry = env_.registry ? env_.registry() : nullptr;
    return registry != nullptr ? registry->find_app(app_id) : nullptr;
}

void RecentAppsController::addApp(int app_id) {
    if (App* app = findKnownApp(app_id); app != nullptr && recent_ != nullptr) {
        recent_->add(app);
    }
}

bool RecentAppsController::removeApp(int app_id) {
    App* app = findKnownApp(app_id);
    return app != nullptr && recent_ != nullptr && recent_->remove(app);
}

}  // namespace corvane
