#include "client/apps/app_types.h"

#include <mutex>

namespace corvane {

void register_app_meta_types() {
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<FS_ID>("FS_ID");
        qRegisterMetaType<CORVANE_CONTINENT>("CORVANE_CONTINENT");
        qRegisterMetaType<Region>("Region");
        qRegisterMetaType<RouteSelectionMethod>("RouteSelectionMethod");
        qRegisterMetaType<libcorvane::CommunityServerID>("libcorvane::CommunityServerID");
        qRegisterMetaType<std::string>("std::string");
        qRegisterMetaType<std::chrono::steady_clock::time_point>("std::chrono::steady_clock::time_point");
    });
}

}  // namespace corvane
