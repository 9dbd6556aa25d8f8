// The core library's callbacks of one sign-in. The initial-data ones copy
// each record into the StartContext's InitialData on the core I/O thread
// (nothing else touches it until the completion posts it); the others carry
// their data to the GUI thread.

#include <boost/format.hpp>

#include <exception>

#include "client/app/corvane_app.h"
#include "client/controllers/login_start.h"
#include "client/log/log.h"
#include "libcorvane/catalog/app.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/final_server.h"

namespace corvane::login_start {

namespace {

StartContext* context_of(CORVANE_USER_DATA user) {
    return static_cast<StartContext*>(user.pointer);
}

// The context's initial data, or null after logging why.
InitialData* initial_data_of(CORVANE_USER_DATA user, const char* missing = "Context (initial data) is not defined") {
    StartContext* context = context_of(user);
    if (context == nullptr || !context->initial_data) {
        Log::error(missing);
        return nullptr;
    }
    return context->initial_data.data();
}

QString text(const char* data, std::size_t length) {
    return InitialData::text(data, length);
}

std::string std_text(const char* data, std::size_t length) {
    if (data == nullptr || length == 0) {
        return {};
    }
    return std::string(data, length);
}

}  // namespace

void on_webservices_pinged(const libcorvane::PingedWebServices& endpoints) {
    try {
        auto* app = CorvaneApp::instance();
        if (app == nullptr) {
            return;
        }
        const AppStatus status = app->status();
        if (status == AppStatus::do_logout || status == AppStatus::logout) {
            return;
        }
        std::string line = "Updated pings to webservices: ";
        std::vector<std::pair<std::string, std::uint16_t>> copy;
        int number = 1;
        for (const auto& endpoint : endpoints) {
            line += (boost::format("%1%) Ping %2%:%3% is %4% ms.") % number++ % endpoint.host % endpoint.port %
                     endpoint.ping)
                        .str();
            copy.emplace_back(endpoint.host, endpoint.port);
        }
        Log::debug(line);
        CorvaneApp::postToMainThread(app, [copy] {
            if (auto* current = CorvaneApp::instance()) {
                current->setWebServiceEndpoints(copy);
            }
        });
    } catch (const std::exception& e) {
        Log::error(std::string("Cannot handle pinged webservices: ") + e.what());
    }
}

void on_public_key_received(const std::shared_ptr<libcorvane::RsaPublicKey>& key, CORVANE_USER_DATA user) {
    StartContext* context = context_of(user);
    auto* app = CorvaneApp::instance();
    if (context == nullptr || context->initiator.isNull() || app == nullptr) {
        return;
    }
    QPointer<LoginController> guard = context->initiator;
    CorvaneApp::postToMainThread(app, [guard, key] {
        if (guard) {
            guard->set_public_key(key);
        }
    });
}

void on_encrypted_password_generated(const libcorvane::EncryptedPassword& bytes, CORVANE_USER_DATA user) {
    try {
        StartContext* context = context_of(user);
        if (context == nullptr || !context->initial_data) {
            Log::error("Context (initial data) is not defined");
            return;
        }
        auto* app = CorvaneApp::instance();
        if (context->initiator.isNull() || app == nullptr) {
            Log::error("Initiator of the start does not exist");
            return;
        }
        QPointer<LoginController> guard = context->initiator;
        std::string copy = bytes;
        CorvaneApp::postToMainThread(app, [guard, copy = std::move(copy)] {
            if (guard) {
                guard->set_encrypted_password(copy);
            }
        });
    } catch (const std::exception& e) {
        Log::error(boost::format("Cannot handle generate authentication data: %1%") % e.what());
    }
}

void on_start_completed(const libcorvane::Error& error, CORVANE_USER_DATA user) {
    // The context belongs to the start's options and goes with them.
    StartContext* context = context_of(user);
    try {
        if (context == nullptr || !context->initial_data) {
            Log::error("Context (initial data) is not defined");
            return;
        }
        auto* app = CorvaneApp::instance();
        if (context->initiator.isNull() || app == nullptr) {
            Log::error("Initiator of the start does not exist");
            return;
        }
        Log::debug("Post start completion to the GUI thread...");
        QPointer<LoginController> guard = context->initiator;
        QSharedPointer<InitialData> data = context->initial_data;
        libcorvane::Error copy = error;
        CorvaneApp::postToMainThread(app, [guard, data, copy] {
            if (guard) {
                guard->handle_start_result(data, copy);
            }
        });
    } catch (const std::exception& e) {
        Log::error(boost::format("Cannot handle start completion: %1%") % e.what());
    }
}

void on_authentication_info(const libcorvane::AuthenticationInfo* info, CORVANE_USER_DATA user) {
    InitialData* data = initial_data_of(user);
    if (data == nullptr || info == nullptr) {
        return;
    }
    data->authentication_error = text(info->reason, info->reason_length);
    data->email = text(info->email, info->email_length);
    data->region = text(info->region, info->region_length);
    data->country_code = text(info->country_code, info->country_code_length);
    data->country_name = text(info->country_name, info->country_name_length);
    data->city = text(info->city, info->city_length);
    data->asn = text(info->asn, info->asn_length);
    data->isp = text(info->isp, info->isp_length);
    data->ip_address = text(info->ip, info->ip_length);
    data->session_id = text(info->session_id, info->session_id_length);
    data->whmcs_http_response_body = text(info->whmcs_http_response_body, info->whmcs_http_response_body_length);
    data->isp_contract_name = text(info->isp_contract_name, info->isp_contract_name_length);
    data->isp_contract_image = text(info->isp_contract_image, info->isp_contract_image_length);
    data->user_id = static_cast<std::int32_t>(info->user_id);
    if (info->ping_rule != nullptr) {
        data->ping_rule = *info->ping_rule;
    }
}

void on_city(const libcorvane::CityInfo* city, CORVANE_USER_DATA user) {
    InitialData* data = initial_data_of(user, "Context (initial data) is not defined for city");
    if (data == nullptr || city == nullptr) {
        return;
    }
    try {
        if (data->cities.count(city->id) != 0) {
            return;  // the first record for an id wins
        }
        CityEntry entry;
        entry.id = city->id;
        entry.name = text(city->name, city->name_length);
        entry.country_code = text(city->country_code, city->country_code_length);
        entry.continent = city->continent;
        data->cities.emplace(city->id, std::move(entry));
    } catch (const std::exception& e) {
        Log::error(boost::format("Cannot process received city: %1%") % e.what());
    }
}

void on_bridge_server(const libcorvane::BridgeServerInfo* bridge, CORVANE_USER_DATA user) {
    InitialData* data = initial_data_of(user);
    if (data == nullptr || bridge == nullptr) {
        return;
    }
    try {
        if (data->bridges.isEmpty()) {
            data->bridges.reserve(800);
        }
        BridgeServerEntry entry;
        entry.id = bridge->id;
        entry.name = text(bridge->name, bridge->name_length);
        entry.ipv4 = bridge->ipv4;
        entry.ipv6 = bridge->ipv6;
        entry.tcp_port = bridge->tcp_port;
        entry.udp_port = bridge->udp_port;
        entry.country_code = std_text(bridge->country_code, bridge->country_code_length);
        entry.continent = bridge->continent;
        data->bridges.append(std::move(entry));
    } catch (const std::exception& e) {
        Log::error(boost::format("Cannot process received bridge server: %1%") % e.what());
    }
}

void on_final_server(const libcorvane::FinalServerInfo* server, CORVANE_USER_DATA user) {
    InitialData* data = initial_data_of(user);
    if (data == nullptr || server == nullptr) {
        return;
    }
    try {
        if (data->final_servers.isEmpty()) {
            data->final_servers.reserve(300);
        }
        FinalServer entry;
        entry.id = static_cast<std::int32_t>(server->id);
        entry.name = text(server->name, server->name_length);
        entry.alias = std_text(server->alias, server->alias_length);
        entry.group_alias = std_text(server->group_alias, server->group_alias_length);
        entry.country_code = std_text(server->country_code, server->country_code_length);
        entry.continent = server->continent;
        entry.can_proxify_ipv6 = server->can_proxify_ipv6;
        data->final_servers.append(std::move(entry));
    } catch (const std::exception& e) {
        Log::error(boost::format("Cannot process received final server: %1%") % e.what());
    }
}

void on_datacenter(const libcorvane::DatacenterInfo* datacenter, CORVANE_USER_DATA user) {
    InitialData* data = initial_data_of(user);
    if (data == nullptr || datacenter == nullptr) {
        return;
    }
    if (!data->datacenters) {
        Log::error("Context (initial data) is not defined");
        return;
    }
    try {
        data->datacenters->add(*datacenter);
    } catch (const std::exception& e) {
        Log::error(boost::format("Cannot process received datacenter: %1%") % e.what());
    }
}

void on_app(const std::shared_ptr<libcorvane::App>& app, CORVANE_USER_DATA user) {
    InitialData* data = initial_data_of(user);
    if (data == nullptr || !app) {
        return;
    }
    try {
        if (data->apps.isEmpty()) {
            data->apps.reserve(1500);
        }
        AppInfo info;
        info.catalogue_app = app;
        info.id = app->id;
        info.tag = QString::fromStdString(app->tag);
        info.name = QString::fromStdString(app->name);
        info.category = QString::fromStdString(app->category);
        info.icon_url = QString::fromStdString(app->icon_url);
        info.icon_md5 = QString::fromStdString(app->icon_md5);
        info.allowed_fs_ids.reserve(app->allowed_final_servers.size());
        for (const auto& server : app->allowed_final_servers) {
            if (server) {
                info.allowed_fs_ids.push_back(server->id.value);
            }
        }
        const auto finish = [&] {
            data->app_data[info.id] = info;
            data->apps.append(std::move(info));
        };
        if (!data->datacenters) {
            Log::error("Assetion failed: Datacenters are not defined");
            finish();
            return;
        }
        info.datacenters.reserve(app->datacenters.size());
        for (const auto& datacenter : app->datacenters) {
            if (!datacenter) {
                continue;
            }
            const auto found = data->datacenters->map.find(datacenter->id);
            if (found == data->datacenters->map.end()) {
                Log::error(boost::format("[App #%1%] Datacenter #%2% not found") % app->id.value %
                           datacenter->id.value);
                continue;
            }
            info.datacenters.push_back(found->second);
        }
        for (const auto& region : app->regions) {
            RegionInfo entry;
            entry.id = region.id;
            entry.name = QString::fromStdString(region.name);
            entry.continent_code = region.continent;
            entry.allowed_fs_ids.reserve(region.allowed_final_servers.size());
            for (const auto& server : region.allowed_final_servers) {
                if (server) {
                    entry.allowed_fs_ids.push_back(server->id.value);
                }
            }
            entry.datacenter_ids.reserve(region.datacenters.size());
            for (const auto& datacenter : region.datacenters) {
                if (datacenter) {
                    entry.datacenter_ids.push_back(datacenter->id.value);
                }
            }
            info.regions.push_back(std::move(entry));
        }
        info.proxy_rules = QString::fromStdString(app->proxy_rules);
        info.created_at = app->created_at;
        finish();
    } catch (const std::exception& e) {
        Log::error(boost::format("Cannot process received application: %1%") % e.what());
    }
}

void on_community_server(const std::shared_ptr<libcorvane::CommunityServer>& server, CORVANE_USER_DATA user) {
    InitialData* data = initial_data_of(user);
    if (data == nullptr) {
        return;
    }
    data->community_servers.append(server);
}

}  // namespace corvane::login_start
