#include "libcorvane/catalog/community_server.h"

#include <boost/numeric/conversion/cast.hpp>

#include <exception>
#include <stdexcept>

#include "libcorvane/api/errors.h"
#include "libcorvane/api/log.h"
#include "libcorvane/catalog/server_directory.h"
#include "libcorvane/protocol/corvane_webservice_protocol_l2.pb.h"

namespace libcorvane {

namespace pb = Corvane_WebService_Protocol_L2;

CommunityServer::CommunityServer(const pb::CommunityServer* message, const ServerDirectory* directory) {
    if (message == nullptr || directory == nullptr) {
        throw std::logic_error("Envronment to construct community server is not defined");
    }
    const pb::CommunityServer& m = *message;
    if (!m.has_id()) {
        throw std::runtime_error("ID is not specified");
    }
    id = CommunityServerID{boost::numeric_cast<std::uint32_t>(m.id())};
    if (!m.has_original_app_id()) {
        throw std::runtime_error("Original app ID is not specified");
    }
    original_app_id = AppID{static_cast<std::uint32_t>(m.original_app_id())};
    if (m.has_status()) {
        status = static_cast<std::uint8_t>(m.status());
    }

    allowed_final_servers.reserve(static_cast<std::size_t>(m.allowed_fs_ids_size()));
    for (const std::int32_t fs : m.allowed_fs_ids()) {
        if (auto server = directory->find_final_server(FinalServerID{static_cast<std::uint32_t>(fs)})) {
            allowed_final_servers.push_back(std::move(server));
        }
    }
    if (allowed_final_servers.empty() && status == kOnline) {
        log_warning_format("[CommunityServer #{}] There are no allowed final servers", id.value);
    }
    datacenters.reserve(static_cast<std::size_t>(m.datacenter_ids_size()));
    for (const std::uint32_t dc : m.datacenter_ids()) {
        if (auto datacenter = directory->find_datacenter(DatacenterID{dc})) {
            datacenters.push_back(std::move(datacenter));
        } else {
            log_error_format("[CommunityServer #{}] Datacenter #{} was not found", id.value, dc);
        }
    }

    proxy_rules = m.proxy_rules();
    name = m.name();
    description = m.description();
    game_name = m.game_name();
    if (m.has_created_at_timestamp()) {
        created_at = m.created_at_timestamp();
    }
    category = m.category();
    if (m.has_thumb()) {
        thumb = Image{m.thumb().url(), m.thumb().md5()};
    }
    partner_name = m.partner_name();
    if (m.has_partner_logo()) {
        partner_logo = Image{m.partner_logo().url(), m.partner_logo().md5()};
    }
    partner_home_url = m.partner_home_url();
    ipv4 = m.ipv4();

    try {
        port = Port{boost::numeric_cast<std::uint16_t>(m.port())};
    } catch (const std::exception& e) {
        throw std::runtime_error(Error::format("Invalid port: {}", e.what()).message());
    }
    if (m.has_protocol()) {
        protocol = static_cast<std::uint8_t>(m.protocol());
    }
    genre_names.assign(m.genre_names().begin(), m.genre_names().end());
}

}  // namespace libcorvane
