#pragma once
// A datacenter catalogue of the given ids, for the tests, benchmarks and
// fuzz drivers of the apps.

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "client/core/datacenter.h"

namespace corvane {

inline std::shared_ptr<Datacenter> make_datacenter(std::uint32_t id) {
    auto datacenter = std::make_shared<Datacenter>();
    datacenter->id = libcorvane::DatacenterID{id};
    return datacenter;
}

inline std::shared_ptr<Datacenters> make_datacenters(std::initializer_list<std::uint32_t> ids) {
    auto catalog = std::make_shared<Datacenters>();
    for (const auto id : ids) {
        catalog->map[libcorvane::DatacenterID{id}] = make_datacenter(id);
    }
    return catalog;
}

}  // namespace corvane
