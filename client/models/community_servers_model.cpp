/*
 * Lists the registry's community servers with the user's favourites, and gives a page a
 * searchable, sortable view of them. The source model reads each cell from the server record and
 * its app when asked, so only the list of servers is copied. Favourites are kept apart from the
 * rows, as a set of server ids loaded from disk storage at construction and written back on each
 * change. The filter model reads the source through its roles and holds nothing but its own search
 * settings.
 */
#include "client/models/community_servers_model.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "client/apps/app.h"
#include "client/apps/apps_host.h"
#include "client/apps/apps_registry.h"
#include "client/apps/community_server.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"

namespace corvane {

namespace {

CommunityServersModel* g_instance = nullptr;

// Null while there is no apps host; loading and saving favourites both allow for that.
DiskStorage* store() {
    auto* host = AppsHost::instance();
    return host != nullptr ? host->storage() : nullptr;
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

}  // namespace

CommunityServersModel::CommunityServersModel(QObject* parent) : QAbstractListModel(parent) {
    roleNames_ = {{Id, "id"},
                  {Name, "name"},
                  {CreatedAt, "createdAt"},
                  {GameName, "gameName"},
                  {GameDescription, "gameDescription"},
                  {Category, "category"},
                  {Region, "region"},
                  {Image, "image"},
                  {AppId, "appId"},
                  {AppName, "appName"},
                  {AppIcon, "appIcon"},
                  {AppCategory, "appCategory"},
                  {Provider, "provider"},
                  {ProviderImage, "providerImage"},
                  {Website, "website"},
                  {Online, "online"},
                  {Optimized, "optimized"},
                  {Favorite, "favorite"}};
    loadFavorites();
    g_instance = this;
}

CommunityServersModel::~CommunityServersModel() {
    // Only the model that instance() currently returns may clear the pointer; an older one leaves
    // its successor in place.
    if (g_instance == this) {
        g_instance = nullptr;
    }
}

CommunityServersModel* CommunityServersModel::instance() {
    return g_instance;
}

// The set is emptied first, so missing storage, a failed read or text that is not a JSON array
// leaves no favourites rather than old ones.
void CommunityServersModel::loadFavorites() {
    favorites_.clear();
    DiskStorage* storage = store();
    if (storage == nullptr) {
        return;
    }
    QString stored;
    try {
        stored = storage->community_servers_favorite.value().toString();
    } catch (const std::exception& e) {
        Log::error(std::string("[CommunityServers] Cannot read the favourites: ") + e.what());
        return;
    }
    if (stored.isEmpty()) {
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isArray()) {
        return;
    }
    // Entries are judged one by one, so a bad one does not cost the others: [12, 0, 7.5, "x"]
    // gives just 12.
    for (const QJsonValue& value : document.array()) {
        const int id = value.toInt(0);  // not a whole 32-bit number: 0
        if (id > 0) {
            favorites_.insert(id);
        }
    }
}

void CommunityServersModel::saveFavorites() {
    // The whole set is written each time, as a compact array such as [12,40], which
    // loadFavorites() can read back. Without storage the change lasts as long as this model.
    QJsonArray ids;
    for (int id : favorites_) {
        ids.append(id);
    }
    if (DiskStorage* storage = store()) {
        storage->community_servers_favorite.set_value(
            QString::fromUtf8(QJsonDocument(ids).toJson(QJsonDocument::Compact)));
    }
}

// The favourites are left alone here. They are matched by server id, so a server that comes back
// with a later registry is still marked.
void CommunityServersModel::setServers(AppsRegistry* registry) {
    beginResetModel();
    rows_.clear();
    if (registry != nullptr) {
        rows_.reserve(registry->community_servers.size());
        for (const auto& entry : registry->community_servers) {
            rows_.push_back(entry.second);
        }
    }
    endResetModel();
}

int CommunityServersModel::rowCount(const QModelIndex&) const {
    return static_cast<int>(rows_.size());
}

QVariant CommunityServersModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) {
        return {};
    }
    const CommunityServer& server = *rows_[static_cast<std::size_t>(index.row())];
    const libcorvane::CommunityServer& record = server.record;
    const App* app = server.app;
    switch (role) {
    case Id:
        return static_cast<uint>(record.id.value);
    case Name:
        return text(record.name);
    case CreatedAt:
        // A server without a creation time reports 0 and so comes first in ascending order of that
        // role.
        return static_cast<qint64>(record.created_at.value_or(0));
    case GameName:
        return text(record.game_name);
    case GameDescription:
        return text(record.description);
    case Category:
        return text(record.category);
    // The names stay separate entries, because the genre filter compares against each one as a
    // whole.
    case Genres: {
        QStringList genres;
        for (const auto& genre : record.genre_names) {
            genres << text(genre);
        }
        return genres;
    }
    case Region:
        return QStringLiteral("TODO");
    case Image:
        return record.thumb ? text(record.thumb->url) : QString();
    case AppId:
        // A server need not belong to a known app: the id is then -1 and the app's texts are
        // empty.
        return app != nullptr ? static_cast<int>(app->id.value) : -1;
    case AppName:
        return app != nullptr ? app->name : QString();
    case AppIcon:
        return app != nullptr ? QStringLiteral("image://appicon/%1").arg(app->id.value) : QString();
    case AppCategory:
        return app != nullptr ? app->category : QString();
    case Provider:
        return text(record.partner_name);
    case ProviderImage:
        return record.partner_logo ? text(record.partner_logo->url) : QString();
    case Website:
        return text(record.partner_home_url);
    case Online:
        // A server whose status is not known counts as offline.
        return record.status.has_value() && *record.status == libcorvane::CommunityServer::kOnline;
    // True when this server is the one chosen for its app and the app is switched on. If the app
    // has chosen server 42, server 42 gives true while the app is enabled and false once it is
    // disabled; server 43 gives false either way.
    case Optimized: {
        if (app == nullptr) {
            return false;
        }
        const auto chosen = app->community_server_id();
        return chosen.has_value() && *chosen == record.id && app->is_enabled();
    }
    case Favorite:
        // The id is narrowed to int just as in setData() and loadFavorites(); the lookup depends
        // on all three using the same form.
        return favorites_.contains(static_cast<int>(record.id.value));
    default:
        return {};
    }
}

