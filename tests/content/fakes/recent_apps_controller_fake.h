#pragma once
// RecentAppsController as the connection bar sees it: the recent apps are
// set by the test, each call is recorded, and the answers of setAppEnabled
// are chosen per app (true by default). A successful change rebuilds the
// list as the real controller does: it flips the entry's `enabled` (unless
// the app is held back, as one whose enabling ping still runs) or removes
// the entry, and announces a new list. A change of `enabled` is announced
// twice, as the real one does (the recent apps' notice of the app's change,
// then the controller's own refresh), and a held-back app once, with its
// list unchanged.

#include <QJsonArray>
#include <QVariantList>
#include <QVariantMap>

#include "client/controllers/recent_apps_controller.h"

namespace corvane::harness {

class RecentAppsControllerFake : public RecentAppsController {
    Q_OBJECT
    Q_PROPERTY(QJsonArray recentApps READ fakeRecentApps WRITE setFakeRecentApps NOTIFY fakeRecentAppsChanged)
    Q_PROPERTY(QVariantList calls READ calls NOTIFY called)
    // Test knobs: app id (as text) -> answer of setAppEnabled; apps whose
    // enabled state a successful call does not change yet.
    Q_PROPERTY(QVariantMap enableAnswers MEMBER enableAnswers_)
    Q_PROPERTY(QVariantList heldBack MEMBER heldBack_)

public:
    explicit RecentAppsControllerFake(QObject* parent = nullptr)
        : RecentAppsController(nullptr, Environment{}, parent) {}

    QJsonArray fakeRecentApps() const { return apps_; }
    void setFakeRecentApps(const QJsonArray& apps) {
        apps_ = apps;
        announce();
    }
    QVariantList calls() const { return calls_; }

    Q_INVOKABLE bool setAppEnabled(int app_id, bool enabled);
    Q_INVOKABLE bool removeApp(int app_id);
    Q_INVOKABLE void clearCalls() { calls_.clear(); }
    // How often `name` was called (optionally with these arguments).
    Q_INVOKABLE int callCount(const QString& name, const QVariantList& args = {}) const;
    Q_INVOKABLE void reset();

signals:
    void called();
    void fakeRecentAppsChanged();

private:
    // The controller's own signal first (the cards that see it are the old
    // ones), then the property's change (the bar builds new cards).
    void announce() {
        emit recentAppsChanged(apps_);
        emit fakeRecentAppsChanged();
    }
    int find(int app_id) const;

    QJsonArray apps_;
    QVariantList calls_;
    QVariantMap enableAnswers_;
    QVariantList heldBack_;
};

}  // namespace corvane::harness
