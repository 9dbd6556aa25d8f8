#pragma once
// The game page's list of connections under multi internet: "All", then
// one row per interface switched on, following the discovery's reports and
// each interface's switch. Rows refer to interfaces weakly and never keep
// them alive. GUI thread only.
//
// Role: connectionName (Qt::UserRole + 1) — "All", or the interface's name.

#include <QAbstractListModel>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "client/core/network_interface.h"

namespace corvane {

class NetworkInterfacesModel;

class GamePageNetworkInterfacesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { ConnectionNameRole = Qt::UserRole + 1 };

    // Code 0 is the "All" row.
    using SpecialRow = std::int32_t;
    using Row = std::variant<SpecialRow, std::weak_ptr<NetworkInterface>>;

    GamePageNetworkInterfacesModel(NetworkInterfacesModel* source, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row, valid until the list next changes; null when out of range.
    const Row* at(int row) const;

private slots:
    void onInterfaceFound(std::shared_ptr<NetworkInterface> iface);
    void onInterfaceMultiInternetToggled(std::shared_ptr<NetworkInterface> iface);

private:
    void removeRow(int row);
    void sweepExpired();

    std::vector<Row> rows_;
};

}  // namespace corvane
