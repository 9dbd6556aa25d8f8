/*
 * Keeps a copy of the registry's apps as rows and keeps their enabled state current. setApps()
 * rebuilds everything through appendApp(), and onAppEnabledChanged() then patches single rows.
 * rows_ and digests_ run in parallel and idIndex_ holds positions in both, so a change to one must
 * be made to the others. A write through setData() goes to the app and not to the row; the row
 * changes when the app reports back.
 */
#include "client/models/apps_model.h"

#include <QJsonValue>

#include "client/apps/app.h"
#include "client/apps/apps_host.h"
#include "client/apps/apps_registry.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace {

AppsModel* g_instance = nullptr;

// Both conditions are needed: at least one data centre to measure, and a catalogue entry that
// allows its address to be used for it.
bool game_ping(const App& app) {
    return !app.datacenters.empty() && app.catalogue_app != nullptr &&
           app.catalogue_app->use_datacenter_ip_to_measure_ping;
}

AppsRegistry* current_registry() {
    auto* host = AppsHost::instance();
    return host != nullptr ? host->apps_registry() : nullptr;
}

}  // namespace

AppsModel::AppsModel(QObject* parent) : QAbstractListModel(parent) {
    g_instance = this;
}

AppsModel::~AppsModel() {
    // A newer model may have taken the pointer over, and destroying the older one must not clear
    // it.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

AppsModel* AppsModel::instance() {
    return g_instance;
}

void AppsModel::setApps(AppsRegistry* registry) {
    beginResetModel();
    rows_.clear();
    digests_.clear();
    // The index and the enabled list describe the rows: a registry that goes
    // takes its apps out of both.
    idIndex_.clear();
    enabledIds_.clear();
    if (registry != nullptr) {
        rows_.reserve(static_cast<qsizetype>(registry->apps.size()));
        digests_.reserve(static_cast<qsizetype>(registry->apps.size()));
        for (const auto& entry : registry->apps) {
            appendApp(entry.second);
        }
    }
    endResetModel();
    // Appending turns the flag on but not off, so this call covers the case where the new list has
    // no enabled app.
    setHasEnabledApps(!enabledIds_.isEmpty());
}

void AppsModel::appendApp(App* app) {
    const int id = static_cast<int>(app->id.value);
    QJsonObject row;
    row.insert(QStringLiteral("id"), id);
    row.insert(QStringLiteral("name"), app->name);
    row.insert(QStringLiteral("category"), app->category);
    row.insert(QStringLiteral("tags"), app->tag);
    row.insert(QStringLiteral("icon"), QStringLiteral("image://appicon/%1").arg(id));
    row.insert(QStringLiteral("createdAt"), app->created_at());
    row.insert(QStringLiteral("enabled"), app->is_enabled());
    row.insert(QStringLiteral("gamePing"), game_ping(*app));

    // The role table and the keys made from it are filled with the first app and kept across later
    // resets.
    if (roleNames_.isEmpty()) {
        roleNames_ = {{Id, "id"},           {Name, "name"},       {Category, "category"}, {Tags, "tags"},
                      {Icon, "icon"},       {CreatedAt, "createdAt"}, {Enabled, "enabled"}, {GamePing, "gamePing"}};
        for (auto it = roleNames_.cbegin(); it != roleNames_.cend(); ++it) {
            roleKeys_.insert(it.key(), QString::fromUtf8(it.value()));
        }
    }
    if (app->is_enabled()) {
        enabledIds_.append(id);
        if (!hasEnabledApps_) {
            setHasEnabledApps(true);
        }
    }
    // The size before the append is the position the new row will get, so this must come before
    // rows_.append().
    idIndex_.insert(id, static_cast<int>(rows_.size()));
    rows_.append(row);
    // The text is made from the stored JSON value by the same conversion as in data(), so sorting
    // by digest and sorting by role see the same string.
    const QString createdAt = row.value(QStringLiteral("createdAt")).toVariant().toString();
    digests_.append(Digest{app->name, app->tag, app->category, createdAt, app->is_enabled(), game_ping(*app)});
}

void AppsModel::onAppEnabledChanged(App* app) {
    const int id = static_cast<int>(app->id.value);
    const bool enabled = app->is_enabled();
    const auto found = idIndex_.constFind(id);
    if (found != idIndex_.constEnd() && found.value() >= 0 && found.value() < rows_.size()) {
        const int row = found.value();
        if (rows_[row].value(QStringLiteral("enabled")) != QJsonValue(enabled)) {
            rows_[row].insert(QStringLiteral("enabled"), enabled);
            // The digest has to change before dataChanged goes out, because the filter model sorts
            // by it when it hears the signal.
            digests_[row].enabled = enabled;
            const QModelIndex i = index(row, 0);
            emit dataChanged(i, i, {Enabled});
        }
    }
    // The list is kept even for an app that has no row, and the contains() checks stop a repeated
    // signal from adding an id twice.
    if (enabledIds_.contains(id) && !enabled) {
        enabledIds_.removeOne(id);
    } else if (!enabledIds_.contains(id) && enabled) {
        enabledIds_.append(id);
    }
    setHasEnabledApps(!enabledIds_.isEmpty());
}

void AppsModel::setHasEnabledApps(bool value) {
    if (value != hasEnabledApps_) {
        hasEnabledApps_ = value;
        emit hasEnabledAppsChanged(value);
    }
}

int AppsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant AppsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const auto key = roleKeys_.constFind(role);
    if (key == roleKeys_.constEnd()) {
        return {};
    }
    const QJsonObject& row = rows_[index.row()];
    const auto value = row.constFind(*key);
    if (value == row.constEnd()) {
        return {};
    }
    return value->toVariant();
}

bool AppsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    AppsRegistry* registry = current_registry();
    if (registry == nullptr || role != Enabled || !value.canConvert<bool>() || index.row() < 0 ||
        index.row() >= rows_.size()) {
        return false;
    }
    // The app is looked up afresh by the row's id, since the registry may no longer hold it.
    App* app = registry->find_app(rows_[index.row()].value(QStringLiteral("id")).toInt(0));
    if (app == nullptr) {
        return false;
    }
    // The app's enabled/disabled signal, relayed by the application object,
    // updates the row; a refused enable leaves it as it is.
    if (value.toBool()) {
        app->enable();
    } else {
        app->disable();
    }
    // True says that the request reached the app, not that its state changed.
    return true;
}

}  // namespace corvane
