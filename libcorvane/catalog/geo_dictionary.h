#pragma once
// Tells which city an IPv4 address is in: the first datacenter whose ranges
// contain the address decides, and the last eight answers are cached.
//
// Not thread-safe: a lookup changes the cache, so lookups must not overlap
// each other or a rebuild (all run on the host I/O thread).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "libcorvane/api/records.h"
#include "libcorvane/catalog/datacenter.h"
#include "libcorvane/catalog/decoded_initial_data.h"

namespace libcorvane {

class GeoDictionary {
public:
    struct City {
        std::string name;
        // First letter in the low byte.
        std::uint16_t country_code = 0;
    };

    static constexpr std::size_t kCacheSlots = 8;

    // Cities with a negative id or without a country code are logged and left out.
    explicit GeoDictionary(const std::vector<DecodedInitialData::City>& cities);

    // The city of an IPv4 address or an IPv4-mapped IPv6 address, searched in
    // `datacenters` (the network map's table); empty when unknown. Any other
    // IPv6 address answers empty without touching the cache.
    std::shared_ptr<City> lookup(const DatacenterMap& datacenters, const CORVANE_HOST_ADDRESS& address);

    const std::unordered_map<std::uint32_t, std::shared_ptr<City>>& cities() const noexcept { return cities_; }

private:
    std::shared_ptr<City> search(const DatacenterMap& datacenters, std::uint32_t ip) const;

    std::unordered_map<std::uint32_t, std::shared_ptr<City>> cities_;
    std::array<std::uint32_t, kCacheSlots> cache_keys_{};
    std::array<std::uint32_t, kCacheSlots> cache_hits_{};
    std::array<std::shared_ptr<City>, kCacheSlots> cache_values_{};
};

// The library's one dictionary: absent until the first initial data has been
// decoded, rebuilt after each load and destroyed at terminate. Host I/O thread only.
std::optional<GeoDictionary>& global_geo_dictionary() noexcept;

}  // namespace libcorvane
