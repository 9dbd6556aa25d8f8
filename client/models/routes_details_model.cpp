/*
 * Holds one row of display values per bridge socket. sockets_ and rows_ run in parallel, so
 * position i in one belongs to position i in the other and both must grow together. addSocket()
 * appends a row with its fixed texts, refreshRow() copies the changing figures out of the socket,
 * and data() serves them from the row. Only the open or closed state is read from the socket each
 * time.
 */
#include "client/models/routes_details_model.h"

#include <cstdlib>

#include "client/app/app_services.h"
#include "client/app/socket_record.h"
#include "client/models/language_watch.h"
#include "client/models/session_duration.h"
#include "client/routes/bridge_server.h"
#include "libcorvane/api/steady_clock.h"
#include "libcorvane/tunnel/bridge_pool_socket.h"

namespace corvane {

RoutesDetailsModel::RoutesDetailsModel(QObject* parent)
    : QAbstractTableModel(parent), elapsedMs_(&corvane_steady_clock_elapsed_ms) {
    // The status column is translated when asked.
    new LanguageWatch(this, [this] {
        // With no rows the last index would be row -1, which is invalid.
        if (!rows_.empty()) {
            emit dataChanged(index(0, 1), index(rowCount() - 1, 1), {Qt::DisplayRole});
        }
    });
}

int RoutesDetailsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RoutesDetailsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QHash<int, QByteArray> RoutesDetailsModel::roleNames() const {
    return {{Qt::DisplayRole, "display"}, {Established, "established"}};
}

QString RoutesDetailsModel::protocolText(std::uint32_t transport, std::uint8_t ipVersion) {
    QString text;
    switch (transport) {
    case 1:
        text = QStringLiteral("ICMP");
        break;
    case 2:
        text = QStringLiteral("TCP");
        break;
    case 4:
        text = QStringLiteral("UDP");
        break;
    default:
        break;
    }
    // Transport 2 with version 6 gives "TCP6"; other versions add nothing.
    if (ipVersion == 6) {
        text += QLatin1Char('6');
    }
    return text;
}

QVariant RoutesDetailsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) {
        return {};
    }
    const Row& row = rows_[index.row()];
    const Socket& socket = *sockets_[index.row()];
    // Answered for whichever column is asked, so a delegate in any cell can tell whether the route
    // is open.
    if (role == Established) {
        return !socket.closed;
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case 0:
        return row.name;
    case 1:
        return socket.closed ? tr("Lost") : tr("Established");
    case 2:
        return row.protocol;
    case 3:
        return row.duration;
    case 4:
        return QVariant::fromValue<quint64>(row.bytesSent);
    case 5:
        return QVariant::fromValue<quint64>(row.bytesReceived);
    case 6:
        return row.jitter;
    case 7:
        return row.average;
    case 8:
        return row.minimum;
    case 9:
        return row.maximum;
    case 10:
        return row.last;
    default:
        return {};
    }
}

void RoutesDetailsModel::addSocket(std::shared_ptr<Socket> socket) {
    if (!socket) {
        return;
    }
    const int n = static_cast<int>(rows_.size());
    beginInsertRows({}, n, n);
    Row row;
    // The name and protocol are taken once, here, and must be read before the pointer is moved
    // into the list below. Age and figures keep their defaults until the first refresh.
    row.name = socket->bridge_server ? socket->bridge_server->name : QString();
    row.protocol = protocolText(socket->protocol, socket->ip_version);
    sockets_.append(std::move(socket));
    rows_.append(row);
    endInsertRows();
}

void RoutesDetailsModel::refreshRow(int index) {
    Row& row = rows_[index];
    const Socket& socket = *sockets_[index];
    // The clock gives milliseconds and the formatter takes seconds: 65000 becomes 65 and shows as
    // "00:01:05".
    row.duration = formatElapsed(elapsedMs_(socket.created_at) / 1000);
    // Once the library socket is gone the lock fails and the last byte counts stay on show.
    if (auto library = socket.socket.lock()) {
        row.bytesSent = library->bytes_sent();
        row.bytesReceived = library->bytes_received();
    }
    const bool hasSamples = socket.rtt_count != 0;
    // The cast drops the fraction: a sum of 100 over 3 samples gives 33. The check for samples
    // keeps a count of zero out of the division.
    const std::int32_t average =
        hasSamples ? static_cast<std::int32_t>(static_cast<double>(socket.rtt_sum) / static_cast<double>(socket.rtt_count))
                   : 0;
    // Jitter here is the distance of the last round trip from the average: a last value of 40
    // against 33 gives 7. Without samples it is 0, while the other figures keep their earlier
    // values.
    row.jitter = socket.last_rtt && hasSamples ? std::abs(*socket.last_rtt - average) : 0;
    if (hasSamples) {
        row.average = average;
        row.minimum = socket.min_rtt;
        row.maximum = socket.max_rtt;
    }
    if (socket.last_rtt) {
        row.last = *socket.last_rtt;
    }
}

void RoutesDetailsModel::updateSocket(const std::shared_ptr<Socket>& socket) {
    const qsizetype row = sockets_.indexOf(socket);
    if (row < 0) {
        return;
    }
    refreshRow(static_cast<int>(row));
    // Starts at the status column, since the socket may just have closed; the name in column 0
    // never changes. An empty role list means all roles.
    emit dataChanged(index(static_cast<int>(row), 1), index(static_cast<int>(row), kColumns - 1), {});
}

void RoutesDetailsModel::refresh() {
    if (rows_.isEmpty()) {
        return;
    }
    for (int row = 0; row < rows_.size(); ++row) {
        // Closed rows are passed over, so their age stops at the last refresh instead of growing
        // on.
        if (!sockets_[row]->closed) {
            refreshRow(row);
        }
    }
    // Covers the columns from the age onward. A change of status is not announced here but by
    // updateSocket().
    emit dataChanged(index(0, 3), index(static_cast<int>(rows_.size()) - 1, kColumns - 1), {});
}

bool RoutesDetailsModel::isRouteActive(int pos) const {
    return pos >= 0 && pos < sockets_.size() && !sockets_[pos]->closed;
}

QString RoutesDetailsModel::getRouteName(int pos) const {
    // A position outside the table gives an invalid index, for which data() returns nothing and
    // the name is empty.
    return data(index(pos, 0), Qt::DisplayRole).toString();
}

QObject* RoutesDetailsModel::getSamplesGenerator(int pos) const {
    if (pos < 0 || pos >= sockets_.size() || !sockets_[pos] || sockets_[pos]->closed) {
        return nullptr;
    }
    return sockets_[pos]->samples;
}

}  // namespace corvane
