/*
 * Keeps the rows of a checkable program list and the count of the checked ones. addProcess()
 * appends rows, views toggle them through setData(), and clear() empties everything. The set of
 * known paths and the count must change together with the rows, since neither is recomputed from
 * them.
 */
#include "client/models/process_picker_model.h"

#include "client/platform/process/processes.h"
#include "client/platform/system/file_version.h"

namespace corvane {

ProcessPickerModel::ProcessPickerModel(QObject* parent) : QAbstractListModel(parent) {
    // The initializer of a static local runs once, so the metatype is registered with the first
    // model only.
    static const int registered = [] {
        qRegisterMetaType<ModelRoles>("ProcessPickerModel::ModelRoles");
        return 0;
    }();
    Q_UNUSED(registered);
}

void ProcessPickerModel::addProcess(std::uint32_t pid, const std::wstring& exePath) {
    // insert() reports false for a path already present, so a second process of the same
    // executable adds nothing and the row keeps the first one's process name.
    if (!knownPaths_.insert(exePath).second) {
        return;
    }
    const int n = static_cast<int>(rows_.size());
    beginInsertRows({}, n, n);
    rows_.push_back(Row{QString::fromStdWString(exePath), QString::fromStdWString(get_process_name(pid)),
                        get_file_product_name(exePath), false});
    endInsertRows();
}

void ProcessPickerModel::clear() {
    beginResetModel();
    rows_.clear();
    knownPaths_.clear();
    numSelected_ = 0;
    emit numSelectedProcessesChanged(0);
    endResetModel();
}

int ProcessPickerModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows_.size());
}

QHash<int, QByteArray> ProcessPickerModel::roleNames() const {
    return {{Qt::DisplayRole, "display"},     {Qt::DecorationRole, "decoration"}, {Qt::CheckStateRole, "checkState"},
            {ExePath, "exePath"},             {Name, "name"},                     {Process, "process"}};
}

QVariant ProcessPickerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // Without a product name the process name stands in, giving "game.exe (game.exe)". The
        // two-argument arg() fills both places in one pass, so a "%2" inside a product name is not
        // replaced.
        return QStringLiteral("%1 (%2)").arg(row.productName.isEmpty() ? row.processName : row.productName,
                                            row.processName);
    case Qt::DecorationRole:
        return QStringLiteral("image://icon/%1").arg(row.exePath);
    case Qt::CheckStateRole:
        return row.checked;
    case ExePath:
        return row.exePath;
    case Name:
        return row.productName;
    case Process:
        return row.processName;
    default:
        return {};
    }
}

bool ProcessPickerModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An invalid index has row -1 and is turned away here too.
    if (role != Qt::CheckStateRole || index.row() < 0 || index.row() >= static_cast<int>(rows_.size())) {
        return false;
    }
    Row& row = rows_[static_cast<std::size_t>(index.row())];
    const bool checked = value.toBool();
    // Setting the same value again succeeds but must not reach the counter, which would otherwise
    // drift from the number of checked rows.
    if (checked == row.checked) {
        return true;
    }
    row.checked = checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    if (checked) {
        ++numSelected_;
    } else {
        --numSelected_;
    }
    emit numSelectedProcessesChanged(numSelected_);
    return true;
}

}  // namespace corvane
