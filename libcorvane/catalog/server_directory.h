#pragma once
// What a community server needs of the network map: its final servers and
// datacenters by id. The network map implements it; keeping the dependency
// this narrow lets the catalog be built and tested without the map.

#include <memory>

#include "libcorvane/catalog/catalog_ids.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/final_server.h"

namespace libcorvane {

class ServerDirectory {
public:
    virtual ~ServerDirectory() = default;

    // The record, or empty when unknown.
    virtual std::shared_ptr<FinalServer> find_final_server(FinalServerID id) const = 0;
    virtual std::shared_ptr<Datacenter> find_datacenter(DatacenterID id) const = 0;
};

}  // namespace libcorvane
