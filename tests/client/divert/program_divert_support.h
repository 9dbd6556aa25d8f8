#pragma once
// What the tests of the drivers as the program sets them up share: the
// doubles factory with the program's own driver probe and proxy, and the
// application object brought to a network map with one game, ready for
// startProxy.

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

#include "client/app/account.h"
#include "client/app/corvane_app.h"
#include "client/core/initial_data.h"
#include "client/program/program_services.h"
#include "tests/client/app/app_services_double.h"

namespace corvane::divert_test {

// The doubles, but the driver probe and the proxy are the program's.
class ProgramDivertServices : public app_test::TestServices {
public:
    DivertDriverProbe& divertDrivers() override { return program.divertDrivers(); }
    std::shared_ptr<ProxyService> createProxy(QObject* parent) override { return program.createProxy(parent); }
    ProgramServices program;
};

// Call from a test slot, once the drivers are in place (the program's probe
// answers once, when the application object starts): init, sign-in, the
// network map with one game and its remote configuration. `core_started`
// runs once the core library has started, before the application object's
// sign-in (a test signs the core library in there).
inline void start_program_app(ProgramDivertServices& services, DiskStorage& storage,
                              const AppInfo& game = app_test::game_app_info(730, QStringLiteral("Arena")),
                              const std::function<void()>& core_started = {}) {
    auto* app = CorvaneApp::instance();
    QSignalSpy started(app, &CorvaneApp::started);
    app->init(&storage);
    QTRY_COMPARE(started.size(), 1);
    if (core_started) {
        core_started();
        if (QTest::currentTestFailed()) return;
    }
    app->setAccount(std::make_shared<Account>(Account{42, QStringLiteral("token-42"), "desk", {}}));
    app->afterLogin(QStringLiteral("session-1"));
    auto data = QSharedPointer<InitialData>::create();
    data->apps.append(game);
    QVERIFY(app->startNetworkMap(data));
    QTRY_COMPARE(app->status(), AppStatus::waiting_remote_config);
    services.remote_config->answer(true);
}

}  // namespace corvane::divert_test
