#pragma once
// The list model of the apps of the current login: one row per app of the
// apps registry, each row a JSON object keyed by the role names. The pages
// see it through AppsFilterModel. Writing the "enabled" role switches the
// app itself; the app's own signal then brings the row up to date.
//
// One instance per process, made for the application object (through
// AppsModelHolder, its AppsModelService); instance() reaches it, null
// outside its lifetime. The registry and the store come from AppsHost.
//
// Threads: GUI thread only.

#include <QAbstractListModel>
#include <QHash>
#include <QJsonObject>
#include <QList>

#include "client/app/app_services.h"

namespace corvane {

class AppsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(bool hasEnabledApps READ hasEnabledApps NOTIFY hasEnabledAppsChanged)

public:
    // Roles, numbered from one above the first user role.
    enum ModelRoles {
        Id = Qt::UserRole + 1,  // int: the app id
        Name,                   // string
        Category,               // string, as the service sends it
        Tags,                   // string, as the service sends it
        Icon,                   // "image://appicon/<id>"
        CreatedAt,              // int
        Enabled,                // bool; the only writable role
        GamePing,               // bool: data centres and the service's ping flag
    };
    Q_ENUM(ModelRoles)

    explicit AppsModel(QObject* parent = nullptr);
    ~AppsModel() override;

    static AppsModel* instance();

    // Null lets go of every app. The id index and the enabled list go with
    // the rows, and hasEnabledApps follows what is left.
    void setApps(AppsRegistry* registry);
    void onAppEnabledChanged(App* app);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override { return roleNames_; }

    bool hasEnabledApps() const { return hasEnabledApps_; }
    Q_INVOKABLE void loadMockedData() {}

    // What the filter and the sort read of a row, without going through
    // QVariant and the JSON object; null out of range.
    struct Digest {
        QString name;
        QString tags;
        QString category;
        QString createdAt;  // the creation-time role as text, as the sort reads it
        bool enabled = false;
        bool gamePing = false;
    };
    const Digest* digest(int row) const {
        return row >= 0 && row < digests_.size() ? &digests_[row] : nullptr;
    }

signals:
    void hasEnabledAppsChanged(bool value);

private:
    void appendApp(App* app);
    void setHasEnabledApps(bool value);

    QList<QJsonObject> rows_;
    QList<Digest> digests_;  // one per row
    QHash<int, QByteArray> roleNames_;
    // The role names as the rows' keys, made once with the table.
    QHash<int, QString> roleKeys_;
    QHash<int, int> idIndex_;
    QList<int> enabledIds_;
    bool hasEnabledApps_ = false;
};

// The application object's handle on the apps model: it owns the model and
// passes the calls on. Whether an app is enabled is the model's too: the
// connections page picks its view by it.
class AppsModelHolder final : public AppsModelService {
    Q_OBJECT
public:
    explicit AppsModelHolder(QObject* parent) : AppsModelService(parent), model_(new AppsModel(this)) {
        connect(model_, &AppsModel::hasEnabledAppsChanged, this, &AppsModelService::hasEnabledAppsChanged);
    }
    void setApps(AppsRegistry* registry) override { model_->setApps(registry); }
    void onAppEnabledChanged(App* app) override { model_->onAppEnabledChanged(app); }
    bool hasEnabledApps() const override { return model_->hasEnabledApps(); }
    AppsModel* model() const { return model_; }

private:
    AppsModel* model_;
};

}  // namespace corvane
