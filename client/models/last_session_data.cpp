/*
 * Holds the figures of one session as properties for QML and keeps them as JSON text in the
 * settings. set takes over a session's data and saves it; load rebuilds the same fields from the
 * stored text. Both look the app up in the registry and, when it is not found, set the app id to
 * 0, which makes the session unavailable. The fields are written through assign, which signals
 * only real differences, and a closing `changed` marks a complete update.
 */
#include "client/models/last_session_data.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "client/apps/app.h"
#include "client/apps/app_types.h"
#include "client/apps/apps_host.h"
#include "client/apps/apps_registry.h"
#include "client/core/disk_storage.h"
#include "client/log/log.h"
#include "client/models/session_duration.h"
#include "libcorvane/catalog/app.h"

namespace corvane {

namespace {

// T is deduced from both the member and the value, so their types must match exactly; hence the
// casts to int in the callers. The member is stored before the signal, so a slot that reads the
// property gets the new value.
template <typename T, typename Signal>
void assign(LastSessionData* object, T& member, const T& value, Signal signal) {
    if (member != value) {
        member = value;
        emit(object->*signal)(value);
    }
}

AppsRegistry* registry() {
    auto* host = AppsHost::instance();
    return host != nullptr ? host->apps_registry() : nullptr;
}

DiskStorage* store() {
    auto* host = AppsHost::instance();
    return host != nullptr ? host->storage() : nullptr;
}

// The fraction is cut off, not rounded: a sum of 125 over 2 samples gives 62. No samples give 0
// instead of a division by zero.
int average(std::int32_t sum, std::uint64_t count) {
    return count == 0 ? 0 : static_cast<int>(static_cast<double>(sum) / static_cast<double>(count));
}

}  // namespace

LastSessionData::LastSessionData(QObject* parent) : LastSessionService(parent) {}

// The signal follows the id, not the flag: going from app 7 to app 9 emits true once more. With id
// 0 the other fields keep their old values, so readers must go by available().
void LastSessionData::setAppId(std::int32_t id) {
    if (appId_ != id) {
        appId_ = id;
        emit availableChanged(id > 0);
    }
}

void LastSessionData::setApp(const App& app) {
    const int id = static_cast<int>(app.id.value);
    assign(this, appName_, app.name, &LastSessionData::appNameChanged);
    assign(this, appIcon_, QStringLiteral("image://appicon/%1").arg(id), &LastSessionData::appIconChanged);
    // An app without a catalogue entry counts as no game.
    assign(this, isGame_, app.catalogue_app != nullptr && app.catalogue_app->is_game, &LastSessionData::isGameChanged);
}

void LastSessionData::load() {
    QString text;
    if (auto* storage = store()) {
        // An exception leaves the text empty, which is then treated as no session.
        try {
            text = storage->last_session_data.value().toString();
        } catch (const std::exception& e) {
            Log::error(std::string("[LastSessionData] load: ") + e.what());
        }
    }
    AppsRegistry* apps = registry();
    // The stored text is not touched on this path, so a later load, once the registry exists, can
    // still restore the session.
    if (text.isEmpty() || apps == nullptr) {
        setAppId(0);
        return;
    }
    // Text that is not a JSON object becomes an empty object here, whose appId reads as 0, so
    // damaged text also ends as no session.
    const QJsonObject stored = QJsonDocument::fromJson(text.toUtf8()).object();
    const int id = stored.value(QStringLiteral("appId")).toInt(0);
    App* app = id == 0 ? nullptr : apps->find_app(id);
    if (app == nullptr) {
        setAppId(0);
        return;
    }
    Log::debug("[LastSessionData] loaded, appId=" + std::to_string(id));
    setAppId(id);
    setApp(*app);
    // The keys must match those in save. A missing one reads as empty or 0 and replaces the former
    // value. Name, icon and game flag are not stored; they come from the registry.
    assign(this, connectionId_, stored.value(QStringLiteral("connectionId")).toString(),
           &LastSessionData::connectionIdChanged);
    assign(this, duration_, stored.value(QStringLiteral("duration")).toString(), &LastSessionData::durationChanged);
    assign(this, minPing_, stored.value(QStringLiteral("minPing")).toInt(0), &LastSessionData::minPingChanged);
    assign(this, maxPing_, stored.value(QStringLiteral("maxPing")).toInt(0), &LastSessionData::maxPingChanged);
    assign(this, avgPing_, stored.value(QStringLiteral("avgPing")).toInt(0), &LastSessionData::avgPingChanged);
    assign(this, avgJitter_, stored.value(QStringLiteral("avgJitter")).toInt(0), &LastSessionData::avgJitterChanged);
    assign(this, pktLossPerc_, stored.value(QStringLiteral("pktLossPerc")).toInt(0),
           &LastSessionData::pktLossPercChanged);
    // Slots on the single signals may still see fields of the former session; from here on all
    // belong together.
    emit changed();
}

void LastSessionData::set(const AppSessionData& session) {
    AppsRegistry* apps = registry();
    const int id = static_cast<int>(session.app_id.value);
    App* app = apps != nullptr ? apps->find_app(id) : nullptr;
    if (app == nullptr) {
        // Returning before save leaves the stored text of the earlier session in place.
        setAppId(0);
        return;
    }
    Log::debug("[LastSessionData] set: appId=" + std::to_string(id));
    setAppId(id);
    setApp(*app);
    assign(this, connectionId_, session.connection_id, &LastSessionData::connectionIdChanged);
    assign(this, duration_, formatSessionDuration(session.duration), &LastSessionData::durationChanged);
    assign(this, minPing_, static_cast<int>(session.min_ping), &LastSessionData::minPingChanged);
    assign(this, maxPing_, static_cast<int>(session.max_ping), &LastSessionData::maxPingChanged);
    assign(this, avgPing_, average(session.ping.sum, session.ping.count), &LastSessionData::avgPingChanged);
    assign(this, avgJitter_, average(session.jitter.sum, session.jitter.count), &LastSessionData::avgJitterChanged);
    assign(this, pktLossPerc_, session.packets.loss_percent(),
           &LastSessionData::pktLossPercChanged);
    emit changed();
    // Comes last, because save writes the members and not the session passed in.
    save();
}

void LastSessionData::save() {
    QJsonObject stored;
    // Without an app the object stays empty and "{}" is stored, which load reads as appId 0.
    if (appId_ > 0) {
        stored.insert(QStringLiteral("appId"), appId_);
        stored.insert(QStringLiteral("connectionId"), connectionId_);
        stored.insert(QStringLiteral("duration"), duration_);
        stored.insert(QStringLiteral("minPing"), minPing_);
        stored.insert(QStringLiteral("maxPing"), maxPing_);
        stored.insert(QStringLiteral("avgPing"), avgPing_);
        stored.insert(QStringLiteral("avgJitter"), avgJitter_);
        stored.insert(QStringLiteral("pktLossPerc"), pktLossPerc_);
    }
    if (auto* storage = store()) {
        storage->last_session_data.set_value(QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
    }
    Log::debug("[LastSessionData] saved, appId=" + std::to_string(appId_));
}

}  // namespace corvane
