#pragma once
// The apps the user used last, most recent first: the enabled ones, then
// the others, each list in its own order. Kept across restarts as the id
// list in the setting `recent_apps` (enabled ids first), written at once on
// every change; `changed` announces each one.
//
// The lists point at the apps of the registry of the last load; load(null)
// at sign-out empties them before that registry goes.
//
// Threads: GUI thread only.

#include <QList>
#include <QSet>

#include <functional>

#include "client/app/app_services.h"

namespace corvane {

class RecentApps : public RecentAppsService {
    Q_OBJECT
public:
    explicit RecentApps(QObject* parent = nullptr);

    void load(AppsRegistry* registry) override;
    void add(App* app) override;
    void onAppEnabledChanged(App* app) override;
    // False when the app was in neither list.
    bool remove(App* app);
    // Enabled list front to back, then the disabled list; false stops.
    void forEach(std::function<bool(App*)> visitor) const;

signals:
    void changed();

private:
    void clear();
    void save();
    QList<App*>& listFor(const App* app) { return listFor(isEnabled(app)); }
    QList<App*>& listFor(bool enabled) { return enabled ? enabled_ : disabled_; }
    static bool isEnabled(const App* app);

    QList<App*> enabled_;
    QList<App*> disabled_;
    QSet<int> ids_;
};

}  // namespace corvane
