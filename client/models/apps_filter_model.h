#pragma once
// The sorted and filtered view of the apps that a page makes for itself
// (QML type "AppsModel" 1.0): a search over names and tags, a category
// filter, the apps whose ping can be measured, enabled-first sorting and
// the first-letter index of the games library's letter bar. Its source is
// always the process's AppsModel.
//
// Threads: GUI thread only.

#include <QChar>
#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

#include <tuple>

#include "client/models/apps_model.h"

namespace corvane {

class AppsFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(bool gamePingOnly READ gamePingOnly WRITE setGamePingOnly RESET resetGamePingOnly NOTIFY
                   gamePingOnlyChanged)
    Q_PROPERTY(bool filterSearchTags READ filterSearchTags WRITE setFilterSearchTags RESET resetFilterSearchTags
                   NOTIFY filterSearchTagsChanged)

public:
    // The apps model's roles under this type's name, for QML
    // (AppsModel.Enabled as the sort role); the same numbers.
    enum Roles {
        Id = Qt::UserRole + 1,
        Name,
        Category,
        Tags,
        Icon,
        CreatedAt,
        Enabled,
        GamePing,
    };
    Q_ENUM(Roles)

    explicit AppsFilterModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;

    bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool value);
    QString filter() const { return filter_; }
    void setFilter(const QString& value);
    QString category() const { return category_; }
    void setCategory(const QString& value);
    bool gamePingOnly() const { return gamePingOnly_; }
    bool filterSearchTags() const { return filterSearchTags_; }

    Q_INVOKABLE void loadMockedData();
    // Rebuilds the letter positions from the rows shown now, in the view's
    // order: for each upper-cased first character, the first row of an app
    // that is not enabled, else the first enabled one.
    Q_INVOKABLE void updateAlphabeticalIndexes();
    // The sort's comparison of two role texts: the locale's collation.
    static int compareAsText(const QString& left, const QString& right);
    // The position stored for the character unchanged (not upper-cased); 0 when none.
    Q_INVOKABLE int getAlphabeticalIndex(QChar letter) const { return alphabeticalIndex_.value(letter, 0); }

public slots:
    void setGamePingOnly(bool val);
    void resetGamePingOnly();
    void setFilterSearchTags(bool val);
    void resetFilterSearchTags();

signals:
    void gamePingOnlyChanged(bool value);
    void filterSearchTagsChanged(bool value);
    void sortAscendingChanged(bool value);
    void filterChanged(QString value);
    void categoryChanged(QString value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::tuple<QString, QString, bool, bool> filterState() const {
        return {filter_, category_, filterSearchTags_, gamePingOnly_};
    }

    QPointer<QObject> connectionContext_;
    // The source when it is the apps model: its digests spare the lookups.
    QPointer<AppsModel> apps_;
    QString filter_;
    QString category_;
    bool filterSearchTags_ = true;
    bool gamePingOnly_ = false;
    QHash<QChar, int> alphabeticalIndex_;
};

}  // namespace corvane
