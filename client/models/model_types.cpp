/*
 * Makes the model classes known to QML under their module names; a static flag lets the first call
 * do the work and turns later calls into no-ops.
 */
#include "client/models/model_types.h"

#include <QtQml>

#include "client/models/app_connections_model.h"
#include "client/models/apps_filter_model.h"
#include "client/models/community_servers_model.h"
#include "client/models/connection_details.h"
#include "client/models/stable_rows_model.h"

namespace corvane {

void register_model_qml_types() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    qmlRegisterType<AppsFilterModel>("AppsModel", 1, 0, "AppsModel");
    qmlRegisterType<AppConnectionsModel>("AppConnectionsModel", 1, 0, "AppConnectionsModel");
    qmlRegisterType<ConnectionDetails>("ConnectionDetailsModel", 1, 0, "ConnectionDetailsModel");
    // Registered without a name: QML can use an instance that C++ hands it, but cannot create one
    // itself.
    qmlRegisterAnonymousType<RoutesDetailsModel>("ConnectionDetailsModel", 1);
    qmlRegisterType<CommunityServersFilterModel>("CommunityServersModel", 1, 0, "CommunityServersModel");
    qmlRegisterType<StableRowsModel>("StableRowsModel", 1, 0, "StableRowsModel");
}

}  // namespace corvane
