#pragma once
// The client's picture of one successful sign-in: who the user is, the ping
// rule of the login reply, and the catalogue the core library delivered.
// Filled by the sign-in's callbacks on the core I/O thread while private to
// them, handed to the GUI thread once as QSharedPointer<InitialData>, and
// taken apart there. No locks.

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "client/core/app_info.h"
#include "client/core/datacenter.h"
#include "client/core/final_server.h"
#include "libcorvane/api/records.h"
#include "libcorvane/catalog/parsed_auth_response.h"

namespace libcorvane {
class CommunityServer;
}

namespace corvane {

struct BridgeServerEntry {
    std::uint32_t id = 0;
    QString name;
    CORVANE_HOST_ADDRESS ipv4{};  // family 4, or all zero
    CORVANE_HOST_ADDRESS ipv6{};  // family 6, or all zero
    std::uint16_t tcp_port = 0;
    std::uint16_t udp_port = 0;
    std::string country_code;
    std::uint8_t continent = 0;
};

struct CityEntry {
    std::uint32_t id = 0;
    QString name;
    QString country_code;
    std::uint8_t continent = 0;
};

class InitialData {
    Q_GADGET
public:
    InitialData();
    InitialData(const InitialData&) = default;
    InitialData& operator=(const InitialData&) = default;
    // The moved-from city map is left empty with its initial shape.
    InitialData(InitialData&& other) noexcept;
    InitialData& operator=(InitialData&& other) noexcept;
    ~InitialData() = default;

    // A text from the library (pointer and length); null or empty gives "".
    static QString text(const char* data, std::size_t length);

    QString authentication_error;
    std::optional<std::int32_t> user_id;
    QString email;
    QString region;
    QString country_code;
    QString country_name;
    QString city;
    QString asn;
    QString isp;
    QString whmcs_http_response_body;
    QString ip_address;
    QString session_id;
    std::optional<libcorvane::ParsedAuthResponse::PingRule> ping_rule;
    QString isp_contract_name;
    QString isp_contract_image;
    QList<BridgeServerEntry> bridges;
    QList<FinalServer> final_servers;
    std::shared_ptr<Datacenters> datacenters;
    std::unordered_map<std::uint32_t, CityEntry> cities;
    QList<AppInfo> apps;
    // The per-app records by id; the network-map start moves them out.
    std::unordered_map<libcorvane::AppID, AppInfo> app_data;
    QList<std::shared_ptr<libcorvane::CommunityServer>> community_servers;
};

// Registers "InitialData" and its shared pointer with the meta-type system.
void register_initial_data_meta_types();

}  // namespace corvane

Q_DECLARE_METATYPE(QSharedPointer<corvane::InitialData>)
