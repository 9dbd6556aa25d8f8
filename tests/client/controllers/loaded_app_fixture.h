#pragma once
// An application object brought to loaded apps without the core library's
// sign-in: doubles of every neighbour (TestServices), the login's services
// made by afterLogin, and startNetworkMap with hand-made initial data. For
// the controllers that need the apps registry, the cities or the icon cache
// but no routes.

#include <QTest>

#include "client/app/corvane_app.h"
#include "client/apps/apps_registry.h"
#include "client/core/initial_data.h"
#include "tests/client/app/app_services_double.h"

namespace corvane::controllers_test {

// Call from a test slot: init (no update check), afterLogin, network-map start.
inline void load_apps(app_test::TestServices& services, DiskStorage& storage,
                      const QSharedPointer<InitialData>& data) {
    auto* app = CorvaneApp::instance();
    app->init(&storage);
    QTRY_VERIFY(app->coreStarted());
    app->afterLogin(QStringLiteral("session-controllers"));
    QVERIFY(app->startNetworkMap(data));
    services.remote_config->answer(false);
    QTRY_VERIFY(app->appsRegistry() != nullptr && !app->appsRegistry()->apps.empty());
    QTRY_COMPARE(app->status(), AppStatus::network_map);
}

}  // namespace corvane::controllers_test
