#pragma once
// The live proxied connections, grouped by app: a two-level tree whose
// top-level rows are the apps with a connection, each showing its current
// (busiest) connection, and whose child rows are the app's other
// connections. Once a second it copies the connections' byte counters,
// re-picks each app's current connection and feeds the apps' session
// statistics; every few seconds it checks whether a game's session has run
// long enough to ask the user to rate the connection (at most once per 48
// hours per app and process run).
//
// One instance per process, the QML context property "connectionsModel";
// instance() reaches it (null outside its lifetime).
//
// Threads: GUI thread only. Adding a row waits for the core I/O thread's
// location lookup of the destination.

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corvane {

class Connection;

class ConnectionsModel : public QAbstractItemModel {
    Q_OBJECT
    Q_PROPERTY(bool connectionsModelEmpty READ connectionsModelEmpty NOTIFY connectionsModelEmptyChanged)

public:
    enum ModelRoles {
        Id = Qt::UserRole,  // quint64: the connection's id
        GameName,           // string: the app's name
        AppId,              // int
        AppIcon,            // "image://appicon/<app id>"
        CountryCode,        // string: the final server's country code
        Connections,        // int: the index's own row count
        UsesMultiInternet,  // bool
    };
    Q_ENUM(ModelRoles)

    static constexpr int kColumns = 9;

    // What the model asks of the application object; tests replace it.
    struct Environment {
        // Steady clock, nanoseconds.
        std::function<std::int64_t()> now;
        std::chrono::milliseconds statsInterval{1000};
        std::chrono::milliseconds csatInterval{3000};
        // Whether the application object has a client base.
        std::function<bool()> hasClientBase;
        // The destination's "<country> <city>"; empty when unknown, nullopt
        // without a client base.
        std::function<std::optional<QString>(const Connection&)> location;
        // The user's "don't ask me again".
        std::function<bool()> dontShowCsat;
        // {sent, received} bytes per second of the connection's rate meters.
        std::function<std::pair<std::uint32_t, std::uint32_t>(const Connection&)> rates;
        // Asks the user to rate the connection.
        std::function<void(const QString& connectionId, const QString& appName, const QString& appIcon)> showCsat;

        static Environment application();
    };

    explicit ConnectionsModel(QObject* parent = nullptr);
    ConnectionsModel(Environment environment, QObject* parent);
    ~ConnectionsModel() override;

    static ConnectionsModel* instance();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override { return roleNames_; }

    bool connectionsModelEmpty() const { return groups_.empty(); }
    Q_INVOKABLE void loadMockedData() {}
    Q_INVOKABLE void clear();

    void addConnection(std::shared_ptr<Connection> connection);
    void removeConnection(std::shared_ptr<Connection> connection);
    // The connection whose ping the overlay shows: the current one unless it
    // is a launcher's, then the busiest non-launcher one.
    std::shared_ptr<Connection> connectionForApp(int appId) const;

    // "<location>\n<address>:<port>"; long IPv6 texts are shortened.
    static QString addressText(const Connection& connection, const QString& location);

    // One statistics tick and one prompt tick, as the timers run them.
    void refreshStats();
    void checkCsat();

signals:
    void connectionsModelEmptyChanged();

private:
    struct Group;
    struct Node {
        Group* group = nullptr;  // null for a group itself
    };
    struct Row : Node {
        std::shared_ptr<Connection> connection;
        QString fsName;
        QString fsCountryCode;
        // The destination's "<country> <city>" as last looked up; the
        // address text is made from it when asked, in the language of the
        // moment. Null before any lookup.
        std::optional<QString> location;
        std::uint64_t sent = 0;
        std::uint64_t received = 0;
        std::uint64_t sentPerSecond = 0;
        std::uint64_t receivedPerSecond = 0;
    };
    struct Group : Node {
        int appId = 0;
        std::vector<std::unique_ptr<Row>> rows;
        int current = 0;
        std::shared_ptr<Connection> currentConnection() const;
    };

    Group* findGroup(int appId) const;
    int groupRow(const Group* group) const;
    const Row* rowOf(const QModelIndex& index) const;
    QVariant display(const Row& row, int column) const;
    // The address and final-server texts, looked up again.
    void refreshTexts(Row& row) const;
    bool updateRowStats(Row& row, bool hasClientBase);
    // The connection's ping figures to its app's session, with the group's
    // current connection.
    static void handPingFigures(const Row& row);
    // -1 when no row qualifies.
    static int busiestRow(const Group& group, bool skipCurrent, bool skipLauncher, std::uint64_t* sum = nullptr);
    // Makes the busiest connection the group's current one when it is not;
    // answers the first child position whose connection changed, or -1.
    int repickCurrent(Group& group);
    // The data change of a group's row after its children changed in
    // number; every column when it gained its first or lost its last one.
    void announceChildCount(int groupIndex, bool hasChildrenChanged);
    bool csatSuppressed(int appId, std::int64_t now);
    void updateStatsTimer();
    // Every row's address text was made again.
    void announceAddressTexts();

    Environment env_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::unordered_map<int, std::int64_t> csatDeadlines_;
    QPointer<QTimer> statsTimer_;
    QTimer* csatTimer_ = nullptr;
    QHash<int, QByteArray> roleNames_;
};

}  // namespace corvane
