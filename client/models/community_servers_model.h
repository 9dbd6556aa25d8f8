#pragma once
// The community servers that the signed-in user's apps offer, with the
// texts and flags of the community-servers page's cards and a per-user
// favourite flag kept in the setting `community_servers__text::favorite`
// (a compact JSON array of ids). CommunityServersFilterModel (QML type
// "CommunityServersModel" 1.0) is the page's sorted and filtered view of it.
//
// One instance per process (through CommunityServersModelHolder, the
// application object's CommunityServersModelService); instance() reaches it.
//
// Threads: GUI thread only.

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <memory>
#include <vector>

#include "client/app/app_services.h"

namespace corvane {

struct CommunityServer;

class CommunityServersModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum ModelRoles {
        Id = Qt::UserRole + 1,  // uint
        Name,                   // string
        CreatedAt,              // qint64, 0 when unknown
        GameName,               // string
        GameDescription,        // string
        Category,               // string
        Genres,                 // string list; no role name
        Region,                 // string, "TODO" until regions exist
        Image,                  // string: thumbnail URL
        AppId,                  // int, -1 without an app
        AppName,                // string
        AppIcon,                // "image://appicon/<id>"
        AppCategory,            // string
        Provider,               // string
        ProviderImage,          // string: partner logo URL
        Website,                // string
        Online,                 // bool
        Optimized,              // bool: its app is enabled with this server chosen
        Favorite,               // bool, the only writable role
    };
    Q_ENUM(ModelRoles)

    explicit CommunityServersModel(QObject* parent = nullptr);
    ~CommunityServersModel() override;
    static CommunityServersModel* instance();

    // Null lets go of every server.
    void setServers(AppsRegistry* registry);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override { return roleNames_; }
    Q_INVOKABLE void loadMockedData() {}

    const QSet<int>& favorites() const { return favorites_; }

private:
    void loadFavorites();
    void saveFavorites();

    std::vector<std::shared_ptr<CommunityServer>> rows_;
    QSet<int> favorites_;
    QHash<int, QByteArray> roleNames_;
};

class CommunityServersModelHolder final : public CommunityServersModelService {
    Q_OBJECT
public:
    explicit CommunityServersModelHolder(QObject* parent)
        : CommunityServersModelService(parent), model_(new CommunityServersModel(this)) {}
    void setServers(AppsRegistry* registry) override { model_->setServers(registry); }
    int serverCount() const override { return model_->rowCount(QModelIndex()); }
    CommunityServersModel* model() const { return model_; }

private:
    CommunityServersModel* model_;
};

class CommunityServersFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genreChanged)
    Q_PROPERTY(QStringList regions READ regions WRITE setRegions NOTIFY regionsFilterChanged)
    // The role it sorts by when made. A property of the list's role type
    // makes the list class a related class of this one, so QML reads the
    // role constants on this type by name (CommunityServersModel.CreatedAt).
    Q_PROPERTY(corvane::CommunityServersModel::ModelRoles defaultSortRole READ defaultSortRole CONSTANT)

public:
    explicit CommunityServersFilterModel(QObject* parent = nullptr);

    static CommunityServersModel::ModelRoles defaultSortRole() { return CommunityServersModel::CreatedAt; }

    bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool value);
    QString search() const { return search_; }
    void setSearch(const QString& value);
    QString genre() const { return genre_; }
    void setGenre(const QString& value);
    QStringList regions() const { return regions_; }
    void setRegions(const QStringList& value);
    Q_INVOKABLE void loadMockedData();

signals:
    void sortAscendingChanged(bool value);
    void searchChanged(QString value);
    void genreChanged(QString value);
    void regionsFilterChanged(QStringList value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString search_;
    QString genre_;
    QStringList regions_;
};

}  // namespace corvane
