#pragma once
// connectionsModel as the interface reads it: one row per app group whose
// display text (and `gameName` role) is the app's name.

#include <QStandardItemModel>
#include <QStringList>

namespace corvane::harness {

class ConnectionsModelFake : public QStandardItemModel {
    Q_OBJECT

public:
    enum Roles { GameNameRole = Qt::UserRole + 1 };

    using QStandardItemModel::QStandardItemModel;

    QHash<int, QByteArray> roleNames() const override {
        auto roles = QStandardItemModel::roleNames();
        roles.insert(GameNameRole, "gameName");
        return roles;
    }

    // Replaces the app groups with these names.
    Q_INVOKABLE void setGroups(const QStringList& names) {
        clear();
        for (const QString& name : names) {
            auto* item = new QStandardItem(name);
            item->setData(name, GameNameRole);
            appendRow(item);
        }
    }
};

}  // namespace corvane::harness
