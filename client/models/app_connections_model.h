#pragma once
// A flat table of one app's further connections: the child rows of the
// app's group in the ConnectionsModel, with the source's nine columns and
// roles. It follows the source's insertions, removals, resets and data
// changes. QML type "AppConnectionsModel" 1.0; QML gives it the source and
// the app id.
//
// The group is held as a persistent index, so it follows the source when an
// earlier group goes and becomes invalid when the app's own group goes.
//
// Threads: GUI thread only.

#include <QAbstractTableModel>
#include <QPersistentModelIndex>
#include <QPointer>

namespace corvane {

class ConnectionsModel;

class AppConnectionsModel : public QAbstractTableModel {
    Q_OBJECT
    Q_PROPERTY(QObject* connectionsModel READ connectionsModel WRITE setConnectionsModel NOTIFY
                   connectionsModelChanged)
    Q_PROPERTY(int appId READ appId WRITE setAppId RESET resetAppId NOTIFY appIdChanged)

public:
    explicit AppConnectionsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QObject* connectionsModel() const;
    // Once; a second source is refused.
    void setConnectionsModel(QObject* model);
    int appId() const { return appId_; }

public slots:
    void setAppId(int val);
    void resetAppId();

signals:
    void appIdChanged(int value);
    void connectionsModelChanged(QObject* model);

private:
    void resync();
    QModelIndex findAppGroup(int first, int last) const;
    void onSourceRowsInserted(const QModelIndex& parent, int first, int last);
    void onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

    QPointer<ConnectionsModel> source_;
    bool connected_ = false;
    int appId_ = -1;
    int rowCount_ = 0;
    QPersistentModelIndex appIndex_;
    // What the source is removing, between its two removal signals.
    enum class Pending { none, rows, group };
    Pending pending_ = Pending::none;
};

}  // namespace corvane