bool CommunityServersModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Favorite || !value.canConvert<bool>() || index.row() < 0 ||
        index.row() >= static_cast<int>(rows_.size())) {
        return false;
    }
    const bool wanted = value.toBool();
    const int id = static_cast<int>(rows_[static_cast<std::size_t>(index.row())]->record.id.value);
    // Writing the value already held succeeds without touching the storage or signalling.
    if (wanted == favorites_.contains(id)) {
        return true;
    }
    if (wanted) {
        favorites_.insert(id);
    } else {
        favorites_.remove(id);
    }
    // The set is stored before the signal, so a handler that reads the storage finds the new
    // state.
    saveFavorites();
    emit dataChanged(index, index, {Favorite});
    return true;
}

// ---- The page's view ----

CommunityServersFilterModel::CommunityServersFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // The source is whichever model exists at this moment; one created later is not picked up by
    // itself.
    setSourceModel(CommunityServersModel::instance());
    setSortRole(defaultSortRole());
    sort(0, Qt::AscendingOrder);
}

void CommunityServersFilterModel::setSortAscending(bool value) {
    sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
    emit sortAscendingChanged(value);
}

// The rows are filtered again before the signal goes out, so its handlers see the new result. The
// signal is sent even when the value is the same; the genre and region setters work alike.
void CommunityServersFilterModel::setSearch(const QString& value) {
    search_ = value;
    invalidateFilter();
    emit searchChanged(value);
}

void CommunityServersFilterModel::setGenre(const QString& value) {
    genre_ = value;
    invalidateFilter();
    emit genreChanged(value);
}

void CommunityServersFilterModel::setRegions(const QStringList& value) {
    regions_ = value;
    invalidateFilter();
    emit regionsFilterChanged(value);
}

void CommunityServersFilterModel::loadMockedData() {
    if (auto* model = CommunityServersModel::instance()) {
        model->loadMockedData();
    }
}

bool CommunityServersFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // With no condition set, each row passes without a single role lookup.
    if (search_.isEmpty() && genre_.isEmpty() && regions_.isEmpty()) {
        return true;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    // The search text may stand anywhere in the server's name or the game's name, in either case
    // of letters.
    const bool searchPasses =
        search_.isEmpty() ||
        row.data(CommunityServersModel::Name).toString().contains(search_, Qt::CaseInsensitive) ||
        row.data(CommunityServersModel::GameName).toString().contains(search_, Qt::CaseInsensitive);
    // A genre has to match an entry in full, apart from case: "rpg" finds "RPG", but "rp" does
    // not.
    const bool genrePasses =
        genre_.isEmpty() ||
        row.data(CommunityServersModel::Genres).toStringList().contains(genre_, Qt::CaseInsensitive);
    bool regionPasses = regions_.isEmpty();
    if (!regionPasses) {
        const QString region = row.data(CommunityServersModel::Region).toString();
        for (const QString& entry : regions_) {
            if (QString::localeAwareCompare(entry, region) == 0) {
                regionPasses = true;
                break;
            }
        }
    }
    return searchPasses && genrePasses && regionPasses;
}

bool CommunityServersFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const int role = sortRole();
    if (role == CommunityServersModel::CreatedAt) {
        // Creation times are compared as numbers, so 9 comes before 10; as text it would come
        // after.
        return left.data(role).toUInt() < right.data(role).toUInt();
    }
    // The other roles are compared as text, the flags included: "false" comes before "true", so
    // sorting by Favorite in ascending order puts the favourites last.
    return QString::localeAwareCompare(left.data(role).toString(), right.data(role).toString()) < 0;
}

}  // namespace corvane
