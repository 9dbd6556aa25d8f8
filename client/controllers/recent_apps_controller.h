#pragma once
// The recently optimized apps as the home page and the navigation bar show
// them (QML singleton RecentAppsController): a JSON list built from the
// application object's RecentApps, and the user's actions on it. Switching
// an app on may first run a network-map ping for it; the app is enabled
// only when that run succeeds.
//
// Threads: GUI thread only.

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace corvane {

class App;
class AppsRegistry;
class CorvaneApp;
class NetworkMapControllerService;
class RecentApps;

class RecentAppsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QJsonArray recentApps READ recentApps NOTIFY recentAppsChanged)
public:
    // Ping-run reason: the user selected an app.
    static constexpr int kAppSelectionReason = 2;
    // NA, SA, EU, AS and AF defined, OC not.
    static constexpr std::uint8_t kMainContinentsMask = 31;

    // What the controller reads of the application object.
    struct Environment {
        std::function<AppsRegistry*()> registry;
        std::function<bool()> running;  // status running
        std::function<NetworkMapControllerService*()> network_map;
        std::function<bool()> smart_optimization;  // the setting smart_optimization2
    };

    // Over the application object's parts (the program's instance).
    static RecentAppsController* forApplication(CorvaneApp* app, QObject* parent);
    RecentAppsController(RecentApps* recent, Environment env, QObject* parent = nullptr);

    static RecentAppsController* create(QQmlEngine*, QJSEngine*);

    QJsonArray recentApps() const { return recentApps_; }

    Q_INVOKABLE bool setAppEnabled(int app_id, bool enabled);
    Q_INVOKABLE void addApp(int app_id);
    Q_INVOKABLE bool removeApp(int app_id);

signals:
    void recentAppsChanged(QJsonArray connectionBar);

private:
    void refresh();
    App* findKnownApp(int app_id) const;

    QPointer<RecentApps> recent_;
    Environment env_;
    QJsonArray recentApps_;
    QObject* context_ = nullptr;
};

}  // namespace corvane
