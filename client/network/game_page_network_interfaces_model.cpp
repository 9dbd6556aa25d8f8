#include "client/network/game_page_network_interfaces_model.h"

#include "client/network/network_interfaces_model.h"

namespace corvane {

GamePageNetworkInterfacesModel::GamePageNetworkInterfacesModel(NetworkInterfacesModel* source, QObject* parent)
    : QAbstractListModel(parent) {
    rows_.emplace_back(SpecialRow{0});
    if (source != nullptr) {
        connect(source, &NetworkInterfacesModel::interfaceFound, this,
                &GamePageNetworkInterfacesModel::onInterfaceFound);
    }
}

int GamePageNetworkInterfacesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;  // a list: no children
    }
    return static_cast<int>(rows_.size());
}

QHash<int, QByteArray> GamePageNetworkInterfacesModel::roleNames() const {
    return {{ConnectionNameRole, "connectionName"}};
}

QVariant GamePageNetworkInterfacesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount() ||
        role != ConnectionNameRole) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (const auto* special = std::get_if<SpecialRow>(&row)) {
        return *special == 0 ? QVariant(tr("All")) : QVariant();
    }
    if (const auto iface = std::get<std::weak_ptr<NetworkInterface>>(row).lock()) {
        return iface->name;
    }
    return {};
}

const GamePageNetworkInterfacesModel::Row* GamePageNetworkInterfacesModel::at(int row) const {
    if (row < 0 || row >= rowCount()) {
        return nullptr;
    }
    return &rows_[static_cast<std::size_t>(row)];
}

void GamePageNetworkInterfacesModel::onInterfaceFound(std::shared_ptr<NetworkInterface> iface) {
    const std::weak_ptr<NetworkInterface> weak = iface;
    connect(iface.get(), &NetworkInterface::useInMultiInternetChanged, this, [this, weak] {
        if (const auto strong = weak.lock()) {
            onInterfaceMultiInternetToggled(strong);
        }
    });
    connect(iface.get(), &QObject::destroyed, this, &GamePageNetworkInterfacesModel::sweepExpired);
    onInterfaceMultiInternetToggled(iface);
}

void GamePageNetworkInterfacesModel::onInterfaceMultiInternetToggled(std::shared_ptr<NetworkInterface> iface) {
    int found = -1;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto* weak = std::get_if<std::weak_ptr<NetworkInterface>>(&rows_[i]);
        if (weak == nullptr) {
            continue;
        }
        const auto existing = weak->lock();
        if (existing && existing->id == iface->id) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (!iface->useInMultiInternet) {
        removeRow(found);
        return;
    }
    if (found >= 0) {
        rows_[static_cast<std::size_t>(found)] = std::weak_ptr<NetworkInterface>(iface);
        return;
    }
    const int n = rowCount();
    beginInsertRows(QModelIndex(), n, n);
    rows_.emplace_back(std::weak_ptr<NetworkInterface>(iface));
    endInsertRows();
}

void GamePageNetworkInterfacesModel::removeRow(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
}

void GamePageNetworkInterfacesModel::sweepExpired() {
    for (;;) {
        int expired = -1;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const auto* weak = std::get_if<std::weak_ptr<NetworkInterface>>(&rows_[i]);
            if (weak != nullptr && weak->expired()) {
                expired = static_cast<int>(i);
                break;
            }
        }
        if (expired < 0) {
            return;
        }
        removeRow(expired);
    }
}

}  // namespace corvane
