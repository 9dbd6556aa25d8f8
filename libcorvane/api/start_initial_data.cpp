// The start's last step: the initial data arrives, becomes the catalogue,
// the geo dictionary and (through the tunnel part) the network map, and the
// host hears of every city, datacenter, application and community server.

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <arpa/inet.h>

#include "libcorvane/api/account_data.h"
#include "libcorvane/api/app_catalogue.h"
#include "libcorvane/api/library_settings.h"
#include "libcorvane/api/log.h"
#include "libcorvane/api/start_progress.h"
#include "libcorvane/api/start_sequence.h"
#include "libcorvane/api/startup_options.h"
#include "libcorvane/api/tunnel_part.h"
#include "libcorvane/catalog/community_server.h"
#include "libcorvane/catalog/country_table.h"
#include "libcorvane/catalog/decoded_initial_data.h"
#include "libcorvane/catalog/geo_dictionary.h"
#include "libcorvane/catalog/packed_country_code.h"
#include "libcorvane/catalog/server_directory.h"
#include "libcorvane/webservice/decompressor.h"
#include "libcorvane/webservice/request_failure.h"

namespace libcorvane {
namespace {

void report_cities(const StartupOptions& options, const DecodedInitialData& data) {
    for (const DecodedInitialData::City& city : data.cities) {
        std::string code;
        try {
            code = unpack_country_code(city.country_code);
        } catch (const std::exception& e) {
            log_error("Cannot convert country code to string: %s", e.what());
            continue;
        }
        const std::uint8_t continent = country_code_to_continent(code);
        if (continent == 0) {
            log_error("Cannot get continent for %s", code.c_str());
            continue;
        }
        if (options.on_city != nullptr) {
            const CityInfo info{city.id, city.name.data(), city.name.size(), code.data(), code.size(), continent};
            options.on_city(&info, options.user_data);
        }
    }
}

void report_datacenters(const StartupOptions& options, const DecodedInitialData& data) {
    if (options.on_datacenter_count != nullptr) {
        options.on_datacenter_count(data.datacenters.size());
    }
    std::vector<DatacenterRange> ranges;
    for (const auto& [id, datacenter] : data.datacenters) {
        if (options.on_datacenter == nullptr) {
            break;
        }
        ranges.clear();
        for (const IpRangeSet::MaskGroup& group : datacenter->ranges.groups) {
            for (std::uint32_t network : group.networks) {
                ranges.push_back({group.mask, network});
            }
        }
        DatacenterInfo info{};
        info.id = id.value;
        info.city_id = datacenter->city_id;
        info.range_count = ranges.size();
        info.ranges = ranges.data();
        if (const auto& ping = datacenter->game_ping) {
            info.game_ping_ipv4 = ntohl(ping->ipv4);  // the record keeps network order
            info.game_ping_protocol = ping->protocol;
            info.game_ping_port = ping->port.value;
            info.game_ping_payload = ping->payload.data();
            info.game_ping_payload_length = ping->payload.size();
        }
        info.alias = datacenter->alias.data();
        info.alias_length = datacenter->alias.size();
        options.on_datacenter(&info, options.user_data);
    }
    if (options.on_datacenters != nullptr) {
        options.on_datacenters(data.datacenters, options.user_data);
    }
}

// Keeps in `servers` only what the network map holds, in order.
void keep_mapped(std::vector<std::shared_ptr<FinalServer>>& servers, const ServerDirectory& map) {
    std::erase_if(servers, [&](const std::shared_ptr<FinalServer>& fs) {
        return !fs || !map.find_final_server(fs->id);
    });
}

}  // namespace

void keep_mapped_final_servers(const AppCatalogue& apps, const ServerDirectory& map) {
    log_debug("Erase references from apps to final servers that were not included in the network map...");
    for (const auto& [id, app] : apps) {
        keep_mapped(app->allowed_final_servers, map);
        for (App::Region& region : app->regions) {
            keep_mapped(region.allowed_final_servers, map);
        }
    }
}

namespace {

void finish_with_network_map(const std::shared_ptr<StartupOptions>& options, DecodedInitialData& data,
                             const AppCatalogue& apps) {
    // Without remote pings no network map can be built; a reply that was not
    // the expected gzip stream decodes to an empty message and ends here.
    if (!data.message.has_remote_pings3()) {
        throw std::runtime_error("Initial data does not contain remote pings");
    }
    const std::unique_ptr<StartNetworkMap> map = build_network_map(options, data);
    keep_mapped_final_servers(apps, map->directory());
    for (const auto& message : data.message.sorted_community_servers()) {
        std::shared_ptr<CommunityServer> server;
        try {
            server = std::make_shared<CommunityServer>(&message, &map->directory());
        } catch (const std::exception& e) {
            log_error_format("[CommunityServer #{}] Cannot construct: {}", message.id(), e.what());
            continue;
        }
        if (options->on_community_server != nullptr) {
            options->on_community_server(server, options->user_data);
        }
        map->add_community_server(std::move(server));
    }
    raise_start_stage(start_stage::kCompleted);
    if (background_routes_updating()) {
        log_debug("Bridges will be pinged in background");
        map->start_background_pinging();
    }
}

[[nodiscard]] int load_initial_data(const std::shared_ptr<StartupOptions>& options, const void* content,
                                    std::size_t size) {
    log_debug("[WebService] Initial data received");
    raise_start_stage(start_stage::kDecompress);
    DecodedInitialData data;
    data.bytes = Decompressor::decompress(std::string_view(static_cast<const char*>(content), size));

    raise_start_stage(start_stage::kDeserialize);
    if (int code = decode_initial_data(data, account_data().country_code); code != kSuccess) {
        log_error("Cannot deserialize initial data: %s", error_text(code));
        return code;
    }
    auto apps = std::make_shared<AppCatalogue>(std::move(data.apps));
    publish_app_catalogue(apps);

    raise_start_stage(start_stage::kGeoInformation);
    global_geo_dictionary().reset();
    global_geo_dictionary().emplace(data.cities);
    report_cities(*options, data);
    report_datacenters(*options, data);

    raise_start_stage(start_stage::kApplications);
    if (options->on_app != nullptr) {
        for (const auto& [id, app] : *apps) {
            options->on_app(app, options->user_data);
        }
    }

    raise_start_stage(start_stage::kServers);
    finish_with_network_map(options, data, *apps);
    return kSuccess;
}

}  // namespace

void on_initial_data_response(int error, std::uint16_t, const void* content, std::size_t size,
                              const std::shared_ptr<HttpRequestUserData>& user_data) {
    auto options = std::dynamic_pointer_cast<StartupOptions>(user_data);
    if (!options) {
        throw std::logic_error("User data is not a startup options");
    }
    int code = kSuccess;
    RequestFailure cause = delivered_request_failure();
    if (error != kSuccess) {
        log_error("[WebService] Cannot download initial data: %s", failed_request_text(error));
        code = error;
    } else {
        try {
            code = load_initial_data(options, content, size);
        } catch (const std::exception& e) {
            log_error("Cannot process received initial data (exception): %s", e.what());
            code = kException;
            // What arrived was not initial data: a damaged or wrong reply.
            cause = RequestFailure::kDamagedReply;
        }
    }
    complete_start(*options, code == kSuccess ? Error() : Error(std::string(failed_request_text(code, cause))));
}

}  // namespace libcorvane
