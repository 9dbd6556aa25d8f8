#pragma once
// The routes of one tunnelled connection as its details page shows them:
// one row per bridge socket, with the bridge's name, status, transport,
// age, byte counts and round-trip figures, and the invokables with which
// the page's ping chart draws one series per route. Rows are only added, at
// the end; they keep their sockets alive.
//
// Threads: GUI thread only. The library socket's byte counters are atomics
// that the core I/O thread raises.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace corvane {

struct Socket;

class RoutesDetailsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ModelRoles { Established = Qt::UserRole };  // bool: the socket is open
    Q_ENUM(ModelRoles)

    static constexpr int kColumns = 11;

    // Milliseconds since a time of the library's steady clock; tests replace it.
    using ElapsedMs = std::function<std::int64_t(std::int64_t start)>;

    explicit RoutesDetailsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addSocket(std::shared_ptr<Socket> socket);
    // Refreshes the socket's row, also when it has closed.
    void updateSocket(const std::shared_ptr<Socket>& socket);
    // Refreshes the rows of open sockets.
    void refresh();

    Q_INVOKABLE bool isRouteActive(int pos) const;
    Q_INVOKABLE QString getRouteName(int pos) const;
    // The row's RTT series (not owned); null once the socket has closed.
    Q_INVOKABLE QObject* getSamplesGenerator(int pos) const;

    void setElapsedMsForTests(ElapsedMs elapsed) { elapsedMs_ = std::move(elapsed); }
    // "TCP", "UDP", "ICMP", with "6" over IPv6.
    static QString protocolText(std::uint32_t transport, std::uint8_t ipVersion);

private:
    struct Row {
        QString name;
        QString protocol;
        QString duration;
        std::uint64_t bytesSent = 0;
        std::uint64_t bytesReceived = 0;
        std::int32_t jitter = 0;
        std::int32_t average = 0;
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
        std::int32_t last = 0;
    };

    void refreshRow(int row);

    QList<std::shared_ptr<Socket>> sockets_;
    QList<Row> rows_;
    ElapsedMs elapsedMs_;
};

}  // namespace corvane
