#pragma once
// The checkable list of running programs from which the user picks
// executables: one row per distinct executable path (compared exactly,
// letter case included), in the order added. The process picker controller
// fills it while its monitor runs and reads the checked rows back.
//
// Threads: GUI thread only.

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace corvane {

class ProcessPickerModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(uint numSelected READ numSelected NOTIFY numSelectedProcessesChanged)

public:
    enum ModelRoles {
        ExePath = Qt::UserRole,  // string
        Name,                    // string: the file's product name
        Process,                 // string: the process name
    };
    Q_ENUM(ModelRoles)

    explicit ProcessPickerModel(QObject* parent = nullptr);

    // Adds a row for a path not seen yet.
    void addProcess(std::uint32_t pid, const std::wstring& exePath);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    uint numSelected() const { return numSelected_; }

signals:
    void numSelectedProcessesChanged(uint val);

private:
    struct Row {
        QString exePath;
        QString processName;
        QString productName;
        bool checked = false;
    };
    std::vector<Row> rows_;
    std::unordered_set<std::wstring> knownPaths_;
    uint numSelected_ = 0;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::ProcessPickerModel::ModelRoles)
