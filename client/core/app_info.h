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

namespace corvane {

struct Datacenter;

struct RegionInfo {
    std::uint32_t id = 0;
    QString name;
    std::uint64_t continent_code = 0;  // the low byte is the continent bit
    std::vector<std::uint32_t> allowed_fs_ids;
    std::vector<std::uint32_t> datacenter_ids;
};

struct AppInfo {
    std::shared_ptr<const libcorvane::App> catalogue_app;
    libcorvane::AppID id;
    QString tag;
    QString name;
    QString category;
    QString icon_url;
    QString icon_md5;
    std::vector<std::uint32_t> allowed_fs_ids;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::vector<RegionInfo> regions;
    QString proxy_rules;
    std::int64_t created_at = 0;
};

}  // namespace corvane
