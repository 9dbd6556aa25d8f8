#include "game_page_controller_fake.h"

#include "client/app/corvane_app.h"
#include "client/apps/apps_registry.h"
#include "client/models/fs_list_model.h"

namespace corvane::harness {

GamePageControllerFake::GamePageControllerFake(QObject* parent) : CallRecorder(parent) {}

void GamePageControllerFake::setAutomaticFs(bool value) {
    record(QStringLiteral("automaticFs"), {value});
    if (automaticFs_ != value) {
        automaticFs_ = value;
        emit automaticFsChanged(value);
    }
}

void GamePageControllerFake::resetAutomaticFs() {
    record(QStringLiteral("automaticFs"));
    if (!automaticFs_) {
        automaticFs_ = true;
        emit automaticFsChanged(true);
    }
}

void GamePageControllerFake::setAutoFsContinent(const QString& value) {
    record(QStringLiteral("autoFsContinent"), {value});
    if (autoFsContinent_ != value) {
        autoFsContinent_ = value;
        emit autoFsContinentChanged(value);
    }
}

void GamePageControllerFake::resetAutoFsContinent() {
    record(QStringLiteral("autoFsContinent"));
    if (!autoFsContinent_.isEmpty()) {
        autoFsContinent_.clear();
        emit autoFsContinentChanged(autoFsContinent_);
    }
}

void GamePageControllerFake::setAutoFsRegion(int value) {
    record(QStringLiteral("autoFsRegion"), {value});
    if (autoFsRegion_ != value) {
        autoFsRegion_ = value;
        emit autoFsRegionChanged(value);
    }
}

void GamePageControllerFake::resetAutoFsRegion() {
    record(QStringLiteral("autoFsRegion"));
    if (autoFsRegion_ != 0) {
        autoFsRegion_ = 0;
        emit autoFsRegionChanged(0);
    }
}

void GamePageControllerFake::setCommunityServerId(quint32 value) {
    record(QStringLiteral("communityServerId"), {value});
    if (communityServerId_ != value) {
        communityServerId_ = value;
        emit communityServerIdChanged(value);
    }
}

void GamePageControllerFake::resetCommunityServerId() {
    record(QStringLiteral("communityServerId"));
    if (communityServerId_ != 0) {
        communityServerId_ = 0;
        emit communityServerIdChanged(0);
    }
}

void GamePageControllerFake::setSelectedStaticFs(int fsId) {
    record(QStringLiteral("setSelectedStaticFs"), {fsId});
    QString name;
    QString continent;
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
            entry = server;
        }
    }
    emit communityServersChanged();
}

bool GamePageControllerFake::loadFinalServers(int appId, const QVariantList& ids) {
    auto* app = CorvaneApp::instance();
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
    emit automaticFsChanged(true);
    emit autoFsContinentChanged(autoFsContinent_);
    emit autoFsRegionChanged(0);
    emit communityServerIdChanged(0);
    emit fsNameChanged(fsName_);
    emit fsContinentChanged(fsContinent_);
    clearCalls();
}

}  // namespace corvane::harness
