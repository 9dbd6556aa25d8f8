#pragma once
// The per-application record of the initial data, from which an App is
// built: the catalogue record and the texts, servers, datacenters, regions
// and rules the sign-in reported for it.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

#include "libcorvane/catalog/catalog_ids.h"

namespace libcorvane {
class App;
}
struct Datacenter;

struct AppRegionInfo {
    std::uint32_t id = 0;
    QString name;
    std::uint8_t continent = 0;
    std::vector<libcorvane::FinalServerID> final_servers;
    std::vector<libcorvane::DatacenterID> datacenters;
};

struct AppInfo {
    std::shared_ptr<const libcorvane::App> catalogue;
    libcorvane::AppID id;
    QString tag;
    QString name;
    QString category;
    QString icon_url;
    QString icon_checksum;
    std::vector<libcorvane::FinalServerID> final_servers;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<AppRegionInfo> regions;
    QString rules;
    std::int64_t created = 0;
};
