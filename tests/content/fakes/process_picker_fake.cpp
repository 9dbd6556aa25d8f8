/*
 * Stands in for process monitoring with a row model filled from a fixture. setFixture() only
 * stores the programs; startMonitor() filters them into fresh unticked rows, setData() ticks them,
 * and getSelectedProcesses() reads the ticked paths back. A reset or a tick emits
 * selectionChanged, which the picker passes on as numSelectedProcessesChanged with a new count.
 */
#include "process_picker_fake.h"

#include <QVariantMap>

#include "client/models/process_picker_model.h"

namespace corvane::harness {

void ProcessRowsFake::reset(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    // Sent once the reset is closed, so listeners count the new rows and not the old ones.
    emit selectionChanged();
}

unsigned ProcessRowsFake::selected() const {
    unsigned n = 0;
    for (const Row& row : rows_) {
        n += row.checked ? 1 : 0;
    }
    return n;
}

int ProcessRowsFake::rowCount(const QModelIndex&) const { return static_cast<int>(rows_.size()); }

QHash<int, QByteArray> ProcessRowsFake::roleNames() const {
    return {{Qt::DisplayRole, "display"},
            {Qt::DecorationRole, "decoration"},
            {Qt::CheckStateRole, "checkState"},
            {ProcessPickerModel::ExePath, "exePath"},
            {ProcessPickerModel::Name, "name"},
            {ProcessPickerModel::Process, "process"}};
}

QVariant ProcessRowsFake::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    // A program without a product name shows its process name here, while the Name role still
    // returns the empty string.
    case Qt::DisplayRole: return row.name.isEmpty() ? row.process : row.name;
    case Qt::DecorationRole: return QStringLiteral("image://icon/") + row.path;
    case Qt::CheckStateRole: return row.checked;
    case ProcessPickerModel::ExePath: return row.path;
    case ProcessPickerModel::Name: return row.name;
    case ProcessPickerModel::Process: return row.process;
    default: return {};
    }
}

bool ProcessRowsFake::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= rowCount()) {
        return false;
    }
    // toBool() takes any nonzero number as a tick, so a partially checked state (1) counts as
    // ticked.
    rows_[static_cast<std::size_t>(index.row())].checked = value.toBool();
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Emitted even when the tick did not change, so a repeated value sends the same count again.
    emit selectionChanged();
    return true;
}

ProcessPickerFake::ProcessPickerFake(QObject* parent) : ProcessPicker(parent), rows_(new ProcessRowsFake(this)) {
    connect(rows_, &ProcessRowsFake::selectionChanged, this,
            [this] {
        emit numSelectedProcessesChanged(rows_->selected());
    });
}

void ProcessPickerFake::startMonitor(QStringList ignoreList) {
    calls_.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("startMonitor")},
                              {QStringLiteral("args"), QVariantList{ignoreList}}});
    monitoring_ = true;
    std::vector<ProcessRowsFake::Row> rows;
    for (const QVariant& value : fixture_) {
        const QVariantMap map = value.toMap();
        const QString path = map.value(QStringLiteral("path")).toString();
        if (!ignoreList.contains(path)) {
            rows.push_back({path, map.value(QStringLiteral("name")).toString(),
                            map.value(QStringLiteral("process")).toString(), false});
        }
    }
    rows_->reset(std::move(rows));
    // Comes last: a handler of called finds monitoring true, the call logged and the rows already
    // replaced.
    emit called();
}

void ProcessPickerFake::stopMonitor() {
    calls_.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("stopMonitor")}, {QStringLiteral("args"), {}}});
    // The rows and their ticks stay, so the selection can still be read after the monitor stops.
    monitoring_ = false;
    emit called();
}

QStringList ProcessPickerFake::getSelectedProcesses() const {
    QStringList paths;
    for (const auto& row : rows_->rows()) {
        if (row.checked) {
            paths << row.path;
        }
    }
    return paths;
}

}  // namespace corvane::harness
