#pragma once
// A stand-in for the login's datacenter catalogue, for tests, benchmarks and
// fuzzing of the rules parser: ids only, which is all the parser reads.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <unordered_map>

struct Datacenter {
    std::uint32_t id = 0;
};

class Datacenters {
public:
    Datacenters() = default;
    Datacenters(std::initializer_list<std::uint32_t> ids) {
        for (auto id : ids) {
            auto datacenter = std::make_shared<Datacenter>();
            datacenter->id = id;
            map[id] = std::move(datacenter);
        }
    }

    std::unordered_map<std::uint32_t, std::shared_ptr<Datacenter>> map;
};
