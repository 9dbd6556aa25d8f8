/*
 * Plays the recent apps from a JSON array and looks entries up by id. Both setAppEnabled() and
 * removeApp() log the call and emit called before they touch the list, so callCount() also counts
 * calls that were refused or named an unknown app.
 */
#include "fakes/recent_apps_controller_fake.h"

#include <QJsonObject>

namespace corvane::harness {

int RecentAppsControllerFake::find(int app_id) const {
    for (int i = 0; i < apps_.size(); ++i) {
        // A missing id reads as 0, and with duplicate ids the first entry wins.
        if (apps_.at(i).toObject().value(QStringLiteral("id")).toInt() == app_id) {
            return i;
        }
    }
    return -1;
}

bool RecentAppsControllerFake::setAppEnabled(int app_id, bool enabled) {
    calls_.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("setAppEnabled")},
                              {QStringLiteral("args"), QVariantList{app_id, enabled}}});
    emit called();
    const int row = find(app_id);
    if (row < 0) {
        return false;
    }
    QJsonObject entry = apps_.at(row).toObject();
    // Tested before the chosen answer: an app already in the wanted state returns true without an
    // announcement, even if its answer is false.
    if (entry.value(QStringLiteral("enabled")).toBool() == enabled) {
        return true;
    }
    const QVariant answer = enableAnswers_.value(QString::number(app_id));
    // An app with no stored answer yields an invalid QVariant, which counts as acceptance; only a
    // value that reads as false refuses.
    if (answer.isValid() && !answer.toBool()) {
        return false;
    }
    if (!heldBack_.contains(app_id)) {
        entry.insert(QStringLiteral("enabled"), enabled);
        apps_.replace(row, entry);
        announce();
    }
    announce();
    return true;
}

bool RecentAppsControllerFake::removeApp(int app_id) {
    calls_.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("removeApp")},
                              {QStringLiteral("args"), QVariantList{app_id}}});
    emit called();
    const int row = find(app_id);
    if (row < 0) {
        return false;
    }
    apps_.removeAt(row);
    announce();
    return true;
}

int RecentAppsControllerFake::callCount(const QString& name, const QVariantList& args) const {
    int count = 0;
    for (const QVariant& call : calls_) {
        const QVariantMap map = call.toMap();
        if (map.value(QStringLiteral("name")).toString() == name
            && (args.isEmpty() || map.value(QStringLiteral("args")).toList() == args)) {
            ++count;
        }
    }
    return count;
}

void RecentAppsControllerFake::reset() {
    calls_.clear();
    enableAnswers_.clear();
    heldBack_.clear();
    // Goes through the setter so that the emptied list is announced, after the knobs and calls are
    // already cleared.
    setFakeRecentApps({});
}

}  // namespace corvane::harness
