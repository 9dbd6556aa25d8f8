#include "tests/client/apps/datacenters_double.h"

#include "client/apps/datacenter_catalog.h"

std::shared_ptr<Datacenter> find_datacenter(const Datacenters& catalog, std::uint32_t id) {
    const auto found = catalog.map.find(id);
    return found == catalog.map.end() ? nullptr : found->second;
}

std::shared_ptr<Datacenters> make_empty_datacenters() {
    return std::make_shared<Datacenters>();
}
