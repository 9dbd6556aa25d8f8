/*
 * Turns the server maps a QML test passes in into catalogue records and apps, loads them into a
 * real registry and puts the community servers model on top. load() and loadMany() store the list
 * in servers_, and build() derives everything else from it, so reset() and restart() can repeat
 * the last catalogue. The model refers to the registry held by the fixture, so it must be detached
 * or destroyed before that registry goes.
 */
#include "community_servers_rig.h"

#include <QDir>

#include <map>
#include <set>

#include "client/apps/app.h"
#include "client/models/community_servers_model.h"
#include "libcorvane/catalog/community_server.h"
#include "tests/client/models/models_fixture.h"

namespace corvane::harness {

namespace {

// A key missing from the map reads as 0 or empty text. Creation time, images and status are then
// left unset in the record, so "none" stays distinct from a value. `optimized` is no part of the
// record; build() reads it.
std::shared_ptr<libcorvane::CommunityServer> record_of(const QVariantMap& entry) {
    auto record = std::make_shared<libcorvane::CommunityServer>();
    record->id = libcorvane::CommunityServerID{entry.value(QStringLiteral("id")).toUInt()};
    record->original_app_id = libcorvane::AppID{entry.value(QStringLiteral("appId")).toUInt()};
    record->name = entry.value(QStringLiteral("name")).toString().toStdString();
    record->description = entry.value(QStringLiteral("description")).toString().toStdString();
    record->game_name = entry.value(QStringLiteral("gameName")).toString().toStdString();
    if (const qint64 created = entry.value(QStringLiteral("createdAt")).toLongLong(); created != 0) {
        record->created_at = created;
    }
    for (const QString& genre : entry.value(QStringLiteral("genres")).toStringList()) {
        record->genre_names.push_back(genre.toStdString());
    }
    if (const QString image = entry.value(QStringLiteral("image")).toString(); !image.isEmpty()) {
        record->thumb = libcorvane::CommunityServer::Image{image.toStdString(), {}};
    }
    record->partner_name = entry.value(QStringLiteral("providerName")).toString().toStdString();
    if (const QString logo = entry.value(QStringLiteral("providerImage")).toString(); !logo.isEmpty()) {
        record->partner_logo = libcorvane::CommunityServer::Image{logo.toStdString(), {}};
    }
    record->partner_home_url = entry.value(QStringLiteral("website")).toString().toStdString();
    if (const int status = entry.value(QStringLiteral("status")).toInt(); status != 0) {
        record->status = static_cast<std::uint8_t>(status);
    }
    return record;
}

}  // namespace

CommunityServersRig::CommunityServersRig(QObject* parent)
    : QObject(parent), fixture_(std::make_unique<models_test::Fixture>()) {
    model_ = std::make_unique<CommunityServersModel>();
}

// Defined here because the header only declares the fixture and model types, and destroying them
// needs their full definitions. The model goes first, as it points into the fixture's registry.
CommunityServersRig::~CommunityServersRig() {
    model_.reset();
    fixture_.reset();
}

QString CommunityServersRig::storePath() const {
    return QDir(fixture_->dir.path()).filePath(QStringLiteral("storage.db"));
}

void CommunityServersRig::load(const QVariantList& servers) {
    servers_ = servers;
    build();
}

void CommunityServersRig::loadMany(int count) {
    static const char* const kGenres[] = {"FPS", "RPG", "Survivor", "MMORPG", "Racing"};
    QVariantList servers;
    // Server 1 is "Server 0001" of "Game 1" with genre RPG, online, for app 101; server 3 is the
    // first one offline. Padding to four digits makes text order match number order up to 9999.
    // Apps repeat after 40, so server 41 shares app 101 with server 1.
    for (int i = 1; i <= count; ++i) {
        servers.append(QVariantMap{{QStringLiteral("id"), i},
                                   {QStringLiteral("name"), QStringLiteral("Server %1").arg(i, 4, 10, QLatin1Char('0'))},
                                   {QStringLiteral("createdAt"), 1700000000 + i},
                                   {QStringLiteral("gameName"), QStringLiteral("Game %1").arg(i % 40)},
                                   {QStringLiteral("genres"), QStringList{QString::fromLatin1(kGenres[i % 5])}},
                                   {QStringLiteral("status"), i % 3 == 0 ? 2 : 1},
                                   {QStringLiteral("appId"), 100 + i % 40}});
    }
    load(servers);
}

void CommunityServersRig::build() {
    model_->setServers(nullptr);
    std::vector<models_test::AppSpec> apps;
    std::set<std::uint32_t> app_ids;
    std::map<std::uint32_t, std::uint32_t> optimized;  // app -> its chosen server
    QList<std::shared_ptr<libcorvane::CommunityServer>> records;
    for (const QVariant& value : servers_) {
        const QVariantMap entry = value.toMap();
        const auto record = record_of(entry);
        records.append(record);
        const std::uint32_t app = record->original_app_id.value;
        // When several servers of one app are marked, the last in the list wins.
        if (entry.value(QStringLiteral("optimized")).toBool()) {
            optimized[app] = record->id.value;
        }
        if (app_ids.insert(app).second) {
            models_test::AppSpec spec;
            spec.id = app;
            spec.name = QStringLiteral("App %1").arg(app);
            apps.push_back(spec);
        }
    }
    // A separate pass, because an app is created at its first server while the mark may come with
    // a later one: if servers 1 and 41 share app 101 and only 41 is marked, the app must still be
    // enabled.
    for (auto& spec : apps) {
        spec.enabled = optimized.count(spec.id) != 0;
    }
    AppsRegistry& registry = fixture_->load(apps, records);
    // The choice is made on the App object, which can be looked up only after the load above. The
    // model is attached last and so meets a finished registry.
    for (const auto& [app, server] : optimized) {
        if (App* found = fixture_->app(static_cast<int>(app))) {
            found->set_community_server(libcorvane::CommunityServerID{server});
        }
    }
    model_->setServers(&registry);
}

void CommunityServersRig::restart() {
    // Taken down from user to source: the model, then the registry it read, then the host's
    // pointer, which would otherwise dangle, and only then the store. The fixture and its folder
    // stay, so the reopened file is the same one.
    model_.reset();
    fixture_->registry.reset();
    fixture_->host.registry = nullptr;
    fixture_->reopenStore();
    model_ = std::make_unique<CommunityServersModel>();
    build();
}

void CommunityServersRig::reset() {
    build();
}

}  // namespace corvane::harness
