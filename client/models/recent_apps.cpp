/*
 * Keeps recently used apps in an enabled and a disabled list, with a set of ids that tells whether
 * an app is in either. load() rebuilds all three from the stored id text and the registry; add(),
 * onAppEnabledChanged() and remove() then edit them, emit changed and save. The set must match the
 * two lists together, because membership is tested on it alone.
 */
#include "client/models/recent_apps.h"

#include <QStringList>

#include "client/apps/app.h"
#include "client/apps/apps_host.h"
#include "client/apps/apps_registry.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"

namespace corvane {

namespace {

int id_of(const App* app) {
    return static_cast<int>(app->id.value);
}

void remove_id(QList<App*>& list, int id) {
    list.removeIf([id](const App* entry) { return id_of(entry) == id; });
}

DiskStorage* store() {
    // Null while there is no host; load() then starts from an empty text and save() skips the
    // write.
    auto* host = AppsHost::instance();
    return host != nullptr ? host->storage() : nullptr;
}

}  // namespace

RecentApps::RecentApps(QObject* parent) : RecentAppsService(parent) {}

bool RecentApps::isEnabled(const App* app) {
    return app->is_enabled();
}

void RecentApps::clear() {
    // Nothing is announced when there was nothing to drop, so load(null) on empty lists stays
    // silent.
    if (ids_.isEmpty()) {
        return;
    }
    enabled_.clear();
    disabled_.clear();
    ids_.clear();
    emit changed();
}

void RecentApps::load(AppsRegistry* registry) {
    clear();
    if (registry == nullptr) {
        return;  // signed out: the registry and its apps are going
    }
    QString text;
    if (auto* storage = store()) {
        try {
            // A failed read is logged and leaves the text empty, so the lists are then filled from
            // the enabled apps alone.
            text = storage->recent_apps.value().toString();
        } catch (const std::exception& e) {
            Log::error(std::string("[RecentApps] load: ") + e.what());
        }
    }
    Log::debug("[RecentApps] load: " + text.toStdString());
    if (!text.isEmpty()) {
        for (const QString& part : text.split(QLatin1Char(','))) {
            bool ok = false;
            const int id = part.toInt(&ok, 10);
            if (!ok) {
                continue;
            }
            App* app = registry->find_app(id);
            // Skips ids the registry no longer knows and repeats: "5,x,7,5" yields 5 and 7 if both
            // are found.
            if (app == nullptr || ids_.contains(id)) {
                continue;
            }
            // The app's present state picks the list, not its place in the text, so an app
            // switched on or off since the last save still lands in the right one.
            listFor(app).append(app);
            ids_.insert(id);
        }
    }
    for (const auto& entry : registry->apps) {
        App* app = entry.second;
        // Enabled apps missing from the text go to the end, behind those with a known order. They
        // reach storage with the next save, as load() itself writes nothing.
        if (app->is_enabled() && !ids_.contains(id_of(app))) {
            enabled_.append(app);
            ids_.insert(id_of(app));
        }
    }
    emit changed();
}

void RecentApps::add(App* app) {
    const int id = id_of(app);
    QList<App*>& list = listFor(app);
    if (!ids_.contains(id)) {
        list.prepend(app);
        ids_.insert(id);
    } else {
        // listFor() goes by the app's current state, so indexOf gives -1 when the known app still
        // sits in the other list; moving it across is the work of onAppEnabledChanged().
        const qsizetype at = list.indexOf(app);
        if (list.isEmpty() || at <= 0) {
            return;  // already first, or in the other list
        }
        list.move(at, 0);
    }
    emit changed();
    save();
}

void RecentApps::onAppEnabledChanged(App* app) {
    const int id = id_of(app);
    if (!ids_.contains(id)) {
        return;
    }
    // Expects the app's state to have changed already, so this is the list it belongs in now. With
    // enabled A, B and disabled C, switching B off gives enabled A and disabled B, C.
    QList<App*>& target = listFor(app);
    const qsizetype at = target.indexOf(app);
    if (at == 0) {
        return;
    }
    if (at > 0) {
        target.move(at, 0);
    } else {
        remove_id(listFor(!isEnabled(app)), id);
        target.prepend(app);
    }
    emit changed();
    save();
}

bool RecentApps::remove(App* app) {
    const int id = id_of(app);
    if (!ids_.contains(id)) {
        return false;
    }
    // Both lists: an entry left in the other one would come back as a
    // duplicate once the app is added again.
    remove_id(enabled_, id);
    remove_id(disabled_, id);
    ids_.remove(id);
    emit changed();
    save();
    Log::debug("Remove recent app " + std::to_string(id));
    return true;
}

void RecentApps::forEach(std::function<bool(App*)> visitor) const {
    for (const QList<App*>* list : {&enabled_, &disabled_}) {
        for (App* app : *list) {
            if (!visitor(app)) {
                return;
            }
        }
    }
}

void RecentApps::save() {
    QStringList ids;
    ids.reserve(ids_.size());
    // Enabled ids come first, but no mark separates the lists; load() sorts them out again from
    // each app's state.
    for (const QList<App*>* list : {&enabled_, &disabled_}) {
        for (const App* app : *list) {
            ids.append(QString::number(id_of(app)));
        }
    }
    const QString text = ids.join(QLatin1Char(','));
    Log::debug("[RecentApps] save: " + text.toStdString());
    if (auto* storage = store()) {
        storage->recent_apps.set_value(text);
    }
}

}  // namespace corvane
