#pragma once
// The core library's route and ping lookups as the client network map calls
// them, on the core I/O thread. The real exports by default; tests put in
// scripted ones where the library cannot show a case (exact legs, errors).

#include <cstddef>
#include <functional>
#include <optional>
#include <variant>

#include "libcorvane/api/errors.h"
#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/ping.h"
#include "libcorvane/routing/initial_route.h"

namespace corvane {

struct CoreRouteQueries {
    using Target = std::variant<libcorvane::AppID, libcorvane::CommunityServerID>;

    std::function<libcorvane::Error(libcorvane::NetworkInterfaceID, libcorvane::BridgeServerID,
                                    libcorvane::DualStackPing&)>
        client_to_bridge;
    std::function<libcorvane::Error(libcorvane::BridgeServerID, libcorvane::BridgeServerID,
                                    std::optional<libcorvane::Ping>&)>
        bridge_to_bridge;
    std::function<libcorvane::Error(libcorvane::BridgeServerID, libcorvane::FinalServerID,
                                    std::optional<libcorvane::Ping>&)>
        bridge_to_final;
    std::function<libcorvane::Error(const Target&, libcorvane::FinalServerID, libcorvane::Port,
                                    libcorvane::GetBestInitialRoutesFlags, std::size_t,
                                    libcorvane::BestInitialRoutesMap&)>
        best_initial_routes;

    static CoreRouteQueries real();
};

}  // namespace corvane
