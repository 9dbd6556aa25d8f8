#include "client/routes/network_map.h"

#include <boost/format.hpp>

#include <exception>
#include <string>
#include <utility>

#include "client/app/client_base.h"
#include "client/core/initial_data.h"
#include "client/log/log.h"

namespace corvane {

NetworkMap::NetworkMap(std::shared_ptr<ClientBase> client_base, CoreRouteQueries queries,
                       DefinedContinents defined_continents)
    : client_base_(std::move(client_base)),
      queries_(std::move(queries)),
      defined_continents_(std::move(defined_continents)) {
    static const int final_server_type =
        qRegisterMetaType<std::shared_ptr<FinalServer>>("std::shared_ptr<FinalServer>");
    (void)final_server_type;
}

void NetworkMap::fill(const QSharedPointer<InitialData>& initial_data) {
    if (initial_data) {
        fill(*initial_data);
    }
}

void NetworkMap::fill(const InitialData& initial_data) {
    // Bridges first: nothing else is checked, a final server is kept even
    // when no bridge leads to it.
    for (const auto& entry : initial_data.bridges) {
        try {
            (*bridges_)[libcorvane::BridgeServerID{entry.id}] = std::make_shared<const BridgeServer>(entry);
        } catch (const std::exception& e) {
            Log::error(boost::format("Cannot parse BS #%1%: %2%") % entry.id % e.what());
        }
    }
    for (const auto& server : initial_data.final_servers) {
        try {
            final_servers_[libcorvane::FinalServerID{static_cast<std::uint32_t>(server.id)}] =
                std::make_shared<const FinalServer>(server);
        } catch (const std::exception& e) {
            Log::error(boost::format("Cannot parse FS #%1%: %2%") % server.id % e.what());
        }
    }
}

std::shared_ptr<const BridgeServer> NetworkMap::get_bridge_server(libcorvane::BridgeServerID id) const {
    const auto found = bridges_->find(id);
    return found != bridges_->end() ? found->second : nullptr;
}

std::shared_ptr<const FinalServer> NetworkMap::get_final_server(libcorvane::FinalServerID id) const {
    const auto found = final_servers_.find(id);
    return found != final_servers_.end() ? found->second : nullptr;
}

std::shared_ptr<const FinalServer> NetworkMap::get_final_server(std::uint32_t id) const {
    return get_final_server(libcorvane::FinalServerID{id});
}

std::shared_ptr<const FinalServer> NetworkMap::find_final_server(std::string_view alias) const {
    for (const auto& [id, server] : final_servers_) {
        if (server->alias == alias) {
            return server;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const FinalServer>> NetworkMap::final_servers() const {
    std::vector<std::shared_ptr<const FinalServer>> servers;
    servers.reserve(final_servers_.size());
    for (const auto& [id, server] : final_servers_) {
        servers.push_back(server);
    }
    return servers;
}

}  // namespace corvane
