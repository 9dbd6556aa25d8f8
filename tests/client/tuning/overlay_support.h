#pragma once
// What the game-overlay tests share: overlay apps in a registry of their
// own, a remote configuration that lists chosen ids, and a recorder of the
// overlay's signals in order.

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <set>
#include <string>

#include "client/app/app_services.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "tests/client/app/app_services_double.h"
#include "tests/client/tuning/tuning_fixture.h"

namespace corvane::overlay_test {

class OverlayConfig : public RemoteConfigService {
public:
    explicit OverlayConfig(std::set<std::uint32_t> ids) : ids_(std::move(ids)) {}
    void fetch() override {}
    bool received() const override { return true; }
    QString value(const QString&) const override { return {}; }
    bool is_login_redirected(libcorvane::AppID) const override { return false; }
    bool is_overlay_app(libcorvane::AppID app) const override { return ids_.count(app.value) != 0; }

private:
    std::set<std::uint32_t> ids_;
};

// A registry holding the two overlay apps (their overlay flags off).
struct OverlayApps {
    OverlayApps() {
        for (const std::uint32_t id : {1518u, 1961u}) {
            registry.apps[id] =
                new App(app_test::game_app_info(id, QStringLiteral("Game %1").arg(id)), nullptr, &registry);
        }
    }
    App* app(std::uint32_t id) const { return registry.apps.at(id); }
    AppsRegistry registry{nullptr};
};

// "appPing(42)", "screenX(1920)", "appPid(123)", "show", "hide" in emission order.
class OverlaySignals : public QObject {
public:
    explicit OverlaySignals(GameOverlayService* overlay) {
        connect(overlay, &GameOverlayService::appPingChanged, this,
                [this](int v) { log << QStringLiteral("appPing(%1)").arg(v); });
        connect(overlay, &GameOverlayService::screenXChanged, this,
                [this](int v) { log << QStringLiteral("screenX(%1)").arg(v); });
        connect(overlay, &GameOverlayService::screenYChanged, this,
                [this](int v) { log << QStringLiteral("screenY(%1)").arg(v); });
        connect(overlay, &GameOverlayService::appPidChanged, this,
                [this](std::uint32_t v) { log << QStringLiteral("appPid(%1)").arg(v); });
        connect(overlay, &GameOverlayService::show, this, [this] { log << QStringLiteral("show"); });
        connect(overlay, &GameOverlayService::hide, this, [this] { log << QStringLiteral("hide"); });
    }
    // The signals since the last call.
    QStringList take() {
        auto taken = log;
        log.clear();
        return taken;
    }
    QStringList log;
};

}  // namespace corvane::overlay_test
