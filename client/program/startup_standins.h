#pragma once
// Stand-ins for the objects start-up hands to the QML engine whose real
// classes belong to later subsystems (the connections model, the image
// providers). Each does the
// least the engine set-up needs and is replaced when its subsystem lands.

#include <QAbstractItemModel>
#include <QQuickImageProvider>

#include <string>
#include <utility>
#include <vector>

namespace corvane {

// An empty tree model under the context property "connectionsModel".
class ConnectionsModelStandin : public QAbstractItemModel {
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// Answers every image request with an empty transparent image.
class ImageProviderStandin : public QQuickImageProvider {
public:
    ImageProviderStandin();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace corvane
