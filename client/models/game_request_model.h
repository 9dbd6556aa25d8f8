#pragma once
// The table behind the game-request pages: while recording is on, each
// network flow the packet diversion sees becomes one row (owning process,
// when first seen, packets out and in). The user ticks the rows that belong
// to the game; the game request controller reports the ticked ones.
//
// Threads: GUI thread. The packet slots are reached from the diversion
// thread through queued connections (the model is the receiver).

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/app/proxy_conn_owner.h"
#include "client/platform/net/proxy_conn.h"
#include "client/proxy/proxy_conn_owner_cache.h"

namespace corvane {

struct GameRequestStats {
    std::int32_t checked = 0;
    std::uint32_t pid = 0;
    QString processName;
    QString detected;
    std::uint64_t packetsSent = 0;
    std::uint64_t packetsReceived = 0;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
    std::int32_t row = 0;
};

class GameRequestModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(int numCheckedItems READ numCheckedItems NOTIFY numCheckedItemsChanged)

public:
    static constexpr int kColumns = 4;

    explicit GameRequestModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row's record (owned by the model), null out of range; `flow`
    // receives the row's flow when given.
    GameRequestStats* statsAt(int row, const ProxyConn** flow = nullptr);
    const GameRequestStats* statsAt(int row, const ProxyConn** flow = nullptr) const;

    int numCheckedItems() const { return numCheckedItems_; }
    Q_INVOKABLE void clear();
    Q_INVOKABLE void loadMockedData() {}

    // Packets are counted only while this is true; the controller sets it.
    bool enabled = false;

public slots:
    void onOutboundPacket(corvane::ProxyConn conn, std::shared_ptr<corvane::ProxyConnOwner> owner, int payloadSize);
    void onInboundPacket(corvane::ProxyConn conn, std::shared_ptr<corvane::ProxyConnOwner> owner, int payloadSize);

signals:
    void numCheckedItemsChanged(int value);

private:
    GameRequestStats& rowFor(const ProxyConn& conn, const std::shared_ptr<ProxyConnOwner>& owner);

    std::vector<ProxyConn> flows_;
    std::unordered_map<ProxyConn, std::unique_ptr<GameRequestStats>, ProxyConnHash, ProxyConnKeyEqual> stats_;
    int numCheckedItems_ = 0;
};

}  // namespace corvane
