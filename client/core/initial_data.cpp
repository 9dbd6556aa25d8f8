#include "client/core/initial_data.h"

namespace corvane {

namespace {

std::unordered_map<std::uint32_t, CityEntry> empty_cities() {
    std::unordered_map<std::uint32_t, CityEntry> cities(8);
    cities.max_load_factor(1.0f);
    return cities;
}

}  // namespace

InitialData::InitialData() : datacenters(std::make_shared<Datacenters>()), cities(empty_cities()) {}

InitialData::InitialData(InitialData&& other) noexcept
    : authentication_error(std::move(other.authentication_error)),
      user_id(std::move(other.user_id)),
      email(std::move(other.email)),
      region(std::move(other.region)),
      country_code(std::move(other.country_code)),
      country_name(std::move(other.country_name)),
      city(std::move(other.city)),
      asn(std::move(other.asn)),
      isp(std::move(other.isp)),
      whmcs_http_response_body(std::move(other.whmcs_http_response_body)),
      ip_address(std::move(other.ip_address)),
      session_id(std::move(other.session_id)),
      ping_rule(std::move(other.ping_rule)),
      isp_contract_name(std::move(other.isp_contract_name)),
      isp_contract_image(std::move(other.isp_contract_image)),
      bridges(std::move(other.bridges)),
      final_servers(std::move(other.final_servers)),
      datacenters(std::move(other.datacenters)),
      cities(std::move(other.cities)),
      apps(std::move(other.apps)),
      app_data(std::move(other.app_data)),
      community_servers(std::move(other.community_servers)) {
    other.cities = empty_cities();
}

InitialData& InitialData::operator=(InitialData&& other) noexcept {
    if (this != &other) {
        authentication_error = std::move(other.authentication_error);
        user_id = std::move(other.user_id);
        email = std::move(other.email);
        region = std::move(other.region);
        country_code = std::move(other.country_code);
        country_name = std::move(other.country_name);
        city = std::move(other.city);
        asn = std::move(other.asn);
        isp = std::move(other.isp);
        whmcs_http_response_body = std::move(other.whmcs_http_response_body);
        ip_address = std::move(other.ip_address);
        session_id = std::move(other.session_id);
        ping_rule = std::move(other.ping_rule);
        isp_contract_name = std::move(other.isp_contract_name);
        isp_contract_image = std::move(other.isp_contract_image);
        bridges = std::move(other.bridges);
        final_servers = std::move(other.final_servers);
        datacenters = std::move(other.datacenters);
        cities = std::move(other.cities);
        apps = std::move(other.apps);
        app_data = std::move(other.app_data);
        community_servers = std::move(other.community_servers);
        other.cities = empty_cities();
    }
    return *this;
}

QString InitialData::text(const char* data, std::size_t length) {
    if (data == nullptr || length == 0) {
        return {};
    }
    return QString::fromUtf8(data, qsizetype(length));
}

void register_initial_data_meta_types() {
    qRegisterMetaType<InitialData>("InitialData");
    qRegisterMetaType<QSharedPointer<InitialData>>();
}

}  // namespace corvane
