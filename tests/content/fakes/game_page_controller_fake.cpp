/*
 * Stores the region choice, looks up a picked final server and fills the real selection
 * controller. The setters and resetters go through the header's write() template. The lookup reads
 * the rows of the same fsSelection_ that loadFinalServers() fills, so loading comes first.
 * resetChoice() leaves those rows in place; clearFinalServers() removes them.
 */
#include "game_page_controller_fake.h"

#include "client/app/corvane_app.h"
#include "client/apps/apps_registry.h"
#include "client/models/fs_list_model.h"

namespace corvane::harness {

GamePageControllerFake::GamePageControllerFake(QObject* parent) : CallRecorder(parent) {}

void GamePageControllerFake::setAutomaticFs(bool value) {
    write(QStringLiteral("automaticFs"), {value}, automaticFs_, value, &GamePageControllerFake::automaticFsChanged);
}

void GamePageControllerFake::resetAutomaticFs() {
    // The empty list marks a reset in the log; the default, true here, is stored but not logged.
    write(QStringLiteral("automaticFs"), {}, automaticFs_, true, &GamePageControllerFake::automaticFsChanged);
}

void GamePageControllerFake::setAutoFsContinent(const QString& value) {
    write(QStringLiteral("autoFsContinent"), {value}, autoFsContinent_, value,
          &GamePageControllerFake::autoFsContinentChanged);
}

void GamePageControllerFake::resetAutoFsContinent() {
    write(QStringLiteral("autoFsContinent"), {}, autoFsContinent_, QString(),
          &GamePageControllerFake::autoFsContinentChanged);
}

void GamePageControllerFake::setAutoFsRegion(int value) {
    write(QStringLiteral("autoFsRegion"), {value}, autoFsRegion_, value, &GamePageControllerFake::autoFsRegionChanged);
}

void GamePageControllerFake::resetAutoFsRegion() {
    write(QStringLiteral("autoFsRegion"), {}, autoFsRegion_, 0, &GamePageControllerFake::autoFsRegionChanged);
}

void GamePageControllerFake::setCommunityServerId(quint32 value) {
    write(QStringLiteral("communityServerId"), {value}, communityServerId_, value,
          &GamePageControllerFake::communityServerIdChanged);
}

void GamePageControllerFake::resetCommunityServerId() {
    // 0U and not 0: the template takes one T from member, value and signal, and a plain int would
    // not match quint32.
    write(QStringLiteral("communityServerId"), {}, communityServerId_, 0U,
          &GamePageControllerFake::communityServerIdChanged);
}

void GamePageControllerFake::setSelectedStaticFs(int fsId) {
    record(QStringLiteral("setSelectedStaticFs"), {fsId});
    QString name;
    QString continent;
    // With no list or no matching id both strings stay empty, so an unknown server clears the
    // earlier name and continent.
    if (const FsListModel* list = fsSelection_.listModel()) {
        for (const auto& row : list->rows()) {
            if (row.server->id == fsId) {
                name = row.server->name;
                continent = QString::fromStdString(continent_to_alias(row.server->continent));
                break;
            }
        }
    }
    if (fsName_ != name) {
        fsName_ = name;
        emit fsNameChanged(name);
    }
    if (fsContinent_ != continent) {
        fsContinent_ = continent;
        emit fsContinentChanged(continent);
    }
}

void GamePageControllerFake::setCommunityServerPing(quint32 serverId, int rtt) {
    for (QVariant& entry : communityServers_) {
        QVariantMap server = entry.toMap();
        if (server.value(QStringLiteral("id")).toUInt() == serverId) {
            server.insert(QStringLiteral("ping"), rtt);
            // toMap() gave a copy, so the changed map has to be put back into the list.
            entry = server;
        }
    }
    // Sent even when no id matched.
    emit communityServersChanged();
}

bool GamePageControllerFake::loadFinalServers(int appId, const QVariantList& ids) {
    auto* app = CorvaneApp::instance();
    // Without an app instance or registry, game is null and is passed on to loadServers() as such.
    App* game = app != nullptr && app->appsRegistry() != nullptr ? app->appsRegistry()->find_app(appId) : nullptr;
    std::vector<std::uint32_t> servers;
    servers.reserve(static_cast<std::size_t>(ids.size()));
    for (const QVariant& id : ids) {
        servers.push_back(id.toUInt());
    }
    return fsSelection_.loadServers(game, servers);
}

void GamePageControllerFake::clearFinalServers() {
    fsSelection_.clear();
    fsSelection_.setSelectedContinent(QString());
}

void GamePageControllerFake::resetChoice() {
    automaticFs_ = true;
    autoFsContinent_.clear();
    autoFsRegion_ = 0;
    communityServerId_ = 0;
    fsName_.clear();
    fsContinent_.clear();
    // The six fields are set before the first signal, so a slot reads the finished state. The
    // signals go out even for unchanged values.
    emit automaticFsChanged(true);
    emit autoFsContinentChanged(autoFsContinent_);
    emit autoFsRegionChanged(0);
    emit communityServerIdChanged(0);
    emit fsNameChanged(fsName_);
    emit fsContinentChanged(fsContinent_);
    // Comes last, so that calls logged by slots run directly from these signals are dropped too.
    clearCalls();
}

}  // namespace corvane::harness
