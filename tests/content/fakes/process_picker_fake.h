#pragma once
// The ProcessPicker singleton over fixture rows: the test gives the running
// programs (path, product name, process name); startMonitor lists those
// whose path is not ignored (exact comparison), in fixture order, as the
// real monitor's first scan would. Rows carry the real model's roles and
// ticks go through setData; the monitor calls are recorded.

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>

#include <vector>

#include "client/controllers/process_picker.h"

namespace corvane::harness {

class ProcessRowsFake : public QAbstractListModel {
    Q_OBJECT

public:
    struct Row {
        QString path;
        QString name;
        QString process;
        bool checked = false;
    };

    using QAbstractListModel::QAbstractListModel;

    void reset(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }
    unsigned selected() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void selectionChanged();

private:
    std::vector<Row> rows_;
};

class ProcessPickerFake : public ProcessPicker {
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls NOTIFY called)
    Q_PROPERTY(bool monitoring READ monitoring NOTIFY called)

public:
    explicit ProcessPickerFake(QObject* parent = nullptr);

    QObject* model() const override { return rows_; }
    uint numSelected() const override { return rows_->selected(); }
    QVariantList calls() const { return calls_; }
    bool monitoring() const { return monitoring_; }

    // Rows: objects with "path", "name" and "process".
    Q_INVOKABLE void setFixture(const QVariantList& rows) { fixture_ = rows; }
    Q_INVOKABLE void clearCalls() { calls_.clear(); }
    void startMonitor(QStringList ignoreList = {}) override;
    void stopMonitor() override;
    QStringList getSelectedProcesses() const override;

signals:
    void called();

private:
    ProcessRowsFake* rows_;
    QVariantList fixture_;
    QVariantList calls_;
    bool monitoring_ = false;
};

}  // namespace corvane::harness
