#pragma once
// The rows of a list model as places that keep their delegates: row i here
// is row i of the source at all times, but a change of the source's rows
// (a filter narrowed or widened, a new order) is told to the view as rows
// added or taken away at the end and the rest changed in place. A view then
// refills the delegates it has instead of destroying those of the rows that
// went and making new ones for the rows that came, which for a search over
// a long list is most of the cost of a key.
//
// A burst of the source's changes is told once: at the end of the event
// being handled, or at once through flush().

#include <QAbstractListModel>
#include <QPointer>

#include <limits>

namespace corvane {

class StableRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit StableRowsModel(QObject* parent = nullptr);

    QAbstractItemModel* source() const { return source_; }
    void setSource(QAbstractItemModel* source);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // Tells the view what the source's rows became since the last time.
    Q_INVOKABLE void flush();

signals:
    void sourceChanged();

private:
    void changedFrom(int first);
    void forwardData(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void reset();

    QPointer<QAbstractItemModel> source_;
    QList<QMetaObject::Connection> connections_;
    static constexpr int kNoneStale = std::numeric_limits<int>::max();

    // The rows the view knows of, and the first whose content it has not
    // been told of (kNoneStale when none).
    int rows_ = 0;
    int stale_from_ = kNoneStale;
    bool flush_posted_ = false;
};

}  // namespace corvane
