#pragma once
// The rows of a game's server drop-down: one final server the app may use
// per row, with the estimated ping of the best route to it. Made by the
// final-server selection controller with the rows it picked; afterwards only
// the pings change (measured ones through updatePings, estimates through
// updateEstimatedPings).
//
// Threads: GUI thread. updateEstimatedPings waits for the core I/O thread
// once per row it asks about.

#include <QAbstractListModel>
#include <QHash>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "client/core/final_server.h"
#include "libcorvane/catalog/catalog_ids.h"

namespace corvane {

class App;
class NetworkMap;

class FsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum ModelRoles {
        Id = Qt::UserRole,   // int: the final server's id
        Ping,                // string: "-" without a ping, else the milliseconds
        CountryCode,         // string
        RawPing,             // int: 0 unknown, negative: no ping
        RawContinent,        // int: the CORVANE_CONTINENT byte
        IsUpdatePingButton,  // bool: the ping is still 0
    };
    Q_ENUM(ModelRoles)

    struct Row {
        std::shared_ptr<const FinalServer> server;
        std::int32_t ping = 0;
    };

    // Where the estimates come from; by default the application object's map.
    using NetworkMapSource = std::shared_ptr<const NetworkMap> (*)();

    explicit FsListModel(std::vector<Row> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return roleNames_; }

    // Rows whose server id is a key take its ping; the others keep theirs.
    // Announces the ping and every role that follows it, over all rows.
    void updatePings(const std::unordered_map<libcorvane::FinalServerID, std::int32_t>& pings);
    // Fills the rows still at 0 from the network map's estimates.
    void updateEstimatedPings(const App* app);

    const std::vector<Row>& rows() const { return rows_; }
    static void setNetworkMapSourceForTests(NetworkMapSource source);

private:
    std::vector<Row> rows_;
    QHash<int, QByteArray> roleNames_;
};

}  // namespace corvane
